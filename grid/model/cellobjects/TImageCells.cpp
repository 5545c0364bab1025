/*
 * Implements the picture kinds of cell objects on top of the store. Every add asks
 * CreateCellGraphic for the cell's graphic and, only when one comes back, sets it up for the kind.
 * Removes and readers go through the store's type-filtered lookups of the cell's own object. The
 * Create... forms set the graphic up with a null object, then OwnNew places a fresh default object
 * in the graphic's reference and hands it out. Image list kinds first require the host to report
 * images for the cell.
 */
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
    // The reference takes ownership of the new object; the returned raw pointer is valid only
    // while the reference keeps it. SetCellCreated(true) is set here and never by the Add...
    // forms.
    auto Object = std::make_unique<T>();
    T* Made = Object.get();
    Reference.Own(std::move(Object));
    Graphic.SetCellCreated(true);
    return Made;
}

}  // namespace

template <typename T>
T* TImageCells::ObjectOf(TRealCol ACol, TShownRow ARow, TCellType Kind) const
{
    // Null when the cell's own object is missing or of another kind.
    const TCellGraphic* Graphic = FStore.OwnOfType(ACol, ARow, Kind);
    if (!Graphic)
        return nullptr;
    // Only icons live in CellIcon. Bitmaps, pictures, file pictures, image index lists and
    // interfaced objects all live in CellBitmap, which is why the Create... forms for those fill
    // CellBitmap.
    return (Kind == ctIcon ? Graphic->CellIcon() : Graphic->CellBitmap()).template As<T>();
}

bool TImageCells::HasImages(TRealCol ACol, TShownRow ARow) const
{
    // An image list is present for this cell when the host's CellImages is non-null.
    return FStore.Host().CellImages(ACol, ARow) != nullptr;
}

void TImageCells::AddBitmap(TRealCol ACol, TShownRow ARow, plat::TBitmap* ABmp, bool Transparent, TCellHAlign hal,
                            TCellVAlign val)
{
    // A null graphic means the cell is outside the grid, and the caller's bitmap is not stored.
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetBitmap(ABmp, Transparent, hal, val);
}

plat::TBitmap* TImageCells::CreateBitmap(TRealCol ACol, TShownRow ARow, bool Transparent, TCellHAlign hal,
                                         TCellVAlign val)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return nullptr;
    // The kind and alignment are set with no object first; the owned bitmap then goes into that
    // same reference.
    Graphic->SetBitmap(nullptr, Transparent, hal, val);
    return OwnNew<plat::TBitmap>(*Graphic, Graphic->CellBitmap());
}

plat::TBitmap* TImageCells::GetBitmap(TRealCol ACol, TShownRow ARow) const
{
    return ObjectOf<plat::TBitmap>(ACol, ARow, ctBitmap);
}

// This removes the object only when it is a bitmap; other kinds are left alone.
void TImageCells::RemoveBitmap(TRealCol ACol, TShownRow ARow) { FStore.RemoveCellGraphicOfType(ACol, ARow, ctBitmap); }

void TImageCells::AddPicture(TRealCol ACol, TShownRow ARow, plat::TPicture* APicture, bool Transparent,
                             TStretchMode StretchMode, int Padding, TCellHAlign hal, TCellVAlign val)
{
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetPicture(APicture, Transparent, StretchMode, Padding, hal, val);
}

plat::TPicture* TImageCells::CreatePicture(TRealCol ACol, TShownRow ARow, bool Transparent, TStretchMode StretchMode,
                                           int Padding, TCellHAlign hal, TCellVAlign val)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return nullptr;
    Graphic->SetPicture(nullptr, Transparent, StretchMode, Padding, hal, val);
    // Pictures share the bitmap reference, read back through As<plat::TPicture>.
    return OwnNew<plat::TPicture>(*Graphic, Graphic->CellBitmap());
}

plat::TPicture* TImageCells::GetPicture(TRealCol ACol, TShownRow ARow) const
{
    return ObjectOf<plat::TPicture>(ACol, ARow, ctPicture);
}

void TImageCells::RemovePicture(TRealCol ACol, TShownRow ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctPicture);
}

void TImageCells::AddFilePicture(TRealCol ACol, TShownRow ARow, TFilePicture* AFilePicture, bool Transparent,
                                 TStretchMode StretchMode, int Padding, TCellHAlign hal, TCellVAlign val)
{
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetFilePicture(AFilePicture, Transparent, StretchMode, Padding, hal, val);
}

TFilePicture* TImageCells::CreateFilePicture(TRealCol ACol, TShownRow ARow, bool Transparent, TStretchMode StretchMode,
                                             int Padding, TCellHAlign hal, TCellVAlign val)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return nullptr;
    Graphic->SetFilePicture(nullptr, Transparent, StretchMode, Padding, hal, val);
    // File pictures also share the bitmap reference.
    return OwnNew<TFilePicture>(*Graphic, Graphic->CellBitmap());
}

TFilePicture* TImageCells::GetFilePicture(TRealCol ACol, TShownRow ARow) const
{
    return ObjectOf<TFilePicture>(ACol, ARow, ctFilePicture);
}

void TImageCells::RemoveFilePicture(TRealCol ACol, TShownRow ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctFilePicture);
}

