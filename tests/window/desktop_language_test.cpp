#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>
#include <string>
#include <vector>

#include "app/game_window.h"
#include "app/translations.h"
#include "engine/game.h"
#include "window_test_platform.h"
#include "game_access.h"

// The game speaks the desktop's language: ctest runs these once more for each
// of English, Spanish and French in LANG, and once in the machine's own.
// language_choice_test.cpp has which language a desktop gets.
namespace {

struct ShownTexts {
    QLocale::Language language;
    std::string talkingLabel;
    std::string inTimeout, running;  // the timeout label's captions
    std::string woodPointForComputer;
    std::string quitMessage, quitTitle;
};

const std::vector<ShownTexts> languages{
    {QLocale::English, "Talking and Music Y/N:", "(ESC) Resume", "(ESC) Timeout",
     "Announcer Says:\r\n\r\nHit Wood - Point for Computer\r\n", "Want to Quit Y/N", "Exit The Game"},
    {QLocale::Spanish, "Voz y música (Y/N):", "(ESC) Reanudar", "(ESC) Pausa",
     "El cantor dice:\r\n\r\nA la madera - Tanto de la máquina\r\n", "¿Quiere salir? (Y/N)", "Salir del juego"},
    {QLocale::French, "Voix et musique (Y/N)\u202f:", "(Échap) Reprise", "(Échap) Pause",
     "Le speaker annonce\u202f:\r\n\r\nDans le bois - Point à l'ordinateur\r\n", "Voulez-vous quitter\u202f? (Y/N)",
     "Quitter le jeu"},
};

const ShownTexts& inDesktopLanguage() {
    const QLocale::Language spoken = QLocale(QString::fromStdString(gameLanguage())).language();
    for (const ShownTexts& texts : languages)
        if (texts.language == spoken) return texts;
    ADD_FAILURE() << "no texts for " << gameLanguage();
    return languages.front();
}

class DesktopLanguage : public testing::Test {
protected:
    void SetUp() override {
        window.attach(game);
        game.startUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Installed first: the window takes its texts in the desktop's language.
    const Translations translations;
    const ShownTexts& expected = inDesktopLanguage();
    GameWindow window;
    WindowTestPlatform platform;
    Game game{window, platform};
};

TEST_F(DesktopLanguage, LabelsAndTheTimeoutCaptionsSpeakIt) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Version 1.1 - Updated 02/05/12"));  // the same in every language
    EXPECT_EQ(window.text(Control::talkingLabel), expected.talkingLabel);
    EXPECT_EQ(window.text(Control::timeoutLabel), expected.inTimeout);
    game.toggleTimeout();
    EXPECT_EQ(window.text(Control::timeoutLabel), expected.running);
    EXPECT_TRUE(window.timerEnabled());
    game.toggleTimeout();
    EXPECT_EQ(window.text(Control::timeoutLabel), expected.inTimeout);
    EXPECT_FALSE(window.timerEnabled());
}

// A point played through: the ball, thrown by player 1, hits the wood.
TEST_F(DesktopLanguage, TheAnnouncerBoxSpeaksIt) {
    GameAccess::state(game).started = true;  // no intro
    game.toggleTimeout();
    auto& m = GameAccess::state(game);
    m.turn = Side::player, m.ballX = 8000, m.ballY = 11300, m.xDirection = 1, m.ballSpeed = 0, m.ySpeed = 0;
    game.tick();
    EXPECT_EQ(window.text(Control::announcerBox), expected.woodPointForComputer);
    EXPECT_EQ(m.computerPoints, 1);
}

TEST_F(DesktopLanguage, TheQuitPromptSpeaksItAndStillTakesY) {
    std::string message, title;
    platform.onPrompt = [&](const std::string& shownMessage, const std::string& shownTitle, const std::string& answer) {
        message = shownMessage, title = shownTitle;
        return answer;
    };
    EXPECT_THROW(game.keyDown(Key::end), WindowTestPlatform::ProgramEnded);
    EXPECT_EQ(message, expected.quitMessage);
    EXPECT_EQ(title, expected.quitTitle);
    EXPECT_EQ(platform.files.at("settings"), "Y,150,10,100,N\r\n");  // the same bytes in every language
}

}  // namespace
