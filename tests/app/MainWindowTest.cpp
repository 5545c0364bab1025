// The main window driven as a user drives it, headless: a first start with an empty store, the
// station saved in the setup panel, the next start, the targets from the list and the map, the
// display format, the solar value, closing, a damaged store, the information text and the help;
// and the pictures of the window.

#include "app/BulletinLocation.h"
#include "app/ProgramStartup.h"
#include "app/RegistryExtended.h"
#include "app/SetupPanelControls.h"
#include "app/TInfoForm.h"
#include "app/TMUFForm.h"

#include "editcontrols/button/TKvHTButton.h"
#include "foundation/THTMLHint.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "editcontrols/panel/TKvCaptionPanel.h"
#include "editcontrols/spin/TKvSpinEdit.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "pager/office/TVezOfficePage.h"
#include "pager/office/TVezOfficePager.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/standard/TCheckBox.h"
#include "platform/controls/standard/TGroupBox.h"
#include "platform/controls/standard/THeaderControl.h"
#include "platform/controls/standard/TImage.h"
#include "platform/controls/standard/TLabel.h"
#include "platform/controls/standard/TLabeledEdit.h"
#include "platform/controls/standard/TListBox.h"
#include "platform/controls/standard/TMemo.h"
#include "platform/controls/standard/TPaintBox.h"
#include "platform/controls/standard/TPanel.h"
#include "platform/controls/standard/TRadioGroup.h"
#include "platform/controls/standard/TShape.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TStringList.h"
#include "platform/system/DateTime.h"
#include "platform/system/Environment.h"
#include "platform/system/TRegIniFile.h"
#include "platform/system/TRegistry.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace skelda::app::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The caption of the message box that explains a prediction refused at start.
constexpr const char* kNoPrediction = "No prediction";

// Each test starts from the environment's empty store at a fixed time; members are built in
// declaration order, so the format is saved before the environment is set up and the folder is
// read from it afterwards.
class MainWindowTest : public ::testing::Test {
protected:
    // A Saturday at 13:40: the date caption reads "Today Sat 15 June 2024" and the table's 13 UTC
    // column has a value.
    MainWindowTest() { ui.Clock().SetNow(plat::EncodeDate(2024, 6, 15) + plat::EncodeTime(13, 40, 0, 0)); }
    // Runs before the members are destroyed, so the program's separators (the thousand separator
    // becomes '.') are undone while the environment still stands.
    ~MainWindowTest() override { plat::FormatSettings() = savedFormat; }

    // A station near Paris and a target near Washington, as the setup panel and closing save them.
    static void SaveStation()
    {
        // Written to the store the program reads at start; Longitude is kept west positive, so
        // -2.25 is 2.25° East and DestLon 77 is 77° West.
        plat::TRegIniFile ini(kSettingsKey);
        ini.WriteString("Setup", "MyCall", "F5ABC");
        ini.WriteInteger("Setup", "Power", 400);
        WriteRegExtended("Setup", "Latitude", 48.8333L);
        WriteRegExtended("Setup", "Longitude", -2.25L);
        WriteRegExtended("Setup", "DestLat", 38);
        WriteRegExtended("Setup", "DestLon", 77);
    }

    // The day's bulletin answers with a flux of 120.
    void ServeBulletin()
    {
        plat::TRegIniFile ini(kSettingsKey);
        // Keyed on the URL the settings give, so the program's download finds this text instead of
        // failing.
        ui.Base().Http().SetResponse(BulletinUrl(ini), "Solar flux 120 and estimated planetary A-index 5.\n");
    }

    TMUFForm& Start()
    {
        // The application frees it through Application->DestroyComponents in the environment's
        // destructor; window only points at it.
        window = plat::Application->CreateForm<TMUFForm>(folder);
        return *window;
    }

    TMUFForm& StartShown()
    {
        Start().Show();
        // Delivers what showing posted, so the window is settled before the test looks at it.
        ui.Pump();
        return *window;
    }

    const SetupPanelControls& Setup() const { return window->SetupControls(); }
    std::string Header(plat::THeaderControl* header, int section) const { return header->Sections(section).GetText(); }
    std::string Cell(int col, int row) const { return window->MUFGrid->GetCellText(col, row); }

    std::vector<std::string> SetupValueNames() const
    {
        plat::TRegIniFile ini(kSettingsKey);
        plat::TStringList names;
        // The names come in the store's order, which the save test checks.
        ini.ReadSection("Setup", names);
        std::vector<std::string> result;
        for (int i = 0; i < names.Count(); ++i)
            result.push_back(names.GetStrings(i));
        return result;
    }

    // Puts the focus in the field and types there.
    void TypeInto(plat::TWinControl& field, const std::string& text)
    {
        field.SetFocus();
        ui.Simulator().TypeText(text);
    }

    const plat::TFormatSettings savedFormat = plat::FormatSettings();
    plat::testing::UiTestEnvironment ui;
    // A folder of the test's own, without an information text.
    const std::string folder = ui.Base().ConfigDir();
    TMUFForm* window = nullptr;
};

