/*
 * Stands in for the grid the mouse-movement code drives. FakeInteractionGrid gives it lines and
 * cells, and the movement's settings are public fields that the overrides return. Hover state,
 * cursor and the in-cell scroll bar live in fields, so a later call reads back what an earlier one
 * set. Look, drag, image and event calls go to Log as entries like "Name a,b,c" built by Note.
 * Each event goes through Event, which logs it and returns false when its logged name equals
 * KillOn; that is how a test reports the grid gone after that event.
 */
#pragma once

// The mouse movement's grid: FakeInteractionGrid's lines and cells, the movement's settings as plain
// fields, and every look, drag, image and event call written to the log. Events answer what a
// test sets (Allow, the drag effect) and may report the grid gone.

#include "grid/editing/mouse/TMouseMoveHost.h"
#include "grid/settings/TDragDropSettings.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace skelda::grid::testing {

class FakeMoveGrid : public FakeInteractionGrid<TMouseMoveHost> {
public:
    using FakeInteractionGrid::FakeInteractionGrid;

    // ---- What a test sets ---------------------------------------------------------------------
    bool HoverRowOn = false;
    // Answered by HoverFixedCells; hfNone until a test changes it.
    THoverFixedCells HoverFixed = hfNone;
    bool ListView = false;
    bool SelRectangle = false;
    bool SelResizer = false;
    // EnhMove and UrlShow start true, unlike the other switches.
    bool EnhMove = true;
    bool UrlShow = true;
    bool UnderlineOnHover = false;
    bool ShowSizingHints = false;
    bool Balloon = false;
    bool FooterLastRow = false;
    TDragDropSettings DragDrop;
    // Answered by LeftButtonDown; it starts as if the left button were held.
    bool ButtonDown = true;
    bool DragImage = false;
    bool ArrowsShown = false;
    // Set by ShowMoveButton, and then reported by MoveButtonVisible.
    bool MoveButtonShown = false;
    // Cells with a button over their right 16 pixels; cells whose text is mini-HTML with links
    // 20 pixels wide side by side ("link1", "link2", ...).
    std::set<std::pair<int, int>> Buttons;
    // Cells for which LinkAt reports mini-HTML with links.
    std::set<std::pair<int, int>> HtmlCells;
    // Link titles keyed by anchor name, such as "link1"; LinkAt returns an empty title for an
    // anchor not listed.
    std::map<std::string, std::string> Titles;
    // Answers of the events: whether they allow, the drag loops' effect, and an event after
    // which the grid is gone.
    bool AllowMove = true;
    // Copied into the Allow outputs of ColumnMoving and RowMoving.
    bool AllowMoving = true;
    // Combined with the caller's Allow in OleDrag.
    bool AllowOleDrag = true;
    // Given back as the Effect of both drag-out loops before their event is logged.
    int DragEffect = DragDropCancelled;
    // Whether a move's cells all stayed, none having arrived whole.
    bool GivesUp = true;
    // Copied into AnchorHint's Hint output.
    std::string HintSupplied;
    // Compared with the full logged name, so for anchor events it must include the anchor, as in
    // "AnchorEnter link1".
    std::string KillOn;
    plat::TCursor CursorNow = plat::crDefault;
    std::optional<TShownRow> HoverRowNow;
    std::optional<TShownCell> HoverCellNow;
    // -1 while no link is hovered; SetHoverLink changes it together with HoverCellNow.
    int HoverLinkNow = -1;
    // Scroll-bar cells and their ranges.
    std::map<std::pair<int, int>, TScrollProp> ScrollProps;
    plat::TRect ScrollBarBounds{};
    bool ScrollBarShown = false;

