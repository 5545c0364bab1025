// Text pasted into a small grid, as the clipboard and a text drop paste it: the paste counts
// what GetTextDimensions measured (its lines and most fields, every field of the text), writes
// only inside the grid and its usable rows, only the cells under the text, grows the grid
// never past what the measure asks for, and holds a heap in proportion to its input.
//
// The same text cut at its zero bytes also fills a block of cells that is copied and pasted
// into a fresh grid: every cell comes back as it was, in its place, and no cell beside the block
// is written. A cell whose line breaks are all lone LFs comes back with CR LF; rich and packed
// wide texts are copied as the text they show and are not compared.
//
// Input: a byte of options (bit 0 AllowClipboardColGrow, 1 AllowClipboardRowGrow, 2 paInsert,
// 3 a fixed-last-row footer, 4 read-only odd columns, 5 AllowClipboardAlways, 6 a block of one
// row, 7 ExcelClipboardFormat for the copy and the paste), the column and row to paste at as
// signed bytes, then the text.

#include "FuzzSupport.h"
#include "HeapPeak.h"
#include "TakeValue.h"

#include "grid/data/clipboard/PastedText.h"
#include "grid/data/clipboard/TBlockClipboard.h"
#include "grid/data/clipboard/TClipboardHost.h"
#include "grid/data/clipboard/TGridClipboard.h"
#include "foundation/text/CharRoutines.h"
#include "foundation/text/TextKinds.h"
#include "platform/system/MimeTypes.h"
#include "tests/grid/support/FakeGridLines.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

using skelda::fuzz::Check;
namespace grid = skelda::grid;

namespace {

constexpr int StartCols = 6;
constexpr int StartRows = 8;

// A grid of texts with the clipboard settings of the input and nothing else; its lines are
// TFakeGridLines', no line hidden.
class PasteGrid final : public grid::TClipboardHost, public grid::testing::TFakeGridLines {
public:
    PasteGrid() : TFakeGridLines(StartCols, StartRows) {}

    grid::TClipboardSettings Settings;
    bool ReadOnlyOdd = false;
    std::map<std::pair<int, int>, std::string> Texts;
    // Rows inserted so far, which move the cells below them.
    int Inserted = 0;

    bool IsEditable(grid::TShownCol ACol, grid::TShownRow) override { return !ReadOnlyOdd || ACol.Index() % 2 == 0; }

