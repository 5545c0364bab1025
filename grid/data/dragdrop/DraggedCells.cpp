/*
 * Decides which cells a drag of the selection covers and writes the text dropped elsewhere.
 * SelectedDragCells fills the rows and columns of a TDragCells; WriteDragText then fills its flat
 * Texts and Holdings arrays from the host and builds the tab-separated text, so it needs a
 * TDragCells made by the first.
 */
#include "grid/data/dragdrop/DraggedCells.h"

#include "grid/settings/TDragDropSettings.h"

#include <algorithm>
#include <set>

namespace skelda::grid {

namespace {

// The block grown until no merged block crosses its edge; a block lying wholly inside is no
// matter, so only the cells of the edge are asked.
plat::TGridRect GrownToMergedBlocks(TDragDropHost& Host, plat::TGridRect R)
{
    // Passes repeat until one finds nothing to grow; a pass stops scanning once R grows, since its
    // edge has moved and must be read again.
    for (bool Grew = true; Grew;) {
        Grew = false;
        const auto Take = [&](int ACol, int ARow) {
            const plat::TGridRect Block = Host.ShownBlock(TShownCol(ACol), TShownRow(ARow));
            const plat::TGridRect Joined{std::min(R.Left, Block.Left), std::min(R.Top, Block.Top),
                                         std::max(R.Right, Block.Right), std::max(R.Bottom, Block.Bottom)};
            // An unmerged cell's block lies within R, so the union leaves R unchanged.
            if (Joined == R)
                return;
            R = Joined;
            Grew = true;
        };
        for (int Col = R.Left; Col <= R.Right && !Grew; ++Col) {
            Take(Col, R.Top);
            Take(Col, R.Bottom);
        }
        for (int Row = R.Top; Row <= R.Bottom && !Grew; ++Row) {
            Take(R.Left, Row);
            Take(R.Right, Row);
        }
    }
    return R;
}

}  // namespace

TDragCells SelectedDragCells(TDragDropHost& Host)
{
    TDragCells Cells;
    plat::TGridRect Sel = Host.Selection();
    const bool Disjunct = Host.DisjunctRowSelect();
    // Only a block selection is grown; a disjunct row selection takes whole picked rows.
    if (!Disjunct)
        Sel = GrownToMergedBlocks(Host, Sel);
    if (Disjunct) {
        // Picked rows are looked for from the first normal row to the end, in order.
        for (TShownRow Row(Host.FixedRows()); Row.Index() < Host.RowCount(); ++Row)
            if (Host.RowPicked(Row))
                Cells.Rows.push_back(Row);
    } else {
        for (TShownRow Row(Sel.Top); Row.Index() <= Sel.Bottom; ++Row)
            Cells.Rows.push_back(Row);
    }
    // Hidden columns of whole rows are listed, so their texts and holdings are kept, but they are
    // left out of the text.
    if (Host.RowSelectGrid() && Host.DragDropSettings().GetOleEntireRows()) {
        for (TRealCol Col(0); Col.Index() < Host.TotalColCount(); ++Col) {
            Cells.Cols.push_back(Col);
            Cells.InText.push_back(!Host.IsHidden(Col));
        }
    } else {
        // Selection columns are shown ones and are stored as real columns.
        for (TShownCol Col(Sel.Left); Col.Index() <= Sel.Right; ++Col) {
            Cells.Cols.push_back(Host.ToReal(Col));
            Cells.InText.push_back(true);
        }
    }
    return Cells;
}

std::string WriteDragText(TDragDropHost& Host, TDragCells& Cells, TDraggedCells& AsHeld)
{
    std::string Text;
    // Both arrays hold rows times columns entries, indexed through At(Line, Col).
    Cells.Holdings.assign(Cells.Rows.size() * Cells.Cols.size(), 0);
    Cells.Texts.assign(Cells.Rows.size() * Cells.Cols.size(), {});
    // A covered cell of a merged block loads only with its block's base; the cells are every
    // listed column of every listed row.
    const std::set<TShownRow> ListedRows(Cells.Rows.begin(), Cells.Rows.end());
    const std::set<TRealCol> ListedCols(Cells.Cols.begin(), Cells.Cols.end());
    // A covered cell counts only when its block's base cell is itself among the listed rows and
    // columns.
    const auto WithItsBase = [&](TRealCol ACol, TShownRow ARow) {
        if (!Host.IsMergedCell(ACol, ARow))
            return true;
        const TStoredCell Base = Host.BaseCell(ACol, ARow);
        return ListedRows.count(Base.Row) > 0 && ListedCols.count(Base.Col) > 0;
    };
    for (std::size_t Line = 0; Line < Cells.Rows.size(); ++Line) {
        if (Line > 0)
            Text += "\r\n";
        const TShownRow Row = Cells.Rows[Line];
        int Field = 0;
        for (std::size_t Col = 0; Col < Cells.Cols.size(); ++Col) {
            const TRealCol Real = Cells.Cols[Col];
            std::uint8_t& Holding = Cells.Holdings[Cells.At(Line, Col)];
            Cells.Texts[Cells.At(Line, Col)] = Host.HeldText(Real, Row);
            // Holding flags build up with OR on a zeroed entry; the first two are set for every
            // listed column, written to the text or not.
            if (Host.HasRecord(Real, Row))
                Holding |= TDragCells::hdRecord;
            if (Host.ShownText(Real, Row) == Host.HeldText(Real, Row) && WithItsBase(Real, Row))
                Holding |= TDragCells::hdInOwnCells;
            // Columns left out of the text stop here, so Field counts written fields only and
            // AsHeld is keyed by field, not column.
            if (!Cells.InText[Col])
                continue;
            const std::string FieldText = Host.DragFieldText(Host.ToShown(Real), Row);
            const std::string Value = Host.FieldValue(FieldText);
            // The flag says the written field, read back, gives the held text again.
            if (Value == Host.HeldText(Real, Row))
                Holding |= TDragCells::hdReadsBack;
            // A field is noted whenever its value differs from what the grid saves for the cell.
            if (std::string Saved = Host.SavedText(Real, Row); Value != Saved)
                AsHeld.emplace(std::pair(static_cast<int>(Line), Field), std::move(Saved));
            // Tabs go only between fields, none before the first.
            if (Field > 0)
                Text += '\t';
            Text += FieldText;
            ++Field;
        }
    }
    return Text;
}

}  // namespace skelda::grid
