#pragma once

#include <string>
#include <vector>

namespace skelda::grid {

struct TEditorCompletion {
    // The entry of the list that completed the text; -1 when none did.
    int Index = -1;
    std::string Text;
    // The completed tail, selected so that the next typed character replaces it.
    int SelStart = 0;
    int SelLength = 0;
};

// Completes the text before the caret (Caret in code points) from the first entry of Entries
// that begins with it, compared in upper case unless CaseSensitive. The typed part keeps its own
// case and at most 255 characters of the entry follow it; whatever stood after the caret gives
// way. An empty typed part completes nothing.
TEditorCompletion CompleteTyped(const std::string& Text, int Caret, const std::vector<std::string>& Entries,
                                bool CaseSensitive);

}  // namespace skelda::grid
