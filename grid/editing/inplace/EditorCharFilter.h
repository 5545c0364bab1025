#pragma once

#include "grid/cells/TEditorType.h"

#include <bitset>
#include <string>

namespace skelda::grid {

// What the in-place editor does with a typed character, by the cell's editor kind.
enum class TCharVerdict { Pass, Beep, Drop };

struct TCharFilterInput {
    TEditorType Kind = edNormal;
    char32_t Ch = 0;
    bool Ctrl = false;
    // The editor's text and selection (code points) before the character.
    std::u32string Text;
    int SelStart = 0;
    int SelLength = 0;
    std::u32string ValidChars;
    // Consulted only when ValidChars is empty.
    std::bitset<256> ValidCharSet;
    char32_t DecimalSeparator = U'.';
    char32_t ThousandSeparator = U',';
};

struct TCharFilterResult {
    TCharVerdict Verdict = TCharVerdict::Pass;
    // The character to type (case-converted for the case kinds).
    char32_t Ch = 0;
    // The whole text is to be rewritten in mixed case after the character.
    bool MixedCase = false;
};

TCharFilterResult FilterEditorChar(const TCharFilterInput& In);

// Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z arrive as control characters: commands, which every kind
// takes and no length limit holds back. Ctrl+Enter's line feed is text and stays filtered.
[[nodiscard]] bool IsControlCommand(char32_t Ch, bool Ctrl);

// A character edValidChars takes: one of ValidChars, or of ValidCharSet when ValidChars is empty.
[[nodiscard]] bool IsValidChar(const std::u32string& ValidChars, const std::bitset<256>& ValidCharSet, char32_t Ch);

}  // namespace skelda::grid
