// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLocale>
#include <string>
#include <vector>

#include "accessible_events.h"
#include "app/desktop/translations.h"
#include "app/screen_reader/window_accessibility.h"
#include "app/window/game_window.h"
#include "interface/window_events.h"

// A screen reader names the controls in the desktop's language: ctest runs
// this with each of the game's languages in LANG, beside DesktopLanguage.
namespace {

struct SpokenNames {
    QLocale::Language language;
    std::string playerSpeedBox, playerScoreBox, ballSpeedDescription;
    std::string player2ScoreBox, player2SpriteDescription;  // while a second person plays blue
};

const std::vector<SpokenNames> languages{
    {QLocale::English, "Player speed, 150 to 250", "Player 1 score: 00",
     "How fast the ball flies. Taken into play when the game resumes.", "Player 2 score: 00",
     "Player 2 on the court. W A S D move, Left Shift throws up."},
    {QLocale::German, "Tempo von Spieler 1, 150 bis 250", "Punkte von Spieler 1: 00",
     "Wie schnell der Ball fliegt. Gilt, sobald das Spiel weitergeht.", "Punkte von Spieler 2: 00",
     "Spieler 2 auf dem Spielfeld. W A S D bewegen, die linke Umschalttaste wirft hoch."},
    {QLocale::Spanish, "Velocidad del jugador, de 150 a 250", "Tantos del jugador 1: 00",
     "Lo rápido que vuela la pelota. Se aplica al reanudar el juego.", "Tantos del jugador 2: 00",
     "El jugador 2 en la cancha. W A S D lo mueven, Mayús izquierda lanza hacia arriba."},
    {QLocale::Basque, "Jokalariaren abiadura, 150 eta 250 artean", "1. jokalariaren tantoak: 00",
     "Pilota zein azkar doan. Jokoak jarraitzean hartzen da kontuan.", "2. jokalariaren tantoak: 00",
     "2. jokalaria kantxan. W A S D teklek mugitzen dute, ezkerreko Maius teklak gora jaurtitzen du."},
    {QLocale::French, "Vitesse du joueur, de 150 à 250", "Score du joueur 1\u202f: 00",
     "La vitesse de la pelote. Prise en compte à la reprise du jeu.", "Score du joueur 2\u202f: 00",
     "Le joueur 2 sur le fronton. W A S D le déplacent, Maj gauche lance vers le haut."},
    {QLocale::Italian, "Velocità del giocatore, da 150 a 250", "Punteggio del giocatore 1: 00",
     "Quanto veloce vola la palla. Vale quando il gioco riprende.", "Punteggio del giocatore 2: 00",
     "Il giocatore 2 in campo. W A S D lo muovono, Maiusc sinistro tira in alto."},
    {QLocale::Portuguese, "Velocidade do jogador, de 150 a 250", "Pontuação do jogador 1: 00",
     "A rapidez com que a bola voa. Aplicado quando o jogo é retomado.", "Pontuação do jogador 2: 00",
     "O jogador 2 no campo. W A S D movem o jogador, Shift esquerdo lança para cima."},
};

struct PersonOnBlue final : NoWindowEvents {
    bool bluePlayedByPerson() const override { return true; }
};

const SpokenNames& inDesktopLanguage() {
    for (const SpokenNames& names : languages)
        if (names.language == QLocale().language()) return names;
    return languages.front();
}

TEST(ScreenReaderLanguage, NamesAndDescriptionsSpeakIt) {
    const Translations translations;
    const AccessibleEvents events;
    WindowAccessibility accessibility;
    PersonOnBlue person;
    GameWindow window(accessibility);
    const SpokenNames& expected = inDesktopLanguage();
    auto spoken = [&](Control c) { return QAccessible::queryAccessibleInterface(window.childWidget(c)); };
    EXPECT_EQ(spoken(Control::playerSpeedBox)->text(QAccessible::Name).toStdString(),
              expected.playerSpeedBox);
    EXPECT_EQ(spoken(Control::playerScoreBox)->text(QAccessible::Name).toStdString(),
              expected.playerScoreBox);
    EXPECT_EQ(spoken(Control::ballSpeedBox)->text(QAccessible::Description).toStdString(),
              expected.ballSpeedDescription);
    window.attach(person);
    window.blueChangedHands();
    EXPECT_EQ(spoken(Control::computerScoreBox)->text(QAccessible::Name).toStdString(),
              expected.player2ScoreBox);
    EXPECT_EQ(spoken(Control::computerSprite)->text(QAccessible::Description).toStdString(),
              expected.player2SpriteDescription);
}

}  // namespace
