// The alarm, step, timeline and other-event passes.
#include "runner/instance/EventPasses.h"

#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/EventRoom.h"
#include "runner/instance/EventVisit.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/SpriteInfo.h"
#include "runner/instance/TimeLine.h"

// Advances alarms and timelines and tests instances against the room and view rectangles,
// performing the matching events on the way. Each pass takes a number first, so that instances
// made while it runs are not visited in it. Alarm and bounds tests visit only instances of objects
// that answer the event, steps go through the batched walk, and timelines go through the whole
// active list. The alarm, timelinePrevious and outsideRoom fields carry state from one frame to
// the next.
void HandleAlarm()
{
    uint64_t pass = Event_TakePassNumber();
    for (int32_t a = 0; a < INSTANCE_ALARM_COUNT; ++a) {
        Event_VisitListed(EVENT_ALARM, a, pass, [a](CInstance* instance) {
            // An alarm of 1 drops to 0 and fires; if the handler leaves it at 0, the next pass
            // takes it to -1, where it rests without firing.
            if (instance->alarm[a] >= 0) --instance->alarm[a];
            if (instance->alarm[a] == 0) PerformEvent(instance, instance, EVENT_ALARM, a);
        });
    }
}

void HandleStep(int32_t kind)
{
    Event_PerformListed(EVENT_STEP, kind, Event_TakePassNumber());
}

namespace {

// Runs the moments passed over in this step, then advances the position (unless a moment moved it).
void StepTimeline(CInstance* instance)
{
    int32_t index = instance->timeline_index;
    const CTimeLine* timeline = TimeLine_Data(index);
    if (!timeline || timeline->GetMomentCount() == 0) return;
    // Read before any moment runs, so a moment that changes the speed does not alter the range of
    // this step.
    const float p = instance->timeline_position, s = instance->timeline_speed, q = instance->timelinePrevious;
    const float target = p + s;
    // Moments run by index; each run looks the timeline up again, since a moment may change or delete it.
    if (s > 0) {
        // The target itself is left out: position 3 with speed 2 runs moments at 3 and 4, and 5
        // waits for the next step.
        int32_t end = timeline->FindMomentAtOrAfter(target);
        for (int32_t m = timeline->FindMomentAtOrAfter(p); m < end; ++m)
            Event_PerformTimelineMoment(instance, instance, index, m);
    } else if (s < 0) {
        // Backwards the range is mirrored: position 5 with speed -2 runs 5, then 4, and stops at
        // 3.
        for (int32_t m = timeline->FindMomentAtOrBefore(p); m >= 0; --m) {
            timeline = TimeLine_Data(index);
            if (!timeline || double(timeline->GetMomentTime(m)) <= double(target)) break;
            Event_PerformTimelineMoment(instance, instance, index, m);
        }
    } else {
        // At zero speed only a position moved forward by hand has moments to run, those from the
        // previous position up to the current one; an unchanged position gives an empty range.
        int32_t end = timeline->FindMomentAtOrAfter(p);
        for (int32_t m = timeline->FindMomentAtOrAfter(q); m < end; ++m)
            Event_PerformTimelineMoment(instance, instance, index, m);
    }
    if (instance->timeline_position == p) instance->timeline_position = target;
    instance->timelinePrevious = p;
    // Looked up under the instance's present index, since a moment may have switched timelines.
    timeline = TimeLine_Data(instance->timeline_index);
    if (!instance->timeline_loop || !timeline || timeline->GetMomentCount() == 0) return;
    double last = timeline->GetMomentTime(timeline->GetMomentCount() - 1);
    if (s < 0) {
        // Wrapping drops the overshoot. With the last moment at 10, a forward position of 11
        // becomes 0, while exactly 10 stays so that this moment still runs next step.
        if (instance->timeline_position < 0) instance->timeline_position = static_cast<float>(last);
    } else if (double(instance->timeline_position) > last) {
        instance->timeline_position = 0;
    }
}

} // namespace

void Event_HandleTimelines()
{
    uint64_t pass = Event_TakePassNumber();
    for (CInstance* instance = RoomList_Active().head; instance;) {
        // Taken before the moments run, because they may relink or remove this instance.
        CInstance* next = instance->next;
        if (Event_Visitable(instance, pass) && instance->timeline_running && instance->timeline_index >= 0)
            StepTimeline(instance);
        instance = next;
    }
}

