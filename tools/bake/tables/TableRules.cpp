/*
 * Checks the rules that hold between rows and between tables, and reports each breach to the bake
 * instead of stopping. CheckTableRules runs one public method per area of the game. These are
 * built from a few private checks: Chain and Rising for the order of rows, Has for rows that must
 * exist, and Refers for a cell that names a row elsewhere. All of them end in one of the two
 * Require overloads, which do the reporting. The sheets are the only data the methods share.
 */
#include "bake/tables/TableRules.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "progress/collections/ObjMonsterManager.h"
#include "progress/items/ObjItem.h"
#include "progress/shop/UIShopItemData.h"
#include "progress/soldiers/ESoldierType.h"
#include "tables/ExcelConstantHelper.h"
#include "tables/Tables.h"
#include "tables/icons/IconHelper.h"

namespace dralm::bake {
namespace {

// The row of ITEMS_TYPE that Items leaves out when it numbers the bag's tabs.
constexpr int ResourceCategory = 9;
constexpr int ItemReward = 1;

/// The value of an enumeration as a cell holds it.
struct Code {
    // Converts from an enumeration and to int without a cast, so that the arrays below can list
    // enumerators and the checks can compare them with cells.
    constexpr Code() = default;
    template <NamedEnum E> constexpr Code(E named) : value(static_cast<int>(named)) {}
    constexpr operator int() const { return value; }

    int value = 0;
};

// Ties a soldier's TYPE to the table of its upgrade steps and to the column of LEVEL that names
// the enemy's model.
struct SoldierType {
    Code id;
    const char* upgrades;
    const char* redColumn;
};
constexpr SoldierType SoldierTypes[] = {
    {ESoldierType::Archer, "UPGRADE_ARCHER", "RED_ARCHER"},
    {ESoldierType::Infantry, "UPGRADE_INFANTRY", "RED_INFANTRY"},
    {ESoldierType::Magician, "UPGRADE_MAGE", "RED_MAGICIAN"},
};

struct ShopType {
    Code id;
    const char* wares;
    // Left at 0, it makes Refers accept a row of any TYPE.
    Code wareType = {};  // the TYPE of what it sells
    bool costsChips = false;
};
constexpr ShopType ShopTypes[] = {
    {EShopType::Role, "ROLE"},
    {EShopType::Soldier_Infantry, "SOLDIERS", ESoldierType::Infantry},
    {EShopType::Soldier_Archer, "SOLDIERS", ESoldierType::Archer},
    {EShopType::Soldier_Mage, "SOLDIERS", ESoldierType::Magician},
    {EShopType::Monster_N, "MONSTER", EMonsterType::N, true},
    {EShopType::Monster_R, "MONSTER", EMonsterType::R, true},
    {EShopType::Monster_SR, "MONSTER", EMonsterType::SR},
    {EShopType::Skill, "SKILLS"},
};

class TableRules {
public:
    TableRules(Bake& bake, Sheets& sheets) : m_bake(bake), m_sheets(sheets) {}

    // Checks the order of chapters and levels and what each level names. The IDs of levels must
    // rise because they are compared below to tell which levels come after the unlocking one.
    void Campaign() {
        Chain("CHAPTER");
        Chain("LEVEL");
        Rising("LEVEL", "ID");
        int chips = 0;
        // Is 0 when the constant has no row, and then every level with an ID from 0 up counts.
        // Constants reports the missing row.
        const int firstWithChips = Constant(EExcelConstantID::MONSTER_UNLOCK_LEVEL);
        for (const SheetRow& level : Rows("LEVEL")) {
            Refers(level, "CHAPTER_ID", "CHAPTER");
            Refers(level, "RED_NPC", "ROLE");
            Require(level, !level.Text("SCENE").empty(), "SCENE is empty");
            for (const SoldierType& type : SoldierTypes) {
                // A level may leave a kind of soldier out with 0 or an empty cell. A model that is
                // given must also have the TYPE of its column, so RED_ARCHER cannot name infantry.
                if (level.Int(type.redColumn) != 0) {
                    Refers(level, type.redColumn, "SOLDIERS", type.id);
                }
            }
            if (level.Id() >= firstWithChips) {
                chips = std::max(chips, level.Int("MONSTER_REWARD"));
            }
        }
        // One level that pays is enough, so the fault belongs to the table and not to a row.
        Require("LEVEL", chips > 0, "pays no chips from MONSTER_UNLOCK_LEVEL on");
    }

