// Asynchronous buffer saves and loads: pending entries, groups, and the request that writes or reads them.
#include "runner/formats/BufferAsync.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/MemoryManager.h"
#include "runner/core/RuntimeError.h"
#include "runner/ds/DSServices.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/instance/AsyncRequests.h"
#include "runner/instance/Event.h"
#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/formats/FormatsState.h"

namespace {

// One submitted group of saves or loads. It owns its entries and a copy of the group's name, so
// the pending lists can be cleared or refilled while it waits. AsyncSaveLoad_Process does the file
// work and marks it finished; AsyncSaveLoad_Complete turns its result into the event's map.
struct ASYNC_SAVE_LOAD_REQ_CONTEXT final : HTTP_REQ_CONTEXT {
    ASYNC_SAVE_LOAD_REQ_CONTEXT(AsyncSaveLoadEntries list, std::string group, bool save, bool grouped);
    AsyncSaveLoadEntries entries;
    std::string groupName;
    bool saveFlag;
    // Starts as success; the first entry that fails sets it to 0 and nothing sets it back, so 1
    // means that every entry went through.
    int32_t status = 1;
    int32_t error = 0;
    bool groupFlag;
};

// Builds the map for the event and returns the event's kind. Its "id" is the number
// AsyncSaveLoad_Submit returned, which is how game code matches the result to its call.
int32_t AsyncSaveLoad_Complete(HTTP_REQ_CONTEXT* request, void*, int32_t* asyncLoad)
{
    auto* r = static_cast<ASYNC_SAVE_LOAD_REQ_CONTEXT*>(request);
    *asyncLoad = DS_CreateMapFromList(3, "id", double(r->requestId), nullptr, "status", double(r->status), nullptr,
                                      "error", double(r->error), nullptr);
    return OTHER_ASYNC_SAVE_LOAD;
}

// Reads a file of the save area when it is there, else of the program folder.
bool ReadSaveFirst(const std::string& name, std::vector<uint8_t>* bytes)
{
    // The file's presence decides, not the read's success: a save file that is there but cannot be
    // read fails the load and is not replaced by the program folder's file of that name.
    if (LoadSave_SaveFileExists(name.c_str())) return LoadSave_ReadSaveBytes(name.c_str(), bytes);
    return LoadSave_ReadBundleBytes(name.c_str(), bytes);
}

bool SaveEntry(const ASYNC_SAVE_LOAD_REQ_CONTEXT& r, const AsyncSaveLoadEntry& entry)
{
    // The group is the folder: "slot.bin" saved outside a group goes to "default/slot.bin", and in
    // group "one" to "one/slot.bin".
    std::string path = r.groupName + "/" + entry.name;
    return LoadSave_WriteSaveFile(path.c_str(), entry.data.data(), int32_t(entry.data.size()));
}

// Looks in up to four places: the grouped path in the save area or, when it is not there, in the
// program folder; then the bare name in the same two. The bare name lets a load find a file that
// lies outside any group's folder.
bool LoadEntry(const ASYNC_SAVE_LOAD_REQ_CONTEXT& r, const AsyncSaveLoadEntry& entry)
{
    std::vector<uint8_t> bytes;
    std::string grouped = r.groupName + "/" + entry.name;
    bool found = LoadSave_SaveFileExists(grouped.c_str()) ? LoadSave_ReadSaveBytes(grouped.c_str(), &bytes)
                                                          : LoadSave_ReadBundleBytes(grouped.c_str(), &bytes);
    if (!found) found = ReadSaveFirst(entry.name, &bytes);
    if (!found) return false;
    // A buffer deleted (or replaced) since the call takes nothing.
    IBuffer* buffer = Buffer_Get(entry.buffer);
    // The index alone is not enough, as it may have been given to another buffer by now. The kept
    // pointer is only compared, never followed.
    if (!buffer || buffer != entry.target) return false;
    // An empty file counts as loaded and leaves the buffer as it was.
    if (bytes.empty()) return true;
    return Buffer_CopyMemory(buffer, bytes.data(), int32_t(bytes.size()), 0, entry.count, entry.offset, true, false,
                             false) >= 0;
}

void AsyncSaveLoad_Process(HTTP_REQ_CONTEXT* request)
{
    auto* r = static_cast<ASYNC_SAVE_LOAD_REQ_CONTEXT*>(request);
    // The hook may run again for a request that is done; without this test its files would be
    // written or loaded twice.
    if (r->state == ASYNC_FINISHED) return;
    for (const AsyncSaveLoadEntry& entry : r->entries) {
        bool ok = r->saveFlag ? SaveEntry(*r, entry) : LoadEntry(*r, entry);
        // A failed entry does not stop the loop: the ones after it are still tried, and files
        // already written stay.
        if (!ok) r->status = 0;
    }
    r->state = ASYNC_FINISHED;
}

ASYNC_SAVE_LOAD_REQ_CONTEXT::ASYNC_SAVE_LOAD_REQ_CONTEXT(AsyncSaveLoadEntries list, std::string group, bool save, bool grouped)
    : HTTP_REQ_CONTEXT(nullptr, 0, AsyncSaveLoad_Complete, nullptr, nullptr, false), entries(std::move(list)),
      groupName(std::move(group)), saveFlag(save), groupFlag(grouped)
{
    // The entries' files are touched only when this hook runs, so the caller has the request's id
    // before any result exists.
    onFrame = AsyncSaveLoad_Process;
}

int32_t AsyncSaveLoad_Submit(bool save, AsyncSaveLoadEntries* list, const std::string& group, bool grouped)
{
    // `list` is one of the two pending lists cleared just below, so its entries must be moved out
    // first. Clearing before the checks means that a refused group leaves nothing behind for the
    // next call.
    AsyncSaveLoadEntries entries = std::move(*list);
    g_Formats.async.saves.clear();
    g_Formats.async.loads.clear();
    if (!save) {
        int32_t inBundle = 0;
        for (const AsyncSaveLoadEntry& entry : entries) {
            Console_Output("LOAD: checking file %s\n", entry.name.c_str());
            if (LoadSave_BundleFileExists(entry.name.c_str())) ++inBundle;
        }
        Console_Output("LOAD: numFiles %d, numBundleFiles %d\n", int(entries.size()), inBundle);
        // Of three files, none or all three in the program folder pass; one or two refuse the
        // whole group. The bare names are checked here, without the group's folder.
        if (inBundle > 0 && inBundle < int32_t(entries.size())) {
            Code_RuntimeError("Do not mix buffer loads from bundle and savedata in one group.");
            return -1;
        }
    }
    auto* request = new ASYNC_SAVE_LOAD_REQ_CONTEXT(std::move(entries), group, save, grouped);
    return request->requestId;
}

// The submission of a single call, or -1 while a group is open.
int32_t SubmitUngrouped(bool save)
{
    // The entry just queued stays in its list until AsyncSaveLoad_EndGroup. Inside a group -1 is
    // therefore the normal answer, not a sign of failure.
    if (g_Formats.async.groupOpen) return -1;
    return AsyncSaveLoad_Submit(save, save ? &g_Formats.async.saves : &g_Formats.async.loads, "default", false);
}

void Replace(std::unique_ptr<char, MemoryManagerFree>* slot, const char* text)
{
    slot->reset();
    if (!text) return;
    size_t length = strlen(text);
    // The memory must come from the memory manager, because the slot's deleter gives it back
    // there. `text` must not point into the slot itself, whose old block is already freed.
    slot->reset(static_cast<char*>(MEMORY_ALLOC(length + 1, false)));
    memcpy(slot->get(), text, length + 1);
}

} // namespace