    grid::TClipboardSettings ClipboardSettings() const override { return Settings; }
    bool SetColCount(int ACount) override
    {
        Check(ACount >= 0, "a negative column count");
        HiddenCols.resize(static_cast<std::size_t>(ACount));
        return true;
    }
    bool SetRowCount(int Value) override
    {
        Check(Value >= 0, "a negative row count");
        HiddenRows.resize(static_cast<std::size_t>(Value));
        return true;
    }
    bool InsertRows(grid::TShownRow ARow, int RCount, bool) override
    {
        Check(ARow.Index() >= 0 && ARow.Index() <= RowCount() && RCount >= 0, "rows inserted outside the grid");
        Inserted += RCount;
        return SetRowCount(RowCount() + RCount);
    }
    void SetRowModified(grid::TShownRow, bool) override {}
    grid::TShownCol SaveStartCol() const override { return grid::TShownCol(1); }
    grid::TShownCol SaveEndCol() const override { return grid::TShownCol(ColCount() - 1); }
    grid::TShownRow SaveStartRow() const override { return grid::TShownRow(1); }
    grid::TShownRow SaveEndRow() const override { return grid::TShownRow(RowCount() - 1); }
    void SetSelection(const plat::TGridRect&) override {}
    bool RowSelected(grid::TShownRow) const override { return false; }
    bool ColSelected(grid::TShownCol) const override { return false; }
    bool SetCurrentRow(grid::TShownRow) override { return true; }
    bool SetCurrentCol(grid::TShownCol) override { return true; }
    void Repaint() override {}
    std::string CellDisplayText(grid::TRealCol ACol, grid::TShownRow ARow) override
    {
        const auto It = Texts.find({ACol.Index(), ARow.Index()});
        return It == Texts.end() ? std::string() : It->second;
    }
    std::string CellPlainText(grid::TRealCol ACol, grid::TShownRow ARow) override
    {
        return CellDisplayText(ACol, ARow);
    }
    void SetCellText(grid::TRealCol ACol, grid::TShownRow ARow, const std::string& Value) override
    {
        const int Col = ACol.Index();
        const int Row = ARow.Index();
        Check(Col >= 0 && Col < ColCount() && Row >= 0 && Row < RowCount(), "a cell written outside the grid");
        Check(!Settings.FixedLastRowFooter || Row < RowCount() - 1, "the footer's row written");
        Check(Settings.AllowClipboardAlways || !ReadOnlyOdd || Col % 2 == 0, "a read-only cell written");
        Texts[{Col, Row}] = Value;
    }
    void SaveCell(grid::TRealCol ACol, grid::TShownRow ARow, std::string& Value) override
    {
        Value = CellDisplayText(ACol, ARow);
    }
    bool HasCheckBox(grid::TRealCol, grid::TShownRow) override { return false; }
    bool GetCheckBoxState(grid::TRealCol, grid::TRealRow, bool&) override { return false; }
    bool ApplyCheckBoxState(grid::TRealCol, grid::TShownRow, bool) override { return false; }
    void FreeCellProperties(grid::TRealCol, grid::TShownRow) override {}
    void RepaintCell(grid::TShownCol, grid::TShownRow) override {}
    void StartUndoSequence() override { ++UndoDepth; }
    void StopUndoSequence() override { --UndoDepth; }
    void RecordTextChange(grid::TRealCol, grid::TShownRow, const std::string&, const std::string&) override {}
    bool PasteCellText(grid::TShownCol ACol, grid::TShownRow ARow, const std::string& Value) override
    {
        Check(UndoDepth == 1, "a cell pasted outside the undo sequence");
        SetCellText(ToReal(ACol), ARow, Value);
        return true;
    }
    void CellsPasted(const plat::TPoint&, const plat::TRect& Target, grid::TClipOperation) override
    {
        Check(Target.Left <= Target.Right && Target.Top <= Target.Bottom, "an empty pasted rectangle reported");
    }
    void PasteBegin() override {}
    void PasteEnd() override {}
    bool CanPasteCells() override { return false; }
    void ExportNotification(grid::TGridExportState, int) override {}
    void ImportNotification(grid::TGridImportState, int) override {}
    bool BeforePasteCell(grid::TShownCol, grid::TShownRow, std::string&, bool&) override { return true; }
    bool BeforePasteWideCell(grid::TShownCol, grid::TShownRow, std::u16string&, bool&) override { return true; }
    bool AfterPasteCell(grid::TShownCol, grid::TShownRow, const std::string&) override { return true; }
    bool AfterPasteWideCell(grid::TShownCol, grid::TShownRow, const std::u16string&) override { return true; }
    void SaveRectToBinStream(grid::TStoredCell, grid::TStoredCell, plat::TStream&) override {}
    std::vector<grid::TStreamCellText> CellStreamTexts(std::string_view) override { return {}; }
    void LoadPickedFromBinStream(grid::TStoredCell, std::string_view, const grid::TPastedStreamCells&) override {}
    void ReadCellStreamHeader(std::string_view, int&, int&, std::int64_t&) override {}
    std::int64_t GridID() const override { return 1; }
    std::string HTMLTableWithoutPictures() override { return {}; }
    bool CellsChanged(const plat::TRect&) override { return true; }
    void CalcFooterColumns() override {}

