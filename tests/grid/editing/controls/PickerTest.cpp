/*
 * Tests the date-time pickers TVeeDateTimePicker, TCustomDateTimePicker and TVezDateTimePicker. In
 * its date-time kind, TVezDateTimePicker keeps a separate time picker reached through
 * TimePicker(). The fixture fixes the short date format for each test and restores it afterwards.
 * AddPicker places a picker at 120,40 sized 220x24 with a given date format, an HH:mm:ss time
 * format and 7 May 2013 10:20:30. The tests check defaults and versions, and which border is
 * drawn. They also check whole-second values, auto tab across fields and into the time part, and
 * freeing the time picker on a kind change, also while its own event runs. Finally they check
 * pickers deleted by their own handlers, the checkbox, time-part bounds under several platform
 * versions, the label, and saved pictures.
 */
#include "EditorControlsFixture.h"

#include "grid/editing/controls/TVeeDateTimePicker.h"
#include "grid/editing/controls/TVezDateTimePicker.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/Notifications.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/system/FileVersionInfo.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>
#include <vector>

namespace skelda::grid {
namespace {

using ::testing::ElementsAre;

// The date every picker starts from; the time is added to it.
const plat::TDateTime kMay7 = plat::EncodeDate(2013, 5, 7);

class PickerTest : public testing::EditorControlsFixture {
protected:
    // The format settings are shared by the whole process. They are saved and the short date
    // format fixed so date text does not depend on the machine, and the destructor restores them
    // for later tests.
    PickerTest() : FSaved(plat::FormatSettings()) { plat::FormatSettings().ShortDateFormat = "dd/mm/yyyy"; }
    ~PickerTest() override { plat::FormatSettings() = FSaved; }

    TVezDateTimePicker* AddPicker(const std::string& Format = "dd/MM/yyyy")
    {
        auto* picker = Add<TVezDateTimePicker>(plat::Bounds(120, 40, 220, 24));
        picker->SetFormat(Format);
        picker->SetTimeFormat("HH:mm:ss");
        picker->SetDateTime(kMay7 + plat::EncodeTime(10, 20, 30, 0));
        form->Show();
        return picker;
    }

