// Test support for events: handlers as lambdas bound through the compiled-function table, a running room,
// and a clean event state per test.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "runner/core/CodeObject.h"
#include "runner/core/GameState.h"
#include "runner/ds/DSHandles.h"
#include "runner/instance/AsyncPass.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/EventPasses.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/EventRange.h"
#include "runner/instance/EventRoom.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "tests/instance/InstanceTestSupport.h"

using Handler = std::function<void(CInstance* self, CInstance* other)>;

// The vector's position is the code index: Bind appends here and slot N of the compiled-function
// table calls element N. Being a local static of an inline function, it is one vector for all the
// test sources that include this header.
inline std::vector<Handler>& TestHandlers()
{
    static std::vector<Handler> handlers;
    return handlers;
}

inline RoomVariableFields& TestRoom()
{
    static RoomVariableFields room;
    return room;
}

// Each slot needs its own trampoline instantiation, so the table size is fixed at compile time and
// limits how many handlers one test can bind.
constexpr int32_t kHandlerSlots = 64;

template <int N>
void HandlerTrampoline(CInstance* self, CInstance* other)
{
    // The table has all its slots from the start, so a slot that no test has bound, or that holds
    // an empty function, does nothing when it is performed.
    if (N < static_cast<int>(TestHandlers().size()) && TestHandlers()[N]) TestHandlers()[N](self, other);
}

// The loop form the game's event handlers have: the passes run it over each object's instances.
template <int N>
void HandlerLoopTrampoline(EventRange& range)
{
    while (CInstance* self = range.Next()) HandlerTrampoline<N>(self, self);
}

template <int... N>
const CompiledFunctionEntry* MakeFunctionTable(std::integer_sequence<int, N...>)
{
    // The pack expands N over 0 to 63, so entry N gets the two trampolines of handler N. The table
    // is static because the game info keeps only a pointer to it.
    static const CompiledFunctionEntry table[] = {{"rux_Test", &HandlerTrampoline<N>, &HandlerLoopTrampoline<N>}...};
    return table;
}

class EventWorld : public InstanceWorld {
protected:
    void SetUp() override
    {
        InstanceWorld::SetUp();
        // Handlers capture locals of the test that bound them by reference, so those of the
        // previous test are dropped here, which also starts the code indexes at 0 again.
        TestHandlers().clear();
        CodeGameInfo game;
        game.compiled = true;
        game.functions = MakeFunctionTable(std::make_integer_sequence<int, kHandlerSlots>{});
        game.functionCount = kHandlerSlots;
        Code_SetGameInfo(game);
        TestRoom() = RoomVariableFields{};
        TestRoom().width = 640;
        TestRoom().height = 480;
        g_Instance.builtins.room = &TestRoom(); // the running room's header
        ResetEvents();
    }
    void TearDown() override
    {
        ResetEvents();
        g_Instance.builtins.room = nullptr;
        InstanceWorld::TearDown();
        Code_ResetCodeObjects();
    }
    // Runs on both sides of a test, so each one starts clean whatever ran before it.
    static void ResetEvents()
    {
        Event_ResetLists();
        TimeLine_Free();
        Script_Free();
        Async_ResetRequests();
        DS_ResetAll();
        g_CurrentEvent = CurrentEvent{};
        g_AsyncLoad = -1;
        g_Core.pendingRoom = ROOM_NONE;
    }

    // A code index whose compiled function runs the handler.
    int32_t Bind(Handler handler)
    {
        TestHandlers().push_back(std::move(handler));
        int32_t index = static_cast<int32_t>(TestHandlers().size()) - 1;
        // The first handler bound gets index 0 and the last that fits gets 63.
        EXPECT_LT(index, kHandlerSlots);
        return index;
    }
    void On(CObject* object, int32_t type, int32_t subtype, Handler handler)
    {
        object->MakeEvent(type, subtype)->LoadFromChunk(Bind(std::move(handler)));
    }
};
