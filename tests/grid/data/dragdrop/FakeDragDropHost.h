#pragma once

// A grid as the drop target and drop source see it: uniform cells of 50 x 20 pixels on a
// 410 x 210 pixel window at screen (1000, 500), whose last row and column on view show in part;
// fixed lines first, cells by display column, and a log of what the part did to the grid (loads,
// moves, events) with the arrows it shows.

#include "grid/data/dragdrop/TDragDropHost.h"
#include "grid/settings/TDragDropSettings.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class FakeDragDropHost final : public TDragDropHost {
public:
    static constexpr int CellW = 50;
    static constexpr int CellH = 20;
    static constexpr int ClientW = 410;
    static constexpr int ClientH = 210;
    static constexpr plat::TPoint Origin{1000, 500};

    int Cols = 6;
    int Rows = 8;
    int FixedColCount = 1;
    int FixedRowCount = 1;
    bool HeaderAlways = false;
    int Top = 1;
    int Left = 1;
    bool RowSelect = false;
    int Ticks = 0;
    TDragDropSettings Settings;
    plat::TGridRect Sel{1, 1, 1, 1};
    plat::TGridRect Dragged{0, 0, 0, 0};
    std::map<std::pair<int, int>, std::string> Cells;
    std::vector<std::string> Log;
    std::map<TArrowDirection, plat::TPoint> Arrows;
    plat::TPoint Cursor{};
    bool HasImage = true;
    bool Editable = true;
    bool PasteInserts = false;
    // What the owner's handlers answer; unset leaves Allow as it came.
    std::map<std::string, bool> Answers;

    // The screen point at the middle of a cell.
    plat::TPoint ScreenMid(int ACol, int ARow)
    {
        const plat::TRect R = CellRect(ACol, ARow);
        return ClientToScreen({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
    }

    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int FixedCols() const override { return FixedColCount; }
    int FixedRows() const override { return FixedRowCount; }
    void SetRowCount(int Value) override
    {
        Log.push_back("rows " + std::to_string(Value));
        Rows = Value;
    }
    bool FixedRowAlways() const override { return HeaderAlways; }
    int RealColIndex(int ADisplCol) const override { return ADisplCol; }
    int DisplColIndex(int ACol) const override { return ACol; }
    int TopRow() const override { return Top; }
    void SetTopRow(int ARow) override { Top = ARow; }
    int LeftCol() const override { return Left; }
    void SetLeftCol(int ACol) override { Left = ACol; }
    int VisibleRowCount() const override { return ClientH / CellH - FixedRowCount; }
    int VisibleColCount() const override { return ClientW / CellW - FixedColCount; }
    bool RowSelectGrid() const override { return RowSelect; }
    bool DisjunctRowSelect() const override { return false; }
    plat::TGridCoord CellAtClient(plat::TPoint P) override
    {
        const int Col = LineAt(P.X, CellW, FixedColCount, Left, Cols);
        const int Row = LineAt(P.Y, CellH, FixedRowCount, Top, Rows);
        if (Col < 0 || Row < 0 || P.X >= ClientW || P.Y >= ClientH)
            return {-1, -1};
        return {Col, Row};
    }
    plat::TPoint ScreenToClient(plat::TPoint P) const override { return {P.X - Origin.X, P.Y - Origin.Y}; }
    plat::TPoint ClientToScreen(plat::TPoint P) const override { return {P.X + Origin.X, P.Y + Origin.Y}; }
    plat::TRect CellRect(int ACol, int ARow) override
    {
        if (ACol < 0 || ARow < 0 || ACol >= Cols || ARow >= Rows || (ACol >= FixedColCount && ACol < Left) ||
            (ARow >= FixedRowCount && ARow < Top))
            return {};
        const int X = (ACol < FixedColCount ? ACol : FixedColCount + ACol - Left) * CellW;
        const int Y = (ARow < FixedRowCount ? ARow : FixedRowCount + ARow - Top) * CellH;
        if (X >= ClientW || Y >= ClientH)
            return {};
        return {X, Y, X + CellW, Y + CellH};
    }
    int TimerTicks() const override { return Ticks; }
    void SetTimerTicks(int Value) override { Ticks = Value; }
    const TDragDropSettings& DragDropSettings() const override { return Settings; }
    bool Designing() const override { return false; }
    plat::HWND GridWindowHandle() override { return 0; }

    plat::TGridRect Selection() const override { return Sel; }
    void SetSelection(const plat::TGridRect& ARect) override { Sel = ARect; }
    plat::TGridRect DropSelection() const override { return Dragged; }
    void SetDropSelection(const plat::TGridRect& ARect) override { Dragged = ARect; }

    void InsertRows(int RowIndex, int RCount, bool) override
    {
        Log.push_back("insert " + std::to_string(RowIndex) + " " + std::to_string(RCount));
        Rows += RCount;
    }
    // Fields by tabs, lines by LF; a final break ends the last line.
    void GetTextDimensions(std::string_view Text, std::array<int, 2>& Dims) override
    {
        const std::vector<std::vector<std::string>> Lines = Split(Text);
        Dims = {0, std::max(0, static_cast<int>(Lines.size()) - 1)};
        for (const auto& Line : Lines)
            Dims[0] = std::max(Dims[0], static_cast<int>(Line.size()));
    }
    bool TakesEdits() const override { return Editable; }
    bool PasteInsertsRows() const override { return PasteInserts; }
    bool PasteStoresAt(int, int) override { return Editable; }
    int PasteTextAt(int ACol, int ARow, int& PastedRows, int& PastedCols, std::string_view Text) override
    {
        Log.push_back("paste " + std::to_string(ACol) + "," + std::to_string(ARow));
        const auto Lines = Split(Text);
        PastedRows = static_cast<int>(Lines.size());
        PastedCols = 0;
        for (std::size_t R = 0; R < Lines.size(); ++R)
            for (std::size_t C = 0; C < Lines[R].size(); ++C)
                Cells[{ACol + static_cast<int>(C), ARow + static_cast<int>(R)}] = Lines[R][C];
        return 0;
    }
    void LoadAtPointFromBinStream(const plat::TPoint& Point, plat::TStream& Stream) override
    {
        Log.push_back("load cells " + std::to_string(Point.X) + "," + std::to_string(Point.Y) + " from " +
                      std::to_string(Stream.GetPosition()) + " of " + std::to_string(Stream.GetSize()));
    }
    void SetCellText(int ACol, int ARow, const std::string& Value) override { Cells[{ACol, ARow}] = Value; }
    void LoadFromCSV(const std::string& FileName, int MaxRows) override
    {
        Log.push_back("csv " + FileName + " " + std::to_string(MaxRows));
    }
    void LoadFromXLS(const std::string& FileName) override { Log.push_back("xls " + FileName); }

    int ColumnOrderPosition(int ACol) const override { return ACol; }
    void UnHideColumn(int ACol) override { Log.push_back("unhide " + std::to_string(ACol)); }
    void MoveColumnEnhanced(int FromIndex, int ToIndex) override
    {
        Log.push_back("move column " + std::to_string(FromIndex) + " to " + std::to_string(ToIndex));
    }

    void PlaceArrow(TArrowDirection Dir, plat::TPoint ScreenPt) override { Arrows[Dir] = ScreenPt; }
    void HideArrow(TArrowDirection Dir) override { Arrows.erase(Dir); }
    void HideMoveButton() override {}
    plat::TPoint CursorPos() const override { return Cursor; }
    void PlaceDragImage(plat::TPoint P) override
    {
        Log.push_back("image at " + std::to_string(P.X) + "," + std::to_string(P.Y));
    }
    void PlaceHeaderButton(plat::TPoint P) override
    {
        Log.push_back("button at " + std::to_string(P.X) + "," + std::to_string(P.Y));
    }
    void FreeDragImage() override { Log.push_back("free image"); }
    const plat::TBitmap* TakeDragPicture() override { return nullptr; }

    void OleDragOver(int ARow, int ACol, bool& Allow) override { Answer("over", ARow, ACol, Allow); }
    void OleDrop(int ARow, int ACol, const std::string& Data, bool& Allow) override
    {
        Answer("drop " + Data, ARow, ACol, Allow);
    }
    void OleDropped(const plat::TGridRect& R) override
    {
        Log.push_back("dropped " + std::to_string(R.Left) + "," + std::to_string(R.Top) + "-" +
                      std::to_string(R.Right) + "," + std::to_string(R.Bottom));
    }
    void OleDropCol(int ARow, int ACol, int DropCol) override
    {
        Log.push_back("dropped column " + std::to_string(DropCol) + " at " + std::to_string(ACol) + "," +
                      std::to_string(ARow));
    }
    void OleDropFile(int ARow, int ACol, const std::string& FileName, bool& Allow) override
    {
        Answer("file " + FileName, ARow, ACol, Allow);
    }
    void OleDropURL(int ARow, int ACol, const std::string& URL, bool& Allow) override
    {
        Answer("url " + URL, ARow, ACol, Allow);
    }

private:
    static int LineAt(int Px, int Size, int Fixed, int First, int Count)
    {
        if (Px < 0)
            return -1;
        const int Slot = Px / Size;
        const int Line = Slot < Fixed ? Slot : First + Slot - Fixed;
        return Line < Count ? Line : -1;
    }
    static std::vector<std::vector<std::string>> Split(std::string_view Text)
    {
        std::vector<std::vector<std::string>> Lines(1);
        std::string Field;
        for (std::size_t I = 0; I < Text.size(); ++I) {
            if (Text[I] == '\t' || Text[I] == '\n') {
                Lines.back().push_back(std::exchange(Field, {}));
                if (Text[I] == '\n' && I + 1 < Text.size())
                    Lines.emplace_back();
            } else {
                Field += Text[I];
            }
        }
        if (!Field.empty() || Lines.back().empty())
            Lines.back().push_back(Field);
        return Lines;
    }
    void Answer(const std::string& What, int ARow, int ACol, bool& Allow)
    {
        Log.push_back(What + " @" + std::to_string(ACol) + "," + std::to_string(ARow));
        if (const auto Found = Answers.find(What.substr(0, What.find(' '))); Found != Answers.end())
            Allow = Found->second;
    }
};

}  // namespace skelda::grid::testing
