#include "platform/testing/FreedMemoryQuarantine.h"

#include <malloc.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SKELDA_QUARANTINE_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKELDA_QUARANTINE_OFF 1
#endif
#endif

namespace {

// Only the holding thread's frees are kept, and only it reads and writes the list.
thread_local int Depth = 0;
void** Held = nullptr;
long HeldCount = 0;
long HeldCapacity = 0;

// Keeps Block back, filled with the pattern; false when no quarantine is held on this thread (or
// the list cannot grow), and the block is freed at once.
bool Hold(void* Block)
{
#ifdef SKELDA_QUARANTINE_OFF
    (void)Block;
    return false;
#else
    if (Depth == 0)
        return false;
    if (HeldCount == HeldCapacity) {
        const long Capacity = HeldCapacity == 0 ? 4096 : HeldCapacity * 2;
        void* Grown = std::realloc(static_cast<void*>(Held), static_cast<std::size_t>(Capacity) * sizeof(void*));
        if (!Grown)
            return false;
        Held = static_cast<void**>(Grown);
        HeldCapacity = Capacity;
    }
    std::memset(Block, plat::testing::TFreedMemoryQuarantine::Pattern, malloc_usable_size(Block));
    Held[HeldCount++] = Block;
    return true;
#endif
}

void Free(void* Block) noexcept
{
    if (Block && !Hold(Block))
        std::free(Block);
}

}  // namespace

namespace plat::testing {

TFreedMemoryQuarantine::TFreedMemoryQuarantine()
{
    ++Depth;
}

TFreedMemoryQuarantine::~TFreedMemoryQuarantine()
{
    if (--Depth > 0)
        return;
    for (long I = 0; I < HeldCount; ++I)
        std::free(Held[I]);
    HeldCount = 0;
}

long TFreedMemoryQuarantine::HeldBlocks()
{
    return HeldCount;
}

}  // namespace plat::testing

#ifndef SKELDA_QUARANTINE_OFF
// The library's operator new takes its memory from malloc: these give it back through the
// quarantine. The aligned forms stay the library's own. The sanitizer keeps its own pair.
void operator delete(void* Block) noexcept
{
    Free(Block);
}

void operator delete(void* Block, std::size_t) noexcept
{
    Free(Block);
}

void operator delete[](void* Block) noexcept
{
    Free(Block);
}

void operator delete[](void* Block, std::size_t) noexcept
{
    Free(Block);
}

void operator delete(void* Block, const std::nothrow_t&) noexcept
{
    Free(Block);
}

void operator delete[](void* Block, const std::nothrow_t&) noexcept
{
    Free(Block);
}
#endif
