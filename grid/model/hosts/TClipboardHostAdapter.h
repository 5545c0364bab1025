/*
 * Declares the clipboard code's view of the grid. There is one override for each TClipboardHost
 * question, and the grid and state are reached through TGridLinesAnswers, whose constructors are
 * inherited. The [[nodiscard]] bool methods return what FireAlive or the grid reports, and callers
 * are meant to act on it. Text, check box and property calls take a real column with a shown row,
 * except GetCheckBoxState, which takes a real row. Repaint and paste calls take a shown column and
 * row.
 */
#pragma once

// How the grid answers the clipboard (TClipboardHost, grid/data/clipboard/).

#include "grid/data/clipboard/TClipboardHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <cstdint>
#include <string>

namespace skelda::grid {

class TClipboardHostAdapter final : public TClipboardHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    // Builds a fresh snapshot on each call.
    TClipboardSettings ClipboardSettings() const override;
    [[nodiscard]] bool SetColCount(int ACount) override;
    [[nodiscard]] bool SetRowCount(int Value) override;
    [[nodiscard]] bool InsertRows(TShownRow ARow, int RCount, bool UpdateCellControls) override;
    void SetRowModified(TShownRow ARow, bool State) override;
    TShownCol SaveStartCol() const override;
    TShownCol SaveEndCol() const override;
    TShownRow SaveStartRow() const override;
    TShownRow SaveEndRow() const override;
    void SetSelection(const plat::TGridRect& ARect) override;
    bool RowSelected(TShownRow ARow) const override;
    bool ColSelected(TShownCol ACol) const override;
    [[nodiscard]] bool SetCurrentRow(TShownRow ARow) override;
    [[nodiscard]] bool SetCurrentCol(TShownCol ACol) override;
    void Repaint() override;
    std::string CellDisplayText(TRealCol ACol, TShownRow ARow) override;
    std::string CellPlainText(TRealCol ACol, TShownRow ARow) override;
    void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override;
    void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value) override;
    [[nodiscard]] bool HasCheckBox(TRealCol ACol, TShownRow ARow) override;
    bool GetCheckBoxState(TRealCol ACol, TRealRow ARow, bool& State) override;
    [[nodiscard]] bool ApplyCheckBoxState(TRealCol ACol, TShownRow ARow, bool State) override;
    void FreeCellProperties(TRealCol ACol, TShownRow ARow) override;
    void RepaintCell(TShownCol ACol, TShownRow ARow) override;
    void StartUndoSequence() override;
    void StopUndoSequence() override;
    void RecordTextChange(TRealCol ACol, TShownRow ARow, const std::string& OldText,
                          const std::string& NewText) override;
    [[nodiscard]] bool PasteCellText(TShownCol ACol, TShownRow ARow, const std::string& Value) override;
    void CellsPasted(const plat::TPoint& SourceTopLeft, const plat::TRect& Target, TClipOperation Op) override;
    void PasteBegin() override;
    void PasteEnd() override;
    [[nodiscard]] bool CanPasteCells() override;
    void ExportNotification(TGridExportState AState, int ARow) override;
    void ImportNotification(TGridImportState AState, int ARow) override;
    [[nodiscard]] bool BeforePasteCell(TShownCol ACol, TShownRow ARow, std::string& Value, bool& Allow) override;
    [[nodiscard]] bool BeforePasteWideCell(TShownCol ACol, TShownRow ARow, std::u16string& Value, bool& Allow) override;
    [[nodiscard]] bool AfterPasteCell(TShownCol ACol, TShownRow ARow, const std::string& Value) override;
    [[nodiscard]] bool AfterPasteWideCell(TShownCol ACol, TShownRow ARow, const std::u16string& Value) override;
    // The stored cells give the corners of the rectangle written to Stream.
    void SaveRectToBinStream(TStoredCell ATopLeft, TStoredCell ABottomRight, plat::TStream& Stream) override;
    // Positions are relative to the stream's first cell. Cells before it, or beyond int range, are
    // left out.
    std::vector<TStreamCellText> CellStreamTexts(std::string_view Bytes) override;
    void LoadPickedFromBinStream(TStoredCell ATopLeft, std::string_view Bytes,
                                 const TPastedStreamCells& Picked) override;
    // The three outputs receive the header's column count, row count and ID.
    void ReadCellStreamHeader(std::string_view Bytes, int& ColCount, int& RowCount, std::int64_t& ID) override;
    std::int64_t GridID() const override;
    // Image export is off only for the time of this call.
    std::string HTMLTableWithoutPictures() override;
    [[nodiscard]] bool CellsChanged(const plat::TRect& R) override;
    // Recomputes the footer values of every column.
    void CalcFooterColumns() override;
};

}  // namespace skelda::grid
