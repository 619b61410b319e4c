// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "interface/controls.h"
#include "interface/side.h"

// The window's controls that belong to one side.
struct SideControls {
    Control sprite, catchPose, scoreBox, scoreLabel;
};

constexpr SideControls controlsOf(Side side) {
    if (side == Side::red)
        return {Control::playerSprite, Control::playerCatchPose, Control::playerScoreBox,
                Control::playerScoreLabel};
    return {Control::computerSprite, Control::computerCatchPose, Control::computerScoreBox,
            Control::computerScoreLabel};
}
