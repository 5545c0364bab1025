// The cell editors' pure steps (completion, the numeric and float filters, the date a picker
// opens on) and what a new editor starts with.

#include "grid/editing/celleditors/CellEditorCharFilter.h"
#include "grid/editing/celleditors/CellEditorCompletion.h"
#include "grid/editing/celleditors/PickerDates.h"
#include "grid/editing/celleditors/TGridButton.h"
#include "grid/editing/celleditors/TGridCheckBox.h"
#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/celleditors/TGridDatePicker.h"
#include "grid/editing/celleditors/TGridDateTimePicker.h"
#include "grid/editing/celleditors/TGridEditBtn.h"
#include "grid/editing/celleditors/TGridSpin.h"
#include "grid/editing/celleditors/TGridUnitEditBtn.h"
#include "platform/system/DateTime.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/grid/editing/celleditors/CellEditorsFixture.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

TEST(CellEditorPartsTest, CompletionAddsTheRestOfTheFirstEntryThatBeginsWithTheTypedPart)
{
    // The last entry is 300 characters long, to show that completion takes at most 255 characters
    // from an entry's rest.
    const std::vector<std::string> entries = {"Berlin", "bern", "Bonn", std::string(300, 'x')};
    const struct {
        const char* text;
        int caret;
        bool caseSensitive;
        int index;
        const char* completed;
        int selStart;
        int selLength;
    } cases[] = {
        {"be", 2, false, 0, "berlin", 2, 4},
        {"be", 2, true, 1, "bern", 2, 2},
        {"BO", 2, false, 2, "BOnn", 2, 2},
        // What stood after the caret gives way to the entry's rest.
        {"beXYZ", 2, false, 0, "berlin", 2, 4},
        {"", 0, false, -1, "", 0, 0},
        {"q", 1, false, -1, "", 0, 0},
        {"x", 1, false, 3, nullptr, 1, 255},
    };
    // Worked: "be" without case matches Berlin before bern and keeps the typed letters, giving be
    // plus rlin with the four added characters selected from the caret. With case it skips Berlin
    // and takes bern. Nothing typed, or no match, gives index -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TEditorCompletion done = CompleteTyped(c.text, c.caret, entries, c.caseSensitive);
        EXPECT_EQ(done.Index, c.index);
        if (c.index < 0)
            continue;
        if (c.completed) {
            EXPECT_EQ(done.Text, c.completed);
        } else {
            // For x, the typed letter plus 255 of the entry's 299 remaining characters make 256.
            EXPECT_EQ(done.Text.size(), 256u) << "at most 255 characters of the entry follow";
        }
        EXPECT_EQ(done.SelStart, c.selStart);
        EXPECT_EQ(done.SelLength, c.selLength);
    }
}

TEST(CellEditorPartsTest, NumericVariantsTakeDigitsAndOneLeadingMinusAndBeepAtTheRest)
{
    // A minus passes only with the caret at 0 and no minus in the text. Digits, backspace and
    // Enter pass, and every other key beeps, character 0x16 included.
    const struct {
        char32_t key;
        const char* text;
        int selStart;
        const char* selText;
        TCharVerdict verdict;
    } cases[] = {
        {U'7', "12", 2, "", TCharVerdict::Pass},
        {U'\b', "12", 2, "", TCharVerdict::Pass},
        {U'\r', "12", 2, "", TCharVerdict::Pass},
        {U'-', "12", 0, "", TCharVerdict::Pass},
        {U'-', "12", 1, "", TCharVerdict::Beep},
        {U'-', "-12", 0, "", TCharVerdict::Beep},
        {U'a', "12", 2, "", TCharVerdict::Beep},
        {U',', "12", 2, "", TCharVerdict::Beep},
        {U'\x16', "12", 2, "", TCharVerdict::Beep},
    };
    // The numeric unit button editor must give each key the same verdict as the plain numeric
    // filter.
    for (const auto& c : cases) {
        EXPECT_EQ(NumericEditorChar(c.key, {c.text, c.selStart, c.selText}), c.verdict)
            << static_cast<unsigned>(c.key) << " into " << c.text;
        EXPECT_EQ(ButtonEditorChar(edNumericUnitEditBtn, c.key, {c.text, c.selStart, c.selText}, ',', '.', false),
                  c.verdict);
    }
    // A plain edit button filters nothing, so a letter passes.
    EXPECT_EQ(ButtonEditorChar(edEditBtn, U'a', {"12", 2, ""}, ',', '.', false), TCharVerdict::Pass);
}

