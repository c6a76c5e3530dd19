// The leak check at exit over a dynamic thread-local block that lies 16 bytes into a page. The runtime of
// clang 14 took such a block for one with glibc 2.19's header, read the heap's chunk header before it as the
// block's start and size, and its tracer crashed scanning that range ("Tracer caught signal 11"); the GL
// driver's compiler library makes such a block on the main thread, at a place that moves from run to run.
// Here it is put there on purpose: the blocks of its size the heap hands out fresh lie one after another,
// so the program takes blocks until the next one is 16 bytes into a page, then has the block made; the
// check at exit must then pass.
// Usage: test_dynamic_tls_at_exit LIBRARY. Exits 77 when the block did not land there.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    using Hold = void* (*)(void*);
    auto hold = reinterpret_cast<Hold>(dlsym(library, "HoldInThreadLocal"));
    if (!hold) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    // The block is one pointer: blocks of that size are 32 bytes apart.
    constexpr uintptr_t kPage = 4096, kStep = 32;
    std::vector<void*> taken;
    taken.reserve(1 << 16);
    while (taken.size() < taken.capacity()) {
        void* block = std::malloc(sizeof(void*));
        taken.push_back(block);
        if (reinterpret_cast<uintptr_t>(block) % kPage == kPage - kStep + 16) break;
    }
    void* place = hold(taken.data());
    for (void* block : taken) std::free(block);
    uintptr_t offset = reinterpret_cast<uintptr_t>(place) % kPage;
    std::printf("thread-local block at %p, %u bytes into its page\n", place, unsigned(offset));
    if (offset != 16) return 77;
    return 0;
}
