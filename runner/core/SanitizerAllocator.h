// Whether the sanitizers' allocator stands in for the C heap and operator new: it keeps its own forms of
// them and reports a failed allocation itself, so the runner's (PlainHeap.cpp, FailedAllocation.cpp) stand
// aside in that build.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXA_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VEXA_SANITIZER_ALLOCATOR 1
#endif
