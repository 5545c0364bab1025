// A cell's form controls against a grid without a window, the editors on a shown form and driven
// through the input simulator: clicks on each kind, the editors' set-up, Enter and Tab, values
// written into the tags, the cell's real column, and a grid freed by an owner's event.

#include "FakeFormControlsGrid.h"

#include "grid/editing/formcontrols/TCellFormControls.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TButton.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/controls/standard/TMaskEdit.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace skelda::grid::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a shown form with a TEdit standing in for the grid's focus, hidden edit and combo editors
// on that form, and the TCellFormControls over the fake grid and those editors. FreeGrid tears the
// last three down, so a test can free everything from inside an owner's event.
class FormControlsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // 1300 wide, more than the six 200-pixel columns add up to.
        form->SetBounds(0, 0, 1300, 300);
        gridStandIn = new plat::TEdit(form);
        gridStandIn->SetBounds(0, 260, 100, 22);
        gridStandIn->SetParent(form);
        // TakeGridFocus moves the focus here, so a test reads gridStandIn->Focused() to see that
        // the grid got the focus back.
        grid.GridFocus = gridStandIn;
        // As the grid makes them: hidden children of its own.
        edit = Hidden(new TControlEdit(form));
        combo = Hidden(new TControlCombo(form));
        // TCellFormControls gets the editors by reference, so they must outlive it.
        controls = std::make_unique<TCellFormControls>(grid, *edit, *combo);
        grid.FreeGrid = [this] {
            // The logic goes first because it refers to the editors. The pointers are nulled so
            // that EditorShown and TypeOver skip the editors once they are freed.
            controls.reset();
            delete edit;
            delete combo;
            edit = nullptr;
            combo = nullptr;
        };
        form->Show();
        gridStandIn->SetFocus();
    }
    template <typename T>
    T* Hidden(T* Control)
    {
        Control->SetVisible(false);
        Control->SetParent(form);
        return Control;
    }
    // A press on the control ID of a cell, reported as the press's hit test finds it.
    bool ClickOn(int ACol, int ARow, const std::string& ID)
    {
        const TShownCol Col(ACol);
        const TShownRow Row(ARow);
        // Looks the place up in the cell's shown text, as the press's hit test would, and passes
        // its type and value on as the click reports them.
        const auto Place = grid.LocateControl(Col, Row, grid.CellText(Col, Row), ID);
        // Cleared after the lookup and before the click, so Log holds only what this click set
        // off, including the closing of an editor opened earlier.
        grid.Log.clear();
        return controls->Click(Col, Row, ID, Place.Type, Place.Value);
    }
    void Press(unsigned Key)
    {
        ui.Simulator().KeyPress(Key);
        // Pump runs the queued events, so the handlers have acted before the test checks anything.
        ui.Pump();
    }
    // Only the key's going down: once the grid is freed its release would find no control to go to.
    void KeyDown(unsigned Key)
    {
        ui.Simulator().KeyDown(Key);
        ui.Pump();
    }
    // Replaces the focused editor's text as typing does.
    void TypeOver(const std::string& Text)
    {
        // Selecting all makes the typed text replace the edit's value; the combo gets the text as
        // typed. The null check covers editors already freed.
        if (edit && edit->Focused())
            edit->SelectAll();
        ui.Simulator().TypeText(Text);
        ui.Pump();
    }
    // Null checks because FreeGrid deletes both editors.
    bool EditorShown() const { return (edit && edit->GetVisible()) || (combo && combo->GetVisible()); }

    // Declared first, so it is built before the form and grid and outlives the other members.
    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    // Relies on form being declared, and so created, just above it.
    FakeFormControlsGrid grid{*form};
    plat::TEdit* gridStandIn = nullptr;
    TControlEdit* edit = nullptr;
    TControlCombo* combo = nullptr;
    std::unique_ptr<TCellFormControls> controls;
};

