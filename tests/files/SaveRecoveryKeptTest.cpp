// A save killed half way, then the machine, the folder or the file system changed under it: the start puts
// the slot back whenever the journal is provably this area's (a new machine id, an area or slot copied with
// its files' times, a file system without locks), and otherwise leaves the journal and its old copies where
// they are and tells the player once, naming the slot; a forged journal is never obeyed, and a journal
// goes only once its save is put back whole.
#include "SaveSlotSupport.h"

#include <linux/fs.h>
#include <sys/ioctl.h>

#include "runner/files/MachineId.h"
#include "runner/files/saves/FileLock.h"
#include "runner/files/saves/SaveRecovery.h"

namespace {

const std::string kHalfSaved = std::string(9, 'B') + std::string(kSlotFiles - 9, 'A');

// The names of the slot's folder, sorted.
std::vector<std::string> SlotNames(const std::string& save)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(save + "/Campaign/0")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string JournalIn(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        if (name.size() > 8 && name.compare(name.size() - 8, 8, ".journal") == 0) return name;
    return "";
}

// A slot saved whole as 'A', then half saved as 'B' by a game that was killed.
void KilledHalfWay()
{
    WriteSlot('A');
    SaveGroup_EndStep();
    pid_t owner = HalfSaved('B', 9);
    ASSERT_GT(owner, 0);
    KillGame(owner);
}

// The journal is this area's own, written for this folder: the slot is put back whole wherever the area now
// lies and whatever the machine's id, as long as the files' times came with a copy.
TEST_F(FilesTest, AKilledSaveIsPutBackAfterTheMachineIdChangedOrTheFolderWasCopiedWithItsTimes)
{
    const std::string elsewhere = root_ + "/elsewhere/Project", slot = save_ + "/Campaign/0";
    Put(root_ + "/machine-id", "first-machine\n");
    MachineId_SetFileTestSeam((root_ + "/machine-id").c_str());
    struct Case {
        const char* name;
        std::string area;          // where the slot is put back
        std::function<void()> then; // after the kill
    };
    const Case cases[] = {
        {"the machine id changed (a reinstall)", save_, [&] { Put(root_ + "/machine-id", "second-machine\n"); }},
        {"the save area copied to another machine", elsewhere,
         [&] {
             CopyFolder(save_, elsewhere, true);
             Put(root_ + "/machine-id", "another-machine\n");
         }},
        {"the slot copied away and back", save_,
         [&] {
             CopyFolder(slot, root_ + "/backup", true);
             std::filesystem::remove_all(slot);
             CopyFolder(root_ + "/backup", slot, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& folder : {save_, elsewhere, root_ + "/backup"}) std::filesystem::remove_all(folder);
        Files_Reset();
        Files_SetFolders((save_ + "/").c_str(), (game_ + "/").c_str());
        KilledHalfWay();
        c.then();
        Files_Reset();
        Files_SetFolders((c.area + "/").c_str(), (game_ + "/").c_str());
        SaveRecoveryReport report;
        EXPECT_EQ(SaveGroup_Recover(c.area, &report), 1);
        EXPECT_EQ(report.refused, std::vector<std::string>{});
        EXPECT_TRUE(SlotHolds(c.area, 'A'));
    }
    MachineId_SetFileTestSeam(nullptr);
}

// A journal the start cannot prove this area's (its key lost, cut or replaced; a slot copied in from
// another area; a slot copied back without its files' times) is never obeyed, and never swept either: the
// slot, the journal and the old copies stay as they are, the player is told once which slot and what to
// do, and once the player has deleted the journal the next start removes the old copies.
TEST_F(FilesTest, AJournalTheStartWillNotObeyIsKeptWithItsOldCopiesAndSaidOnce)
{
    const std::string slot = save_ + "/Campaign/0", key = save_ + "/.~journal.key", other = root_ + "/other/Project";
    struct Case {
        const char* name;
        std::function<void()> then; // after the kill
    };
    const Case cases[] = {
        {"the area's key deleted", [&] { std::filesystem::remove(key); }},
        {"the area's key cut", [&] { std::filesystem::resize_file(key, 5); }},
        {"the area's key replaced", [&] { Put(key, "0123456789abcdef0123456789abcdef"); }},
        {"the slot copied back without its times",
         [&] {
             CopyFolder(slot, root_ + "/backup", false);
             std::filesystem::remove_all(slot);
             CopyFolder(root_ + "/backup", slot, false);
         }},
        {"a slot copied in from another save area",
         [&] {
             Files_Reset();
             Files_SetFolders((other + "/").c_str(), (game_ + "/").c_str());
             KilledHalfWay();
             std::filesystem::remove_all(slot);
             CopyFolder(other + "/Campaign/0", slot, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& folder : {save_, other, root_ + "/backup"}) std::filesystem::remove_all(folder);
        Files_Reset();
        Files_SetFolders((save_ + "/").c_str(), (game_ + "/").c_str());
        KilledHalfWay();
        c.then();
        Files_Reset();
        Files_SetFolders((save_ + "/").c_str(), (game_ + "/").c_str());
        std::vector<std::string> before = SlotNames(save_), strays;
        ASSERT_NE(JournalIn(before), "");
        console_.clear();
        SaveRecoveryReport report;
        EXPECT_EQ(SaveGroup_Recover(save_, &report), 0);
        SaveGroup_SayRecovered(report);
        EXPECT_EQ(SlotMarks(save_, &strays), kHalfSaved);
        EXPECT_EQ(SlotNames(save_), before) << "the journal and its old copies stay";
        EXPECT_EQ(report.refused, std::vector<std::string>{slot + "/" + JournalIn(before)});
        EXPECT_EQ(console_, "The last save in " + slot + " was cut short, and it cannot be put back here: its journal (" +
                                JournalIn(before) +
                                ") was not written by this game in this save area (the folder was copied from "
                                "elsewhere, or the area's key \".~journal.key\" was lost). The save there may mix "
                                "two saves; the files from before it are kept beside it. To put it back, start the "
                                "game where the folder was saved, with the folder there; to keep the save as it is "
                                "now, delete the journal.\n");
        EXPECT_EQ(SaveGroup_Recover(save_), 0);
        EXPECT_EQ(SlotNames(save_), before) << "a second start keeps them too";

        std::filesystem::remove(slot + "/" + JournalIn(before)); // the player keeps the save as it is
        EXPECT_EQ(SaveGroup_Recover(save_), 0);
        strays.clear();
        EXPECT_EQ(SlotMarks(save_, &strays), kHalfSaved);
        EXPECT_EQ(strays, std::vector<std::string>{});
    }
}

// Where the file system keeps no locks (record locks answer ENOLCK), a journal is obeyed by its mark alone
// once the process its name carries has ended: a live game's half save stays its own, a killed one's is
// put back whole.
TEST_F(FilesTest, AKilledSaveIsPutBackWhereTheFileSystemKeepsNoLocks)
{
    FileLock_RefuseLocksTestSeam(true);
    WriteSlot('A');
    SaveGroup_EndStep();
    pid_t owner = HalfSaved('B', 9);
    ASSERT_GT(owner, 0);
    std::vector<std::string> strays;
    EXPECT_EQ(SaveGroup_Recover(save_), 0) << "the live game's group is its own";
    EXPECT_EQ(SlotMarks(save_, &strays), kHalfSaved);
    KillGame(owner);
    EXPECT_EQ(SaveGroup_Recover(save_), 1);
    FileLock_RefuseLocksTestSeam(false);
    strays.clear();
    EXPECT_EQ(SlotMarks(save_, &strays), std::string(kSlotFiles, 'A'));
    EXPECT_EQ(strays, std::vector<std::string>{});
}

// A journal made up in the documented form from what others may read (the system's machine id, the game's
// stand-in id, no key at all) is never obeyed: the mark rests on the area's own key, a plain file of the
// player's that no one else may read.
TEST_F(FilesTest, AJournalForgedFromAnythingButTheAreasKeyIsNeverObeyed)
{
    WriteSlot('A');
    SaveGroup_EndStep();
    const std::string slot = save_ + "/Campaign/0";
    MachineId_SetFileTestSeam((root_ + "/no-system-id").c_str());
    std::string standIn = Device_GetMachineId();
    MachineId_SetFileTestSeam(nullptr);
    std::ifstream system("/etc/machine-id");
    std::string systemId = system ? std::string(std::istreambuf_iterator<char>(system), {}) : "no system id";
    for (const std::string& forged : {systemId, standIn + "\n", std::string()}) {
        SaveJournalEntry drop0{'N', "part0.cmp", "", PlacedNow(slot + "/part0.cmp")};
        SaveJournalEntry drop1{'N', "part1.cmp", "", PlacedNow(slot + "/part1.cmp")};
        Put(slot + "/.~group-1-0.journal", MadeJournal("Campaign/0", {drop0, drop1}, "vexa save journal\n" + forged));
        EXPECT_EQ(SaveGroup_Recover(save_), 0);
        std::vector<std::string> strays;
        EXPECT_EQ(SlotMarks(save_, &strays), std::string(kSlotFiles, 'A'));
    }
    struct stat st;
    ASSERT_EQ(stat((save_ + "/.~journal.key").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_GE(st.st_size, 16);
    // A key a copy widened is narrowed back to its owner's the next time it is read.
    chmod((save_ + "/.~journal.key").c_str(), 0644);
    EXPECT_FALSE(SaveJournal_Key(false).empty());
    ASSERT_EQ(stat((save_ + "/.~journal.key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A roll-back that cannot be finished (a save area mounted read-only at that start) leaves the journal and
// the old copies, says so, and the next start that may write puts the slot back whole.
TEST_F(FilesTest, AJournalGoesOnlyOnceItsSaveIsPutBackWhole)
{
    KilledHalfWay();
    Files_Reset();
    GameHeard heard = RunHearing(save_, game_, [&] {
        if (!MountReadOnly(save_)) return 77;
        SaveRecoveryReport report;
        if (SaveGroup_Recover(save_, &report) != 0 || report.unfinished.size() != 1) return 3;
        SaveGroup_SayRecovered(report);
        return 0;
    });
    if (heard.Code() == 77) GTEST_SKIP() << "no mount namespace here";
    ASSERT_EQ(heard.Code(), 0);
    EXPECT_EQ(heard.console, "The last save in " + save_ + "/Campaign/0 was cut short, and it could not be put back now "
                       "(Read-only file system). The files from before it are kept beside it; the game puts it back "
                       "at a start that may write there.\n");
    std::vector<std::string> strays;
    EXPECT_EQ(SlotMarks(save_, &strays), kHalfSaved);
    EXPECT_NE(JournalIn(SlotNames(save_)), "");

    Files_SetFolders((save_ + "/").c_str(), (game_ + "/").c_str());
    EXPECT_EQ(SaveGroup_Recover(save_), 1);
    strays.clear();
    EXPECT_EQ(SlotMarks(save_, &strays), std::string(kSlotFiles, 'A'));
    EXPECT_EQ(strays, std::vector<std::string>{});
}

// The area and the folders above it, as a player's own: the games that follow run as that player.
void HandAreaToPlayer(const std::string& root, const std::string& save)
{
    for (const std::string& folder : {root, root + "/xdg"}) chmod(folder.c_str(), 0755);
    if (getuid() != 0) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(save))
        if (lchown(entry.path().c_str(), 65534, 65534) != 0) ADD_FAILURE() << entry.path();
    EXPECT_EQ(chown(save.c_str(), 65534, 65534), 0);
}

// A key the player may not read (its mode taken away) is never replaced. A save meanwhile goes on without a
// journal, said once, and leaves the key as it was; a start meanwhile leaves a killed save's journal where
// it is and says what to do; once the player has done it (the key's mode put right), the next start puts
// the killed save back.
TEST_F(FilesTest, AnUnreadableKeyIsNeverReplacedAndTheJournalWaitingOnItIsPutBackOnceItCanBeRead)
{
    const std::string key = save_ + "/.~journal.key", other = save_ + "/Campaign/1/part.cmp";
    const std::string unreadable = "the save area's key " + key + " cannot be read (Permission denied)";
    const std::string advice = "Give the key back its owner's permission to read and write it (chmod 600 \"" + key +
                               "\") and start the game again";
    KilledHalfWay();
    const std::string keyBytes = Get(key);
    const std::vector<std::string> halfSaved = SlotNames(save_);
    Files_Reset();
    HandAreaToPlayer(root_, save_);
    ASSERT_EQ(chmod(key.c_str(), 0), 0);

    // Another slot saved in two steps: said once, the key kept, nothing of the file layer's left there.
    GameHeard saving = RunHearing(save_, game_, [&] {
        AsPlayer();
        for (char generation : {'C', 'D'}) {
            if (!LoadSave_WriteSaveFile("Campaign/1/part.cmp", &generation, 1)) return 3;
            SaveGroup_EndStep();
        }
        return 0;
    });
    EXPECT_EQ(saving.Code(), 0) << saving.console;
    EXPECT_EQ(saving.console, "Saving without a journal: " + unreadable +
                                  ", so a save cut short (the game killed, the power lost) may leave a slot half "
                                  "written. " + advice + ".\n");
    EXPECT_EQ(Get(other), "D");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(save_ + "/Campaign/1"), {}), 1);

    // A start: the killed save waits for the key, and the game says so once (its saves say no more).
    GameHeard starting = RunHearing(save_, game_, [&] {
        AsPlayer();
        SaveRecoveryReport report;
        SaveGroup_Recover(save_, &report);
        SaveGroup_SayRecovered(report);
        return LoadSave_WriteSaveFile("Campaign/1/part.cmp", "E", 1) ? 0 : 3;
    });
    EXPECT_EQ(starting.Code(), 0) << starting.console;
    EXPECT_EQ(starting.console, "The last save in " + save_ + "/Campaign/0 was cut short, and cannot be put back yet: " +
                                    unreadable + ". " + advice +
                                    ": the save is put back then. Until then the game saves without a journal.\n");
    EXPECT_EQ(SlotNames(save_), halfSaved) << "the journal and its old copies wait";
    struct stat st;
    ASSERT_EQ(stat(key.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0u);
    EXPECT_EQ(Get(key), keyBytes) << "never replaced";

    // As the game said: the mode put right, the game started again.
    ASSERT_EQ(chmod(key.c_str(), 0600), 0);
    GameHeard mended = RunHearing(save_, game_, [&] {
        AsPlayer();
        SaveRecoveryReport report;
        int putBack = SaveGroup_Recover(save_, &report);
        SaveGroup_SayRecovered(report);
        return putBack == 1 ? 0 : 3;
    });
    EXPECT_EQ(mended.Code(), 0) << mended.console;
    std::vector<std::string> strays;
    EXPECT_EQ(SlotMarks(save_, &strays), std::string(kSlotFiles, 'A'));
    EXPECT_EQ(strays, std::vector<std::string>{});
    EXPECT_EQ(Get(other), "E");
}

// Sets or clears a file's immutable flag (no rename over it, no removal); false where that is not allowed.
bool SetImmutable(const std::string& path, bool on)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
}

// A roll-back that stops half way (one file of the slot cannot be replaced) keeps its journal and the old
// copies it has not put back yet; the next start finishes it.
TEST_F(FilesTest, ARollBackStoppedHalfWayKeepsItsJournalForTheNextStart)
{
    KilledHalfWay();
    const std::string stuck = save_ + "/" + SlotFile(4);
    if (!SetImmutable(stuck, true)) GTEST_SKIP() << "no immutable files here";
    SaveRecoveryReport report;
    EXPECT_EQ(SaveGroup_Recover(save_, &report), 0);
    SetImmutable(stuck, false);
    EXPECT_EQ(report.unfinished.size(), 1u);
    EXPECT_NE(JournalIn(SlotNames(save_)), "");
    std::vector<std::string> strays;
    EXPECT_EQ(SlotMarks(save_, &strays), "AAAABAAAAAAAAAAAA");
    EXPECT_EQ(SaveGroup_Recover(save_), 1);
    strays.clear();
    EXPECT_EQ(SlotMarks(save_, &strays), std::string(kSlotFiles, 'A'));
    EXPECT_EQ(strays, std::vector<std::string>{});
}

// A journal left unobeyed keeps its old copies, whose names a later process under the same id would give
// its own: a new save beside them takes names nothing holds, and is written whole.
TEST_F(FilesTest, ANewSaveBesideKeptOldCopiesTakesNamesOfItsOwn)
{
    WriteSlot('A');
    SaveGroup_EndStep();
    Files_Reset(); // this process is no game now
    GameHeard heard = RunHearing(save_, game_, [&] {
        // The serial this process names its next files with, read off a group left open elsewhere.
        WriteSlotFiles('B', 0, 1);
        std::string probe;
        for (const auto& entry : std::filesystem::directory_iterator(save_ + "/Campaign/0"))
            if (entry.path().extension() == ".journal") probe = entry.path().filename().string();
        SaveGroup_EndStep();
        unsigned serial = 0;
        if (sscanf(probe.c_str(), ".~group-%*x-%x.journal", &serial) != 1) return 3;
        for (unsigned n = serial; n < serial + 40; ++n) {
            char old[64], journal[64];
            snprintf(old, sizeof old, ".~old-%x-%x", unsigned(getpid()), n);
            snprintf(journal, sizeof journal, ".~group-%x-%x.journal", unsigned(getpid()), n);
            Put(save_ + "/Campaign/0/" + old, "kept");
            Put(save_ + "/Campaign/0/" + journal, "kept");
        }
        WriteSlot('C');
        SaveGroup_EndStep();
        return 0;
    });
    ASSERT_EQ(heard.Code(), 0) << heard.console;
    EXPECT_EQ(heard.console, "");
    std::vector<std::string> strays;
    EXPECT_EQ(SlotMarks(save_, &strays), std::string(kSlotFiles, 'C'));
    EXPECT_EQ(strays.size(), 80u) << "what was there stays";
}

} // namespace
