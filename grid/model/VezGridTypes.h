#pragma once

// The value types and event signatures of the string grid (TVezEzuzorEvad). Event arguments
// keep the order the grid's owners are written against: several events put the row first.

#include "grid/cells/CellPropertyTypes.h"
#include "grid/cells/TEditorType.h"
#include "grid/model/scrolling/ScrollingTypes.h"
#include "grid/painting/CellPaintTypes.h"
#include "grid/settings/SortTypes.h"
#include "grid/settings/TMouseActions.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/core/TSet.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"
#include "platform/system/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>

namespace plat {
class TBrush;
class TFont;
class TPen;
class TStrings;
class TStringList;
class TPopupMenu;
}  // namespace plat

namespace skelda::foundation {
class TVezHintInfo;
}  // namespace skelda::foundation

namespace skelda::grid {

class TEditLink;

enum TIntelliPan : std::uint8_t { ipVertical, ipHorizontal, ipBoth, ipNone };
// Whether fixed columns get filter drop-downs too.
enum TFilterDropDownColumns : std::uint8_t { fdNormal, fdAll };
enum TInvalidEntryIcon : std::uint8_t { ieNone, ieInfo, ieWarning, ieError };


enum TSearchAction : std::uint8_t { saFindFirst, saFindPrevious, saFindNext };

using TGridColorEvent = std::function<void(plat::TObject* Sender, int ARow, int ACol, plat::TGridDrawState AState,
                                           plat::TBrush& ABrush, plat::TFont& AFont)>;
using TGridBorderEvent =
    std::function<void(plat::TObject* Sender, int ARow, int ACol, plat::TPen& APen, TCellBorders& Borders)>;
using TGridAlignEvent = std::function<void(plat::TObject* Sender, int ARow, int ACol, plat::TAlignment& HAlign,
                                           TVAlignment& VAlign)>;
using TGetEditorTypeEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, TEditorType& AEditor)>;
// Column first: OnHasComboBox, OnHasSpinEdit, OnGetWordWrap.
// Scrolling: the thumb-drag hint's text (ARow is the row or column), the drag-scroll step
// (directions and refusal may change), the in-cell scroll bar moved.
using TScrollHintEvent = std::function<void(plat::TObject* Sender, int ARow, std::string& HintStr)>;
using TDragScrollEvent = std::function<void(plat::TObject* Sender, int TopRow, int LeftCol,
                                            TDragScrollDirection& DragScrollDir, bool& CanScroll)>;
using TScrollCellEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, int ScrollPosition,
                                            int ScrollMin, int ScrollMax)>;
using TCellFlagEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, bool& Value)>;
// Row first: OnIsFixedCell, OnCanEditCell, OnIsPasswordCell.
using TRowColFlagEvent = std::function<void(plat::TObject* Sender, int ARow, int ACol, bool& Value)>;
// OnGetCheckTrue, OnGetCheckFalse.
using TGetCheckEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, std::string& Value)>;
using TGridHintEvent = std::function<void(plat::TObject* Sender, int ARow, int ACol, std::string& hintstr)>;
using TOfficeHintEvent =
    std::function<void(plat::TObject* Sender, int ACol, int ARow, foundation::TVezHintInfo& OfficeHint)>;
using TGetCellCursorEvent =
    std::function<void(plat::TObject* Sender, int ACol, int ARow, int X, int Y, plat::TCursor& ACursor)>;
using TGetColumnFilterEvent = std::function<void(plat::TObject* Sender, int Column, plat::TStrings& Filter)>;

using TSearchFooterActionEvent = std::function<void(plat::TObject* Sender, const std::string& Value, int ACol,
                                                    int ARow, TSearchAction SearchAction)>;
using TCellClickEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow)>;
using TRowColClickEvent = std::function<void(plat::TObject* Sender, int ARow, int ACol)>;
// Sender, the column and the rows FromRow .. ToRow; Res starts at 0.
using TGroupCalcEvent = std::function<void(plat::TObject* Sender, int ACol, int FromRow, int ToRow, double& Res)>;
using TFooterPaintEvent =
    std::function<void(plat::TObject* Sender, int AColumn, plat::TCanvas& Canvas, plat::TRect ARect)>;
using TExpandClickEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, bool Expanded)>;
using TPrintPageNumEvent =
    std::function<void(plat::TObject* Sender, int PageNum, int PageColNum, std::string& PageNumString)>;
using TGetEditorPropEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, TEditLink* AEditLink)>;
using TCheckBoxClickEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, bool State)>;
// A rating cell is about to take Value; clearing Allow refuses it.
using TRatingChangeEvent =
    std::function<void(plat::TObject* Sender, int ACol, int ARow, double Value, bool& Allow)>;
using TColorSelectEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, plat::TColor Color,
                                             const std::string& Value)>;
using TImageSelectEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, int Index)>;
// The colour picker editor is about to write Value as the cell's text and Color as the fill of its
// shape or its background; the handler may change both.
using TColorSelectedEvent =
    std::function<void(plat::TObject* Sender, int ACol, int ARow, plat::TColor& Color, std::string& Value)>;
// The image picker editor is about to write the image Index into its cell; the handler may change it.
using TImageSelectedEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, int& Index)>;
using TCanAddRowEvent = std::function<void(plat::TObject* Sender, bool& CanAdd)>;
using TCanInsertRowEvent = std::function<void(plat::TObject* Sender, int ARow, bool& CanInsert)>;
using TFixedEditEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, TGridFixedCellEditor& AEditor,
                                           plat::TStrings& Values)>;
using TSelectionChangedEvent =
    std::function<void(plat::TObject* Sender, int ALeft, int ATop, int ARight, int ABottom)>;
using TRowEvent = std::function<void(plat::TObject* Sender, int ARow)>;
using TRowChangedEvent = std::function<void(plat::TObject* Sender, int OldRow, int NewRow)>;
using TCellsChangedEvent = std::function<void(plat::TObject* Sender, const plat::TRect& R)>;
using TUpdateColumnSizeEvent = std::function<void(plat::TObject* Sender, int ACol, int& AWidth)>;
using TEndColumnSizeEvent = std::function<void(plat::TObject* Sender, int ACol)>;
using TEndRowSizeEvent = std::function<void(plat::TObject* Sender, int ARow)>;
// Clearing Allow keeps the user from sizing the column (row).
using TColumnSizeEvent = std::function<void(plat::TObject* Sender, int ACol, bool& Allow)>;
using TRowSizeEvent = std::function<void(plat::TObject* Sender, int ARow, bool& Allow)>;
// The balloon of the cell under the mouse: its title, text and icon (1 information) may change.
using TCellBalloonEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, std::string& ATitle,
                                             std::string& AText, int& AIcon)>;
// The in-cell date picker's new value, 0 without a whole date; ACol and ARow the current cell.
using TDateTimeChangeEvent =
    std::function<void(plat::TObject* Sender, int ACol, int ARow, plat::TDateTime ADateTime)>;
using TRowDisjunctSelectEvent = std::function<void(plat::TObject* Sender, int ARow, bool AState, bool& Allow)>;
// An edited value about to be written: the handler may change Value or clear Valid to refuse it.
using TCellValidateEvent =
    std::function<void(plat::TObject* Sender, int ACol, int ARow, std::string& Value, bool& Valid)>;

// ---- Mouse movement: drags out, moved and sized lines, links ----
// A drag out of the cell's text about to start; clearing Allow refuses it.
using TOleDragEvent =
    std::function<void(plat::TObject* Sender, int ARow, int ACol, const std::string& Data, bool& Allow)>;
// A drag out ended in a drop with this effect (1 copy, 2 move).
using TOleDragStopEvent = std::function<void(plat::TObject* Sender, int OLEEffect)>;
// A column (row) being sized to the new size in pixels; 0 for a fixed one, which gives the
// sizing line's position.
using TLineSizingEvent = std::function<void(plat::TObject* Sender, int ALine, int SizePx)>;
// The pointer entered or left a link of a mini-HTML cell.
using TAnchorEvent = std::function<void(plat::TObject* Sender, int ARow, int ACol, const std::string& Anchor)>;
// The release, the right button and the double click.
// A radio group's item AIdx chosen in a cell.
using TRadioClickEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, int AIdx)>;
using TSelectionResizeEvent = std::function<void(plat::TObject* Sender, const plat::TGridRect& OrigSelection,
                                                 const plat::TGridRect& NewSelection)>;
// ---- The left button's press ----
// Before a node row expands (contracts) by a click on its glyph; clearing Allow keeps it as it is.
using TNodeAllowEvent = std::function<void(plat::TObject* Sender, int ARow, int ARowReal, bool& Allow)>;
using TNodeEvent = std::function<void(plat::TObject* Sender, int ARow, int ARowReal)>;
// A form control of a mini-HTML cell clicked: its ID, TYPE and VALUE.
using TControlClickEvent = std::function<void(plat::TObject* Sender, int ARow, int ACol, const std::string& CtrlID,
                                              const std::string& CtrlType, const std::string& CtrlVal)>;
// A link clicked; clearing AutoHandle keeps the grid from following it.
using TAnchorClickEvent =
    std::function<void(plat::TObject* Sender, int ARow, int ACol, const std::string& Anchor, bool& AutoHandle)>;
