// The names the tables of the libraries above keep, given to the core as those tables change: the error
// report's object and timeline names by index, and the callable names of scripts and extension functions.
// The owners write them (the object, timeline and script tables, the extension packages); the core reads
// them where it once asked up for them.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One kind's names by index.
struct IndexedNames {
    std::vector<std::string> names; // "" for an index with no name
    std::vector<bool> named;
};

// Names to numbers, sorted by name; one entry a name.
struct NumberedNames {
    std::vector<std::pair<std::string, int32_t>> entries;
};

struct NameRegistry {
    IndexedNames objects;
    IndexedNames timelines;
    NumberedNames scripts;            // a script's index: of two scripts of one name, the later
    NumberedNames extensionFunctions; // an extension function's id: of two of one name, the earlier package's
};

// Objects and timelines: a name at an index (null forgets it), the name there (null for none), all forgotten.
void Names_SetObject(int32_t index, const char* name);
const char* Names_Object(int32_t index);
void Names_ClearObjects();
void Names_SetTimeline(int32_t index, const char* name);
const char* Names_Timeline(int32_t index);
void Names_ClearTimelines();

// Scripts by name: a script's index (replacing a name already there), the index of a name (-1 for none),
// all forgotten.
void Names_SetScript(const char* name, int32_t index);
int32_t Names_FindScript(const char* name);
void Names_ClearScripts();
// Extension functions by name: an id (a name already there keeps its id), the id of a name (-1), all forgotten.
void Names_AddExtensionFunction(const char* name, int32_t id);
int32_t Names_FindExtensionFunction(const char* name);
void Names_ClearExtensionFunctions();
