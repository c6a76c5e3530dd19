// What instances ask of the libraries above them (room changes, physics, layers, name-keyed objects) and
// the game options they read (the running room's header and the frame clock are data: EventRoom.h, core's
// RunningGame.h; the sprites', backgrounds' and skeletons' shapes are the shapes library's, below instance:
// runner/shapes). The one table is filled by the wiring step (runner/shell/Wiring.cpp); an absent hook
// answers "nothing there" or does nothing.
#pragma once
#include <cstdint>

#include "runner/instance/InstanceState.h"
#include "runner/instance/MoveNotes.h"

class CInstance;
struct BuiltinVariableRow;
struct QZObjectBase;
struct ScriptValue;
enum PhysicsVariable : int32_t; // builtinvars/BuiltinVariableState.h

// The built-in variables' up-calls.
struct BuiltinVariableHooks {
    // Physics (body, world scale, contacts): false when there is nothing to read or write.
    bool (*physicsGet)(CInstance* self, PhysicsVariable which, int32_t index, double* out) = nullptr;
    bool (*physicsSet)(CInstance* self, PhysicsVariable which, double value) = nullptr;
    // Layers of the running room.
    bool (*layerExists)(int32_t id) = nullptr;
    int32_t (*layerFindByName)(const char* name) = nullptr;                 // the layer's id, or -1
    bool (*layerIsDynamic)(int32_t id) = nullptr;
    void (*layerAddInstance)(int32_t id, CInstance* instance) = nullptr;    // sets the on-layer flag
    void (*layerRemoveInstance)(CInstance* instance) = nullptr;              // clears it
    void (*layerDepthChanged)(CInstance* instance) = nullptr;               // after a depth change
    void (*layerPlaceInstance)(CInstance* instance) = nullptr;              // a new instance of the room
    // Rooms: room = n.
    void (*gotoRoom)(int32_t room) = nullptr;
};

// The instance library's one up-call table.
struct InstanceHooks {
    // Physics: the instance's body is made from its object's settings, and destroyed.
    void (*physicsCreateBody)(CInstance* instance) = nullptr;
    void (*physicsDestroyBody)(CInstance* instance) = nullptr;
    BuiltinVariableHooks variables;
    // Name-keyed mode (scriptobj): a new instance or global object gets its list, an instance also its
    // built-in variables as accessor properties; does nothing while the mode is off.
    void (*nameKeyedObject)(QZObjectBase* object) = nullptr;
    // Name-keyed mode: out becomes a callable object value for the built-in function of that name; false
    // when no built-in has the name.
    bool (*builtinFunctionValue)(const char* name, ScriptValue* out) = nullptr;
};
extern InstanceHooks g_InstanceHooks;

// The game options that instances read are `g_Instance.options` (InstanceState.h).
