// Rooms and the game through whole runs: the order of the start events, room changes at start and in
// frames, the head-less end, game end and restart, persistent instances and persistent rooms.
#include "tests/shell/loop/LoopGame.h"

#include "platform/crand/CRand.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/rooms/RoomCommands.h"

#include <cstdlib>

namespace {

using Strings = std::vector<std::string>;

TEST_F(LoopGame, FirstRoomThatGoesToTheSecondRunsTheStartEventsInOrder)
{
    int32_t a = AddObject("obj_A", {{kCreate, 0, Logs("A create", true)},
                                    {kOther, kGameStart, Logs("A game start", true)},
                                    {kOther, kRoomStart, Logs("A room start", true)},
                                    {kOther, kRoomEnd, Logs("A room end", true)},
                                    {kOther, kGameEnd, Logs("A game end", true)}});
    int32_t endsGame = Code([this](CInstance* self, CInstance*) {
        log.push_back("B room start " + std::to_string(self->id) + " at frame " + std::to_string(loopgame::RunState::frames));
        Builtin_GameEnd();
    });
    int32_t b = AddObject("obj_B", {{kCreate, 0, Logs("B create", true)},
                                    {kOther, kRoomStart, endsGame},
                                    {kOther, kRoomEnd, Logs("B room end", true)},
                                    {kOther, kGameEnd, Logs("B game end", true)}});
    int32_t goesOn = Code([this](CInstance*, CInstance*) {
        log.push_back("room 0 code");
        Command_GotoRoom(1);
    });
    // The first instance's code destroys the third, which then gets no Create event and runs no code.
    int32_t destroysThird = Code([this](CInstance* self, CInstance*) {
        log.push_back("code of " + std::to_string(self->id));
        Instance_FindById(100004)->marked = true;
    });
    AddRoom("rm_first", {Placed(a, 100001, destroysThird), Placed(a, 100002, Logs("code of", true)),
                         Placed(a, 100004, Logs("code of", true))},
            goesOn);
    AddRoom("rm_second", {Placed(b, 100003)});

    EXPECT_EQ(Run(), 0);
    // The room-start events of the first room do not run: a room change is pending once its code ran.
    EXPECT_EQ(log, (Strings{"A create 100001", "code of 100001", "A create 100002", "code of 100002",
                            "A game start 100001", "A game start 100002", "room 0 code", "A room end 100001",
                            "A room end 100002", "B create 100003", "B room start 100003 at frame 0",
                            "B room end 100003", "B game end 100003"}));
    EXPECT_EQ(loopgame::RunState::frames, 0); // the game ended in its first frame, before the frame service
}

TEST_F(LoopGame, HeadlessRunEndsOnceTheFirstRoomCreationCodeHasRun)
{
    int32_t a = AddObject("obj_A", {{kOther, kRoomStart, Code([this](CInstance*, CInstance*) {
                                         log.push_back("room start");
                                         Command_GotoRoom(1);
                                     })}});
    AddRoom("rm_without_code", {Placed(a, 100001)});
    AddRoom("rm_with_code", {Placed(a, 100002)}, Logs("room 1 code"));

    EXPECT_EQ(Run({}, true), 0);
    // The first room has no code; the second room's code is the first to run, and the run ends there.
    EXPECT_EQ(log, (Strings{"room start", "room 1 code"}));
}

TEST_F(LoopGame, PendingCodesAtTheEndOfAFrame)
{
    struct Case {
        const char* name;
        int32_t code;
        Strings expected;
    };
    const Case cases[] = {
        // game_end: the loop ends, the game-end events run once.
        {"end", ROOM_END_GAME, {"step 1", "game end"}},
        // Ended after an error or to run another game: the same way out.
        {"abort", ROOM_ABORT_GAME, {"step 1", "game end"}},
        // A code that names nothing is dropped and the game goes on.
        {"unknown", -300, {"step 1", "step 2", "step 3", "game end"}},
        // A room index: the next frame belongs to that room.
        {"room", 1, {"step 1", "room 1 start", "step 2", "step 3", "game end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objects.clear();
        rooms.clear();
        general.roomOrder.clear();
        log.clear();
        int32_t code = c.code;
        int32_t step = Code([this, code](CInstance*, CInstance*) {
            int frame = loopgame::RunState::frames + 1;
            log.push_back("step " + std::to_string(frame));
            if (frame == 1) g_Core.pendingRoom = code;
            if (frame == 3) Builtin_GameEnd();
        });
        int32_t a = AddObject("obj_A", {{kStep, kStepNormal, step}, {kOther, kGameEnd, Logs("game end")}}, true);
        int32_t roomStart = Code([this](CInstance*, CInstance*) {
            if (Room_CurrentIndex() == 1) log.push_back("room 1 start");
        });
        objects[a].events.push_back({kOther, kRoomStart, roomStart});
        AddRoom("rm_a", {Placed(a, 100001)});
        AddRoom("rm_b", {});
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(LoopGame, RestartEndsAndStartsTheGameInTheSameFrameAndSeedsTheRandomGenerator)
{
    CRand_Seed(2101988);
    const int seeded = CRand_Next();
    int32_t step = Code([this, seeded](CInstance*, CInstance*) {
        int frame = loopgame::RunState::frames + 1;
        log.push_back("step " + std::to_string(frame));
        if (frame == 1) {
            CRand_Seed(7);
            g_Core.pendingRoom = ROOM_RESTART_GAME;
        } else {
            log.push_back(CRand_Next() == seeded ? "seeded" : "not seeded");
            Builtin_GameEnd();
        }
    });
    int32_t create = Code([this](CInstance* self, CInstance*) {
        log.push_back("create " + std::to_string(self->id) + " in frame " + std::to_string(loopgame::RunState::frames + 1));
    });
    int32_t a = AddObject("obj_A", {{kCreate, 0, create}, {kStep, kStepNormal, step}, {kOther, kGameEnd, Logs("game end")}});
    AddRoom("rm_a", {Placed(a, 100001)});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(log, (Strings{"create 100001 in frame 1", "step 1", "game end", "create 100001 in frame 1", "step 2",
                            "seeded", "game end"}));
}

TEST_F(LoopGame, PersistentInstanceTravelsAndPersistentRoomKeepsItsInstances)
{
    // Room A (persistent) holds Q, a plain instance, and P, a persistent one. Frame 1 in A moves both and
    // goes to B; frame 2 in B goes back to A; frame 3 checks and ends.
    int32_t pCreate = Logs("P create", true);
    int32_t qCreate = Logs("Q create", true);
    int32_t pStep = Code([this](CInstance* self, CInstance*) {
        int frame = loopgame::RunState::frames + 1;
        if (frame == 1) {
            self->x = 77;
            Command_GotoRoom(1);
        } else if (frame == 2) {
            log.push_back("P in B at " + std::to_string(static_cast<int>(self->x)) + " id " + std::to_string(self->id));
            Command_GotoRoom(0);
        } else {
            log.push_back("P back in A at " + std::to_string(static_cast<int>(self->x)));
            Builtin_GameEnd();
        }
    });
    int32_t qStep = Code([this](CInstance* self, CInstance*) {
        int frame = loopgame::RunState::frames + 1;
        if (frame == 1) self->x = 55;
        else log.push_back("Q kept at " + std::to_string(static_cast<int>(self->x)));
    });
    int32_t roomStart = Code([this](CInstance* self, CInstance*) {
        log.push_back("room start " + std::to_string(Room_CurrentIndex()) + " for " + std::to_string(self->id));
    });
    int32_t p = AddObject("obj_P", {{kCreate, 0, pCreate}, {kStep, kStepEnd, pStep}, {kOther, kRoomStart, roomStart}},
                          true);
    int32_t q = AddObject("obj_Q", {{kCreate, 0, qCreate}, {kStep, kStepNormal, qStep}});
    AddRoom("rm_a", {Placed(q, 100001), Placed(p, 100002)}, Logs("room A code"));
    rooms[0].persistent = true;
    AddRoom("rm_b", {});

    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(log, (Strings{"Q create 100001", "P create 100002", "room A code", "room start 0 for 100002",
                            "room start 1 for 100002", "P in B at 77 id 100002", "room start 0 for 100002",
                            "Q kept at 55", "P back in A at 77"}));
}

// An object deleted while its instances wait in a persistent room: back in the room they have no object
// (they joined the freed one's lists before).
TEST_F(LoopGame, ObjectDeletedWhileAPersistentRoomWaitsIsForgottenByItsInstances)
{
    int32_t q = AddObject("obj_Q", {});
    int32_t pStep = Code([this, q](CInstance*, CInstance*) {
        int frame = loopgame::RunState::frames + 1;
        if (frame == 1) {
            Command_GotoRoom(1);
        } else if (frame == 2) {
            Object_Delete(q);
            Command_GotoRoom(0);
        } else {
            CInstance* kept = Instance_FindById(100001);
            log.push_back(!kept ? "Q gone" : kept->object ? "Q has an object" : "Q has no object");
            Builtin_GameEnd();
        }
    });
    int32_t p = AddObject("obj_P", {{kStep, kStepNormal, pStep}}, true);
    AddRoom("rm_a", {Placed(q, 100001), Placed(p, 100002)});
    rooms[0].persistent = true;
    AddRoom("rm_b", {});

    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(log, (Strings{"Q has no object"}));
}

} // namespace
