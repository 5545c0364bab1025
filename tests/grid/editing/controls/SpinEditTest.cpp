/*
 * Tests the spin edit across several areas: reading text back as integer, float, date and time
 * values, clamping to limits, stepping the field under the caret, precision and locale separators,
 * frees from click and change handlers, deferred formatting while loading, the per-type character
 * filter SpinCharAllowed, keyboard handling, the layout of the embedded button, and screenshots.
 * The fixture resets the locale to its defaults, with LongTimeFormat h:nn:ss, before each test and
 * restores it afterwards, so tests that change separators or the date order do not affect the next
 * test. Dates are written day first unless a case sets ShortDateFormat.
 */
#include "grid/editing/controls/SpinValues.h"
#include "grid/editing/controls/TVeeSpinButton.h"
#include "grid/editing/controls/TVeeSpinEdit.h"
#include "grid/editing/controls/TVezTimerSpeedButton.h"
#include "grid/editing/controls/EditButtonLayout.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TTimer.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/core/FormatSettings.h"
#include "platform/system/DateTime.h"
#include "platform/system/SystemMetrics.h"
#include "platform/testing/Screenshot.h"
#include "tests/grid/editing/controls/SpinControlsFixture.h"

#include <QGuiApplication>
#include <QClipboard>
#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include <limits>

using namespace plat;
using namespace skelda::grid;

