// Restarting twice: after each pass reset every library's gathered state equals its fresh state.
#include "platform/mci/MciStrings.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/SpriteTable.h"
#include "runner/assets/AssetsState.h"
#include "runner/assets/Text.h"
#include "runner/shapes/ShapeTable.h"
#include "runner/audio/AudioState.h"
#include "runner/audio/OggAudio.h"
#include "runner/audio/OggSyncThread.h"
#include "runner/audio/OggThread.h"
#include "runner/audio/legacy/Mp3Music.h"
#include "runner/builtins/BuiltinsState.h"
#include "runner/core/CoreState.h"
#include "runner/core/Random.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSServices.h"
#include "runner/ds/DSState.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/instance/AsyncRequests.h"
#include "runner/instance/CollisionTree.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/Event.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/MotionGrid.h"
#include "runner/instance/InstanceReset.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/Instance.h"
#include "runner/instance/MotionPlan.h"
#include "runner/instance/Object.h"
#include "runner/instance/ObjectBase.h"
#include "runner/instance/Path.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/instance/VariableLayout.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/instance/With.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/input/InputState.h"
#include "runner/physics/PhysicsFixture.h"
#include "runner/effects/EffectsState.h"
#include "runner/files/FilesState.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/model/LightSet.h"
#include "runner/graphics/shapes3d/Primitive3D.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/ViewMouse.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/scriptobj/Functions.h"
#include "runner/services/ServicesState.h"
#include "runner/services/extensions/ExtensionState.h"
#include "runner/services/net/NetSupport.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/ScriptObjState.h"
#include "runner/scriptobj/Properties.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/shell/saves/HighScore.h"
#include "runner/gamefile/OptionsIni.h"
#include "runner/shell/CommandLine.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/LibraryTable.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/shell/ShellState.h"
#include "runner/dialogs/DialogsState.h"
#include "runner/formats/BufferAsync.h"
#include "runner/shell/builtins/InteractionBuiltins.h"
#include "runner/formats/FormatsState.h"
#include "runner/shell/builtins/actions/ActionBuiltins.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "runner/rooms/RoomsState.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/shell/saves/SavedGame.h"
#include "runner/vm/Breakpoints.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/VMCode.h"
#include "runner/vm/VMState.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/core/CodeObject.h"
#include "runner/core/Constants.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/RuntimeError.h"
#include "runner/services/extensions/DllFunctions.h"
#include "runner/services/net/NetworkTable.h"
#include "runner/services/net/ReliableUdp.h"
#include "runner/services/platform/AchievementCache.h"
#include "runner/services/platform/PlatformStep.h"
#include "runner/services/steam/SteamState.h"
#include "runner/gamefile/GameFileState.h"
#include "runner/shell/RestartLoop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <vector>

namespace {

// What a game may leave behind in each gathered state.
void ChangeEveryState(int pass)
{
    g_Builtins.mathEpsilon = 0.5 + pass;
    g_Builtins.dateTimeZone = 0;
    g_DS.settings.precision = 0.25 + pass;
    g_DS.settings.releaseMode = true;
    DS_AllocStackSlot();
    DS_AllocGridSlot(2, 2);
    // A map holding a nested list, and that list in its own table: the reset frees each once.
    DS_MapAddListIndex(DS_CreateMap(), "nested", DS_CreateList());
    Buffer_Create(8, 1, 1);
    g_Instance.potential = PotentialSettings{90.0f + float(pass), 45, 7, false};
    g_Instance.passNumber = 40 + pass;
    g_Instance.destroyedCount = 3;
    new HTTP_REQ_CONTEXT(nullptr, 0, nullptr, nullptr, nullptr, false); // the list owns it
    Async_TakeRequestId();
    g_Core.argumentRelative = true;
    JS_InitBuiltinObjects();
    JS_SetErrorPrototype(JS_TYPE_ERROR, JS_ObjectPrototype());
    g_ScriptObj.active = true;
    Random_SetSeed(1234 + pass);
    Random_Next();
    Files_SetFolders("/tmp/save", "/tmp/game");
    Files_SetWorkingDirectory("/tmp/work");
    g_Audio.sourceCount = g_Audio.maxVoices = 16 + pass; // audio_channel_num without a device
    g_Audio.listenerMask = 6;
    g_Audio.ogg.debugGroup = 2;
    g_Audio.music.volume = 0.5f;
    g_Assets.text.currentFont = 3 + pass; // a font of the last file
    Text_SetHAlign(2);
    Text_SetVAlign(1);
    g_Effects.effectsMade = true;
    g_Effects.effectTypes[0] = 5;
    g_Effects.effectBelow = 1;
    g_VM.run.trace = true;
    g_VM.loop.branches = 4096;
    g_VM.loop.ranOut = true;
    g_Services.net = NetSettings{1000, true, true};
    g_Services.extensions.highestId = 4;
    g_Shell.pass.step = {true, true, true};
    g_Shell.pass.cursorImage = 5 + pass;
    Game_LoadFromBuffer(Buffer_Create(8, 1, 1)); // a load queued when the game restarts
    g_Shell.pass.loadedRoomIndex = 2;
    g_Shell.pass.refusedDebuggerPort = "port";
    g_Graphics.vectorSpriteAA = {true, 0.25f};
    g_Graphics.cornerIdEnabled = true;
    g_Graphics.saidNoDevice = true;
    g_Graphics.matrixStack[1][0] = 2.0f; // a matrix pushed and left on the stack
    g_Graphics.matrixTop = 1;
    g_Graphics.frustum[0][3] = 1.0f;
}

// The audio states' settings and tables (their members hold devices' objects, so no whole-state compare).
void ExpectFreshAudio()
{
    const AudioState fresh;
    EXPECT_EQ(g_Audio.sourceCount, fresh.sourceCount);
    EXPECT_EQ(g_Audio.maxVoices, fresh.maxVoices);
    EXPECT_EQ(g_Audio.listenerMask, fresh.listenerMask);
    EXPECT_FALSE(g_Audio.engineFlag || g_Audio.disabled || g_Audio.noDevice || g_Audio.haveGroups);
    EXPECT_TRUE(g_Audio.sounds.empty() && g_Audio.voices.empty() && g_Audio.sources.empty() && !g_Audio.listener);
    EXPECT_EQ(g_Audio.ogg.debugGroup, -1);
    EXPECT_TRUE(g_Audio.ogg.threads.empty() && g_Audio.ogg.syncGroups.empty());
    EXPECT_EQ(g_Audio.ogg.threadCount, 0);
    EXPECT_EQ(g_Audio.music.volume, MusicState{}.volume);
    EXPECT_TRUE(g_Audio.music.current.empty());
}

TEST(StateReset, EveryGatheredStateIsFreshAfterEachOfTwoRestarts)
{
    Runner_ResetPassTables();
    const int32_t freshSeed = Random_GetSeed();
    const uint32_t freshDraw = Random_Next();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ChangeEveryState(pass);
        ASSERT_NE(g_Instance.potential, PotentialSettings{});
        ASSERT_GE(g_Shell.pass.loadQueue.buffer, 0);
        Runner_ResetPassTables();
        EXPECT_EQ(g_Builtins, BuiltinsState{});
        EXPECT_EQ(g_DS.settings, DSSettings{});
        EXPECT_EQ(g_DS.handles, DSHandles{}); // empty tables, serials from the start
        EXPECT_EQ(Buffer_TableCapacity(), 0);
        EXPECT_EQ(g_Instance.potential, PotentialSettings{});
        EXPECT_EQ(g_Instance.passNumber, 0u);
        EXPECT_EQ(g_Instance.destroyedCount, 0);
        EXPECT_EQ(Async_FirstRequest(), nullptr);
        EXPECT_EQ(Async_PeekRequestId(), 0); // request ids from the start
        EXPECT_FALSE(g_Core.argumentRelative);
        EXPECT_FALSE(ObjectModel_Active());
        EXPECT_EQ(JS_ObjectPrototype(), nullptr);
        EXPECT_EQ(JS_FunctionPrototype(), nullptr);
        EXPECT_EQ(JS_ErrorPrototype(JS_TYPE_ERROR), nullptr);
        EXPECT_EQ(g_ScriptObj.objectClass.value.Kind(), VALUE_UNDEFINED);
        EXPECT_EQ(Random_GetSeed(), freshSeed);
        EXPECT_EQ(Random_Next(), freshDraw);
        EXPECT_TRUE(g_Files.gameFolder.empty() && g_Files.saveFolder.empty() && g_Files.workingDirectory.empty());
        ExpectFreshAudio();
        EXPECT_EQ(g_Assets.text.currentFont, TextState{}.currentFont);
        EXPECT_EQ(g_Assets.text.halign, 0);
        EXPECT_EQ(g_Assets.text.valign, 0);
        EXPECT_FALSE(g_Effects.effectsMade);
        EXPECT_EQ(g_Effects.effectTypes[0], 0);
        EXPECT_EQ(g_Effects.effectBelow, -1);
        EXPECT_TRUE(g_Effects.types.empty() && g_Effects.systems.empty());
        EXPECT_FALSE(g_VM.run.trace || g_VM.loop.ranOut);
        EXPECT_EQ(g_VM.loop.branches, 0u);
        EXPECT_TRUE(g_VM.strings.holders.empty() && g_VM.captured.empty());
        EXPECT_EQ(g_Services.net.connectTimeoutMs, NetSettings{}.connectTimeoutMs);
        EXPECT_FALSE(g_Services.net.nonBlocking || g_Services.net.debugDump);
        EXPECT_EQ(g_Services.extensions.highestId, 0);
        EXPECT_EQ(g_Shell.pass, ShellPassState{});
        EXPECT_EQ(g_Graphics, GraphicsState{});
    }
}

