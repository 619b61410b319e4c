// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/key.h"

// The game's key for a Qt key: the arrows, Escape, Space and End are its own;
// every other key is Key::other.
Key gameKey(int qtKey);
