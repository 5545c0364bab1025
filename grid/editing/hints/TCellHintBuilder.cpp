/*
 * Builds the hint record for the cell under the cursor. BuildCellHint finds the cell, and
 * HintOverCell chooses the text and position in stages, each later stage overriding the earlier.
 * The stages run from the caller's hint below the cell, through a comment, a link's hint and the
 * cell's own text, to the owner's GridHint event. Finally it picks the HTML hint window for rich
 * text and converts the position to screen coordinates. Either owner event may free the grid, and
 * then nothing more is touched.
 */
#include "grid/editing/hints/TCellHintBuilder.h"

#include "grid/controls/THTMLHintWindow.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/forms/HintInfo.h"

namespace skelda::grid {

using namespace foundation;

bool TCellHintBuilder::BuildCellHint(plat::THintInfo& Info)
{
    const std::optional<TShownCell> Cell = FHost.MouseToCell(Info.CursorPos.X, Info.CursorPos.Y);
    // A point over no cell keeps Info.HintStr and only gets the hint colour.
    if (Cell && !HintOverCell(*Cell, FHost.GridFontName(), Info))
        return false;
    Info.HintColor = FHost.HintColor();
    return true;
}

bool TCellHintBuilder::HintOverCell(TShownCell ACell, const std::string& FontName, plat::THintInfo& Info)
{
    const plat::TPoint Cursor = Info.CursorPos;
    const TShownCol Col = ACell.Col;
    const TShownRow Row = ACell.Row;
    // Recorded before any event fires, so that the mouse movement can cancel the hint on leaving
    // this cell.
    FHost.SetLastHintPos(ACell);
    const plat::TRect R = FHost.CellRect(Col, Row);
    const TRealCol RealCol = FHost.ToReal(Col);
    std::string Hint = Info.HintStr;
    // By default the hint sits at the cursor's X, 6 pixels under the cell: a cell whose bottom is
    // at 40 puts it at Y 46.
    plat::TPoint Pos{Cursor.X, R.Bottom + BelowCellPx};
    std::string Comment;
    if (FHost.IsComment(RealCol, Row, Comment)) {
        Hint = Comment;
        Pos = {R.Right, R.Top};
    }

    const std::string Text = FHost.CellText(Col, Row);
    const TTextKind Kind = GetTextKind(Text, FHost.EnableHTML());
    std::string Anchor;
    std::string Title;
    if (Kind == tkHtml && FHost.AnchorHint() && FHost.HintLinkAt(Col, Row, Cursor, Anchor, Title)) {
        std::string LinkHint = Title.empty() ? Anchor : Title;
        // A false answer means the grid is gone, so the method returns without touching anything
        // else.
        if (!FHost.AnchorHint(Row, RealCol, LinkHint))
            return false;
        FHost.SetLastAnchorHint(LinkHint);
        Hint = LinkHint;
        // With the cursor at (100, 50), the link hint shows at (108, 34).
        Pos = {Cursor.X + LinkOffsetPx.X, Cursor.Y + LinkOffsetPx.Y};
    }

    if (FHost.HintShowCells() && IsNormalCell(ACell)) {
        Pos.Y = R.Top;
        Hint = Kind == tkPackedWide || FHost.HTMLHint() ? Text : FHost.CellPlainText(RealCol, Row);
    }
    if (FHost.HintShowLargeText()) {
        const plat::TSize Needed = FHost.CellTextSize(RealCol, Row);
        if (Needed.cx > R.Width() || Needed.cy > R.Height()) {
            Pos.Y = R.Top;
            // Only mini-HTML text loses its tags, and only without HTMLHint; plain and packed wide
            // text are shown as stored.
            const bool AsStored = Kind == tkPackedWide || FHost.HTMLHint() || Kind != tkHtml;
            Hint = AsStored ? Text : FHost.CellPlainText(RealCol, Row);
        }
    }

    // The last row gets no GridHint event while a floating footer shows.
    const bool OnFloatingFooter = Row.Index() == FHost.RowCount() - 1 && FHost.FloatingFooterVisible();
    if (!OnFloatingFooter && !FHost.GridHint(Col, Row, Hint))
        return false;

    const TTextKind HintKind = GetTextKind(Hint, FHost.EnableHTML());
    const bool Rich = HintKind == tkHtml || HintKind == tkPackedWide;
    if (Rich && FHost.UseInternalHintClass()) {
        // The lambda captures the font name by value, so the window can still be created after
        // this call returns.
        Info.HintWindowClass = [FontName](plat::TComponent* AOwner) -> plat::THintWindow* {
            auto* Window = new THTMLHintWindow(AOwner);
            Window->SetGridFontName(FontName);
            return Window;
        };
    } else if (HintKind == tkPackedWide) {
        // The library's own window shows text, not the packed bytes.
        Hint = UnpackWideTextUtf8(Hint);
    }
    Info.HintStr = Hint;
    Info.HintPos = FHost.ClientToScreen(Pos);
    return true;
}

// Neither a fixed line nor a footer row nor a right fixed column.
bool TCellHintBuilder::IsNormalCell(TShownCell ACell) const
{
    const int Col = ACell.Col.Index();
    const int Row = ACell.Row.Index();
    // With 10 columns, 1 of them fixed on the left and 1 fixed on the right, columns 1 through 8
    // count.
    return Col >= FHost.FixedCols() && Row >= FHost.FixedRows() && Col < FHost.ColCount() - FHost.FixedRightCols() &&
           Row < FHost.RowCount() - FHost.FixedFooters();
}

}  // namespace skelda::grid
