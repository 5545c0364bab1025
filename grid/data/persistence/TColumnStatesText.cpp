/*
 * Formats the grid's column count, widths, order and hidden flags as one text, and reads such a
 * text back. Format takes the order and flags from TColumnArrangement and the widths from the
 * shown columns. Apply splits the text and checks every part against the grid. Only then does it
 * hand the order and flags to TColumnArrangement and the widths to ApplyWidths, which turns any
 * stretch off while the widths are set.
 */
#include "grid/data/persistence/TColumnStatesText.h"

#include "grid/data/persistence/StoredValues.h"
#include "grid/data/persistence/TColumnArrangement.h"
#include "grid/data/persistence/TPersistenceHost.h"
#include "grid/settings/TColumnSize.h"
#include "grid/support/OnExit.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <optional>
#include <vector>

namespace skelda::grid {

namespace {

// Empty parts are kept: "a,,b" gives three parts and "" gives one empty part, so the part counts
// stay exact.
std::vector<std::string_view> Split(std::string_view Text, char Separator)
{
    std::vector<std::string_view> Parts;
    for (;;) {
        const std::size_t At = Text.find(Separator);
        Parts.push_back(Text.substr(0, At));
        if (At == std::string_view::npos)
            return Parts;
        Text.remove_prefix(At + 1);
    }
}

[[noreturn]] void Invalid(const std::string& Why)
{
    throw plat::EConvertError("Invalid column states: " + Why);
}

// The list's integers within Min .. Max; nothing unless it holds exactly Count of them.
std::optional<std::vector<int>> Integers(std::string_view List, int Count, int Min, int Max)
{
    std::vector<int> Values;
    if (List.empty())
        return Count == 0 ? std::optional(Values) : std::nullopt;
    for (const std::string_view Item : Split(List, ',')) {
        const std::optional<int> Value = StoredInteger(Item);
        // Stopping once Count values are held rejects a longer list: with Count 2, the list
        // "1,2,3" fails at the 3.
        if (!Value || *Value < Min || *Value > Max || static_cast<int>(Values.size()) == Count)
            return std::nullopt;
        Values.push_back(*Value);
    }
    if (static_cast<int>(Values.size()) != Count)
        return std::nullopt;
    return Values;
}

template <typename T>
std::string Joined(const std::vector<T>& Values)
{
    std::string Text;
    for (std::size_t I = 0; I < Values.size(); ++I) {
        if (I > 0)
            Text += ',';
        Text += std::to_string(static_cast<int>(Values[I]));
    }
    return Text;
}

}  // namespace

std::string TColumnStatesText::Format() const
{
    const TColumnArrangement Arrangement(FHost);
    const int Count = Arrangement.Count();
    // The widths of the shown columns, then the default width for as many as are hidden.
    std::vector<int> Widths;
    for (TShownCol C(0); C.Index() < FHost.ColCount(); ++C)
        Widths.push_back(FHost.ColWidthPx(C));
    // Example: with 4 columns, 3 of them shown, and a default width of 64, the widths are
    // w0,w1,w2,64.
    Widths.resize(static_cast<std::size_t>(Count), FHost.DefaultColWidthPx());
    std::vector<int> Shown;
    for (const bool Hidden : Arrangement.HiddenColumns())
        Shown.push_back(Hidden ? 0 : 1);
    return std::to_string(Count) + "#" + Joined(Widths) + "#" + Joined(Arrangement.CurrentOrder()) + "#" +
           Joined(Shown);
}

void TColumnStatesText::Apply(std::string_view Text)
{
    if (Text.find('#') == std::string_view::npos)
        return;
    const std::vector<std::string_view> Parts = Split(Text, '#');
    if (Parts.size() != 4)
        Invalid("4 parts separated by \"#\" expected");
    TColumnArrangement Arrangement(FHost);
    const int Count = Arrangement.Count();
    const std::optional<int> StoredCount = StoredInteger(Parts[0]);
    if (!StoredCount || *StoredCount != Count)
        Invalid("'" + std::string(Parts[0]) + "' columns for a grid of " + std::to_string(Count));
    const std::optional<std::vector<int>> WidthsPx = Integers(Parts[1], Count, 0, INT_MAX);
    if (!WidthsPx)
        Invalid("the widths are not " + std::to_string(Count) + " integers of 0 or more");
    // An empty order part stands for the order as it stands now, which CurrentOrder supplies; the
    // permutation check below still runs on it.
    const std::optional<std::vector<int>> Order = Parts[2].empty() ? std::optional(Arrangement.CurrentOrder())
                                                                    : Integers(Parts[2], Count, 0, Count - 1);
    // Integers already keeps each entry within 0 .. Count - 1; IsColumnPermutation adds the check
    // that no entry repeats.
    if (!Order || !IsColumnPermutation(*Order, Count))
        Invalid("the order is not a permutation of 0 .. " + std::to_string(Count - 1));
    const std::optional<std::vector<int>> Flags = Integers(Parts[3], Count, 0, 1);
    if (!Flags)
        Invalid("the visibility flags are not " + std::to_string(Count) + " of 0 and 1");
    std::vector<bool> Hidden;
    for (const int Flag : *Flags)
        Hidden.push_back(Flag == 0);
    // At least one flag must be 1, because the grid cannot hide its last shown column.
    if (std::find(Hidden.begin(), Hidden.end(), false) == Hidden.end())
        Invalid("every column is hidden");

    // Order and hiding come before widths, because widths go by shown column, and the columns must
    // be in place before ApplyWidths indexes them.
    Arrangement.Apply(*Order, Hidden);
    ApplyWidths(*WidthsPx);
}

void TColumnStatesText::ApplyWidths(const std::vector<int>& WidthsPx)
{
    TColumnSize& Size = FHost.ColumnSize();
    const bool Stretch = Size.GetStretch();
    // The saved widths go in as they were, unstretched; the stretch, put back, fits them again.
    if (Stretch)
        Size.SetStretch(false);
    const TOnExit RestoreStretch([&] {
        if (Stretch)
            Size.SetStretch(true);
    });
    if (Stretch) {
        // A stretch column of -1 means the last shown column. That column's present width becomes
        // the default, which SetDefaultColWidthPx gives to every column before the saved widths go
        // in.
        const TShownCol StretchCol(Size.GetStretchColumn() == -1 ? FHost.ColCount() - 1 : Size.GetStretchColumn());
        if (StretchCol.Index() >= 0 && StretchCol.Index() < FHost.ColCount())
            FHost.SetDefaultColWidthPx(FHost.ColWidthPx(StretchCol));
    }
    // Only shown columns get widths; the entries past ColCount, which Format wrote as defaults for
    // hidden columns, go unused.
    for (TShownCol C(0); C.Index() < FHost.ColCount(); ++C)
        FHost.SetColWidthPx(C, WidthsPx[static_cast<std::size_t>(C.Index())]);
}

}  // namespace skelda::grid
