// Paths, file and folder tests, folder creation and deletion, attributes.
#include "runner/files/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "runner/files/FileNames.h"
#include "runner/files/FilesState.h"

namespace {
// The system's form of a name: every '\' becomes '/', but in the save area's or the program folder's own
// path (the system's, where a '\' is a letter of a name) when the name begins with it.
std::string SystemPath(const std::string& path)
{
    std::string out = path;
    size_t kept = 0;
    for (const std::string* root : {&g_Files.saveFolder, &g_Files.gameFolder}) {
        // The longer root wins when one folder lies in the other, since its whole path must stay
        // as it is. With the root "/home/a\b", the name "/home/a\b/x\y" becomes "/home/a\b/x/y".
        if (!root->empty() && FileName_InFolder(path, *root)) kept = std::max(kept, root->size());
    }
    for (size_t i = kept; i < out.size(); ++i)
        if (out[i] == '\\') out[i] = '/';
    return out;
}
}

std::string File_ExtractDir(const std::string& path)
{
    // A '\' outranks even a later '/': "a\b/c.txt" splits into "a" and "b/c.txt".
    size_t at = path.rfind('\\');
    if (at == std::string::npos) at = path.rfind('/');
    if (at == std::string::npos || at == 0) return std::string();
    return path.substr(0, at);
}

std::string File_ExtractName(const std::string& path)
{
    size_t at = path.rfind('\\');
    if (at == std::string::npos) at = path.rfind('/');
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string File_ExtractExt(const std::string& path)
{
    std::string name = File_ExtractName(path);
    // Searching the last part alone keeps a folder's dot out: "v1.2/readme" gives "", while ".cfg"
    // gives ".cfg" whole.
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

bool File_Exists(const std::string& name)
{
    struct stat st;
    return !name.empty() && stat(SystemPath(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool File_DirectoryExists(const std::string& name)
{
    struct stat st;
    return !name.empty() && stat(SystemPath(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool File_CreateDirectory(std::string& path)
{
    if (path.empty()) return false;
    if (path.back() == '\\' || path.back() == '/') path.pop_back();
    // A bare drive ("C:") names no folder to make; other short names ("ab") are folders like any other.
    if (path.size() == 2 && path[1] == ':') return true;
    if (File_DirectoryExists(path)) return true;
    std::string parent = File_ExtractDir(path);
    // Reached with "/", which the cut above left empty: its parent is empty too, so it ends here
    // with success.
    if (parent == path) return true;
    // An absolute path's root has no name of its own: it exists.
    if (!parent.empty() && !File_CreateDirectory(parent)) return false;
    // EEXIST is success because another process can make the folder between the test above and
    // this call.
    return mkdir(SystemPath(path).c_str(), 0777) == 0 || errno == EEXIST;
}

bool File_CreateDirectoryOfPath(const std::string& filePath)
{
    std::string folder = File_ExtractDir(filePath);
    return folder.empty() || File_CreateDirectory(folder);
}

bool File_CreateFoldersOf(const std::string& path)
{
    // Starting at 1 passes over a leading '/', which would hand mkdir an empty name. "/a/b/f.txt"
    // makes "/a", then "/a/b".
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

bool Directory_Delete(const std::string& path)
{
    std::string folder = SystemPath(path);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return false;
    bool ok = true;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        std::string child = folder + "/" + name;
        struct stat st;
        // lstat looks at the entry itself, so a link to a folder is unlinked below and the folder
        // it points to is not entered.
        if (lstat(child.c_str(), &st) != 0) {
            ok = false;
            break;
        }
        if (S_ISDIR(st.st_mode)) {
            if (!Directory_Delete(child)) {
                ok = false;
                break;
            }
        } else {
            chmod(child.c_str(), st.st_mode | S_IWUSR);
            if (unlink(child.c_str()) != 0) {
                ok = false;
                break;
            }
        }
    }
    closedir(dir);
    // rmdir takes only an empty folder, so it comes last and is skipped after a failure; what was
    // deleted by then stays deleted.
    return ok && rmdir(folder.c_str()) == 0;
}

int File_GetAttributes(const std::string& name)
{
    std::string path = SystemPath(name);
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0) return 0;
    int attributes = 0;
    if (access(path.c_str(), W_OK) != 0) attributes |= kFileAttrReadOnly;
    if (File_ExtractName(name).compare(0, 1, ".") == 0) attributes |= kFileAttrHidden;
    if (S_ISDIR(st.st_mode)) attributes |= kFileAttrFolder;
    // 0x37 is 1 + 2 + 4 + 16 + 32, the header's five flags together. A hidden folder without write
    // permission gives 1 + 2 + 16 = 19.
    return attributes & 0x37;
}

DIR* File_ListOpenFolder(int folder)
{
    int listing = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR* dir = listing >= 0 ? fdopendir(listing) : nullptr;
    // fdopendir takes over the descriptor only when it succeeds; after a failure it has to be
    // closed here.
    if (!dir && listing >= 0) close(listing);
    return dir;
}
