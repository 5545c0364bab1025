/*
 * Checks the drop-down edit apart from typing: what a fresh one holds, the two-step construction
 * that a bare new skips, where the button, text area and label sit, the minimum height, the
 * label's font and clicks, Assign, several property writers, and screenshots of the closed edit.
 * Each test works on the fixture's shown form and its focused 200x21 drop-down at (20, 40).
 * AddOther puts a second edit on the same form so the focus has somewhere to go.
 */
#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/core/Exception.h"
#include "platform/controls/standard/TLabel.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/TFont.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "tests/dropdowns/base/DropDownEditFixture.h"

#include <QImage>

#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using namespace skelda::dropdowns;

namespace {

class DropDownEditTest : public skelda::dropdowns::testing::DropDownEditFixture {
protected:
    // A plain edit owned by the form and placed below the drop-down: tests focus it to take the
    // focus away, and Assign is handed it as a source of the wrong kind.
    TEdit* AddOther()
    {
        auto* other = new TEdit(form);
        other->SetParent(form);
        other->SetBounds(20, 200, 80, 21);
        return other;
    }
};

TEST_F(DropDownEditTest, ANewDropDownHasItsDefaults)
{
    // Made by CreateDropDown but given no parent or bounds, so each value below comes from
    // construction alone.
    auto* fresh = CreateDropDown<TVezCustomDropDown>(form);
    EXPECT_EQ(fresh->GetWidth(), 200);
    EXPECT_EQ(fresh->GetHeight(), 21);
    EXPECT_EQ(fresh->GetText(), "");
    EXPECT_FALSE(fresh->GetDroppedDown());
    EXPECT_EQ(fresh->GetVersion(), "1.2.1.1");
    EXPECT_EQ(fresh->GetDropDownButtonWidth(), 17);
    ASSERT_NE(fresh->GetButton(), nullptr);
    EXPECT_EQ(fresh->GetButton()->GetBWidth(), 17) << "the drop button starts as wide as DropDownButtonWidth";
    EXPECT_NE(fresh->GetDropDownForm(), nullptr);
    EXPECT_EQ(fresh->GetEditType(), etString);
    EXPECT_TRUE(fresh->GetEditorEnabled());
    EXPECT_TRUE(fresh->GetDefaultHandling());
    EXPECT_TRUE(fresh->GetCanUndo());
    EXPECT_TRUE(fresh->GetAutoThousandSeparator());
    EXPECT_TRUE(fresh->GetDisabledBorder());
    EXPECT_EQ(fresh->GetBorderColor(), clNone);
    EXPECT_EQ(fresh->GetUserDropDownWidth(), -1);
    EXPECT_EQ(fresh->GetLabel(), nullptr);
    EXPECT_EQ(fresh->GetLabelCaption(), "");
    // The style's colours are there from the start.
    EXPECT_EQ(fresh->GetComponentStyle(), skelda::foundation::tsOffice2007Luna);
    EXPECT_EQ(fresh->GetDropDownColor(), 0xF3E5DAu);
    EXPECT_EQ(fresh->GetDropDownColorTo(), 0xF0DED0u);
    EXPECT_EQ(fresh->GetDropDownBorderColor(), clNone);
    EXPECT_EQ(fresh->GetSelectionColorStyle(), scOffice2007);
    EXPECT_NE(fresh->GetSelectionColor(), clNone);
}

// One made with new alone has no drop button and no popup: where it would first be seen, it
// raises, naming the call that makes it whole; after the second step the same call goes through.
TEST_F(DropDownEditTest, OneMadeWithNewAloneRaisesWhereItWouldFirstBeSeen)
{
    // The two ways a control is first shown are being parented and having its window created; each
    // runs on its own fresh control.
    const std::pair<const char*, std::function<void(TVezCustomDropDown&)>> Steps[] = {
        {"given a parent", [this](TVezCustomDropDown& D) { D.SetParent(form); }},
        {"given a window", [](TVezCustomDropDown& D) { D.HandleNeeded(); }},
    };
    for (const auto& [Name, Step] : Steps) {
        SCOPED_TRACE(Name);
        // Built with new only, so it has not had AfterConstruction, which the test calls further
        // down to finish it.
        auto* bare = new TVezCustomDropDown(form);
        try {
            Step(*bare);
            ADD_FAILURE() << "no error";
        } catch (const EInvalidOperation& E) {
            // The error must name the factory call that builds the control in full.
            EXPECT_NE(E.Message().find("CreateDropDown<TVezCustomDropDown>(Owner)"), std::string::npos) << E.Message();
        }
        // The refused step leaves nothing behind: no parent is set and no window is made.
        EXPECT_EQ(bare->GetParent(), nullptr);
        EXPECT_FALSE(bare->HandleAllocated());
        // Once AfterConstruction has run, the button and popup exist and the step that raised goes
        // through.
        bare->AfterConstruction();
        EXPECT_NO_THROW(Step(*bare));
        EXPECT_NE(bare->GetButton(), nullptr);
        EXPECT_NE(bare->GetDropDownForm(), nullptr);
        // Freed here so the next step starts from a control of its own.
        delete bare;
    }
}

TEST_F(DropDownEditTest, TheButtonSitsInsideTheRightEdgeAndTheTextKeepsClearOfIt)
{
    ASSERT_TRUE(dropDown->HandleAllocated());
    // The client area is 4 pixels narrower and lower than the bounds, 196x17 for 200x21, as the
    // 150x40 case below also shows; the button is flush right: 179 = 196 - 17.
    EXPECT_EQ(dropDown->GetButton()->GetBoundsRect(), Bounds(179, 0, 17, 17));
    // The text area ends 3 pixels before the button: 176 = 179 - 3.
    EXPECT_EQ(dropDown->GetEditRect(), Rect(1, 1, 176, 18));

    dropDown->SetDropDownButtonWidth(30);
    EXPECT_EQ(dropDown->GetDropDownButtonWidth(), 30);
    // A wider button moves left, 166 = 196 - 30, and the text area follows to 163 = 166 - 3.
    EXPECT_EQ(dropDown->GetButton()->GetBoundsRect(), Bounds(166, 0, 30, 17));
    EXPECT_EQ(dropDown->GetEditRect().Right, 163);

    dropDown->SetBounds(20, 40, 150, 40);
    // At 150x40 the client area is 146x36: the button starts at 116 = 146 - 30 and takes the whole
    // client height.
    EXPECT_EQ(dropDown->GetButton()->GetBoundsRect(), Bounds(116, 0, 30, 36));
}

TEST_F(DropDownEditTest, AHeightBelowTheFontsMinimumSnapsBack)
{
    // GetMinHeight is reachable through the fixture's TNumberDropDown and depends on the font.
    const int minimum = dropDown->GetMinHeight();
    EXPECT_GT(minimum, 10);
    dropDown->SetHeight(5);
    EXPECT_EQ(dropDown->GetHeight(), minimum);
    // A bigger font raises the minimum, and a height below it snaps to the new one.
    dropDown->Font().SetHeight(-30);
    EXPECT_GT(dropDown->GetMinHeight(), minimum);
    dropDown->SetHeight(5);
    EXPECT_EQ(dropDown->GetHeight(), dropDown->GetMinHeight());
}

TEST_F(DropDownEditTest, TheLabelStandsWhereItsPositionSays)
{
    dropDown->SetBounds(150, 100, 100, 21);
    dropDown->SetLabelMargin(4);
    dropDown->SetLabelCaption("Name");
    TLabel* label = dropDown->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetParent(), form);
    EXPECT_EQ(label->GetFocusControl(), dropDown);
    const int lw = label->GetWidth();
    const int lh = label->GetHeight();
    ASSERT_GT(lw, 0);
    ASSERT_LT(lh, 21);
    // The centre cases halve the height difference with integer division: a label 14 high gives
    // 100 + 7 / 2 = 103.
    const int centredTop = 100 + (21 - lh) / 2;
    struct Case {
        TLabelPosition Position;
        int Left;
        int Top;
    };
    // The edit spans 150 to 250 across and 100 to 121 down, with a margin of 4: left labels end 4
    // before 150, right ones start at 254, top ones end 4 above 100 and bottom ones start at 125.
    // The ...Left variants put the label's left at 146 whatever its width, and the centred ones
    // split the width difference evenly.
    const Case cases[] = {
        {lpLeftTop, 150 - lw - 4, 100},        {lpLeftCenter, 150 - lw - 4, centredTop},
        {lpLeftBottom, 150 - lw - 4, 121 - lh}, {lpTopLeft, 150, 100 - lh - 4},
        {lpBottomLeft, 150, 125},               {lpLeftTopLeft, 146, 100},
        {lpLeftCenterLeft, 146, centredTop},    {lpLeftBottomLeft, 146, 121 - lh},
        {lpTopCenter, 150 + (100 - lw) / 2, 100 - lh - 4},
        {lpBottomCenter, 150 + (100 - lw) / 2, 125},
        {lpRightTop, 254, 100},                 {lpRightCenter, 254, centredTop},
        {lpRighBottom, 254, 121 - lh},          {lpTopRight, 250 - lw, 100 - lh - 4},
        {lpBottomRight, 250 - lw, 125},
    };
    for (const Case& c : cases) {
        dropDown->SetLabelPosition(c.Position);
        // The position is streamed into the message so a failing case names itself.
        EXPECT_EQ(label->GetLeft(), c.Left) << c.Position;
        EXPECT_EQ(label->GetTop(), c.Top) << c.Position;
    }

