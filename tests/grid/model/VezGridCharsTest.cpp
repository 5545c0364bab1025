// Typed characters on a real grid, through the input simulator and the fake clock: the editor
// opened with the character, the clipboard's control characters, the keypad's decimal key,
// Escape's write-back, the range-select editor on a scrolled-away cell, the type-ahead search and
// its text's lifetime, and a grid freed by its own OnKeyPress.

#include "VezGridTesting.h"

#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TSortSettings.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/FormatSettings.h"
#include "platform/grids/TInplaceEdit.h"
#include "platform/system/ClipboardText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts the write-backs Escape asks for.
class TCacheGrid : public TProbeGrid {
public:
    using TProbeGrid::TProbeGrid;
    void CommitCellCache() override { ++Commits; }
    int Commits = 0;
};

class VezGridCharsTest : public VezGridTest {
protected:
    void SetUp() override
    {
        form->SetBounds(0, 0, 800, 600);
        grid = cacheGrid = new TCacheGrid(form);
        grid->SetColCount(4);
        grid->SetRowCount(60);
        grid->SetCells(1, 1, "7.1");
        Show();
        grid->SetFocus();
        grid->OnKeyPress = [this](plat::TObject*, char32_t& Key) { Keys.push_back(static_cast<unsigned>(Key)); };
    }
    void TearDown() override { plat::FormatSettings() = plat::DefaultFormatSettings(); }

    void Editing(bool On)
    {
        plat::TGridOptions options = grid->GetOptions();
        grid->SetOptions(On ? options.Include(plat::goEditing) : options.Exclude(plat::goEditing));
    }
    bool EditorShown() const
    {
        return grid && grid->InplaceEditor() && grid->InplaceEditor()->GetVisible();
    }
    std::string EditorText() const { return EditorShown() ? grid->InplaceEditor()->GetText() : "<none>"; }
    void Press(unsigned Key, plat::TShiftState Shift = {})
    {
        ui.Simulator().KeyPress(Key, Shift);
        ui.Pump();
    }

    TCacheGrid* cacheGrid = nullptr;
    std::vector<unsigned> Keys;
};

TEST_F(VezGridCharsTest, WithEditingACharacterOpensTheEditorWithIt)
{
    Editing(true);
    grid->OnKeyPress = [](plat::TObject*, char32_t& Key) {
        if (Key == U'x')
            Key = U'X';
    };
    ui.Simulator().TypeText("x");
    ui.Pump();
    EXPECT_EQ(EditorText(), "X") << "the owner's change is what the editor gets";
}

TEST_F(VezGridCharsTest, CtrlVWithClipboardShortCutsTypesNoControlCharacter)
{
    // Another test of the same program may have left text on the clipboard, which would paste.
    plat::SetClipboardText("");
    Editing(true);
    grid->Navigation().SetAllowClipboardShortCuts(true);
    Press('V', {plat::ssCtrl});
    EXPECT_THAT(Keys, IsEmpty());
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(grid->GetCells(1, 1), "7.1");
}

TEST_F(VezGridCharsTest, TheKeypadsDecimalKeyTypesTheLocaleSeparator)
{
    struct Case {
        const char* name;
        unsigned key;
        bool excel;
        std::string typed;
    };
    const Case cases[] = {
        {"keypad decimal", plat::VK_DECIMAL, true, ","},
        {"main full stop", plat::VK_OEM_PERIOD, true, "."},
        {"keypad decimal without the setting", plat::VK_DECIMAL, false, "."},
    };
    plat::FormatSettings().DecimalSeparator = ',';
    Editing(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->HideInplaceEdit();
        grid->SetFocus();
        grid->SetExcelStyleDecimalSeparator(c.excel);
        Press(c.key);
        EXPECT_EQ(EditorText(), c.typed);
    }
}

