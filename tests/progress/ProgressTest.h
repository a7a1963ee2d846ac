#pragma once

#include "engine/core/Time.h"
#include "frame/clock/CommonTimeMgr.h"
#include "progress/reddots/RedDotHelper.h"
#include "progress/save/GameSaver.h"
#include "progress/shop/ShopDataHelper.h"
#include "support/TablesTest.h"
#include "tables/ExcelConstantHelper.h"
#include "tables/Tables.h"

namespace dralm {

/// The player's state without the rest of the game. Levels 1 and 2 make chapter 100, and level 3
/// chapter 200. The game clock runs eight hours ahead, so it starts at 18:00.
class ProgressTest : public TablesTest {
protected:
    ProgressTest() {
        WriteTable<CHAPTER>({{.ID = 100}, {.ID = 200, .REQUIRE = 100}});
        WriteTable<LEVEL>(levels);
    }

    static void Start() {
        CommonTimeMgr::Instance()->Init(CommonTimeMgr::Instance()->GetTimeStamp());
        GameSaver::Instance().Load();
        ShopDataHelper::Init();
        RedDotHelper::InitRedDotManager();
    }

    /// Saves, quits, and starts again that much later.
    void ComeBackAfter(double seconds) {
        GameSaver::Instance().Save();
        options.wallClock = Time::LocalNow().AddSeconds(seconds);
        Restart();
        Start();
    }

    void WriteConstants(const std::map<EExcelConstantID, double>& values) {
        std::vector<GAME_CONSTANT_DATA> rows;
        for (const auto& [id, value] : values) {
            rows.push_back({.ID = static_cast<int>(id),
                            .INT_VALUE = static_cast<int>(value),
                            .FLOAT_VALUE = static_cast<float>(value)});
        }
        WriteTable<GAME_CONSTANT>(rows);
    }

    static constexpr double Hour = 3600;
    static constexpr double Day = 24 * Hour;

    std::vector<LEVEL_DATA> levels{{.ID = 1, .CHAPTER_ID = 100, .MONSTER_REWARD = 1},
                                   {.ID = 2, .CHAPTER_ID = 100, .REQUIRE = 1, .MONSTER_REWARD = 5},
                                   {.ID = 3, .CHAPTER_ID = 200, .REQUIRE = 2, .MONSTER_REWARD = 5}};
};

}  // namespace dralm
