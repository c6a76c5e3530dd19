// What instances ask of the libraries above them (sprites, physics) and the game options they read. The
// table is filled by the wiring step (runner/shell/Wiring.cpp); an absent hook answers "no sprite" or does
// nothing.
#pragma once
#include <cstdint>

class CInstance;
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

struct InstanceHooks {
    // Fills the info of an existing sprite; false when the index names none.
    bool (*spriteInfo)(int32_t sprite, SpriteInfo* out) = nullptr;
    // Physics: the instance's body is made from its object's settings, and destroyed.
    void (*physicsCreateBody)(CInstance* instance) = nullptr;
    void (*physicsDestroyBody)(CInstance* instance) = nullptr;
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
};
void Instance_SetHooks(const InstanceHooks& hooks);
const InstanceHooks& Instance_Hooks();
// Tests only: sprite fields that win over the wired table, for whole-game runs whose start wires it
// (null: the table's).
void Instance_SetSpriteInfoTestSeam(bool (*spriteInfo)(int32_t sprite, SpriteInfo* out));
bool Sprite_GetInfo(int32_t sprite, SpriteInfo* out);

// Game options that instances read (options flag 0x4000000: the collision tree, with truncating boxes).
struct InstanceOptions {
    bool collisionTree = false;
};
extern InstanceOptions g_InstanceOptions;
