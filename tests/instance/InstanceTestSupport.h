// Test support: a clean instance subsystem per test, objects made in code, and a table of fake sprites.
#pragma once
#include <gtest/gtest.h>

#include <map>

#include "runner/instance/Instance.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/InstanceReset.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Variables.h"
#include "runner/instance/SpriteInfo.h"
#include "tests/support/TestSpriteShapes.h"

// The test's sprites, in the shape table by their index.
inline TestSpriteTable& TestSprites()
{
    static TestSpriteTable sprites;
    return sprites;
}

class InstanceWorld : public ::testing::Test {
protected:
    static constexpr int32_t kSlots = 4;

    void SetUp() override
    {
        Instance_ResetPass();
        TestSprites().clear();
        g_Instance.options = {};
        Instance_SetSlotCount(kSlots);
        Variable_InitGlobals(kSlots, kSlots);
        Variable_InitSaveFlags();
    }
    void TearDown() override
    {
        Instance_ResetPass();
        TestSprites().clear();
        g_InstanceHooks = InstanceHooks{};
    }

    // An object with the given parent; parents are linked as the loader links them.
    CObject* AddObject(int32_t index, int32_t parent = -1, int32_t depth = 0, int32_t sprite = -1)
    {
        auto* object = new CObject(index);
        object->parentIndex = parent;
        object->depth = depth;
        object->spriteIndex = sprite;
        Object_Insert(object);
        if (index >= Object_Count()) Object_SetCount(index + 1);
        Object_LinkParents();
        return object;
    }

    CInstance* Create(int32_t object, float x = 0, float y = 0) { return RoomList_CreateInstance(x, y, object); }
};

inline SpriteInfo MakeSprite(int32_t w, int32_t h, int32_t ox, int32_t oy, int32_t frames = 1)
{
    SpriteInfo s;
    s.width = w, s.height = h, s.xorigin = ox, s.yorigin = oy;
    s.bboxLeft = 0, s.bboxTop = 0, s.bboxRight = w - 1, s.bboxBottom = h - 1;
    s.frameCount = frames;
    return s;
}