    void Constants() {
        using enum EExcelConstantID;
        // Each enumerator needs a row, so a constant added to the enumeration fails here until the
        // table has it.
        for (const EnumNames::Entry& constant : NamesOf(EExcelConstantID()).Entries()) {
            Has("GAME_CONSTANT", constant.value);
        }
        for (const SheetRow& row : Rows("GAME_CONSTANT")) {
            // An ID that is no enumerator may be cast as well; it is merely compared with the two
            // ranges below. These rely on the order of the enumerators, so a constant placed
            // between their ends is taken for a level.
            const auto id = static_cast<EExcelConstantID>(row.Id());
            const bool unlocksSoldier =
                id >= SOLDIER_UNLOCK_INFANTRY_LEVEL && id <= SOLDIER_UNLOCK_MAGE_LEVEL;
            // Only the soldiers' constants may be 0. Those of the second range must name a level
            // in any case.
            if ((unlocksSoldier && row.Int("INT_VALUE") != 0) ||  // 0 is "from the start"
                (id >= MONSTER_UNLOCK_LEVEL && id <= MONSTER_RED_CALL_LEVEL)) {
                Refers(row, "INT_VALUE", "LEVEL");
            }
        }
    }

    void Upgrades() {
        for (const SoldierType& type : SoldierTypes) {
            Chain(type.upgrades);
            // The steps must count 1, 2, 3 in the order of their rows, whatever their IDs are.
            int level = 0;
            for (const SheetRow& step : Rows(type.upgrades)) {
                ++level;
                Require(step, step.Int("LEVEL") == level, Format("LEVEL must be {0}", level));
                IsGold(step, "UNLOCK_NEED_GOLD");
            }
        }
        Chain("OFFLINE");
        for (const SheetRow& step : Rows("OFFLINE")) {
            IsGold(step, "UNLOCK_NEED_GOLD");
            IsGold(step, "GOLD_PRE_MINUTE");
        }
    }

    // Checks what soldiers, monsters, skills and roles need to be usable, above all that each kind
    // of soldier has a model from its first upgrade step on.
    void Units() {
        for (const SoldierType& type : SoldierTypes) {
            // This reference stays good while Rows fetches other tables below, because Sheets does
            // not move its entries.
            const auto& steps = Rows(type.upgrades);
            bool hasFirstModel = false;
            for (const SheetRow& model : Rows("SOLDIERS")) {
                // The order matters: Refers runs only for models of this type, and its success
                // proves that the upgrade table has a row, without which front() would be
                // undefined.
                if (model.Int("TYPE") == type.id && Refers(model, "UNLOCK_LEVEL", type.upgrades)) {
                    hasFirstModel |= model.Int("UNLOCK_LEVEL") == steps.front().Id();
                }
            }
            // If the first step has the ID 1, at least one model of this type must have
            // UNLOCK_LEVEL 1.
            Require("SOLDIERS", hasFirstModel,
                    Format("has no model for the first step of {0}", type.upgrades));
        }
        for (const char* table : {"SOLDIERS", "MONSTER"}) {
            for (const SheetRow& unit : Rows(table)) {
                Require(unit, unit.Int("TYPE") >= 1 && unit.Int("TYPE") <= 3, "TYPE is not 1 to 3");
                Require(unit, ParseFloat(unit.Text("HP")) > 0.0f, "HP must be above 0");
            }
        }
        for (const SheetRow& skill : Rows("SKILLS")) {
            // 0 stands for no required level. Chain forbids the ID 0 in UPGRADE_MAGE, so looking
            // it up would report a fault.
            if (skill.Int("MAGE_LEVEL") != 0) {
                Refers(skill, "MAGE_LEVEL", "UPGRADE_MAGE");
            }
        }
        const auto isDefault = [](const SheetRow& role) { return role.Int("DEFAULT") == 1; };
        // At least one default is asked for; several are accepted.
        Require("ROLE", std::ranges::any_of(Rows("ROLE"), isDefault), "has no row with DEFAULT 1");
    }

