#pragma once

// How the grid answers the clipboard (TClipboardHost, grid/data/clipboard/) beyond the answers
// several parts share (TGridAnswers.h).

#include "grid/data/clipboard/TClipboardHost.h"
#include "grid/data/clipboard/TClipboardSettings.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "platform/core/TStream.h"

#include <cstdint>
#include <string>

namespace skelda::grid {

class TClipboardHostAdapter final : public TGridAnswers<TClipboardHost> {
public:
    using TGridAnswers::TGridAnswers;

    TClipboardSettings ClipboardSettings() const override;
    void InsertRows(int RowIndex, int RCount, bool UpdateCellControls) override
    {
        FGrid.InsertRows(RowIndex, RCount, UpdateCellControls);
    }
    void SetRowModified(int ARow, bool State) override { FGrid.SetRowModified(ARow, State); }
    void ClearRows(int RowIndex, int RCount) override { FGrid.ClearRows(RowIndex, RCount); }
    void ClearCols(int ColIndex, int CCount) override { FGrid.ClearCols(ColIndex, CCount); }
    bool RowSelected(int ARow) const override { return FGrid.GetRowSelect(ARow); }
    bool ColSelected(int ACol) const override { return FGrid.GetColSelect(ACol); }
    void Repaint() override { FGrid.Repaint(); }
    bool HasCheckBox(int ACol, int ARow) override { return FGrid.HasCheckBox(ACol, ARow); }
    bool ApplyCheckBoxState(int ACol, int ARow, bool State) override { return FGrid.ApplyCheckBoxState(ACol, ARow, State); }
    void FreeCellProperties(int ACol1, int ARow1, int ACol2, int ARow2) override
    {
        FGrid.FreeCellProperties(ACol1, ARow1, ACol2, ARow2);
    }
    void StartUndoSequence() override;
    void StopUndoSequence() override;
    void PasteCellText(int ACol, int ARow, const std::string& Value) override { FGrid.PasteCellText(ACol, ARow, Value); }
    void CellsPasted(const plat::TPoint& SourceTopLeft, const plat::TRect& Target, TClipOperation Op) override
    {
        FGrid.CellsPasted(SourceTopLeft, Target, Op);
    }
    void PasteBegin() override { FGrid.PasteBegin(); }
    void PasteEnd() override { FGrid.PasteEnd(); }
    bool CanPasteCells() override { return FGrid.CanPasteCells(); }
    bool BeforePasteCell(int ACol, int ARow, std::string& Value) override;
    bool BeforePasteWideCell(int ACol, int ARow, std::u16string& Value) override;
    void AfterPasteCell(int ACol, int ARow, const std::string& Value) override;
    void AfterPasteWideCell(int ACol, int ARow, const std::u16string& Value) override;
    void SaveRectToBinStream(const plat::TRect& Rect, plat::TStream& Stream) override
    {
        FGrid.SaveRectToBinStream(Rect, Stream);
    }
    void ReadCellStreamHeader(std::string_view Bytes, int& ColCount, int& RowCount, std::int64_t& ID) override;
    std::string HTMLTableWithoutPictures() override;
    void CellsChanged(const plat::TRect& R) override { FGrid.CellsChanged(R); }
};

}  // namespace skelda::grid
