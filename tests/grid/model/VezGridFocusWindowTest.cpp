/*
 * Checks the grid's focus window, a layered ring drawn on the screen around a cell, and the header
 * drag button's face. ShowFocusWindow places the window and registers the grid as the one a
 * window-position hook follows. HideFocusWindow and deleting the grid both clear that
 * registration, after which position messages leave the window where it was. The fixture finds the
 * focus window among the grid's owned components. TearDown hides the window only while this grid
 * still holds the registration.
 */
#include "grid/controls/TGridFocusWindow.h"
#include "grid/controls/THeaderDragButton.h"
#include "platform/controls/core/LayeredWindow.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/WindowRegion.h"
#include "platform/graphics/TRegion.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "tests/grid/model/VezGridTesting.h"

namespace skelda::grid::testing {
namespace {

// Returns the first owned component that casts to T, or null when none does; with several of that
// type, the lowest index wins.
template <typename T>
T* OwnedBy(plat::TComponent& Owner)
{
    for (int I = 0; I < Owner.ComponentCount(); ++I)
        if (auto* Found = dynamic_cast<T*>(Owner.Components(I)))
            return Found;
    return nullptr;
}

// Only the top-left corner goes through ClientToScreen; the size is kept as it is, so the result
// is the same rectangle moved to screen coordinates.
plat::TRect OnScreen(const TVezEzuzorEvad& Grid, const plat::TRect& R)
{
    const plat::TPoint At = Grid.ClientToScreen({R.Left, R.Top});
    return plat::Bounds(At.X, At.Y, R.Width(), R.Height());
}

class VezGridFocusWindowTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        Show();
        // The grid sits away from the form's corner, so its client and screen coordinates differ.
        grid->SetBounds(30, 20, 400, 250);
        window = OwnedBy<TGridFocusWindow>(*grid);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        // A test that deleted the grid leaves it null, and a grid that no longer holds the hook is
        // not asked to hide.
        if (grid && TVezEzuzorEvad::FocusWindowGrid() == grid)
            grid->HideFocusWindow();
    }
    plat::TRect GlowAround(int ACol, int ARow) const
    {
        // The expected place comes from GlowBounds itself, so callers check where the ring goes,
        // not its margins.
        return TGridFocusWindow::GlowBounds(OnScreen(*grid, grid->CellRect(ACol, ARow)));
    }

    TGridFocusWindow* window = nullptr;
};

TEST_F(VezGridFocusWindowTest, ShowsTheGlowRingAroundTheCellOnTheScreen)
{
    const plat::TRect Cell = grid->CellRect(2, 3);
    grid->ShowFocusWindow(Cell);
    EXPECT_TRUE(window->GetVisible());
    const plat::TRect Screen = OnScreen(*grid, Cell);
    // For example, a 64 x 20 cell at screen (100, 50) gives a window at (96, 46) of 73 x 29: 4
    // pixels of margin left and top, 5 right and bottom.
    EXPECT_EQ(window->GetBoundsRect(),
              plat::Bounds(Screen.Left - 4, Screen.Top - 4, Cell.Width() + 9, Cell.Height() + 9));
    EXPECT_EQ(TVezEzuzorEvad::FocusWindowGrid(), grid);
    const auto Look = plat::GetLayeredLook(*window);
    ASSERT_NE(Look, nullptr);
    EXPECT_EQ(Look->ConstantAlpha, 230);
    // The region is a ring: the four probes bracket the cut-out cell area, which in window
    // coordinates runs from (4, 4) to (3 + width, 3 + height).
    const auto Region = plat::GetWindowRgn(*window);
    ASSERT_TRUE(Region.has_value());
    EXPECT_FALSE(Region->Contains({4, 4}));
    EXPECT_FALSE(Region->Contains({3 + Cell.Width(), 3 + Cell.Height()}));
    EXPECT_TRUE(Region->Contains({3, 3}));
    EXPECT_TRUE(Region->Contains({4 + Cell.Width(), 4 + Cell.Height()}));

    // Hiding also clears the registration, so FocusWindowGrid reads null again.
    grid->HideFocusWindow();
    EXPECT_FALSE(window->GetVisible());
    EXPECT_EQ(TVezEzuzorEvad::FocusWindowGrid(), nullptr);
}

