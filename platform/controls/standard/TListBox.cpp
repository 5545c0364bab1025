/*
 * Keeps a list box's lines in TListControlItems and shows them through a QListView whose
 * TListBoxModel reads them. While there is no window, the current line and the selection live in
 * FItemIndex and FSelected; CreateWnd hands them to the view and DestroyWnd takes them back. Item
 * changes arrive through the IListItemsView callbacks, which tell the model or else adjust the
 * stored state. FChangingByCode is raised around code's changes, so the selection signal sends
 * LBN_SELCHANGE only for the user's, and Dispatch turns that into OnClick. A press and release on
 * one unchanged line also clicks. Owner-drawn lines are painted through a delegate onto FCanvas.
 */
#include "platform/controls/standard/TListBox.h"

#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/controls/qt/NativeWidgetSupport.h"
#include "platform/controls/standard/TListBoxModel.h"
#include "platform/controls/standard/TOwnerDrawDelegate.h"
#include "platform/core/Exception.h"
#include "platform/core/ScopedRestore.h"
#include "platform/graphics/TCanvas.h"

#include <QListView>
#include <QStyledItemDelegate>

#include <algorithm>

namespace plat {

TListBox::TListBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(*this), FCanvas(std::make_unique<TControlCanvas>())
{
    // The generic click events are taken out of the control style because OnClick comes from the
    // selection notification and from the press and release check in Dispatch. The list starts at
    // 121 by 97.
    SetControlStyle(GetControlStyle() - TControlStyle{csClickEvents});
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
}

TListBox::~TListBox() = default;

TStrings& TListBox::Items()
{
    return FItems;
}

TCanvas& TListBox::Canvas()
{
    return *FCanvas;
}

QListView* TListBox::List() const
{
    return HandleAllocated() ? static_cast<QListView*>(Host()->Widget()) : nullptr;
}

TListBoxModel* TListBox::Model() const
{
    const QListView* list = List();
    return list ? static_cast<TListBoxModel*>(list->model()) : nullptr;
}

QListView* TListBox::SettledList() const
{
    if (TListBoxModel* model = Model())
        model->Settle();
    return List();
}

TWindowHost* TListBox::CreateHost(const TCreateParams&)
{
    auto* host = new THostWidget<QListView>(this);
    // Mouse events reach the viewport rather than the list view itself, so they are routed to the
    // control as well.
    host->RouteEventsOf(host->viewport());
    return host;
}

void TListBox::CreateParams(TCreateParams& Params) const
{
    TWinControl::CreateParams(Params);
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TListBox::CreateWnd()
{
    TWinControl::CreateWnd();
    QListView* list = List();
    ReserveFrame(list, NonClientInsets());
    list->setFocusPolicy(Qt::StrongFocus);
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The model reads lines from FItems as the view asks for them; the list becomes its parent.
    auto* model = new TListBoxModel(list, FItems);
    list->setModel(model);
    // Clearing the recorded style makes ApplyStyle install a delegate on the new view even when
    // Style has not changed.
    FDelegateStyle.reset();
    ApplyStyle();
    UpdateNativeColors();
    {
        // The stored selection is copied back quietly, so no LBN_SELCHANGE is sent. FSelected may
        // be shorter than the items, and lines past its end stay unselected.
        const TScopedRestore quiet(FChangingByCode, true);
        QItemSelectionModel* selection = list->selectionModel();
        for (int i = 0; i < FItems.Count(); ++i)
            if (i < static_cast<int>(FSelected.size()) && FSelected[static_cast<std::size_t>(i)])
                selection->select(model->index(i), QItemSelectionModel::Select);
    }
    SetItemIndex(FItemIndex);
    // Only the user's selection changes get past the FChangingByCode check. FChangedSincePress
    // tells the mouse-up handler that this press already changed the selection, so OnClick is not
    // run twice.
    OnNativeSignal(Host(), list->selectionModel(), &QItemSelectionModel::selectionChanged, [](TWinControl& control) {
        auto& self = static_cast<TListBox&>(control);
        if (self.FChangingByCode)
            return;
        self.FChangedSincePress = true;
        SendCommand(control, LBN_SELCHANGE);
    });
}

void TListBox::DestroyWnd()
{
    if (QListView* list = List()) {
        FItemIndex = list->currentIndex().row();
        // FSelected is sized to the items first, so each row the view reports as selected has a
        // slot.
        FSelected.assign(static_cast<std::size_t>(FItems.Count()), false);
        for (const QModelIndex& selected : list->selectionModel()->selectedIndexes())
            FSelected[static_cast<std::size_t>(selected.row())] = true;
    }
    TWinControl::DestroyWnd();
}

void TListBox::ApplyStyle()
{
    QListView* list = List();
    if (!list)
        return;
    // The selection mode follows MultiSelect on every call, but the delegate is replaced only when
    // Style differs from the one installed.
    list->setSelectionMode(FMultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    if (FDelegateStyle == FStyle)
        return;
    QAbstractItemDelegate* lines = nullptr;
    if (FStyle == lbOwnerDrawFixed)
        lines = new TOwnerDrawDelegate(
            list,
            [this](QPainter& painter, TSize size, int index, const TRect& rect, TOwnerDrawState state) {
                PaintItem(painter, size, index, rect, state);
            },
            [this] { return FItemHeight; });
    else
        lines = new QStyledItemDelegate(list);
    QAbstractItemDelegate* previous = list->itemDelegate();
    list->setItemDelegate(WrapLineDelegate(lines));
    FDelegateStyle = FStyle;
    // deleteLater leaves the old delegate's deletion to the event loop instead of deleting it at
    // once.
    if (previous)
        previous->deleteLater();
}

void TListBox::UpdateNativeColors()
{
    if (QListView* list = List())
        ApplyNativeColors(list, GetColor(), Font().GetColor(), QPalette::Base);
}

void TListBox::ItemInserted(int Index)
{
    if (TListBoxModel* model = Model()) {
        const TScopedRestore quiet(FChangingByCode, true);
        model->LineInserted(Index);
        return;
    }
    if (FItemIndex >= Index)
        ++FItemIndex;
    if (static_cast<int>(FSelected.size()) >= Index)
        FSelected.insert(FSelected.begin() + Index, false);
}

void TListBox::ItemDeleted(int Index)
{
    // The list is settled first, so the view holds every pending line and Index names the same row
    // in the view as in the items.
    if (QListView* list = SettledList()) {
        const TScopedRestore quiet(FChangingByCode, true);
        QItemSelectionModel* selection = list->selectionModel();
        // The view would make the next line current; the current line goes with its line.
        if (selection->currentIndex().row() == Index)
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        Model()->LineDeleted(Index);
        return;
    }
    if (FItemIndex == Index)
        FItemIndex = -1;
    else if (FItemIndex > Index)
        --FItemIndex;
    if (Index < static_cast<int>(FSelected.size()))
        FSelected.erase(FSelected.begin() + Index);
}

void TListBox::ItemChanged(int Index)
{
    RepaintItem(Index);
}

void TListBox::RepaintItem(int Index)
{
    // Indexes outside the lines, or a missing window, are ignored.
    if (TListBoxModel* model = Model(); model && Index >= 0 && Index < FItems.Count())
        model->LineChanged(Index);
}

void TListBox::ItemsReset()
{
    if (TListBoxModel* model = Model()) {
        const TScopedRestore quiet(FChangingByCode, true);
        model->LinesReset();
        return;
    }
    // A reset without a window drops the current line and the whole selection.
    FItemIndex = -1;
    FSelected.clear();
}

int TListBox::GetItemIndex() const
{
    // The list is settled first, so lines added but not yet passed to the view still count.
    if (const QListView* list = SettledList())
        return list->currentIndex().row();
    return FItemIndex;
}

void TListBox::SetItemIndex(int Value)
{
    // Values outside the lines, such as 7 with 5 lines or -3, become -1.
    const int index = Value >= 0 && Value < FItems.Count() ? Value : -1;
    QListView* list = SettledList();
    if (!list) {
        FItemIndex = index;
        // Only in single selection does the stored selection follow the current line; with
        // MultiSelect it is left alone.
        if (!FMultiSelect) {
            FSelected.assign(static_cast<std::size_t>(FItems.Count()), false);
            if (index >= 0)
                FSelected[static_cast<std::size_t>(index)] = true;
        }
        return;
    }
    const TScopedRestore quiet(FChangingByCode, true);
    const QModelIndex current = index >= 0 ? list->model()->index(index, 0) : QModelIndex();
    // A single choice is the selection; several stay as they are.
    list->selectionModel()->setCurrentIndex(
        current, FMultiSelect ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
    // Also while the list is hidden, so that it shows its current line when it appears.
    if (current.isValid())
        list->scrollTo(current);
}

void TListBox::SetMultiSelect(bool Value)
{
    FMultiSelect = Value;
    ApplyStyle();
}

bool TListBox::GetSelected(int Index) const
{
    // The range check comes first, so a bad index throws whether or not there is a window. The
    // stored vector may be shorter than the items, and missing slots count as unselected.
    if (Index < 0 || Index >= FItems.Count())
        throw EListError("List index out of bounds (%d)", {Index});
    if (const QListView* list = SettledList())
        return list->selectionModel()->isSelected(list->model()->index(Index, 0));
    return Index < static_cast<int>(FSelected.size()) && FSelected[static_cast<std::size_t>(Index)];
}

void TListBox::SetSelected(int Index, bool Value)
{
    if (Index < 0 || Index >= FItems.Count())
        throw EListError("List index out of bounds (%d)", {Index});
    if (QListView* list = SettledList()) {
        // In single selection, selecting a line makes it current through SetItemIndex. Deselecting
        // clears only that line's selection in either mode.
        if (!FMultiSelect && Value) {
            SetItemIndex(Index);
            return;
        }
        const TScopedRestore quiet(FChangingByCode, true);
        list->selectionModel()->select(list->model()->index(Index, 0),
                                       Value ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
        return;
    }
    if (!FMultiSelect && Value) {
        SetItemIndex(Index);
        return;
    }
    // resize pads with false so that Index has a slot.
    FSelected.resize(static_cast<std::size_t>(FItems.Count()), false);
    FSelected[static_cast<std::size_t>(Index)] = Value;
}

int TListBox::SelCount() const
{
    if (const QListView* list = SettledList())
        return static_cast<int>(list->selectionModel()->selectedRows().size());
    return static_cast<int>(std::count(FSelected.begin(), FSelected.end(), true));
}

void TListBox::SetStyle(TListBoxStyle Value)
{
    FStyle = Value;
    ApplyStyle();
}

void TListBox::SetItemHeight(int Value)
{
    // Heights below 1 become 1. doItemsLayout makes the view measure its lines again, since it
    // treats every line as the same size.
    FItemHeight = std::max(Value, 1);
    if (QListView* list = List())
        list->doItemsLayout();
}

void TListBox::DefaultHandler(TMessage& Message)
{
    // A press below the last line leaves the choice as it is.
    if ((Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK) && RowAt(TWMMouse(Message).Pos()) < 0)
        return;
    TWinControl::DefaultHandler(Message);
}

int TListBox::RowAt(TPoint ClientPos) const
{
    const QListView* list = SettledList();
    if (!list)
        return -1;
    // The view lays its lines out only once the events run; asking for a line's rectangle
    // lays out what changed since, so that a line is found where it is now.
    if (FItems.Count() > 0)
        list->visualRect(list->model()->index(0, 0));
    // ClientPos plus the client offset gives a point in the list widget, which is then mapped into
    // the viewport, where indexAt works. A point below the last line gives row -1.
    const TPoint offset = WidgetClientOffset();
    const QPoint inViewport = list->viewport()->mapFrom(list, QPoint(ClientPos.X + offset.X, ClientPos.Y + offset.Y));
    return list->indexAt(inViewport).row();
}

TRect TListBox::ItemRect(int Index) const
{
    const QListView* list = SettledList();
    if (!list || Index < 0 || Index >= FItems.Count())
        return {};
    // This reverses RowAt's mapping: viewport to widget, then minus the client offset.
    const QRect inViewport = list->visualRect(list->model()->index(Index, 0));
    const QPoint topLeft = list->viewport()->mapTo(list, inViewport.topLeft());
    const TPoint offset = WidgetClientOffset();
    return Bounds(topLeft.x() - offset.X, topLeft.y() - offset.Y, inViewport.width(), inViewport.height());
}

int TListBox::ItemAtPos(TPoint Pos, bool Existing) const
{
    const int row = RowAt(Pos);
    if (row >= 0)
        return row;
    // With 5 lines and the point below them: -1 when Existing, else 5.
    return Existing ? -1 : FItems.Count();
}

void TListBox::PaintItem(QPainter& Painter, TSize DeviceSize, int Index, const TRect& Rect, TOwnerDrawState State)
{
    // The canvas is prepared afresh for each line: the control's font, a solid brush, and the
    // highlight colours for a selected line. The focus rectangle is drawn after DrawItem, on top
    // of what it painted.
    Guarded(this, [&] {
        TCanvasAttachment attachment(*FCanvas, TPaintContext{&Painter, DeviceSize, {}, Rect});
        FCanvas->Font().Assign(Font());
        FCanvas->Brush().SetStyle(bsSolid);
        if (State.Contains(odSelected)) {
            FCanvas->Brush().SetColor(clHighlight);
            FCanvas->Font().SetColor(clHighlightText);
        } else {
            FCanvas->Brush().SetColor(GetColor());
        }
        DrawItem(Index, Rect, State);
        if (State.Contains(odFocused))
            FCanvas->DrawFocusRect(Rect);
    });
}

void TListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State)
{
    if (OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    // Without OnDrawItem, the line is filled with the brush and its text is written 2 pixels in
    // from the left.
    FCanvas->FillRect(Rect);
    FCanvas->TextOut(Rect.Left + 2, Rect.Top, FItems.GetStrings(Index));
}

void TListBox::Dispatch(TMessage& Message)
{
    // Whatever the message, the view it reaches shows every line.
    if (TListBoxModel* model = Model())
        model->Settle();
    switch (Message.Msg) {
    case CN_COMMAND:
        if (TWMCommand(Message).NotifyCode() == LBN_SELCHANGE) {
            Click();
            return;
        }
        break;
    case WM_GETDLGCODE:
        // Asking for arrows and characters keeps dialog navigation from taking them away from the
        // list.
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    case WM_LBUTTONDOWN:
        // Records the row under the press and clears the flag for the check on release.
        FPressedRow = RowAt(TWMMouse(Message).Pos());
        FChangedSincePress = false;
        break;
    case WM_LBUTTONDBLCLK: {
        // OnClick comes from the list's notifications, so the generic double click stays off;
        // the list reports a double click on a line itself.
        FPressedRow = RowAt(TWMMouse(Message).Pos());
        FChangedSincePress = false;
        // A handler may destroy the list during dispatch, so the list is checked as alive before
        // running DblClick.
        const TControlRef<> alive(this);
        TWinControl::Dispatch(Message);
        if (alive && FPressedRow >= 0)
            DblClick();
        return;
    }
    case WM_LBUTTONUP: {
        // A release runs Click only when the press and release hit the same line and the selection
        // did not change in between, as when the current line is clicked again; a changed
        // selection has already clicked through LBN_SELCHANGE.
        const int pressed = FPressedRow;
        FPressedRow = -1;
        const TControlRef<> alive(this);
        TWinControl::Dispatch(Message);
        if (alive && pressed >= 0 && !FChangedSincePress && RowAt(TWMMouse(Message).Pos()) == pressed)
            Click();
        return;
    }
    default:
        break;
    }
    TWinControl::Dispatch(Message);
}

}  // namespace plat
