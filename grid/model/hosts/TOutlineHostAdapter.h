/*
 * Declares the grid's implementation of `TOutlineHost`. It inherits the constructor of
 * `TGridLinesAnswers`, which takes the grid and its state. The overrides fall into groups:
 * hidden-row queries; row objects and row levels kept by real row; row insertion, deletion and
 * hiding; cell text, tags and graphics by real column and shown row; and view control such as the
 * current column, the editor, updating and repainting. The private `Slots` helper builds the
 * object through which the row-object and row-level methods find a row's storage.
 */
#pragma once

// How the grid answers the outline (TOutlineHost, grid/model/outline/).

#include "grid/model/hosts/TCellSlotAnswers.h"
#include "grid/model/hosts/TGridLinesAnswers.h"
#include "grid/model/outline/TOutlineHost.h"

#include <memory>
#include <string>
#include <vector>

namespace skelda::grid {

class TOutlineHostAdapter final : public TOutlineHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    std::vector<TRealRow> HiddenRealRows() const override;
    std::vector<TRealRow> OutlineRows(TRealRow AFrom, TRealRow AEnd) const override;
    bool HidesOutlineRows() const override;

    // `RowObject` lends a pointer, `SetRowObject` hands ownership to the row's slot, and
    // `TakeRowObject` moves it back out to the caller.
    TCellGraphic* RowObject(TRealRow ARow) const override;
    void SetRowObject(TRealRow ARow, std::unique_ptr<TCellGraphic> Value) override;
    std::unique_ptr<TCellGraphic> TakeRowObject(TRealRow ARow) override;
    bool HoldsObject(TRealCol ACol, TRealRow ARow) const override;
    int TakeRowLevel(TRealRow ARow) override;
    void PutRowLevel(TRealRow ARow, int ALevel) override;
    // `HasLevelRecord` tells a missing level apart from level 0, which `RowLevel` cannot, since it
    // reports both as 0.
    bool HasLevelRecord(TRealRow ARow) const override;
    int RowLevel(TRealRow ARow) const override;
    void SetRowLevel(TRealRow ARow, int ALevel) override;
    void ShiftLevels(TRealRow AFirst, TRealRow AEnd, int ADelta) override;
    // Answers whether `ShiftBareLevels` can be used on this range: no row may be hidden and column
    // 0 must hold no records there.
    bool BareLevels(TRealRow AFirst, TRealRow AEnd) const override;
    void ShiftBareLevels(TRealRow AFirst, TRealRow AEnd, int ADelta) override;

    // Both take rows that must already be sorted. `[[nodiscard]]` makes callers look at whether
    // the hidden-rows store accepted the change.
    [[nodiscard]] bool HideRealRows(const std::vector<TRealRow>& ASortedRows) override;
    [[nodiscard]] bool ShowRealRows(const std::vector<TRealRow>& ASortedRows) override;
    void InsertRows(TShownRow ARow, int ACount) override;
    void DeleteRows(TShownRow ARow, int ACount) override;
    std::string StoredText(TRealCol ACol, TShownRow ARow) override;
    void SetStoredText(TRealCol ACol, TShownRow ARow, const std::string& Value) override;
    int CellTag(TRealCol ACol, TShownRow ARow) override;
    void SetCellTag(TRealCol ACol, TShownRow ARow, int ATag) override;

    TCellGraphic* CellObject(TRealCol ACol, TShownRow ARow) const override;
    TCellGraphic* CreateCellObject(TRealCol ACol, TShownRow ARow) override;
    void RemoveCellObject(TRealCol ACol, TShownRow ARow) override;
    int RowHeight(TShownRow ARow) const override;

    void SetCurrentCol(TShownCol ACol) override;
    void HideEditor() override;
    void BeginUpdate() override;
    void EndUpdate() override;
    void RepaintGrid() override;
    void RepaintRow(TShownRow ARow) override;
    const TCellNode& CellNode() const override;
    bool RightToLeft() const override;
    plat::TRect NodeCellRect(TShownRow ARow) const override;

private:
    // Builds a new helper from the grid and its hidden-rows store on each call. Nothing is cached
    // between calls.
    TCellSlotAnswers Slots() const;
};

}  // namespace skelda::grid
