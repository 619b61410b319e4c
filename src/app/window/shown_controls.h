// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <array>
#include <string>

#include "interface/controls.h"

// Blue's controls, which a screen reader names after who plays blue: the
// computer, or a person, Player 2. The painted score label first, then the
// child windows from the bottom of the stack up.
inline constexpr std::array bluesControls{Control::computerScoreLabel, Control::computerSprite,
                                          Control::computerCatchPose, Control::computerScoreBox};

// What the window shows of each control, for those who read it rather than
// look at it: the screen reader reads the window through this alone.
class ShownControls {
public:
    // A text box's text or a label's caption.
    virtual std::string text(Control c) const = 0;
    virtual bool isVisible(Control c) const = 0;
    // Where a control stands now, in pixels of the client area.
    virtual QRect pixelPlace(Control c) const = 0;
    // A person plays blue, and blue's controls are Player 2's.
    virtual bool bluePlayedByPerson() const = 0;

protected:
    ~ShownControls() = default;
};
