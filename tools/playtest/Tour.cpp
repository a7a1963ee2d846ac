/*
 * Plays through the game in one fixed order and saves a picture of each screen on the way. Tourist
 * mixes two kinds of control: a Hand that presses named buttons for the set visits, and an
 * AutoPlayer that gets through levels and calls back before it presses, which is when the screens
 * that come up by themselves are caught. Both act on the same session, so each stop relies on the
 * screen that the one before it left open. The names of pictures already taken are shared by all
 * stops.
 */
#include <cstdio>
#include <map>
#include <set>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "frame/utilities/CommonHelper.h"
#include "playtest/Commands.h"
#include "ui/level/UIRebornCountDown.h"

namespace dralm::playtest {
namespace {

/// Far enough for every soldier type and a few monsters.
constexpr int LevelsToPlay = 8;

/// Walks through the game as a new player, and photographs each screen the first time it shows.
class Tourist : public Tracked {
public:
    Tourist(Session& session, std::string folder)
        : m_session(session), m_hand(session), m_player(session, PlayerKind::good),
          m_folder(std::move(folder)) {
        // Screens such as a win or an unlock appear when the player's progress brings them up, so
        // they are photographed just before the button that leaves them is pressed.
        m_player.beforePress.Add(this, &Tourist::ShootScreenOf);
    }

    void Walk() {
        // Session::Boot is not used here because it would run past the loading screen before a
        // picture could be taken.
        Scenes::Load("Boot");
        m_session.RunUntil("the loading screen",
                           [] { return Scenes::Active()->Name() == "LoadingScene"; });
        Shoot("loading", 0.15);
        m_session.FinishSwitch();
        Shoot("home", 1.5);
        VisitSideScreens();
        m_player.EnterOpenLevel();
        MeetVideoNotices();
        // Only a win moves the loop on. After a loss the level is played again under the same
        // name, and Shoot passes over the pictures it already has.
        for (int wins = 0; wins < LevelsToPlay;) {
            wins += PlayLevel(wins == 0                  ? "first"
                              : wins + 1 == LevelsToPlay ? "later"
                                                         : "")
                        ? 1
                        : 0;
        }
        m_player.WaitFor("Start");
        VisitShops();
        ComeBackNextDay();
        LoseByStandingStill();
        m_hand.Press("Home");
        m_hand.Press("Play");
        Shoot("levels-later");
    }

private:
    void Shoot(const std::string& name, double wait = 0.6) {
        // The name is entered first, so a repeated call neither waits nor writes. The wait runs
        // game frames, which lets a screen finish moving in: 0.6 s is 36 frames.
        if (m_taken.insert(name).second) {
            m_session.RunSeconds(wait);
            const std::string file = Format("{0}/{1}.png", m_folder, name);
            m_session.SaveScreenshot(file);
            std::puts(file.c_str());
        }
    }

    void ShootScreenOf(const std::string& button) {
        static const std::map<std::string, std::string> screens{
            {"Level1", "levels"},
            {"PlayLevel", "level-detail"},
            {"DoubleReward", "win"},
            {"Restart", "lose"},
            {"AcceptSoldier", "unlock-soldier"},
            {"TakeMonster", "unlock-monster"},
            {"CollectOffline", "offline-reward"}};
        if (screens.contains(button)) {
            Shoot(screens.at(button), button == "TakeMonster" ? 3.5 : 0.6);
        }
    }

    void VisitSideScreens() {
        for (const char* screen : {"SignIn", "Achievements", "Bag", "Settings"}) {
            m_hand.Press(screen);
            Shoot(ToLowerAscii(screen));
            // Tried on every one of these screens; where there is no such button the visit simply
            // goes on.
            if (m_hand.TryPress("PlayerName")) {
                Shoot("player-name");
                m_hand.Press("ConfirmName");
            }
            m_hand.Press("Return");
        }
    }

