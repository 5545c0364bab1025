/*
 * Stands in for a grid behind TClipboardHost and FakeTextCells, with texts keyed by real column
 * and shown row. Shown columns map to real ones around at most one hidden column, and real rows
 * lie a fixed offset from shown ones. Host calls that change or notify the grid append a line to
 * Log, undo calls go to Undo, and tests match both. Binary copies use Block's line format, which
 * CellStreamTexts, ReadCellStreamHeader and LoadPickedFromBinStream read back. A test sets
 * Settings and the Vetoed, ReadOnly and Checks sets before each paste.
 */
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

// A grid of texts by (real column, shown row) behind the clipboard host: editable unless listed
// read-only, check boxes, merged blocks, a disjunct selection, one hidden column at most (real
// column HiddenAt; shown columns from HiddenAt on read the next real column), and a record of what
// it is told. It answers the lines' questions itself. Its binary
// cells are a format of its own: "cols rows id" on the first line, then each text on a line.
class FakeClipboardGrid final : public TClipboardHost, public FakeTextCells {
public:
    // Keeps whatever Fill(5, 6) sets besides the texts, then drops the texts so a new fake starts
    // with no cell filled.
    FakeClipboardGrid()
    {
        Settings.Editing = true;
        Fill(5, 6);
        Texts.clear();
    }

    // Shown row 2 is real row 102, and ToShown(TRealRow(102)) gives shown row 2 again.
    static constexpr int RealRowOffset = 100;

    // ClipboardSettings returns a copy of this on each call, so a test's change takes effect on
    // the next paste.
    TClipboardSettings Settings;
    int FixedC = 1;
    int FixedR = 1;
    int FixedRightC = 0;
    // -1 means no hidden column.
    int HiddenAt = -1;
    // Written into the header of each saved block and returned by GridID, so changing it after a
    // copy makes the copied block's id differ from this grid's.
    std::int64_t ID = 7;
    // CurrentCol and CurrentRow read its Left and Top.
    plat::TGridRect Sel{1, 1, 1, 1};
    std::set<TCell> ReadOnly;
    std::map<TCell, bool> Checks;
    // Every cell of a block, the base included, maps to the block's base.
    std::map<TCell, TCell> Bases;
    // Only the base is listed, with the columns and rows the block has beyond it.
    std::map<TCell, TCell> Spans;
    std::set<int> SelectedRows;
    std::set<int> SelectedCols;
    std::set<int> Modified;
    std::set<TCell> FreedProperties;
    // Cells whose pasted value the owner refuses.
    std::set<TCell> Vetoed;
    // Filtered by prefix through Logged.
    std::vector<std::string> Log;
    // Entries run "start", then "col,row old>new" per change, then "stop".
    std::vector<std::string> Undo;
    std::string Html = "<table></table>";

