/*
 * A window held in memory for tests: each control's text, visibility, place and move count can be
 * set and read back. The constructor gives the texts, hidden boxes and sprite places a game sees
 * at start. move counts every move of a control, and setText keeps each announcer text in order in
 * announcements.
 */
#include "fake_window.h"

// The settings boxes start as the settings line Y,150,10,100,N reads, which the quit test expects
// back in the file.
FakeWindow::FakeWindow() {
    at(Control::announcerBox).text = "Announcer Says:";
    at(Control::autoplayBox).text = "N";
    at(Control::talkingBox).text = "Y";
    at(Control::playerSpeedBox).text = "150";
    at(Control::computerSpeedBox).text = "10";
    at(Control::ballSpeedBox).text = "100";
    at(Control::playerScoreBox).text = "00";
    at(Control::computerScoreBox).text = "00";
    at(Control::timeoutLabel).text = "(ESC) Timeout";
    at(Control::announcerBox).visible = false;
    at(Control::rulesPicture).visible = false;
    at(Control::playerSprite).left = 2200, at(Control::playerSprite).top = 10500;
    at(Control::computerSprite).left = 2000, at(Control::computerSprite).top = 9000;
    at(Control::ball).left = 2700, at(Control::ball).top = 10400;
}

void FakeWindow::move(Control c, double left, double top) {
    auto& control = at(c);
    control.left = left;
    control.top = top;
    // Counted so a test can tell how often a control was moved, such as the catch pose moving
    // once.
    ++control.moves;
}

void FakeWindow::setText(Control c, const std::string& text) {
    at(c).text = text;
    // Only announcer box texts are logged, repeats included, so announcements.back() is the latest
    // one shown.
    if (c == Control::announcerBox) announcements.push_back(text);
}
