// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screen_reader/accessible_texts.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <array>

#include "app/window/qt_layout.h"
#include "app/window/shown_controls.h"

namespace {
// The translation context. It must match the "Accessible" written in every QT_TRANSLATE_NOOP
// below, so that lupdate's strings and translate()'s lookups meet.
constexpr auto context = "Accessible";

// One row per control holds its English name and description. The strings are only marked for
// lupdate here, and are translated when they are read.
struct Spoken {
    Control control;
    const char* name;  // null: the control's own text names it
    const char* description;
};

// A label says the same as the box it labels.
constexpr std::array<Spoken, controlCount> spoken{{
    {Control::announcerBox, nullptr,
     QT_TRANSLATE_NOOP("Accessible", "What the announcer says after a point")},
    {Control::autoplayBox, QT_TRANSLATE_NOOP("Accessible", "Autoplay, Y or N"),
     QT_TRANSLATE_NOOP("Accessible",
                       "Y: the computer moves player 1. Taken into play when the game resumes.")},
    {Control::instructionsButton, QT_TRANSLATE_NOOP("Accessible", "Instructions"),
     QT_TRANSLATE_NOOP("Accessible", "Shows or hides the rules of the game")},
    {Control::donateButton, QT_TRANSLATE_NOOP("Accessible", "Donate"),
     QT_TRANSLATE_NOOP("Accessible", "Opens the donation page in the web browser")},
    {Control::talkingBox, QT_TRANSLATE_NOOP("Accessible", "Talking and music, Y or N"),
     QT_TRANSLATE_NOOP("Accessible",
                       "Y: the announcer speaks and music plays. Taken into play when the game resumes.")},
    {Control::playerSpeedBox, QT_TRANSLATE_NOOP("Accessible", "Player speed, %1 to %2"),
     QT_TRANSLATE_NOOP("Accessible", "How fast player 1 moves. Taken into play when the game resumes.")},
    {Control::computerSpeedBox, QT_TRANSLATE_NOOP("Accessible", "Computer speed, %1 to %2"),
     QT_TRANSLATE_NOOP("Accessible",
                       "How fast the computer's player moves. Taken into play when the game resumes.")},
    {Control::ballSpeedBox, QT_TRANSLATE_NOOP("Accessible", "Ball speed, %1 to %2"),
     QT_TRANSLATE_NOOP("Accessible", "How fast the ball flies. Taken into play when the game resumes.")},
    {Control::computerCatchPose, QT_TRANSLATE_NOOP("Accessible", "Computer catching"),
     QT_TRANSLATE_NOOP("Accessible", "Shows while the computer's player holds the ball")},
    {Control::playerCatchPose, QT_TRANSLATE_NOOP("Accessible", "Player 1 catching"),
     QT_TRANSLATE_NOOP("Accessible", "Shows while player 1 holds the ball")},
    {Control::computerSprite, QT_TRANSLATE_NOOP("Accessible", "Computer's player"),
     QT_TRANSLATE_NOOP("Accessible", "The computer's player on the court")},
    {Control::computerScoreBox, nullptr, QT_TRANSLATE_NOOP("Accessible", "The computer's points")},
    {Control::playerScoreBox, nullptr, QT_TRANSLATE_NOOP("Accessible", "Player 1's points")},
    {Control::playerSprite, QT_TRANSLATE_NOOP("Accessible", "Player 1"),
     QT_TRANSLATE_NOOP(
         "Accessible",
         "Your player. Arrow keys move, Space throws up, Escape pauses or resumes, End quits.")},
    {Control::autoplayLabel, QT_TRANSLATE_NOOP("Accessible", "Autoplay, Y or N"),
     QT_TRANSLATE_NOOP("Accessible",
                       "Y: the computer moves player 1. Taken into play when the game resumes.")},
    {Control::recordsPicture, QT_TRANSLATE_NOOP("Accessible", "Match records"),
     QT_TRANSLATE_NOOP("Accessible", "Your match records. F3 shows or hides them")},
    {Control::rulesPicture, QT_TRANSLATE_NOOP("Accessible", "Rules of the game"),
     QT_TRANSLATE_NOOP("Accessible", "The rules of jai alai and the game's keys")},
    {Control::talkingLabel, QT_TRANSLATE_NOOP("Accessible", "Talking and music, Y or N"),
     QT_TRANSLATE_NOOP("Accessible",
                       "Y: the announcer speaks and music plays. Taken into play when the game resumes.")},
    {Control::playerSpeedLabel, QT_TRANSLATE_NOOP("Accessible", "Player speed, %1 to %2"),
     QT_TRANSLATE_NOOP("Accessible", "How fast player 1 moves. Taken into play when the game resumes.")},
    {Control::computerSpeedLabel, QT_TRANSLATE_NOOP("Accessible", "Computer speed, %1 to %2"),
     QT_TRANSLATE_NOOP("Accessible",
                       "How fast the computer's player moves. Taken into play when the game resumes.")},
    {Control::timeoutLabel, nullptr,
     QT_TRANSLATE_NOOP("Accessible", "Escape or a click pauses or resumes the game")},
    {Control::ballSpeedLabel, QT_TRANSLATE_NOOP("Accessible", "Ball speed, %1 to %2"),
     QT_TRANSLATE_NOOP("Accessible", "How fast the ball flies. Taken into play when the game resumes.")},
    {Control::computerScoreLabel, QT_TRANSLATE_NOOP("Accessible", "Computer score"),
     QT_TRANSLATE_NOOP("Accessible", "The computer's points")},
    {Control::playerScoreLabel, QT_TRANSLATE_NOOP("Accessible", "Player 1 score"),
     QT_TRANSLATE_NOOP("Accessible", "Player 1's points")},
    {Control::ball, QT_TRANSLATE_NOOP("Accessible", "Ball"),
     QT_TRANSLATE_NOOP("Accessible", "The ball on the court")},
}};

// spokenFor indexes the table by enum value, so row i must hold Control i. A row out of place
// stops the build here, not at run time.
constexpr bool inControlOrder() {
    for (std::size_t i = 0; i < spoken.size(); ++i)
        if (spoken[i].control != static_cast<Control>(i)) return false;
    return true;
}
static_assert(inControlOrder(), "the spoken texts must follow the Control enum");

// This is a plain index, sound only because of the assertion above. c must be an enumerator below
// controlCount.
const Spoken& spokenFor(Control c) { return spoken[static_cast<std::size_t>(c)]; }

// A null pointer stands for no text of its own, and gives an empty QString without a lookup.
QString translated(const char* english) {
    return english ? QCoreApplication::translate(context, english) : QString();
}

// A screen reader reads the line breaks of a text as spaces.
QString asOneLine(const QString& shown) { return shown.simplified(); }
}  // namespace

