#include "dropdowns/calculator/TKeypadCalculator.h"

#include "dropdowns/base/DropDownNumberTexts.h"
#include "dropdowns/calculator/TCalculatorDisplay.h"
#include "platform/core/Format.h"
#include "platform/core/FormatSettings.h"
#include "platform/system/Conversions.h"
#include "platform/system/FloatFormat.h"

#include <cmath>
#include <limits>
#include <optional>

namespace skelda::dropdowns {

std::optional<long double> ParseDisplayNumber(const std::string& Text)
{
    double value = 0;
    if (!plat::TryStrToFloat(StripThousandSeparators(Text), value, plat::FormatSettings()))
        return std::nullopt;
    return value;
}

namespace {

const char* const ErrorText = "Error";

// The display is a double: anything beyond its range cannot be shown.
bool Showable(long double Value)
{
    return std::isfinite(Value) && std::fabs(Value) <= std::numeric_limits<double>::max();
}

}  // namespace

long double TKeypadCalculator::DisplayedNumber() const
{
    return ParseDisplayNumber(FDisplay.DisplayText()).value_or(0);
}

int TKeypadCalculator::GetPendingKey() const
{
    switch (FPrevop) {
    case opAdd:
        return ckAdd;
    case opMultiply:
        return ckMultiply;
    case opSubtract:
        return ckSubtract;
    case opDivide:
        return ckDivide;
    case opNone:
        break;
    }
    return -1;
}

void TKeypadCalculator::ZeroWhenNoValue()
{
    const std::string text = FDisplay.DisplayText();
    if (text.empty() || text == ErrorText)
        FDisplay.SetDisplayText("0");
}

void TKeypadCalculator::ShowValue(long double Value)
{
    if (Showable(Value))
        FDisplay.ShowNumber(static_cast<double>(Value));
    else
        FDisplay.SetDisplayText(ErrorText);
}

void TKeypadCalculator::Calculate()
{
    ZeroWhenNoValue();
    const long double x = DisplayedNumber();
    long double result = 0;
    switch (FPrevop) {
    case opAdd:
        result = FPrevval + x;
        break;
    case opMultiply:
        result = FPrevval * x;
        break;
    case opSubtract:
        result = FPrevval - x;
        break;
    case opDivide:
        if (x == 0) {
            FPrevval = 0;
            FDisplay.SetDisplayText(ErrorText);
            return;
        }
        result = FPrevval / x;
        break;
    case opNone:
        result = x;
        break;
    }
    // An overflow clears the accumulator, as a desk calculator's error would.
    FPrevval = Showable(result) ? result : 0;
    ShowValue(FPrevval);
    FNewval = true;
}

void TKeypadCalculator::Settle(TOperation Next)
{
    Calculate();
    FPrevop = Next;
}

void TKeypadCalculator::DoAdd()
{
    Settle(opAdd);
}

void TKeypadCalculator::DoSubtract()
{
    Settle(opSubtract);
}

void TKeypadCalculator::DoMultiply()
{
    Settle(opMultiply);
}

void TKeypadCalculator::DoDivide()
{
    Settle(opDivide);
}

void TKeypadCalculator::DoResult()
{
    Calculate();
    if (FDisplay.DisplayText().empty())
        FDisplay.SetDisplayText("0");
    FPrevop = opNone;
    if (FDisplay.DisplayText() != ErrorText)
        FPrevval = DisplayedNumber();
}

void TKeypadCalculator::DoPercent()
{
    ZeroWhenNoValue();
    const long double percent = FPrevval * DisplayedNumber() / 100;
    if (Showable(percent))
        FDisplay.SetDisplayText(plat::Format("%g", {static_cast<double>(percent)}));
    else
        FDisplay.SetDisplayText(ErrorText);
}

void TKeypadCalculator::ClearDisplay(bool ClearAccumulator)
{
    FDisplay.SetDisplayText("0");
    if (ClearAccumulator)
        FPrevval = 0;
    StartNewNumber();
    FPrevop = opNone;
}

void TKeypadCalculator::StartNewNumber()
{
    FNewval = true;
    FDecim = 0;
}

void TKeypadCalculator::Digit(int D)
{
    const std::string text = FDisplay.DisplayText();
    long double value = FDisplay.CurrentValue();
    // "Error" and other texts that are no number give way to the digit as a new number does.
    if (FNewval || !ParseDisplayNumber(text) || (value == 0 && FDecim == 0)) {
        FDisplay.SetDisplayText(std::to_string(D));
        FNewval = false;
        FDecim = 0;
        return;
    }
    // The digit takes the display's sign, so that a negative number grows away from zero.
    const long double digit = text.front() == '-' ? -D : D;
    if (FDecim > 0) {
        value += digit / FDecim;
        FDecim *= 10;
    } else {
        value = value * 10 + digit;
    }
    // A number longer than the display can hold takes no more digits.
    if (Showable(value))
        FDisplay.ShowNumber(static_cast<double>(value));
}

void TKeypadCalculator::Point()
{
    // Decimals being typed keep their position: a second point is no key.
    if (FDecim > 0)
        return;
    const std::string text = FDisplay.DisplayText();
    FDecim = 10;
    // A new number, and one in place of "Error", starts as 0 with its decimals to come.
    const std::string pointed = text + DecimalSeparatorChar();
    if (FNewval || !ParseDisplayNumber(text))
        FDisplay.SetDisplayText("0");
    else if (text.find(DecimalSeparatorChar()) == std::string::npos && ParseDisplayNumber(pointed))
        // Not behind an exponent ("7E37"): there the decimals go into the value alone.
        FDisplay.SetDisplayText(pointed);
    FNewval = false;
}

void TKeypadCalculator::ToggleSign()
{
    const std::string text = FDisplay.DisplayText();
    // Only a leading minus is the sign: "1e-05" has a minus in its exponent.
    if (text.starts_with('-'))
        FDisplay.SetDisplayText(text.substr(1));
    else if (ParseDisplayNumber(text))
        FDisplay.SetDisplayText("-" + text);
}

void TKeypadCalculator::Back()
{
    // Right after an operation key the display shows the accumulator, not an entry: there is
    // no digit of the user's to take back. Once a digit is typed, Back edits that entry, so
    // the number the next digit extends is the one shown.
    if (FPrevop != opNone && FNewval)
        return;
    const std::string general = plat::FloatToStr(FDisplay.CurrentValue(), plat::FormatSettings());
    // A number written with an exponent has no last digit to take back.
    if (general.find('E') != std::string::npos)
        return;
    const std::string shortened = general.substr(0, general.size() - 1);
    const std::string digits = shortened.empty() || shortened == "-" ? std::string("0") : shortened;
    FDisplay.SetDisplayText(digits);
    // The next digit goes where the last one was taken from ("1.5" leaves "1." and 7 makes 1.7).
    const std::size_t separator = digits.find(DecimalSeparatorChar());
    FDecim = 0;
    if (separator != std::string::npos)
        FDecim = std::pow(10.0L, static_cast<long double>(digits.size() - separator));
}

void TKeypadCalculator::PressKey(int Key)
{
    if ((Key >= ckAdd && Key <= ckSign) || (Key >= ckClear && Key <= ckPercent))
        FDecim = 0;
    const bool edits = (Key >= ckDigit0 && Key <= ckDigit9) || Key == ckSign || Key == ckPoint;
    if (edits && FDisplay.DisplayFull())
        return;
    switch (Key) {
    case ckAdd:
        DoAdd();
        break;
    case ckSubtract:
        DoSubtract();
        break;
    case ckMultiply:
        DoMultiply();
        break;
    case ckDivide:
        DoDivide();
        break;
    case ckSign:
        ToggleSign();
        break;
    case ckPoint:
        Point();
        break;
    case ckClear:
    case ckBlank:
    case ckClearEntry:
        ClearDisplay(true);
        break;
    case ckResult:
        DoResult();
        break;
    case ckPercent:
        DoPercent();
        break;
    case ckBack:
        Back();
        break;
    case ckMemoryClear:
        FMVal = 0;
        break;
    case ckMemoryRecall:
        ShowValue(FMVal);
        break;
    case ckMemoryStore:
        FMVal = DisplayedNumber();
        break;
    case ckMemoryAdd: {
        const long double sum = FMVal + DisplayedNumber();
        FMVal = Showable(sum) ? sum : 0;
        break;
    }
    case ckSquareRoot: {
        const double value = FDisplay.CurrentValue();
        if (value < 0)
            FDisplay.SetDisplayText(ErrorText);
        else
            ShowValue(std::sqrt(static_cast<long double>(value)));
        break;
    }
    case ckReciprocal: {
        const double value = FDisplay.CurrentValue();
        if (value == 0)
            FDisplay.SetDisplayText(ErrorText);
        else
            ShowValue(1 / static_cast<long double>(value));
        break;
    }
    default:
        if (Key >= ckDigit0 && Key <= ckDigit9)
            Digit(Key);
        else
            return;
        break;
    }
    FDisplay.MarkModified();
}

}  // namespace skelda::dropdowns
