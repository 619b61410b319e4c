#include "engine/form1.h"

void Form1::form_load() {
    w.setKeyPreview(true);
    p.randomize();
    ptbegin();  // the speed boxes still hold their initial texts here
    w.setTimerEnabled(false);
    w.setVisible(Control::ins, false);

    // From the opening of the settings file to the end of start-up, any
    // failure is answered once by the settings recovery.
    startupTrapArmed = true;
    try {
        readSettings();
        finishStartup();
    } catch (const StartupFailure&) {
        startupTrapArmed = false;
        recoverSettings();
        finishStartup();
    }
    startupTrapArmed = false;
}

// Start-up from showing the window to the first timeout toggle, which leaves
// the game in timeout.
void Form1::finishStartup() {
    w.show();
    w.setVisible(Control::man3, false);
    w.setVisible(Control::man4, false);
    readFlags();
    w.setTimerEnabled(true);
    timeout_click();
}
