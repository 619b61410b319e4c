#include <cstdlib>

#include "engine/form1.h"

// Any answer but exactly "Y" or "y", a cancel included, runs one tick at once.
void Form1::theend1() {
    m.msg = "Y";
    m.msg = p.prompt("Want to Quit Y/N", "Exit The Game", m.msg);
    if (m.msg == "Y" || m.msg == "y") theend();
    Timer1_Timer();
}

void Form1::theend() {
    writeSettings();
    p.endProgram();
    std::abort();  // endProgram does not return; nothing of the game may run after it
}

// Closing the window from its title bar ends the game the way quitting does.
void Form1::windowClosed() { theend(); }
