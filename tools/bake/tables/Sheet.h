// Tables as the CSV files below content/tables/ have them, before their cells are given types.
#pragma once

#include <map>

#include "bake/Bake.h"
#include "tables/records/Record.h"

namespace dralm::bake {

struct SheetRow {
    /// Absent for an empty cell, and for a column that the file leaves out.
    const RecordText& Text(const std::string& column) const;
    /// 0 for an empty cell, and for one that is no number.
    int Int(const std::string& column) const;
    int Id() const { return Int("ID"); }

    /// "file:line: reason"
    std::string Fault(const std::string& reason) const;

    std::map<std::string, RecordText> cells;
    std::string file;
    int line = 0;
};

struct Sheet {
    const SheetRow* Find(int id) const;

    /// For a fault of the table as a whole.
    std::string Fault(const std::string& reason) const;

    std::string name;
    std::vector<SheetRow> rows;
};

/// The rows of a table are those of `<TABLE>.csv` and of every `<TABLE>.<topic>.csv`.
class Sheets {
public:
    /// Reports the files and lines that cannot be read.
    explicit Sheets(Bake& bake);

    /// A table without a file is empty.
    Sheet& operator[](std::string_view name);
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Sheet> m_sheets;
};

}  // namespace dralm::bake