TEST_F(MainWindowTest, AFirstStartAfterTheSplashOpensTheSetupPanelAndComputesNothing)
{
    // Queued for the first idle wait: when a waiting ProcessOne has no thread call or posted
    // message, it runs this once and moves the fake clock 2000 ms on.
    ui.Queue().WhenIdle([&] { ui.Clock().Advance(2000); });
    // StartProgram gets the form's creation as a callback, and Start() sets window.
    StartProgram(folder, [&] { Start(); });
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(plat::Application->MainForm(), window);
    EXPECT_EQ(window->GetClientWidth(), 904);
    EXPECT_EQ(window->GetClientHeight(), 628);
    EXPECT_THAT(window->GetCaption(), StartsWith("SKELDA v1.7a by Vantel Software - Build 1.7.0."));
    EXPECT_EQ(window->KVPanel->GetCaption(), "Today Sat 15 June 2024");
    // The program sets this separator itself at start, and the fixture's destructor puts the saved
    // format back.
    EXPECT_EQ(plat::FormatSettings().ThousandSeparator, '.');
    // The form's hints are mini-HTML on a cream-to-gold gradient.
    EXPECT_EQ(skelda::foundation::FindHTMLHint(), window->HTMLHint);
    EXPECT_EQ(window->HTMLHint->GetHintColor(), plat::clCream);
    EXPECT_EQ(window->HTMLHint->GetHintColorTo(), 0x07BCE9U);
    EXPECT_EQ(window->HTMLHint->HintFont().GetName(), "Tahoma");
    EXPECT_EQ(window->HTMLHint->HintFont().GetHeight(), -11);
    EXPECT_EQ(window->HTMLHint->HintFont().GetColor(), plat::clInfoText);
    EXPECT_EQ(window->HTMLHint->GetHintStyle(), skelda::foundation::hsRectangle);
    EXPECT_EQ(window->HTMLHint->GetMaxWidth(), 0);
    EXPECT_EQ(window->HTMLHint->GetURLColor(), plat::clBlack);

    EXPECT_TRUE(window->CFGPanel->GetVisible());
    EXPECT_FALSE(window->SetupBtn->GetEnabled());
    // The panel shows the defaults: no call sign, 100 W, angle 10, the frequency threshold off,
    // and coordinates at 0 with the North and East captions hidden.
    EXPECT_EQ(Setup().INDEdit->GetText(), "NoCall");
    EXPECT_EQ(Setup().PWRSpin->GetValue(), 100);
    EXPECT_EQ(Setup().ANGSpin->GetValue(), 10);
    EXPECT_FALSE(Setup().FreqBox->GetChecked());
    EXPECT_EQ(Setup().FreqSpin->GetText(), "21");
    EXPECT_EQ(Setup().PathGroup->GetItemIndex(), 0);
    EXPECT_EQ(Setup().AGTGroup->GetItemIndex(), 0);
    EXPECT_EQ(Setup().DisplayGroup->GetItemIndex(), 0);
    EXPECT_EQ(Setup().LTTEdit->GetText(), "0");
    EXPECT_EQ(Setup().LNGEdit->GetText(), "0");
    EXPECT_FALSE(Setup().PLAT->GetVisible());
    EXPECT_FALSE(Setup().PLON->GetVisible());
    EXPECT_EQ(window->LocalGroupBox->GetCaption(), " NoCall ");
    EXPECT_EQ(window->ORIGLat->GetCaption(), "0°");

    EXPECT_EQ(Header(window->H1, 0), "") << "no prediction";
    EXPECT_EQ(Cell(1, 16), "");
    EXPECT_TRUE(ui.Dialogs().Shown().empty());
    // Shown even on a first start: the fake HTTP has no bulletin answer here, so the download
    // fails.
    ASSERT_EQ(ui.Dialogs().TaskDialogs().size(), 1u) << "the download warning, as no bulletin came";
    EXPECT_EQ(window->SolarBox->GetCaption(), "Download error");
    EXPECT_EQ(SetupValueNames(), std::vector<std::string>{}) << "reading writes nothing";

    // Shown only now, after the start's checks, so the help button can take a simulated click.
    window->Show();
    ui.Simulator().Click(*window->HelpBtn, {10, 10});
    using TRequest = plat::testing::RecordingHelpViewer::TRequest;
    // One request, for SKELDA.CHM in the folder given at creation.
    EXPECT_THAT(ui.Base().Help().Requests(), ElementsAre(TRequest{folder + "SKELDA.CHM", true, 0}));
}

