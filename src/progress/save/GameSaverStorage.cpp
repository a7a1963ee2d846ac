#include "progress/save/GameSaverStorage.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "engine/core/Files.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "frame/files/FileHelper.h"
#include "frame/log/Debugger.h"
#include "frame/utilities/CommonHelper.h"
#include "progress/save/GameSaverConstant.h"
#include "progress/save/SaveGamePlisk3.h"
#include "tables/loading/DataLoader.h"

namespace dralm::GameSaverStorage {
namespace {

using GameSaverConstant::g_identifier;
using GameSaverConstant::g_identifierBackUp;

PerRun<bool> g_isSetUp;
PerRun<bool> g_hasRefusedSave;

void SetUp() {
    if (std::exchange(*g_isSetUp, true)) {
        return;
    }
    Debugger::Log("[vrom]开始初始化存档数据,保存存档路径为:{0}", GetSaveDataPath());
    SaveGamePlisk3::SetLogError(true);
    SaveGamePlisk3::SetEncode(true);
    SaveGamePlisk3::SetSerializer(std::make_shared<JsonSaveSerializer>());
    SaveGamePlisk3::SetSavePath(ESaveFolder::PersistentData);
    Debugger::Log("[vrom]初始化存档数据完成,保存存档路径为:{0}", GetSaveDataPath());
}

template <class Record> void RequireDistinct(const std::vector<Record>& records, int Record::*id) {
    std::unordered_set<int> seen;
    for (const Record& record : records) {
        if (!seen.insert(record.*id).second) {
            throw std::runtime_error(Format("the id {0} is saved twice", record.*id));
        }
    }
}

/// Whether the document has a member that the root record reads. One without any, such as {}, was
/// never written by the game: taking it would put an empty state in place of the backup's.
bool HoldsPlayer(const SaveValue& document) {
    std::vector<std::string> keys;
    auto collect = [&](const char* key, auto&) { keys.emplace_back(key); };
    Storage_Player().Describe(collect);
    return std::ranges::any_of(document.As<SaveValue::Members>(), [&](const auto& member) {
        return !member.second.IsNull() && std::ranges::find(keys, member.first) != keys.end();
    });
}

/// A quiet failure is logged as a plain line, for a file that is known to be unreadable. A missing
/// slot is no failure.
std::optional<Storage_Player> ReadSlot(const std::string& slot, const char* failureFormat,
                                       bool quiet = false) {
    try {
        if (!SaveGamePlisk3::Exists(slot)) {
            return std::nullopt;
        }
        const std::optional<Storage_Player> record = SaveGamePlisk3::Load<Storage_Player>(
            slot, {}, std::nullopt, [](const SaveValue& document) {
                if (!HoldsPlayer(document)) {
                    throw std::runtime_error("the save holds none of the player's records");
                }
            });
        if (record) {
            RequireDistinct(record->m_bag.m_items, &Storage_ItemData::m_id);
            RequireDistinct(record->m_levelMgr.m_chapters, &Storage_Chapter::m_chapterID);
            RequireDistinct(record->m_levelMgr.m_levels, &Storage_Level::m_levelID);
        }
        return record;
    } catch (const std::exception& exception) {
        if (quiet) {
            Debugger::LogDebug(failureFormat, exception);
        } else {
            Debugger::LogError(failureFormat, exception);
        }
        return std::nullopt;
    }
}

void MoveAside(const std::string& slot) {
    Guarded([&] { Files::MoveAside(SaveGamePlisk3::ResolvePath(slot)); });
}

/// The copies of both slots that were set aside, newest first; of one turn, the main slot's before
/// the backup's.
std::vector<std::string> SetAsideCopies() {
    std::vector<std::string> copies;
    for (const std::string& slot : {g_identifier, g_identifierBackUp}) {
        std::ranges::copy(Files::MovedAside(SaveGamePlisk3::ResolvePath(slot)),
                          std::back_inserter(copies));
    }
    std::ranges::stable_sort(copies, std::greater(), [](const std::string& copy) {
        return ParseInt(copy.substr(copy.rfind('-') + 1)).value_or(0);
    });
    return copies;
}

/// The newest copy set aside that reads, put back as the main slot. Slots are set aside when
/// neither can be read, as under another password, and that password may be back.
std::optional<Storage_Player> RestoreSetAside() {
    for (const std::string& copy : SetAsideCopies()) {
        if (auto record = ReadSlot(copy, "[vrom]搁置的存档也无法读取:{0}", true)) {
            MoveAside(g_identifier);
            MoveAside(g_identifierBackUp);
            Guarded(
                [&] { std::filesystem::rename(copy, SaveGamePlisk3::ResolvePath(g_identifier)); });
            Debugger::LogDebug("[vrom]已恢复搁置的存档:{0}", copy);
            return record;
        }
    }
    return std::nullopt;
}

}  // namespace

void Save(const ObjPlayer* objPlayer) {
    SetUp();
    if (!objPlayer) {
        Debugger::LogError("[vrom]保存存档失败:objPlayer为空,objPlayer == null:{0}", true);
        return;
    }
    // A state merged with a table that failed to load has lost whatever that table's rows carried,
    // and writing it would make the loss permanent. The slots wait for a sound install instead.
    if (DataLoader::HasLostTable()) {
        if (!std::exchange(*g_hasRefusedSave, true)) {
            CommonHelper::ShowTips("保存主存档失败!!!!");
            Debugger::LogError("[vrom]保存存档失败:有内容表未能读取,本次运行不写存档");
        }
        return;
    }
    const Storage_Player record(*objPlayer);
    try {
        SaveGamePlisk3::Save(g_identifier, record);
        Debugger::Log("[vrom]保存主存档成功");
    } catch (const std::exception& exception) {
        CommonHelper::ShowTips("保存主存档失败!!!!");
        Debugger::LogError("[vrom]保存主存档失败!!!!:{0}", exception);
        return;
    }
    try {
        SaveGamePlisk3::Save(g_identifierBackUp, record);
        Debugger::Log("[vrom]保存备份存档成功");
    } catch (const std::exception& exception) {
        Debugger::LogError("[vrom]保存备份存档失败!!!!:{0}", exception);
    }
}

Storage_Player Load() {
    SetUp();
    for (const std::string& slot : GameSaverConstant::m_oldSaveDataName) {
        FileHelper::DeleteFile(SaveGamePlisk3::ResolvePath(slot));
        FileHelper::DeleteFile(SaveGamePlisk3::ResolvePath(slot + "_backup"));
    }

    Debugger::Log("[vrom]加载存档---------");
    // Every new player starts so, and this is all that the log needs to say of it.
    if (!SaveGamePlisk3::Exists(g_identifier) && !SaveGamePlisk3::Exists(g_identifierBackUp) &&
        SetAsideCopies().empty()) {
        Debugger::LogDebug("[vrom]还没有存档,开始新的游戏:{0}", GetSaveDataPath());
        return {};
    }
    if (const auto record = ReadSlot(g_identifier, "[vrom]加载主存档失败:{0}")) {
        Debugger::Log("[vrom]加载主存档成功");
        return *record;
    }
    if (const auto record = ReadSlot(g_identifierBackUp, "[vrom]加载存档失败:{0}")) {
        Debugger::LogError("[vrom]加载备份存档成功");
        return *record;
    }
    if (auto record = RestoreSetAside()) {
        return *record;
    }
    MoveAside(g_identifier);
    MoveAside(g_identifierBackUp);
    return {};
}

std::string GetSaveDataPath() {
    return SaveGamePlisk3::ResolvePath(g_identifier);
}

}  // namespace dralm::GameSaverStorage
