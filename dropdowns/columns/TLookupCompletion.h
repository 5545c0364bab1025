#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skelda::dropdowns::columns {

// Text upper-cased letter by letter: a letter whose upper case is more than one letter (a German
// sharp s) stays as it is, so that every position in the text is the same position in the result.
std::u32string UpperLetters(std::u32string_view Text);

// The lookup lines the edit's completion works on: line i is item i's lookup text, kept as
// written, in code points and in upper case letter by letter.
//
// Cost: Assign converts every line once; a query compares with the lines in turn up to the first
// that fits.
class TLookupCompletion {
public:
    void Assign(std::vector<std::string> Lines);
    // Line i becomes the text item i of Items shows in Column.
    template <class TItems>
    void AssignColumn(const TItems& Items, int Column)
    {
        std::vector<std::string> lines;
        lines.reserve(static_cast<std::size_t>(Items.Count()));
        for (int i = 0; i < Items.Count(); ++i)
            lines.push_back(Items.GetItem(i).Line(Column));
        Assign(std::move(lines));
    }
    // Lines taken from Items' Column unless there is no such column or no item, when the lines
    // kept so far stay.
    template <class TItems>
    void TakeColumn(const TItems& Items, int Column)
    {
        if (Column >= 0 && Items.Count() > 0)
            AssignColumn(Items, Column);
    }
    // The lines taken again when Items holds more or fewer items than there are lines: items
    // added or removed without EndUpdate, so that the user types against what the popup shows.
    // A line changed in place waits for the next TakeColumn.
    template <class TItems>
    void FollowItemCount(const TItems& Items, int Column)
    {
        if (Count() != Items.Count())
            TakeColumn(Items, Column);
    }
    bool Empty() const { return FLines.empty(); }
    int Count() const { return static_cast<int>(FLines.size()); }
    const std::string& Line(int Index) const { return FLines[static_cast<std::size_t>(Index)]; }
    const std::u32string& Chars(int Index) const { return FChars[static_cast<std::size_t>(Index)]; }

    // The first line that begins with Key (Key upper-cased unless MatchCase); -1 when Key is empty
    // or none does.
    int FirstBeginningWith(std::u32string_view Key, bool MatchCase) const;

    struct TCompletion {
        int Index;
        // What the line holds after the typed part, at most MaxTail characters.
        std::u32string Tail;
    };
    // The completion of Typed from the first line that begins with it; none for an empty Typed.
    std::optional<TCompletion> Complete(std::u32string_view Typed, bool MatchCase, std::size_t MaxTail) const;
    // The first line that equals Text but for case; -1 when none does.
    int IndexIgnoringCase(std::string_view Text) const;

private:
    std::vector<std::string> FLines;
    std::vector<std::u32string> FChars;
    std::vector<std::u32string> FUpper;
};

}  // namespace skelda::dropdowns::columns
