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

// The same as a value, for code that chooses at run time (a test that has nothing to check in that build).
#ifdef VEXA_SANITIZER_ALLOCATOR
inline constexpr bool kSanitizerAllocator = true;
#else
inline constexpr bool kSanitizerAllocator = false;
#endif
