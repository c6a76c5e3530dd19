// The C run-time random sequence, one state per thread.
#include "platform/crand/CRand.h"

namespace {
thread_local uint32_t t_state = 1; // kept: the C generator's per-thread seed, as the C library keeps it
}

void CRand_Seed(uint32_t seed) { t_state = seed; }

int32_t CRand_Next()
{
    t_state = t_state * 214013u + 2531011u;
    return static_cast<int32_t>((t_state >> 16) & CRAND_MAX);
}
