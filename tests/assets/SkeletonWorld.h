// The skeleton instance tests' world: the skeleton file's sprites loaded, the skeleton up-calls of the
// instance library filled as the wiring step fills them, object 0 with the skeleton sprite and object 1
// with the bitmap sprite.
#pragma once
#include "tests/assets/SkeletonFixture.h"
#include "tests/instance/events/EventTestSupport.h"

#include "runner/assets/SkeletonDrawing.h"
#include "runner/assets/SkeletonSprite.h"
#include "runner/shapes/PreciseCollision.h"
#include "runner/shapes/SkeletonInstance.h"

namespace skeletontest {

class SkeletonWorld : public EventWorld {
protected:
    void SetUp() override
    {
        EventWorld::SetUp();
        skel::SetHostHooks(Skeleton_HostHooks()); // as the wiring step does
        file_ = SkeletonFile();
        {
            assettest::ConsoleCapture quiet;
            ASSERT_TRUE(assettest::LoadAssetChunks(file_));
        }
        object_ = AddObject(0, -1, 0, 0);
        plain_ = AddObject(1, -1, 0, 2);
    }
    void TearDown() override
    {
        EventWorld::TearDown();
        Sprite_FreeAll();
        TexturePage_Reset();
    }
    static float Rotation(CSkeletonInstance* s, const char* bone) { return s->skeleton->FindBone(bone)->rotation; }
    std::vector<uint8_t> file_;
    CObject* object_ = nullptr;
    CObject* plain_ = nullptr;
};

} // namespace skeletontest
