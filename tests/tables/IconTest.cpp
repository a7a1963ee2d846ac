/*
 * Checks the registry that maps an item's id to its icon and atlas, and the loading of those icons
 * into images and sprite renderers. The registry is filled from several tables by one call, which
 * has to come before any lookup. Conflicts and failures are logged and leave the earlier entry or
 * picture in place.
 */
#include "engine/canvas/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/log/Debugger.h"
#include "frame/resources/AssetBundleManager.h"
#include "support/TablesTest.h"
#include "tables/Tables.h"
#include "tables/icons/IconHelper.h"

namespace dralm {
namespace {

using namespace IconHelper;
using Icons = TablesTest;

constexpr int Gold = 2010101;
constexpr int Chips = 2010201;

TEST_F(Icons, TheRegistryIsFilledOnceAndTheFirstRowOfAnIdWins) {
    Debugger::SetLogSwitch(true);
    // Id 7 also occurs in ITEMS with another icon, and the row from COMMON_ICON stays. Row 8 names
    // no atlas, so it never enters the registry.
    WriteTable<COMMON_ICON>({{.ID = 7, .ATLAS = "A", .ICON = "first"}, {.ID = 8, .ICON = "lost"}});
    WriteTable<ITEMS>({{.ID = 7, .ATLAS = "B", .ICON = "second"}});
    ExpectError("数据1:id:7,icon:second,atlas:B\n数据2,id:7,icon:first,atlas:A");
    ExcelDataHelper();
    // The second call must do nothing, or the duplicate would be logged twice.
    ExcelDataHelper();
    EXPECT_EQ(CountLogged("id重复"), 1);
    EXPECT_EQ(GetIcon(7)->m_icon, "first");
    for (const int id : {2020101, 2030101, 2040101, 2050101, 3020101}) {
        EXPECT_TRUE(GetIcon(id)) << id;
    }

    // The id 0 gives nothing without a log entry, while an unknown id such as 8 is logged.
    EXPECT_FALSE(GetIcon(0));
    EXPECT_EQ(CountLogged("无法找到图标"), 0);
    EXPECT_FALSE(GetIcon(8));
    EXPECT_EQ(CountLogged("无法找到图标:8"), 1);

    // This makes 9 another name for the icon of 7. The later attempt to point 9 at a different
    // icon is logged and changes nothing.
    AddIconData(9, 7);
    ExpectError("数据1:id:9");
    AddIconData(9, 2020101);
    EXPECT_EQ(GetIcon(9), GetIcon(7));
}

TEST_F(Icons, SpritesComeFromTheBundlesAndAFailureLeavesThePicture) {
    ASSERT_TRUE(AssetBundleManager::Instance()->LoadAssetBundleConfig());
    ExcelDataHelper();
    AddScene("[{name: Cell, active: false, Image: {}}, {name: Sign, active: false, SpriteRenderer: "
             "{}}]");
    const auto image = Object("Cell").GetComponent<Image>();
    LoadSprite(image, Gold);
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->Name(), "Gold");

    LoadSprite(image, std::make_shared<IconExcelData>(1, "Gold", "NeverLoaded"));
    LoadSprite(image, 0);
    LoadSprite(Ref<Image>(), Chips);
    ExpectError("加载Sprite错误 iconName = Nothing spriteAtlasABPath = Icons");
    const auto missing = std::make_shared<IconExcelData>(2, "Nothing", "Icons");
    LoadSprite(image, missing);
    // A failed load is not remembered, so the same icon is tried and logged again.
    LoadSprite(image, missing);
    EXPECT_EQ(CountLogged("加载Sprite错误"), 2);
    EXPECT_EQ(image->GetSprite()->Name(), "Gold");

    const auto renderer = Object("Sign").GetComponent<SpriteRenderer>();
    LoadSprite(renderer, GetIcon(Chips));
    // The renderer's object is inactive, so it gets no sprite until it is activated. The image
    // above took its sprite while inactive.
    EXPECT_FALSE(renderer->GetSprite());
    Object("Sign").SetActive(true);
    LoadSprite(renderer, GetIcon(Chips));
    EXPECT_EQ(renderer->GetSprite(), GetIcon(Chips)->GetSprite());
}

}  // namespace
}  // namespace dralm
