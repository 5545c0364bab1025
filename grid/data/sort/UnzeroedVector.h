#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace skelda::grid {

// std::allocator, except that an element made without a value is default-initialised: for a
// trivial type nothing is written. A sort pass sizes arrays of a million slots and writes every
// slot next; zeroing them first would be a pass over all of their memory for nothing.
template <typename T>
class TUnzeroedAllocator : public std::allocator<T> {
public:
    template <typename U>
    struct rebind {
        using other = TUnzeroedAllocator<U>;
    };

    TUnzeroedAllocator() noexcept = default;
    template <typename U>
    TUnzeroedAllocator(const TUnzeroedAllocator<U>&) noexcept
    {
    }

    template <typename U>
    void construct(U* At) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(At)) U;
    }
    template <typename U, typename... TArgs>
    void construct(U* At, TArgs&&... Args)
    {
        ::new (static_cast<void*>(At)) U(std::forward<TArgs>(Args)...);
    }
};

// A vector whose resize leaves the new slots of a trivial type unwritten: every slot must be
// written before it is read.
template <typename T>
using TUnzeroedVector = std::vector<T, TUnzeroedAllocator<T>>;

}  // namespace skelda::grid