// The shell's states: its own (the pre-pass, the frame timing and the step clock), the last game's
// "options.ini" settings and general information, and the tables other shell rows put back.
TEST(StateReset, EveryShellStateIsFreshAfterEachOfTwoRestarts)
{
    Runner_ResetPassTables();
    static const uint8_t kFile[16] = {};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        g_GameFile.pass.codePrePass.codePresent = true;
        g_GameFile.pass.codePrePass.strings = ChunkBody{kFile, sizeof kFile, 8, 8, "STRG"};
        g_GameFile.pass.codePrePass.stringCount = 2 + pass;
        g_Shell.pass.mainLoop = MainLoopState{1000, 900, 12, 30 + pass, true}; // a debugger awaited
        g_Shell.pass.stepClock = StepClock{5000, 16666};
        g_GameFile.pass.iniSettings.alternateSyncMethod = true; // the frame wait would stay off
        g_GameFile.pass.iniSettings.vertexBufferMethod = 2;
        g_GameFile.pass.iniSettings.orientation[1] = false;
        g_GameFile.pass.iniSettings.physicsAssertionsReported = true;
        g_GameFile.pass.general.formatLevel = 800;
        g_GameFile.pass.general.newBytecode = true;
        g_GameFile.pass.general.info.frameClockSwitch = 2; // frame-clock pacing
        g_GameFile.pass.general.info.gameSpeed = 30.0f + float(pass);
        g_Core.game.frameClockOn = true; // the running game's facts the loader gave core
        g_Core.game.gameSpeed = 30.0f + float(pass);
        g_Core.game.controllersFeature = false;
        g_Core.game.clock.SetFPS(45);
        g_Core.game.frameRate = 60;
        g_GameFile.pass.general.info.gameSpeedRead = true;
        g_GameFile.pass.general.info.roomOrder = {3, 1};
        g_Dialogs.caption = "last game";
        g_Rooms.layers.nextElementId = 40 + pass;
        g_Rooms.layers.highestLayerId = 7;
        g_Rooms.layers.globalTileMask = 0xFF;
        g_Shell.actionParticles.system = 3;
        g_Shell.actionParticles.types[0] = 2;
        g_Dialogs.dialog.mode = 3; // an asynchronous dialog left open
        g_Dialogs.dialog.requestId = 9;
        std::strcpy(g_Dialogs.dialog.password, "secret");
        std::strcpy(g_Dialogs.dialog.text, "user#secret");
        g_Dialogs.queue = {9, 10};
        g_Formats.findList = {"a.txt", "b.txt"}; // a file search left running
        g_Formats.findNext = 1;
        g_Formats.findActive = true;
        g_Formats.legacy.stream.reset(tmpfile()); // a legacy file left open, and its group's options
        g_Formats.legacy.state = TEXT_READ;
        ASSERT_EQ(AsyncSaveLoad_SetOption("subtitle", "Saving", 0), 1);
        Runner_ResetPassTables();
        EXPECT_EQ(g_Shell.pass, ShellPassState{});
        const IniRunnerSettings ini;
        EXPECT_EQ(g_GameFile.pass.iniSettings.alternateSyncMethod, ini.alternateSyncMethod);
        EXPECT_EQ(g_GameFile.pass.iniSettings.vertexBufferMethod, ini.vertexBufferMethod);
        EXPECT_TRUE(g_GameFile.pass.iniSettings.orientation[1]);
        EXPECT_FALSE(g_GameFile.pass.iniSettings.physicsAssertionsReported);
        EXPECT_EQ(g_GameFile.pass.general.formatLevel, 0);
        const GeneralState& general = g_GameFile.pass.general;
        EXPECT_FALSE(general.newBytecode || g_Core.game.frameClockOn || general.info.gameSpeedRead);
        EXPECT_EQ(g_GameFile.pass.general.info.gameSpeed, 0.0f);
        EXPECT_EQ(g_Core.game.gameSpeed, 0.0f);
        EXPECT_TRUE(g_Core.game.controllersFeature);
        EXPECT_EQ(g_Core.game.clock.rate, 0.0);
        EXPECT_EQ(g_Core.game.frameRate, 0);
        EXPECT_TRUE(g_GameFile.pass.general.info.roomOrder.empty());
        EXPECT_STREQ(g_GameFile.pass.general.info.displayName, kDefaultDisplayName);
        EXPECT_TRUE(g_Dialogs.caption.empty());
        EXPECT_EQ(g_Rooms.layers.nextElementId, LayerState{}.nextElementId);
        EXPECT_EQ(g_Rooms.layers.highestLayerId, LayerState{}.highestLayerId);
        EXPECT_EQ(g_Rooms.layers.globalTileMask, LayerState{}.globalTileMask);
        EXPECT_EQ(g_Shell.actionParticles.system, -1);
        EXPECT_EQ(g_Shell.actionParticles.types[0], 0);
        EXPECT_EQ(g_Dialogs.dialog.mode, 0);
        EXPECT_EQ(g_Dialogs.dialog.requestId, 0);
        // Both buffers wiped whole, not only their first bytes cleared.
        EXPECT_EQ(std::string_view(g_Dialogs.dialog.password, sizeof g_Dialogs.dialog.password),
                  std::string(sizeof g_Dialogs.dialog.password, '\0'));
        EXPECT_EQ(std::string_view(g_Dialogs.dialog.text, sizeof g_Dialogs.dialog.text),
                  std::string(sizeof g_Dialogs.dialog.text, '\0'));
        EXPECT_TRUE(g_Dialogs.queue.empty());
        EXPECT_TRUE(g_Formats.findList.empty());
        EXPECT_EQ(g_Formats.findNext, 0u);
        EXPECT_FALSE(g_Formats.findActive);
        EXPECT_EQ(g_Formats.legacy.stream, nullptr);
        EXPECT_EQ(g_Formats.legacy.state, TEXT_CLOSED);
        EXPECT_EQ(AsyncSaveLoad_Options().subtitle, nullptr);
    }
}

