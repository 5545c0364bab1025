/*
 * Gives a popup column a font of its own and copies a column's settings field by field. The font
 * is copied through the font's own Assign, so a copied column never shares the source's font
 * object.
 */
#include "dropdowns/multicolumn/TDropDownColumn.h"

#include "platform/graphics/TFont.h"

namespace skelda::dropdowns::multicolumn {

// The font is created with the column and lives as long as it does, so Font() always has an object
// to return.
TDropDownColumn::TDropDownColumn() : FFont(std::make_unique<plat::TFont>()) {}

TDropDownColumn::~TDropDownColumn() = default;

void TDropDownColumn::Assign(const plat::TPersistent& Source)
{
    // Any source that is not a column goes to TCollectionItem's Assign instead.
    const auto* column = dynamic_cast<const TDropDownColumn*>(&Source);
    if (!column) {
        plat::TCollectionItem::Assign(Source);
        return;
    }
    FWordwrap = column->FWordwrap;
    FWidth = column->FWidth;
    FAutoSize = column->FAutoSize;
    FHeader = column->FHeader;
    FAlignment = column->FAlignment;
    FColor = column->FColor;
    FColumnType = column->FColumnType;
    // The font's settings are copied into this column's own font; the pointer is not taken.
    FFont->Assign(*column->FFont);
    FEllipsis = column->FEllipsis;
}

void TDropDownColumn::SetFont(const plat::TFont& Value)
{
    FFont->Assign(Value);
}

}  // namespace skelda::dropdowns::multicolumn
