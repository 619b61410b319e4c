// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fake_platform.h"

double FakePlatform::rnd() {
    ++draws;
    // Scripted values are used first. After that the seeded generator keeps draws repeatable, and
    // draws counts both kinds.
    if (randoms.empty()) return std::uniform_real_distribution<double>(0, 1)(generator);
    const double r = randoms.front();
    randoms.pop_front();
    return r;
}

void FakePlatform::at(double seconds, std::function<void()> event) {
    // Times are relative to start. In a multimap, events due at the same moment run in the order
    // they were scheduled.
    events.emplace(start + seconds, std::move(event));
}

void FakePlatform::deliverDueEvents() {
    while (!events.empty() && events.begin()->first <= now) {
        // The event is moved out and erased before it runs. This lets it schedule more events,
        // which the loop also runs if they are already due.
        auto event = std::move(events.begin()->second);
        events.erase(events.begin());
        event();
    }
}

// Jumps to the next event before the deadline, or to the deadline.
void FakePlatform::pumpEvents(double deadline) {
    ++pumps;
    if (!events.empty() && events.begin()->first <= deadline) {
        // With now at 1005, a deadline of 1006 and an event at 1005.3, the clock stops at 1005.3
        // and only events up to then run.
        now = std::max(now, events.begin()->first);
    } else {
        now = std::max(now, deadline);
    }
    deliverDueEvents();
}

std::string FakePlatform::translate(const char* /*context*/, const char* english) {
    const auto translated = translations.find(english);
    return translated == translations.end() ? english : translated->second;
}

std::string FakePlatform::prompt(const std::string& message, const std::string& title,
                                 const std::string& answer) {
    promptsShown.push_back(title + "|" + message + "|" + answer);
    // This hook runs before an answer is taken, so it can still queue one.
    if (whilePrompting) whilePrompting();
    // With no queued answer, the prompt's default is returned; a queued nullopt becomes an empty
    // string.
    if (answers.empty()) return answer;
    const auto given = answers.front();
    answers.pop_front();
    return given.value_or("");
}

std::optional<std::string> FakePlatform::readFile(const std::string& name, std::size_t mostBytes) {
    const auto file = files.find(name);
    // A file over mostBytes reads the same as a missing one.
    if (file == files.end() || file->second.size() > mostBytes) return std::nullopt;
    return file->second;
}

bool FakePlatform::writeFile(const std::string& name, const std::string& bytes) {
    // When the folder is not writable, the stored files stay as they were.
    if (!folderWritable) return false;
    files[name] = bytes;
    return true;
}
