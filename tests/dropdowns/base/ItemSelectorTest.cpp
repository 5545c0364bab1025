// The item selector's selection, hot item, looks, scrolling and lookup.

#include "ItemSelectorFixture.h"

#include "dropdowns/base/TItemAppearance.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/ScrollBarCodes.h"
#include "platform/core/Exception.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/TRecordingCanvas.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

#include <algorithm>

namespace skelda::dropdowns::testing {
namespace {

using ::testing::ElementsAre;

// Adds two helpers to ItemSelectorFixture, which supplies the selector, its panel, the form, the
// event log and the list of drawn items.
class ItemSelectorTest : public ItemSelectorFixture {
protected:
    // The centre of an item, in the panel's coordinates.
    plat::TPoint Centre(int Index) const
    {
        // Integer halves of the item's rectangle: a rectangle 0, 0, 22, 22 gives (11, 11), which
        // lies inside the item whatever its size.
        const plat::TRect r = Panel().GetItemRect(Index);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    void LogSelections()
    {
        // Replaces OnItemSelect so each event logs the index current at that moment, or "wrong
        // sender" if the event comes from anything but the selector. The tests call this after
        // their setup, so earlier selections are not logged.
        selector->OnItemSelect = [this](plat::TObject* Sender) {
            log.Add(Sender == selector ? "select " + std::to_string(selector->GetItemIndex()) : "wrong sender");
        };
    }
};

TEST_F(ItemSelectorTest, PanelNeedsASelectorAsOwner)
{
    // Creating a panel owned by the form must throw. The fixture's panel, built with the selector
    // as owner, reports the selector both as parent and through VezItemSelector.
    try {
        new TCustomItemSelector(form);
        FAIL() << "no exception";
    } catch (const plat::Exception& e) {
        EXPECT_EQ(e.Message(), "Invalid parent");
    }
    EXPECT_EQ(Panel().GetParent(), selector);
    EXPECT_EQ(&Panel().VezItemSelector(), selector);
}

TEST_F(ItemSelectorTest, SelectionMovesAndStopsInFrontOfDisabledItems)
{
    AddSwatches(5);
    selector->GetItems().GetItem(3).SetEnabled(false);
    LogSelections();

    // Starting from none (-1), three steps land on 0, 1 and 2, each logged once.
    selector->SelectNext();
    selector->SelectNext();
    selector->SelectNext();
    EXPECT_EQ(selector->GetItemIndex(), 2);
    // The next step would land on the disabled item 3, so the index stays at 2 and nothing is
    // logged.
    selector->SelectNext();
    EXPECT_EQ(selector->GetItemIndex(), 2) << "stops in front of the disabled item";
    selector->SetItemIndex(3);
    EXPECT_EQ(selector->GetItemIndex(), 2);
    // SelectLast reaches 4 even though the disabled item lies in between, but SelectPrevious from
    // 4 would land on 3 and so does nothing.
    selector->SelectLast();
    EXPECT_EQ(selector->GetItemIndex(), 4);
    selector->SelectPrevious();
    EXPECT_EQ(selector->GetItemIndex(), 4);
    // SelectPrevious at the first item stays at 0; the log shows that only real moves fire
    // OnItemSelect.
    selector->SelectFirst();
    selector->SelectPrevious();
    EXPECT_EQ(selector->GetItemIndex(), 0);
    EXPECT_THAT(log.Entries(), ElementsAre("select 0", "select 1", "select 2", "select 4", "select 0"));

    // The hot item follows the same rules. From -1 the first three HotNext calls reach 0, 1 and 2,
    // the fourth stops in front of item 3, and a direct SetItemHot(3) is refused.
    Panel().HotNext();
    Panel().HotNext();
    Panel().HotNext();
    Panel().HotNext();
    EXPECT_EQ(selector->GetItemHot(), 2);
    Panel().SetItemHot(3);
    EXPECT_EQ(selector->GetItemHot(), 2);
    Panel().HotPrevious();
    EXPECT_EQ(selector->GetItemHot(), 1);
}

TEST_F(ItemSelectorTest, AnIndexPastTheItemsIsIgnored)
{
    AddSwatches(3);
    selector->SetItemIndex(1);
    LogSelections();
    // Indices equal to the item count or beyond it leave the selection at 1 and fire nothing.
    for (int index : {3, 4, 1000}) {
        selector->SetItemIndex(index);
        EXPECT_EQ(selector->GetItemIndex(), 1) << index;
    }
    EXPECT_TRUE(log.Entries().empty());
    selector->SetItemIndex(1);
    selector->SetItemIndex(-1);
    EXPECT_EQ(selector->GetItemIndex(), -1);
    EXPECT_THAT(log.Entries(), ElementsAre("select 1")) << "the same item again tells again; none tells nothing";
}

TEST_F(ItemSelectorTest, TheMouseSelectsAndMakesItemsHot)
{
    // Three columns and nine items make a 3 x 3 grid. Item 8, the last, is disabled, and item 4,
    // the centre, carries a hint.
    selector->SetColumns(3);
    AddSwatches(9);
    selector->GetItems().GetItem(8).SetEnabled(false);
    selector->GetItems().GetItem(4).SetHint("Forty");
    LogSelections();
    form->Show();

    ui.Simulator().MouseMove(Panel(), Centre(1));
    EXPECT_EQ(selector->GetItemHot(), 1);
    ui.Simulator().MouseMove(Panel(), Centre(4));
    EXPECT_EQ(selector->GetItemHot(), 4);
    // Hovering an item puts that item's hint on the panel.
    EXPECT_EQ(Panel().GetHint(), "Forty");
    ui.Simulator().MouseMove(Panel(), Centre(8));
    EXPECT_EQ(selector->GetItemHot(), -1) << "a disabled item is never hot";

    ClickAt(Panel(), Centre(5));
    EXPECT_EQ(selector->GetItemIndex(), 5);
    // A click on the disabled item changes nothing and logs nothing.
    ClickAt(Panel(), Centre(8));
    EXPECT_EQ(selector->GetItemIndex(), 5);
    ui.Clock().Advance(1000);
    // The right button selects as well.
    ui.Simulator().Click(Panel(), Centre(2), plat::mbRight);
    EXPECT_EQ(selector->GetItemIndex(), 2);
    EXPECT_THAT(log.Entries(), ElementsAre("select 5", "select 2"));

    ui.Simulator().MouseMove(Panel(), Centre(0));
    // Leaving the panel clears the hot item, even though the cursor was last over an enabled one.
    ui.Simulator().Leave(Panel());
    EXPECT_EQ(selector->GetItemHot(), -1);
}

TEST_F(ItemSelectorTest, AHoverRepaintsTheTwoItemsConcerned)
{
    selector->SetColumns(3);
    AddSwatches(9);
    form->Show();
    ui.Simulator().MouseMove(Panel(), Centre(0));
    // Pending paints are flushed before logging starts, so only repaints caused by the later moves
    // are recorded.
    QCoreApplication::processEvents();
    LogDrawnItems();

    // The window system paints what was invalidated when it gets to it.
    ui.Simulator().MouseMove(Panel(), Centre(4));
    QCoreApplication::processEvents();
    EXPECT_THAT(drawn, ElementsAre(0, 4)) << "diagonal neighbours, not the two items beside them";
    drawn.clear();
    // Three pixels off the centre is still inside item 4, so the hot item does not change.
    ui.Simulator().MouseMove(Panel(), {Centre(4).X + 3, Centre(4).Y + 3});
    QCoreApplication::processEvents();
    EXPECT_TRUE(drawn.empty()) << "moving inside an item repaints nothing";
    // Only the newly selected item is redrawn; the previous selection was none.
    selector->SetItemIndex(8);
    QCoreApplication::processEvents();
    EXPECT_THAT(drawn, ElementsAre(8));
}

TEST_F(ItemSelectorTest, PaintingDrawsOnlyTheItemsInView)
{
    // With 1000 items only the visible rows are drawn. With the 150 pixel view and 22 pixel items
    // taken from the fixture, 150 / 22 = 6, so item 6 is the last one drawn from the top.
    AddSwatches(1000);
    form->Show();
    LogDrawnItems();
    plat::testing::Screenshot(*selector);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(*std::max_element(drawn.begin(), drawn.end()), 150 / 22);

    // Selecting 500 scrolls it to the bottom of the view, so the items drawn run from at least 500
    // - 6 = 494 up to 500.
    selector->SetItemIndex(500);
    drawn.clear();
    plat::testing::Screenshot(*selector);
    ASSERT_FALSE(drawn.empty());
    EXPECT_GE(*std::min_element(drawn.begin(), drawn.end()), 500 - 150 / 22);
    EXPECT_EQ(*std::max_element(drawn.begin(), drawn.end()), 500);
}

TEST_F(ItemSelectorTest, HotAndSelectedLooks)
{
    constexpr plat::TColor kHot = 0x00FF00, kSelected = 0x0000FF, kBorder = 0x800000;
    constexpr plat::TColor kHotText = 0x00AA00, kSelectedText = 0x0000AA;
    TItemAppearance& look = selector->GetItemAppearance();
    // The custom style with clNone as the "To" colours and no top border colour gives flat fills,
    // so a single pixel shows each colour.
    look.SetColorStyle(scCustom);
    look.SetBorderColorTop(plat::clNone);
    look.SetColorHot(kHot);
    look.SetColorHotTo(plat::clNone);
    look.SetColorSelected(kSelected);
    look.SetColorSelectedTo(plat::clNone);
    look.SetBorderColor(kBorder);
    look.SetColorHotText(kHotText);
    look.SetColorSelectedText(kSelectedText);
    for (const char* caption : {"Plain", "Hot", "Chosen", "Both"})
        AddItem(caption);
    selector->UpdateSelectorPanel();
    Panel().SetItemHot(1);
    selector->SetItemIndex(2);

    // The expected frame colour at (Left, Top + 1), the fill at (Left + 2, Top + 2), and the
    // colour recorded in the first DrawText call.
    struct Case {
        int index;
        bool hot;
        plat::TColor fill;
        plat::TColor frame;
        plat::TColor text;
    };
    // Item 0 shows the fixture's background as both fill and frame. Item 3, which is both hot and
    // selected, takes the selected looks.
    const Case cases[] = {
        {0, false, kBackground, kBackground, plat::clBlack},
        {1, true, kHot, kBorder, kHotText},
        {2, false, kSelected, kBorder, kSelectedText},
        {3, true, kSelected, kBorder, kSelectedText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Item 3 becomes selected and hot only on its own turn. This moves the selection off item
        // 2, whose case has already run by then.
        if (c.index == 3) {
            selector->SetItemIndex(3);
            Panel().SetItemHot(3);
        }
        // A fresh recording canvas for each item, so CallsOf sees only that item's drawing.
        plat::testing::TRecordingCanvas canvas(300, 200);
        Panel().DrawItem(c.index, canvas);
        const plat::TRect r = Panel().GetItemRect(c.index);
        EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), r.Left, r.Top + 1), c.frame);
        EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), r.Left + 2, r.Top + 2), c.fill);
        const std::vector<std::string> text = canvas.CallsOf("DrawText");
        ASSERT_FALSE(text.empty());
        EXPECT_THAT(text.front(), ::testing::HasSubstr(plat::RecordedColor(c.text)));
    }

    // The office styles draw a rounded face framed in the style's border colour.
    look.SetColorStyle(scOffice2007);
    plat::testing::TRecordingCanvas canvas(300, 200);
    Panel().DrawItem(3, canvas);
    const plat::TRect r = Panel().GetItemRect(3);
    // The probe sits on the left edge at half height, where the office style's frame runs.
    EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), r.Left, (r.Top + r.Bottom) / 2), look.GetBorderColor());
}

