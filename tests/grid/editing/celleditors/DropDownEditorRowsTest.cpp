// How the drop-down editors open over a cell and write their value back, on a fake grid: a value
// left as it opened writes nothing and a changed one goes in as the kind writes it, the image
// picker's image and the colour picker's colour go to the cell as the cell keeps them, after the
// owner's say, the grid drop-down is filled through its link and opens nothing without one, and a
// grid freed by the owner's set-up or choice stops the row.

#include "grid/editing/celleditors/TDropDownEditorRows.h"
#include "grid/editing/celleditors/TVezGridDropDownEditor.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/TStrings.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TImageList.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/grid/editing/celleditors/FakeDropDownRowsGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// The cell the rows open over and write: no line is hidden, so its shown and real columns agree.
const TShownCol DropDownCol{2};
const TRealCol DropDownRealCol{2};
const TShownRow DropDownRow{3};

using ::testing::ElementsAre;

// A grid drop-down editor as a registered creator makes it, telling what the rows ask of it.
class FakeVezGridDropDownEditor : public dropdowns::TVezCustomDropDown, public TVezGridDropDownEditor {
public:
    using TVezCustomDropDown::TVezCustomDropDown;

    TVezCustomDropDown& Control() override { return *this; }
    void BindHost(TCellEditorHost*) override {}
    std::string CellValue() override { return GetText(); }
    void ShowCellValue(const std::string& Value) override
    {
        Calls.push_back("text " + Value);
        SetText(Value);
    }
    void SetFixedRowAlways(bool Value) override { Calls.push_back(Value ? "fixed row always" : "fixed row"); }
    void BeginUpdate() override { Calls.push_back("begin update"); }
    void EndUpdate() override { Calls.push_back("end update"); }

    std::vector<std::string> Calls;
};

class DropDownEditorRowsTest : public ::testing::Test {
protected:
    DropDownEditorRowsTest()
    {
        form->SetBounds(0, 0, 500, 300);
        form->Show();
        grid.Images = new plat::TImageList(form);
        plat::TBitmap Picture;
        Picture.SetSize(16, 16);
        for (int I = 0; I < 3; ++I)
            grid.Images->Add(Picture, nullptr);
    }
    // Kind opened over (2, 3) holding Text, as the engine opens it.
    void Open(TEditorType Kind, const std::string& Text)
    {
        grid.Texts[{2, 3}] = grid.Original = Text;
        grid.Editing = true;
        ASSERT_TRUE(rows.Show(Kind, DropDownCol, DropDownRow));
        grid.Log.clear();
    }

    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    FakeDropDownRowsGrid grid{*form};
    TDropDownEditorRows rows{grid};
};

TEST_F(DropDownEditorRowsTest, AValueLeftAsItOpenedWritesNothingAndAChangedOneGoesInAsTheKindWritesIt)
{
    struct Case {
        TEditorType Kind;
        std::string Cell;
        std::function<void(FakeDropDownRowsGrid&)> Change;
        std::string Written;
    };
    const auto Untouched = [](FakeDropDownRowsGrid&) {};
    const Case Cases[] = {
        {edTrackbarDropDown, "4", Untouched, ""},
        {edTrackbarDropDown, "4", [](FakeDropDownRowsGrid& G) { G.Trackbar->SetPosition(9); }, "write text 2,3 9"},
        // Lines the user left keep the cell's text as it was, without a line break added.
        {edMemoDropDown, "one\r\ntwo", Untouched, ""},
        {edMemoDropDown, "one", [](FakeDropDownRowsGrid& G) { G.Memo->GetMemoText().Add("two"); },
         "write text 2,3 one\r\ntwo\r\n"},
        {edCalculatorDropDown, "7.00", Untouched, ""},
        {edCalculatorDropDown, "7.00", [](FakeDropDownRowsGrid& G) { G.Calculator->SetValue(3); },
         "write text 2,3 3.00"},
        {edTimePickerDropDown, "12:30:00", Untouched, ""},
        {edTimePickerDropDown, "12:30:00", [](FakeDropDownRowsGrid& G) { G.TimePicker->SetText("07:05:00"); },
         "write text 2,3 07:05:00"},
        {edDetailDropDown, "Plum", Untouched, ""},
        {edDetailDropDown, "Plum", [](FakeDropDownRowsGrid& G) { G.Detail->SetText("Pear"); }, "write text 2,3 Pear"},
        {edGridDropDown, "Plum", Untouched, ""},
        {edGridDropDown, "Plum", [](FakeDropDownRowsGrid& G) { G.MultiColumn->SetText("Pear"); },
         "write text 2,3 Pear"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Cell + " as " + std::to_string(C.Kind));
        Open(C.Kind, C.Cell);
        EXPECT_NE(grid.EditCtrl, nullptr);
        C.Change(grid);
        EXPECT_TRUE(rows.Commit(C.Kind, DropDownRealCol, DropDownRow));
        if (C.Written.empty()) {
            EXPECT_TRUE(grid.Log.empty());
        } else {
            EXPECT_THAT(grid.Log, ElementsAre(C.Written));
        }
        EXPECT_FALSE(grid.Editing);
        EXPECT_FALSE(grid.EditCtrl->GetVisible());
    }
}

