// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/blank_image.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t hugePage = std::size_t{2} << 20;

struct Mapping {
    void* start;
    std::size_t length;
};

void unmap(void* info) {
    const auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

}  // namespace

QImage blankImage(int width, int height) {
    const std::size_t bytes =
        std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (bytes < hugePage) return QImage(width, height, QImage::Format_RGB32);
    // A huge page more than the pixels need, so that they can start on a huge page's boundary.
    const std::size_t length = bytes + hugePage;
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) return QImage(width, height, QImage::Format_RGB32);
    const std::uintptr_t aligned = (reinterpret_cast<std::uintptr_t>(start) + hugePage - 1) & ~(hugePage - 1);
    auto* pixels = reinterpret_cast<uchar*>(aligned);
    adviseHugePages(pixels, bytes);
    return QImage(pixels, width, height, 4 * width, QImage::Format_RGB32, unmap, new Mapping{start, length});
}

// Whole huge pages only: a partly used one would count 2 MiB as resident.
void adviseHugePages(const uchar* start, std::size_t bytes) {
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t from = (first + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t to = (first + bytes) & ~(hugePage - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}
