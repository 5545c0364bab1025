#include "dropdowns/calculator/TKeypadCalculator.h"

#include "dropdowns/base/DropDownNumberTexts.h"
#include "dropdowns/calculator/TCalculatorDisplay.h"
#include "platform/core/Format.h"
#include "platform/core/FormatSettings.h"
#include "platform/system/Conversions.h"
#include "platform/system/FloatFormat.h"

#include <algorithm>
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

bool IsNumberText(const std::string& Text)
{
    if (ParseDisplayNumber(Text))
        return true;
    const TNumberTextKind kind = ClassifyNumberText(Text);
    const bool digits = std::any_of(Text.begin(), Text.end(), [](char Ch) { return Ch >= '0' && Ch <= '9'; });
    return digits && (kind == TNumberTextKind::Integer || kind == TNumberTextKind::Float);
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
    // "=" again only shows the display again: an error stays until a key starts anew.
    if (FPrevop == opNone && FDisplay.DisplayText() == ErrorText)
        return;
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

void TKeypadCalculator::SetChain(const TChain& Chain)
{
    FPrevval = Chain.Accumulator;
    FPrevop = static_cast<TOperation>(Chain.Operation);
    FNewval = Chain.NewNumber;
}

// --- the entry ---

TKeypadCalculator::TEntry TKeypadCalculator::ReadEntry() const
{
    const std::string shown = FDisplay.DisplayText();
    const int length = static_cast<int>(shown.size());
    const int caret = std::clamp(FDisplay.DisplayCaret(), 0, length);
    const int end = std::clamp(caret + FDisplay.DisplaySelLength(), caret, length);
    const char thousand = ThousandSeparatorChar();
    TEntry entry;
    int selectionEnd = 0;
    for (int i = 0; i <= length; ++i) {
        if (i == caret)
            entry.Caret = static_cast<int>(entry.Text.size());
        if (i == end)
            selectionEnd = static_cast<int>(entry.Text.size());
        if (i < length && shown[static_cast<std::size_t>(i)] != thousand)
            entry.Text += shown[static_cast<std::size_t>(i)];
    }
    entry.Selected = selectionEnd - entry.Caret;
    return entry;
}

void TKeypadCalculator::ShowEntry(const TEntry& Entry)
{
    FNewval = false;
    FDisplay.ShowEntry(Entry.Text, Entry.Caret);
    FEntryShown = FDisplay.DisplayText();
}

bool TKeypadCalculator::KeyingEntry() const
{
    return !FNewval && FDisplay.DisplayText() == FEntryShown;
}

bool TKeypadCalculator::NewEntryDue() const
{
    if (FNewval)
        return true;
    const TEntry entry = ReadEntry();
    const bool wholeSelected = entry.Selected > 0 && entry.Selected >= static_cast<int>(entry.Text.size());
    return wholeSelected || !IsNumberText(entry.Text);
}

namespace {

int SignLength(const std::string& Text)
{
    return Text.starts_with('-') ? 1 : 0;
}

// A number with no more decimals than Precision allows (none at 0, any number below 0).
bool FitsPrecision(const std::string& Text, int Precision)
{
    if (!IsNumberText(Text))
        return false;
    const std::size_t point = Text.find(DecimalSeparatorChar());
    if (point == std::string::npos || Precision < 0)
        return true;
    return Precision > 0 && static_cast<int>(Text.size() - point - 1) <= Precision;
}

}  // namespace

bool TKeypadCalculator::TypeDigit(char Digit)
{
    if (FDisplay.DisplayFull())
        return false;
    if (NewEntryDue()) {
        ShowEntry({std::string(1, Digit), 1, 0});
        return true;
    }
    TEntry entry = ReadEntry();
    const int precision = FDisplay.Precision();
    if (entry.Selected > 0) {
        entry.Text.replace(static_cast<std::size_t>(entry.Caret), static_cast<std::size_t>(entry.Selected), 1, Digit);
        if (!FitsPrecision(entry.Text, precision))
            return false;
        ++entry.Caret;
        ShowEntry(entry);
        return true;
    }
    // What is keyed in front of the sign goes in behind it.
    const int sign = SignLength(entry.Text);
    entry.Caret = std::max(entry.Caret, sign);
    const int length = static_cast<int>(entry.Text.size());
    const std::size_t pointAt = entry.Text.find(DecimalSeparatorChar());
    const int point = pointAt == std::string::npos ? length : static_cast<int>(pointAt);
    if (point - sign == 1 && entry.Text[static_cast<std::size_t>(sign)] == '0' && entry.Caret <= sign + 1) {
        entry.Text[static_cast<std::size_t>(sign)] = Digit;
        entry.Caret = sign + 1;
    } else if (entry.Caret > point && precision >= 0 && length - point - 1 >= precision) {
        // (At precision 0 only a percentage shows decimals: there is no room for more.)
        // Behind the last decimal a digit has no place. A display that reads zero there and is
        // no entry keyed (a click put the caret behind the "0.00" shown) starts the number.
        if (entry.Caret >= length) {
            if (KeyingEntry() || ParseDisplayNumber(entry.Text).value_or(1) != 0)
                return false;
            ShowEntry({std::string(1, Digit), 1, 0});
            return true;
        }
        entry.Text[static_cast<std::size_t>(entry.Caret)] = Digit;
        ++entry.Caret;
    } else {
        entry.Text.insert(static_cast<std::size_t>(entry.Caret), 1, Digit);
        ++entry.Caret;
    }
    ShowEntry(entry);
    return true;
}

bool TKeypadCalculator::TypePoint()
{
    if (FDisplay.DisplayFull())
        return false;
    const char point = DecimalSeparatorChar();
    const int precision = FDisplay.Precision();
    if (NewEntryDue()) {
        ShowEntry(precision == 0 ? TEntry{"0", 1, 0} : TEntry{std::string("0") + point, 2, 0});
        return true;
    }
    if (precision == 0)
        return false;
    TEntry entry = ReadEntry();
    const std::size_t pointAt = entry.Text.find(point);
    const auto at = static_cast<std::size_t>(entry.Caret);
    const bool pointSelected =
        pointAt != std::string::npos && pointAt >= at && pointAt < at + static_cast<std::size_t>(entry.Selected);
    if (pointAt != std::string::npos && !pointSelected) {
        // Decimals being typed keep their place; from the integer part the caret goes behind it.
        if (entry.Selected == 0 && entry.Caret > static_cast<int>(pointAt))
            return false;
        ShowEntry({entry.Text, static_cast<int>(pointAt) + 1, 0});
        return true;
    }
    const int sign = SignLength(entry.Text);
    entry.Caret = std::max(entry.Caret, sign);
    // In front of a lone integer zero the point goes behind it, as a digit there takes its place:
    // the zero is no decimal the user keyed.
    if (pointAt == std::string::npos && entry.Selected == 0 && entry.Text.substr(static_cast<std::size_t>(sign)) == "0")
        entry.Caret = sign + 1;
    entry.Text.replace(static_cast<std::size_t>(entry.Caret), static_cast<std::size_t>(entry.Selected), 1, point);
    // Nowhere a point makes no number, as inside an exponent ("7E37").
    if (!FitsPrecision(entry.Text, precision))
        return false;
    ++entry.Caret;
    ShowEntry(entry);
    return true;
}

bool TKeypadCalculator::Back()
{
    if (!IsNumberText(FDisplay.DisplayText())) {
        ShowEntry({"0", 1, 0});
        return true;
    }
    if (FNewval) {
        // Right after an operation key the display shows the accumulator: there is no digit of
        // the user's to take back. A result is taken as its shortest form.
        if (FPrevop != opNone)
            return false;
        const std::string general = plat::FloatToStr(FDisplay.CurrentValue(), plat::FormatSettings());
        // A number written with an exponent has no last digit to take back.
        if (general.find('E') != std::string::npos)
            return false;
        const std::string shortened = general.substr(0, general.size() - 1);
        const std::string entry = shortened.empty() || shortened == "-" ? std::string("0") : shortened;
        ShowEntry({entry, static_cast<int>(entry.size()), 0});
        return true;
    }
    TEntry entry = ReadEntry();
    if (entry.Selected > 0) {
        entry.Text.erase(static_cast<std::size_t>(entry.Caret), static_cast<std::size_t>(entry.Selected));
    } else {
        if (entry.Caret == 0)
            return false;
        const auto before = static_cast<std::size_t>(entry.Caret - 1);
        --entry.Caret;
        // Over the point only the caret moves, so that the decimals stay decimals; a point with
        // nothing behind it goes.
        if (entry.Text[before] != DecimalSeparatorChar() || before + 1 == entry.Text.size())
            entry.Text.erase(before, 1);
    }
    const int sign = SignLength(entry.Text);
    if (static_cast<int>(entry.Text.size()) == sign) {
        // No digit left: the entry reads zero, with the sign it was keyed with.
        entry = {entry.Text + '0', sign + 1, 0};
    } else if (entry.Text[static_cast<std::size_t>(sign)] == DecimalSeparatorChar()) {
        // The integer part went: it reads zero, as keyed, and a digit keyed now takes the zero's
        // place.
        entry.Text.insert(static_cast<std::size_t>(sign), 1, '0');
        entry.Caret = std::max(entry.Caret, sign) + 1;
    }
    entry.Selected = 0;
    ShowEntry(entry);
    return true;
}

bool TKeypadCalculator::ToggleSign()
{
    if (FDisplay.DisplayFull())
        return false;
    TEntry entry = ReadEntry();
    if (!IsNumberText(entry.Text))
        return false;
    // A zero shown where the next digit starts a number is no number of the user's to negate
    // (nor is the sign a zero was shown with): the minus goes to the number keyed next, as it
    // does on a zero entry.
    if (NewEntryDue() && ParseDisplayNumber(entry.Text).value_or(1) == 0) {
        ShowEntry({"-0", 2, 0});
        return true;
    }
    const bool keying = KeyingEntry();
    // Only a leading minus is the sign: "1e-05" has a minus in its exponent. The digits behind
    // the caret stay behind it.
    if (entry.Text.starts_with('-')) {
        entry.Text.erase(0, 1);
        entry.Caret = std::max(entry.Caret - 1, 0);
    } else {
        entry.Text.insert(0, 1, '-');
        ++entry.Caret;
    }
    // A result keeps being one: the next digit still starts a new number. An entry stays one.
    FDisplay.ShowEntry(entry.Text, entry.Caret);
    if (keying)
        FEntryShown = FDisplay.DisplayText();
    return true;
}

void TKeypadCalculator::PressKey(int Key)
{
    bool keyed = true;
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
        keyed = ToggleSign();
        break;
    case ckPoint:
        keyed = TypePoint();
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
        keyed = Back();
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
        if (Key < ckDigit0 || Key > ckDigit9)
            return;
        keyed = TypeDigit(static_cast<char>('0' + Key));
        break;
    }
    if (keyed)
        FDisplay.MarkModified();
}

}  // namespace skelda::dropdowns
