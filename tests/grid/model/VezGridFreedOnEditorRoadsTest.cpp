// The roads through the grid's special editors and its windows beyond the keys of the freed-grid
// table: each drop-down editor opened, picked from with the keys and the mouse, left with Escape,
// Tab or a press elsewhere; a spin button held down; a combo and a date editor worked with the
// mouse; the filter list and the search footer; the wheel, the pointer entering and leaving,
// typing into a cell, the form resized around the grid, the focus leaving for the next field.
// Any handler on the road, the grid's own and those it inherits, may free the grid or its form,
// at the first or the last time it is told: the road ends there and the grid is not touched
// again. A handler may also free the field the road is about to leave for.

#include "VezGridTesting.h"

#include "dropdowns/base/TDropDownForm.h"
#include "grid/controls/TDropList.h"
#include "grid/controls/TSearchPanel.h"
#include "grid/editing/celleditors/TGridCalculatorDropDown.h"
#include "grid/editing/celleditors/TGridColorDropDown.h"
#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/celleditors/TGridDatePicker.h"
#include "grid/editing/celleditors/TGridDetailPickerDropDown.h"
#include "grid/editing/celleditors/TGridGridDropDown.h"
#include "grid/editing/celleditors/TGridImageDropDown.h"
#include "grid/editing/celleditors/TGridMemoDropDown.h"
#include "grid/editing/celleditors/TGridSpin.h"
#include "grid/editing/celleditors/TGridTimepickerDropDown.h"
#include "grid/editing/celleditors/TGridTrackbarDropDown.h"
#include "grid/editing/controls/TVeeSpinButton.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TSearchFooter.h"
#include "dropdowns/detail/TDetailItem.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TImageList.h"
#include "platform/testing/FreedMemoryQuarantine.h"
#include "platform/testing/OpenPopupInput.h"

