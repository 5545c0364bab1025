// How the special editors open over a cell and write their value back, on a fake grid: a value
// left as it opened writes nothing, a changed one goes in by the kind's own write, the pickers
// stay shut while the system's are too old, the cell's own spin button takes its step, the
// owner's date reading comes first, and a grid freed while an editor is set up stops the row.

#include "grid/editing/celleditors/TCellEditorRows.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/system/DateTime.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/grid/editing/celleditors/FakeEditorRowsGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace skelda::grid::testing {
namespace {

// The cell the rows open over and write: no line is hidden, so its shown and real columns agree.
const TShownCol CellCol{2};
const TRealCol CellRealCol{2};
const TShownRow CellRow{3};

using ::testing::ElementsAre;

class EditorRowsTest : public ::testing::Test {
protected:
    EditorRowsTest()
    {
        form->SetBounds(0, 0, 500, 300);
        form->Show();
    }
    // Kind opened over (2, 3) holding Text, as the engine opens it.
    void Open(TEditorType Kind, const std::string& Text)
    {
        grid.Texts[{2, 3}] = grid.Original = Text;
        grid.Editing = true;
        ASSERT_TRUE(rows.Show(Kind, CellCol, CellRow));
        grid.Log.clear();
    }

    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    FakeEditorRowsGrid grid{*form};
    TCellEditorRows rows{grid};
};

TEST_F(EditorRowsTest, AValueLeftAsItOpenedWritesNothingAndAChangedOneGoesInByTheKindsOwnWrite)
{
    struct Case {
        TEditorType Kind;
        std::string Cell;
        std::function<void(FakeEditorRowsGrid&)> Change;
        std::string Written;
    };
    const Case Cases[] = {
        {edSpinEdit, "007", [](FakeEditorRowsGrid&) {}, ""},
        {edSpinEdit, "7", [](FakeEditorRowsGrid& G) { G.Spin->SetText("8"); }, "write int 2,3 8"},
        {edFloatSpinEdit, "1.5", [](FakeEditorRowsGrid& G) { G.Spin->SetText("2.5"); }, "write float 2,3 2.500000"},
        {edTimeSpinEdit, "10:00:00", [](FakeEditorRowsGrid& G) { G.Spin->SetText("11:00:00"); },
         "write text 2,3 11:00:00"},
        {edDateSpinEdit, "15/03/2024", [](FakeEditorRowsGrid& G) { G.Spin->UpClick(nullptr); },
         "write date 2,3 16/03/2024"},
        {edEditBtn, "a", [](FakeEditorRowsGrid& G) { G.EditBtn->SetText("b"); }, "write text 2,3 b"},
        {edUnitEditBtn, "5", [](FakeEditorRowsGrid& G) { G.Unit->SetText("6"); }, "write text 2,3 6"},
        {edCheckBox, "Y", [](FakeEditorRowsGrid&) {}, ""},
        {edButton, "Go", [](FakeEditorRowsGrid&) {}, ""},
        {edDateEdit, "15/03/2024", [](FakeEditorRowsGrid&) {}, ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Cell + " as " + std::to_string(C.Kind));
        Open(C.Kind, C.Cell);
        EXPECT_NE(grid.EditCtrl, nullptr);
        C.Change(grid);
        EXPECT_TRUE(rows.Commit(C.Kind, CellRealCol, CellRow));
        if (C.Written.empty()) {
            EXPECT_TRUE(grid.Log.empty());
            EXPECT_EQ((grid.Texts[{2, 3}]), C.Cell);
        } else {
            EXPECT_THAT(grid.Log, ElementsAre(C.Written));
        }
        EXPECT_FALSE(grid.Editing);
    }
}

TEST_F(EditorRowsTest, ThePickersOpenAndWriteNothingWhileTheSystemsAreTooOld)
{
    grid.PickersAvailable = false;
    for (TEditorType Kind : {edDateEdit, edDateEditUpDown, edTimeEdit, edDateTimeEdit}) {
        SCOPED_TRACE(Kind);
        Open(Kind, "15/03/2024");
        EXPECT_EQ(grid.EditCtrl, nullptr);
        EXPECT_TRUE(rows.Commit(Kind, CellRealCol, CellRow));
        EXPECT_TRUE(grid.Log.empty());
    }
    EXPECT_EQ(grid.Date, nullptr);
    EXPECT_EQ(grid.DateTime, nullptr);
}

TEST_F(EditorRowsTest, APressOnTheCellsOwnSpinButtonTakesItsStepAsTheEditorOpens)
{
    grid.UpPressed = true;
    Open(edSpinEdit, "4");
    EXPECT_EQ(grid.Spin->GetText(), "5");
}

TEST_F(EditorRowsTest, TheOwnersDateReadingComesFirstAndTheLimitsStillHold)
{
    FakeEditorRowsGrid& G = grid;
    grid.DateEditor().SetMaxDate(plat::EncodeDate(2024, 6, 30));
    grid.CustomDate = [](const std::string& Text, plat::TDateTime& Date) {
        Date = Text == "Q4" ? plat::EncodeDate(2024, 10, 1) : plat::EncodeDate(2024, 4, 1);
        return true;
    };
    Open(edDateEdit, "Q2");
    EXPECT_DOUBLE_EQ(G.Date->Date(), plat::EncodeDate(2024, 4, 1));
    EXPECT_TRUE(rows.Commit(edDateEdit, CellRealCol, CellRow));
    Open(edDateEdit, "Q4");
    EXPECT_DOUBLE_EQ(G.Date->Date(), plat::EncodeDate(2024, 6, 30));
}

// However narrow the column, the date and time editor shows the whole date beside the time part:
// it reaches over the next cells, at the grid's right edge over those before, and stays within
// the grid; a column wide enough keeps it to the cell.
TEST_F(EditorRowsTest, TheDateAndTimeEditorShowsTheWholeDateBesideTheTime)
{
    grid.Widths[0] = grid.Widths[1] = 150;
    for (const int ColWidthPx : {64, 90, 150, 250}) {
        for (const bool AtRightEdge : {false, true}) {
            SCOPED_TRACE(std::to_string(ColWidthPx) + (AtRightEdge ? " px at the right edge" : " px"));
            grid.Widths[2] = ColWidthPx;
            const plat::TRect Cell = grid.CellRect(TShownCol(TShownCol(2)), TShownRow(TShownRow(3)));
            grid.Width = AtRightEdge ? Cell.Right + 1 : 800;
            Open(edDateTimeEdit, "07/05/2013 10:20:30");
            const TGridDateTimePicker& Picker = *grid.DateTime;
            ASSERT_NE(Picker.TimePicker(), nullptr);
            const TCustomDateTimePicker& Time = *Picker.TimePicker();
            plat::TBitmap Scratch;
            Scratch.SetSize(1, 1);
            Scratch.Canvas().Font().Assign(Picker.Font());
            const int DateRight = Picker.TextLeftPx() + Scratch.Canvas().TextWidth(Picker.Text());

            EXPECT_GE(Picker.TextLeftPx(), 0);
            EXPECT_LE(DateRight, Time.GetLeft()) << "the time part covers the date";
            EXPECT_LE(Time.GetLeft() + Time.GetWidth(), Picker.GetWidth());
            EXPECT_GE(Picker.GetLeft(), 0);
            EXPECT_LE(Picker.GetLeft() + Picker.GetWidth(), grid.Width);
            if (ColWidthPx == 250) {
                EXPECT_EQ(Picker.GetLeft(), Cell.Left);
                EXPECT_EQ(Picker.GetWidth(), Cell.Right - Cell.Left - 1);
            }
        }
    }
}

TEST_F(EditorRowsTest, AGridFreedWhileTheOwnerSetsUpTheEditorStopsTheRow)
{
    grid.EditorProp = [] { return false; };
    grid.Texts[{2, 3}] = "1";
    for (TEditorType Kind : {edSpinEdit, edComboEdit, edUnitEditBtn, edDateEdit, edDateTimeEdit}) {
        SCOPED_TRACE(Kind);
        EXPECT_FALSE(rows.Show(Kind, CellCol, CellRow));
        EXPECT_EQ(grid.EditCtrl, nullptr);
    }
}

}  // namespace
}  // namespace skelda::grid::testing
