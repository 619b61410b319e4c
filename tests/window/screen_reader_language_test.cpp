#include <gtest/gtest.h>

#include <QAccessible>
#include <QLocale>
#include <string>
#include <vector>

#include "accessible_events.h"
#include "app/game_window.h"
#include "app/translations.h"

// A screen reader names the controls in the desktop's language: ctest runs
// this with each of the game's languages in LANG, beside DesktopLanguage.
namespace {

struct SpokenNames {
    QLocale::Language language;
    std::string playerSpeedBox, playerScoreBox, ballSpeedDescription;
};

const std::vector<SpokenNames> languages{
    {QLocale::English, "Player speed, 150 to 250", "Player 1 score: 00",
     "How fast the ball flies. Taken into play when the game resumes."},
    {QLocale::Spanish, "Velocidad del jugador, de 150 a 250", "Tantos del jugador 1: 00",
     "Lo rápido que vuela la pelota. Se aplica al reanudar el juego."},
    {QLocale::French, "Vitesse du joueur, de 150 à 250", "Score du joueur 1\u202f: 00",
     "La vitesse de la pelote. Prise en compte à la reprise du jeu."},
};

const SpokenNames& inDesktopLanguage() {
    for (const SpokenNames& names : languages)
        if (names.language == QLocale().language()) return names;
    return languages.front();
}

TEST(ScreenReaderLanguage, NamesAndDescriptionsSpeakIt) {
    const Translations translations;
    const AccessibleEvents events;
    const GameWindow window;
    const SpokenNames& expected = inDesktopLanguage();
    auto spoken = [&](Control c) { return QAccessible::queryAccessibleInterface(window.childWidget(c)); };
    EXPECT_EQ(spoken(Control::playerSpeedBox)->text(QAccessible::Name).toStdString(), expected.playerSpeedBox);
    EXPECT_EQ(spoken(Control::playerScoreBox)->text(QAccessible::Name).toStdString(), expected.playerScoreBox);
    EXPECT_EQ(spoken(Control::ballSpeedBox)->text(QAccessible::Description).toStdString(),
              expected.ballSpeedDescription);
}

}  // namespace
