// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soak_match.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>

#include "constants/court.h"
#include "files/number_text.h"
#include "files/settings_boxes.h"
#include "files/settings_fields.h"
#include "game_rig.h"
#include "soak_texts.h"

namespace {

struct SoakFailure {
    std::string what;
};

void require(bool holds, const std::string& what) {
    if (!holds) throw SoakFailure{what};
}

// A quiet match lasts some ten virtual minutes; one still going after four
// hours is stuck.
constexpr double matchTimeLimit = 4 * 3600;
// A game left in timeout never ends: the player resumes after this long.
constexpr double resumeAfter = 1.0;
// Every catch moves the ball on by at least the slowest ball speed and no
// catcher stands right of the court's edge, so even with keys moving player 1
// during the catch pauses a tick can only catch this often.
const int catchesPerTick =
    static_cast<int>((court::areaRight + 2 * court::catchAcross) / speeds::ball.low) + 1;

const std::string captionRunning = "(ESC) Timeout";

class SoakMatch {
public:
    explicit SoakMatch(std::uint32_t seed) : random_(seed) { rig_.platform.generator.seed(seed); }
    MatchResult run();

private:
    [[noreturn]] void playUntilTheProgramEnds();
    void step();
    void checkBetweenTicks();
    void checkTheEnd();
    void runTick(const std::function<void()>& start);
    void scheduleStorm();
    void stormEvent();
    void act();
    void timerFires();
    void declineQuit();
    int catches() const;

