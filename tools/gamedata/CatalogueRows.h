// Reading the asset catalogue's cells for the game's data file: numbers, flags and names with the
// documented defaults for "-", and each kind's name-to-index map.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assets/AssetCatalogue.h"

namespace gamedata {

// One named table in index order; gaps in the indices are empty slots.
struct KindRows {
    const assettools::AssetTable* table = nullptr;
    std::vector<const assettools::AssetRow*> byIndex; // null for an index no row has
    std::map<std::string, int32_t, std::less<>> indexOf;

    std::string_view Cell(const assettools::AssetRow& row, std::string_view column) const;
    int32_t Int(const assettools::AssetRow& row, std::string_view column, int32_t fallback) const;
    double Real(const assettools::AssetRow& row, std::string_view column, double fallback) const;
    bool Flag(const assettools::AssetRow& row, std::string_view column, bool fallback) const;
    // The index of a named asset, -1 for "-" or a name the table does not have.
    int32_t Find(std::string_view name) const;
    // One record per index: `fill(def, row, index)` for each row, an empty slot (present false) for a gap.
    template <class Def, class Fill>
    std::vector<Def> Records(Fill fill) const
    {
        std::vector<Def> defs(byIndex.size());
        for (size_t i = 0; i < defs.size(); ++i) {
            if (byIndex[i]) fill(defs[i], *byIndex[i], i);
            else defs[i].present = false;
        }
        return defs;
    }
};

KindRows KindRows_Of(const assettools::AssetCatalogue& catalogue, const char* file);

// A cell as an integer, or the fallback when it is "-", empty or not a number.
int32_t Cell_Int(std::string_view cell, int32_t fallback);
double Cell_Real(std::string_view cell, double fallback);
// Splits on one character, keeping empty pieces.
std::vector<std::string> Cell_Split(std::string_view cell, char separator);

struct Catalogue {
    KindRows objects, sprites, backgrounds, sounds, fonts, paths, timelines, scripts, rooms;
    const assettools::AssetTable* placements = nullptr;
};

Catalogue Catalogue_Of(const assettools::AssetCatalogue& catalogue);

} // namespace gamedata
