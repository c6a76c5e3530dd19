// The common steps of the layer and tile built-ins.
#include "runner/rooms/layers/LayerBuiltinSupport.h"

#include <string>

#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/rooms/RoomTable.h"

// Holds the argument, room and look-up steps the layer and element built-ins run before their own
// work. A function checks its count, asks for the room, then finds a layer or element in it;
// failed look-ups come back as null and the caller chooses the answer and message. Only the count
// check shows an error by itself.
bool LayerBuiltin_Count(int argc, int count, const char* name, bool quoted)
{
    if (argc == count) return true;
    std::string text = quoted ? std::string("\"") + name + "\"" : std::string(name);
    LayerBuiltin_Error((text + "() - wrong number of arguments").c_str());
    return false;
}

void LayerBuiltin_Error(const char* text) { Error_Show(text, false); }

CRoom* LayerBuiltin_Room()
{
    int32_t target = g_Rooms.layers.targetRoom;
    // A target that no longer exists falls back to the running room without a message, and the
    // stored number stays set.
    if (target != -1 && Room_Exists(target)) return Room_Data(target);
    return Room_Current();
}

bool LayerBuiltin_IsRunning(const CRoom* room) { return room && room == Room_Current(); }

CLayer* LayerBuiltin_Layer(CRoom* room, const ScriptValue* args, int index)
{
    if (args[index].Kind() == VALUE_STRING) return Layer_FindByName(room, Arg_GetString(args, index));
    return Layer_GetByID(room, Arg_GetInt32(args, index));
}

CLayerElement* LayerBuiltin_Element(CRoom* room, const ScriptValue* args, int index, int32_t kind)
{
    CLayerElement* element = Layer_FindElement(room, Arg_GetInt32(args, index), nullptr);
    // An element of another kind counts as not found, so a sprite function cannot touch a tile map
    // by its id.
    return element && (kind == 0 || element->kind == kind) ? element : nullptr;
}

void LayerBuiltin_DestroyElement(CRoom* room, int32_t id) { Layer_RemoveElementByID(room, id, true); }
