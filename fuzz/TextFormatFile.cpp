// Files of the grid's own text format read into a small grid (the tests' fake): any file loads or
// is refused with the grid's "corrupt file" error and the grid unchanged; a loaded grid keeps
// its texts inside its counts; the load holds no more heap than a small multiple of the file,
// whatever counts line 1 claims; and what was loaded saves to a file (ANSI or UTF-16) that loads
// back to the same grid, as far as the format keeps texts. With bit 7 the loaded grid also hides
// columns and gets fixed lines on its far sides, and each way of saving them (with and without
// hidden columns, with and without fixed lines) reads back into a fresh grid.
//
// Input: a selector byte (TextFormatChecks.h: SetUpGrid; bit 6 saves UTF-16; bit 7 the hidden
// and fixed lines), then the file.

#include "FuzzSupport.h"
#include "HeapPeak.h"
#include "TempFolder.h"
#include "TextFormatChecks.h"

#include "platform/core/Utf8.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using skelda::fuzz::Check;
using skelda::grid::testing::FakeTextFormatGrid;
using skelda::grid::testing::TGridError;

namespace {

// A load holds the file, its text as UTF-8 (up to three bytes a byte) and the fake's cells.
constexpr std::size_t HeapPerInputByte = 48;
constexpr std::size_t HeapAllowanceBytes = 1 << 20;

// A file in memory, named through /proc, which the grid opens by name.
class MemoryFile {
public:
    MemoryFile() : FDescriptor(memfd_create("grid.txt", 0)) { Check(FDescriptor >= 0, "no file in memory"); }
    ~MemoryFile() { close(FDescriptor); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    void Write(const std::uint8_t* Data, std::size_t Size) const
    {
        for (std::size_t Done = 0; Done < Size;) {
            const ssize_t Written = write(FDescriptor, Data + Done, Size - Done);
            Check(Written > 0, "the input cannot be written");
            Done += static_cast<std::size_t>(Written);
        }
    }
    std::string Name() const { return "/proc/self/fd/" + std::to_string(FDescriptor); }

private:
    int FDescriptor;
};

// The columns a file holds, by the saved grid's real column, and the fresh grid's column each
// lands in, which shows all it holds: with hidden columns the file counts real columns, else
// shown columns.
std::vector<std::pair<skelda::grid::TRealCol, skelda::grid::TRealCol>> SavedColumns(const FakeTextFormatGrid& Grid)
{
    using skelda::grid::TRealCol;
    const skelda::grid::TSaveRange Range = skelda::grid::TSaveRange::Of(Grid);
    const int Hidden = Grid.SaveHiddenCells() ? Grid.NumHiddenColumns() : 0;
    std::vector<std::pair<TRealCol, TRealCol>> Columns;
    for (skelda::grid::TShownCol C = Range.StartCol; C.Index() <= Range.EndCol.Index() + Hidden; ++C)
        Columns.emplace_back(Hidden > 0 ? TRealCol(C.Index()) : Grid.ToReal(C), TRealCol(C.Index()));
    return Columns;
}

// Hides the columns whose width is odd (the file's width lines choose them), keeping more
// visible columns than fixed ones, and gives the grid fixed right columns and footer rows that
// leave at least one line between the fixed ones on each side.
void HideAndFixLines(FakeTextFormatGrid& Grid)
{
    const int FarCols = Grid.ColCount() % 3;
    const int FarRows = Grid.RowCount() % 3;
    for (int Real = Grid.TotalCols - 1; Real >= 0 && Grid.ColCount() > Grid.FixedC + 1; --Real)
        if (Grid.ColWidth(skelda::grid::TRealCol(Real)) % 2 != 0)
            Grid.HiddenCols.insert(Real);
    Grid.FixedRight = std::clamp(Grid.ColCount() - Grid.FixedC - 1, 0, FarCols);
    Grid.Footers = std::clamp(Grid.RowCount() - Grid.FixedR - 1, 0, FarRows);
}

// Each way of saving the grid reads back into a fresh grid of the same fixed lines, which shows
// the hidden columns it is given: the counts, the widths and the save texts of the file's
// columns come back in the fresh grid's columns, and nothing else.
void CheckHiddenAndFixedReadBack(FakeTextFormatGrid& Grid, bool Unicode, const std::string& File,
                                 const std::function<std::string(const std::string&)>& Convert)
{
    // A grid loaded with its fixed lines saved may have fewer lines than fixed ones, which no
    // grid of the program has: its save range without them is no range.
    const bool FixedLinesFit = Grid.FixedC <= Grid.ColCount() && Grid.FixedR <= Grid.RowCount();
    for (const bool HiddenCells : {false, true})
        for (const bool FixedCells : {false, true}) {
            if (!FixedCells && !FixedLinesFit)
                continue;
            Grid.HiddenCells = HiddenCells;
            Grid.FixedCells = FixedCells;
            const std::string Way = std::string(HiddenCells ? "hidden" : "visible") + " columns, fixed lines " +
                                    (FixedCells ? "saved" : "left out");
            Grid.Format.File.SaveToFile(File, Unicode);
            FakeTextFormatGrid Fresh;
            Fresh.CopySettingsFrom(Grid);
            Fresh.HiddenCells = HiddenCells;
            Fresh.Format.File.LoadFromFile(File);

            const int Hidden = HiddenCells ? Grid.NumHiddenColumns() : 0;
            Check(Fresh.ColCount() == Grid.ColCount() + Hidden && Fresh.RowCount() == Grid.RowCount(),
                  "the counts come back otherwise", Way);
            const skelda::grid::TSaveRange Range = skelda::grid::TSaveRange::Of(Grid);
            std::size_t Expected = 0;
            for (const auto& [Real, Col] : SavedColumns(Grid)) {
                Check(Fresh.ColWidth(Col) == Grid.ColWidth(Real), "a width comes back otherwise",
                      Way + ": " + std::to_string(Real.Index()));
                for (skelda::grid::TShownRow Row = Range.StartRow; Row <= Range.EndRow; ++Row) {
                    std::string Saved;
                    Grid.SaveCell(Real, Row, Saved);
                    const std::string Read = skelda::grid::DecodeCellText(
                        Convert(skelda::grid::EncodeCellText(Saved)), Grid.MultiLine);
                    Expected += Read.empty() ? 0 : 1;
                    Check(Fresh.At(Col.Index(), Row.Index()) == Read, "a cell comes back otherwise",
                          Way + ": " + skelda::fuzz::CellName({Real.Index(), Row.Index()}));
                }
            }
            Check(Fresh.Texts.size() == Expected, "cells come back that were not written", Way);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const skelda::fuzz::TSelected Input = skelda::fuzz::Select(Data, Size);
    MemoryFile File;
    File.Write(reinterpret_cast<const std::uint8_t*>(Input.Text.data()), Input.Text.size());

    FakeTextFormatGrid Grid;
    skelda::fuzz::SetUpGrid(Grid, Input.Selector);
    bool Loaded = false;
    const std::size_t PeakBytes = skelda::fuzz::PeakHeapGrowthBytes([&] {
        try {
            Grid.Format.File.LoadFromFile(File.Name());
            Loaded = true;
        } catch (const TGridError& E) {
            Check(std::string(E.what()).starts_with("File contains no data or corrupt file "), "refused otherwise",
                  E.what());
        }
    });
    Check(PeakBytes <= HeapPerInputByte * Input.Text.size() + HeapAllowanceBytes, "a load beyond its size cap",
          std::to_string(PeakBytes) + " bytes");
    if (!Loaded) {
        Check(Grid.ColCount() == 5 && Grid.RowCount() == 4 && Grid.Texts.empty() && Grid.Widths.empty() &&
                  Grid.Notices.empty(),
              "a refused file changed the grid");
        return 0;
    }
    skelda::fuzz::CheckLoadedGrid(Grid);

    // Writing walks every cell of the grid, which counts may make too many for one run.
    if (!skelda::fuzz::SmallEnoughToWrite(Grid))
        return 0;
    const bool Unicode = (Input.Selector & 0x40) != 0;
    static const skelda::fuzz::TTempFolder Folder("text-format");
    const auto Convert = [Unicode](const std::string& Text) {
        return Unicode ? Text : plat::Windows1252ToUtf8(plat::Utf8ToWindows1252(Text));
    };
    Grid.Format.File.SaveToFile(Folder.File("saved.txt"), Unicode);
    FakeTextFormatGrid Back;
    Back.CopySettingsFrom(Grid);
    Back.Format.File.LoadFromFile(Folder.File("saved.txt"));
    skelda::fuzz::CheckReadBack(Grid, Back, Convert, false, [](const std::string&) { return false; });

    if ((Input.Selector & 0x80) != 0) {
        HideAndFixLines(Grid);
        CheckHiddenAndFixedReadBack(Grid, Unicode, Folder.File("saved.txt"), Convert);
    }
    return 0;
}
