// Event display names, and the SCPT, GLOB and TMLN loaders with scripts performed by index.
#include "tests/instance/events/EventTestSupport.h"

#include "runner/core/EventNames.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/datafile/ScriptChunkWriter.h"
#include "tools/datafile/TimelineChunkWriter.h"

namespace {

using Names = EventWorld;

TEST_F(Names, DisplayNamesOfEveryEventType)
{
    // A collision event's subtype is an object index, so object 3 needs a name for the 4/3 case,
    // while 4/9 names an object that does not exist and gives <undefined>.
    AddObject(3)->SetName("obj_wall");
    // Some names carry a number counted from the start of their group: Other subtype 25 is User
    // Defined 15 (25 - 10) and 47 is Outside View 7 (47 - 40). Subtypes in the gaps between
    // groups, such as 59 and 64, and types from 11 up fall back to an unknown text.
    struct Case {
        int32_t type, subtype;
        const char* text;
    } cases[] = {
        {0, 0, "Create Event"},
        {1, 0, "Destroy Event"},
        {2, 11, "Alarm Event for alarm 11"},
        {3, 1, " Step Event1"},
        {4, 3, " Step Eventobj_wall"},
        {4, 9, " Step Event<undefined>"},
        {5, 65, "Keyboard Event for A-key Key"},
        {5, 0, "Keyboard Event for <no key> Key"},
        {5, 37, "Keyboard Event for <Left> Key"},
        {5, 99, "Keyboard Event for Keypad-3 Key"},
        {5, 106, "Keyboard Event for Keypad * Key"},
        {6, 0, "Mouse Event for Left Button"},
        {6, 12, "Mouse Event for <unknown>"},
        {6, 28, "Mouse Event for Joystick 1 Button 8"},
        {6, 58, "Mouse Event for Glob Middle Released"},
        {6, 61, "Mouse Event for Mouse Wheel Down"},
        {7, 25, "Other Event: User Defined 15"},
        {7, 47, "Other Event: Outside View 7"},
        {7, 59, "Other Event: <unknown>"},
        {7, 62, "Async Event: HTTP"},
        {7, 64, "Async Event: <unknown>"},
        {7, 72, "Async Event: Save-Load"},
        {8, 64, "Draw Event"},
        {9, 112, "Key Press Event for F1 Key"},
        {9, 57, "Key Press Event for 9-key Key"},
        {10, 200, "Key Release Event for <unknown> Key"},
        {11, 0, "<Unknown Event>"},
        {12, 0, "<Unknown Event>"},
    };
    for (const Case& c : cases) EXPECT_STREQ(Event_Name(c.type, c.subtype), c.text) << c.type << "," << c.subtype;

    // The returned text lives in one shared buffer: the second call overwrites it, so the first
    // pointer reads "alarm 2" as well. A caller that needs two names at once must copy the first.
    const char* first = Event_Name(2, 1);
    const char* second = Event_Name(2, 2);
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "Alarm Event for alarm 2");
}

class Loaders : public EventWorld {
protected:
    // The chunk only points into bytes_, so bytes_ must stay alive and unresized for as long as
    // the chunk is used.
    DataChunk Chunk(const char* tag)
    {
        DataChunk chunk;
        chunk.file = bytes_.data();
        chunk.fileSize = bytes_.size();
        EXPECT_TRUE(datafile::locateChunk(bytes_, tag, &chunk.bodyOffset, &chunk.bodySize));
        return chunk;
    }
    std::vector<uint8_t> bytes_;
};

