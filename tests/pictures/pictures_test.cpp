// The pictures built into the game: that they are there under the names the
// window asks for, and that the court shows the rally limits where the rules
// judge the ball.

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace {

QImage picture(const char* name)
{
    return QImage(QString(":/pictures/") + name).convertToFormat(QImage::Format_ARGB32);
}

bool near(QRgb actual, QRgb expected, int tolerance)
{
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

std::string describe(QRgb rgb)
{
    return "RGB(" + std::to_string(qRed(rgb)) + "," + std::to_string(qGreen(rgb)) + "," +
           std::to_string(qBlue(rgb)) + ")";
}

// --- Every picture ----------------------------------------------------------

struct Embedded {
    const char* name;
    int width, height;
};

void PrintTo(const Embedded& e, std::ostream* out) { *out << e.name; }

class EmbeddedPicture : public testing::TestWithParam<Embedded> {};

TEST_P(EmbeddedPicture, LoadsFromItsResourcePathAtItsSize)
{
    const QImage image = picture(GetParam().name);
    ASSERT_FALSE(image.isNull()) << "no picture at :/pictures/" << GetParam().name;
    EXPECT_EQ(image.width(), GetParam().width);
    EXPECT_EQ(image.height(), GetParam().height);
}

TEST_P(EmbeddedPicture, HasNoTransparentPixel)
{
    const QImage image = picture(GetParam().name);
    ASSERT_FALSE(image.isNull());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << "at column " << x << ", row " << y;
}

INSTANTIATE_TEST_SUITE_P(Pictures, EmbeddedPicture,
                         testing::Values(Embedded{"court.png", 1000, 667},
                                         Embedded{"man.png", 30, 46},
                                         Embedded{"man2.png", 30, 46},
                                         Embedded{"catch.png", 35, 56},
                                         Embedded{"icon16.png", 16, 16},
                                         Embedded{"icon32.png", 32, 32},
                                         Embedded{"instructions.png", 775, 597}));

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

class CourtFeature : public testing::TestWithParam<Feature> {};

TEST_P(CourtFeature, ShowsItsColourAtItsRowsAndColumns)
{
    const QImage court = picture("court.png");
    ASSERT_FALSE(court.isNull());
    for (const QPoint& at : GetParam().pixels) {
        const QRgb actual = court.pixel(at);
        EXPECT_TRUE(near(actual, GetParam().colour, 14))
            << "column " << at.x() << ", row " << at.y() << " is " << describe(actual)
            << ", expected about " << describe(GetParam().colour);
    }
}

// The rows and columns where the rally rules judge the ball (a ball's top above
// row 323 hit the screen, above row 346 at the front wall the upper pad, its
// bottom from row 589 the lower pad, from row 620 the wood; its right edge stops
// at column 999; its Left in columns 0 and 1 is behind the back line), and the
// bands on either side of each edge.
INSTANTIATE_TEST_SUITE_P(
    Court, CourtFeature,
    testing::Values(
        Feature{"ScreenLine", dark, {{0, 323}, {2, 323}, {300, 323}, {943, 323}, {944, 323},
                                     {970, 323}, {999, 323}}},
        Feature{"WallBandTop", wallTop, {{40, 324}, {600, 324}, {943, 324}}},
        Feature{"WallBandMiddle", wallMiddle, {{40, 412}, {600, 412}}},
        Feature{"WallBandBottom", wallBottom, {{40, 500}, {600, 500}, {943, 500}}},
        Feature{"WallFoot", dark, {{2, 501}, {470, 501}, {943, 501}}},
        Feature{"Floor", floorCyan, {{2, 502}, {470, 560}, {943, 502}, {943, 619}, {2, 619}}},
        Feature{"Wood", wood, {{2, 620}, {470, 620}, {944, 620}, {999, 620}, {500, 640},
                               {999, 666}, {2, 666}}},
        Feature{"FrontWallEdge", dark, {{944, 324}, {944, 420}, {944, 501}}},
        Feature{"FrontWallStrip", frontWallTeal, {{945, 346}, {998, 346}, {970, 450},
                                                  {945, 588}, {998, 588}}},
        Feature{"UpperPad", padCoral, {{945, 324}, {998, 324}, {970, 335}, {945, 345},
                                       {998, 345}}},
        Feature{"LowerPad", padCoral, {{945, 589}, {998, 589}, {970, 600}, {945, 619},
                                       {998, 619}}},
        Feature{"FrontLine", dark, {{999, 136}, {999, 250}, {999, 324}, {999, 345}, {999, 346},
                                    {999, 500}, {999, 589}, {999, 619}}},
        Feature{"BackLine", dark, {{0, 71}, {1, 71}, {0, 200}, {1, 323}, {0, 412}, {1, 501},
                                   {0, 560}, {1, 620}, {0, 666}, {1, 666}}}));

// The hall above the screen line is out of play and must not read as a line:
// a dark line there would look like the screen.
TEST(CourtPicture, HallAboveTheScreenLineIsGreen)
{
    const QImage court = picture("court.png");
    ASSERT_FALSE(court.isNull());
    for (int x : {40, 500, 960}) {
        const QColor hall = court.pixelColor(x, 322);
        EXPECT_GT(hall.green(), hall.red() + 20) << "column " << x;
        EXPECT_GT(hall.green(), hall.blue() + 10) << "column " << x;
    }
}

// --- The sprites ------------------------------------------------------------

struct Sprite {
    const char* name;
    QRgb background;
    QRgb shirt;
};

void PrintTo(const Sprite& s, std::ostream* out) { *out << s.name; }

class SpritePicture : public testing::TestWithParam<Sprite> {};

bool shows(const QImage& image, QRgb rgb, int tolerance)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixel(x, y), rgb, tolerance))
                return true;
    return false;
}

