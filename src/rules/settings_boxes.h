#pragma once

#include "rules/settings_fields.h"
#include "rules/window.h"

// The five settings boxes' texts, in the settings file's order.
SettingsTexts settingsBoxTexts(const Window& window);
