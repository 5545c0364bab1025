/*
 * Declares the adapter through which the delimited, fixed-width and plain text load and save code
 * reaches the grid. It provides TDelimitedHost's overrides on top of two shared answer bases:
 * TGridLinesAnswers, built from the grid and its state, and TLoadKeepingAnswers, built from the
 * grid alone. The overrides fall into a few groups: the save range and the flags that shape output
 * (delimiter, quoting, fixed and hidden cells), per-cell text reads and writes during load and
 * save, and the notifications sent while a file streams. Hidden rows are addressed by TRealRow,
 * while most other cells are addressed by real column and shown row.
 */
#pragma once

// How the grid answers the delimited, fixed-width and plain text files (TDelimitedHost,
// grid/data/delimited/).

#include "grid/data/delimited/TDelimitedHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"
#include "grid/model/hosts/TLoadKeepingAnswers.h"

#include <span>
#include <string>
#include <string_view>

namespace skelda::grid {

// Final, so the overrides here are the last word for each TDelimitedHost question.
class TDelimitedHostAdapter final : public TDelimitedHost, public TGridLinesAnswers, public TLoadKeepingAnswers {
public:
    // The grid and its state go to TGridLinesAnswers, TLoadKeepingAnswers gets only the grid, and
    // the TDelimitedHost base is default-constructed.
    TDelimitedHostAdapter(TVezEzuzorEvad& AGrid, TVezEzuzorEvadState& AState)
        : TGridLinesAnswers(AGrid, AState), TLoadKeepingAnswers(AGrid)
    {
    }

    void SetColCount(int AShownCount) override;
    void SetRowCount(int Value) override;
    void ExchangeStoredRows(TShownRow ARow1, TShownRow ARow2) override;
    bool FloatingFooterVisible() const override;
    TShownCol SaveStartCol() const override;
    TShownCol SaveEndCol() const override;
    TShownRow SaveStartRow() const override;
    TShownRow SaveEndRow() const override;
    bool SaveFixedCells() const override;
    bool SaveFixedCols() const override;
    bool SaveFixedRows() const override;
    bool SaveHiddenCells() const override;
    bool Multilinecells() const override;
    char Delimiter() const override;
    bool QuoteEmptyCells() const override;
    bool AlwaysQuotes() const override;
    bool JavaCSV() const override;
    bool OemConvert() const override;
    bool LoadFirstRow() const override;
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override;
    void SetRawText(TRealCol ACol, TShownRow ARow, const std::string& Value) override;
    // Hidden rows have no shown index, so writing to them takes a TRealRow, unlike SetRawText.
    void SetHiddenRowText(TRealCol ACol, TRealRow ARow, std::string Value) override;
    plat::TAlignment CellHAlignment(TRealCol ACol, TShownRow ARow) override;
    void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value) override;
    void SaveRowCells(std::span<const TRealCol> ACols, TShownRow ARow, std::span<std::string> Texts) override;
    // Hidden rows are read by real row as well, because a save that includes hidden cells has no
    // shown row to name.
    std::string HiddenRowSaveText(TRealCol ACol, TRealRow ARow) override;
    void LoadCell(TRealCol ACol, TShownRow ARow, std::string Value) override;
    bool LoadCellHooked() const override;
    void StoreLoadedText(TRealCol ACol, TShownRow ARow, std::string_view Text) override;
    void ExportNotification(TGridExportState AState, int ARow) override;
    void ImportNotification(TGridImportState AState, int ARow) override;
    void FileProgress(short Percent) override;
    void CellsChanged(const plat::TRect& R) override;
    void CalcFooterColumns() override;
    // Being [[noreturn]], every override must leave by throwing or by ending the program; it can
    // never return to the caller.
    [[noreturn]] void RaiseGridError(const std::string& Message) override;

private:
    bool SavesStoredTexts() const;
};

}  // namespace skelda::grid