    // Typing is followed by a pump so queued messages run and the fields have taken the keys
    // before the test reads them.
    void Type(const std::string& Keys)
    {
        ui.Simulator().TypeText(Keys);
        ui.Pump();
    }

private:
    plat::TFormatSettings FSaved;
};

TEST_F(PickerTest, VersionsDefaultsAndLooksOfTheThreePickers)
{
    TVeeDateTimePicker vee(nullptr);
    TCustomDateTimePicker custom(nullptr);
    TVezDateTimePicker vez(nullptr);
    // Vee and Vez report fixed versions, and SetVersion does not change what GetVersion returns.
    EXPECT_EQ(vee.GetVersion(), "1.0.0.0");
    EXPECT_EQ(vez.GetVersion(), "1.2.0.1");
    vez.SetVersion("9.9.9.9");
    EXPECT_EQ(vez.GetVersion(), "1.2.0.1");
    // VersionText writes the four bytes of the number high byte first as decimal parts: FE, 0A, 0B
    // and 01 give 254.10.11.1.
    EXPECT_EQ(VersionText(0xFE0A0B01), "254.10.11.1");
    EXPECT_EQ(vee.GetBorderColor(), plat::clNone);
    // The base picker's border colour is 0, not clNone, and its Ctl3D is off, unlike both derived
    // pickers.
    EXPECT_EQ(custom.GetBorderColor(), 0);
    EXPECT_TRUE(vee.GetCtl3D());
    EXPECT_FALSE(custom.GetCtl3D());
    EXPECT_TRUE(vez.GetCtl3D());
    EXPECT_EQ(vee.GetBorderStyle(), plat::bsNone);
    EXPECT_EQ(vez.GetBorderStyle(), plat::bsSingle);
    EXPECT_TRUE(vee.GetDoubleBuffered());
    EXPECT_FALSE(custom.GetAutoTab());
    EXPECT_EQ(vez.GetKind(), dkDateTime);
    EXPECT_EQ(vez.GetLabelMargin(), 4);
    EXPECT_EQ(vez.PickerLabel(), nullptr);
}

TEST_F(PickerTest, TheOwnBorderShowsWithTheMetroLookOrWithoutCtl3D)
{
    const QColor greyBlue(127, 157, 185);
    // Top is the colour expected at 60,0 on the top edge. The own border is drawn with the metro
    // look, or when Ctl3D is off. A red border colour shows except in the themed Ctl3D-off case,
    // which shows grey-blue 127,157,185, as does a disabled metro picker with no border colour.
    const struct {
        const char* Name;
        bool Metro;
        bool Ctl3D;
        bool Enabled;
        plat::TColor BorderColor;
        bool Themes;
        QColor Top;
    } cases[] = {
        {"metro with a border colour", true, true, true, plat::clRed, true, QColor(Qt::red)},
        {"metro, disabled without its disabled border", true, true, false, plat::clNone, true, greyBlue},
        {"flat frame without Ctl3D, themed", false, false, true, plat::clRed, true, greyBlue},
        {"flat frame without Ctl3D, classic", false, false, true, plat::clRed, false, QColor(Qt::red)},
    };
    form->Show();
    for (const auto& c : cases) {
        ui.Base().Themes().SetThemesEnabled(c.Themes);
        auto* picker = Add<TVeeDateTimePicker>(plat::Bounds(10, 10, 186, 22));
        picker->SetMetroStyle(c.Metro);
        picker->SetCtl3D(c.Ctl3D);
        picker->SetEnabled(c.Enabled);
        picker->SetBorderColor(c.BorderColor);
        picker->SetBorderStyle(plat::bsSizeable);
        EXPECT_EQ(plat::testing::Screenshot(*picker).pixelColor(60, 0), c.Top) << c.Name;
        delete picker;
    }
    ui.Base().Themes().SetThemesEnabled(true);
    // Without the metro look and with Ctl3D the native frame stays.
    auto* plain = Add<TVeeDateTimePicker>(plat::Bounds(10, 10, 186, 22));
    plain->SetBorderColor(plat::clRed);
    // With neither the metro look nor Ctl3D off, the red border colour is not drawn.
    EXPECT_NE(plat::testing::Screenshot(*plain).pixelColor(60, 0), QColor(Qt::red));
}

TEST_F(PickerTest, DateTimeKeepsWholeSecondsInBothPickersAndDateKeepsTheTime)
{
    TVezDateTimePicker* picker = AddPicker();
    const plat::TDateTime tenTwenty = plat::EncodeTime(10, 20, 30, 0);
    // The 750 ms are dropped, so both the picker and its time part hold whole seconds.
    picker->SetDateTime(kMay7 + plat::EncodeTime(10, 20, 30, 750));
    ASSERT_NE(picker->TimePicker(), nullptr);
    EXPECT_EQ(picker->GetDateTime(), kMay7 + tenTwenty);
    EXPECT_EQ(picker->TimePicker()->DateTime(), kMay7 + tenTwenty);
    EXPECT_EQ(picker->TimePicker()->Text(), "10:20:30");

    // SetDate takes only the date part: the 0.9 of a day is ignored and 10:20:30 stays.
    picker->SetDate(plat::EncodeDate(2020, 2, 29) + 0.9);
    EXPECT_EQ(picker->GetDateTime(), plat::EncodeDate(2020, 2, 29) + tenTwenty);
    picker->SetTime(plat::EncodeTime(8, 5, 0, 0));
    EXPECT_EQ(picker->GetTime(), plat::EncodeTime(8, 5, 0, 0));
    EXPECT_EQ(picker->TimePicker()->Text(), "08:05:00");

    // The time part typed into is what DateTime gives.
    picker->TimePicker()->SetFocus();
    ASSERT_TRUE(picker->TimePicker()->Focused());
    // Typing 17 into the focused hour field changes the picker's DateTime through the time part,
    // keeping the 29 February 2020 date.
    Type("17");
    EXPECT_EQ(picker->TimePicker()->Text(), "17:05:00");
    EXPECT_EQ(picker->GetDateTime(), plat::EncodeDate(2020, 2, 29) + plat::EncodeTime(17, 5, 0, 0));
}

TEST_F(PickerTest, AutoTabMovesOnAfterADigitThatChangedAField)
{
    // Each case reaches field StartField by Right presses and types Digits. Field is where the
    // caret ends up, and InTimePicker tells whether focus moved to the time part. Only a digit
    // that changes a field moves on. 9 turns day 07 into 09 and moves to field 1, but 7 leaves 07
    // as it was and stays. A changed last date field, such as year 2019 or day 9 in yyyy-MM-dd,
    // hands focus to the time part. An unchanged 2013 stays put. The empty format gives the same
    // results as dd/MM/yyyy here.
    const struct {
        const char* Format;
        int StartField;
        const char* Digits;
        int Field;
        bool InTimePicker;
    } cases[] = {
        {"dd/MM/yyyy", 0, "9", 1, false},     {"dd/MM/yyyy", 1, "8", 2, false},
        {"dd/MM/yyyy", 2, "2019", 2, true},   {"dd/MM/yyyy", 0, "7", 0, false},
        {"yyyy-MM-dd", 2, "9", 2, true},      {"yyyy-MM-dd", 1, "1", 2, false},
        {"yyyy-MM-dd", 0, "2013", 0, false},  {"", 0, "9", 1, false},
        {"", 2, "1999", 2, true},
    };
    for (const auto& c : cases) {
        TVezDateTimePicker* picker = AddPicker(c.Format);
        picker->SetAutoTab(true);
        picker->SetFocus();
        for (int i = 0; i < c.StartField; ++i)
            ui.Simulator().KeyPress(plat::VK_RIGHT);
        Type(c.Digits);
        EXPECT_EQ(picker->CurrentField(), c.Field) << c.Format << " " << c.Digits;
        EXPECT_EQ(picker->TimePicker()->Focused(), c.InTimePicker) << c.Format << " " << c.Digits;
        delete picker;
    }
}

// Digits typed faster than the event queue runs (a scanner, a tool that types a paste) each go
// into the field the digits before them led to, as when typed one at a time.
TEST_F(PickerTest, AutoTabKeepsUpWithDigitsTypedFasterThanTheQueueRuns)
{
    const struct {
        TVezDateTimeKind Kind;
        const char* Digits;
        const char* Text;
        int Field;
    } cases[] = {
        {dkDate, "13", "01/03/2013", 2},
        {dkTime, "153", "01:05:03", 2},
    };
    // dkDate with 13: 1 makes day 01 and moves on, and 3 makes month 03, leaving field 2. dkTime
    // with 153: hour 01, minute 05 and second 03, each moving on, ending at field 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Digits);
        TVezDateTimePicker* picker = AddPicker();
        picker->SetKind(c.Kind);
        picker->SetTimeFormat("HH:mm:ss");
        picker->SetDateTime(kMay7 + plat::EncodeTime(10, 20, 30, 0));
        picker->SetAutoTab(true);
        picker->SetFocus();
        Type(c.Digits);
        EXPECT_EQ(picker->Text(), c.Text);
        EXPECT_EQ(picker->CurrentField(), c.Field);
        delete picker;
    }
}

TEST_F(PickerTest, AutoTabInTheTimePartsMovesOnAfterAChangedHourMinuteOrSecond)
{
    // From hour 10, typing 1 gives 01 and moves to the minute. From hour 1, typing 1 leaves 01
    // unchanged and stays. 5 in the minute gives 05 and moves to field 2. In the last field the
    // caret stays at 2: 3 gives 03, and 30 typed there ends as 30.
    const struct {
        int Hour;
        int StartField;
        const char* Digits;
        int Field;
        const char* Text;
    } cases[] = {
        {10, 0, "1", 1, "01:20:30"}, {1, 0, "1", 0, "01:20:30"}, {10, 1, "5", 2, "10:05:30"},
        {10, 2, "3", 2, "10:20:03"}, {10, 2, "30", 2, "10:20:30"},
    };
    for (const TVezDateTimeKind kind : {dkTime, dkDateTime}) {
        for (const auto& c : cases) {
            TVezDateTimePicker* picker = AddPicker();
            picker->SetKind(kind);
            // A time kind shows the time format in its own fields.
            picker->SetTimeFormat("HH:mm:ss");
            picker->SetTime(plat::EncodeTime(c.Hour, 20, 30, 0));
            picker->SetAutoTab(true);
            // In dkTime the picker itself edits the time; in dkDateTime the separate time picker
            // does.
            plat::TDateTimePicker* timePart =
                kind == dkTime ? static_cast<plat::TDateTimePicker*>(picker) : picker->TimePicker();
            ASSERT_NE(timePart, nullptr);
            timePart->SetFocus();
            for (int i = 0; i < c.StartField; ++i)
                ui.Simulator().KeyPress(plat::VK_RIGHT);
            Type(c.Digits);
            EXPECT_EQ(timePart->Text(), c.Text) << kind << " " << c.Digits;
            EXPECT_EQ(timePart->CurrentField(), c.Field) << kind << " " << c.Text;
            delete picker;
        }
    }
}

TEST_F(PickerTest, SwitchingKindFreesTheTimePickerAndMakesANewOne)
{
    TVezDateTimePicker* picker = AddPicker();
    // These tests read a TControlRef turning false as the sign that its control has been freed.
    const plat::TControlRef<TCustomDateTimePicker> first(picker->TimePicker());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GetVisible());
    // Switching to date frees the time picker at once when none of its events is running.
    // Switching back makes a new one showing the kept time, and dkTime has none.
    picker->SetKind(dkDate);
    EXPECT_FALSE(first);
    EXPECT_EQ(picker->TimePicker(), nullptr);
    picker->SetKind(dkDateTime);
    ASSERT_NE(picker->TimePicker(), nullptr);
    EXPECT_EQ(picker->TimePicker()->Text(), "10:20:30");
    picker->SetKind(dkTime);
    EXPECT_EQ(picker->TimePicker(), nullptr);
    // In dkTime the picker's own text follows the time format.
    picker->SetTimeFormat("HH:mm");
    EXPECT_EQ(picker->Text(), "10:20");
}