TEST_F(VezGridCharsTest, EscapeWhileEditingWritesTheCacheBack)
{
    Editing(true);
    grid->Perform(plat::WM_CHAR, 27);
    EXPECT_EQ(cacheGrid->Commits, 0) << "nothing to write back without the editor";
    ui.Simulator().TypeText("9");
    ui.Pump();
    ASSERT_TRUE(EditorShown());
    // Escape sent to the grid as a character while its editor is open.
    grid->Perform(plat::WM_CHAR, 27);
    EXPECT_EQ(cacheGrid->Commits, 1);
    EXPECT_EQ(Keys.back(), 27u);
}

TEST_F(VezGridCharsTest, RangeSelectAndEditOpensTheEditorOnTheCellScrolledIntoView)
{
    grid->MouseActions().SetRangeSelectAndEdit(true);
    grid->SetCol(2);
    grid->SetRow(50);
    grid->SetTopRow(1);
    ASSERT_GT(50, grid->GetTopRow() + grid->GetVisibleRowCount());
    ui.Simulator().TypeText("q");
    ui.Pump();
    EXPECT_LE(grid->GetTopRow(), 50);
    EXPECT_GE(grid->GetTopRow() + grid->GetVisibleRowCount(), 50);
    EXPECT_EQ(grid->GetCol(), 2);
    EXPECT_EQ(grid->GetRow(), 50);
    EXPECT_EQ(EditorText(), "q");
}

TEST_F(VezGridCharsTest, TheSearchTextLivesFourGridTimerTicks)
{
    grid->Navigation().SetAutoGotoIncremental(true);
    grid->SetSearchInc("ab");
    ui.Clock().Advance(3 * TVezEzuzorEvad::GridTimerMs);
    EXPECT_EQ(grid->GetSearchInc(), "ab");
    ui.Clock().Advance(TVezEzuzorEvad::GridTimerMs);
    EXPECT_EQ(grid->GetSearchInc(), "");
}

TEST_F(VezGridCharsTest, TypingOnASortedColumnGoesToTheFirstRowStartingWithTheText)
{
    const char* Calls[] = {"ZL2", "aa1", "Ab7", "ab9", "CT1"};
    for (int R = 0; R < 5; ++R)
        grid->SetCells(2, 10 + R, Calls[R]);
    grid->SortSettings().SetShow(true);
    grid->SortSettings().SetColumn(2);
    grid->Navigation().SetAutoGotoWhenSorted(true);
    grid->Navigation().SetAutoGotoIncremental(true);
    ui.Simulator().TypeText("ab");
    ui.Pump();
    EXPECT_EQ(grid->GetRow(), 12) << "the first row starting AB in any case";
    EXPECT_EQ(grid->GetSearchInc(), "ab");

    // Four ticks later the text is gone: the next letter searches on its own.
    ui.Clock().Advance(4 * TVezEzuzorEvad::GridTimerMs);
    ui.Simulator().TypeText("c");
    ui.Pump();
    EXPECT_EQ(grid->GetRow(), 14);

    // A miss clears the text and leaves the row.
    ui.Simulator().TypeText("q");
    ui.Pump();
    EXPECT_EQ(grid->GetRow(), 14);
    EXPECT_EQ(grid->GetSearchInc(), "");
}

TEST_F(VezGridCharsTest, AnOnKeyPressThatFreesTheGridEndsTheCharacter)
{
    Editing(true);
    grid->OnKeyPress = [this](plat::TObject*, char32_t&) {
        // The handler dies with the grid: nothing of its closure is read after the delete.
        TProbeGrid* doomed = std::exchange(grid, nullptr);
        delete doomed;
    };
    ui.Simulator().KeyDown('X');
    ui.Pump();
    EXPECT_EQ(grid, nullptr);
    EXPECT_EQ(form->ControlCount(), 0);
    EXPECT_THAT(ui.ErrorBoxes(), IsEmpty());
}

}  // namespace
}  // namespace skelda::grid::testing
