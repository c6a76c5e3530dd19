// The instance queries through the collision tree: the candidates of a coarse box or line search are tested
// exactly, the first that passes answers.
#include "runner/instance/QueryTree.h"

#include "runner/instance/CollisionTests.h"
#include "runner/instance/CollisionTree.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/Object.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t TruncInt(float v)
{
    if (!(v >= -2147483648.0f && v < 2147483648.0f)) return v > 0 ? INT32_MAX : INT32_MIN;
    return static_cast<int32_t>(v);
}

// The low corner of a searched box: rounded down, not toward zero, so that a box ending just left of or
// above zero is not passed over for a corner the exact test counts inside it.
int32_t FloorInt(float v) { return TruncInt(std::floor(v)); }

bool Candidate(const CInstance* inst) { return inst->IsLive() && inst->objectKind == OBJECT_KIND_INSTANCE; }

bool MatchesTarget(const CInstance* inst, int32_t target)
{
    return inst->object_index == target || inst->id == target || (inst->object && inst->object->IsDescendantOf(target));
}

// One search: the callback's test and the answer it found.
template <typename Test>
struct Search {
    Test test;
    CInstance* found = nullptr;

    static bool Visit(CInstance* inst, void* context)
    {
        auto* self = static_cast<Search*>(context);
        if (!self->test(inst)) return true;
        self->found = inst;
        return false;
    }
};

template <typename Test>
CInstance* SearchBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Test test)
{
    Search<Test> search{test};
    const int32_t min[2] = {std::min(x1, x2), std::min(y1, y2)}, max[2] = {std::max(x1, x2), std::max(y1, y2)};
    Collision_Tree()->Search(min, max, &Search<Test>::Visit, &search);
    return search.found;
}

template <typename Test>
CInstance* SearchSelfBox(CInstance* self, Test test)
{
    Collision_ProcessMoved();
    self->EnsureBoundingBox();
    return SearchBox(self->bboxLeft, self->bboxTop, self->bboxRight, self->bboxBottom, test);
}

} // namespace

bool QueryTree_Applies(int32_t target)
{
    RTree* tree = Collision_Tree();
    if (!g_Instance.options.collisionTree || !tree || target < 0 || target >= OBJECT_INDEX_LIMIT) return false;
    CObject* object = Object_Exists(target) ? Object_Get(target) : nullptr;
    return object && object->familyInstances.count >= tree->RootLevel();
}

CInstance* QueryTree_Rectangle(CInstance* self, float x1, float y1, float x2, float y2, int32_t target, bool precise,
                               bool notMe)
{
    if (!Object_Exists(target)) return nullptr;
    Collision_ProcessMoved();
    return SearchBox(FloorInt(std::min(x1, x2)), FloorInt(std::min(y1, y2)), TruncInt(std::max(x1, x2)),
                     TruncInt(std::max(y1, y2)), [&](CInstance* inst) {
                         return Candidate(inst) && MatchesTarget(inst, target) && !(notMe && inst == self) &&
                                inst->CollisionRectangle(x1, y1, x2, y2, precise);
                     });
}

CInstance* QueryTree_Line(CInstance* self, float x1, float y1, float x2, float y2, int32_t target, bool precise,
                          bool notMe)
{
    if (!Object_Exists(target)) return nullptr;
    Collision_ProcessMoved();
    auto test = [&](CInstance* inst) {
        return Candidate(inst) && MatchesTarget(inst, target) && !(notMe && inst == self) &&
               inst->CollisionLine(x1, y1, x2, y2, precise);
    };
    // The truncated segment lies within a unit of the call's own in each axis, and the exact test counts a
    // box's last row and column whole: two units of slack keep every box the exact test can meet.
    Search<decltype(test)> search{test};
    Collision_Tree()->SearchLine(TruncInt(x1), TruncInt(y1), TruncInt(x2), TruncInt(y2), &Search<decltype(test)>::Visit,
                                 &search, 2);
    return search.found;
}

bool QueryTree_PositionMeeting(float x, float y, int32_t target)
{
    if (!Object_Exists(target)) return false;
    Collision_ProcessMoved();
    int32_t px = FloorInt(x), py = FloorInt(y);
    return SearchBox(px, py, px, py, [&](CInstance* inst) {
               return Candidate(inst) && MatchesTarget(inst, target) && inst->CollisionPoint(x, y, true);
           }) != nullptr;
}

CInstance* QueryTree_Place(CInstance* self, int32_t target)
{
    return SearchSelfBox(self, [&](CInstance* inst) {
        return inst != self && Candidate(inst) && MatchesTarget(inst, target) && Collision_Instance(self, inst, true);
    });
}

bool QueryTree_Collides(CInstance* self, bool solidOnly)
{
    return SearchSelfBox(self, [&](CInstance* inst) {
               return !Collision_IsIgnored(inst) && Candidate(inst) && inst->id != self->id &&
                      (!solidOnly || inst->solid) && Collision_Instance(self, inst, true);
           }) != nullptr;
}
