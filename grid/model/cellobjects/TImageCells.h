#pragma once

#include "grid/support/CellObjectTypes.h"
#include "grid/support/GridLines.h"
#include "grid/support/TCellGraphic.h"

#include <cstdint>

namespace plat {
class TBitmap;
class TIcon;
class TObject;
class TPicture;
}  // namespace plat

namespace skelda::grid {

class TCellObjectStore;
class TFilePicture;
class TIntList;

// The picture kinds of cell objects: bitmaps, icons, pictures, file pictures, images of the
// grid's image list (one, one chosen by the cell's number, several), and interfaced objects.
// Add... keeps the caller's object; Create... makes one the cell owns and hands it out for
// filling. Adds replace the cell's object and do not repaint. Outside the grid, adds do nothing
// (Create... gives nullptr) and readers answer nullptr, false or -1.
class TImageCells {
public:
    explicit TImageCells(TCellObjectStore& AStore) : FStore(AStore) {}

    void AddBitmap(TRealCol ACol, TShownRow ARow, plat::TBitmap* ABmp, bool Transparent, TCellHAlign hal,
                   TCellVAlign val);
    plat::TBitmap* CreateBitmap(TRealCol ACol, TShownRow ARow, bool Transparent, TCellHAlign hal, TCellVAlign val);
    plat::TBitmap* GetBitmap(TRealCol ACol, TShownRow ARow) const;
    bool HasBitmap(TRealCol ACol, TShownRow ARow) const { return GetBitmap(ACol, ARow) != nullptr; }
    void RemoveBitmap(TRealCol ACol, TShownRow ARow);

    void AddPicture(TRealCol ACol, TShownRow ARow, plat::TPicture* APicture, bool Transparent, TStretchMode StretchMode,
                    int Padding, TCellHAlign hal, TCellVAlign val);
    plat::TPicture* CreatePicture(TRealCol ACol, TShownRow ARow, bool Transparent, TStretchMode StretchMode,
                                  int Padding, TCellHAlign hal, TCellVAlign val);
    plat::TPicture* GetPicture(TRealCol ACol, TShownRow ARow) const;
    bool HasPicture(TRealCol ACol, TShownRow ARow) const { return GetPicture(ACol, ARow) != nullptr; }
    void RemovePicture(TRealCol ACol, TShownRow ARow);

    void AddFilePicture(TRealCol ACol, TShownRow ARow, TFilePicture* AFilePicture, bool Transparent,
                        TStretchMode StretchMode, int Padding, TCellHAlign hal, TCellVAlign val);
    TFilePicture* CreateFilePicture(TRealCol ACol, TShownRow ARow, bool Transparent, TStretchMode StretchMode,
                                    int Padding, TCellHAlign hal, TCellVAlign val);
    TFilePicture* GetFilePicture(TRealCol ACol, TShownRow ARow) const;
    void RemoveFilePicture(TRealCol ACol, TShownRow ARow);

    void AddIcon(TRealCol ACol, TShownRow ARow, plat::TIcon* AIcon, TCellHAlign hal, TCellVAlign val);
    plat::TIcon* CreateIcon(TRealCol ACol, TShownRow ARow, TCellHAlign hal, TCellVAlign val);
    void RemoveIcon(TRealCol ACol, TShownRow ARow);

    // The image kinds need the grid's image list: without one they add nothing.
    void AddImageIdx(TRealCol ACol, TShownRow ARow, int Aidx, TCellHAlign hal, TCellVAlign val);
    bool GetImageIdx(TRealCol ACol, TShownRow ARow, int& idx) const;
    // No repaint.
    void SetImageIdx(TRealCol ACol, TShownRow ARow, int Idx);
    void RemoveImageIdx(TRealCol ACol, TShownRow ARow);
    // An empty cell text becomes the number Aidx.
    void AddDataImage(TRealCol ACol, TShownRow ARow, int Aidx, TCellHAlign hal, TCellVAlign val);
    void RemoveDataImage(TRealCol ACol, TShownRow ARow);
    bool HasDataImage(TRealCol ACol, TShownRow ARow) const;
    void AddMultiImage(TRealCol ACol, TShownRow ARow, int Dir, TCellHAlign hal, TCellVAlign val);
    void RemoveMultiImage(TRealCol ACol, TShownRow ARow);
    TIntList* GetCellImageList(TRealCol ACol, TShownRow ARow) const;
    // The sort key of an image cell: the bitmap or icon as a number, the image index, else -1.
    std::intptr_t GetCellImageKey(TRealCol ACol, TShownRow ARow) const;

    void AddInterfacedCell(TRealCol ACol, TShownRow ARow, plat::TObject* AObject);
    plat::TObject* GetInterfacedCell(TRealCol ACol, TShownRow ARow) const;
    void RemoveInterfacedCell(TRealCol ACol, TShownRow ARow);

private:
    bool HasImages(TRealCol ACol, TShownRow ARow) const;
    template <typename T>
    T* ObjectOf(TRealCol ACol, TShownRow ARow, TCellType Kind) const;

    TCellObjectStore& FStore;
};

}  // namespace skelda::grid