// The shell's row puts back the pass's own part of the shell's record and leaves the rest to the rows and
// steps that own it: the process's restart state but its run and quit flags, the first data path, the walk's
// chunks, options and languages (the load column, which keeps the options a restart keeps), the high scores
// (the start-up column).
TEST(StateReset, TheShellsRowLeavesWhatOtherRowsAndTheProcessKeep)
{
    const ProcessRunState runner = g_Process.run;
    const std::string firstDataPath = g_GameFile.paths.firstDataPath;
    static const uint8_t kFile[16] = {};
    Runner_ResetPassTables();
    HighScore_Init();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        g_Process.run.run = g_Process.run.quitPosted = g_Process.run.gameEnded = true;
        g_Process.run.commandLine = "runner -game next.win";
        g_Process.run.arguments = {"runner", "-game", "next.win"};
        g_Process.run.firstPass = false;
        g_GameFile.paths.firstDataPath = "first.win";
        g_GameFile.walk.chunks.globalInitCodes = {4, 5};
        g_GameFile.walk.chunks.texturePages = ChunkBody{kFile, sizeof kFile, 8, 8, "TPAG"};
        GameOptions& options = g_GameFile.walk.options;
        options.newAudio = options.instanceRTree = 1; // kept across restarts
        options.showCursor = 0;
        options.windowColour = 5 + pass;
        options.constantNames = {"LIMIT"};
        options.versionMajor = 3;
        g_GameFile.walk.languages.entryNames = {"hello"};
        g_GameFile.walk.languages.current = 0;
        HighScore_Add("last game", 700 + pass);
        Runner_ResetPassTables();
        EXPECT_FALSE(g_Process.run.run || g_Process.run.quitPosted || g_Process.run.gameEnded);
        EXPECT_EQ(g_Process.run.commandLine, "runner -game next.win");
        EXPECT_EQ(g_Process.run.arguments.size(), 3u);
        EXPECT_EQ(Runner_Restarted(), 1);
        EXPECT_EQ(g_GameFile.paths.firstDataPath, "first.win");
        EXPECT_EQ(g_GameFile.walk.chunks.globalInitCodes, (std::vector<int32_t>{4, 5}));
        EXPECT_EQ(g_GameFile.walk.chunks.texturePages.size, 8u);
        EXPECT_EQ(HighScore_Value(1), 700 + pass);
        Runner_ResetLoadTables();
        EXPECT_TRUE(g_GameFile.walk.chunks.globalInitCodes.empty());
        EXPECT_EQ(g_GameFile.walk.chunks.texturePages.size, 0u);
        const GameOptions& fresh = g_GameFile.walk.options;
        EXPECT_EQ(fresh.newAudio, 1);
        EXPECT_EQ(fresh.instanceRTree, 1);
        EXPECT_EQ(fresh.showCursor, 1);
        EXPECT_EQ(fresh.windowColour, 0xFFFFFF);
        EXPECT_TRUE(fresh.constantNames.empty());
        EXPECT_EQ(fresh.versionMajor, 0);
        EXPECT_TRUE(g_GameFile.walk.languages.entryNames.empty());
        EXPECT_EQ(g_GameFile.walk.languages.current, -1);
        HighScore_Init();
    }
    g_Process.run = runner;
    g_GameFile.paths.firstDataPath = firstDataPath;
    g_GameFile.walk.options = GameOptions{};
}

