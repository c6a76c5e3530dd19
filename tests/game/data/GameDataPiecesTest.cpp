// The data builder's pieces: object events from function names, placed instances from the catalogue,
// texture-page packing, and the whole build's determinism against the file the ordinary build wrote.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "game/kit/GameFunctions.h"
#include "tools/gamedata/GameData.h"
#include "tools/gamedata/ArtLooks.h"
#include "tools/gamedata/PlaceholderArt.h"
#include "tools/gamedata/ProgramFolder.h"
#include "tools/gamedata/Placements.h"

using namespace gamedata;

namespace {

KindRows Named(const assettools::AssetTable& table)
{
    KindRows rows;
    rows.table = &table;
    for (const assettools::AssetRow& row : table.rows) {
        int32_t index = Cell_Int(table.Cell(row, "index"), -1);
        rows.byIndex.resize(std::max(rows.byIndex.size(), size_t(index) + 1), nullptr);
        rows.byIndex[size_t(index)] = &row;
        rows.indexOf.emplace(std::string(table.Cell(row, "name")), index);
    }
    return rows;
}

const assettools::AssetTable kObjects = assettools::AssetTable_Parse(
    "index\tname\n0\tobj_A\n1\tobj_A_B\n2\tobj_Step\n", "objects.tsv");

} // namespace

TEST(GameDataEvents, NamesGiveObjectTypeSubtypeAndCodeIndex)
{
    KindRows objects = Named(kObjects);
    CodeNames code({"rux_Object_obj_A_Create_0", "rux_Object_obj_A_B_Step_2", "rux_Object_obj_A_Alarm_3",
                    "rux_Object_obj_A_Collision_obj_A_B_0", "rux_Object_obj_A_B_Collision_obj_A_0",
                    "rux_Object_obj_Step_Step_0", "rux_Object_obj_A_KeyRelease_65", "rux_Object_obj_Z_Create_0",
                    "rux_Object_obj_A_Frobnicate_0", "rux_Object_obj_A_Create_x", "rux_Script_obj_A",
                    "Timeline_tl_A_0"});
    struct Expected {
        const char* name;
        int32_t object, type, subtype;
    };
    const Expected expected[] = {
        {"rux_Object_obj_A_Alarm_3", 0, 2, 3},
        {"rux_Object_obj_A_B_Collision_obj_A_0", 1, 4, 0},
        {"rux_Object_obj_A_B_Step_2", 1, 3, 2},
        {"rux_Object_obj_A_Collision_obj_A_B_0", 0, 4, 1},
        {"rux_Object_obj_A_Create_0", 0, 0, 0},
        {"rux_Object_obj_A_KeyRelease_65", 0, 10, 65},
        {"rux_Object_obj_Step_Step_0", 2, 3, 0},
    };
    std::vector<ObjectEventName> events = CodeNames_ObjectEvents(code, objects);
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(events[i].object, expected[i].object);
        EXPECT_EQ(events[i].type, expected[i].type);
        EXPECT_EQ(events[i].subtype, expected[i].subtype);
        EXPECT_EQ(events[i].codeIndex, code.IndexOf(expected[i].name));
    }
}

