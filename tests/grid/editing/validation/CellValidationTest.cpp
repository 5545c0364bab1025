/*
 * Checks TCellValidation, which carries an edited value through the cell checker and the owner's
 * validate handler. It then either writes the value, with undo, modified marks, footer and change
 * notice, or refuses it: it puts back a text, moves back to the cell and reopens the editor.
 * Validate and ValidateWide answer false only when a handler freed the grid; the verdict comes
 * back through Valid. The FakeValidationGrid logs every write and editor call in order and counts
 * any touch after a free, so the tests check both what is done and when.
 */
#include "grid/editing/validation/TCellValidation.h"

#include "tests/grid/editing/validation/FakeValidationGrid.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace skelda::grid::testing {
namespace {

// Cell (1, 1) holds "old" and is being edited; the grid has one fixed column and row.
class CellValidationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.Texts[{1, 1}] = "old";
        // Saves "old" as the cell's old text and opens the edit, which a validation needs before
        // it does anything.
        grid.BeginEdit();
    }
    bool Validate(const std::string& Value)
    {
        bool Valid = false;
        // True means the grid survived; the verdict is returned separately.
        EXPECT_TRUE(TCellValidation(grid).Validate(Value, Valid));
        return Valid;
    }

    FakeValidationGrid grid;
};

TEST_F(CellValidationTest, UnchangedValueIsValidatedOnlyWithAlwaysValidate)
{
    struct Case {
        bool Always;
        const char* Value;
        bool Validated;
    };
    // "old" equals the saved text, so without Always no handler or undo runs; Always validates it
    // anyway, but since nothing changed no change notice follows.
    for (const Case& c : {Case{false, "old", false}, Case{true, "old", true}, Case{false, "new", true}}) {
        SCOPED_TRACE(std::string(c.Value) + (c.Always ? " always" : ""));
        grid.Log.clear();
        // The previous round closed the edit, so each round reopens it.
        grid.BeginEdit();
        grid.Always = c.Always;
        EXPECT_TRUE(Validate(c.Value));
        EXPECT_EQ(grid.LogIndex("Validate ") >= 0, c.Validated);
        EXPECT_EQ(grid.LogIndex("Undo ") >= 0, c.Validated);
        EXPECT_EQ(grid.LogIndex("CellsChanged") >= 0, c.Validated && std::string(c.Value) != "old");
        EXPECT_FALSE(grid.EditingFlag);
        EXPECT_FALSE(grid.ValidatingFlag);
        // The old text is reset to what the cell now holds, so the next edit compares against
        // that.
        EXPECT_EQ(grid.Old.Text, grid.CellText(TShownCol(1), TShownRow(1)));
    }
}

TEST_F(CellValidationTest, NoValidationWithoutAnEditOrDuringAnother)
{
    // This handler would refuse, so an untouched "old" proves it never ran.
    grid.OnValidate = [](int, int, std::string&, bool& Valid) { Valid = false; };
    grid.EditingFlag = false;
    EXPECT_TRUE(Validate("new"));
    grid.EditingFlag = true;
    grid.ValidatingFlag = true;
    EXPECT_TRUE(Validate("new"));
    EXPECT_EQ(grid.LogIndex("Validate "), -1);
    EXPECT_EQ(grid.CellText(TShownCol(1), TShownRow(1)), "old");
}

TEST_F(CellValidationTest, AcceptedChangeIsWrittenCountedRegisteredAndReported)
{
    grid.ShowModified = true;
    // The handler's replacement, not the typed "41", is what is written, stored as the new text
    // and registered for undo.
    grid.OnValidate = [](int, int, std::string& Value, bool&) { Value = "42"; };
    EXPECT_TRUE(Validate("41"));
    EXPECT_EQ(grid.CellText(TShownCol(1), TShownRow(1)), "42");
    EXPECT_EQ(grid.NewCellText, "42");
    // The footer and the change notice read the cell, so they come after the write.
    EXPECT_LT(grid.LogIndex("Write 1,1 42"), grid.LogIndex("Footer 1 over 42"));
    EXPECT_TRUE(grid.Logged("Undo 1,1 old>42"));
    EXPECT_LT(grid.LogIndex("Write 1,1 42"), grid.LogIndex("CellsChanged 1,1"));
    EXPECT_TRUE(grid.ModifiedFlag);
    EXPECT_EQ(grid.ModifiedRows, std::set<int>{1});
    // With ShowModified on, row 1's fixed cell 0,1 is invalidated as well.
    EXPECT_TRUE(grid.Logged("InvalidateCell 0,1"));
    EXPECT_TRUE(grid.Logged("HideFocusWindow"));
    EXPECT_TRUE(grid.LastValidation);
    EXPECT_FALSE(grid.ValidatingFlag);
}

