/*
 * Declares the grid's answers to the text format host: the save settings, column widths, cell
 * text, cell hooks and load and save notices. The adapter joins the TTextFormatHost interface with
 * two shared answer bases. Its constructor gives the grid and its state to TGridLinesAnswers, and
 * the grid alone to TLoadKeepingAnswers.
 */
#pragma once

// How the grid answers the save range, the cell hooks and the text format (TTextFormatHost,
// grid/data/textformat/).

#include "grid/data/textformat/TTextFormatHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"
#include "grid/model/hosts/TLoadKeepingAnswers.h"

#include <string>

namespace skelda::grid {

class TTextFormatHostAdapter final : public TTextFormatHost, public TGridLinesAnswers, public TLoadKeepingAnswers {
public:
    TTextFormatHostAdapter(TVezEzuzorEvad& AGrid, TVezEzuzorEvadState& AState)
        : TGridLinesAnswers(AGrid, AState), TLoadKeepingAnswers(AGrid)
    {
    }

    void SetColCount(int AShownCount) override;
    void SetRowCount(int Value) override;
    // ColWidth and SetColWidth are overloaded on the kind of column index, so a TShownCol and a
    // TRealCol with the same number reach different overrides; pass the kind the index really is.
    int ColWidth(TShownCol ACol) const override;
    void SetColWidth(TShownCol ACol, int AWidthPx) override;
    int ColWidth(TRealCol ACol) const override;
    void SetColWidth(TRealCol ACol, int AWidthPx) override;
    bool SaveFixedCells() const override;
    bool SaveFixedCols() const override;
    bool SaveFixedRows() const override;
    bool SaveHiddenCells() const override;
    bool SaveVirtCells() const override;
    bool SaveWithHTML() const override;
    bool SaveWithRTF() const override;
    bool Multilinecells() const override;
    bool IsDesigning() const override;
    plat::TFont& FixedFont() override;
    plat::TFont& ActiveCellFont() override;
    std::string CellText(TRealCol ACol, TShownRow ARow) override;
    std::string FormattedCellText(TRealCol ACol, TShownRow ARow) override;
    // Returns a const reference rather than a copy, so the caller may hold it only while that
    // cell's text stays in place.
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override;
    void SetRawText(TRealCol ACol, TShownRow ARow, std::string Value) override;
    std::string HiddenRowText(TRealCol ACol, TRealRow ARow) const override;
    void SetHiddenRowText(TRealCol ACol, TRealRow ARow, std::string Value) override;
    void ClearTexts(TShownCell ATopLeft, TShownCell ABottomRight) override;
    void ClearTexts(TStoredCell ATopLeft, TStoredCell ABottomRight) override;
    TCellType CellType(TRealCol ACol, TShownRow ARow) override;
    // The returned flag is nodiscard; State is an out-parameter the caller fills through this
    // call.
    [[nodiscard]] bool CellCheckBoxState(TRealCol ACol, TRealRow ARow, TCheckBoxState& State) override;
    std::string CheckTrueText(TRealCol ACol, TShownRow ARow) override;
    std::string CheckFalseText(TRealCol ACol, TShownRow ARow) override;
    bool TextBeforeHighlight(TRealCol ACol, TShownRow ARow, std::string& Text) const override;
    // SaveCell and LoadCell pass the text differently: SaveCell takes it by reference, so the text
    // can be changed in place, while LoadCell takes its own copy.
    void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value) override;
    void LoadCell(TRealCol ACol, TShownRow ARow, std::string Value) override;
    void ExportNotification(TGridExportState AState, int ARow) override;
    void ImportNotification(TGridImportState AState, int ARow) override;
    void SaveCellEvent(TRealCol ACol, TShownRow ARow, std::string& Value) override;
    void LoadCellEvent(TRealCol ACol, TShownRow ARow, std::string& Value) override;
    void FileProgress(short Percent) override;
    void CellsChanged(const plat::TRect& R) override;
    void CalcFooterColumns() override;
    // Marked noreturn: control never comes back from this call, so an override must throw or end
    // the program, and code after a call to it is never reached.
    [[noreturn]] void RaiseGridError(const std::string& Message) override;
};

}  // namespace skelda::grid