    // A label wider than the edit is centred over it, reaching out on both sides.
    dropDown->SetWidth(20);
    dropDown->SetLabelCaption("A much longer caption");
    dropDown->SetLabelPosition(lpTopCenter);
    // Read after the caption and position change, since the label takes its width from its text.
    const int wide = label->GetWidth();
    ASSERT_GT(wide, 20);
    // Half the overhang goes to each side: a label 60 wide starts at 150 - 40 / 2 = 130.
    EXPECT_EQ(label->GetLeft(), 150 - (wide - 20) / 2);
    EXPECT_LT(label->GetLeft(), 150);
    EXPECT_GT(label->GetLeft() + wide, 170);

    // It follows the edit.
    dropDown->SetBounds(300, 150, 20, 21);
    // Still top centred, so moving the edit moves the label along and keeps the margin of 4 above
    // it.
    EXPECT_EQ(label->GetTop(), 150 - label->GetHeight() - 4);
    // Hiding or showing the edit does the same to its label.
    dropDown->SetVisible(false);
    EXPECT_FALSE(label->GetVisible());
    dropDown->SetVisible(true);
    EXPECT_TRUE(label->GetVisible());
}

TEST_F(DropDownEditTest, TheLabelTakesTheLabelFontAndReportsClicks)
{
    TFont bold;
    bold.SetStyle(TFontStyles{fsBold});
    dropDown->SetLabelCaption("Name");
    const int plainWidth = dropDown->GetLabel()->GetWidth();
    // An edit that takes its parent's font keeps the label font it has.
    dropDown->SetLabelFont(bold);
    // While the edit takes its parent's font, setting the label font leaves the label without the
    // bold style.
    EXPECT_FALSE(dropDown->GetLabel()->Font().GetStyle().Contains(fsBold));
    dropDown->SetParentFont(false);
    // Set again after ParentFont is cleared, since the earlier call did not make the label bold.
    dropDown->SetLabelFont(bold);
    EXPECT_TRUE(dropDown->GetLabel()->Font().GetStyle().Contains(fsBold));
    // With the position and margin used here the label's right edge touches the edit's left edge,
    // so its new width must have moved it.
    EXPECT_EQ(dropDown->GetLabel()->GetLeft() + dropDown->GetLabel()->GetWidth(), dropDown->GetLeft())
        << "placed by the width of its own font";
    EXPECT_GE(dropDown->GetLabel()->GetWidth(), plainWidth);

    dropDown->OnLabelClick = log.Notify("label click");
    dropDown->OnLabelDblClick = log.Notify("label double click");
    ui.Simulator().Click(*dropDown->GetLabel(), {2, 2});
    // The clock is moved on between the single click and the double click so the two are not read
    // as one gesture.
    ui.Clock().Advance(1000);
    ui.Simulator().DoubleClick(*dropDown->GetLabel(), {2, 2});
    // Only the first and last entries are checked, since a double click may report clicks of its
    // own in between.
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().front(), "label click");
    EXPECT_EQ(log.Entries().back(), "label double click");
}

