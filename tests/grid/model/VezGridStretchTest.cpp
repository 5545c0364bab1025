/*
 * Tests of column stretching, zoom steps, sizing every line from one drag, vetoed column sizing,
 * the dialog code, font zoom limits, repaint counting and integral height. They run on a grid
 * subclass that counts repaint requests. The fixture places a 4-column, 5-row grid of 64-pixel
 * columns and 24-pixel rows on a shown form. Exceptions that reach the application handler are
 * collected in Errors, so a test can check errors that never reach its own call.
 */
#include "grid/model/stretch/TSizingDrag.h"
#include "grid/settings/TBackGround.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/Messages.h"
#include "platform/graphics/TFont.h"
#include "platform/grids/EInvalidGridOperation.h"
#include "platform/testing/TRecordingCanvas.h"
#include "tests/grid/model/VezGridTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// Makes the protected sizing probe and message dispatch callable from tests, and counts every
// Invalidate call.
class TStretchGrid : public TVezEzuzorEvad {
public:
    using TVezEzuzorEvad::CalcSizingState;
    using TVezEzuzorEvad::Dispatch;
    using TVezEzuzorEvad::TVezEzuzorEvad;

    void Invalidate() override
    {
        ++Invalidations;
        TVezEzuzorEvad::Invalidate();
    }

    // Counts from construction, including the fixture's own setup, so tests compare differences
    // rather than absolute values.
    int Invalidations = 0;
};

// A grid of 4 columns of 64 pixels whose client area is 300 pixels wide, on a shown form.
class VezGridStretchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form->SetBounds(0, 0, 800, 600);
        grid = new TStretchGrid(form);
        // With no border and no scroll bars the client area is the full 300-pixel bounds width,
        // which the stretch arithmetic relies on.
        grid->SetBorderStyle(plat::bsNone);
        grid->SetScrollBars(plat::ssNone);
        grid->SetBounds(0, 0, 300, 200);
        grid->SetColCount(4);
        grid->SetRowCount(5);
        grid->SetDefaultColWidth(64);
        grid->SetDefaultRowHeight(24);
        grid->SetParent(form);
        form->Show();
        // Errors raised inside notices the framework handles land here instead of being shown.
        plat::Application->OnException = [this](plat::TObject*, const plat::Exception& E) {
            Errors.push_back(E.Message());
        };
    }
    // The handler captures this, so it is dropped before the fixture is destroyed.
    void TearDown() override { plat::Application->OnException = nullptr; }

    std::vector<int> Widths() const
    {
        std::vector<int> Result;
        for (int C = 0; C < grid->GetColCount(); ++C)
            Result.push_back(grid->GetColWidths(C));
        return Result;
    }

    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    TStretchGrid* grid = nullptr;
    std::vector<std::string> Errors;
};

TEST_F(VezGridStretchTest, SettingStretchFillsTheClientAreaAndLaterChangesKeepItFilled)
{
    ASSERT_EQ(grid->GetClientWidth(), 300);
    grid->ColumnSize().SetStretch(true);
    // Only the last column stretches, taking the client width less the other columns and one
    // pixel: 300 - 192 - 1 = 107.
    EXPECT_EQ(Widths(), (std::vector<int>{64, 64, 64, 107}));

    grid->SetColWidths(1, 100);
    // 228 is 64 + 100 + 64, so the last column shrinks to 71 when column 1 widens.
    EXPECT_EQ(grid->GetColWidths(3), 300 - 228 - 1);
    grid->SetColCount(3);
    // With column 3 gone, column 2 becomes the stretch column: 300 - (64 + 100) - 1 = 135.
    EXPECT_EQ(Widths(), (std::vector<int>{64, 100, 300 - 164 - 1}));
}

TEST_F(VezGridStretchTest, AStretchColumnScrolledOutOfTheFirstViewKeepsItsWidth)
{
    for (int C = 0; C < 3; ++C)
        grid->SetColWidths(C, 200);
    grid->SetColWidths(3, 50);
    grid->SetLeftCol(2);
    grid->ColumnSize().SetStretch(true);
    // Column 3 lies beyond the first view of 600 pixels, so turning stretch on leaves its width of
    // 50 alone.
    EXPECT_EQ(grid->GetColWidths(3), 50);

    grid->SetLeftCol(grid->GetFixedCols());
    grid->StretchRightColumn();
    // Back at the first scrollable column, the columns before it already overflow 300 pixels, and
    // the stretched column gets the default width.
    EXPECT_EQ(grid->GetColWidths(3), grid->GetDefaultColWidth());
}

