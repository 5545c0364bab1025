// The grid's events relayed as the drop-down's, the column defaults of the cells' look, the
// balloons, and what an opening takes over from the drop-down.

#include "foundation/TVezHintInfo.h"
#include "grid/settings/TBalloonSettings.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/testing/Screenshot.h"
#include "tests/grid/griddropdown/GridDropDownFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <functional>
#include <memory>
#include <string>

using namespace plat;

namespace skelda::grid::testing {
namespace {

using TDropDown = TCustomVezGridDropDown;

class GridDropDownRelayTest : public GridDropDownFixture {
protected:
    // Three items, on rows 1 to 3 of the opened grid.
    GridDropDownRelayTest() { SetItems({"Alpha", "Bravo", "Charlie"}); }

    // Fires the grid's event GridEvent (when the opening connected one) with Args and tells who
    // the drop-down's event DropDownEvent saw as Sender: "grid", "drop-down", or "silent" when it
    // did not fire.
    template <typename DropDownEvent, typename GridEvent, typename GridClass, typename... Args>
    std::string Relay(DropDownEvent TDropDown::*DropDownHandler, GridEvent GridClass::*GridHandler, Args&&... args)
    {
        // Stays "silent" when the drop-down's handler is never called.
        std::string seen = "silent";
        // A generic lambda ignores every argument after Sender, so one lambda fits each event's
        // signature. It is set after the opening, so it only shows whether the grid's handler
        // forwards to it.
        dropDown->*DropDownHandler = [this, &seen](TObject* Sender, auto&&...) {
            seen = Sender == dropDown ? "drop-down" : Sender == &Grid() ? "grid" : "another";
        };
        // The grid's handler exists only if the opening connected it. The args are passed as
        // lvalues, so reference parameters bind to the test's own variables.
        if (const auto& handler = Grid().*GridHandler)
            handler(&Grid(), args...);
        // Clears the handler so it cannot answer for the next row of the table.
        dropDown->*DropDownHandler = nullptr;
        return seen;
    }
};

TEST_F(GridDropDownRelayTest, EachGridEventIsRelayedOrSilentAsItsRowSays)
{
    // The popup is opened before any drop-down handler is assigned. What the grid has connected is
    // therefore fixed by the opening alone.
    dropDown->SetItemIndex(0);
    Open();
    // Named variables let events with reference parameters, such as flags, texts and brushes, be
    // fired with real objects.
    int n = 0;
    bool flag = true;
    std::string text = "x";
    TBrush brush;
    TFont font;
    TColor color = clNone;
    grid::TVAlignment vAlign = grid::vtaTop;
    TAlignment hAlign = taLeftJustify;
    grid::TCellGradientDirection direction = grid::GradientVertical;
    grid::TEditorType editor = grid::edNormal;
    grid::TSortStyle sortStyle = grid::ssAutomatic;
    foundation::TVezHintInfo hint;
    unsigned key = VK_F5;
    char32_t ch = U'q';

    const struct {
        const char* Event;
        std::function<std::string()> Fire;
        const char* Expected;
    } rows[] = {
        {"AnchorClick", [&] { return Relay(&TDropDown::OnGridAnchorClick, &TVezColGrid::OnAnchorClick, 1, 0, text, flag); }, "grid"},
        {"AnchorEnter", [&] { return Relay(&TDropDown::OnGridAnchorEnter, &TVezColGrid::OnAnchorEnter, 1, 0, text); }, "grid"},
        {"AnchorExit", [&] { return Relay(&TDropDown::OnGridAnchorExit, &TVezColGrid::OnAnchorExit, 1, 0, text); }, "grid"},
        {"AnchorHint", [&] { return Relay(&TDropDown::OnGridAnchorHint, &TVezColGrid::OnAnchorHint, 1, 0, text); }, "grid"},
        {"ButtonClick", [&] { return Relay(&TDropDown::OnGridButtonClick, &TVezColGrid::OnButtonClick, 0, 1); }, "grid"},
        {"CanSort", [&] { return Relay(&TDropDown::OnGridCanSort, &TVezColGrid::OnCanSort, 0, flag); }, "silent"},
        {"ClickSort", [&] { return Relay(&TDropDown::OnGridClickSort, &TVezColGrid::OnClickSort, 0); }, "silent"},
        {"CustomCompare", [&] { return Relay(&TDropDown::OnGridCustomCompare, &TVezColGrid::OnCustomCompare, text, text, n); }, "silent"},
        {"RawCompare", [&] { return Relay(&TDropDown::OnGridRawCompare, &TVezColGrid::OnRawCompare, 0, 1, 2, n); }, "silent"},
        {"ColumnSize", [&] { return Relay(&TDropDown::OnGridColumnSize, &TVezColGrid::OnColumnSize, 0, flag); }, "grid"},
        {"ColumnSizing", [&] { return Relay(&TDropDown::OnGridColumnSizing, &TVezColGrid::OnColumnSizing, 0, 10); }, "grid"},
        {"EndColumnSize", [&] { return Relay(&TDropDown::OnGridEndColumnSize, &TVezColGrid::OnEndColumnSize, 0); }, "grid"},
        {"RowSize", [&] { return Relay(&TDropDown::OnGridRowSize, &TVezColGrid::OnRowSize, 1, flag); }, "grid"},
        {"RowSizing", [&] { return Relay(&TDropDown::OnGridRowSizing, &TVezColGrid::OnRowSizing, 1, 10); }, "grid"},
        {"EndRowSize", [&] { return Relay(&TDropDown::OnGridEndRowSize, &TVezColGrid::OnEndRowSize, 1); }, "grid"},
        {"RowMove", [&] { return Relay(&TDropDown::OnGridRowMove, &TVezColGrid::OnRowMove, 1, flag); }, "grid"},
        {"RowMoving", [&] { return Relay(&TDropDown::OnGridRowMoving, &TVezColGrid::OnRowMoving, 1, flag); }, "grid"},
        {"RowMoved", [&] { return Relay(&TDropDown::OnGridRowMoved, &TVezColGrid::OnRowMoved, 1, 2); }, "grid"},
        {"ColumnMove", [&] { return Relay(&TDropDown::OnGridColumnMove, &TVezColGrid::OnColumnMove, 0, flag); }, "grid"},
        {"ColumnMoving", [&] { return Relay(&TDropDown::OnGridColumnMoving, &TVezColGrid::OnColumnMoving, 0, flag); }, "grid"},
        {"ColumnMoved", [&] { return Relay(&TDropDown::OnGridColumnMoved, &TVezColGrid::OnColumnMoved, 0, 1); }, "grid"},
        // Assigned only after the opening: not connected until the next one.
        {"CustomCellDraw", [&] { return Relay(&TDropDown::OnGridCustomCellDraw, &TVezColGrid::OnCustomCellDraw, Grid().Canvas(), 0, 1, TGridDrawState{}, TRect{}, false); }, "silent"},
        {"CustomCellBkgDraw", [&] { return Relay(&TDropDown::OnGridCustomCellBkgDraw, &TVezColGrid::OnCustomCellBkgDraw, Grid().Canvas(), 0, 1, TGridDrawState{}, TRect{}, false); }, "silent"},
        {"CellBalloon", [&] { return Relay(&TDropDown::OnGridCellBalloon, &TVezColGrid::OnCellBalloon, 0, 1, text, text, n); }, "grid"},
        {"GetAlignment", [&] { return Relay(&TDropDown::OnGridGetAlignment, &TVezColGrid::OnGetAlignment, 1, 0, hAlign, vAlign); }, "grid"},
        {"GetCellColor", [&] { return Relay(&TDropDown::OnGridGetCellColor, &TVezColGrid::OnGetCellColor, 1, 0, TGridDrawState{}, brush, font); }, "grid"},
        {"GetCellGradient", [&] { return Relay(&TDropDown::OnGridGetCellGradient, &TVezColGrid::OnGetCellGradient, 1, 0, color, color, color, color, direction); }, "grid"},
        {"GetFloatFormat", [&] { return Relay(&TDropDown::OnGridGetFloatFormat, &TVezColGrid::OnGetFloatFormat, 0, 1, flag, text); }, "grid"},
        {"GetEditorType", [&] { return Relay(&TDropDown::OnGridGetEditorType, &TVezColGrid::OnGetEditorType, 0, 1, editor); }, "grid"},
        {"GetEditorProp", [&] { return Relay(&TDropDown::OnGridGetEditorProp, &TVezColGrid::OnGetEditorPropInt, 1, 0); }, "grid"},
        {"CanEditCell", [&] { return Relay(&TDropDown::OnGridCanEditCell, &TVezColGrid::OnCanEditCell, 1, 0, flag); }, "grid"},
        {"EllipsClick", [&] { return Relay(&TDropDown::OnGridEllipsClick, &TVezColGrid::OnEllipsClick, 0, 1, text); }, "grid"},
        {"GetDiplText", [&] { return Relay(&TDropDown::OnGridGetDiplText, &TVezColGrid::OnGetDisplText, 0, 1, text); }, "grid"},
        {"GetFormat", [&] { return Relay(&TDropDown::OnGridGetFormat, &TVezColGrid::OnGetFormat, 0, sortStyle, text, text); }, "grid"},
        {"Hint", [&] { return Relay(&TDropDown::OnGridHint, &TVezColGrid::OnGridHint, 1, 0, text); }, "grid"},
        {"OfficeHint", [&] { return Relay(&TDropDown::OnGridOfficeHint, &TVezColGrid::OnOfficeHint, 0, 1, hint); }, "grid"},
        {"MouseMove", [&] { return Relay(&TDropDown::OnGridMouseMove, &TVezColGrid::OnMouseMove, TShiftState{}, 5, 5); }, "grid"},
        {"MouseDown", [&] { return Relay(&TDropDown::OnGridMouseDown, &TVezColGrid::OnMouseDown, mbRight, TShiftState{}, 5, 5); }, "grid"},
        {"MouseUp", [&] { return Relay(&TDropDown::OnGridMouseUp, &TVezColGrid::OnMouseUp, mbRight, TShiftState{}, 5, 5); }, "grid"},
        // The open popup hands the grid's keys to the drop-down, which tells them as its own.
        {"KeyDown", [&] { return Relay(&TDropDown::OnGridKeyDown, &TVezColGrid::OnKeyDown, key, TShiftState{}); }, "drop-down"},
        {"KeyUp", [&] { return Relay(&TDropDown::OnGridKeyUp, &TVezColGrid::OnKeyUp, key, TShiftState{}); }, "drop-down"},
        {"KeyPress", [&] { return Relay(&TDropDown::OnGridKeyPress, &TVezColGrid::OnKeyPress, ch); }, "drop-down"},
        {"RightClickCell", [&] { return Relay(&TDropDown::OnGridRightClickCell, &TVezColGrid::OnRightClickCell, 1, 0); }, "grid"},
        {"ScrollHint", [&] { return Relay(&TDropDown::OnGridScrollHint, &TVezColGrid::OnScrollHint, 1, text); }, "grid"},
        {"TopLeftChanged", [&] { return Relay(&TDropDown::OnGridTopLeftChanged, &TVezColGrid::OnTopLeftChanged); }, "drop-down"},
        {"SearchEditChange", [&] { return Relay(&TDropDown::OnGridSearchEditChange, &TVezColGrid::OnSearchEditChange, text, flag); }, "grid"},
        {"SpinClick", [&] { return Relay(&TDropDown::OnGridSpinClick, &TVezColGrid::OnSpinClick, 0, 1, 2, true); }, "silent"},
        {"AutoAddRow", [&] { return Relay(&TDropDown::OnGridAutoAddRow, &TVezColGrid::OnAutoAddRow, 1); }, "grid"},
        {"InsertRow", [&] { return Relay(&TDropDown::OnGridInsertRow, &TVezColGrid::OnAutoInsertRow, 1); }, "grid"},
        {"InsertCol", [&] { return Relay(&TDropDown::OnGridInsertCol, &TVezColGrid::OnAutoInsertCol, 1); }, "grid"},
        {"DeleteRow", [&] { return Relay(&TDropDown::OnGridDeleteRow, &TVezColGrid::OnAutoDeleteRow, 1); }, "grid"},
        {"CanAddRow", [&] { return Relay(&TDropDown::OnGridCanAddRow, &TVezColGrid::OnCanAddRow, flag); }, "grid"},
        {"CanInsertRow", [&] { return Relay(&TDropDown::OnGridCanInsertRow, &TVezColGrid::OnCanInsertRow, 1, flag); }, "grid"},
        {"CanDeleteRow", [&] { return Relay(&TDropDown::OnGridCanDeleteRow, &TVezColGrid::OnCanDeleteRow, 1, flag); }, "grid"},
        {"CheckBoxClick", [&] { return Relay(&TDropDown::OnGridCheckBoxClick, &TVezColGrid::OnCheckBoxClick, 0, 1, true); }, "grid"},
    };
    // Each row fires one event and compares who the drop-down saw as Sender.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Event);
        EXPECT_EQ(row.Fire(), row.Expected);
        // Firing an event must not close the popup. ASSERT stops the loop, because every later row
        // needs it open.
        ASSERT_TRUE(dropDown->GetDroppedDown());
    }
}

TEST_F(GridDropDownRelayTest, CellDrawingIsConnectedWhenAssignedAsThePopupOpens)
{
    int draws = 0;
    dropDown->OnGridCustomCellDraw = [&](TObject* Sender, TCanvas&, int, int, TGridDrawState, TRect, bool) {
        // A wrong Sender adds 1000, so it cannot pass as a correct call.
        draws += Sender == &Grid() ? 1 : 1000;
    };
    Open();
    // Connected because the drop-down's handler was assigned before Open.
    ASSERT_TRUE(Grid().OnCustomCellDraw);
    Grid().OnCustomCellDraw(&Grid(), Grid().Canvas(), 0, 1, {}, {}, false);
    EXPECT_EQ(draws, 1);
    Press(VK_ESCAPE);

    // Taken away before the next opening: no longer connected.
    dropDown->OnGridCustomCellDraw = nullptr;
    Open();
    EXPECT_FALSE(Grid().OnCustomCellDraw);
}

TEST_F(GridDropDownRelayTest, CellsStartFromTheirColumnsColourAndAlignment)
{
    dropDown->GetColumns().GetItem(1).SetColor(0xE0FFFF);
    dropDown->GetColumns().GetItem(1).SetAlignment(taRightJustify);
    Open();

    TBrush brush;
    TFont font;
    TAlignment hAlign = taLeftJustify;
    grid::TVAlignment vAlign = grid::vtaCenter;
    // The drop-down's handler signature below puts the column third, so (2, 1) is row 2, column 1.
    // The brush and alignment start from column 1's settings.
    Grid().OnGetCellColor(&Grid(), 2, 1, {}, brush, font);
    Grid().OnGetAlignment(&Grid(), 2, 1, hAlign, vAlign);
    EXPECT_EQ(brush.GetColor(), static_cast<TColor>(0xE0FFFF));
    EXPECT_EQ(hAlign, taRightJustify);
    // A column the drop-down does not describe keeps what the grid brought.
    brush.SetColor(clRed);
    // Column 5 lies beyond the two described columns, so the red the caller set survives.
    Grid().OnGetCellColor(&Grid(), 2, 5, {}, brush, font);
    EXPECT_EQ(brush.GetColor(), clRed);

    // The application's event starts from the column's values and has the last word.
    dropDown->OnGridGetCellColor = [](TObject*, int, int ACol, TGridDrawState, TBrush& ABrush, TFont&) {
        EXPECT_EQ(ABrush.GetColor(), static_cast<TColor>(0xE0FFFF));
        if (ACol == 1)
            ABrush.SetColor(clYellow);
    };
    Grid().OnGetCellColor(&Grid(), 2, 1, {}, brush, font);
    EXPECT_EQ(brush.GetColor(), clYellow);
    dropDown->OnGridGetCellColor = nullptr;

    // Painted: a cell of column 1 off the current row shows the colour beside its text.
    const QImage image = plat::testing::Screenshot(Grid());
    // Column 1 is right-aligned, so 4 pixels in from the cell's left edge, at mid-height, the
    // background shows rather than text.
    const TRect cell = Grid().CellRect(1, 2);
    // TColor keeps red in the lowest byte, so 0xE0FFFF reads back as red FF, green FF, blue E0.
    EXPECT_EQ(QColor(image.pixel(cell.Left + 4, (cell.Top + cell.Bottom) / 2)), QColor(0xFF, 0xFF, 0xE0));
}

TEST_F(GridDropDownRelayTest, TheGridsBalloonsAreSwitchedOffAndOnOncePerOpening)
{
    int switches = 0;
    int moves = 0;
    Grid().Balloon().SetEnable(true);
    // The grid's own handler is kept and called from the counting one, so the grid still reacts to
    // the switch.
    const auto gridsOwn = Grid().Balloon().OnEnableChange;
    Grid().Balloon().OnEnableChange = [&](TObject* Sender) {
        ++switches;
        if (gridsOwn)
            gridsOwn(Sender);
    };
    // A wrong Sender adds 1000, so a bad relay cannot hide in the count.
    dropDown->OnGridMouseMove = [&](TObject* Sender, TShiftState, int, int) { moves += Sender == &Grid() ? 1 : 1000; };

    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        Open();
        ui.Simulator().MouseMove(Grid(), CellCentre(0, 1));
        ui.Simulator().MouseMove(Grid(), CellCentre(0, 2));
        // Each opening switches the balloons twice, off and back on, and the counts build up: 2
        // after the first opening, 4 after the second. Moves likewise add two per opening.
        EXPECT_EQ(switches, 2 * opening);
        EXPECT_EQ(moves, 2 * opening);
        // The pair of switches ends with balloons enabled while the popup is open.
        EXPECT_TRUE(Grid().Balloon().GetEnable());
        Press(VK_ESCAPE);
    }

