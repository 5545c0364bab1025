/*
 * Implements the sort settings' behaviour that involves the grid. Through the optional host they
 * repaint, check the sort row against the fixed rows, clear the sort index list and sort when a
 * saved state is loaded. Each host call is guarded, so settings made without a host still store
 * values. The four indicator bitmaps are created in the constructor and never replaced, so the
 * accessors dereference them unchecked; the setters and Assign copy content into them.
 */
#include "grid/settings/TSortSettings.h"

#include "grid/settings/TSortSettingsHost.h"
#include "grid/support/TSortIndexList.h"
#include "foundation/text/NumberTexts.h"
#include "platform/core/Exception.h"
#include "platform/graphics/TBitmap.h"

namespace skelda::grid {

using namespace foundation;

TSortSettings::TSortSettings(TSortSettingsHost* AHost)
    : FHost(AHost)
    , FUpGlyph(std::make_unique<plat::TBitmap>())
    , FDownGlyph(std::make_unique<plat::TBitmap>())
    , FIndexUpGlyph(std::make_unique<plat::TBitmap>())
    , FIndexDownGlyph(std::make_unique<plat::TBitmap>())
{
}

TSortSettings::~TSortSettings() = default;

void TSortSettings::SetShow(bool Value)
{
    // Equal values return early, so only a real change repaints.
    if (FShow == Value)
        return;
    FShow = Value;
    if (FHost)
        FHost->RepaintGrid();
}

void TSortSettings::SetRow(int Value)
{
    // With 2 fixed rows, row 1 is accepted and row 2 throws before FRow is written. Without a host
    // any value is stored.
    if (FHost && Value >= FHost->FixedRows())
        throw plat::Exception("Sort row should be smaller than number of fixed rows");
    FRow = Value;
}

void TSortSettings::SetHeaderGradient(plat::TColor& Field, plat::TColor Value)
{
    if (Field == Value)
        return;
    Field = Value;
    RepaintLastFixedRow();
}

void TSortSettings::RepaintLastFixedRow()
{
    // The last fixed row is FixedRows() - 1, row 1 when there are 2; with no fixed rows nothing is
    // repainted.
    if (FHost && FHost->FixedRows() > 0)
        FHost->RepaintRow(TShownRow(FHost->FixedRows() - 1));
}

void TSortSettings::Remove()
{
    // The column is cleared even without a host; the sort index list belongs to the host, so it is
    // cleared only when there is one.
    FColumn = -1;
    if (!FHost)
        return;
    FHost->SortIndexes().Clear();
    RepaintLastFixedRow();
}

void TSortSettings::ToggleDirection()
{
    // Flips only the stored value; nothing is sorted or repainted.
    FDirection = FDirection == sdAscending ? sdDescending : sdAscending;
}

std::string TSortSettings::SaveToString() const
{
    // Without a host the index form is just "i;".
    if (FIndexShow)
        return "i;" + (FHost ? FHost->SortIndexes().SaveToString() : std::string());
    // Descending on column 3 gives "d3"; with no sort column it gives "u-1" or "d-1".
    return (FDirection == sdDescending ? "d" : "u") + std::to_string(FColumn);
}

void TSortSettings::LoadFromString(const std::string& Value)
{
    if (Value.empty())
        return;
    // Set before the length check, so Show stays on even when the exception is thrown.
    SetShow(true);
    if (Value.size() < 2)
        throw plat::Exception("Invalid sort settings specifier");
    if (Value.find("i;") != std::string::npos) {
        FIndexShow = true;
        const std::string Indexes = Value.substr(2);
        // With an empty list or no host, only IndexShow changes.
        if (Indexes.empty() || !FHost)
            return;
        FHost->SortIndexes().LoadFromString(Indexes);
        FHost->QSortIndexed();
        return;
    }
    FIndexShow = false;
    // "d12" holds no 'u', so the sort is descending, and "12" then becomes the column.
    FDirection = Value.find('u') != std::string::npos ? sdAscending : sdDescending;
    int Column = 0;
    // A rest that is not an integer leaves the column unchanged and sorts nothing, though the
    // direction has already been set.
    if (!TryTextToInt(std::string_view(Value).substr(1), Column))
        return;
    FColumn = Column;
    if (FHost)
        FHost->QSort();
}

void TSortSettings::SetUpGlyph(const plat::TBitmap& Value)
{
    FUpGlyph->Assign(Value);
}

void TSortSettings::SetDownGlyph(const plat::TBitmap& Value)
{
    FDownGlyph->Assign(Value);
}

void TSortSettings::SetIndexUpGlyph(const plat::TBitmap& Value)
{
    FIndexUpGlyph->Assign(Value);
}

void TSortSettings::SetIndexDownGlyph(const plat::TBitmap& Value)
{
    FIndexDownGlyph->Assign(Value);
}

// FHost is not copied, and fields are written directly, so nothing is repainted or sorted.
void TSortSettings::Assign(const plat::TPersistent& Source)
{
    const auto* source = dynamic_cast<const TSortSettings*>(&Source);
    if (!source)
        return;
    FShow = source->FShow;
    FIndexShow = source->FIndexShow;
    FFull = source->FFull;
    FSingleColumn = source->FSingleColumn;
    FIgnoreBlanks = source->FIgnoreBlanks;
    FBlankPos = source->FBlankPos;
    FAutoFormat = source->FAutoFormat;
    FDirection = source->FDirection;
    FUpGlyph->Assign(*source->FUpGlyph);
    FDownGlyph->Assign(*source->FDownGlyph);
    FIndexUpGlyph->Assign(*source->FIndexUpGlyph);
    FIndexDownGlyph->Assign(*source->FIndexDownGlyph);
    FNormalCellsOnly = source->FNormalCellsOnly;
    FFixedCols = source->FFixedCols;
    FColumn = source->FColumn;
    FRow = source->FRow;
    FAutoColumnMerge = source->FAutoColumnMerge;
    FIndexColor = source->FIndexColor;
    FInitSortDirection = source->FInitSortDirection;
    FUndoSort = source->FUndoSort;
    FAutoSortForGrouping = source->FAutoSortForGrouping;
    FHeaderColor = source->FHeaderColor;
    FHeaderColorTo = source->FHeaderColorTo;
    FHeaderMirrorColor = source->FHeaderMirrorColor;
    FHeaderMirrorColorTo = source->FHeaderMirrorColorTo;
    FIndexSortKey = source->FIndexSortKey;
}

}  // namespace skelda::grid
