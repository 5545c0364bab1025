#include "grid/model/cellobjects/TImageCells.h"

#include "grid/model/cellobjects/TCellObjectStore.h"
#include "grid/support/TFilePicture.h"
#include "grid/support/TIntList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TIcon.h"
#include "platform/graphics/TPicture.h"

#include <string>

namespace skelda::grid {

namespace {

// The object made for the cell, owned by it and handed out for filling.
template <typename T>
T* OwnNew(TCellGraphic& Graphic, TCellReference& Reference)
{
    auto Object = std::make_unique<T>();
    T* Made = Object.get();
    Reference.Own(std::move(Object));
    Graphic.SetCellCreated(true);
    return Made;
}

}  // namespace

template <typename T>
T* TImageCells::ObjectOf(int ACol, int ARow, TCellType Kind) const
{
    const TCellGraphic* Graphic = FStore.OwnOfType(ACol, ARow, Kind);
    if (!Graphic)
        return nullptr;
    return (Kind == ctIcon ? Graphic->CellIcon() : Graphic->CellBitmap()).template As<T>();
}

bool TImageCells::HasImages(int ACol, int ARow) const
{
    return FStore.Host().CellImages(ACol, ARow) != nullptr;
}

void TImageCells::AddBitmap(int ACol, int ARow, plat::TBitmap* ABmp, bool Transparent, TCellHAlign hal,
                            TCellVAlign val)
{
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetBitmap(ABmp, Transparent, hal, val);
}

plat::TBitmap* TImageCells::CreateBitmap(int ACol, int ARow, bool Transparent, TCellHAlign hal, TCellVAlign val)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return nullptr;
    Graphic->SetBitmap(nullptr, Transparent, hal, val);
    return OwnNew<plat::TBitmap>(*Graphic, Graphic->CellBitmap());
}

plat::TBitmap* TImageCells::GetBitmap(int ACol, int ARow) const
{
    return ObjectOf<plat::TBitmap>(ACol, ARow, ctBitmap);
}

void TImageCells::RemoveBitmap(int ACol, int ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctBitmap);
}

void TImageCells::AddPicture(int ACol, int ARow, plat::TPicture* APicture, bool Transparent,
                             TStretchMode StretchMode, int Padding, TCellHAlign hal, TCellVAlign val)
{
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetPicture(APicture, Transparent, StretchMode, Padding, hal, val);
}

plat::TPicture* TImageCells::CreatePicture(int ACol, int ARow, bool Transparent, TStretchMode StretchMode,
                                           int Padding, TCellHAlign hal, TCellVAlign val)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return nullptr;
    Graphic->SetPicture(nullptr, Transparent, StretchMode, Padding, hal, val);
    return OwnNew<plat::TPicture>(*Graphic, Graphic->CellBitmap());
}

plat::TPicture* TImageCells::GetPicture(int ACol, int ARow) const
{
    return ObjectOf<plat::TPicture>(ACol, ARow, ctPicture);
}

void TImageCells::RemovePicture(int ACol, int ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctPicture);
}

void TImageCells::AddFilePicture(int ACol, int ARow, TFilePicture* AFilePicture, bool Transparent,
                                 TStretchMode StretchMode, int Padding, TCellHAlign hal, TCellVAlign val)
{
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetFilePicture(AFilePicture, Transparent, StretchMode, Padding, hal, val);
}

TFilePicture* TImageCells::CreateFilePicture(int ACol, int ARow, bool Transparent, TStretchMode StretchMode,
                                             int Padding, TCellHAlign hal, TCellVAlign val)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return nullptr;
    Graphic->SetFilePicture(nullptr, Transparent, StretchMode, Padding, hal, val);
    return OwnNew<TFilePicture>(*Graphic, Graphic->CellBitmap());
}

TFilePicture* TImageCells::GetFilePicture(int ACol, int ARow) const
{
    return ObjectOf<TFilePicture>(ACol, ARow, ctFilePicture);
}

