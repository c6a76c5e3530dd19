// The game-test harness's code, compiled once for every game test program.
#include "tests/game/harness/GameHarness.h"

#include "runner/shell/Shutdown.h"
#include "runner/shell/ShellState.h"
#include "runner/gamefile/GameFileState.h"
#include "runner/core/ProcessState.h"

namespace harness {

State& The()
{
    static State state;
    return state;
}

void Spy(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args)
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

void InstallSpies()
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

// The test's own code runs as the harness instance: an `instance_destroy(x)` there (the built-in takes no
// argument and ends its self) would end the harness, and with it the rest of the test, silently.
static void CheckHarnessLives(const CInstance* self)
{
    if (self && self->marked)
        ADD_FAILURE() << "the test's code destroyed the harness instance (instance_destroy takes no argument: "
                         "WITH(x) { instance_destroy(); } ends x)";
}

void HarnessCreate(CInstance* self, CInstance* other)
{
    kit::FunctionScope scope("rux_Object_obj_Harness_Create_0", self, other);
    InstallSpies();
    if (The().create) The().create();
    CheckHarnessLives(self);
}

void HarnessStep(CInstance* self, CInstance* other)
{
    kit::FunctionScope scope("rux_Object_obj_Harness_Step_0", self, other);
    if (The().step) The().step();
    CheckHarnessLives(self);
}

void HarnessStandIn(CInstance* self, CInstance* other)
{
    kit::FunctionScope scope("rux_Object_obj_Harness_StandIn_0", self, other);
    if (The().standIn) The().standIn();
}

void StandInForFunction(const std::string& name, CompiledFunction standIn) { The().functionStandIns[name] = standIn; }

void ClearFunctionStandIns()
{
    The().functionStandIns.clear();
    The().gameFunctions.clear();
}

CompiledFunction GameFunction(const std::string& name)
{
    auto found = The().gameFunctions.find(name);
    return found == The().gameFunctions.end() ? nullptr : found->second;
}

void Fill(CompiledGameLink* link)
{
    Game_FillLink(link);
    State& s = The();
    s.table.assign(link->functions, link->functions + link->functionCount);
    for (CompiledFunctionRecord& record : s.table) {
        auto standIn = s.functionStandIns.find(record.name);
        if (standIn == s.functionStandIns.end()) continue;
        if (record.function != standIn->second) s.gameFunctions[record.name] = record.function;
        record.function = standIn->second;
        record.loop = nullptr;
    }
    s.table.push_back({"rux_Object_obj_Harness_Create_0", reinterpret_cast<CompiledFunction>(&HarnessCreate)});
    s.table.push_back({"rux_Object_obj_Harness_Step_0", reinterpret_cast<CompiledFunction>(&HarnessStep)});
    s.table.push_back({"rux_Object_obj_Harness_StandIn_0", reinterpret_cast<CompiledFunction>(&HarnessStandIn)});
    link->functions = s.table.data();
    link->functionCount = static_cast<int32_t>(s.table.size());
}

namespace {
int64_t t_clock = 0;
int64_t ReadClock() { return t_clock += 50; }
void BlockClock(int64_t millis) { t_clock += millis * 1000; }
} // namespace

void OpenRun(const std::filesystem::path& dir, std::string& console)
{
    t_clock = 1000000;
    Timing_SetClockTestSeam(ReadClock);
    Timing_SetBlockTestSeam(BlockClock);
    Process_SetExitTestSeam([](int code) { throw ProcessEnded{code}; });
    Console_SetListenerTestSeam([](const char* text, void* self) { *static_cast<std::string*>(self) += text; }, &console);
    std::filesystem::create_directories(dir);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
}

namespace {
// The data file a drawn run opens, where the harness's "options.ini" can lie beside it: a file in `dir`
// as it is; a file elsewhere (the game's own, with its text files beside it) through a copy of its folder
// in `dir`, made of hard links where `dir` is on the same disk, unless that folder has an "options.ini" of
// its own or cannot be copied.
std::string DrawnFile(const std::filesystem::path& dir, const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path file(path), folder = file.parent_path();
    if (folder.empty() || fs::equivalent(folder, dir, error) || fs::exists(folder / "options.ini", error)) return path;
    fs::path linked = dir / "program";
    for (fs::copy_options how : {fs::copy_options::create_hard_links, fs::copy_options::none}) {
        std::error_code failed; // the walk's own steps clear `error`, so a failed copy is kept apart
        fs::create_directories(linked, failed);
        // The build's own files beside the game's (its CMakeFiles folder) are not the game's.
        for (fs::directory_iterator entry(folder, error), end; !error && !failed && entry != end; entry.increment(error))
            if (entry->path().filename() != "CMakeFiles")
                fs::copy(entry->path(), linked / entry->path().filename(), fs::copy_options::recursive | how, failed);
        if (!error && !failed) return (linked / file.filename()).string();
        fs::remove_all(linked, error);
    }
    return path;
}
} // namespace

std::filesystem::path RunFolderRoot()
{
    // The test's own temporary folder: its launcher (tools/testenv/TestArea.cpp) puts it in memory where there
    // is room, since a run's folder holds a copy of the game's files and its recordings.
    return std::filesystem::temp_directory_path();
}

void CloseRun(const std::filesystem::path& dir)
{
    Timing_SetClockTestSeam(nullptr);
    Timing_SetBlockTestSeam(nullptr);
    Process_SetExitTestSeam(nullptr);
    Console_SetListenerTestSeam(nullptr, nullptr);
    std::error_code error;
    std::filesystem::remove_all(dir, error);
}

} // namespace harness