TEST_F(ItemSelectorTest, ScrollItemInViewKeepsTheMargin)
{
    // Twenty items with a margin of 5 need the vertical scroll bar, which the rest of the test
    // relies on.
    AddSwatches(20);
    selector->VertScrollBar().SetMargin(5);
    ASSERT_TRUE(selector->VertScrollBar().IsScrollBarVisible());
    const int clientPx = selector->GetClientHeight();
    // Maps an item into the selector's client coordinates by adding the panel's top, which is
    // negative while scrolled.
    auto onScreen = [&](int Index) {
        const plat::TRect r = Panel().GetItemRect(Index);
        return plat::Rect(r.Left, r.Top + Panel().GetTop(), r.Right, r.Bottom + Panel().GetTop());
    };

    // Selecting item 10 from above scrolls just far enough that its bottom plus the 5 pixel margin
    // meets the client's bottom.
    selector->SetItemIndex(10);
    EXPECT_EQ(onScreen(10).Bottom + 5, clientPx) << "from above: bottom and margin at the bottom";
    const int position = selector->VertScrollBar().GetPosition();
    selector->SetItemIndex(9);
    EXPECT_EQ(selector->VertScrollBar().GetPosition(), position) << "in view: nothing moves";
    selector->SetItemIndex(2);
    // Coming from below, item 2 is scrolled so that its top sits 5 pixels below the client's top.
    EXPECT_EQ(onScreen(2).Top - 5, 0) << "from below: top and margin at the top";

    selector->SelectLast();
    EXPECT_EQ(Panel().GetTop() + Panel().GetHeight(), clientPx) << "no margin past the last item";
    // Hot item 0 is above the view after SelectLast. HotNext on the selector makes item 1 hot and
    // scrolls it in with the margin at the top.
    Panel().SetItemHot(0);
    selector->HotNext();
    EXPECT_EQ(onScreen(1).Top - 5, 0) << "the hot item is followed too";
}

