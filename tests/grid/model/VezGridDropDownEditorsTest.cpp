// The drop-down editors on a real grid, through the input simulator: each kind opening over its
// cell filled from it, the grid's keys with the popup closed and open, the value written back
// and Escape leaving the cell as it was, the image picker's events, the popup's bar buttons
// relayed to the grid's events, the grid's style and tones reaching the editors, and the grid
// drop-down's cells opening nothing while no creator of its editor is registered.

#include "VezGridTesting.h"

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TVezButton.h"
#include "dropdowns/base/TVezFooter.h"
#include "dropdowns/base/TVezHeader.h"
#include "dropdowns/detail/TDetailItem.h"
#include "dropdowns/multicolumn/TDropDownColumn.h"
#include "dropdowns/multicolumn/TDropDownItem.h"
#include "foundation/ColorTones.h"
#include "grid/editing/celleditors/TGridCalculatorDropDown.h"
#include "grid/editing/celleditors/TGridColorDropDown.h"
#include "grid/editing/celleditors/TGridDetailPickerDropDown.h"
#include "grid/editing/celleditors/TGridGridDropDown.h"
#include "grid/editing/celleditors/TGridImageDropDown.h"
#include "grid/editing/celleditors/TGridMemoDropDown.h"
#include "grid/editing/celleditors/TGridTimepickerDropDown.h"
#include "grid/editing/celleditors/TGridTrackbarDropDown.h"
#include "grid/editing/celleditors/TVezGridDropDownEditor.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/TStringList.h"
#include "platform/core/TStrings.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TImageList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace skelda::grid::testing {

dropdowns::TVezCustomDropDown& DropDownOf(TVezEzuzorEvad& Grid, TEditorType Kind)
{
    switch (Kind) {
    case edTrackbarDropDown:
        return Grid.TrackbarDropDown();
    case edMemoDropDown:
        return Grid.MemoDropDown();
    case edCalculatorDropDown:
        return Grid.CalculatorDropDown();
    case edTimePickerDropDown:
        return Grid.TimePickerDropDown();
    case edDetailDropDown:
        return Grid.DetailPickerDropDown();
    case edColorPickerDropDown:
        return Grid.ColorPickerDropDown();
    case edGridDropDown:
        return Grid.GridDropDown();
    default:
        return Grid.ImagePickerDropDown();
    }
}

namespace {

using ::testing::ElementsAre;

constexpr TEditorType AllKinds[] = {edTrackbarDropDown, edMemoDropDown,        edCalculatorDropDown,
                                    edTimePickerDropDown, edDetailDropDown,      edColorPickerDropDown,
                                    edImagePickerDropDown, edGridDropDown};

class VezGridDropDownEditorsTest : public VezGridTest {
public:
    using VezGridTest::grid;

    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetBounds(0, 0, 560, 300);
        grid->SetColCount(6);
        grid->SetRowCount(40);
        grid->SetDefaultColWidth(110);
        grid->SetDefaultRowHeight(24);
        grid->SetOptions(grid->GetOptions().Include(plat::goEditing));
        for (const char* Caption : {"Apple", "Apricot", "Banana"})
            grid->DetailPickerDropDown().GetItems().Add().SetCaption(Caption);
        SetLookupItems({"Alpha", "Bravo", "Charlie"});
        Images = new plat::TImageList(form);
        plat::TBitmap Picture;
        Picture.SetSize(16, 16);
        for (int I = 0; I < 3; ++I)
            Images->Add(Picture, nullptr);
        grid->SetGridImages(Images);
        Show();
        Home();
    }
    // The multi-column list's items: a name and its length, looked up by the name.
    void SetLookupItems(std::initializer_list<const char*> Names)
    {
        TGridGridDropDown& List = grid->GridDropDown();
        if (List.GetColumns().Count() == 0) {
            List.GetColumns().Add();
            List.GetColumns().Add();
        }
        List.GetItems().Clear();
        for (const std::string Name : Names) {
            plat::TStringList& Lines = List.GetItems().Add().Text();
            Lines.Add(Name);
            Lines.Add(std::to_string(Name.size()));
        }
    }
    // The grid has the focus on the cell (2, 3), no editor open.
    void Home()
    {
        grid->SetFocus();
        grid->SetCol(2);
        grid->SetRow(3);
        ui.Pump();
    }
    // The cell (2, 3) holds the kind's usual value: a position, two lines, a number, a time, an
    // item's caption, a red background under a text of its own, the second image of the grid's
    // images, an item's lookup line.
    void Fill(TEditorType Kind)
    {
        grid->RemoveImageIdx(2, 3);
        grid->SetCellColor(2, 3, plat::clRed);
        switch (Kind) {
        case edTrackbarDropDown:
            grid->SetCells(2, 3, "7");
            break;
        case edMemoDropDown:
            grid->SetCells(2, 3, "two\r\nlines");
            break;
        case edCalculatorDropDown:
            grid->SetCells(2, 3, "7.00");
            break;
        case edTimePickerDropDown:
            grid->SetCells(2, 3, "12:30:00");
            break;
        case edDetailDropDown:
            grid->SetCells(2, 3, "Apricot");
            break;
        case edColorPickerDropDown:
            grid->SetCells(2, 3, "alarm");
            break;
        case edGridDropDown:
            grid->SetCells(2, 3, "Bravo");
            break;
        default:
            grid->SetCells(2, 3, "pictured");
            grid->AddImageIdx(2, 3, 1, haLeft, vaTop);
            break;
        }
    }
    // The cell (2, 3) opens the kind's editor by F2.
    void Open(TEditorType Kind)
    {
        grid->SetDefaultEditor(Kind);
        Key(plat::VK_F2);
    }
    void Key(unsigned VirtualKey, plat::TShiftState Shift = {})
    {
        ui.Simulator().KeyPress(VirtualKey, Shift);
        ui.Pump();
    }
    void Type(const std::string& Text) { TypeKeyByKey(ui, Text); }
    // The editor of Kind shows over the cell (ACol, ARow).
    bool OpenAt(TEditorType Kind, int ACol, int ARow)
    {
        const dropdowns::TVezCustomDropDown& Editor = DropDownOf(*grid, Kind);
        return Editor.GetVisible() && Editor.GetLeft() == grid->CellRect(ACol, ARow).Left &&
               Editor.GetTop() == grid->CellRect(ACol, ARow).Top;
    }
    // No editor left open; the popup may not reopen at once after a close.
    void Close(TEditorType Kind)
    {
        if (DropDownOf(*grid, Kind).GetVisible())
            grid->HideInplaceEdit();
        ui.Clock().Advance(1000);
        Home();
    }
    int CellImage()
    {
        int Index = -1;
        return grid->GetImageIdx(2, 3, Index) ? Index : -1;
    }

