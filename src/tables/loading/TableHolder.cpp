/*
 * Loads a table on the first call of either TableHolder accessor and serves both from the same
 * loaded object. The constructor of that object asks DataLoader for the decoded table, then splits
 * its entries into rows and ids without a row. A failed load leaves both empty and raises a flag
 * that all tables share, which HasLostTable reads. The template bodies are visible only here, so
 * the instantiations at the end are what other sources link against.
 */
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "tables/Tables.h"
#include "tables/loading/DataLoader.h"
#include "tables/records/LanguageTables.h"

namespace dralm {
namespace {

// Shared by all table types, and no code here sets it back to false. It covers only tables that
// have been read so far: one that nobody has asked for yet does not count as lost.
PerRun<bool> g_hasLostTable;

template <class TableType> struct LoadedTable {
    LoadedTable() {
        std::optional<TableType> table = DataLoader::Load<TableType>();
        // Load returns nothing in both cases, so the asset is read a second time to tell them
        // apart: if there are bytes, the table was damaged and is already in the log.
        if (!table) {
            *g_hasLostTable = true;
            // The loader reports a damaged table itself, but not a missing one.
            if (!DataLoader::ReadAsset(TableType::Name)) {
                Log::Error("The table " + std::string(TableType::Name) + " is missing");
            }
            // The object still counts as loaded, so later reads get empty containers without
            // another attempt. An empty idsWithoutRow therefore does not prove that the file was
            // complete.
            return;
        }
        // Walks the entries in file order, which both containers keep. With entries 1 and 3 filled
        // and 2 lacking its row, rows gets 1 and 3, and idsWithoutRow gets 2. The rows can be
        // moved out because the decoded table is local and ends with this constructor.
        for (auto& [id, row] : table->Para) {
            if (row) {
                rows.Add(id, std::move(*row));
            } else {
                idsWithoutRow.push_back(id);
            }
        }
    }

    typename TableHolder<TableType>::Rows rows;
    std::vector<int> idsWithoutRow;
};

// One object for each table type, so reading one table does not load the others.
template <class TableType> PerRun<LoadedTable<TableType>> g_table;

}  // namespace

bool DataLoader::HasLostTable() {
    return *g_hasLostTable;
}

template <class TableType> auto TableHolder<TableType>::Para() -> const Rows& {
    return g_table<TableType>->rows;
}

template <class TableType> const std::vector<int>& TableHolder<TableType>::IdsWithoutRow() {
    return g_table<TableType>->idsWithoutRow;
}

// A table read through TableHolder needs a line in this list; without it the code that calls Para
// or IdsWithoutRow compiles but does not link. ACHIEVEMENT_TYPE has no line, so it cannot be read
// this way.
template struct TableHolder<ACHIEVEMENT>;
template struct TableHolder<CHAPTER>;
template struct TableHolder<COMMON_ICON>;
template struct TableHolder<COMMON_LABEL>;
template struct TableHolder<GAME_CONSTANT>;
template struct TableHolder<GAME_SYSTEM_INFO>;
template struct TableHolder<ITEMS>;
template struct TableHolder<ITEMS_TYPE>;
template struct TableHolder<LEVEL>;
template struct TableHolder<MONSTER>;
template struct TableHolder<OFFLINE>;
template struct TableHolder<ROLE>;
template struct TableHolder<SHOP>;
template struct TableHolder<SHOP_TYPE>;
template struct TableHolder<SIGN_ACTIVITY>;
template struct TableHolder<SKILLS>;
template struct TableHolder<SOLDIERS>;
template struct TableHolder<SOLIDER_NAME>;
template struct TableHolder<UPGRADE_ARCHER>;
template struct TableHolder<UPGRADE_INFANTRY>;
template struct TableHolder<UPGRADE_MAGE>;
template struct TableHolder<Z_LANGUAGE_ACHIEVEMENT_TYPE_DESCRIPTION>;
template struct TableHolder<Z_LANGUAGE_ACHIEVEMENT_TYPE_NAME>;
template struct TableHolder<Z_LANGUAGE_COMMON_LABEL_DESCRIPTION>;
template struct TableHolder<Z_LANGUAGE_GAME_SYSTEM_INFO_SYSTEM_BUTTON_NAME>;
template struct TableHolder<Z_LANGUAGE_ITEMS_NAME>;
template struct TableHolder<Z_LANGUAGE_ITEMS_TYPE_NAME>;
template struct TableHolder<Z_LANGUAGE_SHOP_NAME>;
template struct TableHolder<Z_LANGUAGE_SHOP_TYPE_NAME>;
template struct TableHolder<Z_LANGUAGE_SIGN_ACTIVITY_DESCRIPTION>;
template struct TableHolder<Z_LANGUAGE_SIGN_ACTIVITY_NAME>;
template struct TableHolder<Z_LANGUAGE_SOLIDER_NAME_NAME>;
template struct TableHolder<Z_LANGUAGE_TEXT_CONST_TEXT>;

}  // namespace dralm
