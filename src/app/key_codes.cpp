/*
 * Turns Qt's key codes into the game's virtual-key codes, and Qt's modifier flags into the game's
 * shift-state bits. A key is first looked up in the table of named keys, then in the letter, digit
 * and function-key ranges, and any other key gives 0.
 */
#include "app/key_codes.h"

#include <array>
#include <utility>

#include "engine/controls.h"

namespace {
// Backtab shares Tab's code, and Enter shares Return's, so the game cannot tell those pairs apart.
constexpr std::array<std::pair<int, int>, 22> namedKeys{{
    {Qt::Key_Left, key::Left},     {Qt::Key_Up, key::Up},        {Qt::Key_Right, key::Right},
    {Qt::Key_Down, key::Down},     {Qt::Key_Escape, key::Escape}, {Qt::Key_Space, key::Space},
    {Qt::Key_End, key::End},       {Qt::Key_Home, 36},           {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},        {Qt::Key_Insert, 45},         {Qt::Key_Delete, 46},
    {Qt::Key_Backspace, 8},        {Qt::Key_Tab, 9},             {Qt::Key_Backtab, 9},
    {Qt::Key_Return, 13},          {Qt::Key_Enter, 13},          {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},         {Qt::Key_Alt, 18},            {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
}};
}  // namespace

int virtualKeyCode(int qtKey) {
    for (const auto& [qt, code] : namedKeys)
        if (qt == qtKey) return code;
    // Letters and digits share their codes with Qt's; so do F1 to F24 after an offset.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // Qt numbers F1 to F24 one after another, so F1 gives 112, F12 gives 123 and F24 gives 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    return 0;
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    // The bits add up, so Shift with Ctrl gives 3; Meta and every other modifier are dropped.
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}