    plat::TImageList* Images = nullptr;
    std::vector<std::string> Log;
};

// ---- Opening ------------------------------------------------------------------------------------

TEST_F(VezGridDropDownEditorsTest, EachKindOpensOverItsCellFilledFromItInTheGridsStyle)
{
    struct Case {
        TEditorType Kind;
        std::function<void(VezGridDropDownEditorsTest&)> Expect;
    };
    const Case Cases[] = {
        {edTrackbarDropDown, [](VezGridDropDownEditorsTest& T) { EXPECT_EQ(T.grid->TrackbarDropDown().GetPosition(), 7); }},
        {edMemoDropDown,
         [](VezGridDropDownEditorsTest& T) {
             const plat::TStrings& Lines = T.grid->MemoDropDown().GetMemoText();
             ASSERT_EQ(Lines.Count(), 2);
             EXPECT_EQ(Lines.GetStrings(1), "lines");
         }},
        {edCalculatorDropDown, [](VezGridDropDownEditorsTest& T) { EXPECT_EQ(T.grid->CalculatorDropDown().GetText(), "7.00"); }},
        {edTimePickerDropDown,
         [](VezGridDropDownEditorsTest& T) {
             TGridTimepickerDropDown& Picker = T.grid->TimePickerDropDown();
             EXPECT_EQ(Picker.GetText(), "12:30:00");
             EXPECT_TRUE(Picker.GetEditorEnabled());
             EXPECT_FALSE(Picker.GetFocusDraw());
         }},
        {edColorPickerDropDown,
         [](VezGridDropDownEditorsTest& T) {
             TGridColorDropDown& Picker = T.grid->ColorPickerDropDown();
             EXPECT_EQ(Picker.Colors().Count(), 16);
             EXPECT_EQ(Picker.GetSelectedColor(), plat::clRed);
             EXPECT_EQ(Picker.SelectedColorText(), "Red");
             // The picker shows the colour, not the cell's background.
             EXPECT_NE(Picker.GetColor(), plat::clRed);
         }},
        {edDetailDropDown,
         [](VezGridDropDownEditorsTest& T) {
             EXPECT_EQ(T.grid->DetailPickerDropDown().GetItemIndex(), 1);
             EXPECT_TRUE(T.grid->DetailPickerDropDown().GetEditorEnabled());
         }},
        {edImagePickerDropDown,
         [](VezGridDropDownEditorsTest& T) {
             TGridImageDropDown& Picker = T.grid->ImagePickerDropDown();
             // Its items come from the grid's images, which have no captions.
             EXPECT_EQ(Picker.GetItems().Count(), 3);
             EXPECT_EQ(Picker.GetImageIndex(), 1);
             EXPECT_EQ(Picker.GetImages(), T.Images);
             EXPECT_EQ(Picker.GetText(), "");
         }},
        {edGridDropDown,
         [](VezGridDropDownEditorsTest& T) {
             TGridGridDropDown& List = T.grid->GridDropDown();
             EXPECT_EQ(List.GetItemIndex(), 1);
             EXPECT_EQ(List.GetText(), "Bravo");
             EXPECT_TRUE(List.GetEditorEnabled());
         }},
    };
    grid->SetComponentStyle(foundation::tsOffice2007Obsidian);
    for (const Case& C : Cases) {
        SCOPED_TRACE(static_cast<int>(C.Kind));
        Fill(C.Kind);
        Open(C.Kind);
        dropdowns::TVezCustomDropDown& Editor = DropDownOf(*grid, C.Kind);
        ASSERT_TRUE(OpenAt(C.Kind, 2, 3));
        EXPECT_TRUE(Editor.Focused());
        EXPECT_EQ(Editor.GetWidth(), grid->CellRect(2, 3).Right - grid->CellRect(2, 3).Left - 1);
        EXPECT_EQ(Editor.GetComponentStyle(), foundation::tsOffice2007Obsidian);
        C.Expect(*this);
        Key(plat::VK_ESCAPE);
        Close(C.Kind);
    }
}

