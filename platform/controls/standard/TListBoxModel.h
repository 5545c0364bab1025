#pragma once

// Layer-internal: the list box's lines as Qt's item model. Include only in .cpp files of the
// layer: it brings in Qt's headers.

#include <QAbstractListModel>

namespace plat {

class TListControlItems;

// Qt's view of a list box's lines. The view asks for a line's text only while it paints it, so
// a line costs no object of its own, however many there are. The items change first and the
// model announces each change afterwards, so it counts the rows it has announced itself.
// Lines added at the end are announced together by Settle (announcing each one costs the view
// more than the line does): the list box settles before it asks the view anything and before
// every message, and the model settles by itself once the events run. Until then the view
// shows the lines before them, which stay where they are.
class TListBoxModel : public QAbstractListModel {
public:
    TListBoxModel(QObject* Parent, const TListControlItems& Items);

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;

    void LineInserted(int Index);
    void LineDeleted(int Index);
    void LineChanged(int Index);
    // Every line may have changed (cleared, sorted).
    void LinesReset();
    // Announces the lines added at the end since the last time.
    void Settle();

private:
    const TListControlItems& FItems;
    int FRowCount;
    // Lines added at the end and not yet announced.
    int FPendingCount = 0;
};

}  // namespace plat