// What the start-up column puts back before each start-up: the run's step counter and flags, the step's
// change lists, the paths, the high scores, the window states, the application surface's view state and the
// views' mouse records.
TEST(StateReset, EveryStartUpStateIsFreshAfterEachOfTwoRestarts)
{
    Runner_ResetPassTables();
    Runner_ResetStartUpTables();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        g_Shell.globals = RunnerGlobals{true, 70 + pass};
        g_Graphics.drawEventsEnabled = false; // draw_enable_drawevent(false)
        RoomList_StepChanges().objectChanged.push_back(nullptr);
        RoomList_StepChanges().depthChanged.push_back(nullptr);
        ASSERT_GE(Path_Add(), 0);
        HighScore_SetEmptyName("none of the last game");
        HighScore_Add("last game", 500 + pass);
        ASSERT_TRUE(HighScore_Changed());
        g_WindowBackend = WindowBackendState{"last game", 0xFF00FF00u, 3, 1};
        AppSurface_Enable(false); // application_surface_enable(false)
        g_AppView.viewScale.sx = 2.0f + float(pass);
        g_AppView.recordedScreen.width = 640;
        g_ViewMouse[1].active = true;
        g_ViewMouse[1].cameraId = 4;
        Runner_ResetPassTables();
        Runner_ResetStartUpTables();
        EXPECT_FALSE(g_Shell.globals.debuggerPaused);
        EXPECT_EQ(g_Shell.globals.stepCounter, 0);
        EXPECT_TRUE(g_Graphics.drawEventsEnabled);
        EXPECT_TRUE(RoomList_StepChanges().objectChanged.empty());
        EXPECT_TRUE(RoomList_StepChanges().depthChanged.empty());
        EXPECT_EQ(Path_Count(), 0);
        EXPECT_EQ(HighScore_Value(1), 0);
        EXPECT_STREQ(HighScore_Name(1), "<nobody>");
        EXPECT_FALSE(HighScore_Changed());
        EXPECT_TRUE(g_WindowBackend.caption.empty());
        EXPECT_EQ(g_WindowBackend.colour, WindowBackendState{}.colour);
        EXPECT_EQ(g_WindowBackend.cursor, 0);
        EXPECT_EQ(g_WindowBackend.cursorSlot, 0);
        const AppViewState freshView;
        EXPECT_EQ(AppSurface_IsEnabled(), freshView.switches.enabled);
        EXPECT_EQ(g_AppView.viewScale.sx, freshView.viewScale.sx);
        EXPECT_EQ(g_AppView.recordedScreen.width, freshView.recordedScreen.width);
        EXPECT_FALSE(g_ViewMouse[1].active);
        EXPECT_EQ(g_ViewMouse[1].cameraId, -1);
    }
}

// The input state outlives the pass reset (the head-less end closes its recording file after it) and is put
// back by the start-up column before the next start-up reads the data file.
TEST(StateReset, TheInputStateIsFreshAtEachStartUpAndKeptByThePassReset)
{
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        g_Input.io.liveDown[65] = g_Input.io.keyHeld[65] = 1;
        g_Input.io.live.typed = u"held";
        g_Input.io.keyMap[65] = 66;
        g_Input.io.mouseX = 40 + pass;
        g_Input.io.noDirectInput = true;
        g_Input.io.livePointers[0].state = IO_POINTER_DOWN;
        g_Input.io.doubleClick = true;
        Runner_ResetPassTables();
        EXPECT_EQ(g_Input.io.keyHeld[65], 1);
        EXPECT_EQ(g_Input.io.mouseX, 40 + pass);
        Runner_ResetStartUpTables();
        const IOState fresh;
        EXPECT_EQ(g_Input.io.liveDown[65], 0);
        EXPECT_EQ(g_Input.io.keyHeld[65], 0);
        EXPECT_TRUE(g_Input.io.live.typed.empty());
        EXPECT_EQ(g_Input.io.keyMap[65], 65); // the identity
        EXPECT_EQ(g_Input.io.mouseX, fresh.mouseX);
        EXPECT_EQ(g_Input.io.noDirectInput, fresh.noDirectInput);
        EXPECT_EQ(g_Input.io.livePointers[0].state, 0u);
        EXPECT_FALSE(g_Input.io.doubleClick);
        EXPECT_TRUE(g_Input.io == fresh); // and every other field
    }
}

// The script core's and the services' states: what a game leaves in each, put back by the pass reset.
void LeaveCoreBuiltin(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) {}
bool LeaveCoreVariable(CInstance*, int32_t, ScriptValue*) { return true; }

void ChangeCoreAndServicesStates(int pass)
{
    Code_Function_Add("last_game_function", LeaveCoreBuiltin, 0, 0);
    BuiltinNameRecord missing{"nothing_has_this_name", 0};
    Code_Function_ResolveNames(&missing, 1);
    Code_Constant_AddValue("LAST_GAME_CONSTANT", 1.0 + pass);
    Variable_RegisterBuiltin("last_game_variable", LeaveCoreVariable, nullptr);
    Code_SetGameInfo(CodeGameInfo{nullptr, 0, true, true});
    Code_AddCodeObject(pass, 0); // a code object of the last game's code chunk
    g_Core.execution = ExecutionContext{3, 4, 5 + pass, 6, "shader", true, "code"};
    g_Core.runtimeErrors = RuntimeErrorState{true, true};
    g_Core.errorDisplay.ending = true; // a fatal error ended the last game
    g_Core.errorDisplay.lastError = "the last game's error";
    Winsock_SetLookupFailed();
    g_Services.network.map = 7 + pass;
    g_Services.pauseEvent = PauseEventState{true, true};
    g_Services.callbacks.queue = 2;
    g_Services.achievements.entries.emplace_back();
    g_Services.achievements.hasCurrent = true;
    g_Services.steam.startFailed = g_Services.steam.lookupFailed = true;
    g_Services.steam.errorText = "the last game's client";
    g_Services.steam.shareFailed = true; // a failed share of the last game's publish, which the shut-down leaves
}

TEST(StateReset, TheCoreAndServicesStatesAreFreshAfterEachOfTwoRestarts)
{
    Runner_ResetPassTables();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ChangeCoreAndServicesStates(pass);
        ASSERT_FALSE(g_Core.functions.missingNames.empty());
        ASSERT_TRUE(g_Services.net.lookupFailed);
        Runner_ResetPassTables();
        EXPECT_EQ(Code_Function_Count(), 0);
        EXPECT_EQ(Code_Function_Capacity(), 0);
        EXPECT_TRUE(g_Core.functions.missingNames.empty()); // the next game's missing names number from -2
        EXPECT_EQ(Code_Constant_Count(), 0);
        EXPECT_EQ(Variable_BuiltinCount(), 0);
        EXPECT_EQ(Code_CodeObjectCount(), 0);
        EXPECT_FALSE(Code_GetGameInfo().compiled || Code_GetGameInfo().hasCodeChunk);
        EXPECT_EQ(g_Core.execution, ExecutionContext{});
        EXPECT_EQ(g_Core.runtimeErrors, RuntimeErrorState{});
        EXPECT_FALSE(g_Core.errorDisplay.ending); // the next game's errors are shown
        EXPECT_TRUE(g_Core.errorDisplay.lastError.empty());
        EXPECT_FALSE(g_Services.net.lookupFailed);
        EXPECT_NE(Winsock_LastError(), -1); // the next socket error is errno's, not a lookup's
        EXPECT_EQ(g_Services.network.map, -1);
        EXPECT_EQ(ReliableUdp_PendingCount() + ReliableUdp_PeerCount(), 0);
        EXPECT_EQ(DLL_Count(), 0);
        EXPECT_FALSE(g_Services.pauseEvent.pending || g_Services.pauseEvent.paused);
        EXPECT_EQ(g_Services.callbacks.queue, -1);
        EXPECT_TRUE(g_Services.achievements.entries.empty());
        EXPECT_FALSE(g_Services.achievements.hasCurrent);
        EXPECT_FALSE(g_Services.steam.startFailed || g_Services.steam.lookupFailed);
        EXPECT_EQ(g_Services.steam.errorText, nullptr);
        EXPECT_FALSE(g_Services.steam.shareFailed);
    }
}

