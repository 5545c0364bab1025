#pragma once

// Objects that fault when read after they are freed, in every build: a step that runs on after an
// owner's handler freed its control (or the form around it) then crashes the plain test program,
// not only the sanitizer build.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SKELDA_TESTS_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKELDA_TESTS_UNDER_ASAN 1
#endif
#endif

namespace plat::testing {

// A class deriving from this allocates each object on pages of its own. Freed, the pages give
// back their memory and become unreadable, and they stay mapped so that no later object is ever
// placed there: a freed object never reads as a live one. The address sanitizer keeps its own
// watch over freed memory and reports more than a fault, so under it the objects take the
// ordinary heap. A test makes thousands of such objects at most: their pages cost address space,
// not memory.
class TUnreadableWhenFreed {
public:
    static void* operator new(std::size_t Size)
    {
#ifdef SKELDA_TESTS_UNDER_ASAN
        return ::operator new(Size);
#else
        void* Pages = mmap(nullptr, PagesFor(Size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (Pages == MAP_FAILED)
            throw std::bad_alloc();
        return Pages;
#endif
    }
    static void operator delete(void* Object, std::size_t Size) noexcept
    {
#ifdef SKELDA_TESTS_UNDER_ASAN
        ::operator delete(Object, Size);
#else
        madvise(Object, PagesFor(Size), MADV_DONTNEED);
        mprotect(Object, PagesFor(Size), PROT_NONE);
#endif
    }

private:
    static std::size_t PagesFor(std::size_t Size)
    {
        const auto Page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        return (Size + Page - 1) / Page * Page;
    }
};

}  // namespace plat::testing
