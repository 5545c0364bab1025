#pragma once

// How the grid answers filtering (TFilterHost, grid/data/filter/) beyond the answers several parts
// share (TGridAnswers.h).

#include "grid/controls/TDropCheckList.h"
#include "grid/data/filter/TFilterHost.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/settings/TFilter.h"
#include "platform/core/TStrings.h"

#include <string>

namespace skelda::grid {

class TFilterHostAdapter final : public TGridAnswers<TFilterHost> {
public:
    using TGridAnswers::TGridAnswers;

    void SetFixedRowAlways(bool Value) override;
    void FocusCell(int ADisplCol, int ARow) override;
    std::string CellText(int ACol, int ARow) override { return FGrid.GetCellText(ACol, ARow); }
    std::string CalculatedCellText(int ACol, int ARow) override;
    bool MatchFilter(int ARow) override;
    bool PrepareFilterItems(int ACol) override { return FGrid.GetFilterItems(ACol); }
    void HideRow(int ARealRow) override;
    void HideRowList(const TIntList& ADisplRows) override;
    void UnHideRowList() override;
    int FilterLevel() const override;
    void UnHideSelection() override;
    void CalcFooter(int ACol) override;
    TFilter& Filter() override;
    TFilterSettings FilterSettings() const override;
    plat::TStringList& FilterList() override;
    int FilterColumn() const override;
    void SetFilterColumn(int ACol) override;
    void CustomFilter(int ARow, bool& AcceptRow) override;
    void FilterProgress(short Percent) override;
    void FilterDone() override;
    void GetColumnFilter(int ACol, plat::TStrings& AFilter) override;
    bool HasColumnFilterEvent() const override { return static_cast<bool>(FGrid.OnGetColumnFilter); }
    void FilterSelect(int ACol, int AItemIndex, const std::string& FriendlyName, std::string& Condition) override;
    void FilterCheck(int ACol, int AItemIndex, const std::string& FriendlyName, std::string& Condition,
                     TDropCheckList& CheckList) override;
    TDropCheckList* FilterCheckList() override;
};

}  // namespace skelda::grid
