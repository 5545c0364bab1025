#pragma once

#include "grid/data/sort/TSortKey.h"
#include "grid/settings/SortTypes.h"
#include "grid/support/GridLines.h"
#include "grid/support/TCellType.h"

#include <span>
#include <string>

namespace plat {
class TLocaleCollator;
}  // namespace plat

namespace skelda::grid {

class TSortHost;

// A column's style for the sort as the grid's GetCellFormat (OnGetFormat) gives it: the style,
// and the prefix and suffix the numeric styles cut out.
struct TSortColumnFormat {
    TSortStyle Style = ssAutomatic;
    std::string Prefix;
    std::string Suffix;
};

// A cell holding a check box of a kind the automatic style sorts as a check box.
[[nodiscard]] bool IsSortCheckBox(TCellType Type);

// The cells as the comparisons of a sort read them: the text the grid shows with
// SortOnVirtualCells, else the stored one, and the parts of a key taken from a cell.
class TSortCellReader {
public:
    TSortCellReader(TSortHost& AHost, bool AVirtualCells) : FHost(AHost), FVirtualCells(AVirtualCells) {}

    std::string Text(TRealCol ACol, TShownRow ARow) const;
    // The same text without a copy where the grid stores it; a shown text is built in AShown.
    // Valid until the cells change.
    const std::string& Text(TRealCol ACol, TShownRow ARow, std::string& AShown) const;
    // That cell's text is read soon.
    void Expect(TRealCol ACol, TShownRow ARow) const;
    // Whether Texts may read a column: the stored texts are read.
    bool ReadsColumns() const { return !FVirtualCells; }
    // Text of column ACol in the rows from AFirstRow on, one per entry of ATexts, in one pass over
    // the rows (ReadsColumns only). Valid until the cells change.
    void Texts(TRealCol ACol, TShownRow AFirstRow, std::span<const std::string*> ATexts) const;
    // Whether no cell of the column holds a check box, known without asking each cell.
    bool NoCheckBoxesIn(TRealCol ACol) const;
    // What the automatic and alpha-numeric styles decide by (kpFacts) from the cell's text; with
    // it, where the same pass over the text reads it as Fill would under Format, the number:
    // then kpNumber, else 0.
    unsigned FillFacts(TSortKey& Key, const TSortColumnFormat& Format, TRealCol ACol, TShownRow ARow,
                       const std::string& AText) const;
    // FillFacts but the check box, which the caller knows.
    static unsigned FillTextFacts(TSortKey& Key, const TSortColumnFormat& Format, const std::string& AText);
    // Fills the Parts of Key but the facts from the cell whose text, as read, is AText. The
    // column's Format decides the text form (with IgnoreCase for the automatic styles), the cuts of
    // the numeric styles and which dates are read; kpCollation needs Collator.
    void Fill(TSortKey& Key, unsigned Parts, const TSortColumnFormat& Format, bool IgnoreCase, TRealCol ACol,
              TShownRow ARow, const std::string& AText, const plat::TLocaleCollator* Collator) const;

private:
    TSortHost& FHost;
    bool FVirtualCells;
};

}  // namespace skelda::grid