namespace {

class SpinEditTest : public skelda::grid::testing::SpinControlsFixture {
protected:
    TVeeSpinEdit* AddSpinEdit(TVeeSpinType Type = sptNormal)
    {
        auto* edit = Add<TVeeSpinEdit>(Bounds(10, 10, 120, 24));
        edit->SetSpinType(Type);
        form->Show();
        return edit;
    }
    // Text set with the caret at Caret.
    void Show(TVeeSpinEdit& Edit, const std::string& Text, int Caret)
    {
        // The caret position picks the date or time field that a step changes.
        Edit.SetText(Text);
        Edit.SetSelStart(Caret);
    }
};

TEST_F(SpinEditTest, ValuesReadFromTextThatDoesNotParseFallBackQuietly)
{
    TVeeSpinEdit* edit = AddSpinEdit();
    edit->SetMinValue(7);
    edit->SetMinFloatValue(2.5);
    edit->SetMinDateValue(EncodeDate(2020, 1, 1));
    ui.Clock().SetNow(EncodeDate(2024, 5, 6) + 0.5);

    // Each kind falls back in its own way on text that does not parse. Blank text reads as 0,
    // while "12a" reads as the integer, float and date minimums and as a time of 0.
    edit->SetText(" ");
    EXPECT_EQ(edit->GetValue(), 0);
    edit->SetText("12a");
    EXPECT_EQ(edit->GetValue(), 7);
    EXPECT_EQ(edit->GetFloatValue(), 2.5) << "the float minimum, not the integer one";
    EXPECT_EQ(edit->GetDateValue(), EncodeDate(2020, 1, 1));
    EXPECT_EQ(edit->GetTimeValue(), 0);
    // The date "0" reads as the clock's current time, which was set above.
    edit->SetText("0");
    EXPECT_EQ(edit->GetDateValue(), EncodeDate(2024, 5, 6) + 0.5) << "now";
}

TEST_F(SpinEditTest, ValuesAreClampedToTheirLimitsUnlessTheLimitsAreEqual)
{
    TVeeSpinEdit* edit = AddSpinEdit();
    // The default integer limits are 0 and 100, so 150 is cut to 100 and -3 is raised to 0.
    edit->SetValue(150);
    EXPECT_EQ(edit->GetText(), "100");
    edit->SetValue(-3);
    EXPECT_EQ(edit->GetText(), "0");
    // A maximum of 0 makes both limits 0, and equal limits turn clamping off, so a million is
    // kept.
    edit->SetMaxValue(0);
    edit->SetValue(1000000);
    EXPECT_EQ(edit->GetText(), "1000000");

    edit->SetSpinType(sptDate);
    edit->SetDateValue(EncodeDate(1850, 3, 4));
    EXPECT_EQ(edit->GetText(), "04/03/1850") << "dates have no limits by default";
}

TEST_F(SpinEditTest, IntegerStepsStopAtTheEndsOfTheRange)
{
    TVeeSpinEdit* edit = AddSpinEdit();
    // Equal limits of 0 leave the whole int range open. Adding 10 to max - 3 would overflow, so
    // the step stops at the int maximum, and the step down likewise stops at the int minimum.
    edit->SetMaxValue(0);
    edit->SetIncrement(10);
    edit->SetValue(std::numeric_limits<int>::max() - 3);
    edit->StepUp(false);
    EXPECT_EQ(edit->GetValue(), std::numeric_limits<int>::max());
    edit->SetValue(std::numeric_limits<int>::min() + 3);
    edit->StepDown(true);
    EXPECT_EQ(edit->GetValue(), std::numeric_limits<int>::min());
}

TEST_F(SpinEditTest, PrecisionWritesFixedDecimals)
{
    TVeeSpinEdit* edit = AddSpinEdit(sptFloat);
    edit->SetFloatValue(1.5);
    EXPECT_EQ(edit->GetText(), "1.5");
    // Precision 2 rewrites the current value with two decimals. Here the plain step adds 0.1, from
    // 1.50 to 1.60, and StepUp(true) adds 1, from 1.60 to 2.60.
    edit->SetPrecision(2);
    EXPECT_EQ(edit->GetText(), "1.50");
    edit->StepUp(false);
    EXPECT_EQ(edit->GetText(), "1.60");
    edit->StepUp(true);
    EXPECT_EQ(edit->GetText(), "2.60");
    // 250 is clamped to the default float maximum of 100.
    edit->SetFloatValue(250);
    EXPECT_EQ(edit->GetText(), "100.00");
    // A float maximum of 0 turns the float limits off, so -2.5e15 is kept.
    edit->SetMaxFloatValue(0);
    edit->SetFloatValue(-2.5e15);
    EXPECT_EQ(edit->GetText(), "-2.5E15") << "past 15 significant digits";
    // The separator comes from the process-wide settings at the time of writing; the fixture's
    // ScopedLocale restores it afterwards.
    FormatSettings().DecimalSeparator = ',';
    edit->SetFloatValue(3.25);
    EXPECT_EQ(edit->GetText(), "3,25");
}

TEST_F(SpinEditTest, DatesStepInTheFieldUnderTheCaret)
{
    struct Case {
        const char* Format;
        const char* Text;
        int Caret;
        bool Up;
        const char* Result;
    };
    // Carets 0 and 2 both pick the first field and caret 3 the second. Day up from 31/01 carries
    // into February as 01/02. Month up from 31/01 clamps the day to February's last day: 29 in
    // 2024 and 28 in 2023. Year up or down from 29/02/2024 clamps to the 28th.
    const Case cases[] = {
        // Day first: day, month, year.
        {"dd/mm/yyyy", "31/01/2024", 0, true, "01/02/2024"},
        {"dd/mm/yyyy", "31/01/2024", 2, true, "01/02/2024"},
        {"dd/mm/yyyy", "31/01/2024", 3, true, "29/02/2024"},
        {"dd/mm/yyyy", "31/01/2023", 4, true, "28/02/2023"},
        {"dd/mm/yyyy", "31/03/2024", 4, false, "29/02/2024"},
        {"dd/mm/yyyy", "31/01/2024", 6, true, "31/01/2025"},
        {"dd/mm/yyyy", "29/02/2024", 8, true, "28/02/2025"},
        {"dd/mm/yyyy", "29/02/2024", 8, false, "28/02/2023"},
        // Month first: month, day, year.
        {"mm/dd/yyyy", "01/31/2024", 0, true, "02/29/2024"},
        {"mm/dd/yyyy", "01/31/2024", 3, true, "02/01/2024"},
        {"mm/dd/yyyy", "01/31/2024", 10, false, "01/31/2023"},
    };
    TVeeSpinEdit* edit = AddSpinEdit(sptDate);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Format) + " " + c.Text + " at " + std::to_string(c.Caret));
        // The order of the fields follows ShortDateFormat, which each case sets.
        FormatSettings().ShortDateFormat = c.Format;
        Show(*edit, c.Text, c.Caret);
        if (c.Up)
            edit->StepUp(false);
        else
            edit->StepDown(false);
        EXPECT_EQ(edit->GetText(), c.Result);
        EXPECT_EQ(edit->GetSelStart(), c.Caret) << "the caret stays";
    }
}