// The owner sets the editor up before it is filled: the items it gives are there to select the
// cell's from.
TEST_F(VezGridDropDownEditorsTest, TheOwnersSetUpComesBeforeTheCellsValueIsLookedUp)
{
    grid->OnGetEditorProp = [this](plat::TObject*, int, int, TEditLink*) {
        dropdowns::TDetailItems& Items = grid->DetailPickerDropDown().GetItems();
        Items.Clear();
        for (const char* Caption : {"Cherry", "Damson"})
            Items.Add().SetCaption(Caption);
    };
    grid->SetCells(2, 3, "Damson");
    Open(edDetailDropDown);
    EXPECT_EQ(grid->DetailPickerDropDown().GetItemIndex(), 1);
    EXPECT_EQ(grid->DetailPickerDropDown().GetText(), "Damson");
}

// The items the owner gives as the list opens are looked up at once: the cell's text chooses its
// item (an empty cell the first, a text no item has exactly none), and typing completes from them.
TEST_F(VezGridDropDownEditorsTest, AMultiColumnCellOpensOnTheItemOfItsTextAndCompletesFromTheOwnersItems)
{
    grid->OnGetEditorProp = [this](plat::TObject*, int, int, TEditLink*) { SetLookupItems({"Delta", "Echo"}); };
    const std::pair<std::string, int> Cases[] = {{"Echo", 1}, {"", 0}, {"echo", -1}, {"Alpha", -1}};
    TGridGridDropDown& List = grid->GridDropDown();
    for (const auto& [Text, Item] : Cases) {
        SCOPED_TRACE(Text);
        grid->SetCells(2, 3, Text);
        Open(edGridDropDown);
        ASSERT_TRUE(OpenAt(edGridDropDown, 2, 3));
        EXPECT_EQ(List.GetItemIndex(), Item);
        EXPECT_EQ(List.GetText(), Text);
        Key(plat::VK_RETURN);
        EXPECT_EQ(grid->GetCells(2, 3), Text);
        Close(edGridDropDown);
    }
    Open(edGridDropDown);
    Type("E");
    Key(plat::VK_RETURN);
    EXPECT_EQ(grid->GetCells(2, 3), "Echo");
}

// The grid drop-down stands above the grid: until its creator is registered the grid makes no
// editor for it, and its cells open nothing, as those of a kind without an editor.
TEST_F(VezGridDropDownEditorsTest, WithoutARegisteredCreatorAGridDropDownCellOpensNothing)
{
    ASSERT_FALSE(HasVezGridDropDownCreator());
    grid->SetCells(2, 3, "Bravo");
    Open(edVezGridDropDown);
    EXPECT_EQ(grid->VezGridDropDown(), nullptr);
    EXPECT_FALSE(grid->GetEditActive());
    EXPECT_TRUE(grid->Focused());
    Type("x");
    Key(plat::VK_RETURN);
    EXPECT_EQ(grid->GetCells(2, 3), "Bravo");
}

TEST_F(VezGridDropDownEditorsTest, TheCharacterThatOpensAnEditorIsTypedIntoIt)
{
    grid->SetCells(2, 3, "");
    grid->SetDefaultEditor(edCalculatorDropDown);
    Type("4");
    ASSERT_TRUE(OpenAt(edCalculatorDropDown, 2, 3));
    EXPECT_EQ(grid->CalculatorDropDown().GetText().substr(0, 1), "4");
}

TEST_F(VezGridDropDownEditorsTest, DirectComboDropOpensThePopupWithTheEditor)
{
    grid->MouseActions().SetDirectComboDrop(true);
    for (TEditorType Kind : AllKinds) {
        SCOPED_TRACE(static_cast<int>(Kind));
        Fill(Kind);
        Open(Kind);
        EXPECT_TRUE(DropDownOf(*grid, Kind).GetDroppedDown());
        Key(plat::VK_ESCAPE);
        EXPECT_FALSE(DropDownOf(*grid, Kind).GetVisible());
        Close(Kind);
    }
}

// With CaretPositioning a click that opens the track bar, memo or calculator leaves the caret
// where it pressed instead of selecting the whole value; the detail list selects it all.
TEST_F(VezGridDropDownEditorsTest, AClickThatOpensAnEditorLeavesTheCaretUnderTheMouse)
{
    const std::pair<TEditorType, bool> Cases[] = {
        {edTrackbarDropDown, true}, {edMemoDropDown, true}, {edCalculatorDropDown, true}, {edDetailDropDown, false}};
    grid->MouseActions().SetDirectEdit(true);
    grid->MouseActions().SetCaretPositioning(true);
    for (const auto& [Kind, UnderMouse] : Cases) {
        SCOPED_TRACE(static_cast<int>(Kind));
        grid->SetCells(2, 4, Kind == edDetailDropDown ? "Apricot" : "1000");
        grid->SetDefaultEditor(Kind);
        const plat::TRect R = grid->CellRect(2, 4);
        ui.Simulator().Click(*grid, {R.Left + 12, (R.Top + R.Bottom) / 2});
        ui.Pump();
        const dropdowns::TVezCustomDropDown& Editor = DropDownOf(*grid, Kind);
        ASSERT_TRUE(OpenAt(Kind, 2, 4));
        if (UnderMouse) {
            EXPECT_EQ(Editor.GetSelLength(), 0);
            EXPECT_GT(Editor.GetSelStart(), 0);
            EXPECT_LT(Editor.GetSelStart(), 4);
        } else {
            EXPECT_EQ(Editor.GetSelLength(), 7);
        }
        Key(plat::VK_ESCAPE);
        Close(Kind);
    }
}

