#include "fake_window.h"

FakeWindow::FakeWindow() {
    at(Control::ann).text = "Announcer Says:";
    at(Control::play).text = "N";
    at(Control::snd).text = "Y";
    at(Control::mn).text = "150";
    at(Control::cs).text = "10";
    at(Control::speed).text = "100";
    at(Control::score1).text = "00";
    at(Control::score2).text = "00";
    at(Control::timeout).text = "(ESC) Timeout";
    at(Control::ann).visible = false;
    at(Control::ins).visible = false;
    at(Control::Man).left = 2200, at(Control::Man).top = 10500;
    at(Control::man2).left = 2000, at(Control::man2).top = 9000;
    at(Control::pelota).left = 2700, at(Control::pelota).top = 10400;
}

void FakeWindow::move(Control c, double left, double top) {
    auto& control = at(c);
    control.left = left;
    control.top = top;
    ++control.moves;
}

void FakeWindow::setText(Control c, const std::string& text) {
    at(c).text = text;
    if (c == Control::ann) announcements.push_back(text);
}
