// Object resource built-ins through the call gate: fields and flags with their missing-object answers,
// the parent chain with its refusals, and deleting.
#include "tests/core/CallByName.h"

#include "runner/core/ErrorReport.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Object.h"
#include "runner/instance/builtins/ObjectResourceBuiltins.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

double Real(const char* name, std::vector<double> values)
{
    static bool registered = [] {
        InitObjectResourceFunctions(false);
        return true;
    }();
    (void)registered;
    std::vector<ScriptValue> args;
    for (double v : values) args.push_back(N(v));
    return RealResult(CallBuiltinByName(name, std::move(args)));
}

class ObjectResourceBuiltins : public ::testing::Test {
protected:
    void SetUp() override
    {
        Object_Free();
        g_Process.headless = true;
        g_Core.errorDisplay.lastError.clear();
        for (double& o : objects_) o = Real("object_add", {});
    }
    void TearDown() override { Object_Free(); }
    std::string TakeError()
    {
        std::string e = g_Core.errorDisplay.lastError;
        g_Core.errorDisplay.lastError.clear();
        return e;
    }
    double objects_[3] = {};
};

TEST_F(ObjectResourceBuiltins, FieldsAndFlagsWithTheMissingObjectAnswers)
{
    double a = objects_[0];
    Real("object_set_sprite", {a, 4});
    Real("object_set_depth", {a, -7});
    Real("object_set_solid", {a, 1});
    Real("object_set_visible", {a, 0});
    Real("object_set_collisions", {a, 1});
    EXPECT_EQ(Real("object_get_sprite", {a}), 4);
    EXPECT_EQ(Real("object_get_depth", {a}), -7);
    EXPECT_EQ(Real("object_get_solid", {a}), 1);
    EXPECT_EQ(Real("object_get_visible", {a}), 0);
    EXPECT_EQ(Real("object_get_persistent", {a}), 0);
    EXPECT_TRUE(ObjectHash_Find(int32_t(a))->flags & 0x10);
    for (const char* getter : {"object_get_sprite", "object_get_depth", "object_get_mask", "object_get_parent"})
        EXPECT_EQ(Real(getter, {500}), -1) << getter;
    for (const char* getter : {"object_get_solid", "object_get_visible", "object_get_physics", "object_exists"})
        EXPECT_EQ(Real(getter, {500}), 0) << getter;
}

TEST_F(ObjectResourceBuiltins, ParentChainRefusesMissingParentsAndCycles)
{
    double a = objects_[0], b = objects_[1], c = objects_[2];
    Real("object_set_parent", {b, a});
    Real("object_set_parent", {c, b});
    EXPECT_EQ(Real("object_get_parent", {c}), b);
    EXPECT_EQ(Real("object_is_ancestor", {c, a}), 1);
    EXPECT_EQ(Real("object_is_ancestor", {a, c}), 0);
    EXPECT_EQ(Real("object_is_ancestor", {a, -1}), 1) << "the chain's end counts";
    EXPECT_EQ(Real("object_is_ancestor", {500, -1}), 0);

    Real("object_set_parent", {a, c});
    EXPECT_NE(TakeError().find("Creating a cycle in the parent relation."), std::string::npos);
    EXPECT_EQ(Real("object_get_parent", {a}), -1);
    Real("object_set_parent", {a, 400});
    EXPECT_NE(TakeError().find("Setting a non-existing parent."), std::string::npos);
    Real("object_set_parent", {a, a});
    EXPECT_EQ(Real("object_get_parent", {a}), -1);
    EXPECT_EQ(ObjectHash_Find(int32_t(c))->parent, ObjectHash_Find(int32_t(b)));
    Real("object_set_parent", {c, -5});
    EXPECT_EQ(Real("object_get_parent", {c}), -1);
    EXPECT_EQ(ObjectHash_Find(int32_t(c))->parent, nullptr) << "the chain the family lists follow ends too";

    EXPECT_EQ(Real("object_delete", {b}), 1);
    EXPECT_EQ(Real("object_exists", {b}), 0);
    EXPECT_EQ(Real("object_delete", {b}), 0);
    EXPECT_NE(TakeError().find("Trying to delete non-existing object."), std::string::npos);
}

// Handlers are resolved once per object and event; every parent change and deletion is seen at once.
TEST_F(ObjectResourceBuiltins, HandlerLookupFollowsParentChanges)
{
    const int32_t a = int32_t(objects_[0]), b = int32_t(objects_[1]), c = int32_t(objects_[2]);
    ObjectHash_Find(a)->MakeEvent(EVENT_STEP, 0)->text = "";
    ObjectHash_Find(c)->MakeEvent(EVENT_STEP, 0)->text = "";
    struct Change {
        const char* what;
        std::vector<double> setParent; // object_set_parent arguments, or empty: delete a
        int32_t owner;                 // -1: no handler
    };
    const Change changes[] = {
        {"no parent yet", {}, -1},     {"parent a", {double(b), double(a)}, a},
        {"parent c", {double(b), double(c)}, c}, {"no parent", {double(b), -1}, -1},
        {"parent a again", {double(b), double(a)}, a}, {"a deleted", {}, -1},
    };
    bool first = true;
    for (const Change& change : changes) {
        if (!change.setParent.empty()) Real("object_set_parent", change.setParent);
        else if (!first) Real("object_delete", {double(a)});
        first = false;
        int32_t owner = -1;
        CEvent* found = Event_FindHandler(b, EVENT_STEP, 0, &owner);
        EXPECT_EQ(found ? owner : -1, change.owner) << change.what;
        EXPECT_EQ(Event_FindHandler(b, EVENT_STEP, 0, &owner), found) << change.what << ", asked again";
    }
}

} // namespace
