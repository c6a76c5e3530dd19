// The effects library's state: the particle records (types: how a particle looks, moves and spawns; live
// particles, emitters and systems) and its one state struct `g_Effects`, holding the two index tables,
// the shape textures and the ready-made effects' systems and types.
//
// Particle_ResetAll (the library table's "particles" row) deletes every type and system and assigns the
// state fresh but the shape textures and the white texture, which the device's start-up makes and its
// shut-down deletes. The library's other global is the up-call table (`g_EffectsUpCalls`,
// EffectsUpCalls.h), which the wiring step fills after the reset.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

constexpr int32_t PT_SHAPE_COUNT = 14;

struct ParticleType {
    int32_t sprite = -1;
    bool animate = true, stretch = false, randomFrame = false;
    int32_t shape = 0;
    float sizeMin = 1, sizeMax = 1, sizeIncrement = 0, sizeWiggle = 0;
    float xScale = 1, yScale = 1;
    int32_t lifeMin = 100, lifeMax = 100;
    int32_t deathType = 0, deathCount = 0;
    int32_t stepType = 0, stepCount = 0;
    float speedMin = 0, speedMax = 0, speedIncrement = 0, speedWiggle = 0;
    float directionMin = 0, directionMax = 0, directionIncrement = 0, directionWiggle = 0;
    float gravityAmount = 0, gravityDirection = 270;
    float orientationMin = 0, orientationMax = 0, orientationIncrement = 0, orientationWiggle = 0;
    bool orientationRelative = false;
    int32_t colourMode = 0;
    int32_t colour[6] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0, 0, 0};
    float alphaStart = 1, alphaMiddle = 1, alphaEnd = 1;
    bool additive = false;
};

struct Particle {
    bool alive = true;
    int32_t type = 0;
    int32_t age = 0, life = 0;
    float x = 0, y = 0;
    float speed = 0, direction = 0, angle = 0;
    uint32_t colour = 0;
    float alpha = 1, size = 1;
    int32_t startFrame = 0;
    int32_t seed = 0;
};

struct ParticleEmitter {
    bool inUse = true;
    int32_t streamCount = 0;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    int32_t distribution = 0, shape = 0;
    int32_t streamType = 0;
};

struct ParticleSystem {
    std::vector<Particle> particles; // live particles, oldest first
    std::vector<ParticleEmitter> emitters;
    bool oldToNew = true;
    float depth = 0, xOffset = 0, yOffset = 0;
    bool automaticUpdate = true, automaticDraw = true;
    int32_t layerElement = -1;
};

struct EffectsState {
    std::vector<std::unique_ptr<ParticleType>> types;     // an empty slot is a deleted type
    std::vector<std::unique_ptr<ParticleSystem>> systems; // an empty slot is a deleted system
    int32_t shapeTextures[PT_SHAPE_COUNT] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t whiteTexture = -1;
    // The ready-made effects: their two systems (-1 until first needed) and their 35 private types.
    int32_t effectBelow = -1, effectAbove = -1;
    bool effectsMade = false;
    int32_t effectTypes[35] = {};
};
extern EffectsState g_Effects;

// The record behind a valid index, else null.
ParticleType* ParticleType_Get(int32_t index);
ParticleSystem* ParticleSystem_Get(int32_t index);
