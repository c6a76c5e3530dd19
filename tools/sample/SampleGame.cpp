// The bundled sample game: sprites and a background on one texture page, the title's fonts on another, three
// objects, two rooms.
#include "tools/sample/SampleGame.h"
#include "tools/sample/SampleTitle.h"

#include "tools/datafile/BackgroundChunkWriter.h"
#include "tools/datafile/GeneralChunkWriter.h"
#include "tools/datafile/ImageWriter.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/datafile/RoomChunkWriter.h"
#include "tools/datafile/SpriteChunkWriter.h"
#include "tools/datafile/TexturePageChunkWriter.h"

#include <png.h>

#include <cstdlib>

namespace sample {
namespace {

// Draws the ship, rock and checker side by side on one page, then fills the records that describe
// sprites, objects and rooms and hands them to the chunk writers. Records refer to each other by
// position in their lists, so the order of the objects, rooms, page entries and texture pages in
// BuildSample must agree with the indices used by Placed, FirstRoom and the title's functions. The
// page helpers share one buffer layout: three cells of 32 pixels, 96 pixels to a row.
constexpr int kPageWidth = 3 * kSpriteSize, kPageHeight = kSpriteSize;

// Takes x across the whole page, not within a cell, and expects a pixel inside it, since nothing
// is clipped: (32, 1) lands at byte (96 + 32) * 4 = 512. The bytes go out as R, G, B, A, so
// 0xFF40E0F0 is stored as 40 E0 F0 FF.
void Put(std::vector<uint8_t>* rgba, int x, int y, uint32_t argb)
{
    uint8_t* at = &(*rgba)[(size_t(y) * kPageWidth + x) * 4];
    at[0] = uint8_t(argb >> 16);
    at[1] = uint8_t(argb >> 8);
    at[2] = uint8_t(argb);
    at[3] = uint8_t(argb >> 24);
}

// One page: the ship (a diamond), the rock (a square with a dark rim) and the background tile (a checker).
std::vector<uint8_t> PagePng()
{
    // Zero means transparent, which is what the ship's cell keeps outside the diamond; the other
    // two cells are painted in full.
    std::vector<uint8_t> rgba(size_t(kPageWidth) * kPageHeight * 4, 0);
    const int half = kSpriteSize / 2;
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            if (abs(x - half) + abs(y - half) <= half) Put(&rgba, x, y, kShipColour);
            bool rim = x < 2 || y < 2 || x >= kSpriteSize - 2 || y >= kSpriteSize - 2;
            Put(&rgba, kSpriteSize + x, y, rim ? 0xFF603010u : kRockColour);
            // Light where x and y fall in the same half: (0, 0) is light, (16, 0) dark and (16,
            // 16) light again. Opposite edges differ, so the checker runs on unbroken when the
            // tile repeats.
            bool light = (x < half) == (y < half);
            Put(&rgba, 2 * kSpriteSize + x, y, light ? kBackgroundLight : kBackgroundDark);
        }
    return datafile::EncodePng(kPageWidth, kPageHeight, rgba, PNG_FORMAT_RGBA);
}

datafile::SpriteDef Sprite(const char* name, const datafile::Label& page)
{
    datafile::SpriteDef sprite;
    sprite.name = name;
    sprite.width = sprite.height = kSpriteSize;
    // The box's right and bottom name the last pixel, 31, not the size, 32.
    sprite.bboxRight = sprite.bboxBottom = kSpriteSize - 1;
    sprite.frames = {datafile::FrameRef::to(page)};
    return sprite;
}

// A box body over the whole sprite; density 0 makes it static. Bodies of one positive group collide with
// no Collision event between their objects.
datafile::ObjectDef PhysicsObject(const char* name, int32_t sprite, float density)
{
    datafile::ObjectDef object;
    object.name = name;
    object.sprite = sprite;
    object.usesPhysics = true;
    object.shape = 1;
    object.group = 1;
    object.density = density;
    object.restitution = 1.0f; // a ship keeps bouncing on its rock
    // Without damping nothing slows a body between bounces, which full restitution alone would not
    // ensure.
    object.linearDamping = object.angularDamping = 0;
    const float size = float(kSpriteSize);
    object.points = {{0, 0}, {size, 0}, {size, size}, {0, size}};
    return object;
}

// The object is an index into the list BuildSample gives writeObjectChunk: 0 the ship, 1 the rock,
// 2 the title. Callers keep the ids distinct across both rooms.
datafile::RoomInstanceDef Placed(int32_t object, int32_t id, int32_t x, int32_t y)
{
    datafile::RoomInstanceDef placed;
    placed.object = object;
    placed.id = id;
    placed.x = x;
    placed.y = y;
    return placed;
}

datafile::RoomDef FirstRoom()
{
    datafile::RoomDef room;
    room.name = "rm_sample_title";
    room.caption = "Vexa Sample";
    room.speed = 60;
    room.code = 1000000; // past the end of any game's function table: runs nothing
    room.physics = true;
    room.gravityY = 10;
    // At this scale a 32-pixel body is 1.6 metres wide, and the ship starting at y 80 has its
    // lower edge at 112, so it falls 288 pixels, or 14.4 metres, to the rock.
    room.metresPerPixel = 0.05f;
    datafile::RoomBackgroundDef& ground = room.backgrounds[0];
    ground.visible = true;
    ground.index = 0;
    ground.hspeed = 1; // the tiles scroll left to right
    int32_t id = 100001;
    // One index reads both arrays, so kShipY needs an entry for each one in kRockX. The three
    // pairs use ids 100001 to 100006, which leaves 100007 for the title; the second room goes on
    // from 100008.
    for (size_t i = 0; i < std::size(kRockX); ++i) {
        room.instances.push_back(Placed(1, id++, kRockX[i], kRockY));
        room.instances.push_back(Placed(0, id++, kRockX[i], kShipY[i]));
    }
    room.instances.push_back(Placed(2, id, 0, 0));
    return room;
}

} // namespace