// The buffer's bytes are copied during the call, so the game may change or delete the buffer
// before the file is written.
int32_t AsyncSaveLoad_QueueSave(int32_t buffer, const char* name, int32_t offset, int32_t count)
{
    if (!g_Formats.async.loads.empty()) {
        Code_RuntimeError("mixing async save and loads in the same group");
        return -1;
    }
    IBuffer* source = Buffer_Get(buffer);
    if (!source) {
        Error_ReportRuntime("buffer_save_async: Illegal Buffer Index", false);
        return -1;
    }
    AsyncSaveLoadEntry entry;
    entry.name = name ? name : "";
    uint8_t* block = nullptr;
    int32_t length = 0;
    source->CopyRangeOut(&block, &length, offset, count);
    if (block) entry.data.assign(block, block + length);
    // CopyRangeOut hands over a block that is this function's to free once its bytes are in the
    // entry. With no block the entry is still queued, with no data.
    MemoryManager_Free(block);
    entry.count = length;
    entry.offset = offset;
    // Entries go in at the front, so a group queued as A, B, C is processed as C, B, A.
    g_Formats.async.saves.insert(g_Formats.async.saves.begin(), std::move(entry));
    return SubmitUngrouped(true);
}

// Nothing is read yet: the entry keeps both the buffer's index and its pointer, so that LoadEntry
// can tell whether the same buffer is still there.
int32_t AsyncSaveLoad_QueueLoad(int32_t buffer, const char* name, int32_t offset, int32_t count)
{
    if (!g_Formats.async.saves.empty()) {
        Code_RuntimeError("mixing async save and loads in the same group");
        return -1;
    }
    IBuffer* target = Buffer_Get(buffer);
    if (!target) {
        Error_ReportRuntime("buffer_load_async: Illegal Buffer Index", false);
        return -1;
    }
    AsyncSaveLoadEntry entry;
    entry.buffer = buffer;
    entry.target = target;
    entry.name = name ? name : "";
    entry.count = count;
    entry.offset = offset;
    g_Formats.async.loads.insert(g_Formats.async.loads.begin(), std::move(entry));
    return SubmitUngrouped(false);
}