TEST_F(SpinEditTest, AHeldButtonKeepsSteppingYearsFrom29February)
{
    TVeeSpinEdit* edit = AddSpinEdit(sptDate);
    Show(*edit, "29/02/2024", 8);
    ui.Simulator().MouseDown(edit->Button().UpButton(), {3, 3});
    // Text and caret are set again after the press, so the repeat starts from the year field of
    // 29/02/2024.
    Show(*edit, "29/02/2024", 8);
    // The first repeat at 400 ms gives 28/02/2025 and the next, at 500 ms, gives 28/02/2026. Once
    // clamped to 28 the day stays there, and the repeat goes on without an error box.
    ui.Clock().Advance(500);
    EXPECT_EQ(edit->GetText(), "28/02/2026");
    EXPECT_TRUE(edit->Button().UpButton().RepeatTimer()->GetEnabled());
    EXPECT_TRUE(ui.ErrorBoxes().empty());
    ui.Simulator().MouseUp(edit->Button().UpButton(), {3, 3});
}

TEST_F(SpinEditTest, ARepeatedClickMayFreeTheEditor)
{
    TVeeSpinEdit* edit = AddSpinEdit();
    // Freeing the editor frees this handler too: nothing of it may be touched after the delete.
    edit->Button().OnUpClick = [&](TObject*) {
        log.Add("freed");
        delete edit;
    };
    ui.Simulator().MouseDown(edit->Button().UpButton(), {3, 3});
    ui.Clock().Advance(1000);
    // The release is sent to the form because the button went with the editor. One entry shows
    // that no repeat fired after the free.
    ui.Simulator().MouseUp(*form, {3, 3});
    EXPECT_EQ(Count("freed"), 1);
}

TEST_F(SpinEditTest, AChangeHandlerMayFreeTheEditorAsAValueIsWritten)
{
    // Integer, date and time writes each raise OnChange, and the handler frees the editor in the
    // middle of the write.
    const std::pair<TVeeSpinType, std::function<void(TVeeSpinEdit&)>> Writes[] = {
        {sptNormal, [](TVeeSpinEdit& E) { E.SetValue(7); }},
        {sptDate, [](TVeeSpinEdit& E) { E.SetDateValue(plat::EncodeDate(2024, 3, 15)); }},
        {sptTime, [](TVeeSpinEdit& E) { E.SetTimeValue(plat::EncodeTime(10, 20, 0, 0)); }},
    };
    for (const auto& [Type, Write] : Writes) {
        SCOPED_TRACE(static_cast<int>(Type));
        TVeeSpinEdit* edit = AddSpinEdit();
        edit->SetSpinType(Type);
        // With typing locked, a written value is also selected, as a later test shows, so the
        // write still has work to do after OnChange returns.
        edit->SetEditorEnabled(false);
        // The rest of the write must not touch the freed editor.
        edit->OnChange = [&](TObject*) { delete edit; };
        Write(*edit);
    }
}

TEST_F(SpinEditTest, ValuesWrittenWhileLoadingAreShownOnceLoaded)
{
    auto* edit = new TVeeSpinEdit(form);
    // While loading, the value is stored but the text keeps its initial "0".
    edit->BeginLoading();
    edit->SetSpinType(sptTime);
    edit->SetShowSeconds(false);
    edit->SetTimeValue(EncodeTime(7, 5, 0, 0));
    EXPECT_EQ(edit->GetText(), "0");
    // EndLoading writes the stored time as 7:05, without seconds because ShowSeconds is off.
    edit->EndLoading();
    EXPECT_EQ(edit->GetText(), "7:05");
}

TEST_F(SpinEditTest, TimesStepByTheCaretsFieldRoundTheClock)
{
    struct Case {
        const char* Text;
        int Caret;
        bool Up;
        bool Seconds;
        const char* Result;
    };
    // Steps wrap round the day. A minute down from 0:00:30 gives 23:59:30, an hour up from
    // 23:30:00 gives 0:30:00, and a second up from 23:59:59 gives 0:00:00.
    const Case cases[] = {
        {"0:00:30", 2, false, true, "23:59:30"}, {"0:00:30", 0, false, true, "23:00:30"},
        {"0:00:30", 5, false, true, "0:00:29"},  {"23:59:59", 7, true, true, "0:00:00"},
        {"23:30:00", 1, true, true, "0:30:00"},  {"0:00", 2, false, false, "23:59"},
        {"10:15", 4, true, false, "10:16"},
    };
    TVeeSpinEdit* edit = AddSpinEdit(sptTime);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " at " + std::to_string(c.Caret));
        edit->SetShowSeconds(c.Seconds);
        Show(*edit, c.Text, c.Caret);
        if (c.Up)
            edit->StepUp(false);
        else
            edit->StepDown(false);
        EXPECT_EQ(edit->GetText(), c.Result);
    }
    // An increment that is no time of day stops the step and keeps the value.
    edit->SetShowSeconds(true);
    edit->SetIncrementMinutes(60);
    Show(*edit, "1:00:00", 3);
    EXPECT_THROW(edit->StepUp(false), Exception);
    EXPECT_EQ(edit->GetText(), "1:00:00");
}

