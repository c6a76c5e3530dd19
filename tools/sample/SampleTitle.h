// The sample's title: an object with no sprite whose Draw event, in bytecode, writes two lines in two fonts
// drawn from DejaVu, so that the first room shows text drawn by game code.
#pragma once
#include "tools/datafile/DataFileWriter.h"
#include "tools/datafile/FontChunkWriter.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/datafile/TexturePageChunkWriter.h"

#include <string>
#include <vector>

namespace sample {

// The fonts' images on one texture page of their own.
struct TitleFonts {
    std::vector<datafile::FontDef> fonts;            // their page fields are set by TitleFonts_Place
    std::vector<datafile::TexturePageEntryDef> entries;
    std::vector<uint8_t> pagePng;
};

// False (and the reason) when a font face cannot be read. `page` is the texture page the fonts go on.
bool TitleFonts_Make(int16_t page, TitleFonts* out, std::string* error);
// Points the fonts at their texture-page records.
void TitleFonts_Place(TitleFonts* fonts, const std::vector<datafile::Label>& entries);

// The object whose Draw event is code entry `code`.
datafile::ObjectDef TitleObject(int32_t code);
// Writes CODE, VARI and FUNC: the Draw event's code as entry 0.
void WriteTitleCode(datafile::DataFileWriter& file);

} // namespace sample
