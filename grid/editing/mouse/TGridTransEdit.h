#pragma once

#include "grid/editing/mouse/TFixedCellEditHost.h"
#include "platform/controls/standard/TEdit.h"

namespace skelda::grid {

class TBaseGrid;

// The plain edit the grid shows over a fixed cell when fixed cells are editable. Leaving it
// validates and writes the cell; Enter does nothing in it.
class TGridTransEdit : public plat::TEdit {
public:
    explicit TGridTransEdit(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridTransEdit"; }

    // The owning grid; nullptr when the owner is no grid.
    TBaseGrid* Grid() const { return FGrid; }
    // Where the value goes; set by the grid that made the editor.
    void SetHost(TFixedCellEditHost* Value) { FHost = Value; }
    // The fixed cell being edited.
    int GetCol() const { return FCol; }
    void SetCol(int Value) { FCol = Value; }
    int GetRow() const { return FRow; }
    void SetRow(int Value) { FRow = Value; }

    // Validates and writes the cell and hides; false (the editor stays open on the cell) when
    // the value is refused.
    bool StopEdit();

protected:
    void DoExit() override;
    void KeyPress(char32_t& Key) override;

private:
    TBaseGrid* FGrid = nullptr;
    TFixedCellEditHost* FHost = nullptr;
    int FRow = 0;
    int FCol = 0;
};

}  // namespace skelda::grid