TEST_F(PickerTest, AKindChangedInAnEventOfTheTimePickerFreesItOnlyAfterTheEvent)
{
    TVezDateTimePicker* picker = AddPicker();
    const plat::TControlRef<TCustomDateTimePicker> timePart(picker->TimePicker());
    std::vector<std::string> seen;
    // Called from inside the time picker's event. TimePicker() goes null at once, but the old
    // control must stay alive and hidden until its event returns and the queue runs.
    const auto switchKind = [&](const char* Name) {
        seen.push_back(Name);
        picker->SetKind(dkDate);
        // Still whole while its event runs, and out of sight.
        EXPECT_TRUE(timePart) << Name;
        if (timePart) {
            EXPECT_FALSE(timePart->GetVisible()) << Name;
        }
    };
    picker->OnTimeChange = [&](plat::TObject*) { switchKind("time change"); };
    timePart->SetFocus();
    ui.Simulator().KeyPress(plat::VK_UP);
    EXPECT_THAT(seen, ElementsAre("time change"));
    EXPECT_EQ(picker->TimePicker(), nullptr);
    // The pump runs the deferred free.
    ui.Pump();
    EXPECT_FALSE(timePart);

    // The same from a key the owner sees.
    picker->SetKind(dkDateTime);
    const plat::TControlRef<TCustomDateTimePicker> second(picker->TimePicker());
    picker->OnTimeChange = nullptr;
    // The key goes to the time part and reaches the owner's OnKeyDown, so the switch again happens
    // while the time part is still handling its key.
    picker->OnKeyDown = [&](plat::TObject*, unsigned&, plat::TShiftState) {
        picker->SetKind(dkDate);
        EXPECT_TRUE(second);
    };
    second->SetFocus();
    ui.Simulator().KeyPress(plat::VK_DOWN);
    ui.Pump();
    EXPECT_FALSE(second);
}

