/*
 * Declares the adapter that answers TDropDownEditorRowsHost for the grid, building on
 * TGridInteractionAnswers and inheriting its constructors. It hands the editor rows the grid's
 * drop-down editors, reads cell images, colours and texts, and runs image, colour and button
 * events and writes through FireAlive. Several short answers are defined inline here. Some of them
 * write the shared edit state directly (the edit control and the edit mode), with no FireAlive.
 */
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
#include "grid/editing/keyboard/TKeyboardState.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"
#include "platform/graphics/TImageList.h"

#include <string>

namespace skelda::grid {

// Final, and constructed exactly as TGridInteractionAnswers is.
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
    [[nodiscard]] bool HasCellObject(TRealCol ACol, TShownRow ARow, TCellType Kind) override;
    [[nodiscard]] bool CellImageIndex(TRealCol ACol, TShownRow ARow, int& Index) override;
    plat::TImageList* GridImages() override;
    plat::TColor CellColor(TRealCol ACol, TShownRow ARow) override;
    plat::TColor ShapeColor(TRealCol ACol, TShownRow ARow) override;
    foundation::TZORStyle GridStyle() const override;
    [[nodiscard]] bool FireDropDownHeaderClick(plat::TObject* Sender, int ButtonIndex) override;
    [[nodiscard]] bool FireDropDownFooterClick(plat::TObject* Sender, int ButtonIndex) override;
    [[nodiscard]] bool FireImageSelected(TRealCol ACol, TShownRow ARow, int& Index) override;
    [[nodiscard]] bool FireColorSelected(TRealCol ACol, TShownRow ARow, plat::TColor& Color,
                                         std::string& Text) override;
    [[nodiscard]] bool WriteCellImageIndex(TRealCol ACol, TShownRow ARow, int Index) override;
    [[nodiscard]] bool WriteCellColor(TRealCol ACol, TShownRow ARow, plat::TColor Color) override;
    [[nodiscard]] bool WriteShapeColor(TRealCol ACol, TShownRow ARow, plat::TColor Color) override;

    // Uses EditorBounds from the TGridInteractionAnswers base.
    plat::TRect EditorRect(TShownCol ACol, TShownRow ARow) override { return EditorBounds(ACol, ARow); }
    plat::TColor EditorLook(TShownCol ACol, TShownRow ARow, plat::TFont& Font) override
    {
        // EditorColors fills Font and returns the editor's colour.
        return EditorColors(ACol.Index(), ARow.Index(), Font);
    }
    // EditText is addressed by shown column and DisplayText by real column; both pass the index to
    // the grid unchanged.
    std::string EditText(TShownCol ACol, TShownRow ARow) override { return FGrid.GetEditText(ACol.Index(), ARow.Index()); }
    std::string DisplayText(TRealCol ACol, TShownRow ARow) override
    {
        return FGrid.GetCellText(ACol.Index(), ARow.Index());
    }
    [[nodiscard]] bool FireEditorProp(TRealCol ACol, TShownRow ARow) override;
    // Reads the character that started the edit, which the edit link sets through
    // SetStartEditChar.
    char32_t StartEditChar() const override { return FGrid.FKeyboard->StartEditChar; }
    // These two setters write the shared edit state directly, with no FireAlive and no event.
    void SetEditCtrl(plat::TWinControl* Value) override { FState.Edit.EditCtrl = Value; }
    void SetEditMode(bool Value) override { FState.Edit.EditMode = Value; }
    std::string OriginalCellValue() const override { return FGrid.GetOriginalCellValue(); }
    [[nodiscard]] bool WriteEditText(TRealCol ACol, TShownRow ARow, const std::string& Value) override;
};

}  // namespace skelda::grid
