/*
 * Drives the game through its buttons from the home screen to the end of a battle and on to the
 * next level, measuring the battle along the way. The usual order is EnterOpenLevel, Prepare,
 * Fight and GoOn, after which Prepare can follow again. Presses go through the hand, and the
 * required ones first wait for their button while answering pop-ups. The player's kind decides
 * which offers are taken and which pilot steers the hero.
 */
#include "playtest/AutoPlayer.h"

#include "battle/buildings/BuildingController.h"
#include "battle/buildings/BuildingManager.h"
#include "battle/heroes/Character.h"
#include "battle/hub/DralmGameControl.h"
#include "battle/level/GameController.h"
#include "battle/soldiers/SoldierController.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "progress/player/ObjPlayer.h"
#include "progress/shop/ShopDataHelper.h"
#include "tables/records/LevelTables.h"

namespace dralm::playtest {
namespace {

constexpr double LongestBattle = 900;
// The Summon button is looked for only on frames whose number is a multiple of this.
constexpr int FramesBetweenGlances = 30;

// An offer is an entry that is still locked but could be unlocked now. It is read from the shop's
// data, so no window has to be open.
bool HasOffer(EShopType type) {
    return std::ranges::any_of(ShopDataHelper::GetShopItems(type), [](const UIShopItemData* entry) {
        return !entry->IsUnlocked() && entry->CanUnlock();
    });
}

int CountSoldiers() {
    const SoldierController& armies = *SoldierController::Instance();
    return static_cast<int>(armies.GetSoldiers(EAlignment::Blue)->size() +
                            armies.GetSoldiers(EAlignment::Red)->size());
}

}  // namespace

void AutoPlayer::EnterOpenLevel() {
    // The level is settled before anything is pressed, so a missing one raises the error while
    // still on the home screen.
    const ObjLevel* open = Player().m_levelMgr.FindOpenLevel();
    if (!open || !open->m_DATA) {
        throw std::runtime_error("no level is open to play: is the level table damaged?");
    }
    Press("Play");
    Press(Format("Level{0}", open->m_DATA->LEVEL));
    Press("PlayLevel");
}

void AutoPlayer::Prepare() {
    using enum EShopType;
    WaitFor("Start");
    // A newcomer takes every offer as the good player does: the buttons that have one are marked,
    // and what it unlocks in the soldier shop red fields too.
    if (m_kind == PlayerKind::good || m_kind == PlayerKind::novice) {
        // Each successful turn raises a soldier's level, and the loop ends at the first attempt
        // that raises none.
        while (UpgradeCheapest("Gold Upgrade")) {
        }
        UpgradeCheapest("Video Upgrade");
        WaitFor("Start");  // until the video is over, since its step may open something in the shop
    }
    // The frugal player joins here: it visits the shops but has skipped the upgrades above.
    if (m_kind != PlayerKind::idle) {
        VisitShop("Soldier Shop Button", {Soldier_Infantry, Soldier_Archer, Soldier_Mage, Skill});
        VisitShop("Monster Shop Button", {Monster_N, Monster_R, Monster_SR});
        UnlockHero();
    }
}

bool AutoPlayer::UpgradeCheapest(const std::string& button) {
    ObjSoldierManager& types = Player().m_soldierMgr;
    const std::pair<const ObjSoldier*, const char*> cards[] = {{&types.m_infantry, "Infantry Card"},
                                                               {&types.m_archer, "Archer Card"},
                                                               {&types.m_magician, "Mage Card"}};
    const ObjSoldier* cheapest = nullptr;
    std::string control;
    for (const auto& [type, card] : cards) {
        const std::string candidate = Format("{0}/{1}", card, button);
        // A card counts only if its type can be upgraded and its button can be pressed. The strict
        // comparison lets the earlier card win a tie, so infantry goes before archers and archers
        // before mages.
        if (type->CanUpgrade() && Hand::CanPress(candidate) &&
            (!cheapest || type->UpgradePrice() < cheapest->UpgradePrice())) {
            cheapest = type;
            control = candidate;
        }
    }
    // Success means that the level is higher right after the press. An upgrade that takes effect
    // later, such as one behind a video, therefore returns false.
    const int level = cheapest ? cheapest->CurLevel() : 0;
    return cheapest && m_hand.TryPress(control) && cheapest->CurLevel() > level;
}

void AutoPlayer::VisitShop(const std::string& entrance, std::initializer_list<EShopType> tabs) {
    if (std::ranges::none_of(tabs, &HasOffer)) {
        return;
    }
    Press(entrance);
    for (const EShopType type : tabs) {
        // Asked again for each tab, since unlocking something under an earlier one may have
        // changed the offers.
        if (!HasOffer(type)) {
            continue;
        }
        m_session.RunSeconds(0.5);
        // Skills have no tab name of their own here: their offers are reached through the mage
        // tab.
        m_hand.TryPress(
            Format("{0} Tab", type == EShopType::Skill ? EShopType::Soldier_Mage : type));
        while (m_hand.TryPress("Unlock")) {
            m_session.RunSeconds(0.5);
        }
    }
    Press("Close");
}

void AutoPlayer::UnlockHero() {
    if (HasOffer(EShopType::Role)) {
        Press("Role Shop Button");
        Press("Unlock Hero");
        m_session.RunSeconds(0.5);
        Press("Close");  // once the roulette has stopped
    }
}

Attempt AutoPlayer::Fight(const Callback<void(double)>& watch) {
    Press("Start");
    const DralmGameControl& hub = *DralmGameControl::Instance();
    m_session.RunUntil("the start of the battle",
                       [&] { return hub.GetCharacter(EAlignment::Blue)->IsGamePlaying(); });
    // Taken at the start and kept, because the result is read from the same object after the
    // battle.
    const auto outcome = GameController::Instance()->m_gameData;
    Attempt attempt{outcome->m_levelExcel->LEVEL};
    const double start = Time::Now();
    const Ref<BuildingManager> blue = hub.m_buildingCtrl->GetBuildingManager(EAlignment::Blue);
    const Buildings buildings = blue->GetBuildings(EBulidngType::None);
    // Both lists share the index of buildings, which is fetched once so that the positions stay
    // fixed for the whole battle.
    std::vector<double> lastAtHalf(buildings.size(), 0);
    std::vector<double> fell(buildings.size(), 0);
    // A hero keeps its stones through death, so what it carries drops only when it pays.
    const Ref<Character> blueHero = hub.GetCharacter(EAlignment::Blue);
    const Ref<Character> redHero = hub.GetCharacter(EAlignment::Red);
    int blueCarried = blueHero->m_charData->m_stoneCount;
    int redCarried = redHero ? redHero->m_charData->m_stoneCount : 0;
    // Adds up only the decreases: a count going 5, 8, 2 adds 6. Stones picked up and paid between
    // two looks cancel out, so just the net drop counts. A level may have no red hero, hence the
    // test.
    const auto countPaid = [](const Ref<Character>& hero, int& carried, int& paid) {
        if (!hero) {
            return;
        }
        const int now = hero->m_charData->m_stoneCount;
        paid += std::max(0, carried - now);
        carried = now;
    };
    // This condition is also the measurement. It sets the time first, because everything after it
    // uses that as its timestamp.
    const auto step = [&] {
        attempt.seconds = Time::Now() - start;
        countPaid(blueHero, blueCarried, attempt.bluePaid);
        // Zero means that blue has not paid yet, so only the first payment sets the time.
        if (attempt.bluePaid > 0 && attempt.firstBluePay == 0) {
            attempt.firstBluePay = attempt.seconds;
        }
        countPaid(redHero, redCarried, attempt.redPaid);
        for (std::size_t i = 0; i < buildings.size(); ++i) {
            const Health& life = buildings[i]->m_health;
            // Both times move forward while their condition holds, and so end at the last moment
            // when the building had half its life and when it stood.
            if (life.HP() >= life.MaxHp() / 2) {
                lastAtHalf[i] = attempt.seconds;
            }
            if (buildings[i]->IsAlive()) {
                fell[i] = attempt.seconds;
            }
        }
        attempt.peakSoldiers = std::max(attempt.peakSoldiers, CountSoldiers());
        watch(attempt.seconds);
        // The idle player is measured like the others but neither summons nor steers.
        if (m_kind == PlayerKind::idle) {
            return hub.IsGameOver();
        }
        if (Time::FrameCount() % FramesBetweenGlances == 0 && Hand::CanPress("Summon")) {
            // The pilot lets go before the button is pressed, and StepPilot takes over again in
            // the same frame.
            ReleasePilot();
            m_hand.TryPress("Summon");
        }
        StepPilot();
        return hub.IsGameOver();
    };
    m_session.RunUntil(Format("the end of level {0}", attempt.level), step, LongestBattle);
    ReleasePilot();
    attempt.won = outcome->m_isGameWin;
    if (!attempt.won) {
        // Finds the building that stood longest. If it was last at half its life at 95 seconds and
        // last alive at 120, lastFall is 25.
        const auto last = std::ranges::max_element(fell) - fell.begin();
        attempt.lastFall = fell[last] - lastAtHalf[last];
    }
    // The total can be below zero, so it is clamped to keep the share from going negative.
    attempt.blueLife = std::max(0.0f, blue->CurBuildingHP()) / blue->TotalBuildingHP();
    return attempt;
}

void AutoPlayer::StepPilot() {
    if (m_kind == PlayerKind::novice) {
        m_novice.Step();
    } else {
        m_pilot.Step();
    }
}

// Releases both pilots, so callers need not know which one was steering.
void AutoPlayer::ReleasePilot() {
    m_pilot.Release();
    m_novice.Release();
}

void AutoPlayer::GoOn(const Attempt& attempt) {
    if (attempt.won) {
        // Waits for the window of a won battle before trying to double the reward, which is
        // optional. The press on NextLevel then waits anew.
        WaitFor("NextLevel");
        beforePress.Raise("DoubleReward");
        m_hand.TryPress("DoubleReward");
    }
    Press(attempt.won ? "NextLevel" : "Restart");
}

// Clears the known pop-ups on every round, since one may appear at any time. The condition itself
// runs the game for 0.2 seconds before it looks at the control, so even a control that is already
// there costs that wait.
void AutoPlayer::WaitFor(const std::string& control) {
    m_session.RunUntil("the control " + control, [&] {
        for (const char* answer : {"AcceptSoldier", "TakeMonster", "CollectOffline"}) {
            if (Hand::CanPress(answer)) {
                beforePress.Raise(answer);
                m_hand.TryPress(answer);
            }
        }
        m_session.RunSeconds(0.2);
        return Hand::CanPress(control);
    });
}

void AutoPlayer::Press(const std::string& control) {
    WaitFor(control);
    beforePress.Raise(control);
    m_hand.Press(control);
}

}  // namespace dralm::playtest