// A data-image cell whose text is no image number opens the picker without a picture rather than
// failing to open.
TEST_F(VezGridDropDownEditorsTest, ADataImageCellOpensThePickerOnTheImageItsTextNames)
{
    const std::pair<std::string, int> Cases[] = {{"2", 2}, {"n/a", -1}, {"", 0}};
    for (const auto& [Text, ImageIndex] : Cases) {
        SCOPED_TRACE(Text);
        grid->AddDataImage(2, 3, 0, haLeft, vaTop);
        grid->SetCells(2, 3, Text);
        Open(edImagePickerDropDown);
        ASSERT_TRUE(OpenAt(edImagePickerDropDown, 2, 3));
        EXPECT_EQ(grid->ImagePickerDropDown().GetImageIndex(), ImageIndex);
        Key(plat::VK_ESCAPE);
        EXPECT_EQ(grid->GetCells(2, 3), Text);
        Close(edImagePickerDropDown);
    }
}

// ---- The grid's keys -------------------------------------------------------------------------------

// Where the edit stands after a key: the editor closed with the grid focused on (Col, Row), open
// on (Col, Row) (Tab opens it on the next cell), and whether its popup is still open.
struct TAfterKey {
    bool EditorOpen;
    bool PopupOpen;
    int Col;
    int Row;
};

TEST_F(VezGridDropDownEditorsTest, WithThePopupClosedTheGridsKeysLeaveTheCellUntouchedAndEndStaysInTheEditor)
{
    struct Case {
        const char* Name;
        unsigned Key;
        TAfterKey After;
    };
    const Case Cases[] = {
        {"Tab", plat::VK_TAB, {true, false, 3, 3}},     {"Enter", plat::VK_RETURN, {false, false, 2, 3}},
        {"Escape", plat::VK_ESCAPE, {false, false, 2, 3}}, {"Up", plat::VK_UP, {false, false, 2, 2}},
        {"Down", plat::VK_DOWN, {false, false, 2, 4}},  {"End", plat::VK_END, {true, false, 2, 3}},
    };
    grid->SetOptions(grid->GetOptions().Include(plat::goTabs));
    for (TEditorType Kind : AllKinds)
        for (const Case& C : Cases) {
            SCOPED_TRACE(std::to_string(Kind) + " " + C.Name);
            Fill(Kind);
            const std::string Before = grid->GetCells(2, 3);
            const int ImageBefore = CellImage();
            Open(Kind);
            ASSERT_TRUE(OpenAt(Kind, 2, 3));
            Key(C.Key);
            EXPECT_EQ(grid->GetCol(), C.After.Col);
            EXPECT_EQ(grid->GetRow(), C.After.Row);
            EXPECT_EQ(OpenAt(Kind, C.After.Col, C.After.Row), C.After.EditorOpen);
            EXPECT_EQ(grid->Focused(), !C.After.EditorOpen);
            EXPECT_EQ(grid->GetCells(2, 3), Before);
            EXPECT_EQ(CellImage(), ImageBefore);
            EXPECT_EQ(grid->GetCellColor(2, 3), plat::clRed);
            Close(Kind);
        }
}

// With the popup open its own keys move in it (a list, the track bar); Escape, and Enter and Tab
// where the popup hands them on, end the edit. The memo keeps Enter and Tab for its text, the
// calculator takes Enter and Tab as its = key and closes its popup only, and the multi-column
// list keeps Tab in its popup.
TEST_F(VezGridDropDownEditorsTest, WithThePopupOpenItsNavigationKeysStayInItAndTheClosingKeysEndTheEdit)
{
    struct Case {
        TEditorType Kind;
        TAfterKey Tab, Enter, Escape, Up, Down, End;
    };
    const TAfterKey Popup{true, true, 2, 3};
    const TAfterKey Closed{false, false, 2, 3};
    const TAfterKey Next{true, false, 3, 3};
    const TAfterKey EditOnly{true, false, 2, 3};
    const Case Cases[] = {
        {edTrackbarDropDown, Next, Closed, Closed, Popup, Popup, Popup},
        {edMemoDropDown, Popup, Popup, Closed, Popup, Popup, Popup},
        {edCalculatorDropDown, EditOnly, EditOnly, Closed, Popup, Popup, Popup},
        {edTimePickerDropDown, Next, Closed, Closed, Popup, Popup, Popup},
        {edDetailDropDown, Next, Closed, Closed, Popup, Popup, Popup},
        {edColorPickerDropDown, Next, Closed, Closed, Popup, Popup, Popup},
        {edImagePickerDropDown, Next, Closed, Closed, Popup, Popup, Popup},
        {edGridDropDown, Popup, Closed, Closed, Popup, Popup, Popup},
    };
    grid->SetOptions(grid->GetOptions().Include(plat::goTabs));
    for (const Case& C : Cases) {
        const std::pair<unsigned, TAfterKey> Keys[] = {{plat::VK_TAB, C.Tab}, {plat::VK_RETURN, C.Enter},
                                                       {plat::VK_ESCAPE, C.Escape}, {plat::VK_UP, C.Up},
                                                       {plat::VK_DOWN, C.Down}, {plat::VK_END, C.End}};
        for (const auto& [K, After] : Keys) {
            SCOPED_TRACE(std::to_string(C.Kind) + " key " + std::to_string(K));
            Fill(C.Kind);
            const std::string Before = grid->GetCells(2, 3);
            Open(C.Kind);
            Key(plat::VK_DOWN, {plat::ssAlt});
            dropdowns::TVezCustomDropDown& Editor = DropDownOf(*grid, C.Kind);
            ASSERT_TRUE(Editor.GetDroppedDown());
            Key(K);
            EXPECT_EQ(grid->GetCol(), After.Col);
            EXPECT_EQ(grid->GetRow(), After.Row);
            EXPECT_EQ(OpenAt(C.Kind, After.Col, After.Row), After.EditorOpen);
            EXPECT_EQ(Editor.GetDroppedDown(), After.PopupOpen);
            // A closing popup never leaves a hidden editor's window open.
            if (!Editor.GetVisible()) {
                EXPECT_FALSE(Editor.GetDropDownForm()->GetVisible());
            }
            if (K == plat::VK_ESCAPE) {
                EXPECT_EQ(grid->GetCells(2, 3), Before);
            }
            if (Editor.GetDroppedDown())
                Editor.HideDropDown(true);
            Close(C.Kind);
        }
    }
}

