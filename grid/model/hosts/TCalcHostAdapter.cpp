#include "grid/model/hosts/TCalcHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/ZOdeVuzeViriz.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/hidden/THiddenRows.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TGridItem.h"
#include "platform/core/TStrings.h"
#include "platform/grids/TGridCellStore.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

namespace {

// Headers and summaries are marked in the same column-0 record, so one look answers for both.
bool IsGroupRecord(const TCellProperties* ARecord)
{
    const auto* Graphic = ARecord ? dynamic_cast<const TCellGraphic*>(ARecord->GetGraphicObject()) : nullptr;
    return Graphic && (Graphic->GetCellType() == ctNode || Graphic->GetCellType() == ctSummary);
}

}  // namespace

std::vector<TRealRow> TCalcHostAdapter::HiddenRealRows() const { return FGrid.HiddenRealRows(); }

std::string TCalcHostAdapter::CellText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellText(ACol.Index(), ARow.Index());
}

std::string TCalcHostAdapter::GetAllCellText(TRealCol ACol, TRealRow ARow)
{
    return FGrid.GetAllCellText(ACol.Index(), ARow.Index());
}

bool TCalcHostAdapter::DisplayTextIsStored() const { return FGrid.ShowsStoredTexts(); }

// A total over a column reads one cell per row, and after a sort each row's cells lie elsewhere
// in memory: the column's texts and column 0's records are read a block of rows at a time, each
// in a pass of the store's that keeps the misses of the rows ahead in flight, and the block,
// small enough to stay in the cache, is visited after. A visit may run the owner's code (the
// progress a total reports), which may change the cells: the rows ahead are then read again.
void TCalcHostAdapter::ForEachStoredText(TRealCol ACol, TShownRow FromRow, TShownRow ToRow,
                                         const TStoredTextVisit& AVisit)
{
    constexpr int Block = 512;
    std::array<const std::string*, Block> Texts;
    std::array<plat::TObject*, Block> Records;
    const plat::TGridCellStore& Store = FGrid.CellStore();
    int BlockFrom = FromRow.Index();
    int BlockEnd = BlockFrom;
    std::uint64_t Changes = 0;
    for (int R = FromRow.Index(); R <= ToRow.Index(); ++R) {
        if (R == BlockEnd) {
            const auto Rows = static_cast<std::size_t>(std::min(Block, ToRow.Index() - R + 1));
            Store.ReadColumnTexts(ACol.Index(), R, std::span(Texts.data(), Rows));
            Store.ReadColumnObjects(0, R, std::span(Records.data(), Rows));
            BlockFrom = R;
            BlockEnd = R + static_cast<int>(Rows);
            Changes = Store.Changes();
        }
        const auto I = static_cast<std::size_t>(R - BlockFrom);
        const TShownRow Row(R);
        // Headers and summaries keep a record in column 0; a row without one is neither.
        AVisit(Row, Records[I] && IsGroupRow(Row), *Texts[I]);
        if (Store.Changes() != Changes)
            BlockEnd = R + 1;
    }
}

std::vector<TParkedBlock> TCalcHostAdapter::ParkedBlocks() const
{
    std::vector<TParkedBlock> Blocks;
    const THiddenRows& Store = FGrid.FHidden->Rows();
    for (int I = 0; I < Store.Count(); ++I)
        for (const TParkedCells::TBlock& Block : Store.Blocks(I)) {
            const TRealRow Top(Store.RealRows()[static_cast<std::size_t>(I)]);
            const TRealCol Left(Block.Col);
            Blocks.push_back({Left, Top, Left + (Block.Cols - 1), Top + (Block.Rows - 1)});
        }
    return Blocks;
}

bool TCalcHostAdapter::IsGroupRow(TShownRow ARow)
{
    return FGrid.HasCellProperties(0, ARow.Index()) && IsGroupRecord(FGrid.FindCellProperties(0, ARow.Index()));
}

bool TCalcHostAdapter::IsGroupRow(TRealRow AHiddenRow)
{
    const plat::TStrings* Parked = FGrid.GetHiddenRowStrings(AHiddenRow.Index());
    return Parked && Parked->Count() > 0 && IsGroupRecord(dynamic_cast<const TCellProperties*>(Parked->GetObjects(0)));
}

bool TCalcHostAdapter::Grouped() const { return FState.GroupColumn.has_value(); }

void TCalcHostAdapter::SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value)
{
    FGrid.SetCellText(ACol.Index(), ARow.Index(), Value);
}

void TCalcHostAdapter::SetCellFloat(TRealCol ACol, TShownRow ARow, double Value)
{
    FGrid.SetCellFloat(ACol.Index(), ARow.Index(), Value);
}

void TCalcHostAdapter::SetCellInt(TRealCol ACol, TShownRow ARow, int Value)
{
    FGrid.SetCellInt(ACol.Index(), ARow.Index(), Value);
}

void TCalcHostAdapter::RaiseGridError(const std::string& Message) { throw ZOdeVuzeViriz(Message); }

bool TCalcHostAdapter::FloatingFooterVisible() const { return FState.FloatingFooter->GetVisible(); }

bool TCalcHostAdapter::FooterIsLastRow() const
{
    return FState.FloatingFooter->GetFooterStyle() == fsFixedLastRow;
}

bool TCalcHostAdapter::EnableCalculation() const { return FState.FloatingFooter->GetEnableCalculation(); }

bool TCalcHostAdapter::CalculateHiddenRows() const { return FState.FloatingFooter->GetCalculateHiddenRows(); }

bool TCalcHostAdapter::CellCalcType(TRealCol ACol, TShownRow ARow, TColumnCalcType& Value) const
{
    if (!FGrid.HasCellProperties(ACol.Index(), ARow.Index()))
        return false;
    Value = FGrid.FindCellProperties(ACol.Index(), ARow.Index())->GetCalcType();
    return true;
}

// The grid's calculation is virtual: a descendant may calculate a footer cell its own way.
void TCalcHostAdapter::CalcFooterColumn(TRealCol ACol) { FGrid.CalcFooterColumn(ACol.Index()); }
void TCalcHostAdapter::CalcFooterColumns() { FGrid.CalcFooterColumn(-1); }

bool TCalcHostAdapter::ColumnCalcEvent(TRealCol ACol, int FromRow, int ToRow, double& Res)
{
    if (!FGrid.OnColumnCalc)
        return false;
    FGrid.OnColumnCalc(&FGrid, ACol.Index(), FromRow, ToRow, Res);
    return true;
}

bool TCalcHostAdapter::FooterCalcEvent(TRealCol ACol, int ARow, std::string& Value)
{
    const TCalcFooterEvent& Event = FGrid.OnFooterCalc ? FGrid.OnFooterCalc : FState.FloatingFooter->OnCalcFooter;
    if (!Event)
        return false;
    Event(&FGrid, ACol.Index(), ARow, Value);
    return true;
}

void TCalcHostAdapter::ExportNotification(TGridExportState AState, int ARow) { FGrid.ExportNotification(AState, ARow); }

}  // namespace skelda::grid