    /// The bag and the icon registry look all of these up by one id.
    void SharedIds() {
        std::map<int, std::string> owners;
        for (const char* table :
             {"COMMON_ICON", "ITEMS", "MONSTER", "SOLDIERS", "ROLE", "SKILLS", "CHAPTER"}) {
            for (const SheetRow& row : Rows(table)) {
                // emplace keeps the first owner of an ID and returns it for later rows. If ITEMS
                // and ROLE both have the ID 5, the row of ROLE is reported with ITEMS as the other
                // owner. Only a clash between two tables counts here.
                const std::string& owner = owners.emplace(row.Id(), table).first->second;
                Require(row, owner == table, owner + " has this ID as well");
                Require(row, !row.Text("ATLAS").empty() && !row.Text("ICON").empty(),
                        "ATLAS or ICON is empty");
            }
        }
        // Icons that the code asks for by enumerator must have a row too.
        for (const EnumNames::Entry& icon : NamesOf(EIconId()).Entries()) {
            Has("COMMON_ICON", icon.value);
        }
    }

    void Shop() {
        // A shop type uses one id in both tables, so each entry of ShopTypes needs a row in
        // SHOP_TYPE and one in COMMON_ICON.
        for (const ShopType& type : ShopTypes) {
            Has("SHOP_TYPE", type.id);
            Has("COMMON_ICON", type.id);
        }
        for (const SheetRow& entry : Rows("SHOP")) {
            const ShopType* type = std::ranges::find_if(
                ShopTypes, [&](const ShopType& known) { return known.id == entry.Int("TYPE"); });
            // Without a known type there is no table to look the wares up in, and `type` would
            // point past the array.
            if (!Require(entry, type != std::end(ShopTypes), "TYPE is no shop type")) {
                continue;
            }
            // The three soldier shops share the table SOLDIERS and differ by TYPE: an entry of the
            // archers' shop that names an infantry model is a fault.
            Refers(entry, "SHOP_ITEM", type->wares, type->wareType);
            Require(entry, entry.Int("SHOP_ITEM_PARENT") == 0, "SHOP_ITEM_PARENT must be 0");
            // The currency is compared only when the cell names an item, so a wrong reference
            // gives one report and not two.
            if (Refers(entry, "SPEND_ITEM", "ITEMS") && type->costsChips) {
                Require(entry, entry.Int("SPEND_ITEM") == Code(EItemId::MonsterChips),
                        "SPEND_ITEM must be chips");
            }
        }
    }

    void Items() {
        for (const Code id : {EItemId::Gold, EItemId::MonsterChips}) {
            Has("ITEMS", id);
        }
        for (const SheetRow& item : Rows("ITEMS")) {
            Refers(item, "TYPE", "ITEMS_TYPE");
        }
        // Tabs are numbered from 0 in the order of the rows. The IDs 0, 1, 9, 2 pass, since the
        // resource category takes no number; 0, 2 fails at the second row.
        int tab = 0;
        for (const SheetRow& category : Rows("ITEMS_TYPE")) {
            if (category.Id() != ResourceCategory) {
                Require(category, category.Id() == tab,
                        Format("the bag's tab {0} must have the ID {0}", tab));
                ++tab;
            }
        }
    }

