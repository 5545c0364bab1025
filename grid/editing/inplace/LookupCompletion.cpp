/*
 * Completes the text before the caret from the first lookup item that starts with it, and returns
 * the new text with the added part as the selection.
 */
#include "grid/editing/inplace/LookupCompletion.h"

#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::grid {

namespace {

constexpr int MaxCompletionChars = 255;

}  // namespace

TLookupCompletion CompleteFromLookup(const std::string& Text, int Caret, const std::vector<std::string>& Items,
                                     bool CaseSensitive, int LengthLimit)
{
    TLookupCompletion out;
    const int typedLength = std::clamp(Caret, 0, plat::Utf8Length(Text));
    // Room for added characters is 255, or less when the limit leaves less: limit 10 with 4 typed
    // leaves 6.
    const int room = LengthLimit > 0 ? std::min(MaxCompletionChars, LengthLimit - typedLength) : MaxCompletionChars;
    if (typedLength == 0 || room <= 0)
        return out;
    const std::string typed = plat::Utf8Copy(Text, 1, typedLength);
    const std::string key = CaseSensitive ? typed : plat::Utf8UpperCase(typed);
    for (const std::string& item : Items) {
        const std::string candidate = CaseSensitive ? item : plat::Utf8UpperCase(item);
        if (candidate.compare(0, key.size(), key) != 0)
            continue;
        const int itemLength = plat::Utf8Length(item);
        out.Completed = true;
        // The typed part keeps its case and the item supplies the rest: comparing
        // case-insensitively, typed "ab" and item "Abcdef" give "abcdef" with "cdef" selected.
        out.Text = typed + plat::Utf8Copy(item, typedLength + 1, std::min(itemLength - typedLength, room));
        out.SelStart = typedLength;
        out.SelLength = plat::Utf8Length(out.Text) - typedLength;
        return out;
    }
    return out;
}

}  // namespace skelda::grid
