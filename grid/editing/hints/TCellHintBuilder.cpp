#include "grid/editing/hints/TCellHintBuilder.h"

#include "grid/controls/THTMLHintWindow.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/forms/HintInfo.h"

namespace skelda::grid {

bool TCellHintBuilder::BuildCellHint(plat::THintInfo& Info)
{
    const plat::TPoint Cursor = Info.CursorPos;
    const std::optional<TShownCell> Cell = FHost.MouseToCell(Cursor.X, Cursor.Y);
    const std::string FontName = FHost.GridFontName();
    if (Cell) {
        const int ACol = Cell->Col.Index();
        const int ARow = Cell->Row.Index();
        FHost.SetLastHintPos({ACol, ARow});
        const plat::TRect R = FHost.CellRect(TShownCol(ACol), TShownRow(ARow));
        const int C = FHost.ToReal(TShownCol(ACol)).Index();
        std::string Hint = Info.HintStr;
        plat::TPoint Pos{Cursor.X, R.Bottom + BelowCellPx};
        std::string Comment;
        if (FHost.IsComment(C, ARow, Comment)) {
            Hint = Comment;
            Pos = {R.Right, R.Top};
        }

        const std::string Text = FHost.CellText(TShownCol(ACol), TShownRow(ARow));
        const TTextKind Kind = GetTextKind(Text, FHost.EnableHTML());
        std::string Anchor;
        std::string Title;
        if (Kind == tkHtml && FHost.AnchorHint() && FHost.HintLinkAt(ACol, ARow, Cursor, Anchor, Title)) {
            std::string LinkHint = Title.empty() ? Anchor : Title;
            if (!FHost.AnchorHint(ARow, C, LinkHint))
                return false;
            FHost.SetLastAnchorHint(LinkHint);
            Hint = LinkHint;
            Pos = {Cursor.X + LinkOffsetPx.X, Cursor.Y + LinkOffsetPx.Y};
        }

        const bool NormalCell = ACol >= FHost.FixedCols() && ARow >= FHost.FixedRows() &&
                                ACol < FHost.ColCount() - FHost.FixedRightCols() &&
                                ARow < FHost.RowCount() - FHost.FixedFooters();
        if (FHost.HintShowCells() && NormalCell) {
            Pos.Y = R.Top;
            Hint = Kind == tkPackedWide || FHost.HTMLHint() ? Text : FHost.CellPlainText(C, ARow);
        }
        if (FHost.HintShowLargeText()) {
            const plat::TSize Needed = FHost.CellTextSize(ACol, ARow);
            if (Needed.cx > R.Width() || Needed.cy > R.Height()) {
                Pos.Y = R.Top;
                const bool AsStored = Kind == tkPackedWide || FHost.HTMLHint() || Kind != tkHtml;
                Hint = AsStored ? Text : FHost.CellPlainText(C, ARow);
            }
        }

        const bool OnFloatingFooter = ARow == FHost.RowCount() - 1 && FHost.FloatingFooterVisible();
        if (!OnFloatingFooter && !FHost.GridHint(ACol, ARow, Hint))
            return false;

        const TTextKind HintKind = GetTextKind(Hint, FHost.EnableHTML());
        const bool Rich = HintKind == tkHtml || HintKind == tkPackedWide;
        if (Rich && FHost.UseInternalHintClass()) {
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
    }
    Info.HintColor = FHost.HintColor();
    return true;
}

}  // namespace skelda::grid
