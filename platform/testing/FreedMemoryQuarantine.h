#pragma once

// Freed memory that stays unusable for a while, in every build: a step that runs on after an
// owner's handler freed its control reads the control's parts, editors or Qt widgets through
// pointers to memory freed a moment ago. Outside the sanitizer build such a read finds the old
// contents, or a newer object placed there, and goes on as if nothing were wrong.
//
// While a quarantine is held, memory that operator delete frees on the thread that holds it is
// filled with a pattern and kept back from reuse: a pointer or a virtual call read from it
// points outside the address space and faults at once. Everything kept is given back when the
// outermost quarantine ends. Under the address sanitizer, which watches freed memory itself, the
// quarantine does nothing.

namespace plat::testing {

class TFreedMemoryQuarantine {
public:
    TFreedMemoryQuarantine();
    ~TFreedMemoryQuarantine();
    TFreedMemoryQuarantine(const TFreedMemoryQuarantine&) = delete;
    TFreedMemoryQuarantine& operator=(const TFreedMemoryQuarantine&) = delete;

    // The byte freed memory is filled with: eight of them make a non-canonical address.
    static constexpr unsigned char Pattern = 0xDE;
    // How many blocks are held back now.
    static long HeldBlocks();
};

}  // namespace plat::testing