    int UndoDepth = 0;
};

// What a copied cell pastes back as; nothing for the cells copied as the text they show.
std::optional<std::string> CellBack(const std::string& Cell, bool Excel)
{
    if (Cell.starts_with("{\\") || skelda::foundation::IsPackedWideText(Cell))
        return std::nullopt;
    // Line breaks and characters 11 all stand for CR LF in the spreadsheet form.
    if (Excel && Cell.find_first_of("\r\x0B") != std::string::npos)
        return std::nullopt;
    if (Cell.find('\r') == std::string::npos && Cell.find('\n') != std::string::npos)
        return skelda::foundation::ReplaceAll(Cell, "\n", "\r\n");
    return Cell;
}

// Copies a block of the cells cut from Text at its zero bytes and pastes it into a fresh grid.
void CheckRoundTrip(std::string_view Text, bool OneRow, bool Excel)
{
    constexpr int BlockCols = 3;
    const int blockRows = OneRow ? 1 : 2;
    PasteGrid source;
    source.Settings.Editing = true;
    source.Settings.ExcelClipboardFormat = Excel;
    source.Settings.Multilinecells = true;
    for (int R = 1; R <= blockRows; ++R)
        for (int C = 1; C <= BlockCols; ++C) {
            const std::size_t cut = std::min(Text.find('\0'), Text.size());
            source.Texts[{C, R}] = std::string(Text.substr(0, cut));
            Text.remove_prefix(std::min(cut + 1, Text.size()));
        }
    grid::TBlockClipboard board;
    grid::TGridClipboard(source).CopyRectToClipboard(board, {1, 1, BlockCols, blockRows}, false);

    PasteGrid target;
    target.Settings = source.Settings;
    int rows = -1;
    int cols = -1;
    grid::TGridClipboard(target).PasteFromClipboardAt(board, grid::TShownCol(1), grid::TShownRow(1), rows, cols);
    Check(rows == blockRows && cols == BlockCols, "the copied block pastes back another size",
          board.Data(plat::kMimeText).value_or(""));
    for (const auto& [cell, value] : target.Texts) {
        const auto It = source.Texts.find(cell);
        Check(It != source.Texts.end(), "a cell beside the copied block written");
        if (const std::optional<std::string> back = CellBack(It->second, Excel))
            Check(value == *back, "a copied cell pastes back changed", It->second);
    }
    Check(target.Texts.size() == source.Texts.size(), "a copied cell not pasted back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view text = skelda::fuzz::AsText(Data, Size);
    const auto flags = skelda::fuzz::Take<std::uint8_t>(text);
    const int atCol = skelda::fuzz::Take<std::int8_t>(text);
    const int atRow = skelda::fuzz::Take<std::int8_t>(text);

    PasteGrid host;
    host.Settings.Editing = true;
    host.Settings.AllowClipboardColGrow = (flags & 1) != 0;
    host.Settings.AllowClipboardRowGrow = (flags & 2) != 0;
    host.Settings.ClipboardPasteAction = (flags & 4) != 0 ? grid::paInsert : grid::paReplace;
    host.Settings.FixedLastRowFooter = (flags & 8) != 0;
    host.ReadOnlyOdd = (flags & 16) != 0;
    host.Settings.AllowClipboardAlways = (flags & 32) != 0;

    CheckRoundTrip(text, (flags & 64) != 0, (flags & 128) != 0);

    std::array<int, 2> dims{-1, -1};
    grid::GetTextDimensions(text, dims);
    Check(dims[0] >= 0 && dims[1] >= 0, "negative dimensions");
    Check(dims[0] > 0 || dims[1] == 0, "line breaks in an empty text");
    // The rows the text covers: its breaks and one, none for the empty text.
    const int lines = dims[0] == 0 ? 0 : dims[1] + 1;
    Check(static_cast<std::size_t>(lines) <= text.size() && static_cast<std::size_t>(dims[0]) <= text.size() + 1,
          "more lines or fields than bytes");
    std::size_t fields = 0;
    for (const grid::TPastedLine& line : grid::SplitPastedText(text))
        fields += line.Fields.size();

    int rows = -1;
    int cols = -1;
    int count = -1;
    const std::size_t peakBytes = skelda::fuzz::PeakHeapGrowthBytes([&] {
        grid::TGridClipboard clipboard(host);
        count = clipboard.PasteTextAt(grid::TShownCol(atCol), grid::TShownRow(atRow), rows, cols, text);
    });
    Check(peakBytes <= 64 * text.size() + (1u << 20), "the paste holds too much heap");
    Check(host.UndoDepth == 0, "the undo sequence left open");
    if (atCol < 0 || atRow < 0) {
        Check(count == 0 && host.Texts.empty() && host.ColCount() == StartCols && host.RowCount() == StartRows,
              "a paste at a negative cell changed the grid");
        return 0;
    }
    Check(count == static_cast<int>(fields), "the count is not the text's fields");
    Check(rows == lines && cols == dims[0], "the paste's lines and fields are not the measure's");
    // The grid grows for the text's columns and lines, never further.
    Check(host.ColCount() <= std::max(StartCols, atCol + dims[0]), "more columns than the text needs");
    const int footerRow = host.Settings.FixedLastRowFooter ? 1 : 0;
    Check(host.RowCount() <= std::max(StartRows, atRow + lines + footerRow) + host.Inserted,
          "more rows than the text needs");
    Check(host.Inserted <= (host.Settings.ClipboardPasteAction == grid::paInsert ? lines : 0),
          "more than an insertion per line");
    for (const auto& [cell, value] : host.Texts)
        Check(cell.first >= atCol && cell.first < atCol + dims[0] && cell.second >= atRow &&
                  cell.second < atRow + lines,
              "a cell written outside the text's rectangle");
    return 0;
}
