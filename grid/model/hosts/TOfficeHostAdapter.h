/*
 * Declares the grid's implementation of `TOfficeHost`. It also inherits `TGridLinesAnswers`, which
 * receives both the grid and its state, and `TLoadKeepingAnswers`, which receives only the grid.
 * Every override is defined in the matching `.cpp` as a short forward to the grid, the state or
 * the platform screen.
 */
#pragma once

// How the grid answers the exchange with office programs (TOfficeHost, grid/data/office/).

#include "grid/data/office/TOfficeHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"
#include "grid/model/hosts/TLoadKeepingAnswers.h"

#include <string>

namespace skelda::grid {

class TOfficeHostAdapter final : public TOfficeHost, public TGridLinesAnswers, public TLoadKeepingAnswers {
public:
    // Bases are built in declaration order: `TOfficeHost` is default-constructed first, then
    // `TGridLinesAnswers`, then `TLoadKeepingAnswers`. Only the two helper bases receive the grid.
    TOfficeHostAdapter(TVezEzuzorEvad& AGrid, TVezEzuzorEvadState& AState)
        : TGridLinesAnswers(AGrid, AState), TLoadKeepingAnswers(AGrid)
    {
    }

    // Returns a reference, never null. When the grid holds no server set, one is created on the
    // first call.
    IOfficeServers& OfficeServers() override;
    void SetColCount(int AShownCount) override;
    void SetRowCount(int Value) override;
    void SetFixedCols(int Value) override;
    void SetFixedRows(int Value) override;
    TShownCol SaveStartCol() const override;
    TShownRow SaveStartRow() const override;
    bool SaveFixedCells() const override;
    bool SaveFixedCols() const override;
    bool SaveFixedRows() const override;
    void ClearTexts(TShownCell ATopLeft, TShownCell ABottomRight) override;
    void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override;
    void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value) override;
    // Unlike `SetCellText`, which takes a const reference, this takes its string by value so it
    // can be moved into the grid.
    void LoadCell(TRealCol ACol, TShownRow ARow, std::string Value) override;
    bool LoadCellHooked() const override;
    void ExportNotification(TGridExportState AState, int ARow) override;
    plat::TAlignment CellHAlignment(TRealCol ACol, TShownRow ARow) override;
    std::string WindowText() const override;
    void CellsChanged(const plat::TRect& R) override;
    void CalcFooterColumns() override;
    plat::TCursor ScreenCursor() const override;
    void SetScreenCursor(plat::TCursor Value) override;
    // Any override must leave by throwing or terminating. This one throws `ZOdeVuzeViriz`.
    [[noreturn]] void RaiseGridError(const std::string& Message) override;
};

}  // namespace skelda::grid