TEST_F(PickerTest, RetiredTimePickersAreFreedEvenWhenTheEventRaisesOrRetiresTwice)
{
    // A handler that raises after retiring the time picker.
    TVezDateTimePicker* picker = AddPicker();
    // The handler retires the time picker and then throws EAbort out of OnChange. The retired
    // picker must still be freed when the queue runs.
    const plat::TControlRef<TCustomDateTimePicker> raising(picker->TimePicker());
    picker->OnTimeChange = [&](plat::TObject*) {
        picker->SetKind(dkDate);
        throw plat::EAbort("stop");
    };
    EXPECT_THROW(raising->OnChange(raising.Get()), plat::EAbort);
    ui.Pump();
    EXPECT_FALSE(raising);

    // Two time pickers retired in one event of the first.
    picker->SetKind(dkDateTime);
    const plat::TControlRef<TCustomDateTimePicker> first(picker->TimePicker());
    plat::TControlRef<TCustomDateTimePicker> second;
    // The handler clears itself first so it runs once. It then retires the first time picker,
    // makes a second and retires that too within one event, and the pump must free both.
    picker->OnTimeChange = [&](plat::TObject*) {
        picker->OnTimeChange = nullptr;
        picker->SetKind(dkDate);
        picker->SetKind(dkDateTime);
        second = plat::TControlRef<TCustomDateTimePicker>(picker->TimePicker());
        picker->SetKind(dkDate);
    };
    first->SetFocus();
    ui.Simulator().KeyPress(plat::VK_UP);
    ui.Pump();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(PickerTest, APickerFreedByItsOwnHandlerIsNotTouchedAfterwards)
{
    // Each case frees the picker from one of its handlers, then works it.
    const std::vector<std::pair<const char*, std::function<void(TVezDateTimePicker&)>>> cases = {
        {"key down in the time part",
         [&](TVezDateTimePicker& Picker) {
             // The picker is deleted from its own OnKeyDown while the key is being handled in the
             // time part.
             Picker.OnKeyDown = [&Picker](plat::TObject*, unsigned&, plat::TShiftState) { delete &Picker; };
             Picker.TimePicker()->SetFocus();
             ui.Simulator().KeyDown(plat::VK_UP);
         }},
        {"key down",
         [&](TVezDateTimePicker& Picker) {
             Picker.OnKeyDown = [&Picker](plat::TObject*, unsigned&, plat::TShiftState) { delete &Picker; };
             Picker.SetFocus();
             ui.Simulator().KeyDown(plat::VK_RIGHT);
         }},
        {"key press",
         [&](TVezDateTimePicker& Picker) {
             Picker.OnKeyPress = [&Picker](plat::TObject*, char32_t&) { delete &Picker; };
             Picker.SetFocus();
             ui.Simulator().KeyDown('3');
         }},
        {"mouse down",
         [&](TVezDateTimePicker& Picker) {
             Picker.OnMouseDown = [&Picker](plat::TObject*, plat::TMouseButton, plat::TShiftState, int, int) {
                 delete &Picker;
             };
             ui.Simulator().MouseDown(Picker, {10, 10});
         }},
        {"entering on a click",
         [&](TVezDateTimePicker& Picker) {
             Picker.OnEnter = [&Picker](plat::TObject*) { delete &Picker; };
             form->SetFocus();
             ui.Simulator().MouseDown(Picker, {10, 10});
         }},
    };
    // Each case gets a new picker. TControlRef<> watches it without owning it, so checking after
    // the pump reads no freed memory.
    for (const auto& [name, freeAndWork] : cases) {
        SCOPED_TRACE(name);
        TVezDateTimePicker* picker = AddPicker();
        const plat::TControlRef<> alive(picker);
        freeAndWork(*picker);
        ui.Pump();
        EXPECT_FALSE(alive) << name;
    }
}

TEST_F(PickerTest, DropDownAndCloseUpAreToldAlsoWithTheCheckBox)
{
    TVezDateTimePicker* picker = AddPicker();
    picker->SetShowCheckbox(true);
    picker->OnDropDown = log.Notify("drop down");
    picker->OnCloseUp = log.Notify("close up");
    // With ShowCheckbox on, DropDown and CloseUp still reach OnDropDown and OnCloseUp, in that
    // order.
    picker->DropDown();
    picker->CloseUp();
    EXPECT_THAT(log.Entries(), ElementsAre("drop down", "close up"));
}

TEST_F(PickerTest, AClearedCheckBoxDisablesTheTimePart)
{
    TVezDateTimePicker* picker = AddPicker();
    picker->SetShowCheckbox(true);
    picker->SetFocus();
    TCustomDateTimePicker* timePart = picker->TimePicker();
    ASSERT_TRUE(timePart->GetEnabled());
    // Space toggles the checkbox while the picker has focus. Clearing it disables the time part,
    // and checking it enables the time part again.
    ui.Simulator().KeyPress(plat::VK_SPACE);
    EXPECT_FALSE(picker->GetChecked());
    EXPECT_FALSE(timePart->GetEnabled());
    ui.Simulator().KeyPress(plat::VK_SPACE);
    EXPECT_TRUE(timePart->GetEnabled());

    // DTM_SETSYSTEMTIME with GDT_NONE clears the value and disables the time part. With GDT_VALID
    // and a system time the time part is enabled again. Disabling the picker disables the time
    // part too.
    picker->Perform(plat::DTM_SETSYSTEMTIME, plat::GDT_NONE, 0);
    EXPECT_FALSE(timePart->GetEnabled());
    plat::TSystemTime time{2021, 3, 0, 4, 5, 6, 7, 0};
    picker->Perform(plat::DTM_SETSYSTEMTIME, plat::GDT_VALID, reinterpret_cast<plat::LPARAM>(&time));
    EXPECT_TRUE(timePart->GetEnabled());
    picker->SetEnabled(false);
    EXPECT_FALSE(timePart->GetEnabled());
}

TEST_F(PickerTest, TheTimePickerIsItsTextWidthPlus31AtTheRightEnd)
{
    TVezDateTimePicker* picker = AddPicker();
    plat::TBitmap scratch;
    scratch.SetSize(1, 1);
    scratch.Canvas().Font().Assign(picker->Font());
    // The time part is as wide as 10:20:30 drawn in the picker's font, plus 31.
    const int w = scratch.Canvas().TextWidth("10:20:30") + 31;
    // The time part's place depends on the platform. Themed on OS 6 with common controls 6 it sits
    // 34 from the right at top 1, height 22. The metro look gives 21 at top 1, height 22. Themes
    // off gives 21 at top 2, height 20. Common controls 5 gives 23 at top -2, height 24, and an OS
    // before 6 gives 21 at top -2, height 24.
    const struct {
        const char* Name;
        int OsMajor;
        int CommonControls;
        bool Themes;
        bool Metro;
        plat::TRect Bounds;
    } cases[] = {
        {"themed", 6, 6, true, false, plat::Bounds(220 - w - 34, 1, w, 22)},
        {"themed metro", 6, 6, true, true, plat::Bounds(220 - w - 21, 1, w, 22)},
        {"themes off", 6, 6, false, false, plat::Bounds(220 - w - 21, 2, w, 20)},
        {"old common controls", 6, 5, true, false, plat::Bounds(220 - w - 23, -2, w, 24)},
        {"before version 6", 5, 6, true, false, plat::Bounds(220 - w - 21, -2, w, 24)},
    };
    for (const auto& c : cases) {
        plat::TOSVersionInfo version = ui.Base().Platform().GetVersionEx();
        version.MajorVersion = c.OsMajor;
        ui.Base().Platform().SetVersionEx(version);
        ui.Base().Platform().SetCommonControlsVersion({c.CommonControls, 0, 0, 0});
        ui.Base().Themes().SetThemesEnabled(c.Themes);
        picker->SetMetroStyle(c.Metro);
        // Bounds and border style are set again so the time part is laid out under each case's
        // settings. Passing through bsNone makes bsSingle a real change of style.
        picker->SetBounds(120, 40, 220, 24);
        picker->SetBorderStyle(plat::bsNone);
        picker->SetBorderStyle(plat::bsSingle);
        EXPECT_EQ(picker->TimePicker()->GetBoundsRect(), c.Bounds) << c.Name;
    }
    ui.Base().Themes().SetThemesEnabled(true);
}

TEST_F(PickerTest, TheLabelIsPlacedAndTellsOfClicksAsThePicker)
{
    TVezDateTimePicker* picker = AddPicker();
    // Clicks on the label reach OnLabelClick with the picker, not the label, as Sender.
    picker->OnLabelClick = [&](plat::TObject* Sender) { log.Add(Sender == picker ? "label click" : "wrong sender"); };
    picker->SetLabelCaption("&Start");
    plat::TLabel* label = picker->PickerLabel();
    ASSERT_NE(label, nullptr);
    picker->SetLabelPosition(lpTopLeft);
    EXPECT_EQ(label->GetLeft(), 120);
    // In the top-left place the label's bottom edge sits 4 above the picker's top at 40.
    EXPECT_EQ(label->GetTop(), 40 - label->GetHeight() - 4);
    ui.Simulator().Click(*label, {2, 2});
    EXPECT_THAT(log.Entries(), ElementsAre("label click"));
    picker->SetEnabled(false);
    EXPECT_FALSE(label->GetEnabled());
    // LabelAlwaysEnabled keeps the label enabled while the picker is disabled, and hiding the
    // picker hides the label.
    picker->SetLabelAlwaysEnabled(true);
    EXPECT_TRUE(label->GetEnabled());
    picker->Hide();
    EXPECT_FALSE(label->GetVisible());

    // FocusLabel bolds the label while the picker has focus; focus moving to a new edit removes
    // the bold.
    picker->SetFocusLabel(true);
    picker->SetEnabled(true);
    picker->Show();
    picker->SetFocus();
    EXPECT_TRUE(label->Font().GetStyle().Contains(plat::fsBold));
    Add<plat::TEdit>(plat::Bounds(10, 200, 60, 22))->SetFocus();
    EXPECT_FALSE(label->Font().GetStyle().Contains(plat::fsBold));
}

TEST_F(PickerTest, LooksAreSavedForAPersonToCheck)
{
    form->SetColor(plat::RGB(230, 236, 245));
    form->Show();
    // Two columns of 240x30 cells and five rows hold five looks in each of the two theme modes.
    testing::PictureSheet sheet(240, 30, 2, 5);
    const std::function<void(TVezDateTimePicker&)> looks[] = {
        [](TVezDateTimePicker&) {},
        [](TVezDateTimePicker& p) { p.SetMetroStyle(true); },
        [](TVezDateTimePicker& p) {
            p.SetMetroStyle(true);
            p.ButtonColors().Color = plat::RGB(90, 140, 210);
            p.ButtonColors().TextColor = plat::clWhite;
            p.SetBorderColor(plat::clNavy);
        },
        [](TVezDateTimePicker& p) {
            p.SetMetroStyle(true);
            p.SetEnabled(false);
        },
        [](TVezDateTimePicker& p) {
            p.SetShowCheckbox(true);
            p.SetChecked(false);
            p.Perform(plat::DTM_SETSYSTEMTIME, plat::GDT_NONE, 0);
        },
    };
    for (const bool themed : {true, false}) {
        ui.Base().Themes().SetThemesEnabled(themed);
        for (const auto& look : looks) {
            TVezDateTimePicker* picker = AddPicker();
            look(*picker);
            // Bounds are set after each look so every picture has the same size and place.
            picker->SetBounds(120, 40, 220, 24);
            sheet.Add(plat::testing::Screenshot(*picker));
            delete picker;
        }
    }
    ui.Base().Themes().SetThemesEnabled(true);
    EXPECT_TRUE(sheet.Save("vez-date-time-pickers.png"));

    TVezDateTimePicker* picker = AddPicker();
    picker->SetLabelCaption("Start");
    // The list is dropped down so the whole-form screenshot shows it, and it is closed again
    // before the test ends.
    picker->DropDown();
    plat::testing::Screenshot(*form, "vez-date-time-picker-form.png");
    picker->CloseUp();
}

}  // namespace
}  // namespace skelda::grid