TEST_F(ItemSelectorTest, MessagesOfTheOuterControl)
{
    AddSwatches(30);
    // The selector asks the dialog code for the arrow keys and all keys.
    EXPECT_EQ(selector->Perform(plat::WM_GETDLGCODE), plat::DLGC_WANTARROWS | plat::DLGC_WANTALLKEYS);
    // A thumb-track position of 120 is packed in the high word of the wParam; it sets the scroll
    // position and moves the panel's top to -120 at once.
    selector->Perform(plat::WM_VSCROLL, plat::MAKEWPARAM(plat::SB_THUMBTRACK, 120), 0);
    EXPECT_EQ(selector->VertScrollBar().GetPosition(), 120) << "the thumb moves the items at once";
    EXPECT_EQ(Panel().GetTop(), -120);
}

TEST_F(ItemSelectorTest, LookupFindsTheCaptionsTextWithoutMarkup)
{
    // Markup is stripped and surrounding spaces do not block a match. "RE" finds "Red" while "re"
    // does not, so the caption's text is upper-cased and the typed text is not. "SKY" is not at
    // the start of its caption and finds nothing.
    AddItem("<b>Red</b>");
    AddItem("  Green  ");
    AddItem("<i>Blue</i><br>sky");
    selector->UpdateSelectorPanel();
    struct Case {
        const char* text;
        bool found;
        int index;
    };
    const Case cases[] = {
        {"RE", true, 0}, {"re", false, -1}, {"GREEN", true, 1}, {"BLUE", true, 2}, {"SKY", false, -1}, {"", false, -1},
    };
    for (const Case& c : cases) {
        // The index is reset before each case, so the index read afterwards comes from that lookup
        // alone.
        selector->SetItemIndex(-1);
        EXPECT_EQ(selector->LookupItem(c.text), c.found) << c.text;
        EXPECT_EQ(selector->GetItemIndex(), c.index) << c.text;
    }
}

