// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "files/settings_table.h"
#include "interface/controls.h"

// The main window as data: every control's kind, place, text, font, look and
// place in the stack. No Qt here: the Qt window is built from this table and
// nothing else, and the tests' fake window starts from it too.
namespace layout {

enum class Kind { textBox, pushButton, pictureBox, label, image, ball };
// The pictures the game draws for itself (drawing/pictures.h).
// The records picture draws its caption.
enum class Picture { none, court, playerSprite, computerSprite, catchPose, rules, records };
enum class Align { left, centre };

struct Rgb {
    int red, green, blue;
};

struct Font {
    double points;
    bool bold;
};

// A rectangle in twips, the unit the window was laid out in.
struct Twips {
    int left, top, width, height;
};

struct Pixels {
    int left, top, width, height;
};

inline constexpr Font defaultFont{8.25, false};

// The window shows every text of the table in the player's language, looked up
// in this context. The marker below only names the texts to translate, so that
// lupdate finds them; a box's starting value is no such text.
inline constexpr const char* textContext = "Window";
constexpr std::string_view translatable(std::string_view /*context*/, std::string_view english) {
    return english;
}

struct ControlLayout {
    Control control;
    std::string_view name;
    Kind kind;
    Twips place;
    std::string_view text = {};  // caption or text at start
    Picture picture = Picture::none;
    Font font = defaultFont;
    std::optional<Rgb> textColour = std::nullopt;  // none: the system's window-text colour
    // None: the system's window colour for text boxes, transparent for labels.
    // For picture boxes and the image: what shows when the picture is missing.
    // For the ball: its fill, with its outline in the text colour.
    std::optional<Rgb> background = std::nullopt;
    Align align = Align::left;
    bool multiLine = false;
    int tabIndex = -1;  // -1: takes no focus
    bool visibleAtStart = true;
    // The settings box a label names.
    std::optional<Control> labelFor = std::nullopt;
    // A speed box's bounds, and its label's: the label's text and what a
    // screen reader says of both show them at %1 and %2. Like a settings
    // box's text at start, they come from the settings table (withSettings).
    std::optional<SpeedBounds> speedBounds = std::nullopt;
};

inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb red{255, 0, 0};

// The settings boxes start with their settings' defaults, and a speed box and
// its label carry the speed's bounds.
constexpr std::array<ControlLayout, controlCount> withSettings(std::array<ControlLayout, controlCount> rows) {
    for (auto& row : rows) {
        const std::size_t field = settingField(row.labelFor.value_or(row.control));
        if (field == settingsTable.size()) continue;
        if (!row.labelFor) row.text = settingsTable[field].defaultText;
        row.speedBounds = settingsTable[field].speedBounds;
    }
    return rows;
}

// Child-window controls first, then the painted items; within each layer the
// first one lies on top. The order is that of the Control enum.
inline constexpr std::array<ControlLayout, controlCount> controls = withSettings({{
    {.control = Control::announcerBox,
     .name = "announcerBox",
     .kind = Kind::textBox,
     .place = {4920, 3840, 4815, 1815},
     .text = translatable("Window", "Announcer Says:"),
     .font = {12, true},
     .textColour = Rgb{255, 255, 0},
     .background = Rgb{0, 64, 0},
     .align = Align::centre,
     .multiLine = true,
     .tabIndex = 21,
     .visibleAtStart = false},
    {.control = Control::autoplayBox,
     .name = "autoplayBox",
     .kind = Kind::textBox,
     .place = {1200, 1920, 255, 285},
     .tabIndex = 19},
    {.control = Control::instructionsButton,
     .name = "instructionsButton",
     .kind = Kind::pushButton,
     .place = {11520, 1800, 1815, 375},
     .text = translatable("Window", "Instructions"),
     .font = {12, true},
     .align = Align::centre,
     .tabIndex = 18},
    {.control = Control::donateButton,
     .name = "donateButton",
     .kind = Kind::pushButton,
     .place = {12000, 1320, 975, 375},
     .text = translatable("Window", "DONATE"),
     .font = {8.25, true},
     .align = Align::centre,
     .tabIndex = 17},
    {.control = Control::talkingBox,
     .name = "talkingBox",
     .kind = Kind::textBox,
     .place = {13080, 2280, 255, 285},
     .align = Align::centre,
     .tabIndex = 16},
    {.control = Control::playerSpeedBox,
     .name = "playerSpeedBox",
     .kind = Kind::textBox,
     .place = {12960, 2640, 375, 285},
     .align = Align::centre,
     .tabIndex = 14},
    {.control = Control::computerSpeedBox,
     .name = "computerSpeedBox",
     .kind = Kind::textBox,
     .place = {12960, 3000, 375, 285},
     .align = Align::centre,
     .tabIndex = 12},
    {.control = Control::ballSpeedBox,
     .name = "ballSpeedBox",
     .kind = Kind::textBox,
     .place = {12960, 3360, 375, 285},
     .align = Align::centre,
     .tabIndex = 8},
    {.control = Control::computerCatchPose,
     .name = "computerCatchPose",
     .kind = Kind::pictureBox,
     .place = {1320, 120, 495, 735},
     .picture = Picture::catchPose,
     .background = Rgb{40, 40, 150},
     .tabIndex = 5},
    {.control = Control::playerCatchPose,
     .name = "playerCatchPose",
     .kind = Kind::pictureBox,
     .place = {720, 120, 495, 735},
     .picture = Picture::catchPose,
     .background = Rgb{150, 40, 40},
     .tabIndex = 4},
    {.control = Control::computerSprite,
     .name = "computerSprite",
     .kind = Kind::pictureBox,
     .place = {2000, 7290, 495, 735},
     .picture = Picture::computerSprite,
     .background = Rgb{90, 120, 230},
     .tabIndex = 3},
    {.control = Control::computerScoreBox,
     .name = "computerScoreBox",
     .kind = Kind::textBox,
     .place = {2640, 3600, 495, 435},
     .text = "00",
     .font = {18, false},
     .textColour = red,
     .align = Align::centre,
     .tabIndex = 2},
    {.control = Control::playerScoreBox,
     .name = "playerScoreBox",
     .kind = Kind::textBox,
     .place = {2640, 2640, 495, 435},
     .text = "00",
     .font = {18, false},
     .textColour = red,
     .align = Align::centre,
     .tabIndex = 1},
    {.control = Control::playerSprite,
     .name = "playerSprite",
     .kind = Kind::pictureBox,
     .place = {2200, 8505, 495, 735},
     .picture = Picture::playerSprite,
     .background = Rgb{220, 60, 60},
     .tabIndex = 0},

    {.control = Control::autoplayLabel,
     .name = "autoplayLabel",
     .kind = Kind::label,
     .place = {360, 1920, 855, 255},
     .text = translatable("Window", "Autoplay:"),
     .font = {8.25, true},
     .textColour = white,
     .labelFor = Control::autoplayBox},
    {.control = Control::recordsPicture,
     .name = "recordsPicture",
     .kind = Kind::image,
     .place = {3240, 1080, 11625, 8955},
     .picture = Picture::records,
     .background = black,
     .visibleAtStart = false},
    {.control = Control::rulesPicture,
     .name = "rulesPicture",
     .kind = Kind::image,
     .place = {3240, 1080, 11625, 8955},
     .picture = Picture::rules,
     .background = black,
     .visibleAtStart = false},
    {.control = Control::talkingLabel,
     .name = "talkingLabel",
     .kind = Kind::label,
     .place = {10560, 2310, 2415, 255},
     .text = translatable("Window", "Talking and Music Y/N:"),
     .font = {9.75, false},
     .textColour = white,
     .align = Align::centre,
     .labelFor = Control::talkingBox},
    {.control = Control::playerSpeedLabel,
     .name = "playerSpeedLabel",
     .kind = Kind::label,
     .place = {10790, 2670, 2055, 255},
     .text = translatable("Window", "Player Speed %1-%2:"),
     .font = {9.75, false},
     .textColour = white,
     .labelFor = Control::playerSpeedBox},
    {.control = Control::computerSpeedLabel,
     .name = "computerSpeedLabel",
     .kind = Kind::label,
     .place = {10700, 3000, 2175, 255},
     .text = translatable("Window", "Computer Speed %1-%2:"),
     .font = {9.75, false},
     .textColour = white,
     .labelFor = Control::computerSpeedBox},
    {.control = Control::timeoutLabel,
     .name = "timeoutLabel",
     .kind = Kind::label,
     .place = {11400, 3840, 1935, 375},
     .text = translatable("Window", "(ESC) Timeout"),
     .font = {12, true},
     .textColour = white,
     .background = black,
     .align = Align::centre},
    {.control = Control::ballSpeedLabel,
     .name = "ballSpeedLabel",
     .kind = Kind::label,
     .place = {11120, 3360, 1695, 375},
     .text = translatable("Window", "Ball Speed %1-%2:"),
     .font = {9.75, false},
     .textColour = white,
     .labelFor = Control::ballSpeedBox},
    {.control = Control::computerScoreLabel,
     .name = "computerScoreLabel",
     .kind = Kind::label,
     .place = {120, 3600, 2535, 375},
     .text = translatable("Window", "Computer Score:"),
     .font = {13.5, true},
     .textColour = white},
    {.control = Control::playerScoreLabel,
     .name = "playerScoreLabel",
     .kind = Kind::label,
     .place = {360, 2640, 2175, 375},
     .text = translatable("Window", "Player 1 Score:"),
     .font = {13.5, true},
     .textColour = white},
    {.control = Control::ball,
     .name = "ball",
     .kind = Kind::ball,
     .place = {2700, 8424, 255, 165},
     .textColour = black,
     .background = white},
}});

constexpr bool inControlOrder() {
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].control != static_cast<Control>(i)) return false;
    return true;
}
static_assert(inControlOrder(), "the layout table must follow the Control enum");

