/*
 * Checks how the table holders load, cache and report their data, and how the helpers on top of
 * them answer when a row or value is missing or malformed. The tests replace asset files before
 * the first read, since a holder keeps what it has loaded. Where a test needs a second load, it
 * restarts the engine first.
 */
#include <cmath>
#include <gmock/gmock.h>

#include "support/TablesTest.h"
#include "tables/ExcelConstantHelper.h"
#include "tables/Tables.h"
#include "tables/loading/DataInit.h"
#include "tables/records/LanguageTables.h"

namespace dralm {
namespace {

using testing::ElementsAre;
using Holders = TablesTest;

TEST_F(Holders, LoadOnceInFileOrderWithoutRowlessEntries) {
    LEVEL table;
    table.Para.Add(1003, LEVEL_DATA{.ID = 1003});
    table.Para.Add(1002, std::nullopt);
    table.Para.Add(1001, LEVEL_DATA{.ID = 1001});
    WriteTable(table);

    const LEVEL_DATA* first = DICT_LEVEL::Para().Find(1003);
    // The file is now empty, but the holder must not read it again: the address of the row stays
    // the same, so pointers to rows remain usable.
    WriteTable(LEVEL());
    EXPECT_EQ(DICT_LEVEL::Para().Find(1003), first);
    EXPECT_THAT(IdsOf(DICT_LEVEL::Para()), ElementsAre(1003, 1001));
}

TEST_F(Holders, AMissingOrDamagedTableIsLoggedOnceAndEmpty) {
    RemoveAsset("Data/ROLE.bytes");
    WriteAsset("Data/LEVEL.bytes", "\x0A\x02\x08\x01\x0A\x02\x08\x01");
    // An empty file is a valid table without rows, so unlike the other two it needs no expected
    // error.
    WriteAsset("Data/SHOP.bytes", "");
    // Loading directly returns nothing and does not log the missing file. The entry comes from the
    // first read through the holder.
    EXPECT_FALSE(DataLoader::Load<ROLE>());
    EXPECT_EQ(CountLogged("ROLE"), 0);

    ExpectError("ROLE is missing");
    ExpectError("can not Deserialize file LEVEL ");
    for (int read = 0; read < 2; ++read) {
        EXPECT_TRUE(DICT_ROLE::Para().empty());
        EXPECT_TRUE(DICT_LEVEL::Para().empty());
        EXPECT_TRUE(DICT_SHOP::Para().empty());
    }
    EXPECT_EQ(CountLogged("ROLE"), 1);
    EXPECT_EQ(CountLogged("LEVEL"), 1);
}

TEST_F(Holders, TheWarmUpStopsAtATableWithoutItsFirstRow) {
    DataInit::Init();  // the baked tables pass
    Restart();
    // The table has a row but none with the ID 1, which is enough to stop the warm-up.
    WriteTable<Z_LANGUAGE_ITEMS_NAME>({{.ID = 2}});
    RemoveAsset("Data/Z_LANGUAGE_SHOP_NAME.bytes");  // would be logged if it were reached
    ExpectError("DICT_Z_LANGUAGE_ITEMS_NAME");
    DataInit::Init();
}

TEST_F(Holders, ConstantsReadTheirOwnColumnAndAreNeutralWithoutARow) {
    using namespace ExcelConstantHelper;
    const auto present = EExcelConstantID::GAME_OFFLINE_MULTIPLE;
    const auto missing = EExcelConstantID::GAME_OFFLINE_MAX_TIME;
    WriteTable<GAME_CONSTANT>({{.ID = 1010101, .FLOAT_VALUE = 2.5f, .FLOAT_ARRAY = {1, 2}}});

    EXPECT_EQ(GetFloatData(present), 2.5f);
    // The row exists but its column is unset: numbers read as 0, texts as null and lists as empty.
    // Without a row, the list is null instead.
    EXPECT_EQ(GetIntData(present), 0);
    EXPECT_EQ(GetStringData(present), nullptr);
    EXPECT_THAT(*GetFloatArrayDatas(present), ElementsAre(1, 2));
    EXPECT_TRUE(GetIntArrayDatas(present)->empty());

    EXPECT_EQ(GetIntData(missing), 0);
    EXPECT_EQ(GetFloatData(missing), 0);
    EXPECT_EQ(GetStringArrayDatas(missing), nullptr);
}

TEST_F(Holders, AMalformedPriceIsNeverFree) {
    EXPECT_EQ(GoldPrice("1000000000000"), 1e12);
    EXPECT_EQ(GoldPrice("0"), 0);
    ExpectError("not a plain decimal number");
    // A price that cannot be read becomes infinite rather than 0, so no amount of gold reaches it.
    for (const char* text : {"", "12k", "-5", "nan", "1.2.3", "."}) {
        EXPECT_TRUE(std::isinf(GoldPrice(text))) << text;
    }
    EXPECT_EQ(CountLogged("not a plain decimal number"), 6);
}

TEST_F(Holders, WithoutItsLabelASignInDayShowsTheBareNumber) {
    EXPECT_EQ(SignInDayFormat(), "第{0}天");
    Restart();
    WriteTable(COMMON_LABEL());
    EXPECT_EQ(SignInDayFormat(), "{0}");
}

}  // namespace
}  // namespace dralm
