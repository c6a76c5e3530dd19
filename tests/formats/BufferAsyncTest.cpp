// Asynchronous buffer saves and loads: single calls and groups, where the files go and come from, the
// mixing rules, the options, and the Other 72 map of the finished request.
#include <cmath>
#include <cstring>

#include "runner/core/GameState.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSServices.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/instance/AsyncPass.h"
#include "runner/instance/AsyncRequests.h"
#include "runner/formats/BufferAsync.h"
#include "tests/formats/FileBuiltinsTestSupport.h"

namespace {

// The tests drive a save or load in two steps: a queue call or the end of a group makes a request,
// then Finish calls the request's own callbacks in the order first pass, completion, removal.
// Files are checked through Get on save_, and buffers through Text. Requests, group state and
// options are global, so TearDown has to clear them.
class BufferAsync : public FileBuiltinsTest {
protected:
    void TearDown() override
    {
        // This runs before the base class resets the data-structure tables, so no request or open
        // group from this test is left for the next one.
        Async_ResetRequests();
        AsyncSaveLoad_Reset();
        g_Core.pendingRoom = ROOM_NONE;
        FileBuiltinsTest::TearDown();
    }
    // A buffer holding the text's bytes.
    static int32_t Holding(const std::string& text)
    {
        // The size is the exact text length with no terminator, so a full save gives back the same
        // bytes as the text.
        int32_t index = Buffer_Create(int32_t(text.size()), BUFFER_FIXED, 1);
        std::memcpy(Buffer_Get(index)->data, text.data(), text.size());
        return index;
    }
    static std::string Text(int32_t index)
    {
        IBuffer* b = Buffer_Get(index);
        return b ? std::string(reinterpret_cast<char*>(b->data), size_t(b->size)) : "<none>";
    }
    // Runs the request's first pass and its completion; the map's "status" (NaN without a request).
    static double Finish(int32_t id)
    {
        // A failed queue call returns -1, which finds no request. The NaN returned then equals
        // neither 0 nor 1, so the caller's EXPECT_EQ fails instead of passing by accident.
        HTTP_REQ_CONTEXT* request = Async_FindRequest(id);
        if (!request) return NAN;
        // One pass has to be enough to finish the work; completion is called after it.
        request->onFrame(request);
        EXPECT_EQ(request->state, ASYNC_FINISHED);
        int32_t map = -1;
        // The return value is the Other event number, and the result map comes back through the
        // last argument.
        EXPECT_EQ(request->onComplete(request, request->userData, &map), 72);
        double status = Real(map, "status");
        EXPECT_EQ(Real(map, "id"), id);
        EXPECT_EQ(Real(map, "error"), 0);
        // No delivery pass runs here, so the map and the request are released by hand, after the
        // status has been read.
        DS_DestroyMap(map);
        Async_RemoveRequest(request);
        return status;
    }
    static double Real(int32_t map, const char* key)
    {
        // The key is a temporary used for the lookup, while the entry belongs to the map, so
        // freeing the key leaves the entry readable. A missing key or a value that is not a real
        // gives NaN, which fails any equality check.
        ScriptValue k;
        Value_InitString(&k, key);
        MapEntry* e = DS_GetMap(map)->Find(&k);
        Value_Free(&k);
        return e && e->value.Kind() == VALUE_REAL ? e->value.real : NAN;
    }
};

TEST_F(BufferAsync, SingleSaveWritesIntoTheDefaultFolderOnTheFirstPass)
{
    int32_t b = Holding("hello world");
    // Offset 6 and size 5 select "world" out of "hello world". No group is open, so the file goes
    // into the "default" folder.
    int32_t id = AsyncSaveLoad_QueueSave(b, "greeting.bin", 6, 5);
    ASSERT_GE(id, 0);
    Buffer_Get(b)->data[6] = 'W'; // the bytes were taken at the call
    // Queueing alone writes nothing; the file appears with the request's pass.
    EXPECT_EQ(Get(save_ + "/default/greeting.bin"), "<missing>");
    EXPECT_EQ(Finish(id), 1);
    EXPECT_EQ(Get(save_ + "/default/greeting.bin"), "world");

    // The delivery pass does the same on its own and drops the request.
    int32_t second = AsyncSaveLoad_QueueSave(b, "all.bin", 0, -1);
    // Size -1 means everything from the offset on. This save was queued after the byte was
    // changed, so it holds the capital W.
    Event_HandleAsync();
    EXPECT_EQ(Async_FindRequest(second), nullptr);
    EXPECT_EQ(Get(save_ + "/default/all.bin"), "hello World");
}

TEST_F(BufferAsync, GroupSavesGiveOneRequestAndLoadsFindThemInTheGroupFolder)
{
    int32_t a = Holding("first"), b = Holding("second");
    ASSERT_TRUE(AsyncSaveLoad_BeginGroup("slot1"));
    // Inside a group -1 is the normal answer, not a failure: the files share one request, and its
    // id comes from the end of the group.
    EXPECT_EQ(AsyncSaveLoad_QueueSave(a, "a.dat", 0, -1), -1);
    EXPECT_EQ(AsyncSaveLoad_QueueSave(b, "b.dat", 0, -1), -1);
    int32_t id = AsyncSaveLoad_EndGroup();
    ASSERT_GE(id, 0);
    EXPECT_FALSE(AsyncSaveLoad_GroupOpen());
    EXPECT_EQ(Finish(id), 1);
    EXPECT_EQ(Get(save_ + "/slot1/a.dat"), "first");
    EXPECT_EQ(Get(save_ + "/slot1/b.dat"), "second");

    // Two bytes are too few for the six of "second", so the text can come back whole only if the
    // load enlarges a fixed buffer.
    int32_t into = Buffer_Create(2, BUFFER_FIXED, 1);
    // The group name is the folder here too: "b.dat" is looked for in "slot1", where the first
    // group saved it.
    ASSERT_TRUE(AsyncSaveLoad_BeginGroup("slot1"));
    AsyncSaveLoad_QueueLoad(into, "b.dat", 0, -1);
    id = AsyncSaveLoad_EndGroup();
    // The bundle count is 0 because the file was found in the save area and not in the program
    // folder.
    EXPECT_NE(Printed().find("LOAD: numFiles 1, numBundleFiles 0"), std::string::npos);
    EXPECT_EQ(Finish(id), 1);
    EXPECT_EQ(Text(into), "second"); // a load grows the buffer whatever its type
}

TEST_F(BufferAsync, LoadsFallBackToTheNameAloneAndReportMissingFiles)
{
    Put(game_ + "/level.txt", "from the program folder");
    Put(save_ + "/notes.txt", "saved");
    int32_t level = Buffer_Create(1, BUFFER_GROW, 1);
    // Neither file lies in the "default" folder, so the bare name is tried next. Size 4 takes the
    // first four bytes, "from".
    EXPECT_EQ(Finish(AsyncSaveLoad_QueueLoad(level, "level.txt", 0, 4)), 1);
    EXPECT_EQ(Text(level), "from");
    int32_t notes = Buffer_Create(8, BUFFER_FIXED, 1);
    // For a load the offset is a place in the buffer, not in the file: bytes 0 and 1 stay zero and
    // "saved" fills bytes 2 to 6.
    EXPECT_EQ(Finish(AsyncSaveLoad_QueueLoad(notes, "notes.txt", 2, -1)), 1);
    // The explicit length 7 is needed because the literal starts with zero bytes, which would
    // otherwise end it at once.
    EXPECT_EQ(Text(notes).substr(0, 7), std::string("\0\0saved", 7));

    int32_t missing = Buffer_Create(4, BUFFER_FIXED, 1);
    // A missing file still gives a request that runs to its completion; the failure shows as
    // status 0, while "error" stays 0 as Finish checks.
    EXPECT_EQ(Finish(AsyncSaveLoad_QueueLoad(missing, "nowhere.txt", 0, -1)), 0);

    // A buffer deleted before the pass takes nothing, and the request says so.
    int32_t gone = Buffer_Create(4, BUFFER_FIXED, 1);
    // The file exists, so status 0 can come only from the deleted buffer.
    int32_t id = AsyncSaveLoad_QueueLoad(gone, "notes.txt", 0, -1);
    Buffer_Delete(gone);
    EXPECT_EQ(Finish(id), 0);
}

TEST_F(BufferAsync, MixingAndGroupMistakesAreFatal)
{
    int32_t b = Holding("data");
    Put(game_ + "/bundled.txt", "x");
    Put(save_ + "/saved.txt", "y");
    // The lambdas capture nothing, so they convert to plain function pointers; the buffer
    // therefore comes in as an argument.
    struct Case {
        const char* what;
        void (*run)(int32_t buffer);
        const char* error;
    };
    const Case cases[] = {
        {"save while loads wait",
         [](int32_t buffer) {
             AsyncSaveLoad_BeginGroup("g");
             AsyncSaveLoad_QueueLoad(buffer, "x", 0, -1);
             EXPECT_EQ(AsyncSaveLoad_QueueSave(buffer, "y", 0, -1), -1);
         },
         "mixing async save and loads in the same group"},
        {"two groups", [](int32_t) { AsyncSaveLoad_BeginGroup("g"), AsyncSaveLoad_BeginGroup("h"); },
         "only one buffer group at a time"},
        {"slash in the name", [](int32_t) { EXPECT_FALSE(AsyncSaveLoad_BeginGroup("a/b")); },
         "Group name should not contain whitespace or slash characters."},
        {"space in the name", [](int32_t) { EXPECT_FALSE(AsyncSaveLoad_BeginGroup("a b")); },
         "Group name should not contain whitespace or slash characters."},
        {"end without begin", [](int32_t) { EXPECT_EQ(AsyncSaveLoad_EndGroup(), -1); }, "no matching buffer_group_begin"},
        {"empty group",
         [](int32_t) {
             AsyncSaveLoad_BeginGroup("g");
             EXPECT_EQ(AsyncSaveLoad_EndGroup(), -1);
             EXPECT_FALSE(AsyncSaveLoad_GroupOpen());
         },
         "no content in group to save"},
        {"bundle and save area in one group",
         [](int32_t buffer) {
             AsyncSaveLoad_BeginGroup("g");
             AsyncSaveLoad_QueueLoad(buffer, "bundled.txt", 0, -1);
             // One name exists only in the program folder and the other only in the save area,
             // which makes the group mixed. Ending it gives -1 and leaves no request behind.
             AsyncSaveLoad_QueueLoad(buffer, "saved.txt", 0, -1);
             EXPECT_EQ(AsyncSaveLoad_EndGroup(), -1);
             EXPECT_EQ(Async_FirstRequest(), nullptr);
         },
         "Do not mix buffer loads from bundle and savedata in one group."},
    };
    for (const Case& c : cases) {
        // Some cases leave their group open, and the next begin would then report the one-group
        // error instead of its own. Printed() drops old text and lets the next error show again.
        AsyncSaveLoad_Reset();
        Printed();
        c.run(b);
        std::string printed = Printed();
        EXPECT_NE(printed.find(c.error), std::string::npos) << c.what << ": " << printed;
        EXPECT_NE(printed.find("FATAL ERROR"), std::string::npos) << c.what;
    }
}

TEST_F(BufferAsync, BadBuffersAreReportedAndQueueNothing)
{
    EXPECT_EQ(AsyncSaveLoad_QueueSave(40, "x", 0, -1), -1);
    EXPECT_NE(Printed().find("buffer_save_async: Illegal Buffer Index"), std::string::npos);
    EXPECT_EQ(AsyncSaveLoad_QueueLoad(-1, "x", 0, -1), -1);
    EXPECT_NE(Printed().find("buffer_load_async: Illegal Buffer Index"), std::string::npos);
    EXPECT_EQ(Async_FirstRequest(), nullptr);
    // A name that climbs out of the save area is refused and the request reports it.
    int32_t b = Holding("x");
    // Unlike a bad buffer index, a bad name still yields a request, and the refusal arrives later
    // as status 0.
    EXPECT_EQ(Finish(AsyncSaveLoad_QueueSave(b, "../../escape.bin", 0, -1)), 0);
    EXPECT_FALSE(std::filesystem::exists(root_ + "/escape.bin"));
}

TEST_F(BufferAsync, GroupOptions)
{
    struct Case {
        const char* option;
        const char* text;
        double number;
        int32_t result;
    };
    // The result is the option call's return value, and 0 does not mean refused: "savepadindex"
    // and "saveslotsize" return 0 yet are stored, as the checks below show. Names are
    // case-sensitive, so "ShowDialog" is unknown and its 1 does not undo the earlier 0.
    const Case cases[] = {
        {"subtitle", "Saving", 0, 1},   {"slottitle", "Slot 1", 0, 1}, {"showdialog", nullptr, 0, 1},
        {"temprloc", "tmp", 0, 0},      {"savepadindex", nullptr, 2, 0}, {"saveslotsize", nullptr, 4096, 0},
        {"ShowDialog", nullptr, 1, 0},  {nullptr, nullptr, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(AsyncSaveLoad_SetOption(c.option, c.text, c.number), c.result) << c.option;
    const AsyncSaveLoadOptions& o = AsyncSaveLoad_Options();
    EXPECT_STREQ(o.subtitle.get(), "Saving");
    EXPECT_STREQ(o.slotTitle.get(), "Slot 1");
    EXPECT_FALSE(o.showDialog);
    EXPECT_EQ(o.savePadIndex, 2);
    EXPECT_EQ(o.saveSlotSize, 4096);
    EXPECT_NE(Printed().find("unknown option ShowDialog passed to F_BUFFER_Async_Group_Option"), std::string::npos);
    AsyncSaveLoad_SetOption("temprloc", "/etc", 0);
    EXPECT_NE(Printed().find("outside the save area"), std::string::npos);
}

} // namespace
