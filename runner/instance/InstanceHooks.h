// What instances ask of the libraries above them (sprites, skeletons, room changes, physics, layers) and
// the game options they read (the running room's header and the frame clock are data: EventRoom.h, core's
// RunningGame.h). The one table is filled by the wiring step (runner/shell/Wiring.cpp); an absent hook answers
// "nothing there" or does nothing.
#pragma once
#include <cstdint>

#include "runner/instance/CollisionPrecise.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/MoveNotes.h"

class CInstance;
struct BuiltinVariableRow;
struct QZObjectBase;
struct ScriptValue;
enum PhysicsVariable : int32_t; // builtinvars/BuiltinVariableState.h
class CSkeletonInstance;

// The fields of a sprite that geometry reads.
struct SpriteInfo {
    int32_t width = 0, height = 0;
    int32_t xorigin = 0, yorigin = 0;
    int32_t bboxLeft = 0, bboxTop = 0, bboxRight = 0, bboxBottom = 0; // inclusive, in the sprite's frame
    int32_t frameCount = 0;
    bool precise = false;
    int32_t kind = 0; // 2: skeleton
};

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
    // Size of a background; false when the index names none.
    bool (*backgroundSize)(int32_t index, int32_t* width, int32_t* height) = nullptr;
};

// The instance library's one up-call table.
struct InstanceHooks {
    // Fills the info of an existing sprite; false when the index names none.
    bool (*spriteInfo)(int32_t sprite, SpriteInfo* out) = nullptr;
    // Physics: the instance's body is made from its object's settings, and destroyed.
    void (*physicsCreateBody)(CInstance* instance) = nullptr;
    void (*physicsDestroyBody)(CInstance* instance) = nullptr;
    // The per-pixel tests on sprite masks.
    CollisionPreciseHooks precise;
    BuiltinVariableHooks variables;
    // Skeleton sprites (assets): the instance's skeleton state made for its sprite (null when the sprite is
    // not a skeleton), freed; one loop's frame count; the box of its bounding polygons (false: none); a point
    // inside its polygons.
    CSkeletonInstance* (*skeletonCreate)(CInstance* instance) = nullptr;
    void (*skeletonFree)(CSkeletonInstance* skeleton) = nullptr;
    int32_t (*skeletonFrameCount)(CInstance* instance) = nullptr;
    bool (*skeletonBox)(CInstance* instance, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom) = nullptr;
    bool (*skeletonPoint)(CInstance* instance, float px, float py) = nullptr;
    // A segment crossing its polygons; with `rectangle`, the rectangle's diagonal and four edges.
    bool (*skeletonSegments)(CInstance* instance, float x1, float y1, float x2, float y2, bool rectangle) = nullptr;
    // The ellipse in its ordered rectangle of whole pixels; the instance against another instance's skeleton
    // or sprite; a copy of a state for a copied instance.
    bool (*skeletonEllipse)(CInstance* instance, int32_t left, int32_t top, int32_t right, int32_t bottom) = nullptr;
    bool (*skeletonPair)(CInstance* instance, CInstance* other) = nullptr;
    CSkeletonInstance* (*skeletonCopy)(const CSkeletonInstance* source) = nullptr;
    // Name-keyed mode (scriptobj): a new instance or global object gets its list, an instance also its
    // built-in variables as accessor properties; does nothing while the mode is off.
    void (*nameKeyedObject)(QZObjectBase* object) = nullptr;
    // Name-keyed mode: out becomes a callable object value for the built-in function of that name; false
    // when no built-in has the name.
    bool (*builtinFunctionValue)(const char* name, ScriptValue* out) = nullptr;
};
extern InstanceHooks g_InstanceHooks;
bool Sprite_GetInfo(int32_t sprite, SpriteInfo* out);

// The game options that instances read are `g_Instance.options` (InstanceState.h).