TEST_F(CellValidationTest, RefusalPutsBackTheHandlersTextOrTheOldOneAndReopensTheEditor)
{
    struct Case {
        const char* Own;  // the handler's text; nullptr keeps the typed one
        const char* Cell;
    };
    for (const Case& c : {Case{"fixed", "fixed"}, Case{nullptr, "old"}}) {
        SCOPED_TRACE(c.Cell);
        grid.Log.clear();
        grid.Texts[{1, 1}] = "old";
        grid.Current = {1, 1};
        grid.BeginEdit();
        // Set beforehand so the test sees the refusal clear it.
        grid.LastValidation = true;
        // The current cell has moved on when a move validates.
        grid.Current = {3, 4};
        // A refusing handler that may also set its own text, which then goes into the cell in
        // place of the old one.
        grid.OnValidate = [&c](int, int, std::string& Value, bool& Valid) {
            Valid = false;
            if (c.Own)
                Value = c.Own;
        };
        EXPECT_FALSE(Validate("typed"));
        EXPECT_EQ(grid.CellText(TShownCol(1), TShownRow(1)), c.Cell);
        EXPECT_EQ(grid.NewCellText, c.Own ? c.Own : "typed");
        // The library editor is hidden before the move back to 1,1, and the inplace editor is
        // shown only after that move.
        EXPECT_LT(grid.LogIndex("HideLibraryEditor"), grid.LogIndex("Move 1,1"));
        EXPECT_LT(grid.LogIndex("Move 1,1"), grid.LogIndex("ShowInplaceEdit"));
        EXPECT_EQ(grid.Current, (plat::TGridCoord{1, 1}));
        EXPECT_TRUE(grid.EditingFlag);
        EXPECT_FALSE(grid.ValidatingFlag);
        EXPECT_FALSE(grid.LastValidation);
        // The old text is reset to what was put back, so a retry compares against it.
        EXPECT_EQ(grid.Old.Text, c.Cell);
        // A refusal leaves the flag and the row marks, and nothing is registered or reported.
        EXPECT_FALSE(grid.ModifiedFlag);
        EXPECT_TRUE(grid.ModifiedRows.empty());
        EXPECT_EQ(grid.LogIndex("Undo "), -1);
        EXPECT_EQ(grid.LogIndex("CellsChanged"), -1);
        EXPECT_EQ(grid.LogIndex("HideFocusWindow"), -1);
    }
}

TEST_F(CellValidationTest, RefusalShowsTheBalloonOnlyWithATitleOrText)
{
    struct Case {
        const char* Title;
        const char* Text;
        bool Shown;
    };
    for (const Case& c : {Case{"", "", false}, Case{"", "Numbers only", true}, Case{"Invalid", "", true}}) {
        SCOPED_TRACE(std::string(c.Title) + "|" + c.Text);
        grid.Log.clear();
        grid.BeginEdit();
        // Title, text and icon 3; the logged balloon echoes all three.
        grid.Invalid = {c.Title, c.Text, 3};
        grid.OnValidate = [](int, int, std::string&, bool& Valid) { Valid = false; };
        Validate("typed");
        const int Balloon = grid.LogIndex("Balloon ");
        EXPECT_EQ(Balloon >= 0, c.Shown);
        // The balloon comes only after the editor has been reopened.
        if (c.Shown) {
            EXPECT_EQ(grid.Log[static_cast<std::size_t>(Balloon)], std::string("Balloon ") + c.Title + "|" + c.Text + "|3");
            EXPECT_GT(Balloon, grid.LogIndex("ShowInplaceEdit"));
        }
    }
}

