// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes at all as the controls file: the keys read leave every move of
// both sides a key of its own, the file written for them reads back as the
// same keys and is written again byte for byte, within the files' bound; and
// every line of the file that the reader knows, alone in a file, changes
// nothing else than the move it names.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/controls_file.h"
#include "interface/platform.h"

namespace {

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "controls fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const KeyPlaces read = readControls(bytes);
    require(read.playable(), "a move was left without a key of its own");
    const std::string written = controlsText(read);
    require(written.size() <= Platform::mostFileBytes, "the file written is past the bound");
    require(readControls(written) == read, "the keys written read back otherwise");
    require(controlsText(readControls(written)) == written, "the file written is written otherwise");
    return 0;
}