TEST_F(Loaders, ScriptsLoadFindAndPerformWithTheirOwnArguments)
{
    datafile::DataFileWriter file;
    // Record 1 is absent but keeps its index, so the count is 4 and the scripts after it stay at 2
    // and 3. The two records that share a name show that a lookup gives the last one, 3.
    datafile::writeScriptChunk(file, {{true, "scr_a", 0}, {false, "", 0}, {true, "scr_twin", 1}, {true, "scr_twin", 2}});
    datafile::writeGlobalInitChunk(file, {});
    bytes_ = file.build();
    ASSERT_TRUE(Script_Load(Chunk("SCPT")));
    ASSERT_TRUE(Script_LoadGlobalInit(Chunk("GLOB")));
    EXPECT_EQ(Script_Count(), 4);
    EXPECT_FALSE(Script_Exists(1));
    EXPECT_EQ(Script_Find("scr_twin"), 3);
    EXPECT_EQ(Script_Find("missing"), -1);
    EXPECT_STREQ(Script_GetName(-1), "<undefined>");
    EXPECT_STREQ(Script_GetName(4), "<undefined>");
    EXPECT_STREQ(Script_GetName(0), "scr_a");
    // The names follow the table as it changes: a script put over the last twin, one put past the end.
    Script_Insert(3, new CScript("scr_other"));
    Script_Insert(5, new CScript("scr_late"));
    // With slot 3 renamed, the lookup falls back to the earlier twin at 2.
    EXPECT_EQ(Script_Find("scr_twin"), 2);
    EXPECT_EQ(Script_Find("scr_other"), 3);
    EXPECT_EQ(Script_Find("scr_late"), 5);
    Script_FreeTable();
    EXPECT_EQ(Script_Find("scr_late"), -1);
    // Loading again after the table was freed must rebuild the names from the chunk alone: the
    // inserted scripts are gone and the last twin is 3 again.
    ASSERT_TRUE(Script_Load(Chunk("SCPT")));
    EXPECT_EQ(Script_Find("scr_other"), -1);
    EXPECT_EQ(Script_Find("scr_twin"), 3);

    // Script 0 reads its argument count, performs script 2 with one argument, then reads its own again.
    static std::vector<int32_t> counts;
    // The vector is static so that the lambdas below can use it without a capture, as they must
    // convert to plain function pointers. It therefore outlives the test and is emptied in case
    // the test runs again in the same process.
    counts.clear();
    static const CompiledScriptEntry table[] = {
        {"rux_Script_scr_a",
         [](CInstance* self, CInstance* other, ScriptValue*, int32_t argc, ScriptValue** argv) {
             counts.push_back(argc);
             EXPECT_STREQ(Value_GetStringText(argv[0]), "kept?");
             ScriptValue inner[1];
             Value_InitString(&inner[0], "inner");
             ScriptValue result = Value_MakeUndefined();
             // Script 2 carries code number 1 in the chunk, so this runs the second table entry.
             // The inner call replaces the current arguments, and the count read after it shows
             // whether the outer ones came back.
             Script_Perform(2, self, other, 1, &result, inner);
             counts.push_back(g_ScriptArguments.count);
         }},
        {"rux_Script_scr_twin", [](CInstance*, CInstance*, ScriptValue*, int32_t argc, ScriptValue**) { counts.push_back(argc); }},
        {"rux_Script_scr_twin2", nullptr},
    };
    Script_SetCompiledTable(table, 3);
    ASSERT_TRUE(Script_Prepare());
    ScriptValue args[3];
    Value_InitString(&args[0], "kept?");
    args[1] = Value_MakeReal(1);
    Value_InitString(&args[2], "three");
    ScriptValue result = Value_MakeUndefined();
    EXPECT_TRUE(Script_Perform(0, nullptr, nullptr, 3, &result, args));
    // The 3 is script 0's own count, the 1 is the nested call's, and the last 3 is script 0's
    // count restored. Once the outermost call returns, the count is 0.
    EXPECT_EQ(counts, (std::vector<int32_t>{3, 1, 3}));
    EXPECT_EQ(g_ScriptArguments.count, 0);
    EXPECT_FALSE(Script_Perform(1, nullptr, nullptr, 0, &result, nullptr));
    EXPECT_FALSE(Script_Perform(9, nullptr, nullptr, 0, &result, nullptr));
    // A script that does not exist still takes over its arguments and releases them.
    ScriptValue shared;
    Value_InitString(&shared, "shared");
    for (int32_t bad : {1, 9, -1}) {
        ScriptValue copy[1];
        Value_CopyInto(&copy[0], &shared);
        // The string is held by shared and by the copy, so the count is 2. A failed perform must
        // still drop the copy's hold, which brings it back to 1, or each bad index would leak one
        // reference.
        ASSERT_EQ(shared.str->refCount, 2);
        EXPECT_FALSE(Script_Perform(bad, nullptr, nullptr, 1, &result, copy));
        EXPECT_EQ(shared.str->refCount, 1) << bad;
    }
    Value_Release(&shared);
    // The compiled table is global state, so it is taken out again before the next test.
    Script_SetCompiledTable(nullptr, 0);
}

