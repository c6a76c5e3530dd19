// A save group put back: each file the group placed gets its old copy back, or goes if it was new.
#include "runner/files/saves/SaveRollBack.h"

#include "runner/files/saves/SaveSteps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>

namespace {
// A file's entries in the group: the first says what it was (kept or new), each says what the group put there.
struct GroupFile {
    const SaveJournalEntry* first = nullptr;
    std::vector<SaveFileIdentity> placed;
};

bool IsRegular(int folder, const std::string& name, struct stat* st)
{
    return fstatat(folder, name.c_str(), st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st->st_mode);
}
} // namespace

bool SaveRollBack_Run(int folder, const std::vector<SaveJournalEntry>& entries, const std::string& journalName,
                     bool inodesKept, int* error)
{
    bool whole = true;
    auto failed = [&]() {
        if (whole && error) *error = errno;
        whole = false;
    };
    // Where the folder's file system keeps no inode numbers, a rename may also set the file's time: the
    // placed file is known by its bytes there.
    bool bytesCount = !SaveFile_InodesKept(folder);
    std::map<std::string, GroupFile> files;
    std::vector<std::string> order; // the files by their first entry
    for (const SaveJournalEntry& e : entries) {
        GroupFile& file = files[e.leaf];
        if (!file.first) {
            if (e.kind == 'R') continue; // a replace again of a file whose first entry is lost: not the group's
            file.first = &e;
            order.push_back(e.leaf);
        }
        file.placed.push_back(e.placed);
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const GroupFile& file = files[*it];
        struct stat now;
        bool there = fstatat(folder, it->c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0;
        bool placedByGroup = there && S_ISREG(now.st_mode) &&
                             std::any_of(file.placed.begin(), file.placed.end(), [&](const SaveFileIdentity& id) {
                                 return SaveFile_IsPlaced(folder, *it, now, id, inodesKept, bytesCount);
                             });
        const SaveJournalEntry& first = *file.first;
        if (first.kind == 'K') {
            struct stat old;
            if (!IsRegular(folder, first.old, &old)) continue;
            bool done = !there || placedByGroup ? renameat(folder, first.old.c_str(), folder, it->c_str()) == 0
                                                : unlinkat(folder, first.old.c_str(), 0) == 0; // changed since: that file stays
            if (!done) failed();
            SaveGroup_Step();
        } else if (placedByGroup) {
            if (unlinkat(folder, it->c_str(), 0) != 0) failed();
            SaveGroup_Step();
        }
    }
    // The journal goes only once the folder is put back whole: until then the next start tries again.
    fsync(folder);
    if (whole && !journalName.empty() && unlinkat(folder, journalName.c_str(), 0) != 0) failed();
    if (whole) fsync(folder);
    return whole;
}
