// A grid drop-down with UseItems driven at random as a user and an application drive it together:
// the popup opened and closed every way, narrowed, searched or only typed into, sorted by header
// clicks, stepped through, rows chosen by keys and by the mouse, while the application deletes,
// inserts, clears and refills the items and sets the choice. Each item's lookup text is its own,
// so a text names one item.
//
// The rule checked after every step: the item the drop-down holds is the one it shows. Closed,
// the edit shows the lookup text of the chosen item (or, in the editable style, a text the user
// typed that names no item); open, an edit showing the current row's text
// holds that row's item (or none, when the item went); the popup never shows a row twice, and the
// row confirmed by Enter or a click becomes the choice when its item is still there. Nothing the
// user does raises.

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TButton.h"
#include "tests/grid/griddropdown/GridDropDownFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace plat;

namespace skelda::grid::testing {
namespace {

class GridDropDownRandomUseTest : public GridDropDownFixture {
protected:
    // The lookup texts of the items, in item order.
    std::vector<std::string> Items() const
    {
        std::vector<std::string> items;
        for (int i = 0; i < dropDown->GetItems().Count(); ++i)
            items.push_back(dropDown->GetItems().GetItem(i).Line(0));
        return items;
    }
    std::string Chosen() const
    {
        const int index = dropDown->GetItemIndex();
        if (index < 0 || index >= dropDown->GetItems().Count())
            return index < 0 ? "(none)" : "(past the items: " + std::to_string(index) + ")";
        return dropDown->GetItems().GetItem(index).Line(0);
    }
    std::string NewText() { return "Item " + std::to_string(FNext++); }
    void AddNew(int Count)
    {
        for (int i = 0; i < Count; ++i)
            AddItem({NewText(), "x"});
    }
    std::string CurrentRowText() const { return Grid().GetCells(0, Grid().GetRow()); }

    // What breaks the rule now; empty when it holds.
    std::string Broken(const std::string& Confirmed)
    {
        if (ui.ErrorBoxes().size() > FErrorBoxesBefore)
            return "the input raised, and the user was shown: " + ui.ErrorBoxes().back();
        const int index = dropDown->GetItemIndex();
        if (index >= dropDown->GetItems().Count())
            return "ItemIndex " + std::to_string(index) + " is past the items";
        const std::vector<std::string> items = Items();
        const bool named = std::find(items.begin(), items.end(), dropDown->GetText()) != items.end();
        if (!dropDown->GetDroppedDown()) {
            // What the user typed into an editable edit names no item and leaves the choice.
            const bool typedFreely = dropDown->GetStyle() == dsDropDown && !named;
            if (index >= 0 && !typedFreely && dropDown->GetText() != Chosen())
                return "closed, the edit shows \"" + dropDown->GetText() + "\" but the chosen item is \"" + Chosen() + "\"";
            if (!Confirmed.empty() && index >= 0 && dropDown->GetText() != Chosen())
                return "the row \"" + Confirmed + "\" was confirmed; the edit shows \"" + dropDown->GetText() +
                       "\" but the chosen item is \"" + Chosen() + "\"";
            if (!Confirmed.empty() && std::find(items.begin(), items.end(), Confirmed) != items.end() &&
                (Chosen() != Confirmed || dropDown->GetText() != Confirmed))
                return "the row \"" + Confirmed + "\" was confirmed, but the edit shows \"" + dropDown->GetText() +
                       "\" and the chosen item is \"" + Chosen() + "\"";
            return {};
        }
        const std::vector<std::string> rows = Rows();
        const std::set<std::string> distinct(rows.begin(), rows.end());
        if (distinct.size() != rows.size())
            return "the popup shows " + std::to_string(rows.size()) + " rows, " +
                   std::to_string(rows.size() - distinct.size()) + " of them twice (" + std::to_string(items.size()) +
                   " items)";
        if (Grid().GetRow() >= Grid().GetFixedRows() && Grid().GetRow() < Grid().GetRowCount() && index >= 0 &&
            !CurrentRowText().empty() && dropDown->GetText() == CurrentRowText() &&
            Chosen() != CurrentRowText())
            return "open, the edit and the current row show \"" + CurrentRowText() + "\" but the chosen item is \"" +
                   Chosen() + "\"";
        return {};
    }

    // A drop-down of its own for each run, so that one run's fault does not carry into the next.
    void Fresh(TLookupMethod Method, TDropDownStyle Style, TGridSorting Sorting)
    {
        delete std::exchange(dropDown, dropdowns::CreateDropDown<TCustomVezGridDropDown>(form));
        dropDown->SetParent(form);
        dropDown->SetBounds(20, 20, 200, 21);
        dropDown->GetColumns().Add().SetHeader("Name");
        dropDown->GetColumns().Add().SetHeader("Mark");
        dropDown->SetLookupMethod(Method);
        dropDown->SetStyle(Style);
        dropDown->SetSorting(Sorting);
        AddNew(40);
        dropDown->SetItemIndex(-1);
        other->SetFocus();
        dropDown->SetFocus();
        FErrorBoxesBefore = ui.ErrorBoxes().size();
    }

