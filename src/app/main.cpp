#include <QApplication>

#include "app/command_line.h"
#include "app/form_window.h"
#include "app/qt_platform.h"
#include "app/x11_frames.h"
#include "engine/form1.h"

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("fronton"));
    QCoreApplication::setApplicationVersion(QStringLiteral(FRONTON_VERSION));
    readCommandLine(argc, argv);
    sendFramesWithRequests();

    QApplication app(argc, argv);
    FormWindow window;
    QtPlatform platform(window);
    Form1 form(window, platform);
    window.attach(form);
    form.form_load();
    return QApplication::exec();
}