// Core's record owns its tables' texts and values, and the pass reset assigns it whole: a string constant's
// value is released, the fields the start-up and the walk set are back at their start values, and a code
// object the table does not own (an event's) stays on the live list until its owner deletes it.
TEST(StateReset, TheCoreRecordIsAssignedWholeAndTheLiveCodeListOutlivesIt)
{
    Runner_ResetPassTables();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ScriptValue text = Value_MakeUndefined();
        Value_InitString(&text, "the last game's constant");
        Code_Constant_Add("LAST_GAME_TEXT", &text);
        ASSERT_EQ(text.str->refCount, 2);
        Variable_RegisterBuiltin("last_game_variable", LeaveCoreVariable, nullptr);
        Code_SetGameInfo(CodeGameInfo{nullptr, 0, false, true});
        const int32_t listed = Code_ListedCount();
        Code_AddCodeObject(0, 0);
        auto* eventsOwn = new CCode(1, 0);
        ASSERT_EQ(Code_ListedCount(), listed + 2);
        g_Core.constantsNoDllCalls = true;
        g_Core.optionConstants = {{"LAST_GAME_OPTION", "1"}};
        g_Core.errorDisplay.abortOnEveryError = true;
        Error_SetGameName("last game");
        Error_CreateForm();
        Runner_ResetPassTables();
        EXPECT_EQ(text.str->refCount, 1);
        EXPECT_EQ(Code_Constant_Count(), 0);
        EXPECT_EQ(Variable_BuiltinEntry(0), nullptr);
        EXPECT_FALSE(g_Core.variables.entries[0].name); // the name went with its entry
        EXPECT_EQ(g_Core.functions.entries.get(), nullptr);
        EXPECT_EQ(Code_CodeObjectCount(), 0);
        EXPECT_EQ(Code_FirstListed(), eventsOwn); // the table's object went, the event's stays listed
        EXPECT_EQ(Code_ListedCount(), listed + 1);
        EXPECT_FALSE(g_Core.constantsNoDllCalls);
        EXPECT_TRUE(g_Core.optionConstants.empty());
        EXPECT_FALSE(g_Core.errorDisplay.abortOnEveryError);
        EXPECT_TRUE(g_Core.gameName.empty());
        EXPECT_FALSE(g_Core.errorForm.created);
        delete eventsOwn;
        EXPECT_EQ(Code_ListedCount(), listed);
        Value_Free(&text);
    }
}

// The graphics settings a game sets: the texture global scale, the drawing colour, alpha and circle precision,
// the view state, the vertex-buffer method, the 3D mode with the state cache's flags, the lights, a 3D
// primitive left half built, and the surface ids.
TEST(StateReset, TheGraphicsSettingsAreFreshAfterEachOfTwoRestarts)
{
    Runner_ResetPassTables();
    const DrawState freshDraw = g_Graphics.draw;
    const int firstSurface = Surface_Create(16, 16, -1);
    Surface_FreeAll();
    Runner_ResetPassTables();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        g_Graphics.textureGlobalScale = 4 << pass;
        GR_SetColour(0x00FF00u);
        GR_SetAlpha(0.5f);
        GR_SetCirclePrecision(8);
        g_Graphics.view.depth = 100.0f + float(pass);
        g_Graphics.view.orthoView = true;
        g_Graphics.view.worldTop = 1; // a matrix pushed and left on the stack
        g_Graphics.view.areaWidth = 640.0f;
        GR_SetVertexBufferMethod(2);
        g_Graphics.stateFlags.mode3D = true; // d3d_start, without a device
        g_Graphics.stateFlags.fogOn = true;
        g_Graphics.lights.lights[2] = LightRecord{Light_Point, {}, {10, 20, 30, 100}, {1, 0, 0, 1}, 1.0f};
        g_Graphics.lights.ambient = 0xFF202020u;
        g_Graphics.lights.lighting = 1; // d3d_set_lighting
        static TexturePageEntry lastFileEntry;
        g_Primitive3D.type = PR_TRIANGLELIST; // d3d_primitive_begin_texture, and no end before the restart
        g_Primitive3D.texture = 3;
        g_Primitive3D.entry = &lastFileEntry;
        g_Primitive3D.count = 2;
        g_Graphics.pages.tpag.push_back(&lastFileEntry); // the last file's texture-page table
        Surface_Create(16, 16, -1); // the last game's surfaces, freed by its shut-down
        Surface_Create(16, 16, -1);
        Surface_FreeAll();
        Runner_ResetPassTables();
        EXPECT_EQ(g_Graphics.textureGlobalScale, 1);
        EXPECT_EQ(g_Graphics.draw.colour, freshDraw.colour);
        EXPECT_EQ(g_Graphics.draw.alpha, freshDraw.alpha);
        EXPECT_EQ(g_Graphics.draw.circlePrecision, DrawState{}.circlePrecision);
        EXPECT_EQ(g_Graphics.draw.cosTable[8], freshDraw.cosTable[8]); // the table follows the precision
        EXPECT_EQ(g_Graphics.view.depth, 0.0f);
        EXPECT_FALSE(g_Graphics.view.orthoView);
        EXPECT_EQ(g_Graphics.view.worldTop, -1);
        EXPECT_EQ(g_Graphics.view.areaWidth, 0.0f);
        EXPECT_EQ(g_Graphics.vertexBufferMethod.value, VertexBufferMethod{}.value);
        EXPECT_FALSE(g_Graphics.stateFlags.mode3D);
        EXPECT_FALSE(g_Graphics.stateFlags.fogOn);
        EXPECT_EQ(g_Graphics, GraphicsState{});
        EXPECT_EQ(g_Graphics.lights, LightSet{});
        EXPECT_EQ(g_Primitive3D.type, 0);
        EXPECT_EQ(g_Primitive3D.texture, -1);
        EXPECT_EQ(g_Primitive3D.entry, nullptr);
        EXPECT_EQ(g_Primitive3D.count, 0);
        EXPECT_TRUE(g_Graphics.pages.tpag.empty());
        EXPECT_EQ(Surface_Create(16, 16, -1), firstSurface); // the new game's surfaces are numbered afresh
        Surface_FreeAll();
    }
}

// A restart as the restart loop makes it before the next game's file is read: the pass reset, the start-up
// column and the load column.
void RestartBeforeTheNextFile()
{
    Runner_ResetPassTables();
    Runner_ResetStartUpTables();
    Runner_ResetLoadTables();
}

