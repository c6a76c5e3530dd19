// The steps every layer and tile built-in shares: the count check through the error display, the room to
// work on (the target room as loaded, else the running room), layer and element look-ups, and the result.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"

class CRoom;
struct CLayer;
struct CLayerElement;

// False, with "<name>() - wrong number of arguments" (the name in double quotes when asked) shown without
// ending the game, when argc is not the count.
bool LayerBuiltin_Count(int argc, int count, const char* name, bool quoted = false);
// Shows a fixed text through the error display without ending the game.
void LayerBuiltin_Error(const char* text);
// The target room as loaded when one is set and exists, else the running room (null when none).
CRoom* LayerBuiltin_Room();
// Elements made by the built-ins are bound at once in the running room only.
bool LayerBuiltin_IsRunning(const CRoom* room);
// A text names a layer by name, anything else is an id.
CLayer* LayerBuiltin_Layer(CRoom* room, const ScriptValue* args, int index);
// The element of that id (argument `index`) when it is of the kind (0: any kind).
CLayerElement* LayerBuiltin_Element(CRoom* room, const ScriptValue* args, int index, int32_t kind);
// Removes an element of any kind; its dynamic layer goes when left empty.
void LayerBuiltin_DestroyElement(CRoom* room, int32_t id);

// The families; InitLayerFunctions registers them all.
void InitLayerFunctions();
void Layer_RegisterElementBuiltins();
void Layer_RegisterTileBuiltins();
void Layer_RegisterTilemapBuiltins();
