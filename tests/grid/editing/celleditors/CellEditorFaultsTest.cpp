// What every editor owes its grid when an owner's handler misbehaves: a handler that frees the
// grid (and the editor with it) ends the editor's work at once, and a handler that raises leaves
// the settings the editor switched for a moment as they were.

#include "grid/editing/celleditors/TGridButton.h"
#include "grid/editing/celleditors/TGridCheckBox.h"
#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/celleditors/TGridDatePicker.h"
#include "grid/editing/celleditors/TGridDateTimePicker.h"
#include "grid/editing/celleditors/TGridEditBtn.h"
#include "grid/editing/celleditors/TGridSpin.h"
#include "grid/editing/celleditors/TGridUnitEditBtn.h"
#include "grid/editing/controls/TVeeEditButton.h"
#include "grid/editing/controls/TVezSpeedButton.h"
#include "platform/core/TStringList.h"
#include "tests/grid/editing/celleditors/CellEditorsFixture.h"

#include <functional>

namespace skelda::grid::testing {
namespace {

using ::testing::Contains;

// Adds a way to click the button of an edit-with-button editor, for the cases whose handler runs
// on that click.
class CellEditorFaultsTest : public CellEditorsFixture {
protected:
    // Clicks the middle of the speed button inside the editor's button part, then pumps messages
    // so the click is handled before the call returns.
    void ClickButton(TVeeEditBtn& Editor)
    {
        TVezSpeedButton& button = Editor.Button().Button();
        ui.Simulator().Click(button, {button.GetWidth() / 2, button.GetHeight() / 2});
        ui.Pump();
    }
};

TEST_F(CellEditorFaultsTest, AHandlerThatFreesTheGridEndsTheEditorAtOnce)
{
    struct Case {
        const char* name;
        const char* freeOn;
        std::function<plat::TWinControl*()> open;
        std::function<void(plat::TWinControl&)> act;
    };
    // Builds an action that presses a key, with an optional shift state, and ignores the editor it
    // is given.
    const auto press = [this](unsigned Key, plat::TShiftState Shift = {}) {
        return [this, Key, Shift](plat::TWinControl&) { Press(Key, Shift); };
    };
    // Each case names the grid handler at which the fake grid frees itself, how to open the
    // editor, and what a user does to reach that handler. Several editors reach the same handler
    // by different keys.
    const Case cases[] = {
        {"combo Enter", "Validate", [this] { return Open<TGridCombo>(); }, press(plat::VK_RETURN)},
        {"combo Escape", "CloseInplaceEdit", [this] { return Open<TGridCombo>(); }, press(plat::VK_ESCAPE)},
        {"combo typing", "KeyPress", [this] { return Open<TGridCombo>(); }, [this](plat::TWinControl&) { Type("a"); }},
        {"combo wheel", "EditChange",
         [this] {
             auto* combo = Open<TGridCombo>();
             combo->Items().Add("one");
             combo->Items().Add("two");
             return combo;
         },
         [this](plat::TWinControl& Editor) {
             ui.Simulator().Wheel(Editor, {5, 5}, -120);
             ui.Pump();
         }},
        {"spin Page Up", "SpinClick", [this] { return Open<TGridSpin>(); }, press(plat::VK_PRIOR)},
        {"spin Enter", "SetCurrentCell", [this] { return Open<TGridSpin>(); }, press(plat::VK_RETURN)},
        {"spin paging, its change", "EditChange", [this] { return Open<TGridSpin>(); }, press(plat::VK_PRIOR)},
        {"edit Escape, its change", "EditChange",
         [this] {
             grid.Original = "first";
             return Open<TGridEditBtn>();
         },
         press(plat::VK_ESCAPE)},
        {"edit button", "Ellips", [this] { return Open<TGridEditBtn>(); },
         [this](plat::TWinControl& Editor) { ClickButton(static_cast<TVeeEditBtn&>(Editor)); }},
        {"edit key up", "KeyUpEvent", [this] { return Open<TGridEditBtn>(); }, press(plat::VK_RIGHT)},
        {"edit Up", "Validate", [this] { return Open<TGridEditBtn>(); }, press(plat::VK_UP)},
        {"unit button", "Ellips",
         [this] {
             auto* unit = Open<TGridUnitEditBtn>();
             unit->Units().Add("mm");
             return unit;
         },
         [this](plat::TWinControl& Editor) { ClickButton(static_cast<TVeeEditBtn&>(Editor)); }},
        {"date Enter", "Validate", [this] { return Open<TGridDatePicker>(); }, press(plat::VK_RETURN)},
        {"date and time Tab", "CloseInplaceEdit", [this] { return Open<TGridDateTimePicker>(); }, press(plat::VK_TAB)},
        {"check box Enter", "CloseInplaceEdit", [this] { return Open<TGridCheckBox>(); }, press(plat::VK_RETURN)},
        {"button Up", "SendKeyDown", [this] { return Open<TGridButton>(); }, press(plat::VK_UP)},
        {"button Escape", "CommitCellCache", [this] { return Open<TGridButton>(); }, press(plat::VK_ESCAPE)},
        {"button click", "Ellips", [this] { return Open<TGridButton>(); },
         [this](plat::TWinControl& Editor) {
             ui.Simulator().Click(Editor, {10, 10});
             ui.Pump();
         }},
    };
    SetTabs(true);
    grid.Nav.SetCursorWalkEditor(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // FreeOn stays empty while the editor opens, so a handler called during opening does not
        // free the grid too early.
        grid.FreeOn.clear();
        plat::TWinControl* editor = c.open();
        // Armed only now, the grid frees itself the first time the named handler runs.
        grid.FreeOn = c.freeOn;
        c.act(*editor);
        // A null Editor shows that the named handler ran and the grid was freed.
        EXPECT_EQ(grid.Editor, nullptr) << "the handler never ran";
        ASSERT_FALSE(grid.Log.empty());
        EXPECT_EQ(grid.Log.back(), "freed") << "nothing reached the grid after it was gone";
        // An editor that ended mid-action must leave no popup menu showing.
        EXPECT_TRUE(ui.Menus().Shown().empty());
    }
}

TEST_F(CellEditorFaultsTest, SwitchedSettingsComeBackWhenAnOwnersHandlerRaises)
{
    // Each scenario arms RaiseOn with a handler and makes the editor reach it while a setting is
    // switched, then checks that the setting reads as before.
    grid.RaiseOn = "TakeGridFocus";
    grid.Nav.SetAlwaysEdit(true);
    grid.Nav.SetComboGetUpDown(false);
    Open<TGridCombo>();
    // Down on the combo, with ComboGetUpDown off, reaches TakeGridFocus, which raises; AlwaysEdit
    // must still read true.
    Press(plat::VK_DOWN);
    EXPECT_TRUE(grid.Nav.GetAlwaysEdit());

    grid.RaiseOn = "CloseInplaceEdit";
    grid.Actions.SetDirectComboClose(true);
    auto* list = Open<TGridCombo>();
    list->SetStyle(plat::csDropDownList);
    // Reopened after the style change, so the drop-down list starts a fresh edit with an empty
    // log.
    Reopen(*list);
    Press(plat::VK_RIGHT);
    EXPECT_TRUE(grid.Actions.GetDirectComboClose());

    grid.RaiseOn = "Advance";
    grid.Nav.SetCursorWalkEditor(true);
    grid.Nav.SetAdvanceDirection(adTopBottom);
    auto* edit = Open<TGridEditBtn>();
    edit->SetText("ab");
    edit->SetSelStart(0);
    // Left with the caret at the start reaches Advance, which raises; the advance direction must
    // still be top to bottom.
    Press(plat::VK_LEFT);
    EXPECT_EQ(grid.Nav.GetAdvanceDirection(), adTopBottom);

    // Each of the three raises ends in an error box carrying the owner's message, so the
    // exceptions were reported rather than let out of the test.
    EXPECT_EQ(ui.ErrorBoxes(), (std::vector<std::string>{"owner.", "owner.", "owner."}));
    // Cleared so no later handler call on the grid raises.
    grid.RaiseOn.clear();
}

}  // namespace
}  // namespace skelda::grid::testing