TEST_F(MainWindowTest, SavingAStationWritesItInTheStoresOrderAndAnnouncesTheRestart)
{
    StartShown();
    // Emptied first, so the typed call sign stands alone instead of joining the default "NoCall".
    Setup().INDEdit->SetText("");
    // Padded with spaces; the saved value is the trimmed "F6XYZ".
    TypeInto(*Setup().INDEdit, " F6XYZ ");
    // A lower-case locator: j and n give 0° E and 40° N, 1 and 8 add 2° and 8°, d and u add 3 × 5′
    // and 20 × 2.5′, so 48°50′ N, 2°15′ E, shown as 48.833333 and 2.25.
    TypeInto(*Setup().LOCEdit, "jn18du");
    EXPECT_EQ(Setup().LTTEdit->GetText(), "48.833333");
    EXPECT_EQ(Setup().LNGEdit->GetText(), "2.25");
    EXPECT_EQ(Setup().PLAT->GetCaption(), " North");
    EXPECT_EQ(Setup().PLON->GetCaption(), " East");
    EXPECT_TRUE(Setup().PLAT->GetVisible());
    EXPECT_NEAR(static_cast<double>(window->Settings().Latitude), 48.8333333, 1e-6) << "at once, for the next prediction";
    // Kept west positive, so 2.25° East is -2.25.
    EXPECT_EQ(window->Settings().Longitude, -2.25L);
    Setup().PWRSpin->SetValue(400);
    Setup().ANGSpin->SetValue(5);
    Setup().FreqBox->SetChecked(true);
    Setup().FreqSpin->SetValue(14);
    Setup().AGTGroup->SetItemIndex(2);

    ui.Simulator().Click(*Setup().OKBtn, {10, 10});
    EXPECT_THAT(SetupValueNames(), ElementsAre("MyCall", "Power", "Display", "Seuil", "SeuilFreq", "GainTable",
                                               "MinAngle", "Path", "Latitude", "Longitude"));
    plat::TRegIniFile ini(kSettingsKey);
    EXPECT_EQ(ini.ReadString("Setup", "MyCall", ""), "F6XYZ");
    EXPECT_EQ(ini.ReadString("Setup", "Power", ""), "400");
    // The checked threshold box is stored as 1, and its spin's 14 as SeuilFreq.
    EXPECT_EQ(ini.ReadString("Setup", "Seuil", ""), "1");
    EXPECT_EQ(ini.ReadString("Setup", "SeuilFreq", ""), "14");
    EXPECT_EQ(ini.ReadString("Setup", "GainTable", ""), "2");
    EXPECT_EQ(ini.ReadString("Setup", "MinAngle", ""), "5");
    EXPECT_EQ(ini.ReadString("Setup", "Path", ""), "0");
    // Six decimals, so this is not equal to the locator's exact 48 + 5/6.
    EXPECT_EQ(ReadRegExtended("Setup", "Latitude", kMaxLatitudeDeg), 48.833333) << "the field's text";
    EXPECT_EQ(ReadRegExtended("Setup", "Longitude", kMaxLongitudeDeg), -2.25L) << "stored west positive";
    EXPECT_FALSE(window->CFGPanel->GetVisible());
    EXPECT_TRUE(window->SetupBtn->GetEnabled());
    EXPECT_EQ(window->Settings().Power, 100) << "the running program keeps its settings";

    // The first task dialog is the download warning from the start, the second the restart notice.
    ASSERT_EQ(ui.Dialogs().TaskDialogs().size(), 2u);
    const plat::TTaskDialogConfig& notice = ui.Dialogs().TaskDialogs()[1].Config;
    EXPECT_EQ(notice.WindowTitle, "Information");
    EXPECT_EQ(notice.MainInstruction, "Restart the program");
    EXPECT_EQ(notice.Content,
              "You need to restart the program to take into account the modifications that have been made.");
    EXPECT_EQ(notice.ExpandedInformation, "");
    EXPECT_EQ(notice.Footer, "");
    EXPECT_EQ(notice.MainIcon, plat::TD_RESOURCE_INFORMATION_ICON);
    EXPECT_EQ(notice.FooterIcon, plat::TD_INFORMATION_ICON);
    EXPECT_EQ(notice.CommonButtons, 0u);
    EXPECT_THAT(notice.Buttons, ElementsAre(plat::TTaskDialogButton{100, "Close this warning"}))
        << "left by the download warning";
    EXPECT_THAT(ui.Base().Beeper().SoundTypes(), ElementsAre(0x40u, 0x40u));
}

TEST_F(MainWindowTest, ASaveWithAWrongCoordinateWritesNothingAndKeepsThePanelOpen)
{
    StartShown();
    struct Case {
        const char* Latitude;
        const char* Longitude;
        std::string Message;
    };
    // Each case fails one check, in order: the latitude's number, the longitude's number, the
    // latitude's range, the longitude's range.
    const Case cases[] = {
        {"48,8", "2.25", "'48,8' is not a valid floating point value"},
        {"48.8", "east", "'east' is not a valid floating point value"},
        {"91", "2.25", "The latitude must lie between -90 and 90 degrees."},
        {"48.8", "-180.5", "The longitude must lie between -180 and 180 degrees."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Latitude + std::string(" ") + c.Longitude);
        // Cleared for each case, so Texts() holds only this case's message and Shown()[0] is its
        // box.
        ui.Dialogs().Clear();
        Setup().LTTEdit->SetText(c.Latitude);
        Setup().LNGEdit->SetText(c.Longitude);
        ui.Simulator().Click(*Setup().OKBtn, {10, 10});
        ASSERT_EQ(ui.Dialogs().Texts(), std::vector<std::string>{c.Message});
        EXPECT_EQ(ui.Dialogs().Shown()[0].Caption, "Warning");
        EXPECT_EQ(SetupValueNames(), std::vector<std::string>{});
        EXPECT_TRUE(window->CFGPanel->GetVisible());
        EXPECT_EQ(ui.Dialogs().TaskDialogs().size(), 1u) << "no restart notice";
    }
    // The last case failed on the longitude, so LNGEdit holds the focus after the loop.
    EXPECT_EQ(window->GetActiveControl(), Setup().LNGEdit) << "the wrong field takes the focus";
}

