// Saved games: the header, the globals and every running room round-trip; bad saves and queues are refused.
#include "tests/rooms/RoomTestSupport.h"

#include "runner/core/GameState.h"
#include "runner/core/SaveStream.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/instance/InstanceState.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/input/InputState.h"
#include "runner/shell/saves/SavedGame.h"
#include "tests/core/ValueTestSupport.h"
#include "runner/shell/ShellState.h"

namespace {

// Checks that a saved game written to bytes or to a buffer brings the same state back, and that
// unusable saves and load requests are turned down. The fixture loads four rooms, of which room 1
// is persistent, and two objects. A round trip builds up state, writes it, disturbs the running
// game and then reads the record back. Reading happens directly through Game_ReadSave, or in two
// stages, where a load is queued first and Game_ApplyQueuedLoad carries it out. Rooms, builtins,
// globals, buffers and virtual buttons are process-wide, so tests share them and teardown has to
// clear what they leave.
class SavedGame : public RoomWorld {
protected:
    void SetUp() override
    {
        RoomWorld::SetUp();
        AddObject(0);
        AddObject(1, -1, 5);
        std::vector<datafile::RoomDef> rooms;
        for (const char* name : {"rm_0", "rm_1", "rm_2", "rm_3"}) rooms.push_back(Def(name));
        rooms[1].persistent = true;
        ASSERT_TRUE(Load(rooms));
    }
    void TearDown() override
    {
        // A load still queued here would make the next test's Game_LoadFromBuffer be refused as
        // already queued.
        Game_ClearQueuedLoad();
        Buffer_ResetTable();
        VirtualButtons_Free();
        RoomWorld::TearDown();
    }
};

TEST_F(SavedGame, RoundTripsHeaderGlobalsAndEveryRunningRoom)
{
    // A persistent room visited earlier keeps an instance; room 3 is current with two instances and a tile.
    CRoom* kept = Enter(1);
    CInstance* away = kept->CreateInstance(5, 6, 0);
    // Ids are kept as plain numbers because Room_FreeRunning below ends the rooms these pointers
    // came from; after the load the instances are looked up by id.
    int32_t keptId = away->id;
    Object_Get(0)->RemoveInstance(away); // as a persistent room keeps it while the game is elsewhere
    // Together with the line above this leaves the instance in room 1's own list but unreachable
    // by id, the state the last checks expect back.
    RoomList_RemoveFromIdHash(away);
    CRoom* room3 = Enter(3);
    room3->caption = "three", room3->hasCaption = true;
    room3->backgrounds[2].index = 9;
    room3->views[4].xport = 17;
    CInstance* a = room3->CreateInstance(10, 20, 1);
    CInstance* b = room3->CreateInstance(30, 40, 0);
    int32_t aId = a->id;
    ScriptValue seven = Value_MakeReal(7);
    *a->GetVariableSlot(1) = seven;
    // The request and ApplyActivations both come before the save, so b is written as inactive:
    // afterwards one instance is active (a) and one inactive (b).
    RoomList_SetActive(b, false);
    room3->ApplyActivations();
    RoomTile tile;
    tile.depth = 12;
    room3->AddTile(tile);
    g_Instance.builtins.score = 1234;
    Value_SetString(&g_Instance.builtins.captionLives.value, "Ships: ");
    g_Shell.globals.stepCounter = 99;
    Variable_GlobalObject()->slots[0] = seven;
    // Read after the last instance to be saved is made; the load must restore this value although
    // room 2 makes another instance in between.
    int32_t lastId = Room_GetLastInstanceID();

    SaveWriter out;
    Game_WriteSave(out);

    // Move on: another room, other values.
    Room_FreeRunning();
    Enter(2)->CreateInstance(1, 1, 0);
    g_Instance.builtins.score = 0;
    Value_SetString(&g_Instance.builtins.captionLives.value, "");
    ScriptValue zero = Value_MakeReal(0);
    Variable_GlobalObject()->slots[0] = zero;

    SaveReader in(out.Bytes().data(), out.Bytes().size());
    ASSERT_TRUE(Game_ReadSave(in));
    // Reading must use up exactly what was written; a field written but not read, or the reverse,
    // would show here.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(Room_CurrentIndex(), 3);
    EXPECT_EQ(g_Instance.builtins.roomCurrent, 3);
    CRoom* current = Room_Current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->caption, "three");
    EXPECT_EQ(current->backgrounds[2].index, 9);
    EXPECT_EQ(current->views[4].xport, 17);
    EXPECT_EQ(current->tiles.size(), 1u);
    // Room 2 was running just before the load but is not in the record, so loading replaces the
    // running rooms instead of adding to them.
    EXPECT_EQ(Room_Running(2), nullptr);
    EXPECT_EQ(g_Instance.builtins.score, 1234);
    EXPECT_STREQ(Value_GetStringText(&g_Instance.builtins.captionLives.value), "Ships: ");
    EXPECT_EQ(g_Shell.globals.stepCounter, 99);
    EXPECT_EQ(Room_GetLastInstanceID(), lastId);

    CInstance* loadedA = Instance_FindById(aId);
    ASSERT_NE(loadedA, nullptr);
    EXPECT_EQ(loadedA->x, 10);
    EXPECT_EQ(loadedA->object_index, 1);
    EXPECT_EQ(loadedA->GetVariableSlot(1)->real, 7);
    // Object 1's own instance list is rebuilt too, holding the loaded a.
    EXPECT_EQ(Object_Get(1)->instances.count, 1);
    EXPECT_EQ(RoomList_Active().count, 1);
    EXPECT_EQ(RoomList_Inactive().count, 1);
    EXPECT_EQ(Object_Get(0)->instances.count, 0); // the deactivated one and the kept one are not listed
    EXPECT_EQ(Variable_GlobalObject()->slots[0].real, 7);

