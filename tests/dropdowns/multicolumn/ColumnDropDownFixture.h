/*
 * Provides a shown 600x500 form with a focused column drop-down at (20,20) and a button at
 * (20,400) that clicks outside land on, plus a log fed by the drop-down's OnSelect. SetItems and
 * AddItem fill the items, one text line per column. Open clicks the drop button and empties the
 * log, so later checks see only what happened after opening. The two shared-table methods run the
 * same cases against whichever TDropDown a derived test names, each case starting from freshly set
 * items and a fixed item index. Grid is supplied by the derived fixture and is what CellCentre
 * measures.
 */
#pragma once

// A shown form holding a focused drop-down whose popup lists items in columns (TDropDown, its
// popup grid TListGrid), a button to click outside it, and a log of the drop-down's events.

#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TVezCustomDropDown.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TButton.h"
#include "platform/core/TStringList.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/dropdowns/base/TypeKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace skelda::dropdowns::multicolumn::testing {

// TDropDown is the drop-down under test and TListGrid the grid type its popup shows. Grid is pure
// virtual, so only derived fixtures can be instantiated.
template <class TDropDown, class TListGrid>
class ColumnDropDownFixture : public ::testing::Test {
protected:
    ColumnDropDownFixture()
    {
        form->SetBounds(100, 100, 600, 500);
        dropDown = CreateDropDown<TDropDown>(form);
        dropDown->SetParent(form);
        dropDown->SetBounds(20, 20, 200, 21);
        other = new plat::TButton(form);
        other->SetParent(form);
        other->SetBounds(20, 400, 80, 25);
        form->Show();
        dropDown->SetFocus();
        // Logs "select " with the text shown at that moment. The prefix "foreign " appears when
        // the sender is not this drop-down.
        dropDown->OnSelect = [this](plat::TObject* Sender) {
            log.Add(std::string(Sender == dropDown ? "" : "foreign ") + "select " + dropDown->GetText());
        };
    }

    // Two columns, and one item per entry: the entry in column 0, its length in column 1.
    void SetItems(std::initializer_list<std::string> Lookups)
    {
        // The two columns are added only while there are none, so SetItems can run again for every
        // case without adding more columns.
        if (dropDown->GetColumns().Count() == 0) {
            dropDown->GetColumns().Add().SetHeader("Name");
            dropDown->GetColumns().Add().SetHeader("Length");
        }
        // Clear comes before BeginUpdate, and the new items are added between BeginUpdate and
        // EndUpdate. The length column counts bytes: "Apple" gets "5", and the six-character
        // "Straße" gets "7".
        dropDown->GetItems().Clear();
        dropDown->BeginUpdate();
        for (const std::string& lookup : Lookups)
            AddItem({lookup, std::to_string(lookup.size())});
        dropDown->EndUpdate();
    }
    // Adds one text line per entry of Lines and returns the new item. It never calls EndUpdate,
    // which is what the completion cases rely on.
    auto& AddItem(const std::vector<std::string>& Lines)
    {
        auto& item = dropDown->GetItems().Add();
        for (const std::string& line : Lines)
            item.Text().Add(line);
        return item;
    }

