// "options.ini" beside the data file: its "Windows" and "DEFAULT" sections as runner settings.
#pragma once
#include <cstdint>
#include <memory>

#include "runner/shell/IniFile.h"

struct IniRunnerSettings {
    bool createTexturesOnDemand = false;
    int32_t vertexBufferMethod = 0;   // 0, 1 or 2
    bool alternateSyncMethod = false; // also "-manualvsync"
    bool orientation[4] = {true, true, true, true}; // landscape, landscape flipped, portrait, portrait flipped
    bool physicsAssertionsReported = false;
};
extern IniRunnerSettings g_IniSettings;

// The open "options.ini" of this pass, or null when there was none.
IniFile* Runner_OptionsIni();
void Runner_SetOptionsIni(std::unique_ptr<IniFile> ini);

// Reads "Windows" (ReadWindowsOptions), then "DEFAULT": orientation locks, "Debug" and "Trace".
void Runner_ReadOptionsIni(IniFile& ini);
