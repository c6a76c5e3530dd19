// The mission room's layout read from the runner's tables: the room's placed records, the instances, their
// bodies and variables, through the pilot's readers.
#include "tests/game/levels/LevelReader.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/ObjectBase.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/RoomLists.h"
#include "runner/instance/SpriteInfo.h"
#include "runner/physics/PhysicsObject.h"
#include "runner/physics/PhysicsWorld.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "tests/game/levels/ThingKinds.h"

#include <algorithm>
#include <cmath>

namespace levels {

namespace {

std::string ObjectName(int32_t object)
{
    // A std::string must not be built from a null pointer, so an object without a name reads "?".
    const char* name = Object_GetName(object);
    return name ? name : "?";
}

// Trusts the global only if it names a living obj_Player, else takes the first one in the room.
// The result can be null, which ReadOutlines checks for.
CInstance* Ship()
{
    double ship = pilot::GlobalReal("new_player", -4);
    if (CInstance* found = pilot::Find(ship); found && pilot::InstanceOf(found, assets::obj_Player)) return found;
    return pilot::First(assets::obj_Player);
}

// How far the instance reaches from its origin along `down` and to either side of it: its body's fixtures
// where it has a body, else its sprite's frame.
void Reach(CInstance* instance, Point down, double* along, double* across)
{
    // `down` turned a quarter: for down (0, 1) the side is (1, 0). Both are unit vectors, so the
    // dot products below are distances in pixels.
    Point side{down.y, -down.x};
    *along = 0, *across = 0;
    CPhysicsWorld* world = pilot::PhysicsWorld();
    // A body with no fixtures has no extent to measure, so it falls through to the sprite as well.
    if (world && instance->physics && instance->physics->body && instance->physics->body->GetFixtureList()) {
        const double ppm = world->PixelsPerMetre();
        const b2Body* body = instance->physics->body;
        // The first point sets *along outright: a body lying wholly above the origin has a
        // negative reach, which a maximum started at 0 would hide.
        bool first = true;
        // Takes a point in the body's own metres through its transform to room pixels, then
        // relative to the instance's origin; the radius comes in pixels already. With down (0, 1),
        // a circle of radius 5 centred 20 left of the origin and 30 below it gives along 35 and
        // across 25.
        auto take = [&](b2Vec2 local, double radius) {
            b2Vec2 p = b2Mul(body->GetTransform(), local);
            double dx = p.x * ppm - instance->x, dy = p.y * ppm - instance->y;
            double a = dx * down.x + dy * down.y + radius, s = std::fabs(dx * side.x + dy * side.y) + radius;
            *along = first ? a : std::max(*along, a);
            *across = std::max(*across, s);
            first = false;
        };
        // Circles and polygons alone are measured; fixtures of other shapes add nothing.
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            const b2Shape* shape = f->GetShape();
            if (shape->GetType() == b2Shape::e_circle) {
                auto* circle = static_cast<const b2CircleShape*>(shape);
                take(circle->m_p, circle->m_radius * ppm);
            } else if (shape->GetType() == b2Shape::e_polygon) {
                auto* polygon = static_cast<const b2PolygonShape*>(shape);
                for (int32 i = 0; i < polygon->m_count; ++i) take(polygon->m_vertices[i], 0);
            }
        }
        return;
    }
    // Measured in the sprite's unturned frame, since `down` already carries the rotation. A sprite
    // 64 high with yorigin 32 and a y scale of 2 reaches 64 along. Across is half the scaled
    // width, whatever the x origin.
    SpriteInfo sprite;
    if (Sprite_GetInfo(instance->sprite_index, &sprite) && sprite.height > 0) {
        *along = (sprite.height - sprite.yorigin) * std::fabs(instance->image_yscale);
        *across = sprite.width / 2.0 * std::fabs(instance->image_xscale);
    }
}

// The instances an instance's variable names: a queue's or a list's entries, or the id it holds.
void LinksOf(const CInstance* from, const char* name, bool list, bool signal, std::vector<Link>& out)
{
    kit::Value value = pilot::Variable(from, name);
    // A variable that is unset or holds no number gives no links.
    if (!value.Raw() || value.Raw()->kind != VALUE_REAL) return;
    double held = value.Raw()->real;
    std::vector<double> ids;
    // The number's range tells what it is: from INSTANCE_ID_BASE up an instance, from 0 up to
    // there the index of a list or queue, and below 0 nothing. `list` matters for the middle range
    // alone.
    if (held >= INSTANCE_ID_BASE) ids = {held};
    else if (held >= 0) ids = list ? pilot::ListOf(value) : pilot::QueueOf(value);
    for (double id : ids)
        if (id != from->id && pilot::FindAsleep(id)) out.push_back({double(from->id), id, signal});
}

// The instances a machine made for itself: those its variables name that no room placed, and those whose
// `parent` it is.
std::vector<double> PiecesOf(const CInstance* machine, const std::vector<double>& placed)
{
    // An id can come in twice, through a variable and through `parent`.
    std::vector<double> out;
    ForEachVariable(machine, VariableCells::Visible, [&](int32_t, const ScriptValue* cell) {
        if (cell->kind != VALUE_REAL || cell->real < INSTANCE_ID_BASE || !pilot::FindAsleep(cell->real)) return;
        // A placed instance that a variable names is a thing of its own, not a piece of this
        // machine.
        if (std::find(placed.begin(), placed.end(), cell->real) == placed.end()) out.push_back(cell->real);
    });
    // This walks the active list alone, so sleeping pieces are missed unless woken first; the
    // visit's Keep wakes the room before each read.
    for (CInstance* i = RoomList_Active().head; i; i = i->next)
        if (i->IsLive() && pilot::Real(i, "parent", -4) == machine->id) out.push_back(i->id);
    return out;
}

} // namespace

