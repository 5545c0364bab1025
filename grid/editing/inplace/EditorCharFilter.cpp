/*
 * Decides, by the editor's kind, whether the in-place editor takes a typed character, drops it
 * silently or beeps, and what character it becomes. Control commands pass before any kind is
 * looked at. Numeric kinds check digits and the minus sign's place against the current text and
 * selection, and float kinds check the separators as well. Case kinds rewrite the character, and
 * valid-char kinds test it against a list or a byte set.
 */
#include "grid/editing/inplace/EditorCharFilter.h"

#include "platform/core/Utf8.h"

namespace skelda::grid {

namespace {

constexpr char32_t Backspace = 8;
constexpr char32_t Tab = 9;
constexpr char32_t Enter = 13;
constexpr char32_t Escape = 27;

bool IsDigit(char32_t Ch)
{
    return Ch >= U'0' && Ch <= U'9';
}

bool IsEditKey(char32_t Ch)
{
    return Ch == Backspace || Ch == Tab || Ch == Enter || Ch == Escape;
}

bool Holds(const std::u32string& Text, char32_t Ch)
{
    return Text.find(Ch) != std::u32string::npos;
}

std::u32string Selected(const TCharFilterInput& In)
{
    // A negative start counts as 0, and a start past the text or a non-positive length gives an
    // empty selection.
    const auto start = static_cast<std::size_t>(std::max(In.SelStart, 0));
    if (start >= In.Text.size() || In.SelLength <= 0)
        return {};
    return In.Text.substr(start, static_cast<std::size_t>(In.SelLength));
}

char32_t Cased(char32_t Ch, bool Upper)
{
    const std::string one = plat::CodePointsToUtf8(std::u32string(1, Ch));
    const std::u32string cased = plat::Utf8ToCodePoints(Upper ? plat::Utf8UpperCase(one) : plat::Utf8LowerCase(one));
    // When casing yields more than one code point, the character is kept as typed.
    return cased.size() == 1 ? cased[0] : Ch;
}

// A leading minus: typed at the very start of a text that has none yet.
bool MinusFits(const TCharFilterInput& In)
{
    return In.SelStart == 0 && !Holds(In.Text, U'-');
}

// A character typed at the start of a text that begins with a minus, the minus not selected,
// would stand before it: the text would be no number.
bool InFrontOfMinus(const TCharFilterInput& In)
{
    return In.SelStart == 0 && In.SelLength == 0 && !In.Text.empty() && In.Text[0] == U'-';
}

TCharFilterResult FilterFloat(const TCharFilterInput& In)
{
    const TCharFilterResult pass{TCharVerdict::Pass, In.Ch, false};
    const TCharFilterResult drop{TCharVerdict::Drop, 0, false};
    if (IsEditKey(In.Ch))
        return pass;
    if (InFrontOfMinus(In) && !In.Ctrl)
        return In.Ch == U'-' ? TCharFilterResult{TCharVerdict::Beep, 0, false} : drop;
    if (IsDigit(In.Ch))
        return pass;
    // This runs before the decimal separator check, so with decimal ',' and thousands '.', a typed
    // '.' is dropped.
    if (In.Ch == In.ThousandSeparator)
        return drop;
    if (In.Ch == In.DecimalSeparator)
        return Holds(In.Text, In.Ch) && !Holds(Selected(In), In.Ch) ? drop : pass;
    // edPositiveFloat never accepts a minus here; it falls through and is dropped unless Ctrl is
    // held.
    if (In.Ch == U'-' && In.Kind == edFloat)
        return MinusFits(In) || Holds(Selected(In), U'-') ? pass : TCharFilterResult{TCharVerdict::Beep, 0, false};
    if (In.Ch == U',' || In.Ch == U'.')
        return pass;
    // The clipboard's and the editor's own control keys still work.
    return In.Ctrl ? pass : drop;
}

}  // namespace

bool IsControlCommand(char32_t Ch, bool Ctrl)
{
    constexpr char32_t LineFeed = 10;
    // Ctrl with a letter arrives below space (Ctrl+C as 3) and passes; line feed is excluded.
    return Ctrl && Ch < U' ' && Ch != LineFeed;
}

bool IsValidChar(const std::u32string& ValidChars, const std::bitset<256>& ValidCharSet, char32_t Ch)
{
    // A non-empty list replaces the set, and the set covers codes 0 to 255 only.
    if (!ValidChars.empty())
        return Holds(ValidChars, Ch);
    return Ch < 256 && ValidCharSet.test(Ch);
}

TCharFilterResult FilterEditorChar(const TCharFilterInput& In)
{
    const TCharFilterResult pass{TCharVerdict::Pass, In.Ch, false};
    const TCharFilterResult beep{TCharVerdict::Beep, 0, false};
    if (IsControlCommand(In.Ch, In.Ctrl))
        return pass;
    switch (In.Kind) {
    case edNormal:
    case edPassword:
        return pass;
    case edNumeric:
        if (IsEditKey(In.Ch))
            return pass;
        // Any key in front of a leading minus beeps, and a minus passes only at the start of a
        // text that has none.
        if (!InFrontOfMinus(In) && (IsDigit(In.Ch) || (In.Ch == U'-' && MinusFits(In))))
            return pass;
        return beep;
    case edPositiveNumeric:
        return IsEditKey(In.Ch) || IsDigit(In.Ch) ? pass : beep;
    case edFloat:
    case edPositiveFloat:
        return FilterFloat(In);
    case edCapital:
    case edUpperCase:
        return {TCharVerdict::Pass, Cased(In.Ch, true), false};
    case edLowerCase:
        return {TCharVerdict::Pass, Cased(In.Ch, false), false};
    case edMixedCase:
        // Backspace and the other control keys move the caret otherwise: no rewrite after them.
        return {TCharVerdict::Pass, In.Ch, In.Ch >= U' '};
    case edValidChars:
        // Backspace and Enter always pass, while Tab and Escape pass only when listed.
        return In.Ch == Backspace || In.Ch == Enter || IsValidChar(In.ValidChars, In.ValidCharSet, In.Ch) ? pass : beep;
    default:
        // Any other kind drops every character.
        return {TCharVerdict::Drop, 0, false};
    }
}

}  // namespace skelda::grid
