// The combo box's edit field: its length limit, character case, completion, caret and
// selection, and the sizes of the field and the open list.

#include "StandardFixture.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TComboBox.h"
#include "platform/core/TStrings.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;

namespace {

class ComboEditTest : public StandardFixture {
protected:
    TComboBox* AddCombo()
    {
        auto* combo = AddControl<TComboBox>(*form, Bounds(10, 10, 150, 21));
        for (const char* item : {"Alpha", "Bravo", "Brown"})
            combo->Items().Add(item);
        form->Show();
        combo->SetFocus();
        return combo;
    }
};

TEST_F(ComboEditTest, TypingKeepsToMaxLengthAndCharCase)
{
    const struct {
        int MaxLength;
        TEditCharCase CharCase;
        const char* Typed;
        const char* Text;
    } cases[] = {
        {0, ecNormal, "xYz", "xYz"},   {2, ecNormal, "xYz", "xY"},   {0, ecUpperCase, "xYz1", "XYZ1"},
        {0, ecLowerCase, "xYz", "xyz"}, {3, ecUpperCase, "abcd", "ABC"},
        // One code point for one, as the edit and pasted text take it.
        {0, ecUpperCase, "\u1FB3", "\u1FBC"},
    };
    for (const auto& c : cases) {
        TComboBox* combo = AddCombo();
        combo->SetAutoComplete(false);
        combo->SetMaxLength(c.MaxLength);
        combo->SetCharCase(c.CharCase);
        ui.Simulator().TypeText(c.Typed);
        EXPECT_EQ(combo->GetText(), c.Text) << c.Typed << " max " << c.MaxLength;
        delete combo;
    }
}

TEST_F(ComboEditTest, AutoCompleteFillsInTheFirstMatchingItemSelectingWhatWasAdded)
{
    TComboBox* combo = AddCombo();
    EXPECT_TRUE(combo->GetAutoComplete());
    ui.Simulator().TypeText("bra");
    EXPECT_EQ(combo->GetText(), "Bravo");
    EXPECT_EQ(combo->GetSelStart(), 3);
    EXPECT_EQ(combo->GetSelText(), "vo");
    // Backspace takes the completion away and completes nothing again.
    ui.Simulator().KeyPress(VK_BACK);
    EXPECT_EQ(combo->GetText(), "Bra");
    ui.Simulator().TypeText("w");
    EXPECT_EQ(combo->GetText(), "Braw");
    delete combo;

    combo = AddCombo();
    combo->SetAutoComplete(false);
    ui.Simulator().TypeText("bra");
    EXPECT_EQ(combo->GetText(), "bra");
    EXPECT_EQ(combo->GetSelLength(), 0);
}

TEST_F(ComboEditTest, CaretSelectionAndTheCharacterAtAPoint)
{
    TComboBox* combo = AddCombo();
    combo->SetText("h\xC3\xA9llo");
    combo->SetSelStart(1);
    combo->SetSelLength(3);
    EXPECT_EQ(combo->GetSelStart(), 1);
    EXPECT_EQ(combo->GetSelLength(), 3);
    EXPECT_EQ(combo->GetSelText(), "\xC3\xA9ll");
    EXPECT_EQ(combo->CharAtPos({1, 10}), 0);
    EXPECT_EQ(combo->CharAtPos({120, 10}), 5);

    combo->SetStyle(csDropDownList);
    EXPECT_EQ(combo->CharAtPos({1, 10}), -1);
    EXPECT_EQ(combo->GetSelText(), "");
}

TEST_F(ComboEditTest, FieldHeightAndDroppedWidth)
{
    TComboBox* combo = AddCombo();
    combo->SetFieldHeight(24);
    EXPECT_EQ(combo->GetHeight(), 30);
    EXPECT_EQ(combo->GetFieldHeight(), 24);
    combo->SetDroppedWidth(320);
    combo->SetDroppedDown(true);
    const QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->width(), 320);
    combo->SetDroppedDown(false);
}

}  // namespace
