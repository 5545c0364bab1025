/*
 * Presents a list control's items to a Qt view as a flat list model. It keeps its own count of
 * rows already announced, because the items change before the model hears of the change. Lines
 * added at the end are only counted as pending and announced together by Settle, either from a
 * queued call or before any other change is announced. Other inserts and deletes settle first,
 * then announce themselves one row at a time. A reset drops the pending count and takes the items'
 * count afresh.
 */
#include "platform/controls/standard/TListBoxModel.h"

#include "platform/controls/standard/TListControlItems.h"
#include "platform/graphics/QtConversions.h"

namespace plat {

TListBoxModel::TListBoxModel(QObject* Parent, const TListControlItems& Items)
    : QAbstractListModel(Parent), FItems(Items), FRowCount(Items.Count())
{
}

int TListBoxModel::rowCount(const QModelIndex& Parent) const
{
    // Only the root has rows; a valid parent index has none, as a flat list requires.
    return Parent.isValid() ? 0 : FRowCount;
}

QVariant TListBoxModel::data(const QModelIndex& Index, int Role) const
{
    // After the items lose a line and before LineDeleted runs, the view may still ask for a row
    // past the items' end; it gets an empty value.
    if (Role != Qt::DisplayRole || !Index.isValid() || Index.row() >= FItems.Count())
        return {};
    return ToQString(FItems.GetStrings(Index.row()));
}

void TListBoxModel::LineInserted(int Index)
{
    // An insert one past every announced and pending row is an append; e.g. with 5 rows and 2
    // pending, index 7 raises the pending count to 3.
    if (Index == FRowCount + FPendingCount) {
        // Only the first pending line queues a Settle; later ones are announced by that same call.
        if (FPendingCount++ == 0)
            QMetaObject::invokeMethod(this, [this] { Settle(); }, Qt::QueuedConnection);
        return;
    }
    // Pending lines are announced first, so the row number of this insert matches what the view
    // has been told.
    Settle();
    beginInsertRows(QModelIndex(), Index, Index);
    ++FRowCount;
    endInsertRows();
}

void TListBoxModel::LineDeleted(int Index)
{
    Settle();
    beginRemoveRows(QModelIndex(), Index, Index);
    --FRowCount;
    endRemoveRows();
}

void TListBoxModel::LineChanged(int Index)
{
    // A line not yet announced is read afresh when it is.
    if (Index >= FRowCount)
        return;
    const QModelIndex changed = index(Index);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
}

void TListBoxModel::LinesReset()
{
    beginResetModel();
    FRowCount = FItems.Count();
    FPendingCount = 0;
    endResetModel();
}

void TListBoxModel::Settle()
{
    if (FPendingCount == 0)
        return;
    beginInsertRows(QModelIndex(), FRowCount, FRowCount + FPendingCount - 1);
    FRowCount += FPendingCount;
    FPendingCount = 0;
    endInsertRows();
}

}  // namespace plat
