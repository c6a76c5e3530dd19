// A fresh room's start in two phases: every placed instance exists before any Create or creation code runs
// (an instance's code finds one placed after it with instance_nearest), the room code runs after them all on
// a stand-in that is in no object's list, and the Room Start events come last.
#include "tests/shell/loop/LoopGame.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/instance/Object.h"

namespace {

// instance_nearest(x, y, object) as the built-in answers it, on the given instance.
double NearestOfRoomStart(CInstance* self, double x, double y, double object)
{
    int32_t number = -1;
    BuiltinFunction function = nullptr;
    if (!Code_Function_Find("instance_nearest", &number)) return -100;
    Code_Function_GetInfo(number, nullptr, &function, nullptr, nullptr);
    ScriptValue result = Value_MakeUndefined();
    ScriptValue args[3] = {Value_MakeReal(x), Value_MakeReal(y), Value_MakeReal(object)};
    function(result, self, self, 3, args);
    return result.real;
}

TEST_F(LoopGame, RoomCodeRunsAfterEveryCreateAndInstanceCodeAndBeforeRoomStart)
{
    using Strings = std::vector<std::string>;
    // obj_Gate is object 0, the object index of the room code's stand-in as well.
    int32_t gate = AddObject("obj_Gate", {{kCreate, 0, Logs("create", true)}, {kOther, kRoomStart, Logs("room start", true)}});
    int32_t findsLater = Code([this, gate](CInstance* self, CInstance*) {
        log.push_back("code " + std::to_string(self->id) + " nearest " +
                      std::to_string(int(NearestOfRoomStart(self, 900, 0, gate))));
    });
    int32_t roomCode = Code([this, gate](CInstance* self, CInstance* other) {
        CObject* object = Object_Get(gate);
        log.push_back("room code on " + std::to_string(self->id) + " object " + std::to_string(self->object_index) +
                      (self == other ? " self is other" : "") + ", gates listed " +
                      std::to_string(object ? object->instances.count : -1) +
                      (Instance_FindById(0) ? ", found by id" : ", not found by id"));
    });
    AddRoom("rm_range", {Placed(gate, 100001, findsLater, 100, 0), Placed(gate, 100002, -1, 1000, 0)}, roomCode);

    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 6),
              (Strings{"create 100001", "code 100001 nearest 100002", "create 100002",
                       "room code on 0 object 0 self is other, gates listed 2, not found by id", "room start 100001",
                       "room start 100002"}));
}

} // namespace
