#pragma once

#include "platform/core/TComponent.h"

#include <string>

namespace skelda::grid {

// The base of cell checkers (spelling, formats, ...): the grid corrects an edited value with
// Correct under AutoCorrect and marks its errors with MarkError under AutoMarkError while it
// validates, and its CheckCells family runs UseCorrect and UseMarkError over ranges of cells,
// between StartCheck and StopCheck, moving to each cell under GotoCell. The base changes nothing;
// descendants implement the operations. A grid holding a checker forgets it when it is freed.
class TVezEzuzorEvadCheck : public plat::TComponent {
public:
    explicit TVezEzuzorEvadCheck(plat::TComponent* AOwner) : plat::TComponent(AOwner) {}

    std::string ClassName() const override { return "TVezEzuzorEvadCheck"; }

    // Columns are the grid's real columns.
    virtual std::string MarkError(int ACol, int ARow, const std::string& s);
    virtual std::string Correct(int ACol, int ARow, const std::string& s);
    virtual void StartCheck() {}
    virtual void StopCheck() {}

    bool GetGotoCell() const { return FGotoCell; }
    void SetGotoCell(bool Value) { FGotoCell = Value; }
    bool GetAutoCorrect() const { return FAutoCorrect; }
    void SetAutoCorrect(bool Value) { FAutoCorrect = Value; }
    bool GetAutoMarkError() const { return FAutoMarkError; }
    void SetAutoMarkError(bool Value) { FAutoMarkError = Value; }
    bool GetUseCorrect() const { return FUseCorrect; }
    void SetUseCorrect(bool Value) { FUseCorrect = Value; }
    bool GetUseMarkError() const { return FUseMarkError; }
    void SetUseMarkError(bool Value) { FUseMarkError = Value; }

private:
    bool FGotoCell = false;
    bool FAutoCorrect = false;
    bool FAutoMarkError = false;
    bool FUseCorrect = false;
    bool FUseMarkError = false;
};

}  // namespace skelda::grid