TEST(SpinChars, EachTypeTakesItsOwnCharacters)
{
    // SpinCharAllowed is called directly with default settings and a context built by hand: the
    // text, the selection and its text, the precision, and whether the editor takes typing.
    const TFormatSettings settings = DefaultFormatSettings();
    struct Case {
        char32_t Key;
        TVeeSpinType Type;
        const char* Text;
        int SelStart;
        int SelLength;
        bool Allowed;
        int Precision = 0;
        bool EditorEnabled = true;
    };
    // 8 is backspace and 13 is Enter. A second '.' is refused unless the selection holds the first
    // one. With precision 2, a digit after two decimals is refused, but one before the separator
    // or over a selection is taken. A '-' is taken only at the start, and only when no '-' remains
    // outside the selection. A locked editor refuses backspace and digits but still passes Ctrl+C
    // in a float edit.
    const Case cases[] = {
        {U'5', sptNormal, "12", 2, 0, true},
        {U'a', sptNormal, "12", 2, 0, false},
        {3, sptNormal, "12", 2, 0, false},    // Ctrl+C
        {22, sptNormal, "12", 2, 0, false},   // Ctrl+V
        {22, sptFloat, "12", 2, 0, true},
        {U'.', sptNormal, "12", 2, 0, false},
        {U',', sptFloat, "12", 2, 0, false},  // the thousand separator
        {U'.', sptFloat, "1.2", 3, 0, false},
        {U'.', sptFloat, "1.2", 1, 2, true},  // the selection holds the separator
        {U'3', sptFloat, "1.25", 4, 0, false, 2},
        {U'3', sptFloat, "1.25", 2, 0, false, 2},
        {U'3', sptFloat, "1.25", 1, 0, true, 2},  // before the separator
        {U'3', sptFloat, "1.2", 3, 0, true, 2},
        {U'3', sptFloat, "1.25", 2, 1, true, 2},  // over a selection
        {U'-', sptNormal, "12", 0, 0, true},
        {U'-', sptNormal, "12", 1, 0, false},
        {U'-', sptNormal, "-12", 0, 0, false},
        {U'-', sptNormal, "-12", 0, 1, true},
        {U':', sptTime, "1:00", 4, 0, true},
        {U':', sptTime, "1:00:00", 7, 0, false},
        {U':', sptNormal, "1", 1, 0, false},
        {U'/', sptDate, "1/2", 3, 0, true},
        {U'/', sptTime, "1", 1, 0, false},
        {13, sptFloat, "1", 1, 0, false},
        {8, sptNormal, "1", 1, 0, true},
        {8, sptNormal, "1", 1, 0, false, 0, false},
        {U'5', sptNormal, "1", 1, 0, false, 0, false},
        {3, sptFloat, "1", 1, 0, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<unsigned>(c.Key)) + " in " + c.Text + " at " + std::to_string(c.SelStart));
        TSpinCharContext context;
        context.SpinType = c.Type;
        context.Text = c.Text;
        context.SelStart = c.SelStart;
        context.SelLength = c.SelLength;
        // SelText is cut from Text so that it matches SelStart and SelLength.
        context.SelText = std::string(c.Text).substr(static_cast<std::size_t>(c.SelStart), static_cast<std::size_t>(c.SelLength));
        context.Precision = c.Precision;
        context.EditorEnabled = c.EditorEnabled;
        EXPECT_EQ(SpinCharAllowed(c.Key, context, settings), c.Allowed);
    }

    // A time separator that doubles as the decimal one stays in numbers only.
    TFormatSettings dotted = settings;
    dotted.TimeSeparator = '.';
    EXPECT_TRUE(SpinCharAllowed(U'.', {.SpinType = sptFloat, .Text = "1", .SelText = "", .SelStart = 1}, dotted));
    EXPECT_FALSE(SpinCharAllowed(U'.', {.SpinType = sptDate, .Text = "1", .SelText = "", .SelStart = 1}, dotted));
}

