// With-iteration: runs a with-statement's body once per instance of its target, self set to each in turn.
#pragma once
#include <cstdint>

class CInstance;

// A local of the compiled function. The array holds null, then the instances after the first in reverse
// visiting order; the cursor stands just past the last filled slot.
struct WithIterator {
    CInstance* savedSelf = nullptr;
    CInstance* savedOther = nullptr;
    CInstance** array = nullptr;
    CInstance** cursor = nullptr;
};

constexpr int32_t TARGET_SELF = -1;
constexpr int32_t TARGET_OTHER = -2;
constexpr int32_t TARGET_NOONE = -4;
constexpr int32_t TARGET_GLOBAL = -5;
constexpr int32_t TARGET_SELF_ALT = -6;
constexpr int32_t TARGET_LOCAL = -7;

// The number of passes to run (the body runs when it is above 0).
int32_t With_Begin(WithIterator* it, CInstance** self, CInstance** other, int32_t target);
int32_t With_CollectObjectInstances(WithIterator* it, CInstance** self, CInstance** other, int32_t objectIndex);
bool With_Next(WithIterator* it, CInstance** self);
void With_End(WithIterator* it, CInstance** self, CInstance** other);

// The with-list (process-wide, used while an instance array is built).
void With_ListClear();
// Moves the instance to the end of the list; answers whether it was already a member.
bool With_ListMoveToEnd(CInstance* instance);
void With_ListAppend(CInstance* instance);
void With_AddObjectListInstances(int32_t objectIndex);
int32_t With_ListCount();
