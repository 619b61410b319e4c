// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "files/settings_fields.h"

// The core's fake outside world (files, cues, addresses, program end) for
// window tests, with a clock that a pump moves to its deadline, real Qt events
// handled in every pump, the player's language from Qt, and the prompt
// answered by the test.
class WindowTestPlatform final : public FakePlatform {
public:
    using Prompt = std::function<std::string(const std::string& message, const std::string& title,
                                             const std::string& answer)>;

    WindowTestPlatform() { files[settingsFileName] = settingsLine(defaultSettings); }

    double rnd() override { return 0.5; }
    void pumpEvents(double deadline) override {
        QCoreApplication::processEvents();
        now = std::max(now, deadline);
    }
    std::string translate(const char* context, const char* english) override {
        return QCoreApplication::translate(context, english).toStdString();
    }
    std::string prompt(const std::string& message, const std::string& title,
                       const std::string& answer) override {
        return onPrompt ? onPrompt(message, title, answer) : std::string("N");
    }
    [[noreturn]] void endProgram() override {
        if (onEnd) onEnd();
        FakePlatform::endProgram();
    }

    // The cues launched, by file name, in order.
    std::vector<std::string> cueFiles() const {
        std::vector<std::string> names;
        for (const auto& cue : cues) names.push_back(cue.wav);
        return names;
    }

    Prompt onPrompt;
    std::function<void()> onEnd;
};