TEST_F(SpinEditTest, RefusedCharactersBeepAndTheEditorCanBeLockedForTyping)
{
    TVeeSpinEdit* edit = AddSpinEdit(sptFloat);
    edit->SetPrecision(2);
    edit->SetFocus();
    Show(*edit, "1.25", 4);
    // With two decimals already present, a '3' at the end of 1.25 is refused with one beep.
    ui.Simulator().TypeText("3");
    EXPECT_EQ(edit->GetText(), "1.25");
    EXPECT_EQ(Beeps(), 1);
    edit->SetSelStart(0);
    ui.Simulator().TypeText("7");
    EXPECT_EQ(edit->GetText(), "71.25") << "before the separator is not limited";

    edit->SetEditorEnabled(false);
    // The clipboard holds "9", so a paste that got through would change the text.
    QGuiApplication::clipboard()->setText("9");
    ui.Simulator().TypeText("4");
    ui.Simulator().KeyPress('V', {ssCtrl});
    edit->SelectAll();
    ui.Simulator().KeyPress('X', {ssCtrl});
    ui.Simulator().KeyPress(VK_DELETE);
    EXPECT_EQ(edit->GetText(), "71.25");
    ui.Simulator().KeyPress(VK_UP);
    EXPECT_EQ(edit->GetText(), "71.35") << "stepping still works";
    edit->SetSpinType(sptNormal);
    edit->SetValue(5);
    EXPECT_EQ(edit->GetSelLength(), 1) << "a value written is selected";
}

TEST_F(SpinEditTest, KeysStepAndEnterCanMoveOnAsTab)
{
    TVeeSpinEdit* edit = AddSpinEdit();
    auto* next = Add<TEdit>(Bounds(10, 50, 80, 21));
    edit->SetFocus();
    // From 50 with increment 5, the up key gives 55 and the two down keys give 45. The two page
    // keys move by equal and opposite amounts, so the result is still 45.
    edit->SetValue(50);
    edit->SetIncrement(5);
    ui.Simulator().KeyPress(VK_UP);
    ui.Simulator().KeyPress(VK_PRIOR);
    ui.Simulator().KeyPress(VK_DOWN);
    ui.Simulator().KeyPress(VK_DOWN);
    ui.Simulator().KeyPress(VK_NEXT);
    EXPECT_EQ(edit->GetValue(), 45);
    // Read-only refuses the step and beeps.
    edit->SetReadOnly(true);
    ui.Simulator().KeyPress(VK_UP);
    EXPECT_EQ(edit->GetValue(), 45);
    EXPECT_EQ(Beeps(), 1);

    ui.Simulator().KeyPress(VK_RETURN);
    // Pump runs the queued work before the focus is checked.
    ui.Pump();
    EXPECT_TRUE(edit->Focused()) << "Enter stays without ReturnIsTab";
    edit->SetReturnIsTab(true);
    ui.Simulator().KeyPress(VK_RETURN);
    ui.Pump();
    EXPECT_TRUE(next->Focused());
}