TEST_F(MainWindowTest, ASaveThatCannotBeWrittenIsReportedAndAnnouncesNoRestart)
{
    StartShown();
    // A settings folder below a plain file can never be made.
    const std::string blocker = folder + "file";
    std::ofstream(blocker) << "x";
    // With the store below the plain file, every write fails while the values themselves stay
    // valid.
    plat::Env().ConfigDir = blocker + "/skelda/";
    ui.Simulator().Click(*Setup().OKBtn, {10, 10});
    EXPECT_EQ(ui.Dialogs().Texts(), std::vector<std::string>{"Problem writing in the registry"});
    EXPECT_TRUE(window->CFGPanel->GetVisible());
    EXPECT_EQ(ui.Dialogs().TaskDialogs().size(), 1u) << "no restart notice";
}

TEST_F(MainWindowTest, AWrongLocatorCharacterIsNamedAndChangesNothing)
{
    StartShown();
    // The 2nd letter S is past R, the last latitude field letter; the 4th character A is no digit;
    // the message names each position, counted from 1.
    for (const char* locator : {"JS18DU", "JN1ADU"}) {
        Setup().LOCEdit->SetText(locator);
        // Each refused locator leaves the settings' latitude at the 0 of the first start.
        EXPECT_EQ(window->Settings().Latitude, 0);
    }
    EXPECT_EQ(ui.Dialogs().Texts(),
              (std::vector<std::string>{"The character #2 is not correct !\r\nThe QTH Locator format is RR99XX max",
                                        "The character #4 is not correct !\r\nThe QTH Locator format is RR99XX max"}));
    EXPECT_EQ(Setup().LTTEdit->GetText(), "0");
    EXPECT_FALSE(Setup().PLAT->GetVisible());
}

TEST_F(MainWindowTest, TheSetupPanelMovesByItsCaption)
{
    StartShown();
    const plat::TRect before = window->CFGPanel->GetBoundsRect();
    EXPECT_EQ(before, plat::Bounds(224, 132, 403, 327));
    // One step: the simulator gives each position in the moving panel's own coordinates.
    ui.Simulator().Drag(*window->CFGPanel, {100, 10}, {140, 30}, 1);
    // A drag by 40 right and 20 down moves the panel from (224, 132) to (264, 152) and keeps its
    // 403 x 327 size.
    EXPECT_EQ(window->CFGPanel->GetBoundsRect(), plat::Bounds(264, 152, 403, 327));
}

TEST_F(MainWindowTest, TheNextStartComputesAtOnceWithTheSavedStation)
{
    SaveStation();
    // The stored format 1 comes back into the format group at start.
    plat::TRegIniFile(kSettingsKey).WriteInteger("Setup", "Display", 1);
    ServeBulletin();
    Start();
    EXPECT_FALSE(window->CFGPanel->GetVisible());
    EXPECT_TRUE(ui.Dialogs().TaskDialogs().empty());
    // 120 comes from the served bulletin's text, not from the store.
    EXPECT_EQ(window->FLXSpin->GetValue(), 120);
    EXPECT_EQ(window->DisplayFormatGroup->GetItemIndex(), 1);
    EXPECT_EQ(window->LocalGroupBox->GetCaption(), " F5ABC ");
    // Degrees and minutes: 0.8333 × 60 = 49.998 for the latitude, and 0.25 × 60 = 15 for the
    // longitude.
    EXPECT_EQ(window->ORIGLat->GetCaption(), "48°49.998° North");
    EXPECT_EQ(window->ORIGLon->GetCaption(), "2°15° East");
    EXPECT_EQ(window->STA->GetBoundsRect(), plat::Bounds(258, 59, 6, 6));
    EXPECT_EQ(window->STA->GetHint(), "F5ABC");
    EXPECT_EQ(window->CC->GetBoundsRect(), plat::Bounds(142, 70, 10, 10));
    EXPECT_EQ(window->CC->GetHint(), "Target location");

    EXPECT_THAT(Header(window->H1, 0), StartsWith("F5ABC Lat 48.8° North"));
    EXPECT_THAT(Header(window->H1, 1), StartsWith("Default target Lat 38.0° North Lon 77.0° West"));
    EXPECT_EQ(Header(window->H2, 0), "Solar flux at 10.7cm : 120.0");
    EXPECT_EQ(Header(window->H2, 3), "Power (Watts) : 400 W");
    EXPECT_EQ(Cell(0, 16), "UTC");
    EXPECT_FALSE(Cell(14, 18).empty()) << "the MUF of 13 UTC";
    EXPECT_TRUE(ui.Dialogs().Shown().empty());
}

