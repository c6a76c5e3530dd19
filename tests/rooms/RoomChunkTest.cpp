// The ROOM chunk: records read field by field, running copies built from them, corrupt chunks refused.
#include "tests/rooms/RoomTestSupport.h"

#include "runner/assets/Background.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/shell/gameload/GameRun.h"

using datafile::RoomDef;

namespace {

class RoomChunk : public RoomWorld {};

TEST_F(RoomChunk, ReadsSettingsBackgroundsViewsInstancesTilesAndCodes)
{
    // Background 4 of 640 by 360: a stretched slot of it is scaled to the room.
    Background_DeleteAll();
    for (int i = 0; i < 5; ++i) Background_AddEmpty();
    Background_Get(4)->CreateColour(640, 360, 0, false);
    RoomDef hall = Def("rm_hall");
    hall.caption = "The Hall";
    hall.width = 1280, hall.height = 720, hall.speed = 60;
    hall.persistent = true;
    hall.colour = 0x123456;
    hall.showColour = false;
    hall.code = 3;
    hall.flags = 0x2;
    hall.backgrounds[1] = {true, true, 4, 10, 20, false, true, 2, -3, true};
    hall.views[0] = {true, 1, 2, 300, 200, 5, 6, 600, 400, 64, 48, 8, 9, 2};
    datafile::RoomInstanceDef placed;
    placed.x = 32, placed.y = 48, placed.object = 1, placed.id = 100123, placed.code = 7;
    placed.xscale = 2, placed.yscale = -1, placed.colour = 0x800000FF, placed.rotation = 90;
    datafile::RoomInstanceDef noObject;
    noObject.object = -1, noObject.id = 100124;
    hall.instances = {placed, noObject};
    datafile::RoomTileDef tile;
    tile.x = 5, tile.y = 6, tile.background = 2, tile.left = 16, tile.top = 32, tile.depth = 900, tile.id = 10000007;
    tile.colour = 0x40FFFFFF;
    hall.tiles = {tile};
    RoomDef gap;
    gap.present = false;
    AddObject(1, -1, 15);
    ASSERT_TRUE(Load({Def("rm_start"), gap, hall}));

    EXPECT_EQ(Room_Number(), 3);
    EXPECT_FALSE(Room_Exists(1));
    EXPECT_STREQ(Room_GetName(1), "<undefined>");
    EXPECT_STREQ(Room_GetName(2), "rm_hall");
    EXPECT_EQ(Room_Find("rm_hall"), 2);
    EXPECT_EQ(Room_Find("RM_HALL"), -1);

    CRoom* room = Room_Data(2);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->hasCaption);
    EXPECT_EQ(room->caption, "The Hall");
    EXPECT_FALSE(Room_Data(0)->hasCaption);
    EXPECT_EQ(room->width, 1280);
    EXPECT_EQ(room->speed, 60);
    EXPECT_TRUE(room->persistent);
    EXPECT_EQ(room->colour, 0x123456u);
    EXPECT_FALSE(room->showColour);
    ASSERT_NE(room->creationCode, nullptr);
    EXPECT_EQ(room->creationCode->index, 3);
    // Flags 0x2: views off, the window cleared, the display buffer cleared.
    EXPECT_FALSE(room->viewsEnabled);
    EXPECT_TRUE(room->clearWindow);
    EXPECT_TRUE(room->clearDisplayBuffer);

    const RoomBackgroundSlot& slot = room->backgrounds[1];
    EXPECT_TRUE(slot.visible && slot.foreground && slot.vtiled);
    EXPECT_FALSE(slot.htiled);
    EXPECT_EQ(slot.index, 4);
    EXPECT_EQ(slot.x, 10);
    EXPECT_EQ(slot.vspeed, -3);
    EXPECT_EQ(slot.xscale, 2); // stretched: 1280 / 640 and 720 / 360
    EXPECT_EQ(slot.yscale, 2);
    EXPECT_EQ(room->backgrounds[0].xscale, 1);

    const RoomView& view = room->views[0];
    EXPECT_TRUE(view.visible);
    EXPECT_EQ(view.wview, 300);
    EXPECT_EQ(view.hport, 400);
    EXPECT_EQ(view.hborder, 64);
    EXPECT_EQ(view.vspeed, 9);
    EXPECT_EQ(view.object, 2);

