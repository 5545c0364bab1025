/*
 * Tests the editors with a side button, TVeeEditBtn and its TVeeUnitEditBtn unit variant. AddEdit
 * puts one at 10,10 sized 140x24, wires OnClickBtn to log which object sent the click, and shows
 * the form. Each test can then tell from the log whether the editor itself or the button wrapper
 * was the Sender. The tests cover the F4 shortcut, clicks on the inner speed button, the locked
 * and read-only states, a button colour turning the button flat, splitting a value into text and
 * unit, and the unit popup menu. They also cover the layout of text against button and unit, and
 * saved screenshots of several looks.
 */
#include "grid/editing/controls/EditButtonLayout.h"
#include "grid/editing/controls/TVeeEditBtn.h"
#include "grid/editing/controls/TVeeEditButton.h"
#include "grid/editing/controls/TVeeUnitEditBtn.h"
#include "grid/editing/controls/TVezSpeedButton.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "tests/grid/editing/controls/SpinControlsFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace skelda::grid;
using ::testing::ElementsAre;

namespace {

class EditBtnTest : public skelda::grid::testing::SpinControlsFixture {
protected:
    template <typename T = TVeeEditBtn>
    T* AddEdit()
    {
        auto* edit = Add<T>(Bounds(10, 10, 140, 24));
        // The handler tells three senders apart: the editor itself, the wrapper returned by
        // Button(), or anything else.
        edit->OnClickBtn = [this, edit](TObject* Sender) {
            log.Add(Sender == edit ? "click by edit" : Sender == &edit->Button() ? "click by button" : "click");
        };
        form->Show();
        return edit;
    }
    TPoint ButtonMiddle(TVeeEditBtn& Edit) const
    {
        // A point in the speed button's own coordinates, worked from the wrapper's size. The
        // layout test shows the speed button fills the wrapper, so both sizes match.
        return {Edit.Button().GetWidth() / 2, Edit.Button().GetHeight() / 2};
    }
};

TEST_F(EditBtnTest, F4ClicksWithTheEditAsSenderUnlessCtrlOrAltIsHeld)
{
    TVeeEditBtn* edit = AddEdit();
    edit->SetFocus();
    struct Case {
        TShiftState Shift;
        bool Clicks;
    };
    // Plain F4 and Shift+F4 click, while Ctrl and Alt suppress it. The log is cleared per case, so
    // the last check sees only the Shift+F4 click, and it names the editor, not the button, as
    // Sender.
    for (const Case& c : {Case{{}, true}, Case{{ssCtrl}, false}, Case{{ssAlt}, false}, Case{{ssShift}, true}}) {
        log.Clear();
        ui.Simulator().KeyPress(VK_F4, c.Shift);
        EXPECT_EQ(log.Entries().size(), c.Clicks ? 1u : 0u);
    }
    EXPECT_THAT(log.Entries(), ElementsAre("click by edit"));
}

TEST_F(EditBtnTest, AButtonReleaseClicksAndMovesTheFocusToTheEdit)
{
    TVeeEditBtn* edit = AddEdit();
    auto* other = Add<TEdit>(Bounds(10, 50, 80, 21));
    other->SetFocus();
    // Focus starts in another edit so the test shows a button click moving the focus into the
    // editor.
    ui.Simulator().Click(edit->Button().Button(), ButtonMiddle(*edit));
    EXPECT_THAT(log.Entries(), ElementsAre("click by button"));
    EXPECT_TRUE(edit->Focused());
    ui.Simulator().Click(edit->Button().Button(), ButtonMiddle(*edit), mbRight);
    EXPECT_EQ(log.Entries().size(), 1u) << "the right button does not click";
}

TEST_F(EditBtnTest, ALockedEditorTakesNoTypingPasteOrCutButItsButtonWorks)
{
    TVeeEditBtn* edit = AddEdit();
    edit->SetFocus();
    edit->SetText("abc");
    // With the editor disabled, typing, Ctrl+V, Ctrl+X and the direct paste and cut calls must all
    // leave abc. The clipboard holds zz so any paste would show in the text.
    edit->SetEditorEnabled(false);
    QGuiApplication::clipboard()->setText("zz");
    edit->SelectAll();
    ui.Simulator().TypeText("x");
    ui.Simulator().KeyPress('V', {ssCtrl});
    ui.Simulator().KeyPress('X', {ssCtrl});
    edit->PasteFromClipboard();
    edit->CutToClipboard();
    EXPECT_EQ(edit->GetText(), "abc");
    ui.Simulator().Click(edit->Button().Button(), ButtonMiddle(*edit));
    EXPECT_THAT(log.Entries(), ElementsAre("click by button"));

    edit->SetEditorEnabled(true);
    // ReadOnly alone blocks the cut once EditorEnabled is back on. Clearing ReadOnly lets typed
    // text replace the selection again.
    edit->SetReadOnly(true);
    edit->SelectAll();
    edit->CutToClipboard();
    EXPECT_EQ(edit->GetText(), "abc") << "nor while read-only";
    edit->SetReadOnly(false);
    edit->SelectAll();
    ui.Simulator().TypeText("x");
    EXPECT_EQ(edit->GetText(), "x");
}

TEST_F(EditBtnTest, AButtonColourSetOnceKeepsTheButtonFlat)
{
    TVeeEditBtn* edit = AddEdit();
    TVezSpeedButton& button = edit->Button().Button();
    // The first screenshot paints the editor with no button colour set, and the button is not flat
    // then.
    plat::testing::Screenshot(*edit);
    EXPECT_FALSE(button.GetFlat());
    edit->Button().SetButtonColor(0x0000C0FF);
    const QImage coloured = plat::testing::Screenshot(*edit, "edit-button-owner-colour.png");
    EXPECT_TRUE(button.GetFlat());
    // A point near the button's top-left corner is carried to screen coordinates and back into the
    // editor's client coordinates, so the pixel can be read from the editor's picture.
    const TPoint inButton = edit->Button().ClientToScreen({2, 2});
    const TPoint inEdit = edit->ScreenToClient(inButton);
    EXPECT_EQ(plat::testing::PixelAt(coloured, inEdit.X + 2, inEdit.Y + 2), 0x0000C0FF);
    // Clearing the colour to clNone does not undo the flat look the colour switched on.
    edit->Button().SetButtonColor(clNone);
    plat::testing::Screenshot(*edit);
    EXPECT_TRUE(button.GetFlat());
}

TEST_F(EditBtnTest, TextAndUnitSplitsAtAUnitTheValueEndsWith)
{
    struct Case {
        std::vector<std::string> Units;
        const char* Value;
        const char* Text;
        const char* Unit;
    };
    // Each case first resets text to 7 and unit to cm, so a value with no listed unit at its end
    // shows 7 and cm unchanged. A unit is split off where its first occurrence in the value is at
    // the end. With m before mm, 12mm still splits as 12 and mm, because m first occurs before the
    // end. 5m2m is left alone because m also occurs earlier.
    const Case cases[] = {
        {{"mm", "m"}, "12mm", "12", "mm"},
        {{"m", "mm"}, "12mm", "12", "mm"},  // "m" first occurs before the end
        {{"m", "mm"}, "12m", "12", "m"},
        {{"mm", "m"}, "12 kg", "7", "cm"},  // no unit: nothing changes
        {{"m"}, "m", "", "m"},
        {{"m"}, "5m2m", "7", "cm"},         // the unit occurs earlier as well
    };
    auto* edit = AddEdit<TVeeUnitEditBtn>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        TStringList units;
        for (const std::string& unit : c.Units)
            units.Add(unit);
        edit->SetUnits(&units);
        edit->SetText("7");
        edit->SetUnitID("cm");
        edit->SetTextAndUnit(c.Value);
        EXPECT_EQ(edit->GetText(), c.Text);
        EXPECT_EQ(edit->GetUnitID(), c.Unit);
        EXPECT_EQ(edit->GetTextAndUnit(), std::string(c.Text) + c.Unit);
    }
    edit->SetUnits(nullptr);
    // SetUnits(nullptr) keeps the list already held, which still has the last case's single unit.
    EXPECT_EQ(edit->Units().Count(), 1) << "a nil list is ignored";
}

