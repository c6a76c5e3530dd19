// Test support for the physics particle built-ins and the debug drawing: a frame on the offscreen device
// with the batch in system memory, one physics world as the current room's, the physics family
// registered, a sprite with one page entry, and calls by name.
#pragma once
#include "tests/graphics/gfx/GfxFixture.h"

#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/RuntimeError.h"
#include "runner/ds/DSState.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/physics/PhysicsBuiltins.h"
#include "runner/physics/RoomWorld.h"
#include "runner/physics/PhysicsWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace pwtest {

// The running room's header while a test runs: its world is the test's, its speed 60.
inline RoomVariableFields& TestRoom()
{
    static RoomVariableFields room;
    return room;
}
inline CPhysicsWorld*& CurrentWorld() { return TestRoom().physicsWorld; }

class ParticleWorldTest : public GfxTest {
protected:
    void SetUp() override
    {
        GfxTest::SetUp();
        int32_t n = 0;
        if (!Code_Function_Find("physics_particle_create", &n)) InitPhysicsFunctions();
        TestRoom().speed = 60;
        g_Instance.builtins.room = &TestRoom();
        world_ = std::make_unique<CPhysicsWorld>(0.1f, 60);
        CurrentWorld() = world_.get();
        Clear();
    }
    void TearDown() override
    {
        CurrentWorld() = nullptr;
        world_.reset();
        g_Instance.builtins.room = nullptr;
        Sprite_FreeAll();
        if (texture_ >= 0) Texture_Delete(texture_);
        texture_ = -1;
        DS_Reset();
        Clear();
        GfxTest::TearDown();
    }
    static void Clear()
    {
        g_Core.errorDisplay.lastError.clear();
        g_Core.errorDisplay.ending = false;
        g_Core.runtimeErrors = RuntimeErrorState{};
    }
    std::string Error()
    {
        std::string e = g_Core.errorDisplay.lastError;
        Clear();
        return e;
    }
    // True when the last error report carries the message (the report adds its frame around it).
    bool Reported(const std::string& message) { return Error().find(message) != std::string::npos; }
    // The built-in called with the given arguments; the result starts at -99 (untouched shows as -99).
    double Call(const char* name, std::vector<double> values) { return CallAs(nullptr, name, std::move(values)); }
    double CallAs(CInstance* self, const char* name, std::vector<double> values)
    {
        int32_t number = -1;
        BuiltinFunction f = nullptr;
        EXPECT_TRUE(Code_Function_Find(name, &number)) << name;
        if (number < 0) return -99;
        Code_Function_GetInfo(number, nullptr, &f, nullptr, nullptr);
        std::vector<ScriptValue> args;
        for (double v : values) args.push_back(Value_MakeReal(v));
        ScriptValue result = Value_MakeReal(-99);
        f(result, self, nullptr, int(args.size()), args.data());
        return result.real;
    }
    // A 16x16 sprite drawn through one page entry of a 64x64 texture at (8, 4), trimmed by (2, 3), with its
    // origin at (5, 6): the sprite's index.
    int32_t EntrySprite()
    {
        std::vector<uint32_t> white(64 * 64, 0xFFFFFFFFu);
        texture_ = Texture_Create(64, 64, white.data(), white.size() * 4);
        entry_ = TexturePageEntry{};
        entry_.sourceX = 8, entry_.sourceY = 4, entry_.sourceWidth = 12, entry_.sourceHeight = 10;
        entry_.targetX = 2, entry_.targetY = 3, entry_.targetWidth = 12, entry_.targetHeight = 10;
        entry_.boundingWidth = 16, entry_.boundingHeight = 16;
        entry_.texture = int16_t(texture_);
        const int32_t index = Sprite_AddEmpty();
        CSprite* sprite = Sprite_Get(index);
        sprite->Shape().width = 16, sprite->Shape().height = 16;
        sprite->Shape().xOrigin = 5, sprite->Shape().yOrigin = 6;
        sprite->Shape().frameCount = 1;
        sprite->entries = std::make_shared<std::vector<TexturePageEntry*>>(std::vector<TexturePageEntry*>{&entry_});
        return index;
    }
    // The vertices written by `draw` (the batch flushed first).
    template <typename F>
    std::vector<Vertex24> Drawn(F draw)
    {
        GraphicsFlush();
        draw();
        std::vector<Vertex24> v = Pending<Vertex24>();
        DropPending();
        return v;
    }
    template <typename F>
    std::vector<BatchVertex16> Drawn16(F draw)
    {
        GraphicsFlush();
        draw();
        std::vector<BatchVertex16> v = Pending<BatchVertex16>();
        DropPending();
        return v;
    }

    std::unique_ptr<CPhysicsWorld> world_;
    TexturePageEntry entry_;
    int texture_ = -1;
};

} // namespace pwtest
