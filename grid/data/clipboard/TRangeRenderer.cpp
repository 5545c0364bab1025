#include "grid/data/clipboard/TRangeRenderer.h"

#include "grid/data/clipboard/PastedText.h"
#include "grid/data/clipboard/TClipboardHost.h"
#include "foundation/text/ClipboardFields.h"
#include "foundation/text/LineBreakForms.h"
#include "foundation/text/TRtfReader.h"
#include "foundation/text/TextKinds.h"

namespace skelda::grid {

using namespace foundation;

bool TRangeRenderer::RowLeftOut(TShownRow ARow, bool SelectedOnly, const TClipboardSettings& Settings) const
{
    if (!SelectedOnly || !Settings.DisjunctRowSelect || Settings.DisjunctColSelect)
        return false;
    return !FHost.RowSelected(ARow);
}

bool TRangeRenderer::ColLeftOut(TShownCol ACol, bool SelectedOnly, const TClipboardSettings& Settings) const
{
    return SelectedOnly && Settings.DisjunctColSelect && !FHost.ColSelected(ACol);
}

std::string TRangeRenderer::Render(const plat::TRect& Rect, bool SelectedOnly, const TClipboardSettings& Settings,
                                   TFieldCells* Kept)
{
    // Owners learn of each row twice, as the writers that size their result first tell them;
    // whether the range is the whole grid shows in the first pass's state.
    const bool WholeRows =
        Rect.Top <= FHost.FixedRows() && Rect.Bottom >= FHost.RowCount() - 1;
    const TShownRow Top(Rect.Top);
    const TShownRow Bottom(Rect.Bottom);
    for (TShownRow R = Top; R <= Bottom; ++R)
        FHost.ExportNotification(WholeRows ? esExportNewRow : esExportSelRow, R.Index());
    std::string Text;
    int Line = 0;
    for (TShownRow R = Top; R <= Bottom; ++R) {
        FHost.ExportNotification(esExportNewRow, R.Index());
        if (RowLeftOut(R, SelectedOnly, Settings))
            continue;
        // Tabs go between the cells taken, so that a column left out at the right leaves no
        // empty field behind that a paste would write.
        int Field = 0;
        for (TShownCol C(Rect.Left); C.Index() <= Rect.Right; ++C) {
            if (ColLeftOut(C, SelectedOnly, Settings))
                continue;
            if (Field > 0)
                Text += '\t';
            std::string Saved;
            const std::string Written = CellField(C, R, Settings, Saved);
            // A field that is the cell itself reads back as it; only the others are looked at.
            if (Kept && Written != Saved && PastedFieldText(Written, Settings.ExcelClipboardFormat) != Saved)
                Kept->emplace(std::pair(Line, Field), std::move(Saved));
            Text += Written;
            ++Field;
        }
        if (Rect.Top < Rect.Bottom)
            Text += "\r\n";
        ++Line;
    }
    return Text;
}

std::string TRangeRenderer::CellField(TShownCol ACol, TShownRow ARow, const TClipboardSettings& Settings,
                                      std::string& Saved)
{
    const TRealCol RealCol = FHost.ToReal(ACol);
    FHost.SaveCell(RealCol, ARow, Saved);
    std::string Text = Saved;
    if (IsPackedWideText(Text))
        Text = UnpackWideTextUtf8(Text);
    // The plain texts may bring line breaks of their own (<BR>, paragraphs), so they are taken
    // before the lines are joined.
    if (!Settings.CopyHTMLTagsToClipboard && Text.find("</") != std::string::npos)
        Text = FHost.CellPlainText(RealCol, ARow);
    else if (GetTextKind(Text, false) == tkRtf)
        Text = TRtfReader::Read(Text).PlainText();
    if (Settings.ExcelClipboardFormat && CountLines(Text, Settings.Multilinecells) > 1)
        Text = JoinLines(Text, VerticalTab);
    return ClipboardField(Text);
}

}  // namespace skelda::grid
