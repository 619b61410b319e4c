// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/desktop/translations.h"
#include "game_access.h"
#include "started_window.h"

// The game speaks the desktop's language: ctest runs these once more for each
// language the game speaks in LANG, Portuguese as spoken in Brazil and in
// Portugal, and once in the machine's own. language_choice_test.cpp has which
// language a desktop gets.
namespace {

struct ShownTexts {
    QLocale::Language language;
    std::string talkingLabel;
    std::string inTimeout, running;  // the timeout label's captions
    std::string woodPointForComputer;
    std::string quitMessage, quitTitle;
    std::string cancelButton;       // Qt's own text, or the game's where Qt has none
    std::string player2ScoreLabel;  // while a second person plays blue
};

const std::vector<ShownTexts> languages{
    {QLocale::English, "Talking and Music Y/N:", "(ESC) Resume", "(ESC) Timeout",
     "Announcer Says:\r\n\r\nHit Wood - Point for Computer\r\n", "Want to Quit Y/N", "Exit The Game",
     "Cancel", "Player 2 Score:"},
    {QLocale::German, "Stimme und Musik (Y/N):", "(ESC) Weiter", "(ESC) Auszeit",
     "Der Ansager sagt:\r\n\r\nIns Holz - Punkt: Computer\r\n", "Wirklich beenden? (Y/N)", "Spiel beenden",
     "Abbrechen", "Spieler 2:"},
    {QLocale::Spanish, "Voz y música (Y/N):", "(ESC) Reanudar", "(ESC) Pausa",
     "El cantor dice:\r\n\r\nA la madera - Tanto de la máquina\r\n", "¿Quiere salir? (Y/N)",
     "Salir del juego", "Cancelar", "Jugador 2:"},
    {QLocale::Basque, "Ahotsa eta musika (Y/N):", "(ESC) Jarraitu", "(ESC) Atsedena",
     "Esatariak dio:\r\n\r\nEgurrera - Makinaren tantoa\r\n", "Irten nahi duzu? (Y/N)", "Jokotik irten",
     "Utzi", "2. jokalaria:"},
    {QLocale::French, "Voix et musique (Y/N)\u202f:", "(Échap) Reprise", "(Échap) Pause",
     "Le speaker annonce\u202f:\r\n\r\nDans le bois - Point à l'ordinateur\r\n",
     "Voulez-vous quitter\u202f? (Y/N)", "Quitter le jeu", "Annuler", "Joueur 2\u202f:"},
    {QLocale::Italian, "Voce e musica (Y/N):", "(ESC) Riprendi", "(ESC) Pausa",
     "Lo speaker annuncia:\r\n\r\nNel legno - Punto al computer\r\n", "Vuoi uscire? (Y/N)", "Esci dal gioco",
     "Annulla", "Giocatore 2:"},
    {QLocale::Portuguese, "Voz e música (Y/N):", "(ESC) Retomar", "(ESC) Pausa",
     "O locutor diz:\r\n\r\nNa madeira - Ponto do computador\r\n", "Deseja sair? (Y/N)", "Sair do jogo",
     "Cancelar", "Jogador 2:"},
};

const ShownTexts& inDesktopLanguage() {
    const QLocale::Language spoken = QLocale(QString::fromStdString(gameLanguage())).language();
    for (const ShownTexts& texts : languages)
        if (texts.language == spoken) return texts;
    ADD_FAILURE() << "no texts for " << gameLanguage();
    return languages.front();
}

// Installed before the window is built, as the first base: the window takes
// its texts in the desktop's language.
struct WithTranslations {
    const Translations translations;
};

class DesktopLanguage : public WithTranslations, public StartedWindow {
protected:
    const ShownTexts& expected = inDesktopLanguage();
};

TEST_F(DesktopLanguage, LabelsAndTheTimeoutCaptionsSpeakIt) {
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("Version 1.1 - Updated 02/05/12"));  // the same in every language
    EXPECT_EQ(window.text(Control::talkingLabel), expected.talkingLabel);
    EXPECT_EQ(window.text(Control::timeoutLabel), expected.inTimeout);
    game.toggleTimeout();
    EXPECT_EQ(window.text(Control::timeoutLabel), expected.running);
    EXPECT_TRUE(window.timerEnabled());
    game.toggleTimeout();
    EXPECT_EQ(window.text(Control::timeoutLabel), expected.inTimeout);
    EXPECT_FALSE(window.timerEnabled());
}

// F2 in timeout: blue's score label names the second person, and F2 again the computer.
TEST_F(DesktopLanguage, TheTwoPlayerScoreLabelSpeaksIt) {
    const std::string computerLabel = window.text(Control::computerScoreLabel);
    game.keyDown(Key::handOverBlue);
    ASSERT_TRUE(game.bluePlayedByPerson());
    EXPECT_EQ(window.text(Control::computerScoreLabel), expected.player2ScoreLabel);
    game.keyDown(Key::handOverBlue);
    EXPECT_EQ(window.text(Control::computerScoreLabel), computerLabel);
}

// A point played through: the ball, thrown by player 1, hits the wood.
TEST_F(DesktopLanguage, TheAnnouncerBoxSpeaksIt) {
    GameAccess::state(game).resumedOnce = true;  // no intro
    game.toggleTimeout();
    auto& m = GameAccess::state(game);
    m.turn = Side::red, m.ballX = 8000, m.ballY = 11300, m.xDirection = 1, m.ballSpeed = 0, m.ySpeed = 0;
    game.tick();
    EXPECT_EQ(window.text(Control::announcerBox), expected.woodPointForComputer);
    EXPECT_EQ(m.side(Side::blue).points, 1);
}

TEST_F(DesktopLanguage, TheQuitPromptSpeaksItAndStillTakesY) {
    std::string message, title;
    platform.onPrompt = [&](const std::string& shownMessage, const std::string& shownTitle,
                            const std::string& answer) {
        message = shownMessage, title = shownTitle;
        return answer;
    };
    EXPECT_THROW(game.keyDown(Key::quit), ProgramEnded);
    EXPECT_EQ(message, expected.quitMessage);
    EXPECT_EQ(title, expected.quitTitle);
    EXPECT_EQ(platform.files.at("settings"), "Y,150,10,100,N\r\n");  // the same bytes in every language
}

// The prompt is Qt's input dialog: its buttons speak the language too.
TEST_F(DesktopLanguage, TheQuitPromptsButtonsSpeakIt) {
    const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), expected.cancelButton);
}

}  // namespace