TEST_P(SpritePicture, WearsItsShirtOnItsBackgroundWithTheBasketInTheCorner)
{
    const QImage sprite = picture(GetParam().name);
    ASSERT_FALSE(sprite.isNull());
    EXPECT_TRUE(near(sprite.pixel(0, 0), GetParam().background, 4));
    EXPECT_TRUE(near(sprite.pixel(25, 30), GetParam().background, 4));
    EXPECT_TRUE(shows(sprite, GetParam().shirt, 6)) << "no shirt of " << describe(GetParam().shirt);
    EXPECT_FALSE(near(sprite.pixel(29, 0), GetParam().background, 40))
        << "the basket does not reach the top-right corner";
}

constexpr QRgb teal = qRgb(96, 193, 182);
INSTANTIATE_TEST_SUITE_P(Sprites, SpritePicture,
                         testing::Values(Sprite{"man.png", teal, qRgb(185, 75, 86)},
                                         Sprite{"man2.png", teal, qRgb(165, 188, 190)},
                                         Sprite{"catch.png", qRgb(107, 155, 131),
                                                qRgb(42, 67, 75)}));

TEST(CatchPose, HasItsDarkGreenBandAlongTheBottom)
{
    const QImage pose = picture("catch.png");
    ASSERT_FALSE(pose.isNull());
    for (const QPoint& at : {QPoint(0, 41), QPoint(34, 41), QPoint(0, 55), QPoint(34, 55),
                             QPoint(25, 48)})
        EXPECT_TRUE(near(pose.pixel(at), qRgb(13, 45, 22), 4))
            << "column " << at.x() << ", row " << at.y();
    EXPECT_TRUE(near(pose.pixel(0, 40), qRgb(107, 155, 131), 4));
}

// --- The instructions -------------------------------------------------------

constexpr QRgb yellow = qRgb(255, 255, 85);
constexpr int firstLineTop = 4, lineHeight = 16, lineStart = 6, cellWidth = 8;

bool inked(const QImage& page, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (page.pixel(x, y) != qRgb(0, 0, 0))
                return true;
    return false;
}

QRect cell(int line, int column)
{
    return QRect(lineStart + column * cellWidth, firstLineTop + line * lineHeight, cellWidth,
                 lineHeight);
}

QRect wholeLine(int line)
{
    return QRect(0, firstLineTop + line * lineHeight, 775, lineHeight);
}

