// Address-sanitizer poisoning of memory the manager holds back, so stray reads of it are still caught.
#pragma once
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define VEXA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXA_ASAN 1
#endif
#endif

#if defined(VEXA_ASAN)
#include <sanitizer/asan_interface.h>
inline void Memory_Poison(const void* p, size_t n) { ASAN_POISON_MEMORY_REGION(p, n); }
inline void Memory_Unpoison(const void* p, size_t n) { ASAN_UNPOISON_MEMORY_REGION(p, n); }
// True when any byte of the range may not be read (a redzone, freed or poisoned memory).
inline bool Memory_IsPoisoned(const void* p, size_t n) { return __asan_region_is_poisoned(const_cast<void*>(p), n) != nullptr; }
#else
inline void Memory_Poison(const void*, size_t) {}
inline void Memory_Unpoison(const void*, size_t) {}
inline bool Memory_IsPoisoned(const void*, size_t) { return false; }
#endif
