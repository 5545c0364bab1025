/*
 * Judges a paste into the in-place editor by the whole text it would leave. ApplyPaste builds that
 * text from the selection and holds it against the length limit, then lets FitTextToKind refuse it
 * or recase it. FitTextToKind changes its text argument only for the case kinds.
 */
#include "grid/editing/inplace/PasteRules.h"

#include "grid/editing/inplace/EditorCharFilter.h"

#include "foundation/text/NumberTexts.h"
#include "foundation/text/TextCasing.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

bool FitTextToKind(TEditorType Kind, const std::string& ValidChars, const std::bitset<256>& ValidCharSet,
                   std::string& N)
{
    // A minus anywhere in the text makes the positive kinds refuse it.
    const bool minus = N.find('-') != std::string::npos;
    switch (Kind) {
    case edNumeric:
        return ClassifyNumberText(N) == ncInteger;
    case edPositiveNumeric:
        return ClassifyNumberText(N) == ncInteger && !minus;
    case edFloat:
    case edPositiveFloat: {
        const TNumberTextClass kind = ClassifyNumberText(N);
        return (kind == ncInteger || kind == ncNumber) && !(Kind == edPositiveFloat && minus);
    }
    case edMixedCase:
        N = MixedCaseText(N);
        return true;
    case edLowerCase:
        N = plat::Utf8LowerCase(N);
        return true;
    case edUpperCase:
        N = plat::Utf8UpperCase(N);
        return true;
    case edValidChars: {
        const std::u32string valid = plat::Utf8ToCodePoints(ValidChars);
        const std::u32string chars = plat::Utf8ToCodePoints(N);
        return std::all_of(chars.begin(), chars.end(),
                           [&](char32_t Ch) { return IsValidChar(valid, ValidCharSet, Ch); });
    }
    default:
        return true;
    }
}

std::string TrimPastedLineEnd(const std::string& Pasted)
{
    // Only a CR LF that is the first one and also ends the text is dropped: "abc\r\n" gives "abc",
    // while "a\r\nb\r\n" stays as it is.
    const std::size_t first = Pasted.find("\r\n");
    if (first != std::string::npos && first + 2 == Pasted.size())
        return Pasted.substr(0, first);
    return Pasted;
}

TPasteOutcome ApplyPaste(const TPasteInput& In)
{
    TPasteOutcome out;
    const int pastedLength = plat::Utf8Length(In.Pasted);
    // The pasted text alone over the limit refuses at once, whatever it would replace.
    if (In.LengthLimit > 0 && pastedLength > In.LengthLimit) {
        out.Refused = true;
        return out;
    }
    const int length = plat::Utf8Length(In.Text);
    const int start = std::clamp(In.SelStart, 0, length);
    const int selLength = std::clamp(In.SelLength, 0, length - start);
    // The prefix, then the pasted text, then what follows the selection: "hello" with 1..3
    // selected and "XY" pasted gives "hXYo".
    std::string n = plat::Utf8Copy(In.Text, 1, start) + In.Pasted + plat::Utf8Copy(In.Text, start + selLength + 1, length);
    if (In.LengthLimit > 0 && plat::Utf8Length(n) > In.LengthLimit) {
        out.Refused = true;
        return out;
    }
    out.Text = FitTextToKind(In.Kind, In.ValidChars, In.ValidCharSet, n) ? n : In.Text;
    // The selection lands as for the pasted text, also when the kind kept the old text.
    const int textLength = plat::Utf8Length(out.Text);
    // A replaced selection leaves the pasted part selected, "XY" in the example; otherwise the
    // caret follows it. Both are clamped to the text that was kept.
    if (selLength > 0) {
        out.SelStart = std::min(start, textLength);
        out.SelLength = std::min(pastedLength, textLength - out.SelStart);
    } else {
        out.SelStart = std::min(start + pastedLength, textLength);
    }
    return out;
}

}  // namespace skelda::grid
