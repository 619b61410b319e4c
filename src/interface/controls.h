// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's controls. The tick timer is not one: the window interface has
// its own calls for it.
enum class Control {
    // child-window controls, top of the stack first
    announcerBox,
    autoplayBox,
    instructionsButton,
    donateButton,
    talkingBox,
    playerSpeedBox,
    computerSpeedBox,
    ballSpeedBox,
    computerCatchPose,
    playerCatchPose,
    computerSprite,
    computerScoreBox,
    playerScoreBox,
    playerSprite,
    // painted items, top of the stack first
    autoplayLabel,
    recordsPicture,
    rulesPicture,
    talkingLabel,
    playerSpeedLabel,
    computerSpeedLabel,
    timeoutLabel,
    ballSpeedLabel,
    computerScoreLabel,
    playerScoreLabel,
    ball,
};

inline constexpr int controlCount = static_cast<int>(Control::ball) + 1;
