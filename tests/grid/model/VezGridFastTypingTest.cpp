// Keys typed faster than the event queue runs (a barcode scanner, a tool that types a paste, a
// remote desktop): the character that opens a cell's editor is in it before the keys typed after
// it, in every kind of editor that takes typing.

#include "VezGridTesting.h"

#include "grid/editing/celleditors/TGridTrackbarDropDown.h"
#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TEdit.h"
#include "tests/grid/editing/link/TestEditLinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

class VezGridFastTypingTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetBounds(0, 0, 560, 300);
        grid->SetOptions(grid->GetOptions().Include(plat::goEditing));
        grid->BtnUnitEdit().Units().SetCommaText("kHz,MHz");
        grid->TrackbarDropDown().SetMax(100);
        grid->SetEditLink(link);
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
    void Type(const std::string& Text, bool Fast) { TypeKeys(ui, Text, Fast); }
    // What the cell (2, 3), opened in Kind by typing Text, stores after Enter: with Fast, every
    // key of Text comes before the event queue runs, as a scanner types them; else key by key.
    std::string TypeAndStore(TEditorType Kind, const std::string& Cell, const std::string& Text, bool Fast)
    {
        grid->SetCells(2, 3, Cell);
        grid->SetDefaultEditor(Kind);
        // The pickers' type-ahead of the run before ends.
        ui.Clock().Advance(1000);
        Home();
        Type(Text, Fast);
        ui.Simulator().KeyPress(plat::VK_RETURN);
        ui.Pump();
        grid->HideInplaceEdit();
        return Stored(Kind);
    }
    // What the cell (2, 3) holds; a rich-text cell its plain text.
    std::string Stored(TEditorType Kind)
    {
        if (Kind != edRichEdit)
            return grid->GetCells(2, 3);
        grid->CellToRich(2, 3, grid->RichEdit());
        return grid->RichEdit().GetText();
    }

    std::vector<std::string> Log;
    TEditBoxLink* link = new TEditBoxLink(form, Log);
};

// The colour and image pickers are not here: their edits take no characters (their type-ahead
// reads the keys themselves), so the character that opens them types nothing there.
TEST_F(VezGridFastTypingTest, TheCharacterThatOpensAnEditorStaysAheadOfTheKeysTypedAfterIt)
{
    struct Case {
        TEditorType Kind;
        std::string Cell;
        std::string Typed;
        std::string Stored;
    };
    const Case Cases[] = {
        {edNormal, "", "ab", "ab"},
        {edSpinEdit, "", "12", "12"},
        {edComboEdit, "", "ab", "ab"},
        {edEditBtn, "", "ab", "ab"},
        {edUnitEditBtn, "", "12", "12"},
        // Each digit that changes a field moves the caret on to the next.
        {edDateEdit, "15/03/2024", "12", "01/02/2024"},
        // The rich text ends with its paragraph's break.
        {edRichEdit, "", "ab", "ab\r\n"},
        {edCustom, "", "ab", "ab"},
        {edTrackbarDropDown, "", "12", "12"},
        {edMemoDropDown, "", "ab", "ab\r\n"},
        {edCalculatorDropDown, "", "12", "12.00"},
        {edTimePickerDropDown, "", "12", "12:  :  "},
        {edDetailDropDown, "", "ab", "ab"},
        {edGridDropDown, "", "ab", "ab"},
    };
    for (const Case& C : Cases)
        for (const bool Fast : {false, true}) {
            SCOPED_TRACE(std::to_string(C.Kind) + (Fast ? " typed fast" : " typed key by key"));
            EXPECT_EQ(TypeAndStore(C.Kind, C.Cell, C.Typed, Fast), C.Stored);
        }
}

// Tab in an editor that claims it without goTabs (an owner validates the cells) ends the edit and
// leaves the grid for the form's next control: what is typed after it goes there, not into the
// cell left, however fast.
TEST_F(VezGridFastTypingTest, KeysTypedAfterATabThatLeavesTheGridReachTheNextControl)
{
    auto* Next = new plat::TEdit(form);
    Next->SetBounds(600, 320, 100, 22);
    Next->SetParent(form);
    grid->OnCellValidate = [](plat::TObject*, int, int, std::string&, bool&) {};
    struct Case {
        TEditorType Kind;
        std::string Cell;
        std::string Typed;
        std::string Stored;
    };
    const Case Cases[] = {
        {edNormal, "", "ab\tcd", "ab"},
        {edComboEdit, "", "ab\tcd", "ab"},
        {edEditBtn, "", "ab\tcd", "ab"},
        {edDateEdit, "15/03/2024", "1\tcd", "01/03/2024"},
        {edMemoDropDown, "", "ab\tcd", "ab\r\n"},
        {edCalculatorDropDown, "", "12\tcd", "12.00"},
        {edDetailDropDown, "", "ab\tcd", "ab"},
        {edGridDropDown, "", "ab\tcd", "ab"},
    };
    for (const Case& C : Cases)
        for (const bool Fast : {false, true}) {
            SCOPED_TRACE(std::to_string(C.Kind) + (Fast ? " typed fast" : " typed key by key"));
            grid->SetCells(2, 3, C.Cell);
            grid->SetDefaultEditor(C.Kind);
            Next->SetText("");
            ui.Clock().Advance(1000);
            Home();
            Type(C.Typed, Fast);
            EXPECT_EQ(Stored(C.Kind), C.Stored);
            EXPECT_EQ(Next->GetText(), "cd");
            grid->HideInplaceEdit();
        }
}


// With goTabs and TabToNextAtEnd, Tab in the last cell wraps the grid to its first cell and hands
// the focus on to the form's next control: what is typed right after it goes there, however fast,
// and leaves the first cell as it was.
TEST_F(VezGridFastTypingTest, KeysTypedAfterATabThatWrapsOutOfTheGridReachTheNextControl)
{
    auto* Next = new plat::TEdit(form);
    Next->SetBounds(600, 320, 100, 22);
    Next->SetParent(form);
    grid->SetOptions(grid->GetOptions().Include(plat::goTabs));
    grid->Navigation().SetTabToNextAtEnd(true);
    const int LastCol = grid->GetColCount() - 1;
    const int LastRow = grid->GetRowCount() - 1;
    for (const TAdvanceDirection Direction : {adLeftRight, adTopBottom})
        for (const bool Insert : {false, true})
            for (const bool Fast : {false, true}) {
                SCOPED_TRACE(std::string(Direction == adLeftRight ? "across" : "down") +
                             (Insert ? ", AdvanceInsert" : "") + (Fast ? ", typed fast" : ", typed key by key"));
                grid->Navigation().SetTabAdvanceDirection(Direction);
                grid->Navigation().SetAdvanceInsert(Insert);
                grid->SetCells(1, 1, "first");
                grid->SetCells(LastCol, LastRow, "");
                Next->SetText("");
                grid->SetFocus();
                grid->SetCol(LastCol);
                grid->SetRow(LastRow);
                ui.Pump();
                Type("ab\tcd", Fast);
                EXPECT_EQ(grid->GetCells(LastCol, LastRow), "ab");
                EXPECT_EQ(grid->GetCells(1, 1), "first");
                EXPECT_EQ(Next->GetText(), "cd");
                EXPECT_EQ(grid->GetRowCount(), LastRow + 1);
                grid->HideInplaceEdit();
            }
}

}  // namespace
}  // namespace skelda::grid::testing
