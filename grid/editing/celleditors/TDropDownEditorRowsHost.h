#pragma once

#include "foundation/ZORStyle.h"
#include "grid/cells/TGridInteractionHost.h"
#include "grid/support/TCellType.h"
#include "platform/graphics/Colors.h"

#include <string>

namespace plat {
class TFont;
class TImageList;
class TObject;
class TWinControl;
}  // namespace plat

namespace skelda::grid {

class TGridCalculatorDropDown;
class TGridColorDropDown;
class TGridDetailPickerDropDown;
class TGridGridDropDown;
class TGridImageDropDown;
class TGridMemoDropDown;
class TGridTimepickerDropDown;
class TGridTrackbarDropDown;
class TVezGridDropDownEditor;

// What opening a drop-down editor over a cell and writing its value back ask of the grid: the
// drop-down editors it makes on first use, the cell's place, look, text and image, the owner's
// set-up and picker events, the relays of the popup's bar buttons, and the cell writes (text,
// image, colours). An editor stands over a shown cell; the cell it reads and writes lies at its
// real column.
//
// An operation answering bool fires an owner's event (or writes a cell, which may) and answers
// whether the grid is still alive afterwards; the rows return at once when it is not.
class TDropDownEditorRowsHost : public virtual TGridInteractionHost {
public:
    // ---- The editors, made on first use -------------------------------------------------------------
    virtual TGridTrackbarDropDown& TrackbarEditor() = 0;
    virtual TGridMemoDropDown& MemoEditor() = 0;
    virtual TGridCalculatorDropDown& CalculatorEditor() = 0;
    virtual TGridDetailPickerDropDown& DetailEditor() = 0;
    virtual TGridImageDropDown& ImageEditor() = 0;
    virtual TGridTimepickerDropDown& TimePickerEditor() = 0;
    virtual TGridColorDropDown& ColorEditor() = 0;
    virtual TGridGridDropDown& GridDropDownEditor() = 0;
    // Made through the registered creator; nullptr when none is registered.
    virtual TVezGridDropDownEditor* VezGridDropDownEditor() = 0;

    // ---- The cell ---------------------------------------------------------------------------------
    // The rectangle an editor covers: the whole block of a merged cell.
    virtual plat::TRect EditorRect(TShownCol ACol, TShownRow ARow) = 0;
    // The cell's background colour and font as painting gives them.
    virtual plat::TColor EditorLook(TShownCol ACol, TShownRow ARow, plat::TFont& Font) = 0;
    // The text an editor starts with: its block's base's.
    virtual std::string EditText(TShownCol ACol, TShownRow ARow) = 0;
    // The text the cell shows (the owner's display-text events applied).
    virtual std::string DisplayText(TRealCol ACol, TShownRow ARow) = 0;
    // OnGetEditorProp, then OnGetEditorPropInt.
    [[nodiscard]] virtual bool FireEditorProp(TRealCol ACol, TShownRow ARow) = 0;
    // The cell's object is an image of GridImages (ctImageList), a data image (ctDataImage), ...
    [[nodiscard]] virtual bool HasCellObject(TRealCol ACol, TShownRow ARow, TCellType Kind) = 0;
    // The image an image-list cell shows; false when it shows none.
    [[nodiscard]] virtual bool CellImageIndex(TRealCol ACol, TShownRow ARow, int& Index) = 0;
    virtual plat::TImageList* GridImages() = 0;
    // The cell's background colour (clNone when it has none) and the fill colour of its shape
    // (ctShape).
    virtual plat::TColor CellColor(TRealCol ACol, TShownRow ARow) = 0;
    virtual plat::TColor ShapeColor(TRealCol ACol, TShownRow ARow) = 0;

    // ---- The edit under way -------------------------------------------------------------------------
    // The character typed on the cell that opened the editor (0: none).
    virtual char32_t StartEditChar() const = 0;
    virtual void SetEditCtrl(plat::TWinControl* Value) = 0;
    // Cleared before an editor hides, so that its losing the focus ends nothing a second time.
    virtual void SetEditMode(bool Value) = 0;
    // The cell's text when the edit began.
    virtual std::string OriginalCellValue() const = 0;
    // The grid's component style, which every drop-down editor takes as it opens.
    virtual foundation::TZORStyle GridStyle() const = 0;

    // ---- The owner's events -----------------------------------------------------------------------
    // OnDropDownHeaderButtonClick and OnDropDownFooterButtonClick on the current cell.
    [[nodiscard]] virtual bool FireDropDownHeaderClick(plat::TObject* Sender, int ButtonIndex) = 0;
    [[nodiscard]] virtual bool FireDropDownFooterClick(plat::TObject* Sender, int ButtonIndex) = 0;
    // OnImageSelected, which may change Index.
    [[nodiscard]] virtual bool FireImageSelected(TRealCol ACol, TShownRow ARow, int& Index) = 0;
    // OnColorSelected, which may change the colour and the text the cell takes with it.
    [[nodiscard]] virtual bool FireColorSelected(TRealCol ACol, TShownRow ARow, plat::TColor& Color,
                                                 std::string& Text) = 0;

    // ---- Writing the value --------------------------------------------------------------------------
    // As an editor writes its value (SetDisplEditText).
    [[nodiscard]] virtual bool WriteEditText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    // The image an image-list cell shows.
    [[nodiscard]] virtual bool WriteCellImageIndex(TRealCol ACol, TShownRow ARow, int Index) = 0;
    [[nodiscard]] virtual bool WriteCellColor(TRealCol ACol, TShownRow ARow, plat::TColor Color) = 0;
    [[nodiscard]] virtual bool WriteShapeColor(TRealCol ACol, TShownRow ARow, plat::TColor Color) = 0;

protected:
    ~TDropDownEditorRowsHost() = default;
};

}  // namespace skelda::grid
