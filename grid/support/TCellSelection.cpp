/*
 * Holds a cell selection either as one unlisted rectangle (FRect) or as a list of cells in
 * selection order (FOrder), mirrored by a set of packed keys (FKeys) for fast lookup. While FRect
 * is set, FOrder and FKeys stay empty. Any single-cell change first turns the rectangle into
 * listed cells through ListRect. Follow maps the cells to their new lines and keeps a rectangle
 * whole when its corners keep their spacing.
 */
#include "grid/support/TCellSelection.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace skelda::grid {

std::uint64_t TCellSelection::Key(TShownCol ACol, TShownRow ARow)
{
    // The row goes in the high 32 bits and the column in the low 32; the cast through uint32 keeps
    // a negative column from spilling into the row half. For example, column 3 in row 2 packs to
    // 0x0000000200000003.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ARow.Index())) << 32) |
           static_cast<std::uint32_t>(ACol.Index());
}

bool TCellSelection::Contains(TShownCol ACol, TShownRow ARow) const
{
    if (FRect)
        return FRect->Contains(ACol.Index(), ARow.Index());
    return FKeys.count(Key(ACol, ARow)) != 0;
}

bool TCellSelection::Add(TShownCol ACol, TShownRow ARow)
{
    // The rectangle's cells are listed first, so a cell inside it counts as a duplicate and a new
    // cell comes after them in the order.
    ListRect();
    if (!FKeys.insert(Key(ACol, ARow)).second)
        return false;
    FOrder.push_back({ACol, ARow});
    return true;
}

bool TCellSelection::Remove(TShownCol ACol, TShownRow ARow)
{
    ListRect();
    if (FKeys.erase(Key(ACol, ARow)) == 0)
        return false;
    // The find always succeeds, since FKeys and FOrder hold the same cells; it costs time linear
    // in the list length.
    FOrder.erase(std::find(FOrder.begin(), FOrder.end(), TShownCell{ACol, ARow}));
    return true;
}

int TCellSelection::Count() const
{
    if (!FRect)
        return static_cast<int>(FOrder.size());
    // The product is computed in 64 bits so that a large rectangle, such as 10 columns by a
    // million rows, cannot overflow.
    const long long Cells = (static_cast<long long>(FRect->Right) - FRect->Left + 1) *
                            (static_cast<long long>(FRect->Bottom) - FRect->Top + 1);
    return static_cast<int>(std::min<long long>(std::max(Cells, 0LL), INT_MAX));
}

TShownCell TCellSelection::Item(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw plat::EListError("List index out of bounds (%d)", {Index});
    if (!FRect)
        return FOrder[static_cast<std::size_t>(Index)];
    const int Width = FRect->Right - FRect->Left + 1;
    // Cells go row by row: with Width 4, Index 9 gives column Left + 1 and row Top + 2.
    return {TShownCol(FRect->Left + Index % Width), TShownRow(FRect->Top + Index / Width)};
}

void TCellSelection::Clear()
{
    FOrder.clear();
    FKeys.clear();
    FRect.reset();
}

void TCellSelection::AssignRect(const plat::TGridRect& Rect)
{
    Clear();
    // An inverted rectangle leaves the selection empty.
    if (Rect.Right >= Rect.Left && Rect.Bottom >= Rect.Top)
        FRect = Rect;
}

void TCellSelection::Follow(const TLineWhere<TShownCol>& NewCol, const TLineWhere<TShownRow>& NewRow)
{
    if (FRect) {
        const std::optional<TShownCol> Left = NewCol(TShownCol(FRect->Left));
        const std::optional<TShownCol> Right = NewCol(TShownCol(FRect->Right));
        const std::optional<TShownRow> Top = NewRow(TShownRow(FRect->Top));
        const std::optional<TShownRow> Bottom = NewRow(TShownRow(FRect->Bottom));
        // Lines open, close and move one block at a time: a rectangle whose corners keep their
        // distance and place holds the same lines as before.
        if (Left && Right && Top && Bottom && *Right - *Left == FRect->Right - FRect->Left &&
            *Bottom - *Top == FRect->Bottom - FRect->Top) {
            FRect = plat::TGridRect{Left->Index(), Top->Index(), Right->Index(), Bottom->Index()};
            return;
        }
        // A rectangle the change breaks apart is listed, then mapped cell by cell below.
        ListRect();
    }
    std::vector<TShownCell> Order;
    Order.reserve(FOrder.size());
    FKeys.clear();
    for (const TShownCell& Cell : FOrder) {
        const std::optional<TShownCol> Col = NewCol(Cell.Col);
        const std::optional<TShownRow> Row = NewRow(Cell.Row);
        // A cell whose column or row went is dropped; when two cells land on one place, the
        // earlier one in the order stays.
        if (Col && Row && FKeys.insert(Key(*Col, *Row)).second)
            Order.push_back({*Col, *Row});
    }
    FOrder = std::move(Order);
}

void TCellSelection::FollowCols(const TLineWhere<TShownCol>& NewCol)
{
    Follow(NewCol, [](TShownRow ARow) { return std::optional(ARow); });
}

void TCellSelection::FollowRows(const TLineWhere<TShownRow>& NewRow)
{
    Follow([](TShownCol ACol) { return std::optional(ACol); }, NewRow);
}

void TCellSelection::ListRect()
{
    if (!FRect)
        return;
    const plat::TGridRect Rect = *FRect;
    FRect.reset();
    // Listing row by row matches the order Item gives a rectangle, so each cell keeps its index.
    for (TShownRow R(Rect.Top); R.Index() <= Rect.Bottom; ++R)
        for (TShownCol C(Rect.Left); C.Index() <= Rect.Right; ++C) {
            FKeys.insert(Key(C, R));
            FOrder.push_back({C, R});
        }
}

}  // namespace skelda::grid
