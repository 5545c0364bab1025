// A drag from another program as the grid reads it: formats offered as MIME types, seen through
// the data object that turns them into the drag protocol's blocks, and offered out again as MIME
// types. The cells and the column come back byte for byte, local files from the URI list come
// back as non-empty names, and nothing is read past what was offered.
//
// The text, read as cells (tabs between them, line feeds between rows), is also copied out of a
// grid and dropped as text onto a fresh one, once over its cells and once with the drop and the
// paste both inserting rows: every cell arrives where it was, once, and no other row or cell
// changes, quotes, carriage returns and character 11 in the cells included. Texts with a zero byte,
// which a cell does not hold, stay out of that round trip, and so do texts that are not UTF-8,
// which no desktop carries as text.
//
// Input: the formats' bytes one after another, each ended by the byte 0xFF: text, RTF, URI list,
// cells, column. A missing part is not offered.

#include "FontconfigLeaks.h"
#include "FuzzSupport.h"
#include "HeadlessWidgets.h"

#include "grid/data/dragdrop/TEnumFormats.h"
#include "grid/data/dragdrop/TMimeDataObject.h"
#include "grid/data/dragdrop/TPlatformDragLoop.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TNavigation.h"

#include "platform/core/Utf8.h"
#include "platform/system/Clipboard.h"
#include "platform/system/MimeTypes.h"
#include "platform/testing/SyntheticDrag.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using skelda::fuzz::Check;
namespace grid = skelda::grid;

