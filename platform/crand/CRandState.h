// The C run-time random sequence's state record: one per thread.
#pragma once
#include <cstdint>

// The shell seeds the main thread's in every start-up and at every game restart; a thread that never seeds
// starts from 1.
struct CRandState {
    uint32_t state = 1;
};
extern thread_local CRandState t_CRand;
