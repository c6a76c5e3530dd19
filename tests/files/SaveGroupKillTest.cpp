// A save killed at every one of its steps, on file systems with hard links and without, with a file of the
// save area's own folder written in the same step, and a roll-back killed at every one of its own steps:
// at the next start every slot is the one saved before or the one being saved, with nothing left over.
#include "SaveSlotSupport.h"

namespace {

// Ends the process as a kill would once the given number of disk steps is done.
int g_stepsLeft = 0;
void KillAtStep()
{
    if (--g_stepsLeft == 0) raise(SIGKILL);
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
    WriteSlot('B');
    EXPECT_TRUE(LoadSave_WriteSaveFile("settings/cv_settings.ini", "B", 1));
    SaveGroup_EndStep();
    SaveGroup_RefuseHardLinksTestSeam(false);
    std::string marks;
    EXPECT_TRUE(SlotWhole(save_, &marks)) << marks;
    EXPECT_EQ(marks, std::string(kSlotFiles, 'B'));
    EXPECT_EQ(Get(save_ + "/settings/cv_settings.ini"), "B");
    EXPECT_EQ(console_, "");
}

} // namespace
