// Where an instance that holds a row of its object's dense block keeps its place, its speeds and the cells its
// object's dense steps name: the chunk's columns and the row's place in the instance. Plain data with no other
// header, so that the instance's fields and the kit's code read the columns at known places.
#pragma once
#include <cstddef>
#include <cstdint>

class CInstance;
struct ScriptValue;

// A chunk is kDenseChunkRows rows of every column, one allocation that never moves while it has rows:
// x, y, hspeed and vspeed (floats, in that order), the box's stale marks (a bool a row: a move that may have been made in the
// column since the box was made), each row's instance, then the cell columns (one ScriptValue a row each).
struct DenseChunk;
inline constexpr uint32_t kDenseChunkRows = 128;
inline constexpr size_t kDenseMotionColumns = 4;
inline constexpr size_t kDenseStaleAt = kDenseMotionColumns * sizeof(float) * kDenseChunkRows;
inline constexpr size_t kDenseInstancesAt = kDenseStaleAt + kDenseChunkRows;
inline constexpr size_t kDenseCellsAt = kDenseInstancesAt + sizeof(CInstance*) * kDenseChunkRows;
inline constexpr size_t kDenseCellBytes = 16;
static_assert(kDenseInstancesAt % 8 == 0 && kDenseCellsAt % 16 == 0);
inline constexpr size_t DenseChunk_Bytes(size_t cellColumns)
{
    return kDenseCellsAt + cellColumns * kDenseCellBytes * kDenseChunkRows;
}

inline float* DenseChunk_Motion(DenseChunk* chunk, size_t column)
{
    return reinterpret_cast<float*>(chunk) + column * kDenseChunkRows;
}
// Bools, not bytes: a store of a mark is never taken for a store of a column's float.
inline bool* DenseChunk_Stale(DenseChunk* chunk)
{
    return reinterpret_cast<bool*>(reinterpret_cast<char*>(chunk) + kDenseStaleAt);
}
inline CInstance** DenseChunk_Instances(DenseChunk* chunk)
{
    return reinterpret_cast<CInstance**>(reinterpret_cast<char*>(chunk) + kDenseInstancesAt);
}
inline ScriptValue* DenseChunk_Cells(DenseChunk* chunk, size_t column)
{
    return reinterpret_cast<ScriptValue*>(reinterpret_cast<char*>(chunk) + kDenseCellsAt +
                                          column * kDenseCellBytes * kDenseChunkRows);
}

// The instance's variable key carries this bit while it holds a row (view keys stay below it); the sixteen
// bytes of its place and speeds then hold where the row is instead of the values.
inline constexpr uint32_t kDenseRowMark = 0x80000000u;
struct DenseRowPlace {
    DenseChunk* chunk;
    uint32_t row;   // within the chunk
    uint32_t index; // within the block
};
static_assert(sizeof(DenseRowPlace) == 16);

// The place kept in the sixteen bytes at `motion` (the instance's x onwards).
inline DenseRowPlace DenseRow_Read(const void* motion)
{
    DenseRowPlace place;
    __builtin_memcpy(&place, motion, sizeof place);
    return place;
}
inline void DenseRow_Write(void* motion, const DenseRowPlace& place) { __builtin_memcpy(motion, &place, sizeof place); }
