#pragma once

#include "control/settings_fields.h"
#include "engine/window.h"

// The five settings boxes' texts, in the settings file's order.
SettingsTexts settingsBoxTexts(const Window& window);