    void Type(const std::string& Text) { ui.Simulator().TypeText(Text); }
    void Press(unsigned Key, plat::TShiftState Shift = {}) { ui.Simulator().KeyPress(Key, Shift); }
    void ClickDropButton() { ui.Simulator().Click(dropDown->GetButton()->SpeedButton(), {4, 4}); }
    // ASSERT_TRUE inside a void helper returns only from Open when it fails. The calling test goes
    // on, marked failed.
    void Open()
    {
        ClickDropButton();
        ASSERT_TRUE(dropDown->GetDroppedDown());
        log.Clear();
    }
    // Items added or removed with no EndUpdate after them are what the next key completes from:
    // the text shown names the item chosen. The lookup lines both column drop-downs complete from
    // follow the items alike.
    void ExpectCompletionFromItemsAddedOrRemovedWithoutEndUpdate()
    {
        const auto keys = [this](const std::string& Keys) { dropdowns::testing::TypeKeys(ui.Simulator(), Keys); };
        struct Case {
            const char* Name;
            std::function<void()> Change;
            std::function<void()> Keys;
            std::string Text;
            int ItemIndex;
        } const cases[] = {
            {"an added item completes", [this] { AddItem({"Echo", "4"}); }, [keys] { keys("e"); }, "Echo", 5},
            {"a fill with no EndUpdate completes",
             [this] {
                 dropDown->GetItems().Clear();
                 AddItem({"Delta", "5"});
                 AddItem({"Echo", "4"});
             },
             [keys] { keys("e"); }, "Echo", 1},
            {"a removed item no longer completes", [this] { dropDown->GetItems().Delete(1); },
             [keys] { keys("ab"); }, "Ab", 0},
            {"Enter takes an added item's line",
             [this] { AddItem({"Echo", "4"}); },
             [this] {
                 dropDown->SetText("echo");
                 Press(plat::VK_RETURN);
             },
             "Echo", 5},
        };
        // Each case starts alike: the five items set anew, no item chosen and matching that
        // ignores case. Then the change runs before the keys.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name);
            SetItems({"Apple", "Abacus", "Banana", "Stra\xC3\x9F" "e", "\xC3\x9C" "bung"});  // Straße, Übung
            dropDown->SetItemIndex(-1);
            dropDown->SetMatchCase(false);
            c.Change();
            c.Keys();
            EXPECT_EQ(dropDown->GetText(), c.Text);
            EXPECT_EQ(dropDown->GetItemIndex(), c.ItemIndex);
        }
    }

    // One stroke of a key table: a key (with Shift) pressed, or Text typed.
    struct Stroke {
        // A nonzero Key means a key press. A zero Key means Text is typed instead, which is how
        // the loop below tells the two apart.
        unsigned Key = 0;
        plat::TShiftState Shift{};
        std::string Text;
    };
    static Stroke Key(unsigned AKey, plat::TShiftState AShift = {}) { return {AKey, AShift, {}}; }
    static Stroke Typed(std::string AText) { return {0, {}, std::move(AText)}; }

    // The keys both column drop-downs share, typed into the closed edit and into the open popup:
    // the same strokes leave the same item, text and popup in either kind.
    void ExpectTheSharedKeys()
    {
        struct Case {
            const char* Name;
            int ItemIndex;
            bool Open;
            std::vector<Stroke> Strokes;
            std::string Text;
            int Chosen;
            bool DroppedDown;
        } const cases[] = {
            // The closed edit.
            {"a letter completes from the first line it begins", -1, false, {Typed("b")}, "Bravo", 0, false},
            {"the next letter moves on", -1, false, {Typed("ba")}, "Banana", 2, false},
            {"Down from no item takes the first", -1, false, {Key(plat::VK_DOWN)}, "Bravo", 0, false},
            {"Down steps on", 0, false, {Key(plat::VK_DOWN), Key(plat::VK_DOWN)}, "Banana", 2, false},
            {"Down stops at the last", 3, false, {Key(plat::VK_DOWN)}, "Beta", 3, false},
            {"Up steps back", 2, false, {Key(plat::VK_UP)}, "Alpha", 1, false},
            {"Up stops at the first", 0, false, {Key(plat::VK_UP)}, "Bravo", 0, false},
            {"Page Down goes ten on, at most to the last", 0, false, {Key(plat::VK_NEXT)}, "Beta", 3, false},
            {"Page Up goes ten back, at least to the first", 3, false, {Key(plat::VK_PRIOR)}, "Bravo", 0, false},
            {"Home and End keep to the caret of a typed text", 1, false, {Key(plat::VK_END), Key(plat::VK_HOME)},
             "Alpha", 1, false},
            {"Alt with a stepping key steps nothing", 1, false, {Key(plat::VK_NEXT, {plat::ssAlt})}, "Alpha", 1,
             false},
            {"Enter takes the line a text names but for case", -1, false, {Typed("alpha"), Key(plat::VK_RETURN)},
             "Alpha", 1, false},
            {"Escape keeps only a text that names an item", 1, false, {Typed("x"), Key(plat::VK_ESCAPE)}, "", -1,
             false},
            {"F4 opens the popup", 1, false, {Key(plat::VK_F4)}, "Alpha", 1, true},
            {"Alt+Down opens the popup", 1, false, {Key(plat::VK_DOWN, {plat::ssAlt})}, "Alpha", 1, true},
            // The open popup.
            {"Down moves the highlight and the edit follows", 1, true, {Key(plat::VK_DOWN)}, "Banana", 2, true},
            {"Enter chooses the highlighted item", 1, true, {Key(plat::VK_DOWN), Key(plat::VK_RETURN)}, "Banana",
             2, false},
            {"Escape puts back the item of the opening", 1, true, {Key(plat::VK_DOWN), Key(plat::VK_ESCAPE)},
             "Alpha", 1, false},
            {"Up moves back", 2, true, {Key(plat::VK_UP), Key(plat::VK_RETURN)}, "Alpha", 1, false},
            {"Page Down moves ten on, at most to the last", 0, true, {Key(plat::VK_NEXT), Key(plat::VK_RETURN)},
             "Beta", 3, false},
            {"Page Up moves ten back", 3, true, {Key(plat::VK_PRIOR), Key(plat::VK_RETURN)}, "Bravo", 0, false},
            {"F4 closes, taking the highlighted item", 1, true, {Key(plat::VK_DOWN), Key(plat::VK_F4)}, "Banana",
             2, false},
            {"Alt+Up closes, taking the highlighted item", 1, true,
             {Key(plat::VK_DOWN), Key(plat::VK_UP, {plat::ssAlt})}, "Banana", 2, false},
            {"a character searches the lines", -1, true, {Typed("b")}, "Bravo", 0, true},
            {"the search grows with each character", -1, true, {Typed("ba")}, "Banana", 2, true},
            {"a moving key ends the search", -1, true, {Typed("b"), Key(plat::VK_DOWN), Typed("a")}, "Alpha", 1,
             true},
            {"the found item is chosen by Enter", -1, true, {Typed("ban"), Key(plat::VK_RETURN)}, "Banana", 2,
             false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name);
            SetItems({"Bravo", "Alpha", "Banana", "Beta"});
            // A popup left open by the previous case is closed with Escape before the item index
            // is set.
            if (dropDown->GetDroppedDown())
                Press(plat::VK_ESCAPE);
            dropDown->SetItemIndex(c.ItemIndex);
            // The whole edit is selected, so a typed first character replaces the text rather than
            // adding to it.
            dropDown->SelectAll();
            if (c.Open)
                Open();
            for (const Stroke& s : c.Strokes) {
                if (s.Key)
                    Press(s.Key, s.Shift);
                else
                    Type(s.Text);
            }
            EXPECT_EQ(dropDown->GetText(), c.Text);
            EXPECT_EQ(dropDown->GetItemIndex(), c.Chosen);
            EXPECT_EQ(dropDown->GetDroppedDown(), c.DroppedDown);
        }
    }

    TDropDownForm& Popup() const { return *dropDown->GetDropDownForm(); }
    virtual TListGrid& Grid() const = 0;
    // The middle of a cell of the popup grid.
    plat::TPoint CellCentre(int Col, int Row) const
    {
        const plat::TRect r = Grid().CellRect(Col, Row);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    plat::testing::UiTestEnvironment ui;
    plat::testing::EventLog log;
    plat::TForm* form = new plat::TForm(plat::Application);
    TDropDown* dropDown = nullptr;
    plat::TButton* other = nullptr;
};

}  // namespace skelda::dropdowns::multicolumn::testing
