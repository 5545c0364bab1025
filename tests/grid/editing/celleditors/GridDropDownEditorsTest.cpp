// The drop-down editors on the fake grid: the keys they hand back with the popup closed and
// open, refused values, Escape, and the keys they claim from the dialog manager.

#include "dropdowns/detail/TDetailItem.h"
#include "grid/editing/celleditors/TGridColorDropDown.h"
#include "grid/editing/celleditors/TGridDetailPickerDropDown.h"
#include "grid/editing/celleditors/TGridMemoDropDown.h"
#include "grid/editing/celleditors/TGridTimepickerDropDown.h"
#include "grid/editing/celleditors/TGridTrackbarDropDown.h"
#include "tests/grid/editing/celleditors/CellEditorsFixture.h"

namespace skelda::grid::testing {
namespace {

class GridDropDownEditorsTest : public CellEditorsFixture {
protected:
    GridDropDownEditorsTest()
    {
        detail = OpenDropDown<TGridDetailPickerDropDown>();
        for (const char* Caption : {"Apple", "Apricot", "Banana"})
            detail->GetItems().Add().SetCaption(Caption);
        grid.Current = {2, 1};
        grid.Cell = "Apricot";
        grid.Original = "Apricot";
    }
    // A drop-down editor of class T on the form and the fake grid, shown and focused.
    template <typename T>
    T* OpenDropDown()
    {
        T* Editor = dropdowns::CreateDropDown<T>(form);
        Editor->SetBoundsRect(plat::Bounds(10, 10, 160, 22));
        Editor->SetParent(form);
        Editor->SetHost(&grid);
        grid.Editor = Editor;
        Reopen(*Editor);
        return Editor;
    }
    // The edit starts again with Text in the detail list.
    void Start(const std::string& Text)
    {
        Reopen(*detail);
        detail->SetText(Text);
        grid.Log.clear();
    }

