// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reads the command line before any window exists, so that --help and
// --version work without a display. Prints help or the version and exits with
// status 0, or prints what is wrong and exits with status 2; returns only when
// the game is to start, with what the player chose.
struct CommandLine {
    bool fullScreen = false;
};
CommandLine readCommandLine(int argc, char** argv);