TEST_F(FormControlsTest, CheckAndRadioClicksRewriteOnlyTheirValues)
{
    // Markup between the tags, such as "<i>b</i>", must come through untouched, which the skeleton
    // check below confirms.
    const std::string Radios = "<CONTROL TYPE=\"RADIO\" ID=\"r1\" VALUE=\"TRUE\"> a <CONTROL TYPE=\"RADIO\" ID=\"zz\" "
                               "VALUE=\"TRUE\"> <i>b</i> <CONTROL TYPE=\"CHECK\" ID=\"k\" VALUE=\"TRUE\"> "
                               "<CONTROL TYPE=\"RADIO\" ID=\"r3\" VALUE=\"FALSE\">";
    struct Case {
        std::string Text;
        const char* ID;
        const char* Values;
        const char* Click;
    };
    // The Click entry carries the value from before the click, because ClickOn reads it from the
    // text first. The first case logs "true" but writes "TRUE".
    const Case Cases[] = {
        // Only the exact "TRUE" is on.
        {"Pick <CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"true\"> or &amp; not", "c", "c=TRUE", "Click 1,1 c CHECK true"},
        {"Pick <CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"TRUE\">", "c", "c=FALSE", "Click 1,1 c CHECK TRUE"},
        {"<CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"FALSE\"> end", "c", "c=TRUE", "Click 1,1 c CHECK FALSE"},
        // Every other radio control goes off, whatever its ID; a check control stays.
        {Radios, "r3", "r1=FALSE zz=FALSE k=TRUE r3=TRUE", "Click 1,1 r3 RADIO FALSE"},
        {Radios, "r1", "r1=TRUE zz=FALSE k=TRUE r3=FALSE", "Click 1,1 r1 RADIO TRUE"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text + " / " + C.ID);
        // Every case reuses cell (1,1), overwriting the text left by the case before.
        grid.Texts[{1, 1}] = C.Text;
        EXPECT_TRUE(ClickOn(1, 1, C.ID));
        EXPECT_EQ(FakeFormControlsGrid::Values(grid.Cell(1, 1)), C.Values);
        EXPECT_EQ(FakeFormControlsGrid::Skeleton(grid.Cell(1, 1)), FakeFormControlsGrid::Skeleton(C.Text));
        // The owner sees the write before the click.
        EXPECT_THAT(grid.Log, ElementsAre("Write 1,1", C.Click));
        EXPECT_FALSE(EditorShown());
    }
}

TEST_F(FormControlsTest, AButtonIsHeldDownAndChangesNothing)
{
    const std::string Text = "<CONTROL TYPE=\"BUTTON\" ID=\"go\" VALUE=\"Go\">";
    grid.Texts[{2, 1}] = Text;
    EXPECT_TRUE(ClickOn(2, 1, "go"));
    // Hold logs column then row, and Click logs row then column; both name column 2, row 1. No
    // Write appears, and the text stays as it was.
    EXPECT_THAT(grid.Log, ElementsAre("Hold 2,1", "Click 1,2 go BUTTON Go"));
    EXPECT_EQ(grid.Cell(2, 1), Text);
    EXPECT_FALSE(EditorShown());
}

