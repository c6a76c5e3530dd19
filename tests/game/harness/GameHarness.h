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
#include "game/kit/GameFunctions.h"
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
#include "runner/gamefile/CompiledGameLink.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/LibraryTable.h"
#include "runner/shell/RestartLoop.h"
#include "runner/shell/ShellState.h"
#include "runner/shell/loop/LoopTestSeam.h"
#include "runner/shell/loop/MainLoop.h"
#include "runner/shell/loop/RoomLifecycle.h"
#include "runner/rooms/RoomTable.h"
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
    // Compiled functions of the game a test stands in for, by name: each run's link carries the stand-in in
    // the function's row (its single form only, so that every pass calls it), and the game's own stays in
    // `gameFunctions` for the stand-in to call.
    std::map<std::string, CompiledFunction> functionStandIns;
    std::map<std::string, CompiledFunction> gameFunctions;
};
State& The();

// A test's stand-in for one of the game's compiled functions (an event or a script, by the name the runner
// binds), from the next run on; ClearFunctionStandIns takes them all away again.
void StandInForFunction(const std::string& name, CompiledFunction standIn);
void ClearFunctionStandIns();
// The game's own function behind a name a stand-in took (null when none did); an event's is called as
// `reinterpret_cast<void (*)(CInstance*, CInstance*)>(function)(self, other)`.
CompiledFunction GameFunction(const std::string& name);

void Spy(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);

// The registry is filled again on every pass: the spies go in at the harness instance's creation.
void InstallSpies();

void HarnessCreate(CInstance* self, CInstance* other);

void HarnessStep(CInstance* self, CInstance* other);

// The events a test gives a stand-in for a game object.
void HarnessStandIn(CInstance* self, CInstance* other);

// The game's link with the harness object's two events, and the stand-ins' one, after the game's own functions
// (those a test stands in for replaced by theirs).
void Fill(CompiledGameLink* link);

// The seams every run of the runner inside this process needs, set and taken away together: a clock that
// moves 50 us a read from 1 s, the process's end thrown as ProcessEnded, the console's lines added to
// `console`, and the save area in `dir` (made here, removed by CloseRun), never in the home folder of
// whoever runs it.
void OpenRun(const std::filesystem::path& dir, std::string& console);
void CloseRun(const std::filesystem::path& dir);
// Where a run's folder goes: the test's temporary folder, which its launcher (tools/testenv/TestArea.cpp) puts in
// memory where the machine has a memory-backed folder with room to spare. A run writes its saves as the game does,
// each synced to its disk, and on a disk every sync waits for the disk: most of a drawn room walk's time was that wait.
std::filesystem::path RunFolderRoot();

} // namespace harness

class GameHarness : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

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
    void FixtureSprite(int32_t index, int32_t width, int32_t height, int32_t xOrigin = 0, int32_t yOrigin = 0);
    // Changes the harness room before it is written (tiles, a physics world).
    void FixtureRoom(std::function<void(datafile::RoomDef&)> edit) { harness::The().roomFixture = std::move(edit); }

    // A text file in the game's program folder (the working directory).
    void WriteFile(const std::string& name, const std::string& text)
    {
        std::ofstream(dir / name, std::ios::binary) << text;
    }

    // The game's program folder (the data file at `path` and the files beside it) linked into this test's
    // folder, with the given files (by their paths in it) written anew there; the new data file's path.
    std::string ProgramWith(const std::string& path, const std::map<std::string, std::string>& files);

    // Runs the game for that many steps; answers the process exit code (0 when the passes returned).
    int Run(int steps = 1);

    // The run opens the game's window as the game does (the data file's 1280 x 720, held to the screen; SDL's
    // offscreen driver under the tests, whose screen is 1024 wide), so that the draw pass runs and the
    // window built-ins answer the window's size. Every draw call goes through the driver, but the software
    // renderer leaves out the fill, most of a drawn step's cost, on one thread (ctest runs the tests side by
    // side): a test that reads pixels asks for them with DrawingFilled().
    void Drawing()
    {
        setenv("LP_NUM_THREADS", "0", 0);
        setenv("LP_NO_RAST", "1", 0);
        drawing_ = true;
    }
    // The same with the pixels filled in. The renderer takes its switch of the fill at the first drawn run of a
    // process: a test that reads pixels after another drawn test in its process (a whole program run as one
    // test, as under the sanitizers) fails at once, naming the list that runs it apart.
    void DrawingFilled();

    // Runs the game on a data file of its own; the steps are counted by the frame-end seam as set.
    int RunFile(const std::string& path);
    // The compiled game the runs load: the harness's own tables, or a test's fill over them.
    CompiledGameLinkFill compiledGame = harness::Fill;

    // Inside a callback: a script by name through the script table, with arguments; its result.
    static kit::Value CallScript(const std::string& name, std::vector<kit::Value> args = {});
    // Inside a callback: the harness instance's variable, or a global one, by name.
    static kit::Value Instance(const std::string& name) { return kit::Value::Copy(InstanceSlot(name)); }
    static void SetInstance(const std::string& name, const kit::Value& value) { Value_Assign(InstanceSlot(name), value.Raw()); }
    static kit::Value Global(const std::string& name) { return kit::Value::Copy(GlobalSlot(name)); }
    static void SetGlobal(const std::string& name, const kit::Value& value) { Value_Assign(GlobalSlot(name), value.Raw()); }

    // How many times the console holds the text.
    size_t Said(const std::string& text) const
    {
        size_t n = 0;
        for (size_t at = console.find(text); at != std::string::npos; at = console.find(text, at + 1)) ++n;
        return n;
    }

    std::string console;
    std::filesystem::path dir;
    std::vector<std::string> arguments; // runner arguments after the data file's ("-record", FILE)

private:
    static ScriptValue* InstanceSlot(const std::string& name);
    static ScriptValue* GlobalSlot(const std::string& name);
    std::vector<int32_t> placed_;
    bool drawing_ = false;
};
