// Where instances live: slots one cache line aligned, handed out from blocks in the order they are asked
// for, so instances made one after another lie at a steady distance. The instance lies a little way into its
// slot (INSTANCE_SLOT_LEAD), so that its hot group, its last bytes, starts a line; a slot may carry room for
// the instance's variable block right after the instance, whose first cells then share that line (slots of
// one size share blocks). A freed slot is handed out again first. Sanitizer builds use the plain allocator,
// which checks every slot's use.
#pragma once
#include <cstddef>

// The place of an instance of `size` bytes in a slot with at least `space` bytes of room for its variable
// block after it (0 for none; the slot is whole lines; more than INSTANCE_POOL_MAX_SPACE is none).
void* InstancePool_Allocate(size_t size, size_t space);
// Frees the slot of an instance placed by InstancePool_Allocate.
void InstancePool_Free(void* instance);
// The room the slot handed out last carries, taken once (0 after that): the instance's constructor keeps it.
size_t InstancePool_TakeSpace();
// False in sanitizer builds, where every instance is a heap object of its own.
bool InstancePool_Pooled();

constexpr size_t INSTANCE_POOL_MAX_SPACE = 4096;