TEST_F(FormControlsTest, TheEditOpensOverItsControlAndEnterWritesItsValueBack)
{
    // Enter belongs to the edit, not to the form's default button.
    auto* button = new plat::TButton(form);
    button->SetBounds(200, 260, 80, 24);
    button->SetParent(form);
    button->SetDefault(true);
    int Clicks = 0;
    button->OnClick = [&Clicks](plat::TObject*) { ++Clicks; };
    const std::string Text =
        "Name: <CONTROL TYPE=\"EDIT\" ID=\"n\" VALUE=\"Bob\" WIDTH=\"60\" MAXLEN=\"5\"> &amp; more";
    grid.Texts[{2, 2}] = Text;

    EXPECT_TRUE(ClickOn(2, 2, "n"));
    EXPECT_THAT(grid.Log, ElementsAre("Click 2,2 n EDIT Bob"));
    // Index 0, since "n" is the cell's first tag.
    const plat::TRect R = grid.ControlRect(2, 2, 0);
    EXPECT_TRUE(edit->GetVisible());
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(edit->GetParent(), form);
    // The edit sits inside the control's rectangle: 1 pixel in, 8 down, 4 narrower and 14 high. A
    // 46-wide control therefore gives a 42-wide borderless edit.
    EXPECT_EQ(edit->GetBoundsRect(), plat::Bounds(R.Left + 1, R.Top + 8, R.Right - R.Left - 4, 14));
    EXPECT_EQ(edit->GetBorderStyle(), plat::bsNone);
    EXPECT_EQ(edit->GetText(), "Bob");
    EXPECT_TRUE(controls->GetCtrlEditing());
    // The cell is kept with its real column and its shown row.
    EXPECT_EQ(controls->GetCtrlCell(), (TStoredCell{TRealCol(2), TShownRow(2)}));
    EXPECT_EQ(controls->GetCtrlType(), "EDIT");

    TypeOver("Robert");
    EXPECT_EQ(edit->GetText(), "Rober");
    grid.Log.clear();
    Press(plat::VK_RETURN);
    EXPECT_EQ(FakeFormControlsGrid::Values(grid.Cell(2, 2)), "n=Rober");
    EXPECT_EQ(FakeFormControlsGrid::Skeleton(grid.Cell(2, 2)), FakeFormControlsGrid::Skeleton(Text));
    // The value is written, then the owner hears EditDone, then the grid takes the focus back.
    EXPECT_THAT(grid.Log, ElementsAre("Write 2,2", "EditDone 2,2 n EDIT Rober", "FocusGrid"));
    EXPECT_FALSE(edit->GetVisible());
    EXPECT_TRUE(gridStandIn->Focused());
    EXPECT_FALSE(controls->GetCtrlEditing());
    EXPECT_EQ(controls->GetCtrlType(), "");
    EXPECT_EQ(Clicks, 0);
}

TEST_F(FormControlsTest, PasswordAndMaskControlsSetTheEditUp)
{
    grid.Texts[{1, 1}] = "<CONTROL TYPE=\"PASSWORD\" ID=\"p\" VALUE=\"secret\"> <CONTROL TYPE=\"MASK\" ID=\"m\" "
                         "VALUE=\"1230\" PROP=\"99:99;0;_\"> <CONTROL TYPE=\"EDIT\" ID=\"e\" VALUE=\"plain\">";
    struct Case {
        const char* ID;
        char32_t PasswordChar;
        const char* Mask;
        const char* Shows;
    };
    // The mask "99:99;0;_" shows "1230" as "12:30" in the edit text. A password char of 0 means
    // none.
    const Case Cases[] = {{"p", U'*', "", "secret"}, {"m", 0, "99:99;0;_", "12:30"}, {"e", 0, "", "plain"}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.ID);
        EXPECT_TRUE(ClickOn(1, 1, C.ID));
        EXPECT_EQ(edit->GetPasswordChar(), C.PasswordChar);
        EXPECT_EQ(edit->GetEditMask(), C.Mask);
        EXPECT_EQ(edit->GetEditText(), C.Shows);
    }
    // Each click closed the editor of the one before, and nothing changed its value.
    EXPECT_EQ(FakeFormControlsGrid::Values(grid.Cell(1, 1)), "p=secret m=1230 e=plain");
}

