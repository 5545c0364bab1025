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
    bool Delivered = false;
    if (Reader.HasCol()) {
        const int Column = Reader.Col();
        if (FAcceptCols && Column != -1) {
            DropCol(Point, Column);
            Delivered = true;
        }
    } else {
        if (auto Cells = Reader.Stream()) {
            DropStream(Point, *Cells);
            Delivered = true;
        } else if (Reader.HasRTF() && OleDropRTFEnabled() && FAcceptText && Reader.GlobalHandle()) {
            DropRTF(Point, Reader.RTF());
            Delivered = true;
        } else if (Reader.HasText() && FAcceptText && Reader.GlobalHandle()) {
            DropText(Point, Reader.Text());
            Delivered = true;
        }
        if (FAcceptFiles && Reader.HasFile() && Reader.ReadFileList()) {
            DropFiles(Point, Reader.Files());
            Delivered = true;
        }
        if (FAcceptURLs && Reader.HasURL()) {
            DropURL(Point, Reader.Text());
            Delivered = true;
        }
    }
    if (Delivered)
        Effect = DropEffectFromKeys(KeyState, Allowed);
    return plat::S_OK;
}

void TVEEDropTarget::DropText(plat::TPoint, const std::string&) {}
void TVEEDropTarget::DropStream(plat::TPoint, plat::TMemoryStream&) {}
void TVEEDropTarget::DropCol(plat::TPoint, int) {}
void TVEEDropTarget::DropRTF(plat::TPoint, const std::string&) {}
void TVEEDropTarget::DropFiles(plat::TPoint, const std::vector<std::string>&) {}
void TVEEDropTarget::DropURL(plat::TPoint, const std::string&) {}
void TVEEDropTarget::DragMouseMove(plat::TPoint, bool&, TDropFormats) {}
void TVEEDropTarget::DragMouseEnter() {}
void TVEEDropTarget::DragMouseLeave() {}

}  // namespace skelda::grid
