/*
 * Turns cell looks into CSS for the HTML export. CellStyleText builds the declaration text of one
 * look, and THtmlStyleList keeps each distinct text once, numbered in order of first use. The HTML
 * uses that number as the class of the cell. A caller appends every cell's look first and asks for
 * StyleBlock after the last one, because the block only lists the looks added so far.
 */
#include "grid/data/markup/THtmlStyles.h"

#include "foundation/drawing/ColorRoutines.h"
#include "platform/graphics/TFont.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

namespace {

// What a look without a colour of its own passes besides clNone.
constexpr plat::TColor NoColor = 0x7FFFFFFF;

}  // namespace

// Both values mean that the look has no colour, so neither may be written out as a hexadecimal
// colour.
bool IsHtmlColor(plat::TColor Color) { return Color != plat::clNone && Color != NoColor; }

std::string CellStyleText(plat::TColor Background, const plat::TFont& Font, plat::TAlignment HAlign,
                          TVAlignment VAlign, bool SaveColor)
{
    std::vector<std::string> Items;
    if (SaveColor && IsHtmlColor(Background))
        Items.push_back("background-color: #" + ColorToHex(Background));
    if (SaveColor && IsHtmlColor(Font.GetColor()))
        Items.push_back("color: #" + ColorToHex(Font.GetColor()));
    // The size is always written, so the joined text is never empty and every class has a body.
    Items.push_back("font-size:" + std::to_string(Font.GetSize()) + "pt");
    if (Font.GetStyle().Contains(plat::fsItalic))
        Items.push_back("font-style: italic");
    if (Font.GetStyle().Contains(plat::fsBold))
        Items.push_back("font-weight: bold");
    Items.push_back("font-family: " + Font.GetName());
    // A left-justified cell adds no item and keeps the table's default alignment.
    if (HAlign == plat::taRightJustify)
        Items.push_back("text-align: right");
    else if (HAlign == plat::taCenter)
        Items.push_back("text-align: center");
    // Any vertical alignment other than these three adds nothing.
    switch (VAlign) {
    case vtaTop: Items.push_back("vertical-align: top"); break;
    case vtaCenter: Items.push_back("vertical-align: middle"); break;
    case vtaBottom: Items.push_back("vertical-align: bottom"); break;
    }
    std::string Style;
    // Joins the items with ";" between them and none at the end, e.g. "font-size:10pt" and
    // "font-family: X" give "font-size:10pt;font-family: X".
    for (const std::string& Item : Items)
        Style += (Style.empty() ? "" : ";") + Item;
    return Style;
}

int THtmlStyleList::AppendStyleItem(const std::string& Style)
{
    // A linear search by exact text, so two looks share a class only when their texts match
    // character for character. Entries are only ever appended, so an index handed out earlier
    // stays valid.
    const auto Found = std::find(FStyles.begin(), FStyles.end(), Style);
    if (Found != FStyles.end())
        return static_cast<int>(Found - FStyles.begin());
    FStyles.push_back(Style);
    return static_cast<int>(FStyles.size()) - 1;
}

std::string THtmlStyleList::StyleBlock() const
{
    std::string Block = "<style>\r\n";
    for (std::size_t I = 0; I < FStyles.size(); ++I)
        Block += ".c" + std::to_string(I) + " {" + FStyles[I] + "}\r\n";
    return Block + "</style>\r\n";
}

}  // namespace skelda::grid
