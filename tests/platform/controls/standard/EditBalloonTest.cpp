/*
 * Checks the balloon tip that EM_SHOWBALLOONTIP puts under an edit field, and under a combo box's
 * edit field. ShowTip fills a TEditBalloonTip record and returns the answer to the message: 1 when
 * the tip is shown and 0 when it is refused. The tests read the shown title, text, icon and screen
 * position back from the field's balloon window. They then hide the balloon by a key press, by
 * EM_HIDEBALLOONTIP and by the auto-pop delay. The fixture shows its form first, so the fields
 * have windows and can take the focus.
 */
#include "StandardFixture.h"

#include "platform/controls/forms/TBalloonToolTip.h"
#include "platform/controls/standard/EditBalloon.h"
#include "platform/controls/standard/TComboBox.h"
#include "platform/controls/standard/TEdit.h"

namespace plat::testing {
namespace {

class EditBalloonTest : public StandardFixture {
protected:
    // The form sits at a fixed place on the screen, so the balloon's screen bounds can be compared
    // with the field's client corner mapped through ClientToScreen.
    void SetUp() override
    {
        form->SetBounds(100, 100, 400, 300);
        form->Show();
    }
    // The record lives on the stack only for the Perform call, and its Size is left as the record
    // sets it; the malformed case shows that a different Size is refused.
    static LRESULT ShowTip(TWinControl& Field, const char* Title, const char* Text, int Icon)
    {
        TEditBalloonTip Tip;
        Tip.Title = Title;
        Tip.Text = Text;
        Tip.Icon = Icon;
        return Field.Perform(EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&Tip));
    }
};

TEST_F(EditBalloonTest, ShowsTitleTextAndIconUnderTheFieldUntilAKey)
{
    auto* edit = AddControl<TEdit>(*form, Rect(20, 30, 180, 52));
    edit->SetFocus();
    // Each icon kind is shown in turn, and every show is read back on its own, with the icon just
    // sent.
    for (const int Icon : {TTI_NONE, TTI_INFO, TTI_WARNING, TTI_ERROR}) {
        SCOPED_TRACE(Icon);
        EXPECT_EQ(ShowTip(*edit, "Invalid entry", "Numbers only", Icon), 1);
        TBalloonToolTip* balloon = edit->GetBalloonWindow();
        ASSERT_NE(balloon, nullptr);
        EXPECT_TRUE(balloon->IsShowing());
        EXPECT_EQ(balloon->GetShownTitle(), "Invalid entry");
        EXPECT_EQ(balloon->GetShownText(), "Numbers only");
        EXPECT_EQ(balloon->GetShownIcon(), Icon);
        // The expected top-left corner is the field's bottom-left client point (0, client height)
        // in screen coordinates.
        const TPoint under = edit->ClientToScreen(Point(0, edit->GetClientHeight()));
        EXPECT_EQ(balloon->GetBoundsRect().Left, under.X);
        EXPECT_EQ(balloon->GetBoundsRect().Top, under.Y);
    }
    // A key typed into the field hides the balloon, but the window object stays, so
    // GetBalloonWindow is read again without a null check.
    ui.Simulator().KeyPress('A');
    EXPECT_FALSE(edit->GetBalloonWindow()->IsShowing());

    // An empty title is accepted as long as there is text.
    EXPECT_EQ(ShowTip(*edit, "", "again", TTI_NONE), 1);
    EXPECT_EQ(edit->Perform(EM_HIDEBALLOONTIP), 1);
    EXPECT_FALSE(edit->GetBalloonWindow()->IsShowing());
    EXPECT_EQ(ShowTip(*edit, "", "once more", TTI_NONE), 1);
    // Advancing the test clock by the default auto-pop delay hides the balloon with no input at
    // all.
    ui.Clock().Advance(TBalloonToolTip::DefaultAutoPopDelayMs);
    EXPECT_FALSE(edit->GetBalloonWindow()->IsShowing());
}

TEST_F(EditBalloonTest, MalformedRecordsShowNothing)
{
    auto* edit = AddControl<TEdit>(*form, Rect(20, 30, 180, 52));
    // A null record pointer is refused with 0.
    EXPECT_EQ(edit->Perform(EM_SHOWBALLOONTIP, 0, 0), 0);
    // A title without text is refused as well.
    EXPECT_EQ(ShowTip(*edit, "Title only", "", TTI_ERROR), 0);
    TEditBalloonTip Wrong;
    // A record that claims a Size of 12 is refused even though it has text.
    Wrong.Size = 12;
    Wrong.Text = "x";
    EXPECT_EQ(edit->Perform(EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&Wrong)), 0);
    // The balloon window may never have been made, so either no window or a hidden one passes.
    EXPECT_TRUE(edit->GetBalloonWindow() == nullptr || !edit->GetBalloonWindow()->IsShowing());
}

TEST_F(EditBalloonTest, ComboShowsItOnItsEditFieldOnly)
{
    struct Case {
        TComboBoxStyle Style;
        LRESULT Shown;
    };
    // csDropDown and csSimple have an edit field and answer 1; csDropDownList has none and answers
    // 0.
    for (const Case& c : {Case{csDropDown, 1}, Case{csSimple, 1}, Case{csDropDownList, 0}}) {
        SCOPED_TRACE(c.Style);
        auto* combo = AddControl<TComboBox>(*form, Rect(20, 80, 180, 102));
        combo->SetStyle(c.Style);
        EXPECT_EQ(ShowTip(*combo, "Invalid", "Pick a band", TTI_WARNING), c.Shown);
        EXPECT_EQ(combo->GetBalloonWindow() != nullptr && combo->GetBalloonWindow()->IsShowing(), c.Shown == 1);
        EXPECT_EQ(combo->Perform(EM_HIDEBALLOONTIP), c.Shown) << "answered as the edit answers";
        EXPECT_TRUE(combo->GetBalloonWindow() == nullptr || !combo->GetBalloonWindow()->IsShowing());
        // Each combo is freed before the next case, so no two cases share a control at the same
        // bounds.
        delete combo;
    }
}

}  // namespace
}  // namespace plat::testing
