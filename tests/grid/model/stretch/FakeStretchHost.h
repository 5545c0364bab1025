#pragma once

// A grid without a window for the stretch part: widths and heights in lists, a fixed cell size
// for hit tests, the settings as plain objects, and every upkeep call and event written to a log.

#include "grid/model/stretch/TStretchHost.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TMouseActions.h"
#include "platform/controls/core/ScrollBarCodes.h"

#include <functional>
#include <string>
#include <vector>

namespace skelda::grid::testing {

class TFakeStretchHost final : public TStretchHost {
public:
    TFakeStretchHost(int ACols, int ARows)
        : Widths(ACols, 64), Heights(ARows, 24)
    {
    }

    int ColCount() const override { return static_cast<int>(Widths.size()); }
    int RowCount() const override { return static_cast<int>(Heights.size()); }
    int FixedCols() const override { return Fixed; }
    int FixedRows() const override { return Fixed; }
    int LeftCol() const override { return Left; }
    int VisibleColCount() const override { return VisibleCols; }
    int VisibleRowCount() const override { return VisibleRows; }
    int DefaultColWidth() const override { return 64; }
    int ColWidth(int ACol) const override { return Widths.at(ACol); }
    void SetColWidth(int ACol, int AWidth) override { Widths.at(ACol) = AWidth; }
    int RowHeight(int ARow) const override { return Heights.at(ARow); }
    void SetRowHeight(int ARow, int AHeight) override { Heights.at(ARow) = AHeight; }
    void AddToColWidths(int AStepPx) override { AddTo(Widths, AStepPx); }
    void AddToRowHeights(int AStepPx) override { AddTo(Heights, AStepPx); }
    int ClientWidth() const override { return Client; }
    // Cells of 64 x 24 from the origin, none beyond the counts.
    plat::TGridCoord CellAt(int X, int Y) const override
    {
        const int Col = X < 0 ? -1 : X / 64;
        const int Row = Y < 0 ? -1 : Y / 24;
        if (Col < 0 || Col >= ColCount() || Row < 0 || Row >= RowCount())
            return {-1, -1};
        return {Col, Row};
    }

    bool HasParent() const override { return Parent; }
    bool Loading() const override { return IsLoading; }
    bool Destroying() const override { return false; }
    bool Designing() const override { return false; }
    bool ApplicationTerminating() const override { return false; }
    plat::TObject* Sender() override { return nullptr; }

    const TColumnSize& ColumnSize() const override { return Columns; }
    const TMouseActions& MouseActions() const override { return Mouse; }
    bool ScrollProportional() const override { return Proportional; }
    int ZoomFactor() const override { return Zoom; }
    void SetZoomFactor(int Value) override { Zoom = Value; }

    void LibraryColWidthsChanged() override { Log.push_back("library widths"); }
    void LibraryRowHeightsChanged() override { Log.push_back("library heights"); }
    void SetScrollLock(bool Value) override { Log.push_back(Value ? "lock" : "unlock"); }
    void UpdateVScrollBar() override { Log.push_back("vbar"); }
    void UpdateHScrollBar() override { Log.push_back("hbar"); }
    void ShowFlatScrollBar(int ABar, bool AShow) override
    {
        Log.push_back(std::string(ABar == plat::SB_VERT ? "flat v " : "flat h ") + (AShow ? "shown" : "hidden"));
    }
    void SyncFlatVScrollBar() override { Log.push_back("sync v"); }
    void SyncFlatHScrollBar() override { Log.push_back("sync h"); }
    void HideScrollHint() override {}
    void AlignFooterPanel() override { Log.push_back("footer"); }
    void RepaintFooter() override {}
    void PlaceEditor() override {}
    void HideEditorOnCheckBox() override {}
    void PlaceCellControls() override {}

    void EndColumnSize(int ACol) override { Log.push_back("end col " + std::to_string(ACol)); }
    void EndRowSize(int ARow) override { Log.push_back("end row " + std::to_string(ARow)); }
    void ColumnSizedByUser(int ACol, int& AWidth) override
    {
        if (CorrectWidth)
            CorrectWidth(ACol, AWidth);
    }
    bool AllowColumnSize(int ACol) override { return ACol != RefusedCol; }
    bool AllowRowSize(int ARow) override { return ARow != RefusedRow; }

    std::vector<int> Widths;
    std::vector<int> Heights;
    int Fixed = 0;
    int Left = 0;
    int VisibleCols = 0;
    int VisibleRows = 0;
    int Client = 300;
    bool Parent = true;
    bool IsLoading = false;
    TColumnSize Columns;
    TMouseActions Mouse;
    bool Proportional = false;
    int Zoom = 0;
    int RefusedCol = -1;
    int RefusedRow = -1;
    std::function<void(int ACol, int& AWidth)> CorrectWidth;
    std::vector<std::string> Log;

private:
    static void AddTo(std::vector<int>& Sizes, int AStepPx)
    {
        for (int& Size : Sizes)
            if (Size > 0 && Size + AStepPx > 0)
                Size += AStepPx;
    }
};

}  // namespace skelda::grid::testing