// The tables of the instance, assets, physics, audio, script-object and vm libraries: what a game leaves in
// each, with the ids the next game must be handed again.
TEST(StateReset, EveryLibrarysTablesAreFreshAfterEachOfTwoRestarts)
{
    const InstanceOptions options = g_Instance.options; // the chunk loader's, kept by the reset
    g_Instance.options.collisionTree = true;
    RestartBeforeTheNextFile();
    const int32_t firstFixture = PhysicsFixture_Create()->id;
    const int32_t firstSprite = Sprite_AddEmpty();
    Object_Insert(new CObject(0));
    Object_SetCount(1);
    const int32_t firstInstance = RoomList_CreateInstance(0, 0, 0)->id;
    RestartBeforeTheNextFile();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // instance: an object and its instances (on the with-list and in the collision tree), the instance
        // ids, the names, the global object, the object table's growth and the time lines
        Object_Insert(new CObject(0));
        Object_SetCount(1);
        CInstance* instance = RoomList_CreateInstance(0, 0, 0);
        ASSERT_EQ(instance->id, firstInstance);
        With_ListAppend(instance);
        ASSERT_NE(Collision_Tree(), nullptr);
        Room_SetLastInstanceID(INSTANCE_ID_BASE + 500 + pass);
        ASSERT_GE(Variable_AddUserName("name_of_the_last_game"), 0);
        Variable_InitGlobals(2, 2);
        ASSERT_NE(Variable_GlobalObject(), nullptr);
        std::vector<QZObjectBase*> made;
        for (int i = 0; i < 129; ++i) made.push_back(QZObjectBase_Alloc(0, VALUE_UNDEFINED, false));
        for (QZObjectBase* object : made) QZObjectBase_Free(object); // pooled, the table grown
        ASSERT_GT(ObjectTable_Capacity(), 128);
        ASSERT_GE(TimeLine_Add(), 0);
        Script_Insert(0, new CScript("script_of_the_last_game"));
        ASSERT_EQ(Script_Find("script_of_the_last_game"), 0);
        g_Instance.builtins.score = 900 + pass; // and the built-in variables a game set
        g_Instance.builtins.lives = 2;
        g_Instance.builtins.errorOccurred = true;
        g_Instance.builtins.cursorSprite = 4;
        // assets: a sprite and its name, a background; shapes: theirs
        ASSERT_EQ(Sprite_AddEmpty(), firstSprite);
        ASSERT_GE(Sprite_Find(Sprite_GetName(firstSprite)), 0);
        const std::string spriteName = Sprite_GetName(firstSprite);
        const int32_t background = Background_AddEmpty();
        ASSERT_NE(Shapes_Sprite(firstSprite), nullptr);
        ASSERT_NE(Shapes_Background(background), nullptr);
        // physics: fixtures
        PhysicsFixture_Create();
        PhysicsFixture_Create();
        // audio: the media control devices a game opened, and its commands
        Mci_TestSeam_Answer("open \"last.mp3\" type mpegvideo alias MediaFile1", "");
        Mci_SendString("open cdaudio", nullptr, 0);
        Mci_SendString("open \"last.mp3\" type mpegvideo alias MediaFile1", nullptr, 0);
        ASSERT_TRUE(g_Mci.cdOpen && !g_Mci.openAliases.empty());
        // script objects: an exception left pending
        g_ScriptObj.exception.isPending = g_ScriptObj.exception.unwinding = true;
        g_ScriptObj.exception.stackReset = 3;
        // vm: the last game's code image
        g_VM.program.strings = {"last game"};
        g_VM.program.globalCount = 4;
        g_VM.program.loaded = true;

        RestartBeforeTheNextFile();
        EXPECT_EQ(Object_Count(), 0);
        EXPECT_EQ(RoomList_Active().count, 0);
        EXPECT_EQ(Instance_FindById(firstInstance), nullptr);
        EXPECT_EQ(With_ListCount(), 0);
        EXPECT_EQ(Collision_Tree(), nullptr);
        EXPECT_EQ(Room_GetLastInstanceID(), INSTANCE_ID_BASE);
        EXPECT_LT(Variable_FindUserName("name_of_the_last_game"), 0);
        EXPECT_EQ(Variable_GlobalObject(), nullptr);
        EXPECT_EQ(ObjectTable_Count(), 0);
        EXPECT_EQ(ObjectTable_Capacity(), 128);
        EXPECT_EQ(TimeLine_Number(), 0);
        EXPECT_EQ(Script_Count(), 0);
        EXPECT_LT(Script_Find("script_of_the_last_game"), 0);
        const BuiltinVariableState freshVariables;
        EXPECT_EQ(g_Instance.builtins.score, freshVariables.score);
        EXPECT_EQ(g_Instance.builtins.lives, freshVariables.lives);
        EXPECT_FALSE(g_Instance.builtins.errorOccurred);
        EXPECT_EQ(g_Instance.builtins.cursorSprite, freshVariables.cursorSprite);
        EXPECT_EQ(Sprite_Count(), 0);
        EXPECT_LT(Sprite_Find(spriteName.c_str()), 0); // the name index went with the table
        EXPECT_EQ(Shapes_Sprite(firstSprite), nullptr);
        EXPECT_EQ(Shapes_Background(background), nullptr);
        EXPECT_EQ(PhysicsFixture_Create()->id, firstFixture); // ids from the start again
        EXPECT_FALSE(g_Mci.cdOpen);
        EXPECT_TRUE(g_Mci.openAliases.empty());
        EXPECT_TRUE(g_Mci.log.empty());
        EXPECT_EQ(g_Mci.script.size(), 1u); // a test's scripted answer stays
        EXPECT_FALSE(g_ScriptObj.exception.isPending || g_ScriptObj.exception.unwinding);
        EXPECT_EQ(g_ScriptObj.exception.stackReset, 0);
        EXPECT_TRUE(g_VM.program.strings.empty());
        EXPECT_EQ(g_VM.program.globalCount, 0);
        EXPECT_FALSE(g_VM.program.loaded);
        Mci_Reset();
    }
    g_Instance.options = options;
}

// The shapes go with the sprites and backgrounds at the pass reset itself, before any load column: the
// instances never find a shape whose sprite has gone.
TEST(StateReset, TheShapesLeaveWithTheAssetTablesAtThePassReset)
{
    Runner_ResetPassTables();
    const int32_t sprite = Sprite_AddEmpty(), background = Background_AddEmpty();
    ASSERT_NE(Shapes_Sprite(sprite), nullptr);
    ASSERT_NE(Shapes_Background(background), nullptr);
    Runner_ResetPassTables();
    EXPECT_EQ(Sprite_Count(), 0);
    EXPECT_EQ(Shapes_Sprite(sprite), nullptr);
    EXPECT_EQ(Shapes_Background(background), nullptr);
}