namespace {

using TRows = std::vector<std::vector<std::string>>;

constexpr int MaxCopiedCols = 5;
constexpr int MaxCopiedRows = 6;
constexpr int FreeRows = 3;

// The text's cells, or none when it holds more than the grid copies or a character the round trip
// leaves out.
std::optional<TRows> CellsOf(std::string_view Text)
{
    if (!plat::IsValidUtf8(Text) || Text.find('\0') != std::string_view::npos)
        return std::nullopt;
    TRows Rows(1, std::vector<std::string>(1));
    for (const char Ch : Text) {
        if (Ch == '\n')
            Rows.emplace_back(1);
        else if (Ch == '\t')
            Rows.back().emplace_back();
        else
            Rows.back().back() += Ch;
        if (Rows.size() > MaxCopiedRows || Rows.back().size() > MaxCopiedCols)
            return std::nullopt;
    }
    return Rows;
}

// Every normal cell of the grid, row by row.
TRows NormalCells(grid::TVezEzuzorEvad& Grid)
{
    TRows Rows;
    for (int R = Grid.GetFixedRows(); R < Grid.GetRowCount(); ++R) {
        Rows.emplace_back();
        for (int C = Grid.GetFixedCols(); C < Grid.GetColCount(); ++C)
            Rows.back().push_back(Grid.GetCellText(C, R));
    }
    return Rows;
}

void Shape(grid::TVezEzuzorEvad& Grid, int Rows)
{
    Grid.SetDefaultColWidth(50);
    Grid.SetDefaultRowHeight(18);
    Grid.SetBounds(0, 0, 400, 400);
    Grid.SetColCount(MaxCopiedCols + 1);
    Grid.SetRowCount(Rows + 1);
}

// Copies the cells out of one grid and drops the copied text on the second row of another.
void CheckCopyThenDrop(const TRows& Cells, bool InsertRows)
{
    std::size_t Width = 0;
    for (const auto& Row : Cells)
        Width = std::max(Width, Row.size());
    const int Height = static_cast<int>(Cells.size());

    grid::TVezEzuzorEvad Source(nullptr);
    Shape(Source, Height);
    for (int R = 0; R < Height; ++R)
        for (std::size_t C = 0; C < Cells[R].size(); ++C)
            Source.SetCellText(static_cast<int>(C) + 1, R + 1, Cells[R][C]);
    Source.SetSelection({1, 1, static_cast<int>(Width), Height});
    Source.CopySelectionToClipboard();
    const std::optional<std::string> Copied = plat::Clipboard().Data(plat::kMimeText);
    Check(Copied.has_value(), "no text copied");

    grid::TVezEzuzorEvad Target(nullptr);
    Shape(Target, FreeRows);
    Target.Navigation().SetAllowClipboardAlways(true);
    Target.Navigation().SetClipboardPasteAction(InsertRows ? grid::paInsert : grid::paReplace);
    Target.DragDropSettings().SetOleInsertRows(InsertRows);
    Target.DragDropSettings().SetOleDropTarget(true);
    plat::TMimeData Offer;
    Offer.SetData(plat::kMimeText, *Copied);
    const plat::TRect Cell = Target.CellRect(1, 2);
    const plat::TPoint At{(Cell.Left + Cell.Right) / 2, (Cell.Top + Cell.Bottom) / 2};
    {
        plat::testing::SyntheticDrag Drag(Target, Offer, grid::DROPEFFECT_COPY | grid::DROPEFFECT_MOVE);
        Drag.Enter(At, grid::MK_LBUTTON);
        Drag.Move(At, grid::MK_LBUTTON);
        Check(Drag.Drop(At, 0) == grid::DROPEFFECT_MOVE, "a drop of copied text refused", *Copied);
    }

    // The copied block stands from the second normal row on; without inserting, the grid grows
    // to hold it.
    TRows Expected(static_cast<std::size_t>(InsertRows ? FreeRows + Height : std::max(FreeRows, Height + 1)),
                   std::vector<std::string>(MaxCopiedCols));
    for (int R = 0; R < Height; ++R)
        for (std::size_t C = 0; C < Cells[R].size(); ++C)
            Expected[static_cast<std::size_t>(R) + 1][C] = Cells[R][C];
    Check(NormalCells(Target) == Expected, "copied cells dropped elsewhere", *Copied);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::array<std::string_view, 5> Types{plat::kMimeText, plat::kMimeRtf, plat::kMimeUriList,
                                                plat::kMimeGridCells, plat::kMimeGridColumn};
    plat::TMimeData Offer;
    std::array<std::optional<std::string>, 5> Parts;
    std::size_t Start = 0;
    for (std::size_t Part = 0; Part < Types.size() && Start < Size; ++Part) {
        const auto* End = static_cast<const std::uint8_t*>(std::memchr(Data + Start, 0xFF, Size - Start));
        const std::size_t Stop = End ? static_cast<std::size_t>(End - Data) : Size;
        Parts[Part] = std::string(reinterpret_cast<const char*>(Data + Start), Stop - Start);
        Offer.SetData(Types[Part], *Parts[Part]);
        Start = Stop + 1;
    }

    auto Object = std::make_shared<grid::TMimeDataObject>(Offer);
    grid::TEnumFormats Reader(Object);
    (void)Reader.Text();
    (void)Reader.RTF();
    if (Reader.HasFile() && Reader.ReadFileList())
        for (const std::string& Name : Reader.Files())
            Check(!Name.empty(), "empty file name");
    const std::string& Cells = Parts[3].value_or(std::string());
    if (const auto Stream = Reader.Stream())
        Check(Parts[3] && std::string(Stream->Bytes().begin(), Stream->Bytes().end()) == Cells, "cells changed");
    else
        Check(!Parts[3], "cells lost");
    const std::string& Column = Parts[4].value_or(std::string());
    std::int32_t Expected = -1;
    if (Column.size() >= 4)
        std::memcpy(&Expected, Column.data(), 4);
    Check(Reader.Col() == Expected, "column changed", Column);

    const plat::TMimeData Again = grid::MimeDataOf(*Object);
    Check(Again.Data(plat::kMimeGridCells) == Parts[3], "cells changed on the way out");
    if (Column.size() >= 4)
        Check(Again.Data(plat::kMimeGridColumn) == Column.substr(0, 4), "column changed on the way out");

    if (Parts[0]) {
        if (const std::optional<TRows> Cells = CellsOf(*Parts[0])) {
            CheckCopyThenDrop(*Cells, false);
            CheckCopyThenDrop(*Cells, true);
        }
    }
    return 0;
}