    // Balloons that are off stay off.
    Grid().Balloon().SetEnable(false);
    switches = 0;
    Open();
    ui.Simulator().MouseMove(Grid(), CellCentre(0, 1));
    // Balloons that start disabled are never toggled, so no switch is counted.
    EXPECT_EQ(switches, 0);
    EXPECT_FALSE(Grid().Balloon().GetEnable());
}

// Items of a class of the application's own.
class TTaggedItem : public TDropDownItem {
public:
    // The overridden name lets the tests see which class made each item.
    std::string ClassName() const override { return "TTaggedItem"; }
};

class TTaggedItems : public TDropDownItems {
public:
    using TDropDownItems::TDropDownItems;
    // The item class is a factory function that builds a TTaggedItem for each new item.
    TDropDownItemClass GetItemClass() const override
    {
        return []() -> std::unique_ptr<TDropDownItem> { return std::make_unique<TTaggedItem>(); };
    }
};

class TTaggedDropDown : public TCustomVezGridDropDown {
public:
    using TCustomVezGridDropDown::TCustomVezGridDropDown;

protected:
    // The drop-down passes itself as AOwner, which the test checks through GetOwner.
    std::unique_ptr<TDropDownItems> CreateItems(TPersistent* AOwner) override
    {
        return std::make_unique<TTaggedItems>(AOwner);
    }
};

