#include "grid/data/clipboard/TTextPaste.h"

#include "grid/data/clipboard/PastedText.h"
#include "grid/data/clipboard/TClipboardHost.h"
#include "grid/data/clipboard/TClipboardState.h"
#include "grid/support/OnExit.h"
#include "foundation/text/DelimitedLimits.h"
#include "foundation/text/TextKinds.h"

#include <algorithm>

namespace skelda::grid {

int TTextPaste::PasteTextAt(TShownCol ACol, TShownRow ARow, int& Rows, int& Cols, std::string_view Text)
{
    Rows = 0;
    Cols = 0;
    const TClipboardSettings Settings = FHost.ClipboardSettings();
    if (ACol.Index() < 0 || ARow.Index() < 0)
        return 0;
    if (!Settings.Editing && !Settings.AllowClipboardAlways && !Settings.RangeSelectAndEdit)
        return 0;
    const std::vector<TPastedLine> Lines = SplitPastedText(Text);
    const bool Insert = Settings.ClipboardPasteAction == paInsert;
    TPasted Pasted;
    int Count = 0;
    {
        FHost.StartUndoSequence();
        const TOnExit StopUndo([this] { FHost.StopUndoSequence(); });
        // Grown once for the whole text rather than a row per line; inserted rows make room of
        // their own.
        if (!Insert && !Lines.empty())
            GrowRowsFor(ARow + (static_cast<int>(Lines.size()) - 1), Settings);
        TShownRow R = ARow;
        for (std::size_t L = 0; L < Lines.size(); ++L) {
            const std::vector<std::string_view>& Fields = Lines[L].Fields;
            ++Rows;
            FHost.ImportNotification(FState.PasteAll ? isImportNewRow : isImportSelRow, R.Index());
            // An empty inner line gets its row as well: stored into a row the paste pushed down,
            // its empty field would wipe what the user had there.
            if (Insert && R <= LastUsableRow(Settings) + 1)
                FHost.InsertRows(R, 1, true);
            const int FieldCount = static_cast<int>(Fields.size());
            Cols = std::max(Cols, FieldCount);
            if (Settings.AllowClipboardColGrow) {
                const int Needed = std::min(ACol.Index() + FieldCount, MaxDelimitedColumns);
                if (Needed > FHost.ColCount())
                    FHost.SetColCount(Needed);
            }
            for (int F = 0; F < FieldCount; ++F)
                StoreField(ACol + F, R, Fields[F], Settings, Pasted);
            Count += FieldCount;
            if (L + 1 < Lines.size()) {
                ++R;
                if (Insert)
                    GrowRowsFor(R, Settings);
            }
        }
    }
    if (Pasted) {
        const TShownCell Far = *Pasted;
        FHost.CellsPasted(FState.ClipTopLeft, {ACol.Index(), ARow.Index(), Far.Col.Index(), Far.Row.Index()},
                          FState.LastOperation);
        // The owner learns of the pasted cells by their real columns.
        FHost.CellsChanged({FHost.ToReal(ACol).Index(), ARow.Index(), FHost.ToReal(Far.Col).Index(), Far.Row.Index()});
    }
    return Count;
}

TShownRow TTextPaste::LastUsableRow(const TClipboardSettings& Settings) const
{
    return TShownRow(FHost.RowCount() - (Settings.FixedLastRowFooter ? 2 : 1));
}

void TTextPaste::GrowRowsFor(TShownRow LastRow, const TClipboardSettings& Settings)
{
    if (!Settings.AllowClipboardRowGrow)
        return;
    const int Missing = LastRow - LastUsableRow(Settings);
    if (Missing > 0)
        FHost.SetRowCount(std::min(FHost.RowCount() + Missing, MaxDelimitedRows));
}

void TTextPaste::StoreField(TShownCol ACol, TShownRow ARow, std::string_view Field, const TClipboardSettings& Settings,
                            TPasted& Pasted)
{
    if (ACol.Index() >= FHost.ColCount() || ARow > LastUsableRow(Settings))
        return;
    if (!Settings.AllowClipboardAlways && !FHost.IsEditable(ACol, ARow))
        return;
    std::string Value = PastedFieldText(Field, Settings.ExcelClipboardFormat);
    if (IsPackedWideText(Value)) {
        std::u16string Wide = UnpackWideText(Value);
        if (!FHost.BeforePasteWideCell(ACol, ARow, Wide))
            return;
        FHost.PasteCellText(ACol, ARow, PackWideText(Wide));
        FHost.AfterPasteWideCell(ACol, ARow, Wide);
    } else {
        if (!FHost.BeforePasteCell(ACol, ARow, Value))
            return;
        FHost.PasteCellText(ACol, ARow, Value);
        FHost.AfterPasteCell(ACol, ARow, Value);
    }
    Pasted = Pasted ? TShownCell{std::max(Pasted->Col, ACol), std::max(Pasted->Row, ARow)} : TShownCell{ACol, ARow};
}

}  // namespace skelda::grid
