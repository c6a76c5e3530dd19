// Skeleton states of instances: frame timing (L = rate x duration), the animation-update and animation-end
// events, tracks mixed together, bone maps, bounding boxes from the polygons and point collisions, and the
// skeleton built-ins through the call gate.
#include "tests/assets/SkeletonWorld.h"
#include "tests/core/CallByName.h"
#include "tests/instance/events/EventTestSupport.h"

#include "runner/assets/SkeletonDrawing.h"
#include "runner/assets/SkeletonSprite.h"
#include "runner/assets/builtins/SkeletonBuiltins.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSServices.h"
#include "runner/instance/CollisionTests.h"
#include "runner/instance/InstanceSkeleton.h"
#include "runner/shapes/PreciseCollision.h"
#include "runner/shapes/SkeletonInstance.h"
#include "runner/shell/loop/GameStep.h"

#include <cmath>

using namespace skeletontest;

namespace {

TEST_F(SkeletonWorld, FramesAdvanceTheStateByOneFrameOfTheLoop)
{
    CInstance* a = Create(0, 50, 50);
    CSkeletonInstance* s = a->GetSkeletonAnimation();
    ASSERT_NE(s, nullptr);
    // 30 frames a second, walk lasts 1 s: L = 30, and arm turns 3 degrees a frame.
    EXPECT_EQ(a->GetImageNumber(), 30);
    struct Step {
        int32_t frame;
        float rotation;
    } steps[] = {{8, 24}, {10, 30}, {29, 87}, {2, 6}, {2, 6}};
    for (const Step& step : steps) {
        s->Pose(step.frame, 50, 50, 1, 1, 0);
        EXPECT_NEAR(Rotation(s, "arm"), step.rotation, 0.01) << "frame " << step.frame;
    }
    // Another track mixes in: idle moves arm in x while walk still turns it.
    EXPECT_TRUE(s->SetAnimationTrack("idle", 1));
    s->Pose(17, 50, 50, 1, 1, 0); // 15 frames on: 0.5 s
    EXPECT_NEAR(s->skeleton->FindBone("arm")->x, 5, 0.01);
    EXPECT_NEAR(Rotation(s, "arm"), 51, 0.01);
    EXPECT_EQ(s->GetAnimationName(1), "idle");
    EXPECT_EQ(s->GetAnimationName(0), "walk");
    // A name that names no animation changes nothing.
    EXPECT_FALSE(s->SetAnimation("run"));
    EXPECT_EQ(s->GetAnimationName(0), "walk");
}

TEST_F(SkeletonWorld, AnimationUpdateOncePerPoseAndAnimationEndAtEachLoop)
{
    int updates = 0, ends = 0;
    On(object_, EVENT_OTHER, OTHER_ANIMATION_UPDATE, [&](CInstance*, CInstance*) { ++updates; });
    On(object_, EVENT_OTHER, OTHER_ANIMATION_END, [&](CInstance*, CInstance*) { ++ends; });
    CInstance* a = Create(0, 50, 50);
    CSkeletonInstance* s = a->GetSkeletonAnimation();
    for (int frame = 0; frame < 65; ++frame) {
        MainLoop_AdvanceImageIndex(a);
        Skeleton_PoseForDrawing(a, *s, int32_t(a->image_index), a->x, a->y, 1, 1, 0);
    }
    EXPECT_EQ(updates, 65);
    EXPECT_EQ(ends, 2); // after frames 30 and 60
    // image_speed 0 freezes the frame, and so the pose.
    a->image_speed = 0;
    float before = Rotation(s, "arm");
    for (int i = 0; i < 5; ++i) {
        MainLoop_AdvanceImageIndex(a);
        Skeleton_PoseForDrawing(a, *s, int32_t(a->image_index), a->x, a->y, 1, 1, 0);
    }
    EXPECT_EQ(Rotation(s, "arm"), before);
}

TEST_F(SkeletonWorld, BoneMapsWithWorldValuesFromTheInstancePose)
{
    CInstance* a = Create(0, 50, 50);
    CSkeletonInstance* s = a->GetSkeletonAnimation();
    s->Pose(10, 50, 50, -2, 3, 0); // arm at 30 degrees, mirrored in x
    s->skeleton->UpdateWorldTransform();
    int32_t map = DS_CreateMap();
    ASSERT_TRUE(s->GetBoneState("arm", map));
    CDS_Map* m = DS_GetMap(map);
    auto real = [&](const char* key) {
        ScriptValue k = Value_MakeUndefined();
        Value_InitString(&k, key);
        MapEntry* e = m->Find(&k);
        Value_Free(&k);
        return e ? e->value.real : NAN;
    };
    EXPECT_NEAR(real("angle"), 30, 0.01);
    EXPECT_NEAR(real("worldScaleX"), 2, 0.01);
    EXPECT_NEAR(real("worldScaleY"), 3, 0.01);
    for (const char* key : {"x", "y", "xscale", "yscale", "worldX", "worldY", "worldAngle"}) EXPECT_FALSE(std::isnan(real(key))) << key;
    ScriptValue parentKey = Value_MakeUndefined();
    Value_InitString(&parentKey, "parent");
    MapEntry* parent = m->Find(&parentKey);
    ASSERT_NE(parent, nullptr);
    EXPECT_STREQ(Value_GetStringText(&parent->value), "root");
    // The root has no parent entry in its setup data.
    int32_t rootMap = DS_CreateMap();
    ASSERT_TRUE(s->GetBoneData("root", rootMap));
    EXPECT_EQ(DS_GetMap(rootMap)->Find(&parentKey), nullptr);
    Value_Free(&parentKey);
    EXPECT_FALSE(s->GetBoneData("root", rootMap + 50));
}

TEST_F(SkeletonWorld, BoxFromPolygonsAndPointsInsideThePolygonOnly)
{
    CInstance* a = Create(0, 50, 50);
    CSkeletonInstance* s = a->GetSkeletonAnimation();
    SkeletonRect r;
    // Never posed: no polygons yet.
    EXPECT_FALSE(s->GetBoundingBox(&r, 0, 50, 50, 1, 1, 0));
    s->Pose(0, 50, 50, 1, 1, 0);
    a->Compute_BoundingBox(true);
    EXPECT_EQ(a->bboxLeft, 40);
    EXPECT_EQ(a->bboxTop, 40);
    EXPECT_EQ(a->bboxRight, 60);
    EXPECT_EQ(a->bboxBottom, 60);
    // The triangle's right angle is at the bottom-left (y grows downward): (45, 55) inside, (55, 45) not.
    EXPECT_TRUE(a->CollisionPoint(45, 55, true));
    EXPECT_FALSE(a->CollisionPoint(55, 45, true));
    EXPECT_TRUE(a->CollisionPoint(55, 45, false)); // the box alone
    EXPECT_FALSE(a->CollisionPoint(70, 70, true));
    // Segments and rectangles: through the triangle, or only through the empty corner of the box.
    EXPECT_TRUE(a->CollisionLine(42, 58, 48, 52, true));
    EXPECT_FALSE(a->CollisionLine(55, 42, 58, 45, true));
    EXPECT_TRUE(a->CollisionRectangle(44, 54, 46, 56, true)); // inside: its diagonal lies in the polygon
    EXPECT_FALSE(a->CollisionRectangle(54, 42, 58, 46, true));
    EXPECT_TRUE(a->CollisionRectangle(30, 30, 70, 70, true)); // holding the whole triangle
    // A new sprite frees the state; a bitmap sprite makes none.
    a->SetSpriteIndex(2);
    EXPECT_EQ(a->GetSkeletonAnimation(), nullptr);
}

} // namespace

