// The C run-time random sequence, one state per thread.
#include "platform/crand/CRand.h"

#include "platform/crand/CRandState.h"

thread_local CRandState t_CRand; // state: seeded by the shell in every start-up

void CRand_Seed(uint32_t seed) { t_CRand = CRandState{seed}; }

int32_t CRand_Next()
{
    t_CRand.state = t_CRand.state * 214013u + 2531011u;
    return static_cast<int32_t>((t_CRand.state >> 16) & CRAND_MAX);
}