void TImageCells::RemoveFilePicture(int ACol, int ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctFilePicture);
}

void TImageCells::AddIcon(int ACol, int ARow, plat::TIcon* AIcon, TCellHAlign hal, TCellVAlign val)
{
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetIcon(AIcon, hal, val);
}

plat::TIcon* TImageCells::CreateIcon(int ACol, int ARow, TCellHAlign hal, TCellVAlign val)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return nullptr;
    Graphic->SetIcon(nullptr, hal, val);
    return OwnNew<plat::TIcon>(*Graphic, Graphic->CellIcon());
}

void TImageCells::RemoveIcon(int ACol, int ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctIcon);
}

void TImageCells::AddImageIdx(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val)
{
    if (!HasImages(ACol, ARow))
        return;
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetImageIdx(Aidx, hal, val);
}

bool TImageCells::GetImageIdx(int ACol, int ARow, int& idx) const
{
    const TCellGraphic* Graphic = HasImages(ACol, ARow) ? FStore.OwnOfType(ACol, ARow, ctImageList) : nullptr;
    if (Graphic)
        idx = Graphic->GetCellIndex();
    return Graphic != nullptr;
}

void TImageCells::SetImageIdx(int ACol, int ARow, int Idx)
{
    if (TCellGraphic* Graphic = HasImages(ACol, ARow) ? FStore.OwnOfType(ACol, ARow, ctImageList) : nullptr)
        Graphic->SetCellIndex(Idx);
}

void TImageCells::RemoveImageIdx(int ACol, int ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctImageList);
}

void TImageCells::AddDataImage(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val)
{
    if (!HasImages(ACol, ARow))
        return;
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return;
    Graphic->SetDataImage(Aidx, hal, val);
    const TCellSlot Slot{ACol, ARow, false};
    if (FStore.Host().SlotText(Slot).empty())
        FStore.Host().SetSlotText(Slot, std::to_string(Aidx));
}

void TImageCells::RemoveDataImage(int ACol, int ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctDataImage);
}

bool TImageCells::HasDataImage(int ACol, int ARow) const
{
    return FStore.BaseOfType(ACol, ARow, {ctDataImage}) != nullptr;
}

void TImageCells::AddMultiImage(int ACol, int ARow, int Dir, TCellHAlign hal, TCellVAlign val)
{
    if (!HasImages(ACol, ARow))
        return;
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetMultiImage(ACol, ARow, Dir, hal, val, FStore.Host().ImageChangeHandler());
}

void TImageCells::RemoveMultiImage(int ACol, int ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctImages);
}

TIntList* TImageCells::GetCellImageList(int ACol, int ARow) const
{
    return ObjectOf<TIntList>(ACol, ARow, ctImages);
}

std::intptr_t TImageCells::GetCellImageKey(int ACol, int ARow) const
{
    const TCellGraphic* Graphic = FStore.Own(ACol, ARow);
    if (!Graphic)
        return -1;
    switch (Graphic->GetCellType()) {
    case ctBitmap:
        return reinterpret_cast<std::intptr_t>(Graphic->CellBitmap().GetObject());
    case ctIcon:
        return reinterpret_cast<std::intptr_t>(Graphic->CellIcon().GetObject());
    case ctImageList:
        return Graphic->GetCellIndex();
    default:
        return -1;
    }
}

void TImageCells::AddInterfacedCell(int ACol, int ARow, plat::TObject* AObject)
{
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetInterfacedCell(AObject);
}

plat::TObject* TImageCells::GetInterfacedCell(int ACol, int ARow) const
{
    const TCellGraphic* Graphic = FStore.OwnOfType(ACol, ARow, ctInterface);
    return Graphic ? Graphic->CellBitmap().GetObject() : nullptr;
}

void TImageCells::RemoveInterfacedCell(int ACol, int ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctInterface);
}

}  // namespace skelda::grid
