// Bakes content/tables/ to Data/<TABLE>.bytes.
#include <cmath>

#include "bake/tables/TableRules.h"
#include "bake/tables/Translations.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "tables/Tables.h"
#include "tables/loading/DataLoader.h"
#include "tables/loading/LanguageTableList.h"

namespace dralm::bake {
namespace {

// Each of these is false when the cell does not hold a value of that type.

bool ParseCell(const RecordText& cell, int& value) {
    // On failure the value becomes 0, and only the result tells that apart from a cell holding 0.
    const std::optional<int> parsed = ParseInt(cell);
    value = parsed.value_or(0);
    return parsed.has_value();
}

bool ParseCell(const RecordText& cell, float& value) {
    // NAN stands for a cell that cannot be parsed, so the one test for finite values rejects both
    // that and an infinity.
    value = ParseFloat(cell).value_or(NAN);
    return std::isfinite(value);
}

bool ParseCell(const RecordText& cell, RecordText& value) {
    value = cell;
    return true;
}

// Splits the cell at "|" and parses each part into a new element, so "1|2|3" gives three. It stops
// at the first part that fails, leaving the list incomplete.
template <class T> bool ParseCell(const RecordText& cell, std::vector<T>& values) {
    return std::ranges::all_of(Split(cell, "|"), [&](const std::string& element) {
        return ParseCell(element, values.emplace_back());
    });
}

// Matches cells to fields by position: the names in Row::FieldNames must be in the order in which
// VisitFields passes the fields, or values land in the wrong ones.
template <class Row> Row ParseRow(Bake& bake, const SheetRow& source) {
    static const std::vector<std::string> columns = Split(Row::FieldNames, ", ");
    for (const auto& [column, cell] : source.cells) {
        if (std::ranges::find(columns, column) == columns.end()) {
            bake.Report(Format("{0}: there is no column \"{1}\"", source.file, column));
        }
    }
    Row row;
    auto column = columns.begin();
    const auto parse = [&](auto& value) {
        const RecordText& cell = source.Text(*column);
        // An absent cell is no fault and leaves the field as the row's construction made it.
        if (cell.IsPresent() && !ParseCell(cell, value)) {
            bake.Report(source.Fault(Format("{0} cannot be \"{1}\"", *column, cell)));
        }
        // Advances for absent and faulty cells too, to stay in step with the fields.
        ++column;
    };
    // The comma fold runs from left to right, which the moving column iterator depends on.
    row.VisitFields([&](auto&... values) { (parse(values), ...); });
    return row;
}

class TableWriter {
public:
    TableWriter(Bake& bake, Sheets& sheets) : m_bake(bake), m_sheets(sheets) {}

    template <class... TableTypes> void Write() {
        (WriteAs<typename TableTypes::Row>(TableTypes::Name), ...);
    }

    // Reports faults but still serializes what it has. Each written table is remembered for
    // ReportUnknownTables.
    template <class Row> void WriteAs(std::string_view name) {
        const Sheet& sheet = m_sheets[name];
        if (sheet.rows.empty()) {
            m_bake.Report(sheet.Fault("has no rows"));
        }
        Table<Row> table;
        for (const SheetRow& source : sheet.rows) {
            // The test for an empty ID comes first, so such a row is neither asked for its number
            // nor parsed.
            if (source.Text("ID").empty() ||
                !table.Para.Add(source.Id(), ParseRow<Row>(m_bake, source))) {
                m_bake.Report(source.Fault("the row needs an ID of its own"));
            }
        }
        m_bake.Write(DataLoader::AssetFile(name), TolvarDataSerializer::Serialize(table));
        m_written.insert(sheet.name);
    }

    // Useful only after the last write, since any table not written by then counts as unknown.
    void ReportUnknownTables() {
        for (const std::string& name : m_sheets.Names()) {
            if (!m_written.contains(name)) {
                m_bake.Report(m_sheets[name].Fault("is not a table of the game"));
            }
        }
    }

private:
    Bake& m_bake;
    Sheets& m_sheets;
    std::set<std::string> m_written;
};

void WriteTables(Bake& bake) {
    Sheets sheets(bake);
    // Comes first because it gives the language rows the IDs that WriteAs demands, and lets the
    // rules see the merged sheets.
    PrepareTranslations(bake, sheets);
    CheckTableRules(bake, sheets);

    TableWriter writer(bake, sheets);
    writer.Write<ACHIEVEMENT, ACHIEVEMENT_TYPE, BUILDINGS, CHAPTER, COMMON_ICON, COMMON_LABEL,
                 GAME_CONSTANT, GAME_SYSTEM_INFO, ITEMS, ITEMS_TYPE, LEVEL, MONSTER, OFFLINE, ROLE,
                 SHOP, SHOP_TYPE, SIGN_ACTIVITY, SKILLS, SOLDIERS, SOLIDER_NAME, UPGRADE_ARCHER,
                 UPGRADE_INFANTRY, UPGRADE_MAGE>();
    // These tables share one row type and are known only by name, so they are written from the
    // list and not by table type.
    for (const LanguageTableList::Entry& table : LanguageTableList::GetTables()) {
        writer.WriteAs<LanguageRow>(table.tableName);
    }
    writer.ReportUnknownTables();
}

DRALM_BAKE_STEP(Write, WriteTables);

}  // namespace
}  // namespace dralm::bake
