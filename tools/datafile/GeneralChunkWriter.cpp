// Fixture writer for GEN8, OPTN and LANG in the layouts their loaders read.
#include "tools/datafile/GeneralChunkWriter.h"

namespace datafile {

namespace {
// Where the room count sits in the body. It moves by the size of the fields each version adds:
// version 11 writes two more words, so 104 becomes 112. A change to the fields in
// writeGeneralChunk has to be matched here.
size_t RoomOrderOffset(int version)
{
    if (version >= 14) return 128;
    if (version == 13) return 124;
    if (version == 12) return 120;
    if (version == 11) return 112;
    if (version == 10) return 104;
    if (version >= 8) return 100;
    return 36;
}

// Does nothing when the body has already reached the size, so it can fill a gap but not pull back
// fields that ran past it.
void padTo(ChunkWriter& c, size_t size)
{
    while (c.size() < size) c.u8(0);
}

void textOrNone(ChunkWriter& c, const std::string& text)
{
    if (text.empty()) c.nullOffset();
    else c.string(text);
}
}

ChunkWriter& writeGeneralChunk(DataFileWriter& file, const GeneralDef& d)
{
    ChunkWriter& c = file.chunk(d.tag);
    const int v = d.formatVersion;
    c.u8(d.buildFlags).u8(d.formatVersion).u16(0);
    c.string(d.gameName).string(d.configName);
    c.i32(d.lastInstanceId).i32(d.lastTileId).i32(d.gameId);
    // Before version 8 the room order's count takes the identifier's last word.
    for (int i = 0; i < (v >= 8 ? 4 : 3); ++i) c.u32(d.identifier[i]);
    // Below version 8 the header, two offsets, three ids and three identifier words make exactly 4
    // + 8 + 12 + 12 = 36 bytes, so no padding is added before the count.
    const size_t order = RoomOrderOffset(v);
    if (v >= 8) {
        c.string(d.projectName).i32(d.frameClockSwitch);
        // The fields so far end at 48; the gap up to 60 is zero-filled so that the width lands at
        // its fixed place.
        padTo(c, 60);
        c.i32(d.width).i32(d.height).u32(d.flags);
        padTo(c, 100);
    }
    if (v >= 10) textOrNone(c, d.displayName);
    if (v >= 11) c.i32(0).i32(0);
    // Low word first: a mask of 0x4 is written as 4, then 0.
    if (v >= 12) c.u32(uint32_t(d.featureMask)).u32(uint32_t(d.featureMask >> 32));
    if (v >= 13) c.i32(d.steamAppId);
    if (v >= 14) c.u32(0);
    padTo(c, order);
    c.u32(uint32_t(d.roomOrder.size()));
    for (int32_t room : d.roomOrder) c.i32(room);
    if (v >= 14) {
        for (int i = 0; i < 10; ++i) c.u32(0);
        c.f32(d.gameSpeed);
    }
    // The minimum covers the whole body, room order included; a longer body is left as it is.
    padTo(c, d.minimumBodySize);
    return c;
}

ChunkWriter& writeOptionsChunk(DataFileWriter& file, const OptionsDef& d)
{
    ChunkWriter& c = file.chunk("OPTN");
    size_t constantsAt;
    if (d.flagLayout) {
        c.u32(0x80000000u).i32(d.layoutVersion).u32(d.flags).u32(0);
        c.i32(100).i32(d.windowColour).i32(d.colourDepth).i32(d.resolution).i32(d.frequency);
        constantsAt = 60;
    } else {
        for (int32_t w : d.words) c.i32(w);
        // 35 option words fill the 140 bytes exactly; fewer are padded with zeros.
        constantsAt = 140;
    }
    padTo(c, constantsAt);
    c.u32(uint32_t(d.constants.size()));
    for (const auto& [name, value] : d.constants) c.string(name).string(value);
    return c;
}

ChunkWriter& writeLanguageChunk(DataFileWriter& file, const LanguageDef& d)
{
    ChunkWriter& c = file.chunk("LANG");
    // The entry count is written once and no language carries its own, so each language needs as
    // many strings as there are entry names.
    c.u32(1).u32(uint32_t(d.languages.size())).u32(uint32_t(d.entryNames.size()));
    for (const std::string& name : d.entryNames) c.string(name);
    for (const LanguageDef::Language& l : d.languages) {
        c.string(l.name).string(l.region);
        for (const std::string& s : l.strings) c.string(s);
    }
    return c;
}

// The order of the calls is the order of the chunks. placeStrings is not called, so STRG follows
// them at the end.
std::vector<uint8_t> buildGeneralFile(const GeneralDef& general, const OptionsDef& options, const LanguageDef& languages)
{
    DataFileWriter file;
    writeGeneralChunk(file, general);
    writeOptionsChunk(file, options);
    writeLanguageChunk(file, languages);
    return file.build();
}

} // namespace datafile
