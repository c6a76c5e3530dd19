// The path table: paths by index with their names, loaded from PATH or made at run time; indices are never reused.
#include "runner/instance/Path.h"

#include "runner/instance/InstanceState.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/instance/ChunkWords.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A deleted or empty index keeps its entry with a null path, so being in range is not enough.
bool Holds(int32_t index) { return index >= 0 && index < Path_Count() && g_Instance.paths[index].path; }

// Appends at the end and does not fill holes; with five entries the new one is index 5, named
// "__newpath5". Growing the table may move its entries, so hold indices rather than references
// across this call.
int32_t AddEntry()
{
    int32_t index = Path_Count();
    g_Instance.paths.push_back({std::make_unique<CPath>(), "__newpath" + std::to_string(index)});
    return index;
}

} // namespace

// A bad list leaves the present table as it was; a bad record found later leaves it empty, with no
// half-loaded paths.
bool Path_Load(const DataChunk& chunk)
{
    uint32_t count;
    if (!ChunkWords_ListCount(chunk, &count)) {
        Console_Output("Error on load\nPATH: the path list lies outside the data file\n");
        return false;
    }
    ChunkWords words(chunk);
    g_Instance.paths.clear();
    g_Instance.paths.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t record = 0;
        // The offsets follow the 4-byte count, so entry 3 is read 16 bytes past bodyOffset. A zero
        // offset skips the entry but keeps its place, and later paths keep their file index.
        words.U32(chunk.bodyOffset + 4 + size_t(i) * 4, &record);
        if (record == 0) continue;
        uint32_t nameOffset;
        auto path = std::make_unique<CPath>();
        // The first word of a record is the offset of the name, not the text itself.
        const char* name = words.U32(record, &nameOffset) ? words.Text(nameOffset) : nullptr;
        if (!name || !path->LoadFromChunk(chunk, record)) {
            Console_Output("Error on load\nPath %u lies outside the data file\n", i);
            g_Instance.paths.clear();
            return false;
        }
        g_Instance.paths[i] = {std::move(path), name};
    }
    return true;
}

int32_t Path_Count() { return static_cast<int32_t>(g_Instance.paths.size()); }
bool Path_Exists(int32_t index) { return Holds(index); }
// The pointer belongs to the table entry; copy the name if it must outlast a change to the table.
const char* Path_GetName(int32_t index) { return Holds(index) ? g_Instance.paths[index].name.c_str() : "<undefined>"; }
// The table keeps ownership: Path_Delete, Path_Load and the clearing functions destroy the path
// behind this pointer.
CPath* Path_Data(int32_t index) { return Holds(index) ? g_Instance.paths[index].path.get() : nullptr; }

// With duplicate names the lowest index wins. Null or an unknown name gives -1.
int32_t Path_Find(const char* name)
{
    if (!name) return -1;
    for (int32_t i = 0; i < Path_Count(); ++i)
        if (g_Instance.paths[i].path && g_Instance.paths[i].name == name) return i;
    return -1;
}

int32_t Path_Add() { return AddEntry(); }

bool Path_Delete(int32_t index)
{
    if (!Holds(index)) return false;
    // Empties the entry instead of erasing it; erasing would shift all later indices.
    g_Instance.paths[index] = {};
    return true;
}

// The copy keeps its generated name, not the source's. The source is looked up again by index
// after AddEntry, which may have moved the entries.
int32_t Path_Duplicate(int32_t index)
{
    if (!Holds(index)) return -1;
    int32_t added = AddEntry();
    g_Instance.paths[added].path->Assign(*g_Instance.paths[index].path);
    return added;
}

// The target may be a deleted or empty index, which gets a fresh path; it must still lie within
// the table. Its name is not changed.
bool Path_Assign(int32_t target, int32_t source)
{
    if (!Holds(source) || target < 0 || target >= Path_Count()) return false;
    if (target == source) {
        Error_ReportRuntime("ERROR: Can not assign a path to itself!", false);
        return false;
    }
    if (!g_Instance.paths[target].path) g_Instance.paths[target].path = std::make_unique<CPath>();
    g_Instance.paths[target].path->Assign(*g_Instance.paths[source].path);
    return true;
}

void Path_Free() { g_Instance.paths.clear(); }
void Path_Reset() { g_Instance.paths.clear(); }
void Path_Init() { g_Instance.paths.clear(); }