// ---- The value ------------------------------------------------------------------------------------

TEST_F(VezGridDropDownEditorsTest, EnterWritesWhatTheUserChoseAndEscapeLeavesTheCellAsItWas)
{
    struct Case {
        TEditorType Kind;
        std::function<void(VezGridDropDownEditorsTest&)> Change;
        std::string Written;
        int WrittenImage;
        plat::TColor WrittenColor = plat::clRed;
    };
    const auto PopupDown = [](VezGridDropDownEditorsTest& T) {
        T.Key(plat::VK_DOWN, {plat::ssAlt});
        T.Key(plat::VK_DOWN);
    };
    const Case Cases[] = {
        {edTrackbarDropDown, PopupDown, "8", -1},
        {edMemoDropDown, [](VezGridDropDownEditorsTest& T) { T.Type("solo"); }, "solo\r\n", -1},
        {edCalculatorDropDown, [](VezGridDropDownEditorsTest& T) { T.Type("2+3"); }, "5.00", -1},
        {edTimePickerDropDown, [](VezGridDropDownEditorsTest& T) { T.Type("094500"); }, "09:45:00", -1},
        {edDetailDropDown, [](VezGridDropDownEditorsTest& T) { T.Type("Ban"); }, "Banana", -1},
        // Completion keeps the letters as typed; the cell stores the item's caption.
        {edDetailDropDown, [](VezGridDropDownEditorsTest& T) { T.Type("ba"); }, "Banana", -1},
        // Lime follows Red in the default colours.
        {edColorPickerDropDown, PopupDown, "Lime", -1, plat::clLime},
        {edImagePickerDropDown, PopupDown, "pictured", 2},
        {edGridDropDown, PopupDown, "Charlie", -1},
    };
    for (const Case& C : Cases)
        for (const bool Cancel : {true, false}) {
            SCOPED_TRACE(std::to_string(C.Kind) + (Cancel ? " Escape" : " Enter"));
            Fill(C.Kind);
            const std::string Before = grid->GetCells(2, 3);
            const int ImageBefore = CellImage();
            Open(C.Kind);
            C.Change(*this);
            Key(Cancel ? plat::VK_ESCAPE : plat::VK_RETURN);
            EXPECT_FALSE(DropDownOf(*grid, C.Kind).GetVisible());
            EXPECT_EQ(grid->GetCells(2, 3), Cancel ? Before : C.Written);
            EXPECT_EQ(CellImage(), Cancel || C.WrittenImage < 0 ? ImageBefore : C.WrittenImage);
            EXPECT_EQ(grid->GetCellColor(2, 3), Cancel ? plat::clRed : C.WrittenColor);
            Close(C.Kind);
        }
}

// The calculator keeps its pending operation from one opening to the next; a cell does not
// inherit what the edit of another left pending.
TEST_F(VezGridDropDownEditorsTest, ACalculationLeftPendingDoesNotReachTheNextCellsValue)
{
    Fill(edCalculatorDropDown);
    Open(edCalculatorDropDown);
    Type("2+");
    Key(plat::VK_ESCAPE);
    Close(edCalculatorDropDown);
    Open(edCalculatorDropDown);
    Key(plat::VK_RETURN);
    EXPECT_EQ(grid->GetCells(2, 3), "7.00");
}

TEST_F(VezGridDropDownEditorsTest, ThePickedImageGoesToTheCellAsItKeepsItAfterTheOwnerHadItsSay)
{
    grid->OnImageSelect = [this](plat::TObject*, int C, int R, int Index) {
        Log.push_back("OnImageSelect " + CellName(C, R) + " " + std::to_string(Index));
    };
    grid->OnImageSelected = [this](plat::TObject*, int C, int R, int& Index) {
        Log.push_back("OnImageSelected " + CellName(C, R) + " " + std::to_string(Index));
        Index = 0;
    };
    grid->SetColWidths(1, 0);
    grid->HideColumn(1);
    grid->SetCol(2);
    grid->AddDataImage(3, 3, 1, haLeft, vaTop);
    grid->SetCells(3, 3, "1");
    Open(edImagePickerDropDown);
    Key(plat::VK_DOWN, {plat::ssAlt});
    Key(plat::VK_DOWN);
    Key(plat::VK_RETURN);
    // The pick names the display column, the write the real one, as the grid's other events do.
    EXPECT_THAT(Log, ElementsAre("OnImageSelect 2,3 2", "OnImageSelected 3,3 2"));
    EXPECT_EQ(grid->GetCells(3, 3), "0");

    // Escape takes the pick back without telling of a pick of its own.
    Log.clear();
    Close(edImagePickerDropDown);
    Open(edImagePickerDropDown);
    Key(plat::VK_DOWN, {plat::ssAlt});
    Key(plat::VK_DOWN);
    Key(plat::VK_ESCAPE);
    EXPECT_THAT(Log, ElementsAre("OnImageSelect 2,3 1", "OnImageSelected 3,3 0"));
    EXPECT_EQ(grid->GetCells(3, 3), "0");
}

