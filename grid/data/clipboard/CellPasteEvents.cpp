/*
 * Runs the owner's paste events around one cell's paste: AskBeforePaste lets the before handler
 * change or refuse the value, PasteAsked stores the allowed value through PasteCellText, then
 * TellAfterPaste reports it. A packed wide text goes to the wide events unpacked and is packed
 * again. A false from any host call means the grid was freed, so Freed is returned at once.
 */
#include "grid/data/clipboard/CellPasteEvents.h"

#include "grid/data/clipboard/TClipboardHost.h"
#include "foundation/text/TextKinds.h"

namespace skelda::grid {

using namespace foundation;

TCellPasted AskBeforePaste(TClipboardHost& Host, TShownCol ACol, TShownRow ARow, std::string& Value)
{
    bool Allow = true;
    if (IsPackedWideText(Value)) {
        std::u16string Wide = UnpackWideText(Value);
        // A freed grid wins over Allow: the value is not packed back and Allow is not read.
        if (!Host.BeforePasteWideCell(ACol, ARow, Wide, Allow))
            return TCellPasted::Freed;
        Value = PackWideText(Wide);
    } else if (!Host.BeforePasteCell(ACol, ARow, Value, Allow)) {
        return TCellPasted::Freed;
    }
    return Allow ? TCellPasted::Taken : TCellPasted::Refused;
}

bool TellAfterPaste(TClipboardHost& Host, TShownCol ACol, TShownRow ARow, const std::string& Value)
{
    if (IsPackedWideText(Value))
        return Host.AfterPasteWideCell(ACol, ARow, UnpackWideText(Value));
    return Host.AfterPasteCell(ACol, ARow, Value);
}

TCellPasted PasteAsked(TClipboardHost& Host, TShownCol ACol, TShownRow ARow, std::string Value)
{
    const TCellPasted Asked = AskBeforePaste(Host, ACol, ARow, Value);
    if (Asked != TCellPasted::Taken)
        return Asked;
    // The || stops at the first false, so a grid freed by PasteCellText is never asked to run the
    // after event.
    if (!Host.PasteCellText(ACol, ARow, Value) || !TellAfterPaste(Host, ACol, ARow, Value))
        return TCellPasted::Freed;
    return TCellPasted::Taken;
}

}  // namespace skelda::grid