TEST_F(DropDownEditTest, AssignCopiesFromADropDownOnly)
{
    dropDown->SetDropDownColor(0x123456);
    dropDown->SetPrefix("$");
    dropDown->SetText("5");
    auto* other = AddOther();
    // Assign from a plain edit is ignored: colour, prefix and value stay as they were.
    dropDown->Assign(*other);
    EXPECT_EQ(dropDown->GetDropDownColor(), 0x123456u);
    EXPECT_EQ(dropDown->GetPrefix(), "$");
    EXPECT_EQ(dropDown->GetEditText(), "$5");

    auto* source = CreateDropDown<TVezCustomDropDown>(form);
    source->SetDropDownColor(0xABCDEF);
    source->SetDropDownWidth(300);
    source->SetEditType(etMoney);
    source->SetPrefix("EUR ");
    source->SetSuffix("!");
    source->SetSigned(true);
    source->SetLengthLimit(6);
    source->SetDropDownButtonWidth(25);
    source->SetDropDownButtonHint("Open");
    source->SetEditorEnabled(false);
    source->GetDropDownHeader().SetCaption("Head");
    // The source has no value, so Assign copies its settings while the 5 already there stays, now
    // written between the copied prefix and suffix.
    dropDown->Assign(*source);
    EXPECT_EQ(dropDown->GetDropDownColor(), 0xABCDEFu);
    EXPECT_EQ(dropDown->GetDropDownWidth(), 300);
    EXPECT_EQ(dropDown->GetEditType(), etMoney);
    EXPECT_EQ(dropDown->GetPrefix(), "EUR ");
    EXPECT_EQ(dropDown->GetSuffix(), "!");
    EXPECT_EQ(dropDown->GetEditText(), "EUR 5!") << "the value stays between the new prefix and suffix";
    EXPECT_TRUE(dropDown->GetSigned());
    EXPECT_EQ(dropDown->GetLengthLimit(), 6);
    EXPECT_EQ(dropDown->GetDropDownButtonWidth(), 25);
    // The button's own width and hint follow the copied settings, not only the stored values.
    EXPECT_EQ(dropDown->GetButton()->GetBWidth(), 25);
    EXPECT_EQ(dropDown->GetButton()->GetHint(), "Open");
    EXPECT_FALSE(dropDown->GetEditorEnabled());
    EXPECT_EQ(dropDown->GetDropDownHeader().GetCaption(), "Head");
}

