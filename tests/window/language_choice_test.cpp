// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/translations.h"
#include "game_language.h"

// One language for everything that speaks, decided once from the desktop's
// environment: the table beside the launcher's test is run here against the
// game, and there against the launcher.
namespace {

constexpr std::array<const char*, 4> variables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

struct Desktop {
    std::array<std::optional<std::string>, variables.size()> values;  // none: not set
    std::string speaks;
    std::string line;
};

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<Desktop> desktops() {
    std::ifstream table(DESKTOP_LANGUAGES_TABLE);
    std::vector<Desktop> rows;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream cells(line);
        std::vector<std::string> columns;
        for (std::string cell; std::getline(cells, cell, '|');) columns.push_back(trimmed(cell));
        Desktop row;
        row.line = line;
        for (std::size_t i = 0; i < variables.size(); ++i)
            if (columns.at(i) != "-") row.values[i] = columns.at(i);
        row.speaks = columns.at(variables.size());
        rows.push_back(row);
    }
    return rows;
}

// Sets a desktop's variables while it lives; the test's own come back after.
class DesktopEnvironment {
public:
    explicit DesktopEnvironment(const Desktop& desktop) {
        for (std::size_t i = 0; i < variables.size(); ++i) {
            if (const char* value = std::getenv(variables[i])) saved_[i] = value;
            set(variables[i], desktop.values[i]);
        }
    }
    ~DesktopEnvironment() {
        for (std::size_t i = 0; i < variables.size(); ++i) set(variables[i], saved_[i]);
    }
    DesktopEnvironment(const DesktopEnvironment&) = delete;
    DesktopEnvironment& operator=(const DesktopEnvironment&) = delete;

private:
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    std::array<std::optional<std::string>, variables.size()> saved_;
};

// Texts of the window, the rules picture, the announcer box and the quit
// prompt, as the translations installed at the moment give them.
std::string shownTexts() {
    return QStringList{QCoreApplication::translate("Window", "Talking and Music Y/N:"),
                       QCoreApplication::translate("Rules", "Talking and Music Y/N    default Y"),
                       QCoreApplication::translate("Announcer", "Hit Wood - "),
                       QCoreApplication::translate("QuitPrompt", "Want to Quit Y/N")}
        .join(QStringLiteral(" | "))
        .toStdString();
}

TEST(LanguageChoice, EveryDesktopGetsOneLanguageForTheGameAndItsWindow) {
    const std::vector<Desktop> rows = desktops();
    ASSERT_FALSE(rows.empty()) << "no rows read from " << DESKTOP_LANGUAGES_TABLE;
    for (const Desktop& desktop : rows) {
        SCOPED_TRACE(desktop.line);
        std::string shown;
        {
            const DesktopEnvironment environment(desktop);
            EXPECT_EQ(gameLanguage(), desktop.speaks);
            const Translations translations;
            shown = shownTexts();
        }
        const GameLanguage expected(QString::fromStdString(desktop.speaks));
        ASSERT_TRUE(expected.loaded());
        EXPECT_EQ(shown, shownTexts());
    }
}

}  // namespace
