// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <optional>
#include <random>

#include "app/desktop/sound_player.h"
#include "interface/platform.h"

class QWidget;

// The game's outside world on a Qt desktop.
class QtPlatform final : public Platform {
public:
    // The window owns the quit prompt and previews its keys. The sound player is chosen here, once.
    explicit QtPlatform(QWidget& window);

    double clock() override;
    void randomize() override;
    double rnd() override;
    void beep() override;
    void pumpEvents(double deadline) override;
    void launchCue(const std::string& wav) override;
    void openAddress(const std::string& address) override;
    std::string translate(const char* context, const char* english) override;
    std::string prompt(const std::string& message, const std::string& title,
                       const std::string& answer) override;
    using Platform::readFile;
    std::optional<std::string> readFile(const std::string& name, std::size_t mostBytes) override;
    bool writeFile(const std::string& name, const std::string& bytes) override;
    bool nothingAt(const std::string& name) override;
    std::string localDateTime() override;
    void report(const std::string& line) override;
    [[noreturn]] void endProgram() override;

private:
    QWidget& window_;
    std::optional<SoundPlayer> player_;
    std::mt19937_64 random_;
    QTimer wake_;        // the one timer that ends a step of a wait
    double wakeAt_ = 0;  // on clock(), while wake_ is active
};
