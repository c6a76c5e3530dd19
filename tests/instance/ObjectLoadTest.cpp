// Object definitions: the OBJT chunk, the parent chain, inherited events and run-time additions.
#include "tests/instance/InstanceTestSupport.h"

#include "runner/core/CodeObject.h"
#include "runner/instance/Event.h"
#include "runner/instance/ObjectLoad.h"
#include "tests/core/ValueTestSupport.h"
#include "tools/datafile/ObjectChunkWriter.h"

using datafile::ObjectDef;

namespace {

// Builds small object lists in memory, writes them out as a data file, loads them back and checks
// the resulting objects through lookups, events and the parent chain. An ObjectDef's position in
// the list becomes its object index, and Load turns the list into bytes and hands the chunk to
// Object_Load. The last number of an event triple picks an entry of functions_, so the game info
// has to be set before a load. Tests that expect a report construct the ErrorCapture before the
// call that makes it.
class ObjectLoad : public InstanceWorld {
protected:
    void SetUp() override
    {
        InstanceWorld::SetUp();
        CodeGameInfo game;
        game.compiled = true;
        game.functions = functions_;
        game.functionCount = 3;
        Code_SetGameInfo(game);
    }
    void TearDown() override
    {
        InstanceWorld::TearDown();
        Code_ResetCodeObjects();
    }

    bool Load(const std::vector<ObjectDef>& objects, int32_t version = 15)
    {
        datafile::DataFileWriter file;
        datafile::writeObjectChunk(file, objects, version);
        // The chunk holds a bare pointer into this buffer, so the bytes live in the fixture and
        // not on the stack of Load; another Load replaces them.
        bytes_ = file.build();
        DataChunk chunk;
        chunk.file = bytes_.data();
        chunk.fileSize = bytes_.size();
        chunk.formatVersion = version;
        EXPECT_TRUE(datafile::locateChunk(bytes_, "OBJT", &chunk.bodyOffset, &chunk.bodySize));
        return Object_Load(chunk);
    }

    std::vector<uint8_t> bytes_;
    CompiledFunctionEntry functions_[3] = {{"rux_Object_a_Create_0", nullptr},
                                           {"rux_Object_b_Step_0", nullptr},
                                           {"rux_Object_c_Collision_0", nullptr}};
};

ObjectDef Def(const char* name, int32_t parent = -1)
{
    ObjectDef d;
    d.name = name;
    d.parent = parent;
    return d;
}

} // namespace

TEST_F(ObjectLoad, LoadsFieldsParentsAndEventLists)
{
    ObjectDef wall = Def("obj_wall");
    wall.sprite = 4;
    wall.solid = true;
    wall.visible = false;
    wall.depth = -20;
    wall.persistent = true;
    wall.mask = 6;
    wall.usesPhysics = true;
    wall.shape = 2;
    wall.friction = 0.7f;
    wall.kinematic = true;
    wall.points = {{1, 2}, {3, 4}, {5, 6}};
    wall.events = {{0, 0, 0}, {3, 2, 1}, {7, 60, 2}};
    ObjectDef brick = Def("obj_brick", 0);
    ObjectDef empty;
    // An absent entry still takes up index 2: the count comes to 3, while Object_Exists(2) is
    // false and the name reads <undefined>.
    empty.present = false;
    ASSERT_TRUE(Load({wall, brick, empty}));

    EXPECT_EQ(Object_Count(), 3);
    EXPECT_FALSE(Object_Exists(2));
    CObject* w = Object_Get(0);
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->name, "obj_wall");
    EXPECT_EQ(w->spriteIndex, 4);
    EXPECT_EQ(w->depth, -20);
    EXPECT_EQ(w->maskIndex, 6);
    EXPECT_EQ(w->flags, OBJECT_FLAG_SOLID | OBJECT_FLAG_PERSISTENT | 16u);
    EXPECT_TRUE(w->physics.uses);
    EXPECT_EQ(w->physics.shape, 2);
    EXPECT_FLOAT_EQ(w->physics.friction, 0.7f);
    EXPECT_TRUE(w->physics.kinematic);
    ASSERT_EQ(w->physics.points.size(), 3u);
    EXPECT_EQ(w->physics.points[2].y, 6);
    EXPECT_EQ(w->EventCount(7), 61); // subtype 60 grows the list, the first 60 empty
    EXPECT_EQ(w->events[7][59], nullptr);
    ASSERT_NE(w->GetEvent(3, 2), nullptr);
    EXPECT_STREQ(w->GetEvent(3, 2)->code->name, "rux_Object_b_Step_0");
    EXPECT_EQ(w->GetEvent(3, 1), nullptr);

    CObject* b = Object_Get(1);
    EXPECT_EQ(b->parent, w);
    EXPECT_TRUE(b->IsDescendantOf(0));
    EXPECT_FALSE(w->IsDescendantOf(0));
    EXPECT_EQ(b->FindEventInherited(0, 0), w->GetEvent(0, 0));
    EXPECT_TRUE(b->HasEvent(7, 60));
    EXPECT_EQ(Object_Find("obj_brick"), 1);
    EXPECT_STREQ(Object_GetName(2), "<undefined>");
    EXPECT_STREQ(Object_GetName(-1), "<undefined>");
}