TEST_F(MainWindowTest, APredictionRefusedAtStartIsExplainedOnceTheWindowShows)
{
    // A call sign but no position: station and target are both at 0, 0. The stored format is
    // shown by the group without a prediction of its own.
    plat::TRegIniFile ini(kSettingsKey);
    ini.WriteString("Setup", "MyCall", "F5ABC");
    ini.WriteInteger("Setup", "Display", 2);
    Start();
    EXPECT_FALSE(window->CFGPanel->GetVisible()) << "a call sign is no first start";
    EXPECT_TRUE(ui.Dialogs().Shown().empty()) << "not over the splash window";
    window->Show();
    ui.Pump();
    ASSERT_EQ(ui.Dialogs().Shown().size(), 1u);
    EXPECT_EQ(ui.Dialogs().Shown()[0].Caption, kNoPrediction);
    window->Hide();
    window->Show();
    ui.Pump();
    EXPECT_EQ(ui.Dialogs().Shown().size(), 1u) << "once";
}

TEST_F(MainWindowTest, AValueOfTheWrongTypeIsReportedOnceAndTheDefaultsHold)
{
    SaveStation();
    plat::TRegistry setup;
    // The absolute path of the Setup key, created if missing, so the next write replaces the
    // stored Latitude with a string.
    setup.OpenKey(std::string("\\") + kSettingsKey + "\\Setup", true);
    setup.WriteString("Latitude", "48.8");
    Start();
    EXPECT_EQ(ui.Dialogs().Texts(), std::vector<std::string>{"Problem reading the registry"});
    // One unreadable value drops every setting to its default, the saved call sign and power
    // included.
    EXPECT_EQ(window->Settings().MyCall, "NoCall");
    EXPECT_EQ(window->Settings().Power, 100);
    EXPECT_TRUE(window->CFGPanel->GetVisible()) << "the defaults are a first start";
    EXPECT_EQ(Setup().LTTEdit->GetText(), "0");
    EXPECT_EQ(Setup().INDEdit->GetText(), "F5ABC") << "what can be read is shown";

    window->Show();
    // Cancel closes the panel; opening it again reads the store again and reports the same problem
    // a second time.
    ui.Simulator().Click(*Setup().CancelBtn, {10, 10});
    ui.Simulator().Click(*window->SetupBtn, {10, 10});
    EXPECT_EQ(ui.Dialogs().Texts(),
              (std::vector<std::string>{"Problem reading the registry", "Problem reading the registry"}));
    EXPECT_TRUE(window->CFGPanel->GetVisible());
}

// SetUp runs after the fixture's constructor, so the station, bulletin and window start at the
// fixed time with the panel closed.
class StartedWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        SaveStation();
        ServeBulletin();
        StartShown();
    }
};

TEST_F(StartedWindowTest, APresetTargetMovesTheMarkerAndRecomputes)
{
    int y = 0;
    // Steps down one pixel at a time until the row at x = 20 belongs to item 3, the fourth line,
    // then clicks 2 pixels inside it.
    while (window->DestBox->ItemAtPos({20, y}, true) < 3)
        ++y;
    ui.Simulator().Click(*window->DestBox, {20, y + 2});
    EXPECT_EQ(window->Settings().TargetName, "South America west coast (Lima, Peru)");
    EXPECT_EQ(window->CC->GetBoundsRect(), plat::Bounds(142, 141, 10, 10));
    EXPECT_THAT(Header(window->H1, 1), StartsWith("South America"));
    EXPECT_THAT(Header(window->H1, 1), HasSubstr(" Lat 12.0° South Lon 77.0° West Azim "));
    EXPECT_EQ(window->DESTLTTPnl->GetCaption(), "12.0° South");
}

TEST_F(StartedWindowTest, AMapClickPicksTheTargetAndAMoveShowsTheCoordinates)
{
    // A click on the map picks the point under it: (256, 128) is 0°, 0°, and the 10 px marker box
    // starts 4 px up and left of it.
    ui.Simulator().Click(*window->MAP, {256, 128});
    EXPECT_EQ(window->Settings().DestLat, 0);
    EXPECT_EQ(window->Settings().DestLon, 0);
    EXPECT_EQ(window->CC->GetBoundsRect(), plat::Bounds(252, 124, 10, 10));
    EXPECT_THAT(Header(window->H1, 1), StartsWith("Location on map Lat 0.0° South Lon 0.0° East"));

    // The positions tested fit 512 px for 360° and 256 px for 180°: (300, 50) gives 300 × 360/512
    // − 180 ≈ 30.9° E and 90 − 50 × 180/256 ≈ 54.8° N, shown as whole degrees.
    ui.Simulator().MouseMove(*window->MAP, {300, 50});
    EXPECT_EQ(window->LBL->GetCaption(), "Latitude 54° North - Longitude 30° East");
}

