// The left button's press on a real grid, through the input simulator: the click road of the
// results table, the owner's refusal, Shift ranges, a grid freed by its own event and settings
// that come back when an owner's handler raises.

#include "VezGridTesting.h"

#include "grid/settings/TNavigation.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/Screenshot.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

// Every selection and click is logged as "select c,r" or "click c,r", with the column first, so
// tests can check both the order and the count of events.
class VezGridPressTest : public VezGridTest {
protected:
    // The results table: 25 x 20, no fixed lines, 28 x 15 pixel cells.
    void SetUp() override
    {
        VezGridTest::SetUp();
        MakeResultsTable();
        Show();
        grid->OnSelectCell = [this](plat::TObject*, int ACol, int ARow, bool& CanSelect) {
            Log.push_back("select " + std::to_string(ACol) + "," + std::to_string(ARow));
            // Every selection is allowed, so a missing "select" entry can only mean the press
            // never got as far as selecting.
            CanSelect = true;
        };
        // This event passes the row before the column. The log swaps them so that its entries read
        // like the select ones.
        grid->OnClickCell = [this](plat::TObject*, int ARow, int ACol) {
            Log.push_back("click " + std::to_string(ACol) + "," + std::to_string(ARow));
        };
    }

    // 10 and 7 pixels in from the cell's top-left corner lands near the middle of a 28 x 15 cell.
    plat::TPoint Inside(int ACol, int ARow) const
    {
        const plat::TRect R = grid->CellRect(ACol, ARow);
        return {R.Left + 10, R.Top + 7};
    }
    void Press(int ACol, int ARow, plat::TShiftState Shift = {})
    {
        ui.Simulator().Click(*grid, Inside(ACol, ARow), plat::mbLeft, Shift);
    }

    std::vector<std::string> Log;
};

TEST_F(VezGridPressTest, AClickSelectsOnceThenClicks)
{
    Press(3, 5);
    // One press gives exactly one select followed by one click, and the selection collapses to the
    // single cell 3,5.
    EXPECT_EQ(Log, (std::vector<std::string>{"select 3,5", "click 3,5"}));
    EXPECT_EQ(grid->GetCol(), 3);
    EXPECT_EQ(grid->GetRow(), 5);
    EXPECT_EQ(grid->GetSelection(), (plat::TGridRect{3, 5, 3, 5}));
}

TEST_F(VezGridPressTest, TheOwnerMayRefuseTheClick)
{
    // Refusing row 7 stops the press before selection: nothing is logged and the row stays 0. Row
    // 8 is allowed and goes through in full.
    grid->OnCanClickCell = [](plat::TObject*, int ARow, int, bool& Allow) { Allow = ARow != 7; };
    Press(2, 7);
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(grid->GetRow(), 0);
    Press(2, 8);
    EXPECT_EQ(Log, (std::vector<std::string>{"select 2,8", "click 2,8"}));
}

TEST_F(VezGridPressTest, ShiftClickSelectsTheRange)
{
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goRangeSelect});
    Press(2, 2);
    // Shift is held in the input state as well as passed with the click, and released afterwards
    // so that later presses are plain.
    ui.Input().SetKeyDown(plat::VK_SHIFT, true);
    Press(5, 6, {plat::ssShift});
    ui.Input().SetKeyDown(plat::VK_SHIFT, false);
    // The range runs from the first press at 2,2 to the Shift press at 5,6.
    EXPECT_EQ(grid->GetSelection(), (plat::TGridRect{2, 2, 5, 6}));
}

TEST_F(VezGridPressTest, DraggingSelectsTheRange)
{
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goRangeSelect});
    ui.Simulator().Drag(*grid, Inside(2, 2), Inside(4, 5));
    EXPECT_EQ(grid->GetSelection(), (plat::TGridRect{2, 2, 4, 5}));
}

// The grip at the selection's corner drags the selection larger and fills it with the block it
// started from; the clipboard, which belongs to the user, keeps what it held.
TEST_F(VezGridPressTest, TheGripFillsTheGrownSelectionWithoutTheClipboard)
{
    // Range selection, the drawn rectangle and its resizer are all turned on so that the grip
    // exists and can be dragged.
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goRangeSelect});
    grid->SetSelectionRectangle(true);
    grid->SetSelectionResizer(true);
    grid->Navigation().SetAllowSmartClipboard(true);
    // The grip fills through the clipboard's paste, which writes only cells the user may change:
    // this grid takes no edits, so the paste may write any cell.
    grid->Navigation().SetAllowClipboardAlways(true);
    grid->SetCells(2, 2, "x");
    grid->SetCells(3, 2, "y");
    // Something is put on the clipboard first, so the last check can show the fill left it alone.
    QGuiApplication::clipboard()->setText("the user's");
    // This first drag selects the block x y in row 2, which is what the grip will copy.
    ui.Simulator().Drag(*grid, Inside(2, 2), Inside(3, 2));
    plat::testing::Screenshot(*grid, "vez-grid-selection-grip.png");

    const plat::TRect Corner = grid->CellRect(3, 2);
    // The grip is grabbed 2 pixels inside the bottom-right corner of the selection's last cell and
    // dragged down to row 4.
    ui.Simulator().Drag(*grid, {Corner.Right - 2, Corner.Bottom - 2}, Inside(3, 4));
    EXPECT_EQ(grid->GetSelection(), (plat::TGridRect{2, 2, 3, 4}));
    // Rows 2 to 4 each repeat the block, with x in column 2 and y in column 3.
    for (int R = 2; R <= 4; ++R) {
        EXPECT_EQ(grid->GetCells(2, R), "x") << R;
        EXPECT_EQ(grid->GetCells(3, R), "y") << R;
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "the user's");
}

