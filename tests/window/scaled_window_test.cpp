// The window at the display's scale: at 1 under gtest, and at 1.5 and 2 when
// ctest runs these again with QT_SCALE_FACTOR set. The court the window shows
// is the court drawn for that scale, device pixel for device pixel, so its
// lines stand on the rally limits; and a moving ball leaves no trace.
#include <gtest/gtest.h>

#include <QImage>
#include <QBackingStore>
#include <QPaintDevice>
#include <QTest>
#include <QTransform>

#include "app/game_window.h"
#include "pictures.h"

namespace {

QRect devicePixels(const QRect& logical, double ratio) {
    return deviceRect(logical, QTransform::fromScale(ratio, ratio));
}

QImage opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// What the window has on screen, in device pixels: its backing store, which
// the offscreen platform keeps as an image. Repaints that miss a device pixel
// show here, where a fresh grab() would paint it all anew.
QImage onScreen(GameWindow& window, const QRect& logical) {
    QPaintDevice* store = window.backingStore()->paintDevice();
    if (store->devType() != QInternal::Image) return {};
    // A copy of the pixels: at a scale other than 1 the image only wraps them.
    return opaque(static_cast<QImage*>(store)->copy(devicePixels(logical, window.devicePixelRatio())));
}

// Rows clear of every control at start-up, from the screen line down: the
// upper pad and the top of the wall band, the front wall's edge and the front
// line. (Above it the hall's lettering may differ by a shade of antialiasing
// from one drawing to the next.)
const QRect clearBand = QRect(QPoint(0, 323), QPoint(999, 390));

TEST(ScaledWindow, ShowsTheCourtDrawnForItsScaleDevicePixelForDevicePixel) {
    GameWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const double ratio = window.devicePixelRatio();
    const QImage shown = onScreen(window, clearBand);
    ASSERT_FALSE(shown.isNull()) << "no backing store image to read";
    EXPECT_EQ(shown, opaque(drawCourt(ratio)).copy(devicePixels(clearBand, ratio))) << "at scale " << ratio;
}

// The part of the window the ball goes through below.
const QRect ballTrack = QRect(QPoint(30, 140), QPoint(130, 265));

// Over the hall and through both score labels, in steps that fall
// between device pixels at fractional scales, and back to where it started;
// each step is waited for until it shows. The offscreen platform's screen is
// 800 x 600 device pixels, and it repaints only what lies on it.
TEST(ScaledWindow, BallLeavesNoTraceWhereItWent) {
    GameWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto moveBallTo = [&window](double left, double top) {
        const QImage shown = onScreen(window, ballTrack);
        window.move(Control::ball, left, top);
        return QTest::qWaitFor([&] { return onScreen(window, ballTrack) != shown; }, 1000);
    };
    ASSERT_TRUE(moveBallTo(1500, 2800));
    const QImage start = onScreen(window, ballTrack);
    for (int step = 1; step <= 20; ++step)
        ASSERT_TRUE(moveBallTo(1500 - step * 40, 2800 + step * 82)) << "step " << step << " never showed";
    ASSERT_TRUE(moveBallTo(1500, 2800));
    EXPECT_TRUE(onScreen(window, ballTrack) == start) << "at scale " << window.devicePixelRatio();
}

}  // namespace
