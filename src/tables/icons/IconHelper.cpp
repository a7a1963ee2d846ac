/*
 * Fills and serves the registry that maps an id to an icon record. Making an ExcelDataHelper
 * triggers Init, which feeds table rows into IconDataDic, and GetIcon hands out the shared
 * records. Sprites are not loaded here.
 */
#include "tables/icons/IconHelper.h"

#include <unordered_map>

#include "engine/core/PerRun.h"
#include "frame/log/Debugger.h"
#include "tables/Tables.h"

namespace dralm {
namespace {

PerRun<std::unordered_map<int, std::shared_ptr<IconExcelData>>> IconDataDic;
PerRun<bool> g_filled;

template <class Holder> void AddIconsOf() {
    for (const auto& [key, row] : Holder::Para()) {
        IconHelper::AddIconData(row.ID, row.ICON, row.ATLAS);
    }
}

}  // namespace

ExcelDataHelper::ExcelDataHelper() {
    // The flag is set before filling, so later helpers skip Init; a second pass would report each
    // registered id as a duplicate.
    if (!std::exchange(*g_filled, true)) {
        IconHelper::Init();
    }
}

void IconHelper::Init() {
    // Since the first row of an id wins, this order decides which table prevails.
    AddIconsOf<DICT_COMMON_ICON>();
    AddIconsOf<DICT_ITEMS>();
    AddIconsOf<DICT_MONSTER>();
    AddIconsOf<DICT_SOLDIERS>();
    AddIconsOf<DICT_ROLE>();
    AddIconsOf<DICT_SKILLS>();
    AddIconsOf<DICT_CHAPTER>();
}

void IconHelper::AddIconData(int id, const std::string& icon, const std::string& atlas) {
    if (const auto found = IconDataDic->find(id); found != IconDataDic->end()) {
        const IconExcelData& kept = *found->second;
        // The first set of values is the rejected row, the second the record that stays.
        Debugger::LogError("[vrom]初始化图标数据出错,id重复\n"
                           "数据1:id:{0},icon:{1},atlas:{2}\n"
                           "数据2,id:{3},icon:{4},atlas:{5}",
                           id, icon, atlas, kept.m_id, kept.m_icon, kept.m_atlas);
    } else if (icon.empty() || atlas.empty()) {
        // Nothing is stored, so the id remains free for a later row.
        Debugger::Log("[pruv] ID = {0} icon或atlas为空", id);
    } else {
        IconDataDic->emplace(id, std::make_shared<IconExcelData>(id, icon, atlas));
    }
}

void IconHelper::AddIconData(int id, std::shared_ptr<IconExcelData> icon) {
    // A null icon is dropped without a message; GetIcon has already warned of an unknown id.
    if (icon && !IconDataDic->emplace(id, std::move(icon)).second) {
        Debugger::LogError("[vrom]初始化图标数据出错,id重复\n数据1:id:{0}", id);
    }
}

void IconHelper::AddIconData(int key, int existsKey) {
    // Both keys hold the same record, so a sprite loaded through one serves the other. `existsKey`
    // must be registered before this call.
    AddIconData(key, GetIcon(existsKey));
}

std::shared_ptr<IconExcelData> IconHelper::GetIcon(int id) {
    if (id == 0) {
        return nullptr;
    }
    const auto found = IconDataDic->find(id);
    if (found == IconDataDic->end()) {
        Debugger::LogWarning("[vrom]无法找到图标:{0}", id);
        return nullptr;
    }
    return found->second;
}

}  // namespace dralm
