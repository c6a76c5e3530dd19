// The layer built-ins: the target room and the forced draw depth, reading and changing layers, creating,
// re-ordering and destroying them, their elements, and the instances on them.
#include "runner/rooms/layers/LayerBuiltinSupport.h"

#include <utility>
#include <vector>

#include "runner/assets/builtins/AssetBuiltin.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Console.h"
#include "runner/instance/Instance.h"
#include "runner/instance/RoomInstances.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/rooms/Room.h"

namespace {

using Args = ScriptValue*;
// Lets scripts read and change layers, their elements and the instances on them. Simple fields are
// served by two tables, from which one function per row is made at compile time; the rest are
// written out by hand. Nearly all of them work on the room LayerBuiltin_Room gives, so setting the
// target room redirects later calls until it is reset. The functions that look something up put
// their failure answer in the result first and overwrite it on success, so an early return leaves
// a valid answer.
#define LAYER_BUILTIN(fn) void fn(ScriptValue& result, CInstance*, CInstance*, int argc, Args args)

// Layer getters: the count failure and not-found answers, an optional console line for a missing layer.
struct LayerGetter {
    // Serves both as the registered name and as the start of the wrong-count message.
    const char* name;
    // The answers for a wrong argument count and for a layer that is not found.
    double countFail, missing;
    double (*get)(const CLayer&);
    // Null means a missing layer is answered without a console line.
    const char* missingLine = nullptr;
};
// A new row is enough to add a getter, since the registration takes its length from the table. For
// layer_exists the getter is reached only when the layer was found, so it simply returns 1 and the
// missing answer 0 means no.
constexpr LayerGetter kGetters[] = {
    {"layer_exists", 0, 0, [](const CLayer&) { return 1.0; }},
    {"layer_get_depth", -1, -1, [](const CLayer& l) { return double(l.depth); }, "layer_get_depth() - layer not found in current room\n"},
    {"layer_get_visible", 0, 0, [](const CLayer& l) { return l.visible ? 1.0 : 0.0; }, "layer_get_visible() - could not find specified layer in current room\n"},
    {"layer_get_x", 0, 0, [](const CLayer& l) { return double(l.x); }},
    {"layer_get_y", 0, 0, [](const CLayer& l) { return double(l.y); }},
    {"layer_get_hspeed", 0, 0, [](const CLayer& l) { return double(l.hspeed); }},
    {"layer_get_vspeed", 0, 0, [](const CLayer& l) { return double(l.vspeed); }},
    {"layer_get_script_begin", -1, -1, [](const CLayer& l) { return double(l.beginScript); }},
    {"layer_get_script_end", -1, -1, [](const CLayer& l) { return double(l.endScript); }},
    {"layer_get_shader", -1, -1, [](const CLayer& l) { return double(l.shader); }},
};

template <size_t I>
LAYER_BUILTIN(GetLayerField)
{
    const LayerGetter& g = kGetters[I];
    Value_SetReal(&result, g.countFail);
    if (!LayerBuiltin_Count(argc, 1, g.name)) return;
    // The answer moves from the wrong-count value to the not-found value before the look-up. For
    // layer_get_depth a missing layer leaves -1, which is also a possible depth, so only the
    // console line tells them apart.
    Value_SetReal(&result, g.missing);
    CLayer* layer = LayerBuiltin_Layer(LayerBuiltin_Room(), args, 0);
    if (layer) Value_SetReal(&result, g.get(*layer));
    else if (g.missingLine) Console_Output("%s", g.missingLine);
}

// No answers are listed for setters, as they leave -1 in the result in every case.
struct LayerSetter {
    const char* name;
    void (*set)(CLayer&, Args);
    const char* missingLine = nullptr;
};
// Each function reads the new value from argument 1; argument 0 is the layer and has been used by
// then. Values are stored as converted, with no check that a script or shader index exists.
constexpr LayerSetter kSetters[] = {
    {"layer_set_visible", [](CLayer& l, Args a) { l.visible = Arg_GetBool(a, 1); }, "layer_set_visible() - could not find specified layer in current room\n"},
    {"layer_x", [](CLayer& l, Args a) { l.x = Arg_GetFloat(a, 1); }},
    {"layer_y", [](CLayer& l, Args a) { l.y = Arg_GetFloat(a, 1); }},
    {"layer_hspeed", [](CLayer& l, Args a) { l.hspeed = Arg_GetFloat(a, 1); }},
    {"layer_vspeed", [](CLayer& l, Args a) { l.vspeed = Arg_GetFloat(a, 1); }},
    {"layer_script_begin", [](CLayer& l, Args a) { l.beginScript = Arg_GetInt32(a, 1); }},
    {"layer_script_end", [](CLayer& l, Args a) { l.endScript = Arg_GetInt32(a, 1); }},
    {"layer_shader", [](CLayer& l, Args a) { l.shader = Arg_GetInt32(a, 1); }},
};

template <size_t I>
LAYER_BUILTIN(SetLayerField)
{
    const LayerSetter& s = kSetters[I];
    // Stays -1 on success as well, so a script cannot learn from the result whether the layer was
    // found.
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 2, s.name)) return;
    CLayer* layer = LayerBuiltin_Layer(LayerBuiltin_Room(), args, 0);
    if (layer) s.set(*layer, args);
    else if (s.missingLine) Console_Output("%s", s.missingLine);
}

