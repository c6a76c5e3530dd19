// One frame of 200 instances of a 30-bone skeleton (a region on every bone): posed and drawn through the
// skeleton-sprite wrapper, against the same pose and vertices made with the runtime directly (the baseline).
#include "platform/device/Device.h"
#include "platform/skeleton/SkeletonRuntime.h"
#include "runner/assets/SkeletonSprite.h"
#include "runner/assets/SkeletonText.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/shapes/SkeletonInstance.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Makes one skeleton sprite from generated JSON and atlas text, then times two ways of posing and
// drawing 200 copies of it. Both benchmarks get the sprite from the same function, whose first
// call also brings up the graphics device. They place the copies on the same grid and flush the
// vertex batch inside each iteration, so the flush is part of both times.
constexpr int kBones = 30, kInstances = 200;

// The names tie the parts together: slot s3 hangs on bone b3 and shows attachment r, which the
// default skin defines for each slot and the atlas holds as its one region. Renaming r means
// changing it in all three places.
std::string Json()
{
    std::string json = R"({"bones":[{"name":"b0"})";
    for (int i = 1; i < kBones; ++i)
        json += R"(,{"name":"b)" + std::to_string(i) + R"(","parent":"b)" + std::to_string(i - 1) + R"(","length":4,"x":4})";
    json += R"(],"slots":[)";
    for (int i = 0; i < kBones; ++i)
        json += std::string(i ? "," : "") + R"({"name":"s)" + std::to_string(i) + R"(","bone":"b)" + std::to_string(i) +
                R"(","attachment":"r"})";
    json += R"(],"skins":{"default":{)";
    for (int i = 0; i < kBones; ++i)
        json += std::string(i ? "," : "") + R"("s)" + std::to_string(i) + R"(":{"r":{"width":8,"height":8}})";
    json += R"(}},"animations":{"walk":{"bones":{)";
    for (int i = 0; i < kBones; ++i)
        json += std::string(i ? "," : "") + R"("b)" + std::to_string(i) +
                R"(":{"rotate":[{"time":0,"angle":0},{"time":0.5,"angle":8},{"time":1,"angle":0}]})";
    // Closes, from the inside out, the bones, the walk animation, the animations and the whole
    // document.
    json += "}}}}";
    return json;
}

const char* kAtlas = "\np.png\nsize: 8,8\nformat: RGBA8888\nfilter: Nearest,Nearest\nrepeat: none\nr\n  rotate: false\n"
                     "  xy: 0, 0\n  size: 8, 8\n  orig: 8, 8\n  offset: 0, 0\n  index: -1\n";

// The static's initialiser runs on the first call only, so whichever benchmark comes first pays
// for the setup, outside its timed loop. The sprite is kept until the process ends, and a failed
// setup aborts the run.
CSkeletonSprite& Sprite()
{
    static CSkeletonSprite* sprite = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (!Graphics_Init(256, 256, 0)) std::abort();
        skel::SetHostHooks(Skeleton_HostHooks());
        std::string json = Json(), atlas = kAtlas;
        // Each text is scrambled in place, which keeps its length, and only then joined:
        // CreateFromData takes one block and the two lengths that divide it.
        SkeletonText_Scramble(reinterpret_cast<uint8_t*>(json.data()), json.size());
        SkeletonText_Scramble(reinterpret_cast<uint8_t*>(atlas.data()), atlas.size());
        std::string block = json + atlas;
        auto* made = new CSkeletonSprite();
        if (!made->CreateFromData(reinterpret_cast<const uint8_t*>(block.data()), json.size(), atlas.size(), 0, 8, 8))
            std::abort();
        return made;
    }();
    return *sprite;
}

// 24 bytes without padding (12 of position, 4 of colour, 8 of texture coordinates), the vertex
// size passed to GR_AllocVerts below; the two must change together.
struct Vertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
};

void BM_Wrapper(benchmark::State& bench)
{
    CSkeletonSprite& sprite = Sprite();
    std::vector<std::unique_ptr<CSkeletonInstance>> states;
    for (int i = 0; i < kInstances; ++i) states.push_back(std::make_unique<CSkeletonInstance>(sprite.data));
    int32_t frame = 0;
    for (auto _ : bench) {
        // Counted up before posing, so no instance is given the same frame number twice.
        ++frame;
        for (int i = 0; i < kInstances; ++i) {
            // A grid 20 wide with 10 pixels between places: instance 45 stands at x = 50, y = 20.
            states[size_t(i)]->Pose(frame, float(i % 20) * 10, float(i / 20) * 10, 1, 1, 0);
            CSkeletonSprite::DrawSkeleton(*states[size_t(i)]->skeleton, 0xFFFFFF, 1);
        }
        GraphicsFlush();
    }
}
BENCHMARK(BM_Wrapper)->Unit(benchmark::kMicrosecond);

// Baseline: the runtime's own update, apply, world transform and region corners into the same batch.
void BM_RuntimeDirect(benchmark::State& bench)
{
    CSkeletonSprite& sprite = Sprite();
    // Members are destroyed in reverse order, so the state goes before the data it was built on.
    struct One {
        std::unique_ptr<skel::Skeleton> skeleton;
        std::unique_ptr<skel::AnimationStateData> data;
        std::unique_ptr<skel::AnimationState> state;
    };
    std::vector<One> all(kInstances);
    for (int i = 0; i < kInstances; ++i) {
        One& o = all[size_t(i)];
        o.skeleton = std::make_unique<skel::Skeleton>(*sprite.data);
        // Gives each slot its region r. The walk animation keys bones only, so the attachment is
        // still there when the draw loop reads it.
        o.skeleton->SetSlotsToSetupPose();
        o.skeleton->x = float(i % 20) * 10, o.skeleton->y = float(i / 20) * 10;
        o.data = std::make_unique<skel::AnimationStateData>(*sprite.data);
        o.state = std::make_unique<skel::AnimationState>(*o.data);
        o.state->SetAnimationByName(0, "walk", true);
    }
    // A static setting of the runtime, so it reaches every skeleton and not just the ones made
    // here.
    skel::Bone::SetYDown(true);
    DeviceTexture* texture = nullptr;
    for (auto _ : bench) {
        for (One& o : all) {
            o.state->Update(1.0f / 30);
            o.state->Apply(*o.skeleton);
            o.skeleton->UpdateWorldTransform();
            for (const skel::Slot* slot : o.skeleton->drawOrder) {
                // The cast holds because the JSON defines nothing but regions.
                auto* region = static_cast<const skel::RegionAttachment*>(slot->attachment);
                float c[8];
                region->ComputeWorldVertices(*slot->bone, c);
                auto* v = static_cast<Vertex*>(GR_AllocVerts(PR_TRIANGLELIST, texture, 24, 6));
                // The corners lie in c as four x, y pairs. Corners 1, 2, 3 and 3, 0, 1 make two
                // triangles sharing the edge from 1 to 3; at k = 4 corner 0 is taken, from c[0],
                // c[1] and uvs[0], uvs[1].
                static const int kOrder[6] = {1, 2, 3, 3, 0, 1};
                for (int k = 0; k < 6; ++k)
                    v[k] = {c[2 * kOrder[k]], c[2 * kOrder[k] + 1], 0, 0xFFFFFFFFu, region->uvs[2 * kOrder[k]],
                            region->uvs[2 * kOrder[k] + 1]};
            }
        }
        GraphicsFlush();
    }
}
BENCHMARK(BM_RuntimeDirect)->Unit(benchmark::kMicrosecond);

} // namespace
