// With-iteration: visiting order, fixed instance sets, and what self and other are around the body.
#include "tests/instance/InstanceTestSupport.h"

#include "runner/instance/With.h"

namespace {

// Runs a with-statement as compiled code does and records self (and other) in each pass.
struct WithRun {
    std::vector<CInstance*> selves;
    std::vector<CInstance*> others;
    int32_t passes = 0;
};

template <class Body>
WithRun RunWith(CInstance*& self, CInstance*& other, int32_t target, Body&& body)
{
    WithRun run;
    WithIterator it;
    run.passes = With_Begin(&it, &self, &other, target);
    if (run.passes > 0) {
        do {
            run.selves.push_back(self);
            run.others.push_back(other);
            body(self);
        } while (With_Next(&it, &self));
    }
    With_End(&it, &self, &other);
    return run;
}

WithRun RunWith(CInstance*& self, CInstance*& other, int32_t target)
{
    return RunWith(self, other, target, [](CInstance*) {});
}

} // namespace

TEST_F(InstanceWorld, WithAllVisitsTheRoomListBackwards)
{
    AddObject(0);
    CInstance* a = Create(0);
    CInstance* b = Create(0);
    CInstance* c = Create(0);
    CInstance* self = a;
    CInstance* other = nullptr;
    WithRun run = RunWith(self, other, TARGET_ALL);
    EXPECT_EQ(run.passes, 3);
    EXPECT_EQ(run.selves, (std::vector<CInstance*>{c, b, a}));
    EXPECT_EQ(run.others, (std::vector<CInstance*>{a, a, a}));
    EXPECT_EQ(self, a);
    EXPECT_EQ(other, nullptr);
}

TEST_F(InstanceWorld, WithObjectVisitsStepListsFirstThenTheFamilyListFromItsEnd)
{
    AddObject(0);
    AddObject(1, 0);
    AddObject(2);
    CInstance* own = Create(0);
    CInstance* child = Create(1);
    CInstance* changed = Create(2);
    changed->ChangeObject(0);
    CInstance* runner = Create(2);
    CInstance* self = runner;
    CInstance* other = nullptr;
    WithRun run = RunWith(self, other, 0);
    EXPECT_EQ(run.selves, (std::vector<CInstance*>{changed, child, own}));
    EXPECT_EQ(run.others, (std::vector<CInstance*>{runner, runner, runner}));
    EXPECT_EQ(self, runner);
    EXPECT_EQ(With_ListCount(), 0);
}

TEST_F(InstanceWorld, WithSetIsFixedWhenTheStatementStarts)
{
    AddObject(0);
    CInstance* a = Create(0);
    CInstance* b = Create(0);
    CInstance* self = a;
    CInstance* other = nullptr;
    std::vector<CInstance*> created;
    WithRun run = RunWith(self, other, 0, [&](CInstance* current) {
        current->marked = true; // destroying only marks: the later pass still visits
        if (created.empty()) created.push_back(Create(0));
        if (current == b) a->marked = true;
    });
    EXPECT_EQ(run.selves, (std::vector<CInstance*>{b, a}));
    ASSERT_EQ(created.size(), 1u);
    EXPECT_TRUE(a->marked && b->marked);
    // After the purge the destroyed ones are gone and only the created instance answers.
    RoomList_PurgeDestroyed();
    self = created[0];
    run = RunWith(self, other, 0);
    EXPECT_EQ(run.selves, (std::vector<CInstance*>{created[0]}));
}

TEST_F(InstanceWorld, WithTargetsThatRunOnceOrNever)
{
    AddObject(0);
    CInstance* a = Create(0);
    CInstance* b = Create(0);
    CInstance* hidden = Create(0);
    RoomList_SetActive(hidden, false);
    struct Case {
        int32_t target;
        int32_t passes;
        CInstance* self;
        CInstance* other;
    } cases[] = {
        {TARGET_SELF, 1, a, a},          {TARGET_SELF_ALT, 1, a, a},
        {TARGET_OTHER, 1, b, a},         {b->id, 1, b, a},
        {hidden->id, 0, nullptr, nullptr}, {TARGET_NOONE, -1, nullptr, nullptr},
        {TARGET_GLOBAL, -1, nullptr, nullptr}, {TARGET_LOCAL, -1, nullptr, nullptr},
        {-8, 0, nullptr, nullptr},       {55, 0, nullptr, nullptr},
        {100999, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        CInstance* self = a;
        CInstance* other = b;
        WithRun run = RunWith(self, other, c.target);
        EXPECT_EQ(run.passes, c.passes) << c.target;
        if (c.self) {
            ASSERT_EQ(run.selves.size(), 1u) << c.target;
            EXPECT_EQ(run.selves[0], c.self) << c.target;
            EXPECT_EQ(run.others[0], c.other) << c.target;
        } else {
            EXPECT_TRUE(run.selves.empty()) << c.target;
        }
        EXPECT_EQ(self, a);
        EXPECT_EQ(other, b);
    }
}

TEST_F(InstanceWorld, NestedWithRestoresEachLevel)
{
    AddObject(0);
    AddObject(1);
    CInstance* a = Create(0);
    CInstance* x = Create(1);
    CInstance* y = Create(1);
    CInstance* self = a;
    CInstance* other = nullptr;
    std::vector<std::pair<CInstance*, CInstance*>> inner;
    RunWith(self, other, 0, [&](CInstance*) {
        RunWith(self, other, 1, [&](CInstance* s) { inner.push_back({s, other}); });
        EXPECT_EQ(self, a);
        EXPECT_EQ(other, a);
    });
    EXPECT_EQ(inner, (std::vector<std::pair<CInstance*, CInstance*>>{{y, a}, {x, a}}));
    EXPECT_EQ(self, a);
    EXPECT_EQ(other, nullptr);
}
