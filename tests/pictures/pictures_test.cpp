// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures the game draws for itself: that each is drawn at the size and
// the device pixel ratio asked for, that the court shows the rally limits where
// the rules judge the ball at every ratio, that the pictures are truly drawn for
// a high-density display and not blown up from a small one, and the icon set
// the build draws for the desktop.

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTransform>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "constants/court.h"
#include "constants/layout.h"
#include "drawing/pictures.h"
#include "game_language.h"

namespace {

using Drawing = std::function<QImage(double)>;

// The display ratios the game must look right at.
const auto everyRatio = testing::Values(1.0, 1.25, 1.5, 2.0, 3.0);
// The ratios the court's rows and columns are checked at.
const auto checkedRatios = testing::Values(1.0, 1.5, 2.0);

bool near(QRgb actual, QRgb expected, int tolerance) {
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

std::string describe(QRgb rgb) {
    return "RGB(" + std::to_string(qRed(rgb)) + "," + std::to_string(qGreen(rgb)) + "," +
           std::to_string(qBlue(rgb)) + ")";
}

// The device pixels that show a logical rectangle of a picture.
QRect devicePixels(const QImage& image, const QRect& logical) {
    const double ratio = image.devicePixelRatio();
    return deviceRect(logical, QTransform::fromScale(ratio, ratio));
}

// The device pixel at the middle of a logical pixel.
QRgb pixelAt(const QImage& image, QPoint logical) {
    return image.pixel(devicePixels(image, QRect(logical, QSize(1, 1))).center());
}

// --- Every picture ----------------------------------------------------------

struct Drawn {
    const char* name;
    Drawing draw;
    int width, height;  // logical pixels
};

void PrintTo(const Drawn& d, std::ostream* out) { *out << d.name; }

const Drawn courtPicture{"Court", drawCourt, layout::courtWidth, layout::courtHeight};
const Drawn playerSprite{"PlayerSprite", drawPlayerSprite, 30, 46};
const Drawn computerSprite{"ComputerSprite", drawComputerSprite, 30, 46};
const Drawn catchPose{"CatchPose", drawCatchPose, 35, 56};
const Drawn rulesPicture{"RulesPicture", drawRulesPicture, layout::rulesPage::picture.width,
                         layout::rulesPage::picture.height};

class DrawnPicture : public testing::TestWithParam<std::tuple<Drawn, double>> {};

TEST_P(DrawnPicture, IsItsLogicalSizeInDevicePixelsOfTheRatio) {
    const auto& [picture, ratio] = GetParam();
    const QImage image = picture.draw(ratio);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.devicePixelRatio(), ratio);
    EXPECT_EQ(image.width(), qRound(picture.width * ratio));
    EXPECT_EQ(image.height(), qRound(picture.height * ratio));
}

TEST_P(DrawnPicture, HasNoTransparentPixel) {
    const auto& [picture, ratio] = GetParam();
    const QImage image = picture.draw(ratio).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << "at column " << x << ", row " << y;
}

INSTANTIATE_TEST_SUITE_P(Pictures, DrawnPicture,
                         testing::Combine(testing::Values(courtPicture, playerSprite, computerSprite,
                                                          catchPose, rulesPicture),
                                          everyRatio));

// --- The court --------------------------------------------------------------

constexpr QRgb dark = qRgb(20, 26, 24);
constexpr QRgb wallTop = qRgb(122, 208, 200), wallMiddle = qRgb(92, 181, 172),
               wallBottom = qRgb(70, 151, 138);
constexpr QRgb floorCyan = qRgb(199, 241, 236);
constexpr QRgb wood = qRgb(177, 172, 130);
constexpr QRgb frontWallTeal = qRgb(88, 175, 165);
constexpr QRgb padCoral = qRgb(237, 130, 119);

struct Feature {
    const char* name;
    QRgb colour;
    std::vector<QPoint> pixels;  // (column, row)
};

void PrintTo(const Feature& f, std::ostream* out) { *out << f.name; }

class CourtFeature : public testing::TestWithParam<std::tuple<Feature, double>> {};

// Every device pixel of each logical pixel listed, so that at a fractional
// ratio a line neither shifts by a device pixel nor blurs into its neighbours.
TEST_P(CourtFeature, ShowsItsColourAtItsRowsAndColumnsAtEveryRatio) {
    const auto& [feature, ratio] = GetParam();
    const QImage court = drawCourt(ratio);
    ASSERT_FALSE(court.isNull());
    for (const QPoint& at : feature.pixels) {
        const QRect device = devicePixels(court, QRect(at, QSize(1, 1)));
        ASSERT_FALSE(device.isEmpty());
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x) {
                const QRgb actual = court.pixel(x, y);
                EXPECT_TRUE(near(actual, feature.colour, 14))
                    << "column " << at.x() << ", row " << at.y() << " (device pixel " << x << ", " << y
                    << ") is " << describe(actual) << ", expected about " << describe(feature.colour);
            }
    }
}

