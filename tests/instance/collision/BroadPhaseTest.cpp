// The pair pass with its grid against the same pass testing every box: on seeded random rooms, with
// events that log, move either instance, any other or many at once, destroy the partner, create instances
// or deactivate and activate instances, both give the same Collision events in the same order and leave
// the instances in the same places.
#include "tests/instance/events/EventTestSupport.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "runner/instance/CollisionBoxGrid.h"
#include "runner/instance/CollisionPass.h"
#include "runner/instance/RoomInstances.h"

namespace {

// Everything picks one of the first five acts per event, Turmoil one of the first seven. MoveMany moves
// more instances in one event than the pass follows one by one, so that it takes every box again.
enum class Act { Log, MoveSelf, MoveOther, Destroy, CreateMore, MoveAny, Toggle, Everything, Turmoil, MoveMany };

struct Room {
    uint32_t seed;
    int32_t count;
    Act act;
};

class BroadPhaseTest : public EventWorld {
protected:
    using PairPass = void (*)(const CollisionPair&);

    // Builds the room from its seed, runs three frames of the pair pass and returns the event log
    // followed by every instance's final place.
    std::string Run(const Room& room, PairPass pass)
    {
        TearDown();
        SetUp();
        TestSprites()[0] = MakeSprite(16, 16, 8, 8);
        TestSprites()[1] = MakeSprite(4, 40, 0, 0);
        TestSprites()[2] = MakeSprite(300, 6, 0, 0); // wider than many cells
        TestSprites()[3] = MakeSprite(1, 1, 0, 0);
        AddObject(0, -1, 0, 0);
        AddObject(1, 0, 0, 1); // child of 0: listed in 0's instances too
        AddObject(2, -1, 0, 2);
        AddObject(3, -1, 0, 3);
        std::mt19937 random(room.seed);
        std::ostringstream log;
        std::vector<CInstance*> made;
        auto name = [this](CInstance* i) { return i->id - firstId_; };
        auto handler = [&](CInstance* self, CInstance* other) {
            log << name(self) << '>' << name(other) << '@' << self->x << ',' << self->y << ' ';
            Act act = room.act == Act::Everything ? Act(random() % 5) : room.act == Act::Turmoil ? Act(random() % 7) : room.act;
            float dx = float(int(random() % 61) - 30), dy = float(int(random() % 61) - 30);
            switch (act) {
            case Act::MoveSelf: self->SetPosition(self->x + dx, self->y + dy); break;
            case Act::MoveOther: other->SetPosition(other->x + dx, other->y + dy); break;
            case Act::Destroy:
                if (random() % 4 == 0) other->marked = true;
                break;
            case Act::CreateMore:
                if (random() % 8 == 0) Create(int32_t(random() % 4), self->x + dx, self->y + dy);
                break;
            case Act::MoveAny: { // often an instance whose turn in the pair is still to come
                CInstance* any = made[random() % made.size()];
                if (!any->marked) any->SetPosition(any->x + dx, any->y + dy);
                break;
            }
            case Act::MoveMany:
                if (random() % 16 == 0)
                    for (int moved = 0; moved < 24; ++moved) {
                        CInstance* any = made[random() % made.size()];
                        if (!any->marked) any->SetPosition(any->x + dx, any->y - dy);
                    }
                break;
            case Act::Toggle: {
                CInstance* any = made[random() % made.size()];
                if (!any->marked) RoomList_SetActive(any, any->deactivated);
                break;
            }
            default: break;
            }
        };
        On(Object_Get(0), EVENT_COLLISION, 2, handler);
        On(Object_Get(2), EVENT_COLLISION, 2, handler);
        On(Object_Get(3), EVENT_COLLISION, 1, handler);
        On(Object_Get(1), EVENT_COLLISION, 0, handler);
        Object_BuildEventLists();

        for (int32_t i = 0; i < room.count; ++i) {
            float x = float(random() % 640), y = float(random() % 480);
            if (i % 97 == 5) x = (i % 2 ? 1.0e6f : -1.0e6f); // far outside the room
            CInstance* inst = Create(int32_t(random() % 4), x, y);
            if (i == 0) firstId_ = inst->id;
            inst->xprevious = x - float(random() % 5);
            inst->yprevious = y;
            inst->hspeed = float(int(random() % 7) - 3);
            inst->solid = random() % 10 == 0;
            if (random() % 6 == 0) inst->image_xscale = float(random() % 4) + 0.5f;
            made.push_back(inst);
        }
        for (int frame = 0; frame < 3; ++frame) {
            std::vector<CollisionPair> pairs = Event_CollisionPairs();
            for (const CollisionPair& pair : pairs)
                if (pair.active) pass(pair);
            log << "| ";
            for (CInstance* inst : made)
                if (!inst->marked) inst->SetPosition(inst->x + inst->hspeed, inst->y + 2);
        }
        for (CInstance* inst : made) log << inst->x << ',' << inst->y << (inst->marked ? "x " : " ");
        return log.str();
    }

