// What instances ask of subsystems built later (sprites, the collision tree, physics) and the game options
// they read; every hook may be absent, which answers "no sprite" or does nothing.
#pragma once
#include <cstdint>

class CInstance;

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
    // The collision tree: a move to report, a box to move in the tree, an instance that leaves it.
    void (*collisionMarkMoved)(CInstance* instance) = nullptr;
    void (*collisionTreeMove)(CInstance* instance, const int32_t oldBox[4]) = nullptr;
    void (*collisionRemove)(CInstance* instance) = nullptr;
    // Physics: the instance's body is made from its object's settings, and destroyed.
    void (*physicsCreateBody)(CInstance* instance) = nullptr;
    void (*physicsDestroyBody)(CInstance* instance) = nullptr;
};
void Instance_SetHooks(const InstanceHooks& hooks);
const InstanceHooks& Instance_Hooks();
bool Sprite_GetInfo(int32_t sprite, SpriteInfo* out);

// Game options that instances read (options flag 0x4000000: the collision tree, with truncating boxes).
struct InstanceOptions {
    bool collisionTree = false;
};
extern InstanceOptions g_InstanceOptions;