// Where the rally rules judge the ball, from the court's limits in logical
// units: the window pixel of the ball's top or left at a limit, and for the
// limits its bottom or right edge meets, the pixel just past the ball there.
// A limit moved without the picture fails here.
int rowAt(double y) { return layout::logicalToPixels(0, y).y; }
int columnAt(double x) { return layout::logicalToPixels(x, 0).x; }
// A ball whose top rises above this row hit the screen.
const int screenRow = rowAt(court::screenLine);
// A ball whose top is above this row at the front wall hit the upper pad.
const int belowUpperPad = rowAt(court::padTop);
// A ball whose bottom reaches this row at the front wall hit the lower pad,
// one whose bottom reaches the next the wood.
const int lowerPadRow = rowAt(court::padBottom) + layout::ballDiameter;
const int woodRow = rowAt(court::woodLine) + layout::ballDiameter;
// The ball's right edge stops at this column at the front wall.
const int frontColumn = columnAt(court::frontWall) + layout::ballInset + layout::ballDiameter;
// A ball whose left is in these columns, from 0, is behind the back line.
const int backLineRight = columnAt(court::backLine);
const int lastRow = layout::courtHeight - 1;

// Those rows and columns, and the bands on either side of each edge.
INSTANTIATE_TEST_SUITE_P(
    Court, CourtFeature,
    testing::Combine(
        testing::Values(
            Feature{"ScreenLine",
                    dark,
                    {{0, screenRow},
                     {2, screenRow},
                     {300, screenRow},
                     {943, screenRow},
                     {944, screenRow},
                     {970, screenRow},
                     {frontColumn, screenRow}}},
            Feature{
                "WallBandTop", wallTop, {{40, screenRow + 1}, {600, screenRow + 1}, {943, screenRow + 1}}},
            Feature{"WallBandMiddle", wallMiddle, {{40, 412}, {600, 412}}},
            Feature{"WallBandBottom", wallBottom, {{40, 500}, {600, 500}, {943, 500}}},
            Feature{"WallFoot", dark, {{2, 501}, {470, 501}, {943, 501}}},
            Feature{
                "Floor", floorCyan, {{2, 502}, {470, 560}, {943, 502}, {943, woodRow - 1}, {2, woodRow - 1}}},
            Feature{"Wood",
                    wood,
                    {{2, woodRow},
                     {470, woodRow},
                     {944, woodRow},
                     {frontColumn, woodRow},
                     {500, 640},
                     {frontColumn, lastRow},
                     {2, lastRow}}},
            Feature{"FrontWallEdge", dark, {{944, screenRow + 1}, {944, 420}, {944, 501}}},
            Feature{"FrontWallStrip",
                    frontWallTeal,
                    {{945, belowUpperPad},
                     {frontColumn - 1, belowUpperPad},
                     {970, 450},
                     {945, lowerPadRow - 1},
                     {frontColumn - 1, lowerPadRow - 1}}},
            Feature{"UpperPad",
                    padCoral,
                    {{945, screenRow + 1},
                     {frontColumn - 1, screenRow + 1},
                     {970, 335},
                     {945, belowUpperPad - 1},
                     {frontColumn - 1, belowUpperPad - 1}}},
            Feature{"LowerPad",
                    padCoral,
                    {{945, lowerPadRow},
                     {frontColumn - 1, lowerPadRow},
                     {970, 600},
                     {945, woodRow - 1},
                     {frontColumn - 1, woodRow - 1}}},
            Feature{"FrontLine",
                    dark,
                    {{frontColumn, 136},
                     {frontColumn, 250},
                     {frontColumn, screenRow + 1},
                     {frontColumn, belowUpperPad - 1},
                     {frontColumn, belowUpperPad},
                     {frontColumn, 500},
                     {frontColumn, lowerPadRow},
                     {frontColumn, woodRow - 1}}},
            Feature{"BackLine",
                    dark,
                    {{0, 71},
                     {backLineRight, 71},
                     {0, 200},
                     {backLineRight, screenRow},
                     {0, 412},
                     {backLineRight, 501},
                     {0, 560},
                     {backLineRight, woodRow},
                     {0, lastRow},
                     {backLineRight, lastRow}}}),
        checkedRatios));