TEST_F(SpinEditTest, KeysTypedRightAfterAnEnterThatMovesOnReachTheNextControl)
{
    TVeeSpinEdit* edit = AddSpinEdit();
    auto* next = Add<TEdit>(Bounds(10, 50, 80, 21));
    edit->SetReturnIsTab(true);
    edit->SetFocus();
    // As a scanner types: the letters come before the event queue runs.
    ui.Simulator().TypeText("12");
    ui.Simulator().KeyPress(VK_RETURN);
    ui.Simulator().TypeText("ab");
    // The value 12 stays in the spin edit, and the letters, which the spin edit would refuse with
    // a beep, reach the next control instead.
    EXPECT_EQ(edit->GetValue(), 12);
    EXPECT_EQ(next->GetText(), "ab");
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(SpinEditTest, TheKeypadDecimalTypesTheLocaleSeparator)
{
    FormatSettings().DecimalSeparator = ',';
    FormatSettings().ThousandSeparator = '.';
    TVeeSpinEdit* edit = AddSpinEdit(sptFloat);
    edit->SetFocus();
    Show(*edit, "1", 1);
    // In Excel style the keypad decimal types the locale's ',', not '.', which is the thousand
    // separator here.
    edit->SetExcelStyleDecimalSeparator(true);
    ui.Simulator().KeyPress(VK_DECIMAL);
    ui.Simulator().TypeText("5");
    EXPECT_EQ(edit->GetText(), "1,5");
    EXPECT_EQ(edit->GetFloatValue(), 1.5);
}

TEST_F(SpinEditTest, LeavingClampsAValueTypedOutsideTheLimits)
{
    TVeeSpinEdit* edit = AddSpinEdit();
    auto* next = Add<TEdit>(Bounds(10, 50, 80, 21));
    edit->SetFocus();
    edit->SelectAll();
    // Typed text is not clamped while typing; it is clamped to 100 only when the focus leaves.
    ui.Simulator().TypeText("500");
    EXPECT_EQ(edit->GetText(), "500");
    next->SetFocus();
    EXPECT_EQ(edit->GetText(), "100");
}

TEST_F(SpinEditTest, LayoutKeepsTheHeightTheButtonAndTheTextApart)
{
    TVeeSpinEdit* edit = AddSpinEdit();
    // The minimum height is the font's text height, plus a quarter of the smaller of the system
    // and font text heights, plus 2, plus four border widths.
    const int minHeight = TextHeightPx(edit->Font()) + std::min(SystemTextHeightPx(), TextHeightPx(edit->Font())) / 4 +
                          2 + 4 * GetSystemMetrics(SM_CYBORDER);
    EXPECT_EQ(edit->MinHeightPx(), minHeight);
    // A smaller height is raised to that minimum.
    edit->SetHeight(5);
    EXPECT_EQ(edit->GetHeight(), minHeight);

    edit->SetBounds(10, 10, 120, 30);
    // With the default border, a 120-wide edit puts the 15-wide button at x 100, 5 pixels in from
    // the right, and 25 pixels high. The text area ends 2 pixels before the button.
    EXPECT_EQ(edit->Button().GetBoundsRect(), Bounds(120 - 15 - 5, 0, 15, 25));
    EXPECT_EQ(edit->GetFormatRect(), Rect(0, 0, edit->GetClientWidth() - 15 - 2, edit->GetClientHeight() + 1));

    // Without a border, the button sits 1 pixel from the right edge, at x 84 for width 100, and
    // the text area is inset 3 pixels.
    edit->SetBorderStyle(bsNone);
    edit->SetWidth(100);
    EXPECT_EQ(edit->Button().GetBoundsRect(), Bounds(100 - 15 - 1, 0, 15, 29));
    EXPECT_EQ(edit->GetFormatRect(), Rect(3, 3, edit->GetClientWidth() - 15 - 3 - 2, edit->GetClientHeight() + 1));
    // Without the 3D look, the button sits at the right edge, 1 pixel down and 27 pixels high.
    edit->SetCtl3D(false);
    EXPECT_EQ(edit->Button().GetBoundsRect(), Bounds(100 - 15, 1, 15, 27));

    // Horizontal widens the button to 20, and the text area narrows to match.
    edit->SetDirection(spHorizontal);
    EXPECT_EQ(edit->Button().GetWidth(), 20);
    EXPECT_EQ(edit->GetFormatRect().Right, edit->GetClientWidth() - 20 - 3 - 2);
}

TEST_F(SpinEditTest, TheEditorInItsLooks)
{
    struct Look {
        const char* File;
        bool Themes;
        TColor ButtonColor;
        TSpinDirection Direction;
        bool Enabled;
    };
    for (const Look& look : {Look{"spin-edit-themed.png", true, clNone, spVertical, true},
                             Look{"spin-edit-classic.png", false, clNone, spVertical, true},
                             Look{"spin-edit-owner-colours.png", true, 0x00A0E0FF, spVertical, true},
                             Look{"spin-edit-disabled.png", false, clNone, spVertical, false},
                             Look{"spin-edit-horizontal.png", false, clNone, spHorizontal, true}}) {
        SCOPED_TRACE(look.File);
        ui.Base().Themes().SetThemesEnabled(look.Themes);
        TVeeSpinEdit* edit = AddSpinEdit(sptFloat);
        // The XP look is set from each case's theme flag.
        edit->SetIsWinXP(look.Themes);
        edit->Button().SetButtonColor(look.ButtonColor);
        edit->SetDirection(look.Direction);
        edit->SetEnabled(look.Enabled);
        edit->SetFloatValue(12.5);
        EXPECT_FALSE(plat::testing::Screenshot(*edit, look.File).isNull());
        delete edit;
    }
}

}  // namespace
