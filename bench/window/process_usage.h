// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the kernel knows about this process. Times are seconds.

// User and system time of every thread so far (getrusage, RUSAGE_SELF).
double cpuSeconds();
// The largest resident set so far (ru_maxrss), in MiB.
double peakResidentMiB();
// Now, on the clock that counts from boot, suspend included (CLOCK_BOOTTIME).
double bootClock();
// When the kernel started this process, on the same clock: the start time in
// /proc/self/stat, in steps of one clock tick (10 ms).
double processStartOnBootClock();
