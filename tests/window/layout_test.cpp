// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <string>
#include <vector>

#include "app/window/game_window.h"
#include "started_window.h"

namespace {

// One expected row per control, compared field by field with what a freshly built GameWindow
// reports before any start-up runs.
struct Placed {
    Control control;
    QRect pixels;
    std::string text;
    // False only for the announcer box and the two full-page pictures, which the window keeps
    // hidden until the game shows them.
    bool visibleAtStart;
};

// Every control's rectangle in pixels, its text or caption, and whether it shows
// before start-up runs.
const std::vector<Placed> placedControls{
    {Control::announcerBox, {328, 256, 321, 121}, "Announcer Says:", false},
    {Control::autoplayBox, {80, 128, 17, 19}, "N", true},
    {Control::instructionsButton, {768, 120, 121, 25}, "Instructions", true},
    {Control::donateButton, {800, 88, 65, 25}, "DONATE", true},
    {Control::talkingBox, {872, 152, 17, 19}, "Y", true},
    {Control::playerSpeedBox, {864, 176, 25, 19}, "150", true},
    {Control::computerSpeedBox, {864, 200, 25, 19}, "10", true},
    {Control::ballSpeedBox, {864, 224, 25, 19}, "100", true},
    {Control::computerCatchPose, {88, 8, 33, 49}, "", true},
    {Control::playerCatchPose, {48, 8, 33, 49}, "", true},
    {Control::computerSprite, {133, 486, 33, 49}, "", true},
    {Control::computerScoreBox, {176, 240, 33, 29}, "00", true},
    {Control::playerScoreBox, {176, 176, 33, 29}, "00", true},
    {Control::playerSprite, {147, 567, 33, 49}, "", true},
    {Control::autoplayLabel, {24, 128, 57, 17}, "Autoplay:", true},
    {Control::recordsPicture, {216, 72, 775, 597}, "", false},
    {Control::rulesPicture, {216, 72, 775, 597}, "", false},
    {Control::talkingLabel, {704, 154, 161, 17}, "Talking and Music Y/N:", true},
    {Control::playerSpeedLabel, {719, 178, 137, 17}, "Player Speed 150-250:", true},
    {Control::computerSpeedLabel, {713, 200, 145, 17}, "Computer Speed 10-30:", true},
    {Control::timeoutLabel, {760, 256, 129, 25}, "(ESC) Timeout", true},
    {Control::ballSpeedLabel, {741, 224, 113, 25}, "Ball Speed 50-200:", true},
    {Control::computerScoreLabel, {8, 240, 169, 25}, "Computer Score:", true},
    {Control::playerScoreLabel, {24, 176, 145, 25}, "Player 1 Score:", true},
    {Control::ball, {180, 562, 17, 11}, "", true},
};

TEST(WindowLayout, EveryControlStandsInPlaceWithItsTextAndVisibility) {
    // Comparing counts first makes a control added to the layout without a row here fail at once
    // instead of going unchecked, as long as no row is listed twice.
    ASSERT_EQ(placedControls.size(), static_cast<std::size_t>(controlCount));
    const GameWindow window;
    for (const Placed& placed : placedControls) {
        // Each failure is named after its control through the layout table's name.
        SCOPED_TRACE(std::string(layout::entry(placed.control).name));
        EXPECT_EQ(window.pixelPlace(placed.control), placed.pixels);
        EXPECT_EQ(window.text(placed.control), placed.text);
        EXPECT_EQ(window.isVisible(placed.control), placed.visibleAtStart);
    }
}

TEST(WindowLayout, ClientAreaIsFixedAndTitled) {
    const GameWindow window;
    // 1001 by 668 is the client area; equal minimum and maximum sizes keep it from being resized.
    EXPECT_EQ(window.size(), QSize(1001, 668));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Version 1.1 - Updated 02/05/12"));
    EXPECT_FALSE(window.windowIcon().isNull());
}

TEST(WindowLayout, TwipsGoToTheNearestPixel) {
    // These numbers fit fifteen twips to the pixel: 8424 / 15 = 561.6 rounds up to 562, 10790 / 15
    // = 719.33 rounds down to 719, and 15015 / 15 is exactly the window's width of 1001.
    EXPECT_EQ(layout::twipsToPixels(8424), 562);   // 561.6
    EXPECT_EQ(layout::twipsToPixels(10790), 719);  // 719.33
    EXPECT_EQ(layout::twipsToPixels(15015), 1001);
}

// The announcer's lines are joined by CR LF; each shows on a line of its own, centred.
TEST(WindowLayout, AnnouncerBoxShowsEachLineCentred) {
    GameWindow window;
    // The empty line between the two CR LF pairs must still become a block of its own, which is
    // why three blocks are expected below.
    const std::string message = "Announcer Says:\r\n\r\nMissed Ball --- Point for Computer";
    window.setText(Control::announcerBox, message);
    EXPECT_EQ(window.text(Control::announcerBox), message);

    window.setVisible(Control::announcerBox, true);
    // The window is shown and exposed so the document gets laid out; before that a block's layout
    // may hold no lines to measure.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* box = qobject_cast<QTextEdit*>(window.childWidget(Control::announcerBox));
    ASSERT_NE(box, nullptr);
    QTextDocument& document = *box->document();
    ASSERT_EQ(document.blockCount(), 3);
    for (QTextBlock line = document.begin(); line.isValid(); line = line.next()) {
        // An empty block has no text to centre, so it is skipped.
        if (line.text().isEmpty()) continue;
        ASSERT_GT(line.layout()->lineCount(), 0);
        const QTextLine row = line.layout()->lineAt(0);
        // A row wider than 250 pixels spans the box rather than shrinking to its text, so the
        // text's centre is then checked against the middle of the whole row, within one pixel.
        EXPECT_GT(row.width(), 250);
        EXPECT_NEAR(row.naturalTextRect().center().x(), row.x() + row.width() / 2, 1.0)
            << line.text().toStdString();
    }
}

using Startup = StartedWindow;

TEST_F(Startup, HidesTheCatchPosesAndGivesPlayerOneTheFocus) {
    // Start-up has run in StartedWindow here, so these controls, shown or not at construction,
    // must now be hidden and the player's sprite must hold the focus.
    EXPECT_FALSE(window.isVisible(Control::playerCatchPose));
    EXPECT_FALSE(window.isVisible(Control::computerCatchPose));
    EXPECT_FALSE(window.isVisible(Control::rulesPicture));
    EXPECT_FALSE(window.isVisible(Control::announcerBox));
    EXPECT_EQ(QApplication::focusWidget(), window.childWidget(Control::playerSprite));
}

// Tab walks the visible focusable controls by tab index; hidden ones are skipped.
TEST_F(Startup, TabFollowsTheTabIndexes) {
    // The expected focus order starting from the player's sprite and wrapping back to it; the
    // hidden catch poses, pictures and announcer box take no place in it.
    const std::vector<Control> order{
        Control::playerScoreBox, Control::computerScoreBox, Control::computerSprite,
        Control::ballSpeedBox,   Control::computerSpeedBox, Control::playerSpeedBox,
        Control::talkingBox,     Control::donateButton,     Control::instructionsButton,
        Control::autoplayBox,    Control::playerSprite};
    for (Control next : order) {
        // Each Tab must move the focus to exactly the next control in the list, so a skipped or
        // extra stop fails at that step.
        QTest::keyClick(native(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), window.childWidget(next))
            << "expected " << layout::entry(next).name;
    }
}

}  // namespace
