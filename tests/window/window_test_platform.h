#pragma once

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/platform.h"

// The outside world for window tests: a clock that a pump moves to its
// deadline, real Qt events handled in every pump, and a record of what the
// game asked for.
class WindowTestPlatform final : public Platform {
public:
    struct ProgramEnded : std::runtime_error {
        ProgramEnded() : std::runtime_error("the game ended the program") {}
    };
    using Prompt = std::function<std::string(const std::string& message, const std::string& title,
                                             const std::string& answer)>;

    double clock() override { return now; }
    void randomize() override {}
    double rnd() override { return 0.5; }
    void beep() override {}
    void pumpEvents(double deadline) override {
        QCoreApplication::processEvents();
        now = std::max(now, deadline);
    }
    void launchCue(const std::string& wav) override { cues.push_back(wav); }
    void openAddress(const std::string& address) override { addresses.push_back(address); }
    std::string translate(const char* context, const char* english) override {
        return QCoreApplication::translate(context, english).toStdString();
    }
    std::string prompt(const std::string& message, const std::string& title,
                       const std::string& answer) override {
        return onPrompt ? onPrompt(message, title, answer) : std::string("N");
    }
    std::optional<std::string> readFile(const std::string& name) override {
        const auto file = files.find(name);
        if (file == files.end()) return std::nullopt;
        return file->second;
    }
    bool writeFile(const std::string& name, const std::string& bytes) override {
        files[name] = bytes;
        return true;
    }
    void report(const std::string& line) override { reports.push_back(line); }
    [[noreturn]] void endProgram() override {
        if (onEnd) onEnd();
        throw ProgramEnded();
    }

    double now = 1000;
    std::vector<std::string> cues;
    std::vector<std::string> addresses;
    std::vector<std::string> reports;
    std::map<std::string, std::string> files{{"settings", "Y,150,10,100,N\r\n"}};
    Prompt onPrompt;
    std::function<void()> onEnd;
};