TEST_F(EditBtnTest, TheUnitMenuSetsTheUnitAndReportsOnlyAChange)
{
    auto* edit = AddEdit<TVeeUnitEditBtn>();
    edit->OnUnitChanged = [this](TObject*, const std::string& Unit) { log.Add("unit " + Unit); };
    for (const char* unit : {"mm", "cm", "m"})
        edit->Units().Add(unit);
    edit->SetUnitID("mm");

    // The menu simulator is told beforehand which caption to pick when the popup appears.
    ui.Menus().Choose("m");
    ui.Simulator().Click(edit->Button().Button(), ButtonMiddle(*edit));
    ASSERT_EQ(ui.Menus().Shown().size(), 1u);
    const plat::testing::TShownPopupMenu& menu = ui.Menus().Shown()[0];
    ASSERT_EQ(menu.Items.size(), 3u);
    EXPECT_EQ(menu.Items[2].Caption, "m");
    // Commands are numbered from 1 in item order, so m, the third unit, is command 3.
    EXPECT_EQ(menu.Items[2].Command, 3);
    const TPoint origin = edit->ClientOrigin();
    // The popup opens at the client's bottom edge, 15 pixels left of its right edge, in screen
    // coordinates.
    EXPECT_EQ(menu.ScreenPos, (TPoint{origin.X + edit->GetClientWidth() - 15, origin.Y + edit->GetClientHeight()}));
    EXPECT_EQ(edit->GetUnitID(), "m");
    // The click is logged before the unit change it leads to.
    EXPECT_THAT(log.Entries(), ElementsAre("click by edit", "unit m")) << "the unit editor is the Sender";

    log.Clear();
    ui.Menus().Choose("m");
    ui.Simulator().Click(edit->Button().Button(), ButtonMiddle(*edit));
    // Choosing the unit already set fires no OnUnitChanged. The second popup is dismissed without
    // a choice, still logging its click.
    ui.Simulator().Click(edit->Button().Button(), ButtonMiddle(*edit));  // dismissed
    EXPECT_THAT(log.Entries(), ElementsAre("click by edit", "click by edit"));
    EXPECT_EQ(edit->GetUnitID(), "m");

    // Id 1 matches the first unit's command number, yet the unit stays m. A WM_COMMAND sent
    // straight to the editor is not treated as a menu choice.
    edit->Perform(plat::WM_COMMAND, 1, 0);
    EXPECT_EQ(edit->GetUnitID(), "m") << "a command from elsewhere is no unit choice";
}

