/*
 * Declares the adapter that answers TDragDropHost for the grid, mixing in TGridLinesAnswers and
 * taking over its constructors. The interface covers row and column counts, scrolling, coordinate
 * mapping, drop selection, pasting dropped text or cell streams, clearing moved cells, column
 * moves, OLE events and the drag visuals (arrows, header button, drag image).
 */
#pragma once

// How the grid answers drag and drop (TDragDropHost, grid/data/dragdrop/).

#include "grid/data/dragdrop/TDragDropHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <string>

namespace skelda::grid {

// Final, and constructed exactly as TGridLinesAnswers is, through its inherited constructors.
class TDragDropHostAdapter final : public TDragDropHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    // [[nodiscard]] makes it a compiler warning to ignore these results. Where the call goes into
    // the grid, the result is FireAlive's, and false means the drag should stop.
    [[nodiscard]] bool SetRowCount(int Value) override;
    [[nodiscard]] bool SetColCount(int Value) override;
    bool FixedRowAlways() const override;
    [[nodiscard]] bool SetTopRow(TShownRow ARow) override;
    [[nodiscard]] bool SetLeftCol(TShownCol ACol) override;
    bool RowSelectGrid() const override;
    bool DisjunctRowSelect() const override;
    bool RowPicked(TShownRow ARow) const override;
    // Takes a point in grid client coordinates; ScreenToClient converts a screen point first.
    plat::TGridCoord CellAtClient(plat::TPoint ClientPt) override;
    plat::TPoint ScreenToClient(plat::TPoint ScreenPt) const override;
    plat::TPoint ClientToScreen(plat::TPoint ClientPt) const override;
    plat::TRect CellRect(TShownCol ACol, TShownRow ARow) override;
    int TimerTicks() const override;
    void SetTimerTicks(int Value) override;
    const TDragDropSettings& DragDropSettings() const override;
    bool Designing() const override;
    plat::HWND GridWindowHandle() override;
    // Wraps the grid itself in a control reference.
    plat::TControlRef<> GridRef() override { return plat::TControlRef<>(&FGrid); }
    void SetSelection(const plat::TGridRect& ARect) override;
    plat::TGridRect DropSelection() const override;
    void SetDropSelection(const plat::TGridRect& ARect) override;
    [[nodiscard]] bool InsertRows(TShownRow ARow, int RCount, bool UpdateCellControls) override;
    [[nodiscard]] bool RemoveRows(TShownRow ARow, int RCount) override;
    // The rows must be given in sorted order.
    [[nodiscard]] bool RemoveRowsAt(const std::vector<TShownRow>& ASortedRows) override;
    std::vector<int> LineFields(std::string_view Text) override;
    bool TakesEdits() const override;
    [[nodiscard]] bool PasteStoresAt(TShownCol ACol, TShownRow ARow, bool WholeRows) override;
    [[nodiscard]] bool CloseEditor() override;
    bool PasteInsertsRows() const override;
    // Own is a pointer to the cells being dragged within this grid, passed straight on to the
    // clipboard paste.
    TDropPasted PasteTextAt(TShownCol ACol, TShownRow ARow, std::string_view Text, const TDraggedCells* Own,
                            bool WholeRows) override;
    TStreamBlock CellStreamBlock(const plat::TMemoryStream& Stream) override;
    // Opened has an effect only together with WholeRows.
    TDropPasted PasteCellsAt(TStoredCell ATopLeft, const plat::TMemoryStream& Stream, bool WholeRows,
                             bool Opened) override;
    TDropPasted PasteCellAt(TShownCol ACol, TShownRow ARow, const std::string& Value) override;
    void LoadFromCSV(const std::string& FileName, int MaxRows) override;
    void LoadFromXLS(const std::string& FileName) override;
    std::string DragFieldText(TShownCol ACol, TShownRow ARow) override;
    std::string FieldValue(std::string_view Field) override;
    std::string HeldText(TRealCol ACol, TShownRow ARow) override;
    std::string ShownText(TRealCol ACol, TShownRow ARow) override;
    std::string SavedText(TRealCol ACol, TShownRow ARow) override;
    bool HasRecord(TRealCol ACol, TShownRow ARow) const override;
    void WriteCellStream(const TDragCells& Cells, plat::TMemoryStream& Stream) override;
    [[nodiscard]] bool ClearCells(const std::vector<TStoredCell>& ACells) override;
    // Takes a plain int because the column is named by where it stood before any move, not as a
    // current real column.
    TRealCol ColumnOrderPosition(int AOriginalCol) const override;
    void UnHideColumn(TRealCol ACol) override;
    void MoveColumnEnhanced(TShownCol AFrom, TShownCol ATo) override;
    void PlaceArrow(TArrowDirection Dir, plat::TPoint ScreenPt) override;
    void HideArrow(TArrowDirection Dir) override;
    void HideMoveButton() override;
    plat::TPoint CursorPos() const override;
    void PlaceDragImage(plat::TPoint ScreenPt) override;
    void PlaceHeaderButton(plat::TPoint ScreenPt) override;
    void FreeDragImage() override;
    const plat::TBitmap* TakeDragPicture() override;
    [[nodiscard]] bool OleDragOver(int ARow, int ACol, bool& Allow) override;
    [[nodiscard]] bool OleDrop(int ARow, int ACol, const std::string& Data, bool& Allow) override;
    [[nodiscard]] bool OleDropped(const plat::TGridRect& ARect) override;
    [[nodiscard]] bool OleDropCol(int ARow, int ACol, int DropCol) override;
    [[nodiscard]] bool OleDropFile(int ARow, int ACol, const std::string& FileName, bool& Allow) override;
    [[nodiscard]] bool OleDropURL(int ARow, int ACol, const std::string& URL, bool& Allow) override;
};

}  // namespace skelda::grid
