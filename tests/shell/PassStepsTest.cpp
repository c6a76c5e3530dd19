// Steps of a whole pass with a window and a device: what start-up prepares before the first frame, and
// what game end and shut-down put back or report.
#include "runner/core/CoreUpCalls.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/LibraryTable.h"
#include "runner/shell/RestartLoop.h"
#include "runner/shell/ShellState.h"
#include "runner/shell/loop/MainLoop.h"
#include "runner/gamefile/GameFileState.h"
#include "tools/datafile/GeneralChunkWriter.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/datafile/RoomChunkWriter.h"
#include "tests/shell/ChildProcess.h"

#include <gtest/gtest.h>

namespace {

// What the first frame saw of the state start-up left.
struct FirstFrame {
    int frameDepth = -1;
    int circlePrecision = -1;
};
FirstFrame g_first;

// One frame: records the state, then draws as game code would (colour, alpha, blend) and ends the run.
void OneFrame()
{
    g_first.frameDepth = g_GraphicsDevice.frameDepth;
    g_first.circlePrecision = g_Graphics.draw.circlePrecision;
    GR_SetColour(0x0000FF);
    GR_SetAlpha(0.25f);
    GR_SetBlendMode(1);
    g_Process.run.run = false;
}

class PassSteps : public ChildFolder {
protected:
    void SetUp() override
    {
        ChildFolder::SetUp();
        g_Process.run = ProcessRunState{};
        g_GameFile.paths = GameFilePaths{};
        g_Process.options = RunnerOptions{};
        g_first = FirstFrame{};
        Console_SetListenerTestSeam([](const char* text, void* self) { *static_cast<std::string*>(self) += text; }, &log_);
    }
    void TearDown() override
    {
        Runner_ResetPassTables();
        Runner_SetMainLoopIterationTestSeam(nullptr);
        Console_SetListenerTestSeam(nullptr, nullptr);
        g_CoreUpCalls.errorDisplay = {};
        g_Process.run = ProcessRunState{};
        g_GameFile.paths = GameFilePaths{};
        g_Process.options = RunnerOptions{};
        g_Core.errorDisplay = {};
        g_Process.headless = false; // the switches as no command line set them
        g_Process.showErrors = true;
        GR_ResetDrawState();
        ChildFolder::TearDown();
    }
    // Runs one pass with a window on a game of one room.
    void RunOnePass()
    {
        datafile::DataFileWriter file;
        datafile::GeneralDef general;
        general.roomOrder = {0};
        datafile::writeGeneralChunk(file, general);
        datafile::writeObjectChunk(file, {});
        datafile::RoomDef room;
        room.name = "rm_a";
        datafile::writeRoomChunk(file, {room});
        ASSERT_TRUE(file.writeTo(Path("game.win")));
        Runner_SetMainLoopIterationTestSeam(OneFrame);
        g_Process.run.arguments = {"vexa", "-noerrors", "-game", Path("game.win")};
        EXPECT_EQ(Runner_RunPasses(nullptr), 0);
    }
    std::string log_;
};

TEST_F(PassSteps, StartUpSetsTheCirclePrecisionAndOpensTheFirstDeviceFrame)
{
    GR_SetCirclePrecision(8); // left by an earlier pass's game
    RunOnePass();
    EXPECT_EQ(g_first.circlePrecision, 24);
    EXPECT_EQ(g_first.frameDepth, 1);
}

TEST_F(PassSteps, GameEndResetsTheDrawStateAndShutDownPrintsTheFrameStatistics)
{
    g_States.Reset();
    const int normalSource = g_States.GetRenderState(GPURS_SrcBlend);
    RunOnePass(); // the frame draws in a colour, an alpha and the additive blend
    EXPECT_EQ(GR_GetColour(), 0xFF000000u); // opaque black
    EXPECT_FLOAT_EQ(GR_GetAlpha(), 1.0f);
    EXPECT_EQ(g_States.GetRenderState(GPURS_SrcBlend), normalSource);
    EXPECT_NE(log_.find("minFPS, maxFPS, avgFPS\n"), std::string::npos);
}

} // namespace
