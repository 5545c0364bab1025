#pragma once

#include "grid/cells/CellPropertyTypes.h"
#include "grid/support/GridLines.h"
#include "grid/support/TCellType.h"
#include "grid/support/TGridLines.h"
#include "grid/support/TIntList.h"
#include "foundation/drawing/CheckBoxTypes.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace plat {
class TImageList;
}  // namespace plat

namespace skelda::grid {

using namespace foundation;

class TCellGraphic;

// A cell of a hidden row where the hidden-row store parks it: its real column, and the row by
// its real index, as a hidden row has no shown one.
struct TParkedCell {
    TRealCol Col;
    TRealRow Row;
    friend constexpr bool operator==(const TParkedCell&, const TParkedCell&) = default;
};

// Where a cell object lives: a cell of the store, or a parked cell of a hidden row.
using TCellSlot = std::variant<TStoredCell, TParkedCell>;

// What the cell objects ask of their grid besides its lines: the objects and texts of cells and
// parked cells, the grid's own answers about a cell (its kind, its object as shown, its check
// texts, whether it may be edited), repaints, the row selection behind row check boxes, the
// settings the check rules read, and the events and undo records of a change.
class TCellObjectsHost : public virtual TGridLines {
public:
    // ---- Objects and texts of slots -----------------------------------------------------------
    // The TCellGraphic stored in the slot; nullptr for none or an object of another class.
    virtual TCellGraphic* SlotGraphic(const TCellSlot& ASlot) const = 0;
    // Stores Value (nullptr: none) in the slot's record, freeing the object it held. Whether the
    // grid lives: the object a slot holds may be the grid's own (a contracted node in column 0),
    // which gives way first, and the owner may free the grid on hearing of what that showed.
    [[nodiscard]] virtual bool SetSlotGraphic(const TCellSlot& ASlot, std::unique_ptr<TCellGraphic> Value) = 0;
    // The text the grid shows for the slot's cell, and the text written through the grid's
    // text road.
    virtual std::string SlotText(const TCellSlot& ASlot) = 0;
    virtual void SetSlotText(const TCellSlot& ASlot, const std::string& Value) = 0;

    // ---- The grid's own answers ---------------------------------------------------------------
    // The grid's (virtual) kind and object of a cell, with the shared row check box in column 0.
    virtual TCellType CellType(TRealCol ACol, TShownRow ARow) = 0;
    virtual TCellGraphic* ShownCellGraphic(TRealCol ACol, TShownRow ARow) = 0;
    // The texts a checked and an unchecked box of the slot's cell stand for.
    virtual std::string CheckTrueText(const TCellSlot& ASlot) = 0;
    virtual std::string CheckFalseText(const TCellSlot& ASlot) = 0;
    // The per-cell edit query.
    [[nodiscard]] virtual bool CellEditable(TRealCol ACol, TShownRow ARow) = 0;
    virtual plat::TImageList* CellImages(TRealCol ACol, TShownRow ARow) = 0;
    // The change handler a cell's image-index list reports to.
    virtual TImageChangeEvent ImageChangeHandler() = 0;
    // The grid's text-changed hook of a cell (the auto-range scroll bar measures there).
    virtual void CellTextChanged(TRealCol ACol, TShownRow ARow) = 0;

    // The outline: the node owning a row, and whether a node's check box speaks for the rows of
    // its span (Grouping.AutoCheckGroup).
    virtual std::optional<TShownRow> ParentRow(TShownRow ARow) = 0;
    virtual bool AutoCheckGroup() const = 0;

    // ---- Geometry of a cell ---------------------------------------------------------------------
    virtual plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const = 0;
    virtual plat::TAlignment CellHAlignment(TRealCol ACol, TShownRow ARow) = 0;
    // The width of the text in the cell's font, in pixels.
    virtual int CellTextWidth(TRealCol ACol, TShownRow ARow, const std::string& AText) = 0;

    // ---- Repaints -------------------------------------------------------------------------------
    virtual void RepaintCell(TShownCol ACol, TShownRow ARow) = 0;
    virtual void RepaintRow(TShownRow ARow) = 0;
    virtual void RepaintCol(TShownCol ACol) = 0;

    // ---- Row selection (row check boxes) --------------------------------------------------------
    virtual bool GetRowSelect(TShownRow ARow) const = 0;
    virtual void SetRowSelect(TShownRow ARow, bool Select) = 0;
    virtual int SelectedRowCount() const = 0;

    // ---- Settings -------------------------------------------------------------------------------
    virtual TVAlignment VAlignment() const = 0;
    virtual bool HotmailRowSelect() const = 0;
    virtual bool CheckAllCheck() const = 0;
    virtual bool PreciseCheckBoxCheck() const = 0;
    virtual bool CheckAlwaysActive() const = 0;
    virtual bool RadioAlwaysActive() const = 0;
    // ControlLook.CheckSize in pixels.
    virtual int CheckSize() const = 0;
    // ControlLook.ControlStyle is csFlat.
    virtual bool FlatControls() const = 0;
    virtual plat::TColor CommentColor() const = 0;
    // The printf-style format float cells are written with ("%.2f").
    virtual std::string CellFloatFormat() const = 0;

    // ---- Errors, events and undo ----------------------------------------------------------------
    // Raises the grid's own error (ZOdeVuzeViriz) with Message.
    [[noreturn]] virtual void RaiseGridError(const std::string& Message) = 0;
    // OnCheckBoxChange; whether the grid lives after the owner heard of it.
    [[nodiscard]] virtual bool CheckBoxChange(TRealCol ACol, TShownRow ARow, bool State) = 0;
    // Records a change for undo when the grid keeps an undo store: a text, or a box's state.
    virtual void RecordTextChange(TRealCol ACol, TShownRow ARow, const std::string& OldText,
                                  const std::string& NewText) = 0;
    virtual void RecordStateChange(TRealCol ACol, TShownRow ARow, TCheckBoxState OldState, TCheckBoxState NewState) = 0;

protected:
    ~TCellObjectsHost() = default;
};

}  // namespace skelda::grid
