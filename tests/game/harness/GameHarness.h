// The game-test harness: the runner in-process on a small data file (one room, one instance of the
// harness object), with the game's compiled code linked, for a number of steps with drawing through the
// SDL offscreen driver. The test's callbacks run as the harness instance's Create and Step events, where
// they call scripts by name, read and write variables by name and check what the game did; built-ins can
// be spied on. The head-less end after the first room code is left out, so the game plays on.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/CompiledGame.h"
#include "game/kit/Functions.h"
#include "game/kit/VariableSlots.h"
#include "tests/game/harness/TestVariables.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/ProcessExit.h"
#include "runner/core/Timing.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Script.h"
#include "runner/instance/Variables.h"
#include "runner/shell/CompiledGameLink.h"
#include "runner/shell/Options.h"
#include "runner/shell/PassReset.h"
#include "runner/shell/RestartLoop.h"
#include "runner/shell/RunnerState.h"
#include "runner/shell/loop/LoopTestSeam.h"
#include "runner/shell/loop/MainLoop.h"
#include "runner/shell/loop/RoomLifecycle.h"
#include "runner/shell/room/RoomTable.h"
#include "tools/datafile/GeneralChunkWriter.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/datafile/RoomChunkWriter.h"
#include "tools/datafile/ScriptChunkWriter.h"
#include "tools/datafile/SpriteChunkWriter.h"

namespace harness {

// What the exit hook throws, so that a run that ends the process comes back to the test.
struct ProcessEnded {
    int code;
};

// One call of a spied built-in: its name and its arguments' texts.
struct SpiedCall {
    std::string name;
    std::vector<std::string> args;
    int32_t self = -1; // the calling instance's id
};

struct State {
    std::vector<CompiledFunctionRecord> table;
    std::function<void()> create, step;
    std::function<void()> standIn; // every event of a stand-in object (event_type, event_number tell which)
    int steps = 0, frames = 0;
    std::vector<std::string> spyNames;
    std::map<std::string, std::function<void()>> probes; // run at each spied call, before the built-in
    std::map<std::string, BuiltinFunction> originals;
    std::vector<SpiedCall> calls;
    std::map<int32_t, std::string> fixtureObjects;
    std::function<void(datafile::RoomDef&)> roomFixture;
    std::map<int32_t, datafile::ObjectDef> objectRecords;
    std::vector<datafile::SpriteDef> sprites;
};
inline State& The()
{
    static State state;
    return state;
}

inline void Spy(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args)
{
    std::string name = Code_RunningBuiltinName();
    SpiedCall call{name, {}, self ? self->id : -1};
    for (int i = 0; i < argc; ++i) call.args.push_back(kit::Value::Copy(&args[i]).Text());
    The().calls.push_back(call);
    auto probe = The().probes.find(name);
    if (probe != The().probes.end() && probe->second) probe->second();
    auto original = The().originals.find(name);
    if (original != The().originals.end() && original->second) original->second(result, self, other, argc, args);
}

// The registry is filled again on every pass: the spies go in at the harness instance's creation.
inline void InstallSpies()
{
    for (const std::string& name : The().spyNames) {
        int32_t number = -1;
        if (!Code_Function_Find(name.c_str(), &number)) continue;
        BuiltinFunction function = nullptr;
        Code_Function_GetInfo(number, nullptr, &function, nullptr, nullptr);
        if (function != Spy) The().originals[name] = function;
        Code_Function_Replace(name.c_str(), Spy);
    }
}

inline void HarnessCreate(CInstance* self, CInstance* other)
{
    kit::FunctionScope scope("rux_Object_obj_Harness_Create_0", self, other);
    InstallSpies();
    if (The().create) The().create();
}

inline void HarnessStep(CInstance* self, CInstance* other)
{
    kit::FunctionScope scope("rux_Object_obj_Harness_Step_0", self, other);
    if (The().step) The().step();
}

// The events a test gives a stand-in for a game object.
inline void HarnessStandIn(CInstance* self, CInstance* other)
{
    kit::FunctionScope scope("rux_Object_obj_Harness_StandIn_0", self, other);
    if (The().standIn) The().standIn();
}

// The game's link with the harness object's two events, and the stand-ins' one, after the game's own functions.
inline void Fill(CompiledGameLink* link)
{
    Game_FillLink(link);
    State& s = The();
    s.table.assign(link->functions, link->functions + link->functionCount);
    s.table.push_back({"rux_Object_obj_Harness_Create_0", reinterpret_cast<CompiledFunction>(&HarnessCreate)});
    s.table.push_back({"rux_Object_obj_Harness_Step_0", reinterpret_cast<CompiledFunction>(&HarnessStep)});
    s.table.push_back({"rux_Object_obj_Harness_StandIn_0", reinterpret_cast<CompiledFunction>(&HarnessStandIn)});
    link->functions = s.table.data();
    link->functionCount = static_cast<int32_t>(s.table.size());
}

} // namespace harness

class GameHarness : public ::testing::Test {
protected:
    static int64_t ReadClock() { return clock_ += 50; }
    static void BlockClock(int64_t millis) { clock_ += millis * 1000; }

