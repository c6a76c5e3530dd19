// Secure map files and buffers: the machine key, loading back on the same machine only, and the id that
// stands in when the system has none.
#include "FileBuiltinsTestSupport.h"

#include <sys/stat.h>

#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/formats/SecureMap.h"
#include "runner/ds/DSState.h"
#include "runner/ds/buffer/BufferTable.h"

namespace {

using SecureMap = FileBuiltinsTest;

// Saves a map through the secure builtins and loads it back, from files in the save folder and
// from buffers, checking both the structures and the failure codes. What is written starts with
// the key from SecureMap_MakeKey, 80 hex digits that depend on the machine id, followed by the
// encoded map. A load succeeds only while that key matches the current one, so a test rewrites the
// id file to play another machine. SavedMapWithList builds the shared sample, adding its list
// through F_DsMapAddList so that the entry is marked as a list and not a plain number.
int32_t SavedMapWithList()
{
    int32_t map = int32_t(Call(F_DsMapCreate, {}).real());
    int32_t list = int32_t(Call(F_DsListCreate, {}).real());
    Call(F_DsListAdd, {list, 4, "five"});
    Call(F_DsMapAddList, {map, "items", list});
    Call(F_DsMapAdd, {map, "name", "slot"});
    return map;
}

TEST_F(SecureMap, ASavedMapLoadsBackAsNewStructuresEachTime)
{
    int32_t map = SavedMapWithList();
    EXPECT_EQ(Call(F_DsMapSecureSave, {map, "slot.dat"}).real(), 0);
    std::string bytes = Get(save_ + "/slot.dat");
    ASSERT_GT(bytes.size(), SECURE_MAP_KEY_LENGTH);
    EXPECT_EQ(bytes.substr(0, SECURE_MAP_KEY_LENGTH), SecureMap_MakeKey());
    // With no zero byte in it, the file can be handled as a C string without being cut short.
    EXPECT_EQ(bytes.find('\0'), std::string::npos);

    int32_t first = int32_t(Call(F_DsMapSecureLoad, {"slot.dat"}).real());
    int32_t second = int32_t(Call(F_DsMapSecureLoad, {"slot.dat"}).real());
    ASSERT_GE(first, 0);
    EXPECT_NE(first, map);
    EXPECT_NE(second, first);
    Val key("items");
    const MapEntry* items = DS_GetMap(first)->Find(&key);
    ASSERT_TRUE(items);
    // The mark in the kind tells a list id from an ordinary real; the real part holds the id
    // looked up next.
    EXPECT_EQ(items->value.kind, VALUE_REAL | KIND_MARK_DSLIST);
    CDS_List* list = DS_GetList(int32_t(items->value.real));
    ASSERT_TRUE(list);
    EXPECT_NE(list, DS_GetList(0)); // a new list, not the saved one
    ASSERT_EQ(list->Size(), 2);
    EXPECT_EQ(list->GetItem(0)->real, 4);
    EXPECT_STREQ(Value_GetStringText(list->GetItem(1)), "five");

    // A destroyed map saves as an empty object and loads as a new empty map.
    Call(F_DsMapDestroy, {map});
    Call(F_DsMapSecureSave, {map, "empty.dat"});
    int32_t empty = int32_t(Call(F_DsMapSecureLoad, {"empty.dat"}).real());
    ASSERT_GE(empty, 0);
    EXPECT_EQ(DS_GetMap(empty)->Size(), 0);
    EXPECT_EQ(Printed(), "");
}

TEST_F(SecureMap, OnlyTheWritingMachineReadsAFile)
{
    std::string key = SecureMap_MakeKey();
    EXPECT_EQ(key.size(), SECURE_MAP_KEY_LENGTH);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(SecureMap_MakeKey(), key);

    int32_t map = SavedMapWithList();
    Call(F_DsMapSecureSave, {map, "slot.dat"});
    std::string bytes = Get(save_ + "/slot.dat");
    // Counted after the save and before the failing loads, so a map left behind by one of them
    // shows up in the comparison at the end.
    int32_t maps = g_DS.handles.maps.count;

    struct Case {
        const char* what;
        std::string contents;
    };
    std::string altered = bytes;
    // Index 37 lies inside the key. Choosing 'b' when the character is already 'a' guarantees a
    // change, and the key stays valid hex.
    altered[37] = altered[37] == 'a' ? 'b' : 'a';
    // 79 characters fall one short of the key, while the last case keeps the whole key so that its
    // body alone causes the failure.
    const Case cases[] = {
        {"one key character changed", altered},
        {"shorter than the key", bytes.substr(0, 79)},
        {"a body that is not JSON", bytes.substr(0, 80) + "bm90IGpzb24A"},
    };
    for (const Case& c : cases) {
        Put(save_ + "/bad.dat", c.contents);
        EXPECT_EQ(Call(F_DsMapSecureLoad, {"bad.dat"}).real(), -1) << c.what;
    }
    EXPECT_EQ(Call(F_DsMapSecureLoad, {"missing.dat"}).real(), -1);

    // Another machine's id makes another key.
    Put(idFile_, "another-machine\n");
    // The key changes within the same run, so it has to follow the id file and not a value kept
    // from the first call.
    EXPECT_NE(SecureMap_MakeKey(), key);
    EXPECT_EQ(Call(F_DsMapSecureLoad, {"slot.dat"}).real(), -1);
    EXPECT_EQ(g_DS.handles.maps.count, maps); // no new map
    EXPECT_EQ(Printed(), "");
}

TEST_F(SecureMap, WithoutASystemIdARandomIdIsKeptInTheSaveArea)
{
    MachineId_SetFileTestSeam((root_ + "/no-such-file").c_str());
    std::string id = Device_GetMachineId();
    EXPECT_NE(id, "NOT SUPPORTED");
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Device_GetMachineId(), id); // made once
    struct stat info;
    ASSERT_EQ(stat((save_ + "/.machine-id").c_str(), &info), 0);
    // The mask drops the file type bits; 0600 lets the owner alone read and write the id.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Printed().find(id), std::string::npos); // never logged

