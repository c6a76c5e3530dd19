// A kept mission's folder held by a run that writes it keeps every other run out, and one held by runs that
// copy a save area out of it lets others copy beside them: runs flying the campaign side by side (a sweep of
// seeds beside the test run) never start from a save area half written, nor write one twice at once. A kept
// win stands for the build that flew it only.
#include "tests/game/missions/CampaignKeep.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

namespace {

std::filesystem::path Scratch()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa_keep_XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// Whether a second hold is taken while the first is held: looked for until `wait` has passed. Once the first
// lets go, the second is taken in any case.
bool TakenBeside(const pilot::MissionKeep& keep, bool first, bool second, std::chrono::milliseconds wait)
{
    std::atomic<bool> taken{false};
    std::optional<pilot::KeepLock> held;
    held.emplace(keep, first);
    std::thread other([&] {
        pilot::KeepLock lock(keep, second);
        taken = true;
    });
    const auto until = std::chrono::steady_clock::now() + wait;
    while (!taken && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool beside = taken;
    held.reset();
    other.join();
    EXPECT_TRUE(taken) << "the second hold was not taken once the first let go";
    return beside;
}

} // namespace

TEST(KeepLock, AWriterHoldsTheFolderAloneAndReadersShareIt)
{
    const std::filesystem::path scratch = Scratch();
    ASSERT_FALSE(scratch.empty());
    const pilot::MissionKeep keep{scratch / "ceres" / "01_rm_Mar_2_a"};
    const struct {
        bool first, second, beside;
        const char* what;
    } cases[] = {
        {true, true, false, "a writer while another writes"},
        {true, false, false, "a reader while a writer writes"},
        {false, true, false, "a writer while a reader copies"},
        {false, false, true, "a reader while another copies"},
    };
    for (const auto& c : cases) {
        // Kept out is looked for a while; let in, for as long as a loaded machine may take to start a thread.
        const auto wait = std::chrono::milliseconds(c.beside ? 20000 : 300);
        EXPECT_EQ(TakenBeside(keep, c.first, c.second, wait), c.beside) << c.what;
    }
    // The lock file stands beside the folder, which a writer empties, not in it.
    EXPECT_TRUE(std::filesystem::exists(scratch / "ceres" / "01_rm_Mar_2_a.lock"));
    std::error_code error;
    std::filesystem::remove_all(scratch, error);
}

// A kept win stands for a flight of this build only when all that decides it is as it was stamped: the data
// file, the test program and the pilot's sources. A start for the next mission asks only for the data file.
TEST(BuildStamp, AKeptWinStandsOnlyForTheBuildThatFlewIt)
{
    const std::filesystem::path scratch = Scratch();
    ASSERT_FALSE(scratch.empty());
    const std::filesystem::path data = scratch / "data.win", program = scratch / "test_program",
                                sources = scratch / "missions", run = scratch / "run";
    auto write = [](const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    };
    auto later = [](const std::filesystem::path& file) {
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(5));
    };
    const struct {
        const char* what;
        std::function<void()> change;
        bool stands, start;
    } cases[] = {
        {"nothing changed", [] {}, true, true},
        {"the data file written again", [&] { later(data); }, false, false},
        {"the test program built again", [&] { later(program); }, false, true},
        {"the pilot's task changed, same size", [&] { write(sources / "Task.cpp", "int Task() { return 2; }\n"); }, false, true},
        {"a plan added", [&] { write(sources / "plans" / "rm_New.cpp", "int Plan();\n"); }, false, true},
        {"a test of the folder changed", [&] { write(sources / "TaskTest.cpp", "TEST(Task, Other) {}\n"); }, true, true},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(scratch);
        write(data, "FORM game");
        write(program, "the program");
        write(sources / "Task.cpp", "int Task() { return 1; }\n");
        write(sources / "plans" / "rm_First.cpp", "int Plan();\n");
        write(sources / "TaskTest.cpp", "TEST(Task, Works) {}\n");
        std::filesystem::create_directories(run / "data");
        pilot::KeepSaveArea(run, scratch / "after", pilot::BuildStamp::Of(data, program, sources));
        c.change();
        const pilot::BuildStamp now = pilot::BuildStamp::Of(data, program, sources);
        EXPECT_EQ(pilot::KeptWinStands(scratch / "after", now), c.stands) << c.what;
        EXPECT_EQ(pilot::SaveAreaFresh(scratch / "after", now), c.start) << c.what;
    }
    // A build with no data file or program to stamp has nothing a kept win could stand for.
    std::filesystem::remove_all(scratch);
    write(sources / "Task.cpp", "int Task();\n");
    std::filesystem::create_directories(run);
    const pilot::BuildStamp nothing = pilot::BuildStamp::Of(data, program, sources);
    pilot::KeepSaveArea(run, scratch / "after", nothing);
    EXPECT_FALSE(pilot::KeptWinStands(scratch / "after", nothing));
    EXPECT_FALSE(pilot::SaveAreaFresh(scratch / "after", nothing));
    std::error_code error;
    std::filesystem::remove_all(scratch, error);
}