TEST_F(CellValidationTest, CheckerCorrectsBeforeTheHandlerAndMarksAfterIt)
{
    LoggingChecker Checker;
    Checker.SetAutoCorrect(true);
    Checker.SetAutoMarkError(true);
    grid.Checker = &Checker;
    std::string Seen;
    // Records the value the handler receives, then appends " bad" for MarkError to find.
    grid.OnValidate = [&Seen](int, int, std::string& Value, bool&) {
        Seen = Value;
        Value += " bad";
    };
    EXPECT_TRUE(Validate("typo"));
    // Correct ran first: "typo" reached the handler as "TYPO". MarkError ran after: "TYPO bad"
    // holds "bad", so it is wrapped, and the wrapped text is what is written and registered for
    // undo.
    EXPECT_EQ(Seen, "TYPO");
    EXPECT_EQ(grid.CellText(TShownCol(1), TShownRow(1)), "<e>TYPO bad</e>");
    EXPECT_TRUE(grid.Logged("Undo 1,1 old><e>TYPO bad</e>"));
}

TEST_F(CellValidationTest, FlagsComeBackWhenTheHandlerRaises)
{
    grid.Nav.SetAdvanceOnEnter(true);
    grid.Current = {2, 3};
    grid.OnValidate = [this](int, int, std::string&, bool&) {
        // Inside the handler, validation is flagged and AdvanceOnEnter is switched off.
        EXPECT_TRUE(grid.ValidatingFlag);
        EXPECT_FALSE(grid.Nav.GetAdvanceOnEnter());
        throw std::runtime_error("handler");
    };
    bool Valid = false;
    EXPECT_THROW((void)TCellValidation(grid).Validate("new", Valid), std::runtime_error);
    EXPECT_FALSE(grid.ValidatingFlag);
    EXPECT_TRUE(grid.Nav.GetAdvanceOnEnter());
    // Even after a raise, the old cell is saved anew at the current cell 2,3.
    EXPECT_EQ(grid.Old.Col, TShownCol(2));
    EXPECT_EQ(grid.Old.Row, TShownRow(3));
}

TEST_F(CellValidationTest, HandlerThatFreesTheGridStopsEverything)
{
    for (const bool Valid : {true, false}) {
        SCOPED_TRACE(Valid);
        grid.Freed = false;
        grid.ValidatingFlag = false;
        grid.BeginEdit();
        grid.TouchedAfterFree = 0;
        grid.Invalid = {"t", "x", 1};
        // Frees the grid whatever the verdict; Validate then answers false and must touch nothing
        // more.
        grid.OnValidate = [this, Valid](int, int, std::string&, bool& V) {
            V = Valid;
            grid.Freed = true;
        };
        bool Answer = true;
        EXPECT_FALSE(TCellValidation(grid).Validate("new", Answer));
        EXPECT_EQ(grid.TouchedAfterFree, 0);
    }
    // The editor reopened after a refusal asks the owner for its kind; that handler may free it.
    grid.Freed = false;
    grid.ValidatingFlag = false;
    grid.BeginEdit();
    grid.TouchedAfterFree = 0;
    grid.OnValidate = [](int, int, std::string&, bool& V) { V = false; };
    // The refusal path reopens the editor; freeing the grid there ends the validation before any
    // balloon, though Invalid still holds a title and text.
    grid.OnReopen = [this] { grid.Freed = true; };
    bool Refused = true;
    EXPECT_FALSE(TCellValidation(grid).Validate("new", Refused));
    EXPECT_EQ(grid.TouchedAfterFree, 0);
    EXPECT_FALSE(grid.Logged("Balloon t|x|1"));
    grid.OnReopen = nullptr;

    grid.Freed = false;
    grid.ValidatingFlag = false;
    grid.BeginEdit();
    // The wide path stops the same way when its handler frees the grid.
    grid.OnValidateWide = [this](int, int, std::u16string&, bool&) { grid.Freed = true; };
    bool Answer = true;
    EXPECT_FALSE(TCellValidation(grid).ValidateWide(u"new", Answer));
    EXPECT_EQ(grid.TouchedAfterFree, 0);
}

