/*
 * Declares the adapter that answers the cell objects' host questions about the grid, building on
 * TGridLinesAnswers and taking its constructor. The slot methods address a cell through a
 * TCellSlot, so a shown cell and a hidden row's parked cell go through the same calls. The other
 * methods address a cell by real column and shown row, apart from the geometry and repaint calls,
 * which take shown columns. The private Slots() returns the TCellSlotAnswers helper that the slot
 * methods can use to reach a cell's record wherever it lives.
 */
#pragma once

// How the grid answers the cell objects (TCellObjectsHost, grid/model/cellobjects/).

#include "grid/model/cellobjects/TCellObjectsHost.h"
#include "grid/model/hosts/TCellSlotAnswers.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <memory>
#include <optional>
#include <string>

namespace skelda::grid {

class TCellObjectsHostAdapter final : public TCellObjectsHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    TCellGraphic* SlotGraphic(const TCellSlot& ASlot) const override;
    // The object arrives as a unique_ptr, so the adapter takes ownership of it. The bool result is
    // nodiscard, so callers must check whether the object was stored.
    [[nodiscard]] bool SetSlotGraphic(const TCellSlot& ASlot, std::unique_ptr<TCellGraphic> Value) override;
    std::string SlotText(const TCellSlot& ASlot) override;
    void SetSlotText(const TCellSlot& ASlot, const std::string& Value) override;

    TCellType CellType(TRealCol ACol, TShownRow ARow) override;
    TCellGraphic* ShownCellGraphic(TRealCol ACol, TShownRow ARow) override;
    std::string CheckTrueText(const TCellSlot& ASlot) override;
    std::string CheckFalseText(const TCellSlot& ASlot) override;
    [[nodiscard]] bool CellEditable(TRealCol ACol, TShownRow ARow) override;
    plat::TImageList* CellImages(TRealCol ACol, TShownRow ARow) override;
    TImageChangeEvent ImageChangeHandler() override;
    void CellTextChanged(TRealCol ACol, TShownRow ARow) override;
    std::optional<TShownRow> ParentRow(TShownRow ARow) override;
    bool AutoCheckGroup() const override;

    // Geometry is asked by shown column, while the content questions above take a real column.
    plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const override;
    plat::TAlignment CellHAlignment(TRealCol ACol, TShownRow ARow) override;
    int CellTextWidth(TRealCol ACol, TShownRow ARow, const std::string& AText) override;

    void RepaintCell(TShownCol ACol, TShownRow ARow) override;
    void RepaintRow(TShownRow ARow) override;
    void RepaintCol(TShownCol ACol) override;

    bool GetRowSelect(TShownRow ARow) const override;
    void SetRowSelect(TShownRow ARow, bool Select) override;
    int SelectedRowCount() const override;

    TVAlignment VAlignment() const override;
    bool HotmailRowSelect() const override;
    bool CheckAllCheck() const override;
    bool PreciseCheckBoxCheck() const override;
    bool CheckAlwaysActive() const override;
    bool RadioAlwaysActive() const override;
    int CheckSize() const override;
    bool FlatControls() const override;
    plat::TColor CommentColor() const override;
    std::string CellFloatFormat() const override;

    // Declared noreturn, so callers must not place code after it that expects control to come
    // back.
    [[noreturn]] void RaiseGridError(const std::string& Message) override;
    [[nodiscard]] bool CheckBoxChange(TRealCol ACol, TShownRow ARow, bool State) override;
    void RecordTextChange(TRealCol ACol, TShownRow ARow, const std::string& OldText,
                          const std::string& NewText) override;
    void RecordStateChange(TRealCol ACol, TShownRow ARow, TCheckBoxState OldState, TCheckBoxState NewState) override;

private:
    // Returned by value, which costs little: TCellSlotAnswers holds only references to the grid
    // and its hidden lines.
    TCellSlotAnswers Slots() const;
};

}  // namespace skelda::grid
