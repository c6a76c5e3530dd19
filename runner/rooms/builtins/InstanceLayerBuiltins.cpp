// instance_create_layer and the layer forms of instance creation over the running room.
#include "runner/rooms/builtins/InstanceLayerBuiltins.h"
#include "runner/rooms/layers/Layer.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/instance/CommandInstance.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

namespace {

// Creates instances on a layer of the running room, for scripts and for C++ callers. The script
// function reads its arguments and picks the by-id or the by-name command; each command checks the
// object first and then ends in one shared creation step, which makes the instance and runs its
// create event. A name is turned into an id on the way, so both forms meet the same checks.
constexpr const char* kNoLayer = "Specified layer does not exist\n";

bool CheckObject(int32_t objectIndex)
{
    if (Object_Exists(objectIndex)) return true;
    Error_ReportRuntime(Command_FormatMessageNumber("Creating instance for non-existing object: ", objectIndex), false);
    return false;
}

CInstance* CreateOnLayer(int32_t objectIndex, float x, float y, int32_t layer)
{
    CRoom* room = Room_Current();
    bool exists = Layer_GetByID(room, layer) != nullptr;
    // No room, no such layer and a null from the room's own creation all end in the same console
    // line below.
    CInstance* instance = room && exists ? room->CreateInstanceLayer(x, y, layer, objectIndex) : nullptr;
    if (!instance) {
        Console_Output("%s", kNoLayer);
        return nullptr;
    }
    // The create event runs before the caller gets the instance; createPerformed is set only once
    // the event has returned.
    PerformEvent(instance, instance, EVENT_CREATE, 0);
    instance->createPerformed = true;
    return instance;
}

void F_InstanceCreateLayer(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1);
    CInstance* instance = nullptr;
    // A text is looked up as a layer name, any other value is read as an id. The object comes
    // last, as argument 3.
    if (args[2].Kind() == VALUE_STRING) {
        const char* name = Arg_GetString(args, 2);
        instance = Command_CreateInstanceLayerName(Arg_GetInt32(args, 3), x, y, name);
    } else {
        int32_t layer = Arg_GetInt32(args, 2);
        instance = Command_CreateInstanceLayer(Arg_GetInt32(args, 3), x, y, layer);
    }
    Value_SetReal(&result, instance ? instance->id : -1);
}

const BuiltinRegistration kLayerCreation[] = {
    {"instance_create_layer", F_InstanceCreateLayer, 4, 0},
};

} // namespace

CInstance* Command_CreateInstanceLayer(int32_t objectIndex, float x, float y, int32_t layer)
{
    if (!CheckObject(objectIndex)) return nullptr;
    return CreateOnLayer(objectIndex, x, y, layer);
}

CInstance* Command_CreateInstanceLayerName(int32_t objectIndex, float x, float y, const char* name)
{
    if (!CheckObject(objectIndex)) return nullptr;
    CLayer* found = Layer_FindByName(Room_Current(), name);
    // An unknown name goes on as -1, so the missing-layer message stays in one place.
    int32_t layer = found ? found->id : -1;
    return CreateOnLayer(objectIndex, x, y, layer);
}

void InitInstanceLayerFunctions() { Code_Function_AddTable(kLayerCreation); }