namespace {

struct Box {
    int32_t left, top, right, bottom;
};

// The instance's bounding box when it has a shape (a sprite or mask that exists), else false.
bool ShapeBox(CInstance* instance, Box* box)
{
    SpriteInfo info;
    // The mask counts only when the sprite does not exist; info itself is not used, just whether
    // the lookup succeeds.
    if (!Sprite_GetInfo(instance->sprite_index, &info) && !Sprite_GetInfo(instance->mask_index, &info)) return false;
    instance->EnsureBoundingBox();
    *box = {instance->bboxLeft, instance->bboxTop, instance->bboxRight, instance->bboxBottom};
    return true;
}

bool PointInside(const CInstance* instance, const Box& area)
{
    return instance->x >= area.left && instance->x <= area.right && instance->y >= area.top && instance->y <= area.bottom;
}

bool Touches(CInstance* instance, const Box& area)
{
    Box b;
    if (!ShapeBox(instance, &b)) return PointInside(instance, area);
    // Edges are inclusive, so a box whose left equals the room width still touches the room.
    return b.right >= area.left && b.left <= area.right && b.bottom >= area.top && b.top <= area.bottom;
}

bool WhollyInside(CInstance* instance, const Box& area)
{
    Box b;
    if (!ShapeBox(instance, &b)) return PointInside(instance, area);
    return b.left >= area.left && b.right <= area.right && b.top >= area.top && b.bottom <= area.bottom;
}

// Views 0..7 that take part, with their rectangles.
int32_t ViewRects(Box views[8], int32_t numbers[8])
{
    int32_t n = 0;
    for (int32_t v = 0; v < 8; ++v) {
        int32_t r[4];
        if (!Event_ViewRect(v, r)) continue;
        views[n] = {r[0], r[1], r[2], r[3]};
        // Visible views are packed together, so the view number is kept beside each: with only 0
        // and 3 visible, slot 1 holds number 3.
        numbers[n++] = v;
    }
    return n;
}

} // namespace

void HandleOther()
{
    EventRoomInfo info;
    Event_CurrentRoom(&info);
    const Box room{0, 0, info.width, info.height};

    Event_VisitListed(EVENT_OTHER, OTHER_OUTSIDE_ROOM, Event_TakePassNumber(), [&](CInstance* instance) {
        if (Touches(instance, room)) {
            instance->outsideRoom = false;
        } else if (!instance->outsideRoom) {
            // Set before the event runs, so it fires once per exit and again only after the
            // instance has touched the room.
            instance->outsideRoom = true;
            PerformEvent(instance, instance, EVENT_OTHER, OTHER_OUTSIDE_ROOM);
        }
    });
    Event_VisitListed(EVENT_OTHER, OTHER_BOUNDARY, Event_TakePassNumber(), [&](CInstance* instance) {
        // No flag here: the event repeats every frame while any part is outside, even when the
        // instance is wholly outside.
        if (!WhollyInside(instance, room)) PerformEvent(instance, instance, EVENT_OTHER, OTHER_BOUNDARY);
    });

    Box views[8];
    int32_t numbers[8];
    // Rectangles are copied once, after the room events; a handler that moves a view below does
    // not change these tests.
    int32_t viewCount = ViewRects(views, numbers);
    uint64_t outsidePass = Event_TakePassNumber();
    for (int32_t i = 0; i < viewCount; ++i) {
        int32_t subtype = OTHER_OUTSIDE_VIEW0 + numbers[i];
        Event_VisitListed(EVENT_OTHER, subtype, outsidePass, [&](CInstance* instance) {
            if (!Touches(instance, views[i])) PerformEvent(instance, instance, EVENT_OTHER, subtype);
        });
    }
    uint64_t boundaryPass = Event_TakePassNumber();
    for (int32_t i = 0; i < viewCount; ++i) {
        int32_t subtype = OTHER_BOUNDARY_VIEW0 + numbers[i];
        Event_VisitListed(EVENT_OTHER, subtype, boundaryPass, [&](CInstance* instance) {
            if (!WhollyInside(instance, views[i])) PerformEvent(instance, instance, EVENT_OTHER, subtype);
        });
    }
}
