// Fixture writer for the ROOM chunk: each room's four lists (with their records) come first, then the
// room record that points at them.
#include "tools/datafile/RoomChunkWriter.h"

namespace datafile {

namespace {
// A list of `count` records, each written by `write(i)` after the list's offsets; returns its label.
template <class Write>
Label writeList(ChunkWriter& c, size_t count, Write write)
{
    // The label is taken before the list is begun, so it names the list itself and not its first
    // record; the room record's offsets rely on that.
    Label start = c.here();
    RecordList list = c.recordList(count);
    for (size_t i = 0; i < count; ++i) {
        // Each record is marked right before its first field goes out, so its slot in the list
        // points at that field.
        c.markRecord(list, i);
        write(i);
    }
    return start;
}
}

ChunkWriter& writeRoomChunk(DataFileWriter& file, const std::vector<RoomDef>& rooms)
{
    ChunkWriter& c = file.chunk("ROOM");
    RecordList list = c.recordList(rooms.size());
    for (size_t i = 0; i < rooms.size(); ++i) {
        const RoomDef& r = rooms[i];
        // An absent room leaves its slot unmarked but still uses up index i, so the rooms after it
        // keep their numbers.
        if (!r.present) continue;
        Label backgrounds = writeList(c, r.backgrounds.size(), [&](size_t k) {
            const RoomBackgroundDef& b = r.backgrounds[k];
            c.i32(b.visible).i32(b.foreground).i32(b.index).i32(b.x).i32(b.y).i32(b.htiled).i32(b.vtiled);
            c.i32(b.hspeed).i32(b.vspeed).i32(b.stretch);
        });
        Label views = writeList(c, r.views.size(), [&](size_t k) {
            const RoomViewDef& v = r.views[k];
            c.i32(v.visible).i32(v.x).i32(v.y).i32(v.width).i32(v.height);
            c.i32(v.portX).i32(v.portY).i32(v.portWidth).i32(v.portHeight);
            c.i32(v.hborder).i32(v.vborder).i32(v.hspeed).i32(v.vspeed).i32(v.object);
        });
        Label instances = writeList(c, r.instances.size(), [&](size_t k) {
            const RoomInstanceDef& n = r.instances[k];
            c.i32(n.x).i32(n.y).i32(n.object).i32(n.id).i32(n.code).f32(n.xscale).f32(n.yscale).u32(n.colour);
            c.f32(n.rotation);
        });
        Label tiles = writeList(c, r.tiles.size(), [&](size_t k) {
            const RoomTileDef& t = r.tiles[k];
            c.i32(t.x).i32(t.y).i32(t.background).i32(t.left).i32(t.top).i32(t.width).i32(t.height).i32(t.depth);
            c.i32(t.id).f32(t.xscale).f32(t.yscale).u32(t.colour);
        });

        // Unlike the offset to it at the end of the record, this list is written whatever the
        // room's format.
        Label layers = writeList(c, r.layers.size(), [&](size_t k) {
            const RoomLayerDef& l = r.layers[k];
            c.string(l.name).i32(l.id).i32(l.type).i32(l.depth).f32(l.x).f32(l.y).f32(l.hspeed).f32(l.vspeed);
            c.i32(l.visible);
            // The fields up to the visible word are common to every layer; the type then picks the
            // tail. A type other than 1, 2 or 4 gets no tail at all.
            if (l.type == 1) {
                c.i32(l.backgroundVisible).i32(l.foreground).i32(l.sprite).i32(l.htiled).i32(l.vtiled).i32(l.stretch);
                c.u32(l.colour).f32(l.imageIndex).f32(l.imageSpeed);
            } else if (l.type == 2) {
                // The ids carry their own count, taken from the vector, so an empty list still
                // writes a zero.
                c.i32(int32_t(l.instances.size()));
                for (int32_t id : l.instances) c.i32(id);
            } else if (l.type == 4) {
                // No cell count is written, only the width and height. The caller must supply
                // width x height cells, since a different number would shift whatever a reader
                // expects next.
                c.i32(l.tileset).i32(l.width).i32(l.height);
                for (uint32_t cell : l.cells) c.u32(cell);
            }
        });

        // Marked only now, after the lists, so that the slot points at the name and not at the
        // lists written ahead of it. The labels gathered above must exist before the record can
        // refer to them.
        c.markRecord(list, i);
        c.string(r.name);
        if (r.caption.empty()) c.nullOffset();
        else c.string(r.caption);
        c.i32(r.width).i32(r.height).i32(r.speed).i32(r.persistent).u32(r.colour).i32(r.showColour).i32(r.code);
        c.u32(r.flags);
        c.offsetTo(backgrounds).offsetTo(views).offsetTo(instances).offsetTo(tiles);
        c.i32(r.physics).i32(0).i32(0).i32(r.width).i32(r.height);
        c.f32(r.gravityX).f32(r.gravityY).f32(r.metresPerPixel);
        // The high half of the flags is the room format: 0x20000 >> 16 is 2 and adds the layer
        // offset, while 0x1FFFF >> 16 is 1 and the record ends with metresPerPixel.
        if ((r.flags >> 16) > 1) c.offsetTo(layers);
    }
    return c;
}

} // namespace datafile
