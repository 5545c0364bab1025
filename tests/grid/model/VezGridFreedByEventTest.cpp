// An owner's handler may free the grid, or the form that holds it, from any event the grid fires
// while it handles a key, a wheel notch, the mouse, a scroll bar or one of its editors: the
// handling stops there and touches nothing of the freed grid. Each input runs once with every
// event told, then once for each event it reached with that event's handler freeing the grid, and
// once freeing the form; the grid and the form fault when read after they are freed, and the
// memory freed during a row is held back filled with a pattern, so that a late step into the
// grid's parts, editors or Qt widgets crashes the plain build too. Every input runs also with the
// focus starting on another field of the form, which the user leaves for the grid. The table
// says which events each input must reach, and holds every event of the grid's header but the
// questions the guide leaves out of the rule. The same inputs run with handlers that shrink or
// refill the grid under the input's feet, and with an owner that watches the row change.

#include "VezGridTesting.h"

#include "foundation/text/TextKinds.h"
#include "grid/controls/TDropCheckList.h"
#include "grid/controls/TDropList.h"
#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/celleditors/TGridSpin.h"
#include "grid/editing/controls/TVeeSpinButton.h"
#include "grid/editing/controls/TVezTimerSpeedButton.h"
#include "grid/painting/NodeGlyphPlacement.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TDragScrollOptions.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/TStringList.h"
#include "platform/grids/TInplaceEdit.h"
#include "platform/system/Clipboard.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/ClipboardText.h"
#include "platform/system/MimeTypes.h"
#include "platform/system/TMimeData.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/testing/FreedMemoryQuarantine.h"
#include "platform/testing/SyntheticDrag.h"
#include "platform/system/UriList.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TVezButton.h"
#include "dropdowns/base/TVezFooter.h"
#include "dropdowns/base/TVezHeader.h"
#include "grid/editing/celleditors/TGridColorDropDown.h"
#include "grid/editing/celleditors/TGridDatePicker.h"
#include "grid/editing/celleditors/TGridEditBtn.h"
#include "grid/editing/celleditors/TGridImageDropDown.h"
#include "grid/editing/celleditors/TGridUnitEditBtn.h"
#include "grid/editing/controls/TVeeEditButton.h"
#include "grid/editing/controls/TVeeUnitEditBtn.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TImageList.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

constexpr int NotchTowardsUser = -120;
constexpr int NotchAway = 120;
constexpr int GridCols = 8;
constexpr int GridRows = 30;

// Open to the table's steps.
class VezGridFreedByEventTest : public VezGridTest {
public:
    using VezGridTest::form;
    using VezGridTest::grid;
    using VezGridTest::ui;

    void TearDown() override { FreeGrid(); }