TEST_F(VezGridStretchTest, SettingStretchWithAColumnOutsideTheGridRaises)
{
    grid->SetColCount(5);
    for (const int Col : {10, -2})
        for (const bool Stretch : {true, false}) {
            SCOPED_TRACE(std::to_string(Col) + (Stretch ? " on" : " off"));
            grid->ColumnSize().SetStretchColumn(Col);
            // Both turning stretch on and turning it off check the column, and a refused call
            // leaves every width at 64.
            EXPECT_THROW(grid->ColumnSize().SetStretch(Stretch), plat::EInvalidGridOperation);
            EXPECT_EQ(Widths(), std::vector<int>(5, 64));
        }
    // Without a parent window nothing stretches, so nothing is checked.
    grid->SetParent(nullptr);
    EXPECT_NO_THROW(grid->ColumnSize().SetStretch(true));
}

TEST_F(VezGridStretchTest, AStretchErrorRaisedByAResizeNoticeReachesTheBoundary)
{
    grid->ColumnSize().SetStretch(true);
    // The out-of-range column is set after stretching is on, so the check runs only in later
    // resize notices.
    grid->ColumnSize().SetStretchColumn(10);

    EXPECT_NO_THROW(grid->SetColWidths(1, 30));
    EXPECT_EQ(Widths(), (std::vector<int>{64, 30, 64, 107}));
    EXPECT_NO_THROW(grid->SetColCount(6));
    EXPECT_EQ(grid->GetColCount(), 6);
    // Neither call throws to the caller; each notice's error goes to the application handler, once
    // for the width change and once for the column count. Column 3 keeps 107 because the stretch
    // failed.
    EXPECT_EQ(Errors, std::vector<std::string>(2, "Stretch column index out of range"));
}

TEST_F(VezGridStretchTest, ZoomStepsStayWithinTenAndNoLineVanishes)
{
    grid->SetColWidths(1, 2);
    grid->Zoom(-3);
    // Zooming by -3 takes 3 pixels from each line, but the 2-pixel column is not shrunk further.
    EXPECT_EQ(Widths(), (std::vector<int>{61, 2, 61, 61}));
    EXPECT_EQ(grid->GetRowHeights(4), 21);
    EXPECT_FALSE(grid->GetScrollLock());

    grid->Zoom(9);
    grid->Zoom(5);
    EXPECT_EQ(grid->GetZoomFactor(), 6);
    grid->Zoom(5);
    // From -3, a step of 9 gives 6; a further step of 5 would give 11, past the limit of 10, so it
    // is refused and the factor stays 6. Column 0 is then 64 + 6 = 70.
    EXPECT_EQ(grid->GetZoomFactor(), 6);
    EXPECT_EQ(grid->GetColWidths(0), 70);
}

TEST_F(VezGridStretchTest, ALineDraggedWithAllSizeOnSizesTheOthersInProportion)
{
    std::vector<int> Ended;
    grid->OnEndColumnSize = [&](plat::TObject*, int ACol) { Ended.push_back(ACol); };
    grid->OnEndRowSize = [&](plat::TObject*, int ARow) { Ended.push_back(100 + ARow); };
    grid->MouseActions().SetAllColumnSize(true);
    grid->MouseActions().SetAllRowSize(true);

    grid->SizingDrag() = {
        .ClickedCol = TShownCol(1), .ClickedRow = TShownRow(0), .ColWidthBefore = 64, .ColSized = true};
    grid->SetColWidths(1, 96);
    // Column 0 is not resized; the others take the dragged column's ratio, 96 / 64, giving 96.
    EXPECT_EQ(Widths(), (std::vector<int>{64, 96, 96, 96}));

    grid->SizingDrag() = {
        .ClickedCol = TShownCol(0), .ClickedRow = TShownRow(2), .RowHeightBefore = 24, .RowSized = true};
    // The assigned drag state stands in for a real mouse drag in progress.
    grid->SetRowHeights(2, 12);
    EXPECT_EQ(grid->GetRowHeights(0), 24);
    EXPECT_EQ(grid->GetRowHeights(1), 12);
    EXPECT_EQ(grid->GetRowHeights(4), 12);
    // Each end notice fires once, for the dragged column 1 and the dragged row 2 (100 + 2), and
    // afterwards the drag state is cleared.
    EXPECT_EQ(Ended, (std::vector<int>{1, 102}));
    EXPECT_FALSE(grid->SizingDrag().ClickedCol);
}

