// The runner on a one-room game under a virtual X server: the window it shows has the room's colour.
#include "tools/datafile/DataFileWriter.h"
#include "tests/support/NeededTools.h"
#include "tools/datafile/GeneralChunkWriter.h"
#include "tools/datafile/RoomChunkWriter.h"
#include "tools/sample/SampleGame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Screen {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    uint32_t At(int x, int y) const
    {
        size_t i = (size_t(y) * width + x) * 3;
        return uint32_t(rgb[i]) << 16 | uint32_t(rgb[i + 1]) << 8 | rgb[i + 2];
    }
};

bool ReadPpm(const std::string& path, Screen* screen)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    if (!(in >> magic >> screen->width >> screen->height >> maxValue) || magic != "P6" || maxValue != 255) return false;
    in.get();
    screen->rgb.resize(size_t(screen->width) * screen->height * 3);
    return bool(in.read(reinterpret_cast<char*>(screen->rgb.data()), std::streamsize(screen->rgb.size())));
}

std::vector<uint8_t> OneRoomGame(uint32_t colour)
{
    datafile::DataFileWriter file;
    datafile::GeneralDef general;
    general.gameName = general.displayName = "Screenshot";
    general.width = 160;
    general.height = 120;
    general.roomOrder = {0};
    datafile::writeGeneralChunk(file, general);
    datafile::writeOptionsChunk(file, datafile::OptionsDef{});
    datafile::writeLanguageChunk(file, datafile::LanguageDef{});
    datafile::RoomDef room;
    room.name = "rm_Screenshot";
    room.width = 160;
    room.height = 120;
    room.colour = colour;
    datafile::writeRoomChunk(file, {room});
    return file.build();
}

// Runs the runner on a game file under a virtual X server of the given size and captures the screen once the
// frame `awaited` describes shows (the capture's "colour RRGGBB" or "title TEXT"); the runner is then killed.
void RunAndCapture(const std::string& game, const std::string& awaited, const std::string& shot, int screenWidth,
                   int screenHeight, Screen* screen)
{
    // Display numbers start apart so that runs in parallel rarely meet.
    std::string display = std::to_string(100 + getpid() % 500);
    std::string size = std::to_string(screenWidth) + "x" + std::to_string(screenHeight);
    std::string command = "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null timeout 60 xvfb-run -a -n " +
                          display + " -s '-screen 0 " + size + "x24' sh -c '\"" VEXA_RUNNER "\" -game \"" + game +
                          "\" > /dev/null 2>&1 & runner=$!; \"" VEXA_CAPTURE "\" \"" + shot + "\" " + awaited +
                          "; status=$?; kill -9 $runner; wait $runner; exit $status'";
    int status = std::system(command.c_str());
    bool read = ReadPpm(shot, screen);
    std::remove(shot.c_str());
    ASSERT_TRUE(read) << command;
    ASSERT_EQ(screen->width, screenWidth);
    ASSERT_EQ(screen->height, screenHeight);
    // The capture ends 6 when the frame never came: what the screen showed instead is in the message.
    ASSERT_EQ(status, 0) << "no " << awaited << " frame (the centre shows " << std::hex
                         << screen->At(screenWidth / 2, screenHeight / 2) << ") from " << command;
}

TEST(Screenshot, WindowShowsTheRoomColour)
{
    VEXA_NEED_TOOLS("xvfb-run");
    std::string pattern = ::testing::TempDir() + "/vexa_screenshot_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    std::string game = pattern + "/game.win", shot = pattern + "/screen.ppm";
    {
        std::vector<uint8_t> bytes = OneRoomGame(0x3080C0);  // script colour: red 0xC0, green 0x80, blue 0x30
        std::ofstream out(game, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The runner draws into a 160 x 120 window centred on a 320 x 240 screen.
    Screen screen;
    RunAndCapture(game, "colour C08030", shot, 320, 240, &screen);
    std::remove(game.c_str());
    rmdir(pattern.c_str());
    if (HasFatalFailure()) return;
    EXPECT_EQ(screen.At(160, 120), 0xC08030u);
    EXPECT_EQ(screen.At(81, 61), 0xC08030u);    // the window's corners
    EXPECT_EQ(screen.At(239, 179), 0xC08030u);
    EXPECT_NE(screen.At(10, 10), 0xC08030u);    // outside the window
}

TEST(Screenshot, SampleGameShowsItsWindow)
{
    VEXA_NEED_TOOLS("xvfb-run");
    std::string pattern = ::testing::TempDir() + "/vexa_sample_shot_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    std::string shot = pattern + "/screen.ppm";
    // The bundled sample's first room: 640 x 480 of background tiles, centred on an 800 x 600 screen, with
    // its rocks along the bottom.
    Screen screen;
    RunAndCapture(VEXA_SAMPLE, "title \"Vexa Sample\"", shot, 800, 600, &screen);
    rmdir(pattern.c_str());
    if (HasFatalFailure()) return;
    const uint32_t light = sample::kBackgroundLight & 0xFFFFFFu, dark = sample::kBackgroundDark & 0xFFFFFFu;
    for (auto [x, y] : {std::pair{81, 61}, std::pair{719, 61}, std::pair{81, 539}, std::pair{719, 539}}) {
        const uint32_t tile = screen.At(x, y);  // the window's corners
        EXPECT_TRUE(tile == light || tile == dark) << std::hex << tile << " at " << std::dec << x << "," << y;
    }
    const int half = sample::kSpriteSize / 2;
    for (int rockX : sample::kRockX) EXPECT_EQ(screen.At(80 + rockX + half, 60 + sample::kRockY + half), sample::kRockColour & 0xFFFFFFu);
    const uint32_t outside = screen.At(10, 10);
    EXPECT_TRUE(outside != light && outside != dark);
}

} // namespace
