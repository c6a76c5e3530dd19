// Small asset tables for tests: rows filled from the agreed headers, written to a fresh temporary folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/assets/AssetCatalogue.h"
#include "tools/assets/AssetTable.h"

namespace assettools::testing {

using Cells = std::map<std::string, std::string>;

// One row of a kind's table: the given cells, "-" in the others, and a source unless one is given.
inline std::string Row(const char* kind, const Cells& cells)
{
    std::vector<std::string> columns = AssetTable_SplitCells(AssetKind_Find(kind)->columns);
    std::string line;
    for (size_t i = 0; i < columns.size(); ++i) {
        auto it = cells.find(columns[i]);
        std::string value = it != cells.end() ? it->second : columns[i] == "source" ? "07:17.101" : "-";
        line += (i ? "\t" : "") + value;
    }
    return line + "\n";
}

// The table text of a kind: the agreed header and the rows.
inline std::string Table(const char* kind, const std::vector<std::string>& rows)
{
    std::string text = std::string(AssetKind_Find(kind)->columns) + "\n";
    for (const std::string& row : rows) text += row;
    return text;
}

// A temporary catalogue folder, removed when the fixture goes.
class TableFolder {
public:
    TableFolder()
    {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
            ("vexa_assets_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TableFolder() { std::filesystem::remove_all(path_); }
    TableFolder(const TableFolder&) = delete;
    TableFolder& operator=(const TableFolder&) = delete;

    void Write(const std::string& file, const std::string& text) const
    {
        std::ofstream(path_ / file, std::ios::binary) << text;
    }
    AssetCatalogue Load() const { return AssetCatalogue_Load(path_.string()); }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

} // namespace assettools::testing
