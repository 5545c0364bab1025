#pragma once

#include <functional>
#include <string>

namespace plat {
class TComponent;
}  // namespace plat

namespace skelda::dropdowns {
class TVezCustomDropDown;
}  // namespace skelda::dropdowns

namespace skelda::grid {

class TCellEditorHost;

// The grid drop-down editor (edVezGridDropDown) as the grid reaches it. Its drop-down holds a
// whole string grid and so stands above the grid, which cannot include it: the program (or a
// test) that links the kind registers a creator, and the grid makes its editor through it. With
// no creator registered the grid makes none, and the kind opens nothing.
class TVezGridDropDownEditor {
public:
    // The editor's control; the grid that made it owns it.
    virtual dropdowns::TVezCustomDropDown& Control() = 0;
    // The grid the editor reaches, set right after it is made.
    virtual void BindHost(TCellEditorHost* Host) = 0;
    // The value the editor stands for in the cell, and a cell's value put into it.
    virtual std::string CellValue() = 0;
    virtual void ShowCellValue(const std::string& Value) = 0;
    // The popup grid keeps its header row even without data rows.
    virtual void SetFixedRowAlways(bool Value) = 0;
    // The update lock of the drop-down: its release takes the lookup lines from the items.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;

protected:
    ~TVezGridDropDownEditor() = default;
};

// Makes the editor, owned by AOwner (the grid).
using TVezGridDropDownCreator = std::function<TVezGridDropDownEditor*(plat::TComponent* AOwner)>;

// Replaces the creator; an empty one unregisters it. A grid asks for the creator each time such a
// cell is to open, so grids made before the registration open the kind too.
void SetVezGridDropDownCreator(TVezGridDropDownCreator Creator);
[[nodiscard]] bool HasVezGridDropDownCreator();
// The editor made by the creator; nullptr when none is registered.
TVezGridDropDownEditor* MakeVezGridDropDownEditor(plat::TComponent* AOwner);

}  // namespace skelda::grid
