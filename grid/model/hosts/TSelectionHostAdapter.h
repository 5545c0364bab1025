#pragma once

// How the grid answers cell selection, focus and cursor (TSelectionHost, grid/editing/selection/)
// beyond the answers several parts share (TGridAnswers.h).

#include "grid/editing/selection/TSelectionHost.h"
#include "grid/model/ITVezEzuzorEvadSelect.h"
#include "grid/model/hosts/TGridAnswers.h"

#include <string>

namespace skelda::grid {

class TSelectionHostAdapter final : public TGridAnswers<TSelectionHost> {
public:
    using TGridAnswers::TGridAnswers;

    plat::TRect CellRect(int ADisplCol, int ARow) const override { return FGrid.CellRect(ADisplCol, ARow); }
    // The selection check speaks of displayed columns; the texts and blocks lie at real ones.
    std::string CellText(int ADisplCol, int ADisplRow) override
    {
        return FGrid.GetCellText(FGrid.RealColIndex(ADisplCol), ADisplRow);
    }
    bool IsMergedCell(int ADisplCol, int ADisplRow) const override { return DisplIsMergedCell(ADisplCol, ADisplRow); }
    plat::TPoint BaseCell(int ADisplCol, int ADisplRow) const override { return DisplBaseCell(ADisplCol, ADisplRow); }
    TEditorType EditorKind(int ACol, int ARow) override;
    bool IsPackedWide(int ACol, int ARow) override;
    TSelectingSettings Settings() const override;
    void SetRowSelectOption(bool On) override;
    bool LibraryEditorMode() const override { return FGrid.GetEditorMode(); }
    bool EditorFocused() const override;
    // The in-place rich edit arrives with the special editors.
    bool RichEditShowing() const override { return false; }
    std::u16string EditWideText() override;
    bool ValidateCell(const std::string& Value, bool& Valid) override;
    bool ValidateCellWide(const std::u16string& Value, bool& Valid) override;
    bool BaseSelectCell(int ACol, int ARow, bool& Allowed) override;
    bool SelectCurrentCell() override;
    void NotifySelListener(int ACol, int ARow) override
    {
        if (ITVezEzuzorEvadSelect* Listener = FGrid.SelListener())
            Listener->SelectCell(ACol, ARow);
    }
    bool HasRowChangedHandler() const override { return static_cast<bool>(FGrid.OnRowChanged); }
    bool RowChanged(int OldRow, int NewRow) override;
    int ReportedRow() const override { return FState.ReportedRow; }
    void SetReportedRow(int ARow) override { FState.ReportedRow = ARow; }
    bool BaseEnter() override;
    bool BaseExit() override;
    void RepaintCells(const plat::TGridRect& R) override;
    void RepaintRowIndicator(int ARow) override;
    void RepaintActiveHeaders(int ACol, int ARow) override;
    bool HasCustomBorders() override { return FGrid.HasCustomBorders(); }
    void ReleaseCellControl() override;
};

}  // namespace skelda::grid
