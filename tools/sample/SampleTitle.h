// The sample's title: an object with no sprite whose Draw event, in bytecode, writes two lines in two fonts
// drawn from DejaVu, so that the first room shows text drawn by game code.
#pragma once
#include "tests/fixtures/DataFileWriter.h"
#include "tests/fixtures/FontChunkWriter.h"
#include "tests/fixtures/ObjectChunkWriter.h"
#include "tests/fixtures/TexturePageChunkWriter.h"

#include <string>
#include <vector>

namespace sample {

// The fonts' images on one texture page of their own.
struct TitleFonts {
    std::vector<fixtures::FontDef> fonts;            // their page fields are set by TitleFonts_Place
    std::vector<fixtures::TexturePageEntryDef> entries;
    std::vector<uint8_t> pagePng;
};

// False (and the reason) when a font face cannot be read. `page` is the texture page the fonts go on.
bool TitleFonts_Make(int16_t page, TitleFonts* out, std::string* error);
// Points the fonts at their texture-page records.
void TitleFonts_Place(TitleFonts* fonts, const std::vector<fixtures::Label>& entries);

// The object whose Draw event is code entry `code`.
fixtures::ObjectDef TitleObject(int32_t code);
// Writes CODE, VARI and FUNC: the Draw event's code as entry 0.
void WriteTitleCode(fixtures::DataFileWriter& file);

} // namespace sample
