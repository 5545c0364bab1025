#pragma once

#include "grid/cells/TEditorType.h"

#include <bitset>
#include <string>

namespace skelda::grid {

// A paste into the in-place editor, checked against the cell's editor kind. Texts are UTF-8;
// positions and lengths count code points.
struct TPasteInput {
    TEditorType Kind = edNormal;
    std::string Text;
    int SelStart = 0;
    int SelLength = 0;
    std::string Pasted;
    // 0 or less: no limit.
    int LengthLimit = 0;
    std::string ValidChars;
    std::bitset<256> ValidCharSet;
};

struct TPasteOutcome {
    // The limit refused the paste: nothing changes and no further event fires.
    bool Refused = false;
    // The text the editor holds afterwards (its old text when the kind refused the paste).
    std::string Text;
    int SelStart = 0;
    int SelLength = 0;
};

// A whole text as the editor kind takes it: false when the kind refuses it (a number kind a text
// that is no number, edValidChars a character it would not let be typed), else Text in the kind's
// case.
[[nodiscard]] bool FitTextToKind(TEditorType Kind, const std::string& ValidChars, const std::bitset<256>& ValidCharSet,
                   std::string& Text);

// The clipboard text without a closing CR LF that is its only one.
std::string TrimPastedLineEnd(const std::string& Pasted);

TPasteOutcome ApplyPaste(const TPasteInput& In);

}  // namespace skelda::grid
