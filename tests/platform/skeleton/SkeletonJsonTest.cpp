// Skeleton JSON reading: the data the arm fixture holds, and malformed or wrongly typed files.
#include "ArmFixture.h"

#include "platform/skeleton/BoundingBoxAttachment.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/SkinnedMeshAttachment.h"

using namespace skel;
using skel_test::ArmTest;
using skel_test::ReadData;

namespace {

// Order is part of the data: skins look up attachments by slot index and bones are addressed by
// index in skinned meshes, so the reader must keep the sequence of the file.
TEST_F(ArmTest, ReadsBonesSlotsSkinsEventsAndAnimationsInFileOrder)
{
    ASSERT_EQ(data->bones.size(), 4u);
    EXPECT_EQ(data->bones[0]->parent, nullptr);
    // Parents are linked by address to bones of the same skeleton data, and a root has a null
    // parent.
    EXPECT_EQ(data->FindBone("lower")->parent, data->FindBone("upper"));
    EXPECT_FLOAT_EQ(data->FindBone("lower")->x, 100);
    EXPECT_FLOAT_EQ(data->FindBone("lower")->length, 50);
    EXPECT_FALSE(data->FindBone("free")->inheritRotation);
    EXPECT_FALSE(data->FindBone("free")->inheritScale);
    EXPECT_TRUE(data->FindBone("upper")->inheritRotation);
    EXPECT_FLOAT_EQ(data->FindBone("upper")->scaleX, 1);

    ASSERT_EQ(data->slots.size(), 5u);
    const SlotData& lower = *data->FindSlot("lowerSlot");
    EXPECT_EQ(lower.boneData, data->FindBone("lower"));
    EXPECT_FLOAT_EQ(lower.r, 1);
    EXPECT_NEAR(lower.g, 128.0f / 255, 1e-6);
    EXPECT_FLOAT_EQ(lower.b, 0);
    EXPECT_EQ(lower.attachmentName, "lower");
    EXPECT_EQ(data->FindSlotIndex("meshSlot"), 3);
    EXPECT_EQ(data->FindSlotIndex("nope"), -1);

    ASSERT_EQ(data->skins.size(), 2u);
    // The default skin is also an ordinary entry of the skin list; defaultSkin merely points at
    // it.
    EXPECT_EQ(data->defaultSkin, data->skins[0].get());
    EXPECT_EQ(data->skins[1]->name, "red");

    const EventData& step = *data->FindEvent("step");
    EXPECT_EQ(step.intValue, 3);
    EXPECT_FLOAT_EQ(step.floatValue, 0.5f);
    EXPECT_EQ(step.stringValue, "hi");

    // Animations are members of a JSON object, so their order survives only if the parser keeps
    // members as written. A sorted container would put "curves" first.
    const char* names[] = {"raise", "left", "right", "swap", "curves"};
    ASSERT_EQ(data->animations.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(data->animations[i]->name, names[i]);
    // This length is what makes an update of 0.5 seconds land half way through "raise" in the
    // posing tests.
    EXPECT_FLOAT_EQ(data->FindAnimation("raise")->duration, 1);
    EXPECT_FLOAT_EQ(data->FindAnimation("curves")->duration, 2);
    EXPECT_EQ(data->FindAnimation("nope"), nullptr);
}

// Separates three things that are easily mixed up: the name an attachment has in its skin, the
// path that selects an atlas region, and the region its renderer pointer refers to.
TEST_F(ArmTest, AttachmentsComeFromTheAtlasRegionsTheyName)
{
    // The dynamic_cast checks that the reader built the right class, and the assertion after it
    // guards the accesses that follow. The first argument is the slot index.
    auto* lower2 = dynamic_cast<RegionAttachment*>(data->defaultSkin->GetAttachment(1, "lower2"));
    ASSERT_TRUE(lower2);
    EXPECT_EQ(lower2->name, "lower2");
    // The path differs from the name, and the region is found by the path.
    EXPECT_EQ(lower2->path, "upper");
    EXPECT_EQ(lower2->rendererObject, atlas->FindRegion("upper"));

    auto* hit = dynamic_cast<BoundingBoxAttachment*>(data->defaultSkin->GetAttachment(2, "hit"));
    ASSERT_TRUE(hit);
    // Eight numbers are four x, y corners.
    EXPECT_EQ(hit->vertices.size(), 8u);

    auto* skinned = dynamic_cast<SkinnedMeshAttachment*>(data->defaultSkin->GetAttachment(4, "skinned"));
    ASSERT_TRUE(skinned);
    // A flat list with a bone count before each vertex's bone indexes. It reads as 2 bones (1 and
    // 2), then 1 bone (1), then 1 bone (2), for three vertices.
    EXPECT_EQ(skinned->bones, (std::vector<int>{2, 1, 2, 1, 1, 1, 2}));
    // Each influence stores x, y and weight, so 2 + 1 + 1 = 4 influences take 12 numbers.
    EXPECT_EQ(skinned->weights.size(), 12u);
    EXPECT_EQ(skinned->hullLength, 3);

    auto* red = dynamic_cast<RegionAttachment*>(data->FindSkin("red")->GetAttachment(0, "upper"));
    ASSERT_TRUE(red);
    // The red skin reuses the name "upper" for a different region, which is how changing skins
    // changes the picture without touching the slot's setup data.
    EXPECT_EQ(red->rendererObject, atlas->FindRegion("lower"));
    EXPECT_FLOAT_EQ(red->g, 0);
    EXPECT_EQ(data->defaultSkin->GetAttachment(0, "lower"), nullptr); // keyed by slot as well as name
}

// Lengths in the file are multiplied while reading: the position 100 becomes 200, the bone length
// 50 becomes 100, and the box corner -10 becomes -20.
TEST_F(ArmTest, ScaleAppliesToPositionsAndVertices)
{
    SkeletonJson json(*atlas);
    // Must be set before the read, because the factor is applied to values as they are parsed.
    json.scale = 2;
    auto scaled = json.ReadSkeletonData(ReadData("arm.json"));
    ASSERT_TRUE(scaled) << json.Error();
    EXPECT_FLOAT_EQ(scaled->FindBone("lower")->x, 200);
    EXPECT_FLOAT_EQ(scaled->FindBone("lower")->length, 100);
    auto* hit = static_cast<BoundingBoxAttachment*>(scaled->defaultSkin->GetAttachment(2, "hit"));
    EXPECT_FLOAT_EQ(hit->vertices[0], -20);
}

// A missing file must give no data and an error that names it, the same contract as for bad text.
TEST_F(ArmTest, ReadsFromFileThroughTheHost)
{
    SkeletonJson json(*atlas);
    EXPECT_TRUE(json.ReadSkeletonDataFile(skel_test::DataPath("arm.json")));
    EXPECT_FALSE(json.ReadSkeletonDataFile(skel_test::DataPath("none.json")));
    EXPECT_NE(json.Error().find("none.json"), std::string::npos);
}

// A skeleton with one bone and slot, with `extra` spliced into its top-level object.
std::string Tiny(const std::string& extra)
{
    // The text in extra goes right after the slots array, so it must be empty or begin with a
    // comma. The closing brace is added here, which is why callers never supply it.
    return R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root"}])" + extra + "}";
}

// Each row breaks one rule, and reading must fail with null and a message that names the problem.
// The rows move from raw syntax through bones, slots and skins to animations. Bones resolve a
// parent only among those already read, so a child listed before its parent is an error too.
TEST_F(ArmTest, MalformedOrWronglyTypedJsonGivesErrorTextAndNoData)
{
    // Half of a valid file ends inside an open structure, which a parser must report and not
    // accept as a shorter skeleton.
    const std::string arm = ReadData("arm.json");
    struct Case {
        const char* label;
        // Skinned vertices are written as a bone count, then bone, x, y and weight for each
        // influence. So [1,5,0,0,1] names bone 5 in a skeleton that has only bone 0, and
        // [3,0,0,0,1] promises three influences but holds one. The triangle [0,1,3] fails because
        // three vertices allow indexes 0 to 2. The angle 1e300 is valid JSON and fits a double,
        // but not a float. A draw order offset of 1 would move the only slot from place 0 to a
        // place that doesn't exist.
        std::string text;
        // A fragment of the error text. Some fragments include the quoted key, which checks that
        // the message points at the offending value.
        const char* message;
    } cases[] = {
        {"truncated file", arm.substr(0, arm.size() / 2), "unexpected end"},
        {"empty text", "", "unexpected end"},
        {"not JSON", "bones: root", "Invalid skeleton JSON"},
        {"text after the end", Tiny("") + " }", "text after the end"},
        {"top level an array", "[1, 2]", "must be an object"},
        {"bones an object", R"({"bones":{"name":"root"}})", "\"bones\" must be an array"},
        {"bone a number", R"({"bones":[7]})", "element 0 must be an object"},
        {"bone without a name", R"({"bones":[{"x":1}]})", "no name"},
        {"x a string", R"({"bones":[{"name":"root","x":"ten"}]})", "bone \"root\": \"x\" must be a number"},
        {"flag a number", R"({"bones":[{"name":"root","inheritScale":1}]})", "must be true or false"},
        {"parent after child", R"({"bones":[{"name":"a","parent":"b"},{"name":"b"}]})", "parent bone not found: b"},
        {"slot on no bone", R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"x"}]})",
         "slot bone not found"},
        {"bad colour", R"({"bones":[{"name":"root"}],"slots":[{"name":"s","color":"ff00zz00","bone":"root"}]})",
         "8 hex digits"},
        {"skin of unknown slot", Tiny(R"(,"skins":{"default":{"t":{}}})"), "slot not found: t"},
        {"unknown attachment type", Tiny(R"(,"skins":{"default":{"s":{"a":{"type":"sprite"}}}})"),
         "unknown attachment type"},
        {"region missing in atlas", Tiny(R"(,"skins":{"default":{"s":{"a":{}}}})"), "Region not found: a"},
        {"odd vertex list", Tiny(R"(,"skins":{"default":{"s":{"a":{"type":"boundingbox","vertices":[1,2,3]}}}})"),
         "x, y pairs"},
        {"triangle index out of range",
         Tiny(R"(,"skins":{"default":{"s":{"upper":{"type":"mesh","uvs":[0,0,1,0,1,1],"vertices":[0,0,1,0,1,1],)"
              R"("triangles":[0,1,3]}}}})"),
         "triangle index out of range"},
        {"mesh uvs and vertices differ",
         Tiny(R"(,"skins":{"default":{"s":{"upper":{"type":"mesh","uvs":[0,0,1,0],"vertices":[0,0,1,0,1,1]}}}})"),
         "differ in length"},
        {"skinned bone out of range",
         Tiny(R"(,"skins":{"default":{"s":{"upper":{"type":"skinnedmesh","uvs":[0,0],"vertices":[1,5,0,0,1]}}}})"),
         "bone index out of range"},
        {"skinned bone count past the end",
         Tiny(R"(,"skins":{"default":{"s":{"upper":{"type":"skinnedmesh","uvs":[0,0],"vertices":[3,0,0,0,1]}}}})"),
         "bad bone count"},
        {"skinned vertex count differs",
         Tiny(R"(,"skins":{"default":{"s":{"upper":{"type":"skinnedmesh","uvs":[0,0,1,1],"vertices":[1,0,0,0,1]}}}})"),
         "differ in vertex count"},
        {"timeline of unknown bone", Tiny(R"(,"animations":{"a":{"bones":{"x":{"rotate":[]}}}})"), "bone not found"},
        {"frames an object", Tiny(R"(,"animations":{"a":{"bones":{"root":{"rotate":{}}}}})"),
         "\"rotate\" must be an array"},
        {"angle a string", Tiny(R"(,"animations":{"a":{"bones":{"root":{"rotate":[{"angle":"up"}]}}}})"),
         "\"angle\" must be a number"},
        {"curve of three numbers",
         Tiny(R"(,"animations":{"a":{"bones":{"root":{"rotate":[{"curve":[1,2,3]},{"time":1}]}}}})"),
         "\"curve\" must be"},
        {"unknown curve", Tiny(R"(,"animations":{"a":{"bones":{"root":{"rotate":[{"curve":"wavy"}]}}}})"),
         "unknown curve"},
        {"huge number", Tiny(R"(,"animations":{"a":{"bones":{"root":{"rotate":[{"angle":1e300}]}}}})"),
         "out of range"},
        {"event not declared", Tiny(R"(,"animations":{"a":{"events":[{"name":"boom"}]}})"), "event not found: boom"},
        {"draw order offset past the end",
         Tiny(R"(,"animations":{"a":{"drawOrder":[{"offsets":[{"slot":"s","offset":1}]}]}})"), "bad draw order"},
        {"draw order offset not an integer",
         Tiny(R"(,"animations":{"a":{"drawOrder":[{"offsets":[{"slot":"s","offset":0.5}]}]}})"),
         "must be an integer"},
        {"animation a list", Tiny(R"(,"animations":{"a":[]})"), "animation \"a\": must be an object"},
    };
    for (const Case& c : cases) {
        // A new reader for each case, so Error() can't still hold the text of the case before.
        SkeletonJson json(*atlas);
        EXPECT_EQ(json.ReadSkeletonData(c.text), nullptr) << c.label;
        EXPECT_NE(json.Error().find(c.message), std::string::npos) << c.label << ": " << json.Error();
    }
}