void TImageCells::AddIcon(TRealCol ACol, TShownRow ARow, plat::TIcon* AIcon, TCellHAlign hal, TCellVAlign val)
{
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetIcon(AIcon, hal, val);
}

plat::TIcon* TImageCells::CreateIcon(TRealCol ACol, TShownRow ARow, TCellHAlign hal, TCellVAlign val)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return nullptr;
    Graphic->SetIcon(nullptr, hal, val);
    return OwnNew<plat::TIcon>(*Graphic, Graphic->CellIcon());
}

void TImageCells::RemoveIcon(TRealCol ACol, TShownRow ARow) { FStore.RemoveCellGraphicOfType(ACol, ARow, ctIcon); }

void TImageCells::AddImageIdx(TRealCol ACol, TShownRow ARow, int Aidx, TCellHAlign hal, TCellVAlign val)
{
    // Without an image list nothing is added; Aidx is passed on unchecked.
    if (!HasImages(ACol, ARow))
        return;
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetImageIdx(Aidx, hal, val);
}

bool TImageCells::GetImageIdx(TRealCol ACol, TShownRow ARow, int& idx) const
{
    // On false, idx keeps its old value.
    const TCellGraphic* Graphic = HasImages(ACol, ARow) ? FStore.OwnOfType(ACol, ARow, ctImageList) : nullptr;
    if (Graphic)
        idx = Graphic->GetCellIndex();
    return Graphic != nullptr;
}

void TImageCells::SetImageIdx(TRealCol ACol, TShownRow ARow, int Idx)
{
    // This changes only an existing image list cell; it creates nothing.
    if (TCellGraphic* Graphic = HasImages(ACol, ARow) ? FStore.OwnOfType(ACol, ARow, ctImageList) : nullptr)
        Graphic->SetCellIndex(Idx);
}

void TImageCells::RemoveImageIdx(TRealCol ACol, TShownRow ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctImageList);
}

void TImageCells::AddDataImage(TRealCol ACol, TShownRow ARow, int Aidx, TCellHAlign hal, TCellVAlign val)
{
    if (!HasImages(ACol, ARow))
        return;
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return;
    Graphic->SetDataImage(Aidx, hal, val);
    const TCellSlot Slot = TStoredCell{ACol, ARow};
    // The text is set only when empty: Aidx 3 over an empty cell gives "3", while an existing "7"
    // stays.
    if (FStore.Host().SlotText(Slot).empty())
        FStore.Host().SetSlotText(Slot, std::to_string(Aidx));
}

void TImageCells::RemoveDataImage(TRealCol ACol, TShownRow ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctDataImage);
}

bool TImageCells::HasDataImage(TRealCol ACol, TShownRow ARow) const
{
    // This reads the base cell through BaseOfType, unlike the other readers, which use the cell's
    // own object.
    return FStore.BaseOfType(ACol, ARow, {ctDataImage}) != nullptr;
}

void TImageCells::AddMultiImage(TRealCol ACol, TShownRow ARow, int Dir, TCellHAlign hal, TCellVAlign val)
{
    if (!HasImages(ACol, ARow))
        return;
    // The plain column and row indexes go to the graphic along with the host's image change
    // handler.
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetMultiImage(ACol.Index(), ARow.Index(), Dir, hal, val, FStore.Host().ImageChangeHandler());
}

void TImageCells::RemoveMultiImage(TRealCol ACol, TShownRow ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctImages);
}

TIntList* TImageCells::GetCellImageList(TRealCol ACol, TShownRow ARow) const
{
    // The list of image indexes is read from the bitmap reference.
    return ObjectOf<TIntList>(ACol, ARow, ctImages);
}

std::intptr_t TImageCells::GetCellImageKey(TRealCol ACol, TShownRow ARow) const
{
    // Cells without an object of their own give -1.
    const TCellGraphic* Graphic = FStore.Own(ACol, ARow);
    if (!Graphic)
        return -1;
    switch (Graphic->GetCellType()) {
    case ctBitmap:
        // The object's address is the key, so equal keys mean the same bitmap object.
        return reinterpret_cast<std::intptr_t>(Graphic->CellBitmap().GetObject());
    case ctIcon:
        return reinterpret_cast<std::intptr_t>(Graphic->CellIcon().GetObject());
    case ctImageList:
        // For an image list cell, the key is the image index itself.
        return Graphic->GetCellIndex();
    default:
        return -1;
    }
}

void TImageCells::AddInterfacedCell(TRealCol ACol, TShownRow ARow, plat::TObject* AObject)
{
    // Interfaced objects are kept in the bitmap reference, where GetInterfacedCell reads them
    // back.
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow))
        Graphic->SetInterfacedCell(AObject);
}

plat::TObject* TImageCells::GetInterfacedCell(TRealCol ACol, TShownRow ARow) const
{
    const TCellGraphic* Graphic = FStore.OwnOfType(ACol, ARow, ctInterface);
    return Graphic ? Graphic->CellBitmap().GetObject() : nullptr;
}

void TImageCells::RemoveInterfacedCell(TRealCol ACol, TShownRow ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctInterface);
}

}  // namespace skelda::grid