// The footer sums what the cell holds once the value stays, in either kind of text: counted
// before the write it would hold the old value until the next edit; a refused value leaves the
// footer as it was.
TEST_F(CellValidationTest, TheFooterCountsTheValueThatStaysInEitherKindOfText)
{
    struct Case {
        bool Wide;
        bool Valid;
    };
    for (const Case& c : {Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(std::string(c.Wide ? "wide" : "plain") + (c.Valid ? " accepted" : " refused"));
        grid.Log.clear();
        grid.Texts[{1, 1}] = "old";
        grid.Current = {1, 1};
        grid.BeginEdit();
        grid.OnValidate = [&c](int, int, std::string&, bool& Valid) { Valid = c.Valid; };
        grid.OnValidateWide = [&c](int, int, std::u16string&, bool& Valid) { Valid = c.Valid; };
        // Set opposite to the case so the test sees Validate write the verdict.
        bool Valid = !c.Valid;
        EXPECT_TRUE(c.Wide ? TCellValidation(grid).ValidateWide(u"\u00e9t\u00e9", Valid)
                           : TCellValidation(grid).Validate("new", Valid));
        EXPECT_EQ(Valid, c.Valid);
        // Wide text is stored packed, so the expected log entry packs it too.
        const std::string Written = c.Wide ? PackWideText(u"\u00e9t\u00e9") : "new";
        if (c.Valid) {
            // The first footer entry already reads the new text, and the write comes before it.
            EXPECT_EQ(grid.LogIndex("Footer 1 over " + Written), grid.LogIndex("Footer "));
            EXPECT_LT(grid.LogIndex("Write 1,1 " + Written), grid.LogIndex("Footer "));
        } else {
            EXPECT_EQ(grid.LogIndex("Footer "), -1);
        }
    }
}

TEST_F(CellValidationTest, WideValidationWritesWideText)
{
    // Replaces the wide value; the packed result lands in the cell and becomes the old wide text.
    grid.OnValidateWide = [](int, int, std::u16string& Value, bool&) { Value = u"\u00e9t\u00e9"; };
    bool Valid = false;
    EXPECT_TRUE(TCellValidation(grid).ValidateWide(u"new", Valid));
    EXPECT_TRUE(Valid);
    EXPECT_EQ(grid.WideCellText(TRealCol(1), TShownRow(1)), u"\u00e9t\u00e9");
    EXPECT_EQ(grid.OldWide, u"\u00e9t\u00e9");
    EXPECT_TRUE(grid.ModifiedFlag);
    EXPECT_TRUE(grid.Logged("CellsChanged 1,1"));
    // Unlike the plain path, no undo entry is logged for a wide write.
    EXPECT_EQ(grid.LogIndex("Undo "), -1);

    grid.Log.clear();
    grid.ModifiedFlag = false;
    grid.BeginEdit();
    // The current cell has moved away, so the refusal must bring it back to 1,1.
    grid.Current = {2, 2};
    grid.OnValidateWide = [](int, int, std::u16string&, bool& V) { V = false; };
    EXPECT_TRUE(TCellValidation(grid).ValidateWide(u"typed", Valid));
    EXPECT_FALSE(Valid);
    EXPECT_EQ(grid.WideCellText(TRealCol(1), TShownRow(1)), u"\u00e9t\u00e9");
    EXPECT_EQ(grid.Current, (plat::TGridCoord{1, 1}));
    EXPECT_TRUE(grid.Logged("ShowInplaceEdit"));
    EXPECT_FALSE(grid.ModifiedFlag);
    // Here the refusal leaves LastValidation set, and no balloon is logged.
    EXPECT_TRUE(grid.LastValidation);
    EXPECT_EQ(grid.LogIndex("Balloon"), -1);
}

}  // namespace
}  // namespace skelda::grid::testing