// Goes by the room's records, so instances made during play are left out, as are records whose
// instance is already gone.
std::vector<Placed> ReadPlaced()
{
    std::vector<Placed> out;
    CRoom* room = Room_Current();
    if (!room) return out;
    for (const RoomInstanceRecord& record : room->instanceRecords) {
        CInstance* instance = pilot::FindAsleep(record.id);
        if (!instance) continue;
        Placed p;
        p.id = instance->id;
        p.object = instance->object_index;
        p.name = ObjectName(p.object);
        p.at = pilot::At(instance);
        p.kind = KindOf(instance);
        // Rock is measured by its collision body, everything else by its sight box.
        p.box = p.kind == ThingKind::Rock ? pilot::BodyBox(instance) : pilot::SightBox(instance);
        p.drawn = instance->visible && (instance->sprite_index >= 0 || instance->skeleton);
        out.push_back(p);
    }
    return out;
}

bool ReadSpawn(Point* at)
{
    CInstance* controller = pilot::First(assets::obj_Objective_Controller);
    // A controller whose spawn_Point names no existing instance is treated like no controller: the
    // first obj_Spawn is used.
    CInstance* spawn = controller ? pilot::FindAsleep(pilot::Real(controller, "spawn_Point", -4)) : nullptr;
    if (!spawn) spawn = pilot::First(assets::obj_Spawn);
    if (!spawn) return false;
    *at = pilot::At(spawn);
    return true;
}

// The outlines show the bodies where they stand at this moment, so the caller must put the doors
// in the wanted state first. An empty result is what the visit reports as a room without a ship.
std::vector<BodyOutline> ReadOutlines()
{
    CInstance* ship = Ship();
    if (!ship || !ship->physics || !ship->physics->body) return {};
    return pilot::ReadBodyOutlines(ship->physics->body);
}

std::vector<Stander> ReadStanders()
{
    std::vector<Stander> out;
    CRoom* room = Room_Current();
    if (!room) return out;
    // All placed ids are gathered before the first machine is read, because PiecesOf must also
    // recognise those whose records come later.
    std::vector<double> placed;
    for (const RoomInstanceRecord& record : room->instanceRecords) placed.push_back(record.id);
    for (const RoomInstanceRecord& record : room->instanceRecords) {
        CInstance* instance = pilot::FindAsleep(record.id);
        if (!instance || !Stands(instance->object_index)) continue;
        // The instance's own down: its rotation turns the sprite's bottom with it (180: hung from a ceiling).
        const double a = instance->image_angle * M_PI / 180;
        Stander s;
        s.id = instance->id;
        s.name = ObjectName(instance->object_index);
        s.at = pilot::At(instance);
        // Angles turn counterclockwise and y grows downward: 0 gives (0, 1), 90 gives (1, 0) to
        // the right, 180 gives (0, -1).
        s.down = {std::sin(a), std::cos(a)};
        double along = 0;
        Reach(instance, s.down, &along, &s.halfWidth);
        // The point where the machine should meet its support: at (100, 200) with a reach of 32,
        // the base is (100, 232) upright and (100, 168) hung at 180.
        s.base = {s.at.x + s.down.x * along, s.at.y + s.down.y * along};
        s.own = PiecesOf(instance, placed);
        out.push_back(s);
    }
    return out;
}

std::vector<Link> ReadLinks()
{
    // Target queues and lists carry the network's signals; the other variables name an instance the
    // holder marks, follows, docks at or defends.
    struct Held {
        const char* name;
        bool list, signal;
    };
    static const Held kHeld[] = {
        {"target", false, true},         {"target_id", true, true},      {"target_list", true, true},
        {"target_obj", false, false},    {"primary_target", false, false}, {"partner", false, false},
        {"control_point", false, false}, {"defend_point", false, false}, {"next_Gate", false, false},
        {"dock_target", false, false},   {"obj_target", false, false},   {"next_target", false, false},
        {"primary", false, false},       {"move_points", true, false},
    };
    std::vector<Link> out;
    CRoom* room = Room_Current();
    if (!room) return out;
    for (const RoomInstanceRecord& record : room->instanceRecords) {
        CInstance* instance = pilot::FindAsleep(record.id);
        if (!instance) continue;
        // Two variables naming the same instance give two links, each with its own signal flag.
        for (const Held& held : kHeld) LinksOf(instance, held.name, held.list, held.signal, out);
    }
    return out;
}

std::vector<double> ReadObjectives()
{
    CInstance* controller = pilot::First(assets::obj_Objective_Controller);
    // The ids come as listed, without a check that their instances still exist.
    return controller ? pilot::ListOf(pilot::Variable(controller, "objective_monitor_list")) : std::vector<double>{};
}

} // namespace levels