    ASSERT_EQ(room->instanceRecords.size(), 2u);
    ASSERT_NE(room->instanceRecords[0].creationCode, nullptr);
    EXPECT_EQ(room->instanceRecords[0].creationCode->index, 7);
    EXPECT_EQ(room->instanceRecords[1].creationCode, nullptr);

    // Entering the room makes the placed instance (not the one without an object) and the tile.
    CRoom* running = Enter(2);
    EXPECT_EQ(running->Active().count, 1);
    CInstance* instance = Instance_FindById(100123);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance, RoomList_Active().head);
    EXPECT_EQ(instance->x, 32);
    EXPECT_EQ(instance->depth, 15);
    EXPECT_EQ(instance->image_xscale, 2);
    EXPECT_EQ(instance->image_yscale, -1);
    EXPECT_EQ(instance->image_blend, 255u);
    EXPECT_FLOAT_EQ(instance->image_alpha, 128.0f / 255.0f);
    EXPECT_EQ(instance->image_angle, 90);
    EXPECT_EQ(instance->creationCode, room->instanceRecords[0].creationCode);
    EXPECT_EQ(running->idsToCreate, std::vector<int32_t>{100123});
    ASSERT_EQ(running->tiles.size(), 1u);
    EXPECT_EQ(running->tiles[0].depth, 900);
    EXPECT_EQ(running->tiles[0].blend, 0xFFFFFF);
    EXPECT_FLOAT_EQ(running->tiles[0].alpha, 64.0f / 255.0f);
    EXPECT_EQ(running->creationCode, room->creationCode);
    Background_DeleteAll();
}

// Patches one word of the built file (at an offset from the first room record) and expects the load to fail.
struct Corruption {
    const char* what;
    int32_t recordWord; // word index in the record; -1: the chunk's room count, -2: the first record offset
    uint32_t value;
};

TEST_F(RoomChunk, CorruptOrTruncatedChunksAreRefused)
{
    RoomDef room = Def("rm_a");
    room.instances.resize(2);
    room.tiles.resize(1);
    const Corruption cases[] = {
        {"room count past the chunk", -1, 1000},
        {"record offset past the file", -2, 0x7FFFFFF0},
        {"name offset past the file", 0, 0xFFFFFF00},
        {"background list past the file", 10, 0x7FFFFFF0},
        {"view list past the file", 11, 0xFFFFFFFC},
        {"instance list past the file", 12, 0x7FFFFFF0},
        {"tile list past the file", 13, 0x7FFFFFF0},
    };
    for (const Corruption& c : cases) {
        SCOPED_TRACE(c.what);
        ChunkBody body = Build({room});
        uint32_t record;
        std::memcpy(&record, bytes_.data() + body.offset + 4, 4);
        size_t at = c.recordWord == -1 ? body.offset : c.recordWord == -2 ? body.offset + 4 : record + 4 * c.recordWord;
        std::memcpy(bytes_.data() + at, &c.value, 4);
        EXPECT_FALSE(Room_Load(Chunk_ToDataChunk(body)));
        Room_FreeAll();
    }

    // A list whose count runs past the file, and records that lie beyond a file cut short.
    ChunkBody body = Build({room});
    uint32_t record, list;
    std::memcpy(&record, bytes_.data() + body.offset + 4, 4);
    std::memcpy(&list, bytes_.data() + record + 48, 4);
    uint32_t huge = 0x40000000;
    std::memcpy(bytes_.data() + list, &huge, 4);
    EXPECT_FALSE(Room_Load(Chunk_ToDataChunk(body)));
    body = Build({room});
    body.fileSize = record + 40; // the record's own words end past the file
    EXPECT_FALSE(Room_Load(Chunk_ToDataChunk(body)));
    body = Build({room});
    EXPECT_TRUE(Room_Load(Chunk_ToDataChunk(body)));
}

TEST_F(RoomChunk, TheWalkHandsTheChunkToTheRoomLoader)
{
    Build({Def("rm_a"), Def("rm_b")});
    EXPECT_TRUE(Runner_ProcessChunks(bytes_.data(), bytes_.size()));
    EXPECT_EQ(Room_Find("rm_b"), 1);

    bytes_[Body().offset] = 0xFF; // a room count past the chunk fails the load
    EXPECT_FALSE(Runner_ProcessChunks(bytes_.data(), bytes_.size()));
}

} // namespace
