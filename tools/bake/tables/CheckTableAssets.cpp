// Checks that what the tables name outside themselves has been baked.
#include "bake/tables/Sheet.h"
#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneBuilder.h"
#include "frame/resources/AssetBundleManager.h"
#include "tables/icons/IconHelper.h"

namespace dralm::bake {
namespace {

/// Loads each icon as the game does, so an atlas that no bundle holds is found out too.
void CheckIcons(Bake& bake, Sheets& sheets) {
    // Icons are checked only once the bundle configuration has loaded; if it does not load, this
    // returns without a report.
    if (!AssetBundleManager::Instance()->LoadAssetBundleConfig()) {
        return;
    }
    // ICON stands in two pairs: where a row fills both atlas columns, its icon must be in both
    // atlases.
    constexpr std::pair<const char*, const char*> Columns[] = {
        {"ATLAS", "ICON"}, {"UNLOCK_ATLAS", "ICON"}, {"SYSTEM_BUTTON_ATLAS", "SYSTEM_BUTTON_ICON"}};
    for (const std::string& table : sheets.Names()) {
        for (const SheetRow& row : sheets[table].rows) {
            for (const auto& [atlasColumn, iconColumn] : Columns) {
                const std::string& atlas = row.Text(atlasColumn);
                const std::string& icon = row.Text(iconColumn);
                // A table without these columns gives empty texts and is passed over, so all
                // tables can go through the same loop.
                if (!atlas.empty() && !IconHelper::LoadSpriteFromAssetBundle(icon, atlas)) {
                    bake.Report(row.Fault(Format("there is no icon {0}/{1}", atlas, icon)));
                }
            }
        }
    }
}

// Searches the whole tree for a scalar equal to the text: ID 1 is not found in 10, but it counts
// at any depth.
bool Mentions(const DataNode& node, const std::string& text) {
    return node.scalar == text ||
           std::ranges::any_of(node.items, [&](const auto& item) { return Mentions(item, text); });
}

// Reports rows that have no template, not templates that have no row. Texts are compared, so an ID
// must be written alike in both places.
void CheckTemplateLists(Bake& bake, Sheets& sheets) {
    const std::map<std::string, const char*> tableOfList = {{"RolePrefabConfig", "ROLE"},
                                                            {"SoldierPrefabConfig", "SOLDIERS"},
                                                            {"MonsterPrefabConfig", "MONSTER"},
                                                            {"SkillDataConfig", "SKILLS"}};
    bake.ForEach("data", ".yaml", [&](const Source& source) {
        if (!tableOfList.contains(source.path)) {
            return;
        }
        const DataNode list = source.Yaml();
        for (const SheetRow& row : sheets[tableOfList.at(source.path)].rows) {
            if (!Mentions(list, row.Text("ID"))) {
                bake.Report(row.Fault(source.file + " has no template for this ID"));
            }
        }
    });
}

// A scene counts as present when its file can be read at the path SceneFile makes of the name.
void CheckScenes(Bake& bake, Sheets& sheets) {
    for (const SheetRow& level : sheets["LEVEL"].rows) {
        if (!Resources::ReadFile(SceneBuilder::SceneFile(level.Text("SCENE")))) {
            bake.Report(level.Fault("there is no scene " + level.Text("SCENE")));
        }
    }
}

// Reads the tables once and hands the same sheets to all three checks. They report and go on, so
// one run can show many faults.
void CheckTableAssets(Bake& bake) {
    Sheets sheets(bake);
    CheckIcons(bake, sheets);
    CheckTemplateLists(bake, sheets);
    CheckScenes(bake, sheets);
}

DRALM_BAKE_STEP(Check, CheckTableAssets);

}  // namespace
}  // namespace dralm::bake