TEST_F(VezGridDropDownEditorsTest, TheUsersChangesReachOnEditChangeAndTheEditorsFillingDoesNot)
{
    grid->OnEditChange = [this](plat::TObject*, int C, int R, const std::string& Value) {
        Log.push_back("OnEditChange " + CellName(C, R) + " " + Value);
    };
    const auto PopupDown = [](VezGridDropDownEditorsTest& T) {
        T.Key(plat::VK_DOWN, {plat::ssAlt});
        T.Key(plat::VK_DOWN);
    };
    const std::pair<TEditorType, std::function<void(VezGridDropDownEditorsTest&)>> Cases[] = {
        {edTrackbarDropDown, PopupDown},
        {edCalculatorDropDown, [](VezGridDropDownEditorsTest& T) { T.Type("5"); }},
        {edDetailDropDown, PopupDown},
    };
    for (const auto& [Kind, Change] : Cases) {
        SCOPED_TRACE(static_cast<int>(Kind));
        Log.clear();
        Fill(Kind);
        Open(Kind);
        EXPECT_TRUE(Log.empty());
        Change(*this);
        EXPECT_FALSE(Log.empty());
        Key(plat::VK_ESCAPE);
        Close(Kind);
    }
}

// ---- The grid's dress -------------------------------------------------------------------------------

TEST_F(VezGridDropDownEditorsTest, ThePopupsBarButtonsReachTheGridsEventsWithTheCurrentCell)
{
    grid->ControlLook().DropDownHeader().Buttons().Add().SetCaption("Head");
    grid->ControlLook().DropDownFooter().Buttons().Add().SetCaption("Foot");
    grid->OnDropDownHeaderButtonClick = [this](plat::TObject*, int C, int R, int Index) {
        Log.push_back("header " + CellName(C, R) + " " + std::to_string(Index));
    };
    grid->OnDropDownFooterButtonClick = [this](plat::TObject*, int C, int R, int Index) {
        Log.push_back("footer " + CellName(C, R) + " " + std::to_string(Index));
    };
    for (TEditorType Kind : AllKinds) {
        SCOPED_TRACE(static_cast<int>(Kind));
        Log.clear();
        Fill(Kind);
        Open(Kind);
        Key(plat::VK_DOWN, {plat::ssAlt});
        dropdowns::TDropDownForm* Popup = DropDownOf(*grid, Kind).GetDropDownForm();
        ASSERT_TRUE(Popup && Popup->GetVisible());
        ASSERT_EQ(Popup->GetHeader()->ButtonList().Count(), 1);
        ASSERT_EQ(Popup->GetFooter()->ButtonList().Count(), 1);
        ui.Simulator().Click(*Popup->GetHeader()->ButtonList().GetItem(0), {3, 3});
        ui.Simulator().Click(*Popup->GetFooter()->ButtonList().GetItem(0), {3, 3});
        ui.Pump();
        EXPECT_THAT(Log, ElementsAre("header 2,3 0", "footer 2,3 0"));
        Key(plat::VK_ESCAPE);
        Close(Kind);
    }
}

TEST_F(VezGridDropDownEditorsTest, TheGridsStyleAndTonesReachTheDropDownEditorsItMade)
{
    grid->SetComponentStyle(foundation::tsOffice2007Silver);
    const dropdowns::TVezCustomDropDown* Made[] = {&grid->MemoDropDown(), &grid->TimePickerDropDown(),
                                                   &grid->ColorPickerDropDown(), &grid->GridDropDown()};
    for (const dropdowns::TVezCustomDropDown* Editor : Made) {
        EXPECT_EQ(Editor->GetComponentStyle(), foundation::tsOffice2007Silver);
    }
    grid->SetComponentStyle(foundation::tsOffice2007Obsidian);
    for (const dropdowns::TVezCustomDropDown* Editor : Made) {
        EXPECT_EQ(Editor->GetComponentStyle(), foundation::tsOffice2007Obsidian);
    }

    const foundation::TColorTones Tones = foundation::MakeMetroTones(true, plat::clGreen, plat::clBlack);
    grid->SetColorTones(Tones);
    // The memo, the time and colour pickers, the detail and multi-column lists were made before the
    // tones; the others take them as they are made.
    for (TEditorType Kind : AllKinds) {
        SCOPED_TRACE(static_cast<int>(Kind));
        EXPECT_EQ(DropDownOf(*grid, Kind).GetBorderColor(), Tones.Background.BorderColor);
    }
    EXPECT_TRUE(grid->TrackbarDropDown().GetEditorEnabled());
    EXPECT_TRUE(grid->CalculatorDropDown().GetEditorEnabled());
}


// A refused value keeps the cell and the editor on what the validation settled on, as for the
// combo.
TEST_F(VezGridDropDownEditorsTest, ARefusedDetailValueLeavesTheEditorOpenOnTheSettledValue)
{
    grid->OnCellValidate = [](plat::TObject*, int, int, std::string& Value, bool& Valid) {
        if (Value == "Banana") {
            Value = "Apple";
            Valid = false;
        }
    };
    Fill(edDetailDropDown);
    Open(edDetailDropDown);
    Key('A', {plat::ssCtrl});
    Type("Banana");
    Key(plat::VK_RETURN);
    EXPECT_EQ(grid->GetCells(2, 3), "Apple");
    EXPECT_TRUE(grid->DetailPickerDropDown().GetVisible());
    EXPECT_EQ(grid->DetailPickerDropDown().GetText(), "Apple");
    EXPECT_EQ(grid->GetRow(), 3);
}

