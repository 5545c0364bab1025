#pragma once

#include <string>

namespace skelda::dropdowns {

// What the calculator needs of the edit it computes in: the display's text, the edit's two
// writers (the text writer formats a number by the edit's precision and leaves "Error" alone,
// the number writer formats a value), the keyboard's typing, the edit's own reading of its number
// and its length limit.
class TCalculatorDisplay {
public:
    virtual ~TCalculatorDisplay() = default;

    // The value as the edit shows it, without prefix and suffix.
    virtual std::string DisplayText() const = 0;
    virtual void SetDisplayText(const std::string& Text) = 0;
    virtual void ShowNumber(double Value) = 0;
    // Types Ch (a digit or the decimal separator) as the keyboard types it into the edit, so that
    // a clicked key and a typed one enter the number alike. The edit's handlers may free it:
    // nothing may touch the display afterwards.
    virtual void TypeKey(char32_t Ch) = 0;
    // The number shown changes its sign; a number being typed goes on where it was.
    virtual void ToggleSign() = 0;
    // The edit's reading: 0 for an empty text, "Error", a lone "-" or no number at all.
    virtual double CurrentValue() const = 0;
    // A length limit is set and the display already has that many characters.
    virtual bool DisplayFull() const = 0;
    // A key changed the value as the user's own input.
    virtual void MarkModified() = 0;
};

}  // namespace skelda::dropdowns
