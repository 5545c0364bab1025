// The drop-down editors on a real grid, through the input simulator: each kind opening over its
// cell filled from it, the grid's keys with the popup closed and open, the value written back
// and Escape leaving the cell as it was, the image picker's events, the popup's bar buttons
// relayed to the grid's events, and the grid's style and tones reaching the editors.

#include "VezGridTesting.h"

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TVezButton.h"
#include "dropdowns/base/TVezFooter.h"
#include "dropdowns/base/TVezHeader.h"
#include "dropdowns/detail/TDetailItem.h"
#include "foundation/ColorTones.h"
#include "grid/editing/celleditors/TGridCalculatorDropDown.h"
#include "grid/editing/celleditors/TGridDetailPickerDropDown.h"
#include "grid/editing/celleditors/TGridImageDropDown.h"
#include "grid/editing/celleditors/TGridMemoDropDown.h"
#include "grid/editing/celleditors/TGridTrackbarDropDown.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/TStrings.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TImageList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;

constexpr TEditorType AllKinds[] = {edTrackbarDropDown, edMemoDropDown, edCalculatorDropDown, edDetailDropDown,
                                    edImagePickerDropDown};

dropdowns::TVezCustomDropDown& EditorOf(TVezEzuzorEvad& Grid, TEditorType Kind)
{
    switch (Kind) {
    case edTrackbarDropDown:
        return Grid.TrackbarDropDown();
    case edMemoDropDown:
        return Grid.MemoDropDown();
    case edCalculatorDropDown:
        return Grid.CalculatorDropDown();
    case edDetailDropDown:
        return Grid.DetailPickerDropDown();
    default:
        return Grid.ImagePickerDropDown();
    }
}

std::string Cell(int ACol, int ARow)
{
    return std::to_string(ACol) + "," + std::to_string(ARow);
}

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
        Images = new plat::TImageList(form);
        plat::TBitmap Picture;
        Picture.SetSize(16, 16);
        for (int I = 0; I < 3; ++I)
            Images->Add(Picture, nullptr);
        grid->SetGridImages(Images);
        Show();
        Home();
    }
    // The grid has the focus on the cell (2, 3), no editor open.
    void Home()
    {
        grid->SetFocus();
        grid->SetCol(2);
        grid->SetRow(3);
        ui.Pump();
    }
    // The cell (2, 3) holds the kind's usual value: a position, two lines, a number, an item's
    // caption, the second image of the grid's images.
    void Fill(TEditorType Kind)
    {
        grid->RemoveImageIdx(2, 3);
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
        case edDetailDropDown:
            grid->SetCells(2, 3, "Apricot");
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
    // As a person types: what each key posts is handled before the next.
    void Type(const std::string& Text)
    {
        for (const char Ch : Text) {
            ui.Simulator().TypeText(std::string(1, Ch));
            ui.Pump();
        }
    }
    // The editor of Kind shows over the cell (ACol, ARow).
    bool OpenAt(TEditorType Kind, int ACol, int ARow)
    {
        const dropdowns::TVezCustomDropDown& Editor = EditorOf(*grid, Kind);
        return Editor.GetVisible() && Editor.GetLeft() == grid->CellRect(ACol, ARow).Left &&
               Editor.GetTop() == grid->CellRect(ACol, ARow).Top;
    }
    // No editor left open; the popup may not reopen at once after a close.
    void Close(TEditorType Kind)
    {
        if (EditorOf(*grid, Kind).GetVisible())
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
    };
    grid->SetComponentStyle(foundation::tsOffice2007Obsidian);
    for (const Case& C : Cases) {
        SCOPED_TRACE(static_cast<int>(C.Kind));
        Fill(C.Kind);
        Open(C.Kind);
        dropdowns::TVezCustomDropDown& Editor = EditorOf(*grid, C.Kind);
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
        EXPECT_TRUE(EditorOf(*grid, Kind).GetDroppedDown());
        Key(plat::VK_ESCAPE);
        EXPECT_FALSE(EditorOf(*grid, Kind).GetVisible());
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
        const dropdowns::TVezCustomDropDown& Editor = EditorOf(*grid, Kind);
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
            Close(Kind);
        }
}

