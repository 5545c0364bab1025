#pragma once

#include "grid/editing/mouse/StopFixedCellEdit.h"
#include "grid/editing/mouse/TFixedCellEditHost.h"
#include "platform/controls/core/TControl.h"

namespace skelda::grid {

// What the editors the grid shows over a fixed cell share, whatever control they are made of:
// the cell they edit and the stop that validates and writes it, run when the editor is left.
// Enter does nothing in them.
template <typename TControlBase>
class TFixedCellEditor : public TControlBase {
public:
    explicit TFixedCellEditor(plat::TComponent* AOwner) : TControlBase(AOwner) {}

    // Where the value goes; set by the grid that made the editor.
    void SetHost(TFixedCellEditHost* Value) { FHost = Value; }
    // The fixed cell being edited.
    TStoredCell GetCell() const { return FCell; }
    void SetCell(TStoredCell Value) { FCell = Value; }

    // Validates and writes the cell and hides; false (the editor stays open on the cell) when
    // the value is refused.
    [[nodiscard]] bool StopEdit() { return StopFixedCellEdit(*this, FHost, FCell); }

protected:
    void DoExit() override
    {
        const plat::TControlRef<> Alive(this);
        TControlBase::DoExit();
        if (Alive)
            (void)StopEdit();
    }
    void KeyPress(char32_t& Key) override
    {
        if (Key == U'\r') {
            Key = 0;
            return;
        }
        TControlBase::KeyPress(Key);
    }

private:
    TFixedCellEditHost* FHost = nullptr;
    TStoredCell FCell;
};

}  // namespace skelda::grid
