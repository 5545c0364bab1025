/*
 * Turns the drag protocol's calls into the target's virtual reactions. DragEnter reads the offered
 * formats once and stores in FOk and FDropFormats what DragOver and Drop reuse. DragOver lets
 * DragMouseMove refuse a position. Drop reads the data again, passes each accepted kind to its
 * reaction and turns the reactions' answers into the reported effect.
 */
#include "grid/data/dragdrop/TVEEDropTarget.h"

#include "grid/data/dragdrop/DropEffects.h"
#include "grid/data/dragdrop/TEnumFormats.h"

#include <algorithm>

namespace skelda::grid {

namespace {

// Of two reactions to one drop, the answer that keeps the source's data where it must stay: one
// that kept nothing has no say.
TDropTaken MostCareful(TDropTaken A, TDropTaken B)
{
    // Relies on the enum's order dtNothing < dtCopy < dtAll: dtCopy with dtAll gives dtCopy, and
    // dtNothing with dtAll gives dtAll.
    if (A == dtNothing)
        return B;
    if (B == dtNothing)
        return A;
    return std::min(A, B);
}

}  // namespace

HRESULT TVEEDropTarget::DragEnter(const std::shared_ptr<IDataObject>& DataObject, std::uint32_t KeyState,
                                  plat::TPoint, std::uint32_t& Effect)
{
    TEnumFormats Reader(DataObject);
    const bool Text = Reader.HasText();
    const bool File = Reader.HasFile();
    const bool Rtf = Reader.HasRTF();
    const bool Col = Reader.HasCol();
    const bool Url = Reader.HasURL();
    const bool Cells = Reader.HasGridCells();
    // A column drag is judged by FAcceptCols alone, whatever else it lists; cells are taken
    // without any accept switch.
    if (Col)
        FOk = FAcceptCols;
    else
        FOk = (Text && FAcceptText) || (File && FAcceptFiles) || (Rtf && OleDropRTFEnabled() && FAcceptText) ||
              (Url && FAcceptURLs) || Cells;
    // Reset on each drag so that formats of an earlier drag do not linger.
    FDropFormats = {};
    const std::pair<bool, TDropFormat> Offered[] = {{Text, dfText}, {File, dfFile}, {Rtf, dfRTF},
                                                    {Col, dfCol},   {Url, dfURL},   {Cells, dfGridCells}};
    for (const auto& [Has, Format] : Offered) {
        if (Has)
            FDropFormats.Include(Format);
    }
    Effect = FOk ? DropEffectFromKeys(KeyState, Effect) : DROPEFFECT_NONE;
    DragMouseEnter();
    return plat::S_OK;
}

HRESULT TVEEDropTarget::DragOver(std::uint32_t KeyState, plat::TPoint Point, std::uint32_t& Effect)
{
    // FOk from DragEnter decides; the data is not read again while the mouse moves.
    Effect = FOk ? DropEffectFromKeys(KeyState, Effect) : DROPEFFECT_NONE;
    bool Allow = Effect != DROPEFFECT_NONE;
    DragMouseMove(Point, Allow, FDropFormats);
    if (!Allow)
        Effect = DROPEFFECT_NONE;
    return plat::S_OK;
}

HRESULT TVEEDropTarget::DragLeave()
{
    DragMouseLeave();
    return plat::S_OK;
}

HRESULT TVEEDropTarget::Drop(const std::shared_ptr<IDataObject>& DataObject, std::uint32_t KeyState, plat::TPoint Point,
                             std::uint32_t& Effect)
{
    // The source's allowed effects are kept because Effect is set to none first, so an early
    // return or a reaction that kept nothing reports no effect.
    const std::uint32_t Allowed = Effect;
    Effect = DROPEFFECT_NONE;
    if (!FOk)
        return plat::S_OK;
    TEnumFormats Reader(DataObject);
    TDropTaken Taken = dtNothing;
    if (Reader.HasCol()) {
        const int Column = Reader.Col();
        if (FAcceptCols && Column != -1)
            Taken = DropCol(Point, Column);
    } else {
        const bool HasText = Reader.HasText() && FAcceptText && Reader.GlobalHandle();
        // Read once and passed to DropStream as well as to DropText.
        const std::string Text = HasText ? Reader.Text() : std::string();
        if (auto Cells = Reader.Stream())
            Taken = DropStream(Point, *Cells, Text);
        else if (Reader.HasRTF() && OleDropRTFEnabled() && FAcceptText && Reader.GlobalHandle())
            Taken = DropRTF(Point, Reader.RTF());
        else if (HasText)
            Taken = DropText(Point, Text);
        // Files and a URL are offered beside whatever the stream, RTF or text reaction kept, and
        // the answers are joined by MostCareful.
        if (FAcceptFiles && Reader.HasFile() && Reader.ReadFileList())
            Taken = MostCareful(Taken, DropFiles(Point, Reader.Files()));
        if (FAcceptURLs && Reader.HasURL())
            Taken = MostCareful(Taken, DropURL(Point, Reader.Text()));
    }
    if (Taken == dtAll)
        Effect = DropEffectFromKeys(KeyState, Allowed);
    else if (Taken == dtCopy)
        Effect = Allowed & DROPEFFECT_COPY;
    return plat::S_OK;
}

TDropTaken TVEEDropTarget::DropText(plat::TPoint, const std::string&) { return dtNothing; }
TDropTaken TVEEDropTarget::DropStream(plat::TPoint, plat::TMemoryStream&, const std::string&) { return dtNothing; }
TDropTaken TVEEDropTarget::DropCol(plat::TPoint, int) { return dtNothing; }
TDropTaken TVEEDropTarget::DropRTF(plat::TPoint, const std::string&) { return dtNothing; }
TDropTaken TVEEDropTarget::DropFiles(plat::TPoint, const std::vector<std::string>&) { return dtNothing; }
TDropTaken TVEEDropTarget::DropURL(plat::TPoint, const std::string&) { return dtNothing; }
void TVEEDropTarget::DragMouseMove(plat::TPoint, bool&, TDropFormats) {}
void TVEEDropTarget::DragMouseEnter() {}
void TVEEDropTarget::DragMouseLeave() {}

}  // namespace skelda::grid