// The fold adds one row per index, in table order. The argument count 1 must match the count the
// getter function checks.
template <size_t... I>
void AddFieldBuiltins(std::index_sequence<I...>, std::vector<BuiltinRegistration>& out)
{
    (out.push_back({kGetters[I].name, GetLayerField<I>, 1, 1}), ...);
}
// As for the getters, but with two arguments, the layer and the new value.
template <size_t... I>
void AddSetterBuiltins(std::index_sequence<I...>, std::vector<BuiltinRegistration>& out)
{
    (out.push_back({kSetters[I].name, SetLayerField<I>, 2, 1}), ...);
}

LAYER_BUILTIN(SetTargetRoom)
{
    (void)argc;
    // Stored without checking that the room exists; that test is made each time a built-in asks
    // for its room.
    g_Rooms.layers.targetRoom = Arg_GetInt32(args, 0);
    result = Value_MakeUndefined();
}
LAYER_BUILTIN(GetTargetRoom)
{
    (void)argc, (void)args;
    // Gives the number as stored, -1 when no target is set, even if calls currently fall back to
    // the running room.
    Value_SetReal(&result, g_Rooms.layers.targetRoom);
}
LAYER_BUILTIN(ResetTargetRoom)
{
    (void)argc, (void)args;
    g_Rooms.layers.targetRoom = -1;
    result = Value_MakeUndefined();
}
LAYER_BUILTIN(ForceDrawDepth)
{
    result = Value_MakeUndefined();
    // The error call returns void, so it can be returned directly to report and leave in one
    // statement. A wrong count leaves both the switch and the depth as they were.
    if (argc != 2) return LayerBuiltin_Error("layer_force_draw_depth() - takes two parameters");
    g_Rooms.layers.forceDepth = Arg_GetBool(args, 0);
    // The depth is stored even when the switch is turned off, so layer_get_forced_depth gives the
    // last depth passed and not proof that it is in force.
    g_Rooms.layers.forcedDepth = Arg_GetInt32(args, 1);
}
LAYER_BUILTIN(IsDepthForced)
{
    (void)argc, (void)args;
    Value_SetReal(&result, g_Rooms.layers.forceDepth ? 1 : 0);
}
LAYER_BUILTIN(GetForcedDepth)
{
    (void)argc, (void)args;
    Value_SetReal(&result, g_Rooms.layers.forcedDepth);
}