// ---- The colour cells ----------------------------------------------------------------------------

std::string Hex(plat::TColor Color)
{
    char Text[16];
    std::snprintf(Text, sizeof Text, "%06X", static_cast<unsigned>(Color));
    return Text;
}

// A pick names the current cell by its display column; the write goes to the real column, the
// colour to the shape's fill of a shape cell, else to the cell's background, after the owner had
// its say on colour and text.
TEST_F(VezGridDropDownEditorsTest, ThePickedColourAndItsTextGoWhereTheCellKeepsItsColourAfterTheOwnersSay)
{
    struct Case {
        const char* Name;
        bool Shape;
        bool OwnerChanges;
        std::string Text;
        plat::TColor CellColor;
        plat::TColor ShapeColor;
    };
    const Case Cases[] = {
        {"plain cell", false, false, "Lime", plat::clLime, plat::clNone},
        {"shape cell", true, false, "Lime", plat::clYellow, plat::clLime},
        {"changed by the owner", false, true, "sea", plat::clBlue, plat::clNone},
    };
    grid->SetColWidths(1, 0);
    grid->HideColumn(1);
    grid->OnColorSelect = [this](plat::TObject*, int C, int R, plat::TColor Color, const std::string& Value) {
        Log.push_back("OnColorSelect " + CellName(C, R) + " " + Hex(Color) + " " + Value);
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Log.clear();
        grid->OnColorSelected = [this, &C](plat::TObject*, int Col, int Row, plat::TColor& Color, std::string& Value) {
            Log.push_back("OnColorSelected " + CellName(Col, Row) + " " + Hex(Color) + " " + Value);
            if (C.OwnerChanges) {
                Color = plat::clBlue;
                Value = "sea";
            }
        };
        grid->RemoveShape(3, 3);
        grid->SetCells(3, 3, "alarm");
        if (C.Shape) {
            grid->SetCellColor(3, 3, plat::clYellow);
            grid->AddShape(3, 3, csCircle, plat::clRed, plat::clBlack, haCenter, vaCenter);
        } else {
            grid->SetCellColor(3, 3, plat::clRed);
        }
        Open(edColorPickerDropDown);
        ASSERT_EQ(grid->ColorPickerDropDown().GetSelectedColor(), plat::clRed);
        Key(plat::VK_DOWN, {plat::ssAlt});
        Key(plat::VK_DOWN);
        Key(plat::VK_RETURN);
        // The move in the popup is a pick, and Enter picks again what it closes on.
        EXPECT_THAT(Log, ElementsAre("OnColorSelect 2,3 00FF00 Lime", "OnColorSelect 2,3 00FF00 Lime",
                                     "OnColorSelected 3,3 00FF00 Lime"));
        EXPECT_EQ(grid->GetCells(3, 3), C.Text);
        EXPECT_EQ(grid->GetCellColor(3, 3), C.CellColor);
        if (C.Shape) {
            EXPECT_EQ(grid->GetShapeColor(3, 3), C.ShapeColor);
        }
        Close(edColorPickerDropDown);
    }
}

// A block whose base column is hidden shows from its first shown column: the picker stands there,
// opens on the base's colour and gives the pick to the base, at its real column.
TEST_F(VezGridDropDownEditorsTest, ThePickedColourOfABlockWhoseBaseColumnIsHiddenGoesToTheBase)
{
    grid->OnColorSelected = [this](plat::TObject*, int C, int R, plat::TColor& Color, std::string& Value) {
        Log.push_back("OnColorSelected " + CellName(C, R) + " " + Hex(Color) + " " + Value);
    };
    grid->MergeCells(1, 3, 2, 1);
    grid->SetCells(1, 3, "alarm");
    grid->SetCellColor(1, 3, plat::clRed);
    grid->HideColumn(1);
    grid->FocusCell(grid->DisplColIndex(2), 3);
    Open(edColorPickerDropDown);
    ASSERT_EQ(grid->ColorPickerDropDown().GetSelectedColor(), plat::clRed);
    Key(plat::VK_DOWN, {plat::ssAlt});
    Key(plat::VK_DOWN);
    Key(plat::VK_RETURN);
    EXPECT_THAT(Log, ElementsAre("OnColorSelected 1,3 00FF00 Lime"));
    EXPECT_EQ(grid->GetCells(1, 3), "Lime");
    EXPECT_EQ(grid->GetCellColor(1, 3), plat::clLime);
    EXPECT_EQ(grid->GetCellColor(2, 3), plat::clNone);
}