TEST(GridDropDownItemsTest, ADescendantsItemClassMakesEveryItem)
{
    // Stands alone without the fixture, so it needs its own UI environment.
    plat::testing::UiTestEnvironment ui;
    auto* form = new TForm(Application);
    TTaggedDropDown* dropDown = dropdowns::CreateDropDown<TTaggedDropDown>(form);
    TDropDownItem& added = dropDown->GetItems().Add();
    added.Text().Add("Alpha");
    EXPECT_EQ(added.ClassName(), "TTaggedItem");
    EXPECT_EQ(dropDown->GetItems().GetOwner(), dropDown);

    // Assign copies into an owner-less collection of the same class. The copy's items are built by
    // its factory and carry the text over.
    TTaggedItems copy;
    copy.Assign(dropDown->GetItems());
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.GetItem(0).ClassName(), "TTaggedItem");
    EXPECT_EQ(copy.GetItem(0).Line(0), "Alpha");
    delete form;
}

TEST_F(GridDropDownRelayTest, ConstructionGivesTheDocumentedDefaults)
{
    auto* fresh = dropdowns::CreateDropDown<TCustomVezGridDropDown>(form);
    EXPECT_EQ(fresh->GetVersion(), "6.0.1.0");
    EXPECT_EQ(fresh->GetItemIndex(), -1);
    EXPECT_TRUE(fresh->GetUseItems());
    EXPECT_EQ(fresh->GetStyle(), dsDropDown);
    EXPECT_TRUE(fresh->GetEditorEnabled());
    EXPECT_EQ(fresh->GetLookupMethod(), lmLookup);
    EXPECT_EQ(fresh->GetSorting(), gsNone);
    EXPECT_EQ(fresh->GetHeaderHeight(), 25);
    EXPECT_EQ(fresh->GetHeaderColor(), static_cast<TColor>(0xFFFFFF));
    EXPECT_EQ(fresh->GetHeaderColorTo(), static_cast<TColor>(0x808080));
    EXPECT_EQ(fresh->GetLineColor(), static_cast<TColor>(0xF1EDEB));
    EXPECT_EQ(fresh->GetFixedLineColor(), static_cast<TColor>(0xD1BBA4));
    EXPECT_EQ(fresh->GetDropDownRowHeight(), 22);
    EXPECT_EQ(fresh->GetDropDownHeight(), 200);
    EXPECT_EQ(fresh->GetHoverRowColor(), clInfoBk);
    EXPECT_EQ(fresh->Navigation().GetHomeEndKey(), grid::heFirstLastRow);
    EXPECT_TRUE(fresh->GetRowSelect());
    EXPECT_TRUE(fresh->GetAutoSizeColumns());
    EXPECT_EQ(fresh->GetColumns().Count(), 0);
    // The grid exists from construction on, before any opening.
    ASSERT_NE(fresh->GetGrid(), nullptr);
    EXPECT_TRUE(fresh->GetGrid()->GetFixedRowAlways());
    EXPECT_EQ(fresh->GetGrid()->GetFixedRows(), 1);
    EXPECT_EQ(fresh->GetGrid()->Navigation().GetHomeEndKey(), grid::heFirstLastRow);

    // Switching the fixture's drop-down to list style disables its editor.
    dropDown->SetStyle(dsDropDownList);
    EXPECT_FALSE(dropDown->GetEditorEnabled());
}