TEST(GameDataPlacements, IdsObjectsPositionsAndCreationCode)
{
    assettools::AssetTable rooms = assettools::AssetTable_Parse("index\tname\n0\trm_A\n1\trm_B\n", "rooms.tsv");
    assettools::AssetTable placed = assettools::AssetTable_Parse(
        "room\tid\tobject\tx\ty\tscale_x\tscale_y\trotation\tcolour\tcreation_code\tsource\tnotes\n"
        "rm_A\t100007\tobj_A\t10\t20\t2\t3\t90\t-\t1\t-\tcode rux_RoomCC_rm_A_12_Create, runs\n"
        "rm_A\t-\tobj_A_B\t-\t-\t-\t-\t-\t-\t-\t-\t-\n"
        "rm_B\t100002\t-\t5\t5\t-\t-\t-\t-\t-\t-\t-\n"
        "rm_B\t-\tobj_Step\t1\t2\t-\t-\t-\t-\t1\t-\tcode rux_RoomCC_rm_B_13_Create\n"
        "rm_Gone\t100003\tobj_A\t1\t2\t-\t-\t-\t-\t-\t-\t-\n",
        "room_instances.tsv");
    Catalogue catalogue;
    catalogue.objects = Named(kObjects);
    catalogue.rooms = Named(rooms);
    catalogue.placements = &placed;
    CodeNames code({"rux_RoomCC_rm_A_12_Create", "rux_Script_x"});

    auto byRoom = Placements_Of(catalogue, code);
    ASSERT_EQ(byRoom.size(), 2u);
    ASSERT_EQ(byRoom[0].size(), 2u);
    ASSERT_EQ(byRoom[1].size(), 1u); // the row without an object and the unknown room's row are left out
    const datafile::RoomInstanceDef& first = byRoom[0][0];
    EXPECT_EQ(first.id, 100007);
    EXPECT_EQ(first.object, 0);
    EXPECT_EQ(first.x, 10);
    EXPECT_EQ(first.y, 20);
    EXPECT_FLOAT_EQ(first.xscale, 2);
    EXPECT_FLOAT_EQ(first.yscale, 3);
    EXPECT_FLOAT_EQ(first.rotation, 90);
    EXPECT_EQ(first.code, code.IndexOf("rux_RoomCC_rm_A_12_Create"));
    const datafile::RoomInstanceDef& bare = byRoom[0][1];
    EXPECT_EQ(bare.id, 100008); // after the highest id given
    EXPECT_EQ(bare.object, 1);
    EXPECT_EQ(bare.x, 0);
    EXPECT_FLOAT_EQ(bare.xscale, 1);
    EXPECT_EQ(bare.code, -1);
    EXPECT_EQ(byRoom[1][0].id, 100009);
    EXPECT_EQ(byRoom[1][0].code, -1); // named, but not compiled
    EXPECT_EQ(Placements_LastId(catalogue, 100000), 100009);
    EXPECT_EQ(Placements_LastId(catalogue, 200000), 200000);
}

TEST(GameDataArt, PackedImagesStayOnTheirPagesApart)
{
    std::vector<ArtImage> images = {{"a", 1500, 1400}, {"b", 1500, 1400}, {"c", 40, 30}, {"d", 5000, 10},
                                    {"e", 0, 0},       {"f", 700, 700}};
    ArtPages pages = PlaceholderArt_Pack(images, 2048);
    EXPECT_EQ(images[3].width, 2048); // clamped to the page
    EXPECT_EQ(images[4].width, 1);
    EXPECT_GE(pages.pixels.size(), 2u);
    for (size_t i = 0; i < images.size(); ++i) {
        const ArtImage& a = images[i];
        ASSERT_LT(size_t(a.page), pages.pixels.size());
        EXPECT_LE(a.x + a.width, 2048);
        EXPECT_LE(a.y + a.height, 2048);
        for (size_t j = i + 1; j < images.size(); ++j) {
            const ArtImage& b = images[j];
            bool apart = a.page != b.page || a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                         b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << a.name << " and " << b.name;
        }
    }
    // The outline is white, the inside the name's colour, see-through.
    const std::vector<uint8_t>& page = pages.pixels[size_t(images[2].page)];
    auto at = [&](int32_t x, int32_t y) { return &page[(size_t(y) * 2048 + size_t(x)) * 4]; };
    EXPECT_EQ(at(images[2].x, images[2].y)[0], 255);
    EXPECT_EQ(at(images[2].x, images[2].y)[3], 255);
    uint8_t rgb[3];
    PlaceholderArt_Colour("c", rgb);
    EXPECT_EQ(at(images[2].x + 20, images[2].y + 5)[0], rgb[0]);
    EXPECT_EQ(at(images[2].x + 20, images[2].y + 5)[3], kPlaceholderFillAlpha);
}