TEST_F(EditBtnTest, LayoutKeepsTheTextClearOfTheButtonAndTheUnit)
{
    TVeeEditBtn* edit = AddEdit();
    EXPECT_EQ(edit->GetText(), "0");
    // A height of 4 is raised to MinHeightPx.
    edit->SetHeight(4);
    EXPECT_EQ(edit->GetHeight(), edit->MinHeightPx());
    edit->SetBounds(10, 10, 140, 30);
    // The button's part sits 5 pixels in from the right: 140 - 18 - 5 = 117 with the default width
    // of 18.
    EXPECT_EQ(edit->Button().GetBoundsRect(), Bounds(140 - 18 - 5, 0, 18, 25));
    EXPECT_EQ(edit->Button().Button().GetBoundsRect(), Bounds(0, 0, 18, 25)) << "the speed button fills its part";
    // The text area ends at the button's left edge, client width less 18 and 5.
    EXPECT_EQ(edit->GetFormatRect(), Rect(1, 1, edit->GetClientWidth() - 18 - 5, edit->GetClientHeight() + 1));
    edit->SetButtonWidth(24);
    EXPECT_EQ(edit->Button().GetBoundsRect(), Bounds(140 - 24 - 5, 0, 24, 25));

    auto* units = AddEdit<TVeeUnitEditBtn>();
    units->SetBorderStyle(bsNone);
    units->SetWidth(150);
    // With no border the text starts at 3,3. The unit editor also keeps 20 for the unit and a gap
    // of 3 before it, and SetUnitSpace(30) widens that reserve; its text is right-aligned.
    EXPECT_EQ(units->GetFormatRect(), Rect(3, 3, units->GetClientWidth() - 18 - 5 - 20 - 3, units->GetClientHeight() + 1));
    units->SetUnitSpace(30);
    EXPECT_EQ(units->GetFormatRect().Right, units->GetClientWidth() - 18 - 5 - 30 - 3);
    EXPECT_TRUE(units->GetRightAlign());
}

TEST_F(EditBtnTest, TheEditorsInTheirLooks)
{
    struct Look {
        const char* File;
        bool Themes;
        bool Flat;
        bool Enabled;
        bool Focus;
    };
    // Each look gets its own unit editor, deleted after its screenshot so no setting carries into
    // the next look.
    for (const Look& look : {Look{"edit-button-themed.png", true, false, true, false},
                             Look{"edit-button-classic.png", false, false, true, false},
                             Look{"edit-button-flat.png", false, true, true, false},
                             Look{"edit-button-focus.png", true, false, true, true},
                             Look{"edit-button-disabled.png", false, false, false, false}}) {
        SCOPED_TRACE(look.File);
        ui.Base().Themes().SetThemesEnabled(look.Themes);
        auto* edit = AddEdit<TVeeUnitEditBtn>();
        edit->SetIsWinXP(look.Themes);
        edit->Button().SetFlat(look.Flat);
        edit->SetButtonCaption("...");
        edit->SetText("12");
        edit->SetUnitID("mm");
        edit->SetEnabled(look.Enabled);
        if (look.Focus)
            edit->SetFocus();
        EXPECT_FALSE(plat::testing::Screenshot(*edit, look.File).isNull());
        delete edit;
    }
}

}  // namespace