TEST_F(StartedWindowTest, TheDisplayFormatAndTheRouteTakeEffectAtOnce)
{
    // Kept to compare: the same cell must change once the format changes.
    const std::string levelCell = Cell(14, 9);
    window->DisplayFormatGroup->SetItemIndex(2);
    EXPECT_EQ(window->Settings().Display, engine::DisplayFormat::RouteDelay);
    EXPECT_NE(Cell(14, 9), levelCell) << "the table of the new format";

    ui.Simulator().Click(*window->SetupBtn, {10, 10});
    Setup().PathGroup->SetItemIndex(1);
    ui.Simulator().Click(*Setup().CancelBtn, {10, 10});
    EXPECT_TRUE(window->Settings().Path) << "the route is the panel's choice without saving";
    // The distance header of the short path, to compare after recomputing.
    const std::string shortDistance = Header(window->H1, 2);
    ui.Simulator().Click(*window->ComputeBtn, {10, 10});
    EXPECT_NE(Header(window->H1, 2), shortDistance) << "the long path";
    EXPECT_FALSE(plat::TRegIniFile(kSettingsKey).ValueExists("Setup", "Path"));
}

TEST_F(StartedWindowTest, ANewSolarValueIsUsedByTheNextPredictionOnly)
{
    // Switching to sun spots turns the flux 120 into a sun-spot number near 70.68.
    window->SunGroup->SetItemIndex(1);
    EXPECT_EQ(window->SunLabel->GetCaption(), "Sun spots");
    EXPECT_NEAR(static_cast<double>(window->FLXSpin->GetValue()), 70.68, 0.005);
    window->SunGroup->SetItemIndex(0);

    // A new value enables Compute but leaves the headers on 120 until Compute is clicked.
    window->FLXSpin->SetValue(150);
    EXPECT_TRUE(window->ComputeBtn->GetEnabled());
    EXPECT_EQ(Header(window->H2, 0), "Solar flux at 10.7cm : 120.0");
    ui.Simulator().Click(*window->ComputeBtn, {10, 10});
    EXPECT_EQ(Header(window->H2, 0), "Solar flux at 10.7cm : 150.0");
}

TEST_F(StartedWindowTest, ClosingKeepsTheFormatTheKindAndTheTargetForTheNextStart)
{
    // The map's top-left corner, 90° N and 180° W, stored as 90 and 180 because west counts
    // positive.
    ui.Simulator().Click(*window->MAP, {0, 0});
    window->DisplayFormatGroup->SetItemIndex(3);
    window->SunGroup->SetItemIndex(1);
    // Exit terminates the application; the store then holds format 3, kind 1 and the corner
    // target.
    ui.Simulator().Click(*window->ExitBtn, {10, 10});
    EXPECT_TRUE(plat::Application->Terminated());
    plat::TRegIniFile ini(kSettingsKey);
    EXPECT_EQ(ini.ReadString("Setup", "Display", ""), "3");
    EXPECT_EQ(ini.ReadString("Setup", "SunSpots", ""), "1");
    EXPECT_EQ(ReadRegExtended("Setup", "DestLat", kMaxLatitudeDeg), 90);
    EXPECT_EQ(ReadRegExtended("Setup", "DestLon", kMaxLongitudeDeg), 180);
    EXPECT_TRUE(ui.Dialogs().Shown().empty());
}

TEST_F(StartedWindowTest, WithoutTheInformationTextItsWindowBeepsAndSaysSo)
{
    ui.Simulator().Click(*window->InfoBtn, {10, 10});
    TInfoForm* info = nullptr;
    // The information window is found among the application's components, since the click does not
    // return it.
    for (int i = 0; i < plat::Application->ComponentCount() && !info; ++i)
        info = dynamic_cast<TInfoForm*>(plat::Application->Components(i));
    ASSERT_NE(info, nullptr);
    // The test's folder holds no Info.txt, so the memo shows the error text.
    EXPECT_EQ(info->Memo->GetText(), "Could not find the file \"Info.txt\"...");
    EXPECT_THAT(ui.Base().Beeper().SoundTypes(), ElementsAre(1u));
    EXPECT_EQ(info->CloseBtn->GetKind(), plat::bkClose);
}

TEST_F(StartedWindowTest, ItsTabsSwitchBetweenTheChartAndTheTable)
{
    EXPECT_EQ(window->PageControl->GetActivePage(), window->Page1);
    EXPECT_EQ(window->Page1->GetCaption(), "Main panel");
    EXPECT_FALSE(window->MUFGrid->Showing());

    const plat::TRect tableTab = window->PageControl->GetTabRect(window->Page2);
    // Clicks the middle of the second tab's rectangle.
    ui.Simulator().Click(*window->PageControl, {(tableTab.Left + tableTab.Right) / 2, (tableTab.Top + tableTab.Bottom) / 2});
    EXPECT_EQ(window->PageControl->GetActivePage(), window->Page2);
    EXPECT_TRUE(window->MUFGrid->Showing());
    EXPECT_FALSE(window->PTB->Showing());

    window->PageControl->SetFocus();
    // The left arrow on the focused tabs steps back to the first page.
    ui.Simulator().KeyPress(plat::VK_LEFT);
    EXPECT_EQ(window->PageControl->GetActivePage(), window->Page1);
    EXPECT_TRUE(window->PTB->Showing());
}

