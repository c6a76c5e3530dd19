// The C run-time random sequence that script code's Math.random reads: one 32-bit state per thread,
// state = state * 214013 + 2531011, each result (state >> 16) & 0x7FFF. The host C library's rand is a
// different sequence, so this layer keeps its own. Its one state is put back by the seed the shell gives
// the main thread in every start-up and at every game restart, so a restarted game draws the same values.
#pragma once
#include <cstdint>

constexpr int32_t CRAND_MAX = 0x7FFF;

// Seeds the calling thread's state (a thread that never seeds starts from 1).
void CRand_Seed(uint32_t seed);
// The next value of the calling thread's sequence, 0..CRAND_MAX.
int32_t CRand_Next();
