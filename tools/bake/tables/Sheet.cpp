/*
 * Reads CSV files into sheets of rows whose cells are found by column name. ReadRows takes the
 * first line that is neither blank nor a comment as the header, and FillCells pairs each later
 * line with it. Broken lines are thrown about below and reported in ReadRows, while lookups
 * afterwards answer a missing cell or row with an empty text, 0 or null.
 */
#include "bake/tables/Sheet.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace dralm::bake {
namespace {

/// Takes a cell in quotes, in which two quotes stand for one, from the front of the line.
std::string TakeQuoted(std::string_view& line) {
    std::string text;
    while (true) {
        // The line must start with a quote, which the search skips. In "a""b",7 the first piece is
        // a; the quote that follows shows a doubled one, and it then serves as the opening quote
        // of b. The line is left at ,7.
        const std::size_t close = line.find('"', 1);
        if (close == std::string_view::npos) {
            throw std::runtime_error("a quote is not closed");
        }
        text += line.substr(1, close - 1);
        line.remove_prefix(close + 1);
        if (!line.starts_with('"')) {
            return text;
        }
        text += '"';
    }
}

/// One line is one row, so that appended rows merge; \n in a cell is a line break.
std::vector<RecordText> SplitCells(std::string_view line) {
    std::vector<RecordText> cells;
    while (true) {
        if (line.starts_with('"')) {
            cells.emplace_back(ReplaceAll(TakeQuoted(line), "\\n", "\n"));
        } else {
            const std::string_view text = line.substr(0, line.find(','));
            line.remove_prefix(text.size());
            cells.push_back(text.empty() ? RecordText()
                                         : RecordText(ReplaceAll(text, "\\n", "\n")));
        }
        // Tested after a cell has been added, so a line "a," gives two cells, the second of them
        // empty.
        if (line.empty()) {
            return cells;
        }
        // Only a quoted cell can leave something other than a comma here, as a bare one runs up to
        // the next comma.
        if (!line.starts_with(',')) {
            throw std::runtime_error("a comma must follow a closing quote");
        }
        line.remove_prefix(1);
    }
}

void FillCells(SheetRow& row, const std::vector<RecordText>& header, std::string_view line) {
    const std::vector<RecordText> cells = SplitCells(line);
    // With a cell too few or too many, the values after it would stand under the wrong columns.
    if (cells.size() != header.size()) {
        throw std::runtime_error(
            Format("{0} cells for {1} columns (a comma in a text needs quotes)", cells.size(),
                   header.size()));
    }
    for (std::size_t index = 0; index < cells.size(); ++index) {
        // The header is a plain list, so a repeated name shows only here, when the second cell
        // finds its key taken.
        if (!row.cells.emplace(header[index], cells[index]).second) {
            throw std::runtime_error("the column " + header[index] + " stands twice");
        }
    }
}

void ReadRows(Bake& bake, const Source& source, Sheet& sheet) {
    const std::string text = source.Read();
    const std::string_view byteOrderMark = "\xEF\xBB\xBF";  // spreadsheets write one
    std::vector<RecordText> header;
    int number = 0;
    for (const std::string& line :
         Split(ReplaceAll(ReplaceAll(text, byteOrderMark, ""), "\r", ""), "\n")) {
        // Blank lines and comments are counted too, so that a fault names the line as an editor
        // shows it.
        SheetRow row{.file = source.file, .line = ++number};
        if (Trim(line).empty() || line.starts_with('#')) {
            continue;
        }
        // A row is added only when all its cells were read; a faulty one is reported and reading
        // goes on with the next line.
        try {
            if (header.empty()) {
                header = SplitCells(line);
            } else {
                FillCells(row, header, line);
                sheet.rows.push_back(row);
            }
        } catch (const std::runtime_error& error) {
            bake.Report(row.Fault(error.what()));
        }
    }
}

}  // namespace

const RecordText& SheetRow::Text(const std::string& column) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const RecordText absent;
    const auto found = cells.find(column);
    return found == cells.end() ? absent : found->second;
}

int SheetRow::Int(const std::string& column) const {
    return ParseInt(Text(column)).value_or(0);
}

std::string SheetRow::Fault(const std::string& reason) const {
    // The error is built for its wording and is not thrown.
    return ContentError(file, line, reason).what();
}

// Takes the first match. The pointer leads into `rows`, so it holds only until rows are added.
const SheetRow* Sheet::Find(int id) const {
    const auto found = std::ranges::find(rows, id, &SheetRow::Id);
    return found == rows.end() ? nullptr : &*found;
}

std::string Sheet::Fault(const std::string& reason) const {
    return Format("{0}: {1} {2}", rows.empty() ? "content/tables" : rows.front().file, name,
                  reason);
}

Sheets::Sheets(Bake& bake) {
    bake.ForEach("tables", ".csv", [&](const Source& source) {
        // A path ending in LEVEL.forest belongs to the table LEVEL, whatever its folder. Files of
        // one table add their rows to the same sheet.
        const std::string name = Split(Split(source.path, "/").back(), ".").front();
        ReadRows(bake, source, (*this)[name]);
    });
}

Sheet& Sheets::operator[](std::string_view name) {
    const std::string key(name);
    // An existing sheet is left as it is. References stay valid while other tables are added,
    // since the entries of a map do not move.
    return m_sheets.try_emplace(key, Sheet{.name = key}).first->second;
}

std::vector<std::string> Sheets::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, sheet] : m_sheets) {
        names.push_back(name);
    }
    return names;
}

}  // namespace dralm::bake
