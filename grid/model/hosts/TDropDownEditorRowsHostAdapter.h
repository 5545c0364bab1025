#pragma once

// How the grid answers the drop-down editors' rows (TDropDownEditorRowsHost,
// grid/editing/celleditors/) beyond the questions every host of the interaction asks
// (TGridInteractionAnswers.h).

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
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"
#include "platform/graphics/TImageList.h"

#include <string>

namespace skelda::grid {

class TDropDownEditorRowsHostAdapter final : public TDropDownEditorRowsHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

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

    plat::TRect EditorRect(int ACol, int ARow) override { return EditorBounds(TShownCol(ACol), TShownRow(ARow)); }
    plat::TColor EditorLook(int ACol, int ARow, plat::TFont& Font) override { return EditorColors(ACol, ARow, Font); }
    std::string EditText(int ACol, int ARow) override { return FGrid.GetEditText(ACol, ARow); }
    bool FireEditorProp(int ARealCol, int ARow) override;
    char32_t StartEditChar() const override { return FGrid.FKeyboard->StartEditChar; }
    void SetEditCtrl(plat::TWinControl* Value) override { FState.Edit.EditCtrl = Value; }
    void SetEditMode(bool Value) override { FState.Edit.EditMode = Value; }
    std::string OriginalCellValue() const override { return FGrid.GetOriginalCellValue(); }
    bool WriteEditText(int ARealCol, int ARow, const std::string& Value) override;
};

}  // namespace skelda::grid
