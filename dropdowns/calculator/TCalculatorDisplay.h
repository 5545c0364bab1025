#pragma once

#include <string>

namespace skelda::dropdowns {

// What the calculator needs of the edit it computes in: the display's text, its caret, the edit's
// two writers (the text writer formats a number by the edit's precision and leaves "Error" alone,
// the number writer formats a value), the edit's own reading of its number and its length limit.
class TCalculatorDisplay {
public:
    virtual ~TCalculatorDisplay() = default;

    // The value as the edit shows it, without prefix and suffix.
    virtual std::string DisplayText() const = 0;
    virtual void SetDisplayText(const std::string& Text) = 0;
    virtual void ShowNumber(double Value) = 0;
    // The caret and the length of the selection, in characters of DisplayText.
    virtual int DisplayCaret() const = 0;
    virtual int DisplaySelLength() const = 0;
    // Shows Entry, a number being keyed, formatted as the text writer formats it but with the
    // minus of an entry that reads zero kept, and puts the caret behind the first CaretInEntry
    // characters of it (the grouping the display adds not counted).
    virtual void ShowEntry(const std::string& Entry, int CaretInEntry) = 0;
    // The decimals a number shows: none for 0, as many as keyed for a negative precision.
    virtual int Precision() const = 0;
    // The edit's reading: 0 for an empty text, "Error", a lone "-" or no number at all.
    virtual double CurrentValue() const = 0;
    // A length limit is set and the display already has that many characters.
    virtual bool DisplayFull() const = 0;
    // A key changed the value as the user's own input.
    virtual void MarkModified() = 0;
};

}  // namespace skelda::dropdowns
