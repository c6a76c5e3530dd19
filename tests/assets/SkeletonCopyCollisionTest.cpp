// Skeleton states against ellipses and other instances (skeletons and sprites) through the instance
// collision tests; a copied instance taking over the state and its pose; states outliving their sprite.
#include "tests/assets/SkeletonWorld.h"

#include "runner/assets/Sprite.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSServices.h"
#include "runner/instance/CollisionTests.h"

#include <memory>

using namespace skeletontest;

namespace {

class SkeletonShapes : public SkeletonWorld {
protected:
    // An instance of object 0 (the skeleton) or 1 (the 16 x 16 bitmap) with its state posed and its box
    // taken: the triangle's box is 20 x 20 about the position, its right angle at the bottom left.
    CInstance* Placed(int32_t object, float x, float y, float scale = 1)
    {
        CInstance* instance = Create(object, x, y);
        instance->image_xscale = instance->image_yscale = scale;
        if (CSkeletonInstance* s = instance->GetSkeletonAnimation()) s->Pose(0, x, y, scale, scale, 0);
        instance->Compute_BoundingBox(true);
        return instance;
    }
};

TEST_F(SkeletonShapes, EllipsesMeetThePolygonsNotTheBox)
{
    CInstance* a = Placed(0, 50, 50); // triangle (40, 40), (40, 60), (60, 60)
    ASSERT_EQ(a->bboxLeft, 40);
    struct Case {
        float x1, y1, x2, y2;
        bool precise, hit;
    } cases[] = {
        {40, 52, 48, 60, true, true},   // inside the triangle
        {52, 40, 60, 48, true, false},  // the empty half of the box
        {52, 40, 60, 48, false, true},  // which the box alone meets
        {60, 48, 52, 40, true, false},  // the same corners given the other way round
        {80, 80, 90, 90, true, false},  // away from the box
    };
    for (const Case& c : cases)
        EXPECT_EQ(a->CollisionEllipse(c.x1, c.y1, c.x2, c.y2, c.precise), c.hit)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " precise " << c.precise;
}

TEST_F(SkeletonShapes, InstancesMeetThroughTheSkeletonsPolygonsAndTheSpritesPixels)
{
    CInstance* a = Placed(0, 50, 50);
    struct Case {
        int32_t object;
        float x, y, scale;
        bool hit;
        const char* what;
    } cases[] = {
        {0, 70, 30, 1, false, "boxes touch at a corner the triangles leave empty"},
        {0, 55, 55, 1, true, "triangles crossing"},
        {0, 46, 56, 0.2f, true, "a small triangle wholly inside, crossing no edge"},
        {1, 52, 40, 1, true, "a sprite's pixels over the triangle"},
        {1, 56, 40, 1, false, "a sprite over the empty half only"},
    };
    for (const Case& c : cases) {
        CInstance* b = Placed(c.object, c.x, c.y, c.scale);
        EXPECT_EQ(Collision_Instance(a, b, true), c.hit) << c.what;
        EXPECT_EQ(Collision_Instance(b, a, true), c.hit) << c.what << ", asked the other way";
        EXPECT_TRUE(Collision_Instance(a, b, false)) << c.what << ", boxes only";
    }
}

TEST_F(SkeletonShapes, ACopiedInstanceTakesOverTheStateAndItsPose)
{
    CInstance* a = Create(0, 50, 50);
    CSkeletonInstance* s = a->GetSkeletonAnimation();
    ASSERT_NE(s, nullptr);
    s->SetSkin("alt");
    s->AttachRegion("box", "page", 5, 16, 16, 16, 16, 0, 0, 1, 1, 2, 3, 0.5f, 0.5f, 10);
    s->SetAttachment("body", "box");
    s->SetMix("walk", "idle", 0.25f);
    s->showCollision = true;
    s->Pose(10, 50, 50, -1, 1, 0); // walk: the arm at 30 degrees, mirrored

    CInstance* b = Create(0, 0, 0);
    b->CopyFrom(*a, false);
    CSkeletonInstance* t = b->GetSkeletonAnimation();
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t, s);
    EXPECT_EQ(t->posedFrame, 10);
    EXPECT_NEAR(Rotation(t, "arm"), 30, 0.01);
    EXPECT_EQ(t->skeleton->x, 50);
    EXPECT_TRUE(t->skeleton->flipX);
    EXPECT_EQ(t->GetAnimationName(0), "walk");
    EXPECT_EQ(t->GetSkinName(), "alt");
    EXPECT_EQ(t->GetAttachmentName("body"), "box");
    ASSERT_EQ(t->attachments.size(), 1u);
    EXPECT_NE(t->attachments[0].get(), s->attachments[0].get()) << "its own run-time attachment";
    EXPECT_EQ(t->attachments[0]->scaleX, 0.5f);
    EXPECT_EQ(t->attachments[0]->rotation, 10);
    EXPECT_TRUE(t->showCollision);
    EXPECT_FLOAT_EQ(t->stateData->GetMix(t->data->FindAnimation("walk"), t->data->FindAnimation("idle")), 0.25f);
    EXPECT_FALSE(t->bounds->polygons.empty()) << "posed";

    // The copy goes on from the copied pose and is independent of its source.
    t->Pose(12, 50, 50, -1, 1, 0);
    EXPECT_NEAR(Rotation(t, "arm"), 36, 0.01);
    EXPECT_NEAR(Rotation(s, "arm"), 30, 0.01);
    a->FreeSkeleton();
    t->Pose(14, 50, 50, -1, 1, 0);
    EXPECT_NEAR(Rotation(t, "arm"), 42, 0.01);
}

TEST_F(SkeletonShapes, StatesOutliveTheirSpriteDeletedOrReread)
{
    CInstance* a = Create(0, 50, 50);
    CInstance* b = Create(0, 80, 50);
    CSkeletonInstance* s = a->GetSkeletonAnimation();
    ASSERT_NE(b->GetSkeletonAnimation(), nullptr);
    std::weak_ptr<skel::SkeletonData> held = s->data;
    s->Pose(3, 50, 50, 1, 1, 0);

    // Read again in place (a failed read frees what the sprite had), then deleted.
    CSkeletonSprite* sprite = Sprite_Get(0)->skeleton.get();
    EXPECT_FALSE(sprite->CreateFromFile("no_such_skeleton.json"));
    EXPECT_FALSE(sprite->IsValid());
    ASSERT_TRUE(Sprite_Delete(0));
    EXPECT_FALSE(held.expired()) << "the states still hold the data";

    s->Pose(12, 50, 50, 1, 1, 0);
    EXPECT_NEAR(Rotation(s, "arm"), 36, 0.01);
    EXPECT_TRUE(s->SetAnimation("idle"));
    SkeletonRect box;
    EXPECT_TRUE(s->GetBoundingBox(&box, 12, 50, 50, 1, 1, 0));
    int32_t map = DS_CreateMap();
    EXPECT_TRUE(s->GetBoneState("arm", map));
    CInstance* c = Create(1, 0, 0);
    c->CopyFrom(*a, false);
    ASSERT_NE(c->skeleton, nullptr);

    a->FreeSkeleton();
    b->FreeSkeleton();
    EXPECT_FALSE(held.expired()) << "the copy holds it too";
    c->skeleton->Pose(20, 0, 0, 1, 1, 0);
    c->FreeSkeleton();
    EXPECT_TRUE(held.expired()) << "the last state lets it go";
    DS_ResetAll();
}

} // namespace
