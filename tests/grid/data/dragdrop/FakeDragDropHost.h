/*
 * Plays the grid for the drag-and-drop part's tests, answering TDragDropHost from the lines
 * TFakeGridLines keeps and from public fields that tests set before a call and read after it.
 * Geometry comes from TopLeft and the pixel constants: CellRect and CellAtClient map between lines
 * and client pixels, and Origin shifts client points to screen points. Pastes pass through
 * PasteStoresAt, so ReadOnly, Refused and merged blocks decide what PasteTextAt and PasteCellAt
 * write into Cells, while PasteCellsAt only counts. Handlers log, take Allow from Answers, and
 * report the grid freed when their event equals FreedBy.
 */
#pragma once

// A grid as the drop target and drop source see it: its lines (TFakeGridLines: six columns and
// eight rows, one fixed of each), uniform cells of 50 x 20 pixels on a 410 x 210 pixel window at
// screen (1000, 500), whose last row and column on view show in part; fixed lines first, cells by
// real column, and a log of what the part did to the grid (loads, moves, events) with the arrows
// it shows.

#include "grid/data/dragdrop/TDragDropHost.h"
#include "grid/settings/TDragDropSettings.h"
#include "tests/grid/support/FakeGridLines.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class FakeDragDropHost final : public TDragDropHost, public TFakeGridLines {
public:
    FakeDragDropHost() : TFakeGridLines(6, 8) {}

    static constexpr int CellW = 50;
    static constexpr int CellH = 20;
    // 410 / 50 gives 8 whole slots; the ninth, from 400 to 410, shows in part.
    static constexpr int ClientW = 410;
    // 210 / 20 gives 10 whole slots; the eleventh shows 10 of its 20 pixels.
    static constexpr int ClientH = 210;
    static constexpr plat::TPoint Origin{1000, 500};

    bool HeaderAlways = false;
    bool RowSelect = false;
    // The timer count the part reads through TimerTicks and writes back through SetTimerTicks.
    int Ticks = 0;
    TDragDropSettings Settings;
    // The drop selection the part sets and reads back, apart from Sel.
    plat::TGridRect Dragged{0, 0, 0, 0};
    // Keyed by (real column, row), so moving or hiding columns does not move a stored text.
    std::map<std::pair<int, int>, std::string> Cells;
    std::vector<std::string> Log;
    // One point per shown arrow; HideArrow erases the entry, so a missing key means hidden.
    std::map<TArrowDirection, plat::TPoint> Arrows;
    plat::TPoint Cursor{};
    bool HasImage = true;
    bool Editable = true;
    // Shown cells that take no paste, and those whose pasted field the owner refuses.
    std::set<std::pair<int, int>> ReadOnly;
    // Keyed by shown column, as PasteTextAt and PasteCellsAt look it up.
    std::set<std::pair<int, int>> Refused;
    // Stored cells that keep a record (a look, an object), by real column.
    std::set<std::pair<int, int>> Records;
    bool PasteInserts = false;
    // The paste grows the grid for fields past its last row and column, as by default.
    bool PasteGrows = true;
    // What every dropped cell stream carries.
    TStreamBlock StreamBlock{2, 2, TRealCol(1)};
    // What the owner's handlers answer; unset leaves Allow as it came.
    std::map<std::string, bool> Answers;
    // The event ("over", "drop", "dropped", "file", "url") whose handler frees the grid.
    std::string FreedBy;
    // Stands for the grid's life: reset, the grid is gone.
    std::unique_ptr<plat::TControl> Life = std::make_unique<plat::TControl>(nullptr);

    // The screen point at the middle of a shown cell.
    plat::TPoint ScreenMid(int ACol, int ARow)
    {
        // An off-view cell gives an empty rect, whose middle lands at Origin.
        const plat::TRect R = CellRect(TShownCol(ACol), TShownRow(ARow));
        return ClientToScreen({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
    }

    // ---- TGridLines: the view the window holds ----
    int VisibleRowCount() const override { return ClientH / CellH - FixedRows(); }
    // Integer division drops the part-shown ninth slot: 410 / 50 = 8, less the fixed columns.
    int VisibleColCount() const override { return ClientW / CellW - FixedCols(); }

    // ---- TDragDropHost ----
    bool SetRowCount(int Value) override
    {
        Log.push_back("rows " + std::to_string(Value));
        // Resizes HiddenRows to the new count, so it matches the count just logged.
        HiddenRows.resize(static_cast<std::size_t>(Value));
        return true;
    }
    bool SetColCount(int ACount) override
    {
        Log.push_back("cols " + std::to_string(ACount));
        HiddenCols.resize(static_cast<std::size_t>(ACount));
        return true;
    }
    bool FixedRowAlways() const override { return HeaderAlways; }
    bool SetTopRow(TShownRow ARow) override
    {
        // Scrolling is only TopLeft; CellRect and CellAtClient read it on every call.
        TopLeft.Y = ARow.Index();
        return true;
    }
    bool SetLeftCol(TShownCol ACol) override
    {
        TopLeft.X = ACol.Index();
        return true;
    }
    bool RowSelectGrid() const override { return RowSelect; }
    bool DisjunctRowSelect() const override { return false; }
    bool RowPicked(TShownRow) const override { return false; }
    plat::TGridCoord CellAtClient(plat::TPoint P) override
    {
        // Each axis is mapped apart; for example, x = 75 falls in slot 1, which with one fixed
        // column and TopLeft.X = 3 is column 3 + 1 - 1 = 3.
        const int Col = LineAt(P.X, CellW, FixedCols(), TopLeft.X, ColCount());
        const int Row = LineAt(P.Y, CellH, FixedRows(), TopLeft.Y, RowCount());
        // A point in the part-shown slot, such as x = 405, maps to a line, but x = 410 and beyond
        // lies outside the window.
        if (Col < 0 || Row < 0 || P.X >= ClientW || P.Y >= ClientH)
            return {-1, -1};
        return {Col, Row};
    }
    plat::TPoint ScreenToClient(plat::TPoint P) const override { return {P.X - Origin.X, P.Y - Origin.Y}; }
    plat::TPoint ClientToScreen(plat::TPoint P) const override { return {P.X + Origin.X, P.Y + Origin.Y}; }
    plat::TRect CellRect(TShownCol ACol, TShownRow ARow) override
    {
        const int Col = ACol.Index();
        const int Row = ARow.Index();
        const int Left = TopLeft.X;
        const int Top = TopLeft.Y;
        // Lines scrolled off to the left or top have no rect, but fixed lines always keep theirs.
        if (Col < 0 || Row < 0 || Col >= ColCount() || Row >= RowCount() || (Col >= FixedCols() && Col < Left) ||
            (Row >= FixedRows() && Row < Top))
            return {};
        // Fixed lines take the first slots, and scrolled lines follow; for example, column 4 with
        // Left 2 and one fixed column sits at (1 + 4 - 2) * 50 = 150.
        const int X = (Col < FixedCols() ? Col : FixedCols() + Col - Left) * CellW;
        const int Y = (Row < FixedRows() ? Row : FixedRows() + Row - Top) * CellH;
        // Only the left or top edge is tested, so a cell starting at x = 400 keeps its full
        // 50-pixel width past the window's edge.
        if (X >= ClientW || Y >= ClientH)
            return {};
        return {X, Y, X + CellW, Y + CellH};
    }
    int TimerTicks() const override { return Ticks; }
    void SetTimerTicks(int Value) override { Ticks = Value; }
    const TDragDropSettings& DragDropSettings() const override { return Settings; }
    bool Designing() const override { return false; }
    plat::HWND GridWindowHandle() override { return 0; }
    // After Life.reset() the ref is built on null, which is how a test frees the grid.
    plat::TControlRef<> GridRef() override { return plat::TControlRef<>(Life.get()); }

    void SetSelection(const plat::TGridRect& ARect) override { Sel = ARect; }
    plat::TGridRect DropSelection() const override { return Dragged; }
    void SetDropSelection(const plat::TGridRect& ARect) override { Dragged = ARect; }

    bool InsertRows(TShownRow ARow, int RCount, bool) override
    {
        Log.push_back("insert " + std::to_string(ARow.Index()) + " " + std::to_string(RCount));
        // Rows are added by count alone; the position only goes into the log.
        HiddenRows.resize(HiddenRows.size() + static_cast<std::size_t>(RCount));
        return true;
    }
    bool RemoveRows(TShownRow ARow, int RCount) override
    {
        Log.push_back("remove " + std::to_string(ARow.Index()) + " " + std::to_string(RCount));
        HiddenRows.resize(HiddenRows.size() - static_cast<std::size_t>(RCount));
        return true;
    }
    bool RemoveRowsAt(const std::vector<TShownRow>& ASortedRows) override
    {
        // Walks from the highest row down, so each index is removed before any row above it is.
        for (auto Row = ASortedRows.rbegin(); Row != ASortedRows.rend(); ++Row)
            (void)RemoveRows(*Row, 1);
        // A test frees the grid here by setting FreedBy to "remove".
        return Lives("remove");
    }
    // Fields by tabs, lines by LF; a final break ends the last line.
    std::vector<int> LineFields(std::string_view Text) override
    {
        // One count per line, e.g. "a\tb\nc" gives {2, 1}.
        std::vector<int> Fields;
        for (const auto& Line : Split(Text))
            Fields.push_back(static_cast<int>(Line.size()));
        return Fields;
    }
    bool TakesEdits() const override { return Editable; }
    bool PasteInsertsRows() const override { return PasteInserts; }
    bool CloseEditor() override { return true; }
    // Never on a covered cell of a merged block; the labels of whole rows go into the fixed column.
    bool PasteStoresAt(TShownCol ACol, TShownRow ARow, bool WholeRows) override
    {
        // Only the top-left cell of a merged block takes the paste.
        const plat::TGridRect Block = ShownBlock(ACol, ARow);
        if (Block.Left != ACol.Index() || Block.Top != ARow.Index())
            return false;
        // A read-only cell still takes a whole-row label when it is in a fixed column.
        return Editable && (ReadOnly.count({ACol.Index(), ARow.Index()}) == 0 ||
                            (WholeRows && ACol.Index() < FixedCols()));
    }
    // Texts at the real columns of the shown ones, where the paste stores them.
    TDropPasted PasteTextAt(TShownCol ACol, TShownRow ARow, std::string_view Text, const TDraggedCells*,
                            bool WholeRows) override
    {
        // Logs the shown start and whether whole rows are pasted; "rows" marks the latter.
        Log.push_back("paste " + std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index()) +
                      (WholeRows ? " rows" : ""));
        TDropPasted Pasted;
        const auto Lines = Split(Text);
        if (PasteGrows) {
            std::size_t Widest = 0;
            for (const auto& Line : Lines)
                Widest = std::max(Widest, Line.size());
            // E.g. two lines at row 7 need 9 rows, so with 8 rows the grid is asked for 9.
            if (ARow.Index() + static_cast<int>(Lines.size()) > RowCount())
                (void)SetRowCount(ARow.Index() + static_cast<int>(Lines.size()));
            if (ACol.Index() + static_cast<int>(Widest) > ColCount())
                (void)SetColCount(ACol.Index() + static_cast<int>(Widest));
        }
        for (std::size_t R = 0; R < Lines.size(); ++R)
            for (std::size_t C = 0; C < Lines[R].size(); ++C) {
                // Every field counts toward Fields, including those dropped below, so Fields minus
                // Stored gives the fields that did not land.
                ++Pasted.Fields;
                const TShownCol Col = ACol + static_cast<int>(C);
                const TShownRow Row = ARow + static_cast<int>(R);
                // Bounds are checked again, since with PasteGrows off the text may run past the
                // grid.
                if (Col.Index() >= ColCount() || Row.Index() >= RowCount() || !PasteStoresAt(Col, Row, WholeRows) ||
                    Refused.count({Col.Index(), Row.Index()}) > 0)
                    continue;
                Cells[{ToReal(Col).Index(), Row.Index()}] = Lines[R][C];
                ++Pasted.Stored;
                // Pairs here are (line, field) offsets, while PasteCellsAt records (column, row).
                Pasted.StoredAt.emplace_back(static_cast<int>(R), static_cast<int>(C));
            }
        return Pasted;
    }
    // The stream's bytes are ignored; every stream reports the same block.
    TStreamBlock CellStreamBlock(const plat::TMemoryStream&) override { return StreamBlock; }
    // The block's cells stored where the paste stores them, but for those refused; none in a hidden
    // column, save whole rows' in rows opened for them.
    TDropPasted PasteCellsAt(TStoredCell ATopLeft, const plat::TMemoryStream& Stream, bool WholeRows,
                             bool Opened) override
    {
        // Nothing is written to Cells; the log and the counts are all a test sees.
        Log.push_back("load cells " + std::to_string(ATopLeft.Col.Index()) + "," +
                      std::to_string(ATopLeft.Row.Index()) + " of " + std::to_string(Stream.GetSize()) +
                      (WholeRows ? " rows" : ""));
        TDropPasted Pasted;
        for (int R = 0; R < StreamBlock.Rows; ++R)
            for (int C = 0; C < StreamBlock.Cols; ++C) {
                ++Pasted.Fields;
                const TRealCol Col = ATopLeft.Col + C;
                const TShownCol Shown = ToShown(Col);
                const TShownRow Row = ATopLeft.Row + R;
                // A hidden column takes cells only for whole rows in rows opened for them; a shown
                // one follows PasteStoresAt and Refused.
                if (IsHidden(Col) ? WholeRows && Opened
                                  : PasteStoresAt(Shown, Row, WholeRows) && Refused.count({Shown.Index(), Row.Index()}) == 0) {
                    ++Pasted.Stored;
                    Pasted.StoredAt.emplace_back(C, R);
                }
            }
        return Pasted;
    }
    TDropPasted PasteCellAt(TShownCol ACol, TShownRow ARow, const std::string& Value) override
    {
        // A refused cell still counts as one field, but none stored.
        if (Refused.count({ACol.Index(), ARow.Index()}) > 0)
            return {1, 0, true};
        Cells[{ToReal(ACol).Index(), ARow.Index()}] = Value;
        return {1, 1, true};
    }
    // Loads nothing; a test checks only the logged name and row limit.
    void LoadFromCSV(const std::string& FileName, int MaxRows) override
    {
        Log.push_back("csv " + FileName + " " + std::to_string(MaxRows));
    }
    void LoadFromXLS(const std::string& FileName) override { Log.push_back("xls " + FileName); }
    // A cell's field is its text; fields read back as they are.
    std::string DragFieldText(TShownCol ACol, TShownRow ARow) override { return HeldText(ToReal(ACol), ARow); }
    std::string FieldValue(std::string_view Field) override { return std::string(Field); }
    std::string HeldText(TRealCol ACol, TShownRow ARow) override
    {
        const auto Found = Cells.find({ACol.Index(), ARow.Index()});
        return Found == Cells.end() ? std::string() : Found->second;
    }
    std::string ShownText(TRealCol ACol, TShownRow ARow) override { return HeldText(ACol, ARow); }
    std::string SavedText(TRealCol ACol, TShownRow ARow) override { return HeldText(ACol, ARow); }
    bool HasRecord(TRealCol ACol, TShownRow ARow) const override { return Records.count({ACol.Index(), ARow.Index()}) > 0; }
    // Writes no bytes, so the stream stays as the caller passed it; only its size in columns by
    // rows is logged.
    void WriteCellStream(const TDragCells& ACells, plat::TMemoryStream&) override
    {
        Log.push_back("stream of " + std::to_string(ACells.Cols.size()) + "x" + std::to_string(ACells.Rows.size()));
    }
    bool ClearCells(const std::vector<TStoredCell>& ACells) override
    {
        for (const TStoredCell& Cell : ACells) {
            Log.push_back("clear " + std::to_string(Cell.Col.Index()) + "," + std::to_string(Cell.Row.Index()));
            // Clearing drops the record with the text, so HasRecord turns false for that cell.
            Cells.erase({Cell.Col.Index(), Cell.Row.Index()});
            Records.erase({Cell.Col.Index(), Cell.Row.Index()});
        }
        // A test frees the grid here by setting FreedBy to "clear".
        return Lives("clear");
    }

    // Column order is the identity, so original and real columns match.
    TRealCol ColumnOrderPosition(int AOriginalCol) const override { return TRealCol(AOriginalCol); }
    void UnHideColumn(TRealCol ACol) override { Log.push_back("unhide " + std::to_string(ACol.Index())); }
    void MoveColumnEnhanced(TShownCol AFrom, TShownCol ATo) override
    {
        Log.push_back("move column " + std::to_string(AFrom.Index()) + " to " + std::to_string(ATo.Index()));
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
    // No picture is given, so the part works without one.
    const plat::TBitmap* TakeDragPicture() override { return nullptr; }

    bool OleDragOver(int ARow, int ACol, bool& Allow) override { return Answer("over", ARow, ACol, Allow); }
    bool OleDrop(int ARow, int ACol, const std::string& Data, bool& Allow) override
    {
        // The event is "drop"; Data follows it only in the log.
        return Answer("drop " + Data, ARow, ACol, Allow);
    }
    bool OleDropped(const plat::TGridRect& R) override
    {
        Log.push_back("dropped " + std::to_string(R.Left) + "," + std::to_string(R.Top) + "-" +
                      std::to_string(R.Right) + "," + std::to_string(R.Bottom));
        // A column drop in OleDropCol also reports under "dropped", so one FreedBy value covers
        // both.
        return Lives("dropped");
    }
    bool OleDropCol(int ARow, int ACol, int DropCol) override
    {
        Log.push_back("dropped column " + std::to_string(DropCol) + " at " + std::to_string(ACol) + "," +
                      std::to_string(ARow));
        return Lives("dropped");
    }
    bool OleDropFile(int ARow, int ACol, const std::string& FileName, bool& Allow) override
    {
        return Answer("file " + FileName, ARow, ACol, Allow);
    }
    bool OleDropURL(int ARow, int ACol, const std::string& URL, bool& Allow) override
    {
        return Answer("url " + URL, ARow, ACol, Allow);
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
    // As the paste splits: an empty text has no line.
    static std::vector<std::vector<std::string>> Split(std::string_view Text)
    {
        if (Text.empty())
            return {};
        std::vector<std::vector<std::string>> Lines(1);
        std::string Field;
        for (std::size_t I = 0; I < Text.size(); ++I) {
            if (Text[I] == '\t' || Text[I] == '\n') {
                Lines.back().push_back(std::exchange(Field, {}));
                // A break opens a new line only when text follows, so "a\tb\n" is one line of two
                // fields.
                if (Text[I] == '\n' && I + 1 < Text.size())
                    Lines.emplace_back();
            } else {
                Field += Text[I];
            }
        }
        // Keeps the field after the last separator; a trailing tab adds no empty field, so "a\t"
        // gives one field.
        if (!Field.empty() || Lines.back().empty())
            Lines.back().push_back(Field);
        return Lines;
    }
    bool Answer(const std::string& What, int ARow, int ACol, bool& Allow)
    {
        Log.push_back(What + " @" + std::to_string(ACol) + "," + std::to_string(ARow));
        // The event is the first word, e.g. "file /tmp/a.csv" gives "file", which keys Answers and
        // FreedBy.
        const std::string Event = What.substr(0, What.find(' '));
        // Allow is overwritten only for an event with an answer; otherwise it keeps the part's
        // value.
        if (const auto Found = Answers.find(Event); Found != Answers.end())
            Allow = Found->second;
        return Lives(Event);
    }
    // Whether the grid outlives the event: the owner's handler frees it at FreedBy.
    bool Lives(const std::string& Event) const { return Event != FreedBy; }
};

}  // namespace skelda::grid::testing
