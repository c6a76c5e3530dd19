// A save killed at every one of its steps, on file systems with hard links and without, with a file of the
// save area's own folder written in the same step, and a roll-back killed at every one of its own steps:
// at the next start every slot is the one saved before or the one being saved, with nothing left over.
#include "SaveSlotSupport.h"

#include "tests/support/FatDrive.h"
#include "runner/files/saves/SaveRecovery.h"
#include "runner/files/saves/SaveSteps.h"

#include <cstdlib>
#include <filesystem>

namespace {

// Ends the process as a kill would once the given number of disk steps is done, after a pause at the step
// given (0: none).
int g_stepsLeft = 0;
int g_pauseAtStep = 0;
void KillAtStep()
{
    if (--g_stepsLeft == 0) raise(SIGKILL);
    if (g_pauseAtStep > 0 && --g_pauseAtStep == 0) usleep(2100 * 1000);
}

// Runs `save` in a child killed after `steps` steps of the disk; true when it finished before that.
bool SaveKilledAfter(int steps, const std::function<void()>& save)
{
    pid_t child = fork();
    if (child == 0) {
        g_stepsLeft = steps;
        SaveGroup_SetStepTestSeam(KillAtStep);
        save();
        SaveGroup_EndStep();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status);
}

struct KillRun {
    const char* name;
    bool hardLinks;
};

void PrintTo(const KillRun& run, std::ostream* out) { *out << run.name; }

class SaveKills : public FilesTest, public ::testing::WithParamInterface<KillRun> {};

// The slot and camp16.ini, written in that order in one step (as a new campaign saves them): at the next
// start the slot is whole, and the campaign file never tells of a save the slot does not hold.
TEST_P(SaveKills, ASaveKilledAtEveryStepLeavesEverySlotWhole)
{
    SaveGroup_RefuseHardLinksTestSeam(!GetParam().hardLinks);
    WriteSlot('A');
    LoadSave_WriteSaveFile("camp16.ini", "A", 1);
    SaveGroup_EndStep();
    std::vector<std::string> faults;
    int steps = 1;
    for (char before = 'A';; ++steps) {
        char next = before == 'A' ? 'B' : 'A';
        bool finished = SaveKilledAfter(steps, [next] {
            WriteSlot(next);
            LoadSave_WriteSaveFile("camp16.ini", &next, 1);
        });
        SaveGroup_Recover(save_);
        std::string marks;
        std::string campaign = Get(save_ + "/camp16.ini");
        std::string label = "killed after " + std::to_string(steps) + " steps: ";
        if (!SlotWhole(save_, &marks)) faults.push_back(label + "the slot is " + marks);
        else if (campaign[0] == next && marks[0] != next) faults.push_back(label + "camp16.ini is newer than the slot");
        // The slot is put back to the old generation for the next kill to meet a known one.
        if (marks[0] == next) before = next;
        if (finished) break;
        if (steps > 400) {
            faults.push_back("the save never finished");
            break;
        }
    }
    SaveGroup_RefuseHardLinksTestSeam(false);
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_GT(steps, kSlotFiles * 3) << "the kills fell inside the save";
}

// A save killed half way, then its roll-back at the next start killed at every one of its steps: the start
// after that still puts the slot back whole.
TEST_P(SaveKills, ARollBackKilledAtEveryStepIsFinishedByTheNextStart)
{
    SaveGroup_RefuseHardLinksTestSeam(!GetParam().hardLinks);
    WriteSlot('A');
    SaveGroup_EndStep();
    std::vector<std::string> faults;
    for (int steps = 1;; ++steps) {
        // Every file of the slot replaced, the group still open: only the roll-back puts it back.
        pid_t owner = fork();
        if (owner == 0) {
            WriteSlot('B');
            raise(SIGKILL);
        }
        waitpid(owner, nullptr, 0);
        bool finished = SaveKilledAfter(steps, [this] { SaveGroup_Recover(save_); });
        SaveGroup_Recover(save_);
        std::string marks;
        if (!SlotWhole(save_, &marks) || marks[0] != 'A')
            faults.push_back("roll-back killed after " + std::to_string(steps) + " steps: " + marks);
        if (finished || steps > 100) break;
    }
    SaveGroup_RefuseHardLinksTestSeam(false);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// A save area on a FAT drive (no hard links, no file modes, inode numbers not kept from one start to the
// next, and a rename that gives the file the time of the rename): a slot is saved whole and read back, the
// player is told once that the key cannot be kept private there, and a save killed part way leaves the old
// slot or the new one at the next start, even where a file's rename came seconds after it was written.
//
// It runs in a process of its own, started afresh: after this program's other save tests in one process (as
// the sanitizer run has them) the drive's FUSE driver answered a create in the slot's folder with ENOENT
// partway through the kills (a fault of the driver, which the game reports as a failed save).
TEST_F(FilesTest, ASaveOnAFatDriveIsWholeAndAKilledOneIsOldOrNew)
{
    if (std::string absent = FatDrive::FuseAbsent(); !absent.empty()) GTEST_SKIP() << absent;
    if (!std::getenv("VEXA_TEST_APART")) {
        const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string command = "VEXA_TEST_APART=1 '" + std::filesystem::read_symlink("/proc/self/exe").string() +
                                    "' --gtest_filter=" + self->test_suite_name() + "." + self->name();
        EXPECT_EQ(std::system(command.c_str()), 0) << "the test in its own process failed (its output is above)";
        return;
    }
    FatDrive drive(root_ + "/fat");
    ASSERT_TRUE(drive.Mounted()) << drive.Failed();
    const std::string area = root_ + "/fat/RezuzadVexa";
    Files_Reset();
    Files_SetFolders((area + "/").c_str(), (game_ + "/").c_str());
    WriteSlot('A');
    EXPECT_TRUE(LoadSave_WriteSaveFile("camp16.ini", "A", 1));
    SaveGroup_EndStep();
    EXPECT_TRUE(SlotHolds(area, 'A'));
    EXPECT_EQ(Get(area + "/camp16.ini"), "A");
    EXPECT_EQ(console_, "The saves in " + area + " are on a file system that keeps no file permissions: the game's key " +
                            area + "/.~journal.key cannot be kept private there, and anyone who can read that drive can "
                            "read it. The game saves as ever.\n");
    std::vector<std::string> faults;
    char before = 'A';
    struct Kill {
        int steps;
        bool pause; // the first file's rename two seconds after the file was written
    };
    for (Kill kill : {Kill{3, false}, Kill{12, true}, Kill{30, false}, Kill{45, true}, Kill{64, false}, Kill{76, false}}) {
        char next = before == 'A' ? 'B' : 'A';
        g_pauseAtStep = kill.pause ? 1 : 0;
        bool finished = SaveKilledAfter(kill.steps, [next] {
            WriteSlot(next);
            LoadSave_WriteSaveFile("camp16.ini", &next, 1);
        });
        g_pauseAtStep = 0;
        SaveGroup_Recover(area);
        std::string label = "killed after " + std::to_string(kill.steps) + " steps: ";
        std::string campaign = Get(area + "/camp16.ini");
        std::string marks;
        if (!SlotWhole(area, &marks)) faults.push_back(label + "the slot is " + marks);
        else if (campaign[0] == next && marks[0] != next) faults.push_back(label + "camp16.ini is newer than the slot");
        if (marks[0] == next) before = next;
        if (finished) faults.push_back(label + "the save was done before the kill");
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    Files_Reset(); // the area's lock lets the drive go
}

INSTANTIATE_TEST_SUITE_P(Links, SaveKills,
                         ::testing::Values(KillRun{"WithHardLinks", true}, KillRun{"WithoutHardLinks", false}),
                         [](const ::testing::TestParamInfo<KillRun>& info) { return std::string(info.param.name); });

// Where the file system has no hard links, a save still reaches the disk whole: the journal is named by a
// rename that replaces nothing, and each old copy is a copy.
TEST_F(FilesTest, ASaveWithoutHardLinksIsWrittenWhole)
{
    SaveGroup_RefuseHardLinksTestSeam(true);
    WriteSlot('A');
    SaveGroup_EndStep();
    EXPECT_TRUE(SaveSlotAndSettings('B'));
    SaveGroup_RefuseHardLinksTestSeam(false);
    EXPECT_TRUE(SlotHolds(save_, 'B'));
    EXPECT_EQ(Get(save_ + "/settings/cv_settings.ini"), "B");
    EXPECT_EQ(console_, "");
}

} // namespace
