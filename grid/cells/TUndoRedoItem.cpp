/*
 * Copies every field from another undo item, so a copied collection keeps both changes and
 * sequence markers; any other source goes to the collection item's own Assign.
 */
#include "grid/cells/TUndoRedoItem.h"

namespace skelda::grid {

void TUndoRedoItem::Assign(const plat::TPersistent& Source)
{
    const auto* Src = dynamic_cast<const TUndoRedoItem*>(&Source);
    if (!Src) {
        plat::TCollectionItem::Assign(Source);
        return;
    }
    Row = Src->Row;
    Col = Src->Col;
    Value = Src->Value;
    OrigValue = Src->OrigValue;
    CheckState = Src->CheckState;
    SequenceStart = Src->SequenceStart;
    SequenceStop = Src->SequenceStop;
}

}  // namespace skelda::grid
