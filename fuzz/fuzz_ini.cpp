// Fuzzes the INI document: the parser, lookups and edits, the text form parsed again, and the start-up readers
// of "options.ini" (the runner's settings and the virtual buttons, whose count is bounded by their slots).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runner/core/Constants.h"
#include "runner/formats/IniFile.h"
#include "runner/core/ProcessState.h"
#include "runner/gamefile/OptionsIni.h"
#include "runner/input/InputState.h"
#include "runner/shell/ShellState.h"
#include "runner/gamefile/GameFileState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (16u << 10)) return 0;
    static const bool constants = (Code_Constant_Init(), true); // "VK_" and "MB_" names of the button keys
    (void)constants;
    const std::string text(reinterpret_cast<const char*>(data), size);
    IniFile ini;
    ini.OpenFromString(text.c_str());

    VirtualButtons_Create();
    VirtualButtons_LoadOptions(ini);
    // Past the slots the read stops: never more buttons than slots, each inside the table.
    for (const VirtualButton& button : g_Input.devices.virtualButtons.slots)
        if (button.flags & ~(VIRTUAL_BUTTON_IN_USE | VIRTUAL_BUTTON_VISIBLE)) std::abort();
    VirtualButtons_Free();
    Runner_ReadOptionsIni(ini);
    g_Process.options = RunnerOptions{};
    g_GameFile.pass.iniSettings = IniRunnerSettings{};

    // Lookups of what was read (a name read twice finds its newest section), and edits of the first section.
    for (const IniSection& section : ini.Sections()) {
        const bool newest = ini.FindSection(section.name.c_str()) == &section;
        for (const IniKey& key : section.keys) {
            ini.ReadInt(section.name.c_str(), key.name.c_str(), 0);
            if (newest && !ini.ReadString(section.name.c_str(), key.name.c_str(), nullptr)) std::abort();
        }
    }
    IniFile copy; // the text form parses again
    copy.OpenFromString(ini.WriteToString().c_str());
    // (Writes to "SYSTEM_COMMAND" are commands, not keys.)
    if (!ini.Sections().empty() && ini.Sections().front().name != "SYSTEM_COMMAND") {
        const std::string first = ini.Sections().front().name;
        ini.WriteString(first.c_str(), "fuzz", "value");
        if (std::string(ini.ReadString(first.c_str(), "fuzz", "")) != "value") std::abort();
        ini.DeleteKey(first.c_str(), "fuzz");
        ini.DeleteSection(first.c_str());
    }
    ini.WriteToString();
    return 0;
}
