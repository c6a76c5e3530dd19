// Fixture writer for the OBJT chunk: object records with physics settings and event lists.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datafile/DataFileWriter.h"

namespace datafile {

// One event of an object: one action whose word 8 is the code index.
struct ObjectEventDef {
    int32_t type = 0;
    int32_t subtype = 0;
    int32_t codeIndex = 0;
};

struct ObjectDef {
    bool present = true; // false: an empty index (record offset 0)
    std::string name;
    int32_t sprite = -1;
    bool visible = true;
    bool solid = false;
    int32_t depth = 0;
    bool persistent = false;
    int32_t parent = -1;
    int32_t mask = -1;
    bool usesPhysics = false, sensor = false;
    int32_t shape = 0, group = 0;
    float density = 0.5f, restitution = 0.1f, linearDamping = 0.1f, angularDamping = 0.1f, friction = 0.2f;
    bool awake = true, kinematic = false;
    std::vector<std::pair<float, float>> points;
    std::vector<ObjectEventDef> events;
};

// Adds an OBJT chunk in the layout of the given format version (physics words from 6, friction,
// awake and kinematic from 9).
ChunkWriter& writeObjectChunk(DataFileWriter& file, const std::vector<ObjectDef>& objects, int32_t formatVersion = 15);

// Where a chunk's body lies in a built file; false when the file has no such chunk.
bool locateChunk(const std::vector<uint8_t>& file, const char* tag, size_t* bodyOffset, size_t* bodySize);

} // namespace datafile