constexpr const ControlLayout& entry(Control c) { return controls[static_cast<std::size_t>(c)]; }

constexpr bool isChildWindow(Kind kind) {
    return kind == Kind::textBox || kind == Kind::pushButton || kind == Kind::pictureBox;
}

// 15 twips to the pixel; a twip value between two pixels goes to the nearer.
constexpr int twipsToPixels(int twips) { return (twips + 7) / 15; }

constexpr Pixels toPixels(Twips t) {
    return {twipsToPixels(t.left), twipsToPixels(t.top), twipsToPixels(t.width), twipsToPixels(t.height)};
}

// The game's positions: x in twips, y in units of 0.81 twip.
struct PixelPoint {
    int x, y;
};
inline PixelPoint logicalToPixels(double left, double top) {
    return {static_cast<int>(std::lround(left / 15)), static_cast<int>(std::lround(top * 0.054))};
}

// Where a control stands at start in the game's positions.
struct LogicalPoint {
    double left, top;
};
constexpr LogicalPoint logicalPosition(Twips place) {
    return {static_cast<double>(place.left), place.top / 0.81};
}

// The ball is a circle as wide as its rectangle is high, centred across it.
inline constexpr int ballDiameter = 11;
inline constexpr int ballInset = 3;

inline constexpr std::string_view title = "Version 1.1 - Updated 02/05/12";
inline constexpr int clientWidth = 1001, clientHeight = 668;
// The court picture, from the window's top left corner; the window is a pixel
// wider and higher.
inline constexpr int courtWidth = clientWidth - 1, courtHeight = clientHeight - 1;
inline constexpr Rgb courtFallback{0, 90, 60};
inline constexpr Rgb windowBackground = black;
// The window icon is drawn at these sizes: the title bar's at every display scale.
inline constexpr std::array windowIconSizes{16, 20, 24, 32, 48, 64};

