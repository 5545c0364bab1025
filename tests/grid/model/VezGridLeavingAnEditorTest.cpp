// Every way a user leaves an editor whose value they changed, for every editor the grid offers:
// the value is validated once, as the plain editor's is, and a refused value stays out of the
// cell, which keeps its old text while the edited cell stays current. An owner whose validation
// frees or empties the grid ends the leaving there.

#include "VezGridTesting.h"

#include "dropdowns/detail/TDetailItem.h"
#include "dropdowns/multicolumn/TDropDownColumn.h"
#include "dropdowns/multicolumn/TDropDownItem.h"
#include "grid/editing/celleditors/TGridButton.h"
#include "grid/editing/celleditors/TGridCalculatorDropDown.h"
#include "grid/editing/celleditors/TGridCheckBox.h"
#include "grid/editing/celleditors/TGridColorDropDown.h"
#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/celleditors/TGridDatePicker.h"
#include "grid/editing/celleditors/TGridDateTimePicker.h"
#include "grid/editing/celleditors/TGridDetailPickerDropDown.h"
#include "grid/editing/celleditors/TGridEditBtn.h"
#include "grid/editing/celleditors/TGridGridDropDown.h"
#include "grid/editing/celleditors/TGridImageDropDown.h"
#include "grid/editing/celleditors/TGridMemoDropDown.h"
#include "grid/editing/celleditors/TGridSpin.h"
#include "grid/editing/celleditors/TGridTimepickerDropDown.h"
#include "grid/editing/celleditors/TGridTrackbarDropDown.h"
#include "grid/editing/celleditors/TGridUnitEditBtn.h"
#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/ScrollBarCodes.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TImageList.h"
#include "tests/grid/editing/link/TestEditLinks.h"