namespace {


ScriptValue Call(const char* name, std::vector<ScriptValue> args, CInstance* self)
{
    static bool registered = [] {
        Skeleton_RegisterBuiltins();
        return true;
    }();
    (void)registered;
    return CallBuiltinByName(name, std::move(args), self, self);
}
double RealOf(const char* name, std::vector<ScriptValue> args, CInstance* self)
{
    return RealResult(Call(name, std::move(args), self));
}
std::string TextOf(const char* name, std::vector<ScriptValue> args, CInstance* self)
{
    ScriptValue r = Call(name, std::move(args), self);
    std::string out = r.Kind() == VALUE_STRING ? Value_GetStringText(&r) : "<not a string>";
    Value_Free(&r);
    return out;
}

TEST_F(SkeletonWorld, BuiltinsOnInstancesWithAndWithoutSkeletons)
{
    CInstance* skel = Create(0, 50, 50);
    CInstance* plain = Create(1, 50, 50);
    plain->image_index = 3;
    skel->image_index = 7;
    // Without a state: the default results, image_index kept.
    struct Case {
        const char* name;
        double expected;
    } without[] = {{"skeleton_animation_set", 0},  {"skeleton_animation_set_ext", -1}, {"skeleton_animation_mix", -1},
                   {"skeleton_skin_set", -1},      {"skeleton_attachment_set", -1},    {"skeleton_attachment_create", -1},
                   {"skeleton_collision_draw_set", -1}, {"skeleton_bone_data_get", -1}, {"skeleton_bone_state_set", -1},
                   {"skeleton_animation_get_duration", 0}, {"skeleton_animation_clear", 0}};
    for (const Case& c : without) EXPECT_EQ(RealOf(c.name, {S("walk")}, plain), c.expected) << c.name;
    EXPECT_EQ(plain->image_index, 3);
    EXPECT_EQ(TextOf("skeleton_animation_get", {}, plain), "");
    // With one.
    EXPECT_EQ(RealOf("skeleton_animation_set", {S("idle")}, skel), 1);
    EXPECT_EQ(skel->image_index, 0);
    EXPECT_EQ(TextOf("skeleton_animation_get", {}, skel), "idle");
    EXPECT_EQ(TextOf("skeleton_animation_get_ext", {N(-1)}, skel), "");
    EXPECT_EQ(TextOf("skeleton_animation_get_ext", {N(0)}, skel), "idle");
    EXPECT_EQ(RealOf("skeleton_animation_get_duration", {S("idle")}, skel), 2);
    {
        assettest::ConsoleCapture console;
        EXPECT_EQ(RealOf("skeleton_animation_get_duration", {S("run")}, skel), 0);
        EXPECT_NE(console.text.find("WARNING: Could not find animation \"run\""), std::string::npos);
    }
    // Registered with fewer arguments than they read: only what was passed counts.
    EXPECT_EQ(RealOf("skeleton_skin_set", {S("alt")}, skel), 1);
    EXPECT_EQ(TextOf("skeleton_skin_get", {}, skel), "alt");
    EXPECT_EQ(RealOf("skeleton_attachment_create", {S("box")}, skel), -1); // no sprite argument passed
    EXPECT_EQ(RealOf("skeleton_attachment_create", {S("box"), N(2), N(0), N(0), N(0), N(1), N(1), N(0)}, skel), 1);
    EXPECT_EQ(RealOf("skeleton_attachment_set", {S("body"), N(99)}, skel), 1); // no such sprite: emptied
    EXPECT_EQ(TextOf("skeleton_attachment_get", {S("body")}, skel), "");
    EXPECT_EQ(RealOf("skeleton_attachment_set", {S("body"), S("body")}, skel), 1);
    EXPECT_EQ(TextOf("skeleton_attachment_get", {S("body")}, skel), "body");
    EXPECT_EQ(RealOf("skeleton_attachment_set", {S("nowhere"), S("hit")}, skel), 1); // no such slot: unchanged
    EXPECT_EQ(TextOf("skeleton_attachment_get", {S("body")}, skel), "body");
    // Bone maps: a missing map or bone gives 0.
    int32_t map = DS_CreateMap();
    EXPECT_EQ(RealOf("skeleton_bone_data_get", {S("arm"), N(map)}, skel), 1);
    EXPECT_EQ(RealOf("skeleton_bone_data_get", {S("arm"), N(map + 7)}, skel), 0);
    EXPECT_EQ(RealOf("skeleton_bone_state_get", {S("leg"), N(map)}, skel), 0);
}

TEST_F(SkeletonWorld, ListingBuiltins)
{
    int32_t list = DS_CreateList();
    EXPECT_EQ(RealOf("skeleton_slot_data", {N(0), N(list)}, nullptr), -1);
    CDS_List* l = DS_GetList(list);
    ASSERT_EQ(l->Size(), 3);
    std::vector<std::string> attachments;
    for (int i = 0; i < 3; ++i) {
        CDS_Map* m = DS_GetMap(int32_t(l->GetItem(i)->real));
        ASSERT_NE(m, nullptr);
        ScriptValue key = S("attachment");
        attachments.push_back(Value_GetStringText(&m->Find(&key)->value));
        Value_Free(&key);
    }
    EXPECT_EQ(attachments, (std::vector<std::string>{"body", "hit", "(none)"}));
    int32_t names = DS_CreateList();
    RealOf("skeleton_animation_list", {N(0), N(names)}, nullptr);
    RealOf("skeleton_skin_list", {N(0), N(names)}, nullptr);
    EXPECT_EQ(DS_GetList(names)->Size(), 4); // walk, idle, default, alt
    struct Case {
        const char* name;
        double sprite, list;
        const char* message;
    } bad[] = {{"skeleton_animation_list", 2, double(names), "skeleton_animation_list: Sprite is not a Skeleton"},
               {"skeleton_skin_list", 1, double(names), "skeleton_skin_list: Sprite is not a Skeleton"},
               {"skeleton_slot_data", 2, double(names), "skeleton_slot_map: Sprite is not a Skeleton"},
               {"skeleton_animation_list", 0, 99, "Data structure with index does not exist."},
               {"skeleton_slot_data", 0, 99, "Data structure with index does not exist."}};
    for (const Case& c : bad) {
        g_Core.errorDisplay.lastError.clear();
        RealOf(c.name, {N(c.sprite), N(c.list)}, nullptr);
        EXPECT_NE(g_Core.errorDisplay.lastError.find(c.message), std::string::npos) << c.name << ": " << g_Core.errorDisplay.lastError;
    }
    EXPECT_EQ(DS_GetList(names)->Size(), 4);
}

} // namespace