// The width of Text drawn in the control's font.
int TextWidthIn(const plat::TFont& font, const std::string& text)
{
    // A 1 x 1 bitmap only supplies a canvas to measure with; the text is never drawn.
    plat::TBitmap bitmap;
    bitmap.SetSize(1, 1);
    bitmap.Canvas().Font().Assign(font);
    return bitmap.Canvas().TextWidth(text);
}

// The longest call sign far in the south-east, each preset target (the longest names, three-digit
// longitudes) and the map's corners (the longest coordinates line): every text shows whole in
// its control. A group box draws its caption from 8 pixels in; a header section's text has 6
// pixels of frame and margin on each side.
TEST_F(MainWindowTest, TheWindowsTextsFitTheirControlsWithTheLongestValues)
{
    SaveStation();
    // Latitude -45.5 is South and longitude -179.9 is 179.9° East, since west counts positive.
    plat::TRegIniFile(kSettingsKey).WriteString("Setup", "MyCall", "DL/F4XYZ/P");
    WriteRegExtended("Setup", "Latitude", -45.5L);
    WriteRegExtended("Setup", "Longitude", -179.9L);
    ServeBulletin();
    StartShown();

    const auto expectFits = [](const plat::TFont& font, const std::string& text, int room, const std::string& what) {
        EXPECT_LE(TextWidthIn(font, text), room) << what << ": \"" << text << "\"";
    };
    const plat::TGroupBox& local = *window->LocalGroupBox;
    // 8 px in at each side, e.g. a 200 px box leaves 184 px for its caption.
    expectFits(local.Font(), local.GetCaption(), local.GetWidth() - 16, "own station group");
    EXPECT_THAT(local.GetCaption(), HasSubstr("DL/F4XYZ/P"));

    const auto expectHeadersFit = [&](const std::string& target) {
        // Each section's room is its width less 6 px on each side, e.g. 120 px leaves 108.
        for (plat::THeaderControl* header : {window->H1, window->H2})
            for (int i = 0; i < header->SectionCount(); ++i)
                expectFits(header->Font(), Header(header, i), header->Sections(i).GetWidth() - 12,
                           "header section " + std::to_string(i) + " with " + target);
        EXPECT_THAT(Header(window->H1, 0), HasSubstr("Azim "));
        EXPECT_THAT(Header(window->H1, 1), HasSubstr("Azim "));
        // The target panels must fit with 4 px to spare in their client width.
        for (const plat::TPanel* panel : {window->DESTLTTPnl, window->DESTLNGPnl})
            expectFits(panel->Font(), panel->GetCaption(), panel->GetClientWidth() - 4, "target panel with " + target);
    };
    for (int i = 0; i < window->DestBox->Items().Count(); ++i) {
        window->DestBox->SetItemIndex(i);
        // After the selection, the handler is run by hand as a click would run it, so the headers
        // show item i.
        window->DestBox->OnClick(window->DestBox);
        expectHeadersFit(window->DestBox->Items().GetStrings(i));
    }
    // The map's bottom-right point, the far south-east target.
    ui.Simulator().Click(*window->MAP, {511, 256});
    expectHeadersFit("a map click");

    // The four corners give the longest latitudes and longitudes in the coordinates line.
    for (const plat::TPoint corner : {plat::TPoint{0, 0}, plat::TPoint{511, 256}, plat::TPoint{0, 256},
                                      plat::TPoint{511, 0}}) {
        ui.Simulator().MouseMove(*window->MAP, corner);
        expectFits(window->LBL->Font(), window->LBL->GetCaption(), window->LBL->GetClientWidth(), "coordinates line");
    }
}