// The drop-down button of a fixed cell pressed: the menu to show (none for no menu) and whether the
// cell stays lit after the menu closes.
using TFixedDropDownClickEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, plat::TPopupMenu*& AMenu,
                                                    bool& KeepFixedCellHighlighted)>;
// Cell selection: the owner may refuse a move of the current cell.
using TRowChangingEvent = std::function<void(plat::TObject* Sender, int OldRow, int NewRow, bool& Allow)>;
using TColChangingEvent = std::function<void(plat::TObject* Sender, int OldCol, int NewCol, bool& Allow)>;
using TCellChangingEvent =
    std::function<void(plat::TObject* Sender, int OldRow, int OldCol, int NewRow, int NewCol, bool& Allow)>;
// The wheel and the editors' notifications: the combo editor's choice (its text, or the combo's
// text without a choice) with the item's object, and the drop-down editors' header and footer
// buttons pressed.
using TComboChangeEvent =
    std::function<void(plat::TObject* Sender, int ACol, int ARow, int AItemIndex, const std::string& ASelection)>;
using TComboObjectChangeEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, int AItemIndex,
                                                   const std::string& ASelection, plat::TObject* AObject)>;
using TDropDownButtonClickEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, int ButtonIndex)>;

// ---- The keys ----
// A clipboard key about to cut, copy or paste; clearing Allow keeps the clipboard as it is.
using TClipboardEvent = std::function<void(plat::TObject* Sender, bool& Allow)>;
// The Delete key about to remove a real row; clearing CanDelete keeps it.
using TCanDeleteRowEvent = std::function<void(plat::TObject* Sender, int ARow, bool& CanDelete)>;
// ---- Tab and Enter ----
// Enter is about to move the current cell from (OldCol, OldRow): the owner may choose another
// target or refuse.
using TAutoAdvanceEvent =
    std::function<void(plat::TObject* Sender, int OldRow, int OldCol, int& NewRow, int& NewCol, bool& Allow)>;
// Enter going down added the column at the right.
using TAutoInsertColEvent = std::function<void(plat::TObject* Sender, int ACol)>;
// ---- The in-place editor ----
// The editor's text changed (not while the grid loads it).
using TEditChangeEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, const std::string& Value)>;
// A paste into the editor: the owner may change the pasted text or refuse it.
using TBeforeCellPasteEvent =
    std::function<void(plat::TObject* Sender, int ACol, int ARow, std::string& Value, bool& Allow)>;
using TAfterCellPasteEvent =
    std::function<void(plat::TObject* Sender, int ACol, int ARow, const std::string& Value)>;

// ---- Validation ----
// OnCellValidate over a wide text.
using TCellValidateWideEvent =
    std::function<void(plat::TObject* Sender, int ACol, int ARow, std::u16string& Value, bool& Valid)>;

// ---- The special editors ----
// A step of the spin editor by spin type: its new value and whether it went up.
using TSpinClickEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, int AValue, bool UpDown)>;
using TFloatSpinClickEvent =
    std::function<void(plat::TObject* Sender, int ACol, int ARow, double AValue, bool UpDown)>;
using TDateTimeSpinClickEvent =
    std::function<void(plat::TObject* Sender, int ACol, int ARow, plat::TDateTime AValue, bool UpDown)>;
// The ellipsis of an edit-with-button or button editor pressed: the handler may change the text.
using TEllipsClickEvent = std::function<void(plat::TObject* Sender, int ACol, int ARow, std::string& S)>;
// The unit editor's unit changed by its menu.
using TUnitChangedEvent =
    std::function<void(plat::TObject* Sender, int ACol, int ARow, const std::string& NewUnit)>;
// A cell text the date picker opens on, read by the owner; ADate starts as the current date and time.
using TCustomStrToDateEvent =
    std::function<void(plat::TObject* Sender, const std::string& Value, plat::TDateTime& ADate)>;

// ---- In-cell form controls ----
// Before a COMBO control's editor opens: fill Values; Edit chooses a typed value over a list pick.
using TControlComboListEvent = std::function<void(plat::TObject* Sender, int ARow, int ACol,
                                                  const std::string& CtrlID, const std::string& CtrlType,
                                                  const std::string& CtrlVal, plat::TStringList& Values,
                                                  bool& Edit, int& DropCount)>;
using TControlComboSelectEvent = std::function<void(plat::TObject* Sender, int ARow, int ACol, int ItemIndex,
                                                    const std::string& CtrlID, const std::string& CtrlValue)>;
// A form control's editor closed and its value went into the cell.
using TControlEditDoneEvent = TControlClickEvent;

}  // namespace skelda::grid
