#pragma once

// The window's controls. The tick timer is not one: the window interface has
// its own calls for it.
enum class Control {
    // child-window controls, top of the stack first
    announcerBox, autoplayBox, instructionsButton, donateButton,
    talkingBox, playerSpeedBox, computerSpeedBox, ballSpeedBox,
    computerCatchPose, playerCatchPose, computerSprite,
    computerScoreBox, playerScoreBox, playerSprite,
    // painted items, top of the stack first
    autoplayLabel, rulesPicture, talkingLabel, playerSpeedLabel, computerSpeedLabel,
    timeoutLabel, ballSpeedLabel, computerScoreLabel, playerScoreLabel, ball,
};

inline constexpr int controlCount = static_cast<int>(Control::ball) + 1;

// Virtual-key codes that keyDown understands.
namespace key {
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int End = 35;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
}  // namespace key