TEST_F(FormControlsTest, TheComboOpensWithTheOwnersListAndTheValueAsItsText)
{
    grid.ComboItems = {"Apple", "Pear"};
    grid.ComboDropCount = 5;
    struct Case {
        const char* Value;
        bool Edit;
        plat::TComboBoxStyle Style;
        int ItemIndex;
        const char* Text;
    };
    // "Kiwi" is not in the list, so no item is picked, but the text still shows it. With Edit
    // false the combo becomes a drop-down list.
    const Case Cases[] = {
        {"Kiwi", true, plat::csDropDown, -1, "Kiwi"},
        {"Pear", true, plat::csDropDown, 1, "Pear"},
        {"Pear", false, plat::csDropDownList, 1, "Pear"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Value);
        grid.ComboEdit = C.Edit;
        grid.Texts[{2, 1}] = std::string("<CONTROL TYPE=\"COMBO\" ID=\"f\" VALUE=\"") + C.Value + "\">";
        EXPECT_TRUE(ClickOn(2, 1, "f"));
        // The owner gets an empty list, whatever an earlier control left in it.
        EXPECT_THAT(grid.Log, ElementsAre("Click 1,2 f COMBO " + std::string(C.Value),
                                          "ComboList 1,2 f COMBO " + std::string(C.Value) + " 0 1 8"));
        EXPECT_EQ(combo->Items().GetCommaText(), "Apple,Pear");
        EXPECT_EQ(combo->GetStyle(), C.Style);
        EXPECT_EQ(combo->GetItemIndex(), C.ItemIndex);
        EXPECT_EQ(combo->GetText(), C.Text);
        EXPECT_EQ(combo->GetDropDownCount(), 5);
        EXPECT_TRUE(combo->GetDroppedDown());
        EXPECT_TRUE(combo->Focused());
        const plat::TRect R = grid.ControlRect(2, 1, 0);
        // The combo sits 1 pixel left of and 4 below the control's corner, and takes the control's
        // full width.
        EXPECT_EQ(combo->GetLeft(), R.Left - 1);
        EXPECT_EQ(combo->GetTop(), R.Top + 4);
        EXPECT_EQ(combo->GetWidth(), R.Right - R.Left);
        // Ends the edit, so the next case opens on a hidden combo.
        EXPECT_TRUE(controls->EndCellControlEdit());
        EXPECT_FALSE(combo->GetVisible());
    }
}

TEST_F(FormControlsTest, AComboChoiceIsReportedAndTabWritesItBack)
{
    grid.ComboItems = {"Apple", "Pear"};
    grid.Texts[{2, 1}] = "x <CONTROL TYPE=\"COMBO\" ID=\"f\" VALUE=\"Kiwi\"> y";
    EXPECT_TRUE(ClickOn(2, 1, "f"));
    // With the list closed, Down moves to the first item: ComboSelect reports index 0 and "Apple"
    // before Tab writes it.
    combo->SetDroppedDown(false);
    grid.Log.clear();
    Press(plat::VK_DOWN);
    Press(plat::VK_TAB);
    EXPECT_THAT(grid.Log, ElementsAre("ComboSelect 1,2 0 f Apple", "Write 2,1", "EditDone 1,2 f COMBO Apple",
                                      "FocusGrid", "FocusGrid"));
    EXPECT_EQ(FakeFormControlsGrid::Values(grid.Cell(2, 1)), "f=Apple");
    EXPECT_FALSE(combo->GetVisible());
    EXPECT_TRUE(gridStandIn->Focused());
}

TEST_F(FormControlsTest, AListOnlyComboKeepsAValueItsListLacks)
{
    grid.ComboItems = {"Apple", "Pear"};
    grid.ComboEdit = false;
    const std::string Text = "<CONTROL TYPE=\"COMBO\" ID=\"f\" VALUE=\"Kiwi\">";
    grid.Texts[{2, 1}] = Text;
    EXPECT_TRUE(ClickOn(2, 1, "f"));
    EXPECT_EQ(combo->GetItemIndex(), -1);
    grid.Log.clear();
    Press(plat::VK_RETURN);
    EXPECT_EQ(grid.Cell(2, 1), Text);
    // Enter writes nothing here: no Write and no EditDone, only the grid's focus call, and the
    // cell keeps "Kiwi".
    EXPECT_THAT(grid.Log, ElementsAre("FocusGrid"));
    EXPECT_FALSE(combo->GetVisible());
}