// Rooms as a game leaves them: two templates in the order, the first entered and current, the layer
// scripts' instance made.
void LeaveRooms()
{
    ASSERT_EQ(Room_Add(), 0);
    ASSERT_EQ(Room_Duplicate(0), 1);
    Room_SetOrder({0, 1});
    Room_SetLastTileID(70);
    auto* running = new CRoom();
    running->CopyFrom(Room_Data(0), true);
    Room_SetRunning(0, running);
    Room_SetCurrent(0, running);
    ASSERT_EQ(g_Instance.builtins.room, running);
    g_Rooms.layers.scriptInstance.reset(new CInstance(0.0f, 0.0f, 0, -1, false));
    g_Rooms.layers.nextElementId = 12;
}

void ExpectNoRooms()
{
    EXPECT_EQ(Room_Number(), 0);
    EXPECT_EQ(Room_RunningCount(), 0);
    EXPECT_EQ(Room_Current(), nullptr);
    EXPECT_EQ(Room_CurrentIndex(), -1);
    EXPECT_TRUE(Room_Order().empty());
    EXPECT_EQ(Room_GetLastTileID(), 0);
    EXPECT_EQ(g_Instance.builtins.room, nullptr); // instance reads no room that is gone
}

// The rooms' record owns its rooms and the layer scripts' instance: the load column lets go of every room
// and leaves the layers' state to the pass, the pass reset lets go of both (the sanitizer run checks that
// nothing they held is left behind).
TEST(StateReset, TheRoomsRecordLetsGoOfItsRoomsAtTheLoadAndOfEverythingAtThePass)
{
    Runner_ResetPassTables();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        LeaveRooms();
        Runner_ResetLoadTables();
        ExpectNoRooms();
        EXPECT_EQ(g_Instance.builtins.roomCurrent, -1); // the pass reset gives instance's own fresh values
        EXPECT_EQ(g_Instance.builtins.roomFirst, -1);
        EXPECT_EQ(g_Instance.builtins.roomLast, -1);
        EXPECT_TRUE(g_Rooms.table == RoomTableState{});
        EXPECT_NE(g_Rooms.layers.scriptInstance, nullptr);
        EXPECT_EQ(g_Rooms.layers.nextElementId, 12);

        LeaveRooms();
        Runner_ResetPassTables();
        ExpectNoRooms();
        EXPECT_TRUE(g_Rooms == RoomsState{});
    }
}

// A request record that notes its own deletion, and how many records the list held then.
std::vector<int32_t> g_DeletedRequests;
struct NotedRequest final : HTTP_REQ_CONTEXT {
    explicit NotedRequest(bool append) : HTTP_REQ_CONTEXT(nullptr, 0, nullptr, nullptr, nullptr, append) {}
    ~NotedRequest() override
    {
        int32_t left = 0;
        for (HTTP_REQ_CONTEXT* r = Async_FirstRequest(); r; r = r->next) ++left;
        g_DeletedRequests.push_back(requestId * 10 + left);
    }
};

// The pass reset deletes each record the request list owns once, head first, with the list whole (the deleted
// one already out of it) while each record's destructor runs; the layout registry gives back its reference to
// each layout, so one an instance's array still holds stays for it alone.
TEST(StateReset, ThePassResetLetsGoOfTheRequestsAndLayoutsTheInstanceRecordOwns)
{
    Runner_ResetPassTables();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        g_DeletedRequests.clear();
        new NotedRequest(false); // id 0
        new NotedRequest(false); // id 1, the head
        new NotedRequest(true);  // id 2, at the tail
        VariableLayout* held = VariableLayout_For(-1, 4);
        VariableLayout_Place(held, 2);
        ASSERT_EQ(held->refs, 2);
        Runner_ResetPassTables();
        EXPECT_EQ(g_DeletedRequests, (std::vector<int32_t>{12, 1, 20}));
        EXPECT_EQ(Async_FirstRequest(), nullptr);
        EXPECT_EQ(Async_PeekRequestId(), 0);
        EXPECT_EQ(held->refs, 1);
        EXPECT_EQ(VariableLayout_Placed(-1, 4), 0); // the registry has none
        VariableLayout_Release(held);
    }
}

// The instance record's pass part as a game leaves it: an object with an instance on the with-list and the
// collision tree's moved list, the global object, a pooled script object, counters and a collision tree.
void LeaveInstancePass()
{
    Object_Insert(new CObject(0));
    Object_SetCount(1);
    CInstance* instance = RoomList_CreateInstance(0, 0, 0);
    With_ListAppend(instance);
    Collision_MarkMoved(instance);
    ASSERT_NE(g_Instance.tree.movedHead, nullptr);
    Variable_InitGlobals(2, 2);
    QZObjectBase_Free(QZObjectBase_Alloc(0, VALUE_UNDEFINED, false));
    ASSERT_NE(g_Instance.scriptObjects.pool, nullptr);
    g_Instance.passNumber = 7;
    g_Instance.destroyedCount = 2;
}

// The pass reset is one assignment of a fresh pass part (the instances, objects, global object and pooled
// objects let go as it is moved over them: the sanitizer run checks that each goes once, in an order where
// what it leaves still stands); beside it the running room's header stays, the tree's generation moves on,
// the captions are made again, and the load part (the scripts) waits for the load reset.
TEST(StateReset, ThePassResetAssignsTheInstancePassPartFreshAndKeepsWhatStandsBesideIt)
{
    const InstanceOptions options = g_Instance.options;
    g_Instance.options.collisionTree = true;
    Runner_ResetPassTables();
    Runner_ResetLoadTables();
    RoomVariableFields header;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        LeaveInstancePass();
        Script_Insert(0, new CScript("script_of_this_file"));
        g_Instance.builtins.room = &header;
        const uint32_t generation = g_Instance.tree.generation;
        Instance_ResetPass();
        const InstancePass fresh;
        EXPECT_EQ(g_Instance.room.byId.Count(), 0);
        EXPECT_EQ(g_Instance.room.active.head, nullptr);
        EXPECT_EQ(g_Instance.room.lastId, fresh.room.lastId);
        EXPECT_EQ(g_Instance.with.first, nullptr);
        EXPECT_EQ(g_Instance.with.count, 0);
        EXPECT_EQ(Object_Count(), 0);
        EXPECT_EQ(ObjectHash_Find(0), nullptr);
        EXPECT_EQ(g_Instance.globals.global, nullptr);
        EXPECT_TRUE(g_Instance.globals.marks.empty());
        EXPECT_EQ(g_Instance.scriptObjects.pool, nullptr);
        EXPECT_EQ(g_Instance.scriptObjects.count, 0);
        EXPECT_EQ(g_Instance.scriptObjects.entries, fresh.scriptObjects.entries);
        EXPECT_EQ(g_Instance.passNumber, 0u);
        EXPECT_EQ(g_Instance.destroyedCount, 0);
        EXPECT_EQ(g_Instance.tree.tree, nullptr);
        EXPECT_EQ(g_Instance.tree.movedHead, nullptr);
        EXPECT_EQ(g_Instance.tree.checkHead, nullptr);
        EXPECT_EQ(g_Instance.tree.generation, generation + 1);
        EXPECT_FALSE(g_Instance.eventLists.pairsBuilt);
        EXPECT_TRUE(g_Instance.grids.empty());
        EXPECT_EQ(g_Instance.builtins.room, &header);
        EXPECT_STREQ(Value_GetStringText(&g_Instance.builtins.captionScore.value), "Score: ");
        EXPECT_EQ(Script_Count(), 1);
        Runner_ResetLoadTables();
        EXPECT_EQ(Script_Count(), 0);
    }
    g_Instance.builtins.room = nullptr;
    g_Instance.options = options;
}