TEST_F(DropDownEditorRowsTest, ThePickedImageGoesToTheCellAsTheCellKeepsItAfterTheOwnersSay)
{
    struct Case {
        const char* Name;
        TCellType Object;
        int Changed;  // what the owner's OnImageSelected makes of the pick; -1: nothing
        std::vector<std::string> Log;
    };
    const Case Cases[] = {
        {"image-list cell", ctImageList, -1, {"OnImageSelected 2,3 2", "write image 2,3 2"}},
        {"image-list cell, changed by the owner", ctImageList, 0, {"OnImageSelected 2,3 2", "write image 2,3 0"}},
        {"data-image cell", ctDataImage, -1, {"OnImageSelected 2,3 2", "write text 2,3 2"}},
        // Its text is not the picker's: the owner hears of the pick, the cell keeps its text.
        {"plain cell", ctNone, -1, {"OnImageSelected 2,3 2"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        grid.Objects = {{2, 3, C.Object}};
        grid.CellImages = {{{2, 3}, 1}};
        grid.ImageSelected = [&C](int& Index) {
            if (C.Changed >= 0)
                Index = C.Changed;
            return true;
        };
        Open(edImagePickerDropDown, C.Object == ctDataImage ? "1" : "kept");
        TGridImageDropDown& Picker = *grid.Image;
        if (C.Object != ctNone) {
            EXPECT_EQ(Picker.GetImages(), grid.Images);
            EXPECT_EQ(Picker.GetImageIndex(), 1);
        }
        Picker.SetImageIndex(2);
        EXPECT_TRUE(rows.Commit(edImagePickerDropDown, DropDownRealCol, DropDownRow));
        EXPECT_EQ(grid.Log, C.Log);
    }
}

TEST_F(DropDownEditorRowsTest, TheTimePickerOpensOnTheCellsTextWithItsEditorEnabled)
{
    Open(edTimePickerDropDown, "08:15:00");
    EXPECT_EQ(grid.TimePicker->GetText(), "08:15:00");
    EXPECT_TRUE(grid.TimePicker->GetEditorEnabled());
    EXPECT_EQ(grid.TimePicker->GetColor(), plat::clYellow);
}

TEST_F(DropDownEditorRowsTest, TheColourGoesToTheShapesFillOrTheCellsBackgroundAfterTheOwnersSay)
{
    struct Case {
        const char* Name;
        bool Shape;
        plat::TColor Opened;  // the colour the cell keeps; clNone: none
        plat::TColor Picked;  // clNone: left as it opened
        std::function<void(plat::TColor&, std::string&)> Owner;
        std::vector<std::string> Log;
    };
    const auto Agrees = [](plat::TColor&, std::string&) {};
    const Case Cases[] = {
        {"plain cell left as it was", false, plat::clRed, plat::clNone, Agrees, {"OnColorSelected 2,3 0000FF kept"}},
        // No colour record is made for a cell that had none.
        {"cell without a colour", false, plat::clNone, plat::clNone, Agrees, {"OnColorSelected 2,3 1FFFFFFF kept"}},
        {"plain cell",
         false,
         plat::clRed,
         plat::clLime,
         Agrees,
         {"OnColorSelected 2,3 00FF00 Lime", "write text 2,3 Lime", "write colour 2,3 00FF00"}},
        {"shape cell",
         true,
         plat::clRed,
         plat::clLime,
         Agrees,
         {"OnColorSelected 2,3 00FF00 Lime", "write text 2,3 Lime", "write shape 2,3 00FF00"}},
        {"changed by the owner",
         false,
         plat::clRed,
         plat::clLime,
         [](plat::TColor& Color, std::string& Text) {
             Color = plat::clBlue;
             Text = "sea";
         },
         {"OnColorSelected 2,3 00FF00 Lime", "write text 2,3 sea", "write colour 2,3 FF0000"}},
        // The owner may take the pick back to what the cell holds: nothing is written.
        {"taken back by the owner",
         true,
         plat::clRed,
         plat::clLime,
         [](plat::TColor& Color, std::string& Text) {
             Color = plat::clRed;
             Text = "kept";
         },
         {"OnColorSelected 2,3 00FF00 Lime"}},
    };
    grid.ColorEditor().AddDefaultColors();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        grid.Objects.clear();
        grid.CellColors.clear();
        grid.ShapeColors.clear();
        if (C.Shape) {
            grid.Objects = {{2, 3, ctShape}};
            grid.ShapeColors[{2, 3}] = C.Opened;
            grid.CellColors[{2, 3}] = plat::clYellow;
        } else if (C.Opened != plat::clNone) {
            grid.CellColors[{2, 3}] = C.Opened;
        }
        grid.ColorSelected = [&C](plat::TColor& Color, std::string& Text) {
            C.Owner(Color, Text);
            return true;
        };
        Open(edColorPickerDropDown, "kept");
        TGridColorDropDown& Picker = *grid.Color;
        EXPECT_EQ(Picker.GetSelectedColor(), C.Opened);
        // The picker shows the colour in its own colours, not in the cell's.
        EXPECT_NE(Picker.GetColor(), plat::clYellow);
        if (C.Picked != plat::clNone)
            Picker.SetSelectedColor(C.Picked);
        EXPECT_TRUE(rows.Commit(edColorPickerDropDown, DropDownRealCol, DropDownRow));
        EXPECT_EQ(grid.Log, C.Log);
        EXPECT_FALSE(Picker.GetVisible());
    }
}

// The popup keeps its header row, the lookup lines are taken afresh, then the cell's text is shown;
// the value goes back as for the other kinds.
TEST_F(DropDownEditorRowsTest, TheGridDropDownIsFilledThroughItsLinkAndWritesItsText)
{
    auto* Editor = dropdowns::CreateDropDown<FakeVezGridDropDownEditor>(form);
    Editor->SetParent(form);
    grid.VezGrid = Editor;
    Open(edVezGridDropDown, "Plum");
    EXPECT_THAT(Editor->Calls, ElementsAre("fixed row always", "begin update", "end update", "text Plum"));
    EXPECT_TRUE(Editor->GetEditorEnabled());
    EXPECT_EQ(grid.EditCtrl, Editor);
    EXPECT_EQ(Editor->GetColor(), plat::clYellow);
    Editor->SetText("Pear");
    EXPECT_TRUE(rows.Commit(edVezGridDropDown, DropDownRealCol, DropDownRow));
    EXPECT_THAT(grid.Log, ElementsAre("write text 2,3 Pear"));
    EXPECT_FALSE(Editor->GetVisible());
}

TEST_F(DropDownEditorRowsTest, WithoutALinkTheGridDropDownOpensAndWritesNothing)
{
    grid.Texts[{2, 3}] = "Plum";
    EXPECT_TRUE(rows.Show(edVezGridDropDown, DropDownCol, DropDownRow));
    EXPECT_TRUE(rows.Commit(edVezGridDropDown, DropDownRealCol, DropDownRow));
    EXPECT_EQ(grid.EditCtrl, nullptr);
    EXPECT_TRUE(grid.Log.empty());
}

TEST_F(DropDownEditorRowsTest, AGridFreedByTheOwnerStopsTheRow)
{
    grid.EditorProp = [] { return false; };
    grid.Texts[{2, 3}] = "Plum";
    EXPECT_FALSE(rows.Show(edDetailDropDown, DropDownCol, DropDownRow));
    EXPECT_EQ(grid.EditCtrl, nullptr);
    EXPECT_FALSE(grid.Detail->GetVisible());

    grid.EditorProp = [] { return true; };
    grid.ImageSelected = [](int&) { return false; };
    grid.Objects = {{2, 3, ctImageList}};
    Open(edImagePickerDropDown, "");
    grid.Image->SetImageIndex(2);
    EXPECT_FALSE(rows.Commit(edImagePickerDropDown, DropDownRealCol, DropDownRow));
    EXPECT_THAT(grid.Log, ElementsAre("OnImageSelected 2,3 2"));
}

}  // namespace
}  // namespace skelda::grid::testing
