#pragma once

#include "grid/support/GridLines.h"

#include <string>

namespace skelda::grid {

class TValidationHost;
struct TValidatedCell;

// Whether an edited value stays in its cell. The owner's OnCellValidate (or OnCellValidateWide)
// may accept the value, change it or refuse it, and an attached checker corrects it and marks its
// errors. An accepted value is written, counted in the footers, registered for undo and reported
// as a change; a refused one leaves the validation's own text or the old text in the cell, moves
// the current cell back to the edited cell and reopens its editor there. Unchanged values are not
// validated unless AlwaysValidate is set.
//
// Each operation answers whether the grid is still alive: an owner's handler may free it, and
// then nothing more is touched. Validating and AdvanceOnEnter come back also when a handler
// raises, and the old-cell memory then points at the current cell again.
class TCellValidation {
public:
    explicit TCellValidation(TValidationHost& AHost) : FHost(AHost) {}

    [[nodiscard]] bool Validate(const std::string& NewValue, bool& Valid);
    [[nodiscard]] bool ValidateWide(const std::u16string& NewValue, bool& Valid);

private:
    // One validation over either kind of text: TText is std::string for a plain text and
    // std::u16string for a wide one.
    template <typename TText>
    [[nodiscard]] bool Run(const TText& NewValue, bool& Valid);
    // The cell still lies in the grid (an owner's handler may have taken its line away).
    bool InGrid(TStoredCell ACell) const;
    // The row mark and the flag of an accepted change.
    void MarkModified(TShownRow ARow);
    // Back to the edited cell with its editor open; Own: the validation chose the cell's text.
    [[nodiscard]] bool Reopen(const TValidatedCell& Old, bool Own);

    TValidationHost& FHost;
};

}  // namespace skelda::grid
