// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <utility>
#include <vector>

#include "app/network/join_page.h"
#include "app/network/lan_beacon.h"
#include "game_access.h"
#include "started_window.h"

namespace {

// The window with its game in timeout, the join page wired to F5 as main()
// wires it, and every join the page hands on noted.
class JoinPageShown : public StartedWindow {
protected:
    void SetUp() override {
        StartedWindow::SetUp();
        window.setJoinPage([this] { page.open(); });
    }

    template <typename Child>
    Child& child(const char* name) {
        return *page.findChild<Child*>(QString::fromLatin1(name));
    }
    QLineEdit& address() { return child<QLineEdit>("joinAddress"); }
    QLineEdit& code() { return child<QLineEdit>("joinCode"); }
    QString problem() { return child<QLabel>("joinProblem").text(); }
    void key(Qt::Key key) { QTest::keyClick(native(), key); }
    void type(const char* text) {
        for (; *text; ++text) QTest::keyClick(native(), *text);
    }
    bool inTimeout() { return GameAccess::state(game).inTimeout; }

    std::vector<std::pair<JoinAddress, std::string>> joins;
    JoinPage page{window, game,
                  [this](const JoinAddress& a, const std::string& c) { joins.emplace_back(a, c); }};
};

TEST_F(JoinPageShown, F5OpensItOnlyInATimeoutAndEscapeGoesBackToTheTimeout) {
    ASSERT_TRUE(inTimeout());
    key(Qt::Key_F5);
    ASSERT_TRUE(page.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &address());
    key(Qt::Key_Escape);
    EXPECT_FALSE(page.isVisible());
    EXPECT_TRUE(inTimeout()) << "the page's Escape reached the game";
    EXPECT_EQ(QApplication::focusWidget(), window.childWidget(Control::playerSprite));

    key(Qt::Key_Escape);
    ASSERT_FALSE(inTimeout());
    key(Qt::Key_F5);
    EXPECT_FALSE(page.isVisible());
}

// What is typed on the page is the page's: the arrows move the caret, not
// player 1, and Return hands the address, read, and the code on.
TEST_F(JoinPageShown, TypedAddressAndCodeAreHandedOnAndNeverReachTheGame) {
    const auto red = [this] { return GameAccess::state(game).side(Side::red).x; };
    const double redBefore = red();
    key(Qt::Key_F5);
    type(" 192.168.1.20:4000x");
    key(Qt::Key_Left);
    key(Qt::Key_Delete);
    key(Qt::Key_Tab);
    type("ab12cd");
    key(Qt::Key_Return);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].first, (JoinAddress{"192.168.1.20", 4000}));
    EXPECT_EQ(joins[0].second, "ab12cd");
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(red(), redBefore);
    EXPECT_TRUE(inTimeout());
}

TEST_F(JoinPageShown, AnAddressItCannotReadIsSaidAndThePageStays) {
    for (const char* typed : {"", "   ", "host:0", "host:port", ":4000"}) {
        SCOPED_TRACE(typed);
        key(Qt::Key_F5);
        address().setText(QString::fromLatin1(typed));
        address().setFocus();
        key(Qt::Key_Return);
        EXPECT_TRUE(page.isVisible());
        EXPECT_FALSE(problem().isEmpty());
        key(Qt::Key_Escape);
    }
    EXPECT_TRUE(joins.empty());
}

// A host waiting on this computer is listed once from its beacon, however
// many networks it is heard on, and picking it fills in its address.
TEST_F(JoinPageShown, ListsAHostFoundByItsBeaconOnceAndPickingItFillsTheAddress) {
    key(Qt::Key_F5);
    const LanBeacon beacon(40123);
    auto& games = child<QListWidget>("joinGames");
    const auto listed = [&games] {
        return games.findItems(QStringLiteral("127.0.0.1:40123"), Qt::MatchContains).size();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed() > 0; }, 5000));
    // A few more of its beacons, on every network, list it no second time.
    EXPECT_FALSE(QTest::qWaitFor([&] { return listed() > 1; }, 1000));
    games.setCurrentItem(games.findItems(QStringLiteral("127.0.0.1:40123"), Qt::MatchContains).first());
    EXPECT_EQ(address().text(), QStringLiteral("127.0.0.1:40123"));
}

}  // namespace
