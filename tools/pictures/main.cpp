// Draws Frontón's pictures into a folder. The game embeds the copies committed
// in assets/; after changing a drawing, re-make them from the top of the tree:
//
//   cmake --build build --target fronton-draw-pictures
//   build/tools/pictures/fronton-draw-pictures assets
//
// and commit the new PNGs. The drawings use no randomness and read their fonts
// from fonts-dejavu-core, so the same source gives the same pixels.

#include "pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Drawing = std::function<QImage()>;

std::vector<std::pair<QString, Drawing>> pictures()
{
    return {
        {"court.png", drawCourt},
        {"man.png", drawMan},
        {"man2.png", drawMan2},
        {"catch.png", drawCatchPose},
        {"icon16.png", [] { return drawIcon(16); }},
        {"icon32.png", [] { return drawIcon(32); }},
        {"icon128.png", [] { return drawIcon(128); }},
        {"instructions.png", drawInstructions},
    };
}

}  // namespace

int main(int argc, char* argv[])
{
    // Fonts need a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-dir>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }
    try {
        for (const auto& [name, draw] : pictures()) {
            const QString path = folder.filePath(name);
            if (!draw().save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