    GameRig rig_;
    SoakRandom random_;
    MatchStats stats_;
    int ticksRunning_ = 0;  // started by the timer or a declined quit prompt, not yet returned
    int ticksStarted_ = 0;
    double runningAt_ = 0;  // the last time the timer was seen on between ticks
};

MatchResult SoakMatch::run() {
    MatchResult result;
    try {
        try {
            playUntilTheProgramEnds();
        } catch (const ProgramEnded&) {
        }
        checkTheEnd();
    } catch (const SoakFailure& failure) {
        result.failure = failure.what;
    } catch (const std::exception& e) {
        result.failure = std::string("an exception escaped the game: ") + e.what();
    } catch (...) {
        result.failure = "an unknown exception escaped the game";
    }
    stats_.virtualSeconds = rig_.platform.elapsed();
    result.stats = stats_;
    return result;
}

void SoakMatch::playUntilTheProgramEnds() {
    rig_.load(randomSettingsFile(random_));
    scheduleStorm();
    for (;;) step();
}

// One tick period of the clock: what falls due, then the tick when the timer is on.
void SoakMatch::step() {
    auto& platform = rig_.platform;
    platform.now += GameRig::tickSeconds;
    platform.deliverDueEvents();
    checkBetweenTicks();
    if (rig_.window.timerEnabled()) {
        runningAt_ = platform.now;
        runTick([this] { rig_.game.timerExpired(); });
    } else if (platform.now - runningAt_ > resumeAfter) {
        rig_.press(Key::timeout);
    }
}

void SoakMatch::checkBetweenTicks() {
    const auto& window = rig_.window;
    const auto& m = rig_.m;
    require(rig_.platform.elapsed() < matchTimeLimit, "the match is still going after four virtual hours");
    require(rig_.tickDepth() == 0, "a tick is counted as running between ticks");
    require(window.timerEnabled() == (window.text(Control::timeoutLabel) == captionRunning),
            "the timeout caption and the timer disagree between ticks");
    require(!window.isVisible(Control::playerCatchPose) && !window.isVisible(Control::computerCatchPose),
            "a catch pose is still shown between ticks");
    const int red = m.side(Side::red).points, blue = m.side(Side::blue).points;
    require(red <= gamePoint && blue <= gamePoint, "a side passed the game point and the match went on");
    require(window.announcements.size() == static_cast<std::size_t>(red + blue),
            "the announcements do not match the points played");
}

void SoakMatch::checkTheEnd() {
    const auto& m = rig_.m;
    const auto score =
        std::to_string(m.side(Side::red).points) + "-" + std::to_string(m.side(Side::blue).points);
    const auto winner = m.matchWinner();
    require(winner && m.side(other(*winner)).points <= gamePoint, "the program ended at " + score);
    const auto file = rig_.platform.files.find(settingsFileName);
    require(file != rig_.platform.files.end(), "no settings file at the end");
    const auto& bytes = file->second;
    require(bytes.size() >= 2 && bytes.find_first_of("\r\n") == bytes.size() - 2 && bytes.ends_with("\r\n"),
            "the settings file is not one line ended by CR LF");
    // A speed box that holds no number is written as the speed in force.
    auto texts = settingsBoxTexts(rig_.window);
    const std::array inForce{m.playerSpeed, m.computerSpeed, m.ballSpeed};
    for (std::size_t i = 0; i < inForce.size(); ++i)
        if (!parseNumber(texts[firstSpeedField + i])) texts[firstSpeedField + i] = plainNumber(inForce[i]);
    require(bytes == settingsLine(texts), "the settings file does not hold the boxes' texts: " + bytes);
    // Blanks typed before a number do not come back; the settings fuzzer
    // pins down exactly which texts do.
    require(readSettingsFields(bytes).has_value(),
            "the settings file does not read back as five fields: " + bytes);
}

// Starts a tick the way the timer or a declined quit prompt does. The tick
// is allowed its own catches plus those of the ticks nested in it.
void SoakMatch::runTick(const std::function<void()>& start) {
    const int catchesBefore = catches();
    const int startedBefore = ++ticksStarted_;
    ++ticksRunning_;
    start();
    --ticksRunning_;
    const int made = catches() - catchesBefore;
    const int nested = ticksStarted_ - startedBefore;
    require(made <= (1 + nested) * catchesPerTick, "a tick caught " + std::to_string(made) + " times");
    if (nested == 0) stats_.mostCatchesInATick = std::max(stats_.mostCatchesInATick, made);
}

// The next storm event is always scheduled before this one acts, so the
// waits it may start see the storm go on.
void SoakMatch::scheduleStorm() {
    const double gap =
        between(random_, 0, 9) < 7 ? between(random_, 1, 50) * 0.005 : between(random_, 1, 60) * 0.05;
    rig_.platform.at(rig_.platform.elapsed() + gap, [this] { stormEvent(); });
}

void SoakMatch::stormEvent() {
    ++stats_.stormEvents;
    require(rig_.platform.elapsed() < matchTimeLimit, "the match is still going after four virtual hours");
    const int depth = rig_.tickDepth();
    require(depth == ticksRunning_, "tick depth " + std::to_string(depth) + " where " +
                                        std::to_string(ticksRunning_) + " ticks were started");
    stats_.deepestTick = std::max(stats_.deepestTick, depth);
    scheduleStorm();
    act();
}

void SoakMatch::act() {
    static constexpr std::array arrows{Key::left, Key::up, Key::right, Key::down};
    static constexpr std::array speedBoxes{Control::playerSpeedBox, Control::computerSpeedBox,
                                           Control::ballSpeedBox};
    const int roll = between(random_, 0, 99);
    if (roll < 40)
        rig_.press(arrows[static_cast<std::size_t>(between(random_, 0, 3))]);
    else if (roll < 50)
        rig_.press(Key::throwUp);
    else if (roll < 53)
        rig_.press(Key::timeout);
    else if (roll < 55)
        rig_.game.toggleTimeout();
    else if (roll < 57)
        declineQuit();
    else if (roll < 59)
        rig_.game.instructionsClicked();
    else if (roll < 60)
        rig_.game.donateClicked();
    else if (roll < 65)
        rig_.press(Key::other);
    else if (roll < 75)
        rig_.window.setText(speedBoxes[static_cast<std::size_t>(between(random_, 0, 2))],
                            randomSpeedText(random_));
    else if (roll < 80)
        rig_.window.setText(between(random_, 0, 1) ? Control::talkingBox : Control::autoplayBox,
                            randomFlagText(random_));
    else
        timerFires();
}

// The tick timer also expires inside waits: inside a tick it must start
// nothing; inside a wait outside any tick (the intro) it starts one.
void SoakMatch::timerFires() {
    if (!rig_.window.timerEnabled()) return;
    if (rig_.tickDepth() == 0) {
        runTick([this] { rig_.game.timerExpired(); });
        return;
    }
    const auto& m = rig_.m;
    const double ballX = m.ballX, ballY = m.ballY;
    const int draws = rig_.window.at(Control::ball).moves;
    rig_.game.timerExpired();
    require(m.ballX == ballX && m.ballY == ballY && rig_.window.at(Control::ball).moves == draws,
            "a timer expiry started a tick inside a running tick");
}

void SoakMatch::declineQuit() {
    rig_.platform.answers.push_back(randomDeclinedAnswer(random_));
    ++stats_.declinedPrompts;
    runTick([this] { rig_.press(Key::quit); });
    require(rig_.platform.answers.empty(), "End showed no quit prompt");
}

int SoakMatch::catches() const {
    return rig_.window.at(Control::playerCatchPose).moves + rig_.window.at(Control::computerCatchPose).moves;
}

}  // namespace

MatchResult playSoakMatch(std::uint32_t seed) { return SoakMatch(seed).run(); }
