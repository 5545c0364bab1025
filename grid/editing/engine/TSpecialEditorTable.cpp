/*
 * Keeps at most one row per editor kind, indexed by kind; Find answers nullptr for kinds out of
 * range, unregistered or unavailable.
 */
#include "grid/editing/engine/TSpecialEditorTable.h"

#include <utility>

namespace skelda::grid {

void TSpecialEditorTable::Register(TEditorType Kind, TSpecialEditorRow Row)
{
    FRows.at(Kind) = std::move(Row);
}

const TSpecialEditorRow* TSpecialEditorTable::Find(TEditorType Kind) const
{
    if (Kind >= FRows.size() || !FRows[Kind] || (FRows[Kind]->Available && !FRows[Kind]->Available()))
        return nullptr;
    return &*FRows[Kind];
}

}  // namespace skelda::grid
