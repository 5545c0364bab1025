#include "platform/controls/standard/TCheckListBox.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace plat {

namespace {

constexpr int kBoxMarginPx = 2;

QStyle* StyleOf(const QWidget* View)
{
    return View ? View->style() : QApplication::style();
}

// The room in front of each line: the style's check box with a margin on either side.
int BoxRoomPx(const QWidget* View)
{
    return StyleOf(View)->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, View) + 2 * kBoxMarginPx;
}

// Paints each line's check box in the room in front of the line and the line itself, through
// the list box's own delegate, in the rest.
class TCheckBoxDelegate : public QStyledItemDelegate {
public:
    TCheckBoxDelegate(const TCheckListBox& List, QAbstractItemDelegate* Lines, QObject* Parent)
        : QStyledItemDelegate(Parent), FList(List), FLines(Lines)
    {
        FLines->setParent(this);
    }

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const QWidget* view = Option.widget;
        const int roomPx = BoxRoomPx(view);
        QStyle* style = StyleOf(view);
        const int sizePx = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, view);
        QStyleOptionViewItem box(Option);
        box.rect = QRect(Option.rect.left() + kBoxMarginPx, Option.rect.top() + (Option.rect.height() - sizePx) / 2,
                         roomPx - 2 * kBoxMarginPx, sizePx);
        box.state = (Option.state & QStyle::State_Enabled) |
                    (FList.GetChecked(Index.row()) ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, Painter, view);
        QStyleOptionViewItem line(Option);
        line.rect.setLeft(Option.rect.left() + roomPx);
        FLines->paint(Painter, line, Index);
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const QWidget* view = Option.widget;
        const int roomPx = BoxRoomPx(view);
        // The lines measure themselves in what is left beside the box.
        QStyleOptionViewItem lineOption(Option);
        lineOption.rect.setWidth(std::max(Option.rect.width() - roomPx, 0));
        const QSize line = FLines->sizeHint(lineOption, Index);
        const int boxHeightPx = StyleOf(view)->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, view);
        return {line.width() + roomPx, std::max(line.height(), boxHeightPx)};
    }

private:
    const TCheckListBox& FList;
    QAbstractItemDelegate* FLines;
};

}  // namespace

bool TCheckListBox::GetChecked(int Index) const
{
    return Index >= 0 && Index < LineItems().Count() && LineItems().GetChecked(Index);
}

void TCheckListBox::SetChecked(int Index, bool Value)
{
    if (Index < 0 || Index >= LineItems().Count())
        return;
    LineItems().SetChecked(Index, Value);
    RepaintItem(Index);
}

QAbstractItemDelegate* TCheckListBox::WrapLineDelegate(QAbstractItemDelegate* Lines)
{
    return new TCheckBoxDelegate(*this, Lines, List());
}

int TCheckListBox::BoxAt(TPoint Pos) const
{
    const int index = ItemAtPos(Pos, true);
    if (index < 0)
        return -1;
    const TRect line = ItemRect(index);
    return Pos.X >= line.Left && Pos.X < line.Left + BoxRoomPx(List()) ? index : -1;
}

void TCheckListBox::ToggleByUser(int Index)
{
    SetChecked(Index, !GetChecked(Index));
    if (OnClickCheck)
        OnClickCheck(this);
}

void TCheckListBox::Dispatch(TMessage& Message)
{
    if (Message.Msg != WM_LBUTTONDOWN && Message.Msg != WM_LBUTTONDBLCLK) {
        TListBox::Dispatch(Message);
        return;
    }
    // The view chooses the pressed line only after the press has been dispatched; OnClickCheck
    // must already find its line current. A box pressed twice quickly toggles twice.
    const int box = BoxAt(TWMMouse(Message).Pos());
    if (box >= 0 && GetItemIndex() != box)
        SetItemIndex(box);
    const TControlRef<> alive(this);
    TListBox::Dispatch(Message);
    if (alive && box >= 0 && box < LineItems().Count())
        ToggleByUser(box);
}

void TCheckListBox::KeyPress(char32_t& Key)
{
    TListBox::KeyPress(Key);
    if (Key != U' ' || GetItemIndex() < 0)
        return;
    // Qt's list would take the space for a search of the lines.
    Key = 0;
    ToggleByUser(GetItemIndex());
}

}  // namespace plat
