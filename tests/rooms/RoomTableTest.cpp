// The room table and order, rooms made at run time, room changes, persistent rooms and legacy tiles.
#include "tests/rooms/RoomTestSupport.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/GameState.h"
#include "runner/instance/InstanceState.h"
#include "runner/shell/loop/RoomLifecycle.h"
#include "runner/shell/builtins/GameControlBuiltins.h"
#include "runner/shell/Wiring.h"
#include "runner/rooms/RoomCommands.h"
#include "tests/core/ValueTestSupport.h"

namespace {

class RoomTable : public RoomWorld {};

TEST_F(RoomTable, OrderNeighboursAnswerMinusOneAtTheEndsAndOutside)
{
    struct Case {
        std::vector<int32_t> order;
        int32_t room, previous, next;
    };
    const Case cases[] = {
        {{3, 1, 4}, 3, -1, 1}, {{3, 1, 4}, 1, 3, 4}, {{3, 1, 4}, 4, 1, -1},
        {{3, 1, 4}, 9, -1, -1}, {{5}, 5, -1, -1},   {{}, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        Room_SetOrder(c.order);
        EXPECT_EQ(Room_Previous(c.room), c.previous);
        EXPECT_EQ(Room_Next(c.room), c.next);
    }
    Room_SetOrder({3, 1, 4});
    EXPECT_EQ(Room_First(), 3);
    EXPECT_EQ(Room_Last(), 4);
    EXPECT_EQ(g_Instance.builtins.roomFirst, 3);
    EXPECT_EQ(g_Instance.builtins.roomLast, 4);
}

TEST_F(RoomTable, NeighbourBuiltinsAnswerMinusOneForMissingRoomsAndTheEnds)
{
    ASSERT_TRUE(Load({Def("rm_a"), Def("rm_b"), Def("rm_c")}));
    Room_SetOrder({0, 1, 2});
    Code_Function_Free();
    InitGameControlFunctions();
    auto call = [](const char* name, double room) {
        int32_t number;
        BuiltinFunction function = nullptr;
        EXPECT_TRUE(Code_Function_Find(name, &number));
        Code_Function_GetInfo(number, nullptr, &function, nullptr, nullptr);
        ScriptValue result = Value_MakeUndefined();
        ScriptValue arg = Value_MakeReal(room);
        function(result, nullptr, nullptr, 1, &arg);
        return result.real;
    };
    EXPECT_EQ(call("room_next", 0), 1);
    EXPECT_EQ(call("room_next", 2), -1);
    EXPECT_EQ(call("room_next", 7), -1);
    EXPECT_EQ(call("room_previous", 2), 1);
    EXPECT_EQ(call("room_previous", 0), -1);
    EXPECT_EQ(call("room_previous", -1), -1);
    Code_Function_Free();
}

TEST_F(RoomTable, RoomsMadeAtRunTimeAreNamedByTheRoomCount)
{
    datafile::RoomDef source = Def("rm_a");
    source.instances.resize(1);
    source.instances[0].object = 0;
    AddObject(0);
    ASSERT_TRUE(Load({source, Def("rm_b")}));
    EXPECT_EQ(Room_Add(), 2);
    EXPECT_EQ(Room_Add(), 3);
    EXPECT_STREQ(Room_GetName(3), "__newroom3");
    EXPECT_EQ(Room_Data(3)->speed, 30);

    EXPECT_EQ(Room_Duplicate(7), -1);
    int32_t copy = Room_Duplicate(0);
    EXPECT_STREQ(Room_GetName(copy), "__newroom4");
    EXPECT_EQ(Room_Data(copy)->instanceRecords.size(), 1u);
}

// An assigned room is a template that takes copies of the source's records; its placed instances are made
// when it is entered, once. Made by the copy itself, they would be live instances of a room nobody is in
// (in the object lists, the id hash and the collision tree, so the running room's events and collisions
// would meet them), and entering the room would make each of them a second time under the same id: once
// from the records and once as a copy of the template's instances.
TEST_F(RoomTable, AnAssignedRoomMakesItsPlacedInstancesWhenEnteredOnce)
{
    datafile::RoomDef source = Def("rm_a");
    source.instances.resize(1);
    source.instances[0].object = 0;
    AddObject(0);
    ASSERT_TRUE(Load({source, Def("rm_b")}));
    EXPECT_FALSE(Room_Assign(1, 9));
    EXPECT_FALSE(Room_Assign(9, 0));
    EXPECT_TRUE(Room_Assign(1, 0));
    EXPECT_STREQ(Room_GetName(1), "rm_b");
    EXPECT_EQ(Room_Data(1)->instanceRecords.size(), 1u);
    EXPECT_EQ(Room_Data(1)->Active().count, 0);
    EXPECT_EQ(Object_Get(0)->instances.count, 0);
    Enter(1);
    ASSERT_EQ(RoomList_Active().count, 1);
    EXPECT_EQ(RoomList_Active().head->id, 100001);
    EXPECT_EQ(Object_Get(0)->instances.count, 1);
}

TEST_F(RoomTable, GotoChecksTheRoomAndTheOrderEnds)
{
    ASSERT_TRUE(Load({Def("rm_a"), Def("rm_b")}));
    Room_SetOrder({0, 1});
    Enter(0);
    ErrorCapture errors;
    Command_GotoRoom(1);
    EXPECT_EQ(g_Core.pendingRoom, 1);
    Command_GotoRoom(5);
    EXPECT_EQ(g_Core.pendingRoom, ROOM_ABORT_GAME);
    EXPECT_NE(errors.text().find("Unexisting room number: 5"), std::string::npos);

    errors.reset();
    Command_GotoPreviousRoom();
    EXPECT_EQ(g_Core.pendingRoom, ROOM_ABORT_GAME);
    EXPECT_NE(errors.text().find("Moving to previous room before the first room."), std::string::npos);
    errors.reset();
    Command_GotoNextRoom();
    EXPECT_EQ(g_Core.pendingRoom, 1);

    // The room variable goes through the same command, once the wiring step has connected it.
    Runner_WireUpCalls();
    ASSERT_NE(g_InstanceHooks.variables.gotoRoom, nullptr);
    g_InstanceHooks.variables.gotoRoom(-3);
    EXPECT_EQ(g_Core.pendingRoom, ROOM_ABORT_GAME);
    EXPECT_NE(errors.text().find("Unexisting room number: -3"), std::string::npos);
}

TEST_F(RoomTable, PersistentRoomKeepsItsInstancesForTheNextVisit)
{
    datafile::RoomDef keep = Def("rm_keep");
    keep.persistent = true;
    keep.instances.resize(2);
    keep.instances[0].id = 100010;
    keep.instances[1].id = 100011;
    AddObject(0);
    ASSERT_TRUE(Load({keep, Def("rm_other")}));
    Room_SetRunningCount(Room_Number());
    Room_Start(0, false);
    CRoom* room = Room_Current();
    CInstance* moved = Instance_FindById(100010);
    ASSERT_NE(moved, nullptr);
    moved->x = 77;
    Instance_FindById(100011)->marked = true;

    SwitchRoom(1);
    EXPECT_EQ(Room_Running(0), room); // kept, with its instance outside the id hash and the object lists
    EXPECT_EQ(room->Active().head, moved);
    EXPECT_EQ(room->Active().count, 1);
    EXPECT_EQ(Instance_FindById(100010), nullptr);
    EXPECT_EQ(Object_Get(0)->instances.count, 0);
    EXPECT_EQ(RoomList_Active().count, 0);

    SwitchRoom(0);
    EXPECT_EQ(Room_Current(), room);
    EXPECT_EQ(Room_Running(1), nullptr); // the other room was not persistent
    EXPECT_EQ(Instance_FindById(100010), moved);
    EXPECT_EQ(moved->x, 77);
    EXPECT_EQ(Object_Get(0)->instances.count, 1);
    EXPECT_EQ(RoomList_Active().count, 1);
    EXPECT_EQ(g_Instance.builtins.room, room);
}

TEST_F(RoomTable, TilesFindTheNearestCentreAndSortByDescendingDepth)
{
    CRoom room;
    RoomTile wide;
    wide.x = 0, wide.y = 0, wide.width = 100, wide.height = 100, wide.depth = 5;
    RoomTile small = wide;
    small.x = 20, small.y = 20, small.width = 20, small.height = 20;
    room.AddTile(wide);
    int32_t smallIndex = room.AddTile(small);
    room.AddTile(small); // the same rectangle again: the first of a tie wins
    EXPECT_EQ(room.FindTileAt(5, 25, 25), smallIndex); // centre (30, 30) is nearer than (50, 50)
    EXPECT_EQ(room.FindTileAt(5, 10, 10), 0);
    EXPECT_EQ(room.FindTileAt(6, 25, 25), -1);
    EXPECT_EQ(room.FindTile(room.tiles[0].id), 0);
    EXPECT_EQ(room.FindTile(-5), -1);

    CRoom sorted;
    for (float depth : {100.0f, 1000.0f, 10.0f}) {
        RoomTile t;
        t.depth = depth;
        sorted.AddTile(t);
    }
    sorted.SortTiles();
    EXPECT_EQ(sorted.tiles[0].depth, 1000);
    EXPECT_EQ(sorted.tiles[1].depth, 100);
    EXPECT_EQ(sorted.tiles[2].depth, 10);
}

} // namespace
