// The C heap's allocation functions of the whole process (ours, the C library's own and every library's,
// the decoders' among them): the C library's allocator, with a failed request ending the run as a failed
// object allocation does (FailedAllocation.h), instead of reading as a null block (a parse error, a missing
// texture) further on. The sanitizers' allocator replaces these functions itself.
#include "runner/core/FailedAllocation.h"
#include "runner/core/SanitizerAllocator.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>

#if !defined(VEXA_SANITIZER_ALLOCATOR) && defined(__GLIBC__)
extern "C" {
// The C library's allocator under its own names (what these forward to).
void* __libc_malloc(size_t size) noexcept;
void* __libc_calloc(size_t count, size_t size) noexcept;
void* __libc_realloc(void* block, size_t size) noexcept;
void* __libc_memalign(size_t alignment, size_t size) noexcept;
void* __libc_valloc(size_t size) noexcept;
void* __libc_pvalloc(size_t size) noexcept;
void __libc_free(void* block) noexcept;
}

namespace {
// A failed request ends the run.
[[noreturn]] void* Failed(size_t size) { Memory_AllocationFailed(size); }

bool PowerOfTwo(size_t n) { return n != 0 && (n & (n - 1)) == 0; }
} // namespace

extern "C" {

void* malloc(size_t size) noexcept
{
    void* block = __libc_malloc(size);
    return block || size == 0 ? block : Failed(size);
}

void free(void* block) noexcept { __libc_free(block); }

void* calloc(size_t count, size_t size) noexcept
{
    void* block = __libc_calloc(count, size);
    if (block || count == 0 || size == 0) return block;
    size_t total = 0;
    // A count and size whose product does not fit is no request for memory: null, as the C library says.
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    return Failed(total);
}

void* realloc(void* block, size_t size) noexcept
{
    void* moved = __libc_realloc(block, size);
    // realloc(block, 0) frees the block and answers null: no failure.
    return moved || size == 0 ? moved : Failed(size);
}

void* reallocarray(void* block, size_t count, size_t size) noexcept
{
    size_t total = 0;
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, total);
}

void* memalign(size_t alignment, size_t size) noexcept
{
    void* block = __libc_memalign(alignment, size);
    // A bad alignment (EINVAL) is the caller's fault, not a lack of memory.
    return block || size == 0 || errno == EINVAL ? block : Failed(size);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept
{
    if (!PowerOfTwo(alignment)) {
        errno = EINVAL;
        return nullptr;
    }
    return memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) noexcept
{
    if (!PowerOfTwo(alignment) || alignment % sizeof(void*) != 0) return EINVAL;
    int saved = errno;
    // The alignment is good, so a block that cannot be had has ended the run: null only for size 0.
    void* block = memalign(alignment, size);
    errno = saved;
    *out = block;
    return 0;
}

void* valloc(size_t size) noexcept
{
    void* block = __libc_valloc(size);
    return block || size == 0 ? block : Failed(size);
}

void* pvalloc(size_t size) noexcept
{
    void* block = __libc_pvalloc(size);
    return block ? block : Failed(size);
}

} // extern "C"
#endif
