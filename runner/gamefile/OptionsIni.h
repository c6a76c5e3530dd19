// "options.ini" beside the data file: its "Windows" and "DEFAULT" sections as runner settings.
#pragma once
#include <cstdint>
#include <memory>

#include "runner/formats/IniFile.h"

// The trace, from "-trace" or the file's "Trace".
bool Runner_TraceOn();
// The sleep margin in milliseconds: the file's when it gave one, else the command line's (or the default).
int32_t Runner_SleepMargin();

// The open "options.ini" of this pass, or null when there was none.
IniFile* Runner_OptionsIni();
void Runner_SetOptionsIni(std::unique_ptr<IniFile> ini);

// Reads "Windows" (ReadWindowsOptions), then "DEFAULT": orientation locks, "Debug" and "Trace".
void Runner_ReadOptionsIni(IniFile& ini);