// The hall above the screen line is out of play and must not read as a line:
// a dark line there would look like the screen.
class CourtAtRatio : public testing::TestWithParam<double> {};

TEST_P(CourtAtRatio, HallAboveTheScreenLineIsGreen) {
    const QImage court = drawCourt(GetParam());
    ASSERT_FALSE(court.isNull());
    const int lastHallRow = devicePixels(court, span(0, screenRow - 1, 0, screenRow - 1)).bottom();
    for (int x : {40, 500, 960}) {
        const QColor hall = court.pixelColor(devicePixels(court, span(x, 0, x, 0)).left(), lastHallRow);
        EXPECT_GT(hall.green(), hall.red() + 20) << "column " << x;
        EXPECT_GT(hall.green(), hall.blue() + 10) << "column " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Court, CourtAtRatio, checkedRatios);

// The line under the game's name says what the game is in the player's
// language, and stays under the name: the rest of the court is English's.
class CourtLettering : public testing::TestWithParam<std::string> {};

TEST_P(CourtLettering, SaysWhatTheGameIsUnderItsName) {
    const QImage english = drawCourt(1.0);
    const GameLanguage language(QString::fromStdString(GetParam()));
    ASSERT_TRUE(language.loaded());
    const QImage court = drawCourt(1.0);
    ASSERT_EQ(court.size(), english.size());
    const QRect subtitle(300, 64, 401, 30);
    int changed = 0;
    for (int y = 0; y < court.height(); ++y)
        for (int x = 0; x < court.width(); ++x) {
            const bool same = court.pixel(x, y) == english.pixel(x, y);
            if (subtitle.contains(x, y))
                changed += !same;
            else
                ASSERT_TRUE(same) << "column " << x << ", row " << y << " changed outside the subtitle";
        }
    EXPECT_GT(changed, 500) << "the subtitle is still English";
}

INSTANTIATE_TEST_SUITE_P(Court, CourtLettering, testing::ValuesIn(translatedLanguages()),
                         [](const auto& language) { return language.param; });

// --- The sprites ------------------------------------------------------------

struct Sprite {
    Drawn picture;
    QRgb background;
    QRgb shirt;
};

void PrintTo(const Sprite& s, std::ostream* out) { *out << s.picture.name; }

class SpritePicture : public testing::TestWithParam<std::tuple<Sprite, double>> {};

bool shows(const QImage& image, QRgb rgb, int tolerance) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixel(x, y), rgb, tolerance)) return true;
    return false;
}

TEST_P(SpritePicture, WearsItsShirtOnItsBackgroundWithTheBasketInTheCorner) {
    const auto& [sprite, ratio] = GetParam();
    const QImage image = sprite.picture.draw(ratio);
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(near(pixelAt(image, {0, 0}), sprite.background, 4));
    EXPECT_TRUE(near(pixelAt(image, {25, 30}), sprite.background, 4));
    EXPECT_TRUE(shows(image, sprite.shirt, 6)) << "no shirt of " << describe(sprite.shirt);
    EXPECT_FALSE(near(pixelAt(image, {29, 0}), sprite.background, 40))
        << "the basket does not reach the top-right corner";
}

constexpr QRgb teal = qRgb(96, 193, 182);
INSTANTIATE_TEST_SUITE_P(Sprites, SpritePicture,
                         testing::Combine(testing::Values(Sprite{playerSprite, teal, qRgb(185, 75, 86)},
                                                          Sprite{computerSprite, teal, qRgb(165, 188, 190)},
                                                          Sprite{catchPose, qRgb(107, 155, 131),
                                                                 qRgb(42, 67, 75)}),
                                          everyRatio));

class CatchPose : public testing::TestWithParam<double> {};

TEST_P(CatchPose, HasItsDarkGreenBandAlongTheBottom) {
    const QImage pose = drawCatchPose(GetParam());
    ASSERT_FALSE(pose.isNull());
    const QRect band = devicePixels(pose, span(0, 41, 34, 55));
    for (const QPoint& at :
         {band.topLeft(), band.topRight(), band.bottomLeft(), band.bottomRight(), band.center()})
        EXPECT_TRUE(near(pose.pixel(at), qRgb(13, 45, 22), 4))
            << "device column " << at.x() << ", row " << at.y();
    EXPECT_TRUE(near(pose.pixel(0, band.top() - 1), qRgb(107, 155, 131), 4));
}

INSTANTIATE_TEST_SUITE_P(Sprites, CatchPose, everyRatio);

// --- The rules picture ------------------------------------------------------