TEST_F(DropDownEditTest, PropertyWritersKeepTheirRules)
{
    dropDown->SetDropDownButtonHint("Open the list");
    EXPECT_EQ(dropDown->GetButton()->GetHint(), "Open the list");
    // A non-empty hint switches the button's ShowHint on; an empty one switches it off.
    EXPECT_TRUE(dropDown->GetButton()->GetShowHint());
    dropDown->SetDropDownButtonHint("");
    EXPECT_FALSE(dropDown->GetButton()->GetShowHint());

    dropDown->SetEditorEnabled(false);
    // A disabled editor gives up double clicks, and enabling it again takes them back.
    EXPECT_FALSE(dropDown->GetControlStyle().Contains(csDoubleClicks));
    dropDown->SetEditorEnabled(true);
    EXPECT_TRUE(dropDown->GetControlStyle().Contains(csDoubleClicks));

    dropDown->SetIsModified(true);
    EXPECT_TRUE(dropDown->GetIsModified());
    // Setting IsModified shows in Modified too.
    EXPECT_TRUE(dropDown->GetModified());
    dropDown->SetReadOnly(true);
    // Read-only, the edit ignores the attempt to clear the flag.
    dropDown->SetIsModified(false);
    EXPECT_TRUE(dropDown->GetIsModified()) << "a read-only edit keeps its flags";
}

