// One writer per save area: two games on one area at once, a second copy that asks and saves once it may,
// lock files of every odd form, a file system without locks, and a save area that cannot be written at all.
#include "SaveSlotSupport.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

std::string AskedToPlayWithoutSaving(const std::string& area)
{
    return "? Another copy of the game is using the saves in " + area +
           ". This copy can play on without saving: it saves nothing while the other copy runs, and saves again "
           "once that one is closed.\r\rClose this copy instead? Yes closes it; No plays on without saving.\n";
}

std::string ToldNotSaved(const std::string& area)
{
    return "Not saved: another copy of the game is using the saves in " + area +
           ". This copy saves again once the other copy is closed.\n";
}

// The area and the folders above it, as a player's own: the games of these tests run as that player.
void GiveAreaToPlayer(const std::string& root, const std::string& save)
{
    for (const std::string& folder : {root, root + "/xdg"}) chmod(folder.c_str(), 0755);
    if (getuid() != 0) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(save))
        if (lchown(entry.path().c_str(), 65534, 65534) != 0) ADD_FAILURE() << entry.path();
    EXPECT_EQ(chown(save.c_str(), 65534, 65534), 0);
}

// Two games on one save area at once, saving the same slot at uneven pace and their settings at their ends:
// the first holds the area; the second is asked at its start, writes nothing there and is told once that a
// save was dropped, so the slot stays whole and the first game's settings are not written over. Once the
// first has ended, a new game saves as ever.
TEST_F(FilesTest, TwoGamesOnOneSaveAreaNeverMixTheirSaves)
{
    WriteSlot('A');
    LoadSave_WriteSaveFile("settings/cv_settings.ini", "A", 1);
    SaveGroup_EndStep();
    Files_Reset(); // this process is no game now
    Turn firstHalfDone, secondDone;
    const std::string told = root_ + "/second.txt";
    pid_t first = StartGame(save_, game_, [&] {
        SaveArea_ClaimAtStart();
        WriteSlotFiles('B', 0, 9);
        firstHalfDone.Give();
        secondDone.Take();
        WriteSlotFiles('B', 9, kSlotFiles);
        SaveGroup_EndStep();
        LoadSave_WriteSaveFile("settings/cv_settings.ini", "B", 1);
        SaveGroup_EndStep();
    });
    firstHalfDone.Take();
    pid_t second = StartGame(save_, game_, [&] {
        GameEars::Listen(false);
        if (!SaveArea_ClaimAtStart()) _exit(3);
        WriteSlot('C');
        SaveGroup_EndStep();
        LoadSave_WriteSaveFile("settings/cv_settings.ini", "C", 1);
        LoadSave_DeleteSaveFile("Campaign/0/part3.cmp");
        SaveGroup_EndStep();
        GameEars::Keep(told);
    });
    int status = 0;
    waitpid(second, &status, 0);
    secondDone.Give();
    waitpid(first, nullptr, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    Files_SetFolders((save_ + "/").c_str(), (game_ + "/").c_str());
    SaveGroup_Recover(save_);
    std::string marks;
    EXPECT_TRUE(SlotWhole(save_, &marks)) << marks;
    EXPECT_EQ(marks, std::string(kSlotFiles, 'B'));
    EXPECT_EQ(Get(save_ + "/settings/cv_settings.ini"), "B");
    EXPECT_EQ(Get(told), AskedToPlayWithoutSaving(save_) + ToldNotSaved(save_));

    pid_t later = StartGame(save_, game_, [] {
        WriteSlot('D');
        SaveGroup_EndStep();
    });
    waitpid(later, nullptr, 0);
    EXPECT_TRUE(SlotWhole(save_, &marks)) << marks;
    EXPECT_EQ(marks, std::string(kSlotFiles, 'D'));
}

// A second copy, on the first run ever (no save area yet), is asked at its start; played on, it tries the
// lock again before each step's saves and saves as soon as the first copy has closed: nothing of its play
// after that is lost. Asked to close instead, it closes.
TEST_F(FilesTest, ASecondCopyIsAskedAtItsStartAndSavesOnceTheFirstHasClosed)
{
    Files_Reset();
    std::filesystem::remove_all(save_);
    Turn firstStarted, secondTried, firstClosed;
    const std::string told = root_ + "/second.txt";
    pid_t first = StartGame(save_, game_, [&] {
        SaveArea_ClaimAtStart();
        firstStarted.Give();
        secondTried.Take();
    });
    firstStarted.Take();
    pid_t second = StartGame(save_, game_, [&] {
        GameEars::Listen(false);
        if (!SaveArea_ClaimAtStart()) _exit(3);
        for (int save = 0; save < 2; ++save) {
            WriteSlot('B');
            LoadSave_WriteSaveFile("settings/cv_settings.ini", "B", 1);
            SaveGroup_EndStep();
        }
        secondTried.Give();
        firstClosed.Take();
        WriteSlot('C');
        LoadSave_WriteSaveFile("settings/cv_settings.ini", "C", 1);
        SaveGroup_EndStep();
        GameEars::Keep(told);
    });
    waitpid(first, nullptr, 0);
    firstClosed.Give();
    int status = 0;
    waitpid(second, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::string marks;
    EXPECT_TRUE(SlotWhole(save_, &marks)) << marks;
    EXPECT_EQ(marks, std::string(kSlotFiles, 'C'));
    EXPECT_EQ(Get(save_ + "/settings/cv_settings.ini"), "C");
    EXPECT_EQ(Get(told), AskedToPlayWithoutSaving(save_) + ToldNotSaved(save_) +
                             "The other copy of the game has closed: this copy saves in " + save_ + " again\n");

    Turn held;
    pid_t holder = StartGame(save_, game_, [&] {
        SaveArea_ClaimAtStart();
        held.Give();
        pause();
    });
    held.Take();
    pid_t declined = StartGame(save_, game_, [] {
        GameEars::Listen(true);
        _exit(SaveArea_ClaimAtStart() ? 4 : 0);
    });
    waitpid(declined, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a second copy asked to close plays on";
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
}

// Whatever stands at the lock's name (a folder, a pipe, a link that leads nowhere or to a file, a lock file
// the player may not write, another user's) is made a plain lock file of the player's again: the second of
// two games is asked, and neither its slot nor its settings get mixed with the first's. A link's file stays.
TEST_F(FilesTest, ALockFileOfAnyFormIsMadeAPlainFileOfThePlayersAgain)
{
    const std::string lock = save_ + "/.~area.lock", target = root_ + "/target";
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(lock); }},
        {"a pipe", [&] { mkfifo(lock.c_str(), 0600); }},
        {"a link to nothing", [&] { std::filesystem::create_symlink(root_ + "/nothing", lock); }},
        {"a link to a file", [&] { std::filesystem::create_symlink(target, lock); }},
        {"read-only to the player", [&] {
             Put(lock, "");
             chmod(lock.c_str(), 0400);
         }},
        {"another user's", [&] { Put(lock, ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files_Reset();
        std::filesystem::remove_all(save_);
        Files_SetFolders((save_ + "/").c_str(), (game_ + "/").c_str());
        WriteSlot('A');
        LoadSave_WriteSaveFile("settings/cv_settings.ini", "A", 1);
        SaveGroup_EndStep();
        Files_Reset();
        std::filesystem::remove(lock);
        Put(target, "target");
        c.make();
        GiveAreaToPlayer(root_, save_);
        if (std::string(c.name) == "another user's" && getuid() == 0) {
            ASSERT_EQ(lchown(lock.c_str(), 0, 0), 0);
        }
        Turn firstStarted, secondDone;
        const std::string told = root_ + "/ears/second.txt"; // where the player may write
        std::filesystem::create_directories(root_ + "/ears");
        chmod((root_ + "/ears").c_str(), 0777);
        pid_t first = StartGame(save_, game_, [&] {
            AsPlayer();
            SaveArea_ClaimAtStart();
            firstStarted.Give();
            secondDone.Take();
            WriteSlot('B');
            LoadSave_WriteSaveFile("settings/cv_settings.ini", "B", 1);
            SaveGroup_EndStep();
        });
        firstStarted.Take();
        pid_t second = StartGame(save_, game_, [&] {
            AsPlayer();
            GameEars::Listen(false);
            SaveArea_ClaimAtStart();
            WriteSlot('C');
            LoadSave_WriteSaveFile("settings/cv_settings.ini", "C", 1);
            SaveGroup_EndStep();
            GameEars::Keep(told);
        });
        waitpid(second, nullptr, 0);
        secondDone.Give();
        waitpid(first, nullptr, 0);
        std::string marks;
        EXPECT_TRUE(SlotWhole(save_, &marks)) << marks;
        EXPECT_EQ(marks, std::string(kSlotFiles, 'B'));
        EXPECT_EQ(Get(save_ + "/settings/cv_settings.ini"), "B");
        EXPECT_EQ(Get(told), AskedToPlayWithoutSaving(save_) + ToldNotSaved(save_));
        struct stat st;
        ASSERT_EQ(lstat(lock.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(Get(target), "target");
    }
}

// A lock's name that cannot be made a plain file (a folder with the player's files in it) is said, and the
// player asked before anything is saved: Yes saves as ever, No plays without saving. The folder's files stay.
TEST_F(FilesTest, AnAreaWhoseLockCannotBeMadeAsksBeforeSaving)
{
    WriteSlot('A');
    SaveGroup_EndStep();
    Files_Reset();
    std::filesystem::remove(save_ + "/.~area.lock");
    Put(save_ + "/.~area.lock/kept.txt", "kept");
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        const std::string told = root_ + "/told.txt";
        pid_t game = StartGame(save_, game_, [&] {
            GameEars::Listen(yes);
            if (!SaveArea_ClaimAtStart()) _exit(3);
            WriteSlot('B');
            SaveGroup_EndStep();
            GameEars::Keep(told);
        });
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        std::string marks;
        EXPECT_TRUE(SlotWhole(save_, &marks)) << marks;
        EXPECT_EQ(marks, std::string(kSlotFiles, yes ? 'B' : 'A'));
        EXPECT_EQ(Get(told), "? The saves in " + save_ + " cannot be locked: " + save_ +
                                 "/.~area.lock is a folder with files in it. Another copy of the game could then "
                                 "write the same saves at the same time and mix them.\r\rSave anyway? Yes saves as "
                                 "ever (run one copy of the game at a time); No plays without saving.\n");
    }
    EXPECT_EQ(Get(save_ + "/.~area.lock/kept.txt"), "kept");
}

// A lock file deleted while a game holds it: a game started then takes the new one, and the first, at its
// next save, finds it has lost the area: it saves nothing there while the other runs (and says so once)
// instead of writing beside it.
TEST_F(FilesTest, ALockFileDeletedWhileHeldIsNeverHeldByTwoGames)
{
    WriteSlot('A');
    SaveGroup_EndStep();
    Files_Reset();
    Turn firstStarted, secondSaved, firstTried;
    const std::string told = root_ + "/first.txt";
    pid_t first = StartGame(save_, game_, [&] {
        GameEars::Listen(true);
        SaveArea_ClaimAtStart();
        SaveGroup_EndStep(); // the start's step ends
        firstStarted.Give();
        secondSaved.Take();
        WriteSlot('B');
        LoadSave_WriteSaveFile("settings/cv_settings.ini", "B", 1);
        SaveGroup_EndStep();
        GameEars::Keep(told);
        firstTried.Give();
    });
    firstStarted.Take();
    ASSERT_EQ(unlink((save_ + "/.~area.lock").c_str()), 0);
    pid_t second = StartGame(save_, game_, [&] {
        if (!SaveArea_ClaimAtStart()) _exit(3);
        WriteSlot('C');
        LoadSave_WriteSaveFile("settings/cv_settings.ini", "C", 1);
        SaveGroup_EndStep();
        secondSaved.Give();
        firstTried.Take();
    });
    waitpid(first, nullptr, 0);
    waitpid(second, nullptr, 0);
    std::string marks;
    EXPECT_TRUE(SlotWhole(save_, &marks)) << marks;
    EXPECT_EQ(marks, std::string(kSlotFiles, 'C'));
    EXPECT_EQ(Get(save_ + "/settings/cv_settings.ini"), "C");
    EXPECT_EQ(Get(told), ToldNotSaved(save_));
}

// Where the file system keeps no locks (record locks answer ENOLCK), the game says so once at its start and
// saves as the one copy.
TEST_F(FilesTest, WhereTheFileSystemKeepsNoLocksTheGameSaysSoOnceAndSaves)
{
    Files_Reset();
    const std::string told = root_ + "/told.txt";
    pid_t game = StartGame(save_, game_, [&] {
        FileLock_RefuseLocksTestSeam(true);
        GameEars::Listen(true);
        SaveArea_ClaimAtStart();
        for (char generation : {'A', 'B'}) {
            WriteSlot(generation);
            LoadSave_WriteSaveFile("settings/cv_settings.ini", &generation, 1);
            SaveGroup_EndStep();
        }
        GameEars::Keep(told);
    });
    waitpid(game, nullptr, 0);
    std::string marks;
    EXPECT_TRUE(SlotWhole(save_, &marks)) << marks;
    EXPECT_EQ(marks, std::string(kSlotFiles, 'B'));
    EXPECT_EQ(Get(save_ + "/settings/cv_settings.ini"), "B");
    EXPECT_EQ(Get(told), "The saves in " + save_ +
                             " cannot be locked: their file system keeps no locks. The game saves as ever; run one "
                             "copy of it at a time, or two copies' saves would mix.\n");
}

// A save area that cannot be written (no permission, or a read-only file system) is said once, for the
// whole area, however many of its own files, settings and slot files each save tries.
TEST_F(FilesTest, ASaveAreaThatCannotBeWrittenIsSaidOnce)
{
    WriteSlot('A');
    for (const char* name : {"camp16.ini", "save_data.ini", "achievements.dat"}) LoadSave_WriteSaveFile(name, "A", 1);
    SaveGroup_EndStep();
    Files_Reset();
    for (const std::string& folder : {root_, root_ + "/xdg"}) chmod(folder.c_str(), 0755);
    struct Case {
        const char* name;
        const char* reason;
        std::function<bool()> makeUnwritable; // in the game's process; false: cannot be done here
    };
    const Case cases[] = {
        {"no permission", "Permission denied",
         [&] {
             AsPlayer();
             return true;
         }},
        {"a read-only file system", "Read-only file system", [&] { return MountReadOnly(save_); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool permissions = std::string(c.name) == "no permission";
        for (const std::string& folder : {save_ + "/Campaign/0", save_ + "/Campaign", save_})
            chmod(folder.c_str(), permissions ? 0555 : 0755);
        GameHeard heard = RunHearing(save_, game_, [&] {
            if (!c.makeUnwritable()) return 77;
            SaveArea_ClaimAtStart();
            for (int save = 0; save < 2; ++save) {
                for (const char* name : {"camp16.ini", "save_data.ini", "achievements.dat", "scores.dat", "a.ini", "b.ini", "c.ini"})
                    LoadSave_WriteSaveFile(name, "x", 1);
                LoadSave_WriteSaveFile("settings/cv_settings.ini", "x", 1);
                WriteSlot('B');
                SaveGroup_EndStep();
            }
            return 0;
        });
        for (const std::string& folder : {save_, save_ + "/Campaign", save_ + "/Campaign/0"}) chmod(folder.c_str(), 0755);
        if (heard.Code() == 77) {
            std::cout << "[   NOTE   ] " << c.name << ": no mount namespace here\n";
            continue;
        }
        ASSERT_EQ(heard.Code(), 0);
        EXPECT_EQ(heard.console, "Could not save " + save_ + ": " + c.reason + ". The files saved there before are kept.\n");
        std::string marks;
        EXPECT_TRUE(SlotWhole(save_, &marks)) << marks;
        EXPECT_EQ(marks, std::string(kSlotFiles, 'A'));
        EXPECT_EQ(Get(save_ + "/camp16.ini"), "A");
    }
}

} // namespace
