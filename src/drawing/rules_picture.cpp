// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules as a picture: light-yellow fixed-pitch text on black, one
// character to every 8 x 16 cell, 37 lines, in the player's language.

#include "drawing/pictures.h"
#include "drawing/text_page.h"

#include <QCoreApplication>
#include <QStringList>

#include <stdexcept>
#include <string>
#include <string_view>

#include "constants/layout.h"
#include "constants/winning_points.h"
#include "files/settings_table.h"

namespace {

using namespace layout::rulesPage;
constexpr int width = picture.width;
constexpr int titleLines = 2;

// Pads text with spaces up to a column, keeping at least one space before it.
QString padTo(const QString& text, int column) {
    if (text.size() >= column) throw std::length_error("too long for its column: " + text.toStdString());
    return text.leftJustified(column);
}

// A setting: its label and default, then what it means.
QString setting(const QString& labelAndDefault, const QString& meaning) {
    return padTo(labelAndDefault, meaningColumn) + meaning;
}

// A line of the two columns at the foot of the page.
QString twoColumns(const QString& left, const QString& right) {
    return padTo(padTo(left, barColumn) + "|", rightColumn) + right;
}

// A text of the page, marked for lupdate, in the player's language.
QString rules(const char* english) { return QCoreApplication::translate("Rules", english); }

// A paragraph, broken into lines by its translator into as many lines as the
// English one, so that the page keeps its layout in every language.
QStringList paragraph(const char* english, const QString& shown) {
    const QStringList text = shown.split(u'\n');
    if (text.size() != QString::fromUtf8(english).count(u'\n') + 1)
        throw std::length_error("translated into another number of lines: " + std::string(english));
    return text;
}
QStringList paragraph(const char* english) { return paragraph(english, rules(english)); }

// A paragraph that tells the points a match is played to, at %1.
QStringList winningParagraph(const char* english) {
    return paragraph(english, rules(english).arg(winningPoints));
}

QString number(double value) { return QString::number(value); }

// A speed box's name with its bounds at %1 and %2 and its default at %3.
QString speedName(const char* english, Control box) {
    const Setting& speed = settingShownBy(box);
    return rules(english).arg(
        number(speed.speedBounds->low), number(speed.speedBounds->high),
        QString::fromUtf8(speed.defaultText.data(), static_cast<qsizetype>(speed.defaultText.size())));
}

// What a speed box's speed means, from its slowest at %1 to its fastest at %2.
QString speedMeaning(const char* english, Control box) {
    const SpeedBounds bounds = *settingShownBy(box).speedBounds;
    return rules(english).arg(number(bounds.low), number(bounds.high));
}

QStringList lines() {
    QStringList page{QStringLiteral("F R O N T Ó N"),
                     rules(QT_TRANSLATE_NOOP("Rules", "Made by the Frontón team")), ""};
    page += winningParagraph(
        QT_TRANSLATE_NOOP("Rules",
                          "You are the red player, number 1. Catch the ball and throw it back\n"
                          "at the front wall so that the computer's blue player, number 2,\n"
                          "misses it, hits the screen or hits the red pad. The first to %1 points wins."));
    page += "";
    page +=
        paragraph(QT_TRANSLATE_NOOP("Rules",
                                    "Change the settings in a timeout: press Escape, type the new values\n"
                                    "into the boxes at the top right, then press Escape again to resume."));
    page += "";
    page += setting(rules(QT_TRANSLATE_NOOP("Rules", "Talking and Music Y/N    default Y")),
                    rules(QT_TRANSLATE_NOOP("Rules", "Y: the announcer talks and music plays")));
    page += setting(
        speedName(QT_TRANSLATE_NOOP("Rules", "Player Speed %1-%2     default %3"), Control::playerSpeedBox),
        rules(QT_TRANSLATE_NOOP("Rules", "how fast you move towards the ball")));
    page +=
        setting(speedName(QT_TRANSLATE_NOOP("Rules", "Computer Speed %1-%2     default %3"),
                          Control::computerSpeedBox),
                speedMeaning(QT_TRANSLATE_NOOP("Rules", "how fast the computer runs: %1 slowest, %2 fastest"),
                             Control::computerSpeedBox));
    page += setting(
        speedName(QT_TRANSLATE_NOOP("Rules", "Ball Speed %1-%2        default %3"), Control::ballSpeedBox),
        speedMeaning(QT_TRANSLATE_NOOP("Rules", "how fast the ball flies: %1 slowest, %2 fastest"),
                     Control::ballSpeedBox));
    page += "";
    page += winningParagraph(QT_TRANSLATE_NOOP(
        "Rules",
        "Move the red player with the four arrow keys. You cannot climb higher than about halfway\n"
        "up the wall, nor come too close to the front wall. Red serves first and blue must return\n"
        "the ball. The winner of each point serves the next one and the other colour returns it.\n"
        "Points go on like this until one side has %1."));
    page += "";
    page += paragraph(QT_TRANSLATE_NOOP(
        "Rules",
        "When the ball comes back off the wall, catch it between your waist and about half a man's\n"
        "height above your head. The return throw goes down at a random angle towards the lower\n"
        "pad, unless you press the space bar as you catch the ball: then the throw goes up. Time\n"
        "the space bar for the moment your player blinks darker and turns back to his own colour."));
    page += "";
    page += paragraph(QT_TRANSLATE_NOOP(
        "Rules",
        "A point ends when the ball gets past the player who had to catch it, or hits the pad or\n"
        "the screen. The object: catch the ball on your turn and bounce it over or under the\n"
        "computer player without hitting the screen, the pad or the wood."));
    page += "";
    page += paragraph(QT_TRANSLATE_NOOP(
        "Rules",
        "F2 in a timeout: a friend plays blue with the keys at W A S D's places and Left Shift; F2 again\n"
        "waits for a friend on another computer; once more gives blue back. F3: records. F4: the keys."));
    page += "";
    const QStringList left = paragraph(QT_TRANSLATE_NOOP("Rules",
                                                         "Enjoy the game, and good luck!\n"
                                                         "Send a donation with the DONATE button.\n"
                                                         "Write to us: fronton@example.org"));
    const QStringList right = paragraph(QT_TRANSLATE_NOOP("Rules",
                                                          "Autoplay Y lets the computer play\n"
                                                          "for you, or helps you to the ball.\n"
                                                          "Press End to quit the game."));
    for (qsizetype i = 0; i < left.size(); ++i) page += twoColumns(left[i], right[i]);
    page += "";
    page += rules(QT_TRANSLATE_NOOP(
        "Rules",
        "Click the Instructions button again to hide this page, then press Escape to begin or resume."));
    return page;
}

int lineLeft(int line, const QString& text) {
    if (text.size() > lineRoom(line)) throw std::length_error("too long for the page: " + text.toStdString());
    return line < titleLines ? (width - cellWidth * text.size()) / 2 : lineStart;
}

}  // namespace

QImage drawRulesPicture(double ratio) { return drawTextPage(ratio, lines(), lineLeft); }
