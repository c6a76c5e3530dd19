// Fuzzes the settings file as the game's settings loader and saver use it: the file in the save area is
// opened with the INI built-ins, every key read in the loader's order with the start-up's values as the
// fallbacks (a switch that reads as anything but 0 or 1 keeps its value), written back as the saver writes
// it, closed (the whole-file replacement) and loaded again. A file once loaded and saved loads to the same
// values: no placeholder creeps in from one run to the next. (The switch rule is the loader's, game/scripts/
// settings_ini.cpp.)
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/files/saves/SaveGroup.h"
#include "runner/formats/IniFile.h"
#include "runner/formats/FormatsState.h"
#include "runner/formats/builtins/IniBuiltins.h"

namespace {
std::string g_Root;
const char* const kFile = "settings/cv_settings.ini";

struct Switch {
    const char* section;
    const char* key;
    double start;
};
const Switch kSwitches[] = {{"settings", "fullscreen", 0},  {"language", "lang_set", 0}, {"controls", "use_gamepad", 0},
                            {"camera", "cam shake", 1},     {"controls", "rumble", 1},   {"controls", "restrict", 1},
                            {"campaign", "icanhazmars", 0}};

void SetUpOnce()
{
    if (!g_Root.empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa_fuzz_settings_XXXXXX").string();
    if (!mkdtemp(pattern.data())) abort();
    g_Root = pattern;
    if (mkdir((g_Root + "/save").c_str(), 0755) != 0 || mkdir((g_Root + "/save/settings").c_str(), 0755) != 0 ||
        chdir(g_Root.c_str()) != 0)
        abort();
    Files_Reset();
    Files_SetFolders((g_Root + "/save/").c_str(), (g_Root + "/").c_str());
}

// The loader's reads: the switches, then the nine languages (an empty or missing one keeps its place's).
std::vector<std::string> Load()
{
    std::vector<std::string> values;
    Builtin_IniOpen(kFile);
    for (const Switch& s : kSwitches) {
        double value = Builtin_IniReadReal(s.section, s.key, s.start);
        values.push_back(value == 0 || value == 1 ? std::to_string(value) : std::to_string(s.start));
    }
    for (int i = 0; i < 9; ++i) {
        std::string key = "lang_" + std::to_string(i);
        const char* text = g_Formats.ini ? g_Formats.ini->ReadString("language", key.c_str(), "") : "";
        values.push_back(text && *text ? text : "L" + std::to_string(i));
    }
    return values;
}

void Save(const std::vector<std::string>& values)
{
    for (size_t i = 0; i < std::size(kSwitches); ++i)
        Builtin_IniWriteReal(kSwitches[i].section, kSwitches[i].key, atof(values[i].c_str()));
    for (int i = 0; i < 9; ++i)
        g_Formats.ini->WriteString("language", ("lang_" + std::to_string(i)).c_str(), values[std::size(kSwitches) + i].c_str());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (16u << 10)) return 0;
    SetUpOnce();
    FILE* file = fopen((g_Root + "/save/" + kFile).c_str(), "wb");
    if (!file) abort();
    fwrite(data, 1, size, file);
    fclose(file);

    std::vector<std::string> first = Load();
    if (!g_Formats.ini) abort();
    // A name given twice (a section or a key) reads one copy and writes another: the round trip holds for
    // files without such names, which the game never writes.
    std::set<std::string> names;
    bool twice = false;
    for (const IniSection& section : g_Formats.ini->Sections()) {
        twice = twice || !names.insert("[" + section.name).second;
        for (const IniKey& key : section.keys) twice = twice || !names.insert(section.name + "]" + key.name).second;
    }
    if (twice) {
        Formats_Reset();
        return 0;
    }
    Save(first);
    g_Formats.ini->WriteToString(); // ini_close: the changed file written whole
    Formats_Reset();
    SaveGroup_EndStep();
    std::vector<std::string> again = Load();
    Formats_Reset();
    // The switches always come back; a language only when it is a plain name (the INI text form keeps no
    // quote or line end inside a value).
    for (size_t i = 0; i < first.size(); ++i) {
        bool plain = first[i].find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") ==
                     std::string::npos;
        if ((i < std::size(kSwitches) || plain) && again[i] != first[i]) abort();
    }
    return 0;
}