LAYER_BUILTIN(GetId)
{
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 1, "layer_get_id")) return;
    // Looks up by name only; a number is not taken as an id here, unlike in the functions that use
    // LayerBuiltin_Layer.
    CLayer* layer = Layer_FindByName(LayerBuiltin_Room(), Arg_GetString(args, 0));
    if (layer) Value_SetReal(&result, layer->id);
}
LAYER_BUILTIN(GetName)
{
    Value_SetReal(&result, -1);
    if (argc != 1) return LayerBuiltin_Error("layer_get_name() - takes a layer name or ID");
    CLayer* layer = LayerBuiltin_Layer(LayerBuiltin_Room(), args, 0);
    // A layer without a name is still found and answers with a text; the number -1 is kept for a
    // missing layer or a wrong count.
    if (layer) Value_SetString(&result, layer->hasName ? layer->name.c_str() : "");
}
LAYER_BUILTIN(Create)
{
    Value_SetReal(&result, -1);
    if (argc < 1) return LayerBuiltin_Error("layer_create() - must have at least 1 argument");
    CRoom* room = LayerBuiltin_Room();
    // The name is optional: with one argument a null name is passed on. No room and a failed
    // creation share the error below.
    CLayer* layer = room ? Layer_Create(room, Arg_GetInt32(args, 0), argc > 1 ? Arg_GetString(args, 1) : nullptr) : nullptr;
    if (!layer) return LayerBuiltin_Error("layer_create() - can't create layer");
    Value_SetReal(&result, layer->id);
}
LAYER_BUILTIN(Destroy)
{
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 1, "layer_destroy")) return;
    CRoom* room = LayerBuiltin_Room();
    CLayer* layer = LayerBuiltin_Layer(room, args, 0);
    if (!layer) return Console_Output("layer_destroy() - layer not found in current room\n");
    // The argument may have been a name, so the id is taken from the layer that was found.
    Layer_Destroy(room, layer->id);
}
LAYER_BUILTIN(Depth)
{
    Value_SetReal(&result, -1);
    if (argc != 2) return LayerBuiltin_Error("layer_depth() - wrong number of parameters");
    CRoom* room = LayerBuiltin_Room();
    CLayer* layer = LayerBuiltin_Layer(room, args, 0);
    if (!layer) return Console_Output("layer_depth() - can't find specified layer\n");
    int32_t depth = Arg_GetInt32(args, 1);
    // An unchanged depth ends here, which avoids re-ordering the list and touching the instances
    // for nothing.
    if (depth == layer->depth) return;
    // Merging is turned off, and the walk below relies on that: it goes on using this same layer
    // and its elements after the move.
    Layer_SetDepth(room, layer, depth, false);
    for (CLayerElement* e = layer->head; e; e = e->next) {
        // In a room that is loaded but not running, an instance element may hold only an instance
        // id and no instance, so the pointer is tested too.
        if (e->kind != LAYER_INSTANCE || !e->instance) continue;
        // Each instance keeps a depth of its own, which has to follow its layer or the two would
        // disagree.
        e->instance->depth = float(depth);
        // Only instances of the running room are queued; for another target room the new depth is
        // stored and nothing more.
        if (LayerBuiltin_IsRunning(room)) RoomList_QueueDepthChange(e->instance);
    }
}
LAYER_BUILTIN(GetAll)
{
    Value_SetReal(&result, -1);
    if (argc != 0) return LayerBuiltin_Error("layer_get_all() - doesn't take any arguments");
    (void)args;
    CRoom* room = LayerBuiltin_Room();
    if (!room) return;
    std::vector<double> ids;
    // A room may have no layer record yet, which gives an empty row. Dynamic layers are left out,
    // and the others come in list order, by ascending depth.
    for (CLayer* layer = room->layers ? room->layers->head : nullptr; layer; layer = layer->next)
        if (!layer->dynamic) ids.push_back(layer->id);
    AssetBuiltin_SetRow(result, ids.data(), int(ids.size()));
}
LAYER_BUILTIN(GetAllElements)
{
    Value_SetReal(&result, -1);
    if (argc != 1) return LayerBuiltin_Error("layer_get_all_elements() - takes one argument");
    CLayer* layer = LayerBuiltin_Layer(LayerBuiltin_Room(), args, 0);
    if (!layer) return Console_Output("layer_get_all_elements() - can't find specified layer\n");
    std::vector<double> ids;
    // These are element ids, not instance ids, and elements of all kinds are listed, in the
    // layer's own order.
    for (CLayerElement* e = layer->head; e; e = e->next) ids.push_back(e->id);
    AssetBuiltin_SetRow(result, ids.data(), int(ids.size()));
}
LAYER_BUILTIN(GetElementLayer)
{
    Value_SetReal(&result, -1);
    if (argc != 1) return LayerBuiltin_Error("layer_get_element_layer() - takes a single parameter");
    CRoom* room = LayerBuiltin_Room();
    if (!room) return Console_Output("layer_get_element_layer() - room is invalid\n");
    CLayer* layer = nullptr;
    // The look-up also hands back the layer. An element found without one gets its own message
    // below, so the two failures can be told apart.
    if (!Layer_FindElement(room, Arg_GetInt32(args, 0), &layer))
        return Console_Output("layer_get_element_layer() - can't find specified element\n");
    if (!layer) return Console_Output("layer_get_element_layer() - element is not on a valid layer\n");
    Value_SetReal(&result, layer->id);
}
LAYER_BUILTIN(GetElementType)
{
    Value_SetReal(&result, -1);
    if (argc != 1) return LayerBuiltin_Error("layer_get_element_type() - takes a single parameter");
    CRoom* room = LayerBuiltin_Room();
    if (!room) return Console_Output("layer_get_element_type() - room is invalid\n");
    CLayerElement* e = Layer_FindElement(room, Arg_GetInt32(args, 0), nullptr);
    if (!e) return Console_Output("layer_get_element_type() - can't find specified element\n");
    // The script gets the LayerElementKind number, for example 2 for an instance or 5 for a tile
    // map.
    Value_SetReal(&result, e->kind);
}
LAYER_BUILTIN(ElementMove)
{
    Value_SetReal(&result, -1);
    if (argc != 2) return LayerBuiltin_Error("layer_element_move() - takes two parameters");
    CRoom* room = LayerBuiltin_Room();
    if (!room) return Console_Output("layer_element_move() - room is invalid\n");
    CLayerElement* e = Layer_FindElement(room, Arg_GetInt32(args, 0), nullptr);
    if (!e) return Console_Output("layer_element_move() - can't find specified element\n");
    // The target is read as an id only, so a layer name does not work for this argument.
    CLayer* to = Layer_GetByID(room, Arg_GetInt32(args, 1));
    if (!to) return Console_Output("layer_element_move() - can't find target layer\n");
    Layer_MoveElement(room, e, to);
}

