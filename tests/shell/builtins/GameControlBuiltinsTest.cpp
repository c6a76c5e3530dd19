// Room and game control by name: room changes record the pending room code (missing rooms and the ends of
// the order end the game), the last request of a step wins, saved-game queues, the stubs and sleep.
#include "tests/shell/builtins/ShellBuiltinTestSupport.h"

#include "runner/core/GameState.h"
#include "runner/core/Timing.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/instance/InstanceState.h"
#include "runner/shell/builtins/GameControlBuiltins.h"
#include "runner/shell/saves/SavedGame.h"
#include "tests/core/ValueTestSupport.h"
#include "tests/rooms/RoomTestSupport.h"

namespace {

// Calls the room and game control built-ins by name and checks what they leave behind, mostly the
// single pending-room field in g_Core. Each test starts from three loaded rooms in a shuffled
// order, a function table refilled with this family and no pending room. Enter makes a room
// current, a call then records a request, and the test reads the request back without any room
// change being carried out. The sleep test stands apart: it swaps the clock and the blocking wait
// for fakes, so it needs no real time.
class GameControl : public RoomWorld {
protected:
    void SetUp() override
    {
        RoomWorld::SetUp();
        ASSERT_TRUE(Load({Def("rm_a"), Def("rm_b"), Def("rm_c")}));
        // The order differs from the indices on purpose: room 2 is first, then 0, then 1. A
        // neighbour found by adding or subtracting one from the index would therefore fail these
        // tests.
        Room_SetOrder({2, 0, 1});
        Code_Function_Free();
        InitGameControlFunctions();
        g_Core.pendingRoom = ROOM_NONE;
    }
    void TearDown() override
    {
        Code_Function_Free();
        // The queued load and the buffer table are global, so whatever a test leaves there would
        // reach the next one.
        Game_ClearQueuedLoad();
        Buffer_ResetTable();
        g_Core.pendingRoom = ROOM_NONE;
        RoomWorld::TearDown();
    }
};

TEST_F(GameControl, RoomChangesRecordThePendingRoomAndResetTheTransition)
{
    struct Case {
        int32_t current;
        const char* name;
        double room; // argument of room_goto, else unused
        int32_t pending;
    };
    // In the order 2, 0, 1 the room after 2 is 0, and so is the room before 1.
    const Case cases[] = {
        {2, "room_goto", 1, 1},          {2, "room_goto_next", 0, 0}, {1, "room_goto_previous", 0, 0},
        {0, "room_restart", 0, 0},       {0, "game_end", 0, ROOM_END_GAME},
        {0, "game_restart", 0, ROOM_RESTART_GAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(c.current);
        g_Core.pendingRoom = ROOM_NONE;
        // Any value other than 0 will do here; it makes the reset to 0 visible.
        g_Instance.builtins.transitionKind = 5;
        if (std::string(c.name) == "room_goto") Call(c.name, {Num(c.room)});
        else Call(c.name, {});
        EXPECT_EQ(g_Core.pendingRoom, c.pending);
        // The transition is checked only when a room index is pending, not for the codes that end
        // or restart the game.
        if (c.pending >= 0) {
            EXPECT_EQ(g_Instance.builtins.transitionKind, 0);
        }
    }
}

TEST_F(GameControl, MissingRoomsAndTheEndsOfTheOrderEndTheGame)
{
    struct Case {
        int32_t current;
        const char* name;
        double room;
        const char* message;
    };
    // Room 1 has no next room although index 2 exists, because it stands last in the order; room 2
    // is likewise the first.
    const Case cases[] = {
        {2, "room_goto", 7, "Unexisting room number: 7"},
        {2, "room_goto", -1, "Unexisting room number: -1"},
        {1, "room_goto_next", 0, "Moving to next room after the last room."},
        {2, "room_goto_previous", 0, "Moving to previous room before the first room."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Enter(c.current);
        ErrorCapture capture;
        if (std::string(c.name) == "room_goto") Call(c.name, {Num(c.room)});
        else Call(c.name, {});
        EXPECT_NE(capture.text().find(c.message), std::string::npos);
        EXPECT_EQ(g_Core.pendingRoom, ROOM_ABORT_GAME);
    }
}

TEST_F(GameControl, TheLastRequestOfAStepWins)
{
    Enter(0);
    Call("room_restart", {});
    Call("game_end", {});
    // The requests share one field and none has priority: the end replaces the room restart, and
    // below room 2 replaces the game restart.
    EXPECT_EQ(g_Core.pendingRoom, ROOM_END_GAME);
    Call("game_restart", {});
    Call("room_goto", {Num(2)});
    EXPECT_EQ(g_Core.pendingRoom, 2);
}

TEST_F(GameControl, NeighboursAnswerMinusOneAndChangeNothing)
{
    Enter(0);
    struct Case {
        const char* name;
        double room, answer;
    };
    // The answer depends on the room passed in, not on the current one: after 2 comes 0, after 1
    // nothing, and 9 is not in the order at all.
    for (const Case& c : {Case{"room_next", 2, 0}, Case{"room_next", 1, -1}, Case{"room_previous", 1, 0},
                          Case{"room_previous", 2, -1}, Case{"room_next", 9, -1}}) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(Real(c.name, {Num(c.room)}), c.answer);
    }
    EXPECT_EQ(g_Core.pendingRoom, ROOM_NONE);
}

TEST_F(GameControl, TransitionsAreNeverDefinedNorExist)
{
    for (double kind : {-1.0, 0.0, 3.0, 21.0}) {
        EXPECT_EQ(Real("transition_exists", {Num(kind)}), -1);
        EXPECT_EQ(Real("transition_define", {Num(kind), Str("rux_trans")}), -1);
    }
}

TEST_F(GameControl, SecondBufferLoadOfAStepIsIgnored)
{
    Enter(1);
    int32_t buffer = Buffer_Create(64, BUFFER_GROW, 1);
    Call("game_save_buffer", {Num(buffer)});
    ErrorCapture console;
    // This index was never created. The failed request must not take up the queue, which the
    // silent load after it proves.
    Call("game_load_buffer", {Num(buffer + 3)});
    EXPECT_NE(console.text().find("WARNING: No buffer available for " + std::to_string(buffer + 3)), std::string::npos);
    console.reset();
    Call("game_load_buffer", {Num(buffer)});
    EXPECT_TRUE(console.text().empty());
    Call("game_load_buffer", {Num(buffer)});
    EXPECT_NE(console.text().find("WARNING: Load game being ignored due to load game already queued"), std::string::npos);
    EXPECT_TRUE(Game_ApplyQueuedLoad());
    EXPECT_EQ(Room_CurrentIndex(), 1);
}

// A clock that only moves when the coarse wait or the spin reads it.
int64_t g_fakeNow = 0;
int64_t g_blockedMillis = 0;
// Every read moves the time on by 100 µs, so a loop that waits for the clock comes to an end.
int64_t FakeClock() { return g_fakeNow += 100; }
void FakeBlock(int64_t millis)
{
    g_blockedMillis += millis;
    g_fakeNow += millis * 1000;
}

TEST_F(GameControl, SleepWaitsAtMostThreeSeconds)
{
    Timing_SetClockTestSeam(FakeClock);
    Timing_SetBlockTestSeam(FakeBlock);
    int margin = Timing_GetSleepMargin();
    // The coarse wait stops this many milliseconds early and the spin covers the rest: 50 ms
    // blocks for 40, and 5000 ms is first cut to 3000 and then blocks for 2990.
    Timing_SetSleepMargin(10);
    struct Case {
        double millis;
        int64_t blocked, waited; // coarse wait in ms and the clock's advance in µs (at least)
    };
    for (const Case& c : {Case{5000, 2990, 3000000}, Case{50, 40, 50000}, Case{0, 0, 0}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(c.millis);
        g_fakeNow = 0;
        g_blockedMillis = 0;
        Call("sleep", {Num(c.millis)});
        EXPECT_EQ(g_blockedMillis, c.blocked);
        EXPECT_GE(g_fakeNow, c.waited);
        // The overshoot stays below 1 ms, which is fewer than ten extra reads of the fake clock.
        EXPECT_LT(g_fakeNow, c.waited + 1000);
    }
    // The margin and both seams outlive the test, so they are put back for whatever runs next.
    Timing_SetSleepMargin(margin);
    Timing_SetClockTestSeam(nullptr);
    Timing_SetBlockTestSeam(nullptr);
}

} // namespace
