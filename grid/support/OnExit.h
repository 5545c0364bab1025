#pragma once

#include <utility>

namespace skelda::grid {

// Runs a step's undo when the scope ends, also when an owner's handler raises on the way: what a
// step switches on for its duration always comes back. Dismissed once an event freed the grid:
// nothing is left to undo then.
template <typename F>
class TOnExit {
public:
    explicit TOnExit(F AUndo) : FUndo(std::move(AUndo)) {}
    ~TOnExit()
    {
        if (FArmed)
            FUndo();
    }
    void Dismiss() { FArmed = false; }
    TOnExit(const TOnExit&) = delete;
    TOnExit& operator=(const TOnExit&) = delete;

private:
    F FUndo;
    bool FArmed = true;
};

}  // namespace skelda::grid