    TGridDetailPickerDropDown* detail = nullptr;
};

TEST_F(GridDropDownEditorsTest, EachGridKeyOfAClosedDropDownGoesBackToTheGridBeforeTheDropDownActsOnIt)
{
    const TKeyCase cases[] = {
        // Unclaimed without goTabs: the focus moves on, and the edit ends as on any leaving.
        {"Tab", plat::VK_TAB, false, false, "CloseInplaceEdit"},
        {"Tab with goTabs", plat::VK_TAB, true, false,
         "SetCurrentCell Apricot; Validate Apricot; CloseInplaceEdit; TakeGridFocus; TabNavigation"},
        {"Enter", plat::VK_RETURN, false, false, "SetCurrentCell Apricot; Validate Apricot; DoneInplaceEdit 13"},
        {"Escape", plat::VK_ESCAPE, false, false, "CloseInplaceEdit; TakeGridFocus"},
        // Neither moves in the list first: the cell keeps the value the edit had.
        {"Up", plat::VK_UP, false, false, "SetCurrentCell Apricot; Validate Apricot; DoneInplaceEdit 38"},
        {"Down", plat::VK_DOWN, false, false, "SetCurrentCell Apricot; Validate Apricot; DoneInplaceEdit 40"},
        {"Page Up", plat::VK_PRIOR, false, false, "DoneInplaceEdit 33"},
        {"Page Down", plat::VK_NEXT, false, false, "DoneInplaceEdit 34"},
        {"End", plat::VK_END, false, false, ""},
        {"Home", plat::VK_HOME, false, false, ""},
    };
    ExpectKeys(cases, [this] { Start("Apricot"); });
}

TEST_F(GridDropDownEditorsTest, WithThePopupOpenOnlyTabEnterAndEscapeEndTheEdit)
{
    const TKeyCase cases[] = {
        {"Enter", plat::VK_RETURN, false, false,
         "SetCurrentCell Apricot; Validate Apricot; CloseInplaceEdit; DoneInplaceEdit 13"},
        {"Escape", plat::VK_ESCAPE, false, false, "CloseInplaceEdit; TakeGridFocus"},
        {"Up", plat::VK_UP, false, false, ""},
        {"Page Down", plat::VK_NEXT, false, false, ""},
    };
    ExpectKeys(cases, [this] {
        Start("Apricot");
        detail->ShowDropDown();
        ui.Pump();
        ASSERT_TRUE(detail->GetDroppedDown());
    });
}

TEST_F(GridDropDownEditorsTest, EnterWritesTheCaptionOfTheItemTheTextNamesButForCase)
{
    const struct {
        const char* Text;
        const char* Handed;
    } cases[] = {
        {"banana", "SetCurrentCell Banana; Validate Banana; DoneInplaceEdit 13"},
        {"APRICOT", "SetCurrentCell Apricot; Validate Apricot; DoneInplaceEdit 13"},
        {"Apple", "SetCurrentCell Apple; Validate Apple; DoneInplaceEdit 13"},
        {"plum", "SetCurrentCell plum; Validate plum; DoneInplaceEdit 13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        Start(c.Text);
        Press(plat::VK_RETURN);
        EXPECT_EQ(grid.Handed(), c.Handed);
    }
}

TEST_F(GridDropDownEditorsTest, ARefusedValueStaysAllSelectedAsTheValidationSettledIt)
{
    grid.Accept = false;
    grid.Settle = "Apple";
    Start("Banana");
    Press(plat::VK_RETURN);
    EXPECT_EQ(grid.Handed(), "SetCurrentCell Banana; Validate Banana");
    EXPECT_EQ(detail->GetText(), "Apple");
    EXPECT_EQ(detail->GetSelStart(), 0);
    EXPECT_EQ(detail->GetSelLength(), 5);

    // A refused Tab leaves the caret at the end of the settled text.
    grid.Tabs = true;
    Start("Banana");
    Press(plat::VK_TAB);
    EXPECT_EQ(detail->GetText(), "Apple");
    EXPECT_EQ(detail->GetSelStart(), 5);
    EXPECT_EQ(detail->GetSelLength(), 0);
    EXPECT_TRUE(detail->Focused());
}

TEST_F(GridDropDownEditorsTest, EscapeShowsTheCellsValueAgainBeforeTheEditorHides)
{
    grid.Cell = "Apple";
    Start("Banana");
    std::string shownAtClose;
    detail->OnExit = [&](plat::TObject*) { shownAtClose = detail->GetText(); };
    Press(plat::VK_ESCAPE);
    EXPECT_EQ(shownAtClose, "Apple");
}

// The track bar and the colour picker claim Enter and Escape from the dialog manager besides Tab;
// the others only Tab, and Tab only when the grid wants it.
TEST_F(GridDropDownEditorsTest, TheKeysEachMemberClaimsFromTheDialogManager)
{
    auto* trackbar = OpenDropDown<TGridTrackbarDropDown>();
    auto* memo = OpenDropDown<TGridMemoDropDown>();
    auto* color = OpenDropDown<TGridColorDropDown>();
    auto* time = OpenDropDown<TGridTimepickerDropDown>();
    const auto Claims = [](plat::TWinControl& Editor, unsigned Key) {
        return Editor.Perform(plat::CM_WANTSPECIALKEY, Key, 0) != 0;
    };
    for (const bool Tabs : {false, true}) {
        SCOPED_TRACE(Tabs);
        grid.Tabs = Tabs;
        for (plat::TWinControl* Editor :
             {static_cast<plat::TWinControl*>(trackbar), static_cast<plat::TWinControl*>(memo),
              static_cast<plat::TWinControl*>(detail), static_cast<plat::TWinControl*>(color),
              static_cast<plat::TWinControl*>(time)}) {
            SCOPED_TRACE(Editor->ClassName());
            const bool Both = Editor == trackbar || Editor == color;
            EXPECT_EQ(Claims(*Editor, plat::VK_TAB), Tabs);
            EXPECT_EQ(Claims(*Editor, plat::VK_RETURN), Both);
            EXPECT_EQ(Claims(*Editor, plat::VK_ESCAPE), Both);
        }
    }
}

// ---- The colour picker's own keys -------------------------------------------------------------------

class GridColorDropDownTest : public GridDropDownEditorsTest {
protected:
    GridColorDropDownTest()
    {
        color = OpenDropDown<TGridColorDropDown>();
        color->AddDefaultColors();
        grid.Cell = grid.Original = "alarm";
    }
    // The edit starts again on a red cell whose text is "alarm".
    void StartColor()
    {
        Reopen(*color);
        color->BindCell(plat::clRed, "alarm");
        grid.Log.clear();
    }

    TGridColorDropDown* color = nullptr;
};

// Closed, Home goes back to the grid too, and Up and Down leave the cell without validating.
TEST_F(GridColorDropDownTest, OnlyEnterValidatesAndHomeLeavesAClosedPicker)
{
    const TKeyCase cases[] = {
        // Unclaimed without goTabs: the focus moves on, and the edit ends as on any leaving.
        {"Tab", plat::VK_TAB, false, false, "CloseInplaceEdit"},
        {"Enter", plat::VK_RETURN, false, false, "SetCurrentCell alarm; Validate alarm; DoneInplaceEdit 13"},
        {"Escape", plat::VK_ESCAPE, false, false, "CloseInplaceEdit; TakeGridFocus"},
        {"Up", plat::VK_UP, false, false, "DoneInplaceEdit 38"},
        {"Down", plat::VK_DOWN, false, false, "DoneInplaceEdit 40"},
        {"Page Down", plat::VK_NEXT, false, false, "DoneInplaceEdit 34"},
        {"Home", plat::VK_HOME, false, false, "DoneInplaceEdit 36"},
        {"End", plat::VK_END, false, false, ""},
    };
    ExpectKeys(cases, [this] { StartColor(); });
}

// Open, only Tab, Enter and Escape end the edit; Enter lets the picker close on its choice first.
TEST_F(GridColorDropDownTest, WithThePopupOpenTheNavigationKeysStayInThePicker)
{
    const TKeyCase cases[] = {
        {"Enter", plat::VK_RETURN, false, false,
         "SetCurrentCell Lime; Validate Lime; CloseInplaceEdit; DoneInplaceEdit 13"},
        {"Escape", plat::VK_ESCAPE, false, false, "CloseInplaceEdit; TakeGridFocus"},
        {"Up", plat::VK_UP, false, false, ""},
        {"Home", plat::VK_HOME, false, false, ""},
        {"Page Down", plat::VK_NEXT, false, false, ""},
    };
    ExpectKeys(cases, [this] {
        StartColor();
        color->ShowDropDown();
        ui.Pump();
        ASSERT_TRUE(color->GetDroppedDown());
        Press(plat::VK_DOWN);
        ASSERT_EQ(color->GetSelectedColor(), plat::clLime);
        grid.Log.clear();
    });
}

TEST_F(GridColorDropDownTest, EscapeSelectsTheOpeningColourAgainWithoutAPick)
{
    int Picks = 0;
    color->OnSelect = [&Picks](plat::TObject*) { ++Picks; };
    StartColor();
    color->SetSelectedColor(plat::clLime);
    Picks = 0;
    Press(plat::VK_ESCAPE);
    EXPECT_EQ(color->GetSelectedColor(), plat::clRed);
    EXPECT_EQ(color->CellValue(), "alarm");
    EXPECT_EQ(Picks, 0);
}

// The text the validation settled on stands for the refused colour, which the editor keeps.
TEST_F(GridColorDropDownTest, ARefusedColourStaysWithTheTextTheValidationSettledOn)
{
    grid.Accept = false;
    grid.Settle = "crimson";
    StartColor();
    color->SetSelectedColor(plat::clLime);
    Press(plat::VK_RETURN);
    EXPECT_EQ(grid.Handed(), "SetCurrentCell Lime; Validate Lime");
    EXPECT_TRUE(color->Focused());
    EXPECT_EQ(color->GetSelectedColor(), plat::clLime);
    EXPECT_EQ(color->CellValue(), "crimson");
    // Another colour is named by its own text again.
    color->SetSelectedColor(plat::clBlue);
    EXPECT_EQ(color->CellValue(), "Blue");
}

TEST_F(GridDropDownEditorsTest, TheTimePickerPaintsNoFocusMark)
{
    EXPECT_FALSE(OpenDropDown<TGridTimepickerDropDown>()->GetFocusDraw());
}

}  // namespace
}  // namespace skelda::grid::testing