bool AsyncSaveLoad_BeginGroup(const char* name)
{
    // Groups do not nest. A refused begin leaves the open group, its name and its entries as they
    // were.
    if (g_Formats.async.groupOpen) {
        Code_RuntimeError("only one buffer group at a time");
        return false;
    }
    std::string text = name ? name : "";
    // The name becomes the folder part of each entry's path, so "a/b" and "my group" are both
    // refused.
    if (text.find_first_of(" \t\r\n\\/") != std::string::npos) {
        Code_RuntimeError("Group name should not contain whitespace or slash characters.");
        return false;
    }
    g_Formats.async.groupOpen = true;
    g_Formats.async.groupName = text;
    return true;
}

int32_t AsyncSaveLoad_EndGroup()
{
    if (!g_Formats.async.groupOpen) {
        Code_RuntimeError("no matching buffer_group_begin");
        return -1;
    }
    int32_t id = -1;
    // At most one list holds entries, since each queue function refuses while the other's list is
    // filled; the order of these tests decides nothing.
    if (!g_Formats.async.loads.empty()) id = AsyncSaveLoad_Submit(false, &g_Formats.async.loads, g_Formats.async.groupName, true);
    else if (!g_Formats.async.saves.empty()) id = AsyncSaveLoad_Submit(true, &g_Formats.async.saves, g_Formats.async.groupName, true);
    else Code_RuntimeError("no content in group to save");
    // The group closes even when its submission was refused, so a new one can begin. The name may
    // be cleared now because the request took its own copy.
    g_Formats.async.groupOpen = false;
    g_Formats.async.groupName.clear();
    return id;
}

// The result does not tell known options from unknown ones: "savepadindex" is stored and still
// gives 0, as an unknown name does.
int32_t AsyncSaveLoad_SetOption(const char* option, const char* text, double number)
{
    if (!option) return 0;
    AsyncSaveLoadOptions& o = g_Formats.async.options;
    if (strcmp(option, "subtitle") == 0) {
        Replace(&o.subtitle, text);
        return 1;
    }
    if (strcmp(option, "slottitle") == 0) {
        Replace(&o.slotTitle, text);
        return 1;
    }
    if (strcmp(option, "showdialog") == 0) {
        // Game numbers are doubles: 1 turns the dialog on, while 0 and exactly 0.5 leave it off.
        o.showDialog = number > 0.5;
        return 1;
    }
    if (strcmp(option, "temprloc") == 0) {
        // Writes go only to the save area; a folder outside it is not opened up to game code.
        if (text && LoadSave_SavePath(text, false).empty())
            Console_Output("buffer_async_group_option: \"temprloc\" %s lies outside the save area, ignored\n", text);
        return 0;
    }
    if (strcmp(option, "savepadindex") == 0) {
        o.savePadIndex = number;
        return 0;
    }
    if (strcmp(option, "saveslotsize") == 0) {
        o.saveSlotSize = number;
        return 0;
    }
    Console_Output("unknown option %s passed to F_BUFFER_Async_Group_Option\n", option);
    return 0;
}

// The reference is to the live options: a title's pointer taken from it dies when
// AsyncSaveLoad_SetOption replaces that title or AsyncSaveLoad_Reset runs.
const AsyncSaveLoadOptions& AsyncSaveLoad_Options() { return g_Formats.async.options; }

bool AsyncSaveLoad_GroupOpen() { return g_Formats.async.groupOpen; }

void AsyncSaveLoad_Reset()
{
    // Drops the queued entries, the open group and the options together. Requests already
    // submitted hold their own entries and are not touched.
    g_Formats.async = AsyncSaveLoadPending();
}
