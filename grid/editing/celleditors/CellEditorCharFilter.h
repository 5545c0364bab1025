#pragma once

#include "grid/cells/TEditorType.h"

#include <string>

namespace skelda::grid {

// What becomes of a typed character: it goes on into the editor, is dropped quietly, or is
// dropped with a beep.
enum class TCharVerdict { Pass, Drop, Beep };

// Where a character would go: the text, the caret (code points) and the selected text.
struct TTypingPlace {
    std::string Text;
    int SelStart = 0;
    std::string SelText;
};

// The numeric variants of the button editors (edNumericEditBtn, edNumericUnitEditBtn) take
// Backspace, Tab, Enter, Escape, digits, and "-" at the start of a text that has none; they
// beep at everything else.
TCharVerdict NumericEditorChar(char32_t Key, const TTypingPlace& Place);

// The float variants (edFloatEditBtn, edFloatUnitEditBtn) take Backspace, Tab, Enter, Escape and
// digits. The thousand separator is dropped, and a decimal separator when the text has one the
// selection does not hold. "-" goes only to the start of a text without one, or in place of a
// selected one, else it beeps. Other characters pass only with Ctrl held (the clipboard keys).
TCharVerdict FloatEditorChar(char32_t Key, const TTypingPlace& Place, char DecimalSeparator, char ThousandSeparator,
                             bool CtrlHeld);

// The verdict the editor kind gives: the numeric and float variants above, every character for
// the other kinds.
TCharVerdict ButtonEditorChar(TEditorType Kind, char32_t Key, const TTypingPlace& Place, char DecimalSeparator,
                              char ThousandSeparator, bool CtrlHeld);

// Whether a character typed into a button editor of Kind goes on, by the locale's separators and
// the Ctrl key at the moment of typing; a character refused with a beep beeps.
[[nodiscard]] bool ButtonEditorTakes(TEditorType Kind, char32_t Key, const TTypingPlace& Place);

}  // namespace skelda::grid