// Which pixels of a picture differ from its background, cut to the box around them: a text's
// shape whatever its colours.
std::vector<std::string> InkOf(const QImage& picture, QRgb background)
{
    // Starts inverted, so a picture of background only leaves top > bottom and yields no rows.
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    std::vector<std::string> rows;
    for (int y = top; y <= bottom; ++y) {
        std::string row;
        for (int x = left; x <= right; ++x)
            row += picture.pixel(x, y) == background ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> InkOfText(const plat::TFont& font, const std::string& text)
{
    plat::TBitmap bitmap;
    // Large enough for one list line; the text starts 4 px in, so pixel (0, 0) reads as the white
    // background.
    bitmap.SetSize(400, 30);
    plat::TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(plat::clWhite);
    canvas.FillRect(plat::Rect(0, 0, 400, 30));
    canvas.Font().Assign(font);
    // Black on white whatever the font's own colour, since InkOf keeps only the shape.
    canvas.Font().SetColor(plat::clBlack);
    canvas.TextOut(4, 4, text);
    return InkOf(bitmap.Image(), bitmap.Image().pixel(0, 0));
}

// The name, and each of its shortenings that ends after a whole word, with an ellipsis (no comma
// or open bracket before it): what a line of the list may show.
std::vector<std::string> WholeWordShortenings(const std::string& name)
{
    std::vector<std::string> texts{name};
    // Each space ends one shortening: for "South America west coast (Lima, Peru)" they are
    // "South…", "South America…", and so on up to "South America west coast…" and "South America
    // west coast (Lima…".
    for (std::size_t space = name.find(' '); space != std::string::npos; space = name.find(' ', space + 1)) {
        // Steps back over the space and any comma or bracket before it; a name without spaces
        // yields itself only.
        const std::size_t end = name.find_last_not_of(" ,(", space);
        texts.push_back(name.substr(0, end + 1) + "…");
    }
    return texts;
}

// The list of targets is narrower than the longest names ("United States east coast (Washington,
// D.C.)"): scrolled through with the wheel, every line shows its name whole or shortened after a
// whole word, and whole wherever it fits.
TEST_F(StartedWindowTest, EveryPresetTargetShowsWholeOrShortenedAfterAWholeWord)
{
    plat::TListBox& list = *window->DestBox;
    // No selection, so every line is drawn in the list's plain colours.
    list.SetItemIndex(-1);
    // Half the outer size less the client size is the border on one side, which is the client
    // area's offset in the screenshot.
    const int frame = (list.GetHeight() - list.GetClientHeight()) / 2;
    const int count = list.Items().Count();
    // One flag per item; each item is compared once, when it first shows in full.
    std::vector<bool> checked(static_cast<std::size_t>(count));
    // One turn per item bounds the scrolling.
    for (int turn = 0; turn < count; ++turn) {
        const QImage shown = plat::testing::Screenshot(list);
        struct Line {
            int Index, Top, Height;
        };
        std::vector<Line> lines;
        // Groups consecutive client rows by the item under x = 4, which gives each line's top and
        // height; rows with no item get a negative index and are skipped below.
        for (int y = 0; y < list.GetClientHeight(); ++y) {
            const int index = list.ItemAtPos({4, y}, true);
            if (lines.empty() || lines.back().Index != index)
                lines.push_back({index, y, 0});
            ++lines.back().Height;
        }
        // The lines end where the vertical scroll bar starts: the first column without the list's
        // colour.
        const QRgb paper = shown.pixel(frame, frame);
        int linesWidth = 0;
        // linesWidth grows by one for each column that shows the list's colour somewhere and stops
        // at the first column that doesn't, e.g. 180 when column 180 is the scroll bar's first.
        for (bool paperSeen = true; paperSeen && linesWidth < list.GetClientWidth(); linesWidth += paperSeen) {
            paperSeen = false;
            for (int y = 0; y < list.GetClientHeight(); ++y)
                paperSeen = paperSeen || shown.pixel(frame + linesWidth, frame + y) == paper;
        }
        // The lines cut off at the list's top or foot are read once scrolled into view.
        int fullHeight = 0;
        for (const Line& line : lines)
            fullHeight = std::max(fullHeight, line.Height);
        for (const Line& line : lines) {
            // Skipped: empty space, a line cut by the list's top or foot (shorter than the
            // tallest), and an item already compared.
            if (line.Index < 0 || line.Height < fullHeight || checked[static_cast<std::size_t>(line.Index)])
                continue;
            const QImage drawn = shown.copy(frame, frame + line.Top, linesWidth, line.Height);
            // The colour at the line's left edge, halfway down, is taken as its background.
            const std::vector<std::string> ink = InkOf(drawn, drawn.pixel(0, drawn.height() / 2));
            const std::string name = list.Items().GetStrings(line.Index);
            std::string matched;
            // Compared as ink shapes, so the colours and offsets of list and bitmap don't matter;
            // the last matching text is kept.
            for (const std::string& text : WholeWordShortenings(name))
                if (InkOfText(list.Font(), text) == ink)
                    matched = text;
            EXPECT_FALSE(matched.empty()) << "line " << line.Index << " shows \"" << name << "\" cut inside a word";
            if (!matched.empty() && matched != name) {
                EXPECT_GT(TextWidthIn(list.Font(), name), linesWidth - 4)
                    << "\"" << name << "\" fits, yet shows as \"" << matched << "\"";
            }
            checked[static_cast<std::size_t>(line.Index)] = true;
        }
        // One wheel notch down (-120) between turns brings the next lines into view.
        ui.Simulator().Wheel(list, {20, 20}, -120);
    }
    // Every item must have been seen whole once over the turns.
    EXPECT_EQ(std::count(checked.begin(), checked.end(), true), count);
}

TEST_F(StartedWindowTest, PicturesOfTheWindowOnBothPagesAndOfTheSetupPanel)
{
    const QImage chartPage = plat::testing::Screenshot(*window);
    // SKELDA_APP_TEST_OUTPUT is a string literal, joined with the file name at compile time.
    EXPECT_TRUE(chartPage.save(SKELDA_APP_TEST_OUTPUT "/main-window.png", "PNG"));
    window->PageControl->SetActivePage(window->Page2);
    EXPECT_TRUE(plat::testing::Screenshot(*window).save(SKELDA_APP_TEST_OUTPUT "/main-window-table.png", "PNG"));
    // The setup button opens the panel over the window, so this picture must differ from the
    // first.
    ui.Simulator().Click(*window->SetupBtn, {10, 10});
    const QImage setup = plat::testing::Screenshot(*window);
    EXPECT_TRUE(setup.save(SKELDA_APP_TEST_OUTPUT "/setup-panel.png", "PNG"));
    EXPECT_NE(setup, chartPage);
}

}  // namespace
}  // namespace skelda::app::testing
