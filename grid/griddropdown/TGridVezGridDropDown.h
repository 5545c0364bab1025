#pragma once

#include "grid/griddropdown/TCustomVezGridDropDown.h"
#include "grid/editing/celleditors/TDropDownCellEditor.h"
#include "grid/editing/celleditors/TVezGridDropDownEditor.h"

namespace skelda::grid {

// The grid's grid drop-down editor (edVezGridDropDown): the grid drop-down bound to the grid
// that edits a cell with it. Its value is the edit's text, its keys are the family's. The grid
// reaches it through TVezGridDropDownEditor, since it cannot include this kind: the program
// registers its creator at start-up (RegisterGridEditor). Until it is registered the kind's cells
// open nothing; from then on they open in every grid, also in those made before.
//
// The popup's grid takes the keys while it is open, and Enter there takes its row and closes
// it; the edit then goes on with that Enter as with the family's Enter, so that one Enter
// chooses and ends the edit as in the other lists.
class TGridVezGridDropDown : public TDropDownCellEditor<TCustomVezGridDropDown>,
                             public TVezGridDropDownEditor {
public:
    explicit TGridVezGridDropDown(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridVezGridDropDown"; }

    // Registers and clears the creator through which grids make this editor.
    static void RegisterGridEditor();
    static void UnregisterGridEditor();

    // The popup grid, read only; nullptr at design time.
    TVezColGrid* Grid() const { return GetGrid(); }

    dropdowns::TVezCustomDropDown& Control() override { return *this; }
    void BindHost(TCellEditorHost* Host) override { SetHost(Host); }
    std::string CellValue() override { return GetText(); }
    // The chosen row follows the cell's text too (none when no lookup text is the same), so that
    // the popup opens on it and Enter there keeps the cell's value.
    void ShowCellValue(const std::string& Value) override;
    void SetFixedRowAlways(bool Value) override;
    void BeginUpdate() override { TCustomVezGridDropDown::BeginUpdate(); }
    void EndUpdate() override { TCustomVezGridDropDown::EndUpdate(); }

    void DoHideDropDown(bool Cancelled) override;

private:
    // The item (with UseItems) or data row whose lookup text is Value; -1 when none is.
    int IndexOfLookup(const std::string& Value) const;
};

}  // namespace skelda::grid
