// The grid's selection check, focus and owner-form sizing on a real grid: clicks through the
// input simulator on a results table, the owner form's resizing, the drag image of a block.

#include "VezGridTesting.h"

#include "grid/controls/TNoActiveForm.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/grids/TInplaceEdit.h"

#include <QWidget>
#include "platform/controls/standard/TImage.h"
#include "platform/core/Exception.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TPicture.h"
#include "platform/testing/Artifacts.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;

// The results table: 25 x 20 cells of 28 x 15 pixels, no fixed lines.
class VezGridSelectionTest : public VezGridTest {
protected:
    // Fills every cell with its own coordinates as "column x row" before showing, so a test can
    // tell which cell it reads: cell (4,3) holds "4x3" and cell (5,6) holds "5x6".
    void SetUp() override
    {
        VezGridTest::SetUp();
        MakeResultsTable();
        for (int C = 0; C < 25; ++C)
            for (int R = 0; R < 20; ++R)
                grid->SetCellText(C, R, std::to_string(C) + "x" + std::to_string(R));
        Show();
    }

    // Clicks at the midpoint of the cell's rectangle as the grid reports it now; for a rectangle
    // from 140 to 168 across and 30 to 45 down, the click lands at (154, 37).
    void ClickCell(int ACol, int ARow)
    {
        const plat::TRect R = grid->CellRect(ACol, ARow);
        ui.Simulator().Click(*grid, {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
    }
};

TEST_F(VezGridSelectionTest, ClickAsksOnSelectCellOnceAndARefusalKeepsTheCurrentCell)
{
    std::vector<std::string> Asked;
    std::vector<std::string> RowChanges;
    bool Allow = true;
    // Asked records every query in order, and Allow is captured by reference, so switching it
    // between clicks changes the answer the next query gets.
    grid->OnSelectCell = [&](plat::TObject*, int ACol, int ARow, bool& CanSelect) {
        Asked.push_back(std::to_string(ACol) + "," + std::to_string(ARow));
        CanSelect = Allow;
    };
    grid->OnRowChanged = [&](plat::TObject*, int OldRow, int NewRow) {
        RowChanges.push_back(std::to_string(OldRow) + "->" + std::to_string(NewRow));
    };

    ClickCell(5, 6);
    EXPECT_THAT(Asked, ElementsAre("5,6"));
    EXPECT_EQ(grid->GetCol(), 5);
    EXPECT_EQ(grid->GetRow(), 6);

    // From here the handler refuses: the grid must still ask, but the current cell must not move.
    Allow = false;
    ClickCell(7, 2);
    EXPECT_THAT(Asked, ElementsAre("5,6", "7,2"));
    EXPECT_EQ(grid->GetCol(), 5);
    EXPECT_EQ(grid->GetRow(), 6);
    EXPECT_EQ(grid->GetCurrentCellText(), "5x6");
    // One change from row 0 to row 6: the current row starts at 0, and the refused click to row 2
    // reports no row change.
    EXPECT_THAT(RowChanges, ElementsAre("0->6"));
}

TEST_F(VezGridSelectionTest, OwnerRefusingTheRowChangeKeepsTheRowAlsoInRowSelection)
{
    // Adds row selection to the options already set instead of replacing them.
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goRowSelect});
    int Asked = 0;
    // Refuses every row change and counts the queries, so one click must ask exactly once even
    // when a whole row is selected.
    grid->OnRowChanging = [&](plat::TObject*, int, int, bool& Allow) {
        ++Asked;
        Allow = false;
    };
    ClickCell(3, 8);
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(grid->GetRow(), 0);
}