TEST_F(GridDropDownRelayTest, ItemsFilledAsThePopupOpensSizeThatOpening)
{
    const std::string longText = "A much longer lookup text than a column holds";
    // Starting empty means OnBeforeDropDown fills the items on the first opening only.
    dropDown->GetItems().Clear();
    // Column 0 sizes itself to its text. Column 1 wraps inside a fixed 40 pixels, and the columns
    // do not stretch with the popup.
    dropDown->GetColumns().GetItem(0).SetAutoSize(true);
    dropDown->GetColumns().GetItem(1).SetWordwrap(true);
    dropDown->GetColumns().GetItem(1).SetWidth(40);
    dropDown->SetColumnSizeWithDropDown(false);
    dropDown->OnBeforeDropDown = [&](TObject*) {
        // The guard adds nothing on later openings, so the second opening must reach the same
        // sizes without new items.
        if (dropDown->GetItems().Count() == 0)
            AddItem({longText, "words that wrap in a narrow column"});
    };

    Open();
    const int firstWidth = Grid().GetColWidths(0);
    const int firstHeight = Grid().GetRowHeights(1);
    // The width is only wider than the long text if autosizing ran after the handler added the
    // item.
    EXPECT_GT(firstWidth, Grid().Canvas().TextWidth(longText));
    // The default row height is 22, so more than 24 shows that wrapping gave row 1 extra lines.
    EXPECT_GT(firstHeight, 24);
    Press(VK_ESCAPE);

    Open();
    // The second opening keeps the column width and row height the first one reached.
    EXPECT_EQ(Grid().GetColWidths(0), firstWidth);
    EXPECT_EQ(Grid().GetRowHeights(1), firstHeight);
}

}  // namespace
}  // namespace skelda::grid::testing
