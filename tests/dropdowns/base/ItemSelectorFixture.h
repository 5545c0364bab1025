#pragma once

// What the item selector's tests share: a form holding a selector, items made in one line and
// a log of the items the panel draws.

#include "tests/grid/editing/controls/EditorControlsFixture.h"

#include "dropdowns/base/TVezCustomItemSelector.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace skelda::dropdowns::testing {

class ItemSelectorFixture : public grid::testing::EditorControlsFixture {
protected:
    ItemSelectorFixture()
    {
        selector = Add<TVezCustomItemSelector>(plat::Bounds(10, 10, 200, 150));
        selector->SetColor(kBackground);
    }

    TSelectorItem& AddItem(const std::string& Caption, plat::TColor Color = plat::clNone)
    {
        TSelectorItem& item = selector->GetItems().Add();
        item.SetCaption(Caption);
        item.SetColor(Color);
        return item;
    }

    // Count items with empty captions, in colours, laid out again.
    void AddSwatches(int Count)
    {
        selector->SetSelectorType(stColor);
        for (int i = 0; i < Count; ++i)
            AddItem("", static_cast<plat::TColor>(0x101010 * (i + 1)));
        selector->UpdateSelectorPanel();
    }

    // A click that a double click cannot swallow.
    void ClickAt(plat::TControl& Control, plat::TPoint Pos)
    {
        ui.Clock().Advance(1000);
        ui.Simulator().Click(Control, Pos);
    }

    TCustomItemSelector& Panel() const { return *selector->ItemSelectorPanel(); }

    // From now on every item the panel draws is logged, its content left out.
    void LogDrawnItems()
    {
        selector->OnDrawItem = [this](plat::TObject*, plat::TCanvas&, const plat::TRect&, int Index) {
            drawn.push_back(Index);
        };
    }

    static constexpr plat::TColor kBackground = 0xF0F0F0;

    TVezCustomItemSelector* selector = nullptr;
    std::vector<int> drawn;
};

}  // namespace skelda::dropdowns::testing
