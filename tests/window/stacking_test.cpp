#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>

#include "app/form_window.h"

namespace {

struct Overlap {
    Control upper, lower;
};

// Child windows lie in the table's order, the first on top.
const Overlap childOverlaps[] = {
    {Control::man3, Control::Man},  {Control::man4, Control::man2}, {Control::ann, Control::Man},
    {Control::man2, Control::Man},  {Control::mn, Control::man3},   {Control::play, Control::score1},
};

// The control whose child window shows at a point, not the parts inside it.
QWidget* controlAt(FormWindow& window, QPoint point) {
    QWidget* widget = window.childAt(point);
    while (widget && widget->parentWidget() != &window) widget = widget->parentWidget();
    return widget;
}

TEST(Stacking, ChildWindowsLieInTableOrder) {
    FormWindow window;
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
    FormWindow window;
    window.move(Control::Man, 5000, 9000);
    window.move(Control::pelota, 5000, 9000);
    const QImage screen = window.grab().toImage();
    const QImage sprite = window.childWidget(Control::Man)->grab().toImage();
    const QPoint ballMiddle(3 + 5, 5);
    EXPECT_EQ(screen.pixelColor(window.pixelPlace(Control::Man).topLeft() + ballMiddle),
              sprite.pixelColor(ballMiddle));
}

// The rules picture covers the labels and the ball inside it, but every child
// window inside it stays on top.
TEST(Stacking, RulesPictureCoversLabelsButNotChildWindows) {
    FormWindow window;
    window.move(Control::pelota, 9000, 9000);
    const QImage hidden = window.grab().toImage();
    window.setVisible(Control::ins, true);
    const QImage shown = window.grab().toImage();

    const QRect rules = window.pixelPlace(Control::ins);
    QImage picture(":/pictures/instructions.png");
    if (picture.isNull()) {
        picture = QImage(rules.size(), QImage::Format_RGB32);
        picture.fill(Qt::black);
    }
    for (Control covered : {Control::timeout, Control::Label4, Control::speed1, Control::pelota}) {
        const QRect place = window.pixelPlace(covered);
        EXPECT_EQ(shown.copy(place), picture.convertToFormat(shown.format()).copy(place.translated(-rules.topLeft())))
            << layout::entry(covered).name;
    }
    for (Control onTop : {Control::mn, Control::web, Control::Instructions, Control::man2}) {
        // Inside the rounded corners that the style lets the surface show through.
        const QRect place = window.pixelPlace(onTop).adjusted(3, 3, -3, -3);
        EXPECT_EQ(shown.copy(place), hidden.copy(place)) << layout::entry(onTop).name;
    }
}

}  // namespace
