#pragma once

#include "grid/data/clipboard/CellPasteEvents.h"
#include "grid/data/clipboard/PasteReach.h"
#include "grid/data/clipboard/TOwnCopy.h"
#include "grid/support/GridLines.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace skelda::grid {

class TClipboardHost;
struct TClipboardSettings;
struct TClipboardState;

// Pastes tab- and line-separated text (PastedText.h) into the grid's shown cells, its first field
// at (ACol, ARow).
//
// Each field lands on a cell the paste's reach stores into (PasteReach.h: for the clipboard an
// editable cell, any cell with AllowClipboardAlways; for a drop only one the user sees and edits,
// and none with a check box, which would take the text as its state)
// after the owner's OnClipboardBeforePasteCell allowed it (the wide events for a packed wide
// text), through the grid's PasteCellText, then OnClipboardAfterPasteCell. Fields outside the
// grid are dropped; the grid grows for them with AllowClipboardColGrow and AllowClipboardRowGrow,
// never past the delimited readers' caps (DelimitedLimits.h) nor over the row a fsFixedLastRow
// footer holds. With paInsert every line first opens a row of its own. The changes form one undo
// sequence; CellsPasted and CellsChanged report the cells that took a value.
//
// Nothing is pasted at a negative cell or in a grid that takes no edits (neither editing,
// AllowClipboardAlways nor RangeSelectAndEdit). Rows and Cols: the lines and the most fields of
// a line. Own, when given, holds cells of the grid's own copy by line and field: such a field
// stands for its cell as it is held there, not as its text reads.
class TTextPaste {
public:
    // The fields of the text, whether stored or not, and those a cell took. Not Alive when an
    // owner's handler freed the grid: the paste ended there, touching nothing of it.
    struct TPasted {
        int Fields = 0;
        int Stored = 0;
        bool Alive = true;
        // For a drop, the line and field of each field a cell took, which its source may give up.
        std::vector<std::pair<int, int>> StoredAt{};
    };

    TTextPaste(TClipboardHost& AHost, TClipboardState& AState) : FHost(AHost), FState(AState) {}

    TPasted PasteTextAt(TShownCol ACol, TShownRow ARow, int& Rows, int& Cols, std::string_view Text,
                        const TFieldCells* Own = nullptr, TPasteReach Reach = TPasteReach::Clipboard);

private:
    // The farthest column and row a field was stored at; none while none was.
    using TFarthest = std::optional<TShownCell>;
    // The last row a paste may write: the row a fixed-last-row footer holds is not the user's.
    TShownRow LastUsableRow(const TClipboardSettings& Settings) const;
    // Whether the grid lives after it: the owner hears of the rows added.
    [[nodiscard]] bool GrowRowsFor(TShownRow LastRow, const TClipboardSettings& Settings);
    TCellPasted StoreField(TShownCol ACol, TShownRow ARow, std::string Value, const TClipboardSettings& Settings,
                           TPasteReach Reach, TFarthest& Farthest);

    TClipboardHost& FHost;
    TClipboardState& FState;
};

}  // namespace skelda::grid