    // ---- Settings -------------------------------------------------------------------------------
    bool HoverRow() const override { return HoverRowOn; }
    THoverFixedCells HoverFixedCells() const override { return HoverFixed; }
    bool ListViewLook() const override { return ListView; }
    bool SelectionRectangle() const override { return SelRectangle; }
    bool SelectionResizer() const override { return SelResizer; }
    bool EnhRowColMove() const override { return EnhMove; }
    bool URLShow() const override { return UrlShow; }
    bool URLUnderlineOnHover() const override { return UnderlineOnHover; }
    bool HintShowSizing() const override { return ShowSizingHints; }
    bool BalloonEnabled() const override { return Balloon; }
    const TDragDropSettings& DragDropSettings() const override { return DragDrop; }
    bool FooterTakesLastRow() const override { return FooterLastRow; }

    // ---- Hover ------------------------------------------------------------------------------------
    std::optional<TShownRow> HoverRowIdx() const override { return HoverRowNow; }
    void SetHoverRowIdx(std::optional<TShownRow> Value) override { HoverRowNow = Value; }
    void SetFixedCellHover(std::optional<TShownCell> ACell) override
    {
        Note("FixedCellHover", ColOf(ACell), RowOf(ACell));
    }
    std::optional<TShownCell> HoverCell() const override { return HoverCellNow; }
    int HoverLink() const override { return HoverLinkNow; }
    void SetHoverLink(std::optional<TShownCell> ACell, int ALink) override
    {
        HoverCellNow = ACell;
        HoverLinkNow = ALink;
        Note("HoverLink", ColOf(ACell), RowOf(ACell), ALink);
    }
    plat::TRect ButtonRect(TShownCol ACol, TShownRow ARow) override
    {
        // A cell without a button gets an empty rect.
        if (!Buttons.count({ACol.Index(), ARow.Index()}))
            return {};
        const plat::TRect R = CellRect(ACol, ARow);
        // The button covers the cell's rightmost 16 pixels at full cell height.
        return {R.Right - 16, R.Top, R.Right, R.Bottom};
    }
    plat::TRect ExpandRect(TRealCol, TShownRow) override { return {}; }
    bool IsOnSizingBorder(int, int) const override { return false; }
    bool IsOnNodeGlyph(TShownCol, TShownRow, int) override { return false; }
    // Only the first 40 pixels of an HTML cell hold links, 20 pixels each. For example, with the
    // cell's Left at 100 and X at 125, Offset is 25, LinkIndex 25/20+1 = 2 and Anchor "link2". At
    // an Offset of 40 or more, Html stays true but no link is set.
    TLinkHit LinkAt(TShownCol ACol, TShownRow ARow, int X, int) override
    {
        TLinkHit Hit;
        Hit.Html = HtmlCells.count({ACol.Index(), ARow.Index()}) > 0;
        const int Offset = X - CellRect(ACol, ARow).Left;
        if (Hit.Html && Offset < 40) {
            Hit.LinkIndex = Offset / 20 + 1;
            Hit.Anchor = "link" + std::to_string(Hit.LinkIndex);
            const auto It = Titles.find(Hit.Anchor);
            Hit.Title = It == Titles.end() ? std::string() : It->second;
        }
        return Hit;
    }

    // ---- The shared in-cell scroll bar ----------------------------------------------------------
    bool HasScrollBar(TRealCol ACol, TShownRow ARow) override
    {
        return ScrollProps.count({ACol.Index(), ARow.Index()}) > 0;
    }
    // std::map::operator[] adds a default TScrollProp for a cell without an entry and returns it.
    TScrollProp ScrollProp(TRealCol ACol, TShownRow ARow) override { return ScrollProps[{ACol.Index(), ARow.Index()}]; }
    plat::TRect CellScrollBarBounds() const override { return ScrollBarBounds; }
    bool CellScrollBarVisible() const override { return ScrollBarShown; }
    // Keeps the bounds and shown state, so CellScrollBarBounds and CellScrollBarVisible report
    // them afterwards.
    void ShowCellScrollBar(TRealCol ACol, TShownRow ARow, const plat::TRect& Bounds, const TScrollProp&) override
    {
        ScrollBarBounds = Bounds;
        ScrollBarShown = true;
        Note("ShowCellScrollBar", ACol.Index(), ARow.Index());
    }
    void HideCellScrollBar() override { ScrollBarShown = false; }