TEST_F(VezGridPressTest, AGridFreedByItsOwnEventEndsThePress)
{
    // Stage 0 frees the grid in the click event and stage 1 in the event that may refuse the
    // click.
    for (int Stage = 0; Stage < 2; ++Stage) {
        TProbeGrid* Doomed = new TProbeGrid(form);
        Doomed->SetParent(form);
        Doomed->SetBounds(0, 0, 400, 300);
        // The handler dies with the grid: it touches nothing after the delete.
        const auto Free = [Slot = &Doomed] {
            TProbeGrid* Grid = std::exchange(*Slot, nullptr);
            delete Grid;
        };
        if (Stage == 0)
            Doomed->OnClickCell = [Free](plat::TObject*, int, int) { Free(); };
        else
            Doomed->OnCanClickCell = [Free](plat::TObject*, int, int, bool&) { Free(); };
        // The press is sent straight to the grid. MAKELPARAM packs x = 100 low and y = 40 high,
        // which falls inside the 400 x 300 bounds.
        plat::TMessage Message{plat::WM_LBUTTONDOWN, 0, plat::MAKELPARAM(100, 40), 0};
        Doomed->Perform(Message);
        EXPECT_EQ(Doomed, nullptr) << Stage;
    }
}

TEST_F(VezGridPressTest, AlwaysEditComesBackWhenAnOwnersHandlerRaises)
{
    // With AlwaysEdit on, a raise from the mouse-down handler must still leave the flag on when
    // the press unwinds.
    grid->Navigation().SetAlwaysEdit(true);
    grid->OnMouseDown = [](plat::TObject*, plat::TMouseButton, plat::TShiftState, int, int) {
        throw std::runtime_error("mouse down");
    };
    plat::TMessage Message{plat::WM_LBUTTONDOWN, 0, plat::PointToLParam(Inside(4, 4)), 0};
    EXPECT_THROW(grid->Perform(Message), std::runtime_error);
    EXPECT_TRUE(grid->Navigation().GetAlwaysEdit());

    grid->OnMouseDown = nullptr;
    // The second raise comes later in the press, from the selection event for cell 6,6, and the
    // flag must come back then too.
    grid->OnSelectCell = [](plat::TObject*, int, int, bool&) { throw std::runtime_error("select"); };
    Message.LParam = plat::PointToLParam(Inside(6, 6));
    EXPECT_THROW(grid->Perform(Message), std::runtime_error);
    EXPECT_TRUE(grid->Navigation().GetAlwaysEdit());
}

TEST_F(VezGridPressTest, PushedFixedCellAndCellButtonLookPressed)
{
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    grid->SetFixedAsButtons(true);
    grid->SetDefaultColWidth(60);
    grid->SetDefaultRowHeight(22);
    // A 40 x 18 button centred in a 60 x 22 cell.
    grid->AddButton(2, 2, 40, 18, "Go", haCenter, vaCenter);
    const QImage Before = plat::testing::Screenshot(*grid);

    const plat::TRect Header = grid->CellRect(2, 0);
    // The screenshot is taken between the down and the up, so it shows the pushed state.
    ui.Simulator().MouseDown(*grid, {Header.Left + 20, Header.Top + 8});
    const QImage FixedPushed = plat::testing::Screenshot(*grid);
    ui.Simulator().MouseUp(*grid, {Header.Left + 20, Header.Top + 8});

    const plat::TRect Button = grid->GetButtonRect(2, 2);
    ui.Simulator().MouseDown(*grid, {(Button.Left + Button.Right) / 2, (Button.Top + Button.Bottom) / 2});
    const QImage ButtonPushed = plat::testing::Screenshot(*grid);
    ui.Simulator().MouseUp(*grid, {(Button.Left + Button.Right) / 2, (Button.Top + Button.Bottom) / 2});

    // True as soon as any pixel inside R differs between the two images.
    auto Differs = [](const QImage& A, const QImage& B, const plat::TRect& R) {
        for (int Y = R.Top; Y < R.Bottom; ++Y)
            for (int X = R.Left; X < R.Right; ++X)
                if (A.pixelColor(X, Y) != B.pixelColor(X, Y))
                    return true;
        return false;
    };
    EXPECT_TRUE(Differs(Before, FixedPushed, Header));
    EXPECT_TRUE(Differs(Before, ButtonPushed, Button));
    // The pressed button's cell is selected now; its caption keeps the button's dark text.
    auto HasDarkText = [](const QImage& Image, const plat::TRect& R) {
        // Staying 2 pixels in from each edge skips the button's frame. Lightness below 100, on a 0
        // to 255 scale, counts as dark text.
        for (int Y = R.Top + 2; Y < R.Bottom - 2; ++Y)
            for (int X = R.Left + 2; X < R.Right - 2; ++X)
                if (Image.pixelColor(X, Y).lightness() < 100)
                    return true;
        return false;
    };
    EXPECT_TRUE(HasDarkText(ButtonPushed, Button));

    // Puts both pushed shots side by side on one sheet in the artifacts folder, so a person can
    // look at them.
    QImage Sheet(Before.width() * 2, Before.height(), QImage::Format_ARGB32);
    Sheet.fill(Qt::white);
    QPainter Painter(&Sheet);
    Painter.drawImage(0, 0, FixedPushed);
    Painter.drawImage(Before.width(), 0, ButtonPushed);
    Painter.end();
    EXPECT_TRUE(Sheet.save(QString::fromStdString(plat::testing::ArtifactPath("vez-grid-pushed-fixed-cell-and-button.png"))));
}

}  // namespace
}  // namespace skelda::grid::testing
