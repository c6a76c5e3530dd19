// Reading tab-separated asset tables.
#include "tools/assets/AssetTable.h"

#include <fstream>
#include <sstream>

namespace assettools {

// Turns tab-separated text into column names and rows, and finds cells by column name. A file is
// loaded whole and handed to the parser, which cuts it into lines and has each line that is not
// blank split into cells. Row widths are not held against the header, so a look-up must allow for
// short rows.
int AssetTable::Column(std::string_view name) const
{
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == name) return static_cast<int>(i);
    return -1;
}

std::string_view AssetTable::Cell(const AssetRow& row, std::string_view column) const
{
    int c = Column(column);
    if (c < 0 || static_cast<size_t>(c) >= row.cells.size()) return {};
    // The view points into the row's own string and is valid only while that cell lives unchanged.
    return row.cells[c];
}

std::string AssetTable_Where(const AssetTable& table, int line)
{
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    return table.path.substr(table.path.find_last_of('/') + 1) + ":" + std::to_string(line) + ": ";
}

std::vector<std::string> AssetTable_SplitCells(std::string_view line)
{
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        // Adjacent or trailing TABs make empty cells, so later cells keep their column: "a", TAB,
        // TAB, "b" gives three.
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return cells;
}

AssetTable AssetTable_Parse(std::string_view text, const std::string& path)
{
    AssetTable table;
    table.path = path;
    bool header = true;
    int line_no = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++line_no;
        if (line.empty() || line == "\r") continue;
        if (header) {
            table.columns = AssetTable_SplitCells(line);
            header = false;
        } else {
            table.rows.push_back({line_no, AssetTable_SplitCells(line)});
        }
    }
    return table;
}

bool AssetTable_Read(const std::string& path, AssetTable& out, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    out = AssetTable_Parse(text.str(), path);
    return true;
}

} // namespace assettools