TEST_F(VezGridStretchTest, TheOwnerCanForbidSizingAColumnAtItsBorder)
{
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goColSizing});
    grid->OnColumnSize = [](plat::TObject*, int ACol, bool& Allow) { Allow = ACol != 2; };
    const int Y = grid->CellRect(1, 0).Top + 5;
    for (const int Col : {1, 2}) {
        plat::TGridState State = plat::gsNormal;
        int Index = -1;
        int Pos = 0;
        int Ofs = 0;
        // The probe point is one pixel right of the column's right edge and 5 pixels into row 0,
        // so it falls on the border; the veto for column 2 must prevent column sizing there.
        grid->CalcSizingState(grid->CellRect(Col, 0).Right + 1, Y, State, Index, Pos, Ofs);
        EXPECT_EQ(State, Col == 2 ? plat::gsNormal : plat::gsColSizing) << Col;
    }
}

TEST_F(VezGridStretchTest, TheGridWantsCharactersForEditingAndIncrementalSearch)
{
    struct TCase {
        plat::TGridOptions Options;
        bool AutoGoto;
        bool WantsChars;
    };
    const plat::TGridOptions RowEditing{plat::goEditing, plat::goRowSelect};
    // Row select with editing turns off character input unless automatic goto on sorted columns
    // needs keystrokes for incremental search.
    const TCase Cases[] = {
        {{}, false, true},
        {RowEditing, false, false},
        {RowEditing, true, true},
        {{plat::goEditing}, false, true},
    };
    for (const TCase& Case : Cases) {
        grid->SetOptions(Case.Options);
        grid->Navigation().SetAutoGotoWhenSorted(Case.AutoGoto);
        plat::TMessage Message{};
        Message.Msg = plat::WM_GETDLGCODE;
        grid->Dispatch(Message);
        EXPECT_EQ((Message.Result & plat::DLGC_WANTCHARS) != 0, Case.WantsChars);
        EXPECT_NE(Message.Result & plat::DLGC_WANTARROWS, 0) << "the library's answer stays";
    }
}

TEST_F(VezGridStretchTest, AFontZoomedFarOutStaysAtOnePoint)
{
    grid->SetCellText(1, 1, "Wide text");
    grid->Font().SetSize(1);
    const plat::TSize AtOnePoint = grid->GetCellTextSize(1, 1, false, false);
    grid->Font().SetSize(8);
    grid->SetZoomFactor(-10);
    // At size 8 with zoom -10 the font would fall below one point, so it stops at one point;
    // measuring and painting both use that size.
    EXPECT_EQ(grid->GetCellTextSize(1, 1, false, false), AtOnePoint);

    int PaintedSizePt = 0;
    grid->OnCustomCellDraw = [&](plat::TObject*, plat::TCanvas& Canvas, int, int, plat::TGridDrawState,
                                 const plat::TRect&, bool) { PaintedSizePt = Canvas.Font().GetSize(); };
    plat::testing::TRecordingCanvas Canvas;
    grid->PaintCell(Canvas, 1, 1, grid->CellRect(1, 1), {});
    EXPECT_EQ(PaintedSizePt, 1);
}

TEST_F(VezGridStretchTest, LookSettingsRepaintAndTheOffsetUpdateDoesNot)
{
    const int Before = grid->Invalidations;
    grid->BackGround().SetColor(plat::clRed);
    grid->BackGround().SetTop(4);
    // Each look setting causes exactly one repaint.
    EXPECT_EQ(grid->Invalidations - Before, 2);
    grid->SetXYOffset({3, 3});
    EXPECT_EQ(grid->Invalidations - Before, 3);
    grid->UpdateXYOffset(5, 6);
    // UpdateXYOffset stores the offset without requesting a repaint.
    EXPECT_EQ(grid->Invalidations - Before, 3);
    EXPECT_EQ(grid->GetXYOffset(), (plat::TPoint{5, 6}));

    grid->SetArrowColor(plat::clGreen);
    EXPECT_EQ(grid->GetArrowColor(), plat::clGreen);
}

TEST_F(VezGridStretchTest, IntegralHeightFitsTheHeightToWholeRowsAtOnce)
{
    grid->SetHeight(24 * 5 + 10);
    grid->SetIntegralHeight(true);
    // 24 * 5 + 10 = 130 is not a whole number of rows, and turning integral height on trims it to
    // a multiple of 24.
    EXPECT_EQ(grid->GetHeight() % 24, 0);
}

}  // namespace
}  // namespace skelda::grid::testing
