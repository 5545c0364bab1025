/*
 * Keeps the drop-down's text as a value wrapped in FPrefix and FSuffix and interpreted by
 * FEditType. GetText and SetText strip and add the wrapping, and SetText also normalizes numbers,
 * so values read or written here are prefix-free while carets from GetSelStart stay raw. The
 * float, int and precision setters all write through SetText. Money text is then regrouped by
 * FormatMoneyText, which writes with RewriteRaw so that no change notice is raised. FilterChar
 * screens each typed character by edit type, leaving the number cases to AcceptDecimalChar and
 * ToggleSign, and at the end reports once any change it swallowed.
 */
#include "dropdowns/base/TVezCustomDropDown.h"

#include "dropdowns/base/DropDownNumberTexts.h"
#include "foundation/text/TextCasing.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Format.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Utf8.h"
#include "platform/system/Conversions.h"

#include <optional>
#include <utility>

#include <algorithm>
#include <cmath>
#include <limits>

namespace skelda::dropdowns {

namespace {

bool IsDigit(char32_t Ch)
{
    return Ch >= U'0' && Ch <= U'9';
}

// Both letter cases are accepted here; SetText upper-cases hex values when they are written.
bool IsHexChar(char32_t Ch)
{
    return IsDigit(Ch) || (Ch >= U'A' && Ch <= U'F') || (Ch >= U'a' && Ch <= U'f');
}

// Backspace, Tab and Enter pass every numeric filter.
bool IsEditingChar(char32_t Ch)
{
    return Ch == U'\b' || Ch == U'\t' || Ch == U'\r';
}

// 1-based position of Ch in Text, 0 when absent.
int PosOf(char Ch, std::string_view Text)
{
    const std::size_t at = Text.find(Ch);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

bool Contains(std::string_view Text, char Ch)
{
    return Text.find(Ch) != std::string_view::npos;
}

// A negative precision falls back to "%g". Otherwise Type becomes the conversion letter of a "%.*"
// format that takes Precision as its argument, so Precision 2 with 'f' builds "%.*f".
std::string FixedText(double Value, int Precision, char Type)
{
    if (Precision < 0)
        return plat::Format("%g", {Value});
    const char format[] = {'%', '.', '*', Type, '\0'};
    return plat::Format(format, {Precision, Value});
}

}  // namespace

int TVezCustomDropDown::PrefixLength() const
{
    return plat::Utf8Length(FPrefix);
}

int TVezCustomDropDown::ValueLength() const
{
    return plat::Utf8Length(GetText());
}

// --- value model ---

std::string TVezCustomDropDown::GetText() const
{
    // Prefix and suffix are removed only where the raw text really starts or ends with them. A
    // text that was edited into the prefix therefore comes back whole.
    std::string raw = plat::TCustomMaskEdit::GetText();
    if (!FPrefix.empty() && raw.starts_with(FPrefix))
        raw.erase(0, FPrefix.size());
    if (!FSuffix.empty() && raw.ends_with(FSuffix))
        raw.erase(raw.size() - FSuffix.size());
    return raw;
}

void TVezCustomDropDown::SetText(const std::string& Value)
{
    std::string value = Value;
    const bool numberLike = IsNumberType() || FEditType == etHex;
    // An empty number or hex value is written as "0".
    if (value.empty() && numberLike)
        value = "0";
    // The text "Error" is left as it stands.
    if (FPrecision > 0 && !value.empty() && value != "Error" && (FEditType == etMoney || FEditType == etFloat)) {
        const bool grouped = FEditType == etMoney;
        // A number text is rounded as text, so a value longer than a float holds keeps its digits.
        if (std::optional<std::string> fixed = FixedDecimalText(value, FPrecision, grouped))
            value = *std::move(fixed);
        else
            value = FixedText(static_cast<double>(TextToFloat(value)), FPrecision, grouped ? 'n' : 'f');
    }
    if (FEditType == etHex)
        value = plat::Utf8UpperCase(value);
    // The edit's OnChange may free this drop-down.
    const plat::TControlRef<> alive(this);
    plat::TCustomMaskEdit::SetText(FPrefix + value + FSuffix);
    // If the change handler freed this control, FOldText and the modified flag must not be
    // touched, so the method returns here.
    if (!alive)
        return;
    FOldText = value;
    // Every SetText clears the modified flag. Callers that treat the write as an edit raise it
    // again afterwards.
    SetIsModified(false);
}

void TVezCustomDropDown::SetTextUnformatted(const std::string& Value)
{
    // Writes the raw text exactly as given: no prefix, suffix or number handling, and FOldText and
    // the modified flag stay untouched.
    plat::TCustomMaskEdit::SetText(Value);
}

long double TVezCustomDropDown::TextToFloat(const std::string& Text) const
{
    double value = 0;
    // Text that fails to parse reads as 0, the same as a real "0".
    if (!plat::TryStrToFloat(StripThousandSeparators(Text), value, plat::FormatSettings()))
        return 0;
    return value;
}

double TVezCustomDropDown::GetFloatValue() const
{
    const std::string text = GetText();
    switch (FEditType) {
    case etString: {
        // Plain text is parsed with '.' as decimal separator whatever the locale, so "1.5" reads
        // 1.5.
        plat::TFormatSettings plain = plat::FormatSettings();
        plain.DecimalSeparator = '.';
        double value = 0;
        return plat::TryStrToFloat(text, value, plain) ? value : 0;
    }
    case etNumeric:
    case etFloat:
        // A lone "-", still being typed, reads 0.
        if (text.empty() || text == "Error" || text == "-")
            return 0;
        return static_cast<double>(TextToFloat(text));
    case etMoney: {
        if (text.empty())
            return 0;
        std::string digits = StripThousandSeparators(text);
        // A trailing decimal separator is dropped, so a money value still being typed, such as
        // "12," with ',' as separator, reads 12.
        if (!digits.empty() && digits.back() == DecimalSeparatorChar())
            digits.pop_back();
        if (digits.empty() || digits == "-")
            return 0;
        return static_cast<double>(TextToFloat(digits));
    }
    case etHex:
        return text.empty() ? 0 : HexToInt(text);
    default:
        return 0;
    }
}

void TVezCustomDropDown::SetFloatValue(double Value)
{
    switch (FEditType) {
    case etString:
    case etFloat:
        // Numeric values are formatted with 'n'. Money is formatted with 'f' and then regrouped by
        // FormatMoneyText.
        SetText(FixedText(Value, FPrecision, 'f'));
        break;
    case etNumeric:
        SetText(FixedText(Value, FPrecision, 'n'));
        break;
    case etMoney:
        SetText(FixedText(Value, FPrecision, 'f'));
        FormatMoneyText();
        break;
    case etHex: {
        // Hex keeps only the integer part and writes 0 outside the 32-bit range: 3.9 gives "3",
        // while 5e9 gives "0".
        const double truncated = std::trunc(Value);
        const bool inRange = truncated >= std::numeric_limits<std::int32_t>::min() &&
                             truncated <= std::numeric_limits<std::int32_t>::max();
        SetText(plat::IntToHex(inRange ? static_cast<std::int32_t>(truncated) : 0, 0));
        break;
    }
    default:
        break;
    }
    // Raised for every type, including those the switch writes nothing for.
    SetIsModified(true);
}

void TVezCustomDropDown::ReformatNumber()
{
    // Rounding the text itself is tried first. Negative precisions, other types and texts
    // FixedDecimalText cannot handle take the round trip through a double instead.
    if ((FEditType == etFloat || FEditType == etMoney) && FPrecision >= 0) {
        if (std::optional<std::string> fixed = FixedDecimalText(GetText(), FPrecision, FEditType == etMoney)) {
            SetText(*fixed);
            if (FEditType == etMoney)
                FormatMoneyText();
            SetIsModified(true);
            return;
        }
    }
    SetFloatValue(GetFloatValue());
}

void TVezCustomDropDown::SetIntValue(int Value)
{
    switch (FEditType) {
    case etNumeric:
    case etFloat:
        SetText(plat::IntToStr(Value));
        break;
    case etMoney:
        SetText(plat::IntToStr(Value));
        FormatMoneyText();
        break;
    case etHex:
        SetText(plat::IntToHex(Value, 0));
        break;
    default:
        break;
    }
    SetIsModified(true);
}

void TVezCustomDropDown::RewriteRaw(const std::string& Raw)
{
    // The rewrite is the edit's own doing: its change notice is swallowed, and a notice the key
    // being typed had swallowed stays on record.
    const bool swallowed = FChangeSwallowed;
    const int precision = FPrecision;
    // FPrecision is held at 0 during the write and restored after it. FBlockChange is raised only
    // when Raw differs from the current raw text, and is lowered right after the write.
    FPrecision = 0;
    FBlockChange = Raw != RawText();
    SetTextUnformatted(Raw);
    FBlockChange = false;
    FPrecision = precision;
    FChangeSwallowed = swallowed;
}

void TVezCustomDropDown::FormatMoneyText()
{
    const std::string value = GetText();
    if (value.empty())
        return;
    const int oldLength = plat::Utf8Length(value);
    const int oldCaret = GetSelStart();
    // The digits are regrouped as text: a float would lose the digits beyond its precision.
    const std::string regrouped = RegroupMoneyText(value, FAutoThousandSeparator);
    RewriteRaw(FPrefix + regrouped + FSuffix);
    // The caret moves by the change in value length and never enters the prefix. If regrouping
    // lengthens the value from 4 to 5 characters, a caret at 4 moves to 5.
    SetSelStart(std::max(oldCaret + plat::Utf8Length(regrouped) - oldLength, PrefixLength()));
}

void TVezCustomDropDown::SetEditType(TDropDownEditType Value)
{
    if (Value == FEditType)
        return;
    FEditType = Value;
    // Password mode shows '*' and turns undo off. The window is recreated only when a handle
    // already exists.
    if (Value == etPassword) {
        SetPasswordChar(U'*');
        FCanUndo = false;
        if (HandleAllocated())
            RecreateWnd();
    } else {
        SetPasswordChar(0);
    }
    // The current text is reset to 0 when it does not fit the new type. Numeric needs an integer;
    // float and money accept an integer or a float; hex accepts an integer or a hexadecimal. All
    // other types keep their text.
    const TNumberTextKind kind = ClassifyNumberText(GetText());
    const bool integer = kind == TNumberTextKind::Integer;
    const bool number = integer || kind == TNumberTextKind::Float;
    if (Value == etNumeric && !integer)
        SetIntValue(0);
    else if ((Value == etFloat || Value == etMoney) && !number)
        SetFloatValue(0);
    else if (Value == etHex && !integer && kind != TNumberTextKind::Hexadecimal)
        SetIntValue(0);
    // At design time, switching to float while the precision is 0 sets the precision to 2.
    if (ComponentState().Contains(plat::csDesigning) && Value == etFloat && FPrecision == 0)
        SetPrecision(2);
}

void TVezCustomDropDown::SetPrecision(int Value)
{
    // Only string, float and money values take a precision; for other types FPrecision stays
    // unchanged.
    if (Value == FPrecision || (FEditType != etString && FEditType != etFloat && FEditType != etMoney))
        return;
    FPrecision = Value;
    const TNumberTextKind kind = ClassifyNumberText(GetText());
    const bool number = kind == TNumberTextKind::Integer || kind == TNumberTextKind::Float;
    // A plain text that is no number stays as it is: only numbers take a precision.
    if (FEditType == etString && !number)
        return;
    if (number)
        ReformatNumber();
    else
        SetFloatValue(0);
}

void TVezCustomDropDown::SetPrefix(const std::string& Value)
{
    if (Value == FPrefix)
        return;
    // The value is read before FPrefix changes, so the old prefix is the one stripped. The rewrap
    // uses SetTextUnformatted, leaving the number format and the modified flag as they are.
    const std::string value = GetText();
    FPrefix = Value;
    SetTextUnformatted(FPrefix + value + FSuffix);
}

void TVezCustomDropDown::SetSuffix(const std::string& Value)
{
    if (Value == FSuffix)
        return;
    const std::string value = GetText();
    FSuffix = Value;
    SetTextUnformatted(FPrefix + value + FSuffix);
}

bool TVezCustomDropDown::GetIsModified() const
{
    return FIsModified;
}

void TVezCustomDropDown::SetIsModified(bool Value)
{
    // Ignored while loading, while the editor is disabled or while the control is read-only.
    // Otherwise the base Modified and FIsModified are set together.
    if (ComponentState().Contains(plat::csLoading) || !FEditorEnabled || GetReadOnly())
        return;
    SetModified(Value);
    FIsModified = Value;
}

// --- selection ---

void TVezCustomDropDown::SelectAll()
{
    // Only the value is selected; the prefix and suffix stay outside the selection.
    SetSelStart(PrefixLength());
    SetSelLength(ValueLength());
}

void TVezCustomDropDown::SelectAfterDecimal()
{
    // p is 1-based, so prefix + p is the raw caret just after the separator. Without a separator p
    // is 0 and the caret lands at the value's start.
    const int p = PosOf(DecimalSeparatorChar(), GetText());
    SetSelStart(PrefixLength() + p);
}

void TVezCustomDropDown::SelectBeforeDecimal()
{
    const int p = PosOf(DecimalSeparatorChar(), GetText());
    // The caret goes just before the separator, or to the value's start when there is none.
    SetSelStart(PrefixLength() + std::max(p - 1, 0));
}

// --- number-text helpers ---

int TVezCustomDropDown::IntegerDigitsEnd(const std::string& Value) const
{
    // Returns one past the last integer digit, counted after removing thousand separators. For
    // signed number types a '-' is not counted. For example, "-123,45" with ',' as decimal gives 5
    // - 1 = 4, and "123" also gives 4.
    const std::string digits = StripThousandSeparators(Value);
    int end = PosOf(DecimalSeparatorChar(), digits);
    if (end == 0)
        end = plat::Utf8Length(digits) + 1;
    if (FSigned && IsNumberType() && Contains(digits, '-'))
        --end;
    return end;
}

int TVezCustomDropDown::DecimalSeparatorPos() const
{
    const std::string value = GetText();
    const int p = PosOf(DecimalSeparatorChar(), value);
    if (p > 0)
        return PrefixLength() + p;
    // Without a separator, the position lies past the value and suffix, so every caret compares as
    // before it.
    return PrefixLength() + plat::Utf8Length(value) + plat::Utf8Length(FSuffix) + 1;
}

bool TVezCustomDropDown::IsSignedMinus(char32_t Ch) const
{
    return FSigned && IsNumberType() && Ch == U'-';
}

bool TVezCustomDropDown::DecimalsFull(const std::string& Value, int Caret) const
{
    const int c = Caret - PrefixLength();
    const int length = plat::Utf8Length(Value);
    const int p = PosOf(DecimalSeparatorChar(), Value);
    // Decimals are full only when all of these hold: the precision is positive, a separator
    // exists, the caret is after it, at most FPrecision characters follow the caret, and at least
    // FPrecision decimals exist. Precision 2, "1,23", caret just after ',' (c = 2) gives 4 - 2 = 2
    // and 4 - 2 = 2, so the decimals are full.
    if (FPrecision <= 0 || length - c > FPrecision || p == 0 || c < p || length - p < FPrecision)
        return false;
    return true;
}

bool TVezCustomDropDown::ThousandGroupBlocked(const std::string& Value, int Caret) const
{
    const char separator = ThousandSeparatorChar();
    std::string text = Value;
    // Without a separator nothing is blocked. Otherwise separators are measured against the caret
    // in turn, the text being consumed up to each one. Any distance under 3 blocks at once, and
    // the result is also blocked when the smallest distance is over 3.
    if (!Contains(text, separator))
        return false;
    int c = Caret - PrefixLength();
    int nearest = static_cast<int>(text.size());
    while (Contains(text, separator)) {
        const int p = PosOf(separator, text);
        const int d = std::abs(p - c);
        nearest = std::min(nearest, d);
        if (d < 3)
            return true;
        if (c > p)
            c -= p;
        text.erase(0, static_cast<std::size_t>(p));
    }
    return nearest > 3;
}

// --- the character filter ---

void TVezCustomDropDown::FilterChar(plat::TMessage& Message)
{
    // Dispatching the key or rewriting the text can free this control, so alive is checked after
    // each of those steps.
    const plat::TControlRef<> alive(this);
    const std::string rawBefore = RawText();
    const int valueLength = ValueLength();
    const bool wholeSelected = valueLength > 0 && GetSelLength() == valueLength;
    if (wholeSelected)
        FBlockChange = true;
    // FChangeSwallowed starts lowered, so only a notice swallowed during this key counts.
    FChangeSwallowed = false;

    const auto passOn = [&] { plat::TCustomMaskEdit::Dispatch(Message); };
    const auto filter = [&] {
        char32_t ch = static_cast<char32_t>(Message.WParam);
        const char decimal = DecimalSeparatorChar();
        // With the Excel-style option, a keypad '.' or ',' is typed as the locale decimal
        // separator.
        if (FExcelStyleDecimalSeparator && (ch == U'.' || ch == U',') && (plat::TWMKey(Message).KeyData() & plat::KF_KEYPAD))
            ch = static_cast<char32_t>(decimal);
        Message.WParam = ch;
        const int prefixEnd = PrefixLength();
        const int caret = GetSelStart();
        const bool nothingSelected = GetSelLength() == 0;
        // A backspace at the prefix's end with nothing selected would delete into the prefix, so
        // it is dropped.
        if (ch == U'\b' && !FPrefix.empty() && caret <= prefixEnd && nothingSelected)
            return;
        // With a limit of 3 and the value "123", IntegerDigitsEnd gives 4 > 3. A further character
        // typed before the separator with no selection is then dropped, except backspace, the
        // decimal separator and a signed minus.
        if (FLengthLimit > 0 && IntegerDigitsEnd(GetText()) > FLengthLimit && nothingSelected &&
            caret < DecimalSeparatorPos() && ch != U'\b' && ch != static_cast<char32_t>(decimal) && !IsSignedMinus(ch))
            return;
        if (ch == U'\b') {
            passOn();
            if (!alive)
                return;
            // The groups follow a deleted digit as they follow a typed one.
            const std::string value = GetText();
            if (FEditType == etMoney && !value.empty() && value != "-")
                FormatMoneyText();
            return;
        }
        const bool ctrl = plat::GetKeyState(plat::VK_CONTROL) < 0;
        // Ctrl+Enter types nothing.
        if (ctrl && ch == U'\n')
            return;
        // Number types that are unsigned drop '-'.
        if (ch == U'-' && IsNumberType() && !FSigned)
            return;
        switch (FEditType) {
        case etString:
        case etPassword:
            // Escape and the other control characters type nothing: the value stays unmodified.
            if (ch == U'\b' || ch >= 32)
                SetIsModified(true);
            passOn();
            break;
        case etNumeric:
            // '-' toggles the sign instead of being typed. With Ctrl held, any character passes.
            if (ch == U'-')
                ToggleSign();
            else if (IsEditingChar(ch) || IsDigit(ch) || ctrl)
                passOn();
            break;
        case etFloat:
        case etMoney:
            // AcceptDecimalChar may itself move the caret, select a character or rewrite the text.
            // The key is typed only when it returns true.
            if (AcceptDecimalChar(ch)) {
                Message.WParam = ch;
                passOn();
                if (!alive)
                    return;
                const std::string value = GetText();
                // Regrouping is skipped right after a decimal separator is typed.
                if (FEditType == etMoney && !value.empty() && value != "-" && ch != static_cast<char32_t>(decimal)) {
                    if (GetModified())
                        SetIsModified(true);
                    FormatMoneyText();
                }
            }
            break;
        case etUppercase:
        case etLowerCase: {
            const std::string typed = plat::CodePointToUtf8(ch);
            const std::string cased = FEditType == etUppercase ? plat::Utf8UpperCase(typed) : plat::Utf8LowerCase(typed);
            // Only the first code point of the cased text is typed.
            Message.WParam = plat::Utf8CodePointAt(cased, 1);
            passOn();
            break;
        }
        case etMixedCase:
            passOn();
            if (alive && !IsEditingChar(ch)) {
                // The caret is taken before the rewrite: the whole value is recased and the caret
                // is put one past where the key went.
                const int newCaret = caret + 1;
                RewriteRaw(FPrefix + foundation::MixedCaseText(GetText()) + FSuffix);
                SetSelStart(newCaret);
            }
            break;
        case etRange:
            if (IsEditingChar(ch) || IsDigit(ch) || ch == U',' || ch == U'-' || ch == U';') {
                SetIsModified(true);
                if (ch == U',' || ch == U'-' || ch == U';') {
                    // The text is looked at with a blank appended, so a caret at the end has one
                    // after it.
                    const std::u32string raw = plat::Utf8ToCodePoints(RawText()) + U' ';
                    const auto at = [&](int i) { return i >= 0 && i < static_cast<int>(raw.size()) ? raw[i] : U' '; };
                    const bool besideSeparator = (at(caret - 1) < 128 && IsRangeSeparator(static_cast<char>(at(caret - 1)))) ||
                                                 (at(caret) < 128 && IsRangeSeparator(static_cast<char>(at(caret))));
                    // A ',', '-' or ';' is refused at or before the prefix's end, and also next to
                    // a separator on either side. Non-ASCII neighbours never count as separators.
                    if (caret <= prefixEnd || besideSeparator)
                        return;
                }
                passOn();
            }
            break;
        case etHex:
            // A '-' is accepted anywhere in a hex value.
            if (IsEditingChar(ch) || ch == U'-' || IsHexChar(ch)) {
                SetIsModified(true);
                passOn();
            }
            break;
        case etAlphaNumeric:
            if (IsEditingChar(ch) || IsAsciiLetterOrDigit(ch)) {
                SetIsModified(true);
                passOn();
            }
            break;
        case etValidChars:
            // Backspace is the only editing key allowed here, so Tab and Enter are refused.
            if (ch == U'\b' || plat::Utf8Pos(plat::CodePointToUtf8(ch), FValidChars) > 0) {
                SetIsModified(true);
                passOn();
            }
            break;
        }
    };
    filter();
    if (!alive)
        return;
    // A modification seen by the base edit is mirrored into FIsModified.
    if (GetModified())
        SetIsModified(true);
    // A key typed over the whole value had its change notice swallowed: report the change once
    // (a refused key changes nothing and lowers the flag unused).
    const bool swallowed = FChangeSwallowed;
    FBlockChange = false;
    FChangeSwallowed = false;
    if (swallowed && RawText() != rawBefore)
        Change();
}

void TVezCustomDropDown::ToggleSign()
{
    const std::string value = GetText();
    const int prefixEnd = PrefixLength();
    const int caret = GetSelStart();
    // When a numeric value is wholly selected, it is replaced by "-" with the caret after it; this
    // path leaves the modified flag as it was.
    if (FEditType == etNumeric && GetSelLength() == plat::Utf8Length(value)) {
        RewriteRaw(FPrefix + "-" + FSuffix);
        SetSelStart(prefixEnd + 1);
        return;
    }
    // Only a leading "-" is a sign: toggling never takes a digit with it.
    if (value.starts_with('-')) {
        RewriteRaw(FPrefix + value.substr(1) + FSuffix);
        // Removing the sign moves the caret back one, never into the prefix. Adding it moves the
        // caret forward one.
        SetSelStart(caret > prefixEnd ? caret - 1 : prefixEnd);
    } else {
        RewriteRaw(FPrefix + "-" + value + FSuffix);
        SetSelStart(caret + 1);
    }
    SetIsModified(true);
}

bool TVezCustomDropDown::AcceptDecimalChar(char32_t& Ch)
{
    const char decimal = DecimalSeparatorChar();
    const char thousand = ThousandSeparatorChar();
    const char32_t decimalCh = static_cast<char32_t>(decimal);
    const std::string value = GetText();
    const int caret = GetSelStart();
    const bool nothingSelected = GetSelLength() == 0;
    const bool valueHasDecimal = Contains(value, decimal);

    if (FEditType == etFloat) {
        // For floats, ',' and '.' are accepted only when they are the locale's decimal or thousand
        // separator.
        if (Ch == U',' && decimal != ',' && thousand != ',')
            return false;
        if (Ch == U'.' && decimal != '.' && thousand != '.')
            return false;
        if (!(IsEditingChar(Ch) || Ch == U',' || Ch == U'-' || Ch == U'.' || IsDigit(Ch)))
            return false;
        // A second decimal separator is refused unless the selection holds the existing one, and
        // precision 0 refuses any decimal separator. With a positive precision the caret jumps
        // after the existing separator instead.
        if (Ch == decimalCh && !Contains(GetSelText(), decimal) && (valueHasDecimal || FPrecision == 0)) {
            if (FPrecision > 0)
                SelectAfterDecimal();
            return false;
        }
        // When ',' is not the thousand separator, only one ',' may stand outside the selection.
        if (Ch == U',' && thousand != ',') {
            const int from = std::clamp(caret - PrefixLength(), 0, plat::Utf8Length(value));
            const std::string outside = plat::Utf8Copy(value, 1, from) + plat::Utf8Copy(value, from + GetSelLength() + 1,
                                                                                     plat::Utf8Length(value));
            if (Contains(outside, ','))
                return false;
        }
    } else {
        // Money refuses a decimal separator the same way. When the whole value is selected, the
        // text is reset before the caret jumps.
        if (Ch == decimalCh && (valueHasDecimal || FPrecision == 0)) {
            if (FPrecision > 0) {
                if (plat::Utf8Length(value) > 0 && GetSelLength() == ValueLength())
                    SetText("0,0");
                SelectAfterDecimal();
            }
            return false;
        }
        if (!(IsEditingChar(Ch) || Ch == U'-' || IsDigit(Ch) || Ch == decimalCh))
            return false;
    }
    // A thousand or decimal separator typed where ThousandGroupBlocked reports a conflict is
    // refused.
    if ((Ch == static_cast<char32_t>(thousand) || Ch == decimalCh) && ThousandGroupBlocked(value, caret))
        return false;
    // With the decimals full, a digit typed inside them overwrites the next character by selecting
    // it: precision 2, "1,23", caret after ',', typing '5' gives "1,53". At the end, the digit is
    // refused.
    if (DecimalsFull(value, caret) && (IsDigit(Ch) || Ch == decimalCh) && nothingSelected) {
        const int c = caret - PrefixLength();
        const int p = PosOf(decimal, value);
        if (IsDigit(Ch) && c >= p && c < plat::Utf8Length(value)) {
            SetSelLength(1);
            return true;
        }
        return false;
    }
    // A decimal separator typed into an empty value writes "0" and the separator and puts the
    // caret after both, for example "0,".
    if (caret <= PrefixLength() && value.empty() && Ch == decimalCh) {
        RewriteRaw(FPrefix + "0" + decimal + FSuffix);
        SetSelStart(PrefixLength() + 2);
        SetIsModified(true);
        return false;
    }
    // With no selection, '-' toggles the sign; with a selection it passes on and is typed over the
    // selection.
    if (Ch == U'-' && nothingSelected) {
        ToggleSign();
        return false;
    }
    return true;
}

}  // namespace skelda::dropdowns
