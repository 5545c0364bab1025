#pragma once

// How the grid answers the save range, the cell hooks and the text format (TTextFormatHost,
// grid/data/textformat/) beyond the answers several parts share (TGridAnswers.h).

#include "grid/data/textformat/TTextFormatHost.h"
#include "grid/model/hosts/TGridAnswers.h"

#include <string>
#include <utility>

namespace skelda::grid {

class TTextFormatHostAdapter final : public TGridAnswers<TTextFormatHost> {
public:
    using TGridAnswers::TGridAnswers;

    int RealColumnWidth(int ARealCol) const override { return FGrid.RealColWidthPx(ARealCol); }
    void SetRealColumnWidth(int ARealCol, int AWidthPx) override { FGrid.SetRealColWidthPx(ARealCol, AWidthPx); }
    bool SaveVirtCells() const override { return FState.SaveVirtCells; }
    bool SaveWithHTML() const override { return FState.SaveWithHTML; }
    bool SaveWithRTF() const override { return FGrid.GetSaveWithRTF(); }
    plat::TFont& FixedFont() override { return FGrid.FixedFont(); }
    plat::TFont& ActiveCellFont() override { return FGrid.ActiveCellFont(); }
    std::string CellText(int ACol, int ARow) override { return FGrid.GetCellText(ACol, ARow); }
    void ClearTexts(const plat::TGridRect& ADisplRange) override;
    void ClearRealTexts(const plat::TGridRect& ARealRange) override;
    bool CellCheckBoxState(int ACol, int ARealRow, TCheckBoxState& State) override
    {
        return FGrid.GetCheckBoxState(ACol, ARealRow, State);
    }
    bool TextBeforeHighlight(int ACol, int ARow, std::string& Text) const override
    {
        return FGrid.TextBeforeHighlight(ACol, ARow, Text);
    }
    void SaveCellEvent(int ACol, int ARow, std::string& Value) override
    {
        if (FGrid.OnSaveCell)
            FGrid.OnSaveCell(&FGrid, ACol, ARow, Value);
    }
    void LoadCellEvent(int ACol, int ARow, std::string& Value) override
    {
        if (FGrid.OnLoadCell)
            FGrid.OnLoadCell(&FGrid, ACol, ARow, Value);
    }
    void SetRawText(int ACol, int ARow, std::string Value) override { FGrid.SetRawCell(ACol, ARow, std::move(Value)); }
    void CellsChanged(const plat::TRect& R) override { FGrid.CellsChanged(R); }

private:
    // Empties the stored texts of rows ARange.Top .. Bottom in the real columns ToRealCol gives,
    // ascending, for the range's columns ARange.Left .. Right.
    template <typename TToRealCol>
    void ClearStoredTexts(const plat::TGridRect& ARange, TToRealCol ToRealCol);
};

}  // namespace skelda::grid