    /// Pictures are taken of a level that has a name.
    bool PlayLevel(const std::string& name) {
        if (!name.empty()) {
            m_player.WaitFor("Start");
            Shoot("prepare-" + name);
        }
        m_player.Prepare();
        const Attempt attempt = m_player.Fight([&](double seconds) {
            // Up to 12 s there is no picture, then number 1, and past 40 s number 2. The wait of 0
            // matters: it runs no frames of its own in the middle of the fight.
            if (!name.empty() && seconds > 12) {
                Shoot(Format("battle-{0}-{1}", name, seconds > 40 ? 2 : 1), 0);
            }
        });
        m_player.GoOn(attempt);
        return attempt.won;
    }

    void VisitShops() {
        using enum EShopType;
        const std::pair<const char*, std::vector<EShopType>> shops[] = {
            {"Soldier Shop Button", {Soldier_Infantry, Soldier_Archer, Soldier_Mage}},
            {"Monster Shop Button", {Monster_N, Monster_R, Monster_SR}},
            {"Role Shop Button", {Role}}};
        for (const auto& [entrance, tabs] : shops) {
            m_hand.Press(entrance);
            for (const EShopType tab : tabs) {
                m_session.RunSeconds(0.5);
                // A tab that cannot be pressed is no error, and the picture is then taken of what
                // the shop shows.
                m_hand.TryPress(Format("{0} Tab", tab));
                Shoot("shop-" + ReplaceAll(ToLowerAscii(EnumName(tab)), "_", "-"));
            }
            m_hand.Press("Close");
        }
    }

    void ComeBackNextDay() {
        m_session.GetEngine().Pause();
        m_session.GetEngine().Resume(86400);
        m_player.WaitFor("Start");
        CommonHelper::ShowTips("保存主存档失败!!!!");  // no press leads to the only tip there is
        Shoot("tip");
        m_session.RunSeconds(3);
    }

    void MeetVideoNotices() {
        m_hand.Press("Role Shop Button");
        // This name differs from the "shop-role" of the later visit, which would otherwise be
        // skipped as already taken.
        Shoot("shop-role-first");
        m_session.GetHost().SetVideoReady(false);
        ShootVideoNotice("video-not-ready");
        m_session.GetHost().SetVideoReady(true);
        m_session.GetHost().SetVideoScript([] { return DesktopHost::VideoOutcome{false}; });
        ShootVideoNotice("video-broken-off");
        // The host keeps these settings after the method ends, so readiness and script are both
        // put back before the levels are played.
        m_session.GetHost().SetVideoScript({});
        m_hand.Press("Close");
    }

    void LoseByStandingStill() {
        m_hand.Press("Start");
        Shoot("countdown");
        // The condition does work of its own: each test plays half a second and may photograph the
        // offer of a rebirth. The defeat is recognised by its Restart button, and the limit of 600
        // s is in real time.
        m_session.RunUntil(
            "a defeat",
            [this] {
                m_session.RunSeconds(0.5);
                const auto rebirth = Scenes::FindComponent<UIRebornCountDown>();
                if (rebirth && rebirth->IsShow()) {
                    Shoot("rebirth", 0.3);
                }
                return Hand::CanPress("Restart");
            },
            600);
        m_player.GoOn({});
    }

    void ShootVideoNotice(const std::string& name) {
        m_hand.Press("Unlock Hero");
        Shoot(name);
        m_hand.Press("OK");
    }

    Session& m_session;
    Hand m_hand;
    AutoPlayer m_player;
    std::string m_folder;
    std::set<std::string> m_taken;
};

}  // namespace

int Tour(const SessionOptions& sessionOptions, const std::string& folder) {
    Session session(sessionOptions);
    // The tourist is a temporary, gone at the end of this line, so nothing of it still refers to
    // the session when Finish takes the engine down.
    Tourist(session, folder).Walk();
    return session.Finish();
}

}  // namespace dralm::playtest
