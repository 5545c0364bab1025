/*
 * Declares the final adapter through which the markup loading and saving code reaches the grid. It
 * implements TMarkupHost and takes shared answers from TGridLinesAnswers, which is given the grid
 * and its state. TLoadKeepingAnswers, given the grid only, keeps a reference to it, so the grid
 * must outlive the adapter. The class declares no fields of its own.
 */
#pragma once

// How the grid answers the HTML and XML files (TMarkupHost, grid/data/markup/).

#include "grid/data/markup/TMarkupHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"
#include "grid/model/hosts/TLoadKeepingAnswers.h"

#include <string>

namespace skelda::grid {

// The three load-keeping calls are not declared here; TLoadKeepingAnswers answers them.
class TMarkupHostAdapter final : public TMarkupHost, public TGridLinesAnswers, public TLoadKeepingAnswers {
public:
    // TLoadKeeping is a virtual base of TLoadKeepingAnswers, so this most-derived constructor
    // initializes it, here with its default constructor. Bases are built in declaration order,
    // whatever the order of this list.
    TMarkupHostAdapter(TVezEzuzorEvad& AGrid, TVezEzuzorEvadState& AState)
        : TGridLinesAnswers(AGrid, AState), TLoadKeepingAnswers(AGrid)
    {
    }

    void SetColCount(int AShownCount) override;
    void SetRowCount(int Value) override;
    TShownCol SaveStartCol() const override;
    TShownCol SaveEndCol() const override;
    TShownRow SaveStartRow() const override;
    TShownRow SaveEndRow() const override;
    bool SaveFixedCells() const override;
    bool SaveFixedCols() const override;
    bool SaveFixedRows() const override;
    bool SaveHiddenCells() const override;
    bool QuoteEmptyCells() const override;
    const THTMLSettings& HTMLSettings() const override;
    std::string XMLEncoding() const override;
    bool URLShow() const override;
    bool URLFull() const override;
    // Cell access mixes kinds: a real column with a shown row, except the hidden-row pair, which
    // take a real row too.
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override;
    void SetHiddenRowText(TRealCol ACol, TRealRow ARow, std::string Value) override;
    const TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) const override;
    plat::TImageList* GridImages(TRealCol ACol, TShownRow ARow) override;
    void VisualProperties(TRealCol ACol, TShownRow ARow, TCellVisualProperties& Visual, plat::TFont& AFont,
                          plat::TBrush& ABrush, bool WithSelection, bool Print, plat::TGridDrawState& AState) override;
    plat::TColor GridColor() const override;
    plat::TColor FixedColor() const override;
    void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value) override;
    std::string HiddenRowSaveText(TRealCol ACol, TRealRow ARow) override;
    void LoadCell(TRealCol ACol, TShownRow ARow, std::string Value) override;
    void ExportNotification(TGridExportState AState, int ARow) override;
    void ImportNotification(TGridImportState AState, int ARow) override;
    void FileProgress(short Percent) override;
    void CellsChanged(const plat::TRect& R) override;
    void CalcFooterColumns() override;
    // The body always throws, as the attribute requires; returning from a [[noreturn]] function is
    // undefined behaviour.
    [[noreturn]] void RaiseGridError(const std::string& Message) override;
};

}  // namespace skelda::grid