// The wheel changes a closed picker's colour, Down an open one's; Escape then, with the popup
// closed as with it open, puts the cell's colour back and tells of no pick of its own.
TEST_F(VezGridDropDownEditorsTest, EscapeLeavesAColourCellAsItWasWithThePopupOpenOrClosed)
{
    grid->OnColorSelect = [this](plat::TObject*, int C, int R, plat::TColor Color, const std::string& Value) {
        Log.push_back("OnColorSelect " + CellName(C, R) + " " + Hex(Color) + " " + Value);
    };
    grid->OnColorSelected = [this](plat::TObject*, int C, int R, plat::TColor& Color, std::string& Value) {
        Log.push_back("OnColorSelected " + CellName(C, R) + " " + Hex(Color) + " " + Value);
    };
    TGridColorDropDown& Picker = grid->ColorPickerDropDown();
    for (const bool PopupOpen : {false, true}) {
        SCOPED_TRACE(PopupOpen ? "open" : "closed");
        Log.clear();
        Fill(edColorPickerDropDown);
        Open(edColorPickerDropDown);
        // The list is filled as the popup first opens.
        Key(plat::VK_DOWN, {plat::ssAlt});
        if (PopupOpen) {
            Key(plat::VK_DOWN);
        } else {
            Key(plat::VK_UP, {plat::ssAlt});
            ui.Simulator().Wheel(Picker, {5, 5}, -120);
            ui.Pump();
        }
        EXPECT_EQ(Picker.GetSelectedColor(), plat::clLime);
        EXPECT_EQ(Picker.GetDroppedDown(), PopupOpen);
        EXPECT_TRUE(OpenAt(edColorPickerDropDown, 2, 3));
        Key(plat::VK_ESCAPE);
        EXPECT_THAT(Log, ElementsAre("OnColorSelect 2,3 00FF00 Lime", "OnColorSelected 2,3 0000FF alarm"));
        EXPECT_EQ(grid->GetCells(2, 3), "alarm");
        EXPECT_EQ(grid->GetCellColor(2, 3), plat::clRed);
        Close(edColorPickerDropDown);
    }
}

// Enter on an open picker takes the entry the wheel made hot, as the picker alone would.
TEST_F(VezGridDropDownEditorsTest, EnterOnAnOpenColourPickerTakesItsHotEntry)
{
    Fill(edColorPickerDropDown);
    Open(edColorPickerDropDown);
    Key(plat::VK_DOWN, {plat::ssAlt});
    TGridColorDropDown& Picker = grid->ColorPickerDropDown();
    ASSERT_TRUE(Picker.GetDroppedDown());
    ui.Simulator().Wheel(*Picker.GetDropDownForm(), {10, 10}, -120);
    ui.Pump();
    const int Hot = Picker.GetItemSelector()->GetItemHot();
    ASSERT_GE(Hot, 0);
    const plat::TColor HotColor = Picker.Colors().GetItem(Hot).GetColor();
    ASSERT_NE(HotColor, plat::clRed);
    Key(plat::VK_RETURN);
    EXPECT_EQ(grid->GetCellColor(2, 3), HotColor);
    EXPECT_EQ(grid->GetCells(2, 3), Picker.Colors().GetItem(Hot).GetCaption());
}

// The wheel over a closed editor is the editor's own: the grid neither scrolls nor leaves the
// cell, so nothing is committed behind the user's back.
TEST_F(VezGridDropDownEditorsTest, TheWheelOverAClosedEditorStaysWithIt)
{
    for (const TEditorType Kind : AllKinds) {
        SCOPED_TRACE(static_cast<int>(Kind));
        Fill(Kind);
        Open(Kind);
        ASSERT_TRUE(OpenAt(Kind, 2, 3));
        ui.Simulator().Wheel(DropDownOf(*grid, Kind), {5, 5}, -120);
        ui.Pump();
        EXPECT_TRUE(OpenAt(Kind, 2, 3));
        EXPECT_EQ(grid->GetRow(), 3);
        EXPECT_EQ(grid->GetTopRow(), 1);
        Close(Kind);
    }
}

// ---- The time cells -------------------------------------------------------------------------------

// The edit's mask reshapes what it shows; a text the user left stands for the cell's as it was.
// A cell holding no valid time opens without an error, which only typing such a time raises.
TEST_F(VezGridDropDownEditorsTest, ATimeCellOpensOnWhatItHoldsAndAVisitLeavesIt)
{
    for (const char* Text : {"25:00:00", "", "7:5", "garbage"}) {
        SCOPED_TRACE(Text);
        grid->SetCells(2, 3, Text);
        Open(edTimePickerDropDown);
        ASSERT_TRUE(OpenAt(edTimePickerDropDown, 2, 3));
        Key(plat::VK_RETURN);
        EXPECT_EQ(grid->GetCells(2, 3), Text);
        Close(edTimePickerDropDown);
    }
    EXPECT_TRUE(ui.ErrorBoxes().empty());

    // A time cleared of its digits empties the cell rather than leaving the mask's separators.
    grid->SetCells(2, 3, "12:30:00");
    Open(edTimePickerDropDown);
    Key(plat::VK_DELETE);
    EXPECT_EQ(grid->TimePickerDropDown().GetText(), "  :  :  ");
    Key(plat::VK_RETURN);
    EXPECT_EQ(grid->GetCells(2, 3), "");
    Close(edTimePickerDropDown);

    grid->SetCells(2, 3, "12:30:00");
    Open(edTimePickerDropDown);
    Type("250000");
    EXPECT_THAT(ui.ErrorBoxes(), ElementsAre("Invalid argument to time encode: 25:0:0.0."));
    EXPECT_TRUE(OpenAt(edTimePickerDropDown, 2, 3));
    Key(plat::VK_ESCAPE);
    EXPECT_EQ(grid->GetCells(2, 3), "12:30:00");
}

TEST_F(VezGridDropDownEditorsTest, ATimeThePickerRefusedNeverReachesTheCell)
{
    const struct {
        const char* Typed;
        unsigned Key;
        const char* Stored;
    } cases[] = {
        {"993000", plat::VK_RETURN, "12:30:00"},
        {"256000", plat::VK_RETURN, "12:30:00"},
        {"993000", plat::VK_DOWN, "12:30:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        grid->SetCells(2, 3, "12:30:00");
        Open(edTimePickerDropDown);
        Type(c.Typed);
        Key(c.Key);
        EXPECT_EQ(grid->GetCells(2, 3), c.Stored);
        Close(edTimePickerDropDown);
    }
}

}  // namespace
}  // namespace skelda::grid::testing