    // Checks the rewards for signing in and the types of achievements. Days must rise but may
    // leave gaps.
    void Rewards() {
        Has("COMMON_LABEL", SignInDayLabelId);
        Rising("SIGN_ACTIVITY", "DAY");
        for (const SheetRow& day : Rows("SIGN_ACTIVITY")) {
            Require(day, day.Int("REWARD_TYPE") == ItemReward, "REWARD_TYPE must be 1");
            Refers(day, "REWARD", "ITEMS");
        }
        for (const SheetRow& achievement : Rows("ACHIEVEMENT")) {
            Refers(achievement, "TYPE", "ACHIEVEMENT_TYPE");
        }
    }

private:
    const std::vector<SheetRow>& Rows(const char* table) { return m_sheets[table].rows; }

    // Hands the condition back, so that a caller can skip the checks that depend on it.
    bool Require(const SheetRow& row, bool holds, const std::string& fault) {
        if (!holds) {
            m_bake.Report(row.Fault(fault));
        }
        return holds;
    }

    // For a fault that no single row is to blame for; the sheet words it with the table's name.
    void Require(const char* table, bool holds, const std::string& fault) {
        if (!holds) {
            m_bake.Report(m_sheets[table].Fault(fault));
        }
    }

    void Has(const char* table, int id) {
        Require(table, m_sheets[table].Find(id), Format("needs a row with the ID {0}", id));
    }

    /// The cell is the id of a row of that table and, unless `type` is 0, of one with that TYPE.
    bool Refers(const SheetRow& row, const char* column, const char* table, int type = 0) {
        // An empty cell reads as 0, so it is reported unless the table has a row with the ID 0.
        // Callers for which 0 is allowed test for it first.
        const SheetRow* target = m_sheets[table].Find(row.Int(column));
        // The second half reads `target` only after the first has shown that it is not null.
        return Require(row, target, Format("{0} names no row of {1}", column, table)) &&
               Require(row, type == 0 || target->Int("TYPE") == type,
                       Format("{0} must name a row of TYPE {1}", column, type));
    }

    /// Each row requires the one above it, and the first requires 0.
    void Chain(const char* table) {
        // IDs 10, 20, 30 must require 0, 10, 20. The ID 0 is ruled out because it would look like
        // requiring nothing.
        int previous = 0;
        for (const SheetRow& row : Rows(table)) {
            Require(row, row.Id() != 0, "ID must not be 0");
            Require(row, row.Int("REQUIRE") == previous, Format("REQUIRE must be {0}", previous));
            // Moves on to the row's real ID even after a fault, so one wrong REQUIRE does not make
            // the next row fail too.
            previous = row.Id();
        }
    }

    void Rising(const char* table, const char* column) {
        const auto& rows = Rows(table);
        // Starts at the second row, so a table of one row or none passes. Equal neighbours fail,
        // which also rules out duplicates.
        for (std::size_t index = 1; index < rows.size(); ++index) {
            Require(rows[index], rows[index].Int(column) > rows[index - 1].Int(column),
                    Format("{0} must rise from row to row", column));
        }
    }

    void IsGold(const SheetRow& row, const char* column) {
        Require(row, ParseGold(row.Text(column)).has_value(),
                Format("{0} is not a plain decimal number", column));
    }

    // Gives 0 for a constant without a row and leaves the report to Constants.
    int Constant(EExcelConstantID id) {
        const SheetRow* row = m_sheets["GAME_CONSTANT"].Find(static_cast<int>(id));
        return row ? row->Int("INT_VALUE") : 0;
    }

    Bake& m_bake;
    Sheets& m_sheets;
};

}  // namespace

// The groups do not depend on each other; their order decides only the order of the reports.
void CheckTableRules(Bake& bake, Sheets& sheets) {
    TableRules rules(bake, sheets);
    rules.Campaign();
    rules.Constants();
    rules.Upgrades();
    rules.Units();
    rules.SharedIds();
    rules.Shop();
    rules.Items();
    rules.Rewards();
}

}  // namespace dralm::bake
