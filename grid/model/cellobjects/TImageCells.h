#pragma once

#include "grid/support/CellObjectTypes.h"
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

    void AddBitmap(int ACol, int ARow, plat::TBitmap* ABmp, bool Transparent, TCellHAlign hal, TCellVAlign val);
    plat::TBitmap* CreateBitmap(int ACol, int ARow, bool Transparent, TCellHAlign hal, TCellVAlign val);
    plat::TBitmap* GetBitmap(int ACol, int ARow) const;
    bool HasBitmap(int ACol, int ARow) const { return GetBitmap(ACol, ARow) != nullptr; }
    void RemoveBitmap(int ACol, int ARow);

    void AddPicture(int ACol, int ARow, plat::TPicture* APicture, bool Transparent, TStretchMode StretchMode,
                    int Padding, TCellHAlign hal, TCellVAlign val);
    plat::TPicture* CreatePicture(int ACol, int ARow, bool Transparent, TStretchMode StretchMode, int Padding,
                                  TCellHAlign hal, TCellVAlign val);
    plat::TPicture* GetPicture(int ACol, int ARow) const;
    bool HasPicture(int ACol, int ARow) const { return GetPicture(ACol, ARow) != nullptr; }
    void RemovePicture(int ACol, int ARow);

    void AddFilePicture(int ACol, int ARow, TFilePicture* AFilePicture, bool Transparent, TStretchMode StretchMode,
                        int Padding, TCellHAlign hal, TCellVAlign val);
    TFilePicture* CreateFilePicture(int ACol, int ARow, bool Transparent, TStretchMode StretchMode, int Padding,
                                    TCellHAlign hal, TCellVAlign val);
    TFilePicture* GetFilePicture(int ACol, int ARow) const;
    void RemoveFilePicture(int ACol, int ARow);

    void AddIcon(int ACol, int ARow, plat::TIcon* AIcon, TCellHAlign hal, TCellVAlign val);
    plat::TIcon* CreateIcon(int ACol, int ARow, TCellHAlign hal, TCellVAlign val);
    void RemoveIcon(int ACol, int ARow);

    // The image kinds need the grid's image list: without one they add nothing.
    void AddImageIdx(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val);
    bool GetImageIdx(int ACol, int ARow, int& idx) const;
    // No repaint.
    void SetImageIdx(int ACol, int ARow, int Idx);
    void RemoveImageIdx(int ACol, int ARow);
    // An empty cell text becomes the number Aidx.
    void AddDataImage(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val);
    void RemoveDataImage(int ACol, int ARow);
    bool HasDataImage(int ACol, int ARow) const;
    void AddMultiImage(int ACol, int ARow, int Dir, TCellHAlign hal, TCellVAlign val);
    void RemoveMultiImage(int ACol, int ARow);
    TIntList* GetCellImageList(int ACol, int ARow) const;
    // The sort key of an image cell: the bitmap or icon as a number, the image index, else -1.
    std::intptr_t GetCellImageKey(int ACol, int ARow) const;

    void AddInterfacedCell(int ACol, int ARow, plat::TObject* AObject);
    plat::TObject* GetInterfacedCell(int ACol, int ARow) const;
    void RemoveInterfacedCell(int ACol, int ARow);

private:
    bool HasImages(int ACol, int ARow) const;
    template <typename T>
    T* ObjectOf(int ACol, int ARow, TCellType Kind) const;

    TCellObjectStore& FStore;
};

}  // namespace skelda::grid