// What each look leaves to show through, and where a painted button goes.
TEST(GameDataArt, EachLookShowsWhatLiesUnderIt)
{
    auto alpha = [](const std::vector<uint8_t>& rgba, const ArtImage& image, int32_t x, int32_t y) {
        return rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4 + 3];
    };
    ArtImage frame{"spr_X_Button", 200, 40}, dot{"spr_Bullet", 12, 18}, ship{"spr_Ship", 40, 30}, back{"bg_Back", 64, 64};
    frame.look = ArtLook::Frame;
    dot.look = ArtLook::Plain;
    back.look = ArtLook::Backdrop;
    ship.originX = 10;
    ship.originY = 15;
    std::vector<uint8_t> f = PlaceholderArt_Image(frame), d = PlaceholderArt_Image(dot), s = PlaceholderArt_Image(ship),
                         b = PlaceholderArt_Image(back);
    EXPECT_EQ(alpha(f, frame, 100, 20), 0);   // a frame's centre is clear
    EXPECT_EQ(alpha(f, frame, 1, 20), 255);   // its edge is not
    EXPECT_EQ(alpha(d, dot, 6, 9), 255);      // a shot is a dot at its centre
    EXPECT_EQ(alpha(d, dot, 1, 1), 0);
    EXPECT_EQ(alpha(b, back, 30, 30), 255);   // a background is opaque
    // A marked image is its see-through fill inside its outline, with nothing drawn across it (a nose along
    // its zero angle would point the wrong way on the many sprites that face up).
    for (int32_t y = 1; y < 29; ++y)
        for (int32_t x = 1; x < 39; ++x) ASSERT_EQ(alpha(s, ship, x, y), kPlaceholderFillAlpha) << x << "," << y;
    EXPECT_EQ(alpha(s, ship, 0, 15), 255);
    // A zone is painted opaque with its label, whatever the look.
    datafile::FontImage font;
    std::string error;
    ASSERT_TRUE(datafile::FontArt_Render(datafile::FontArt_FacePath(true), 14, &font, &error)) << error;
    frame.zones = {{100, 0, 200, 40, "GO"}};
    std::vector<uint8_t> z = PlaceholderArt_Image(frame, ArtFonts{&font, &font});
    EXPECT_EQ(alpha(z, frame, 150, 3), 255);
    EXPECT_EQ(alpha(z, frame, 50, 20), 0);
    int white = 0;
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 104; x < 196; ++x)
            if (z[(size_t(y) * 200 + size_t(x)) * 4] > 240 && y > 3 && y < 36) ++white;
    EXPECT_GT(white, 20); // the label's letters
}

TEST(GameDataArt, NamesGiveTheLooks)
{
    const struct {
        const char* name;
        int32_t width, height;
        ArtLook look;
    } cases[] = {
        {"spr_MM_Button", 294, 28, ArtLook::Frame},       {"spr_Ship_Select", 172, 64, ArtLook::Frame},
        {"spr_Menu_Pointer", 12, 12, ArtLook::Painted},
        // The panels the code writes on are painted filled (AuthoredArt.PanelsTheCodeWritesOnAreFilled).
        {"spr_Pause_Menu", 512, 380, ArtLook::Painted}, {"spr_Camp_Message_Base", 776, 512, ArtLook::Painted},
        {"spr_Bullet", 12, 18, ArtLook::Plain},           {"spr_Explo_Flash", 32, 32, ArtLook::Plain},
        {"spr_Ship_Wasp", 29, 33, ArtLook::Marked},       {"spr_Turret_Gun", 32, 32, ArtLook::Marked},
        // Sprites with painters of their own, by name and by the start of a name.
        {"spr_IM_Fade", 224, 140, ArtLook::Painted}, {"spr_IM_But_K", 117, 51, ArtLook::Painted},
        {"spr_RoundTarget_Small", 32, 32, ArtLook::Painted},
        {"spr_Reg_Cer_2", 32, 32, ArtLook::Painted},
    };
    for (const auto& c : cases) EXPECT_EQ(int(ArtLooks_OfSprite(c.name, c.width, c.height)), int(c.look)) << c.name;
    std::vector<ArtZone> launch = ArtLooks_ClickZones("spr_Main_Screen_Control_Right", 337, 720);
    ASSERT_EQ(launch.size(), 1u);
    // The launch zone tested in the room, (1000, 625) to (1273, 720), on the wall placed with its left at 943.
    EXPECT_EQ(launch[0].x1, 57);
    EXPECT_EQ(launch[0].y1, 625);
    EXPECT_EQ(launch[0].x2, 330);
    EXPECT_TRUE(ArtLooks_ClickZones("spr_Ship_Wasp", 29, 33).empty());
    // A message box's button is labelled before the cost the code writes 264 pixels in.
    std::vector<ArtZone> mission = ArtLooks_ClickZones("spr_Camp_Launch_Mission", 344, 64);
    ASSERT_EQ(mission.size(), 1u);
    EXPECT_LE(mission[0].x2, 264);
    EXPECT_EQ(mission[0].label, "Launch mission");
}

// No placeholder carries its sprite's name: a label font given, the images are drawn as without one.
TEST(GameDataArt, NoNameIsWrittenOnAPlaceholder)
{
    datafile::FontImage label;
    std::string error;
    ASSERT_TRUE(datafile::FontArt_Render(datafile::FontArt_FacePath(false), 6, &label, &error)) << error;
    std::vector<ArtImage> plain = {{"WWW", 60, 20}, {"spr_X_Panel", 60, 60}, {"bg_Back", 64, 64}};
    plain[1].look = ArtLook::Frame;
    plain[2].look = ArtLook::Backdrop;
    std::vector<ArtImage> named = plain;
    ArtPages without = PlaceholderArt_Pack(plain, 256), with = PlaceholderArt_Pack(named, 256, ArtFonts{&label});
    EXPECT_TRUE(without.pixels == with.pixels);
}

