// A kept mission's folder held by a run that writes it keeps every other run out, and one held by runs that
// copy a save area out of it lets others copy beside them: runs flying the campaign side by side (a sweep of
// seeds beside the test run) never start from a save area half written, nor write one twice at once.
#include "tests/game/missions/CampaignKeep.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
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