    // ---- Cursor, hints, sizing lines --------------------------------------------------------------
    plat::TCursor Cursor() const override { return CursorNow; }
    void SetCursor(plat::TCursor Value) override { CursorNow = Value; }
    void SetScreenCursor(plat::TCursor Value) override { Note("ScreenCursor", Value); }
    void CancelHint() override { Log.push_back("CancelHint"); }
    void PopBalloon() override { Log.push_back("PopBalloon"); }
    void DrawColSizingLine(int X) override { Note("ColSizingLine", X); }
    void DrawRowSizingLine(int Y) override { Note("RowSizingLine", Y); }
    void ShowSizingHint(const std::string& Text) override { Log.push_back("SizingHint " + Text); }
    void Update() override {}
    void InvalidateCellRange(const plat::TGridRect&) override {}
    // Moves the grid's left column as well as logging it, so later geometry sees the restored
    // column.
    void RestoreLeftCol(TShownCol ACol) override
    {
        SetLeftCol(ACol);
        Note("RestoreLeftCol", ACol.Index());
    }

    // ---- Drags out --------------------------------------------------------------------------------
    bool LeftButtonDown() const override { return ButtonDown; }
    bool HasDragImage() const override { return DragImage; }
    void ShowCellsImage(const plat::TGridRect& Cells, plat::TPoint) override
    {
        Note("CellsImage", Cells.Left, Cells.Top, Cells.Right, Cells.Bottom);
    }
    void ShowHeaderImage(plat::TPoint, int WidthPx, int HeightPx, const std::string& Caption) override
    {
        Note("HeaderImage " + Caption, WidthPx, HeightPx);
    }
    bool StartColumnDragDrop(TRealCol ACol, int, int& Effect) override
    {
        Note("ColumnDragDrop", ACol.Index());
        // The effect is handed back even when the event then reports the grid gone.
        Effect = DragEffect;
        return Event("ColumnDragDrop");
    }
    bool StartCellDragDrop(const std::string& RichText, bool WithCellStream, int& Effect) override
    {
        Log.push_back("CellDragDrop " + RichText + (WithCellStream ? " stream" : ""));
        Effect = DragEffect;
        return Event("CellDragDrop");
    }
    void HideMoveImages() override
    {
        Log.push_back("HideMoveImages");
        // Also drops ArrowsShown, so a test can see the arrows went with the images.
        ArrowsShown = false;
    }
    bool GiveUpMovedCells(bool RemoveRows, bool& GaveUp) override
    {
        // GaveUp is filled before the event, and the event's name tells whether rows or cells were
        // given up.
        GaveUp = GivesUp;
        return Event(RemoveRows ? "GiveUpRows" : "GiveUpCells");
    }

    // ---- Enhanced moves ----------------------------------------------------------------------------
    void PrepareMoveImage(TShownCol ACol, int WidthPx, int HeightPx, const std::string& Caption) override
    {
        Note("ColumnImage " + Caption, ACol.Index(), WidthPx, HeightPx);
    }
    void PrepareMoveImage(TShownRow ARow, int WidthPx, int HeightPx, const std::string& Caption) override
    {
        Note("RowImage " + Caption, ARow.Index(), WidthPx, HeightPx);
    }
    void PlaceMoveImage(plat::TPoint ScreenPt) override { Note("PlaceMoveImage", ScreenPt.X, ScreenPt.Y); }
    bool MoveButtonVisible() const override { return MoveButtonShown; }
    void ShowMoveButton() override
    {
        MoveButtonShown = true;
        Log.push_back("ShowMoveButton");
    }
    void PlaceArrow(TArrowDirection Dir, plat::TPoint ScreenPt) override
    {
        Note("Arrow", static_cast<int>(Dir), ScreenPt.X, ScreenPt.Y);
    }
    void HideArrow(TArrowDirection Dir) override { Note("HideArrow", static_cast<int>(Dir)); }