namespace {
// The running test's name as one folder name (a parameterised test's name holds a '/').
std::string RunFolderName()
{
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}
} // namespace

void GameHarness::SetUp()
{
    harness::The() = harness::State{};
    g_MainLoopTestSeam = MainLoopTestSeam{};
    g_MainLoopTestSeam.frameEnd = [] {
        if (++harness::The().frames >= harness::The().steps) g_Process.run.run = false;
    };
    dir = harness::RunFolderRoot() /
          ("vexa-game-" + RunFolderName() + "-" + std::to_string(getpid()));
    harness::OpenRun(dir, console);
}

void GameHarness::TearDown()
{
    // A run that ended the process skipped the shut-down: its scripts and tables go here.
    Room_FreeCarried();
    Script_Free();
    Runner_ResetPassTables();
    g_CoreUpCalls.errorDisplay = {};
    g_MainLoopTestSeam = MainLoopTestSeam{};
    g_Process.run = ProcessRunState{};
    g_GameFile.paths = GameFilePaths{};
    g_Process.options = RunnerOptions{};
    g_Core.errorDisplay = {};
    g_Process.headless = false; // the switches as no command line set them
    g_Process.showErrors = true;
    g_Core.pendingRoom = ROOM_NONE;
    harness::The() = harness::State{};
    harness::CloseRun(dir);
}

void GameHarness::FixtureSprite(int32_t index, int32_t width, int32_t height, int32_t xOrigin, int32_t yOrigin)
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

int GameHarness::Run(int steps)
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

std::string GameHarness::ProgramWith(const std::string& path, const std::map<std::string, std::string>& files)
{
    namespace fs = std::filesystem;
    fs::path file(path), linked = dir / "program_with";
    std::error_code error, failed;
    // Linked where the test's folder is on the build's disk, copied where it is not.
    for (fs::copy_options how : {fs::copy_options::create_hard_links, fs::copy_options::none}) {
        error.clear(), failed.clear();
        fs::remove_all(linked, error);
        fs::create_directories(linked, failed);
        for (fs::directory_iterator entry(file.parent_path(), error), end; !error && !failed && entry != end; entry.increment(error))
            if (entry->path().filename() != "CMakeFiles")
                fs::copy(entry->path(), linked / entry->path().filename(), fs::copy_options::recursive | how, failed);
        if (!error && !failed) break;
    }
    EXPECT_FALSE(error || failed) << "copying " << file.parent_path() << ": " << (error ? error : failed).message();
    for (const auto& [name, text] : files) {
        fs::remove(linked / name, error); // a link to the build's own file is replaced, never written through
        fs::create_directories((linked / name).parent_path(), error);
        std::ofstream(linked / name, std::ios::binary) << text;
    }
    return (linked / file.filename()).string();
}

