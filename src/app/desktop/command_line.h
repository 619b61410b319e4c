// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Reads the command line before any window exists, so that --help and
// --version work without a display. Prints help or the version and exits with
// status 0, or prints what is wrong and exits with status 2; returns only when
// the game is to start, with what the player chose.
struct CommandLine {
    bool fullScreen = false;
    // --host[=PORT]: the port to wait for a friend on.
    std::optional<std::uint16_t> hostPort{};
    // --join HOST[:PORT] and --code CODE.
    struct Join {
        std::string host;
        std::uint16_t port;
        std::string code;
    };
    std::optional<Join> join{};
};
CommandLine readCommandLine(int argc, char** argv);