LAYER_BUILTIN(AddInstance)
{
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 2, "layer_add_instance")) return;
    CRoom* room = LayerBuiltin_Room();
    CLayer* layer = LayerBuiltin_Layer(room, args, 0);
    if (!layer) return LayerBuiltin_Error("layer_add_instance() - could not find specified layer in current room");
    int32_t id = Arg_GetInt32(args, 1);
    // The running room has live instances, which are moved as objects; any other target room is
    // known only by its records and takes the second path below.
    if (LayerBuiltin_IsRunning(room)) {
        CInstance* instance = Instance_FindById(id);
        if (!instance) return LayerBuiltin_Error("layer_add_instance() - could not find specified instance");
        // Taken off its old layer before it is added to the new one, so the instance never has an
        // element on two layers.
        Layer_RemoveInstance(room, instance);
        Layer_AddInstance(room, layer, instance);
        return;
    }
    // The same rule for a room that is not running, by instance id: an existing element is removed
    // first, even when it is on this very layer, and the new one gets a new element id.
    int32_t holder = Layer_FindInstanceLayer(room, id);
    if (holder != -1) Layer_RemoveInstanceByID(room, Layer_GetByID(room, holder), id);
    CLayerElement* e = Layer_TakeElement(LAYER_INSTANCE);
    // Only the id is recorded, and the instance pointer stays null, as there is no live instance
    // to point to.
    e->instanceId = id;
    // Numbers come from one counter shared by all rooms. The id has to be set before attaching,
    // because a room keeps its elements by id.
    e->id = g_Rooms.layers.nextElementId++;
    // Attached without binding, since elements are bound at once in the running room only.
    Layer_AttachElement(room, layer, e);
}
LAYER_BUILTIN(RemoveInstance)
{
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 2, "layer_remove_instance")) return;
    CRoom* room = LayerBuiltin_Room();
    CLayer* layer = LayerBuiltin_Layer(room, args, 0);
    if (!layer) return LayerBuiltin_Error("layer_remove_instance() - could not find specified layer in current room");
    CInstance* instance = Instance_FindById(Arg_GetInt32(args, 1));
    if (!instance) return LayerBuiltin_Error("layer_remove_instance() - could not find specified instance");
    // The flag is tested before the layer id, which counts only while the instance is on a layer.
    // Both mismatches give a console line, whereas a missing layer or instance shows an error.
    if (!instance->onLayer) return Console_Output("layer_remove_instance() - instance not on any layer\n");
    if (instance->layerId != layer->id) return Console_Output("layer_remove_instance() - instance not on specified layer\n");
    Layer_RemoveInstanceFrom(room, layer, instance);
}
LAYER_BUILTIN(HasInstance)
{
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, 2, "layer_has_instance")) return;
    CLayer* layer = LayerBuiltin_Layer(LayerBuiltin_Room(), args, 0);
    if (!layer) return Console_Output("layer_has_instance() - could not find specified layer in current room\n");
    CInstance* instance = Instance_FindById(Arg_GetInt32(args, 1));
    if (!instance) return Console_Output("layer_has_instance() - could not find specified instance\n");
    // The answer for no is -1 and not 0, the same as for a missing layer or instance; only the
    // console line tells them apart.
    if (instance->onLayer && instance->layerId == layer->id) Value_SetReal(&result, 1);
}