TEST_F(Loaders, TimelinesLoadInOrderAndTableEdits)
{
    datafile::DataFileWriter file;
    // The third moment of tl_intro is written without code: it still counts as a moment at time
    // 20, but its event reports that it has none. The absent second record keeps index 1, as with
    // scripts.
    datafile::writeTimelineChunk(file, {{true, "tl_intro", {{0, 5}, {10, 6}, {20, 7, false}}}, {false, "", {}},
                                        {true, "tl_empty", {}}});
    bytes_ = file.build();
    ASSERT_TRUE(TimeLine_Load(Chunk("TMLN")));
    EXPECT_EQ(TimeLine_Number(), 3);
    EXPECT_FALSE(TimeLine_Exists(1));
    EXPECT_EQ(TimeLine_Find("tl_empty"), 2);
    EXPECT_STREQ(TimeLine_GetName(-1), "<undefined>");
    CTimeLine* t = TimeLine_Data(0);
    ASSERT_EQ(t->GetMomentCount(), 3);
    EXPECT_EQ(t->GetMomentTime(1), 10);
    EXPECT_EQ(t->GetMomentEntry(0).Event()->codeIndex, 5);
    EXPECT_FALSE(t->GetMomentEntry(2).Event()->HasCode());
    EXPECT_TRUE(TimeLine_Prepare());

    // Script moments: one inserted at 5, one replacing the event at 10; a clear at 7 changes nothing.
    t->AddMomentScript(5, 4);
    t->AddMomentScript(10, 8);
    if (t->FindMoment(10) >= 0) t->SetMomentScript(10, 8);
    t->ClearMoment(7);
    // The times are now 0, 5, 10 and 20. Only the script at 5 added an entry, since 10 was already
    // there, and entries stay sorted by time, so index 1 is the new moment.
    ASSERT_EQ(t->GetMomentCount(), 4);
    EXPECT_EQ(t->GetMomentEntry(1).ScriptIndex(), 4);
    EXPECT_TRUE(t->GetMomentEntry(2).IsScript());
    t->ClearMoment(5);
    EXPECT_EQ(t->GetMomentCount(), 3);
    // With the times 0, 10 and 20 left, nothing lies at or after 21, and the result is the moment
    // count, one past the last index. The search in the other direction gives -1 when nothing lies
    // before the position.
    EXPECT_EQ(t->FindMomentAtOrAfter(21.0), 3);
    EXPECT_EQ(t->FindMomentAtOrBefore(-0.5), -1);

    EXPECT_EQ(TimeLine_Add(), 3);
    EXPECT_STREQ(TimeLine_GetName(3), "__newtimeline3");
    EXPECT_TRUE(TimeLine_Delete(0));
    EXPECT_FALSE(TimeLine_Delete(0));
    // Deleting empties the slot without moving the others: the count stays 4, tl_empty is still at
    // 2, and a second delete of the same index fails.
    EXPECT_EQ(TimeLine_Number(), 4);
    EXPECT_EQ(TimeLine_Find("tl_empty"), 2);
}

TEST_F(Loaders, TruncatedChunksFailTheLoad)
{
    datafile::DataFileWriter file;
    datafile::writeTimelineChunk(file, {{true, "tl", {{0, 1}, {4, 2}}}});
    datafile::writeScriptChunk(file, {{true, "scr", 0}});
    bytes_ = file.build();
    std::vector<uint8_t> whole = bytes_;
    for (const char* tag : {"TMLN", "SCPT"}) {
        // Each round starts from the undamaged bytes, so that the chunk is located correctly and
        // only the count changed below is wrong.
        bytes_ = whole;
        DataChunk chunk = Chunk(tag);
        // The count claims more records than the body holds.
        bytes_[chunk.bodyOffset] = 0xFF;
        chunk.file = bytes_.data();
        EXPECT_FALSE(std::string(tag) == "TMLN" ? TimeLine_Load(chunk) : Script_Load(chunk)) << tag;
    }
    // A file cut inside the timeline's moment pairs.
    bytes_ = whole;
    DataChunk chunk = Chunk("TMLN");
    // The word after the count is the first record's offset from the start of the file, stored low
    // byte first. Three bytes are enough for a file this small.
    uint32_t record = bytes_[chunk.bodyOffset + 4] | bytes_[chunk.bodyOffset + 5] << 8 | bytes_[chunk.bodyOffset + 6] << 16;
    // Only the file size shrinks while the chunk's body size stays, so the loader has to check its
    // reads against the end of the file too. After the failure no timeline may remain in the
    // table.
    chunk.fileSize = record + 12;
    EXPECT_FALSE(TimeLine_Load(chunk));
    EXPECT_EQ(TimeLine_Number(), 0);
}

} // namespace
