#pragma once

#include <string>
#include <vector>

namespace skelda::grid {

struct TLookupCompletion {
    bool Completed = false;
    std::string Text;
    // The completed part, selected so that the next typed character replaces it.
    int SelStart = 0;
    int SelLength = 0;
};

// Completes the text up to the caret (code points) from the first item that begins with it,
// comparing in upper case unless CaseSensitive. The typed part keeps its own case; at most 255
// characters of the item are added, and no more than keep the text within LengthLimit (0 or
// less: no limit). An empty typed part completes nothing.
TLookupCompletion CompleteFromLookup(const std::string& Text, int Caret, const std::vector<std::string>& Items,
                                     bool CaseSensitive, int LengthLimit = 0);

}  // namespace skelda::grid
