#pragma once

#include "dropdowns/multicolumn/MultiColumnTypes.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/core/TCollectionItem.h"
#include "platform/graphics/Colors.h"

#include <memory>
#include <string>

namespace plat {
class TFont;
}  // namespace plat

namespace skelda::dropdowns::multicolumn {

// One column of the multi-column popup: its header text, the look of its item cells and its
// width. The width is also the column's weight when the columns are spread over the popup.
class TDropDownColumn : public plat::TCollectionItem {
public:
    TDropDownColumn();
    ~TDropDownColumn() override;

    std::string ClassName() const override { return "TDropDownColumn"; }

    // From another column: all its settings, the font by value. Other sources go the generic way.
    void Assign(const plat::TPersistent& Source) override;

    // The column's texts wrap; the popup then sizes each row to its tallest wrapped cell.
    bool GetWordwrap() const { return FWordwrap; }
    void SetWordwrap(bool Value) { FWordwrap = Value; }
    int GetWidth() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value; }
    // Each opening widens the column to its widest item cell (image and text).
    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { FAutoSize = Value; }
    const std::string& GetHeader() const { return FHeader; }
    void SetHeader(const std::string& Value) { FHeader = Value; }
    plat::TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(plat::TAlignment Value) { FAlignment = Value; }
    plat::TColor GetColor() const { return FColor; }
    void SetColor(plat::TColor Value) { FColor = Value; }
    TColumnType GetColumnType() const { return FColumnType; }
    void SetColumnType(TColumnType Value) { FColumnType = Value; }
    plat::TFont& Font() const { return *FFont; }
    void SetFont(const plat::TFont& Value);
    // Texts too long for the cell end in an ellipsis.
    bool GetEllipsis() const { return FEllipsis; }
    void SetEllipsis(bool Value) { FEllipsis = Value; }

private:
    bool FWordwrap = false;
    int FWidth = 80;
    bool FAutoSize = false;
    std::string FHeader;
    plat::TAlignment FAlignment = plat::taLeftJustify;
    plat::TColor FColor = 0xFFFFFF;
    TColumnType FColumnType = ctText;
    std::unique_ptr<plat::TFont> FFont;
    bool FEllipsis = false;
};

}  // namespace skelda::dropdowns::multicolumn
