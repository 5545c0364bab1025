// The string grid's side of its cell objects: the dispatchers of their events, the auto-range
// scroll bar's measure and the removal of rows by their check boxes. The objects themselves are
// the part grid/model/cellobjects/.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/TVezEzuzorEvadState.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>

namespace skelda::grid {

void TVezEzuzorEvad::CheckBoxChange(int ACol, int ARow, bool State)
{
    if (OnCheckBoxChange)
        OnCheckBoxChange(this, ACol, ARow, State);
}

bool TVezEzuzorEvad::RatingChange(int ACol, int ARow, double Value)
{
    bool Allow = true;
    if (OnRatingChange)
        OnRatingChange(this, ACol, ARow, Value, Allow);
    return Allow;
}

void TVezEzuzorEvad::ColorSelect(plat::TColor Color, const std::string& Value)
{
    if (OnColorSelect)
        OnColorSelect(this, GetCol(), GetRow(), Color, Value);
}

void TVezEzuzorEvad::ImageSelect(int Index)
{
    if (OnImageSelect)
        OnImageSelect(this, GetCol(), GetRow(), Index);
}

void TVezEzuzorEvad::CanAddRow(bool& CanAdd)
{
    if (OnCanAddRow)
        OnCanAddRow(this, CanAdd);
}

void TVezEzuzorEvad::CanInsertRow(int ARow, bool& CanInsert)
{
    if (OnCanInsertRow)
        OnCanInsertRow(this, ARow, CanInsert);
}

void TVezEzuzorEvad::CellTextChanged(int ACol, int ARow)
{
    if (!HasAutoRangeScrollBar(ACol, ARow))
        return;
    const std::string Text = GetCellText(ACol, ARow);
    plat::TCanvas& Measure = Canvas();
    Measure.Font().Assign(Font());
    const int Lines = 1 + static_cast<int>(std::count(Text.begin(), Text.end(), '\n'));
    SetScrollProp(ACol, ARow, {GetRowHeights(ARow), Lines * Measure.TextHeight("Wg")});
}

void TVezEzuzorEvad::RemoveCheckedRows(int CheckBoxColumn, bool RemoveChecked)
{
    FStructure->Bulk.RemoveRowsIf([&](int ARow) {
        bool Checked = false;
        return GetCheckBoxState(CheckBoxColumn, RealRowIndex(ARow), Checked) && Checked == RemoveChecked;
    });
}

}  // namespace skelda::grid