// A result screen's title card says its result across its middle, in the buttons' letters, and under it
// that a click goes on; a stage card, shown while a mission's room fades in or out, names its stage across
// its middle; neither has a nose through it (it does not turn); other images say nothing.
TEST(GameDataArt, TheTitleCardsSayWhatTheyAreAcrossTheirMiddle)
{
    EXPECT_EQ(ArtLooks_Caption("spr_MissionAccomplished"), "Mission accomplished\nClick to continue");
    EXPECT_EQ(ArtLooks_Caption("spr_MissionFailed"), "Mission failed\nClick to continue");
    for (int stage = 1; stage <= 5; ++stage)
        EXPECT_EQ(ArtLooks_Caption("spr_Stage_" + std::to_string(stage)), "Stage " + std::to_string(stage));
    EXPECT_EQ(ArtLooks_Caption("spr_Stage_B"), "Bonus stage");
    EXPECT_EQ(ArtLooks_Caption("spr_Stage_S"), "Secret stage");
    EXPECT_EQ(ArtLooks_Caption("spr_Ship_Wasp"), "");
    datafile::FontImage button;
    std::string error;
    ASSERT_TRUE(datafile::FontArt_Render(datafile::FontArt_FacePath(true), 14, &button, &error)) << error;
    const struct {
        const char* name;
        int32_t width, height;
        int32_t letters;      // the least pixels of letters
        int32_t across, down; // how far from the middle they may lie
    } cards[] = {{"spr_MissionAccomplished", 592, 118, 300, 146, 32}, {"spr_Stage_2", 270, 50, 60, 60, 14}};
    for (const auto& c : cards) {
        SCOPED_TRACE(c.name);
        std::vector<ArtImage> card = {{c.name, c.width, c.height}};
        card[0].originX = c.width / 2, card[0].originY = c.height / 2;
        card[0].caption = ArtLooks_Caption(card[0].name);
        ArtPages pages = PlaceholderArt_Pack(card, 1024, ArtFonts{nullptr, &button});
        int letters = 0, lettersOffMiddle = 0, nose = 0;
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = 0; x < c.width; ++x) {
                const uint8_t* p = &pages.pixels[0][(size_t(y) * 1024 + size_t(x)) * 4];
                bool inside = x > 0 && y > 0 && x < c.width - 1 && y < c.height - 1; // the outline is white too
                if (inside && p[0] > 200 && p[1] > 200 && p[2] > 200) {
                    ++letters;
                    if (std::abs(y - c.height / 2) > c.down || std::abs(x - c.width / 2) > c.across) ++lettersOffMiddle;
                }
                if (p[0] > 200 && p[1] > 200 && p[2] < 80) ++nose;
            }
        EXPECT_GT(letters, c.letters);
        EXPECT_EQ(lettersOffMiddle, 0);
        EXPECT_EQ(nose, 0);
    }
}

TEST(GameDataBuild, TwoBuildsAndTheBuiltFileAreByteIdentical)
{
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    ASSERT_TRUE(loaded.missing.empty());
    Catalogue catalogue = Catalogue_Of(loaded);
    std::vector<std::string> names;
    for (const CompiledFunctionRecord& record : kit::FunctionTable()) names.emplace_back(record.name);
    CodeNames code(names);
    std::vector<uint8_t> first = GameData_Build(catalogue, code);
    std::vector<uint8_t> second = GameData_Build(catalogue, code);
    EXPECT_TRUE(first == second);
    std::ifstream in(VEXA_BINARY_DIR "/game/data.win", std::ios::binary);
    std::vector<uint8_t> built((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(built == first) << "build/game/data.win is not what the builder makes now";
}

TEST(GameDataBuild, TheBuildWroteTheProgramFolder)
{
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    for (const auto& [path, bytes] : ProgramFolder_Files(Catalogue_Of(loaded))) {
        std::ifstream in(VEXA_BINARY_DIR "/game/" + path, std::ios::binary);
        EXPECT_TRUE(in.good()) << path << " is missing";
        std::string built((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(built, bytes) << path << " is not what the builder makes now";
    }
}
