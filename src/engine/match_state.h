#pragma once

#include <string>

// Everything the game knows about the match. Positions and steps are logical
// units; every value starts at 0 or the empty text.
struct MatchState {
    double ballx = 0, bally = 0;  // Left and Top of the ball
    int xdir = 0, ydir = 0;       // +1 toward the front wall / down, -1 back / up
    double ballspeed = 0;         // x units per tick
    double yspeed = 0;            // y units per tick, a whole number
    double compspeed = 0;         // units per tick along each axis
    double manspeed = 0;          // units per arrow-key press
    int turn = 0;                 // side on turn: 0 player 1, 1 the computer
    double manx = 0, many = 0;    // player 1's sprite Man
    double compx = 0, compy = 0;  // the computer's sprite man2
    int pts1 = 0, pts2 = 0;
    int talk = 0;      // talking and music on
    int started = 0;   // play has been resumed once
    int autoplay = 0;  // the game moves player 1
    int swing = 0;     // 1: player 1's next throw goes up
    double pausetime = 0;          // length of the next pause, in fifths of a second
    double nowtime = 0, endtime = 0;  // shared by nested pauses
    std::string hitmsg, boardmsg, ptwav, scorewav, sndtext, msg;
};
