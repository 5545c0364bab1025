// A mini-HTML cell's form controls on a real grid, through the input simulator: a click on each
// kind as the renderer lays the controls out, an editor opened over its control and written back,
// Tab from control to control and back to the grid, and a read-only cell that only reports the
// click.

#include "VezGridTesting.h"

#include "grid/editing/formcontrols/TControlCombo.h"
#include "grid/editing/formcontrols/TControlEdit.h"
#include "foundation/HtmlControlTags.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/TStringList.h"
#include "grid/cells/TCellProperties.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/Screenshot.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;

// Three controls in one cell, separated by spaces: an edit, a combo and a password field, 70, 70
// and 60 pixels wide. Tab walks them in this order.
const std::string Form =
    "<CONTROL TYPE=\"EDIT\" ID=\"call\" VALUE=\"NoCall\" WIDTH=\"70\"> "
    "<CONTROL TYPE=\"COMBO\" ID=\"band\" VALUE=\"20m\" WIDTH=\"70\"> "
    "<CONTROL TYPE=\"PASSWORD\" ID=\"key\" VALUE=\"secret\" WIDTH=\"60\">";

class VezGridFormControlsTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetBounds(0, 0, 700, 300);
        grid->SetColCount(4);
        grid->SetRowCount(10);
        grid->SetColWidths(1, 260);
        grid->SetDefaultRowHeight(28);
        // Without goEditing, clicks on controls open no editor.
        grid->SetOptions(grid->GetOptions().Include(plat::goEditing));
        // The combo's items come from this handler; the cell's tag gives only the current value.
        grid->OnControlComboList = [](plat::TObject*, int, int, const std::string&, const std::string&,
                                      const std::string&, plat::TStringList& Values, bool&, int&) {
            Values.SetCommaText("40m,20m,15m,10m");
        };
        Show();
        // The grid takes the focus, so the first click acts on a control rather than only focusing
        // the grid.
        grid->SetFocus();
        ui.Pump();
    }
    // A click at X pixels into the cell's text area, at its middle height.
    void ClickAt(int ACol, int ARow, int X)
    {
        const plat::TRect R = grid->CellRect(ACol, ARow);
        // Apart enough that two clicks are no double click.
        ui.Clock().Advance(1000);
        // Y is the cell's vertical middle: its top plus half its height.
        ui.Simulator().Click(*grid, {R.Left + X, R.Top + (R.Bottom - R.Top) / 2});
        ui.Pump();
    }
    void Key(unsigned VirtualKey)
    {
        ui.Simulator().KeyPress(VirtualKey);
        ui.Pump();
    }
    std::string Value(int ACol, int ARow, const std::string& ID)
    {
        const std::string Text = grid->GetCells(ACol, ARow);
        // The tag of ID as a tag of its own, for the parser.
        const std::size_t At = Text.find("ID=\"" + ID + "\"");
        // Start is the '<' that opens the tag; the substring runs through the next '>', so only
        // that one tag reaches ParseControlTag.
        const std::size_t Start = Text.rfind('<', At);
        return foundation::ParseControlTag(Text.substr(Start, Text.find('>', At) - Start + 1)).Value;
    }
    // The first grid component with that class name is used; the editors are looked up afresh on
    // each call.
    TControlEdit& Edit() { return *dynamic_cast<TControlEdit*>(FindChild("TControlEdit")); }
    TControlCombo& Combo() { return *dynamic_cast<TControlCombo*>(FindChild("TControlCombo")); }
    plat::TControl* FindChild(const std::string& ClassName)
    {
        for (int I = 0; I < grid->ComponentCount(); ++I)
            if (grid->Components(I)->ClassName() == ClassName)
                return dynamic_cast<plat::TControl*>(grid->Components(I));
        return nullptr;
    }
};

