// The editor link against a grid without a window: which keys end an edit and what each does,
// the showing in place and in a popup form, the control's window procedure routed through the
// grid's hook, and the switched flag that comes back when the grid raises.

#include "FakeLinkGrid.h"
#include "TestEditLinks.h"

#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::Not;

class EditLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Showing the form before any editor work gives the link's control a shown parent window
        // to sit in.
        form->SetBounds(0, 0, 600, 400);
        form->Show();
        // Open fills the editor from this cell, so several expectations read "cell" back, and
        // tests that overwrite the text put it back before the next round.
        grid.Texts[{1, 1}] = "cell";
        // The grid needs the link twice: CommitSpecialEditor commits it, and the hook's exit
        // callback forwards control exits to it.
        grid.Link = link;
        link->Attach(*form, nullptr, grid);
    }
    // Shows the link on the current cell, as the engine's edCustom row does, and starts a fresh log.
    void Open()
    {
        // A fresh TLinkEditing is built over the grid for each show, and both logs are cleared
        // afterwards, so expectations see only what the following key or call caused.
        TLinkEditing(grid).Show(*link, grid.CurrentCol(), grid.CurrentRow());
        Log.clear();
        grid.Log.clear();
    }
    // Key goes to EditKeyDown by reference, and the value it leaves there is returned: the Enter
    // and Escape tests expect 0 when the link consumed the key, and the key unchanged otherwise.
    unsigned Press(unsigned Key, plat::TShiftState Shift = {})
    {
        link->EditKeyDown(link->Control, Key, Shift);
        return Key;
    }
    // The edit counts as ended when the grid was asked to commit exactly once since the last Open
    // cleared grid.Log.
    bool Ended() const { return std::count(grid.Log.begin(), grid.Log.end(), "Commit") == 1; }

    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    std::vector<std::string> Log;
    // Declared after form and Log because its constructor takes both, and members are built in
    // declaration order.
    TEditBoxLink* link = new TEditBoxLink(form, Log);
    // Reads Texts and logs through FakeInteractionGrid; SetUp then attaches the link to it.
    FakeLinkGrid grid{*form};
};

