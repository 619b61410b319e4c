#include "app/x11_frames.h"

#include <QByteArray>
#include <QtGlobal>

// A frame is a few small patches, a hundred times a second. Through X shared
// memory Qt waits for the server after every frame, a round trip and two
// thread switches per tick; sending the pixels with the request costs about
// half the processor time.
void sendFramesWithRequests() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}
