// Folding of file names, and the folder-prefix tests the resolvers share.
#include "runner/files/FileNames.h"

#include <climits>
#include <unistd.h>

#include <cctype>

namespace {
bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Splits on both separators (or, for a path of the system, on '/' alone), folding "." and ".."; `climbed`
// counts ".." parts that found nothing to undo.
void Fold(const std::string& name, std::vector<std::string>* parts, int* climbed, bool systemPath = false)
{
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = start;
        while (end < name.size() && !(systemPath ? name[end] == '/' : IsSeparator(name[end]))) ++end;
        std::string part = name.substr(start, end - start);
        if (part == "..") {
            if (parts->empty()) ++*climbed;
            else parts->pop_back();
        } else if (!part.empty() && part != ".") {
            parts->push_back(part);
        }
        start = end + 1;
    }
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string full;
    for (const std::string& part : parts) full += "/" + part;
    return full.empty() ? "/" : full;
}

std::string CurrentFolder()
{
    std::string folder(4096, '\0');
    if (!getcwd(folder.data(), folder.size())) return "/";
    folder.resize(folder.find('\0'));
    return folder;
}
}

bool FileName_FoldRelative(const std::string& name, std::vector<std::string>* parts)
{
    parts->clear();
    int climbed = 0;
    Fold(name, parts, &climbed);
    return climbed == 0;
}

std::string FileName_FullPath(const std::string& name)
{
    // A drive-letter name is absolute on a drive this system does not have: it lies in no folder here.
    if (name.size() >= 2 && name[1] == ':' && isalpha(static_cast<unsigned char>(name[0]))) {
        std::string foreign = name;
        for (char& c : foreign)
            if (c == '\\') c = '/';
        return foreign;
    }
    // The working folder is the system's own path: only '/' separates its parts.
    return FileName_FullPathFrom(!name.empty() && IsSeparator(name[0]) ? "/" : CurrentFolder(), name);
}

std::string FileName_FullPathFrom(const std::string& folder, const std::string& name)
{
    std::vector<std::string> parts;
    int climbed = 0;
    Fold(folder, &parts, &climbed, true);
    Fold(name, &parts, &climbed);
    return Joined(parts);
}

std::string FileName_SystemPath(const std::string& path)
{
    std::vector<std::string> parts;
    int climbed = 0;
    if (path.empty() || path[0] != '/') Fold(CurrentFolder(), &parts, &climbed, true);
    Fold(path, &parts, &climbed, true);
    return Joined(parts);
}

bool FileName_InFolder(const std::string& path, const std::string& folder)
{
    if (folder.empty()) return false;
    if (folder == "/") return !path.empty() && path[0] == '/';
    return path.compare(0, folder.size(), folder) == 0 && (path.size() == folder.size() || path[folder.size()] == '/');
}

std::string FileName_After(const std::string& path, const std::string& folder)
{
    size_t skip = folder == "/" ? 1 : folder.size() + 1;
    return path.size() > skip ? path.substr(skip) : std::string();
}

std::string FileName_Join(const std::string& folder, const std::string& rest)
{
    if (rest.empty()) return folder;
    return folder == "/" ? "/" + rest : folder + "/" + rest;
}

bool FileName_PartsFit(const std::string& name)
{
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = start;
        while (end < name.size() && !IsSeparator(name[end])) ++end;
        if (end - start > NAME_MAX) return false;
        start = end + 1;
    }
    return true;
}
