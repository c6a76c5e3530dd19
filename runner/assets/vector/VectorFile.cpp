// ".qzs" vector sprite files. A name is taken inside the save area first, then inside the program folder; a
// name that climbs out of them, or an absolute path outside both, is not read.
#include "runner/assets/Sprite.h"

#include "runner/files/FileNames.h"
#include "runner/files/FilesState.h"
#include "runner/files/LoadSave.h"

namespace {

// The name relative to the folders (folded), or false when it lies outside both.
bool RelativeName(const std::string& name, std::string* out)
{
    bool absolute = !name.empty() && (name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'));
    if (absolute) {
        std::string full = FileName_FullPath(name);
        for (const std::string* folder : {&g_Files.saveFolder, &g_Files.gameFolder})
            if (!folder->empty() && FileName_InFolder(full, *folder) && full != *folder) {
                *out = FileName_After(full, *folder);
                return true;
            }
        return false;
    }
    std::vector<std::string> parts;
    if (!FileName_FoldRelative(name, &parts) || parts.empty()) return false;
    out->clear();
    for (const std::string& part : parts) *out = out->empty() ? part : FileName_Join(*out, part);
    return true;
}

} // namespace

bool CSprite::LoadVectorFile(const char* path, int32_t xo, int32_t yo)
{
    std::string relative;
    if (!path || !RelativeName(path, &relative)) return false;
    std::vector<uint8_t> bytes;
    bool found = false;
    for (const std::string* folder : {&g_Files.saveFolder, &g_Files.gameFolder})
        if (!folder->empty() && LoadSave_ReadWholeFile(FileName_Join(*folder, relative), &bytes)) {
            found = true;
            break;
        }
    if (!found) return false;
    Clear();
    vectorFromFile = false;
    if (!LoadVector(bytes.data(), bytes.size(), xo, yo) || !vector) return false;
    Shape().kind = SpriteKind_Vector;
    return true;
}