constexpr QRgb yellow = qRgb(255, 255, 85);
using layout::rulesPage::barColumn, layout::rulesPage::besideButtonColumn, layout::rulesPage::cellWidth,
    layout::rulesPage::firstLineTop, layout::rulesPage::lineStart, layout::rulesPage::meaningColumn,
    layout::rulesPage::rightColumn;
constexpr int lineHeight = layout::rulesPage::cellHeight;
constexpr int pageWidth = layout::rulesPage::picture.width, pageHeight = layout::rulesPage::picture.height;

// Every language's page, at every ratio.
class RulesPicture : public testing::TestWithParam<std::tuple<std::string, double>> {
protected:
    void SetUp() override { ASSERT_TRUE(language.loaded()) << std::get<0>(GetParam()); }
    double ratio() const { return std::get<1>(GetParam()); }

    // Any ink in the device pixels of a logical rectangle.
    bool inked(const QRect& logical) const {
        const QRect area = devicePixels(page, logical);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (page.pixel(x, y) != qRgb(0, 0, 0)) return true;
        return false;
    }

    const GameLanguage language{QString::fromStdString(std::get<0>(GetParam()))};
    const QImage page = drawRulesPicture(ratio());
};

QRect cell(int line, int column) {
    return QRect(lineStart + column * cellWidth, firstLineTop + line * lineHeight, cellWidth, lineHeight);
}

QRect wholeLine(int line) { return QRect(0, firstLineTop + line * lineHeight, pageWidth, lineHeight); }

TEST_P(RulesPicture, IsLightYellowOnBlack) {
    ASSERT_FALSE(page.isNull());
    int yellowPixels = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb rgb = page.pixel(x, y);
            ASSERT_TRUE(near(rgb, qRgb(0, 0, 0), 8) || near(rgb, yellow, 8))
                << "device column " << x << ", row " << y << " is " << describe(rgb);
            yellowPixels += near(rgb, yellow, 8);
        }
    EXPECT_GT(yellowPixels, 10000 * ratio() * ratio()) << "hardly any text";
}

TEST_P(RulesPicture, KeepsItsTextInThirtySevenLinesWithinItsMargins) {
    ASSERT_FALSE(page.isNull());
    EXPECT_FALSE(inked(QRect(0, 0, pageWidth, firstLineTop))) << "ink above the first line";
    EXPECT_FALSE(inked(QRect(0, firstLineTop + 37 * lineHeight, pageWidth, 1))) << "ink below the last line";
    EXPECT_FALSE(inked(QRect(0, 0, lineStart, pageHeight))) << "ink left of the text";
    for (int line : {0, 1, 3, 10, 11, 12, 13, 15, 20, 25, 29, 30, 32, 36})
        EXPECT_TRUE(inked(wholeLine(line))) << "line " << line << " is empty";
    for (int line : {2, 6, 9, 14, 19, 24, 28, 31, 35})
        EXPECT_FALSE(inked(wholeLine(line))) << "line " << line << " should be empty";
}

TEST_P(RulesPicture, CentresTheTwoTitleLines) {
    ASSERT_FALSE(page.isNull());
    for (int line : {0, 1}) {
        int left = page.width(), right = 0;
        const QRect band = devicePixels(page, wholeLine(line));
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixel(x, y) != qRgb(0, 0, 0)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_NEAR(left + right, page.width() - 1, 2 * cellWidth * ratio()) << "line " << line;
    }
}

TEST_P(RulesPicture, StartsEachSettingsMeaningAtCharacterColumn39) {
    ASSERT_FALSE(page.isNull());
    for (int line : {10, 11, 12, 13}) {
        EXPECT_TRUE(inked(cell(line, 0))) << "line " << line;
        EXPECT_FALSE(inked(cell(line, meaningColumn - 1))) << "line " << line;
        EXPECT_TRUE(inked(cell(line, meaningColumn))) << "line " << line;
    }
}

TEST_P(RulesPicture, DividesTheClosingLinesByABarAtCharacterColumn46) {
    ASSERT_FALSE(page.isNull());
    for (int line : {32, 33, 34}) {
        EXPECT_TRUE(inked(cell(line, barColumn))) << "line " << line;
        EXPECT_FALSE(inked(cell(line, barColumn - 1))) << "line " << line;
        for (int column = barColumn + 1; column < rightColumn - 1; ++column)
            EXPECT_FALSE(inked(cell(line, column))) << "line " << line << ", column " << column;
        EXPECT_TRUE(inked(cell(line, rightColumn))) << "line " << line;
    }
}