namespace {
// Whether this process's renderer fills its pixels, once its first drawn run has made it (a process switch).
enum class FillTaken { NotYet, Filled, LeftOut };
FillTaken g_fillTaken = FillTaken::NotYet; // kept: the renderer's switch, taken once a process
} // namespace

void GameHarness::DrawingFilled()
{
    Drawing();
    unsetenv("LP_NO_RAST");
    if (g_fillTaken == FillTaken::LeftOut)
        ADD_FAILURE() << "an earlier test of this process made the renderer without the fill, so this test's pixels "
                         "are never drawn: list it in VEXA_TEST_FILLED (tests/CMakeLists.txt), which runs it apart";
}

int GameHarness::RunFile(const std::string& path)
{
    if (drawing_ && g_fillTaken == FillTaken::NotYet)
        g_fillTaken = std::getenv("LP_NO_RAST") ? FillTaken::LeftOut : FillTaken::Filled;
    if (drawing_)
        g_MainLoopTestSeam.gameStart = [] { g_Process.headless = true; }; // errors to the console, no dialog
    else
        g_MainLoopTestSeam.gameStart = [] {
            g_Process.options.headless = false; // no head-less end after the first room code
        };
    g_Process.run = ProcessRunState{};
    g_GameFile.paths = GameFilePaths{};
    g_Process.options = RunnerOptions{};
    // The frame wait's margin is spun through the window's message pump until the clock reaches the end of
    // the frame; the harness's clock moves 50 us a reading, so a margin would be some 200 pumps a frame
    // for no time at all. The whole wait goes to the clock's block instead, as "-sleepmargin 0" would do.
    g_Process.options.sleepMargin = 0;
    g_Process.options.sleepMarginGiven = true;
    // A drawn run makes its page textures on first use: it decodes the pages it draws from, not every page
    // of the catalogue (the pages are square powers of two, so no texture's size changes). The option lies
    // beside the data file: the game's own file is run from a folder of links to it and the files beside
    // it (DrawnFile). A head-less run makes no textures either way.
    std::string file = drawing_ ? harness::DrawnFile(dir, path) : path;
    if (drawing_)
        std::ofstream(std::filesystem::path(file).parent_path() / "options.ini") << "[Windows]\nCreateTexturesOnDemand=1\n";
    if (drawing_)
        g_Process.run.arguments = {"vexa", "-game", file};
    else
        g_Process.run.arguments = {"vexa", "-headless", "-game", file};
    g_Process.run.arguments.insert(g_Process.run.arguments.end(), arguments.begin(), arguments.end());
    try {
        return Runner_RunPasses(compiledGame);
    } catch (const harness::ProcessEnded& ended) {
        // The game ended the process (a fatal error): what the process's end would have released, the
        // window and its device among them, is shut down here, so that a later run in this process can
        // make its own.
        if (drawing_) {
            Runner_Finish();
            Runner_Shutdown();
        }
        return ended.code;
    }
}

kit::Value GameHarness::CallScript(const std::string& name, std::vector<kit::Value> args)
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
    Script_Perform(index, kit::g_Game.context.self, kit::g_Game.context.other, static_cast<int32_t>(raw.size()), result.Raw(),
                   raw.data());
    return result;
}

ScriptValue* GameHarness::InstanceSlot(const std::string& name)
{
    static ScriptValue none = Value_MakeUndefined();
    int32_t slot = kit::SlotOfName(name.c_str());
    EXPECT_GE(slot, 0) << name;
    return slot >= 0 && kit::g_Game.context.self ? kit::g_Game.context.self->GetVariableRef(slot) : &none;
}

ScriptValue* GameHarness::GlobalSlot(const std::string& name)
{
    static ScriptValue none = Value_MakeUndefined();
    int32_t slot = kit::SlotOfName(name.c_str());
    EXPECT_GE(slot, 0) << name;
    QZObjectBase* global = Variable_GlobalObject();
    return slot >= 0 && global ? global->GetVariableRef(slot) : &none;
}
