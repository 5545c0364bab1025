#pragma once

#include "grid/data/print/TPrintCells.h"
#include "grid/support/GridLines.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace skelda::grid {

// The print fonts' line heights and the gaps taken from the cell font.
struct TPrintFontMetrics {
    int HeaderLineHeight = 0;
    int FooterLineHeight = 0;
    int Pad = 0;
    int HalfG = 0;
};

// The sizes one print command measures, kept across its passes: the counting pass measures and
// the drawing pass reuses, so both break the pages alike whatever the canvas's resolution, and
// each cell is measured once per font scale, each row's height and the column widths once per
// command (OnCustomCellSize, OnPrintSetRowHeight, OnFitToPage and OnPrintSetColumnWidth fire
// once), the font metrics once. A new command starts with new measures.
//
// Model: the sizes of the cells of the printed block in a table per font scale, sized once and
// indexed by position, so that a million cells cost no hashing and no node each; the few cells
// outside the block (repeated fixed rows and columns) in a map beside it. Memory: 12 bytes per
// cell of the block per font scale measured (two at most).
class TPrintMeasures {
public:
    // The block of the command (shown columns and rows): the first block given stays.
    void SetBlock(const plat::TGridRect& Block);

    // The remembered size of a cell at a font scale, if measured; its width may be a bound
    // (TPrintCellSize).
    std::optional<TPrintCellSize> CellSize(TShownCol ACol, TShownRow ARow, double FontScale) const;
    void SetCellSize(TShownCol ACol, TShownRow ARow, double FontScale, const TPrintCellSize& Size);

    const std::optional<TPrintFontMetrics>& FontMetrics() const { return FFontMetrics; }
    void SetFontMetrics(const TPrintFontMetrics& Value) { FFontMetrics = Value; }

    std::optional<int> RowHeight(TShownRow ARow) const;
    void SetRowHeight(TShownRow ARow, int Height);

    // The print widths of the columns after fitting and the owner's changes, and the scale that
    // fitting chose; empty until the first pass has set them.
    const std::vector<int>& ColumnWidths() const { return FColumnWidths; }
    double FitScale() const { return FFitScale; }
    bool HasColumnWidths() const { return FHasColumnWidths; }
    void SetColumnWidths(std::vector<int> Widths, double AFitScale);

private:
    struct TEntry {
        plat::TPoint Size;
        enum : std::uint8_t { None, Bound, Exact } State = None;
    };
    struct TScaleSizes {
        double Scale = 1.0;
        std::vector<TEntry> Block;
        std::unordered_map<std::uint64_t, TEntry> Others;
    };

    // The cell's slot in the block's table, -1 outside it.
    std::int64_t BlockIndex(TShownCol ACol, TShownRow ARow) const;
    const TScaleSizes* SizesAt(double FontScale) const;

    std::optional<TPrintFontMetrics> FFontMetrics;
    std::optional<plat::TGridRect> FBlock;
    std::vector<TScaleSizes> FCells;
    std::vector<std::optional<int>> FBlockRowHeights;
    std::unordered_map<int, int> FOtherRowHeights;
    std::vector<int> FColumnWidths;
    double FFitScale = 1.0;
    bool FHasColumnWidths = false;
};

}  // namespace skelda::grid
