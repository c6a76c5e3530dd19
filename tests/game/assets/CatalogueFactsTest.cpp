// The game's own catalogue holds facts of the design that earlier versions of the tables got wrong: stated
// indices, parents and skeleton names, assets named in plain text, and the placement of instances.
#include <gtest/gtest.h>

#include "tools/assets/AssetCatalogue.h"

namespace assettools {
namespace {

const AssetCatalogue& Game()
{
    static const AssetCatalogue catalogue = AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    return catalogue;
}

// The cell of the row whose key column holds the key; "(no row)" when there is none.
std::string CellOf(const char* kind, const char* key_column, const std::string& key, const char* column)
{
    const AssetTable* table = Game().Table(*AssetKind_Find(kind));
    if (!table) return "(no table)";
    for (const AssetRow& row : table->rows)
        if (table->Cell(row, key_column) == key) return std::string(table->Cell(row, column));
    return "(no row)";
}

struct Fact {
    const char* kind;
    const char* key; // a name, or a placed instance's id
    const char* column;
    const char* value;
};

class CatalogueFact : public ::testing::TestWithParam<Fact> { };

TEST_P(CatalogueFact, Holds)
{
    const Fact& f = GetParam();
    const char* key_column = std::string_view(f.kind) == "room instance" ? "id" : "name";
    EXPECT_EQ(CellOf(f.kind, key_column, f.key, f.column), f.value) << f.kind << " " << f.key << " " << f.column;
}

const Fact kFacts[] = {
    // Indices that the design states outright.
    {"sprite", "spr_Part_DS_Crystal", "index", "786"},
    {"sprite", "spr_Radar_E2M5a", "index", "844"},
    {"sprite", "spr_Part_3cube", "index", "750"},
    {"sprite", "spr_Part_3cube", "index_from", "given"},
    {"sound", "snd_Impact_Plasma", "index", "84"},
    {"sound", "snd_Impact_Plasma", "index_from", "given"},
    {"background", "bg_Title", "index", "3"},
    {"background", "bg_Title", "index_from", "given"},
    // The debug campaign's test rooms, by the numbers the regions' table gives them.
    {"room", "rm_Test_Ai", "index", "65"},
    {"room", "rm_Test_Combat", "index", "66"},
    {"room", "rm_Test_Bed", "index", "68"},
    {"room", "rm_Track", "index", "69"},
    {"room", "rm_Track", "index_from", "given"},
    // Parents and fields the design gives.
    {"object", "obj_Mine", "parent", "obj_Blockout_Parent"},
    {"object", "obj_Ai_Bullet_Strong", "parent", "obj_Ai_Bullet"},
    {"sprite", "spr_Ship_Wasp", "bones", "Engine0;Engine1;Engine2;Turret0;Turret1;Turret2;Turret3"},
    // The ship variants' sprites centre on the body (an origin at the corner put the box, which a landing base
    // tests, below and right of the ship).
    {"sprite", "spr_Ns_Wasp", "origin_x", "17"},
    {"sprite", "spr_Ns_Wasp", "origin_y", "17"},
    {"sprite", "spr_Ship_Raptor", "origin_y", "38"},
    {"sprite", "spr_Ship_Kite", "origin_x", "9"},
    {"object", "obj_Tut_Message_Touch", "notes", "-"},
    // Assets the design names without backticks, and scripts it defines.
    {"room", "rm_Tutorial_Gamepad", "width", "800"},
    {"script", "audio_reference", "index_from", "assigned"},
    {"script", "hud_thumb_alpha", "source", "04:12.104"},
    // Placed instances: objects named by a section's heading or by the table's object column, positions,
    // scales and rotations.
    {"room instance", "101766", "object", "obj_Asteroid_Emitter"},
    {"room instance", "113404", "object", "obj_Wheel"},
    {"room instance", "113404", "rotation", "22"},
    {"room instance", "121815", "scale_x", "10"},
    {"room instance", "121815", "scale_y", "2"},
    {"room instance", "121815", "rotation", "33"},
    {"room instance", "115534", "x", "1856"},
};

INSTANTIATE_TEST_SUITE_P(Game, CatalogueFact, ::testing::ValuesIn(kFacts));

// The enemy guns turn and push their shots; the runner makes a body only for an instance with a sprite, so
// every physics object of the shots' family names one.
TEST(CatalogueShots, EveryPhysicsShotOfTheEnemyFamilyHasASprite)
{
    const AssetTable& objects = *Game().Table(*AssetKind_Find("object"));
    auto parentOf = [&](std::string_view name) -> std::string {
        for (const AssetRow& row : objects.rows)
            if (objects.Cell(row, "name") == name) return std::string(objects.Cell(row, "parent"));
        return "-";
    };
    int shots = 0;
    for (const AssetRow& row : objects.rows) {
        std::string name(objects.Cell(row, "name"));
        bool inFamily = false;
        for (std::string up = parentOf(name); up != "-" && !inFamily; up = parentOf(up))
            inFamily = up == "obj_Ai_Bullet_Parent";
        if (!inFamily || objects.Cell(row, "physics") != "1") continue;
        ++shots;
        EXPECT_NE(objects.Cell(row, "sprite"), "-") << name;
    }
    EXPECT_GE(shots, 8);
}

} // namespace
} // namespace assettools
