// Saved-game form of an instance: its fields in a fixed order, then its variable slots.
#include "runner/core/Console.h"
#include "runner/core/SaveStream.h"
#include "runner/core/ValueSave.h"
#include "runner/instance/DenseBlock.h"
#include "runner/instance/Instance.h"

// The stream carries no field tags, so ReadFromBuffer has to take the same fields in the same
// order and widths. A field added, dropped or moved here needs the same change there, or every
// later value is read from the wrong place.
void CInstance::WriteToBuffer(SaveWriter& out)
{
    // Comes first because the four box fields are written further down just as they stand.
    EnsureBoundingBox();
    out.WriteI32(id);
    out.WriteI32(deactivated);
    out.WriteI32(object_index);
    out.WriteI32(sprite_index);
    for (float v : {image_index, image_speed, image_xscale, image_yscale, image_angle, image_alpha}) out.WriteF32(v);
    out.WriteU32(image_blend);
    out.WriteI32(mask_index);
    out.WriteF32(depth);
    out.WriteI32(precise);
    for (float v : {float(x), float(y), xstart, ystart, xprevious, yprevious, direction, speed, friction, gravity_direction, gravity,
                    float(hspeed), float(vspeed)})
        out.WriteF32(v);
    for (int32_t v : {bboxLeft, bboxRight, bboxTop, bboxBottom}) out.WriteI32(v);
    out.WriteI32(visible);
    out.WriteI32(solid);
    out.WriteI32(persistent);
    for (int32_t a : alarm) out.WriteI32(a);
    out.WriteI32(marked);
    out.WriteI32(path_index);
    for (float v : {path_position, path_positionprevious, path_speed, path_scale, path_orientation}) out.WriteF32(v);
    out.WriteI32(path_endaction);
    out.WriteF32(pathXStart);
    out.WriteF32(pathYStart);
    out.WriteI32(timeline_index);
    for (float v : {timelinePrevious, timeline_position, timeline_speed}) out.WriteF32(v);
    out.WriteI32(timeline_running);
    out.WriteI32(timeline_loop);
    out.WriteI32(outsideRoom);
    // No marker tells whether this part, or the slot part after it, was written. The reader
    // decides by its own varList and slotCount, so both must be present or absent alike on the two
    // sides.
    if (varList) varList->WriteToBuffer(out);
    if (slotCount != 0) {
        int32_t count = Instance_SlotCount();
        out.WriteI32(count);
        // A key the instance has no cell for reads as a new cell would: unset.
        ScriptValue none = Value_MakeUndefined();
        // With a count of 3 and a cell for key 1 only, the stream gets this value, the cell, then
        // this value again, so a key's position always equals its number.
        none.kind = defaultKind;
        for (int32_t i = 0; i < count; ++i) {
            const ScriptValue* cell = FindVariableSlot(i);
            Value_WriteSave(cell ? cell : &none, out);
        }
    }
}

// Fields are set as they are read, so a false return leaves the instance partly loaded, with
// nothing rolled back.
bool CInstance::ReadFromBuffer(SaveReader& in, bool joinLists)
{
    SaveFields r{in};
    id = r.I32();
    deactivated = r.Flag();
    int32_t objectIndex = r.I32();
    // Checked here so that an index from a stream that has run out never reaches SetObjectIndex.
    if (in.Failed()) return false;
    // A deactivated instance stays out of the lists even when joinLists is set, which is why its
    // flag is read before the object index.
    SetObjectIndex(objectIndex, joinLists && !deactivated);
    sprite_index = r.I32();
    image_index = r.F32(), image_speed = r.F32(), image_xscale = r.F32(), image_yscale = r.F32();
    image_angle = r.F32(), image_alpha = r.F32();
    uint32_t blend;
    in.ReadU32(&blend);
    image_blend = blend;
    mask_index = r.I32();
    depth = r.F32();
    precise = r.Flag();
    x = r.F32(), y = r.F32();
    float* motion[] = {&xstart, &ystart, &xprevious, &yprevious, &direction, &speed, &friction, &gravity_direction, &gravity};
    for (float* v : motion) *v = r.F32();
    hspeed = r.F32(), vspeed = r.F32();
    bboxLeft = r.I32(), bboxRight = r.I32(), bboxTop = r.I32(), bboxBottom = r.I32();
    visible = r.Flag(), solid = r.Flag(), persistent = r.Flag();
    for (int32_t& a : alarm) a = r.I32();
    marked = r.Flag();
    DenseBlock_NoteVisitChange(this);
    path_index = r.I32();
    path_position = r.F32(), path_positionprevious = r.F32(), path_speed = r.F32();
    path_scale = r.F32(), path_orientation = r.F32();
    path_endaction = r.I32();
    pathXStart = r.F32(), pathYStart = r.F32();
    timeline_index = r.I32();
    timelinePrevious = r.F32(), timeline_position = r.F32(), timeline_speed = r.F32();
    timeline_running = r.Flag(), timeline_loop = r.Flag(), outsideRoom = r.Flag();
    if (in.Failed()) return false;
    if (varList && !varList->ReadFromBuffer(in)) return false;
    if (slotCount != 0) {
        int32_t stored = r.I32();
        // A negative count ends the load, while a differing one only warns. The loop follows the
        // stored count: with 5 stored and 3 slots here, all five values are still consumed.
        if (in.Failed() || stored < 0) return false;
        if (stored != Instance_SlotCount()) Console_Output("WARNING! game_load variable mismatch - unpredictable results!");
        // Only keys that hold a value, or that the instance has a cell for, take a cell: an unset key of
        // the save places nothing in the object's layout.
        for (int32_t i = 0; i < stored; ++i) {
            ScriptValue read = Value_MakeUndefined();
            read.kind = defaultKind;
            const bool ok = Value_ReadSave(&read, in);
            // A failed read does not skip here: its value still goes into the cell before the
            // function returns false.
            if (ok && read.Kind() == VALUE_UNSET && !FindVariableSlot(i)) continue;
            ScriptValue* cell = GetVariableSlot(i);
            // The cell's old value is released before it is overwritten. The cell then takes over
            // what was read, so the local is not freed.
            Value_Free(cell);
            *cell = read;
            if (!ok) return false;
        }
    }
    return !in.Failed();
}
