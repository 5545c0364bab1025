/*
 * Tells whether an editor kind belongs to the in-place text editor, by listing those kinds; any
 * other value returns false.
 */
#include "grid/editing/engine/EditorKinds.h"

namespace skelda::grid {

bool IsTextEditorKind(TEditorType Kind)
{
    switch (Kind) {
    case edNormal:
    case edNumeric:
    case edPositiveNumeric:
    case edFloat:
    case edCapital:
    case edMixedCase:
    case edPassword:
    case edLowerCase:
    case edUpperCase:
    case edValidChars:
    case edPositiveFloat:
        return true;
    default:
        return false;
    }
}

}  // namespace skelda::grid