TEST_F(FormControlsTest, TabStepsThroughTheCellsEditedControlsAndThenBackToTheGrid)
{
    grid.Texts[{1, 1}] = "<CONTROL TYPE=\"EDIT\" ID=\"a\" VALUE=\"1\"> "
                         "<CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"FALSE\"> "
                         "<CONTROL TYPE=\"NOTE\" ID=\"q\"> <CONTROL TYPE=\"PASSWORD\" ID=\"p\" VALUE=\"2\"> "
                         "<CONTROL TYPE=\"COMBO\" ID=\"m\" VALUE=\"x\">";
    EXPECT_TRUE(ClickOn(1, 1, "a"));
    TypeOver("A");
    // Tab from "a" writes "A" and opens the next control that takes text.
    Press(plat::VK_TAB);
    // The check control takes no text, and no editor serves the unknown kind.
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(controls->GetCtrlID(), "p");
    EXPECT_EQ(edit->GetPasswordChar(), U'*');
    EXPECT_EQ(edit->GetText(), "2");
    // The password tag is the cell's fourth, so its edit starts at slot 3.
    EXPECT_EQ(edit->GetLeft(), grid.ControlRect(1, 1, 3).Left + 1);
    TypeOver("P");
    Press(plat::VK_TAB);
    // Tab from the password opens the combo and hides the edit; the next Tab leaves the cell.
    EXPECT_TRUE(combo->Focused());
    EXPECT_FALSE(edit->GetVisible());
    Press(plat::VK_TAB);
    EXPECT_FALSE(EditorShown());
    EXPECT_TRUE(gridStandIn->Focused());
    // The combo's "x" was never changed, yet EditDone still reports it below. "q=" is the NOTE
    // tag, which has no value.
    EXPECT_EQ(FakeFormControlsGrid::Values(grid.Cell(1, 1)), "a=A c=FALSE q= p=P m=x");
    EXPECT_THAT(grid.Log, Contains("EditDone 1,1 a EDIT A"));
    EXPECT_THAT(grid.Log, Contains("EditDone 1,1 p PASSWORD P"));
    EXPECT_THAT(grid.Log, Contains("EditDone 1,1 m COMBO x"));
}

TEST_F(FormControlsTest, TabWithAdvanceAutoAdvancesFromTheControlsCell)
{
    // With AdvanceAuto set, Tab advances from the controls' cell instead of opening the next edit,
    // "b".
    grid.Nav.SetAdvanceAuto(true);
    grid.Texts[{2, 2}] = "<CONTROL TYPE=\"EDIT\" ID=\"a\" VALUE=\"1\"> <CONTROL TYPE=\"EDIT\" ID=\"b\" VALUE=\"2\">";
    EXPECT_TRUE(ClickOn(2, 2, "a"));
    TypeOver("new");
    grid.Log.clear();
    Press(plat::VK_TAB);
    // Advance comes last, after the grid has the focus, at display column 2, row 2 with DoEdit,
    // Forward and Force set.
    EXPECT_THAT(grid.Log, ElementsAre("Write 2,2", "EditDone 2,2 a EDIT new", "FocusGrid", "Advance 2,2 10101"));
    EXPECT_EQ(FakeFormControlsGrid::Values(grid.Cell(2, 2)), "a=new b=2");
    EXPECT_FALSE(EditorShown());
}