TEST_F(VezGridFormControlsTest, ACheckClickTurnsAnyOtherValueToTrueAndARadioClickTurnsTheOthersOff)
{
    std::vector<std::string> Log;
    grid->OnControlClick = [&](plat::TObject*, int R, int C, const std::string& ID, const std::string& Type,
                               const std::string& Before) {
        Log.push_back(std::to_string(C) + "," + std::to_string(R) + " " + ID + " " + Type + " " + Before);
    };
    grid->SetCells(1, 1, "<CONTROL TYPE=\"CHECK\" ID=\"qsl\" VALUE=\"true\" WIDTH=\"16\">");
    // X = 6 falls on the 16-pixel check box at the start of the text.
    ClickAt(1, 1, 6);
    // Lowercase "true" counts as any other value, so the first click turns it to TRUE and the
    // second to FALSE.
    EXPECT_EQ(Value(1, 1, "qsl"), "TRUE");
    ClickAt(1, 1, 6);
    EXPECT_EQ(Value(1, 1, "qsl"), "FALSE");

    grid->SetCells(1, 2,
                   "<CONTROL TYPE=\"RADIO\" ID=\"cw\" VALUE=\"FALSE\" WIDTH=\"16\"> <CONTROL TYPE=\"RADIO\" ID=\"ssb\" VALUE=\"TRUE\" WIDTH=\"16\">");
    // The click on cw turns it on, and the other radio in the same cell turns off.
    ClickAt(1, 2, 6);
    EXPECT_EQ(Value(1, 2, "cw"), "TRUE");
    EXPECT_EQ(Value(1, 2, "ssb"), "FALSE");
    // Each report carries the control's value as it was before the click, spelled as the cell held
    // it.
    EXPECT_THAT(Log, ElementsAre("1,1 qsl CHECK true", "1,1 qsl CHECK TRUE", "1,2 cw RADIO FALSE"));
}

TEST_F(VezGridFormControlsTest, EditorsOpenOverTheirControlsAndTabWalksThemBackToTheGrid)
{
    std::vector<std::string> Done;
    grid->OnControlEditDone = [&](plat::TObject*, int, int, const std::string& ID, const std::string&,
                                  const std::string& Value) { Done.push_back(ID + "=" + Value); };
    grid->SetCells(1, 3, Form);
    // X = 8 falls on the first control, the edit.
    ClickAt(1, 3, 8);
    ASSERT_TRUE(Edit().GetVisible());
    EXPECT_EQ(Edit().GetText(), "NoCall");
    const plat::TRect Cell = grid->CellRect(1, 3);
    EXPECT_GE(Edit().GetLeft(), Cell.Left);
    // The editor opens over its control: inside the cell and ending before 100 pixels in.
    EXPECT_LT(Edit().GetLeft() + Edit().GetWidth(), Cell.Left + 100);

    Edit().SelectAll();
    ui.Simulator().TypeText("VK9XX");
    ui.Pump();
    // Tab closes the edit, writes its text back and opens the combo with its list dropped.
    Key(plat::VK_TAB);
    ASSERT_TRUE(Combo().GetVisible());
    EXPECT_EQ(Combo().GetText(), "20m");
    EXPECT_TRUE(Combo().GetDroppedDown());
    QImage Sheet = plat::testing::Screenshot(*grid);
    {
        QPainter Painter(&Sheet);
        // Popups are top-level widgets of their own, so each is drawn onto the shot at its offset
        // from the grid.
        for (QWidget* Window : QApplication::topLevelWidgets())
            if (Window->isVisible() && (Window->windowFlags() & Qt::Popup) == Qt::Popup)
                Painter.drawPixmap(Window->mapToGlobal(QPoint(0, 0)) - grid->Handle()->mapToGlobal(QPoint(0, 0)),
                                   Window->grab());
    }
    Sheet.save(QString::fromStdString(plat::testing::ArtifactPath("form-controls-combo-open.png")));
    // Index 3 of "40m,20m,15m,10m" is 10m, the value expected in the cell below.
    Combo().SetItemIndex(3);
    Key(plat::VK_TAB);
    ASSERT_TRUE(Edit().GetVisible());
    // The password field opens in the same edit control, masking its text with '*'.
    EXPECT_EQ(Edit().GetPasswordChar(), U'*');
    plat::testing::Screenshot(*grid, "form-controls-password-open.png");
    // The Tab after the last control closes the editor and gives the focus back to the grid.
    Key(plat::VK_TAB);
    EXPECT_FALSE(Edit().GetVisible());
    EXPECT_TRUE(grid->Focused());

    EXPECT_EQ(Value(1, 3, "call"), "VK9XX");
    EXPECT_EQ(Value(1, 3, "band"), "10m");
    EXPECT_EQ(Value(1, 3, "key"), "secret");
    // The done event fires for each control as Tab leaves it, the password with its value
    // unchanged.
    EXPECT_THAT(Done, ElementsAre("call=VK9XX", "band=10m", "key=secret"));
}