bool BuildSample(datafile::DataFileWriter& file, std::string* error)
{
    TitleFonts title;
    // Made before anything is added to the writer, so a font that cannot be read leaves the writer
    // as it was. The 1 is the fonts' place in the texture chunk below.
    if (!TitleFonts_Make(1, &title, error)) return false;

    datafile::GeneralDef general;
    general.gameName = "Vexa Sample";
    general.displayName = "Vexa Sample";
    general.projectName = "VexaSample";
    general.width = 640;
    general.height = 480;
    general.roomOrder = {0, 1};
    general.lastInstanceId = 100010;

    datafile::ObjectDef ship = PhysicsObject("obj_sample_ship", 0, 0.5f);
    ship.depth = -10;
    datafile::ObjectDef rock = PhysicsObject("obj_sample_rock", 1, 0);
    rock.solid = true;

    datafile::RoomDef field;
    field.name = "rm_sample_field";
    field.speed = 60;
    field.instances = {Placed(0, 100008, 64, 64), Placed(1, 100009, 320, 200)};

    datafile::writeGeneralChunk(file, general);
    datafile::writeOptionsChunk(file, datafile::OptionsDef{});
    datafile::writeLanguageChunk(file, datafile::LanguageDef{});
    // The sprite, background and font records point at texture-page records written later in the file.
    auto& sprites = file.chunk("SPRT");
    auto& backgrounds = file.chunk("BGND");
    auto& fonts = file.chunk("FONT");
    // The 0 given to TitleObject is the code entry that WriteTitleCode fills.
    datafile::writeObjectChunk(file, {ship, rock, TitleObject(0)});
    datafile::writeRoomChunk(file, {FirstRoom(), field});
    WriteTitleCode(file);
    const int16_t s = int16_t(kSpriteSize);
    std::vector<datafile::TexturePageEntryDef> entries = {
        {0, 0, s, s, 0, 0, s, s, s, s, 0}, {s, 0, s, s, 0, 0, s, s, s, s, 0}, {int16_t(2 * s), 0, s, s, 0, 0, s, s, s, s, 0}};
    entries.insert(entries.end(), title.entries.begin(), title.entries.end());
    // The uses below count on one label per entry in the same order: 0 the ship, 1 the rock, 2 the
    // tile, and from 3 on the fonts.
    std::vector<datafile::Label> pages = datafile::writeTexturePageChunk(file, entries);
    datafile::writeTextureChunk(file, {{0, PagePng()}, {0, title.pagePng}});
    datafile::fillSpriteChunk(sprites, {Sprite("spr_sample_ship", pages[0]), Sprite("spr_sample_rock", pages[1])});
    datafile::BackgroundDef tile;
    tile.name = "bg_sample_tiles";
    tile.page = datafile::FrameRef::to(pages[2]);
    datafile::fillBackgroundChunk(backgrounds, {tile});
    TitleFonts_Place(&title, {pages.begin() + 3, pages.end()});
    datafile::fillFontChunk(fonts, title.fonts);
    return true;
}

} // namespace sample
