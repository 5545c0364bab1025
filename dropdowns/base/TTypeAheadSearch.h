#pragma once

#include <memory>
#include <string>

namespace plat {
class TTimer;
}  // namespace plat

namespace skelda::dropdowns {

// The text a burst of typing searches a list by: the characters typed, upper-cased by the
// locale's rules so that they compare with upper-cased captions, until the burst ends 500 ms
// after its first character (the timer is not restarted by later ones). Characters that are
// no text (control characters: Backspace, Enter, Escape, Tab) add nothing.
class TTypeAheadSearch {
public:
    TTypeAheadSearch();
    ~TTypeAheadSearch();

    // Appends Typed and starts the burst when none runs; false, and nothing changes, for a
    // control character.
    bool Add(char32_t Typed);
    const std::string& Text() const { return FText; }
    // Ends the burst at once.
    void Clear();

    static constexpr unsigned BurstMs = 500;

private:
    std::string FText;
    std::unique_ptr<plat::TTimer> FTimer;
};

}  // namespace skelda::dropdowns
