// The save area's secrets: read only from this user's own plain files, made whole by the area's writer.
#include "runner/files/AreaSecret.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "runner/files/FilesState.h"
#include "runner/files/LoadSave.h"
#include "runner/files/SaveArea.h"
#include "runner/files/SaveGroup.h"

namespace {
constexpr size_t kSecretLimit = 4096; // a secret is a few dozen bytes; a larger file is none of ours

int OpenArea(bool make)
{
    const std::string& area = g_Files.saveFolder;
    if (area.empty()) return -1;
    if (make) LoadSave_CreateFoldersOf(area + "/");
    return open(area.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool ReadSecret(int folder, const char* name, std::string* bytes)
{
    bytes->clear();
    int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && st.st_size <= off_t(kSecretLimit);
    if (ok && (st.st_mode & 077) != 0) fchmod(fd, 0600); // a copy may have widened it: no one else reads it again
    char buffer[kSecretLimit];
    for (size_t at = 0; ok;) {
        ssize_t n = pread(fd, buffer, sizeof buffer, off_t(at));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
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

// Writes the secret under a temporary name and gives it its name: over what stands there when that is no
// whole secret (a cut file), else only where the name is free.
bool Make(int folder, const char* name, const std::string& made)
{
    static unsigned counter = 0; // kept: a serial of the process that only grows, so no two temporaries share a name
    char temporary[64];
    std::snprintf(temporary, sizeof temporary, ".~%x-key%x.tmp", unsigned(getpid()), counter++);
    int fd = openat(folder, temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = fchmod(fd, 0600) == 0 && WriteAll(fd, made) && fsync(fd) == 0;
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
    errno = error;
    return ok;
}
} // namespace

std::string AreaSecret_Read(const char* name, bool (*whole)(const std::string& bytes))
{
    int folder = OpenArea(false);
    if (folder < 0) return "";
    std::string bytes;
    bool found = ReadSecret(folder, name, &bytes) && whole(bytes);
    close(folder);
    return found ? bytes : std::string();
}

std::string AreaSecret_Get(const char* name, bool (*whole)(const std::string& bytes), const std::string& made)
{
    std::string secret = AreaSecret_Read(name, whole);
    if (!secret.empty() || g_Files.saveFolder.empty() || !SaveArea_Claim(true)) return secret;
    int folder = OpenArea(true);
    if (folder < 0) return "";
    std::string bytes;
    bool ok = Make(folder, name, made);
    int error = errno;
    ok = ok && ReadSecret(folder, name, &bytes) && whole(bytes);
    close(folder);
    errno = error;
    return ok ? bytes : std::string();
}
