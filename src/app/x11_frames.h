#pragma once

// Call before the QApplication is made. On X11, sends each frame's pixels
// with its request instead of through shared memory, unless the user chose
// otherwise with QT_XCB_NO_MITSHM.
void sendFramesWithRequests();
