// List and map containers and their built-ins: growth, positions, ordering, nesting and key identity.
#include "tests/ds/DSTestSupport.h"

#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSServices.h"

namespace {

using ListTest = DSTest;
using MapTest = DSTest;

// Reads the real member without looking at the kind, so it suits lists that hold nothing but
// reals.
std::vector<double> Reals(CDS_List& list)
{
    std::vector<double> out;
    for (int32_t i = 0; i < list.Size(); ++i) out.push_back(list.GetItem(i)->real);
    return out;
}

// The samples are taken right after the adds that overflow the storage. Item 1 allocates 16 and
// item 17 makes it 32; item 129 finds 128 full and adds an eighth, 16, for 144; item 145 adds 144
// / 8 = 18 for 162.
TEST_F(ListTest, AddGrowsBySixteenThenByAnEighth)
{
    CDS_List list;
    Val v = 1.0;
    std::vector<int32_t> capacities;
    for (int i = 0; i < 163; ++i) {
        list.Add(&v);
        if (i == 0 || i == 16 || i == 128 || i == 144) capacities.push_back(list.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int32_t>{16, 32, 144, 162}));
}

TEST_F(ListTest, PositionsOutsideTheListChangeNothing)
{
    CDS_List list;
    Val a = 1.0, b = 2.0, c = 3.0;
    list.Add(&a);
    list.Insert(1, &b); // at the length: appends
    // The length is 2 here, so 3 lies past the end and is ignored, while the insert at exactly the
    // length above was an append. Delete and Replace have no such extra position: 2 is already
    // outside for them.
    list.Insert(3, &c);
    list.Delete(-1);
    list.Delete(2);
    list.Replace(2, &c);
    EXPECT_EQ(Reals(list), (std::vector<double>{1, 2}));
    EXPECT_EQ(list.GetItem(2), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);
}

TEST_F(ListTest, SetPastTheEndExtendsWithZeros)
{
    CDS_List list;
    Val v = "x";
    // Starts as a string so that the kind check below proves that Set overwrote it.
    Val previous = "stale";
    list.Set(5, &v, &previous.v);
    EXPECT_EQ(list.Size(), 6);
    EXPECT_EQ(previous.kind(), VALUE_REAL) << "a fresh position held real 0";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list.GetItem(i)->kind, VALUE_REAL);
    EXPECT_STREQ(Value_GetStringText(list.GetItem(5)), "x");
}

TEST_F(ListTest, FindIndexUsesThePrecision)
{
    CDS_List list;
    // The reals differ by 5e-9, which the precision in force counts as equal. The text "1" is not
    // converted to a number, so it does not match the real 1.
    Val one = 1.0, close = 1.000000005, text = "1";
    list.Add(&one);
    EXPECT_EQ(list.FindIndex(&close), 0);
    EXPECT_EQ(list.FindIndex(&text), -1);
}

TEST_F(ListTest, SortOrdersKindsAndTies)
{
    CDS_List list;
    Val three = 3.0, a = "a", one = 1.0;
    list.Add(&three);
    list.Add(&a);
    list.Add(&one);
    // Ascending order puts reals before strings whatever their values, so "a" ends up behind 3.
    list.Sort(true);
    EXPECT_EQ(list.GetItem(0)->real, 1.0);
    EXPECT_EQ(list.GetItem(1)->real, 3.0);
    EXPECT_STREQ(Value_GetStringText(list.GetItem(2)), "a");

    // Equal reals within the precision: a descending sort reverses them.
    CDS_List ties;
    // The two differ by 1e-9 and so count as a tie. The descending sort turns them round; the
    // ascending sort then finds equal items and leaves them, so the slightly larger number stays
    // in front. A plain numeric comparison would fail the last check.
    Val first = 2.0, second = 2.000000001;
    ties.Add(&first);
    ties.Add(&second);
    ties.Sort(false);
    EXPECT_EQ(ties.GetItem(0)->real, 2.000000001);
    ties.Sort(true);
    EXPECT_EQ(ties.GetItem(0)->real, 2.000000001) << "ascending keeps the order of equal items";
}