TEST_F(EditLinkTest, NavigationKeysEndTheEditUnlessTheLinkWantsThemAndHomeNeverDoes)
{
    using Setter = void (TEditLink::*)(bool);
    struct Case {
        unsigned Key;
        Setter Want;  // nullptr: all WantKey settings off
        bool Ends;
    };
    // Each row is one press on a fresh edit with every WantKey switch off and at most one turned
    // on, and Ends says whether the grid got a Commit; for example VK_LEFT ends the edit alone but
    // not with SetWantKeyLeftRight, while VK_UP still ends it under that switch.
    const Case Cases[] = {
        {plat::VK_TAB, nullptr, true},
        {plat::VK_RETURN, nullptr, true},
        {plat::VK_ESCAPE, nullptr, true},
        {plat::VK_PRIOR, nullptr, true},
        {plat::VK_NEXT, nullptr, true},
        {plat::VK_END, nullptr, true},
        {plat::VK_LEFT, nullptr, true},
        {plat::VK_UP, nullptr, true},
        {plat::VK_RIGHT, nullptr, true},
        {plat::VK_DOWN, nullptr, true},
        {plat::VK_HOME, nullptr, false},
        {'A', nullptr, false},
        {plat::VK_DELETE, nullptr, false},
        {plat::VK_LEFT, &TEditLink::SetWantKeyLeftRight, false},
        {plat::VK_RIGHT, &TEditLink::SetWantKeyLeftRight, false},
        {plat::VK_UP, &TEditLink::SetWantKeyUpDown, false},
        {plat::VK_DOWN, &TEditLink::SetWantKeyUpDown, false},
        {plat::VK_END, &TEditLink::SetWantKeyHomeEnd, false},
        {plat::VK_PRIOR, &TEditLink::SetWantKeyPriorNext, false},
        {plat::VK_NEXT, &TEditLink::SetWantKeyPriorNext, false},
        {plat::VK_RETURN, &TEditLink::SetWantKeyReturn, false},
        {plat::VK_ESCAPE, &TEditLink::SetWantKeyEscape, false},
        // A switch keeps only its own keys.
        {plat::VK_UP, &TEditLink::SetWantKeyLeftRight, true},
        {plat::VK_TAB, &TEditLink::SetWantKeyReturn, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE("key " + std::to_string(C.Key));
        // The same link serves every row, so all six switches are cleared first; otherwise a
        // switch turned on in an earlier row would leak into the later ones.
        TEditLink& Link = *link;
        Link.SetWantKeyLeftRight(false);
        Link.SetWantKeyUpDown(false);
        Link.SetWantKeyHomeEnd(false);
        Link.SetWantKeyPriorNext(false);
        Link.SetWantKeyReturn(false);
        Link.SetWantKeyEscape(false);
        if (C.Want)
            (Link.*C.Want)(true);
        // Open clears grid.Log, so Ended counts only this row's press.
        Open();
        Press(C.Key);
        EXPECT_EQ(Ended(), C.Ends);
    }
}

TEST_F(EditLinkTest, EnterCommitsChecksTheCellAndAdvancesForwardOrWithShiftBackward)
{
    Open();
    link->Control->SetText("new");
    // The link swallows Enter by zeroing the key once the edit is committed.
    EXPECT_EQ(Press(plat::VK_RETURN), 0u);
    // The order is checked as a whole: the grid gets the focus, the commit writes the control's
    // text, the selection is checked, and only then does the grid move on.
    EXPECT_THAT(grid.Log, ElementsAre("FocusGrid", "Commit", "Write new", "SelectCell", "Advance forward"));
    EXPECT_EQ(grid.Cell(1, 1), "new");
    EXPECT_FALSE(grid.ModeOfEdit);

    Open();
    // The same key with Shift only turns the advance backward.
    Press(plat::VK_RETURN, {plat::ssShift});
    EXPECT_THAT(grid.Log, Contains("Advance backward"));
}

TEST_F(EditLinkTest, ARefusedValueReopensTheEditorOnTheSameCellInsteadOfMoving)
{
    Open();
    // CheckSelectCell still returns true but clears Validation, so the link learns of the refusal
    // through LastValidation.
    grid.RefuseNext = true;
    EXPECT_EQ(Press(plat::VK_RETURN), plat::VK_RETURN);
    // The control still holds the shown "cell", so that is what gets written before the refusal
    // sends the editor back to the same cell.
    EXPECT_THAT(grid.Log, ElementsAre("FocusGrid", "Commit", "Write cell", "SelectCell", "Reopen"));
    EXPECT_TRUE(grid.LastValidation());
}

TEST_F(EditLinkTest, EscapeLeavesTheOriginalValueInTheCellInPlaceAndInAPopup)
{
    for (TEditStyle Style : {esInplace, esPopup}) {
        SCOPED_TRACE(Style == esPopup ? "popup" : "in place");
        link->SetEditStyle(Style);
        Open();
        link->Control->SetText("typed");
        EXPECT_EQ(Press(plat::VK_ESCAPE), 0u);
        // The cell ends up holding grid.Original ("orig"), and the typed text is never written.
        EXPECT_EQ(grid.Cell(1, 1), "orig");
        EXPECT_THAT(grid.Log, Not(Contains("Write typed")));
        EXPECT_THAT(grid.Log, Not(Contains("Post 113")));
        // Puts back the text that the next style's Open shows.
        grid.Texts[{1, 1}] = "cell";
    }
}

TEST_F(EditLinkTest, TabHandsTheKeyToTheGridAndWithGoTabsOpensTheNextCellThroughF2)
{
    for (bool Tabs : {false, true}) {
        SCOPED_TRACE(Tabs ? "goTabs" : "no goTabs");
        // Each round sets or clears goTabs explicitly, because Opts is kept between rounds.
        grid.Opts = Tabs ? grid.Opts.Include(plat::goTabs) : grid.Opts.Exclude(plat::goTabs);
        Open();
        Press(plat::VK_TAB);
        std::vector<std::string> Expected{"FocusGrid", "Commit",   "Write cell", "SelectCell",
                                          "GridKeyDown 9", "FocusGrid"};
        if (Tabs)
            Expected.push_back("Post 113");
        EXPECT_EQ(grid.Log, Expected);
        // The control is left disabled once Tab has ended the edit.
        EXPECT_FALSE(link->Control->GetEnabled());
    }
}

TEST_F(EditLinkTest, PageKeysAndEndEndTheEditWithoutMovingTheGrid)
{
    Open();
    Press(plat::VK_NEXT);
    // Page keys commit and refocus but reach neither GridKeyDown nor AdvanceToNextCell.
    EXPECT_THAT(grid.Log, ElementsAre("FocusGrid", "Commit", "Write cell", "SelectCell", "FocusGrid"));
}

TEST_F(EditLinkTest, AGridFreedByAnEventStopsTheLinkAtOnce)
{
    // CommitSpecialEditor now returns false, so nothing after the write is logged: no SelectCell
    // and no advance.
    grid.CommitFreesGrid = true;
    Open();
    Press(plat::VK_RETURN);
    EXPECT_THAT(grid.Log, ElementsAre("FocusGrid", "Commit", "Write cell"));

    // GetEditorProp returns false here, so the show stops before the value is set and leaves
    // Active as it was cleared above.
    grid.PropFreesGrid = true;
    grid.Active = false;
    TLinkEditing(grid).Show(*link, TShownCol(1), TShownRow(1));
    EXPECT_THAT(Log, Not(Contains("SetEditorValue cell")));
    EXPECT_FALSE(grid.Active);

    // Freed by the grid's OnExit while the link's control takes the focus.
    grid.PropFreesGrid = false;
    grid.StartChar = U'q';
    grid.Ctrl = nullptr;
    // Frees the grid inside SetFocus, after the focus has moved, as a grid's OnExit could.
    link->OnFocus = [this] { link->GridFreed(form); };
    TLinkEditing(grid).Show(*link, TShownCol(1), TShownRow(1));
    EXPECT_FALSE(grid.Active);
    EXPECT_EQ(grid.Ctrl, nullptr);
    // Delivers any queued messages, so a start character left in the queue would show up in the
    // text.
    ui.Pump();
    EXPECT_EQ(link->Control->GetText(), "cell") << "no start character for a freed grid";

    // Freed by the control's OnExit when a key ending the edit disables it.
    link->OnFocus = nullptr;
    grid.CommitFreesGrid = false;
    // Attached again because the earlier notices removed the grid from the link.
    link->Attach(*form, nullptr, grid);
    Open();
    link->Control->OnExit = [this](plat::TObject*) { link->GridFreed(form); };
    Press(plat::VK_TAB);
    // The first FocusGrid comes before the control is disabled; the exit handler frees the grid
    // there, so the refocus after GridKeyDown must not happen.
    EXPECT_EQ(std::count(grid.Log.begin(), grid.Log.end(), "FocusGrid"), 1) << "only before the control went";
}

TEST_F(EditLinkTest, TheForcedExitFlagComesBackWhenGivingTheGridTheFocusRaises)
{
    link->SetEditStyle(esPopup);
    Open();
    grid.FocusRaises = true;
    // FocusGrid throws once during the commit, and the exception reaches the caller of
    // EditKeyDown.
    EXPECT_THROW(Press(plat::VK_RETURN), std::runtime_error);
    grid.Log.clear();
    // A deactivation now is the user's, not the link's own focus move.
    link->FormExit(link->GetParent());
    // IgnoreNextFocusArrival shows that the link's own focus-move flag was reset despite the
    // throw.
    EXPECT_THAT(grid.Log, Contains("IgnoreNextFocusArrival"));
}

TEST_F(EditLinkTest, ThePopupFormsDeactivationWritesTheValueAndEndsTheEdit)
{
    link->SetEditStyle(esPopup);
    // With an in-place editor present, the popup's value also goes into the grid's editor text.
    grid.InplaceEditor = true;
    Open();
    link->Control->SetText("picked");
    link->FormExit(link->GetParent());
    EXPECT_EQ(grid.InplaceText, "picked");
    EXPECT_EQ(grid.Cell(1, 1), "picked");
    // The later arrival of the focus is to be ignored before the value is written and the in-place
    // edit closed.
    EXPECT_THAT(grid.Log, ElementsAre("IgnoreNextFocusArrival", "Write picked", "CloseInplaceEdit"));
    EXPECT_THAT(Log, Contains("DestroyEditor"));
    EXPECT_FALSE(link->GetParent()->GetVisible());
}

TEST_F(EditLinkTest, ShowingInPlaceFillsFocusesAndRoutesTheControlOverTheCell)
{
    grid.Opts = grid.Opts.Include(plat::goTabs);
    grid.StartChar = U'q';
    TLinkEditing(grid).Show(*link, TShownCol(1), TShownRow(1));
    const plat::TRect R = grid.CellRect(TShownCol(1), TShownRow(1));
    // The show's steps in order: create, place on the cell, show, cell look, the link's own
    // properties, the value, and the focus.
    EXPECT_THAT(Log, ElementsAre("CreateEditor",
                                 "SetRect " + std::to_string(R.Left) + "," + std::to_string(R.Top) + "," +
                                     std::to_string(R.Right) + "," + std::to_string(R.Bottom),
                                 "SetVisible 1", "SetCellProps", "SetProperties", "SetEditorValue cell",
                                 "SetFocus 1"));
    // The only grid call logged during the show is the owner's property query for cell (1,1).
    EXPECT_THAT(grid.Log, ElementsAre("GetEditorProp 1,1"));
    plat::TEdit& Edit = *link->Control;
    EXPECT_EQ(Edit.GetParent(), form);
    // The grid line is the grid's, not the control's.
    EXPECT_EQ(Edit.GetBoundsRect(), plat::Rect(R.Left, R.Top, R.Right - 1, R.Bottom - 1));
    EXPECT_TRUE(grid.ModeOfEdit);
    EXPECT_TRUE(grid.Active);
    EXPECT_EQ(grid.Ctrl, &Edit);
    EXPECT_EQ(link->EditCell(), plat::Point(1, 1));

    // The start character is typed into the control as the show's last step, not left in the
    // queue for keys typed after it to overtake.
    EXPECT_THAT(Edit.GetText(), EndsWith("q"));

    // Routed: the dialog code of goTabs, without asking the edit; restored: the edit's own.
    EXPECT_EQ(Edit.Perform(plat::WM_GETDLGCODE), 0x83);
    grid.Opts = grid.Opts.Exclude(plat::goTabs);
    const plat::LRESULT Own = Edit.Perform(plat::WM_GETDLGCODE);
    EXPECT_NE(Own, 0x83);
    // After the restore the control has no window procedure of its own again, so even with goTabs
    // back on it gives its own answer; RestoreWinProc also hides it.
    link->RestoreWinProc();
    EXPECT_FALSE(Edit.HasWindowProc());
    grid.Opts = grid.Opts.Include(plat::goTabs);
    EXPECT_EQ(Edit.Perform(plat::WM_GETDLGCODE), Own);
    EXPECT_FALSE(Edit.GetVisible());
}

TEST_F(EditLinkTest, APopupOpensAtTheCellsScreenCornerOrWhereTheLinkSays)
{
    link->SetEditStyle(esPopup);
    link->SetPopupHeight(80);
    link->SetAutoPopupWidth(true);
    TLinkEditing(grid).Show(*link, TShownCol(1), TShownRow(1));
    const plat::TRect R = grid.CellRect(TShownCol(1), TShownRow(1));
    const plat::TPoint At = grid.ClientToScreen({R.Left, R.Top});
    plat::TWinControl* Popup = link->GetParent();
    ASSERT_NE(Popup, nullptr);
    // Position: the cell's top-left corner on screen. Size: the cell's width, because of
    // AutoPopupWidth, and the 80-pixel PopupHeight.
    EXPECT_EQ(Popup->GetBoundsRect(), plat::Bounds(At.X, At.Y, R.Right - R.Left, 80));
    EXPECT_EQ(link->Control->GetParent(), Popup);
    // The control fills the popup less one pixel on the right and bottom, as in place.
    EXPECT_EQ(link->Control->GetBoundsRect(), plat::Bounds(0, 0, R.Right - R.Left - 1, 79));
    // A popup's control keeps its own window procedure.
    EXPECT_EQ(grid.Hook.Routed(), nullptr);

    // Closes the first popup before the second show.
    link->FormExit(Popup);
    link->SetAutoPopupWidth(false);
    link->SetPopupWidth(150);
    link->SetPopupLeft(300);
    link->SetPopupTop(200);
    TLinkEditing(grid).Show(*link, TShownCol(1), TShownRow(1));
    // The second show reuses the same popup form and places it at the link's own PopupLeft,
    // PopupTop and PopupWidth.
    EXPECT_EQ(link->GetParent(), Popup);
    EXPECT_EQ(Popup->GetBoundsRect(), plat::Bounds(300, 200, 150, 80));
}

}  // namespace
}  // namespace skelda::grid::testing