TEST_F(FormControlsTest, TabReadsAndWritesTheControlsCellAtItsRealColumn)
{
    const std::string Decoy =
        "<CONTROL TYPE=\"EDIT\" ID=\"a\" VALUE=\"d1\"> <CONTROL TYPE=\"EDIT\" ID=\"b\" VALUE=\"d2\">";
    const std::string Real =
        "<CONTROL TYPE=\"EDIT\" ID=\"a\" VALUE=\"r1\"> <CONTROL TYPE=\"EDIT\" ID=\"b\" VALUE=\"r2\">";
    struct Case {
        const char* Name;
        std::function<void(FakeFormControlsGrid&)> Arrange;
        int DisplCol;
        int RealCol;
        int DecoyCol;
    };
    const Case Cases[] = {
        // Real column 1 is hidden: display column 1 shows real column 2.
        {"a hidden column to the left", [](FakeFormControlsGrid& G) { G.HideCol(1); }, 1, 2, 1},
        // A click on a control leaves the current cell where it was.
        {"the current cell elsewhere",
         [](FakeFormControlsGrid& G) {
             G.Current = {1, 1};
         },
         3, 3, 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each case starts with no hidden columns and the current cell on the clicked one. Arrange
        // then changes one of those.
        grid.HiddenCols.assign(grid.HiddenCols.size(), false);
        grid.Current = {C.DisplCol, 1};
        C.Arrange(grid);
        grid.Texts.clear();
        // Both texts hold the same IDs, so only the "d" and "r" values tell which column was read.
        grid.Texts[{C.DecoyCol, 1}] = Decoy;
        grid.Texts[{C.RealCol, 1}] = Real;
        EXPECT_TRUE(ClickOn(C.DisplCol, 1, "a"));
        Press(plat::VK_TAB);
        // Tab opened "b" with the real column's value.
        EXPECT_EQ(edit->GetText(), "r2");
        TypeOver("new");
        grid.Log.clear();
        Press(plat::VK_RETURN);
        EXPECT_EQ(FakeFormControlsGrid::Values(grid.Cell(C.RealCol, 1)), "a=r1 b=new");
        EXPECT_EQ(grid.Cell(C.DecoyCol, 1), Decoy);
        // EditDone logs row 1 first, then the real column.
        EXPECT_THAT(grid.Log, Contains("EditDone 1," + std::to_string(C.RealCol) + " b EDIT new"));
    }
}

TEST_F(FormControlsTest, AnIncompleteMaskKeepsTheEditorOpenAndTheCellAsItWas)
{
    // A MASK with "00:00;1;_" that starts empty, next to a check control for the second click.
    const std::string Text = "<CONTROL TYPE=\"MASK\" ID=\"t\" VALUE=\"\" PROP=\"00:00;1;_\"> "
                             "<CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"FALSE\">";
    grid.Texts[{1, 1}] = Text;
    EXPECT_TRUE(ClickOn(1, 1, "t"));
    // Puts the caret in the first slot. The digit is typed without selecting everything, so the
    // other slots stay empty.
    edit->SetSelStart(0);
    ui.Simulator().TypeText("1");
    ui.Pump();
    grid.Log.clear();
    Press(plat::VK_RETURN);
    // Enter on an incomplete mask puts up this error box.
    EXPECT_THAT(ui.ErrorBoxes(), ElementsAre("Invalid input value."));
    // A click on another control ends the edit too; the press hands the error on.
    EXPECT_THROW(ClickOn(1, 1, "c"), plat::EDBEditError);
    EXPECT_TRUE(edit->GetVisible());
    EXPECT_TRUE(edit->Focused());
    EXPECT_TRUE(controls->GetCtrlEditing());
    EXPECT_EQ(grid.Cell(1, 1), Text);
    // Nothing reached the owner: the mask's value was not written, and the check's click was never
    // reported.
    EXPECT_THAT(grid.Log, IsEmpty());
}

TEST_F(FormControlsTest, AClickOnAnotherControlClosesTheOpenEditorFirst)
{
    grid.Texts[{1, 1}] = "<CONTROL TYPE=\"EDIT\" ID=\"a\" VALUE=\"1\">";
    grid.Texts[{2, 2}] = "<CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"FALSE\">";
    EXPECT_TRUE(ClickOn(1, 1, "a"));
    TypeOver("X");
    EXPECT_TRUE(ClickOn(2, 2, "c"));
    // The open edit is written and finished before the check's write and click.
    EXPECT_THAT(grid.Log, ElementsAre("Write 1,1", "EditDone 1,1 a EDIT X", "Write 2,2", "Click 2,2 c CHECK FALSE"));
    EXPECT_EQ(FakeFormControlsGrid::Values(grid.Cell(1, 1)), "a=X");
    EXPECT_EQ(FakeFormControlsGrid::Values(grid.Cell(2, 2)), "c=TRUE");
    EXPECT_FALSE(EditorShown());
}

// An owner's event frees the grid, and the editors and the form controls' logic with it.
struct FreeCase {
    const char* Name;
    // FreeOn is set to this, so the grid is freed when the owner's event of that name fires.
    const char* Event;
    std::function<void(FormControlsTest&)> Act;
};

class FreedGridTest : public FormControlsTest, public ::testing::WithParamInterface<FreeCase> {};

TEST_P(FreedGridTest, NothingIsTouchedAfterTheGridIsFreed)
{
    grid.ComboItems = {"Apple", "Pear"};
    // A check, two edits and a combo whose value its list lacks, so each action below has a
    // control to work on.
    grid.Texts[{1, 1}] = "<CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"FALSE\"> "
                         "<CONTROL TYPE=\"EDIT\" ID=\"e\" VALUE=\"1\"> "
                         "<CONTROL TYPE=\"COMBO\" ID=\"m\" VALUE=\"Kiwi\"> "
                         "<CONTROL TYPE=\"EDIT\" ID=\"z\" VALUE=\"2\">";
    grid.FreeOn = GetParam().Event;
    GetParam().Act(*this);
    // FreeGrid ran and reset the form-controls logic, and no host call followed it.
    EXPECT_TRUE(grid.Gone);
    EXPECT_EQ(controls, nullptr);
    EXPECT_THAT(grid.AfterFree, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    OwnersEvents, FreedGridTest,
    ::testing::Values(FreeCase{"WriteOfACheck", "Write", [](FormControlsTest& T) { T.ClickOn(1, 1, "c"); }},
                      FreeCase{"Click", "Click", [](FormControlsTest& T) { T.ClickOn(1, 1, "e"); }},
                      FreeCase{"ComboList", "ComboList", [](FormControlsTest& T) { T.ClickOn(1, 1, "m"); }},
                      FreeCase{"WriteOfAnEdit", "Write",
                               [](FormControlsTest& T) {
                                   T.ClickOn(1, 1, "e");
                                   // This case and the next press the same key and differ only in
                                   // the event that frees the grid: the write, or EditDone after
                                   // it.
                                   T.KeyDown(plat::VK_RETURN);
                               }},
                      FreeCase{"EditDone", "EditDone",
                               [](FormControlsTest& T) {
                                   T.ClickOn(1, 1, "e");
                                   T.KeyDown(plat::VK_RETURN);
                               }},
                      FreeCase{"FocusGrid", "FocusGrid",
                               [](FormControlsTest& T) {
                                   T.ClickOn(1, 1, "e");
                                   // Without AdvanceAuto, Tab frees the grid at its focus call.
                                   // The next case turns AdvanceAuto on, so the freeing waits for
                                   // Advance, which comes after the focus call.
                                   T.KeyDown(plat::VK_TAB);
                               }},
                      FreeCase{"Advance", "Advance",
                               [](FormControlsTest& T) {
                                   T.grid.Nav.SetAdvanceAuto(true);
                                   T.ClickOn(1, 1, "e");
                                   T.KeyDown(plat::VK_TAB);
                               }},
                      FreeCase{"ComboSelect", "ComboSelect",
                               [](FormControlsTest& T) {
                                   T.ClickOn(1, 1, "m");
                                   // The list is closed first, so Down picks an item and fires
                                   // ComboSelect, as in the combo choice test.
                                   T.combo->SetDroppedDown(false);
                                   T.KeyDown(plat::VK_DOWN);
                               }}),
    [](const ::testing::TestParamInfo<FreeCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace skelda::grid::testing
