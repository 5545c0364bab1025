/*
 * Keeps a list control's lines as text, object and check-mark triples in a deque. Each insert,
 * delete, text change and reorder is made in the deque first and only then reported to the view,
 * so the view reads the updated items. Any index outside the lines goes to IndexError. Sorting
 * only affects AddObject, which finds its place by binary search, and switching sorting on, which
 * sorts the present lines and resets the view. Object and check-mark changes are not reported.
 */
#include "platform/controls/standard/TListControlItems.h"

#include "platform/core/Utf8.h"

#include <algorithm>

namespace plat {

void TListControlItems::CheckIndex(int Index) const
{
    if (Index < 0 || Index >= Count())
        IndexError(Index);
}

std::string TListControlItems::Get(int Index) const
{
    CheckIndex(Index);
    return FItems[static_cast<std::size_t>(Index)].Text;
}

TObject* TListControlItems::GetObject(int Index) const
{
    CheckIndex(Index);
    return FItems[static_cast<std::size_t>(Index)].Object;
}

int TListControlItems::AddObject(const std::string& S, TObject* AObject)
{
    int index = Count();
    if (FSorted) {
        // upper_bound puts a new line after every line equal to it ignoring case, so equal lines
        // stay in the order they were added; e.g. adding "b" to {"a","B","c"} returns index 2.
        const auto at = std::upper_bound(FItems.begin(), FItems.end(), S, [](const std::string& s, const Item& item) {
            return Utf8CompareText(s, item.Text) < 0;
        });
        index = static_cast<int>(at - FItems.begin());
    }
    InsertObject(index, S, AObject);
    return index;
}

void TListControlItems::Insert(int Index, const std::string& S)
{
    InsertObject(Index, S, nullptr);
}

void TListControlItems::InsertObject(int Index, const std::string& S, TObject* AObject)
{
    // Index may equal Count, which appends; only beyond that is an error.
    if (Index < 0 || Index > Count())
        IndexError(Index);
    // A new line always starts unmarked, whatever the line that stood here before.
    FItems.insert(FItems.begin() + Index, Item{S, AObject, false});
    FView.ItemInserted(Index);
}

void TListControlItems::Delete(int Index)
{
    CheckIndex(Index);
    FItems.erase(FItems.begin() + Index);
    FView.ItemDeleted(Index);
}

void TListControlItems::Clear()
{
    FItems.clear();
    FView.ItemsReset();
}

void TListControlItems::Put(int Index, const std::string& S)
{
    CheckIndex(Index);
    FItems[static_cast<std::size_t>(Index)].Text = S;
    FView.ItemChanged(Index);
}

void TListControlItems::PutObject(int Index, TObject* AObject)
{
    CheckIndex(Index);
    FItems[static_cast<std::size_t>(Index)].Object = AObject;
}

bool TListControlItems::GetChecked(int Index) const
{
    CheckIndex(Index);
    return FItems[static_cast<std::size_t>(Index)].Checked;
}

void TListControlItems::SetChecked(int Index, bool Value)
{
    CheckIndex(Index);
    FItems[static_cast<std::size_t>(Index)].Checked = Value;
}

void TListControlItems::SetSorted(bool Value)
{
    if (Value == FSorted)
        return;
    FSorted = Value;
    // Switching off leaves the lines where they are and tells the view nothing, since no line
    // moved.
    if (!Value)
        return;
    // The stable sort keeps equal lines in their present order. Each line's object and mark move
    // with it because they are one Item.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const Item& a, const Item& b) { return Utf8CompareText(a.Text, b.Text) < 0; });
    FView.ItemsReset();
}

}  // namespace plat
