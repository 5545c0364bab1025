/*
 * Reads a hidden row's stored text by its real row, empty when there are no strings for the row or
 * the column lies past them, then applies SavedTextOfKind with the grid's HTML and RTF save
 * settings.
 */
#include "grid/model/hosts/HiddenRowSaveText.h"

#include "grid/data/textformat/TCellExchange.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "platform/core/TStrings.h"

namespace skelda::grid {

std::string HiddenRowSaveText(const TVezEzuzorEvad& AGrid, TRealCol ACol, TRealRow ARow)
{
    const plat::TStrings* Cells = AGrid.GetHiddenRowStrings(ARow.Index());
    std::string Text = Cells && ACol.Index() < Cells->Count() ? Cells->GetStrings(ACol.Index()) : std::string();
    return SavedTextOfKind(std::move(Text), AGrid.GetSaveWithHTML(), AGrid.GetSaveWithRTF());
}

}  // namespace skelda::grid
