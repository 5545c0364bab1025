#pragma once

// How the grid answers the drop-down editors' rows (TDropDownEditorRowsHost,
// grid/editing/celleditors/) beyond the answers several parts share (TGridAnswers.h, TInteractionAnswers.h).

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
#include "grid/model/hosts/TInteractionAnswers.h"
#include "grid/settings/TControlLook.h"
#include "platform/graphics/TImageList.h"

#include <string>

namespace skelda::grid {

class TDropDownEditorRowsHostAdapter final : public TInteractionAnswers<TDropDownEditorRowsHost> {
public:
    using TInteractionAnswers::TInteractionAnswers;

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