    void SetUp() override
    {
        harness::The() = harness::State{};
        Runner_SetCompiledGameLink(harness::Fill);
        clock_ = 1000000;
        Timing_SetClockTestSeam(ReadClock);
        Timing_SetBlockTestSeam(BlockClock);
        Process_SetExitTestSeam([](int code) { throw harness::ProcessEnded{code}; });
        g_MainLoopTestSeam = MainLoopTestSeam{};
        g_MainLoopTestSeam.frameEnd = [] {
            if (++harness::The().frames >= harness::The().steps) g_Runner.run = false;
        };
        Console_SetListenerTestSeam([](const char* text, void* self) { *static_cast<std::string*>(self) += text; }, &console);
        dir = std::filesystem::temp_directory_path() /
              ("vexa-game-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        // The save area lies inside the test's folder, never in the home folder of whoever runs the tests.
        setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    }
    void TearDown() override
    {
        // A run that ended the process skipped the shut-down: its scripts and tables go here.
        Room_FreeCarried();
        Script_Free();
        Runner_ResetPassTables();
        Runner_SetCompiledGameLink(nullptr);
        Timing_SetClockTestSeam(nullptr);
        Timing_SetBlockTestSeam(nullptr);
        Process_SetExitTestSeam(nullptr);
        Console_SetListenerTestSeam(nullptr, nullptr);
        g_CoreUpCalls.errorDisplay = {};
        g_MainLoopTestSeam = MainLoopTestSeam{};
        g_Runner = RunnerProcessState{};
        g_Options = RunnerOptions{};
        g_ErrorDisplay = {};
        g_PendingRoom = ROOM_NONE;
        harness::The() = harness::State{};
        std::error_code error;
        std::filesystem::remove_all(dir, error);
    }

    // The test's code, run as the harness instance's Create event and as its Step event (every step).
    void OnCreate(std::function<void()> code) { harness::The().create = std::move(code); }
    void OnStep(std::function<void()> code) { harness::The().step = std::move(code); }
    // Records every call of the built-in (and still runs it); the probe, when given, runs at each call
    // first, in the caller's context, so that it can read the state the built-in sees.
    void SpyOn(const std::string& name, std::function<void()> probe = {})
    {
        harness::The().spyNames.push_back(name);
        if (probe) harness::The().probes[name] = std::move(probe);
    }
    const std::vector<harness::SpiedCall>& SpiedCalls() const { return harness::The().calls; }
    // An object of the game at its own index (no events), so that scripts reaching it find it; the
    // indices between are left empty.
    void FixtureObject(int32_t index, const std::string& name) { harness::The().fixtureObjects[index] = name; }
    // The same object with one instance of it placed in the room after the harness instance, so that game
    // code can read and write its variables.
    void Place(int32_t objectIndex, const std::string& name)
    {
        FixtureObject(objectIndex, name);
        placed_.push_back(objectIndex);
    }
    // The same object with its record (parent, sprite, visibility, physics shape); the name is the record's.
    void FixtureObject(int32_t index, const datafile::ObjectDef& record)
    {
        FixtureObject(index, record.name);
        harness::The().objectRecords[index] = record;
    }
    // A sprite at its index: a solid box of width x height pixels around its origin, with one frame and
    // no texture page (it collides, it draws nothing).
    void FixtureSprite(int32_t index, int32_t width, int32_t height, int32_t xOrigin = 0, int32_t yOrigin = 0)
    {
        std::vector<datafile::SpriteDef>& sprites = harness::The().sprites;
        datafile::SpriteDef empty;
        empty.present = false;
        if (sprites.size() <= static_cast<size_t>(index)) sprites.resize(static_cast<size_t>(index) + 1, empty);
        datafile::SpriteDef& sprite = sprites[static_cast<size_t>(index)];
        sprite = datafile::SpriteDef{};
        sprite.name = "spr_Fixture_" + std::to_string(index);
        sprite.width = width;
        sprite.height = height;
        sprite.bboxRight = width - 1;
        sprite.bboxBottom = height - 1;
        sprite.xOrigin = xOrigin;
        sprite.yOrigin = yOrigin;
        sprite.frames = {datafile::FrameRef::none()};
        sprite.masks = {std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height), 1)};
    }
    // Changes the harness room before it is written (tiles, a physics world).
    void FixtureRoom(std::function<void(datafile::RoomDef&)> edit) { harness::The().roomFixture = std::move(edit); }

    // A text file in the game's program folder (the working directory).
    void WriteFile(const std::string& name, const std::string& text)
    {
        std::ofstream(dir / name, std::ios::binary) << text;
    }

    // Runs the game for that many steps; answers the process exit code (0 when the passes returned).
    int Run(int steps = 1)
    {
        harness::The().steps = steps;
        harness::The().frames = 0;
        std::vector<datafile::ScriptDef> scripts;
        for (const CompiledFunctionRecord& record : kit::FunctionTable()) {
            std::string name = record.name;
            if (name.rfind("rux_Script_", 0) == 0)
                scripts.push_back({true, name.substr(11), kit::CodeIndexOf(record.name)});
        }
        int32_t base = static_cast<int32_t>(kit::FunctionTable().size());
        datafile::ObjectDef object;
        object.name = "obj_Harness";
        object.events = {{0, 0, base}, {3, 0, base + 1}};
        std::vector<datafile::ObjectDef> objects{object};
        for (const auto& [index, name] : harness::The().fixtureObjects) {
            if (index < 1) continue;
            datafile::ObjectDef empty;
            empty.present = false;
            objects.resize(std::max<size_t>(objects.size(), static_cast<size_t>(index) + 1), empty);
            auto record = harness::The().objectRecords.find(index);
            objects[index] = record != harness::The().objectRecords.end() ? record->second : datafile::ObjectDef{};
            objects[index].name = name;
        }
        datafile::RoomDef room;
        room.name = "rm_Harness";
        datafile::RoomInstanceDef placed;
        placed.object = 0;
        placed.id = 100001;
        room.instances = {placed};
        for (int32_t index : placed_) {
            datafile::RoomInstanceDef extra;
            extra.object = index;
            extra.id = placed.id + static_cast<int32_t>(room.instances.size());
            room.instances.push_back(extra);
        }
        if (harness::The().roomFixture) harness::The().roomFixture(room);
        datafile::GeneralDef general;
        general.roomOrder = {0};
        general.lastInstanceId = 100100;

        datafile::DataFileWriter file;
        datafile::writeGeneralChunk(file, general);
        if (!harness::The().sprites.empty()) datafile::writeSpriteChunk(file, harness::The().sprites);
        if (!scripts.empty()) datafile::writeScriptChunk(file, scripts);
        datafile::writeObjectChunk(file, objects);
        datafile::writeRoomChunk(file, {room});
        std::string path = (dir / "game.win").string();
        EXPECT_TRUE(file.writeTo(path));
        return RunFile(path);
    }

    // The run opens the game's window as the game does (the data file's 1280 x 720, held to the screen; SDL's
    // offscreen driver under the tests, whose screen is 1024 wide), so that the draw pass runs and the
    // window built-ins answer the window's size.
    void Drawing() { drawing_ = true; }

    // Runs the game on a data file of its own; the steps are counted by the frame-end seam as set.
    int RunFile(const std::string& path)
    {
        if (drawing_)
            g_MainLoopTestSeam.gameStart = [] { g_ErrorDisplay.headless = true; }; // errors to the console, no dialog
        else
            g_MainLoopTestSeam.gameStart = [] {
                g_Options.headless = false; // no head-less end after the first room code
            };
        g_Runner = RunnerProcessState{};
        g_Options = RunnerOptions{};
        if (drawing_)
            g_Runner.arguments = {"vexa", "-game", path};
        else
            g_Runner.arguments = {"vexa", "-headless", "-game", path};
        try {
            return Runner_RunPasses();
        } catch (const harness::ProcessEnded& ended) {
            return ended.code;
        }
    }

    // Inside a callback: a script by name through the script table, with arguments; its result.
    static kit::Value CallScript(const std::string& name, std::vector<kit::Value> args = {})
    {
        int32_t index = Script_Find(name.c_str());
        EXPECT_GE(index, 0) << name;
        std::vector<ScriptValue> raw;
        raw.reserve(args.size());
        for (kit::Value& arg : args) {
            raw.push_back(Value_MakeUndefined());
            Value_CopyInto(&raw.back(), arg.Raw()); // Script_Perform releases its arguments
        }
        kit::Value result;
        Script_Perform(index, kit::g_Context.self, kit::g_Context.other, static_cast<int32_t>(raw.size()), result.Raw(),
                       raw.data());
        return result;
    }
    // Inside a callback: the harness instance's variable, or a global one, by name.
    static kit::Value Instance(const std::string& name) { return kit::Value::Copy(InstanceSlot(name)); }
    static void SetInstance(const std::string& name, const kit::Value& value) { Value_Assign(InstanceSlot(name), value.Raw()); }
    static kit::Value Global(const std::string& name) { return kit::Value::Copy(GlobalSlot(name)); }
    static void SetGlobal(const std::string& name, const kit::Value& value) { Value_Assign(GlobalSlot(name), value.Raw()); }

    std::string console;
    std::filesystem::path dir;

private:
    static ScriptValue* InstanceSlot(const std::string& name)
    {
        static ScriptValue none = Value_MakeUndefined();
        int32_t slot = kit::SlotOfName(name.c_str());
        EXPECT_GE(slot, 0) << name;
        return slot >= 0 && kit::g_Context.self ? kit::g_Context.self->GetVariableRef(slot) : &none;
    }
    static ScriptValue* GlobalSlot(const std::string& name)
    {
        static ScriptValue none = Value_MakeUndefined();
        int32_t slot = kit::SlotOfName(name.c_str());
        EXPECT_GE(slot, 0) << name;
        QZObjectBase* global = Variable_GlobalObject();
        return slot >= 0 && global ? global->GetVariableRef(slot) : &none;
    }
    std::vector<int32_t> placed_;
    bool drawing_ = false;
    static inline int64_t clock_ = 0;
};