    int32_t firstId_ = 0;
};

TEST_F(BroadPhaseTest, GridGivesTheSamePairsInTheSameOrderAsEveryBox)
{
    const Room rooms[] = {
        {1, 300, Act::Log},     {2, 900, Act::Log},        {3, 500, Act::MoveSelf},   {4, 500, Act::MoveOther},
        {5, 500, Act::Destroy}, {6, 500, Act::CreateMore}, {7, 600, Act::Everything}, {8, 1000, Act::Everything},
        {9, 500, Act::MoveAny}, {10, 500, Act::Toggle},       {11, 800, Act::Turmoil},   {12, 1200, Act::Turmoil},
        {13, 700, Act::MoveMany}, {14, 2000, Act::MoveAny},
    };
    for (const Room& room : rooms) {
        SCOPED_TRACE("seed " + std::to_string(room.seed));
        std::string everyBox = Run(room, Collision_PerformObjectPairEveryBox);
        std::string grid = Run(room, Collision_PerformObjectPair);
        EXPECT_GT(everyBox.size(), size_t(room.count) * 8) << "the room should hold many collisions";
        EXPECT_EQ(grid, everyBox);
    }
}

// The grid alone: every entry whose box overlaps the query is answered, once, in order, including
// inverted boxes, boxes far outside the others and entries changed after the grid was built.
TEST(CollisionBoxGridTest, AnswersEveryOverlappingEntryInOrder)
{
    std::mt19937 random(99);
    auto coordinate = [&random] { return int32_t(random() % 2000) - 1000; };
    std::vector<CollisionBoxEntry> boxes;
    for (int i = 0; i < 3000; ++i) {
        int32_t x = coordinate(), y = coordinate();
        int32_t w = int32_t(random() % 40), h = int32_t(random() % 40);
        if (i % 50 == 0) w = -5;                       // inverted
        if (i % 77 == 0) x = i % 2 ? INT32_MAX - 50 : INT32_MIN; // far away
        if (i % 91 == 0) w = 1500;                     // wide
        boxes.push_back({x, y, int32_t(std::min<int64_t>(int64_t(x) + w, INT32_MAX)), y + h});
    }
    CollisionBoxGrid grid;
    grid.Build(boxes);
    for (int i = 0; i < 40; ++i) { // changed after the build
        size_t at = random() % boxes.size();
        boxes[at] = {coordinate(), coordinate(), coordinate() + 1100, coordinate() + 1100};
        grid.NoteChanged(at);
    }
    std::vector<uint32_t> got;
    for (int q = 0; q < 500; ++q) {
        int32_t x = coordinate(), y = coordinate();
        CollisionBoxEntry box = {x, y, x + int32_t(random() % 60) - 5, y + int32_t(random() % 60)};
        if (q % 100 == 0) box = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
        size_t from = random() % 200;
        grid.Candidates(box, from, got);
        ASSERT_TRUE(std::is_sorted(got.begin(), got.end()));
        ASSERT_TRUE(std::adjacent_find(got.begin(), got.end()) == got.end());
        for (size_t i = from; i < boxes.size(); ++i) {
            const CollisionBoxEntry& b = boxes[i];
            bool overlap = b.left <= box.right && box.left <= b.right && b.top <= box.bottom && box.top <= b.bottom;
            if (overlap) {
                ASSERT_TRUE(std::binary_search(got.begin(), got.end(), uint32_t(i))) << "query " << q << " entry " << i;
            }
        }
        for (uint32_t i : got) ASSERT_GE(i, from);
    }
}

// The grid's join: for each box of another set, exactly the entries whose boxes overlap it, ascending and
// once each. Small integer rooms put many boxes edge to edge on the cells' borders, where a pair shares
// several cells and must be met in one of them only.
TEST(CollisionBoxGridTest, JoinMeetsExactlyTheOverlappingEntries)
{
    struct JoinRoom {
        uint32_t seed;
        int32_t span, size; // coordinates in [0, span), widths and heights in [0, size)
        int32_t entries, boxes;
    };
    const JoinRoom rooms[] = {
        {21, 2000, 40, 3000, 2000}, {22, 64, 9, 400, 400}, {23, 500, 16, 1500, 1500}, {24, 300, 120, 200, 600},
    };
    for (const JoinRoom& room : rooms) {
        SCOPED_TRACE("seed " + std::to_string(room.seed));
        std::mt19937 random(room.seed);
        auto make = [&](int i) {
            int32_t x = int32_t(random() % uint32_t(room.span)), y = int32_t(random() % uint32_t(room.span));
            int32_t w = int32_t(random() % uint32_t(room.size)), h = int32_t(random() % uint32_t(room.size));
            if (i % 50 == 7) w = -5;                                // inverted
            if (i % 77 == 3) x = i % 2 ? INT32_MAX - 50 : INT32_MIN; // far away
            if (i % 91 == 5) w = 1500;                              // wide
            return CollisionBoxEntry{x, y, int32_t(std::min<int64_t>(int64_t(x) + w, INT32_MAX)), y + h};
        };
        std::vector<CollisionBoxEntry> filed, boxes;
        for (int i = 0; i < room.entries; ++i) filed.push_back(make(i));
        for (int i = 0; i < room.boxes; ++i) boxes.push_back(make(i + 1));
        CollisionBoxGrid grid;
        grid.Build(filed);
        for (int i = 0; i < 30; ++i) { // changed after the build
            size_t at = random() % filed.size();
            filed[at] = make(int(random() % 1000));
            grid.NoteChanged(at);
        }
        CollisionBoxMeets meets;
        grid.Join(boxes, filed, meets);
        ASSERT_EQ(meets.begin.size(), boxes.size());
        ASSERT_EQ(meets.end.size(), boxes.size());
        for (size_t k = 0; k < boxes.size(); ++k) {
            std::vector<uint32_t> expected;
            for (size_t i = 0; i < filed.size(); ++i)
                if (CollisionBoxesOverlap(boxes[k], filed[i])) expected.push_back(uint32_t(i));
            const std::span<const uint32_t> run = meets.Of(k);
            std::vector<uint32_t> got(run.begin(), run.end());
            ASSERT_EQ(got, expected) << "box " << k;
        }
    }
}

} // namespace