TEST_F(DropDownEditTest, TheEditClosedLooksRight)
{
    dropDown->SetText("Plain");
    // Focus goes to another edit first, so this shot shows the edit unfocused.
    AddOther()->SetFocus();
    const QImage plain = Screenshot(*dropDown, "edit-closed-plain.png");
    EXPECT_FALSE(plain.isNull());

    // Coloured borders: BorderColor when unfocused, FocusBorderColor when focused.
    dropDown->SetBorderColor(0x0000FF);
    dropDown->SetFocusBorderColor(0xFF0000);
    const QImage unfocused = Screenshot(*dropDown, "edit-closed-border.png");
    // One probe on the left frame at x 0, the other on the bottom row, y 20, of the 21-high
    // control.
    EXPECT_EQ(PixelAt(unfocused, 0, 10), 0x0000FFu);
    EXPECT_EQ(PixelAt(unfocused, 100, 20), 0x0000FFu);
    dropDown->SetFocus();
    const QImage focused = Screenshot(*dropDown, "edit-closed-focus-border.png");
    EXPECT_EQ(PixelAt(focused, 0, 10), 0xFF0000u);

    // A disabled edit is framed in grey.
    dropDown->SetBorderColor(clNone);
    dropDown->SetFocusBorderColor(clNone);
    // Focus is moved off before disabling so the shot shows only the disabled look.
    AddOther()->SetFocus();
    dropDown->SetEnabled(false);
    const QImage disabled = Screenshot(*dropDown, "edit-closed-disabled.png");
    // Without a border colour, a disabled edit's left frame is light grey.
    EXPECT_EQ(PixelAt(disabled, 0, 10), 0xC0C0C0u);
    dropDown->SetEnabled(true);

    // A focused selector shows its text in the highlight colours, its black frame inside the
    // edit's frame.
    dropDown->SetEditorEnabled(false);
    dropDown->SetText("Selector");
    dropDown->SetFocus();
    const QImage selector = Screenshot(*dropDown, "edit-closed-focused-selector.png");
    // More than 500 highlight pixels inside the text area show the selector's highlight; the frame
    // is left out of the count.
    EXPECT_GT(CountPixels(selector, Rect(4, 4, 170, 17), ColorToRGB(clHighlight)), 500);
    // The outer frame at x 0 is not black, while x 2 falls on the black focus frame inside it.
    EXPECT_NE(PixelAt(selector, 0, 10), 0x000000u);
    EXPECT_EQ(PixelAt(selector, 2, 10), 0x000000u);
}

TEST_F(DropDownEditTest, TheLabelsLookRight)
{
    const TLabelPosition positions[] = {lpLeftCenter, lpTopLeft, lpTopCenter, lpRightCenter, lpBottomRight};
    int row = 0;
    for (const TLabelPosition position : positions) {
        // One labelled edit per position, each row 50 pixels lower, so a single sheet shows all
        // five.
        auto* edit = CreateDropDown<TVezCustomDropDown>(form);
        edit->SetParent(form);
        edit->SetBounds(120, 20 + row * 50, 120, 21);
        edit->SetLabelMargin(3);
        edit->SetLabelCaption("Label");
        edit->SetLabelPosition(position);
        ++row;
    }
    // The fixture's own drop-down is hidden so it does not cover the sheet.
    dropDown->SetVisible(false);
    const QImage sheet = Screenshot(*form, "edit-closed-labels.png");
    EXPECT_FALSE(sheet.isNull());
}

}  // namespace