    // 8 x 30 cells, one fixed row and column, 400 x 300 pixels, focused: both bars show. A field
    // of the form, below the grid, comes before it in the tab order. A form a handler freed is
    // made again.
    void MakeGrid()
    {
        if (!form) {
            form = new TProbeForm(plat::Application);
            form->SetBounds(0, 0, 800, 600);
        }
        field = new plat::TEdit(form);
        field->SetParent(form);
        field->SetBounds(0, 310, 100, 21);
        grid = new TProbeGrid(form);
        grid->SetColCount(GridCols);
        grid->SetRowCount(GridRows);
        grid->SetBounds(0, 0, 400, 300);
        Show();
        grid->SetFocus();
    }
    // Late timers and posted messages would reach a grid freed too early; the mouse button the
    // input left down comes up.
    void Settle()
    {
        ui.Clock().Advance(1000);
        ui.Pump();
        if (form)
            ui.Simulator().MouseUp(*form, {700, 500});
    }
    void FreeGrid()
    {
        delete std::exchange(grid, nullptr);
        delete std::exchange(other, nullptr);
        delete std::exchange(field, nullptr);
        ui.Drags().ForgetDrops();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The form goes, and with it every control on it.
    void FreeForm()
    {
        delete std::exchange(form, nullptr);
        grid = nullptr;
        other = nullptr;
        field = nullptr;
    }

    // The handler goes with the grid: nothing of it runs after the delete.
    template <typename... Args>
    void FreeOn(std::function<void(Args...)>& Event)
    {
        Event = [this](Args...) { delete std::exchange(grid, nullptr); };
    }

    // The grid's own bar, as the user works it.
    void OnBar(Qt::Orientation Orientation, const std::function<void(QScrollBar&)>& Work)
    {
        for (QScrollBar* Found : grid->Handle()->findChildren<QScrollBar*>())
            if (Found->orientation() == Orientation && Found->isVisibleTo(grid->Handle()))
                return Work(*Found);
        ADD_FAILURE() << "the bar does not show";
    }
    // Without the grid no control has the focus to take the release.
    void Key(unsigned VirtualKey, plat::TShiftState Shift = {})
    {
        ui.Simulator().KeyDown(VirtualKey, Shift);
        if (grid)
            ui.Simulator().KeyUp(VirtualKey, Shift);
    }
    // A key while a list pops up: the popup takes it, as the windowing system hands it there.
    void PopupKey(unsigned VirtualKey)
    {
        QWidget* Popup = QApplication::activePopupWidget();
        if (!Popup)
            return Key(VirtualKey);
        QWidget* Receiver = Popup->focusWidget() ? Popup->focusWidget() : Popup;
        const int Code = VirtualKey == plat::VK_DOWN ? Qt::Key_Down : VirtualKey == plat::VK_UP ? Qt::Key_Up
                         : VirtualKey == plat::VK_ESCAPE                                        ? Qt::Key_Escape
                                                                                                : Qt::Key_Return;
        QKeyEvent Press(QEvent::KeyPress, Code, Qt::NoModifier);
        QApplication::sendEvent(Receiver, &Press);
        ui.Pump();
    }
    void Notch(int Delta) { ui.Simulator().Wheel(*grid, {100, 100}, Delta); }
    // The last row that shows whole becomes current, so that one more row down scrolls.
    void CurrentAtTheBottom() { grid->SetRow(grid->GetTopRow() + grid->GetVisibleRowCount() - 1); }
    void CurrentAtTheRight() { grid->SetCol(grid->GetLeftCol() + grid->GetVisibleColCount() - 1); }
    // A point on the row that shows only in part below the whole ones.
    plat::TPoint OnThePartRow() const { return {100, grid->GetClientRect().Bottom - 2}; }
    plat::TPoint CentreOf(int ACol, int ARow) const
    {
        const plat::TRect R = grid->CellRect(ACol, ARow);
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    void Press(plat::TPoint At) { ui.Simulator().MouseDown(*grid, At); }
    // A click as the user makes one: each part of it reaches the grid only while the grid lives.
    void ClickAt(plat::TPoint At, plat::TMouseButton Button = plat::mbLeft)
    {
        ui.Simulator().MouseMove(*grid, At);
        if (grid)
            ui.Simulator().MouseDown(*grid, At, Button);
        if (grid)
            ui.Simulator().MouseUp(*grid, At, Button);
    }
    // Two clicks as the platform delivers a double click: press, release, press, the double
    // click, release.
    void DoubleClickAt(plat::TPoint At)
    {
        ClickAt(At);
        if (grid)
            ui.Simulator().MouseDown(*grid, At);
        if (grid) {
            const plat::TPoint Offset = grid->WidgetClientOffset();
            const QPointF Local(At.X + Offset.X, At.Y + Offset.Y);
            QMouseEvent Twice(QEvent::MouseButtonDblClick, Local, grid->Handle()->mapToGlobal(Local), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(grid->Handle(), &Twice);
        }
        if (grid)
            ui.Simulator().MouseUp(*grid, At);
    }
    void StartPanning()
    {
        ui.Simulator().MouseDown(*grid, PanOrigin, plat::mbMiddle);
        ui.Simulator().MouseUp(*grid, PanOrigin, plat::mbMiddle);
    }
    // The pointer away from the pan origin, then a tick of the pan timer.
    void PanBy(plat::TPoint Offset)
    {
        ui.Simulator().MouseMove(*grid, {PanOrigin.X + Offset.X, PanOrigin.Y + Offset.Y});
        ui.Clock().Advance(10);
    }
    // The owner refuses the first cell the grid asks to move to and takes every later one.
    void RefuseOnce()
    {
        grid->OnSelectCell = [Refused = false](plat::TObject*, int, int, bool& CanSelect) mutable {
            CanSelect = Refused;
            Refused = true;
        };
    }
    void Editing() { grid->SetOptions(grid->GetOptions().Include(plat::goEditing)); }
    // Column 1 holds a value per row, and its header offers them in a filter list.
    void FilterValues()
    {
        for (int R = 1; R < GridRows; ++R)
            grid->SetCells(1, R, std::string(1, static_cast<char>('a' + R % 3)));
        grid->SetFilterDropDownAuto(true);
    }
    // The filter list of column 1 opened by a click on its header's glyph, as the user opens it:
    // the list open, or none when the click freed the grid.
    template <typename TList>
    TList* OpenFilterList()
    {
        const plat::TRect Header = grid->CellRect(1, 0);
        ui.Clock().Advance(1000);
        ClickAt({Header.Right - 10, Header.Top + 5});
        for (int I = 0; grid && I < grid->ControlCount(); ++I)
            if (auto* Found = dynamic_cast<TList*>(grid->Controls(I)); Found && Found->GetVisible())
                return Found;
        if (grid)
            ADD_FAILURE() << "no filter list opened";
        return nullptr;
    }
    // A click on the list's line AIndex, on the box where the line has one.
    void ClickLine(plat::TListBox& List, int AIndex)
    {
        int Top = 0;
        while (Top < List.GetClientHeight() && List.ItemAtPos({7, Top}, true) != AIndex)
            ++Top;
        const plat::TPoint Box{7, Top + List.GetItemHeight() / 2};
        ui.Simulator().MouseDown(List, Box);
        if (grid)
            ui.Simulator().MouseUp(List, Box);
    }
    // Text on the clipboard for Ctrl+V (none: what it holds), the grid editing with the
    // clipboard's keys.
    void ReadyToPaste(const std::optional<std::string>& Text)
    {
        if (Text)
            plat::SetClipboardText(*Text);
        Editing();
        grid->Navigation().SetAllowClipboardShortCuts(true);
    }
    // A click on the glyph of the node on shown row ARow.
    void ClickNodeGlyph(int ARow)
    {
        const plat::TRect Cell = grid->CellRect(0, ARow);
        const plat::TRect Glyph = NodeGlyphRect(grid->CellNode(), {Cell, 1, false, false});
        ClickAt({(Glyph.Left + Glyph.Right) / 2, (Cell.Top + Cell.Bottom) / 2});
    }
    // As ReadyToPaste, the smart clipboard filling the block selected.
    void ReadyToSmartPaste(const std::string& Text, const plat::TGridRect& Block)
    {
        ReadyToPaste(Text);
        grid->Navigation().SetAllowSmartClipboard(true);
        grid->SetSelection(Block);
    }
    // Cell (1, 1) opened by F2 in a combo editor of AKind over the items a, b and c; with
    // DropOnOpen its list opens with it.
    void OpenCombo(TEditorType AKind, bool DropOnOpen)
    {
        Editing();
        grid->SetDefaultEditor(AKind);
        grid->Combobox().Items().SetCommaText("a,b,c");
        grid->SetCells(1, 1, "a");
        grid->MouseActions().SetDirectComboDrop(DropOnOpen);
        Key(plat::VK_F2);
        ui.Pump();
    }
    // A click on a button of the grid's editors or bars: its release only while the grid lives.
    void ClickButton(plat::TControl& AButton)
    {
        ui.Simulator().MouseDown(AButton, {3, 3});
        if (grid)
            ui.Simulator().MouseUp(AButton, {3, 3});
    }
    // A click on the open spin editor's up (down) button.
    void ClickSpinButton(bool Up)
    {
        TVeeSpinButton& Buttons = grid->SpinEdit().Button();
        ClickButton(Up ? static_cast<plat::TControl&>(Buttons.UpButton())
                       : static_cast<plat::TControl&>(Buttons.DownButton()));
    }

    // Rows 2 and 3 selected whole (or a block of their cells), for a drag that moves them out,
    // removing the rows (clearing the cells).
    void OfferRows(bool Remove)
    {
        if (Remove)
            grid->SetOptions(grid->GetOptions().Include(plat::goRowSelect));
        grid->DragDropSettings().SetOleDropSource(true);
        grid->DragDropSettings().SetOleRemoveRows(Remove);
        grid->SetSelection({1, 2, Remove ? GridCols - 1 : 3, 3});
    }
    // The grid takes drops, of its own rows too, into any cell: a grid the user edits would open
    // its editor on the press that starts a drag.
    static void TakeDrops(TProbeGrid& ATarget)
    {
        ATarget.Navigation().SetAllowClipboardAlways(true);
        ATarget.DragDropSettings().SetOleDropTarget(true);
    }
    // Another grid on the form, right of this one, that opens rows for what is dropped on it.
    void MakeOther()
    {
        other = new TProbeGrid(form);
        other->SetColCount(GridCols);
        other->SetRowCount(6);
        other->SetBounds(400, 0, 390, 300);
        other->SetParent(form);
        TakeDrops(*other);
        other->DragDropSettings().SetOleInsertRows(true);
    }
    // The other grid's drop and its paste reach the handlers hung on this grid: the owner of both
    // frees this grid on hearing the other's events.
    void TellTheOthersDropEvents()
    {
        Relay(&TProbeGrid::OnOleDragOver);
        Relay(&TProbeGrid::OnOleDrop);
        Relay(&TProbeGrid::OnClipboardBeforePasteCell);
        Relay(&TProbeGrid::OnClipboardAfterPasteCell);
        Relay(&TProbeGrid::OnCellsChanged);
        Relay(&TProbeGrid::OnOleDropped);
    }
    template <typename C, typename... Args>
    void Relay(std::function<void(Args...)> C::*Event)
    {
        other->*Event = [this, Event](Args... A) {
            if (grid && grid->*Event)
                (grid->*Event)(A...);
        };
    }
    // A press on the selection and a short pull start the drag, which drops on ATarget's cell
    // (1, ARow).
    void PullOnto(TProbeGrid& ATarget, int ARow)
    {
        const plat::TRect R = ATarget.CellRect(1, ARow);
        ui.Drags().DropOn(ATarget, {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}, plat::MK_LBUTTON);
        const plat::TPoint Press = CentreOf(2, 2);
        ui.Simulator().MouseDown(*grid, Press);
        if (grid)
            ui.Simulator().MouseMove(*grid, {Press.X + 10, Press.Y});
        if (grid)
            ui.Simulator().MouseUp(*grid, {Press.X + 10, Press.Y});
    }

    // The grid or one of its editors has the focus.
    bool KeysGoToTheGrid() const
    {
        const plat::TInplaceEdit* Editor = grid->InplaceEditor();
        return grid->Focused() || (Editor && Editor->Focused()) || grid->ContainsControl(form->FocusedControl());
    }

    // The focus on the field below the grid, which the input leaves: by its press on the grid,
    // or else by the Tab the user types to reach the grid.
    void FocusElsewhere() { field->SetFocus(); }
    void EnterTheGrid() { Key(plat::VK_TAB); }

    const plat::TPoint PanOrigin{150, 120};
    // Another grid that takes drops, for the drags that leave the grid.
    TProbeGrid* other = nullptr;
    // A field of the form beside the grid.
    plat::TEdit* field = nullptr;
    // The items of a radio group: the cell refers to them.
    plat::TStringList RadioItems;

    VezGridFreedByEventTest()
    {
        RadioItems.Add("a");
        RadioItems.Add("b");
    }
};

using T = VezGridFreedByEventTest;

// An event the owner may hang a handler on, and how a test puts one there: the handler runs Act
// each time the event fires, after the handler the input hung there itself, if any.
struct TOwnerEvent {
    std::string Name;
    std::function<void(T&, std::function<void()> Act)> Install;
};

template <typename E>
void Hang(E& AEvent, std::function<void()> Act)
{
    AEvent = [Before = AEvent, Act = std::move(Act)](auto&&... Args) {
        if (Before)
            Before(Args...);
        Act();
    };
}

template <typename C, typename E>
TOwnerEvent Owner(std::string AName, E C::*AEvent)
{
    return {std::move(AName), [AEvent](T& F, std::function<void()> Act) { Hang(F.grid->*AEvent, std::move(Act)); }};
}

// The field the user leaves for the grid: its owner hears of it first.
const std::string FieldExit = "the field's OnExit";

std::vector<TOwnerEvent> OwnerEvents()
{
    return {
        Owner("OnTopLeftChanged", &TProbeGrid::OnTopLeftChanged),
        Owner("OnSelectCell", &TProbeGrid::OnSelectCell),
        Owner("OnRowChanging", &TProbeGrid::OnRowChanging),
        Owner("OnColChanging", &TProbeGrid::OnColChanging),
        Owner("OnCellChanging", &TProbeGrid::OnCellChanging),
        Owner("OnRowChanged", &TProbeGrid::OnRowChanged),
        Owner("OnSelectionChanged", &TProbeGrid::OnSelectionChanged),
        Owner("OnClick", &TProbeGrid::OnClick),
        Owner("OnClickCell", &TProbeGrid::OnClickCell),
        Owner("OnDblClick", &TProbeGrid::OnDblClick),
        Owner("OnDblClickCell", &TProbeGrid::OnDblClickCell),
        Owner("OnRightClickCell", &TProbeGrid::OnRightClickCell),
        Owner("OnContextPopup", &TProbeGrid::OnContextPopup),
        Owner("OnCheckBoxClick", &TProbeGrid::OnCheckBoxClick),
        Owner("OnButtonClick", &TProbeGrid::OnButtonClick),
        Owner("OnKeyDown", &TProbeGrid::OnKeyDown),
        Owner("OnKeyPress", &TProbeGrid::OnKeyPress),
        Owner("OnKeyUp", &TProbeGrid::OnKeyUp),
        Owner("OnMouseDown", &TProbeGrid::OnMouseDown),
        Owner("OnMouseMove", &TProbeGrid::OnMouseMove),
        Owner("OnMouseUp", &TProbeGrid::OnMouseUp),
        Owner("OnMouseWheelDown", &TProbeGrid::OnMouseWheelDown),
        Owner("OnMouseWheelUp", &TProbeGrid::OnMouseWheelUp),
        Owner("OnCellValidate", &TProbeGrid::OnCellValidate),
        Owner("OnEditCellDone", &TProbeGrid::OnEditCellDone),
        Owner("OnCanAddRow", &TProbeGrid::OnCanAddRow),
        Owner("OnAutoAddRow", &TProbeGrid::OnAutoAddRow),
        Owner("OnCanInsertRow", &TProbeGrid::OnCanInsertRow),
        Owner("OnAutoInsertRow", &TProbeGrid::OnAutoInsertRow),
        Owner("OnCanDeleteRow", &TProbeGrid::OnCanDeleteRow),
        Owner("OnAutoDeleteRow", &TProbeGrid::OnAutoDeleteRow),
        Owner("OnCheckBoxChange", &TProbeGrid::OnCheckBoxChange),
        Owner("OnRadioClick", &TProbeGrid::OnRadioClick),
        Owner("OnRowDisjunctSelect", &TProbeGrid::OnRowDisjunctSelect),
        Owner("OnRowDisjunctSelected", &TProbeGrid::OnRowDisjunctSelected),
        Owner("OnClipboardCopy", &TProbeGrid::OnClipboardCopy),
        Owner("OnClipboardBeforePasteCell", &TProbeGrid::OnClipboardBeforePasteCell),
        Owner("OnClipboardAfterPasteCell", &TProbeGrid::OnClipboardAfterPasteCell),
        Owner("OnClipboardBeforePasteWideCell", &TProbeGrid::OnClipboardBeforePasteWideCell),
        Owner("OnClipboardAfterPasteWideCell", &TProbeGrid::OnClipboardAfterPasteWideCell),
        Owner("OnCellsChanged", &TProbeGrid::OnCellsChanged),
        Owner("OnFilterSelect", &TProbeGrid::OnFilterSelect),
        Owner("OnFilterCheck", &TProbeGrid::OnFilterCheck),
        Owner("OnCustomFilter", &TProbeGrid::OnCustomFilter),
        Owner("OnFilterProgress", &TProbeGrid::OnFilterProgress),
        Owner("OnFilterDone", &TProbeGrid::OnFilterDone),
        Owner("OnEditChange", &TProbeGrid::OnEditChange),
        Owner("OnColumnSize", &TProbeGrid::OnColumnSize),
        Owner("OnColumnSizing", &TProbeGrid::OnColumnSizing),
        Owner("OnEndColumnSize", &TProbeGrid::OnEndColumnSize),
        Owner("OnColumnMoving", &TProbeGrid::OnColumnMoving),
        Owner("OnColumnMoved", &TProbeGrid::OnColumnMoved),
        Owner("OnEnter", &TProbeGrid::OnEnter),
        Owner("OnExit", &TProbeGrid::OnExit),
        Owner("OnDragScroll", &TProbeGrid::OnDragScroll),
        Owner("OnDateTimeChange", &TProbeGrid::OnDateTimeChange),
        Owner("OnComboCloseUp", &TProbeGrid::OnComboCloseUp),
        Owner("OnComboDropDown", &TProbeGrid::OnComboDropDown),
        Owner("OnComboChange", &TProbeGrid::OnComboChange),
        Owner("OnSpinClick", &TProbeGrid::OnSpinClick),
        Owner("OnFloatSpinClick", &TProbeGrid::OnFloatSpinClick),
        Owner("OnDateSpinClick", &TProbeGrid::OnDateSpinClick),
        Owner("OnTimeSpinClick", &TProbeGrid::OnTimeSpinClick),
        Owner("OnExpandClick", &TProbeGrid::OnExpandClick),
        Owner("OnCanSort", &TProbeGrid::OnCanSort),
        Owner("OnClickSort", &TProbeGrid::OnClickSort),
        Owner("OnBeforeExpandNode", &TProbeGrid::OnBeforeExpandNode),
        Owner("OnBeforeContractNode", &TProbeGrid::OnBeforeContractNode),
        Owner("OnExpandNode", &TProbeGrid::OnExpandNode),
        Owner("OnContractNode", &TProbeGrid::OnContractNode),
        Owner("OnOleDrag", &TProbeGrid::OnOleDrag),
        Owner("OnOleDragStart", &TProbeGrid::OnOleDragStart),
        Owner("OnOleDragStop", &TProbeGrid::OnOleDragStop),
        Owner("OnOleDragOver", &TProbeGrid::OnOleDragOver),
        Owner("OnOleDrop", &TProbeGrid::OnOleDrop),
        Owner("OnOleDropped", &TProbeGrid::OnOleDropped),
        Owner("OnAnchorClick", &TProbeGrid::OnAnchorClick),
        Owner("OnAnchorEnter", &TProbeGrid::OnAnchorEnter),
        Owner("OnAnchorExit", &TProbeGrid::OnAnchorExit),
        Owner("OnAutoAdvance", &TProbeGrid::OnAutoAdvance),
        Owner("OnAutoInsertCol", &TProbeGrid::OnAutoInsertCol),
        Owner("OnCanClickCell", &TProbeGrid::OnCanClickCell),
        Owner("OnCellValidateWide", &TProbeGrid::OnCellValidateWide),
        Owner("OnCheckBoxMouseUp", &TProbeGrid::OnCheckBoxMouseUp),
        Owner("OnClipboardCut", &TProbeGrid::OnClipboardCut),
        Owner("OnClipboardPaste", &TProbeGrid::OnClipboardPaste),
        Owner("OnColorSelect", &TProbeGrid::OnColorSelect),
        Owner("OnColorSelected", &TProbeGrid::OnColorSelected),
        Owner("OnColumnMove", &TProbeGrid::OnColumnMove),
        Owner("OnComboObjectChange", &TProbeGrid::OnComboObjectChange),
        Owner("OnControlClick", &TProbeGrid::OnControlClick),
        Owner("OnControlComboList", &TProbeGrid::OnControlComboList),
        Owner("OnControlComboSelect", &TProbeGrid::OnControlComboSelect),
        Owner("OnControlEditDone", &TProbeGrid::OnControlEditDone),
        Owner("OnDatePickerCloseUp", &TProbeGrid::OnDatePickerCloseUp),
        Owner("OnDatePickerDropDown", &TProbeGrid::OnDatePickerDropDown),
        Owner("OnDropDownFooterButtonClick", &TProbeGrid::OnDropDownFooterButtonClick),
        Owner("OnDropDownHeaderButtonClick", &TProbeGrid::OnDropDownHeaderButtonClick),
        Owner("OnEditingDone", &TProbeGrid::OnEditingDone),
        Owner("OnEllipsClick", &TProbeGrid::OnEllipsClick),
        Owner("OnEndBlockFocus", &TProbeGrid::OnEndBlockFocus),
        Owner("OnEndRowSize", &TProbeGrid::OnEndRowSize),
        Owner("OnFixedCellClick", &TProbeGrid::OnFixedCellClick),
        Owner("OnFixedDropDownClick", &TProbeGrid::OnFixedDropDownClick),
        Owner("OnFixedEdit", &TProbeGrid::OnFixedEdit),
        Owner("OnImageSelect", &TProbeGrid::OnImageSelect),
        Owner("OnImageSelected", &TProbeGrid::OnImageSelected),
        Owner("OnOleDropCol", &TProbeGrid::OnOleDropCol),
        Owner("OnOleDropFile", &TProbeGrid::OnOleDropFile),
        Owner("OnOleDropURL", &TProbeGrid::OnOleDropURL),
        Owner("OnRadioButtonClick", &TProbeGrid::OnRadioButtonClick),
        Owner("OnRadioMouseUp", &TProbeGrid::OnRadioMouseUp),
        Owner("OnRatingChange", &TProbeGrid::OnRatingChange),
        Owner("OnRichEditSelectionChange", &TProbeGrid::OnRichEditSelectionChange),
        Owner("OnRowMove", &TProbeGrid::OnRowMove),
        Owner("OnRowMoving", &TProbeGrid::OnRowMoving),
        Owner("OnRowSize", &TProbeGrid::OnRowSize),
        Owner("OnRowSizing", &TProbeGrid::OnRowSizing),
        Owner("OnScrollCell", &TProbeGrid::OnScrollCell),
        Owner("OnSearchEditChange", &TProbeGrid::OnSearchEditChange),
        Owner("OnSearchFooterAction", &TProbeGrid::OnSearchFooterAction),
        Owner("OnSearchFooterClose", &TProbeGrid::OnSearchFooterClose),
        Owner("OnSelectionResize", &TProbeGrid::OnSelectionResize),
        Owner("OnSelectionResized", &TProbeGrid::OnSelectionResized),
        Owner("OnStartBlockFocus", &TProbeGrid::OnStartBlockFocus),
        Owner("OnUnitChanged", &TProbeGrid::OnUnitChanged),
        Owner("OnUpdateColumnSize", &TProbeGrid::OnUpdateColumnSize),
        {FieldExit, [](T& F, std::function<void()> Act) { Hang(F.field->OnExit, std::move(Act)); }},
    };
}

struct TInput {
    std::string Name;
    std::function<void(T&)> Prepare;
    std::function<void(T&)> Act;
    // The events this input fires at least, from the grid focused.
    std::set<std::string> Fires;
    // The input starts with a left press on the grid, which takes the focus; any other input,
    // started from the field, first types the Tab that reaches the grid.
    bool Pressed = false;
    // The input works a popup its preparation opened: the popup holds the focus, so the input
    // never starts from the field.
    bool InPopup = false;
};

std::set<std::string> With(std::set<std::string> Names, std::initializer_list<std::string> More)
{
    Names.insert(More);
    return Names;
}

// The events of a move of the current cell by the keys or the wheel, row and column.
const std::set<std::string> MoveChecks{"OnSelectCell", "OnCellChanging"};
const std::set<std::string> RowMove = With(MoveChecks, {"OnRowChanging", "OnRowChanged", "OnSelectionChanged"});
const std::set<std::string> ColMove = With(MoveChecks, {"OnColChanging", "OnSelectionChanged"});
const std::set<std::string> Move = With(RowMove, {"OnTopLeftChanged"});

// The cursor wraps at the grid's edges: every way round, looping and snaking, and with the owner
// refusing the cell it wraps to.
std::vector<TInput> WrapInputs()
{
    struct TEdge {
        const char* Name;
        unsigned Key;
        int Col;
        int Row;
        std::set<std::string> Fires;
    };
    const TEdge Edges[] = {
        {"Left at the first column", plat::VK_LEFT, 1, 5, With(ColMove, {"OnTopLeftChanged", "OnKeyDown"})},
        {"Up at the first row", plat::VK_UP, 3, 1, With(Move, {"OnKeyDown"})},
        {"Right at the last column", plat::VK_RIGHT, GridCols - 1, 5, With(ColMove, {"OnTopLeftChanged", "OnKeyDown"})},
        {"Down at the last row", plat::VK_DOWN, 3, GridRows - 1, With(Move, {"OnKeyDown"})},
    };
    struct TAdvance {
        const char* Name;
        TCursorAdvance Advance;
    };
    const TAdvance Advances[] = {{"looping", caLoop}, {"snaking", caSnake}};
    std::vector<TInput> Inputs;
    for (const TEdge& Edge : Edges)
        for (const TAdvance& Way : Advances)
            for (const bool Refused : {false, true}) {
                const std::string Name = std::string(Edge.Name) + ", " + Way.Name + (Refused ? ", refused" : "");
                Inputs.push_back({Name,
                                  [Edge, Way, Refused](T& F) {
                                      F.grid->Navigation().SetCursorAdvance(Way.Advance);
                                      F.grid->SetCol(Edge.Col);
                                      F.grid->SetRow(Edge.Row);
                                      if (Refused)
                                          F.RefuseOnce();
                                  },
                                  [Edge](T& F) { F.Key(Edge.Key); },
                                  Refused ? std::set<std::string>{"OnSelectCell", "OnKeyDown"} : Edge.Fires});
            }
    return Inputs;
}

// A wheel notch in each of the wheel's ways, taken and with the owner refusing the row it aims
// at (the current row then goes half the way).
std::vector<TInput> WheelInputs()
{
    const auto Scrolled = [](T& F) {
        F.grid->SetTopRow(10);
        F.grid->SetRow(10);
    };
    const auto ScrollMode = [](T& F) { F.grid->MouseActions().SetWheelAction(waScroll); };
    struct TWay {
        const char* Name;
        std::function<void(T&)> Prepare;
        int Delta;
        std::set<std::string> Fires;
    };
    const TWay Ways[] = {
        {"notch scrolling towards the user", ScrollMode, NotchTowardsUser, {"OnTopLeftChanged", "OnMouseWheelDown"}},
        {"notch scrolling away",
         [=](T& F) {
             ScrollMode(F);
             Scrolled(F);
         },
         NotchAway,
         {"OnTopLeftChanged", "OnMouseWheelUp"}},
        {"notch moving the selection", [](T& F) { F.CurrentAtTheBottom(); }, NotchTowardsUser,
         With(Move, {"OnMouseWheelDown"})},
        {"notch moving the selection by a step of its own",
         [](T& F) {
             F.grid->MouseActions().SetWheelIncrement(2);
             F.CurrentAtTheBottom();
         },
         NotchTowardsUser, With(Move, {"OnMouseWheelDown"})},
        {"notch moving the selection away", Scrolled, NotchAway, With(Move, {"OnMouseWheelUp"})},
        // The current row stays in view: the view then scrolls one row up on its own.
        {"notch moving the selection away in view",
         [](T& F) {
             F.grid->SetTopRow(5);
             F.grid->SetRow(12);
         },
         NotchAway, With(RowMove, {"OnMouseWheelUp"})},
        {"notch moving rows selected whole, kept scrolled sideways",
         [](T& F) {
             F.grid->SetOptions(F.grid->GetOptions().Include(plat::goRowSelect));
             F.grid->Navigation().SetKeepHorizScroll(true);
             F.grid->SetLeftCol(3);
             F.grid->SetTopRow(5);
             F.grid->SetRow(12);
         },
         NotchTowardsUser, With(RowMove, {"OnMouseWheelDown"})},
        {"notch moving disjunct rows",
         [](T& F) {
             F.grid->MouseActions().SetDisjunctRowSelect(true);
             F.grid->SetRow(5);
         },
         NotchTowardsUser, With(RowMove, {"OnMouseWheelDown"})},
    };
    std::vector<TInput> Inputs;
    for (const TWay& Way : Ways)
        for (const bool Refused : {false, true})
            Inputs.push_back({std::string(Way.Name) + (Refused ? ", target refused" : ""),
                              [Way, Refused](T& F) {
                                  Way.Prepare(F);
                                  if (Refused)
                                      F.RefuseOnce();
                              },
                              [Way](T& F) { F.Notch(Way.Delta); }, Refused ? std::set<std::string>{} : Way.Fires});
    return Inputs;
}

// A click on each button of the open spin editor of each kind, each kind telling its own event.
std::vector<TInput> SpinInputs()
{
    struct TKind {
        TEditorType Kind;
        const char* Text;
        const char* Event;
    };
    const TKind Kinds[] = {
        {edSpinEdit, "12", "OnSpinClick"},
        {edFloatSpinEdit, "2.5", "OnFloatSpinClick"},
        {edDateSpinEdit, "15/03/2024", "OnDateSpinClick"},
        {edTimeSpinEdit, "10:20:00", "OnTimeSpinClick"},
    };
    std::vector<TInput> Inputs;
    for (const TKind& Kind : Kinds)
        for (const bool Up : {true, false})
            Inputs.push_back({std::string("a click on the ") + (Up ? "up" : "down") + " button of a spin editor, " +
                                  Kind.Event,
                              [Kind](T& F) {
                                  F.Editing();
                                  F.grid->SetDefaultEditor(Kind.Kind);
                                  F.grid->SetCells(1, 1, Kind.Text);
                                  F.Key(plat::VK_F2);
                                  F.ui.Pump();
                              },
                              [Up](T& F) { F.ClickSpinButton(Up); }, {Kind.Event}});
    return Inputs;
}

// Each key or press that ends an edit after a letter was typed into the cell.
std::vector<TInput> EditEndInputs()
{
    struct TEnd {
        const char* Name;
        std::function<void(T&)> Act;
    };
    const TEnd Ends[] = {
        {"Tab", [](T& F) { F.Key(plat::VK_TAB); }},
        {"Down", [](T& F) { F.Key(plat::VK_DOWN); }},
        {"Escape", [](T& F) { F.Key(plat::VK_ESCAPE); }},
        {"a press on a column header", [](T& F) { F.ClickAt(F.CentreOf(4, 0)); }},
    };
    std::vector<TInput> Inputs;
    for (const TEnd& End : Ends)
        Inputs.push_back({std::string(End.Name) + " ending an edit",
                          [](T& F) {
                              F.Editing();
                              F.grid->SetOptions(F.grid->GetOptions().Include(plat::goTabs));
                              F.ui.Simulator().TypeText("a");
                              F.ui.Pump();
                          },
                          End.Act, {"OnEditingDone"}});
    return Inputs;
}

// Presses on the fixed cells: a whole column selected by its header, everything by the corner,
// a double click on a header's right edge sizing the column to its texts.
std::vector<TInput> HeaderInputs()
{
    const auto Selecting = [](T& F) {
        F.grid->SetOptions(F.grid->GetOptions().Include(plat::goRangeSelect));
        F.grid->MouseActions().SetColSelect(true);
        F.grid->MouseActions().SetAllSelect(true);
    };
    return {
        {"a press on a column header selecting the column", Selecting,
         [](T& F) { F.ClickAt(F.CentreOf(3, 0)); }, {"OnSelectionChanged"}, true},
        {"a press on the corner selecting all", Selecting, [](T& F) { F.ClickAt(F.CentreOf(0, 0)); },
         {"OnSelectionChanged"}, true},
        {"a double click on a header's right edge",
         [](T& F) {
             F.grid->SetOptions(F.grid->GetOptions().Include(plat::goColSizing));
             F.grid->MouseActions().SetAutoSizeColOnDblClick(true);
             F.grid->SetCells(2, 4, "a text wider than the column");
         },
         [](T& F) {
             const plat::TRect Header = F.grid->CellRect(2, 0);
             F.DoubleClickAt({Header.Right - 1, Header.Top + 5});
         },
         {"OnUpdateColumnSize", "OnEndColumnSize"}, true},
    };
}

// The special editors: a combo's open list worked by its keys, a combo opened by a double click.
std::vector<TInput> EditorInputs()
{
    return {
        {"Down and Enter in the open list of a combo list", [](T& F) { F.OpenCombo(edComboList, true); },
         [](T& F) {
             F.PopupKey(plat::VK_DOWN);
             if (F.grid)
                 F.PopupKey(plat::VK_RETURN);
         },
         {"OnComboCloseUp"}},
        {"F4, Down and Enter in a combo list", [](T& F) { F.OpenCombo(edComboList, false); },
         [](T& F) {
             F.Key(plat::VK_F4);
             if (F.grid)
                 F.PopupKey(plat::VK_DOWN);
             if (F.grid)
                 F.PopupKey(plat::VK_RETURN);
         },
         {"OnComboDropDown", "OnComboCloseUp"}},
        {"a double click opening a combo that drops its list",
         [](T& F) {
             F.Editing();
             F.grid->SetDefaultEditor(edComboList);
             F.grid->Combobox().Items().SetCommaText("a,b,c");
             F.grid->MouseActions().SetEditOnDblClickOnly(true);
             F.grid->MouseActions().SetDirectComboDrop(true);
         },
         [](T& F) { F.DoubleClickAt(F.CentreOf(2, 3)); }, {"OnComboDropDown"}, true},
        {"Ctrl+V onto a check box right of a hidden column",
         [](T& F) {
             F.ReadyToPaste(F.grid->GetCheckTrue());
             F.grid->AddCheckBox(2, 1, false, false);
             F.grid->HideColumn(1);
         },
         [](T& F) { F.Key('V', {plat::ssCtrl}); }, {"OnClipboardBeforePasteCell", "OnCheckBoxChange"}},
    };
}

// Presses and keys on what cells hold: links, form controls, ratings, radio buttons, a cell's own
// scroll bar, and the moves that leave an edit on its way elsewhere.
std::vector<TInput> CellInputs()
{
    const auto Link = [](T& F) { F.grid->SetCells(2, 3, "<a href=\"band\">14 MHz</a>"); };
    const auto OnLink = [](T& F) {
        const plat::TRect R = F.grid->CellRect(2, 3);
        return plat::TPoint{R.Left + 6, R.Top + 8};
    };
    const auto Control = [](const char* Tag) {
        return [Tag](T& F) {
            F.Editing();
            F.grid->SetCells(2, 3, Tag);
        };
    };
    const auto OnControl = [](T& F) {
        const plat::TRect R = F.grid->CellRect(2, 3);
        F.ClickAt({R.Left + 6, R.Top + 8});
    };
    return {
        {"the pointer onto a link and off it", Link,
         [OnLink](T& F) {
             F.ui.Simulator().MouseMove(*F.grid, OnLink(F));
             if (F.grid)
                 F.ui.Simulator().MouseMove(*F.grid, F.CentreOf(4, 5));
         },
         {"OnAnchorEnter", "OnAnchorExit"}},
        {"a click on a link", Link, [OnLink](T& F) { F.ClickAt(OnLink(F)); }, {"OnAnchorClick"}},
        {"a click on a form check box", Control("<CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"FALSE\" WIDTH=\"16\">"),
         OnControl, {"OnControlClick"}},
        {"an edit in a form field ended with Enter",
         Control("<CONTROL TYPE=\"EDIT\" ID=\"e\" VALUE=\"a\" WIDTH=\"60\">"),
         [OnControl](T& F) {
             OnControl(F);
             if (F.grid)
                 F.ui.Simulator().TypeText("b");
             if (F.grid)
                 F.Key(plat::VK_RETURN);
         },
         {"OnControlEditDone"}, true},
        {"a form combo's list picked from",
         Control("<CONTROL TYPE=\"COMBO\" ID=\"m\" VALUE=\"a\" WIDTH=\"60\">"),
         [OnControl](T& F) {
             OnControl(F);
             if (F.grid)
                 F.PopupKey(plat::VK_DOWN);
             if (F.grid)
                 F.PopupKey(plat::VK_RETURN);
         },
         {"OnControlComboList"}, true},
        {"a click on a rating",
         [](T& F) {
             F.Editing();
             F.grid->AddRating(2, 3, 5, plat::clRed, plat::clWhite);
         },
         [](T& F) { F.ClickAt(F.CentreOf(2, 3)); }, {"OnRatingChange"}},
        {"a click on a radio button",
         [](T& F) {
             F.Editing();
             F.grid->AddRadioButton(2, 3, false);
         },
         [](T& F) { F.ClickAt(F.CentreOf(2, 3)); }, {"OnRadioButtonClick"}, true},
        {"Space on a radio button",
         [](T& F) {
             F.Editing();
             F.grid->AddRadioButton(1, 1, false);
         },
         [](T& F) { F.Key(plat::VK_SPACE); }, {"OnRadioButtonClick"}},
        {"a click on a radio group's item",
         [](T& F) {
             F.Editing();
             F.grid->AddRadio(2, 3, 0, 0, &F.RadioItems);
         },
         [](T& F) { F.ClickAt(F.CentreOf(2, 3)); }, {"OnRadioClick", "OnRadioMouseUp"}, true},
        {"Enter moving on by itself",
         [](T& F) {
             F.Editing();
             F.grid->Navigation().SetAdvanceOnEnter(true);
             F.ui.Simulator().TypeText("a");
             F.ui.Pump();
         },
         [](T& F) { F.Key(plat::VK_RETURN); }, {"OnAutoAdvance"}},
        {"Enter down the last column adding a column",
         [](T& F) {
             F.Editing();
             F.grid->Navigation().SetAdvanceOnEnter(true);
             F.grid->Navigation().SetAdvanceInsert(true);
             F.grid->Navigation().SetAdvanceDirection(adTopBottom);
             F.grid->SetCol(GridCols - 1);
             F.grid->SetRow(GridRows - 1);
             F.ui.Simulator().TypeText("a");
             F.ui.Pump();
         },
         [](T& F) { F.Key(plat::VK_RETURN); }, {"OnAutoInsertCol"}},
        {"Tab out of the grid", [](T&) {}, [](T& F) { F.Key(plat::VK_TAB); }, {"OnExit"}},
        {"Ctrl+X in the cell's editor",
         [](T& F) {
             F.Editing();
             F.grid->SetCells(1, 1, "text");
             F.Key(plat::VK_F2);
             F.ui.Pump();
         },
         [](T& F) {
             F.Key('A', {plat::ssCtrl});
             if (F.grid)
                 F.Key('X', {plat::ssCtrl});
         },
         {"OnClipboardCut"}},
        {"Ctrl+V in the cell's editor",
         [](T& F) {
             plat::SetClipboardText("pasted");
             F.Editing();
             F.Key(plat::VK_F2);
             F.ui.Pump();
         },
         [](T& F) { F.Key('V', {plat::ssCtrl}); }, {"OnClipboardPaste"}},
        {"a row border dragged",
         [](T& F) { F.grid->SetOptions(F.grid->GetOptions().Include(plat::goRowSizing)); },
         [](T& F) {
             const plat::TRect Fixed = F.grid->CellRect(0, 3);
             const plat::TPoint Border{Fixed.Left + 5, Fixed.Bottom};
             F.ui.Simulator().MouseMove(*F.grid, Border);
             if (F.grid)
                 F.ui.Simulator().MouseDown(*F.grid, Border);
             if (F.grid)
                 F.ui.Simulator().MouseMove(*F.grid, {Border.X, Border.Y + 20}, {plat::ssLeft});
             if (F.grid)
                 F.ui.Simulator().MouseUp(*F.grid, {Border.X, Border.Y + 20});
         },
         {"OnRowSize", "OnRowSizing"}, true},
        {"a letter typed into a cell whose row grows with its lines",
         [](T& F) {
             F.Editing();
             F.grid->SetWordWrap(true);
             F.grid->SizeWhileTyping().SetHeight(true);
             F.grid->SetColWidths(1, 30);
         },
         [](T& F) {
             for (const char Letter : std::string("WWWWWW")) {
                 if (F.grid)
                     F.Key(static_cast<unsigned>(Letter));
             }
         },
         {"OnEndRowSize"}},
        {"a row dragged by its fixed cell",
         [](T& F) { F.grid->SetOptions(F.grid->GetOptions().Include(plat::goRowMoving)); },
         [](T& F) {
             const plat::TPoint From = F.CentreOf(0, 3);
             F.ui.Simulator().MouseMove(*F.grid, From);
             if (F.grid)
                 F.ui.Simulator().MouseDown(*F.grid, From);
             for (int Step = 1; Step <= 4 && F.grid; ++Step)
                 F.ui.Simulator().MouseMove(*F.grid, {From.X, From.Y + 20 * Step}, {plat::ssLeft});
             if (F.grid)
                 F.ui.Simulator().MouseUp(*F.grid, {From.X, From.Y + 80});
         },
         {"OnRowMoving", "OnRowMove"}, true},
        {"the selection's grip dragged",
         [](T& F) {
             F.grid->SetOptions(F.grid->GetOptions().Include(plat::goRangeSelect));
             F.grid->SetSelectionRectangle(true);
             F.grid->SetSelectionResizer(true);
             F.grid->SetSelection({2, 2, 3, 3});
         },
         [](T& F) {
             const plat::TRect R = F.grid->CellRect(3, 3);
             const plat::TPoint Grip{R.Right - 1, R.Bottom - 1};
             F.ui.Simulator().MouseMove(*F.grid, Grip);
             if (F.grid)
                 F.ui.Simulator().MouseDown(*F.grid, Grip);
             if (F.grid)
                 F.ui.Simulator().MouseMove(*F.grid, {Grip.X + 60, Grip.Y + 40}, {plat::ssLeft});
             if (F.grid)
                 F.ui.Simulator().MouseUp(*F.grid, {Grip.X + 60, Grip.Y + 40});
         },
         {"OnSelectionResize", "OnSelectionResized"}, true},
        {"a click on a header",
         [](T& F) { F.grid->MouseActions().SetAllSelect(false); },
         [](T& F) { F.ClickAt(F.CentreOf(3, 0)); }, {"OnFixedCellClick"}, true},
        {"a double click on a header that edits it",
         [](T& F) { F.grid->MouseActions().SetFixedRowsEdit(fceDblClick); },
         [](T& F) { F.DoubleClickAt(F.CentreOf(3, 0)); }, {"OnFixedEdit"}, true},
        {"a click on a header's drop-down button",
         [](T& F) {
             F.grid->SetHoverFixedCells(hfAll);
             F.grid->ControlLook().SetFixedDropDownButton(true);
         },
         [](T& F) {
             const plat::TRect Header = F.grid->CellRect(3, 0);
             F.ClickAt({Header.Right - 8, Header.Top + 8});
         },
         {"OnFixedDropDownClick"}},
    };
}

// The search footer's field and buttons.
std::vector<TInput> FooterInputs()
{
    const auto Searching = [](T& F) {
        F.grid->SetCells(1, 5, "needle");
        F.grid->SearchFooter().SetVisible(true);
        F.ui.Pump();
    };
    const auto Press = [](T& F, plat::TControl* AButton) {
        if (!AButton)
            return ADD_FAILURE() << "no button";
        F.ClickButton(*AButton);
    };
    return {
        {"a letter typed into the search footer", Searching,
         [](T& F) {
             F.grid->SearchPanel()->EditControl()->SetFocus();
             F.Key('N');
         },
         {"OnSearchEditChange"}},
        {"the search footer's next button",
         [Searching](T& F) {
             Searching(F);
             F.grid->SearchPanel()->EditControl()->SetText("needle");
         },
         [Press](T& F) { Press(F, F.grid->SearchPanel()->ForwardButton()); }, {"OnSearchFooterAction"}},
        {"the search footer's close button", Searching,
         [Press](T& F) { Press(F, F.grid->SearchPanel()->ExitButton()); }, {"OnSearchFooterClose"}},
    };
}

// The special editors' own controls: the date editor's calendar, the drop-down editors' lists
// and bars, the button of an edit with a button and the units of a unit edit, the rich edit, a
// packed wide text checked as the editor is left.
std::vector<TInput> DropDownInputs()
{
    const auto DateEditor = [](T& F) {
        F.Editing();
        F.grid->SetDefaultEditor(edDateEdit);
        F.grid->SetCells(1, 1, "15/03/2024");
        F.Key(plat::VK_F2);
        F.ui.Pump();
    };
    const auto DropDown = [](TEditorType AKind, const char* AText) {
        return [AKind, AText](T& F) {
            F.Editing();
            F.grid->ControlLook().DropDownHeader().Buttons().Add().SetCaption("Head");
            F.grid->ControlLook().DropDownFooter().Buttons().Add().SetCaption("Foot");
            F.grid->SetDefaultEditor(AKind);
            F.grid->SetCells(1, 1, AText);
            F.Key(plat::VK_F2);
            F.ui.Pump();
            F.Key(plat::VK_DOWN, {plat::ssAlt});
            F.ui.Pump();
        };
    };
    const auto PickWithKeys = [](T& F) {
        F.Key(plat::VK_DOWN);
        if (F.grid)
            F.Key(plat::VK_RETURN);
    };
    const auto ClickBar = [](bool Header) {
        return [Header](T& F) {
            dropdowns::TDropDownForm* Popup = F.grid->ColorPickerDropDown().GetDropDownForm();
            if (!Popup || !Popup->GetVisible())
                return ADD_FAILURE() << "the list does not show";
            F.ClickButton(Header ? static_cast<plat::TControl&>(*Popup->GetHeader()->ButtonList().GetItem(0))
                                 : static_cast<plat::TControl&>(*Popup->GetFooter()->ButtonList().GetItem(0)));
        };
    };
    return {
        {"F4 and Escape to the date editor's calendar", DateEditor,
         [](T& F) {
             F.Key(plat::VK_F4);
             if (F.grid)
                 F.PopupKey(plat::VK_ESCAPE);
         },
         {"OnDatePickerDropDown", "OnDatePickerCloseUp"}},
        {"F4 and Escape at the date editor", DateEditor,
         [](T& F) {
             F.Key(plat::VK_F4);
             if (F.grid)
                 F.Key(plat::VK_ESCAPE);
         },
         {"OnDatePickerDropDown", "OnDatePickerCloseUp"}},
        {"a colour picked with the keys", DropDown(edColorPickerDropDown, "Red"), PickWithKeys,
         {"OnColorSelect", "OnColorSelected"}, false, true},
        {"an image picked with the keys",
         [DropDown](T& F) {
             auto* Images = new plat::TImageList(F.form);
             plat::TBitmap Picture;
             Picture.SetSize(16, 16);
             for (int I = 0; I < 3; ++I)
                 Images->Add(Picture, nullptr);
             F.grid->SetGridImages(Images);
             F.grid->AddDataImage(1, 1, 1, haLeft, vaTop);
             DropDown(edImagePickerDropDown, "1")(F);
         },
         PickWithKeys, {"OnImageSelect", "OnImageSelected"}, false, true},
        {"a click on a drop-down's header button", DropDown(edColorPickerDropDown, "Red"), ClickBar(true),
         {"OnDropDownHeaderButtonClick"}, false, true},
        {"a click on a drop-down's footer button", DropDown(edColorPickerDropDown, "Red"), ClickBar(false),
         {"OnDropDownFooterButtonClick"}, false, true},
        {"a click on the button of an edit with a button",
         [](T& F) {
             F.Editing();
             F.grid->SetDefaultEditor(edEditBtn);
             F.grid->SetCells(1, 1, "plain");
             F.Key(plat::VK_F2);
             F.ui.Pump();
         },
         [](T& F) { F.ClickButton(F.grid->BtnEdit().Button()); },
         {"OnEllipsClick"}},
        {"another unit chosen from a unit edit's menu",
         [](T& F) {
             F.Editing();
             F.grid->BtnUnitEdit().Units().SetCommaText("W,kW");
             F.grid->SetDefaultEditor(edUnitEditBtn);
             F.grid->SetCells(1, 1, "100W");
             F.Key(plat::VK_F2);
             F.ui.Pump();
         },
         [](T& F) {
             F.ui.Menus().Choose("kW");
             F.ClickButton(F.grid->BtnUnitEdit().Button());
         },
         {"OnUnitChanged"}},
        {"the caret moved in a rich text editor",
         [](T& F) {
             F.Editing();
             F.grid->SetDefaultEditor(edRichEdit);
             F.grid->SetCells(1, 1, "rich");
             F.Key(plat::VK_F2);
             F.ui.Pump();
         },
         [](T& F) { F.Key(plat::VK_LEFT); }, {"OnRichEditSelectionChange"}},
        {"F4, Down and Enter in a form combo",
         [](T& F) {
             F.Editing();
             F.grid->SetCells(2, 3, "<CONTROL TYPE=\"COMBO\" ID=\"m\" VALUE=\"a\" WIDTH=\"60\">");
             F.grid->OnControlComboList = [](plat::TObject*, int, int, const std::string&, const std::string&,
                                             const std::string&, plat::TStringList& Values, bool&,
                                             int&) { Values.SetCommaText("a,b,c"); };
         },
         [](T& F) {
             const plat::TRect R = F.grid->CellRect(2, 3);
             F.ClickAt({R.Left + 6, R.Top + 8});
             if (F.grid)
                 F.Key(plat::VK_F4);
             if (F.grid)
                 F.PopupKey(plat::VK_DOWN);
             if (F.grid)
                 F.PopupKey(plat::VK_RETURN);
         },
         {"OnControlComboSelect"}},
    };
}

// What another program drops on the grid: a link, a file, a column of another grid.
std::vector<TInput> DropInputs()
{
    // Onto cell (ACol, ARow).
    const auto Drop = [](std::string_view AType, std::string ABytes, int ACol, int ARow) {
        return [AType, ABytes, ACol, ARow](T& F) {
            plat::TMimeData Data;
            Data.SetData(AType, ABytes);
            plat::testing::SyntheticDrag Drag(*F.grid, Data, plat::DROPEFFECT_COPY | plat::DROPEFFECT_MOVE);
            const plat::TPoint At = F.CentreOf(ACol, ARow);
            Drag.Enter(At, plat::MK_LBUTTON);
            if (F.grid)
                Drag.Move(At, plat::MK_LBUTTON);
            if (F.grid)
                Drag.Drop(At, 0);
        };
    };
    const auto Target = [](T& F) {
        T::TakeDrops(*F.grid);
        F.grid->DragDropSettings().SetOleColumnReorder(true);
    };
    return {
        {"a link dropped", Target, Drop(plat::kMimeUriList, plat::WriteUriList({"https://example.org/x"}), 1, 2),
         {"OnOleDropURL"}},
        // A cell that the shrinking of the table to 3 columns takes away with the drop's cell.
        {"a link dropped right of the third column", Target,
         Drop(plat::kMimeUriList, plat::WriteUriList({"https://example.org/x"}), 4, 5), {"OnOleDropURL"}},
        {"a file dropped", Target,
         Drop(plat::kMimeUriList, plat::WriteUriList({plat::FileUri("/nonexistent/contacts.txt")}), 1, 2),
         {"OnOleDropFile"}},
        {"a column dropped", Target, Drop(plat::kMimeGridColumn, std::string("\x01\x00\x00\x00", 4), 2, 0),
         {"OnOleDropCol"}},
    };
}

std::vector<TInput> Inputs()
{
    const auto Nothing = [](T&) {};
    const auto ScrollMode = [](T& F) { F.grid->MouseActions().SetWheelAction(waScroll); };
    const auto Scrolled = [](T& F) {
        F.grid->SetTopRow(10);
        F.grid->SetRow(10);
    };
    std::vector<TInput> All{
        {"Page Down", Nothing, [](T& F) { F.Key(plat::VK_NEXT); }, With(Move, {"OnKeyDown", "OnKeyUp"})},
        {"Page Up", Scrolled, [](T& F) { F.Key(plat::VK_PRIOR); }, With(Move, {"OnKeyDown", "OnKeyUp"})},
        {"Ctrl+End", Nothing, [](T& F) { F.Key(plat::VK_END, {plat::ssCtrl}); }, With(Move, {"OnColChanging"})},
        {"Down at the bottom", [](T& F) { F.CurrentAtTheBottom(); }, [](T& F) { F.Key(plat::VK_DOWN); },
         With(Move, {"OnKeyDown", "OnKeyUp"})},
        {"Up at the top", Scrolled, [](T& F) { F.Key(plat::VK_UP); }, With(Move, {"OnKeyDown", "OnKeyUp"})},
        {"Right at the right edge", [](T& F) { F.CurrentAtTheRight(); }, [](T& F) { F.Key(plat::VK_RIGHT); },
         With(ColMove, {"OnTopLeftChanged"})},
        {"Tab at the right edge",
         [](T& F) {
             F.grid->SetOptions(F.grid->GetOptions().Include(plat::goTabs));
             F.CurrentAtTheRight();
         },
         [](T& F) { F.Key(plat::VK_TAB); },
         {"OnTopLeftChanged", "OnSelectCell", "OnColChanging", "OnCellChanging", "OnKeyDown"}},
        {"Enter on a cell that is not edited", Nothing, [](T& F) { F.Key(plat::VK_RETURN); }, {"OnKeyDown"}},
        {"panning down, scrolling",
         [&](T& F) {
             ScrollMode(F);
             F.StartPanning();
         },
         [](T& F) { F.PanBy({0, 50}); }, {"OnTopLeftChanged"}},
        {"panning sideways, scrolling",
         [&](T& F) {
             ScrollMode(F);
             F.grid->SetIntelliPan(ipHorizontal);
             F.StartPanning();
         },
         [](T& F) { F.PanBy({50, 0}); }, {"OnTopLeftChanged"}},
        {"panning down, moving the selection", [](T& F) { F.StartPanning(); }, [](T& F) { F.PanBy({0, 50}); },
         With(RowMove, {})},
        {"panning down, moving the selection, target refused",
         [](T& F) {
             F.StartPanning();
             F.RefuseOnce();
         },
         [](T& F) { F.PanBy({0, 50}); }, {"OnSelectCell"}},
        {"press on the row shown in part", Nothing, [](T& F) { F.Press(F.OnThePartRow()); },
         {"OnTopLeftChanged", "OnSelectCell", "OnRowChanging", "OnCellChanging", "OnRowChanged", "OnMouseDown",
          "OnCanClickCell"},
         true},
        {"drag below the grid",
         [](T& F) {
             F.Press({100, 60});
             F.ui.Simulator().MouseMove(*F.grid, {100, 200}, {plat::ssLeft});
         },
         [](T& F) {
             F.ui.Simulator().MouseMove(*F.grid, {100, 340}, {plat::ssLeft});
             F.ui.Clock().Advance(500);
         },
         {"OnTopLeftChanged", "OnMouseMove"}},
        {"release", [](T& F) { F.Press({100, 60}); },
         [](T& F) { F.ui.Simulator().MouseUp(*F.grid, {100, 60}); }, {"OnMouseUp", "OnClick"}},
        {"double click", Nothing, [](T& F) { F.DoubleClickAt(F.CentreOf(2, 3)); },
         {"OnMouseDown", "OnDblClickCell"}, true},
        {"right click", Nothing, [](T& F) { F.ClickAt(F.CentreOf(2, 3), plat::mbRight); },
         {"OnMouseDown", "OnRightClickCell", "OnContextPopup"}},
        {"click on a check box",
         [](T& F) {
             F.Editing();
             F.grid->AddCheckBox(2, 3, false, false);
         },
         [](T& F) { F.ClickAt(F.CentreOf(2, 3)); },
         {"OnMouseDown", "OnCheckBoxClick", "OnCheckBoxChange", "OnCheckBoxMouseUp"}, true},
        {"Space on a check box",
         [](T& F) {
             F.Editing();
             F.grid->AddCheckBox(1, 1, false, false);
         },
         [](T& F) { F.Key(plat::VK_SPACE); }, {"OnCheckBoxClick", "OnCheckBoxChange"}},
        {"click on a button",
         [](T& F) {
             F.Editing();
             F.grid->AddButton(2, 3, 40, 16, "Go", haCenter, vaCenter);
         },
         [](T& F) { F.ClickAt(F.CentreOf(2, 3)); }, {"OnClickCell", "OnButtonClick"}},
        {"click on the floating footer", [](T& F) { F.grid->FloatingFooter().SetVisible(true); },
         [](T& F) {
             plat::TControl& Footer = *F.grid->FooterPanel();
             F.ui.Simulator().MouseMove(Footer, {100, 5});
             if (F.grid)
                 F.ui.Simulator().MouseDown(Footer, {100, 5});
             if (F.grid)
                 F.ui.Simulator().MouseUp(Footer, {100, 5});
         },
         {"OnClick", "OnClickCell"}},
        {"typing into a cell", [](T& F) { F.Editing(); }, [](T& F) { F.Key('A'); }, {"OnKeyPress", "OnEditChange"}},
        {"Enter after typing",
         [](T& F) {
             F.Editing();
             F.ui.Simulator().TypeText("a");
             F.ui.Pump();
         },
         [](T& F) { F.Key(plat::VK_RETURN); }, {"OnCellValidate", "OnEditCellDone", "OnEditingDone"}},
        {"Down at the last row, adding a row",
         [](T& F) {
             F.grid->Navigation().SetAppendOnArrowDown(true);
             F.grid->SetRow(GridRows - 1);
         },
         [](T& F) { F.Key(plat::VK_DOWN); }, {"OnCanAddRow", "OnAutoAddRow"}},
        {"Insert", [](T& F) { F.grid->Navigation().SetAllowInsertRow(true); },
         [](T& F) { F.Key(plat::VK_INSERT); }, {"OnCanInsertRow", "OnAutoInsertRow"}},
        {"Delete", [](T& F) { F.grid->Navigation().SetAllowDeleteRow(true); },
         [](T& F) { F.Key(plat::VK_DELETE); }, {"OnCanDeleteRow", "OnAutoDeleteRow"}},
        // The last page shows: a row less scrolls the view up.
        {"Delete at the bottom",
         [](T& F) {
             F.grid->Navigation().SetAllowDeleteRow(true);
             F.grid->SetRow(GridRows - 1);
         },
         [](T& F) { F.Key(plat::VK_DELETE); }, {"OnCanDeleteRow", "OnAutoDeleteRow", "OnTopLeftChanged"}},
        {"Down with rows picked one by one",
         [](T& F) {
             F.grid->MouseActions().SetDisjunctRowSelect(true);
             F.grid->SetRow(5);
         },
         [](T& F) { F.Key(plat::VK_DOWN); }, With(RowMove, {"OnRowDisjunctSelect", "OnRowDisjunctSelected"})},
        {"Shift+Down with rows picked one by one",
         [](T& F) {
             F.grid->MouseActions().SetDisjunctRowSelect(true);
             F.grid->SetRow(5);
         },
         [](T& F) { F.Key(plat::VK_DOWN, {plat::ssShift}); }, {}},
        {"Space on a radio group",
         [](T& F) {
             F.Editing();
             F.grid->AddRadio(1, 1, 0, 0, &F.RadioItems);
         },
         [](T& F) { F.Key(plat::VK_SPACE); }, {"OnRadioClick"}},
        {"Ctrl+C", [](T& F) { F.grid->Navigation().SetAllowClipboardShortCuts(true); },
         [](T& F) { F.Key('C', {plat::ssCtrl}); }, {"OnClipboardCopy"}},
        {"Ctrl+V of a block", [](T& F) { F.ReadyToPaste("a\tb\r\nc\td"); },
         [](T& F) { F.Key('V', {plat::ssCtrl}); },
         {"OnClipboardBeforePasteCell", "OnClipboardAfterPasteCell", "OnCellsChanged"}},
        // Each line opens its row first, which the owner hears of.
        {"Ctrl+V of a block inserting its rows",
         [](T& F) {
             F.ReadyToPaste("a\tb\r\nc\td");
             F.grid->Navigation().SetClipboardPasteAction(paInsert);
         },
         [](T& F) { F.Key('V', {plat::ssCtrl}); },
         {"OnClipboardBeforePasteCell", "OnClipboardAfterPasteCell", "OnCellsChanged"}},
        {"Ctrl+V of binary cells inserting their rows",
         [](T& F) {
             F.grid->Navigation().SetAllowFmtClipboard(true);
             F.grid->SetSelection({1, 1, 2, 2});
             F.grid->CopySelectionToClipboard();
             F.ReadyToPaste(std::nullopt);
             F.grid->Navigation().SetClipboardPasteAction(paInsert);
             F.grid->SetSelection({2, 3, 2, 3});
         },
         [](T& F) { F.Key('V', {plat::ssCtrl}); },
         {"OnClipboardBeforePasteCell", "OnClipboardAfterPasteCell", "OnCellsChanged"}},
        {"Ctrl+V of a wide text", [](T& F) { F.ReadyToPaste(PackWideText(u"\u0416")); },
         [](T& F) { F.Key('V', {plat::ssCtrl}); },
         {"OnClipboardBeforePasteWideCell", "OnClipboardAfterPasteWideCell", "OnCellsChanged"}},
        {"a check list's first entry ticked",
         [](T& F) {
             F.FilterValues();
             F.grid->SetFilterDropDownCheck(true);
         },
         [](T& F) {
             if (auto* List = F.OpenFilterList<TDropCheckList>())
                 F.ClickLine(*List, 0);
         },
         {"OnFilterCheck", "OnCustomFilter", "OnFilterProgress"}, true},
        {"Ctrl+V onto a check box",
         [](T& F) {
             F.ReadyToPaste(F.grid->GetCheckTrue());
             F.grid->AddCheckBox(1, 1, false, false);
         },
         [](T& F) { F.Key('V', {plat::ssCtrl}); }, {"OnClipboardBeforePasteCell", "OnCheckBoxChange"}},
        {"a column border dragged",
         [](T& F) { F.grid->SetOptions(F.grid->GetOptions().Include(plat::goColSizing)); },
         [](T& F) {
             const plat::TRect Header = F.grid->CellRect(2, 0);
             const plat::TPoint Border{Header.Right, Header.Top + 5};
             F.ui.Simulator().MouseMove(*F.grid, Border);
             if (F.grid)
                 F.ui.Simulator().MouseDown(*F.grid, Border);
             if (F.grid)
                 F.ui.Simulator().MouseMove(*F.grid, {Border.X + 30, Border.Y}, {plat::ssLeft});
             if (F.grid)
                 F.ui.Simulator().MouseUp(*F.grid, {Border.X + 30, Border.Y});
         },
         {"OnColumnSize", "OnColumnSizing"}, true},
        {"a column dragged by its header",
         [](T& F) { F.grid->SetOptions(F.grid->GetOptions().Include(plat::goColMoving)); },
         [](T& F) {
             const plat::TPoint From = F.CentreOf(2, 0);
             F.ui.Simulator().MouseMove(*F.grid, From);
             if (F.grid)
                 F.ui.Simulator().MouseDown(*F.grid, From);
             for (int Step = 1; Step <= 4 && F.grid; ++Step)
                 F.ui.Simulator().MouseMove(*F.grid, {From.X + 40 * Step, From.Y}, {plat::ssLeft});
             if (F.grid)
                 F.ui.Simulator().MouseUp(*F.grid, {From.X + 160, From.Y});
         },
         {"OnColumnMoving", "OnColumnMoved", "OnColumnMove", "OnStartBlockFocus", "OnEndBlockFocus"}, true},
        {"vertical bar's line step", Nothing,
         [](T& F) { F.OnBar(Qt::Vertical, [](QScrollBar& B) { B.triggerAction(QAbstractSlider::SliderSingleStepAdd); }); },
         {"OnTopLeftChanged"}},
        {"vertical bar's page step", Nothing,
         [](T& F) { F.OnBar(Qt::Vertical, [](QScrollBar& B) { B.triggerAction(QAbstractSlider::SliderPageStepAdd); }); },
         {"OnTopLeftChanged"}},
        {"vertical thumb dragged", Nothing,
         [](T& F) {
             F.OnBar(Qt::Vertical, [](QScrollBar& B) {
                 B.setSliderDown(true);
                 B.setSliderPosition(60);
                 B.setSliderDown(false);
             });
         },
         {"OnTopLeftChanged"}},
        {"horizontal bar's line step", Nothing,
         [](T& F) {
             F.OnBar(Qt::Horizontal, [](QScrollBar& B) { B.triggerAction(QAbstractSlider::SliderSingleStepAdd); });
         },
         {"OnTopLeftChanged"}},
        // The list hides on the choice and the grid takes the focus back before the filter runs.
        {"a filter list's entry clicked", [](T& F) { F.FilterValues(); },
         [](T& F) {
             if (auto* List = F.OpenFilterList<TDropList>())
                 F.ClickLine(*List, 1);
         },
         {"OnFilterSelect", "OnCustomFilter", "OnFilterProgress", "OnCellsChanged", "OnFilterDone"}, true},
        {"a filter list's entry taken with Enter, the current row further down",
         [](T& F) {
             F.FilterValues();
             F.grid->SetRow(10);
         },
         [](T& F) {
             if (!F.OpenFilterList<TDropList>())
                 return;
             F.Key(plat::VK_DOWN);
             if (F.grid)
                 F.Key(plat::VK_RETURN);
         },
         With(RowMove, {"OnFilterSelect", "OnCustomFilter", "OnFilterProgress", "OnCellsChanged", "OnFilterDone"}),
         true},
        // The smart clipboard repeats one pasted row down the block (one column across it), the
        // current cell going along.
        {"Ctrl+V of a row over a block", [](T& F) { F.ReadyToSmartPaste("a\tb", {1, 1, 2, 3}); },
         [](T& F) { F.Key('V', {plat::ssCtrl}); },
         With(MoveChecks, {"OnRowChanging", "OnRowChanged", "OnClipboardBeforePasteCell", "OnClipboardAfterPasteCell",
                         "OnCellsChanged"})},
        {"Ctrl+V of a column over a block", [](T& F) { F.ReadyToSmartPaste("a\r\nb", {1, 1, 3, 2}); },
         [](T& F) { F.Key('V', {plat::ssCtrl}); },
         With(MoveChecks,
              {"OnColChanging", "OnClipboardBeforePasteCell", "OnClipboardAfterPasteCell", "OnCellsChanged"})},
        {"Up in a date editor opened by F2",
         [](T& F) {
             F.Editing();
             F.grid->SetDefaultEditor(edDateEdit);
             F.grid->SetCells(1, 1, "15/03/2024");
         },
         [](T& F) {
             F.Key(plat::VK_F2);
             F.ui.Pump();
             if (F.grid)
                 F.Key(plat::VK_UP);
         },
         {"OnDateTimeChange", "OnEditChange"}},
        // The combo hides with its list open, which closes the list.
        {"Enter in a combo list open with its list", [](T& F) { F.OpenCombo(edComboList, true); },
         [](T& F) { F.Key(plat::VK_RETURN); }, {"OnComboCloseUp"}},
        {"Escape in a combo list open with its list", [](T& F) { F.OpenCombo(edComboList, true); },
         [](T& F) { F.Key(plat::VK_ESCAPE); }, {"OnComboCloseUp"}},
        {"Enter in a combo edit open with its list", [](T& F) { F.OpenCombo(edComboEdit, true); },
         [](T& F) { F.Key(plat::VK_RETURN); }, {"OnComboCloseUp"}},
        {"F2 on a combo that opens its list",
         [](T& F) {
             F.Editing();
             F.grid->SetDefaultEditor(edComboList);
             F.grid->Combobox().Items().SetCommaText("a,b,c");
             F.grid->MouseActions().SetDirectComboDrop(true);
         },
         [](T& F) { F.Key(plat::VK_F2); }, {"OnComboDropDown"}},
        {"Down in a combo list",
         [](T& F) {
             F.grid->Navigation().SetComboGetUpDown(true);
             F.OpenCombo(edComboList, false);
         },
         [](T& F) { F.Key(plat::VK_DOWN); }, {"OnComboChange", "OnComboObjectChange"}},
        {"a letter typed into a combo edit", [](T& F) { F.OpenCombo(edComboEdit, false); },
         [](T& F) { F.Key('B'); }, {"OnComboChange"}},
        {"a node's glyph clicked",
         [](T& F) { F.grid->AddNode(2, 4); },
         [](T& F) { F.ClickNodeGlyph(2); }, {"OnBeforeContractNode", "OnContractNode", "OnCellsChanged"}},
        {"a contracted node's glyph clicked",
         [](T& F) {
             F.grid->AddNode(2, 4);
             F.grid->ContractNode(2);
         },
         [](T& F) { F.ClickNodeGlyph(2); }, {"OnBeforeExpandNode", "OnExpandNode", "OnCellsChanged"}},
        // The other node contracts first, in the same update block.
        {"a contracted node's glyph clicked, one node expanded at a time",
         [](T& F) {
             F.grid->AddNode(2, 3);
             F.grid->AddNode(5, 3);
             F.grid->ContractNode(2);
             F.grid->CellNode().SetExpandOne(true);
         },
         [](T& F) { F.ClickNodeGlyph(2); }, {"OnBeforeExpandNode", "OnExpandNode", "OnCellsChanged"}},
        {"a click on an expand cell's glyph",
         [](T& F) {
             F.Editing();
             F.grid->AddExpand(2, 5, 60);
         },
         [](T& F) {
             const plat::TRect Glyph = F.grid->GetExpandRect(2, 5);
             F.ClickAt({(Glyph.Left + Glyph.Right) / 2, (Glyph.Top + Glyph.Bottom) / 2});
         },
         {"OnExpandClick"}},
        // The header's click sorts the rows within each group.
        {"a header click on a grouped grid",
         [](T& F) {
             for (int R = 1; R < GridRows; ++R) {
                 F.grid->SetCells(2, R, R < GridRows / 2 ? "x" : "y");
                 F.grid->SetCells(3, R, std::to_string(GridRows - R));
             }
             F.grid->Group(2);
             F.grid->SortSettings().SetShow(true);
         },
         [](T& F) {
             F.ui.Clock().Advance(1000);
             F.ClickAt(F.CentreOf(2, 0));
         },
         {"OnCanSort", "OnClickSort"}, true},
        {"a drag held at the bottom edge",
         [](T& F) { F.grid->DragScrollOptions().SetActive(true); },
         [](T& F) {
             bool Accept = false;
             F.grid->DragOver(nullptr, 100, F.grid->GetClientHeight() - 2, plat::dsDragEnter, Accept);
             F.ui.Clock().Advance(1000);
         },
         {"OnDragScroll", "OnTopLeftChanged"}},
        // A move out of the grid: the other grid opens rows for what it takes, and the grid then
        // removes the rows, or clears the cells, that went.
        {"rows moved onto another grid",
         [](T& F) {
             F.MakeOther();
             F.OfferRows(true);
         },
         [](T& F) { F.PullOnto(*F.other, 1); }, {"OnOleDrag", "OnOleDragStart", "OnCellsChanged", "OnOleDragStop"},
         true},
        {"cells moved onto another grid",
         [](T& F) {
             F.MakeOther();
             F.OfferRows(false);
         },
         [](T& F) { F.PullOnto(*F.other, 1); }, {"OnOleDrag", "OnOleDragStart", "OnCellsChanged", "OnOleDragStop"},
         true},
        // The owner of both grids hears the other's events on the drop too.
        {"rows moved onto another grid, the other's events heard",
         [](T& F) {
             F.MakeOther();
             F.OfferRows(true);
             F.TellTheOthersDropEvents();
         },
         [](T& F) { F.PullOnto(*F.other, 1); },
         {"OnOleDrag", "OnOleDragStart", "OnOleDragOver", "OnOleDrop", "OnClipboardBeforePasteCell",
          "OnClipboardAfterPasteCell", "OnCellsChanged", "OnOleDropped", "OnOleDragStop"}, true},
        {"rows moved within the grid",
         [](T& F) {
             F.OfferRows(true);
             F.TakeDrops(*F.grid);
         },
         [](T& F) { F.PullOnto(*F.grid, 8); },
         {"OnOleDrag", "OnOleDragStart", "OnOleDragOver", "OnOleDrop", "OnClipboardBeforePasteCell",
          "OnClipboardAfterPasteCell", "OnCellsChanged", "OnOleDropped", "OnOleDragStop"}, true},
        {"cells moved within the grid",
         [](T& F) {
             F.OfferRows(false);
             F.TakeDrops(*F.grid);
         },
         [](T& F) { F.PullOnto(*F.grid, 8); },
         {"OnOleDrag", "OnOleDragStart", "OnOleDragOver", "OnOleDrop", "OnClipboardBeforePasteCell",
          "OnClipboardAfterPasteCell", "OnCellsChanged", "OnOleDropped", "OnOleDragStop"}, true},
        {"Ctrl+V of binary cells",
         [](T& F) {
             F.grid->Navigation().SetAllowFmtClipboard(true);
             F.grid->SetSelection({1, 1, 2, 2});
             F.grid->CopySelectionToClipboard();
             F.ReadyToPaste(std::nullopt);
             F.grid->SetSelection({2, 3, 2, 3});
         },
         [](T& F) { F.Key('V', {plat::ssCtrl}); },
         {"OnClipboardBeforePasteCell", "OnClipboardAfterPasteCell", "OnCellsChanged"}},
        {"Ctrl+V of a rich text",
         [](T& F) {
             plat::TMimeData Rich;
             Rich.SetData(plat::kMimeRtf, "{\\rtf1 r}");
             plat::Clipboard().SetContent(Rich);
             F.ReadyToPaste(std::nullopt);
             F.grid->Navigation().SetAllowRTFClipboard(true);
         },
         [](T& F) { F.Key('V', {plat::ssCtrl}); },
         {"OnClipboardBeforePasteCell", "OnClipboardAfterPasteCell", "OnCellsChanged"}},
    };
    for (std::vector<TInput> More : {WrapInputs(), WheelInputs(), SpinInputs(), EditEndInputs(), HeaderInputs(),
                                     EditorInputs(), CellInputs(), FooterInputs(), DropDownInputs(), DropInputs()})
        All.insert(All.end(), More.begin(), More.end());
    return All;
}

// Where the focus is when the input starts.
enum class TStart { OnTheGrid, OnTheField };

const char* NameOf(TStart AStart)
{
    return AStart == TStart::OnTheGrid ? "from the grid" : "from the field";
}

// Runs Input from AStart; Hang puts the owner's handlers up just before the input acts.
void RunInput(T& F, const TInput& Input, TStart AStart, const std::function<void()>& Hang)
{
    F.MakeGrid();
    Input.Prepare(F);
    if (AStart == TStart::OnTheField)
        F.FocusElsewhere();
    Hang();
    if (AStart == TStart::OnTheField && !Input.Pressed)
        F.EnterTheGrid();
    if (F.grid)
        Input.Act(F);
    F.Settle();
}

// The events of the table the input reaches from AStart, each handler only taking note.
std::set<std::string> Reached(T& F, const TInput& Input, TStart AStart)
{
    std::set<std::string> Heard;
    RunInput(F, Input, AStart, [&] {
        for (const TOwnerEvent& Event : OwnerEvents())
            Event.Install(F, [&Heard, Name = Event.Name] { Heard.insert(Name); });
    });
    F.FreeGrid();
    return Heard;
}

TEST_F(VezGridFreedByEventTest, EachEventOfAnInputMayFreeTheGridOrItsForm)
{
    const std::vector<TOwnerEvent> Events = OwnerEvents();
    for (const TInput& Input : Inputs()) {
        for (const TStart Start : {TStart::OnTheGrid, TStart::OnTheField}) {
            if (Start == TStart::OnTheField && Input.InPopup)
                continue;
            const std::string Road = Input.Name + ", " + NameOf(Start);
            std::set<std::string> Heard;
            {
                SCOPED_TRACE(Road);
                const plat::testing::TFreedMemoryQuarantine Held;
                Heard = Reached(*this, Input, Start);
                // Leaving the field for the grid is heard of whatever the input does next; with
                // the focus elsewhere an editor the input opened before has closed.
                const std::set<std::string> Must =
                    Start == TStart::OnTheGrid ? Input.Fires : std::set<std::string>{"OnEnter", FieldExit};
                for (const std::string& Name : Must)
                    EXPECT_TRUE(Heard.contains(Name)) << "the input never reached " << Name;
            }
            for (const TOwnerEvent& Event : Events) {
                if (!Heard.contains(Event.Name))
                    continue;
                for (const bool WholeForm : {false, true}) {
                    SCOPED_TRACE(Road + ", " + (WholeForm ? "the form" : "the grid") + " freed by " + Event.Name);
                    const plat::testing::TFreedMemoryQuarantine Held;
                    RunInput(*this, Input, Start, [&] {
                        Event.Install(*this, [this, WholeForm] {
                            if (WholeForm)
                                FreeForm();
                            else
                                delete std::exchange(grid, nullptr);
                        });
                    });
                    EXPECT_EQ(grid, nullptr) << "the event the input reached before is not reached again";
                    FreeGrid();
                }
            }
        }
    }
}

// A handler may take rows or columns away, or load the grid afresh, while an input moves the
// current cell: the cell stays inside the grid, and what is typed next lands inside it.
TEST_F(VezGridFreedByEventTest, EachEventOfAnInputMayShrinkOrRefillTheGrid)
{
    struct TReshape {
        const char* Name;
        std::function<void(TProbeGrid&)> Run;
    };
    const TReshape Reshapes[] = {
        {"rows cut to 4", [](TProbeGrid& G) { G.SetRowCount(4); }},
        {"columns cut to 3", [](TProbeGrid& G) { G.SetColCount(3); }},
        {"refilled", [](TProbeGrid& G) {
             G.SetRowCount(4);
             G.SetRowCount(GridRows);
         }},
    };
    const std::vector<TOwnerEvent> Events = OwnerEvents();
    for (const TInput& Input : Inputs()) {
        // A handler the input never reaches changes nothing.
        const std::set<std::string> Heard = Reached(*this, Input, TStart::OnTheGrid);
        for (const TOwnerEvent& Event : Events) {
            if (!Heard.contains(Event.Name))
                continue;
            for (const TReshape& Reshape : Reshapes) {
                SCOPED_TRACE(Input.Name + ", " + Reshape.Name + " by " + Event.Name);
                const plat::testing::TFreedMemoryQuarantine Held;
                std::size_t BoxesBefore = 0;
                RunInput(*this, Input, TStart::OnTheGrid, [&] {
                    Event.Install(*this, [this, &Reshape] { Reshape.Run(*grid); });
                    BoxesBefore = ui.ErrorBoxes().size();
                });
                ASSERT_NE(grid, nullptr);
                const auto Inside = [this](int ACol, int ARow) {
                    return ACol >= 0 && ARow >= 0 && ACol < grid->GetColCount() && ARow < grid->GetRowCount();
                };
                EXPECT_TRUE(Inside(grid->GetCol(), grid->GetRow()))
                    << "current " << CellName(grid->GetCol(), grid->GetRow()) << " of " << grid->GetColCount()
                    << " x " << grid->GetRowCount();
                // A box would take the keys typed next.
                EXPECT_EQ(ui.ErrorBoxes().size(), BoxesBefore) << ::testing::PrintToString(ui.ErrorBoxes());
                std::vector<std::string> Outside;
                grid->OnWrite = [&](int ACol, int ARow) {
                    if (!Inside(ACol, ARow))
                        Outside.push_back(CellName(ACol, ARow));
                };
                // The handler stays: the keys below may reach its event again.
                Editing();
                ui.Simulator().TypeText("x");
                Key(plat::VK_RETURN);
                EXPECT_TRUE(Outside.empty()) << "written outside the grid: " << ::testing::PrintToString(Outside);
                Settle();
                FreeGrid();
            }
        }
    }
}

// The events of the grid's header that fall outside the rule: questions the grid asks while it
// paints, reads, measures, prints or recalculates, and the notices of windows it makes. The guide
// names each of them.
const std::set<std::string> Questions{
    "OnAnchorHint", "OnCanEditCell", "OnCanShowFixedDropDown", "OnCellBalloon", "OnColumnCalc",
    "OnCreatedFloatingFooter", "OnCreatedSearchFooter", "OnCustomCellBkgDraw", "OnCustomCellDraw",
    "OnCustomCellSize", "OnCustomCompare", "OnCustomStrToDate", "OnFileProgress", "OnFitToPage",
    "OnFooterCalc", "OnFooterPaint", "OnGetAlignment", "OnGetCellBorder", "OnGetCellBorderProp",
    "OnGetCellColor", "OnGetCellCursor", "OnGetCellGradient", "OnGetCellPrintBorder", "OnGetCellPrintColor",
    "OnGetCheckFalse", "OnGetCheckTrue", "OnGetColumnFilter", "OnGetEditorProp", "OnGetEditorPropInt",
    "OnGetEditorType", "OnGetFloatFormat", "OnGetFormat", "OnGetWordWrap", "OnGridHint", "OnGridWideHint",
    "OnGroupCalc", "OnHasComboBox", "OnHasSpinEdit", "OnIsFixedCell", "OnIsPasswordCell", "OnLoadCell",
    "OnOfficeHint", "OnPainted", "OnPrintCancel", "OnPrintGetPageNum", "OnPrintNewPage", "OnPrintPage",
    "OnPrintPageDone", "OnPrintSetColumnWidth", "OnPrintSetRowHeight", "OnPrintStart", "OnRawCompare",
    "OnSaveCell", "OnScrollHint",
};

std::string ReadFile(const std::string& APath)
{
    std::ifstream In(APath);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

// Every event the grid's header declares (a member named On... of a handler type) is in the table
// or one of the questions, and the guide names each question; every event of the header in the
// table is reached by one of its inputs at least (a few the grid inherits, such as OnDblClick, it
// never fires).
TEST(VezGridFreedByEventTable, HoldsEveryEventOfTheGridsHeader)
{
    const std::string Header = ReadFile(SKELDA_GRID_HEADER);
    ASSERT_FALSE(Header.empty()) << SKELDA_GRID_HEADER;
    std::set<std::string> Declared;
    const std::regex Member(R"(\n    [A-Za-z_:<>, ]+ (On[A-Z]\w*);)");
    for (auto It = std::sregex_iterator(Header.begin(), Header.end(), Member); It != std::sregex_iterator(); ++It)
        Declared.insert((*It)[1]);
    EXPECT_GT(Declared.size(), 100u);
    std::set<std::string> InTable;
    for (const TOwnerEvent& Event : OwnerEvents())
        InTable.insert(Event.Name);
    std::vector<std::string> LeftOut;
    for (const std::string& Name : Declared)
        if (!InTable.contains(Name) && !Questions.contains(Name))
            LeftOut.push_back(Name);
    EXPECT_TRUE(LeftOut.empty()) << "events the table leaves out: " << ::testing::PrintToString(LeftOut);

    const std::string Guide = ReadFile(SKELDA_STRING_GRID_GUIDE);
    const std::size_t Section = Guide.find("## Handlers that close the window");
    ASSERT_NE(Section, std::string::npos);
    std::vector<std::string> Unnamed;
    for (const std::string& Name : Questions)
        if (!std::regex_search(Guide.substr(Section), std::regex("`" + Name + "`")))
            Unnamed.push_back(Name);
    EXPECT_TRUE(Unnamed.empty()) << "questions the guide does not name: " << ::testing::PrintToString(Unnamed);

    // The in-cell scroll bar never shows here: its line step reaches OnScrollCell only from code.
    // No input found leaves the edit of a packed wide text without the editor's focus.
    std::set<std::string> Reachable{"OnScrollCell", "OnCellValidateWide"};
    for (const TInput& Input : Inputs())
        Reachable.insert(Input.Fires.begin(), Input.Fires.end());
    std::vector<std::string> Unreached;
    for (const std::string& Name : Declared)
        if (InTable.contains(Name) && !Reachable.contains(Name))
            Unreached.push_back(Name);
    EXPECT_TRUE(Unreached.empty()) << "events no input must reach: " << ::testing::PrintToString(Unreached);
}

// OnRowChanged tells of a row that changed: never of a move that kept the row, nor of one the
// owner refused.
TEST_F(VezGridFreedByEventTest, OnRowChangedTellsOnlyOfAChangedRow)
{
    for (const TInput& Input : Inputs()) {
        SCOPED_TRACE(Input.Name);
        MakeGrid();
        Input.Prepare(*this);
        std::vector<std::string> Reports;
        grid->OnRowChanged = [&](plat::TObject*, int OldRow, int NewRow) {
            if (OldRow == NewRow)
                Reports.push_back(std::to_string(OldRow) + "->" + std::to_string(NewRow));
        };
        Input.Act(*this);
        EXPECT_TRUE(Reports.empty()) << ::testing::PrintToString(Reports);
        Settle();
        FreeGrid();
    }
}

// A handler of a moved event may free the grid: the move's work after the event stops there,
// whether code or the user moved the line, and with a synchronised grid to follow.
TEST_F(VezGridFreedByEventTest, AMovedEventMayFreeTheGrid)
{
    struct TCase {
        const char* Name;
        void (*Run)(VezGridFreedByEventTest&);
    };
    const TCase Cases[] = {
        {"OnRowMoved", [](VezGridFreedByEventTest& F) {
             F.FreeOn(F.grid->OnRowMoved);
             F.grid->MoveRow(2, 5);
         }},
        {"OnColumnMoved", [](VezGridFreedByEventTest& F) {
             F.FreeOn(F.grid->OnColumnMoved);
             F.grid->MoveColumn(2, 5);
         }},
    };
    for (const TCase& Case : Cases) {
        MakeGrid();
        Case.Run(*this);
        EXPECT_EQ(grid, nullptr) << Case.Name;
        delete std::exchange(grid, nullptr);
    }
}

}  // namespace
}  // namespace skelda::grid::testing