// The third column is the argument count. Functions that check argc themselves repeat that number
// in their code, so a change here has to be made there too.
const BuiltinRegistration kLayerBuiltins[] = {
    {"layer_set_target_room", SetTargetRoom, 1, 1},   {"layer_get_target_room", GetTargetRoom, 0, 1},
    {"layer_reset_target_room", ResetTargetRoom, 0, 1}, {"layer_force_draw_depth", ForceDrawDepth, 2, 1},
    {"layer_is_draw_depth_forced", IsDepthForced, 0, 1}, {"layer_get_forced_depth", GetForcedDepth, 0, 1},
    {"layer_get_id", GetId, 1, 1},                    {"layer_get_name", GetName, 1, 1},
    {"layer_create", Create, 2, 1},                   {"layer_destroy", Destroy, 1, 1},
    {"layer_depth", Depth, 2, 1},                     {"layer_get_all", GetAll, 0, 1},
    {"layer_get_all_elements", GetAllElements, 1, 1}, {"layer_get_element_layer", GetElementLayer, 1, 1},
    {"layer_get_element_type", GetElementType, 1, 1}, {"layer_element_move", ElementMove, 2, 1},
    {"layer_add_instance", AddInstance, 2, 1},        {"layer_remove_instance", RemoveInstance, 2, 1},
    {"layer_has_instance", HasInstance, 2, 1},
};

} // namespace

// Registers the hand-written functions together with those made from the two field tables, then
// calls the three other families. This one call is enough for all layer built-ins.
void InitLayerFunctions()
{
    std::vector<BuiltinRegistration> table(std::begin(kLayerBuiltins), std::end(kLayerBuiltins));
    // The index sequence is as long as the table, so each row gets its own function without a list
    // kept by hand.
    AddFieldBuiltins(std::make_index_sequence<std::size(kGetters)>{}, table);
    AddSetterBuiltins(std::make_index_sequence<std::size(kSetters)>{}, table);
    Code_Function_AddTable(table.data(), table.size());
    Layer_RegisterElementBuiltins();
    Layer_RegisterTilemapBuiltins();
    Layer_RegisterTileBuiltins();
}
