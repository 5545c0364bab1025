#include "grid/data/clipboard/TStreamPaste.h"

#include "grid/data/clipboard/CellPasteEvents.h"
#include "grid/data/clipboard/TClipboardHost.h"

#include <vector>

namespace skelda::grid {

TStreamPaste::TPasted TStreamPaste::Paste(TStoredCell ATopLeft, std::string_view Bytes, TPasteReach Reach)
{
    const bool AnyCell = FHost.ClipboardSettings().AllowClipboardAlways;
    const bool Everywhere = Reach == TPasteReach::Clipboard;
    const bool HiddenAlong = Everywhere || Reach == TPasteReach::OpenedRows;
    TPastedStreamCells Picked;
    TPastedStreamCells AlongUnasked;
    std::vector<std::pair<TShownCell, std::string>> Stored;
    TPasted Pasted;
    for (TStreamCellText& Cell : FHost.CellStreamTexts(Bytes)) {
        ++Pasted.Cells;
        const TRealCol Col = ATopLeft.Col + Cell.Col;
        const TShownRow Row = ATopLeft.Row + Cell.Row;
        if (Col.Index() < 0 || Row.Index() < 0 || Col.Index() >= FHost.TotalColCount() ||
            Row.Index() >= FHost.RowCount())
            continue;
        const std::pair Place{Cell.Col, Cell.Row};
        if (FHost.IsHidden(Col)) {
            if (HiddenAlong)
                AlongUnasked[Place] = std::move(Cell.Text);
            continue;
        }
        const TShownCol Shown = FHost.ToShown(Col);
        if (!Everywhere && !PasteStoresAt(FHost, Shown, Row, Reach, AnyCell))
            continue;
        // The shown top-left of a block whose base column is hidden takes its text into that base,
        // while the cell's record would stay on the cell: the two would part, and the hidden
        // base's text would be lost. Such a cell takes nothing, as the covered ones.
        if (!Everywhere && FHost.BaseCell(Col, Row) != TStoredCell{Col, Row})
            continue;
        switch (AskBeforePaste(FHost, Shown, Row, Cell.Text)) {
            case TCellPasted::Freed:
                Pasted.Alive = false;
                return Pasted;
            case TCellPasted::Refused:
                continue;
            case TCellPasted::Taken:
                break;
        }
        Picked[Place] = Cell.Text;
        Stored.emplace_back(TShownCell{Shown, Row}, std::move(Cell.Text));
    }
    if (Stored.empty())
        return Pasted;
    Pasted.Stored = static_cast<int>(Stored.size() + AlongUnasked.size());
    Picked.merge(AlongUnasked);
    if (!Everywhere)
        for (const auto& Entry : Picked)
            Pasted.StoredAt.push_back(Entry.first);
    FHost.LoadPickedFromBinStream(ATopLeft, Bytes, Picked);
    for (const auto& [Cell, Value] : Stored) {
        if (!TellAfterPaste(FHost, Cell.Col, Cell.Row, Value)) {
            Pasted.Alive = false;
            return Pasted;
        }
    }
    return Pasted;
}

}  // namespace skelda::grid
