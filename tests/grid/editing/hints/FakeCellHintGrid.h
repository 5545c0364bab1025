/*
 * Every TCellHintHost query is answered from a field, or from a map keyed by the (column, row)
 * index pair. A missing entry gives the neutral answer: no comment, no link, a 10 by 10 text size.
 * The builder's results land in LastHintPos and LastAnchorHint. Each GridHint query is logged, so
 * a test can see whether the owner was asked at all. Owner events run only when a test sets
 * OnAnchorHint or OnGridHint; left unset, they let the hint go on.
 */
#pragma once

// A grid without a window for the cell hints: the hint settings as plain fields, comments,
// needed text sizes and links per cell, and the owner's events as functions a test sets.

#include "grid/editing/hints/TCellHintHost.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace skelda::grid::testing {

class FakeCellHintGrid : public FakeInteractionGrid<TCellHintHost> {
public:
    FakeCellHintGrid() : FakeInteractionGrid<TCellHintHost>(5, 6) {}

    struct TLink {
        std::string Anchor;
        std::string Title;
    };

    bool Html = true;
    bool Anchors = false;
    bool ShowCells = false;
    bool ShowLargeText = false;
    bool HtmlHint = false;
    bool InternalClass = true;
    bool FloatingFooter = false;
    // The hint colour the builder must copy into THintInfo; Build in the hint test checks that it
    // does.
    plat::TColor Color = 0x00E0FFFF;
    std::map<std::pair<int, int>, std::string> Comments;
    std::map<std::pair<int, int>, plat::TSize> Needed;
    std::map<std::pair<int, int>, TLink> Links;
    std::function<bool(int, int, std::string&)> OnAnchorHint;
    std::function<bool(int, int, std::string&)> OnGridHint;
    std::optional<TShownCell> LastHintPos;
    std::string LastAnchorHint;

    bool EnableHTML() const override { return Html; }
    bool AnchorHint() const override { return Anchors; }
    bool HintShowCells() const override { return ShowCells; }
    bool HintShowLargeText() const override { return ShowLargeText; }
    bool HTMLHint() const override { return HtmlHint; }
    bool UseInternalHintClass() const override { return InternalClass; }
    plat::TColor HintColor() const override { return Color; }
    bool FloatingFooterVisible() const override { return FloatingFooter; }
    std::string GridFontName() const override { return "DejaVu Sans Mono"; }

    // Comment is left as it was when the cell has none, and the result tells whether one was
    // found.
    bool IsComment(TRealCol ACol, TShownRow ARow, std::string& Comment) const override
    {
        const auto It = Comments.find({ACol.Index(), ARow.Index()});
        if (It != Comments.end())
            Comment = It->second;
        return It != Comments.end();
    }
    // Tags go as GetCellPlainText takes them away; enough for the texts the tests use.
    std::string CellPlainText(TRealCol ACol, TShownRow ARow) override
    {
        std::string Plain;
        bool InTag = false;
        // The text is read at the shown column for the given real column, since Texts is keyed by
        // shown column. Everything from a '<' to the next '>' is dropped, so "<b>MUF</b> 14 MHz"
        // gives "MUF 14 MHz".
        for (char Ch : CellText(ToShown(ACol), ARow)) {
            if (Ch == '<')
                InTag = true;
            else if (Ch == '>')
                InTag = false;
            else if (!InTag)
                Plain += Ch;
        }
        return Plain;
    }
    plat::TSize CellTextSize(TRealCol ACol, TShownRow ARow) override
    {
        const auto It = Needed.find({ACol.Index(), ARow.Index()});
        // A cell without an entry needs 10 by 10, well inside the 64 by 20 of cell (1, 1), so its
        // text never counts as cut.
        return It == Needed.end() ? plat::TSize{10, 10} : It->second;
    }
    // Links are keyed by shown column and the point is ignored, so any cursor in a cell with a
    // link finds it.
    bool HintLinkAt(TShownCol ACol, TShownRow ARow, plat::TPoint, std::string& Anchor, std::string& Title) override
    {
        const auto It = Links.find({ACol.Index(), ARow.Index()});
        if (It == Links.end())
            return false;
        Anchor = It->second.Anchor;
        Title = It->second.Title;
        return true;
    }
    void SetLastHintPos(TShownCell ACell) override { LastHintPos = ACell; }
    void SetLastAnchorHint(const std::string& Hint) override { LastAnchorHint = Hint; }
    // Takes the row before the column. An unset event returns true so the hint goes on, while an
    // event that returns false has that result passed back.
    bool AnchorHint(TShownRow ARow, TRealCol ACol, std::string& Hint) override
    {
        return !OnAnchorHint || OnAnchorHint(ARow.Index(), ACol.Index(), Hint);
    }
    bool GridHint(TShownCol ACol, TShownRow ARow, std::string& Hint) override
    {
        // The call is logged before the event runs, so it still shows when the event ends the
        // hint.
        Log.push_back("GridHint " + std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index()));
        return !OnGridHint || OnGridHint(ACol.Index(), ARow.Index(), Hint);
    }
};

}  // namespace skelda::grid::testing
