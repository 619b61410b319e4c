#pragma once

#include <Qt>

// The game hears keys as virtual-key codes and a shift state (1 Shift, 2 Ctrl,
// 4 Alt), as a Windows form does.
int virtualKeyCode(int qtKey);
int shiftState(Qt::KeyboardModifiers modifiers);