namespace {
// Player 2's names and descriptions for blue's controls, which a person plays.
constexpr std::array<Spoken, bluesControls.size()> player2Spoken{{
    {Control::computerScoreLabel, QT_TRANSLATE_NOOP("Accessible", "Player 2 score"),
     QT_TRANSLATE_NOOP("Accessible", "Player 2's points")},
    {Control::computerSprite, QT_TRANSLATE_NOOP("Accessible", "Player 2"),
     QT_TRANSLATE_NOOP("Accessible",
                       "Player 2 on the court. The keys at W A S D's places move (Z Q S D on a French "
                       "keyboard), Left Shift throws up.")},
    {Control::computerCatchPose, QT_TRANSLATE_NOOP("Accessible", "Player 2 catching"),
     QT_TRANSLATE_NOOP("Accessible", "Shows while player 2 holds the ball")},
    {Control::computerScoreBox, QT_TRANSLATE_NOOP("Accessible", "Player 2 score: %1"),
     QT_TRANSLATE_NOOP("Accessible", "Player 2's points")},
}};

constexpr bool coversBluesControls() {
    for (std::size_t i = 0; i < player2Spoken.size(); ++i)
        if (player2Spoken[i].control != bluesControls[i]) return false;
    return true;
}
static_assert(coversBluesControls(), "Player 2's texts must follow blue's controls");

// Null for a control that is not blue's, or while the computer plays blue.
const Spoken* player2SpokenFor(Control c, bool bluePerson) {
    // This is a linear search over the four rows, matching on each row's control member.
    const auto found = std::ranges::find(player2Spoken, c, &Spoken::control);
    // A control found in the table still gets no Player 2 text while the computer plays blue, so
    // callers fall back to the main table.
    return bluePerson && found != player2Spoken.end() ? &*found : nullptr;
}
}  // namespace

// The cases are tried in order: Player 2's texts first, then the score boxes, then the main table.
// For computerScoreBox showing "7", a person on blue gives "Player 2 score: 7" and the computer
// gives "Computer score: 7". Player 2's other names are used as they stand.
QString accessibleName(Control c, const QString& shown, bool bluePerson) {
    if (const Spoken* player2 = player2SpokenFor(c, bluePerson)) {
        const QString name = translated(player2->name);
        return c == Control::computerScoreBox ? name.arg(shown) : name;
    }
    switch (c) {
    // The score boxes have no name in the table, so without this switch they would fall through to
    // their bare number. The switch says whose points they are.
    case Control::playerScoreBox:
        return QCoreApplication::translate("Accessible", "Player 1 score: %1").arg(shown);
    case Control::computerScoreBox:
        return QCoreApplication::translate("Accessible", "Computer score: %1").arg(shown);
    default: break;
    }
    // A name from the table is translated and handed to withSpeedBounds with the layout entry's
    // speedBounds. A control without one is named by its shown text on one line, so an announcer
    // text "Great\r\nshot" becomes "Great shot".
    const char* name = spokenFor(c).name;
    return name ? withSpeedBounds(translated(name), layout::entry(c).speedBounds) : asOneLine(shown);
}

// The description never depends on what the control shows. Only who plays blue can change it.
QString accessibleDescription(Control c, bool bluePerson) {
    if (const Spoken* player2 = player2SpokenFor(c, bluePerson)) return translated(player2->description);
    return translated(spokenFor(c).description);
}

QString accessibleDescription(Control c, const QString& shown, bool bluePerson) {
    // Only the records picture, and only while it shows some text, is described by that text. With
    // empty text it falls back to the table's line about F3.
    if (c == Control::recordsPicture && !shown.isEmpty()) return asOneLine(shown);
    return accessibleDescription(c, bluePerson);
}

// True for the four rows with a null name: the announcer box, both score boxes and the timeout
// label. tellCaptionChanged uses this to decide whether a caption change is a name change.
bool nameFollowsText(Control c) { return spokenFor(c).name == nullptr; }

// Qt tells a screen reader of every new name, the same one again too.
void nameForScreenReader(QWidget& widget, Control c, const QString& shown, bool bluePerson) {
    const QString name = accessibleName(c, shown, bluePerson);
    // The name is compared first, so a score box set again to the same "3" is not read out again.
    // The description is set each time without that check.
    if (widget.accessibleName() != name) widget.setAccessibleName(name);
    widget.setAccessibleDescription(accessibleDescription(c, bluePerson));
}
