// What a load replaces, kept until it completes and put back when it fails (TLoadKeeping; the law
// is RunWholeLoad's, grid/support/ImportRun.h). The host adapters of the loading parts note each
// change a load's step makes to what the grid held before it changes it.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/TLoadKeep.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hidden/THiddenLines.h"
#include "platform/core/TStrings.h"
#include "platform/grids/TGridCellStore.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

namespace skelda::grid {

namespace {

TLoadKeep* Innermost(TVezEzuzorEvadState& AState)
{
    return AState.LoadKeeps.empty() ? nullptr : AState.LoadKeeps.back().get();
}

// The text of a cell of a hidden row, the row taking as many columns as it needs.
void PutHiddenRowText(plat::TStrings* ACells, TRealCol ACol, std::string AValue)
{
    while (ACells->Count() <= ACol.Index())
        ACells->Add(std::string());
    ACells->SetStrings(ACol.Index(), std::move(AValue));
}

}  // namespace

void TVezEzuzorEvad::KeepForLoad()
{
    auto Keep = std::make_unique<TLoadKeep>();
    Keep->RealCols = TotalColCount();
    Keep->RealRows = GetAllRowCount();
    Keep->FixedCols = GetFixedCols();
    Keep->FixedRows = plat::TStringGrid::GetFixedRows();
    Keep->ClampedFixedRows = FState->ClampedFixedRows;
    Keep->MaxColCount = FState->MaxColCount;
    Keep->MaxRowCount = FState->MaxRowCount;
    Keep->WidthsPx.reserve(static_cast<std::size_t>(Keep->RealCols));
    for (TRealCol C(0); C.Index() < Keep->RealCols; ++C)
        Keep->WidthsPx.push_back(FHidden->IsHidden(C) ? -1 : GetColWidths(FHidden->ToShown(C).Index()));
    Keep->StoreRows = std::max(GetRowCount(), CellStore().RowExtent());
    Keep->StoreCols = std::max(Keep->RealCols, CellStore().ColExtent());
    FState->LoadKeeps.push_back(std::move(Keep));
}

void TVezEzuzorEvad::LoadCompleted()
{
    std::unique_ptr<TLoadKeep> Keep = std::move(FState->LoadKeeps.back());
    FState->LoadKeeps.pop_back();
    // A load that an owner's handler started inside another: should the outer one fail, its
    // steps go back too.
    if (TLoadKeep* Outer = Innermost(*FState))
        std::move(Keep->Steps.begin(), Keep->Steps.end(), std::back_inserter(Outer->Steps));
    // An editor the user opened before the load shows the loaded text: what was typed into it
    // would otherwise land on the file's cell when it closes.
    else if (GetEditorMode())
        InvalidateEditor();
}

void TVezEzuzorEvad::LoadFailed()
{
    std::unique_ptr<TLoadKeep> Keep = std::move(FState->LoadKeeps.back());
    FState->LoadKeeps.pop_back();
    for (auto Step = Keep->Steps.rbegin(); Step != Keep->Steps.rend(); ++Step) {
        const TRealRow Row(Step->Row);
        if (Step->Kind == TLoadKeep::TStep::EKind::RowsExchanged) {
            const TShownRow A = FHidden->ToShown(Row);
            const TShownRow B = FHidden->ToShown(TRealRow(Step->Row2));
            if (!FHidden->IsHidden(Row) && !FHidden->IsHidden(TRealRow(Step->Row2)) && A.Index() < GetRowCount() &&
                B.Index() < GetRowCount())
                ExchangeSortRows(A, B);
        } else if (plat::TStrings* Cells = GetHiddenRowStrings(Row.Index())) {
            PutHiddenRowText(Cells, TRealCol(Step->Col), std::move(Step->Text));
        } else {
            SetRawCell(Step->Col, FHidden->ToShown(Row).Index(), std::move(Step->Text));
        }
    }
    // The lines the load added go; the floating footer's row comes back to the last row.
    SetColCount(FHidden->ToShown(TRealCol(Keep->RealCols)).Index());
    SetRowCount(FHidden->ToShown(TRealRow(Keep->RealRows)).Index());
    if (GetFixedCols() != Keep->FixedCols)
        SetFixedCols(Keep->FixedCols);
    if (plat::TStringGrid::GetFixedRows() != Keep->FixedRows)
        SetFixedRows(Keep->FixedRows);
    FState->ClampedFixedRows = Keep->ClampedFixedRows;
    FState->MaxColCount = Keep->MaxColCount;
    FState->MaxRowCount = Keep->MaxRowCount;
    for (TRealCol C(0); C.Index() < std::min(Keep->RealCols, TotalColCount()); ++C) {
        const int WidthPx = Keep->WidthsPx[static_cast<std::size_t>(C.Index())];
        if (WidthPx >= 0 && !FHidden->IsHidden(C) && GetColWidths(FHidden->ToShown(C).Index()) != WidthPx)
            SetColWidths(FHidden->ToShown(C).Index(), WidthPx);
    }
    // A cell the store did not reach was empty.
    const plat::TGridCellStore& Store = CellStore();
    for (int R = Store.ColExtent() > Keep->StoreCols ? 0 : Keep->StoreRows; R < Store.RowExtent(); ++R) {
        const int FirstCol = R < Keep->StoreRows ? Keep->StoreCols : 0;
        const plat::TGridRow* Row = Store.FindRow(R);
        for (int C = FirstCol; Row && C < Store.ColExtent(); ++C) {
            const plat::TGridCell* Cell = Store.FindCell(*Row, C);
            if (Cell && !Cell->Text.empty()) {
                SetRawCell(C, R, std::string());
                Row = Store.FindRow(R);
            }
        }
    }
}

void TVezEzuzorEvad::KeepStoredText(TRealCol ACol, TShownRow ARow)
{
    TLoadKeep* Keep = Innermost(*FState);
    if (!Keep || ACol.Index() >= Keep->StoreCols || ARow.Index() >= Keep->StoreRows)
        return;
    Keep->Steps.push_back({TLoadKeep::TStep::EKind::Text, ACol.Index(), FHidden->ToReal(ARow).Index(), 0,
                           GetRawCell(ACol.Index(), ARow.Index())});
}

void TVezEzuzorEvad::KeepHiddenRowText(TRealCol ACol, TRealRow ARow)
{
    TLoadKeep* Keep = Innermost(*FState);
    if (!Keep)
        return;
    const plat::TStrings* Cells = GetHiddenRowStrings(ARow.Index());
    Keep->Steps.push_back({TLoadKeep::TStep::EKind::Text, ACol.Index(), ARow.Index(), 0,
                           Cells && ACol.Index() < Cells->Count() ? Cells->GetStrings(ACol.Index()) : std::string()});
}

void TVezEzuzorEvad::KeepRowsExchanged(TShownRow ARow1, TShownRow ARow2)
{
    if (TLoadKeep* Keep = Innermost(*FState))
        Keep->Steps.push_back({TLoadKeep::TStep::EKind::RowsExchanged, 0, FHidden->ToReal(ARow1).Index(),
                               FHidden->ToReal(ARow2).Index(), {}});
}

void TVezEzuzorEvad::SetHiddenRowText(TRealCol ACol, TRealRow ARow, std::string Value)
{
    plat::TStrings* Cells = GetHiddenRowStrings(ARow.Index());
    if (!Cells || (Value.empty() && ACol.Index() >= Cells->Count()))
        return;
    KeepHiddenRowText(ACol, ARow);
    PutHiddenRowText(Cells, ACol, std::move(Value));
}

}  // namespace skelda::grid
