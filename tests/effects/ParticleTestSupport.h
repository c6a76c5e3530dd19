// Test support for the particle module: a clean module and a seeded generator per test, console capture
// with a line counter, and a drawing fixture on the offscreen device with the shape textures made.
#pragma once
#include "tests/graphics/GraphicsFixture.h"

#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/Random.h"
#include "runner/graphics/builtinimages/BuiltinImageTable.h"
#include "runner/effects/EffectsState.h"
#include "runner/effects/Particles.h"

#include <gtest/gtest.h>

#include <string>

namespace parttest {

// Collects console lines while alive.
struct ConsoleCapture {
    std::string text;
    ConsoleCapture()
    {
        Console_SetListenerTestSeam([](const char* line, void* user) { static_cast<ConsoleCapture*>(user)->text += line; }, this);
    }
    ~ConsoleCapture() { Console_SetListenerTestSeam(nullptr, nullptr); }
    int Count(const std::string& needle) const
    {
        int n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
        return n;
    }
};

inline const Particle& Nth(int32_t system, size_t i) { return ParticleSystem_Get(system)->particles.at(i); }

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Particle_ResetAll();
        Random_SetSeed(1234);
        g_Process.headless = true;
    }
    void TearDown() override { Particle_ResetAll(); }
};

// Drawing: the device frame of GraphicsTest, the built-in images and the shape textures.
class ParticleDrawTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        Particle_ResetAll();
        Random_SetSeed(99);
        BuiltinImages_Install();
        Particle_CreateTextures();
    }
    void TearDown() override
    {
        GraphicsFlush();
        GR_SetVertexBufferMethod(0);
        Particle_Shutdown();
        GraphicsTest::TearDown();
    }
};

} // namespace parttest
