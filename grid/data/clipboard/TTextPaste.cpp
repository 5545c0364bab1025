#include "grid/data/clipboard/TTextPaste.h"

#include "grid/data/clipboard/CellPasteEvents.h"
#include "grid/data/clipboard/PastedText.h"
#include "grid/data/clipboard/TClipboardHost.h"
#include "grid/data/clipboard/TClipboardState.h"
#include "grid/support/OnExit.h"
#include "foundation/text/DelimitedLimits.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

namespace {

// What a field stands for: the cell the grid's own copy holds for it, else its text as read.
std::string FieldValue(const TFieldCells* Own, int Line, int Field, std::string_view Text,
                       const TClipboardSettings& Settings)
{
    if (Own)
        if (const auto Cell = Own->find({Line, Field}); Cell != Own->end())
            return Cell->second;
    return PastedFieldText(Text, Settings.ExcelClipboardFormat);
}

}  // namespace

TTextPaste::TPasted TTextPaste::PasteTextAt(TShownCol ACol, TShownRow ARow, int& Rows, int& Cols,
                                            std::string_view Text, const TFieldCells* Own, TPasteReach Reach)
{
    Rows = 0;
    Cols = 0;
    TClipboardSettings Settings = FHost.ClipboardSettings();
    // Rows a drop grew would come after a footer row, which then were no longer the last: the
    // lines past the rows above the footer stay where they came from.
    if (Reach != TPasteReach::Clipboard && FHost.FixedFooters() > 0)
        Settings.AllowClipboardRowGrow = false;
    if (ACol.Index() < 0 || ARow.Index() < 0)
        return {};
    if (!Settings.Editing && !Settings.AllowClipboardAlways && !Settings.RangeSelectAndEdit)
        return {};
    const std::vector<TPastedLine> Lines = SplitPastedText(Text);
    const bool Insert = Settings.ClipboardPasteAction == paInsert;
    TFarthest Farthest;
    TPasted Pasted;
    {
        FHost.StartUndoSequence();
        TOnExit StopUndo([this] { FHost.StopUndoSequence(); });
        // An owner's handler freed the grid: the paste ends there, touching nothing of it.
        const auto Freed = [&] {
            StopUndo.Dismiss();
            Pasted.Alive = false;
            return Pasted;
        };
        // Grown once for the whole text rather than a row per line; inserted rows make room of
        // their own.
        if (!Insert && !Lines.empty() && !GrowRowsFor(ARow + (static_cast<int>(Lines.size()) - 1), Settings))
            return Freed();
        TShownRow R = ARow;
        for (std::size_t L = 0; L < Lines.size(); ++L) {
            const std::vector<std::string_view>& Fields = Lines[L].Fields;
            ++Rows;
            FHost.ImportNotification(FState.PasteAll ? isImportNewRow : isImportSelRow, R.Index());
            // An empty inner line gets its row as well: stored into a row the paste pushed down,
            // its empty field would wipe what the user had there.
            if (Insert && R <= LastUsableRow(Settings) + 1 && !FHost.InsertRows(R, 1, true))
                return Freed();
            const int FieldCount = static_cast<int>(Fields.size());
            Cols = std::max(Cols, FieldCount);
            if (Settings.AllowClipboardColGrow) {
                const int Needed = std::min(ACol.Index() + FieldCount, MaxDelimitedColumns);
                if (Needed > FHost.ColCount() && !FHost.SetColCount(Needed))
                    return Freed();
            }
            for (int F = 0; F < FieldCount; ++F) {
                const TCellPasted Stored =
                    StoreField(ACol + F, R, FieldValue(Own, static_cast<int>(L), F, Fields[F], Settings), Settings,
                               Reach, Farthest);
                if (Stored == TCellPasted::Freed)
                    return Freed();
                if (Stored != TCellPasted::Taken)
                    continue;
                ++Pasted.Stored;
                if (Reach != TPasteReach::Clipboard)
                    Pasted.StoredAt.emplace_back(static_cast<int>(L), F);
            }
            Pasted.Fields += FieldCount;
            if (L + 1 < Lines.size()) {
                ++R;
                if (Insert && !GrowRowsFor(R, Settings))
                    return Freed();
            }
        }
    }
    if (Farthest) {
        const TShownCell Far = *Farthest;
        FHost.CellsPasted(FState.ClipTopLeft, {ACol.Index(), ARow.Index(), Far.Col.Index(), Far.Row.Index()},
                          FState.LastOperation);
        // The owner learns of the pasted cells by their real columns.
        Pasted.Alive = FHost.CellsChanged({FHost.ToReal(ACol).Index(), ARow.Index(), FHost.ToReal(Far.Col).Index(), Far.Row.Index()});
    }
    return Pasted;
}

TShownRow TTextPaste::LastUsableRow(const TClipboardSettings& Settings) const
{
    return TShownRow(FHost.RowCount() - (Settings.FixedLastRowFooter ? 2 : 1));
}

bool TTextPaste::GrowRowsFor(TShownRow LastRow, const TClipboardSettings& Settings)
{
    if (!Settings.AllowClipboardRowGrow)
        return true;
    const int Missing = LastRow - LastUsableRow(Settings);
    return Missing <= 0 || FHost.SetRowCount(std::min(FHost.RowCount() + Missing, MaxDelimitedRows));
}

TCellPasted TTextPaste::StoreField(TShownCol ACol, TShownRow ARow, std::string Value,
                                   const TClipboardSettings& Settings, TPasteReach Reach, TFarthest& Farthest)
{
    if (ACol.Index() >= FHost.ColCount() || ARow > LastUsableRow(Settings))
        return TCellPasted::Refused;
    if (!PasteStoresAt(FHost, ACol, ARow, Reach, Settings.AllowClipboardAlways))
        return TCellPasted::Refused;
    // A check box takes a pasted text as its state, so that a dropped field would arrive nowhere.
    if (Reach != TPasteReach::Clipboard && FHost.HasCheckBox(FHost.ToReal(ACol), ARow))
        return TCellPasted::Refused;
    const TCellPasted Pasted = PasteAsked(FHost, ACol, ARow, std::move(Value));
    if (Pasted != TCellPasted::Taken)
        return Pasted;
    Farthest =
        Farthest ? TShownCell{std::max(Farthest->Col, ACol), std::max(Farthest->Row, ARow)} : TShownCell{ACol, ARow};
    return TCellPasted::Taken;
}

}  // namespace skelda::grid
