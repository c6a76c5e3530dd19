// The title object, its two fonts and the bytecode of its Draw event.
#include "tools/sample/SampleTitle.h"

#include "tools/datafile/BytecodeChunkWriter.h"
#include "tools/datafile/FontArt.h"
#include "tools/datafile/ImageWriter.h"
#include "tools/sample/SampleGame.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace sample {
namespace {

// Makes the title in three parts that meet only through indices: the fonts with their page image,
// the object, and the bytecode that draws the text. TitleFonts_Make fills fonts and entries in
// step, and TitleFonts_Place links them by position once the entries have been written and have
// labels. The order of the faces also decides the numbers the bytecode passes to draw_set_font.
constexpr int32_t kTitlePoints = 20, kCaptionPoints = 11;

// The colour as draw_set_colour takes it: red in the low byte.
int32_t DrawColour(uint32_t argb)
{
    // Alpha is dropped and red and blue change places: 0xFFFFE070 becomes 0x70E0FF.
    return int32_t((argb >> 16 & 0xFFu) | (argb & 0xFF00u) | (argb & 0xFFu) << 16);
}

// The argument is converted to a variant before the call, and popz discards the result, so the
// stack ends as it began.
datafile::Assembler& Call1(datafile::Assembler& a, const char* function, int32_t argument)
{
    return a.pushInt(argument).conv(datafile::I, datafile::V).call(function, 1).popz(datafile::V);
}

// draw_text(x, y, text): the arguments are pushed last first.
datafile::Assembler& DrawText(datafile::Assembler& a, int16_t x, int16_t y, const char* text)
{
    using datafile::I, datafile::S, datafile::V;
    a.pushS(text).conv(S, V).pushI(y).conv(I, V).pushI(x).conv(I, V);
    return a.call("draw_text", 3).popz(V);
}

} // namespace

// Appends to the vectors in `out`, so it expects them empty. On failure `out` may already hold the
// first font, but pagePng is not set.
bool TitleFonts_Make(int16_t page, TitleFonts* out, std::string* error)
{
    const struct {
        const char* name;
        int32_t points;
        bool bold;
    } faces[] = {{"fnt_sample_title", kTitlePoints, true}, {"fnt_sample_caption", kCaptionPoints, false}};
    std::vector<datafile::FontImage> images;
    int32_t width = 0, height = 0;
    for (const auto& face : faces) {
        datafile::FontImage image;
        if (!datafile::FontArt_Render(datafile::FontArt_FacePath(face.bold), face.points, &image, error)) return false;
        datafile::FontDef font;
        font.name = face.name;
        font.face = "DejaVu Sans";
        font.size = uint32_t(face.points);
        font.bold = face.bold;
        font.firstWord = datafile::kFirstCharacter;
        font.last = datafile::kLastCharacter;
        font.glyphs = image.glyphs;
        out->fonts.push_back(std::move(font));
        // The images go one below the other.
        const int16_t w = int16_t(image.width), h = int16_t(image.height);
        // The height summed so far is this image's top, so the entry must be added before the sum
        // grows. Images of 200 x 150 and 300 x 90 would give a 300 x 240 page with the second at y
        // 150.
        out->entries.push_back({0, int16_t(height), w, h, 0, 0, w, h, w, h, page});
        width = std::max(width, image.width);
        height += image.height;
        images.push_back(std::move(image));
    }
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4, 0);
    int32_t top = 0;
    for (const datafile::FontImage& image : images) {
        // Copied row by row because a narrower image has shorter rows than the page; the rest of
        // each row stays transparent.
        for (int32_t y = 0; y < image.height; ++y)
            memcpy(&rgba[(size_t(top + y) * size_t(width)) * 4], &image.rgba[size_t(y) * size_t(image.width) * 4], size_t(image.width) * 4);
        top += image.height;
    }
    out->pagePng = datafile::EncodePng(width, height, rgba, PNG_FORMAT_RGBA);
    return true;
}

// Needs at least as many labels as there are fonts, in the order TitleFonts_Make added the
// entries.
void TitleFonts_Place(TitleFonts* fonts, const std::vector<datafile::Label>& entries)
{
    for (size_t i = 0; i < fonts->fonts.size(); ++i) fonts->fonts[i].page = datafile::FrameRef::to(entries[i]);
}

datafile::ObjectDef TitleObject(int32_t code)
{
    datafile::ObjectDef title;
    title.name = "obj_sample_title";
    title.depth = -100; // in front of the ships
    title.events = {{8, 0, code}};
    return title;
}

void WriteTitleCode(datafile::DataFileWriter& file)
{
    datafile::Assembler draw;
    // The colour is set once and holds for both lines; the font is drawing state too, so it is
    // changed before each text.
    Call1(draw, "draw_set_colour", DrawColour(kTitleColour));
    Call1(draw, "draw_set_font", 0);
    DrawText(draw, int16_t(kTitleX), int16_t(kTitleY), kTitleText);
    Call1(draw, "draw_set_font", 1);
    DrawText(draw, int16_t(kTitleX), int16_t(kCaptionY), kCaptionText);
    datafile::BytecodeDef def;
    // The code's place in this list, 0, is the number the title object's event must carry.
    def.codes = {{"gml_Object_obj_sample_title_Draw_0", draw}};
    datafile::writeBytecodeChunks(file, def);
}

} // namespace sample
