// One tab-separated asset table: its column names and its rows, each with the line it came from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assettools {

struct AssetRow {
    int line = 0; // 1-based line in the file
    std::vector<std::string> cells; // as written, split on TAB
};

struct AssetTable {
    std::string path;
    std::vector<std::string> columns;
    std::vector<AssetRow> rows;

    // Position of a column, or -1 when the header has none of that name.
    int Column(std::string_view name) const;
    // The row's cell in that column; empty when the column or the cell is absent.
    std::string_view Cell(const AssetRow& row, std::string_view column) const;
};

// "file:line: " for a problem found at that line of the table.
std::string AssetTable_Where(const AssetTable& table, int line);

// Splits one line on TAB; a trailing carriage return is dropped first.
std::vector<std::string> AssetTable_SplitCells(std::string_view line);

// Parses table text: the first line is the header, blank lines are skipped.
AssetTable AssetTable_Parse(std::string_view text, const std::string& path);

// Reads a table file; false (and the reason) when it cannot be read.
bool AssetTable_Read(const std::string& path, AssetTable& out, std::string& error);

} // namespace assettools
