#pragma once

#include <optional>
#include <string>

namespace skelda::dropdowns {

class TCalculatorDisplay;

// The number a display text shows, read with the locale's separators and its thousand
// separators left out; none for a text that is no number.
std::optional<long double> ParseDisplayNumber(const std::string& Text);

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
// they come, without precedence, against one accumulator, and there is one memory register.
// Digits and the point are typed into the display as the keyboard types them, so a number is
// entered alike by keys and clicks, at every precision; an operator settles what is pending,
// "=" settles and ends the chain. A number the calculator shows (a result, the memory, a square
// root, a reciprocal, a percentage) is no entry: the next digit starts a new number.
//
// Model: the accumulator and the memory are 80-bit; the display is the edit's text, read anew
// by every key, so typing in the edit between keys counts. A display that is no number reads as
// 0. Errors: nothing raises; a division by zero, the square root of a negative number and the
// reciprocal of 0 show "Error"; a result beyond the display's range sets the accumulator to 0.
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

private:
    enum TOperation { opNone = -1, opAdd = 0, opMultiply = 1, opSubtract = 2, opDivide = 3 };

    void Settle(TOperation Next);
    void Back();
    // Shows a number the calculator worked out: the next digit starts a new one.
    void ShowResult(long double Value);
    void ZeroWhenNoValue();

    TCalculatorDisplay& FDisplay;
    bool FNewval = false;
    long double FPrevval = 0;
    TOperation FPrevop = opNone;
    long double FMVal = 0;
};

}  // namespace skelda::dropdowns
