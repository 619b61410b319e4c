#pragma once

// The window's controls, named as the game names them. Timer1 is not a control
// here: the window interface has its own calls for the tick timer.
enum class Control {
    // child-window controls, top of the stack first
    ann, play, Instructions, web, snd, mn, cs, speed, man4, man3, man2, score2, score1, Man,
    // painted items, top of the stack first
    Label5, ins, Label4, Label3, cspeed, timeout, speed1, Label2, Label1, pelota,
};

inline constexpr int controlCount = static_cast<int>(Control::pelota) + 1;

// Virtual-key codes that Form_KeyDown understands.
namespace key {
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int End = 35;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
}  // namespace key
