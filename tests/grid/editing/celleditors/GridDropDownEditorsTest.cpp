// The drop-down editors on the fake grid: the keys they hand back with the popup closed and
// open, refused values, Escape, and the keys they claim from the dialog manager.

#include "dropdowns/detail/TDetailItem.h"
#include "grid/editing/celleditors/TGridDetailPickerDropDown.h"
#include "grid/editing/celleditors/TGridMemoDropDown.h"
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
        {"Tab", plat::VK_TAB, false, false, "DoneInplaceEdit 9"},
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

// The track bar claims Enter and Escape from the dialog manager besides Tab; the others only Tab,
// and Tab only when the grid wants it.
TEST_F(GridDropDownEditorsTest, TheKeysEachMemberClaimsFromTheDialogManager)
{
    auto* trackbar = OpenDropDown<TGridTrackbarDropDown>();
    auto* memo = OpenDropDown<TGridMemoDropDown>();
    const auto Claims = [](plat::TWinControl& Editor, unsigned Key) {
        return Editor.Perform(plat::CM_WANTSPECIALKEY, Key, 0) != 0;
    };
    for (const bool Tabs : {false, true}) {
        SCOPED_TRACE(Tabs);
        grid.Tabs = Tabs;
        for (plat::TWinControl* Editor : {static_cast<plat::TWinControl*>(trackbar), static_cast<plat::TWinControl*>(memo),
                                          static_cast<plat::TWinControl*>(detail)}) {
            SCOPED_TRACE(Editor->ClassName());
            const bool Both = Editor == trackbar;
            EXPECT_EQ(Claims(*Editor, plat::VK_TAB), Tabs);
            EXPECT_EQ(Claims(*Editor, plat::VK_RETURN), Both);
            EXPECT_EQ(Claims(*Editor, plat::VK_ESCAPE), Both);
        }
    }
}

}  // namespace
}  // namespace skelda::grid::testing
