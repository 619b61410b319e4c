// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>

#include "app/window/game_window.h"
#include "drawing/pictures.h"

namespace {

struct Overlap {
    Control upper, lower;
};

// Child windows lie in the table's order, the first on top.
const Overlap childOverlaps[] = {
    {Control::playerCatchPose, Control::playerSprite},
    {Control::computerCatchPose, Control::computerSprite},
    {Control::announcerBox, Control::playerSprite},
    {Control::computerSprite, Control::playerSprite},
    {Control::playerSpeedBox, Control::playerCatchPose},
    {Control::autoplayBox, Control::playerScoreBox},
};

// The control whose child window shows at a point, not the parts inside it.
QWidget* controlAt(GameWindow& window, QPoint point) {
    QWidget* widget = window.childAt(point);
    while (widget && widget->parentWidget() != &window) widget = widget->parentWidget();
    return widget;
}

TEST(Stacking, ChildWindowsLieInTableOrder) {
    GameWindow window;
    for (const Overlap& overlap : childOverlaps) {
        SCOPED_TRACE(std::string(layout::entry(overlap.upper).name) + " over " +
                     std::string(layout::entry(overlap.lower).name));
        window.setVisible(overlap.upper, true);
        window.setVisible(overlap.lower, true);
        window.move(overlap.upper, 3000, 9000);
        window.move(overlap.lower, 3000, 9000);
        EXPECT_EQ(controlAt(window, window.pixelPlace(overlap.lower).topLeft() + QPoint(2, 2)),
                  window.childWidget(overlap.upper));
        window.setVisible(overlap.upper, false);
        window.setVisible(overlap.lower, false);
    }
}

TEST(Stacking, SpritesHideTheBallBehindThem) {
    GameWindow window;
    window.move(Control::playerSprite, 5000, 9000);
    window.move(Control::ball, 5000, 9000);
    const QImage screen = window.grab().toImage();
    const QImage sprite = window.childWidget(Control::playerSprite)->grab().toImage();
    const QPoint ballMiddle(3 + 5, 5);
    EXPECT_EQ(screen.pixelColor(window.pixelPlace(Control::playerSprite).topLeft() + ballMiddle),
              sprite.pixelColor(ballMiddle));
}

// The rules picture covers the labels and the ball inside it, but every child
// window inside it stays on top.
TEST(Stacking, RulesPictureCoversLabelsButNotChildWindows) {
    GameWindow window;
    window.move(Control::ball, 9000, 9000);
    const QImage hidden = window.grab().toImage();
    window.setVisible(Control::rulesPicture, true);
    const QImage shown = window.grab().toImage();

    const QRect rules = window.pixelPlace(Control::rulesPicture);
    const QImage picture = drawRulesPicture(window.devicePixelRatio());
    for (Control covered :
         {Control::timeoutLabel, Control::talkingLabel, Control::ballSpeedLabel, Control::ball}) {
        const QRect place = window.pixelPlace(covered);
        EXPECT_EQ(shown.copy(place),
                  picture.convertToFormat(shown.format()).copy(place.translated(-rules.topLeft())))
            << layout::entry(covered).name;
    }
    for (Control onTop : {Control::playerSpeedBox, Control::donateButton, Control::instructionsButton,
                          Control::computerSprite}) {
        // Inside the rounded corners that the style lets the surface show through.
        const QRect place = window.pixelPlace(onTop).adjusted(3, 3, -3, -3);
        EXPECT_EQ(shown.copy(place), hidden.copy(place)) << layout::entry(onTop).name;
    }
}

}  // namespace
