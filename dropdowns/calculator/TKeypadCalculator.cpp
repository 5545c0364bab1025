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
    ShowResult(FPrevval);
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
    FNewval = true;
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
}

void TKeypadCalculator::ShowResult(long double Value)
{
    if (Showable(Value))
        FDisplay.ShowNumber(static_cast<double>(Value));
    else
        FDisplay.SetDisplayText(ErrorText);
    FNewval = true;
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
    FDisplay.SetDisplayText(shortened.empty() || shortened == "-" ? std::string("0") : shortened);
    FNewval = false;
}

void TKeypadCalculator::PressKey(int Key)
{
    // Digits and the point are the keyboard's: the edit takes them as typed, and its handlers
    // may free it.
    if (Key >= ckDigit0 && Key <= ckDigit9) {
        FDisplay.TypeKey(static_cast<char32_t>(U'0' + Key));
        return;
    }
    if (Key == ckPoint) {
        FDisplay.TypeKey(static_cast<unsigned char>(DecimalSeparatorChar()));
        return;
    }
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
        if (FDisplay.DisplayFull())
            return;
        FDisplay.ToggleSign();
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
        ShowResult(FMVal);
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
            ShowResult(std::sqrt(static_cast<long double>(value)));
        break;
    }
    case ckReciprocal: {
        const double value = FDisplay.CurrentValue();
        if (value == 0)
            FDisplay.SetDisplayText(ErrorText);
        else
            ShowResult(1 / static_cast<long double>(value));
        break;
    }
    default:
        return;
    }
    FDisplay.MarkModified();
}

}  // namespace skelda::dropdowns
