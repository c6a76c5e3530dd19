// CRoom::LoadFromChunk: one ROOM record with its background, view, placed-instance and tile lists, every
// offset and count checked against the file before it is read.
#include "runner/rooms/Room.h"

#include "runner/core/CodeObject.h"
#include "runner/core/CoreState.h"
#include "runner/instance/ChunkWords.h"
#include "runner/physics/PhysicsWorld.h"
#include "runner/rooms/layers/RoomLayerSet.h"
#include "runner/shapes/ShapeTable.h"

namespace {

// The code object a creation code index names (none for -1); the code table owns it.
CCode* CodeFor(int32_t index)
{
    // Any negative index gives null, so a caller needs no test of its own before storing the
    // result.
    if (index < 0) return nullptr;
    return Code_GetCodeObject(Code_AddCodeObject(index, 0));
}

// A text at the offset stored at `at`; false when the offset is not 0 and names no text inside the file.
bool ReadText(const ChunkWords& words, size_t at, std::string* out, bool* present = nullptr)
{
    uint32_t offset;
    if (!words.U32(at, &offset)) return false;
    const char* text = words.Text(offset);
    // A missing text is an error only when its offset is nonzero. With offset 0 it reads as an
    // empty string, and `present` lets the caller tell that from a text that is there but empty.
    if (offset != 0 && !text) return false;
    *out = text ? text : "";
    if (present) *present = text != nullptr;
    return true;
}

// A list at the offset stored at `at` (0: none): its count and the start of its record offsets, or false
// when the list or any record of `recordWords` words lies outside the file.
struct RecordWalk {
    const ChunkWords& words;
    uint32_t count = 0;
    uint32_t slots = 0;
    bool Open(size_t at, uint32_t recordWords)
    {
        uint32_t list;
        // Cleared before anything can return: LoadFromChunk reuses one walker for four lists, and
        // for an absent list the count of the previous one would otherwise remain and its records
        // be read again.
        count = 0;
        if (!words.U32(at, &list)) return false;
        if (list == 0) return true; // no list: no records
        if (!words.U32(list, &count)) return false;
        // The record offsets follow the count word: a list at 1000 has its count at 1000, record
        // 0's offset at 1004 and record 1's at 1008.
        slots = list + 4;
        // The whole offset table is tested before the loop, so a count too large for the file
        // fails here and never reaches the resize calls in LoadFromChunk.
        if (!words.Fits(slots, count)) return false;
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t record;
            // Offset 0 is refused inside a list, unlike in the room table of Room_Load, where it
            // marks an empty entry.
            if (!words.U32(slots + 4 * size_t(i), &record) || record == 0 || !words.Fits(record, recordWords)) return false;
        }
        return true;
    }
    // The record's words (already checked to lie inside the file).
    uint32_t Record(uint32_t i) const
    {
        uint32_t record = 0;
        words.U32(slots + 4 * size_t(i), &record);
        return record;
    }
    // `word` counts 32-bit words, not bytes: word 5 lies 20 bytes into the record. It has to stay
    // below the `recordWords` given to Open, since that is all Open has checked.
    int32_t I(uint32_t record, int32_t word) const
    {
        int32_t v = 0;
        words.I32(record + 4 * size_t(word), &v);
        return v;
    }
    float F(uint32_t record, int32_t word) const
    {
        float v = 0;
        words.F32(record + 4 * size_t(word), &v);
        return v;
    }
};

} // namespace

