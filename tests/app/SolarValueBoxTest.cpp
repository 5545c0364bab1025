// The solar value at start-up, against a bulletin server on 127.0.0.1: the day's flux when the
// bulletin arrives, otherwise one polite warning and the month's predicted flux, quickly; and the
// kind group showing the start-up value as a flux or a sunspot number.

#include "app/DownloadWarning.h"
#include "app/PredictionSettings.h"
#include "app/SolarValueBox.h"

#include "editcontrols/spin/TKvSpinEdit.h"
#include "engine/SolarActivity.h"
#include "foundation/TCustomVezTaskDialog.h"
#include "foundation/TVezMessageForm.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/controls/qt/QtTaskDialog.h"
#include "platform/controls/standard/TGroupBox.h"
#include "platform/controls/standard/TLabel.h"
#include "platform/controls/standard/TRadioGroup.h"
#include "platform/core/TStrings.h"
#include "platform/system/CurlHttpClient.h"
#include "platform/system/DateTime.h"
#include "platform/system/Environment.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace skelda::app::testing {
namespace {

using plat::testing::LoopbackHttpServer;
using ::testing::ElementsAre;

// The bulletin every answering server starts with; its "Solar flux 128" line is the value the box
// must read, and its ":Issued:" line supplies the issue text that the first success case expects
// back.
constexpr const char* kAlertBulletin =
    ":Product: Geophysical Alert Message wwv.txt\n"
    ":Issued: 2013 Jun 06 0605 UTC\n"
    "# Prepared by the space weather service\n"
    "#\n"
    "Solar-terrestrial indices for 05 June follow.\n"
    "Solar flux 128 and estimated planetary A-index 5.\n"
    "The estimated planetary K-index at 0600 UTC on 06 June was 1.\n";
// The month's predicted flux that the box falls back on when no bulletin flux is read. The
// fixture's clock stands at noon on 15 June 2013, so every failure case and the kind group compare
// the spin against this value.
constexpr long double kJune2013PredictedSfu = 141.9L;

// The solar value's controls on a form, set up as the main window sets them up.
struct SolarWindow {
    // Members are built in declaration order, not in the order of this list. Settings is declared
    // before Box, so it exists before the box takes a reference to it. Every control is created
    // with the form as its owner and is held here by reference.
    explicit SolarWindow(plat::TForm& form)
        : FLXSpin(*Place<editcontrols::TKvSpinEdit>(form, plat::Bounds(10, 40, 80, 21))),
          SolarBox(*Place<plat::TGroupBox>(form, plat::Bounds(0, 0, 200, 160))),
          SunLabel(*Place<plat::TLabel>(form, plat::Bounds(10, 20, 80, 13))),
          SunGroup(*Place<plat::TRadioGroup>(form, plat::Bounds(10, 70, 180, 80))),
          TSKDLG(*new foundation::TVezTaskDialog(&form)),
          Box(FLXSpin, SolarBox, SunLabel, SunGroup, TSKDLG, Settings)
    {
        // A float spin, because both values it shows have fractions: 141.9 for the predicted flux
        // and 70.68 for the spots converted from 120.
        FLXSpin.SetValueType(editcontrols::vtFloat);
        SunLabel.SetCaption("Solar flux");
        SolarBox.SetCaption("Solar flux");
        // The dialog is configured here the same way the main window configures it, so the warning
        // tests see the dialog the program shows.
        TSKDLG.SetAutoCloseTimeOut(10000);
        TSKDLG.SetDialogPosition(foundation::dpOwnerFormCenter);
        TSKDLG.SetApplicationIsParent(true);
        TSKDLG.SetNonNativeMinFormWidth(450);
        // Clicks on the kind group reach the box through this handler. The kind-group test relies
        // on SetItemIndex going this way to change the label, the spin and the settings.
        SunGroup.OnClick = [this](plat::TObject* sender) { Box.SunGroupClick(sender); };
    }

