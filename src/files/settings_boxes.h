// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/settings_fields.h"
#include "interface/window.h"

// The five settings boxes' texts, in the settings file's order.
SettingsTexts settingsBoxTexts(const Window& window);
