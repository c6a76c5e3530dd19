// A campaign slot as the game writes it (seventeen files into one folder in one step, each holding its
// generation's mark), what a slot folder holds afterwards, and games run as processes of their own.
#pragma once
#include "FilesTestSupport.h"

#include "runner/files/LoadSave.h"
#include "runner/files/SaveGroup.h"
#include "runner/files/SaveJournal.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

constexpr int kSlotFiles = 17;

inline std::string SlotFile(int i) { return "Campaign/0/part" + std::to_string(i) + ".cmp"; }

// Files first..last - 1 of the slot, each holding its length of the generation's mark.
inline void WriteSlotFiles(char generation, int first = 0, int last = kSlotFiles)
{
    for (int i = first; i < last; ++i) {
        std::string bytes(64 + i, generation);
        LoadSave_WriteSaveFile(SlotFile(i).c_str(), bytes.data(), int32_t(bytes.size()));
    }
}
inline void WriteSlot(char generation) { WriteSlotFiles(generation); }

// The marks the slot's files hold ('?' for an empty, cut or missing file), and the folder's other names.
inline std::string SlotMarks(const std::string& save, std::vector<std::string>* strays)
{
    std::string marks;
    for (int i = 0; i < kSlotFiles; ++i) {
        std::string path = save + "/" + SlotFile(i);
        std::ifstream in(path, std::ios::binary);
        std::string bytes =
            in && std::filesystem::is_regular_file(path) ? std::string(std::istreambuf_iterator<char>(in), {}) : "";
        bool whole = bytes.size() == size_t(64 + i) && bytes.find_first_not_of(bytes[0]) == std::string::npos;
        marks += whole ? bytes[0] : '?';
    }
    for (const auto& entry : std::filesystem::directory_iterator(save + "/Campaign/0")) {
        std::string name = entry.path().filename().string();
        if (name.rfind("part", 0) != 0) strays->push_back(name);
    }
    return marks;
}

// True when every file of the slot holds one generation's mark and nothing else is left in its folder.
inline bool SlotWhole(const std::string& save, std::string* marks)
{
    std::vector<std::string> strays;
    *marks = SlotMarks(save, &strays);
    for (const std::string& stray : strays) *marks += " " + stray;
    return strays.empty() && marks->find_first_not_of((*marks)[0]) == std::string::npos && (*marks)[0] != '?';
}

// Runs `game` in a process of its own that starts as a new game on the same folders would (no save group,
// the save area not yet taken); the process ends when `game` returns.
inline pid_t StartGame(const std::string& save, const std::string& game, const std::function<void()>& code)
{
    pid_t child = fork();
    if (child == 0) {
        Files_Reset();
        Files_SetFolders((save + "/").c_str(), (game + "/").c_str());
        code();
        _exit(0);
    }
    return child;
}

// A journal as this game writes it for the folder (its path below the save area), with the entries given.
inline std::string MadeJournal(const std::string& folder, const std::vector<SaveJournalEntry>& entries,
                               const std::string& key = SaveJournal_Key())
{
    SaveJournalChain chain{key, ""};
    std::string bytes = SaveJournal_Head(&chain, folder);
    for (const SaveJournalEntry& e : entries) bytes += SaveJournal_Entry(&chain, e);
    return bytes;
}

// What a journal entry says a group placed: the file now at the path.
inline SaveFileIdentity PlacedNow(const std::string& path)
{
    struct stat st;
    stat(path.c_str(), &st);
    return SaveFile_Identity(st);
}