TEST_F(VezGridFormControlsTest, AComboValueTheListLacksOpensAsItsTextWithNoItemChosen)
{
    grid->SetCells(1, 3, "<CONTROL TYPE=\"COMBO\" ID=\"band\" VALUE=\"6m\" WIDTH=\"70\">");
    ClickAt(1, 3, 8);
    ASSERT_TRUE(Combo().GetVisible());
    EXPECT_EQ(Combo().GetText(), "6m");
    // 6m is not in the four listed bands, so no item is chosen but the text stays; Enter writes it
    // back unchanged.
    EXPECT_EQ(Combo().GetItemIndex(), -1);
    Key(plat::VK_RETURN);
    EXPECT_EQ(Value(1, 3, "band"), "6m");
}

TEST_F(VezGridFormControlsTest, AButtonShowsPushedWhileTheMouseHoldsItAndNotForTheCtrlKey)
{
    grid->SetCells(1, 3, "<CONTROL TYPE=\"BUTTON\" ID=\"go\" VALUE=\"Go\" WIDTH=\"50\" HEIGHT=\"20\">");
    const plat::TRect R = grid->CellRect(1, 3);
    const QRect Cell(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
    // Invalidate and Pump force a fresh paint, so each capture shows the button's current state.
    const auto Face = [&] {
        grid->Invalidate();
        ui.Pump();
        return plat::testing::Screenshot(*grid).copy(Cell);
    };
    const QImage Up = Face();
    // Holding Ctrl alone must not paint the button pushed.
    ui.Simulator().KeyDown(plat::VK_CONTROL);
    EXPECT_EQ(Face(), Up);
    ui.Simulator().KeyUp(plat::VK_CONTROL);

    // The press point lies on the 50 x 20 button: 10 across and 12 down in the cell.
    const plat::TPoint At{R.Left + 10, R.Top + 12};
    ui.Simulator().MouseDown(*grid, At);
    ui.Pump();
    EXPECT_NE(Face(), Up);
    ui.Simulator().MouseUp(*grid, At);
    ui.Pump();
    // The release paints the button up again, as it was before the press.
    EXPECT_EQ(Face(), Up);
}

TEST_F(VezGridFormControlsTest, AClickOnAControlOfAReadOnlyCellOnlyReportsTheAnchor)
{
    std::vector<std::string> Anchors;
    grid->OnAnchorClick = [&](plat::TObject*, int, int, const std::string& Anchor, bool&) {
        Anchors.push_back(Anchor);
    };
    bool Clicked = false;
    grid->OnControlClick = [&](plat::TObject*, int, int, const std::string&, const std::string&,
                               const std::string&) { Clicked = true; };
    grid->SetCells(1, 3, "<CONTROL TYPE=\"CHECK\" ID=\"qsl\" VALUE=\"FALSE\" WIDTH=\"16\">");
    // The cell is read-only, so its check box keeps its value.
    grid->GetCellProperties(1, 3).SetReadOnly(true);
    ClickAt(1, 3, 6);
    // The press is reported as an anchor named "ctrl" and sends no control click, so the value
    // stays FALSE.
    EXPECT_THAT(Anchors, ElementsAre("ctrl"));
    EXPECT_FALSE(Clicked);
    EXPECT_EQ(Value(1, 3, "qsl"), "FALSE");
}

}  // namespace
}  // namespace skelda::grid::testing
