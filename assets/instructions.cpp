// The rules as a picture: light-yellow fixed-pitch text on black, one
// character to every 8 x 16 cell, 37 lines.

#include "pictures.h"

#include <QFont>
#include <QPainter>
#include <QStringList>
#include <QTransform>

#include <stdexcept>

namespace {

constexpr int width = 775, height = 597;
constexpr int cellWidth = 8, cellHeight = 16;
constexpr int firstLineTop = 4, lineStart = 6;
constexpr int columns = (width - lineStart) / cellWidth;  // 96
constexpr int baseline = 12;  // from a cell's top, leaving room for descenders
constexpr int meaningColumn = 39;
constexpr int barColumn = 46, rightColumn = 56;
constexpr int titleLines = 2;
const QColor ink(255, 255, 85);

// Pads text with spaces up to a column, keeping at least one space before it.
QString padTo(const QString& text, int column)
{
    if (text.size() >= column)
        throw std::length_error("too long for its column: " + text.toStdString());
    return text.leftJustified(column);
}

// A setting: its label and default, then what it means.
QString setting(const QString& labelAndDefault, const QString& meaning)
{
    return padTo(labelAndDefault, meaningColumn) + meaning;
}

// A line of the two columns at the foot of the page.
QString twoColumns(const QString& left, const QString& right)
{
    return padTo(padTo(left, barColumn) + "|", rightColumn) + right;
}

QStringList lines()
{
    return {
        QStringLiteral("F R O N T Ó N"),
        "A jai alai game: you against the computer",
        "",
        "You are the red player, number 1. Catch the ball and throw it back at the front wall so",
        "that the computer's blue player, number 2, misses it, hits the screen above the wall or",
        "hits the red pad. The first player to 21 points wins the match.",
        "",
        "Change the settings only during a timeout: press Escape once to call the timeout, type",
        "the new values into the boxes at the top right, then press Escape again to resume play.",
        "",
        setting("Talking and Music Y/N    default Y", "Y: the announcer talks and music plays"),
        "",
        setting("Player Speed 150-250     default 150", "how fast you move towards the ball"),
        "",
        setting("Computer Speed 10-30     default 10", "how fast the computer runs: 10 slowest, 30 fastest"),
        "",
        setting("Ball Speed 50-200        default 100", "how fast the ball flies: 50 slowest, 200 fastest"),
        "",
        "Move the red player with the four arrow keys. You cannot climb higher than about halfway",
        "up the wall, nor come too close to the front wall. Red serves first and blue must return",
        "the ball. The winner of each point serves the next one and the other colour returns it.",
        "Points go on like this until one side has 21.",
        "",
        "When the ball comes back off the wall, catch it between your waist and about half a man's",
        "height above your head. The return throw goes down at a random angle towards the lower",
        "pad, unless you press the space bar as you catch the ball: then the throw goes up. Time",
        "the space bar for the moment your player blinks darker and turns back to his own colour.",
        "",
        "A point ends when the ball gets past the player who had to catch it, or hits the pad or",
        "the screen. The object: catch the ball on your turn and bounce it over or under the",
        "computer player without hitting the screen, the pad or the wood.",
        "",
        twoColumns("Enjoy the game, and good luck!", "Autoplay Y lets the computer play"),
        twoColumns("Send a donation with the DONATE button.", "for you, or helps you to the ball."),
        twoColumns("Write to us: fronton@example.org", "Press End to quit the game."),
        "",
        "Click the Instructions button again to hide this page, then press Escape to begin or resume.",
    };
}

int lineLeft(int line, const QString& text)
{
    if (text.size() > columns)
        throw std::length_error("too long for the page: " + text.toStdString());
    return line < titleLines ? (width - cellWidth * text.size()) / 2 : lineStart;
}

}  // namespace

// Each character on whole device pixels, in a face hinted at its device size,
// so that every ratio gets letters as clean as the ones of the smallest page.
QImage drawRulesPicture(double ratio)
{
    return paintPicture({width, height}, ratio, qRgb(0, 0, 0), [ratio](QPainter& p) {
        const QTransform toDevice = p.transform();
        p.resetTransform();
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setStyleHint(QFont::Monospace);
        // Rounded down: a size rounded up lifts the accent of the title's Ó out of its cell.
        font.setPixelSize(static_cast<int>(13 * ratio));
        // Whole pixels only, like the text screens this page recalls.
        font.setStyleStrategy(QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);
        p.setFont(font);
        p.setPen(ink);

        const QStringList text = lines();
        for (int line = 0; line < text.size(); ++line) {
            const int left = lineLeft(line, text[line]);
            const int baselineRow = firstLineTop + line * cellHeight + baseline;
            for (int i = 0; i < text[line].size(); ++i) {
                const QRect cellBaseline(left + i * cellWidth, baselineRow, 1, 1);
                p.drawText(deviceRect(cellBaseline, toDevice).topLeft(), QString(text[line][i]));
            }
        }
    });
}
