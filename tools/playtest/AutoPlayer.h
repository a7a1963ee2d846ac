#pragma once

#include "playtest/Hand.h"
#include "playtest/HeroPilot.h"
#include "playtest/NovicePilot.h"
#include "progress/shop/UIShopItemData.h"

namespace dralm::playtest {

DRALM_ENUM(PlayerKind,
           good,    // upgrades, unlocks, doubles its rewards and calls its monster
           frugal,  // the same, but never upgrades
           novice,  // steers roughly, and takes every offer as the good player does
           idle);   // only presses start

struct Attempt {
    int level = 0;
    bool won = false;
    double seconds = 0;
    int peakSoldiers = 0;
    double blueLife = 1;  // the share of the blue buildings' life that is left at the end
    /// Of a lost attempt, the seconds in which the last blue building went from half its life to
    /// none: how long the end could be seen coming.
    double lastFall = 0;
    /// Stones that each hero paid into camps: blue's and red's.
    int bluePaid = 0;
    int redPaid = 0;
    double firstBluePay = 0;  // the second at which blue first paid, 0 if it never did
};

/// Plays the game from screen to screen. It reads the game's state as a person reads the screen,
/// and acts only through the pointer.
class AutoPlayer {
public:
    AutoPlayer(Session& session, PlayerKind kind)
        : m_session(session), m_hand(session), m_novice(session.Seed()), m_kind(kind) {}

    /// From the home screen to the prepare window of the level that is next.
    void EnterOpenLevel();
    /// On the prepare window: answers the pop-ups, visits the shops and buys upgrades.
    void Prepare();
    /// Presses start and plays to the end. `watch` is told the battle's seconds before each frame.
    Attempt Fight(const Callback<void(double)>& watch = {});
    /// From the end of a battle to the next prepare window.
    void GoOn(const Attempt& attempt);

    /// Answers pop-ups until the control can be pressed.
    void WaitFor(const std::string& control);

    void SetKind(PlayerKind kind) { m_kind = kind; }
    /// Raised with the name of a window's button just before that is pressed.
    Event<const std::string&> beforePress;

private:
    void Press(const std::string& control);
    void VisitShop(const std::string& entrance, std::initializer_list<EShopType> tabs);
    void UnlockHero();
    /// Presses that button on the cheapest card that offers it. False when nothing came of it yet.
    bool UpgradeCheapest(const std::string& button);
    void StepPilot();
    void ReleasePilot();

    Session& m_session;
    Hand m_hand;
    HeroPilot m_pilot;
    NovicePilot m_novice;
    PlayerKind m_kind;
};

}  // namespace dralm::playtest