    // Takes the step, its index or text drawn from Random; the lookup text of the row a key or
    // click confirmed, if any.
    std::string Take(const std::string& Step, std::mt19937& Random, std::ostringstream& Trail)
    {
        const int count = dropDown->GetItems().Count();
        const auto anyIndex = [&](int Bound) { return std::uniform_int_distribution<int>(0, std::max(0, Bound))(Random); };
        std::string confirmed;
        const bool open = dropDown->GetDroppedDown();
        if (Step == "open F4") {
            if (!open)
                Press(VK_F4);
        } else if (Step == "open Alt+Down") {
            if (!open)
                Press(VK_DOWN, {ssAlt});
        } else if (Step == "open button") {
            if (!open)
                ClickDropButton();
        } else if (Step == "Enter") {
            // A narrowing that left no data row leaves no row to confirm.
            if (open && Grid().GetRow() >= Grid().GetFixedRows() && Grid().GetRow() < Grid().GetRowCount())
                confirmed = CurrentRowText();
            Press(VK_RETURN);
        } else if (Step == "Escape") {
            Press(VK_ESCAPE);
        } else if (Step == "F4") {
            Press(VK_F4);
        } else if (Step == "click other") {
            // Elsewhere, then back into the edit.
            ui.Simulator().Click(*other, {5, 5});
            ui.Simulator().Click(*dropDown, {5, 5});
        } else if (Step == "click row") {
            if (open && Grid().GetRowCount() > Grid().GetFixedRows()) {
                const int row = Grid().GetTopRow() +
                                anyIndex(std::min(5, Grid().GetRowCount() - Grid().GetTopRow() - 1));
                confirmed = Grid().GetCells(0, row);
                Trail << "(" << confirmed << ")";
                ui.Simulator().Click(Grid(), CellCentre(0, row));
            }
        } else if (Step == "click header") {
            // Sorts when Sorting allows, by the name column and again the other way.
            if (open)
                ui.Simulator().Click(Grid(), CellCentre(0, 0));
        } else if (Step == "type") {
            const std::string typed(1, "12345i "[anyIndex(6)]);
            Trail << "(" << typed << ")";
            Type(typed);
        } else if (Step == "Backspace") {
            Press(VK_BACK);
        } else if (Step == "Down") {
            Press(VK_DOWN);
        } else if (Step == "Up") {
            Press(VK_UP);
        } else if (Step == "Page Down") {
            Press(VK_NEXT);
        } else if (Step == "Ctrl+End") {
            Press(VK_END, {ssCtrl});
        } else if (Step == "Ctrl+Home") {
            Press(VK_HOME, {ssCtrl});
        } else if (Step == "delete") {
            if (count > 0) {
                const int at = anyIndex(count - 1);
                Trail << "(" << at << ")";
                dropDown->GetItems().Delete(at);
            }
        } else if (Step == "insert") {
            const int at = anyIndex(count);
            Trail << "(" << at << ")";
            auto& item = dropDown->GetItems().Insert(at);
            item.Text().Add(NewText());
            item.Text().Add("x");
        } else if (Step == "clear") {
            dropDown->GetItems().Clear();
        } else if (Step == "refill") {
            dropDown->BeginUpdate();
            dropDown->GetItems().Clear();
            AddNew(30);
            dropDown->EndUpdate();
        } else if (Step == "choose") {
            const int at = anyIndex(count) - 1;
            Trail << "(" << at << ")";
            dropDown->SetItemIndex(at);
        }
        return confirmed;
    }

    int FNext = 0;
    std::size_t FErrorBoxesBefore = 0;
};

TEST_F(GridDropDownRandomUseTest, TheChosenItemIsTheOneShownAfterEveryStep)
{
    const char* const steps[] = {"open F4",     "open Alt+Down", "open button", "Enter",    "Escape",   "F4",
                                 "click other", "click row",     "type",        "type",     "type",     "Backspace",
                                 "Down",        "Up",            "Page Down",   "Ctrl+End", "Ctrl+Home", "delete",
                                 "delete",      "insert",        "clear",       "refill",   "choose",    "click header"};
    std::mt19937 random(109);
    int failures = 0;
    for (int run = 0; run < 160 && failures < 6; ++run) {
        std::ostringstream trail;
        const TLookupMethod method = std::array{lmNarrowDown, lmNarrowDown, lmLookup, lmNone}[run % 4];
        const TDropDownStyle style = run % 5 == 4 ? dsDropDownList : dsDropDown;
        const TGridSorting sorting = run % 3 == 1 ? gsSingleColumn : gsNone;
        trail << (method == lmNarrowDown ? "narrowing" : method == lmLookup ? "lookup" : "no search")
              << (style == dsDropDownList ? ", list style" : "") << (sorting == gsNone ? "" : ", sorting") << ":";
        std::string broken;
        try {
            Fresh(method, style, sorting);
            for (int i = 0; i < 40 && broken.empty(); ++i) {
                const std::string step = steps[std::uniform_int_distribution<std::size_t>(0, std::size(steps) - 1)(random)];
                trail << " " << step;
                ui.Clock().Advance(1000);
                broken = Broken(Take(step, random, trail));
                trail << " [" << dropDown->GetText() << (dropDown->GetDroppedDown() ? ", open" : "") << "]";
            }
            if (dropDown->GetDroppedDown())
                Press(VK_ESCAPE);
        } catch (const std::exception& e) {
            broken = std::string("the last step raised: ") + e.what();
        }
        failures += broken.empty() ? 0 : 1;
        EXPECT_EQ(broken, "") << trail.str();
    }
}

}  // namespace
}  // namespace skelda::grid::testing