#include <QApplication>

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing::editor_roads {
namespace {

// Checks that every road a user can take through the grid's drop-down, combo, date, spin, filter
// and search editors, and through the wheel, the pointer, typing, resizing and leaving focus,
// survives a handler that frees the grid, its form or the field. Each road is first run with
// counting handlers on every event, which records how often each event fires and checks the road's
// expected events. The road is then rerun for each event heard, at its first and last call, and
// for each of the three frees. Each run holds a TFreedMemoryQuarantine while it goes.
class TProbeEdit : public plat::TEdit, public plat::testing::TUnreadableWhenFreed {
public:
    using plat::TEdit::TEdit;
};

// A 560 x 300 grid of 6 x 40 cells 110 x 24, editing, the focus on cell (2, 3); a field of the
// form below the grid comes after it in the tab order.
class VezGridFreedOnEditorRoadsTest : public VezGridTest {
public:
    using VezGridTest::form;
    using VezGridTest::grid;
    using VezGridTest::ui;

    // The form made for every test goes: each road makes its own.
    void SetUp() override { FreeForm(); }
    // Whatever the last road left behind is freed, and objects queued for deferred deletion are
    // deleted now, so the next test starts with none of them pending.
    void TearDown() override
    {
        FreeForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Builds a fresh form for one run of a road. It fills the lists that the editor roads pick
    // from and gives the grid focus on cell (2, 3), where every editor road writes its value.
    void MakeGrid()
    {
        form = new TProbeForm(plat::Application);
        form->SetBounds(0, 0, 800, 600);
        grid = new TProbeGrid(form);
        grid->SetBounds(0, 0, 560, 300);
        grid->SetColCount(6);
        grid->SetRowCount(40);
        grid->SetDefaultColWidth(110);
        grid->SetDefaultRowHeight(24);
        // With editing on, the F2 that each road sends opens the editor chosen by
        // SetDefaultEditor.
        grid->SetOptions(grid->GetOptions().Include(plat::goEditing).Include(plat::goTabs));
        // OpenEditor writes "Apricot", the second of these captions, into the detail list's cell,
        // so the list opens on an existing item.
        for (const char* Caption : {"Apple", "Apricot", "Banana"})
            grid->DetailPickerDropDown().GetItems().Add().SetCaption(Caption);
        // One column with three rows; OpenEditor's value for the multi-column list, "Bravo", is
        // the second row.
        TGridGridDropDown& List = grid->GridDropDown();
        List.GetColumns().Add();
        for (const char* Name : {"Alpha", "Bravo", "Charlie"})
            List.GetItems().Add().Text().Add(Name);
        // Three identical 16 x 16 pictures give the image picker indexes 0 to 2; OpenEditor places
        // index 1 in the cell.
        auto* Images = new plat::TImageList(form);
        plat::TBitmap Picture;
        Picture.SetSize(16, 16);
        for (int I = 0; I < 3; ++I)
            Images->Add(Picture, nullptr);
        grid->SetGridImages(Images);
        // The combo roads start from "a", the first of these three items, and click on other lines
        // of the list.
        grid->Combobox().Items().SetCommaText("a,b,c");
        // The field lies at y 320, below the grid's 300-pixel height, so a press at (5, 5) on it
        // never lands on the grid.
        field = new TProbeEdit(form);
        field->SetBounds(0, 320, 100, 21);
        Show();
        field->SetParent(form);
        grid->SetFocus();
        // Column and row are set after the grid takes focus, so the roads start on cell (2, 3).
        grid->SetCol(2);
        grid->SetRow(3);
        ui.Pump();
    }
    // The form is nulled before it is deleted, so a handler that calls FreeForm again while the
    // form is being destroyed deletes nothing. Grid and field were made with the form as their
    // owner, so their pointers are cleared too, and later steps read them as gone.
    void FreeForm()
    {
        delete std::exchange(form, nullptr);
        grid = nullptr;
        field = nullptr;
    }
    // The grid pointer is cleared before the delete, so handlers that run during destruction
    // already see no grid, and every road step that checks grid stops.
    void FreeGrid() { delete std::exchange(grid, nullptr); }
    // A key as the user types it: the release goes wherever the focus went, if anywhere.
    void Key(unsigned VirtualKey, plat::TShiftState Shift = {})
    {
        // With no focused control there is nobody to receive the key, so the press is skipped, for
        // example after a handler has freed the form.
        if (!plat::FocusManager::Focused())
            return;
        ui.Simulator().KeyDown(VirtualKey, Shift);
        if (plat::FocusManager::Focused())
            ui.Simulator().KeyUp(VirtualKey, Shift);
        ui.Pump();
    }
    // Each character is sent as its upper-case key code, so "ab" sends the A key and then the B
    // key. Only letters and digits map to keys this way.
    void Type(const std::string& Text)
    {
        for (const char Ch : Text)
            Key(static_cast<unsigned>(std::toupper(static_cast<unsigned char>(Ch))));
    }
    // A click on AControl as the user makes one: each part only while the grid lives.
    void ClickOn(plat::TControl& AControl, plat::TPoint At)
    {
        // Alive and grid are tested before the press and before the release. A handler that frees
        // the control or the grid during the move or the press therefore ends the click at that
        // point.
        const plat::TControlRef<plat::TControl> Alive(&AControl);
        ui.Simulator().MouseMove(AControl, At);
        if (grid && Alive)
            ui.Simulator().MouseDown(AControl, At);
        if (grid && Alive)
            ui.Simulator().MouseUp(AControl, At);
        // The pump runs even when the click was cut short, so events that were already queued are
        // still delivered.
        ui.Pump();
    }
    plat::TPoint CentreOf(int ACol, int ARow) const
    {
        const plat::TRect R = grid->CellRect(ACol, ARow);
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    void PopupKey(int QtKey)
    {
        // The key goes to the popup that is open, not to the focused control. This lets a combo
        // list opened by Alt+Down be closed from its own list.
        plat::testing::PressKeyInOpenPopup(QtKey);
        ui.Pump();
    }
    void ClickPopupLine(int ARow)
    {
        // Once a handler has freed the grid, no popup line is clicked and no failure is reported.
        if (!grid)
            return;
        if (!plat::testing::ClickLineOfOpenPopup(ARow))
            ADD_FAILURE() << "no list shows";
        ui.Pump();
    }

    // Deleted with the form, or on its own by a handler in the Field runs; the roads check it
    // before they press on it.
    TProbeEdit* field = nullptr;
};

using T = VezGridFreedOnEditorRoadsTest;

// Name is the key in the count of heard events and in the trace. Install puts Act on one handler,
// replacing whatever handler was there before.
struct TEvent {
    std::string Name;
    std::function<void(T&, std::function<void()> Act)> Install;
};

// The installed lambda takes and ignores any arguments, so one template fits every grid event
// whatever its signature. It writes through F.grid, so Install is only called while the grid
// lives.
template <typename C, typename E>
TEvent Owner(std::string AName, E C::*AEvent)
{
    return {std::move(AName), [AEvent](T& F, std::function<void()> Act) {
                F.grid->*AEvent = [Act = std::move(Act)](auto&&...) { Act(); };
            }};
}

// Holds every event a road may reach; the last two are put on the field rather than on the grid.
std::vector<TEvent> Events()
{
    return {
        // What the grid inherits from the controls it is made of.
        Owner("OnMouseWheel", &TProbeGrid::OnMouseWheel),
        Owner("OnMouseEnter", &TProbeGrid::OnMouseEnter),
        Owner("OnMouseLeave", &TProbeGrid::OnMouseLeave),
        Owner("OnResize", &TProbeGrid::OnResize),
        Owner("OnSetEditText", &TProbeGrid::OnSetEditText),
        // The grid's own.
        Owner("OnEnter", &TProbeGrid::OnEnter),
        Owner("OnExit", &TProbeGrid::OnExit),
        Owner("OnKeyDown", &TProbeGrid::OnKeyDown),
        Owner("OnKeyPress", &TProbeGrid::OnKeyPress),
        Owner("OnKeyUp", &TProbeGrid::OnKeyUp),
        Owner("OnClick", &TProbeGrid::OnClick),
        Owner("OnClickCell", &TProbeGrid::OnClickCell),
        Owner("OnMouseDown", &TProbeGrid::OnMouseDown),
        Owner("OnMouseUp", &TProbeGrid::OnMouseUp),
        Owner("OnMouseMove", &TProbeGrid::OnMouseMove),
        Owner("OnMouseWheelDown", &TProbeGrid::OnMouseWheelDown),
        Owner("OnSelectCell", &TProbeGrid::OnSelectCell),
        Owner("OnRowChanged", &TProbeGrid::OnRowChanged),
        Owner("OnTopLeftChanged", &TProbeGrid::OnTopLeftChanged),
        Owner("OnCellValidate", &TProbeGrid::OnCellValidate),
        Owner("OnEditCellDone", &TProbeGrid::OnEditCellDone),
        Owner("OnEditingDone", &TProbeGrid::OnEditingDone),
        Owner("OnEditChange", &TProbeGrid::OnEditChange),
        Owner("OnCellsChanged", &TProbeGrid::OnCellsChanged),
        Owner("OnSpinClick", &TProbeGrid::OnSpinClick),
        Owner("OnComboDropDown", &TProbeGrid::OnComboDropDown),
        Owner("OnComboCloseUp", &TProbeGrid::OnComboCloseUp),
        Owner("OnComboChange", &TProbeGrid::OnComboChange),
        Owner("OnDatePickerDropDown", &TProbeGrid::OnDatePickerDropDown),
        Owner("OnDatePickerCloseUp", &TProbeGrid::OnDatePickerCloseUp),
        Owner("OnDateTimeChange", &TProbeGrid::OnDateTimeChange),
        Owner("OnColorSelect", &TProbeGrid::OnColorSelect),
        Owner("OnColorSelected", &TProbeGrid::OnColorSelected),
        Owner("OnImageSelect", &TProbeGrid::OnImageSelect),
        Owner("OnImageSelected", &TProbeGrid::OnImageSelected),
        Owner("OnFilterSelect", &TProbeGrid::OnFilterSelect),
        Owner("OnFilterDone", &TProbeGrid::OnFilterDone),
        Owner("OnCustomFilter", &TProbeGrid::OnCustomFilter),
        Owner("OnFixedDropDownClick", &TProbeGrid::OnFixedDropDownClick),
        Owner("OnSearchEditChange", &TProbeGrid::OnSearchEditChange),
        Owner("OnSearchFooterAction", &TProbeGrid::OnSearchFooterAction),
        Owner("OnSearchFooterClose", &TProbeGrid::OnSearchFooterClose),
        {"the field's OnEnter", [](T& F, std::function<void()> Act) {
             // The field's events take only the sender, so they are hooked directly instead of
             // through Owner.
             F.field->OnEnter = [Act = std::move(Act)](plat::TObject*) { Act(); };
         }},
        {"the field's OnExit", [](T& F, std::function<void()> Act) {
             F.field->OnExit = [Act = std::move(Act)](plat::TObject*) { Act(); };
         }},
    };
}

// Prepare runs before the handlers are installed, so its events are neither counted nor able to
// free anything; Act runs after. Fires lists the event names that the counting run must hear at
// least once.
struct TRoad {
    std::string Name;
    std::function<void(T&)> Prepare;
    std::function<void(T&)> Act;
    std::set<std::string> Fires;
};

// The default covers edGridDropDown, the only other kind in the list that Roads walks.
const char* KindName(TEditorType Kind)
{
    switch (Kind) {
    case edTrackbarDropDown:
        return "a track bar";
    case edMemoDropDown:
        return "a memo";
    case edCalculatorDropDown:
        return "a calculator";
    case edTimePickerDropDown:
        return "a time picker";
    case edDetailDropDown:
        return "a detail list";
    case edColorPickerDropDown:
        return "a colour picker";
    case edImagePickerDropDown:
        return "an image picker";
    default:
        return "a multi-column list";
    }
}

// The cell (2, 3) holds a value of the kind and opens its editor by F2.
std::function<void(T&)> OpenEditor(TEditorType Kind)
{
    return [Kind](T& F) {
        // Each kind gets a value its editor can show: a number for the calculator and the track
        // bar, a time, a detail caption, or a row of the multi-column list. Every other kind gets
        // plain text.
        const char* Value = Kind == edCalculatorDropDown   ? "7.00"
                            : Kind == edTimePickerDropDown ? "12:30:00"
                            : Kind == edDetailDropDown     ? "Apricot"
                            : Kind == edGridDropDown       ? "Bravo"
                            : Kind == edTrackbarDropDown   ? "7"
                                                           : "text";
        F.grid->SetCells(2, 3, Value);
        // The image picker also needs an image in the cell; index 1 is within the three images
        // MakeGrid adds.
        if (Kind == edImagePickerDropDown)
            F.grid->AddImageIdx(2, 3, 1, haLeft, vaTop);
        F.grid->SetDefaultEditor(Kind);
        F.Key(plat::VK_F2);
    };
}

std::vector<TRoad> Roads()
{
    std::vector<TRoad> Roads;
    const TEditorType Kinds[] = {edTrackbarDropDown, edMemoDropDown, edCalculatorDropDown, edTimePickerDropDown,
                                 edDetailDropDown, edColorPickerDropDown, edImagePickerDropDown, edGridDropDown};
    // Alt+Down drops the popup of the editor that is open.
    const auto Dropped = [](T& F) { F.Key(plat::VK_DOWN, {plat::ssAlt}); };
    for (const TEditorType Kind : Kinds) {
        const std::string Name = std::string(KindName(Kind)) + ": ";
        const auto Open = OpenEditor(Kind);
        const auto OpenDropped = [Open, Dropped](T& F) {
            Open(F);
            Dropped(F);
        };
        // Down moves within the open popup, and Enter takes the line it reached.
        Roads.push_back({Name + "Down and Enter in the open popup", OpenDropped,
                         [](T& F) {
                             F.Key(plat::VK_DOWN);
                             F.Key(plat::VK_RETURN);
                         },
                         {}});
        Roads.push_back({Name + "Escape in the open popup", OpenDropped, [](T& F) { F.Key(plat::VK_ESCAPE); }, {}});
        Roads.push_back({Name + "Tab in the open popup", OpenDropped, [](T& F) { F.Key(plat::VK_TAB); }, {}});
        Roads.push_back({Name + "a click in the middle of the open popup", OpenDropped,
                         [Kind](T& F) {
                             // A road fails here without clicking if the editor has no popup form
                             // or the popup is hidden.
                             dropdowns::TDropDownForm* Popup = DropDownOf(*F.grid, Kind).GetDropDownForm();
                             if (!Popup || !Popup->GetVisible())
                                 return ADD_FAILURE() << "the popup does not show";
                             F.ClickOn(*Popup, {Popup->GetWidth() / 2, Popup->GetHeight() / 2});
                         },
                         {}});
        // The editor is opened but not dropped. The press lands 6 pixels in from its right edge:
        // on an editor 110 wide, x is 104.
        Roads.push_back({Name + "a click on the drop button", Open,
                         [Kind](T& F) {
                             dropdowns::TVezCustomDropDown& Editor = DropDownOf(*F.grid, Kind);
                             F.ClickOn(Editor, {Editor.GetWidth() - 6, Editor.GetHeight() / 2});
                         },
                         {}});
        // Pressing cell (4, 6) while the popup is open moves the selection, so OnSelectCell must
        // be heard.
        Roads.push_back({Name + "a press on another cell with the popup open", OpenDropped,
                         [](T& F) { F.ClickOn(*F.grid, F.CentreOf(4, 6)); }, {"OnSelectCell"}});
        // Focus moves from the grid to the field, so the grid's OnExit and the field's OnEnter
        // must both be heard.
        Roads.push_back({Name + "a press on the field with the popup open", OpenDropped,
                         [](T& F) {
                             if (F.field)
                                 F.ClickOn(*F.field, {5, 5});
                         },
                         {"OnExit", "the field's OnEnter"}});
    }
    // The spin editor is opened on the number 12 before its up button is pressed.
    Roads.push_back({"a spin editor's up button held down",
                     [](T& F) {
                         F.grid->SetCells(2, 3, "12");
                         F.grid->SetDefaultEditor(edSpinEdit);
                         F.Key(plat::VK_F2);
                     },
                     [](T& F) {
                         plat::TControl& Up = F.grid->SpinEdit().Button().UpButton();
                         F.ui.Simulator().MouseDown(Up, {3, 3});
                         // Ten ticks of 150 ms keep the button down for 1500 ms. Each tick runs
                         // only while the grid lives, and so does the release.
                         for (int Tick = 0; Tick < 10 && F.grid; ++Tick)
                             F.ui.Clock().Advance(150);
                         if (F.grid)
                             F.ui.Simulator().MouseUp(Up, {3, 3});
                     },
                     {"OnSpinClick"}});
    // Builds the opening step for a combo kind, starting on "a", the first item.
    const auto Combo = [](TEditorType Kind) {
        return [Kind](T& F) {
            F.grid->SetCells(2, 3, "a");
            F.grid->SetDefaultEditor(Kind);
            F.Key(plat::VK_F2);
        };
    };
    Roads.push_back({"a combo list: a click on its arrow and one on a line", Combo(edComboList),
                     [](T& F) {
                         plat::TControl& Editor = F.grid->Combobox();
                         F.ClickOn(Editor, {Editor.GetWidth() - 6, Editor.GetHeight() / 2});
                         F.ClickPopupLine(1);
                     },
                     {"OnComboDropDown", "OnComboCloseUp"}});
    Roads.push_back({"a combo edit: a click on its arrow and one on a line", Combo(edComboEdit),
                     [](T& F) {
                         plat::TControl& Editor = F.grid->Combobox();
                         F.ClickOn(Editor, {Editor.GetWidth() - 6, Editor.GetHeight() / 2});
                         F.ClickPopupLine(2);
                     },
                     {"OnComboDropDown", "OnComboCloseUp"}});
    // Alt+Down goes to the focused editor, but the Escape must go to the open list, so it is sent
    // through PopupKey.
    Roads.push_back({"a combo list: Alt+Down and Escape", Combo(edComboList),
                     [](T& F) {
                         F.Key(plat::VK_DOWN, {plat::ssAlt});
                         F.PopupKey(Qt::Key_Escape);
                     },
                     {"OnComboDropDown", "OnComboCloseUp"}});
    // One notch of -120 over the open combo list.
    Roads.push_back({"a combo list: a wheel notch over it", Combo(edComboList),
                     [](T& F) { F.ui.Simulator().Wheel(F.grid->Combobox(), {10, 5}, -120); }, {}});
    Roads.push_back({"a date editor: a click on its arrow and one on a day",
                     [](T& F) {
                         F.grid->SetCells(2, 3, "15/03/2024");
                         F.grid->SetDefaultEditor(edDateEdit);
                         F.Key(plat::VK_F2);
                     },
                     [](T& F) {
                         plat::TControl& Editor = F.grid->DateTimePicker();
                         F.ClickOn(Editor, {Editor.GetWidth() - 6, Editor.GetHeight() / 2});
                         F.ClickPopupLine(3);
                     },
                     {"OnDatePickerDropDown", "OnDatePickerCloseUp"}});
    // Column 1, rows 1 to 39, is filled with single letters chosen by R % 3: row 1 gets "b", row 2
    // "c", row 3 "a". The press lands 10 pixels left of the right edge of column 1's header cell
    // and 5 below its top.
    const auto Filtered = [](T& F) {
        for (int R = 1; R < 40; ++R)
            F.grid->SetCells(1, R, std::string(1, static_cast<char>('a' + R % 3)));
        F.grid->SetFilterDropDownAuto(true);
        const plat::TRect Header = F.grid->CellRect(1, 0);
        F.ui.Clock().Advance(1000);
        F.ClickOn(*F.grid, {Header.Right - 10, Header.Top + 5});
    };
    Roads.push_back({"Escape in an open filter list", Filtered, [](T& F) { F.Key(plat::VK_ESCAPE); }, {}});
    Roads.push_back({"a press on a cell with a filter list open", Filtered,
                     [](T& F) { F.ClickOn(*F.grid, F.CentreOf(4, 6)); }, {}});
    // Two rows hold the word the search road types. The footer is shown and pumped before its edit
    // takes focus, so that Key reaches the edit.
    const auto Searching = [](T& F) {
        F.grid->SetCells(1, 5, "needle");
        F.grid->SetCells(1, 9, "needle");
        F.grid->SearchFooter().SetVisible(true);
        F.ui.Pump();
        F.grid->SearchPanel()->EditControl()->SetFocus();
    };
    // Type sends N, E, E, D, L, E to the search edit, so OnSearchEditChange must be heard.
    Roads.push_back({"a word and Enter in the search footer", Searching,
                     [](T& F) {
                         F.Type("needle");
                         F.Key(plat::VK_RETURN);
                     },
                     {"OnSearchEditChange"}});
    Roads.push_back({"Escape in the search footer", Searching, [](T& F) { F.Key(plat::VK_ESCAPE); }, {}});
    Roads.push_back({"a click on the search footer's match case box", Searching,
                     [](T& F) {
                         // When MatchCase returns no box the road fails instead of clicking.
                         plat::TControl* Box = F.grid->SearchPanel()->MatchCase();
                         if (!Box)
                             return ADD_FAILURE() << "no box";
                         F.ClickOn(*Box, {5, Box->GetHeight() / 2});
                     },
                     {}});
    Roads.push_back({"a wheel notch", [](T&) {},
                     [](T& F) { F.ui.Simulator().Wheel(*F.grid, F.CentreOf(2, 3), -120); }, {"OnMouseWheel"}});
    Roads.push_back({"the pointer into the grid and out of it", [](T&) {},
                     [](T& F) {
                         // The pointer first rests at (700, 500) on the form, outside the 560 x
                         // 300 grid, so the next move enters the grid. Each later step runs only
                         // while the grid lives.
                         F.ui.Simulator().MouseMove(*F.form, {700, 500});
                         if (F.grid)
                             F.ui.Simulator().MouseMove(*F.grid, F.CentreOf(2, 3));
                         if (F.grid)
                             F.ui.Simulator().Leave(*F.grid);
                     },
                     {}});
    // No editor is open, so the letters reach the grid itself and OnKeyPress must be heard.
    Roads.push_back({"a letter typed into a cell", [](T&) {}, [](T& F) { F.Type("ab"); }, {"OnKeyPress"}});
    Roads.push_back({"F2 and a letter", [](T&) {},
                     [](T& F) {
                         F.Key(plat::VK_F2);
                         F.Type("b");
                     },
                     {}});
    // With the grid aligned to the client area, shrinking the form from 800 x 600 to 700 x 500
    // resizes the grid, and OnResize must be heard.
    Roads.push_back({"the form resized around the grid", [](T& F) { F.grid->SetAlign(plat::alClient); },
                     [](T& F) { F.form->SetBounds(0, 0, 700, 500); }, {"OnResize"}});
    // Cell (5, 39) is the last cell of the 6 x 40 grid. With TabToNextAtEnd set, a Tab there
    // leaves the grid for the next field.
    const auto AtTheEnd = [](T& F) {
        F.grid->Navigation().SetTabToNextAtEnd(true);
        F.grid->SetCol(5);
        F.grid->SetRow(39);
    };
    Roads.push_back({"Tab out of the grid into the field", AtTheEnd,
                     [](T& F) { F.Key(plat::VK_TAB); }, {"OnExit", "the field's OnEnter"}});
    // An edit holding a typed "x" is open when Tab leaves the grid, so the cell is validated on
    // the way out.
    Roads.push_back({"Tab out of an edit into the field",
                     [AtTheEnd](T& F) {
                         AtTheEnd(F);
                         F.Key(plat::VK_F2);
                         F.Type("x");
                     },
                     [](T& F) { F.Key(plat::VK_TAB); }, {"OnExit", "the field's OnEnter", "OnCellValidate"}});
    // The editor is opened and the field then takes focus. The press on cell (4, 6) brings focus
    // back, and the field's OnExit and the grid's OnEnter must both be heard.
    Roads.push_back({"a press on the grid from the field, with an edit open",
                     [](T& F) {
                         F.Key(plat::VK_F2);
                         F.field->SetFocus();
                     },
                     [](T& F) { F.ClickOn(*F.grid, F.CentreOf(4, 6)); }, {"the field's OnExit", "OnEnter"}});
    return Roads;
}

// Handlers are installed only after Prepare and a pump, so the preparing steps are not counted.
// Act runs only while the grid lives.
void RunRoad(T& F, const TRoad& Road, const std::function<void()>& Hang)
{
    F.MakeGrid();
    Road.Prepare(F);
    F.ui.Pump();
    Hang();
    if (F.grid)
        Road.Act(F);
    // Advancing the clock a second and pumping lets timer-driven work that follows Act still reach
    // the handlers. Deferred deletes are then flushed, and any popup left open is closed, so the
    // next run starts without one.
    F.ui.Clock().Advance(1000);
    F.ui.Pump();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (QWidget* Popup = QApplication::activePopupWidget())
        Popup->close();
}

// What the handler frees: the grid, its form, or the field the road leaves or is about to reach.
enum class TFreed { Grid, Form, Field };

const char* NameOf(TFreed Freed)
{
    return Freed == TFreed::Grid ? "the grid" : Freed == TFreed::Form ? "the form" : "the field";
}

// The parameter is an index into Roads().
class GridRoad : public VezGridFreedOnEditorRoadsTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(GridRoad, AnyHandlerOnTheRoadMayFreeTheGridOrItsForm)
{
    const TRoad Road = Roads()[GetParam()];
    const std::vector<TEvent> All = Events();
    // Counts the calls each event received in the counting run, keyed by event name.
    std::map<std::string, int> Heard;
    {
        SCOPED_TRACE(Road.Name);
        const plat::testing::TFreedMemoryQuarantine Held;
        RunRoad(*this, Road, [&] {
            for (const TEvent& Event : All)
                Event.Install(*this, [&Heard, Name = Event.Name] { ++Heard[Name]; });
        });
        // An event named in Fires but never heard fails the road, since no free would then be
        // tried at that event.
        for (const std::string& Name : Road.Fires)
            EXPECT_TRUE(Heard.contains(Name)) << "the road never reached " << Name;
        // The form is freed and deferred deletes are flushed inside the scope, while Held is still
        // in place.
        FreeForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (const TEvent& Event : All) {
        if (!Heard.contains(Event.Name))
            continue;
        // Frees are tried at the first call and at the last call heard. An event heard three times
        // is tried at calls 1 and 3; an event heard once is run twice at call 1.
        for (const int At : {1, Heard[Event.Name]}) {
            // With three things to free and two call positions, each heard event gives up to six
            // runs.
            for (const TFreed Freed : {TFreed::Grid, TFreed::Form, TFreed::Field}) {
                SCOPED_TRACE(Road.Name + ", " + NameOf(Freed) + " freed by " + Event.Name + " at its " +
                             std::to_string(At) + ". call");
                const plat::testing::TFreedMemoryQuarantine Held;
                int Calls = 0;
                RunRoad(*this, Road, [&] {
                    Event.Install(*this, [this, Freed, At, &Calls] {
                        // Every call is counted, but the free happens only at call number At. If
                        // the grid is already gone, nothing is freed.
                        if (++Calls != At || !grid)
                            return;
                        if (Freed == TFreed::Form)
                            FreeForm();
                        else if (Freed == TFreed::Grid)
                            FreeGrid();
                        else
                            delete std::exchange(field, nullptr);
                    });
                });
                // After a grid or form free the pointer must be null, which shows that call number
                // At was reached again in this run. A field free leaves the grid in place, so
                // there is nothing to check.
                if (Freed != TFreed::Field) {
                    EXPECT_EQ(grid, nullptr) << "the event is not reached again";
                }
                // Frees whatever the run left and flushes deferred deletes before the next Held is
                // made.
                FreeForm();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }
}

// One test per road, named after the road with each character that is not a letter or a digit
// turned into '_', so "a wheel notch" becomes a_wheel_notch.
INSTANTIATE_TEST_SUITE_P(Roads, GridRoad, ::testing::Range<std::size_t>(0, Roads().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& Info) {
                             const std::string Road = Roads()[Info.param].Name;
                             std::string Name;
                             for (const char C : Road)
                                 Name += std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
                             return Name;
                         });

}  // namespace
}  // namespace skelda::grid::testing::editor_roads