    // Once the system has an id of its own, that id wins.
    Put(idFile_, "system-id\n");
    MachineId_SetFileTestSeam(idFile_.c_str());
    EXPECT_EQ(Device_GetMachineId(), "system-id");
}

TEST_F(SecureMap, BufferFormsWriteOneTextAndReadFromThePosition)
{
    int32_t map = SavedMapWithList();
    int32_t buffer = Buffer_Create(1, 1, 1);
    EXPECT_EQ(Call(F_DsMapSecureSaveBuffer, {map, buffer}).real(), 0);
    IBuffer* b = Buffer_Get(buffer);
    EXPECT_EQ(b->position, int32_t(SecureMap_Bytes(map).size()));
    // Saving leaves the position just past the text and loading starts at the position, so without
    // this rewind there would be nothing to load.
    b->Seek(0, 0);
    int32_t loaded = int32_t(Call(F_DsMapSecureLoadBuffer, {buffer}).real());
    ASSERT_GE(loaded, 0);
    EXPECT_EQ(DS_GetMap(loaded)->Size(), 2);

    EXPECT_EQ(Call(F_DsMapSecureLoadBuffer, {77}).real(), -1);
    EXPECT_EQ(Printed(), ""); // the load form reports nothing
    EXPECT_EQ(Call(F_DsMapSecureSaveBuffer, {map, 77}).real(), -1);
    EXPECT_NE(Printed().find("Illegal Buffer Index"), std::string::npos);
    // Eight bytes cannot hold even the key, and this buffer does not grow as the first one did;
    // that gives -2, apart from the -1 of a bad index.
    int32_t fixed = Buffer_Create(8, 0, 1);
    EXPECT_EQ(Call(F_DsMapSecureSaveBuffer, {map, fixed}).real(), -2);
}

} // namespace