// Version 8 still reads the points but takes friction 0.2 and awake from defaults; version 5 loads
// no points at all. Events load in both.
TEST_F(ObjectLoad, OlderFormatsUseDefaultPhysicsOrNone)
{
    ObjectDef a = Def("a");
    a.points = {{9, 8}};
    a.events = {{3, 0, 1}};
    ASSERT_TRUE(Load({a}, 8));
    CObject* o = Object_Get(0);
    EXPECT_FLOAT_EQ(o->physics.friction, 0.2f);
    EXPECT_TRUE(o->physics.awake);
    ASSERT_EQ(o->physics.points.size(), 1u);
    EXPECT_EQ(o->physics.points[0].x, 9);
    EXPECT_NE(o->GetEvent(3, 0), nullptr);

    Object_Free();
    Object_Init();
    ASSERT_TRUE(Load({a}, 5));
    EXPECT_TRUE(Object_Get(0)->physics.points.empty());
    EXPECT_NE(Object_Get(0)->GetEvent(3, 0), nullptr);
}

TEST_F(ObjectLoad, ParentThatNamesNoObjectIsReportedNotFollowed)
{
    ErrorCapture console;
    ASSERT_TRUE(Load({Def("orphan", 42)}));
    CObject* o = Object_Get(0);
    EXPECT_EQ(o->parent, nullptr);
    // The stored index keeps 42 although the pointer is null, so a parentIndex other than -1 does
    // not prove that a parent exists.
    EXPECT_EQ(o->parentIndex, 42);
    EXPECT_FALSE(o->IsDescendantOf(42 + 1));
    EXPECT_NE(console.text().find("parent index 42 names no object"), std::string::npos) << console.text();
    CInstance* i = Create(0);
    EXPECT_EQ(o->familyInstances.count, 1);
    EXPECT_EQ(i->object, o);
}

// A file that carries the object list twice: the second list replaces the first (the sanitizer build
// catches the first list's objects if they leak).
TEST_F(ObjectLoad, SecondObjectListReplacesTheFirst)
{
    ASSERT_TRUE(Load({Def("first"), Def("second")}));
    // No Object_Free in between: Object_Load itself has to drop the first list. Load has replaced
    // bytes_ by then, so the first file's bytes are already gone.
    ASSERT_TRUE(Load({Def("again")}));
    ASSERT_NE(Object_Get(0), nullptr);
    EXPECT_STREQ(Object_Get(0)->name, "again");
    EXPECT_EQ(Object_Count(), 1);
    EXPECT_EQ(Object_Get(1), nullptr); // listed only the first time: gone with the first list
    EXPECT_EQ(Object_Find("second"), -1);
}

