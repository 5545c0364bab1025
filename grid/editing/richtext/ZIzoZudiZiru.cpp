#include "grid/editing/richtext/ZIzoZudiZiru.h"

#include "grid/cells/EditedCell.h"
#include "grid/editing/richtext/TRichEditHost.h"
#include "grid/editing/richtext/TRichTextCells.h"
#include "foundation/text/TRtfReader.h"
#include "platform/controls/core/VirtualKeys.h"

namespace skelda::grid {

using namespace foundation;

namespace {

// As far as rich text written by the grid raises and lowers (\super, \sub).
constexpr int kScriptOffsetTwips = TRtfReader::kScriptOffsetTwips;

}  // namespace

ZIzoZudiZiru::ZIzoZudiZiru(plat::TComponent* AOwner) : plat::TRichEdit(AOwner) {}

void ZIzoZudiZiru::SetSelOffset(int OffsetTwips)
{
    plat::TCharFormat format;
    format.Mask = plat::CFM_OFFSET;
    format.OffsetTwips = OffsetTwips;
    Perform(plat::EM_SETCHARFORMAT, plat::SCF_SELECTION, reinterpret_cast<plat::LPARAM>(&format));
}

bool ZIzoZudiZiru::IsSelOffset(int OffsetTwips)
{
    plat::TCharFormat format;
    Perform(plat::EM_GETCHARFORMAT, plat::SCF_SELECTION, reinterpret_cast<plat::LPARAM>(&format));
    return (format.Mask & plat::CFM_OFFSET) && format.OffsetTwips == OffsetTwips;
}

void ZIzoZudiZiru::SelSubscript()
{
    SetSelOffset(-kScriptOffsetTwips);
}

void ZIzoZudiZiru::SelSuperscript()
{
    SetSelOffset(kScriptOffsetTwips);
}

void ZIzoZudiZiru::SelNormal()
{
    SetSelOffset(0);
}

bool ZIzoZudiZiru::IsSelSubscript()
{
    return IsSelOffset(-kScriptOffsetTwips);
}

bool ZIzoZudiZiru::IsSelSuperscript()
{
    return IsSelOffset(kScriptOffsetTwips);
}

bool ZIzoZudiZiru::IsSelNormal()
{
    return IsSelOffset(0);
}

void ZIzoZudiZiru::ReCreate()
{
    RecreateWnd();
}

bool ZIzoZudiZiru::GrowRow(int RequestedHeightPx)
{
    if (!FHost || FLocked || FHost->InplaceRichEdit() != this || !FHost->SizeWhileTypingHeight())
        return true;
    const TShownRow row = FHost->CurrentRow();
    // Five pixels of slack before the row grows, and never past the grid's bottom.
    if (FHost->RowHeight(row) >= RequestedHeightPx + 5 ||
        FHost->CellRect(FHost->CurrentCol(), row).Top + RequestedHeightPx + 5 > FHost->ClientHeight())
        return true;
    SetHeight(RequestedHeightPx + 9);
    FHost->SetRowHeight(row, RequestedHeightPx + 10);
    return FHost->FireEndRowSize(row);
}

void ZIzoZudiZiru::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    if (FHost && Key == plat::VK_ESCAPE && FHost->InplaceRichEdit() == this) {
        Key = 0;
        // The cell's text comes back into the editor, so that ending the edit writes nothing.
        const TStoredCell Edited = EditedCell(*FHost, FHost->CurrentCol(), FHost->CurrentRow());
        TRichTextCells(*FHost).CellToRich(Edited.Col, Edited.Row, *this);
        if (!alive)
            return;
        FHost->CancelEdit();
        if (FHost->CloseInplaceEdit() && alive)
            FHost->FocusGrid();
        return;
    }
    plat::TRichEdit::KeyDown(Key, Shift);
    if (!alive || !FHost || (Key != plat::VK_UP && Key != plat::VK_DOWN))
        return;
    // A cell of one line has no line above or below to go to: the grid moves instead.
    if (FHost->WordWrap() || FHost->Multilinecells())
        return;
    FHost->FocusGrid();
    if (alive)
        (void)FHost->GridKeyDown(Key, Shift);
}

void ZIzoZudiZiru::Dispatch(plat::TMessage& Message)
{
    switch (Message.Msg) {
    case plat::CN_NOTIFY: {
        const plat::TNMHdr* header = plat::TWMNotify(Message).Header();
        if (header->Code != plat::EN_REQUESTRESIZE || ComponentState().Contains(plat::csDesigning))
            break;
        const plat::TRect rect = reinterpret_cast<const plat::TReqResize*>(header)->Rect;
        FReqWidth = rect.Width();
        FReqHeight = rect.Height();
        const plat::TControlRef<> alive(this);
        if (!GrowRow(FReqHeight) || !alive)
            return;
        break;
    }
    case plat::WM_KILLFOCUS:
        if (!FHost)
            break;
        // A link's popup is handing the focus back: not even the library's handling runs.
        if (FHost->InvokedFocusChange())
            return;
        // Wherever the focus goes, to the grid or another control, the edit ends there; an editor
        // hidden as its edit ends loses the focus too, which ends nothing more.
        if (FHost->EditMode()) {
            const plat::TControlRef<> alive(this);
            if (!FHost->CloseInplaceEdit() || !alive)
                return;
        }
        break;
    default:
        break;
    }
    plat::TRichEdit::Dispatch(Message);
}

}  // namespace skelda::grid
