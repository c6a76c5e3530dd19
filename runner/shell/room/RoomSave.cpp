// CRoom's record in a saved game: settings, background slots, views, legacy tiles and both instance lists.
// The physics world is never part of it.
#include "runner/shell/room/Room.h"

#include "runner/core/ErrorReport.h"
#include "runner/core/SaveStream.h"
#include "runner/instance/RoomInstances.h"
#include "runner/shell/GeneralInfo.h"

namespace {
// A saved caption or code text that stands for "none" (what SaveWriter writes for a null text).
constexpr const char* kNoText = "\x04";

// Reads one value per call and returns it, so that a field can be assigned in place. Each value
// starts at 0, and failures are not reported here: the caller has to ask the stream's Failed().
struct Fields {
    SaveReader& in;
    int32_t I()
    {
        int32_t v = 0;
        in.ReadI32(&v);
        return v;
    }
    // Flags take a full 32-bit integer in the record, as WriteToBuffer writes them with WriteI32;
    // a value other than 0 reads as true.
    bool B() { return I() != 0; }
    float F()
    {
        float v = 0;
        in.ReadF32(&v);
        return v;
    }
};

// The count goes first and no end mark follows, so it must equal the number of linked instances:
// the reader takes exactly that many records and reads whatever comes next as the following field.
void WriteInstances(SaveWriter& out, const InstanceList& list)
{
    out.WriteI32(list.count);
    for (CInstance* instance = list.head; instance; instance = instance->next) instance->WriteToBuffer(out);
}
}

// The record has no field names or tags. The order and width of these writes are the format, and
// ReadFromBuffer must change in step with them.
void CRoom::WriteToBuffer(SaveWriter& out)
{
    if (HasPhysicsWorld()) Error_Show("ERROR: game_save unavailable for rooms using physics", true);
    // A null text keeps "no caption" apart from an empty caption, which is written as an empty
    // string and read back with hasCaption set.
    out.WriteString(hasCaption ? caption.c_str() : nullptr);
    out.WriteI32(width);
    out.WriteI32(height);
    out.WriteI32(speed);
    out.WriteI32(persistent);
    out.WriteU32(colour);
    out.WriteI32(showColour);
    out.WriteString(creationCodeText.c_str());
    // No count is written for the background slots, nor for the views below, so the reading room
    // must have as many of each as the writing one.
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
    WriteInstances(out, Active());
    WriteInstances(out, Inactive());
}

// Returns false when the stream fails, a count is negative or an instance can't be read. Fields
// are overwritten as they arrive, so after false the room is a mix of old and new values.
// isCurrentRoom tells whether the instances belong to the running room and must be found by id.
bool CRoom::ReadFromBuffer(SaveReader& in, bool isCurrentRoom)
{
    // Counts come from outside: tiles and instances are added only as they are read, so a count larger
    // than the stream holds ends at the stream's end instead of asking for memory up front.
    Fields r{in};
    std::string text;
    in.ReadString(&text);
    hasCaption = text != kNoText;
    caption = hasCaption ? text : "";
    width = r.I(), height = r.I(), speed = r.I();
    persistent = r.B();
    in.ReadU32(&colour);
    showColour = r.B();
    in.ReadString(&creationCodeText);
    if (creationCodeText == kNoText) creationCodeText.clear();
    for (RoomBackgroundSlot& s : backgrounds) {
        // The comma operator evaluates from left to right, so these reads follow the stream's
        // order. As arguments of a single call their order would not be guaranteed.
        s.visible = r.B(), s.foreground = r.B(), s.index = r.I();
        s.x = r.F(), s.y = r.F();
        s.htiled = r.B(), s.vtiled = r.B();
        s.hspeed = r.F(), s.vspeed = r.F(), s.xscale = r.F(), s.yscale = r.F();
        s.blend = r.I();
        s.alpha = r.F();
    }
    viewsEnabled = r.B();
    for (RoomView& v : views) {
        v.visible = r.B();
        v.xview = r.F(), v.yview = r.F(), v.wview = r.F(), v.hview = r.F();
        v.xport = r.I(), v.yport = r.I(), v.wport = r.I(), v.hport = r.I();
        v.angle = r.F();
        v.hborder = r.I(), v.vborder = r.I(), v.hspeed = r.I(), v.vspeed = r.I();
        v.object = r.I(), v.surfaceId = r.I();
    }
    int32_t tileCount = r.I();
    // Failed() is asked as well as the sign, since a failed read can leave a count of 0 that looks
    // like a room without tiles. The old tiles are cleared only after this check.
    if (in.Failed() || tileCount < 0) return false;
    tiles.clear();
    for (int32_t i = 0; i < tileCount; ++i) {
        RoomTile t;
        t.x = r.F(), t.y = r.F();
        t.background = r.I(), t.left = r.I(), t.top = r.I(), t.width = r.I(), t.height = r.I();
        t.depth = r.F();
        t.id = r.I();
        t.xscale = r.F(), t.yscale = r.F();
        t.blend = r.I();
        t.alpha = r.F();
        t.visible = r.B();
        // Checked before the push, so a tile cut off by the end of the stream is not added; those
        // read before it stay in the list.
        if (in.Failed()) return false;
        tiles.push_back(t);
    }
    // The active list comes first, as in WriteToBuffer.
    for (bool active : {true, false}) {
        int32_t count = r.I();
        if (in.Failed() || count < 0) return false;
        for (int32_t i = 0; i < count; ++i) {
            auto* instance = new CInstance(0, 0, 0, -1, false);
            // The flag is true only for active instances of the running room; its inactive ones
            // are read with false, like those of other rooms.
            if (!instance->ReadFromBuffer(in, isCurrentRoom && active)) {
                // Not linked yet, so nothing else would free it. Instances linked in earlier
                // rounds stay with the room.
                delete instance;
                return false;
            }
            Link(instance, active);
            // Both lists of the running room join the id hash. Instances of another room stay out
            // of it; Room_Start adds a kept room's active ones when that room is entered again.
            if (isCurrentRoom) {
                RoomList_AddToIdHash(instance);
            }
        }
    }
    return !in.Failed();
}