TEST(InstructionsPicture, IsLightYellowOnBlack)
{
    const QImage page = picture("instructions.png");
    ASSERT_FALSE(page.isNull());
    int yellowPixels = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb rgb = page.pixel(x, y);
            ASSERT_TRUE(near(rgb, qRgb(0, 0, 0), 8) || near(rgb, yellow, 8))
                << "column " << x << ", row " << y << " is " << describe(rgb);
            yellowPixels += near(rgb, yellow, 8);
        }
    EXPECT_GT(yellowPixels, 10000) << "hardly any text";
}

TEST(InstructionsPicture, KeepsItsTextInThirtySevenLinesWithinItsMargins)
{
    const QImage page = picture("instructions.png");
    ASSERT_FALSE(page.isNull());
    EXPECT_FALSE(inked(page, QRect(0, 0, 775, firstLineTop))) << "ink above the first line";
    EXPECT_FALSE(inked(page, QRect(0, firstLineTop + 37 * lineHeight, 775, 1)))
        << "ink below the last line";
    EXPECT_FALSE(inked(page, QRect(0, 0, lineStart, 597))) << "ink left of the text";
    for (int line : {0, 1, 3, 10, 18, 23, 28, 32, 36})
        EXPECT_TRUE(inked(page, wholeLine(line))) << "line " << line << " is empty";
    for (int line : {2, 6, 9, 11, 13, 15, 17, 22, 27, 31, 35})
        EXPECT_FALSE(inked(page, wholeLine(line))) << "line " << line << " should be empty";
}

TEST(InstructionsPicture, CentresTheTwoTitleLines)
{
    const QImage page = picture("instructions.png");
    ASSERT_FALSE(page.isNull());
    for (int line : {0, 1}) {
        int left = 775, right = 0;
        const QRect band = wholeLine(line);
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = 0; x < 775; ++x)
                if (page.pixel(x, y) != qRgb(0, 0, 0)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_NEAR(left + right, 774, 2 * cellWidth) << "line " << line;
    }
}

TEST(InstructionsPicture, StartsEachSettingsMeaningAtCharacterColumn39)
{
    const QImage page = picture("instructions.png");
    ASSERT_FALSE(page.isNull());
    for (int line : {10, 12, 14, 16}) {
        EXPECT_TRUE(inked(page, cell(line, 0))) << "line " << line;
        EXPECT_FALSE(inked(page, cell(line, 38))) << "line " << line;
        EXPECT_TRUE(inked(page, cell(line, 39))) << "line " << line;
    }
}

TEST(InstructionsPicture, DividesTheClosingLinesByABarAtCharacterColumn46)
{
    const QImage page = picture("instructions.png");
    ASSERT_FALSE(page.isNull());
    for (int line : {32, 33, 34}) {
        EXPECT_TRUE(inked(page, cell(line, 46))) << "line " << line;
        for (int column : {45, 47, 48, 49, 50, 51, 52, 53, 54})
            EXPECT_FALSE(inked(page, cell(line, column))) << "line " << line << ", column " << column;
        EXPECT_TRUE(inked(page, cell(line, 56))) << "line " << line;
    }
}

// --- The generator and the committed pictures -------------------------------

// Catches a drawing changed without re-making the committed pictures.
TEST(PictureGenerator, DrawsExactlyTheCommittedPictures)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(QProcess::execute(FRONTON_DRAW_PICTURES, {folder.path()}), 0);
    const QDir committed(FRONTON_ASSETS_DIR);
    const QStringList drawn = QDir(folder.path()).entryList({"*.png"}, QDir::Files);
    EXPECT_EQ(drawn, committed.entryList({"*.png"}, QDir::Files));
    for (const QString& name : drawn) {
        const QImage fresh(QDir(folder.path()).filePath(name));
        const QImage kept(committed.filePath(name));
        EXPECT_EQ(fresh.convertToFormat(QImage::Format_RGB32),
                  kept.convertToFormat(QImage::Format_RGB32))
            << qPrintable(name) << " differs from what the generator draws";
    }
}

}  // namespace
