#pragma once

#include "platform/core/TCollectionItem.h"

#include <memory>
#include <string>

namespace plat {
class TStringList;
class TStrings;
}  // namespace plat

namespace skelda::dropdowns::multicolumn {

// One row of the multi-column popup: line c of Text is the item's text in column c, and an
// image index for image columns. An item with fewer lines has no text in the further columns;
// everything that reads a line treats a missing one as the empty text.
class TDropDownItem : public plat::TCollectionItem {
public:
    TDropDownItem();
    ~TDropDownItem() override;

    std::string ClassName() const override { return "TDropDownItem"; }

    // From another item: the image index and the lines. Other sources go the generic way.
    void Assign(const plat::TPersistent& Source) override;

    int GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value) { FImageIndex = Value; }
    plat::TStringList& Text() const { return *FText; }
    void SetText(const plat::TStrings& Value);

    // Whether Text holds a line for the column.
    bool HasLine(int Column) const;
    // The column's line, empty when the item has none.
    std::string Line(int Column) const;

private:
    int FImageIndex = -1;
    std::unique_ptr<plat::TStringList> FText;
};

}  // namespace skelda::dropdowns::multicolumn
