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

// The texts a screen reader should get in one language: two control names and the ball speed
// description while the computer plays blue, then the blue score name and sprite description once
// a person plays blue.
struct SpokenNames {
    QLocale::Language language;
    std::string playerSpeedBox, playerScoreBox, ballSpeedDescription;
    std::string player2ScoreBox, player2SpriteDescription;  // while a second person plays blue
};

// One entry per language, matched on QLocale's language; English comes first because it is the
// fallback. The French texts put a narrow no-break space (U+202F) before the colon, so the
// comparisons must match that character exactly.
const std::vector<SpokenNames> languages{
    {QLocale::English, "Player speed, 150 to 250", "Player 1 score: 00",
     "How fast the ball flies. Taken into play when the game resumes.", "Player 2 score: 00",
     "Player 2 on the court. The keys at W A S D's places move (Z Q S D on a French keyboard), Left Shift "
     "throws up."},
    {QLocale::German, "Tempo von Spieler 1, 150 bis 250", "Punkte von Spieler 1: 00",
     "Wie schnell der Ball fliegt. Gilt, sobald das Spiel weitergeht.", "Punkte von Spieler 2: 00",
     "Spieler 2 auf dem Spielfeld. Die Tasten, wo W A S D auf einer US-Tastatur liegen, bewegen (Z Q S D auf "
     "einer französischen), die linke Umschalttaste wirft hoch."},
    {QLocale::Spanish, "Velocidad del jugador, de 150 a 250", "Tantos del jugador 1: 00",
     "Lo rápido que vuela la pelota. Se aplica al reanudar el juego.", "Tantos del jugador 2: 00",
     "El jugador 2 en la cancha. Las teclas en el lugar de W A S D lo mueven (Z Q S D en un teclado "
     "francés), Mayús izquierda lanza hacia arriba."},
    {QLocale::Basque, "Jokalariaren abiadura, 150 eta 250 artean", "1. jokalariaren tantoak: 00",
     "Pilota zein azkar doan. Jokoak jarraitzean hartzen da kontuan.", "2. jokalariaren tantoak: 00",
     "2. jokalaria kantxan. W A S D teklen lekuko teklek mugitzen dute (Z Q S D teklatu frantses batean), "
     "ezkerreko Maius teklak gora jaurtitzen du."},
    {QLocale::French, "Vitesse du joueur, de 150 à 250", "Score du joueur 1\u202f: 00",
     "La vitesse de la pelote. Prise en compte à la reprise du jeu.", "Score du joueur 2\u202f: 00",
     "Le joueur 2 sur le fronton. Z Q S D le déplacent (W A S D en QWERTY), Maj gauche lance vers le haut."},
    {QLocale::Italian, "Velocità del giocatore, da 150 a 250", "Punteggio del giocatore 1: 00",
     "Quanto veloce vola la palla. Vale quando il gioco riprende.", "Punteggio del giocatore 2: 00",
     "Il giocatore 2 in campo. I tasti al posto di W A S D lo muovono (Z Q S D su una tastiera francese), "
     "Maiusc sinistro tira in alto."},
    {QLocale::Portuguese, "Velocidade do jogador, de 150 a 250", "Pontuação do jogador 1: 00",
     "A rapidez com que a bola voa. Aplicado quando o jogo é retomado.", "Pontuação do jogador 2: 00",
     "O jogador 2 no campo. As teclas no lugar de W A S D movem o jogador (Z Q S D num teclado francês), "
     "Shift esquerdo lança para cima."},
};

// Window events that always report blue as played by a person, so that the window gives blue
// Player 2's names; every other event is left to NoWindowEvents.
struct PersonOnBlue final : NoWindowEvents {
    bool bluePlayedByPerson() const override { return true; }
};

// Chooses the expected texts for the default QLocale's language. A language with no entry falls
// back to English, so a run under any other locale expects the English texts.
const SpokenNames& inDesktopLanguage() {
    for (const SpokenNames& names : languages)
        if (names.language == QLocale().language()) return names;
    return languages.front();
}

TEST(ScreenReaderLanguage, NamesAndDescriptionsSpeakIt) {
    // Translations, AccessibleEvents and WindowAccessibility are built before the window and,
    // being locals, are destroyed after it.
    const Translations translations;
    const AccessibleEvents events;
    WindowAccessibility accessibility;
    PersonOnBlue person;
    GameWindow window(accessibility);
    const SpokenNames& expected = inDesktopLanguage();
    // Finds the accessibility interface of a control's child widget; the result is used without a
    // null check, so every control asked for here must have a child widget.
    auto spoken = [&](Control c) { return QAccessible::queryAccessibleInterface(window.childWidget(c)); };
    // The first three checks run while the computer still plays blue.
    EXPECT_EQ(spoken(Control::playerSpeedBox)->text(QAccessible::Name).toStdString(),
              expected.playerSpeedBox);
    EXPECT_EQ(spoken(Control::playerScoreBox)->text(QAccessible::Name).toStdString(),
              expected.playerScoreBox);
    EXPECT_EQ(spoken(Control::ballSpeedBox)->text(QAccessible::Description).toStdString(),
              expected.ballSpeedDescription);
    // Attach first, then report the hand-over, so that the window reads bluePlayedByPerson as
    // true; the computer's score box and sprite then carry Player 2's name and description.
    window.attach(person);
    window.blueChangedHands();
    EXPECT_EQ(spoken(Control::computerScoreBox)->text(QAccessible::Name).toStdString(),
              expected.player2ScoreBox);
    EXPECT_EQ(spoken(Control::computerSprite)->text(QAccessible::Description).toStdString(),
              expected.player2SpriteDescription);
}

}  // namespace