// The rules picture's page: one character to every cell of a fixed grid, lines
// from the top, columns from the left margin.
namespace rulesPage {
inline constexpr Pixels picture = toPixels(entry(Control::rulesPicture).place);
inline constexpr int cellWidth = 8, cellHeight = 16;
inline constexpr int firstLineTop = 4, lineStart = 6;
inline constexpr int columns = (picture.width - lineStart) / cellWidth;
inline constexpr int meaningColumn = 39;                // a setting's meaning, after its name and default
inline constexpr int barColumn = 46, rightColumn = 56;  // the two columns at the foot of the page
// The lines beside the Instructions button, and beside the talking and speed
// boxes, end before these columns: no word may lie under them.
inline constexpr int besideButtonColumn = 68, besideBoxesColumn = 80;
inline constexpr int rows = (picture.height - firstLineTop) / cellHeight;

// The columns a line of the page may fill: the DONATE and Instructions
// buttons and the talking and speed boxes stay on top of the page, and no
// word may lie under them. The rules' settings paragraph, lines 7 and 8,
// ends where the lines above it do.
constexpr int lineRoom(int line) {
    if (line <= 4 || line == 7 || line == 8) return besideButtonColumn;
    if (line <= 10) return besideBoxesColumn;
    return columns;
}
}  // namespace rulesPage

}  // namespace layout