    // Creates a control owned by the form, gives it fixed bounds and parents it directly on the
    // form. Every control in the struct is made this way.
    template <typename T>
    static T* Place(plat::TForm& form, plat::TRect bounds)
    {
        T* control = new T(&form);
        control->SetBoundsRect(bounds);
        control->SetParent(&form);
        return control;
    }

    editcontrols::TKvSpinEdit& FLXSpin;
    plat::TGroupBox& SolarBox;
    plat::TLabel& SunLabel;
    plat::TRadioGroup& SunGroup;
    foundation::TVezTaskDialog& TSKDLG;
    PredictionSettings Settings;
    SolarValueBox Box;
};

class SolarValueBoxTest : public ::testing::Test {
protected:
    // Points the environment's HTTP at a real client, so fetches reach the loopback servers. Tests
    // that want the recording client replace Env().Http themselves. Adding 0.5 day to the date
    // sets the clock to noon.
    SolarValueBoxTest()
    {
        plat::Env().Http = &http;
        ui.Clock().SetNow(plat::EncodeDate(2013, 6, 15) + 0.5);
    }

    // A window of its own for each start, as each start of the program has.
    SolarWindow& NewWindow()
    {
        // The previous window is destroyed before the new form is made. Each case therefore starts
        // with fresh settings and a box that has not fetched yet.
        window.reset();
        form = new plat::TForm(plat::Application);
        window = std::make_unique<SolarWindow>(*form);
        return *window;
    }