// With the popup open its own keys move in it (a list, the track bar); Escape, and Enter and Tab
// where the popup hands them on, end the edit. The memo keeps Enter and Tab for its text, the
// calculator takes Enter and Tab as its = key and closes its popup only.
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
        {edDetailDropDown, Next, Closed, Closed, Popup, Popup, Popup},
        {edImagePickerDropDown, Next, Closed, Closed, Popup, Popup, Popup},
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
            dropdowns::TVezCustomDropDown& Editor = EditorOf(*grid, C.Kind);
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
    };
    const auto PopupDown = [](VezGridDropDownEditorsTest& T) {
        T.Key(plat::VK_DOWN, {plat::ssAlt});
        T.Key(plat::VK_DOWN);
    };
    const Case Cases[] = {
        {edTrackbarDropDown, PopupDown, "8", -1},
        {edMemoDropDown, [](VezGridDropDownEditorsTest& T) { T.Type("solo"); }, "solo\r\n", -1},
        {edCalculatorDropDown, [](VezGridDropDownEditorsTest& T) { T.Type("2+3"); }, "5.00", -1},
        {edDetailDropDown, [](VezGridDropDownEditorsTest& T) { T.Type("Ban"); }, "Banana", -1},
        {edImagePickerDropDown, PopupDown, "pictured", 2},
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
            EXPECT_FALSE(EditorOf(*grid, C.Kind).GetVisible());
            EXPECT_EQ(grid->GetCells(2, 3), Cancel ? Before : C.Written);
            EXPECT_EQ(CellImage(), Cancel || C.WrittenImage < 0 ? ImageBefore : C.WrittenImage);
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
        Log.push_back("OnImageSelect " + Cell(C, R) + " " + std::to_string(Index));
    };
    grid->OnImageSelected = [this](plat::TObject*, int C, int R, int& Index) {
        Log.push_back("OnImageSelected " + Cell(C, R) + " " + std::to_string(Index));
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
        Log.push_back("OnEditChange " + Cell(C, R) + " " + Value);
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
        Log.push_back("header " + Cell(C, R) + " " + std::to_string(Index));
    };
    grid->OnDropDownFooterButtonClick = [this](plat::TObject*, int C, int R, int Index) {
        Log.push_back("footer " + Cell(C, R) + " " + std::to_string(Index));
    };
    for (TEditorType Kind : AllKinds) {
        SCOPED_TRACE(static_cast<int>(Kind));
        Log.clear();
        Fill(Kind);
        Open(Kind);
        Key(plat::VK_DOWN, {plat::ssAlt});
        dropdowns::TDropDownForm* Popup = EditorOf(*grid, Kind).GetDropDownForm();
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
    TGridMemoDropDown& Memo = grid->MemoDropDown();
    EXPECT_EQ(Memo.GetComponentStyle(), foundation::tsOffice2007Silver);
    grid->SetComponentStyle(foundation::tsOffice2007Obsidian);
    EXPECT_EQ(Memo.GetComponentStyle(), foundation::tsOffice2007Obsidian);

    const foundation::TColorTones Tones = foundation::MakeMetroTones(true, plat::clGreen, plat::clBlack);
    grid->SetColorTones(Tones);
    // The memo and the detail list were made before the tones; the others take them as they are
    // made.
    for (TEditorType Kind : AllKinds) {
        SCOPED_TRACE(static_cast<int>(Kind));
        EXPECT_EQ(EditorOf(*grid, Kind).GetBorderColor(), Tones.Background.BorderColor);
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

}  // namespace
}  // namespace skelda::grid::testing
