#pragma once

// How the grid answers the drop-down editors' rows (TDropDownEditorRowsHost,
// grid/editing/celleditors/) beyond the answers several parts share (TGridAnswers.h).

#include "grid/editing/celleditors/TDropDownEditorRowsHost.h"
#include "grid/editing/celleditors/TGridCalculatorDropDown.h"
#include "grid/editing/celleditors/TGridColorDropDown.h"
#include "grid/editing/celleditors/TGridDetailPickerDropDown.h"
#include "grid/editing/celleditors/TGridGridDropDown.h"
#include "grid/editing/celleditors/TGridImageDropDown.h"
#include "grid/editing/celleditors/TGridMemoDropDown.h"
#include "grid/editing/celleditors/TGridTimepickerDropDown.h"
#include "grid/editing/celleditors/TGridTrackbarDropDown.h"
#include "grid/editing/celleditors/TVezGridDropDownEditor.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/settings/TControlLook.h"
#include "platform/graphics/TImageList.h"

#include <string>

namespace skelda::grid {

class TDropDownEditorRowsHostAdapter final : public TGridAnswers<TDropDownEditorRowsHost> {
public:
    using TGridAnswers::TGridAnswers;

    plat::TRect CellRect(int ADisplCol, int ARow) const override { return FGrid.CellRect(ADisplCol, ARow); }
    std::string CellText(int ACol, int ARow) const override
    {
        return FGrid.GetCellText(FGrid.RealColIndex(ACol), ARow);
    }
    const TControlLook& ControlLook() const override { return *FState.ControlLook; }
    bool FocusCell(int ACol, int ARow) override { return FGrid.FireAlive([&] { FGrid.FocusCell(ACol, ARow); }); }
    TGridTrackbarDropDown& TrackbarEditor() override;
    TGridMemoDropDown& MemoEditor() override;
    TGridCalculatorDropDown& CalculatorEditor() override;
    TGridDetailPickerDropDown& DetailEditor() override;
    TGridImageDropDown& ImageEditor() override;
    TGridTimepickerDropDown& TimePickerEditor() override;
    TGridColorDropDown& ColorEditor() override;
    TGridGridDropDown& GridDropDownEditor() override;
    TVezGridDropDownEditor* VezGridDropDownEditor() override;
    bool HasCellObject(int ARealCol, int ARow, TCellType Kind) override;
    bool CellImageIndex(int ARealCol, int ARow, int& Index) override;
    plat::TImageList* GridImages() override;
    plat::TColor CellColor(int ARealCol, int ARow) override;
    plat::TColor ShapeColor(int ARealCol, int ARow) override;
    foundation::TZORStyle GridStyle() const override;
    bool FireDropDownHeaderClick(plat::TObject* Sender, int ButtonIndex) override;
    bool FireDropDownFooterClick(plat::TObject* Sender, int ButtonIndex) override;
    bool FireImageSelected(int ARealCol, int ARow, int& Index) override;
    bool FireColorSelected(int ARealCol, int ARow, plat::TColor& Color, std::string& Text) override;
    bool WriteCellImageIndex(int ARealCol, int ARow, int Index) override;
    bool WriteCellColor(int ARealCol, int ARow, plat::TColor Color) override;
    bool WriteShapeColor(int ARealCol, int ARow, plat::TColor Color) override;
};

}  // namespace skelda::grid
