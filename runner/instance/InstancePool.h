// Where instances live: slots one cache line aligned, handed out from blocks in the order they are asked
// for, so instances made one after another lie at a steady distance and the fields every event pass reads
// (the variable fields and the hot group after them) share one cache line. A slot may carry room for the
// instance's variable block after the instance's own lines (slots of one size share blocks). A freed slot
// is handed out again first. Sanitizer builds use the plain allocator, which checks every slot's use.
#pragma once
#include <cstddef>

// A slot for an instance of `size` bytes with `space` bytes of room for its variable block after its own
// lines (0 for none; rounded up to whole lines; more than INSTANCE_POOL_MAX_SPACE is none).
void* InstancePool_Allocate(size_t size, size_t space);
void InstancePool_Free(void* slot);
// The room the slot handed out last carries, taken once (0 after that): the instance's constructor keeps it.
size_t InstancePool_TakeSpace();
// False in sanitizer builds, where every instance is a heap object of its own.
bool InstancePool_Pooled();

constexpr size_t INSTANCE_POOL_MAX_SPACE = 4096;
