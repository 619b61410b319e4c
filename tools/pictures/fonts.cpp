/*
 * Registers a font file with Qt and builds a font of its first family at the given pixel size and
 * weight.
 */
#include "pictures.h"

#include <QFontDatabase>
#include <QStringList>

#include <stdexcept>

QFont fontFromFile(const QString& path, int pixelSize, QFont::Weight weight)
{
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // An unreadable file gives no families.
    if (families.isEmpty())
        throw std::runtime_error("cannot read the font " + path.toStdString());
    QFont font(families.first());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}