// Slot "a" moves from 0 to 0 + 1 = 1, and slot "b" stays at 1 + 0 = 1. Each target is in range by
// itself, so a range check alone would not notice that both claim the same place.
TEST_F(ArmTest, DrawOrderOffsetsThatCollideAreRefused)
{
    // The adjacent raw strings are joined into one, so the first ends with the comma that
    // separates the two sections.
    const std::string text =
        R"({"bones":[{"name":"root"}],"slots":[{"name":"a","bone":"root"},{"name":"b","bone":"root"}],)"
        R"("animations":{"x":{"drawOrder":[{"offsets":[{"slot":"a","offset":1},{"slot":"b","offset":0}]}]}}})";
    SkeletonJson json(*atlas);
    EXPECT_EQ(json.ReadSkeletonData(text), nullptr);
    EXPECT_NE(json.Error().find("bad draw order"), std::string::npos) << json.Error();
}

// Unfamiliar content must not stop a file from loading. The text holds an unknown top-level
// section, an unknown animation section and an unknown bone timeline that does have a frame.
TEST_F(ArmTest, UnknownSectionsAndTimelineKindsAreSkipped)
{
    SkeletonJson json(*atlas);
    auto read = json.ReadSkeletonData(
        Tiny(R"(,"ik":[],"animations":{"a":{"ffd":{},"bones":{"root":{"flipX":[{"time":0}]}},)"
             R"("slots":{"s":{"attachment":[]}}}})"));
    ASSERT_TRUE(read) << json.Error();
    // The animation itself is still created. The skipped kinds add no timelines to it, and neither
    // does the attachment list without frames.
    EXPECT_TRUE(read->animations[0]->timelines.empty());
}

} // namespace
