// Test support for the main loop: a small game of compiled functions that log what runs (bound through
// the compiled-game link), its data file made with the fixture writers, and a whole run of the runner
// in-process on a clock that only the run advances.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runner/core/BuiltinVariables.h"
#include "runner/core/Console.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/ProcessExit.h"
#include "runner/core/Timing.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/TimeLine.h"
#include "runner/instance/Variables.h"
#include "runner/gamefile/CompiledGameLink.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/LibraryTable.h"
#include "runner/shell/RestartLoop.h"
#include "runner/shell/ShellState.h"
#include "runner/shell/loop/LoopTestSeam.h"
#include "runner/shell/loop/MainLoop.h"
#include "runner/shell/loop/RoomLifecycle.h"
#include "runner/rooms/RoomTable.h"
#include "runner/gamefile/GameFileState.h"
#include "tools/datafile/ExtensionChunkWriter.h"
#include "tools/datafile/GeneralChunkWriter.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/datafile/PathChunkWriter.h"
#include "tools/datafile/RoomChunkWriter.h"
#include "tools/datafile/ScriptChunkWriter.h"
#include "tools/datafile/SpriteChunkWriter.h"
#include "tools/datafile/TimelineChunkWriter.h"

namespace loopgame {

using Handler = std::function<void(CInstance* self, CInstance* other)>;
// A compiled script: self, other, the result and the argument pointers it was called with.
using ScriptHandler = std::function<void(CInstance* self, CInstance* other, ScriptValue* result, int32_t count,
                                         ScriptValue** arguments)>;
constexpr int kSlots = 64;

inline std::vector<Handler>& Handlers()
{
    static std::vector<Handler> handlers;
    return handlers;
}
// The scripts by slot (empty for an event's slot).
inline std::vector<ScriptHandler>& ScriptHandlers()
{
    static std::vector<ScriptHandler> handlers;
    return handlers;
}

template <int N>
void Trampoline(CInstance* self, CInstance* other)
{
    if (N < static_cast<int>(Handlers().size()) && Handlers()[N]) Handlers()[N](self, other);
}
template <int N>
void ScriptTrampoline(CInstance* self, CInstance* other, ScriptValue* result, int32_t count, ScriptValue** arguments)
{
    if (N < static_cast<int>(ScriptHandlers().size()) && ScriptHandlers()[N])
        ScriptHandlers()[N](self, other, result, count, arguments);
}

template <int... N>
CompiledFunctionRecord* MakeTable(std::integer_sequence<int, N...>)
{
    static CompiledFunctionRecord table[] = {{"rux_Test", reinterpret_cast<void (*)()>(&Trampoline<N>)}...};
    return table;
}
inline CompiledFunctionRecord* Table() { return MakeTable(std::make_integer_sequence<int, kSlots>{}); }
template <int... N>
CompiledFunction ScriptFunction(int slot, std::integer_sequence<int, N...>)
{
    static const CompiledFunction functions[] = {reinterpret_cast<CompiledFunction>(&ScriptTrampoline<N>)...};
    return functions[slot];
}
template <int... N>
CompiledFunction EventFunction(int slot, std::integer_sequence<int, N...>)
{
    static const CompiledFunction functions[] = {reinterpret_cast<CompiledFunction>(&Trampoline<N>)...};
    return functions[slot];
}

// The names the table gives its functions (the runtime-error report shows them).
inline std::vector<std::string>& Names()
{
    static std::vector<std::string> names(kSlots, "rux_Test");
    return names;
}

inline void Fill(CompiledGameLink* link)
{
    for (int i = 0; i < kSlots; ++i) {
        Table()[i].name = Names()[i].c_str();
        bool script = i < static_cast<int>(ScriptHandlers().size()) && ScriptHandlers()[i];
        Table()[i].function = script ? ScriptFunction(i, std::make_integer_sequence<int, kSlots>{})
                                     : EventFunction(i, std::make_integer_sequence<int, kSlots>{});
    }
    link->functions = Table();
    link->functionCount = kSlots;
}

// What the exit hook throws, so that a run that ends the process comes back to the test.
struct ProcessEnded {
    int code;
};

// The clock: every reading moves it on by a little, every coarse wait by what it asked.
struct FakeClock {
    static inline int64_t now = 0;
    static int64_t Read() { return now += 50; }
    static void Block(int64_t millis) { now += millis * 1000; }
};

// Events of the runner that the tests end runs with.
struct RunState {
    static inline int frames = 0;
    static inline int frameLimit = 200;
    static inline bool headlessEnd = false;
    // Test hooks that replace what the pass's wiring step filled; installed at the game start.
    static inline void (*afterWiring)() = nullptr;
};

// A built-in variable as game code reads it (by id, with an element index or none); undefined when refused.
// The caller releases it.
inline ScriptValue BuiltinValue(CInstance* self, const char* name, int32_t index = ARRAY_INDEX_NONE)
{
    ScriptValue out = Value_MakeUndefined();
    if (!Variable_GetValue(self, Variable_FindBuiltin(name), index, &out)) Value_Free(&out);
    return out;
}

} // namespace loopgame

class LoopGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        loopgame::Handlers().clear();
        loopgame::ScriptHandlers().clear();
        loopgame::Names().assign(loopgame::kSlots, "rux_Test");
        log.clear();
        loopgame::FakeClock::now = 1000000;
        Timing_SetClockTestSeam(loopgame::FakeClock::Read);
        Timing_SetBlockTestSeam(loopgame::FakeClock::Block);
        Process_SetExitTestSeam([](int code) { throw loopgame::ProcessEnded{code}; });
        loopgame::RunState::frames = 0;
        loopgame::RunState::frameLimit = 200;
        loopgame::RunState::afterWiring = nullptr;
        // The frame service runs once at the end of every frame: it counts frames and stops a run that
        // would not end by itself.
        g_MainLoopTestSeam = MainLoopTestSeam{};
        g_MainLoopTestSeam.frameEnd = [] {
            if (++loopgame::RunState::frames >= loopgame::RunState::frameLimit) g_Process.run.run = false;
        };
        Console_SetListenerTestSeam([](const char* text, void* self) { *static_cast<std::string*>(self) += text; }, &console);
        dir = std::filesystem::temp_directory_path() /
              ("vexa-loop-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        general.roomOrder = {};
        general.lastInstanceId = 100100; // instances made at run time come after the placed ones
    }
    void TearDown() override
    {
        // A run that ended the process skipped the shut-down: what it held for the next room goes now, and
        // the tables of the last pass with it.
        Room_FreeCarried();
        Runner_ResetPassTables();
        Timing_SetClockTestSeam(nullptr);
        Timing_SetBlockTestSeam(nullptr);
        Process_SetExitTestSeam(nullptr);
        Console_SetListenerTestSeam(nullptr, nullptr);
        g_CoreUpCalls = {};
        g_InstanceHooks = InstanceHooks{};
        TimeLine_Free();
        g_MainLoopTestSeam = MainLoopTestSeam{};
        g_Process.run = ProcessRunState{};
        g_GameFile.paths = GameFilePaths{};
        g_Process.options = RunnerOptions{};
        g_Core.errorDisplay = {};
        g_Process.headless = false; // the switches as no command line set them
        g_Process.showErrors = true;
        g_Core.pendingRoom = ROOM_NONE;
        std::error_code error;
        std::filesystem::remove_all(dir, error);
    }

    // A code index whose compiled function (of that name) runs the handler.
    int32_t Code(loopgame::Handler handler, const std::string& name = "rux_Test")
    {
        loopgame::Handlers().push_back(std::move(handler));
        int32_t index = static_cast<int32_t>(loopgame::Handlers().size()) - 1;
        EXPECT_LT(index, loopgame::kSlots);
        if (index < loopgame::kSlots) loopgame::Names()[index] = name;
        return index;
    }
    // A code index whose compiled script (of that name) runs the handler.
    int32_t ScriptCode(loopgame::ScriptHandler handler, const std::string& name)
    {
        int32_t index = Code(nullptr, name);
        if (index < loopgame::kSlots) {
            loopgame::ScriptHandlers().resize(loopgame::kSlots);
            loopgame::ScriptHandlers()[index] = std::move(handler);
        }
        return index;
    }
    // A code index that logs the text (followed by the instance id when withId is set).
    int32_t Logs(const std::string& text, bool withId = false)
    {
        return Code([this, text, withId](CInstance* self, CInstance*) {
            log.push_back(withId ? text + " " + std::to_string(self->id) : text);
        });
    }

    // Builds the data file and runs the runner on it; answers the process exit code (0 when the passes
    // returned). Every run but a windowed one starts head-less (no window, no dialogs); unless the test asks
    // for the head-less end, the game start (through the loop's test seam) leaves head-less mode, so that the
    // game plays on past the first room creation code. A windowed run draws in a window of the offscreen
    // video driver.
    int Run(const std::vector<std::string>& options = {}, bool headlessEnd = false)
    {
        loopgame::RunState::headlessEnd = headlessEnd;
        g_MainLoopTestSeam.gameStart = [] {
            if (loopgame::RunState::afterWiring) loopgame::RunState::afterWiring();
            if (!loopgame::RunState::headlessEnd) g_Process.options.headless = false;
        };
        datafile::DataFileWriter file;
        datafile::writeGeneralChunk(file, general);
        if (optionsChunk) datafile::writeOptionsChunk(file, *optionsChunk);
        if (!extensions.empty()) datafile::writeExtensionChunk(file, extensions);
        if (!paths.empty()) datafile::writePathChunk(file, paths);
        if (!scripts.empty()) datafile::writeScriptChunk(file, scripts);
        if (!globalInit.empty()) datafile::writeGlobalInitChunk(file, globalInit);
        if (!timelines.empty()) datafile::writeTimelineChunk(file, timelines);
        if (!sprites.empty()) datafile::writeSpriteChunk(file, sprites);
        datafile::writeObjectChunk(file, objects);
        datafile::writeRoomChunk(file, rooms);
        std::string path = (dir / "game.win").string();
        EXPECT_TRUE(file.writeTo(path));
        g_Process.run = ProcessRunState{};
        g_GameFile.paths = GameFilePaths{};
        g_Process.options = RunnerOptions{};
        loopgame::RunState::frames = 0;
        g_Process.run.arguments = {"vexa"};
        if (!windowed) g_Process.run.arguments.push_back("-headless");
        g_Process.run.arguments.insert(g_Process.run.arguments.end(), options.begin(), options.end());
        g_Process.run.arguments.insert(g_Process.run.arguments.end(), {"-game", path});
        try {
            return Runner_RunPasses(compiledGame);
        } catch (const loopgame::ProcessEnded& ended) {
            return ended.code;
        }
    }

    // An object with events {type, subtype, code index}.
    int32_t AddObject(const std::string& name, std::vector<datafile::ObjectEventDef> events, bool persistent = false)
    {
        datafile::ObjectDef object;
        object.name = name;
        object.persistent = persistent;
        object.events = std::move(events);
        objects.push_back(object);
        return static_cast<int32_t>(objects.size()) - 1;
    }
    int32_t AddRoom(const std::string& name, std::vector<datafile::RoomInstanceDef> instances, int32_t code = -1)
    {
        datafile::RoomDef room;
        room.name = name;
        room.instances = std::move(instances);
        room.code = code;
        rooms.push_back(room);
        general.roomOrder.push_back(static_cast<int32_t>(rooms.size()) - 1);
        return static_cast<int32_t>(rooms.size()) - 1;
    }
    static datafile::RoomInstanceDef Placed(int32_t object, int32_t id, int32_t code = -1, int32_t x = 0, int32_t y = 0)
    {
        datafile::RoomInstanceDef placed;
        placed.object = object;
        placed.id = id;
        placed.code = code;
        placed.x = x;
        placed.y = y;
        return placed;
    }

    // The compiled game the runs load: the loop game's table of handlers, or a test's fill over it.
    CompiledGameLinkFill compiledGame = loopgame::Fill;
    datafile::GeneralDef general;
    std::optional<datafile::OptionsDef> optionsChunk;
    std::vector<datafile::ExtensionPackageDef> extensions;
    std::vector<datafile::PathDef> paths;
    std::vector<datafile::ScriptDef> scripts;
    std::vector<int32_t> globalInit;
    std::vector<datafile::TimelineDef> timelines;
    std::vector<datafile::SpriteDef> sprites;
    bool windowed = false;
    std::vector<datafile::ObjectDef> objects;
    std::vector<datafile::RoomDef> rooms;
    std::vector<std::string> log;
    std::string console;
    std::filesystem::path dir;
};

// Event kinds of the object writer.
constexpr int32_t kCreate = 0, kAlarm = 2, kStep = 3, kCollision = 4, kOther = 7;
constexpr int32_t kStepNormal = 0, kStepBegin = 1, kStepEnd = 2;
constexpr int32_t kGameStart = 2, kGameEnd = 3, kRoomStart = 4, kRoomEnd = 5, kAnimationEnd = 7, kOutsideRoom = 0;
