// One writer per save area: two games on one area at once, and a save area that cannot be written at all.
#include "SaveSlotSupport.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// A pipe's one byte, to take turns between processes.
struct Turn {
    int fd[2] = {-1, -1};
    Turn() { EXPECT_EQ(pipe(fd), 0); }
    ~Turn()
    {
        close(fd[0]);
        close(fd[1]);
    }
    void Give() const { EXPECT_EQ(write(fd[1], "x", 1), 1); }
    void Take() const
    {
        char c = 0;
        EXPECT_EQ(read(fd[0], &c, 1), 1);
    }
};

// Two games on one save area at once, saving the same slot at uneven pace and their settings at their ends:
// the first holds the area, and the second is told so and writes nothing there, so the slot stays whole and
// the first game's settings are not written over. Once the first has ended, a new game saves as ever.
TEST_F(FilesTest, TwoGamesOnOneSaveAreaNeverMixTheirSaves)
{
    WriteSlot('A');
    LoadSave_WriteSaveFile("settings/cv_settings.ini", "A", 1);
    SaveGroup_EndStep();
    Files_Reset(); // this process is no game now
    Turn firstHalfDone, secondDone;
    const std::string told = root_ + "/second.txt";
    pid_t first = StartGame(save_, game_, [&] {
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
        std::string said;
        Console_SetListenerTestSeam([](const char* text, void* to) { *static_cast<std::string*>(to) += text; }, &said);
        WriteSlot('C');
        SaveGroup_EndStep();
        LoadSave_WriteSaveFile("settings/cv_settings.ini", "C", 1);
        LoadSave_DeleteSaveFile("Campaign/0/part3.cmp");
        SaveGroup_EndStep();
        std::ofstream(told) << said;
    });
    waitpid(second, nullptr, 0);
    secondDone.Give();
    waitpid(first, nullptr, 0);

    Files_SetFolders((save_ + "/").c_str(), (game_ + "/").c_str());
    SaveGroup_Recover(save_);
    std::string marks;
    EXPECT_TRUE(SlotWhole(save_, &marks)) << marks;
    EXPECT_EQ(marks, std::string(kSlotFiles, 'B'));
    EXPECT_EQ(Get(save_ + "/settings/cv_settings.ini"), "B");
    EXPECT_EQ(Get(told), "Another copy of the game is using the saves in " + save_ +
                             ". This copy saves nothing: close it, and play on in the other.\n");

    pid_t later = StartGame(save_, game_, [] {
        WriteSlot('D');
        SaveGroup_EndStep();
    });
    waitpid(later, nullptr, 0);
    EXPECT_TRUE(SlotWhole(save_, &marks)) << marks;
    EXPECT_EQ(marks, std::string(kSlotFiles, 'D'));
}

// A save area that cannot be written (no permission) is said once, for the whole area, however many of its
// own files, settings and slot files each save tries.
TEST_F(FilesTest, ASaveAreaThatCannotBeWrittenIsSaidOnce)
{
    WriteSlot('A');
    SaveGroup_EndStep();
    Files_Reset();
    for (const std::string& folder : {root_, root_ + "/xdg"}) chmod(folder.c_str(), 0755);
    for (const std::string& folder : {save_ + "/Campaign/0", save_ + "/Campaign", save_}) chmod(folder.c_str(), 0555);
    int said[2];
    ASSERT_EQ(pipe(said), 0);
    pid_t game = fork();
    if (game == 0) {
        // The superuser writes anywhere: the game runs as a user who may not.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        Files_SetFolders((save_ + "/").c_str(), (game_ + "/").c_str());
        std::string console;
        Console_SetListenerTestSeam([](const char* text, void* to) { *static_cast<std::string*>(to) += text; }, &console);
        for (int save = 0; save < 2; ++save) {
            for (const char* name : {"camp16.ini", "save_data.ini", "achievements.dat", "scores.dat", "a.ini", "b.ini", "c.ini"})
                LoadSave_WriteSaveFile(name, "x", 1);
            LoadSave_WriteSaveFile("settings/cv_settings.ini", "x", 1);
            WriteSlot('B');
            SaveGroup_EndStep();
        }
        if (write(said[1], console.data(), console.size()) != ssize_t(console.size())) _exit(3);
        _exit(0);
    }
    close(said[1]);
    std::string console;
    char buffer[4096];
    for (ssize_t n; (n = read(said[0], buffer, sizeof buffer)) > 0;) console.append(buffer, size_t(n));
    close(said[0]);
    int status = 0;
    waitpid(game, &status, 0);
    for (const std::string& folder : {save_, save_ + "/Campaign", save_ + "/Campaign/0"}) chmod(folder.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(console, "Could not save " + save_ + ": Permission denied. The files saved there before are kept.\n");
    std::string marks;
    EXPECT_TRUE(SlotWhole(save_, &marks)) << marks;
    EXPECT_EQ(marks, std::string(kSlotFiles, 'A'));
}

} // namespace