TEST_F(ObjectLoad, RecordsOutsideTheFileFailTheLoad)
{
    ObjectDef a = Def("a");
    a.events = {{3, 0, 1}};
    datafile::DataFileWriter file;
    datafile::writeObjectChunk(file, {a});
    std::vector<uint8_t> bytes = file.build();
    size_t body = 0, size = 0;
    ASSERT_TRUE(datafile::locateChunk(bytes, "OBJT", &body, &size));
    ErrorCapture console;
    struct Case {
        const char* what;
        size_t at;
        // Both offset cases sit near the 32-bit limit: 0xFFFFFFF0 plus 16 wraps to 0, so a bounds
        // check that adds in 32 bits would take such an offset for a small one.
        uint32_t word;
    } cases[] = {
        {"object count past the chunk", body, 1000},
        {"record offset past the file", body + 4, 0xFFFFFFF0u},
        {"type list offset past the file", 0, 0xFFFFFF00u},
    };
    // The third case patches the record's first type offset: find it after the record's fixed words.
    uint32_t record = bytes[body + 4] | bytes[body + 5] << 8 | bytes[body + 6] << 16 | uint32_t(bytes[body + 7]) << 24;
    // 20 four-byte words and one more make 84 bytes, so a record at offset 200 is patched at 284.
    // The 0 in the table only held the place until the record's offset was known.
    cases[2].at = record + 4 * 20 + 4;
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = bytes;
        // Writes the word low byte first, the order in which the record offset was read above:
        // 1000 is 0x3E8 and becomes E8 03 00 00.
        for (int k = 0; k < 4; ++k) bad[c.at + k] = uint8_t(c.word >> (8 * k));
        Object_Free();
        Object_Init();
        DataChunk chunk{bad.data(), bad.size(), body, size, 15};
        EXPECT_FALSE(Object_Load(chunk)) << c.what;
    }
    EXPECT_NE(console.text().find("lies outside the data file"), std::string::npos);
}

TEST_F(ObjectLoad, CollisionEventAnswersDescendantsOfItsObject)
{
    // 0 has a collision event with 1; 2 is 1's child, 3 is 2's child; 4 has handlers for 1 and for 2.
    ObjectDef a = Def("a");
    a.events = {{4, 1, 2}};
    ObjectDef d = Def("d");
    d.events = {{4, 1, 2}, {4, 2, 0}};
    ASSERT_TRUE(Load({a, Def("b"), Def("c", 1), Def("e", 2), d}));
    CObject* o = Object_Get(0);
    // For type 4 the subtype is the index of the other object. Object 3 has no handler here, so
    // the search climbs that object's parents, 3 to 2 to 1, where one is found.
    EXPECT_EQ(o->FindEventInherited(4, 3), o->GetEvent(4, 1));
    EXPECT_EQ(o->FindEventInherited(4, 2), o->GetEvent(4, 1));
    CObject* both = Object_Get(4);
    EXPECT_EQ(both->FindEventInherited(4, 3), both->GetEvent(4, 2)); // nearest ancestor wins
    EXPECT_EQ(o->FindEventInherited(4, 4), nullptr);
}

TEST_F(ObjectLoad, InvalidEventArgumentIsAFatalReport)
{
    ASSERT_TRUE(Load({Def("a")}));
    ErrorCapture errors;
    EXPECT_EQ(Object_Get(0)->GetEvent(12, 0), nullptr);
    EXPECT_NE(errors.text().find("Invalid event argument"), std::string::npos);
    errors.reset();
    EXPECT_EQ(Object_Get(0)->FindEventInherited(-1, 0), nullptr);
    EXPECT_NE(errors.text().find("Invalid event argument"), std::string::npos);
}

TEST_F(ObjectLoad, ParentLoopDoesNotHangChainWalks)
{
    ASSERT_TRUE(Load({Def("a", 1), Def("b", 0)}));
    // With 0 and 1 as each other's parent, the climb from 0 reaches 1 and then 0 again, so an
    // object in a loop counts as its own descendant; outside a loop it does not.
    EXPECT_TRUE(Object_Get(0)->IsDescendantOf(0));
    EXPECT_FALSE(Object_Get(0)->HasEvent(3, 0));
    // A collision lookup may climb the object's chain and the other object's; here both are the
    // same loop with no handler in it, so the search must stop by itself.
    EXPECT_EQ(Object_Get(0)->FindEventInherited(4, 1), nullptr);
}

TEST_F(ObjectLoad, AddedObjectsAreNamedByCountAndDeletionKeepsTheCount)
{
    ASSERT_TRUE(Load({Def("a"), Def("b", 0)}));
    int32_t added = Object_Add();
    EXPECT_EQ(added, 2);
    EXPECT_STREQ(Object_GetName(2), "__newobject2");
    CInstance* i = Create(0);
    EXPECT_TRUE(Object_Delete(0));
    // The count is one past the highest index handed out, not the number of live objects: deleting
    // 0 leaves a hole, and object 1 keeps its index but loses its parent.
    EXPECT_EQ(Object_Count(), 3);
    EXPECT_STREQ(Object_GetName(0), "<undefined>");
    EXPECT_EQ(i->object, nullptr); // the instance forgets the freed object
    EXPECT_EQ(Object_Get(1)->parent, nullptr);
}