// Fills the room in file order: fixed record, physics, the four lists, then layers. A false return
// leaves the room partly filled, and Room_Load then gives up the whole load.
bool CRoom::LoadFromChunk(const DataChunk& file, uint32_t recordOffset)
{
    Clear();
    ChunkWords words(file);
    // The fixed record is checked once here, which is why the two readers below ignore the result
    // of each read.
    if (!words.Fits(recordOffset, ROOM_RECORD_SIZE / 4)) return false;
    auto word = [&](int32_t at) {
        int32_t v = 0;
        words.I32(recordOffset + size_t(at), &v);
        return v;
    };
    auto real = [&](int32_t at) {
        float v = 0;
        words.F32(recordOffset + size_t(at), &v);
        return v;
    };
    // hasCaption keeps an absent caption apart from an empty one, a difference that WriteToBuffer
    // carries into the saved game.
    if (!ReadText(words, recordOffset, &name) || !ReadText(words, recordOffset + 4, &caption, &hasCaption)) return false;
    hasRecord = true;
    width = word(8);
    height = word(12);
    speed = word(16);
    persistent = word(20) != 0;
    colour = static_cast<uint32_t>(word(24));
    showColour = word(28) != 0;
    creationCodeIndex = word(32) < 0 ? -1 : word(32);
    creationCode = CodeFor(creationCodeIndex);
    uint32_t flags = static_cast<uint32_t>(word(36));
    viewsEnabled = (flags & ROOM_FLAG_VIEWS_ENABLED) != 0;
    clearWindow = (flags & ROOM_FLAG_CLEAR_WINDOW) != 0;
    // The flag's sense is inverted: a set bit means the buffer is kept, so clearing is on when the
    // bit is absent.
    clearDisplayBuffer = (flags & ROOM_FLAG_KEEP_DISPLAY_BUFFER) == 0;
    // The upper 16 bits of the flags hold a number rather than bits: 0x00020001 gives format 2,
    // which makes the layer list at the end of this method be read.
    roomFormat = static_cast<int32_t>(flags >> 16);

    // Older formats skip these words, and the physics fields keep the values Clear left.
    if (file.formatVersion > 5) {
        physicsWorldOn = word(56) != 0;
        gravityX = real(76);
        gravityY = real(80);
        metresPerPixel = real(84);
        if (physicsWorldOn) {
            // The world steps at the game's speed when the frame clock is on, otherwise at the
            // room's own speed, so `speed` has to be read before this point.
            int32_t stepRate = g_Core.game.frameClockOn ? static_cast<int32_t>(g_Core.game.gameSpeed) : speed;
            physicsWorld = PhysicsWorld_CreateForRoom(metresPerPixel, stepRate, gravityX, gravityY);
        }
    }

    RecordWalk list{words};
    if (!list.Open(recordOffset + 40, ROOM_BACKGROUND_RECORD_SIZE / 4)) return false;
    // Records beyond the slot count are checked by Open but not used, and slots without a record
    // keep what Clear gave them.
    for (uint32_t i = 0; i < list.count && i < ROOM_SLOT_COUNT; ++i) {
        uint32_t r = list.Record(i);
        RoomBackgroundSlot& slot = backgrounds[i];
        slot.visible = list.I(r, 0) != 0;
        slot.foreground = list.I(r, 1) != 0;
        slot.index = list.I(r, 2);
        slot.x = static_cast<float>(list.I(r, 3));
        slot.y = static_cast<float>(list.I(r, 4));
        slot.htiled = list.I(r, 5) != 0;
        slot.vtiled = list.I(r, 6) != 0;
        slot.hspeed = static_cast<float>(list.I(r, 7));
        slot.vspeed = static_cast<float>(list.I(r, 8));
        // Blend and opacity are not in the record, so each loaded slot starts white and opaque.
        slot.blend = 0xFFFFFF;
        slot.alpha = 1;
        int32_t bw = 0, bh = 0;
        // Word 9 asks for the background to be stretched over the room: a room 1024 wide with a
        // background 256 wide gets xscale 4. It needs the width and height read above, and a size
        // of 0 leaves the scale alone instead of dividing by it.
        if (list.I(r, 9) != 0 && Shapes_BackgroundSize(slot.index, &bw, &bh)) {
            if (bw > 0) slot.xscale = static_cast<float>(width) / static_cast<float>(bw);
            if (bh > 0) slot.yscale = static_cast<float>(height) / static_cast<float>(bh);
        }
    }

    if (!list.Open(recordOffset + 44, ROOM_VIEW_RECORD_SIZE / 4)) return false;
    for (uint32_t i = 0; i < list.count && i < ROOM_SLOT_COUNT; ++i) {
        uint32_t r = list.Record(i);
        RoomView& view = views[i];
        view.visible = list.I(r, 0) != 0;
        view.xview = static_cast<float>(list.I(r, 1));
        view.yview = static_cast<float>(list.I(r, 2));
        view.wview = static_cast<float>(list.I(r, 3));
        view.hview = static_cast<float>(list.I(r, 4));
        view.xport = list.I(r, 5), view.yport = list.I(r, 6), view.wport = list.I(r, 7), view.hport = list.I(r, 8);
        view.hborder = list.I(r, 9), view.vborder = list.I(r, 10);
        view.hspeed = list.I(r, 11), view.vspeed = list.I(r, 12);
        view.object = list.I(r, 13);
        view.angle = 0;
        // Comes last in the loop because the camera is made from the view, whose fields must all
        // be set by then.
        if (g_Core.game.frameClockOn) view.camera = Room_CameraForView(view);
    }

    if (!list.Open(recordOffset + 48, ROOM_INSTANCE_RECORD_SIZE / 4)) return false;
    // Unlike backgrounds and views, placed instances have no fixed limit. Open has shown that this
    // many offsets fit in the file, which bounds the allocation.
    instanceRecords.resize(list.count);
    for (uint32_t i = 0; i < list.count; ++i) {
        uint32_t r = list.Record(i);
        RoomInstanceRecord& record = instanceRecords[i];
        record.x = list.I(r, 0), record.y = list.I(r, 1);
        record.objectIndex = list.I(r, 2);
        record.id = list.I(r, 3);
        record.creationCodeIndex = list.I(r, 4) < 0 ? -1 : list.I(r, 4);
        record.creationCode = CodeFor(record.creationCodeIndex);
        record.xscale = list.F(r, 5), record.yscale = list.F(r, 6);
        record.colour = static_cast<uint32_t>(list.I(r, 7));
        record.rotation = list.F(r, 8);
    }

    if (!list.Open(recordOffset + 52, ROOM_TILE_RECORD_SIZE / 4)) return false;
    tileRecords.resize(list.count);
    for (uint32_t i = 0; i < list.count; ++i) {
        uint32_t r = list.Record(i);
        RoomTileRecord& tile = tileRecords[i];
        tile.x = list.I(r, 0), tile.y = list.I(r, 1);
        tile.background = list.I(r, 2);
        tile.left = list.I(r, 3), tile.top = list.I(r, 4), tile.width = list.I(r, 5), tile.height = list.I(r, 6);
        tile.depth = list.I(r, 7);
        tile.id = list.I(r, 8);
        tile.xscale = list.F(r, 9), tile.yscale = list.F(r, 10);
        tile.colour = static_cast<uint32_t>(list.I(r, 11));
    }

    if (roomFormat > 1) {
        uint32_t layerList;
        // The layer list's offset is the word just after the fixed record, outside the range
        // checked at the top, so this read needs its own test.
        if (!words.U32(recordOffset + ROOM_RECORD_SIZE, &layerList)) return false;
        if (!Room_LoadLayers(this, words, layerList)) return false;
    }
    return true;
}