// A script that notes its deletion.
int32_t g_DeletedScripts = 0;
struct NotedScript final : CScript {
    explicit NotedScript(const char* name) : CScript(name) {}
    ~NotedScript() override { ++g_DeletedScripts; }
};

// The load reset assigns the load part fresh: each script and time line the tables own goes once, and the
// objects go with them; the compiled game's script entries, bound before it, stay.
TEST(StateReset, TheLoadResetLetsGoOfTheScriptsAndTimeLinesAndKeepsTheCompiledEntries)
{
    Runner_ResetPassTables();
    const CompiledScriptEntry entries[2] = {{"first", nullptr}, {"second", nullptr}};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        g_DeletedScripts = 0;
        Script_Insert(0, new NotedScript("first"));
        Script_Insert(2, new NotedScript("second"));
        Script_Insert(2, new NotedScript("second")); // replaces, and so deletes, the one before
        ASSERT_EQ(g_DeletedScripts, 1);
        ASSERT_EQ(Script_Find("second"), 2);
        Script_SetGlobalInit({4});
        ASSERT_GE(TimeLine_Add(), 0);
        Object_Insert(new CObject(0));
        Script_SetCompiledTable(entries, 2);
        Runner_ResetLoadTables();
        EXPECT_EQ(g_DeletedScripts, 3);
        EXPECT_EQ(Script_Count(), 0);
        EXPECT_LT(Script_Find("second"), 0);
        EXPECT_TRUE(g_Instance.scripts.globalInit.empty());
        EXPECT_EQ(TimeLine_Number(), 0);
        EXPECT_EQ(ObjectHash_Find(0), nullptr);
        EXPECT_EQ(g_Instance.compiledScripts.entries, entries);
        EXPECT_EQ(g_Instance.compiledScripts.count, 2);
    }
    Script_SetCompiledTable(nullptr, 0);
}

// The script objects' record holds two values with references, the plain objects' class text and the
// pending exception: the pass reset releases both along with the objects.
TEST(StateReset, TheScriptObjectRecordReleasesTheValuesItHeld)
{
    Runner_ResetPassTables();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ScriptValue object = Value_MakeUndefined();
        JS_CreateObject(&object); // the class text is made with the first plain object
        ScriptValue classText, thrown = Value_MakeUndefined();
        Value_CopyInto(&classText, &g_ScriptObj.objectClass.value);
        ASSERT_EQ(classText.Kind(), VALUE_STRING);
        Value_InitString(&thrown, "the last game's exception");
        Value_CopyInto(&JS_Exception().pending.value, &thrown);
        JS_Exception().isPending = true;
        ASSERT_EQ(thrown.str->refCount, 2);
        Runner_ResetPassTables();
        EXPECT_EQ(classText.str->refCount, 1); // only this test's copy: the object and the record let go
        EXPECT_EQ(thrown.str->refCount, 1);
        EXPECT_EQ(g_ScriptObj.objectClass.value.Kind(), VALUE_UNDEFINED);
        EXPECT_EQ(JS_Exception().pending.value.Kind(), VALUE_UNDEFINED);
        EXPECT_FALSE(JS_Exception().isPending);
        Value_Free(&classText);
        Value_Free(&thrown);
    }
}

// What a game's pass leaves that only its own pass may see: the "options.ini" trace and sleep margin, the
// breakpoint table's armed mark, the motion grids and the event lists. The process's switches ("-headless",
// "-noerrors") stay for every game it runs, since a restart's command line holds only the games.
TEST(StateReset, APassesOwnSettingsGoWhileTheProcessSwitchesStay)
{
    const ErrorDisplayState display = g_Core.errorDisplay;
    const RunnerOptions options = g_Process.options;
    const bool headless = g_Process.headless, showErrors = g_Process.showErrors;
    Runner_ParseCommandLine({"runner", "-headless", "-noerrors"});
    Runner_ResetPassTables();
    std::vector<uint32_t> words(4, 0x84020001u);
    VMBuffer code;
    code.words = words.data();
    code.length = 16;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        IniFile ini;
        ini.OpenFromString("[Windows]\nSleepMargin=40\n[DEFAULT]\nTrace=1\n");
        Runner_ReadOptionsIni(ini);
        ASSERT_TRUE(Runner_TraceOn());
        ASSERT_EQ(Runner_SleepMargin(), 40);
        Debug_ArmBreakpoints(); // a debugger left the table armed
        Debug_AddBreakpoint(&code, 8);
        ASSERT_EQ(words[2], VM_BREAK_WORD);
        ASSERT_GE(MotionGrid_Create(0, 0, 4, 4, 8, 8), 0);
        CObject* object = new CObject(0);
        object->MakeEvent(EVENT_STEP, 0)->text = "step"; // a step event with code
        Object_Insert(object);
        Object_SetCount(1);
        Object_BuildEventLists();
        ASSERT_EQ(Event_ObjectList(EVENT_STEP, 0).count, 1);

        Runner_ResetPassTables();
        Runner_ParseCommandLine({"-game", "next.win"}); // the restart's own line
        EXPECT_FALSE(Runner_TraceOn());
        EXPECT_EQ(Runner_SleepMargin(), RunnerOptions{}.sleepMargin);
        EXPECT_FALSE(Debug_BreakpointsArmed());
        EXPECT_EQ(Debug_BreakpointCount(), 0);
        EXPECT_EQ(words[2], 0x84020001u); // the code has its own word back
        EXPECT_EQ(MotionGrid_Get(0), nullptr);
        EXPECT_EQ(Event_ObjectList(EVENT_STEP, 0).count, 0);
        EXPECT_TRUE(g_Process.options.headless && g_Process.headless);
        EXPECT_FALSE(g_Process.showErrors);
    }
    g_Core.errorDisplay = display;
    g_Process.options = options;
    g_Process.headless = headless;
    g_Process.showErrors = showErrors;
}

} // namespace