    // Declared first, so it is built before the client, the form pointer and the window, and it is
    // destroyed after all of them.
    plat::testing::UiTestEnvironment ui;
    plat::CurlHttpClient http;
    plat::TForm* form = nullptr;
    std::unique_ptr<SolarWindow> window;
};

TEST_F(SolarValueBoxTest, ABulletinGivesTheFieldItsFluxWithoutAWarning)
{
    LoopbackHttpServer server(LoopbackHttpServer::Reply(200, "OK", kAlertBulletin));
    struct Case {
        std::string bulletin;
        int flux;
        std::string issue;
    };
    std::string longBulletin = kAlertBulletin;
    // 1500 '#' characters and a line with no flux follow the flux line. The box must still take
    // 128 from the earlier line and keep the issue text.
    longBulletin += std::string(1500, '#') + "\nNo flux on this line.\n";
    const Case cases[] = {
        {kAlertBulletin, 128, "2013 Jun 06 0605 UTC"},
        {"Solar-terrestrial indices for 05 June follow.\nSolar flux 96 and estimated planetary A-index 5.\n", 96, ""},
        {longBulletin, 128, "2013 Jun 06 0605 UTC"},
    };
    for (const Case& c : cases) {
        // One server serves all cases; only its reply changes before each fresh window fetches.
        server.SetReply(LoopbackHttpServer::Reply(200, "OK", c.bulletin));
        SolarWindow& w = NewWindow();
        w.Box.FetchStartupFlux(server.Url("/ftpdir/latest/wwv.txt"));
        EXPECT_EQ(w.Box.BulletinFlux(), c.flux);
        EXPECT_EQ(w.Box.IssueText(), c.issue);
        EXPECT_EQ(w.FLXSpin.GetValue(), c.flux);
        EXPECT_EQ(w.Settings.SolarValue, c.flux);
        EXPECT_EQ(w.SolarBox.GetCaption(), "Solar flux");
    }
    // LastRequest holds only the last case's request, which must ask for the bulletin path and
    // identify itself by its User-Agent.
    EXPECT_NE(server.LastRequest().find("GET /ftpdir/latest/wwv.txt"), std::string::npos);
    EXPECT_NE(server.LastRequest().find("User-Agent: SKELDA"), std::string::npos);
    // A successful fetch must show no dialog and make no sound in any case.
    EXPECT_TRUE(ui.Dialogs().TaskDialogs().empty());
    EXPECT_EQ(ui.Base().Beeper().Count(), 0);
}

TEST_F(SolarValueBoxTest, AnyFailureWarnsOnceAndFallsBackToTheMonthsPredictedFluxWithinTheTimeOuts)
{
    LoopbackHttpServer server(LoopbackHttpServer::Reply(200, "OK", kAlertBulletin));
    std::string refusedUrl;
    {
        // This server is created and destroyed inside the block, so its URL is left with nothing
        // behind it; that is the refused-connection case.
        LoopbackHttpServer gone("");
        refusedUrl = gone.Url("/ftpdir/latest/wwv.txt");
    }
    LoopbackHttpServer silent("", true);
    std::string tooLong = kAlertBulletin;
    // 70 * 1024 = 71680 '#' characters follow the bulletin, which makes the body-over-the-limit
    // case.
    tooLong += std::string(70 * 1024, '#');
    // A hand-written reply that promises 2000 bytes but sends only the bulletin of a few hundred,
    // then closes the connection.
    const std::string truncated =
        "HTTP/1.1 200 OK\r\nContent-Length: 2000\r\nConnection: close\r\n\r\n" + std::string(kAlertBulletin);
    struct Case {
        const char* name;
        std::string reply;  // from the answering server, unless the URL is given
        std::string url;
    };
    const Case cases[] = {
        {"404 with a bulletin", LoopbackHttpServer::Reply(404, "Not Found", kAlertBulletin), {}},
        {"204", LoopbackHttpServer::Reply(204, "No Content", ""), {}},
        {"HTML page", LoopbackHttpServer::Reply(200, "OK", "<html><body>Sign in to the hotspot</body></html>"), {}},
        {"empty body", LoopbackHttpServer::Reply(200, "OK", ""), {}},
        {"truncated body", truncated, {}},
        {"body over the limit", LoopbackHttpServer::Reply(200, "OK", tooLong), {}},
        {"flux not a number", LoopbackHttpServer::Reply(200, "OK", "Solar flux n/a and estimated A-index 5."), {}},
        {"refused connection", {}, refusedUrl},
        {"server that never answers", {}, silent.Url("/ftpdir/latest/wwv.txt")},
    };
    // The box's own options, with connect and total limits cut to 300 ms, so the case with no
    // answer ends quickly.
    plat::THttpOptions shortTimeOuts = BulletinHttpOptions();
    shortTimeOuts.ConnectTimeoutMs = 300;
    shortTimeOuts.TotalTimeoutMs = 300;
    for (const Case& c : cases) {
        // A case with an empty reply keeps the previous reply and uses its own URL instead.
        if (!c.reply.empty())
            server.SetReply(c.reply);
        SolarWindow& w = NewWindow();
        // The recorder keeps dialogs across cases, so the count is taken before each fetch and
        // must grow by exactly one.
        const std::size_t warnings = ui.Dialogs().TaskDialogs().size();
        w.Box.FetchStartupFlux(c.url.empty() ? server.Url("/ftpdir/latest/wwv.txt") : c.url, shortTimeOuts);
        ASSERT_EQ(ui.Dialogs().TaskDialogs().size(), warnings + 1) << c.name;
        EXPECT_EQ(ui.Dialogs().TaskDialogs().back().Config.MainInstruction, "Failed to download solar flux data");
        EXPECT_NEAR(static_cast<double>(w.FLXSpin.GetValue()), static_cast<double>(kJune2013PredictedSfu), 1e-9)
            << c.name;
        EXPECT_EQ(w.SolarBox.GetCaption(), "Download error") << c.name;
        EXPECT_EQ(w.Box.BulletinFlux(), 0) << c.name;
        EXPECT_EQ(w.Settings.SolarValue, w.FLXSpin.GetValue());
    }
}

TEST_F(SolarValueBoxTest, TheWarningIsTheDialogOfThePartAfterTheInformationSound)
{
    SolarWindow& w = NewWindow();
    const std::string url = "https://bulletin.example.org/ftpdir/latest/wwv.txt";
    // The recording client fails this URL with a resolver error, and the environment is pointed at
    // it, so no network is touched.
    ui.Base().Http().SetFailure(url, "Could not resolve host");
    plat::Env().Http = &ui.Base().Http();
    // Runs while the dialog is on screen; by then exactly one sound must already have been
    // recorded.
    ui.Dialogs().WhileTaskDialogShown([&](plat::testing::TRecordingTaskDialogWindow&) {
        EXPECT_THAT(ui.Base().Beeper().SoundTypes(), ElementsAre(0x40u)) << "the sound comes first";
    });
    w.Box.FetchStartupFlux(url);

    ASSERT_EQ(ui.Dialogs().TaskDialogs().size(), 1u);
    const plat::testing::TRecordedTaskDialog& shown = ui.Dialogs().TaskDialogs()[0];
    const plat::TTaskDialogConfig& config = shown.Config;
    EXPECT_EQ(config.WindowTitle, "Warning!");
    EXPECT_EQ(config.MainInstruction, "Failed to download solar flux data");
    // The content must link to the failed URL's scheme and host with a trailing slash; the footer
    // links to the full URL.
    EXPECT_NE(config.Content.find("<a href=\"https://bulletin.example.org/\">"), std::string::npos) << config.Content;
    EXPECT_NE(config.Content.find("propagation prediction list"), std::string::npos);
    EXPECT_NE(config.Content.find("check your Internet connection"), std::string::npos);
    EXPECT_NE(config.ExpandedInformation.find("Internet connection is not established"), std::string::npos);
    EXPECT_EQ(config.ExpandedControlText, "Hide infos");
    EXPECT_EQ(config.CollapsedControlText, "Want to know more ?");
    EXPECT_EQ(config.Footer, "<a href=\"" + url + "\">Open today's solar flux bulletin</a>");
    EXPECT_EQ(config.VerificationText, "");
    EXPECT_EQ(config.Flags, plat::TDF_ENABLE_HYPERLINKS | plat::TDF_USE_COMMAND_LINKS |
                                plat::TDF_ALLOW_DIALOG_CANCELLATION | plat::TDF_POSITION_RELATIVE_TO_WINDOW);
    EXPECT_EQ(config.MainIcon, plat::TD_RESOURCE_WARNING_ICON);
    EXPECT_EQ(config.FooterIcon, plat::TD_INFORMATION_ICON);
    EXPECT_THAT(config.Buttons, ElementsAre(plat::TTaskDialogButton{100, kCloseWarningButton}));
    EXPECT_EQ(config.CommonButtons, 0u);
    // No window parent, matching SetApplicationIsParent(true) in the window's setup.
    EXPECT_EQ(config.Parent, nullptr) << "the application's dialog";
    // 100 is the id of the only custom button, and the recorded dialog reports it as the one
    // pressed.
    EXPECT_EQ(shown.Button, 100);
    EXPECT_EQ(w.TSKDLG.CustomButtons().Count(), 1) << "the button stays for the restart notice";

    // Renders the recorded configuration with the Qt dialog twice, collapsed and expanded by flag,
    // and saves both pictures. The expanded one must be taller because it also shows the expanded
    // information.
    plat::TTaskDialogConfig expanded = config;
    expanded.Flags |= plat::TDF_EXPANDED_BY_DEFAULT;
    plat::QtTaskDialog collapsedDialog(config);
    plat::QtTaskDialog expandedDialog(expanded);
    const QImage collapsedPicture = collapsedDialog.Widget().grab().toImage();
    const QImage expandedPicture = expandedDialog.Widget().grab().toImage();
    EXPECT_TRUE(collapsedPicture.save(SKELDA_APP_TEST_OUTPUT "/download-warning-collapsed.png", "PNG"));
    EXPECT_TRUE(expandedPicture.save(SKELDA_APP_TEST_OUTPUT "/download-warning-expanded.png", "PNG"));
    EXPECT_GT(expandedPicture.height(), collapsedPicture.height());
}

TEST_F(SolarValueBoxTest, WithTheEmulatedDialogTheWarningIsTheProgramsOwnForm)
{
    SolarWindow& w = NewWindow();
    // Forces the emulated form, so the platform's task dialog must never be used.
    w.TSKDLG.SetNonNativeDialog(foundation::nndAlways);
    const std::string url = "https://bulletin.example.org/ftpdir/latest/wwv.txt";
    ui.Base().Http().SetFailure(url, "Could not resolve host");
    plat::Env().Http = &ui.Base().Http();
    int result = 0;
    w.TSKDLG.OnDialogButtonClick = [&](plat::TObject*, int id) { result = id; };
    // Runs when the queue goes idle while the emulated form is open during FetchStartupFlux.
    // Clicking button 100 closes the form, and the handler records that id.
    ui.Queue().WhenIdle([&] {
        auto* shown = dynamic_cast<foundation::TVezMessageForm*>(plat::Screen->ActiveForm());
        ASSERT_NE(shown, nullptr) << "the emulated form";
        EXPECT_EQ(shown->GetCaption(), "Warning!");
        const int collapsedHeight = shown->GetClientHeight();
        plat::testing::Screenshot(*shown, "download-warning-emulated.png");
        shown->SetExpanded(true);
        EXPECT_GT(shown->GetClientHeight(), collapsedHeight);
        plat::testing::Screenshot(*shown, "download-warning-emulated-expanded.png");
        w.TSKDLG.ClickButton(100);
    });
    w.Box.FetchStartupFlux(url);

    EXPECT_EQ(result, 100) << "closed by its command link";
    EXPECT_TRUE(ui.Dialogs().TaskDialogs().empty()) << "never the platform's dialog";
    EXPECT_NEAR(static_cast<double>(w.FLXSpin.GetValue()), static_cast<double>(kJune2013PredictedSfu), 1e-9);
    EXPECT_EQ(w.SolarBox.GetCaption(), "Download error");
}

TEST_F(SolarValueBoxTest, TheKindGroupShowsTheStartUpValueAsAFluxOrASunspotNumber)
{
    plat::Env().Http = &ui.Base().Http();
    const std::string url = "http://bulletin.test/ftpdir/latest/wwv.txt";
    // Only this URL has a response, a bulletin of flux 120. The unknown host's fetch fails, so the
    // second case starts from 141.9.
    ui.Base().Http().SetResponse(url, "Solar flux 120 and estimated planetary A-index 5.\n");
    struct Case {
        bool downloaded;
        long double startupSfu;
    };
    // Each case is copied by value; both start the box through FetchStartupFlux with no fallback
    // set by hand.
    for (const Case c : {Case{true, 120}, Case{false, kJune2013PredictedSfu}}) {
        SolarWindow& w = NewWindow();
        w.Box.FetchStartupFlux(c.downloaded ? url : "http://unknown.test/ftpdir/latest/wwv.txt");
        // Every start, downloaded or not, shows the value as a flux first.
        ASSERT_EQ(w.SunGroup.GetItemIndex(), 0);
        EXPECT_EQ(w.SunGroup.GetCaption(), "Type of value");

        // Switching to sunspots converts the start-up flux and writes the kind and value into the
        // settings.
        w.SunGroup.SetItemIndex(1);
        EXPECT_EQ(w.SunLabel.GetCaption(), "Sun spots");
        EXPECT_NEAR(static_cast<double>(w.FLXSpin.GetValue()), static_cast<double>(engine::FluxToSpots(c.startupSfu)),
                    0.005);
        EXPECT_EQ(w.Settings.SolarKind, engine::SolarValueKind::SunSpots);
        EXPECT_EQ(w.Settings.SolarValue, w.FLXSpin.GetValue());

        // Switching back must give the start-up flux itself, within 0.005, rather than a
        // conversion of the spot value back to flux.
        w.SunGroup.SetItemIndex(0);
        EXPECT_EQ(w.SunLabel.GetCaption(), "Solar flux");
        EXPECT_NEAR(static_cast<double>(w.FLXSpin.GetValue()), static_cast<double>(c.startupSfu), 0.005)
            << "the start-up value, also after a failed download";
        EXPECT_EQ(w.Settings.SolarKind, engine::SolarValueKind::Flux);
    }
    // Anchors the conversion: 120 sfu gives 70.68 spots, the spot value the first case expects.
    EXPECT_NEAR(static_cast<double>(engine::FluxToSpots(120)), 70.68, 1e-9);
}

}  // namespace
}  // namespace skelda::app::testing
