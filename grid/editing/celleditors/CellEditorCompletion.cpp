/*
 * Completes the text before the caret from the first list entry whose start matches it. It answers
 * the whole new text together with the selection that covers the added tail, so the next keystroke
 * overwrites that tail.
 */
#include "grid/editing/celleditors/CellEditorCompletion.h"

#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::grid {

namespace {

constexpr int MaxCompletionChars = 255;

}  // namespace

TEditorCompletion CompleteTyped(const std::string& Text, int Caret, const std::vector<std::string>& Entries,
                                bool CaseSensitive)
{
    TEditorCompletion Out;
    // The caret is clamped to the text's length in code points. A caret past the end uses the
    // whole text; a caret at 0 or below completes nothing.
    const int TypedLength = std::clamp(Caret, 0, plat::Utf8Length(Text));
    if (TypedLength == 0)
        return Out;
    const std::string Typed = plat::Utf8Copy(Text, 1, TypedLength);
    const std::string Key = CaseSensitive ? Typed : plat::Utf8UpperCase(Typed);
    for (std::size_t I = 0; I < Entries.size(); ++I) {
        const std::string& Entry = Entries[I];
        const std::string Candidate = CaseSensitive ? Entry : plat::Utf8UpperCase(Entry);
        // The match is a byte comparison of the prefix. For example, typed "ab" against entry
        // "Abc" matches when case-insensitive, giving Text "abc", SelStart 2 and SelLength 1.
        if (Candidate.compare(0, Key.size(), Key) != 0)
            continue;
        const int Tail = std::min(plat::Utf8Length(Entry) - TypedLength, MaxCompletionChars);
        Out.Index = static_cast<int>(I);
        Out.Text = Typed + plat::Utf8Copy(Entry, TypedLength + 1, std::max(Tail, 0));
        Out.SelStart = TypedLength;
        Out.SelLength = std::max(Tail, 0);
        return Out;
    }
    return Out;
}

}  // namespace skelda::grid
