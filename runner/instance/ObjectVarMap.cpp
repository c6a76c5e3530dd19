// Sparse slot map and its shared cell pool.
#include "runner/instance/ObjectVarMap.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Hands out variable cells from shared blocks and maps integer keys to them. VarCell_Take and
// VarCell_Return work on one free list, while each ObjectVarMap keeps only pointers to cells in
// its own entry array. Growing a map therefore moves entries and leaves the cells where they are.
// Insert makes room, counts the key and lets Place find its slot, which Find later retraces.
constexpr int32_t kCellsPerBlock = 65535;

struct CellPool {
    std::vector<ScriptValue*> blocks;
    std::vector<ScriptValue*> free;
    int32_t inUse = 0;
    ~CellPool()
    {
        for (ScriptValue* block : blocks) std::free(block);
    }
};
CellPool g_Cells; // kept: a cache of spare variable cells

bool InsideBlock(const ScriptValue* cell)
{
    for (ScriptValue* block : g_Cells.blocks)
        if (cell >= block && cell < block + kCellsPerBlock) return true;
    return false;
}

} // namespace

ScriptValue* VarCell_Take()
{
    if (g_Cells.free.empty()) {
        void* raw = std::aligned_alloc(16, sizeof(ScriptValue) * kCellsPerBlock);
        if (!raw) throw std::bad_alloc();
        std::memset(raw, 0x78, sizeof(ScriptValue) * kCellsPerBlock);
        auto* block = static_cast<ScriptValue*>(raw);
        g_Cells.blocks.push_back(block);
        g_Cells.free.reserve(kCellsPerBlock);
        // Pushed from the last cell to the first, so that taking from the back hands out the block
        // from its lowest address upwards.
        for (int32_t i = kCellsPerBlock - 1; i >= 0; --i) g_Cells.free.push_back(block + i);
    }
    ScriptValue* cell = g_Cells.free.back();
    g_Cells.free.pop_back();
    ++g_Cells.inUse;
    return cell;
}

void VarCell_Return(ScriptValue* cell)
{
    // Null and cells from outside the pool's blocks are ignored. A returned cell is the next one
    // taken and keeps its old contents.
    if (!cell || !InsideBlock(cell)) return;
    g_Cells.free.push_back(cell);
    --g_Cells.inUse;
}

ObjectVarMap::~ObjectVarMap() { delete[] entries_; }

void ObjectVarMap::Init(int32_t capacity)
{
    delete[] entries_;
    capacity_ = capacity;
    // The mask stands in for a modulo, so capacity must be a power of two.
    mask_ = capacity - 1;
    count_ = 0;
    growThreshold_ = static_cast<int32_t>(capacity * 0.8);
    entries_ = new Entry[capacity]();
}

int32_t ObjectVarMap::Find(int32_t key) const
{
    int32_t hash = HashOf(key);
    int32_t slot = hash & mask_;
    for (int32_t steps = 0; entries_[slot].hash != 0; ++steps) {
        // An entry closer to its home slot than the steps taken so far would have given way to
        // this key in Place, so the key cannot lie further on.
        if (Distance(entries_[slot].hash, slot) < steps) return -1;
        if (entries_[slot].hash == hash && entries_[slot].key == key) return slot;
        slot = (slot + 1) & mask_;
    }
    return -1;
}

void ObjectVarMap::Place(int32_t key, ScriptValue* cell, int32_t hash)
{
    int32_t slot = hash & mask_;
    for (int32_t dist = 0;; ++dist) {
        Entry& e = entries_[slot];
        if (e.hash == 0) {
            e = {key, cell, hash};
            return;
        }
        if (e.hash == hash && e.key == key) {
            e.value = cell;
            --count_; // replaced, not added
            return;
        }
        int32_t theirs = Distance(e.hash, slot);
        // The entry nearer its home gives way and is carried on. With capacity 8, keys 0 and 1 sit
        // in slots 1 and 2; key 8, also at home in slot 1, takes slot 2 and key 1 moves to slot 3.
        if (theirs < dist) {
            Entry displaced = e;
            e = {key, cell, hash};
            key = displaced.key;
            cell = displaced.value;
            hash = displaced.hash;
            dist = theirs;
        }
        slot = (slot + 1) & mask_;
    }
}

void ObjectVarMap::Insert(int32_t key, ScriptValue* cell)
{
    // Capacity 8 has a threshold of 6, so an insert that finds 7 entries grows first. An empty
    // slot is thus left to end the probing loops.
    if (count_ > growThreshold_) Grow();
    ++count_;
    Place(key, cell, HashOf(key));
}

void ObjectVarMap::Grow()
{
    Entry* old = entries_;
    int32_t oldCapacity = capacity_;
    // Cleared so that Init does not free the old array, which is still to be read.
    entries_ = nullptr;
    Init(oldCapacity * 2);
    for (int32_t i = 0; i < oldCapacity; ++i) {
        if (old[i].hash == 0) continue;
        ++count_;
        Place(old[i].key, old[i].value, old[i].hash);
    }
    delete[] old;
}

int32_t ObjectVarMap::Next(int32_t position) const
{
    for (int32_t i = position + 1; i < capacity_; ++i)
        if (entries_[i].hash > 0) return i;
    return -1;
}
