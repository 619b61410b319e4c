// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

// A page of the rules picture's size: light-yellow fixed-pitch text on black,
// one character to every 8 x 16 cell, a line to each row from the top.
// `lineLeft` gives a line's left edge in logical pixels.
QImage drawTextPage(double ratio, const QStringList& lines,
                    const std::function<int(int line, const QString& text)>& lineLeft);