TEST_F(ListTest, ShuffleKeepsTheItems)
{
    CDS_List list;
    // An empty list has no position to pick from, so this case is run on its own before any item
    // is added.
    list.Shuffle();
    EXPECT_EQ(list.Size(), 0);
    for (int i = 0; i < 20; ++i) {
        Val v = i;
        list.Add(&v);
    }
    list.Shuffle();
    std::vector<double> items = Reals(list);
    // Sorting first makes the check independent of the random order: the items must be exactly 0
    // to 19, with none lost or doubled.
    std::sort(items.begin(), items.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(items[i], i);
}

TEST_F(ListTest, CopyTakesLengthAndCapacity)
{
    CDS_List from, to;
    for (int i = 0; i < 3; ++i) {
        Val v = "s";
        from.Add(&v);
    }
    to.Copy(&from);
    EXPECT_EQ(to.Size(), 3);
    EXPECT_EQ(to.Capacity(), 16);
    EXPECT_EQ(from.GetItem(0)->str, to.GetItem(0)->str) << "strings are shared by reference";
    // Each pass of the loop drops its own v, so the holders left are the two lists. Copying a list
    // therefore costs a reference per string and not a new text.
    EXPECT_EQ(from.GetItem(0)->str->refCount, 2);
}

TEST_F(ListTest, ClearDestroysMarkedStructuresDeleteDoesNot)
{
    int32_t list = Call(F_DsListCreate, {}).real();
    int32_t mapA = Call(F_DsMapCreate, {}).real();
    int32_t mapB = Call(F_DsMapCreate, {}).real();
    Call(F_DsListAdd, {list, mapA, mapB});
    Call(F_DsListMarkAsMap, {list, 0});
    Call(F_DsListMarkAsMap, {list, 1});
    // Deleting a position drops the entry but leaves the marked map alive, so whoever deletes it
    // still has to destroy the map. Clear below destroys mapA, whose entry is still in the list.
    Call(F_DsListDelete, {list, 1});
    EXPECT_NE(DS_GetMap(mapB), nullptr);
    Call(F_DsListClear, {list});
    EXPECT_EQ(DS_GetMap(mapA), nullptr);
    EXPECT_EQ(Call(F_DsExists, {mapA, DS_KIND_MAP}).real(), 0);
    EXPECT_NE(DS_GetMap(mapB), nullptr);
}

// Two holders of one nested map: after the first destroys it and the index goes to a new map, clearing the
// second holder must not destroy that unrelated map.
TEST_F(ListTest, AStaleNestedIndexLeavesTheStructureNowAtThatIndex)
{
    // Indices in this test: first is list 0, nested map 0, second list 1, holder map 1, inner list
    // 2, holderCopy map 2. Lists and maps are both tried as the outer structure.
    int32_t first = Call(F_DsListCreate, {}).real();
    int32_t nested = Call(F_DsMapCreate, {}).real();
    Call(F_DsListAdd, {first, nested});
    Call(F_DsListMarkAsMap, {first, 0});
    int32_t second = Call(F_DsListCreate, {}).real();
    // The copy carries the mark along, so both lists now claim map 0 although just one of them can
    // destroy it.
    Call(F_DsListCopy, {second, first});
    int32_t holder = Call(F_DsMapCreate, {}).real();
    int32_t inner = Call(F_DsListCreate, {}).real();
    Call(F_DsMapAddList, {holder, "k", inner});
    int32_t holderCopy = Call(F_DsMapCreate, {}).real();
    Call(F_DsMapCopy, {holderCopy, holder});

    // Frees lists 0 and 2 and maps 0 and 1. The next map therefore gets 0, the old index of
    // nested, and the second new list gets 2, the old index of inner.
    Call(F_DsListDestroy, {first});
    Call(F_DsMapDestroy, {holder});
    EXPECT_EQ(DS_GetMap(nested), nullptr);
    EXPECT_EQ(DS_GetList(inner), nullptr);
    int32_t newMap = Call(F_DsMapCreate, {}).real();
    Call(F_DsListCreate, {}); // takes the lower index that `first` left
    int32_t newList = Call(F_DsListCreate, {}).real();
    // These are asserts because the checks after them prove nothing unless the old indices really
    // are in use again.
    ASSERT_EQ(newMap, nested);
    ASSERT_EQ(newList, inner);

    // Both holders still carry marks made for the destroyed structures. An index check alone would
    // find something alive at map 0 and list 2 and destroy it, so the mark has to tell the old
    // structure from the new one.
    Call(F_DsListClear, {second});
    Call(F_DsMapDestroy, {holderCopy});
    EXPECT_NE(DS_GetMap(newMap), nullptr);
    EXPECT_NE(DS_GetList(newList), nullptr);

    // A value read back from a lookup is a plain real again, and marking it anew names the structure there now.
    Call(F_DsListAdd, {second, newMap});
    Call(F_DsListMarkAsMap, {second, 0});
    // The flags of a looked-up value must be 0, so that nothing of the mark leaks into script
    // values that are stored elsewhere later.
    EXPECT_EQ(Call(F_DsListFindValue, {second, 0}).v.flags, 0u);
    Call(F_DsListDestroy, {second});
    EXPECT_EQ(DS_GetMap(newMap), nullptr);
}

TEST_F(ListTest, SelfAndCyclicNestingIsDestroyedOnce)
{
    int32_t a = Call(F_DsListCreate, {}).real();
    int32_t b = Call(F_DsListCreate, {}).real();
    // List a holds itself and b, and b holds a. Clearing a must pass over itself, destroy b, and
    // not start again when b leads back to a; without such a stop the recursion would never end.
    Call(F_DsListAdd, {a, a, b});
    Call(F_DsListMarkAsList, {a, 0});
    Call(F_DsListMarkAsList, {a, 1});
    Call(F_DsListAdd, {b, a});
    Call(F_DsListMarkAsList, {b, 0});
    Call(F_DsListClear, {a}); // names itself and a list that names it back
    EXPECT_NE(DS_GetList(a), nullptr);
    EXPECT_EQ(DS_GetList(b), nullptr);
    Call(F_DsListAdd, {a, a});
    Call(F_DsListMarkAsList, {a, 0});
    // Destroying a structure that names itself must release it once, although its own clearing
    // meets the same index again.
    Call(F_DsListDestroy, {a});
    EXPECT_EQ(DS_GetList(a), nullptr);
}

TEST_F(ListTest, BuiltinsLookupsDropMarksAndPrePostForms)
{
    int32_t list = Call(F_DsListCreate, {}).real();
    int32_t map = Call(F_DsMapCreate, {}).real();
    Call(F_DsListAdd, {list, map});
    EXPECT_EQ(Call(F_DsListMarkAsMap, {list, 0}).kind(), VALUE_REAL);
    // The mark lives in the stored kind, so the container sees KIND_MARK_DSMAP while a script
    // lookup gets a plain real. Positions -1 and 1 lie outside this list of one item and give
    // undefined, as does marking position 4.
    EXPECT_EQ(DS_GetList(list)->GetItem(0)->kind, KIND_MARK_DSMAP);
    EXPECT_EQ(Call(F_DsListFindValue, {list, 0}).kind(), VALUE_REAL);
    EXPECT_EQ(Call(F_DsListFindValue, {list, -1}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(Call(F_DsListFindValue, {list, 1}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(Call(F_DsListMarkAsMap, {list, 4}).kind(), VALUE_UNDEFINED);

    // Position 1 is the length of the list, so this set extends it to two items. The post form
    // then answers the value it displaced, 10, and the pre form the value it stores, 12.
    Call(F_DsListSet, {list, 1, 10});
    EXPECT_EQ(Call(F_DsListSetPost, {list, 1, 11}).real(), 10);
    EXPECT_EQ(Call(F_DsListSetPre, {list, 1, 12}).real(), 12);
    EXPECT_EQ(Call(F_DsListFindValue, {list, 1}).real(), 12);
    EXPECT_EQ(Call(F_DsListSize, {list}).real(), 2);
}

TEST_F(MapTest, KeysThatCompareEqualAndHashAlikeAreOneKey)
{
    CDS_Map map;
    // The real 5 and the 32-bit integer 5 compare equal and hash alike, so the second Add is
    // refused and the first value "a" stays.
    Val five = 5.0, five32 = Val::Int32(5), a = "a", b = "b";
    EXPECT_TRUE(map.Add(&five, &a));
    EXPECT_FALSE(map.Add(&five32, &b));
    EXPECT_STREQ(Value_GetStringText(&map.Find(&five)->value), "a");

    // These two compare equal within the precision, as in a list search, yet Find misses: a key
    // has to agree in hash as well as in comparison.
    Val one = 1.0, close = 1.000000005;
    map.Add(&one, &a);
    EXPECT_EQ(map.Find(&close), nullptr) << "close reals hash differently";
}

TEST_F(MapTest, CollidingKeysKeepTheirOwnEntries)
{
    CDS_Map map;
    // The words are a well-known CRC-32 collision, and the assert makes sure that they collide
    // under DS_HashKey too. Equal hashes share a bucket at any table size, so Set, Find and Delete
    // must compare the keys themselves to tell the entries apart.
    Val plumless = "plumless", buckeroo = "buckeroo", x = 1.0, y = 2.0, z = 3.0;
    ASSERT_EQ(DS_HashKey(&plumless), DS_HashKey(&buckeroo));
    map.Add(&plumless, &x);
    map.Add(&buckeroo, &y);
    EXPECT_EQ(map.Size(), 2);
    EXPECT_STREQ(Value_GetStringText(&map.FindFirst()->key), "plumless");
    EXPECT_STREQ(Value_GetStringText(&map.FindLast()->key), "buckeroo");
    map.Set(&buckeroo, &z);
    EXPECT_EQ(map.Find(&plumless)->value.real, 1.0);
    EXPECT_EQ(map.Find(&buckeroo)->value.real, 3.0);
    EXPECT_TRUE(map.Delete(&buckeroo));
    EXPECT_TRUE(map.Exists(&plumless));
    EXPECT_FALSE(map.Exists(&buckeroo));
}

TEST_F(MapTest, IterationRunsByBucketThenInsertion)
{
    CDS_Map map;
    map.Create(16);
    // Real keys spread over buckets; the walk must visit buckets in order, entries in insertion order.
    std::vector<double> keys = {7, 3, 11, 42, 5, 3.5};
    for (double k : keys) {
        Val key = k, v = 0.0;
        map.Add(&key, &v);
    }
    std::vector<std::pair<uint32_t, double>> seen;
    map.ForEach([&](MapEntry* e) {
        // Recomputes the bucket from the hash: with 16 buckets it is the low four bits, hence the
        // mask 15.
        seen.push_back({DS_HashKey(&e->key) & 15u, e->key.real});
        return true;
    });
    ASSERT_EQ(seen.size(), keys.size());
    // Equal neighbours are allowed because several keys may share a bucket; the number must just
    // never go down.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1].first, seen[i].first);
    EXPECT_EQ(map.FindFirst()->key.real, seen.front().second);
    EXPECT_EQ(map.FindLast()->key.real, seen.back().second);

    Val first = seen.front().second, last = seen.back().second, missing = 99.0;
    EXPECT_EQ(map.FindNext(&first)->key.real, seen[1].second);
    EXPECT_EQ(map.FindPrevious(&last)->key.real, seen[seen.size() - 2].second);
    EXPECT_EQ(map.FindNext(&last), nullptr);
    EXPECT_EQ(map.FindPrevious(&first), nullptr);
    // A key that is not in the map gives null and does not start the walk from the beginning.
    EXPECT_EQ(map.FindNext(&missing), nullptr);
}

TEST_F(MapTest, WalksAfterDeletesAndClearsSeeEveryEntryOnceInBucketOrder)
{
    // Tables of one bucket, of counts that are no multiple of 64, and the default; keys deleted so that
    // some buckets empty again, then the whole map cleared and filled anew.
    for (int32_t buckets : {1, 3, 16, 100, 200, 4096}) {
        SCOPED_TRACE(buckets);
        CDS_Map map;
        map.Create(buckets);
        // Taken from BucketCount and not from the number requested: masking needs a power of two,
        // which 3, 100 and 200 are not.
        const uint32_t mask = static_cast<uint32_t>(map.BucketCount() - 1);
        // The second round shifts the keys by 1. No multiple of 1.5 plus 1 is again a multiple of
        // 1.5, so an entry that survived Clear would show up as a stranger in the walk.
        for (int32_t round = 0; round < 2; ++round) {
            std::vector<double> live;
            for (int32_t k = 0; k < 300; ++k) {
                Val key = k * 1.5 + round, v = double(k);
                map.Add(&key, &v);
                live.push_back(k * 1.5 + round);
            }
            // Removes 100 of the 300 keys, those at positions 0, 3, 6 and so on, which leaves the
            // 200 checked below.
            for (size_t k = 0; k < 300; k += 3) {
                Val key = live[k];
                EXPECT_TRUE(map.Delete(&key));
            }
            // An independent model of the walk: buckets in rising order, and within a bucket the
            // surviving keys in the order they were added.
            std::vector<double> expected;
            for (uint32_t b = 0; b <= mask; ++b)
                for (size_t k = 0; k < live.size(); ++k) {
                    Val key = live[k];
                    if (k % 3 != 0 && (DS_HashKey(&key) & mask) == b) expected.push_back(live[k]);
                }
            std::vector<double> seen;
            map.ForEach([&](MapEntry* e) {
                seen.push_back(e->key.real);
                return true;
            });
            EXPECT_EQ(seen, expected);
            EXPECT_EQ(map.Size(), 200);
            EXPECT_EQ(map.FindFirst()->key.real, expected.front());
            EXPECT_EQ(map.FindLast()->key.real, expected.back());
            map.Clear();
            EXPECT_EQ(map.Size(), 0);
            EXPECT_EQ(map.FindFirst(), nullptr);
        }
    }
}

// The key after a text key, as the walk from the first entry finds it: after the first entry whose key
// compares equal, the next one visited.
const MapEntry* NextByWalk(const CDS_Map& map, const ScriptValue* key)
{
    // Stays null both when nothing matches and when the match is the last entry, just as FindNext
    // answers null for either.
    const MapEntry* found = nullptr;
    bool matched = false;
    map.ForEach([&](MapEntry* e) {
        // Tested before the comparison, so the entry returned is the one after the match.
        // Returning false ends the walk, so a second equal key further on cannot replace the
        // answer.
        if (matched) {
            found = e;
            return false;
        }
        matched = Value_Compare(key, &e->key, g_DS.settings.precision) == 0;
        return true;
    });
    return found;
}

TEST_F(MapTest, FindNextOfATextKeyIsTheWalksAnswer)
{
    // Text keys among real ones, in tables of one bucket (every key in one chain), of a few and of the
    // default count; some deleted so that buckets empty again, one text filed twice without a check (as a
    // read map text may), and keys that match nothing: a text not in the map, a number spelt as a text,
    // a string value without a holder.
    for (int32_t buckets : {1, 3, 16, 4096}) {
        SCOPED_TRACE(buckets);
        CDS_Map map;
        map.Create(buckets);
        std::vector<std::string> texts;
        for (int32_t k = 0; k < 120; ++k) {
            texts.push_back("k" + std::to_string(k));
            Val key = texts.back().c_str(), v = double(k), number = double(k);
            map.Add(&key, &v);
            if (k % 5 == 0) map.Add(&number, &v);
        }
        // Deletes k0, k7 and so on up to k119. They stay in texts, so they are queried later as
        // keys that are no longer there.
        for (int32_t k = 0; k < 120; k += 7) {
            Val key = texts[size_t(k)].c_str();
            EXPECT_TRUE(map.Delete(&key));
        }
        Val twice = "k3", v = 3.0;
        // InsertCopy files the entry without looking for an equal key. Since k3 is not among the
        // deleted ones, the map now holds it twice, and FindNext has to go on from the first of
        // the two.
        map.InsertCopy(DS_HashKey(&twice.v), &twice.v, &v);
        std::vector<Val> keys;
        for (const std::string& t : texts) keys.emplace_back(t.c_str());
        keys.emplace_back("absent");
        keys.emplace_back("5");
        Val noHolder;
        noHolder.v.kind = VALUE_STRING;
        noHolder.v.str = nullptr;
        keys.push_back(noHolder);
        // Compares entry addresses, so with a duplicate key the right text in the wrong entry
        // would not pass.
        for (const Val& key : keys) EXPECT_EQ(map.FindNext(&key.v), NextByWalk(map, &key.v));
        // A map of text keys walked key by key from the first visits each entry once, in ForEach's order.
        CDS_Map texted;
        texted.Create(buckets);
        for (const Val& key : keys)
            if (key.v.str) texted.Add(&key.v, &v.v);
        std::vector<const MapEntry*> order, walked;
        texted.ForEach([&](MapEntry* e) {
            order.push_back(e);
            return true;
        });
        // The size limit stops a FindNext that runs in circles. It lets one entry too many
        // through, so such a walk fails the comparison instead of hanging.
        for (const MapEntry* e = texted.FindFirst(); e && walked.size() <= order.size(); e = texted.FindNext(&e->key))
            walked.push_back(e);
        EXPECT_EQ(walked, order);
    }
}

TEST_F(MapTest, BuiltinsAddReplaceAndSetForms)
{
    int32_t map = Call(F_DsMapCreate, {}).real();
    EXPECT_EQ(Call(F_DsMapAdd, {map, "k", 1}).real(), 1);
    EXPECT_EQ(Call(F_DsMapAdd, {map, "k", 2}).real(), 0);
    EXPECT_EQ(Call(F_DsMapFindValue, {map, "k"}).real(), 1);
    // Replace answers 1 when the key was there and 0 when it had to add it, but it stores the
    // value in both cases, so "new" counts in the size of 3 below.
    EXPECT_EQ(Call(F_DsMapReplace, {map, "k", 3}).real(), 1);
    EXPECT_EQ(Call(F_DsMapReplace, {map, "new", 4}).real(), 0);
    EXPECT_EQ(Call(F_DsMapFindValue, {map, "k"}).real(), 3);
    // With no earlier value to hand back, the post form answers the new one, 7. The next call
    // answers that 7 while storing 8.
    EXPECT_EQ(Call(F_DsMapSetPost, {map, "fresh", 7}).real(), 7);
    EXPECT_EQ(Call(F_DsMapSetPost, {map, "fresh", 8}).real(), 7);
    EXPECT_EQ(Call(F_DsMapSetPre, {map, "fresh", 9}).real(), 9);
    EXPECT_EQ(Call(F_DsMapFindValue, {map, "absent"}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(Call(F_DsMapSize, {map}).real(), 3);

    Call(F_DsMapCreate, {16});
    EXPECT_EQ(DS_GetMap(1)->BucketCount(), 16);
    EXPECT_EQ(DS_GetMap(map)->BucketCount(), 4096);
    Call(F_DsMapCreate, {0});
    EXPECT_EQ(DS_GetMap(2)->BucketCount(), 4096) << "a count below 1 falls back to the default";
}

TEST_F(MapTest, NestedValuesAreCheckedMarkedAndOwned)
{
    int32_t map = Call(F_DsMapCreate, {}).real();
    int32_t list = Call(F_DsListCreate, {}).real();
    int32_t inner = Call(F_DsMapCreate, {}).real();
    // List 0 exists, but the text "0" is not accepted as its index.
    EXPECT_EQ(Call(F_DsMapAddList, {map, "bad", "0"}).real(), 0);
    EXPECT_NE(errors.text().find("Invalid list index for value"), std::string::npos);
    errors.reset();
    EXPECT_EQ(Call(F_DsMapAddMap, {map, "bad", 7}).real(), 0);
    EXPECT_NE(errors.text().find("Invalid map index for value"), std::string::npos);

    EXPECT_EQ(Call(F_DsMapAddList, {map, "l", list}).real(), 1);
    // The answer 0 means that "m" was a new key, not that the call failed: the next lines find the
    // marked map under it.
    EXPECT_EQ(Call(F_DsMapReplaceMap, {map, "m", inner}).real(), 0);
    Val key = "m";
    EXPECT_EQ(DS_GetMap(map)->Find(&key)->value.kind, KIND_MARK_DSMAP);
    EXPECT_EQ(Call(F_DsMapFindValue, {map, "m"}).kind(), VALUE_REAL) << "lookups drop the mark";

    // As with lists, deleting one key leaves the nested map alive, while clearing the map destroys
    // the list still held under "l".
    Call(F_DsMapDelete, {map, "m"});
    EXPECT_NE(DS_GetMap(inner), nullptr);
    Call(F_DsMapClear, {map});
    EXPECT_EQ(DS_GetList(list), nullptr);
}

TEST_F(MapTest, CopyLeavesOnlyTheSourceEntries)
{
    CDS_Map from, to;
    Val a = "a", b = "b", one = 1.0;
    from.Add(&a, &one);
    to.Add(&b, &one);
    to.Copy(&from);
    EXPECT_EQ(to.Size(), 1);
    EXPECT_TRUE(to.Exists(&a));
    // Copying a map onto itself must keep its entry; emptying the target before reading the source
    // would lose it.
    to.Copy(&to);
    EXPECT_EQ(to.Size(), 1);
}

TEST_F(MapTest, ResultMapsFromEntryLists)
{
    int32_t first = DS_CreateMap();
    // After the count come triples of key, real and string, and a null string means that the real
    // is the value. The arguments are variadic, so their types must match exactly: 0.0 and not 0,
    // and a null cast to a char pointer.
    int32_t index = DS_CreateMapFromList(3, "id", 3.0, static_cast<const char*>(nullptr), "url", 0.0, "http://x",
                                         "id", 9.0, static_cast<const char*>(nullptr));
    EXPECT_EQ(index, first + 1);
    CDS_Map* map = DS_GetMap(index);
    ASSERT_NE(map, nullptr);
    Val id = "id", url = "url";
    EXPECT_EQ(map->Size(), 2);
    EXPECT_EQ(map->Find(&id)->value.real, 3.0) << "a repeated key keeps its first value";
    EXPECT_STREQ(Value_GetStringText(&map->Find(&url)->value), "http://x");

    DS_DestroyMap(first);
    EXPECT_EQ(DS_CreateMapFromList(0), first) << "the lowest empty slot is reused";
}

TEST_F(MapTest, ServicesFillMapsAndLists)
{
    int32_t map = DS_CreateMap();
    int32_t list = DS_CreateList();
    DS_MapAddInt(map, "i", 4);
    DS_MapAddString(map, "s", "text");
    DS_MapAddInt64(map, "big", 1LL << 40);
    // The key "i" is taken, so the value stays 4. DS_MapAddInt stored it as a real, while the
    // 64-bit value, too large for 32 bits, keeps its own kind.
    DS_MapAddReal(map, "i", 5.0);
    DS_MapAddListIndex(map, "list", list);
    Val i = "i", s = "s", big = "big";
    CDS_Map* m = DS_GetMap(map);
    EXPECT_EQ(m->Find(&i)->value.real, 4.0);
    EXPECT_STREQ(Value_GetStringText(&m->Find(&s)->value), "text");
    EXPECT_EQ(m->Find(&big)->value.kind, VALUE_INT64);
    // The insert forms tell whether the key was new, which the add forms above leave unsaid.
    EXPECT_TRUE(DS_MapInsertReal(map, "r", 1.0));
    EXPECT_FALSE(DS_MapInsertString(map, "r", "again"));

    int32_t nested = DS_CreateMap();
    DS_ListAddMap(list, nested);
    DS_ListAddInt64(list, 7);
    EXPECT_EQ(DS_GetList(list)->GetItem(0)->kind, KIND_MARK_DSMAP);
    DS_ClearMap(map); // destroys the marked list, which destroys its marked map
    EXPECT_EQ(DS_GetList(list), nullptr);
    EXPECT_EQ(DS_GetMap(nested), nullptr);

    DS_ListAddMap(99, nested);
    EXPECT_NE(errors.text().find("Data structure with index does not exist."), std::string::npos);
}

} // namespace
