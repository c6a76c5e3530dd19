// The flat id map answers as the bucket hash with its order's bucket count does, however far it has grown:
// lookups (a repeated key gives the value inserted first), removals, and the order of visits and disposal.
#include <gtest/gtest.h>

#include "runner/instance/FlatIdMap.h"
#include "tests/instance/BucketHashModel.h"

#include <cstdint>
#include <vector>

namespace {

// A value that notes the order it is deleted in.
struct Tracked {
    int32_t tag;
    std::vector<int32_t>* deleted;
    ~Tracked() { deleted->push_back(tag); }
};

template <class Map>
std::vector<std::pair<int32_t, int32_t>> Visits(const Map& hash)
{
    std::vector<std::pair<int32_t, int32_t>> out;
    hash.ForEach([&](int32_t key, Tracked* value) { out.push_back({key, value->tag}); });
    return out;
}

TEST(FlatIdMap, AnswersAsTheBucketHashDoes)
{
    struct Case {
        const char* name;
        int32_t spread; // keys from 0 in steps of this, wrapping below the span
        int32_t span;
    };
    const Case cases[] = {
        {"consecutive ids", 1, 1 << 20},
        {"keys a power of two apart", 2048, 1 << 30},
        {"repeated and negative keys", 3, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> deletedFixed, deletedGrowing;
        CHash<Tracked> fixed(8);
        FlatIdMap<Tracked> growing(8);
        std::vector<int32_t> keys;
        for (int32_t n = 0; n < 3000; ++n) keys.push_back((n * c.spread) % c.span - (c.span < 100 ? 20 : 0));
        int32_t tag = 0;
        for (int32_t key : keys) {
            fixed.Insert(key, new Tracked{tag, &deletedFixed});
            growing.Insert(key, new Tracked{tag, &deletedGrowing});
            ++tag;
        }
        // Every third key loses its first node, the rest stay to be looked up.
        for (size_t at = 0; at < keys.size(); at += 3) {
            EXPECT_EQ(fixed.DeleteWith(keys[at], true), growing.DeleteWith(keys[at], true));
        }
        EXPECT_EQ(deletedFixed, deletedGrowing);
        EXPECT_EQ(fixed.Count(), growing.Count());
        for (int32_t key : keys) {
            Tracked* a = fixed.Find(key);
            Tracked* b = growing.Find(key);
            ASSERT_EQ(a == nullptr, b == nullptr) << key;
            if (a) {
                EXPECT_EQ(a->tag, b->tag) << key;
            }
        }
        EXPECT_EQ(growing.Find(1 << 30), nullptr);
        EXPECT_EQ(Visits(fixed), Visits(growing));
        deletedFixed.clear();
        deletedGrowing.clear();
        fixed.Clear(true);
        growing.Clear(true);
        EXPECT_EQ(deletedFixed, deletedGrowing);
        EXPECT_EQ(growing.Count(), 0);
        EXPECT_TRUE(Visits(growing).empty());
        // Usable again after clearing.
        growing.Insert(5, new Tracked{-1, &deletedGrowing});
        EXPECT_EQ(growing.Find(5)->tag, -1);
        growing.Clear(true);
    }
}

} // namespace