    // ACols and ARows are counts. Merge(2, 1, 2, 2) maps (2,1), (3,1), (2,2) and (3,2) to base
    // (2,1) and gives (2,1) the span (1,1).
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
        // A header "cols rows id", then one line per text, row by row and left to right. Rectangle
        // {0, 0, 2, 1} with id 7 gives "3 2 7" and six text lines.
        std::ostringstream Out;
        Out << R.Right - R.Left + 1 << ' ' << R.Bottom - R.Top + 1 << ' ' << FromID << '\n';
        for (int Row = R.Top; Row <= R.Bottom; ++Row)
            for (int Col = R.Left; Col <= R.Right; ++Col)
                Out << Text(Col, Row) << '\n';
        return Out.str();
    }

    // ---- TGridLines: one hidden column at most, and real rows 100 below the shown ones, so that
    // a row read by the wrong index reads nothing ----
    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    // Counts the hidden column on top of the shown ones.
    int TotalColCount() const override { return Cols + NumHiddenColumns(); }
    int TotalRowCount() const override { return Rows; }
    int NumHiddenColumns() const override { return HiddenAt >= 0 ? 1 : 0; }
    int NumHiddenRows() const override { return 0; }
    int FixedCols() const override { return FixedC; }
    int FixedRightCols() const override { return FixedRightC; }
    int FixedRows() const override { return FixedR; }
    int FixedFooters() const override { return 0; }
    TRealCol ToReal(TShownCol ACol) const override
    {
        // With HiddenAt 2, shown 1 stays real 1 and shown 2 becomes real 3.
        return TRealCol(HiddenAt >= 0 && ACol.Index() >= HiddenAt ? ACol.Index() + 1 : ACol.Index());
    }
    TShownCol ToShown(TRealCol ACol) const override
    {
        // With HiddenAt 2, real 3 gives shown 2, and so does the hidden real 2 itself.
        return TShownCol(HiddenAt >= 0 && ACol.Index() > HiddenAt ? ACol.Index() - 1 : ACol.Index());
    }
    TRealRow ToReal(TShownRow ARow) const override { return TRealRow(ARow.Index() + RealRowOffset); }
    TShownRow ToShown(TRealRow ARow) const override { return TShownRow(ARow.Index() - RealRowOffset); }
    bool IsHidden(TRealCol ACol) const override { return ACol.Index() == HiddenAt; }
    bool IsHidden(TRealRow) const override { return false; }
    TShownCol CurrentCol() const override { return TShownCol(Sel.Left); }
    TShownRow CurrentRow() const override { return TShownRow(Sel.Top); }
    plat::TGridRect Selection() const override { return Sel; }
    TShownCol LeftCol() const override { return TShownCol(FixedC); }
    TShownRow TopRow() const override { return TShownRow(FixedR); }
    int VisibleColCount() const override { return Cols; }
    int VisibleRowCount() const override { return Rows; }
    // A cell absent from Bases is its own base. The row stays a shown row.
    TStoredCell BaseCell(TRealCol ACol, TShownRow ARow) const override
    {
        const auto It = Bases.find({ACol.Index(), ARow.Index()});
        return It == Bases.end() ? TStoredCell{ACol, ARow}
                                 : TStoredCell{TRealCol(It->second.first), TShownRow(It->second.second)};
    }
    bool IsMergedCell(TRealCol ACol, TShownRow ARow) const override
    {
        return Bases.count({ACol.Index(), ARow.Index()}) > 0;
    }
    bool IsMergedCell(TShownCol ACol, TShownRow ARow) const override { return IsMergedCell(ToReal(ACol), ARow); }
    // Any cell other than a block's base, a covered one too, reads as span (0, 0).
    plat::TPoint CellSpan(TRealCol ACol, TShownRow ARow) const override
    {
        const auto It = Spans.find({ACol.Index(), ARow.Index()});
        return It == Spans.end() ? plat::TPoint{0, 0} : plat::TPoint{It->second.first, It->second.second};
    }
    // The right edge is the shown column just past the block, minus one, so a hidden column inside
    // the block is not counted. Merge(3, 1, 2, 2) with HiddenAt 2 gives {2, 1, 3, 2}.
    plat::TGridRect ShownBlock(TShownCol ACol, TShownRow ARow) const override
    {
        const TStoredCell Base = BaseCell(ToReal(ACol), ARow);
        const plat::TPoint Span = CellSpan(Base.Col, Base.Row);
        return {ToShown(Base.Col).Index(), Base.Row.Index(), ToShown(Base.Col + (Span.X + 1)).Index() - 1,
                Base.Row.Index() + Span.Y};
    }
    // ReadOnly lists real cells; the question names the shown column, as the grid's does.
    bool IsEditable(TShownCol ACol, TShownRow ARow) override
    {
        return ReadOnly.count({ToReal(ACol).Index(), ARow.Index()}) == 0;
    }
    bool IsFixed(TShownCol ACol, TShownRow ARow) override
    {
        // With the defaults, only column 0 and row 0 are fixed.
        return ACol.Index() < FixedC || ARow.Index() < FixedR;
    }

    // ---- TClipboardHost ----
    TClipboardSettings ClipboardSettings() const override { return Settings; }
    // Each resize and insert logs itself and always succeeds.
    bool SetColCount(int ACount) override
    {
        Log.push_back("ColCount " + std::to_string(ACount));
        Cols = ACount;
        return true;
    }
    bool SetRowCount(int Value) override
    {
        Log.push_back("RowCount " + std::to_string(Value));
        Rows = Value;
        return true;
    }
    // Each text at or below ARow moves down RCount rows. Checks, Bases and Spans stay where they
    // are. InsertRows(1, 1) moves a text at (1,1) to (1,2).
    bool InsertRows(TShownRow ARow, int RCount, bool) override
    {
        const int RowIndex = ARow.Index();
        Log.push_back("InsertRows " + std::to_string(RowIndex) + "," + std::to_string(RCount));
        std::map<TCell, std::string> Moved;
        for (const auto& [Cell, Value] : Texts)
            Moved[{Cell.first, Cell.second >= RowIndex ? Cell.second + RCount : Cell.second}] = Value;
        Texts = std::move(Moved);
        Rows += RCount;
        return true;
    }
    // Records the shown row.
    void SetRowModified(TShownRow ARow, bool) override { Modified.insert(ARow.Index()); }
    // The save range runs from the first non-fixed column and row to the last ones.
    TShownCol SaveStartCol() const override { return TShownCol(FixedC); }
    TShownCol SaveEndCol() const override { return TShownCol(Cols - 1); }
    TShownRow SaveStartRow() const override { return TShownRow(FixedR); }
    TShownRow SaveEndRow() const override { return TShownRow(Rows - 1); }
    void SetSelection(const plat::TGridRect& ARect) override { Sel = ARect; }
    // SelectedRows lists real rows with RowSelectPersistent, as the grid keeps them then.
    bool RowSelected(TShownRow ARow) const override
    {
        // With RowSelectPersistent, shown row 1 is looked up as real row 101.
        return SelectedRows.count(Settings.RowSelectPersistent ? ToReal(ARow).Index() : ARow.Index()) > 0;
    }
    bool ColSelected(TShownCol ACol) const override { return SelectedCols.count(ACol.Index()) > 0; }
    bool SetCurrentRow(TShownRow ARow) override
    {
        Log.push_back("Row " + std::to_string(ARow.Index()));
        return true;
    }
    bool SetCurrentCol(TShownCol ACol) override
    {
        Log.push_back("Col " + std::to_string(ACol.Index()));
        return true;
    }
    void Repaint() override { Log.push_back("Repaint"); }
    // Returns the stored text as it stands. CellPlainText prefixes "plain " so a test can tell
    // which of the two the part used.
    std::string CellDisplayText(TRealCol ACol, TShownRow ARow) override { return Text(ACol.Index(), ARow.Index()); }
    std::string CellPlainText(TRealCol ACol, TShownRow ARow) override
    {
        return "plain " + Text(ACol.Index(), ARow.Index());
    }
    void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        Texts[{ACol.Index(), ARow.Index()}] = Value;
    }
    // An empty check box saves its state as the grid's writers do.
    void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value) override
    {
        // A check box with an empty text saves Settings.CheckTrue or CheckFalse, whichever matches
        // its state.
        Value = Text(ACol.Index(), ARow.Index());
        if (const auto It = Checks.find({ACol.Index(), ARow.Index()}); Value.empty() && It != Checks.end())
            Value = It->second ? Settings.CheckTrue : Settings.CheckFalse;
    }
    bool HasCheckBox(TRealCol ACol, TShownRow ARow) override { return Checks.count({ACol.Index(), ARow.Index()}) > 0; }
    // Checks lists the boxes by shown row; the grid reads a box's state by its real row.
    bool GetCheckBoxState(TRealCol ACol, TRealRow ARow, bool& State) override
    {
        // Converts the real row back to a shown row. A box missing from Checks is inserted as
        // unchecked by operator[].
        State = Checks[{ACol.Index(), ToShown(ARow).Index()}];
        return true;
    }
    bool ApplyCheckBoxState(TRealCol ACol, TShownRow ARow, bool State) override
    {
        Checks[{ACol.Index(), ARow.Index()}] = State;
        return true;
    }
    void FreeCellProperties(TRealCol ACol, TShownRow ARow) override
    {
        FreedProperties.insert({ACol.Index(), ARow.Index()});
    }
    void RepaintCell(TShownCol ACol, TShownRow ARow) override
    {
        Log.push_back("RepaintCell " + Cell(ACol.Index(), ARow.Index()));
    }
    void StartUndoSequence() override { Undo.push_back("start"); }
    void StopUndoSequence() override { Undo.push_back("stop"); }
    void RecordTextChange(TRealCol ACol, TShownRow ARow, const std::string& OldText,
                          const std::string& NewText) override
    {
        // A first paste of "a" at (1,1) records "1,1 >a".
        Undo.push_back(Cell(ACol.Index(), ARow.Index()) + " " + OldText + ">" + NewText);
    }
    bool PasteCellText(TShownCol ACol, TShownRow ARow, const std::string& Value) override
    {
        // What the grid's own PasteCellText does, by way of the part's answer when one is set.
        if (PasteCellHook)
            PasteCellHook(ACol, ARow, Value);
        else
            SetCellText(ToReal(ACol), ARow, Value);
        return true;
    }
    // Empty by default, so PasteCellText then writes the value straight to the cell.
    std::function<void(TShownCol, TShownRow, const std::string&)> PasteCellHook;
    void CellsPasted(const plat::TPoint& Source, const plat::TRect& Target, TClipOperation Op) override
    {
        // A paste from another grid's block reads, for example, "CellsPasted -1,-1 1,2-2,3 copy".
        Log.push_back("CellsPasted " + Cell(Source.X, Source.Y) + " " + Rect(Target) + (Op == coCut ? " cut" : " copy"));
    }
    void PasteBegin() override { Log.push_back("PasteBegin"); }
    void PasteEnd() override { Log.push_back("PasteEnd"); }
    // Binary cells are offered only when AllowFmtClipboard is set.
    bool CanPasteCells() override { return Settings.AllowFmtClipboard; }
    void ExportNotification(TGridExportState AState, int ARow) override
    {
        Log.push_back("Export " + std::to_string(AState) + " " + std::to_string(ARow));
    }
    void ImportNotification(TGridImportState AState, int ARow) override
    {
        Log.push_back("Import " + std::to_string(AState) + " " + std::to_string(ARow));
    }
    bool BeforePasteCell(TShownCol ACol, TShownRow ARow, std::string& Value, bool& Allow) override
    {
        // Logs the value as offered. Vetoed is keyed by shown column, unlike ReadOnly, which lists
        // real columns.
        Log.push_back("Before " + Cell(ACol.Index(), ARow.Index()) + " " + Value);
        Allow = Vetoed.count({ACol.Index(), ARow.Index()}) == 0;
        return true;
    }
    bool BeforePasteWideCell(TShownCol ACol, TShownRow ARow, std::u16string& Value, bool& Allow) override
    {
        Log.push_back("BeforeWide " + Cell(ACol.Index(), ARow.Index()));
        // The appended "!" lets a test see that the wide event handled the text.
        Value += u"!";
        Allow = Vetoed.count({ACol.Index(), ARow.Index()}) == 0;
        return true;
    }
    bool AfterPasteCell(TShownCol ACol, TShownRow ARow, const std::string& Value) override
    {
        Log.push_back("After " + Cell(ACol.Index(), ARow.Index()) + " " + Value);
        return true;
    }
    bool AfterPasteWideCell(TShownCol ACol, TShownRow ARow, const std::u16string&) override
    {
        Log.push_back("AfterWide " + Cell(ACol.Index(), ARow.Index()));
        return true;
    }
    void SaveRectToBinStream(TStoredCell ATopLeft, TStoredCell ABottomRight, plat::TStream& Stream) override
    {
        // Writes the same format as Block, with the grid's current ID in the header.
        const std::string Bytes = Block(
            {ATopLeft.Col.Index(), ATopLeft.Row.Index(), ABottomRight.Col.Index(), ABottomRight.Row.Index()}, ID);
        Stream.Write(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    }
    std::vector<TStreamCellText> CellStreamTexts(std::string_view Bytes) override
    {
        std::istringstream In{std::string(Bytes)};
        int C = 0, R = 0;
        std::int64_t From = 0;
        // ignore drops the line break after the id, so the first getline reads the first text.
        In >> C >> R >> From;
        In.ignore();
        std::vector<TStreamCellText> Cells;
        for (int Row = 0; Row < R; ++Row)
            for (int Col = 0; Col < C; ++Col) {
                std::string Line;
                std::getline(In, Line);
                // Each text's place is its offset from the block's top-left cell.
                Cells.push_back({Col, Row, Line});
            }
        return Cells;
    }
    void LoadPickedFromBinStream(TStoredCell ATopLeft, std::string_view, const TPastedStreamCells& Picked) override
    {
        // Writes each picked text at the top-left cell plus its offset. Cells left out of Picked
        // keep their texts.
        for (const auto& [Place, Text] : Picked)
            Texts[{ATopLeft.Col.Index() + Place.first, ATopLeft.Row.Index() + Place.second}] = Text;
    }
    void ReadCellStreamHeader(std::string_view Bytes, int& C, int& R, std::int64_t& From) override
    {
        std::istringstream In{std::string(Bytes)};
        // Reads only the three header numbers.
        In >> C >> R >> From;
    }
    std::int64_t GridID() const override { return ID; }
    std::string HTMLTableWithoutPictures() override { return Html; }
    bool CellsChanged(const plat::TRect& R) override
    {
        Log.push_back("CellsChanged " + Rect(R));
        return true;
    }
    // Logged as the grid names every column.
    void CalcFooterColumns() override { Log.push_back("Footer -1"); }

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
