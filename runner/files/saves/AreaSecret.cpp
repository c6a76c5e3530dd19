// The save area's secrets: read only from this user's own plain files, made whole for the area's writer.
#include "runner/files/saves/AreaSecret.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "runner/core/ErrorReport.h"
#include "runner/files/FileSystem.h"
#include "runner/files/FilesState.h"
#include "runner/files/saves/SaveSteps.h"

namespace {
constexpr size_t kSecretLimit = 4096; // a secret is a few dozen bytes; a larger file is none of ours

int OpenArea(bool make)
{
    const std::string& area = g_Files.saveFolder;
    if (area.empty()) return -1;
    if (make) File_CreateFoldersOf(area + "/");
    return open(area.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// What stands under the name: a whole secret's bytes, none (nothing, a link, another user's file), or a
// file of this user's that cannot be read (its error in `unreadable`).
bool ReadSecret(int folder, const char* name, std::string* bytes, int* unreadable)
{
    bytes->clear();
    *unreadable = 0;
    int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        struct stat st;
        if ((error == EACCES || error == EPERM) && fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == geteuid())
            *unreadable = error;
        return false;
    }
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && st.st_size <= off_t(kSecretLimit);
    if (ok && (st.st_mode & 077) != 0) fchmod(fd, 0600); // a copy may have widened it: no one else reads it again
    char buffer[kSecretLimit];
    for (size_t at = 0; ok;) {
        ssize_t n = pread(fd, buffer, sizeof buffer, off_t(at));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *unreadable = errno;
            ok = false;
        }
        if (n <= 0) break;
        bytes->append(buffer, size_t(n));
        at += size_t(n);
        ok = bytes->size() <= kSecretLimit;
    }
    close(fd);
    if (!ok) bytes->clear();
    return ok;
}

bool WriteAll(int fd, const std::string& bytes)
{
    for (size_t at = 0; at < bytes.size();) {
        ssize_t n = write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += size_t(n);
    }
    return true;
}

// The made secret's mode narrowed to its owner's (the umask may have left the owner without a right). False
// where that fails for any reason but a file system that keeps no modes (FAT, some user-space file systems),
// where `modesKept` turns false and the secret is made all the same.
bool KeepPrivate(int fd, bool* modesKept)
{
    if (fchmod(fd, 0600) == 0) return true;
    if (errno != ENOSYS && errno != EOPNOTSUPP && errno != EPERM) return false;
    *modesKept = false;
    return true;
}

// Said once a pass: a secret made where no file mode can keep it from others.
void TellNotPrivate(const char* name)
{
    if (g_Files.toldSecretsOpen) return;
    g_Files.toldSecretsOpen = true;
    const std::string& area = g_Files.saveFolder;
    std::string text = "The saves in " + area + " are on a file system that keeps no file permissions: the game's key " +
                       area + "/" + name +
                       " cannot be kept private there, and anyone who can read that drive can read it. The game saves "
                       "as ever.";
    Error_Say(text.c_str());
}

// Writes the secret under a temporary name and gives it its name: over what stands there when that is no
// whole secret (a cut file), else only where the name is free.
bool Make(int folder, const char* name, const std::string& made)
{
    static unsigned counter = 0; // kept: a serial of the process that only grows, so no two temporaries share a name
    char temporary[64];
    std::snprintf(temporary, sizeof temporary, ".~%x-key%x.tmp", unsigned(getpid()), counter++);
    int fd = openat(folder, temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool modesKept = true;
    bool ok = KeepPrivate(fd, &modesKept) && WriteAll(fd, made) && fsync(fd) == 0;
    int error = errno;
    ok = close(fd) == 0 && ok;
    if (ok) SaveGroup_Step();
    struct stat st;
    bool taken = fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
    // A folder of the secret's name is no secret, but not ours to remove either.
    if (ok && taken && S_ISDIR(st.st_mode)) ok = (error = EISDIR, false);
    if (ok && taken) ok = renameat(folder, temporary, folder, name) == 0 || (error = errno, false);
    if (ok && !taken && renameat2(folder, temporary, folder, name, RENAME_NOREPLACE) != 0) {
        error = errno;
        // Where the rename cannot refuse to replace, the name was found free just now.
        ok = (error == EINVAL || error == ENOSYS) && renameat(folder, temporary, folder, name) == 0;
        if (!ok && error == EEXIST) ok = true; // another maker won: its secret is the one
    }
    if (ok) SaveGroup_Step();
    unlinkat(folder, temporary, 0); // gone once named; a temporary that was not named never stays
    if (ok && fsync(folder) != 0) ok = (error = errno, false);
    if (ok) SaveGroup_Step();
    if (ok && !modesKept) TellNotPrivate(name);
    errno = error;
    return ok;
}
} // namespace

std::string AreaSecret_Read(const char* name, bool (*whole)(const std::string& bytes), int* unreadable)
{
    int error = 0;
    if (unreadable) *unreadable = 0;
    int folder = OpenArea(false);
    if (folder < 0) return "";
    std::string bytes;
    bool found = ReadSecret(folder, name, &bytes, &error) && whole(bytes);
    close(folder);
    if (unreadable) *unreadable = error;
    return found ? bytes : std::string();
}

std::string AreaSecret_Make(const char* name, bool (*whole)(const std::string& bytes), const std::string& made)
{
    int folder = OpenArea(true);
    if (folder < 0) return "";
    std::string bytes;
    bool ok = Make(folder, name, made);
    int error = errno;
    int unused = 0;
    ok = ok && ReadSecret(folder, name, &bytes, &unused) && whole(bytes);
    close(folder);
    errno = error;
    return ok ? bytes : std::string();
}
