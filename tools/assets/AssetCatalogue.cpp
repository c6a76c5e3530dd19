// The kinds of the asset catalogue and loading the catalogue folder.
#include "tools/assets/AssetCatalogue.h"

#include <fstream>
#include <sstream>

namespace assettools {

// Loads a folder of tab-separated tables into one AssetCatalogue, driven by this fixed array. An
// entry's file name is both the path to read and the key its parsed table is stored under, so
// Table() can find it again from the kind. AssetCatalogue_Load tries each entry, lists those it
// can't read in `missing` and carries on, then passes not_assets.txt to its parser. The checks
// also look up some kinds and files by literal text, such as "room instance" and "objects.tsv", so
// a renamed entry must be changed there too.
const AssetKind kAssetKinds[] = {
    {"object", "objects.tsv", "obj_",
     "index\tname\tparent\tsprite\tmask\tdepth\tvisible\tsolid\tpersistent\tphysics\tsensor\tshape\tshape_points\t"
     "density\trestitution\tgroup\tlinear_damping\tangular_damping\tfriction\tkinematic\tawake\tindex_"
     "from\tsource\tnotes",
     true},
    {"sprite", "sprites.tsv", "spr_",
     "index\tname\twidth\theight\torigin_x\torigin_y\tframes\tkind\tbones\tslots\tskins\tanimations\tindex_"
     "from\tsource\tnotes",
     true},
    {"background", "backgrounds.tsv", "bg_", "index\tname\twidth\theight\tindex_from\tsource\tnotes", true},
    {"sound", "sounds.tsv", "snd_", "index\tname\tkind\tindex_from\tsource\tnotes", true},
    {"font", "fonts.tsv", "fnt_", "index\tname\tface\tsize\tbold\titalic\tindex_from\tsource\tnotes", true},
    {"path", "paths.tsv", "pt_", "index\tname\tclosed\tsmooth\tprecision\tpoints\tindex_from\tsource\tnotes", true},
    {"timeline", "timelines.tsv", "tl_", "index\tname\tmoments\tindex_from\tsource\tnotes", true},
    {"script", "scripts.tsv", "", "index\tname\tindex_from\tsource\tnotes", true},
    {"room", "rooms.tsv", "rm_",
     "index\tname\twidth\theight\tspeed\tpersistent\tphysics\tgravity_x\tgravity_y\tpixel_to_metre\tviews\t"
     "creation_code\tindex_from\tsource\tnotes",
     true},
    {"room instance", "room_instances.tsv", "",
     "room\tid\tobject\tx\ty\tscale_x\tscale_y\trotation\tcolour\tcreation_code\tsource\tnotes", false},
};
const size_t kAssetKindCount = sizeof(kAssetKinds) / sizeof(kAssetKinds[0]);

const AssetKind* AssetKind_Find(std::string_view kind)
{
    for (size_t i = 0; i < kAssetKindCount; ++i)
        if (kind == kAssetKinds[i].kind) return &kAssetKinds[i];
    return nullptr;
}

const AssetTable* AssetCatalogue::Table(const AssetKind& kind) const
{
    // The pointer returned leads into the map, so it holds only while the catalogue lives and
    // keeps that entry.
    auto it = tables.find(kind.file);
    return it == tables.end() ? nullptr : &it->second;
}

std::set<std::string> AssetCatalogue::AllNames() const
{
    std::set<std::string> names;
    for (size_t i = 0; i < kAssetKindCount; ++i) {
        // Unnamed kinds and tables that were not found both end up as null here and are skipped
        // together.
        const AssetTable* table = kAssetKinds[i].named ? Table(kAssetKinds[i]) : nullptr;
        if (!table) continue;
        for (const AssetRow& row : table->rows) names.emplace(table->Cell(row, "name"));
    }
    return names;
}

void AssetCatalogue_ParseNotAssets(std::string_view text, AssetCatalogue& catalogue)
{
    catalogue.has_not_assets = true;
    int line_no = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::vector<std::string> cells = AssetTable_SplitCells(text.substr(start, end - start));
        // Steps past the newline. Without a final newline, end is text.size() and start lands one
        // beyond it, which also ends the loop.
        start = end + 1;
        // Counted before blank and '#' lines are skipped, so the reported number matches the line
        // in the file.
        ++line_no;
        // Read before any size check: AssetTable_SplitCells has to give at least one cell even for
        // an empty line.
        const std::string& name = cells[0];
        if (name.empty() || name[0] == '#') continue;
        std::string where = "not_assets.txt:" + std::to_string(line_no) + ": ";
        // A name without a reason is reported but not stored. Of two lines with reasons for one
        // name, the first reason stays.
        if (cells.size() < 2 || cells[1].empty())
            catalogue.not_asset_problems.push_back(where + name + " has no reason");
        else if (!catalogue.not_assets.emplace(name, cells[1]).second)
            catalogue.not_asset_problems.push_back(where + name + " is listed twice");
    }
}

AssetCatalogue AssetCatalogue_Load(const std::string& folder)
{
    AssetCatalogue catalogue;
    catalogue.folder = folder;
    for (size_t i = 0; i < kAssetKindCount; ++i) {
        AssetTable table;
        std::string error;
        if (AssetTable_Read(folder + "/" + kAssetKinds[i].file, table, error))
            catalogue.tables.emplace(kAssetKinds[i].file, std::move(table));
        else
            catalogue.missing.push_back(kAssetKinds[i].file);
    }
    std::ifstream in(folder + "/not_assets.txt", std::ios::binary);
    // The file is optional: when it can't be opened, has_not_assets stays false and nothing is
    // reported.
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        AssetCatalogue_ParseNotAssets(text.str(), catalogue);
    }
    return catalogue;
}

} // namespace assettools
