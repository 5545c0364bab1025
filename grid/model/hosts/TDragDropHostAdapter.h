#pragma once

// How the grid answers drag and drop (TDragDropHost, grid/data/dragdrop/) beyond the answers
// several parts share (TGridAnswers.h).

#include "grid/data/clipboard/PastedText.h"
#include "grid/data/dragdrop/TDragDropHost.h"
#include "grid/model/hosts/TGridAnswers.h"

#include <string>

namespace skelda::grid {

class TDragDropHostAdapter final : public TGridAnswers<TDragDropHost> {
public:
    using TGridAnswers::TGridAnswers;

    bool RowSelectGrid() const override { return FGrid.GetOptions().Contains(plat::goRowSelect); }
    plat::TGridCoord CellAtClient(plat::TPoint ClientPt) override;
    plat::TPoint ScreenToClient(plat::TPoint ScreenPt) const override { return FGrid.ScreenToClient(ScreenPt); }
    plat::TRect CellRect(int ACol, int ARow) override { return FGrid.CellRect(ACol, ARow); }
    int TimerTicks() const override { return FGrid.GetTimerTicks(); }
    void SetTimerTicks(int Value) override;
    plat::HWND GridWindowHandle() override;
    plat::TGridRect DropSelection() const override;
    void SetDropSelection(const plat::TGridRect& ARect) override;
    void InsertRows(int RowIndex, int RCount, bool UpdateCellControls) override
    {
        FGrid.InsertRows(RowIndex, RCount, UpdateCellControls);
    }
    void GetTextDimensions(std::string_view Text, std::array<int, 2>& Dims) override
    {
        FGrid.GetTextDimensions(Text, Dims);
    }
    bool TakesEdits() const override;
    bool PasteStoresAt(int ADisplCol, int ADisplRow) override;
    bool PasteInsertsRows() const override { return FGrid.Navigation().GetClipboardPasteAction() == paInsert; }
    int PasteTextAt(int ACol, int ARow, int& Rows, int& Cols, std::string_view Text) override;
    void LoadFromCSV(const std::string& FileName, int MaxRows) override { FGrid.LoadFromCSV(FileName, MaxRows); }
    void LoadFromXLS(const std::string& FileName) override { FGrid.LoadFromXLS(FileName); }
    int ColumnOrderPosition(int ACol) const override;
    void UnHideColumn(int ACol) override { FGrid.UnHideColumn(ACol); }
    void MoveColumnEnhanced(int FromIndex, int ToIndex) override;
    void HideMoveButton() override;
    plat::TPoint CursorPos() const override;
    void PlaceDragImage(plat::TPoint ScreenPt) override;
    void PlaceHeaderButton(plat::TPoint ScreenPt) override;
    void FreeDragImage() override;
    const plat::TBitmap* TakeDragPicture() override;
    void OleDragOver(int ARow, int ACol, bool& Allow) override;
    void OleDrop(int ARow, int ACol, const std::string& Data, bool& Allow) override;
    void OleDropped(const plat::TGridRect& ARect) override;
    void OleDropCol(int ARow, int ACol, int DropCol) override;
    void OleDropFile(int ARow, int ACol, const std::string& FileName, bool& Allow) override;
    void OleDropURL(int ARow, int ACol, const std::string& URL, bool& Allow) override;
};

}  // namespace skelda::grid