TEST_F(VezGridSelectionTest, FocusArrivingWithAlwaysEditOpensTheEditorAndACommitKeepsTheFocusHandlingOut)
{
    // A second focusable control on the same form, placed beside the grid, to take the focus away
    // from it and back.
    auto* Other = new plat::TEdit(form);
    Other->SetParent(form);
    Other->SetBounds(750, 0, 40, 24);
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goEditing});
    grid->Navigation().SetAlwaysEdit(true);
    int Exits = 0;
    grid->OnExit = [&](plat::TObject*) { ++Exits; };
    // The click makes (4,3) the current cell, so the editor that opens later must show "4x3".
    ClickCell(4, 3);
    Other->SetFocus();
    EXPECT_EQ(Exits, 1);

    // Focus returning to the grid with AlwaysEdit set opens the in-place editor by itself, with no
    // key or click.
    grid->SetFocus();
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    EXPECT_TRUE(grid->GetEditorMode());
    EXPECT_TRUE(grid->InplaceEditor()->GetVisible());
    EXPECT_EQ(grid->InplaceEditor()->GetText(), "4x3");

    // While a special editor commits, losing the focus runs no exit handling.
    grid->SetBlockKill(true);
    // The grid loses the focus while SetBlockKill is on, and the exit count stays at 1.
    Other->SetFocus();
    EXPECT_EQ(Exits, 1);
    // Turned off again, so later focus changes in this fixture run the exit handling as usual.
    grid->SetBlockKill(false);
}

TEST_F(VezGridSelectionTest, CellCursorShowsUnlessTheCellSelectorHasItsOwn)
{
    int Asked = 0;
    // Sets the hand cursor only for cell (2,3); every other cell keeps the cursor it was given.
    grid->OnGetCellCursor = [&](plat::TObject*, int ACol, int ARow, int, int, plat::TCursor& ACursor) {
        ++Asked;
        if (ACol == 2 && ARow == 3)
            ACursor = plat::crHandPoint;
    };
    const plat::TRect Cell = grid->CellRect(2, 3);
    ui.Simulator().MouseMove(*grid, {Cell.Left + 5, Cell.Top + 5});
    // crHandPoint reaches the widget as Qt's pointing-hand shape.
    EXPECT_EQ(grid->Handle()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_GT(Asked, 0);

    Asked = 0;
    // In cell selector mode the grid must not ask the owner at all, so Asked stays 0 after a move
    // over the same cell.
    grid->SetCellSelectorMode(true);
    ui.Simulator().MouseMove(*grid, {Cell.Left + 8, Cell.Top + 5});
    EXPECT_EQ(Asked, 0);
}

// A form whose own OnResize counts and may raise; the grid keeps out of it.
class OwnerFormTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        // The form's handler is installed after the grid exists; it counts each call and throws
        // when Raise is set.
        form->OnResize = [this](plat::TObject*) {
            ++Resized;
            if (Raise)
                throw plat::Exception("form resize failed");
        };
        // 400 x 300 in a form this test later sets to 800 x 600, so the grid stays 400 and 300
        // pixels smaller than the form.
        grid->SetBounds(0, 0, 400, 300);
        Show();
    }

    int Resized = 0;
    bool Raise = false;
};

TEST_F(OwnerFormTest, FormHandlerRunsOnceAndSizeWithFormFollowsItsChange)
{
    grid->SetSizeWithForm(true);
    // The grid keeps its gap to the form: a form of 850 x 620 gives a grid of 450 x 320, and the
    // form's handler still runs just once.
    form->SetBounds(0, 0, 850, 620);
    EXPECT_EQ(Resized, 1);
    EXPECT_EQ(grid->GetWidth(), 450);
    EXPECT_EQ(grid->GetHeight(), 320);

    // A handler the owner sets after the grid was made is the form's own as well.
    int Later = 0;
    // Replacing the form's handler does not stop the grid from following: back at 800 x 600 the
    // grid is 400 x 300 again.
    form->OnResize = [&](plat::TObject*) { ++Later; };
    form->SetBounds(0, 0, 800, 600);
    EXPECT_EQ(Later, 1);
    EXPECT_EQ(grid->GetWidth(), 400);
    EXPECT_EQ(grid->GetHeight(), 300);

    // The stretch column takes the room the grid gained, after the form handled its size.
    grid->SetColCount(3);
    grid->ColumnSize().SetStretch(true);
    const int Stretched = grid->GetColWidths(2);
    form->SetBounds(0, 0, 900, 600);
    EXPECT_EQ(grid->GetColWidths(2), Stretched + 100);
}

