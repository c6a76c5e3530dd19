// The program folder the game runs from: data.win and the files the game reads beside it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/gamedata/TextFiles.h"

namespace gamedata {

// The files beside data.win: the text files, the audio-group files and the streamed sounds' files.
std::vector<ProgramFile> ProgramFolder_Files(const Catalogue& catalogue);
// Writes folder/data.win and the files beside it (folders made as needed); false with the reason.
bool ProgramFolder_Write(const std::string& folder, const std::vector<uint8_t>& data, const std::vector<ProgramFile>& files,
                         std::string* error);

} // namespace gamedata
