/*
 * Declares the adapter through which the stretch code reaches the grid. It takes its grid and
 * state references from TGridLinesAnswers by inheriting that class's constructors, and it
 * implements every TStretchHost member as an override.
 */
#pragma once

// How the grid answers column stretch, the size notices and zoom (TStretchHost,
// grid/model/stretch/).

#include "grid/model/hosts/TGridLinesAnswers.h"
#include "grid/model/stretch/TStretchHost.h"

namespace skelda::grid {

// Joins the TStretchHost interface to TGridLinesAnswers, whose FGrid, FState and line conversions
// (CurrentCol, ToReal) the bodies use.
class TStretchHostAdapter final : public TStretchHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    int DefaultColWidth() const override;
    int ColWidth(TShownCol ACol) const override;
    // The bool setters and notices report FireAlive's result; [[nodiscard]] makes callers look at
    // it before touching the grid again.
    [[nodiscard]] bool SetColWidth(TShownCol ACol, int AWidth) override;
    int RowHeight(TShownRow ARow) const override;
    [[nodiscard]] bool SetRowHeight(TShownRow ARow, int AHeight) override;
    void AddToColWidths(int AStepPx) override;
    void AddToRowHeights(int AStepPx) override;
    int ClientWidth() const override;
    std::optional<TShownCell> CellAt(int X, int Y) const override;

    bool HasParent() const override;
    bool Loading() const override;
    bool Destroying() const override;
    bool Designing() const override;
    bool ApplicationTerminating() const override;
    plat::TObject* Sender() override;

    const TColumnSize& ColumnSize() const override;
    const TMouseActions& MouseActions() const override;
    bool ScrollProportional() const override;
    int ZoomFactor() const override;
    void SetZoomFactor(int Value) override;

    // These run the base grid's own change handlers, not any override.
    [[nodiscard]] bool LibraryColWidthsChanged() override;
    [[nodiscard]] bool LibraryRowHeightsChanged() override;
    void SetScrollLock(bool Value) override;
    void UpdateVScrollBar() override;
    void UpdateHScrollBar() override;
    void ShowFlatScrollBar(int ABar, bool AShow) override;
    void SyncFlatVScrollBar() override;
    void SyncFlatHScrollBar() override;
    void HideScrollHint() override;
    void AlignFooterPanel() override;
    void RepaintFooter() override;
    void PlaceEditor() override;
    void HideEditorOnCheckBox() override;
    void PlaceCellControls() override;

    [[nodiscard]] bool EndColumnSize(TShownCol ACol) override;
    [[nodiscard]] bool EndRowSize(TShownRow ARow) override;
    // AWidth may come back changed by the grid's handling of the user's sizing.
    [[nodiscard]] bool ColumnSizedByUser(TShownCol ACol, int& AWidth) override;
    // Allow is written on every call; it is true unless an assigned handler sets it false.
    [[nodiscard]] bool AllowColumnSize(TShownCol ACol, bool& Allow) override;
    [[nodiscard]] bool AllowRowSize(TShownRow ARow, bool& Allow) override;
};

}  // namespace skelda::grid
