/*
 * Fills one text per column for a file row: shown rows take the grid's save texts, hidden rows
 * take the texts the grid keeps.
 */
#include "grid/data/delimited/FileRowTexts.h"

#include "grid/data/delimited/TDelimitedHost.h"

namespace skelda::grid {

void SaveFileRowCells(TDelimitedHost& AHost, const TFileRows::TRow& ARow, std::span<const TRealCol> ACols,
                      std::span<std::string> Texts)
{
    if (!ARow.Hidden) {
        AHost.ExportNotification(esExportNextRow, ARow.Shown.Index());
        AHost.SaveRowCells(ACols, ARow.Shown, Texts);
        return;
    }
    for (std::size_t I = 0; I < ACols.size(); ++I)
        Texts[I] = AHost.HiddenRowSaveText(ACols[I], ARow.Real);
}

}  // namespace skelda::grid
