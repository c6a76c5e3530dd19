// CRoom's record in a saved game: settings, background slots, views, legacy tiles and both instance lists.
// The physics world is never part of it.
#include "runner/rooms/Room.h"

#include "runner/core/ErrorReport.h"
#include "runner/core/SaveStream.h"
#include "runner/instance/RoomInstances.h"

namespace {
// A saved caption or code text that stands for "none" (what SaveWriter writes for a null text).
constexpr const char* kNoText = "\x04";

void WriteInstances(SaveWriter& out, const InstanceList& list)
{
    // The reader creates exactly this many instances, so the count has to agree with the number of
    // nodes linked from the head.
    out.WriteI32(list.count);
    for (CInstance* instance = list.head; instance; instance = instance->next) instance->WriteToBuffer(out);
}
}

// The stream carries no field names or sizes: the order and type of these writes are the format. A
// change here needs the same change in ReadFromBuffer, or every later field is read from the wrong
// place.
void CRoom::WriteToBuffer(SaveWriter& out)
{
    if (HasPhysicsWorld()) Error_Show("ERROR: game_save unavailable for rooms using physics", true);
    // A null pointer stands for a room without a caption, so that it is read back as none and not
    // as an empty caption.
    out.WriteString(hasCaption ? caption.c_str() : nullptr);
    out.WriteI32(width);
    out.WriteI32(height);
    out.WriteI32(speed);
    out.WriteI32(persistent);
    out.WriteU32(colour);
    out.WriteI32(showColour);
    // Absent code is written as an empty text rather than null. The reader turns the none marker
    // into an empty text as well, so both forms load alike.
    out.WriteString(creationCodeText.c_str());
    // No count is written for the background slots, nor for the views below, so the lengths of
    // these two arrays are part of the format.
    for (const RoomBackgroundSlot& s : backgrounds) {
        out.WriteI32(s.visible), out.WriteI32(s.foreground), out.WriteI32(s.index);
        out.WriteF32(s.x), out.WriteF32(s.y);
        out.WriteI32(s.htiled), out.WriteI32(s.vtiled);
        out.WriteF32(s.hspeed), out.WriteF32(s.vspeed), out.WriteF32(s.xscale), out.WriteF32(s.yscale);
        out.WriteI32(s.blend);
        out.WriteF32(s.alpha);
    }
    out.WriteI32(viewsEnabled);
    for (const RoomView& v : views) {
        out.WriteI32(v.visible);
        out.WriteF32(v.xview), out.WriteF32(v.yview), out.WriteF32(v.wview), out.WriteF32(v.hview);
        out.WriteI32(v.xport), out.WriteI32(v.yport), out.WriteI32(v.wport), out.WriteI32(v.hport);
        // The angle comes before the borders and speeds here, and the view's camera is not
        // written.
        out.WriteF32(v.angle);
        out.WriteI32(v.hborder), out.WriteI32(v.vborder), out.WriteI32(v.hspeed), out.WriteI32(v.vspeed);
        out.WriteI32(v.object), out.WriteI32(v.surfaceId);
    }
    out.WriteI32(static_cast<int32_t>(tiles.size()));
    for (const RoomTile& t : tiles) {
        out.WriteF32(t.x), out.WriteF32(t.y);
        out.WriteI32(t.background), out.WriteI32(t.left), out.WriteI32(t.top), out.WriteI32(t.width), out.WriteI32(t.height);
        out.WriteF32(t.depth);
        out.WriteI32(t.id);
        out.WriteF32(t.xscale), out.WriteF32(t.yscale);
        out.WriteI32(t.blend);
        out.WriteF32(t.alpha);
        out.WriteI32(t.visible);
    }
    // Active instances go first. The reader tells the two lists apart by this order alone.
    WriteInstances(out, Active());
    WriteInstances(out, Inactive());
}

// Reads the fields straight into this room, so after a false return it holds a mixture of old and
// new values. `isCurrentRoom` decides whether the instances also become findable by id.
bool CRoom::ReadFromBuffer(SaveReader& in, bool isCurrentRoom)
{
    // Counts come from outside: tiles and instances are added only as they are read, so a count larger
    // than the stream holds ends at the stream's end instead of asking for memory up front.
    SaveFields r{in};
    std::string text;
    in.ReadString(&text);
    hasCaption = text != kNoText;
    caption = hasCaption ? text : "";
    // The comma operator runs these reads from left to right, in stream order. As arguments of a
    // single call their order would not be fixed.
    width = r.I32(), height = r.I32(), speed = r.I32();
    persistent = r.Flag();
    in.ReadU32(&colour);
    showColour = r.Flag();
    in.ReadString(&creationCodeText);
    if (creationCodeText == kNoText) creationCodeText.clear();
    for (RoomBackgroundSlot& s : backgrounds) {
        s.visible = r.Flag(), s.foreground = r.Flag(), s.index = r.I32();
        s.x = r.F32(), s.y = r.F32();
        s.htiled = r.Flag(), s.vtiled = r.Flag();
        s.hspeed = r.F32(), s.vspeed = r.F32(), s.xscale = r.F32(), s.yscale = r.F32();
        s.blend = r.I32();
        s.alpha = r.F32();
    }
    viewsEnabled = r.Flag();
    for (RoomView& v : views) {
        v.visible = r.Flag();
        v.xview = r.F32(), v.yview = r.F32(), v.wview = r.F32(), v.hview = r.F32();
        v.xport = r.I32(), v.yport = r.I32(), v.wport = r.I32(), v.hport = r.I32();
        v.angle = r.F32();
        v.hborder = r.I32(), v.vborder = r.I32(), v.hspeed = r.I32(), v.vspeed = r.I32();
        v.object = r.I32(), v.surfaceId = r.I32();
    }
    int32_t tileCount = r.I32();
    // The first test of the stream: failures in any of the fields above show up here, before the
    // count is used.
    if (in.Failed() || tileCount < 0) return false;
    // Saved tiles replace the room's tiles, while the instances below are linked in one by one
    // without the lists being emptied here.
    tiles.clear();
    for (int32_t i = 0; i < tileCount; ++i) {
        RoomTile t;
        t.x = r.F32(), t.y = r.F32();
        t.background = r.I32(), t.left = r.I32(), t.top = r.I32(), t.width = r.I32(), t.height = r.I32();
        t.depth = r.F32();
        t.id = r.I32();
        t.xscale = r.F32(), t.yscale = r.F32();
        t.blend = r.I32();
        t.alpha = r.F32();
        t.visible = r.Flag();
        // Tested before the push, so a tile cut off by the end of the stream is not added.
        if (in.Failed()) return false;
        tiles.push_back(t);
    }
    // Matches the writer's order: true reads the active list, false the inactive one.
    for (bool active : {true, false}) {
        int32_t count = r.I32();
        if (in.Failed() || count < 0) return false;
        for (int32_t i = 0; i < count; ++i) {
            auto* instance = new CInstance(0, 0, 0, -1, false);
            // The flag is true only for active instances of the current room; inactive ones and
            // those of other rooms are read with false.
            if (!instance->ReadFromBuffer(in, isCurrentRoom && active)) {
                // Not linked yet, so no list holds the instance and it has to be deleted here.
                // Instances linked earlier stay with the room.
                delete instance;
                return false;
            }
            Link(instance, active);
            // Inactive instances of the current room enter the id hash too, while those of other
            // rooms stay out of it until their room runs.
            if (isCurrentRoom) {
                RoomList_AddToIdHash(instance);
            }
        }
    }
    return !in.Failed();
}