    // The persistent room comes back with its instance, outside the id hash until it is entered.
    ASSERT_NE(Room_Running(1), nullptr);
    ASSERT_EQ(Room_Running(1)->Active().count, 1);
    EXPECT_EQ(Room_Running(1)->Active().head->id, keptId);
    EXPECT_EQ(Instance_FindById(keptId), nullptr);
}

TEST_F(SavedGame, RoundTripsTheVirtualButtons)
{
    Enter(0);
    VirtualButtons_Create();
    VirtualButton& button = g_Input.devices.virtualButtons.slots[3];
    button.flags = VIRTUAL_BUTTON_VISIBLE;
    button.left = 10, button.top = 20, button.right = 74, button.bottom = 52, button.key = 65, button.mouseButton = 2;
    SaveWriter out;
    Game_WriteSave(out);

    // With the buttons freed, the values checked in slot 3 have to come from the record.
    VirtualButtons_Free();
    SaveReader in(out.Bytes().data(), out.Bytes().size());
    ASSERT_TRUE(Game_ReadSave(in));
    EXPECT_TRUE(in.AtEnd());
    const VirtualButton& loaded = g_Input.devices.virtualButtons.slots.at(3);
    EXPECT_EQ(loaded.flags, VIRTUAL_BUTTON_VISIBLE);
    EXPECT_EQ(loaded.right, 74);
    EXPECT_EQ(loaded.key, 65);
    EXPECT_EQ(loaded.mouseButton, 2);
    EXPECT_EQ(g_Input.devices.virtualButtons.capacity, VIRTUAL_BUTTON_SLOTS);

    // A saved game cut inside the block is refused.
    SaveReader cut(out.Bytes().data(), out.Bytes().size() - 4);
    // The last four bytes, the size of one WriteI32, are missing, so the read runs out before the
    // record is complete.
    EXPECT_FALSE(Game_ReadSave(cut));
}

TEST_F(SavedGame, BadMarkerChangesNothingAndQueuesAreChecked)
{
    Enter(2)->CreateInstance(1, 1, 0);
    SaveWriter bad;
    // The buffer's whole content is this one value, which is not a marker the loader accepts.
    bad.WriteI32(850);
    int32_t buffer = Buffer_Create(16, BUFFER_GROW, 1);
    ASSERT_EQ(Buffer_Get(buffer)->WriteRaw(bad.Bytes().data(), 4, 1), 4);
    ErrorCapture console;
    // Queuing succeeds although the content is bad: the marker is examined when the load is
    // applied, not when it is queued.
    ASSERT_TRUE(Game_LoadFromBuffer(buffer));
    EXPECT_FALSE(Game_LoadFromBuffer(buffer));
    EXPECT_NE(console.text().find("WARNING: Load game being ignored due to load game already queued"), std::string::npos);
    EXPECT_FALSE(Game_ApplyQueuedLoad());
    // Room 2 and its one instance survive, so the marker has to be checked before any running room
    // is freed.
    EXPECT_EQ(Room_CurrentIndex(), 2);
    EXPECT_EQ(RoomList_Active().count, 1);
    EXPECT_FALSE(Game_ApplyQueuedLoad()); // the queue was emptied

    // This needs the queue emptied above; with a load still waiting, the call could be refused for
    // that reason instead of for the absent buffer.
    EXPECT_FALSE(Game_LoadFromBuffer(55));
    EXPECT_NE(console.text().find("WARNING: No buffer available for 55"), std::string::npos);
    Game_Load(nullptr);
    EXPECT_NE(console.text().find("WARNING: Game load failed, null filename passed"), std::string::npos);
    Game_Load("no_such_save_file.dat");
    EXPECT_NE(console.text().find("WARNING: Game load failed, no_such_save_file.dat not found"), std::string::npos);
}

TEST_F(SavedGame, SaveToBufferThenQueuedLoadReturnsToTheSavedRoom)
{
    Enter(3)->CreateInstance(8, 9, 1);
    int32_t id = RoomList_Active().head->id;
    int32_t buffer = Buffer_Create(64, BUFFER_GROW, 1);
    ASSERT_TRUE(Game_SaveToBuffer(buffer));
    // No buffer was made at the next index, so the save reports failure.
    EXPECT_FALSE(Game_SaveToBuffer(buffer + 1));
    Room_FreeRunning();
    Enter(0);

    ASSERT_TRUE(Game_LoadFromBuffer(buffer));
    EXPECT_EQ(Room_CurrentIndex(), 0); // nothing happens before the next step
    ASSERT_TRUE(Game_ApplyQueuedLoad());
    EXPECT_EQ(Room_CurrentIndex(), 3);
    ASSERT_NE(Instance_FindById(id), nullptr);
    EXPECT_EQ(Instance_FindById(id)->y, 9);
}

TEST_F(SavedGame, RoomWithPhysicsWorldEndsTheGameWhenSaved)
{
    // Setting the flag is enough to trigger the refusal; the test makes no physics world.
    Enter(0)->physicsWorldOn = true;
    ErrorCapture errors;
    SaveWriter out;
    Game_WriteSave(out);
    // The end of the game is requested through the pending room, so Game_WriteSave still returns
    // and the record can be examined below.
    EXPECT_EQ(g_Core.pendingRoom, ROOM_ABORT_GAME);
    EXPECT_NE(g_Core.errorDisplay.lastError.find("ERROR: game_save unavailable for rooms using physics"), std::string::npos);
    // The record is still written whole and reads back.
    SaveReader in(out.Bytes().data(), out.Bytes().size());
    EXPECT_TRUE(Game_ReadSave(in));
}

} // namespace
