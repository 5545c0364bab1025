#pragma once

#include <optional>
#include <string>

namespace skelda::dropdowns {

class TCalculatorDisplay;

// The number a display text shows, read with the locale's separators and its thousand
// separators left out; none for a text that is no number.
std::optional<long double> ParseDisplayNumber(const std::string& Text);
// Whether a display text is a number being keyed: also digits beyond a double's range, which the
// calculator reads as 0 but which typing must go on in, not start afresh.
bool IsNumberText(const std::string& Text);

// The calculator keys; their values are the Tag of the keypad's keys.
enum TCalculatorKey {
    ckDigit0 = 0,
    ckDigit9 = 9,
    ckAdd = 10,
    ckSubtract = 11,
    ckMultiply = 12,
    ckDivide = 13,
    ckSign = 14,
    ckPoint = 15,
    ckClear = 16,
    ckResult = 17,
    ckPercent = 18,
    ckBlank = 30,
    ckBack = 31,
    ckClearEntry = 32,
    ckMemoryClear = 33,
    ckMemoryRecall = 34,
    ckMemoryStore = 35,
    ckMemoryAdd = 36,
    ckSquareRoot = 37,
    ckReciprocal = 38
};

// A desk calculator that computes in its display: operators apply strictly left to right as
// they come, without precedence, against one accumulator, and there is one memory register; an
// operator settles what is pending, "=" settles and ends the chain.
//
// The entry: the number keyed is the number used. Digits, the point, Back and the sign edit the
// display as the number being keyed, at the display's caret, whichever way they come (a click on
// the keypad, a key typed into the open popup, a key typed into the edit), so the caret always
// stands behind the last character keyed:
// - a digit goes in at the caret; where the decimals already fill the precision it overtypes the
//   next one, and behind the last one it is refused, also on an entry that reads zero ("0.00"
//   then 5 stays 0.00); only a zero display that is no entry keyed (a click put the caret behind
//   the "0.00" shown) is replaced by it; over a lone integer zero it takes the zero's place (the
//   sign and the decimals stay);
// - the point goes behind the integer part: inserted at the caret where there is none (none at
//   precision 0; behind a lone integer zero, never in front of it), else the caret moves behind
//   it; while decimals are typed it is no key;
// - Back takes the character before the caret; over the point it only moves the caret in front
//   of it, so the decimals keep their meaning (a point with nothing behind it goes); a selection
//   goes whole;
// - the sign toggles the display's leading minus, also of an entry that reads zero; on a zero
//   where the next digit starts a number it starts the entry "-0", so "+/- 7" is -7.
// A number the calculator shows (a result, the memory, a square root, a reciprocal, a
// percentage) is no entry, and neither is a display selected whole or one that is no number:
// the next digit or point starts a new number there. Back right after an operation key does
// nothing; on a result it takes the last digit of the result's shortest form.
//
// Model: the accumulator and the memory are 80-bit; the display is the edit's text, read anew
// by every key, so typing in the edit between keys counts. A display that is no number reads as
// 0. Errors: nothing raises; a division by zero, the square root of a negative number and the
// reciprocal of 0 show "Error", which "=" with nothing pending leaves shown; a result beyond the
// display's range sets the accumulator to 0.
class TKeypadCalculator {
public:
    explicit TKeypadCalculator(TCalculatorDisplay& Display) : FDisplay(Display) {}

    // One key of the keypad, by its tag; unknown tags do nothing.
    void PressKey(int Key);

    // Applies the pending operation to the accumulator and shows the result.
    void Calculate();
    void DoAdd();
    void DoSubtract();
    void DoMultiply();
    void DoDivide();
    // "=": settles what is pending and ends the chain.
    void DoResult();
    // The displayed number as a percentage of the accumulator; the chain goes on.
    void DoPercent();
    // "C" typed: the display reads 0 and nothing is pending; the accumulator stays unless
    // ClearAccumulator.
    void ClearDisplay(bool ClearAccumulator);
    // The next digit starts a new number.
    void StartNewNumber();

    bool GetNewNumber() const { return FNewval; }
    void SetNewNumber(bool Value) { FNewval = Value; }
    long double GetAccumulator() const { return FPrevval; }
    long double GetMemory() const { return FMVal; }
    // -1 none, else the key of the pending operation (ckAdd .. ckDivide).
    int GetPendingKey() const;

    // The displayed number, thousand separators ignored; 0 for a display that is no number.
    long double DisplayedNumber() const;

    // What a cancelled popup puts back besides the display: the accumulator, the pending
    // operation and whether the next digit starts a new number.
    struct TChain {
        long double Accumulator = 0;
        int Operation = -1;
        bool NewNumber = false;
    };
    TChain GetChain() const { return {FPrevval, FPrevop, FNewval}; }
    void SetChain(const TChain& Chain);

private:
    enum TOperation { opNone = -1, opAdd = 0, opMultiply = 1, opSubtract = 2, opDivide = 3 };

    // The display as a number being keyed: its text without the grouping, the caret and the
    // selection in that text.
    struct TEntry {
        std::string Text;
        int Caret = 0;
        int Selected = 0;
    };
    TEntry ReadEntry() const;
    // Writes Entry as the display; it is the number being keyed from now on.
    void ShowEntry(const TEntry& Entry);
    // Whether the display is the entry last keyed, as it was written: neither a number the
    // calculator showed since nor a text written into the edit by other means.
    bool KeyingEntry() const;
    // The next digit or point starts a new number.
    bool NewEntryDue() const;
    // The entry keys; false for a key refused.
    bool TypeDigit(char Digit);
    bool TypePoint();
    bool Back();
    bool ToggleSign();

    void Settle(TOperation Next);
    // Shows a number the calculator worked out: the next digit starts a new one.
    void ShowResult(long double Value);
    void ZeroWhenNoValue();

    TCalculatorDisplay& FDisplay;
    bool FNewval = false;
    long double FPrevval = 0;
    TOperation FPrevop = opNone;
    long double FMVal = 0;
    // The display as the entry keys last wrote it.
    std::string FEntryShown;
};

}  // namespace skelda::dropdowns
