// Cost of one frame of a 50-bone skeleton with 3 tracks: update, apply and world transforms.
#include "platform/skeleton/SkeletonRuntime.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

// Writes a skeleton description as JSON text, parses it once, then times only the work of a frame:
// three looping animations, on tracks 0 to 2, are advanced and applied to one skeleton, whose
// world transforms are then worked out. The skeleton and the animation state are built on the
// parsed data, which stays alive until the run ends.
constexpr int kBones = 50;

// A chain of bones; each animation keys every bone's rotation, translation and scale with eased curves.
std::string ChainJson()
{
    std::string json = R"({"bones":[{"name":"b0"})";
    for (int i = 1; i < kBones; ++i)
        json += R"(,{"name":"b)" + std::to_string(i) + R"(","parent":"b)" + std::to_string(i - 1) +
                R"(","length":10,"x":10})";
    json += R"(],"animations":{)";
    const char* names[] = {"walk", "wave", "breathe"};
    for (int a = 0; a < 3; ++a) {
        json += std::string(a ? "," : "") + "\"" + names[a] + "\":{\"bones\":{";
        for (int i = 0; i < kBones; ++i) {
            // This also closes the keyframe's brace, so a key without a curve, such as the last of
            // a timeline, closes its own.
            const std::string key = R"(,"curve":[0.25,0,0.75,1]})";
            json += std::string(i ? "," : "") + "\"b" + std::to_string(i) + "\":{";
            json += R"("rotate":[{"time":0,"angle":0)" + key + R"(,{"time":0.5,"angle":)" + std::to_string(5 + a) +
                    key + R"(,{"time":1,"angle":0}],)";
            json += R"("translate":[{"time":0,"x":0,"y":0},{"time":0.7,"x":1,"y":2},{"time":1,"x":0,"y":0}],)";
            json += R"("scale":[{"time":0,"x":1,"y":1},{"time":1,"x":1.1,"y":0.9}]})";
        }
        json += "}}";
    }
    json += "}}";
    return json;
}

void BM_SkeletonFrame(benchmark::State& bench)
{
    skel::Atlas atlas;
    skel::SkeletonJson reader(atlas);
    auto data = reader.ReadSkeletonData(ChainJson());
    if (!data) {
        bench.SkipWithError(reader.Error().c_str());
        return;
    }
    skel::Skeleton skeleton(*data);
    skel::AnimationStateData stateData(*data);
    skel::AnimationState state(stateData);
    // An empty listener, so an event reported inside the timed loop does no work of its own.
    state.listener = [](skel::AnimationState&, int, skel::EventType, const skel::Event*, int) {};
    state.SetAnimationByName(0, "walk", true);
    state.SetAnimationByName(1, "wave", true);
    state.SetAnimationByName(2, "breathe", true);
    for (auto _ : bench) {
        // A fixed step: the animations last one second, so they loop about every 60 iterations
        // whatever the machine's speed.
        state.Update(1.0f / 60);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        // The last bone ends the parent chain, so its position depends on every bone before it.
        benchmark::DoNotOptimize(skeleton.bones.back().worldX);
    }
}
BENCHMARK(BM_SkeletonFrame)->Unit(benchmark::kMicrosecond);

} // namespace
