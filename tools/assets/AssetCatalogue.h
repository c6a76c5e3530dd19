// The game's asset catalogue: which tables exist, their agreed columns, and loading them from one folder.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assets/AssetTable.h"

namespace assettools {

// One table of the catalogue. Named kinds have `index` and `name` columns; room instances have neither.
struct AssetKind {
    const char* kind; // "object", "sprite", ...; "room instance" for the placement table
    const char* file; // table file in the catalogue folder
    const char* prefix; // name prefix searched for in documents; "" when the kind has none
    const char* columns; // the agreed header, TAB-separated
    bool named; // rows are assets with an index and a name
};

extern const AssetKind kAssetKinds[];
extern const size_t kAssetKindCount;

// Looks up a kind by its kind name ("object"); null when unknown.
const AssetKind* AssetKind_Find(std::string_view kind);

struct AssetCatalogue {
    std::string folder;
    std::map<std::string, AssetTable> tables; // by file name, only the tables that were found
    std::vector<std::string> missing; // file names of tables not found
    std::map<std::string, std::string> not_assets; // name -> reason, from not_assets.txt
    std::vector<std::string> not_asset_problems; // malformed lines of not_assets.txt
    bool has_not_assets = false;

    // The table of a kind, or null when it was not found.
    const AssetTable* Table(const AssetKind& kind) const;
    // Every asset name of every named table.
    std::set<std::string> AllNames() const;
};

// Loads every table of the catalogue that exists in the folder, and not_assets.txt.
AssetCatalogue AssetCatalogue_Load(const std::string& folder);

// Parses not_assets.txt text: "name<TAB>reason" per line; blank lines and lines starting with '#' skipped.
void AssetCatalogue_ParseNotAssets(std::string_view text, AssetCatalogue& catalogue);

} // namespace assettools