TEST_F(OwnerFormTest, FreedGridLeavesTheFormAndItsHandlerAlone)
{
    // With the grid gone, resizing the form must neither throw nor skip the form's handler, which
    // runs once.
    delete grid;
    grid = nullptr;
    EXPECT_NO_THROW(form->SetBounds(0, 0, 700, 500));
    EXPECT_EQ(Resized, 1);
}

TEST_F(OwnerFormTest, FailingFormHandlerDoesNotEscapeTheResize)
{
    grid->SetSizeWithForm(true);
    // The handler now throws; the resize must still finish, the grid following 820 - 400 = 420,
    // and the message shows in an error box ending with a period.
    Raise = true;
    EXPECT_NO_THROW(form->SetBounds(0, 0, 820, 600));
    EXPECT_EQ(Resized, 1);
    EXPECT_EQ(grid->GetWidth(), 420);
    EXPECT_THAT(ui.ErrorBoxes(), ElementsAre("form resize failed."));
}

TEST_F(VezGridSelectionTest, SelectionImageOfAReversedBlockIsTheSamePicture)
{
    // One fixed row and one fixed column, which the block from (0,0) to (3,4) includes.
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    // The same block given with its corners swapped must give the same picture.
    std::unique_ptr<plat::TCustomForm> Normal(grid->SelectionToForm({0, 0, 3, 4}));
    std::unique_ptr<plat::TCustomForm> Reversed(grid->SelectionToForm({3, 4, 0, 0}));
    ASSERT_TRUE(Normal && Reversed);

    const auto PictureOf = [](plat::TCustomForm& Form) -> const QImage& {
        // The first control of the form is taken to be the image, and its bitmap gives the pixels
        // to compare.
        return dynamic_cast<plat::TImage&>(*Form.Controls(0)).Picture().Bitmap().Image();
    };
    const QImage& Picture = PictureOf(*Normal);
    // Four columns of 28 and five rows of 15 (the grid draws its lines inside the cells), and
    // one pixel more.
    EXPECT_EQ(Picture.width(), 4 * 28 + 1);
    EXPECT_EQ(Picture.height(), 5 * 15 + 1);
    // Equal images: the reversed corners are put in order before drawing.
    EXPECT_EQ(PictureOf(*Reversed), Picture);
    // Kept as a test artifact so the picture can be looked at.
    EXPECT_TRUE(Picture.save(QString::fromStdString(plat::testing::ArtifactPath("vez-grid-selection-image.png"))));

    auto& Form = dynamic_cast<TNoActiveForm&>(*Normal);
    // A borderless window that stays on top and is drawn at 192 of 255 opacity, as wide as the
    // picture and hidden until shown.
    EXPECT_EQ(Form.GetBorderStyle(), plat::bsNone);
    EXPECT_EQ(Form.GetFormStyle(), plat::fsStayOnTop);
    EXPECT_TRUE(Form.GetAlphaBlend());
    EXPECT_EQ(Form.GetAlphaBlendValue(), 192);
    EXPECT_EQ(Form.GetWidth(), Picture.width());
    EXPECT_FALSE(Form.GetVisible());

    // Shown, the image leaves the focus where it was.
    grid->SetFocus();
    // Showing it must leave the focus on the grid and the main form active.
    Form.Show();
    EXPECT_TRUE(Form.GetVisible());
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(plat::TheScreen().ActiveForm(), form);
}

}  // namespace
}  // namespace skelda::grid::testing
