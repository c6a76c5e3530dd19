// The program folder: the files that lie beside data.win, and writing them.
#include "tools/gamedata/ProgramFolder.h"

#include <filesystem>
#include <fstream>

#include "tools/gamedata/GameData.h"

namespace gamedata {

namespace {

bool WriteWhole(const std::filesystem::path& path, const char* bytes, size_t size, std::string* error)
{
    std::error_code failed;
    std::filesystem::create_directories(path.parent_path(), failed);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes, std::streamsize(size));
    out.close();
    if (out) return true;
    *error = "cannot write " + path.string();
    return false;
}

// Authored: the runner's options for this game. Its texture pages are made when first drawn, not at load,
// so that a screen holds only the pages it draws from.
const char* const kOptions = "[Windows]\nCreateTexturesOnDemand=1\n";

} // namespace

std::vector<ProgramFile> ProgramFolder_Files(const Catalogue& catalogue)
{
    std::vector<ProgramFile> files = TextFiles_Of(catalogue);
    files.push_back({"options.ini", kOptions});
    for (ProgramFile& group : GameData_AudioGroupFiles()) files.push_back(std::move(group));
    for (ProgramFile& sound : GameData_StreamedSoundFiles(catalogue)) files.push_back(std::move(sound));
    return files;
}

bool ProgramFolder_Write(const std::string& folder, const std::vector<uint8_t>& data, const std::vector<ProgramFile>& files,
                         std::string* error)
{
    std::filesystem::path root(folder);
    if (!WriteWhole(root / "data.win", reinterpret_cast<const char*>(data.data()), data.size(), error)) return false;
    for (const ProgramFile& file : files)
        if (!WriteWhole(root / file.first, file.second.data(), file.second.size(), error)) return false;
    return true;
}

} // namespace gamedata
