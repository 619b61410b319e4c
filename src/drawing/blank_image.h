// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <cstddef>

// An RGB32 image of that many device pixels, its pixels not yet set. A
// window-sized one lies in memory that the kernel may back with 2 MiB pages:
// first touching it then takes a handful of page faults instead of
// thousands, which on a virtual machine is much of the first frame's time.
QImage blankImage(int width, int height);

// Lets the kernel back the whole 2 MiB pages within these bytes, not yet
// touched, with huge pages.
void adviseHugePages(const uchar* start, std::size_t bytes);