// The Instructions button and the talking and speed boxes stay on top of the
// page: on these lines no word may lie under them, from column 68 on.
TEST_P(RulesPicture, EndsTheLinesUnderTheControlsByCharacterColumn67) {
    ASSERT_FALSE(page.isNull());
    for (int line : {3, 4, 7, 8}) {
        EXPECT_TRUE(inked(cell(line, 0))) << "line " << line << " is empty";
        const QRect beside = cell(line, besideButtonColumn);
        const QRect hidden(beside.topLeft(), QPoint(pageWidth - 1, beside.bottom()));
        EXPECT_FALSE(inked(hidden)) << "line " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, RulesPicture,
                         testing::Combine(testing::ValuesIn(gameLanguages()), everyRatio));

// --- Drawn for the display, not blown up --------------------------------------

int grey(QRgb rgb) { return qGray(rgb); }

// The mean square of the steps in grey between neighbouring device pixels:
// a hard edge gives one big step, a smeared one several small ones.
double edgeEnergy(const QImage& image, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y < area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x) {
            const int here = grey(image.pixel(x, y));
            const int across = here - grey(image.pixel(x + 1, y));
            const int down = here - grey(image.pixel(x, y + 1));
            sum += across * across + down * down;
        }
    return sum / (area.width() * area.height());
}

// The share of the 2 x 2 blocks of device pixels, from an even row and column,
// whose four pixels are not all alike: none when each pixel was doubled.
double unevenBlockShare(const QImage& image, const QRect& area) {
    int blocks = 0, uneven = 0;
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb first = image.pixel(x, y);
            ++blocks;
            uneven += image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first ||
                      image.pixel(x + 1, y + 1) != first;
        }
    return static_cast<double>(uneven) / blocks;
}

struct Detail {
    const char* name;
    Drawing draw;
    QRect place;  // logical pixels of the picture
};

void PrintTo(const Detail& d, std::ostream* out) { *out << d.name; }

class SharpAtTwice : public testing::TestWithParam<Detail> {};

TEST_P(SharpAtTwice, IsDrawnForTheRatioNotBlownUpFromTheSmallPicture) {
    const QImage sharp = GetParam().draw(2);
    const QImage blownUp =
        GetParam().draw(1).scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect area = devicePixels(sharp, GetParam().place);
    EXPECT_GT(unevenBlockShare(sharp, area), 0.02) << "its pixels look doubled";
    EXPECT_GT(edgeEnergy(sharp, area), 2 * edgeEnergy(blownUp, area))
        << "no sharper than the small picture smoothly enlarged";
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SharpAtTwice,
    testing::Values(Detail{"RulesText", drawRulesPicture, span(0, 0, pageWidth - 1, pageHeight - 1)},
                    Detail{"TitleLettering", drawCourt, span(300, 10, 700, 90)},
                    Detail{"PlayerSpriteOutline", drawPlayerSprite, span(0, 0, 29, 45)},
                    Detail{"ComputerSpriteOutline", drawComputerSprite, span(0, 0, 29, 45)},
                    Detail{"CatchPoseOutline", drawCatchPose, span(0, 0, 34, 40)}));

// --- The icon set -------------------------------------------------------------

// The set the build draws for the desktop, drawn afresh by the same program:
// a PNG at each size asked for and an SVG that shows the same icon.
TEST(IconSet, HasEverySizeAskedForAndAScalableIconThatShowsTheSame) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::vector<int> sizes{16, 22, 24, 32, 48, 64, 128, 256};
    QStringList arguments{folder.path()};
    for (int size : sizes) arguments << QString::number(size);
    ASSERT_EQ(QProcess::execute(FRONTON_DRAW_ICONS, arguments), 0);

    const QDir drawn(folder.path());
    for (int size : sizes) {
        const QImage icon(drawn.filePath(QStringLiteral("fronton-%1.png").arg(size)));
        ASSERT_EQ(icon.size(), QSize(size, size)) << "the icon of size " << size;
        EXPECT_FALSE(icon.hasAlphaChannel()) << "the icon of size " << size;
    }

    QSvgRenderer svg(drawn.filePath("fronton.svg"));
    ASSERT_TRUE(svg.isValid());
    QImage rendered(256, 256, QImage::Format_RGB32);
    rendered.fill(Qt::magenta);
    QPainter painter(&rendered);
    svg.render(&painter);
    painter.end();
    const QImage expected = drawIcon(256);
    double difference = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            difference += std::abs(grey(rendered.pixel(x, y)) - grey(expected.pixel(x, y)));
    EXPECT_LT(difference / (256 * 256), 2.0) << "the SVG does not show the icon the PNGs show";
}

}  // namespace

// Drawing needs a GUI application, but never a screen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