    // ---- Events -------------------------------------------------------------------------------------
    bool StartBlockFocus() override { return Event("StartBlockFocus"); }
    bool ColumnMove(std::optional<TShownCol> ACol, bool& Allow) override
    {
        Allow = AllowMove;
        return Event("ColumnMove", IndexOrNone(ACol));
    }
    bool RowMove(std::optional<TShownRow> ARow, bool& Allow) override
    {
        Allow = AllowMove;
        return Event("RowMove", IndexOrNone(ARow));
    }
    bool ColumnMoving(std::optional<TShownCol> ACol, bool& Allow) override
    {
        Allow = AllowMoving;
        return Event("ColumnMoving", IndexOrNone(ACol));
    }
    bool RowMoving(std::optional<TShownRow> ARow, bool& Allow) override
    {
        Allow = AllowMoving;
        return Event("RowMoving", IndexOrNone(ARow));
    }
    bool ColumnSizing(std::optional<TShownCol> ACol, int SizePx) override
    {
        return Event("ColumnSizing", IndexOrNone(ACol), SizePx);
    }
    bool RowSizing(std::optional<TShownRow> ARow, int SizePx) override
    {
        return Event("RowSizing", IndexOrNone(ARow), SizePx);
    }
    bool AnchorEnter(TShownRow ARow, TShownCol ACol, const std::string& Anchor) override
    {
        return Event("AnchorEnter " + Anchor, ARow.Index(), ACol.Index());
    }
    bool AnchorExit(TShownRow ARow, TShownCol ACol, const std::string& Anchor) override
    {
        return Event("AnchorExit " + Anchor, ARow.Index(), ACol.Index());
    }
    bool AnchorHint(TShownRow, TShownCol, std::string& Hint) override
    {
        Hint = HintSupplied;
        return Event("AnchorHint");
    }
    bool OleDrag(TShownRow ARow, TRealCol ACol, const std::string&, bool& Allow) override
    {
        // Logs what the caller asked before it is combined with the setting; Allow stays true only
        // when both allow.
        Log.push_back(std::string("OleDrag asked ") + (Allow ? "allowed" : "refused"));
        Allow = Allow && AllowOleDrag;
        return Event("OleDrag", ARow.Index(), ACol.Index());
    }
    bool OleDragStart(TShownRow ARow, TRealCol ACol) override
    {
        return Event("OleDragStart", ARow.Index(), ACol.Index());
    }
    bool OleDragStop(int Effect) override { return Event("OleDragStop", Effect); }
    bool SelectionChanged(const plat::TGridRect& Cells) override
    {
        return Event("SelectionChanged", Cells.Left, Cells.Top, Cells.Right, Cells.Bottom);
    }
    bool InheritedMouseMove(plat::TShiftState, int X, int Y) override
    {
        // Throws before anything is logged, as a failing inherited handler would.
        if (RaiseInLibrary)
            throw std::runtime_error("handler");
        return Event("InheritedMouseMove", X, Y);
    }
    bool RaiseInLibrary = false;

private:
    template <class TLine>
    static int IndexOrNone(const std::optional<TLine>& ALine)
    {
        // -1 stands for "no line" in logged entries.
        return ALine ? ALine->Index() : -1;
    }
    static int ColOf(const std::optional<TShownCell>& ACell) { return ACell ? ACell->Col.Index() : -1; }
    static int RowOf(const std::optional<TShownCell>& ACell) { return ACell ? ACell->Row.Index() : -1; }
    template <typename... TArgs>
    void Note(const std::string& What, TArgs... Args)
    {
        std::string Entry = What;
        // Unused when Note gets no arguments, hence maybe_unused.
        [[maybe_unused]] const char* Sep = " ";
        ((Entry += Sep + std::to_string(Args), Sep = ","), ...);
        Log.push_back(Entry);
    }
    template <typename... TArgs>
    bool Event(const std::string& What, TArgs... Args)
    {
        Note(What, Args...);
        // Logs first, then returns false only for the event named by KillOn, which tells the
        // caller the grid is gone.
        return KillOn != What;
    }
};

}  // namespace skelda::grid::testing
