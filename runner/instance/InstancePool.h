// Where instances live: slots one cache line aligned, handed out from blocks in the order they are asked
// for, so instances made one after another lie at a steady distance and the fields every event pass reads
// (the variable fields and the hot group after them) share one cache line. A freed slot is handed out
// again first. Sanitizer builds use the plain allocator, which checks every slot's use.
#pragma once
#include <cstddef>

void* InstancePool_Allocate(size_t size);
void InstancePool_Free(void* slot);
// False in sanitizer builds, where every instance is a heap object of its own.
bool InstancePool_Pooled();