TEST(CellEditorPartsTest, FloatVariantsIgnoreTheThousandSeparatorAndASecondDecimalSeparator)
{
    // Here ',' is the decimal separator and '.' the thousand separator. A second ',' is dropped
    // unless the selection holds the first, '.' and letters are dropped silently, and a misplaced
    // minus still beeps. Character 0x16 passes only with Ctrl held.
    const struct {
        char32_t key;
        const char* text;
        int selStart;
        const char* selText;
        bool ctrl;
        TCharVerdict verdict;
    } cases[] = {
        {U'5', "1,2", 3, "", false, TCharVerdict::Pass},
        {U',', "12", 2, "", false, TCharVerdict::Pass},
        {U',', "1,2", 3, "", false, TCharVerdict::Drop},
        {U',', "1,2", 1, ",", false, TCharVerdict::Pass},
        {U'.', "12", 2, "", false, TCharVerdict::Drop},
        {U'-', "1,2", 0, "", false, TCharVerdict::Pass},
        {U'-', "1,2", 1, "", false, TCharVerdict::Beep},
        {U'-', "-1,2", 0, "-", false, TCharVerdict::Pass},
        {U'x', "12", 2, "", false, TCharVerdict::Drop},
        {U'\x16', "12", 2, "", true, TCharVerdict::Pass},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatEditorChar(c.key, {c.text, c.selStart, c.selText}, ',', '.', c.ctrl), c.verdict)
            << static_cast<unsigned>(c.key) << " into " << c.text;
        EXPECT_EQ(ButtonEditorChar(edFloatEditBtn, c.key, {c.text, c.selStart, c.selText}, ',', '.', c.ctrl),
                  c.verdict);
    }
}

TEST(CellEditorPartsTest, APickerOpensOnTheCellsDateHeldWithinItsLimits)
{
    // The default format settings read dates day first, so 05/06/2024 is the 5th of June.
    const testing::ScopedFormatSettings locale;
    const plat::TDateTime now = plat::EncodeDate(2024, 3, 15) + plat::EncodeTime(9, 30, 0, 0);
    const plat::TDateTime min = plat::EncodeDate(2024, 1, 1);
    const plat::TDateTime max = plat::EncodeDate(2024, 12, 31);
    // Empty or unparsed texts open on now. A limit of 0 means no limit on that side, so without
    // limits any parsed date stands, and an empty text with only a minimum is raised from now to
    // that minimum.
    const struct {
        const char* text;
        plat::TDateTime minDate;
        plat::TDateTime maxDate;
        plat::TDateTime expected;
    } cases[] = {
        {"", 0, 0, now},
        {"no date", 0, 0, now},
        {"05/06/2024", min, max, plat::EncodeDate(2024, 6, 5)},
        {"05/06/2024 10:20", 0, 0, plat::EncodeDate(2024, 6, 5) + plat::EncodeTime(10, 20, 0, 0)},
        // The limits themselves are inside: a date on one stays on it.
        {"31/12/2024", min, max, max},
        {"01/01/2024", min, max, min},
        {"02/01/2025", min, max, max},
        {"31/12/2023", min, max, min},
        {"", plat::EncodeDate(2025, 1, 1), 0, plat::EncodeDate(2025, 1, 1)},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(CellTextToPickerDate(c.text, false, now, c.minDate, c.maxDate), c.expected) << c.text;
    }
    // With the time flag set, a time alone keeps now's date and takes the typed time, 14:05 on the
    // 15th of March; a text that is no time gives now.
    EXPECT_DOUBLE_EQ(CellTextToPickerDate("14:05", true, now, min, max),
                     plat::EncodeDate(2024, 3, 15) + plat::EncodeTime(14, 5, 0, 0));
    EXPECT_DOUBLE_EQ(CellTextToPickerDate("noon", true, now, min, max), now);
}

TEST(CellEditorPartsTest, NewEditorsStartWithTheirDocumentedSettingsAndNoGrid)
{
    // Each editor is made with no owner and checked before any host is set.
    plat::testing::UiTestEnvironment ui;
    TGridCombo combo(nullptr);
    EXPECT_TRUE(combo.GetWorkMode());
    EXPECT_FALSE(combo.GetItemChange());
    EXPECT_FALSE(combo.GetForced());
    EXPECT_EQ(combo.GetButtonWidth(), 16);
    EXPECT_FALSE(combo.GetIsWinXP());
    EXPECT_FALSE(combo.OnReturnKey);
    EXPECT_EQ(combo.GetHost(), nullptr);

    TGridSpin spin(nullptr);
    EXPECT_EQ(spin.GetMaxValue(), 100);
    EXPECT_EQ(spin.GetMinValue(), 0);
    EXPECT_EQ(spin.GetIncrement(), 1);

    TGridEditBtn edit(nullptr);
    EXPECT_TRUE(edit.GetWorkMode());
    EXPECT_FALSE(edit.GetStopEditAfterClick());
    EXPECT_TRUE(edit.GetButtonCaption().empty());

    TGridUnitEditBtn unit(nullptr);
    EXPECT_FALSE(unit.OnUnitChanged);

    TGridDatePicker picker(nullptr);
    EXPECT_FALSE(picker.GetWeeknumbers());
    EXPECT_TRUE(picker.GetShowToday());
    EXPECT_TRUE(picker.GetShowTodayCircle());
    EXPECT_EQ(picker.GetMinDate(), 0);
    EXPECT_EQ(picker.GetMaxDate(), 0);

    TGridCheckBox check(nullptr);
    EXPECT_FALSE(check.GetToggled());
    TGridButton button(nullptr);
    EXPECT_EQ(button.GetHost(), nullptr);
    TGridDateTimePicker dateTime(nullptr);
    EXPECT_EQ(dateTime.GetHost(), nullptr);
}

}  // namespace
}  // namespace skelda::grid