TEST_F(VezGridFocusWindowTest, FollowsTheCurrentCellWheneverAWindowMoves)
{
    // FocusCell only moves the current cell; ShowFocusWindow places the glow.
    grid->FocusCell(2, 3);
    grid->ShowFocusWindow(grid->CellRect(2, 3));

    // Moving the form moves the grid on the screen, and the window must follow to cell (2, 3)'s
    // new screen position.
    form->SetBounds(70, 45, 800, 600);
    EXPECT_EQ(window->GetBoundsRect(), GlowAround(2, 3));

    // Any window's position message brings it to the current cell.
    grid->FocusCell(3, 4);
    plat::SendMessage(form, plat::WM_WINDOWPOSCHANGING);
    EXPECT_EQ(window->GetBoundsRect(), GlowAround(3, 4));

    // Once hidden, the grid no longer holds the hook, so a later form move leaves the window's
    // bounds as they were.
    grid->HideFocusWindow();
    const plat::TRect Left = window->GetBoundsRect();
    form->SetBounds(10, 10, 800, 600);
    EXPECT_EQ(window->GetBoundsRect(), Left);
}

TEST_F(VezGridFocusWindowTest, AFreedGridIsNeverReachedByTheHook)
{
    grid->ShowFocusWindow(grid->CellRect(1, 1));
    ASSERT_EQ(TVezEzuzorEvad::FocusWindowGrid(), grid);
    // Deleting the grid must clear the static registration, or the hook would keep a pointer to
    // freed memory.
    delete grid;
    grid = nullptr;
    EXPECT_EQ(TVezEzuzorEvad::FocusWindowGrid(), nullptr);
    // Would reach freed memory if the reference were kept (the sanitizer build tells).
    form->SetBounds(90, 90, 700, 500);
    plat::SendMessage(form, plat::WM_WINDOWPOSCHANGED);
}

TEST_F(VezGridFocusWindowTest, DragButtonShowsAFixedCellFaceWithItsCaption)
{
    // The drag button is another owned component; it is sized and shown here by hand.
    auto* Button = OwnedBy<THeaderDragButton>(*grid);
    ASSERT_NE(Button, nullptr);
    Button->SetBounds(0, 0, 110, 24);
    Button->SetVisible(true);
    Button->SetCaption("Frequency (MHz)");
    const QImage Plain = plat::testing::Screenshot(*Button, "grid-drag-caption-plain.png");
    Button->SetCaption("<b>Frequency</b> (MHz)");
    const QImage Html = plat::testing::Screenshot(*Button, "grid-drag-caption-html.png");
    // Both on the same fixed-cell face, above the text.
    EXPECT_EQ(plat::testing::PixelAt(Plain, 106, 2), plat::testing::PixelAt(Html, 106, 2));
    // Shown as text, the tags would make the caption far wider than the word.
    const auto Width = [&](const QImage& Image) {
        // First starts past the right edge and Last before the left, so an image with no dark
        // pixel gives a negative width, which EXPECT_GT then rejects.
        int First = Image.width(), Last = -1;
        // A two-pixel frame is skipped so the button's edge does not count; a pixel counts as ink
        // when its grey level is below 100.
        for (int Y = 2; Y < Image.height() - 2; ++Y)
            for (int X = 2; X < Image.width() - 2; ++X)
                if (qGray(Image.pixel(X, Y)) < 100) {
                    First = std::min(First, X);
                    Last = std::max(Last, X);
                }
        return Last - First;
    };
    Button->SetCaption("<b>Frequency</b>");
    const int Bold = Width(plat::testing::Screenshot(*Button));
    Button->SetCaption("Frequency");
    const int Light = Width(plat::testing::Screenshot(*Button));
    EXPECT_GT(Bold, 0);
    // The bold word may be wider than the plain one, but by less than half again: a plain width of
    // 60 allows up to 89.
    EXPECT_LT(Bold, Light * 3 / 2);
}

}  // namespace
}  // namespace skelda::grid::testing
