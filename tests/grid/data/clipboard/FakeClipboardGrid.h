#pragma once

#include "grid/data/clipboard/TClipboardHost.h"
#include "foundation/text/TextKinds.h"
#include "tests/grid/data/FakeTextCells.h"
#include "platform/core/TStream.h"

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace skelda::grid::testing {

// A grid of texts by (column, row) behind the clipboard host: editable unless listed read-only,
// check boxes, merged blocks, a disjunct selection, one hidden column at most (display column
// HiddenAt and after read the next real column), and a record of what it is told. Its binary
// cells are a format of its own: "cols rows id" on the first line, then each text on a line.
class FakeClipboardGrid final : public TClipboardHost, public FakeTextCells {
public:
    FakeClipboardGrid()
    {
        Settings.Editing = true;
        Fill(5, 6);
        Texts.clear();
    }

    TClipboardSettings Settings;
    int FixedC = 1;
    int FixedR = 1;
    int FixedRightC = 0;
    int HiddenAt = -1;
    std::int64_t ID = 7;
    plat::TGridRect Sel{1, 1, 1, 1};
    std::set<TCell> ReadOnly;
    std::map<TCell, bool> Checks;
    std::map<TCell, TCell> Bases;
    std::map<TCell, TCell> Spans;
    std::set<int> SelectedRows;
    std::set<int> SelectedCols;
    std::set<int> Modified;
    std::set<TCell> FreedProperties;
    // Cells whose pasted value the owner refuses.
    std::set<TCell> Vetoed;
    std::vector<std::string> Log;
    std::vector<std::string> Undo;
    std::string Html = "<table></table>";

    void Merge(int ACol, int ARow, int ACols, int ARows)
    {
        for (int C = ACol; C < ACol + ACols; ++C)
            for (int R = ARow; R < ARow + ARows; ++R)
                Bases[{C, R}] = {ACol, ARow};
        Spans[{ACol, ARow}] = {ACols - 1, ARows - 1};
    }
    // The binary cells of the rectangle, as SaveRectToBinStream writes them.
    std::string Block(const plat::TRect& R, std::int64_t FromID) const
    {
        std::ostringstream Out;
        Out << R.Right - R.Left + 1 << ' ' << R.Bottom - R.Top + 1 << ' ' << FromID << '\n';
        for (int Row = R.Top; Row <= R.Bottom; ++Row)
            for (int Col = R.Left; Col <= R.Right; ++Col)
                Out << Text(Col, Row) << '\n';
        return Out.str();
    }

    TClipboardSettings ClipboardSettings() const override { return Settings; }
    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int FixedCols() const override { return FixedC; }
    int FixedRows() const override { return FixedR; }
    int FixedRightCols() const override { return FixedRightC; }
    void SetColCount(int ACount) override
    {
        Log.push_back("ColCount " + std::to_string(ACount));
        Cols = ACount;
    }
    void SetRowCount(int Value) override
    {
        Log.push_back("RowCount " + std::to_string(Value));
        Rows = Value;
    }
    int RealColIndex(int ADisplCol) const override { return HiddenAt >= 0 && ADisplCol >= HiddenAt ? ADisplCol + 1 : ADisplCol; }
    int DisplColIndex(int ARealCol) const override { return HiddenAt >= 0 && ARealCol > HiddenAt ? ARealCol - 1 : ARealCol; }
    int RealRowIndex(int ADisplRow) const override { return ADisplRow + 100; }
    int NumHiddenColumns() const override { return HiddenAt >= 0 ? 1 : 0; }
    void InsertRows(int RowIndex, int RCount, bool) override
    {
        Log.push_back("InsertRows " + std::to_string(RowIndex) + "," + std::to_string(RCount));
        std::map<TCell, std::string> Moved;
        for (const auto& [Cell, Value] : Texts)
            Moved[{Cell.first, Cell.second >= RowIndex ? Cell.second + RCount : Cell.second}] = Value;
        Texts = std::move(Moved);
        Rows += RCount;
    }
    void SetRowModified(int ARow, bool) override { Modified.insert(ARow); }
    void ClearRows(int RowIndex, int RCount) override { Log.push_back("ClearRows " + std::to_string(RowIndex) + "," + std::to_string(RCount)); }
    void ClearCols(int ColIndex, int CCount) override { Log.push_back("ClearCols " + std::to_string(ColIndex) + "," + std::to_string(CCount)); }
    int SaveStartCol() const override { return FixedC; }
    int SaveEndCol() const override { return Cols - 1; }
    int SaveStartRow() const override { return FixedR; }
    int SaveEndRow() const override { return Rows - 1; }
    plat::TGridRect Selection() const override { return Sel; }
    void SetSelection(const plat::TGridRect& ARect) override { Sel = ARect; }
    bool RowSelected(int ARow) const override { return SelectedRows.count(ARow) > 0; }
    bool ColSelected(int ACol) const override { return SelectedCols.count(ACol) > 0; }
    void SetCurrentRow(int ARow) override { Log.push_back("Row " + std::to_string(ARow)); }
    void SetCurrentCol(int ACol) override { Log.push_back("Col " + std::to_string(ACol)); }
    void Repaint() override { Log.push_back("Repaint"); }
    plat::TPoint BaseCell(int ACol, int ARow) const override
    {
        const auto It = Bases.find({ACol, ARow});
        return It == Bases.end() ? plat::TPoint{ACol, ARow} : plat::TPoint{It->second.first, It->second.second};
    }
    plat::TPoint CellSpan(int ACol, int ARow) const override
    {
        const auto It = Spans.find({ACol, ARow});
        return It == Spans.end() ? plat::TPoint{0, 0} : plat::TPoint{It->second.first, It->second.second};
    }
    bool IsMergedCell(int ACol, int ARow) const override { return Bases.count({ACol, ARow}) > 0; }
    std::string CellDisplayText(int ACol, int ARow) override { return Text(ACol, ARow); }
    std::string CellPlainText(int ACol, int ARow) override { return "plain " + Text(ACol, ARow); }
    void SetCellText(int ACol, int ARow, const std::string& Value) override { Texts[{ACol, ARow}] = Value; }
    // An empty check box saves its state as the grid's writers do.
    void SaveCell(int ACol, int ARow, std::string& Value) override
    {
        Value = Text(ACol, ARow);
        if (const auto It = Checks.find({ACol, ARow}); Value.empty() && It != Checks.end())
            Value = It->second ? Settings.CheckTrue : Settings.CheckFalse;
    }
    // ReadOnly lists real cells; the question names the shown column, as the grid's does.
    bool IsEditable(int ADisplCol, int ADisplRow) override
    {
        return ReadOnly.count({RealColIndex(ADisplCol), ADisplRow}) == 0;
    }
    bool HasCheckBox(int ACol, int ARow) override { return Checks.count({ACol, ARow}) > 0; }
    // Checks lists the boxes by shown row; the grid reads a box's state by its real row.
    bool GetCheckBoxState(int ARealCol, int ARealRow, bool& State) override
    {
        State = Checks[{ARealCol, ARealRow - RealRowIndex(0)}];
        return true;
    }
    bool ApplyCheckBoxState(int ACol, int ARow, bool State) override
    {
        Checks[{ACol, ARow}] = State;
        return true;
    }
    void FreeCellProperties(int ACol1, int ARow1, int, int) override { FreedProperties.insert({ACol1, ARow1}); }
    void RepaintCell(int ACol, int ARow) override { Log.push_back("RepaintCell " + Cell(ACol, ARow)); }
    void StartUndoSequence() override { Undo.push_back("start"); }
    void StopUndoSequence() override { Undo.push_back("stop"); }
    void RecordTextChange(int ACol, int ARow, const std::string& OldText, const std::string& NewText) override
    {
        Undo.push_back(Cell(ACol, ARow) + " " + OldText + ">" + NewText);
    }
    void PasteCellText(int ACol, int ARow, const std::string& Value) override
    {
        // What the grid's own PasteCellText does, by way of the part's answer when one is set.
        if (PasteCellHook)
            PasteCellHook(ACol, ARow, Value);
        else
            SetCellText(RealColIndex(ACol), ARow, Value);
    }
    std::function<void(int, int, const std::string&)> PasteCellHook;
    void CellsPasted(const plat::TPoint& Source, const plat::TRect& Target, TClipOperation Op) override
    {
        Log.push_back("CellsPasted " + Cell(Source.X, Source.Y) + " " + Rect(Target) + (Op == coCut ? " cut" : " copy"));
    }
    void PasteBegin() override { Log.push_back("PasteBegin"); }
    void PasteEnd() override { Log.push_back("PasteEnd"); }
    bool CanPasteCells() override { return Settings.AllowFmtClipboard; }
    void ExportNotification(TGridExportState AState, int ARow) override
    {
        Log.push_back("Export " + std::to_string(AState) + " " + std::to_string(ARow));
    }
    void ImportNotification(TGridImportState AState, int ARow) override
    {
        Log.push_back("Import " + std::to_string(AState) + " " + std::to_string(ARow));
    }
    bool BeforePasteCell(int ACol, int ARow, std::string& Value) override
    {
        Log.push_back("Before " + Cell(ACol, ARow) + " " + Value);
        return Vetoed.count({ACol, ARow}) == 0;
    }
    bool BeforePasteWideCell(int ACol, int ARow, std::u16string& Value) override
    {
        Log.push_back("BeforeWide " + Cell(ACol, ARow));
        Value += u"!";
        return Vetoed.count({ACol, ARow}) == 0;
    }
    void AfterPasteCell(int ACol, int ARow, const std::string& Value) override
    {
        Log.push_back("After " + Cell(ACol, ARow) + " " + Value);
    }
    void AfterPasteWideCell(int ACol, int ARow, const std::u16string&) override { Log.push_back("AfterWide " + Cell(ACol, ARow)); }
    void SaveRectToBinStream(const plat::TRect& R, plat::TStream& Stream) override
    {
        const std::string Bytes = Block(R, ID);
        Stream.Write(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    }
    void LoadAtPointFromBinStream(const plat::TPoint& Point, plat::TStream& Stream) override
    {
        std::string Bytes(static_cast<std::size_t>(Stream.GetSize()), '\0');
        Stream.Read(Bytes.data(), Stream.GetSize());
        std::istringstream In(Bytes);
        int C = 0, R = 0;
        std::int64_t From = 0;
        In >> C >> R >> From;
        In.ignore();
        for (int Row = 0; Row < R; ++Row)
            for (int Col = 0; Col < C; ++Col) {
                std::string Line;
                std::getline(In, Line);
                Texts[{Point.X + Col, Point.Y + Row}] = Line;
            }
    }
    void ReadCellStreamHeader(std::string_view Bytes, int& C, int& R, std::int64_t& From) override
    {
        std::istringstream In{std::string(Bytes)};
        In >> C >> R >> From;
    }
    std::int64_t GridID() const override { return ID; }
    std::string HTMLTableWithoutPictures() override { return Html; }
    void CellsChanged(const plat::TRect& R) override { Log.push_back("CellsChanged " + Rect(R)); }
    void CalcFooterColumn(int ACol) override { Log.push_back("Footer " + std::to_string(ACol)); }

    static std::string Cell(int ACol, int ARow) { return std::to_string(ACol) + "," + std::to_string(ARow); }
    static std::string Rect(const plat::TRect& R) { return Cell(R.Left, R.Top) + "-" + Cell(R.Right, R.Bottom); }
    // The log's entries that start with Prefix.
    std::vector<std::string> Logged(const std::string& Prefix) const
    {
        std::vector<std::string> Out;
        for (const std::string& Entry : Log)
            if (Entry.rfind(Prefix, 0) == 0)
                Out.push_back(Entry);
        return Out;
    }
};

}  // namespace skelda::grid::testing
