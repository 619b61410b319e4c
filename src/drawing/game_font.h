#pragma once

#include <QFont>

// The one face of every text the game shows: the window's captions and the
// court's lettering alike.
QFont gameFont(int pixelSize, bool bold);