TEST_F(ItemSelectorTest, PictureOfTheThreeStyles)
{
    grid::testing::PictureSheet sheet(210, 110, 3, 1);
    for (TSelectionColorStyle style : {scOffice2007, scWindowsVista, scWindows7}) {
        // Each style gets its own selector at the same bounds, with two columns of colour items,
        // item 1 hot and item 2 selected. Its screenshot fills one cell of the 3 x 1 sheet, and
        // the selector is deleted before the next style.
        auto* styled = Add<TVezCustomItemSelector>(plat::Bounds(220, 10, 200, 100));
        styled->SetColor(plat::clWhite);
        styled->SetSelectorType(stColor);
        styled->SetColumns(2);
        styled->GetItemAppearance().SetColorStyle(style);
        const std::pair<const char*, plat::TColor> items[] = {
            {"<b>Red</b>", 0x0000FF}, {"Green", 0x00FF00}, {"Blue", 0xFF0000},
            {"Yellow", 0x00FFFF}, {"<i>Grey</i>", 0x808080}, {"Black", 0x000000}};
        for (const auto& [caption, color] : items) {
            TSelectorItem& item = styled->GetItems().Add();
            item.SetCaption(caption);
            item.SetColor(color);
        }
        styled->UpdateSelectorPanel();
        styled->ItemSelectorPanel()->SetItemHot(1);
        styled->SetItemIndex(2);
        sheet.Add(plat::testing::Screenshot(*styled));
        delete styled;
    }
    EXPECT_TRUE(sheet.Save("item-selector-styles.png"));
}

}  // namespace
}  // namespace skelda::dropdowns::testing