#include <QCoreApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class VezGridLeavingAnEditorTest : public ::testing::Test {
public:
    void SetUp() override
    {
        form->SetBounds(0, 0, 800, 400);
        Other = new plat::TEdit(form);
        Other->SetBounds(600, 320, 100, 22);
        Other->SetParent(form);
        Images = new plat::TImageList(form);
        plat::TBitmap Picture;
        Picture.SetSize(16, 16);
        for (int I = 0; I < 3; ++I)
            Images->Add(Picture, nullptr);
        form->Show();
    }
    void TearDown() override
    {
        delete grid;
        delete Link;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A fresh grid, focused on the cell (2, 3), which holds Text and opens Kind's editor.
    void MakeGrid(TEditorType Kind, const std::string& Text)
    {
        delete grid;
        // A link's control lives on the grid it edits: each grid gets a link of its own.
        delete Link;
        Link = new TEditBoxLink(form, LinkLog);
        grid = new TProbeGrid(form);
        grid->SetBounds(0, 0, 560, 300);
        grid->SetColCount(6);
        grid->SetRowCount(40);
        grid->SetDefaultColWidth(110);
        grid->SetDefaultRowHeight(24);
        grid->SetOptions(grid->GetOptions().Include(plat::goEditing).Include(plat::goTabs));
        // Up and Down leave an editable combo rather than step its list.
        grid->Navigation().SetComboGetUpDown(false);
        grid->Combobox().Items().SetCommaText("Alpha,Bravo,Charlie");
        grid->BtnUnitEdit().Units().SetCommaText("kHz,MHz");
        grid->SetCheckTrue("Y");
        grid->SetCheckFalse("N");
        for (const char* Caption : {"Apple", "Apricot", "Banana"})
            grid->DetailPickerDropDown().GetItems().Add().SetCaption(Caption);
        TGridGridDropDown& List = grid->GridDropDown();
        List.GetColumns().Add();
        for (const char* Name : {"Alpha", "Bravo", "Charlie"})
            List.GetItems().Add().Text().Add(Name);
        grid->SetGridImages(Images);
        grid->SetEditLink(Link);
        grid->OnEllipsClick = [](plat::TObject*, int, int, std::string& S) { S = "pressed"; };
        grid->SetParent(form);
        grid->SetDefaultEditor(Kind);
        if (Kind == edImagePickerDropDown)
            grid->AddDataImage(2, 3, 0, haLeft, vaTop);
        grid->SetCells(2, 3, Text);
        // The colour picker opens on the cell's colour.
        grid->SetCellColor(2, 3, plat::clRed);
        grid->SetFocus();
        grid->FocusCell(2, 3);
        ui.Pump();
    }
    // Without the grid no control has the focus to take the release.
    void Key(unsigned VirtualKey, plat::TShiftState Shift = {})
    {
        ui.Simulator().KeyDown(VirtualKey, Shift);
        if (grid)
            ui.Simulator().KeyUp(VirtualKey, Shift);
        ui.Pump();
    }
    void Type(const std::string& Text) { TypeKeyByKey(ui, Text); }
    // Each value the owner is asked to validate goes to Asked as "column,row value"; Refuse
    // refuses them all.
    void AskOwner(bool Refuse)
    {
        grid->OnCellValidate = [this, Refuse](plat::TObject*, int C, int R, std::string& Value, bool& Valid) {
            Asked.push_back(CellName(C, R) + " " + Value);
            Valid = !Refuse;
        };
    }
    // The editor of Kind stands over the cell (2, 3).
    bool EditorShown(TEditorType Kind)
    {
        const plat::TWinControl* Editor = EditorOf(Kind);
        // The button reaches a pixel over the cell's edges.
        return Editor && Editor->GetVisible() && std::abs(Editor->GetTop() - grid->CellRect(2, 3).Top) <= 1;
    }
    plat::TWinControl* EditorOf(TEditorType Kind)
    {
        switch (Kind) {
        case edNormal:
            return grid->InplaceEditor();
        case edSpinEdit:
        case edFloatSpinEdit:
        case edTimeSpinEdit:
        case edDateSpinEdit:
            return &grid->SpinEdit();
        case edComboEdit:
        case edComboList:
            return &grid->Combobox();
        case edEditBtn:
        case edNumericEditBtn:
        case edFloatEditBtn:
            return &grid->BtnEdit();
        case edUnitEditBtn:
        case edNumericUnitEditBtn:
        case edFloatUnitEditBtn:
            return &grid->BtnUnitEdit();
        case edCheckBox:
            return &grid->CheckEditor();
        case edButton:
            return &grid->Btn();
        case edDateTimeEdit:
            return &grid->DateAndTimePicker();
        case edTrackbarDropDown:
            return &grid->TrackbarDropDown();
        case edMemoDropDown:
            return &grid->MemoDropDown();
        case edCalculatorDropDown:
            return &grid->CalculatorDropDown();
        case edTimePickerDropDown:
            return &grid->TimePickerDropDown();
        case edDetailDropDown:
            return &grid->DetailPickerDropDown();
        case edColorPickerDropDown:
            return &grid->ColorPickerDropDown();
        case edImagePickerDropDown:
            return &grid->ImagePickerDropDown();
        case edGridDropDown:
            return &grid->GridDropDown();
        case edCustom:
            return Link->Control;
        case edRichEdit:
            return &grid->InplaceRichEdit();
        default:
            return &grid->DateTimePicker();
        }
    }
    void ClickCell(int ACol, int ARow)
    {
        const plat::TRect R = grid->CellRect(ACol, ARow);
        const plat::TPoint At{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
        ui.Simulator().MouseMove(*grid, At);
        ui.Simulator().MouseDown(*grid, At);
        if (grid)
            ui.Simulator().MouseUp(*grid, At);
        ui.Pump();
    }

    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    TProbeGrid* grid = nullptr;
    plat::TEdit* Other = nullptr;
    plat::TImageList* Images = nullptr;
    std::vector<std::string> Asked;
    std::vector<std::string> LinkLog;
    TEditBoxLink* Link = nullptr;
};

using TStep = std::function<void(VezGridLeavingAnEditorTest&)>;

TStep Retype(std::string Value)
{
    return [Value](VezGridLeavingAnEditorTest& T) {
        T.Key('A', {plat::ssCtrl});
        T.Type(Value);
    };
}

TStep Press(unsigned Key, plat::TShiftState Shift = {})
{
    return [Key, Shift](VezGridLeavingAnEditorTest& T) { T.Key(Key, Shift); };
}

// Opens the drop-down's popup, takes the entry after the one shown and closes the popup again.
TStep NextInPopup()
{
    return [](VezGridLeavingAnEditorTest& T) {
        T.Key(plat::VK_DOWN, {plat::ssAlt});
        T.Key(plat::VK_DOWN);
        T.Key(plat::VK_UP, {plat::ssAlt});
    };
}

// An editor kind, the cell's text, what the user does to change it and the value that is then
// the editor's; the key that leaves the editor for the cell below, where one does.
struct TKindCase {
    TEditorType Kind;
    std::string Cell;
    TStep Change;
    // Empty: the rich text the editor holds then, whose markup is the rich edit's own.
    std::string Value;
    unsigned LeavingArrow = plat::VK_DOWN;
};

const TKindCase KindCases[] = {
    {edNormal, "12", Retype("57"), "57"},
    {edSpinEdit, "12", Retype("57"), "57"},
    {edFloatSpinEdit, "2.5", Retype("2.25"), "2.25"},
    {edTimeSpinEdit, "10:20:00", Retype("11:30:00"), "11:30:00"},
    {edDateSpinEdit, "15/03/2024", Retype("16/03/2024"), "16/03/2024"},
    {edComboEdit, "Bravo", Retype("Delta"), "Delta"},
    // In a list the arrows step the items; Right leaves it.
    {edComboList, "Bravo", [](VezGridLeavingAnEditorTest& T) { T.Type("C"); }, "Charlie", plat::VK_RIGHT},
    {edEditBtn, "plain", Retype("other"), "other"},
    {edNumericEditBtn, "42", Retype("57"), "57"},
    {edFloatEditBtn, "2.5", Retype("3.75"), "3.75"},
    {edUnitEditBtn, "14MHz", Retype("7"), "7MHz"},
    {edNumericUnitEditBtn, "14MHz", Retype("7"), "7MHz"},
    {edFloatUnitEditBtn, "2.5kHz", Retype("7.5"), "7.5kHz"},
    {edCheckBox, "N", Press(plat::VK_SPACE), "Y"},
    // The button's value is the one its ellipsis gives.
    {edButton, "Press", Press(plat::VK_SPACE), "pressed"},
    // The pickers' arrows step the field under the caret: no arrow leaves them.
    {edDateEdit, "15/03/2024", Press(plat::VK_UP), "16/03/2024", 0},
    {edDateEditUpDown, "15/03/2024", Press(plat::VK_UP), "16/03/2024", 0},
    {edTimeEdit, "10:20:35", Press(plat::VK_UP), "11:20:35", 0},
    {edDateTimeEdit, "15/03/2024 10:20:35", Press(plat::VK_UP), "16/03/2024 10:20:35", 0},
    {edTrackbarDropDown, "7", Retype("9"), "9"},
    {edMemoDropDown, "memo", Retype("solo"), "solo\r\n"},
    {edCalculatorDropDown, "7.00", Retype("9"), "9.00"},
    {edTimePickerDropDown, "12:30:00", Retype("094500"), "09:45:00"},
    {edDetailDropDown, "Apricot", Retype("Ban"), "Banana"},
    {edColorPickerDropDown, "alarm", NextInPopup(), "Lime"},
    {edImagePickerDropDown, "1", NextInPopup(), "2"},
    {edGridDropDown, "Bravo", NextInPopup(), "Charlie"},
    {edCustom, "12", Retype("57"), "57"},
    // The rich edit keeps Enter, Tab and, in a grid that wraps its words, the arrows for its text.
    {edRichEdit, "plain", Retype("rich"), "", 0},
};

// A way of leaving the editor.
struct TWayCase {
    const char* Name;
    std::function<void(VezGridLeavingAnEditorTest&, const TKindCase&)> Leave;
    // The user stays in the grid: a refused value keeps the editor open over its cell, as the
    // plain editor's refusal does.
    bool StaysInGrid = false;
    // The user went to another control, where the focus stays: a refused value closes the editor.
    bool LeavesGrid = false;
};

const TWayCase WayCases[] = {
    {"Enter", [](VezGridLeavingAnEditorTest& T, const TKindCase&) { T.Key(plat::VK_RETURN); }, true},
    {"Tab", [](VezGridLeavingAnEditorTest& T, const TKindCase&) { T.Key(plat::VK_TAB); }, true},
    {"Shift+Tab", [](VezGridLeavingAnEditorTest& T, const TKindCase&) { T.Key(plat::VK_TAB, {plat::ssShift}); },
     true},
    {"an arrow", [](VezGridLeavingAnEditorTest& T, const TKindCase& K) { T.Key(K.LeavingArrow); }, true},
    {"a click on another cell", [](VezGridLeavingAnEditorTest& T, const TKindCase&) { T.ClickCell(4, 6); }, true},
    {"a click outside the grid",
     [](VezGridLeavingAnEditorTest& T, const TKindCase&) {
         T.ui.Simulator().Click(*T.Other, {5, 5});
         T.ui.Pump();
     },
     false, true},
    {"the scroll bar",
     [](VezGridLeavingAnEditorTest& T, const TKindCase&) {
         T.grid->Perform(plat::WM_VSCROLL, plat::MAKEWPARAM(plat::SB_LINEDOWN, 0), 0);
         T.ui.Pump();
     },
     true},
    {"the wheel over the grid",
     [](VezGridLeavingAnEditorTest& T, const TKindCase&) {
         T.ui.Simulator().Wheel(*T.grid, {450, 250}, -120);
         T.ui.Pump();
     },
     true},
    {"the application closing it",
     [](VezGridLeavingAnEditorTest& T, const TKindCase&) {
         T.grid->HideInplaceEdit();
         T.ui.Pump();
     },
     true},
};

bool IsTab(const TWayCase& W)
{
    return std::string(W.Name).find("Tab") != std::string::npos;
}

bool Leaves(const TKindCase& K, const TWayCase& W)
{
    const std::string Way = W.Name;
    if (Way == "an arrow")
        return K.LeavingArrow != 0;
    // The button takes Enter as its press and leaves Tab to the dialog manager; the rich edit
    // takes both as text.
    if ((K.Kind == edButton || K.Kind == edRichEdit) && (Way == "Enter" || IsTab(W)))
        return false;
    // The wheel over the grid reaches an open combo, drop-down or rich edit, which steps or
    // scrolls with it.
    const bool DropDown = K.Kind >= edTrackbarDropDown && K.Kind <= edVezGridDropDown;
    if ((K.Kind == edComboEdit || K.Kind == edComboList || K.Kind == edRichEdit || DropDown) &&
        Way == "the wheel over the grid")
        return false;
    // The plain editor stays open while the grid scrolls.
    if (K.Kind == edNormal && (Way == "the scroll bar" || Way == "the wheel over the grid"))
        return false;
    return true;
}

// Where a refused value leaves the editor: the check box leaves Tab to the dialog manager, which
// takes the focus on to the next control.
bool StaysInGrid(const TKindCase& K, const TWayCase& W)
{
    return W.StaysInGrid && !(K.Kind == edCheckBox && IsTab(W));
}

TEST_F(VezGridLeavingAnEditorTest, EveryWayOfLeavingAChangedEditorValidatesTheValueOnceAndARefusalKeepsTheOldText)
{
    for (const TKindCase& K : KindCases)
        for (const TWayCase& W : WayCases)
            for (const bool Refusing : {false, true}) {
                if (!Leaves(K, W))
                    continue;
                SCOPED_TRACE(std::to_string(K.Kind) + " \"" + K.Cell + "\" left by " + W.Name +
                             (Refusing ? ", refused" : ", accepted"));
                MakeGrid(K.Kind, K.Cell);
                AskOwner(Refusing);
                Key(plat::VK_F2);
                ASSERT_TRUE(EditorShown(K.Kind));
                K.Change(*this);
                const std::string Value = K.Value.empty() ? grid->RichToString(grid->InplaceRichEdit()) : K.Value;
                Asked.clear();
                W.Leave(*this, K);
                EXPECT_THAT(Asked, ElementsAre("2,3 " + Value));
                EXPECT_EQ(grid->GetCells(2, 3), Refusing ? K.Cell : Value);
                if (!Refusing)
                    continue;
                // Nothing else the editor's value brings (the colour picker's colour) stays.
                EXPECT_EQ(grid->GetCellColor(2, 3), plat::clRed);
                EXPECT_EQ(grid->GetCol(), 2);
                EXPECT_EQ(grid->GetRow(), 3);
                if (StaysInGrid(K, W)) {
                    EXPECT_TRUE(EditorShown(K.Kind));
                }
                if (W.LeavesGrid) {
                    EXPECT_FALSE(EditorShown(K.Kind));
                    EXPECT_TRUE(Other->Focused());
                }
            }
}

// The kind's editor open on its cell with the user's change in it, for an owner that has every
// edit validated, changed or not, and refuses them all with Refuse.
void ChangeForAnOwnerOfEveryEdit(VezGridLeavingAnEditorTest& T, const TKindCase& K, bool Refuse)
{
    T.MakeGrid(K.Kind, K.Cell);
    T.grid->SetAlwaysValidate(true);
    T.AskOwner(Refuse);
    T.Key(plat::VK_F2);
    K.Change(T);
}

// Escape takes the value back: the edit ends with nothing to validate, also for an owner that
// has every edit validated, changed or not.
TEST_F(VezGridLeavingAnEditorTest, EscapeAsksForNoValidationWhereEveryEditIsValidated)
{
    for (const TKindCase& K : KindCases) {
        SCOPED_TRACE(static_cast<int>(K.Kind));
        ChangeForAnOwnerOfEveryEdit(*this, K, false);
        Asked.clear();
        Key(plat::VK_ESCAPE);
        EXPECT_THAT(Asked, IsEmpty());
        EXPECT_EQ(grid->GetCells(2, 3), K.Cell);
    }
}

// A value refused as the user went to another control leaves no edit behind: coming back to the
// grid validates nothing, also for an owner that has every edit validated.
TEST_F(VezGridLeavingAnEditorTest, ARefusalAsTheFocusLeftEndsTheEdit)
{
    for (const TKindCase& K : KindCases) {
        SCOPED_TRACE(static_cast<int>(K.Kind));
        ChangeForAnOwnerOfEveryEdit(*this, K, true);
        ui.Simulator().Click(*Other, {5, 5});
        ui.Pump();
        ASSERT_EQ(Asked.size(), 1u);
        Asked.clear();
        ClickCell(4, 6);
        EXPECT_THAT(Asked, IsEmpty());
        EXPECT_EQ(grid->GetCells(2, 3), K.Cell);
    }
}

// An owner's validation may free the grid, or empty it so that the edited row is gone: the way
// of leaving stops there, writing nothing past the grid's end and touching nothing freed.
class VezGridLeavingAnEditorToAFreeingOwnerTest : public VezGridLeavingAnEditorTest {};

TEST_F(VezGridLeavingAnEditorToAFreeingOwnerTest, AValidationThatFreesOrEmptiesTheGridEndsTheLeavingThere)
{
    enum class TOwner { Frees, EmptiesAccepting, EmptiesRefusing };
    for (const TKindCase& K : KindCases)
        for (const TWayCase& W : WayCases)
            for (const TOwner Owner : {TOwner::Frees, TOwner::EmptiesAccepting, TOwner::EmptiesRefusing}) {
                if (!Leaves(K, W))
                    continue;
                SCOPED_TRACE(std::to_string(K.Kind) + " left by " + W.Name + " to an owner that " +
                             (Owner == TOwner::Frees ? "frees the grid" : "empties the grid"));
                MakeGrid(K.Kind, K.Cell);
                grid->SetCells(2, 1, "kept");
                grid->OnCellValidate = [this, Owner](plat::TObject*, int, int, std::string&, bool& Valid) {
                    if (Owner == TOwner::Frees) {
                        delete std::exchange(grid, nullptr);
                        return;
                    }
                    grid->SetRowCount(2);
                    Valid = Owner == TOwner::EmptiesAccepting;
                };
                Key(plat::VK_F2);
                K.Change(*this);
                W.Leave(*this, K);
                if (Owner == TOwner::Frees) {
                    EXPECT_EQ(grid, nullptr);
                    continue;
                }
                EXPECT_EQ(grid->GetRowCount(), 2);
                EXPECT_LT(grid->GetRow(), 2);
                // The edit ends there, its value in no cell that is left; an editor open now edits
                // the current cell, one that is left.
                EXPECT_EQ(grid->GetCells(2, 1), "kept");
                if (const plat::TWinControl* Editor = EditorOf(K.Kind); Editor->GetVisible()) {
                    EXPECT_NEAR(Editor->GetTop(), grid->CellRect(grid->GetCol(), grid->GetRow()).Top, 1);
                }
            }
}

}  // namespace
}  // namespace skelda::grid::testing
