#include "grid/data/dragdrop/TVEEDropTarget.h"

#include "grid/data/dragdrop/DropEffects.h"
#include "grid/data/dragdrop/TEnumFormats.h"

namespace skelda::grid {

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
    if (Col)
        FOk = FAcceptCols;
    else
        FOk = (Text && FAcceptText) || (File && FAcceptFiles) || (Rtf && OleDropRTFEnabled() && FAcceptText) ||
              (Url && FAcceptURLs) || Cells;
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
    const std::uint32_t Allowed = Effect;
    Effect = DROPEFFECT_NONE;
    if (!FOk)
        return plat::S_OK;
    TEnumFormats Reader(DataObject);
    bool Stored = false;
    if (Reader.HasCol()) {
        const int Column = Reader.Col();
        if (FAcceptCols && Column != -1)
            Stored = DropCol(Point, Column);
    } else {
        if (auto Cells = Reader.Stream())
            Stored = DropStream(Point, *Cells);
        else if (Reader.HasRTF() && OleDropRTFEnabled() && FAcceptText && Reader.GlobalHandle())
            Stored = DropRTF(Point, Reader.RTF());
        else if (Reader.HasText() && FAcceptText && Reader.GlobalHandle())
            Stored = DropText(Point, Reader.Text());
        if (FAcceptFiles && Reader.HasFile() && Reader.ReadFileList())
            Stored = DropFiles(Point, Reader.Files()) || Stored;
        if (FAcceptURLs && Reader.HasURL())
            Stored = DropURL(Point, Reader.Text()) || Stored;
    }
    if (Stored)
        Effect = DropEffectFromKeys(KeyState, Allowed);
    return plat::S_OK;
}

bool TVEEDropTarget::DropText(plat::TPoint, const std::string&) { return false; }
bool TVEEDropTarget::DropStream(plat::TPoint, plat::TMemoryStream&) { return false; }
bool TVEEDropTarget::DropCol(plat::TPoint, int) { return false; }
bool TVEEDropTarget::DropRTF(plat::TPoint, const std::string&) { return false; }
bool TVEEDropTarget::DropFiles(plat::TPoint, const std::vector<std::string>&) { return false; }
bool TVEEDropTarget::DropURL(plat::TPoint, const std::string&) { return false; }
void TVEEDropTarget::DragMouseMove(plat::TPoint, bool&, TDropFormats) {}
void TVEEDropTarget::DragMouseEnter() {}
void TVEEDropTarget::DragMouseLeave() {}

}  // namespace skelda::grid
