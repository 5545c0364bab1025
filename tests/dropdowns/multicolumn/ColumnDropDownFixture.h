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
#include <vector>

namespace skelda::dropdowns::multicolumn::testing {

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
        dropDown->OnSelect = [this](plat::TObject* Sender) {
            log.Add(std::string(Sender == dropDown ? "" : "foreign ") + "select " + dropDown->GetText());
        };
    }

    // Two columns, and one item per entry: the entry in column 0, its length in column 1.
    void SetItems(std::initializer_list<std::string> Lookups)
    {
        if (dropDown->GetColumns().Count() == 0) {
            dropDown->GetColumns().Add().SetHeader("Name");
            dropDown->GetColumns().Add().SetHeader("Length");
        }
        dropDown->GetItems().Clear();
        dropDown->BeginUpdate();
        for (const std::string& lookup : Lookups)
            AddItem({lookup, std::to_string(lookup.size())});
        dropDown->EndUpdate();
    }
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
