/*
 * Tests TPrintPageFrame, which writes the header and footer texts of one printed page and returns
 * the height it reserves at the top. The fixture builds a recording canvas in metric mapping, a
 * print run for page 3 of 12, and a fake host that supplies the settings, the HTML switch and a
 * fixed clock, and logs the page-number event. Each test changes settings or run fields, then
 * calls PrintHeaderFooter. It turns the recorded TextOut calls into positions and strings. These
 * are compared with positions the fixture works out from text measured in the same fonts. The date
 * and time separators are fixed in the global format settings, so expected strings do not depend
 * on the locale, and the destructor restores them.
 */
#include "grid/data/print/TPrintPageFrame.h"

#include "grid/data/print/TPrintPageHost.h"
#include "grid/data/print/TPrintRun.h"
#include "grid/settings/TPrintSettings.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/testing/TRecordingCanvas.h"
#include "tests/grid/support/FakeGridLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <utility>

namespace skelda::grid {
namespace {

// The header and footer ask nothing of the grid's lines.
class FakePrintPageHost final : public TPrintPageHost, public testing::TFakeGridLines {
public:
    FakePrintPageHost() : TFakeGridLines(0, 0) {}

    const TPrintSettings& PrintSettings() const override { return Settings; }
    bool EnableHTML() const override { return Html; }
    TGridHtmlRoles PrintHtmlRoles() override { return {}; }
    // Records the page and page-in-band numbers of every call, so tests can check what the event
    // heard. It then lets OnPageNum rewrite the text; with no handler the frame's text stays as
    // built.
    void PrintGetPageNum(int PageNum, int PageColNum, std::string& Text) override
    {
        PageNumCalls.emplace_back(PageNum, PageColNum);
        if (OnPageNum)
            OnPageNum(Text);
    }
    // A fixed moment, so the date and time slots print the same text on every run.
    plat::TDateTime PrintNow() const override { return plat::EncodeDate(2026, 12, 13) + plat::EncodeTime(9, 5, 0, 0); }

    TPrintSettings Settings;
    // True by default, so titles with tags are drawn as mini HTML unless a test turns it off.
    bool Html = true;
    std::function<void(std::string&)> OnPageNum;
    std::vector<std::pair<int, int>> PageNumCalls;
};

// One TextOut call reduced to its origin and string; the defaulted equality lets whole vectors be
// compared in EXPECT_EQ.
struct TText {
    int X;
    int Y;
    std::string Text;
    friend bool operator==(const TText&, const TText&) = default;
};

// Lets gtest print a mismatching TText as (x,y,"text") in failure messages.
void PrintTo(const TText& T, std::ostream* Out)
{
    *Out << "(" << T.X << "," << T.Y << ",\"" << T.Text << "\")";
}

// Page 3 of 12 on a page 200 mm wide and 100 mm high, drawn for the printer.
class TPrintPageFrameTest : public ::testing::Test {
protected:
    // SavedFormat copies the global format settings in the initializer, before the body changes
    // the separators.
    TPrintPageFrameTest()
        : SavedFormat(plat::FormatSettings())
    {
        plat::FormatSettings().DateSeparator = '/';
        plat::FormatSettings().TimeSeparator = ':';
        // In this mapping a unit is 0.1 mm and y grows upward. So PageWidth 2000 is 200 mm, the
        // bottom of a 100 mm page is -1000, and header texts get negative y.
        Canvas.SetMapMode(plat::MM_LOMETRIC);
        Run.Canvas = &Canvas;
        Run.Mode = TPrintMode::DrawPrint;
        Run.KnownPages = 12;
        // PageIndex counts from zero, so index 2 prints as page 3.
        Run.PageIndex = 2;
        Run.Band = 1;
        Run.PageFrom = 1;
        Run.PageTo = 12;
        Run.PageWidth = 2000;
        Run.PageBottom = -1000;
        Run.Pad = 5;
        // "gh" takes in both an ascender and a descender. The heights are measured before the
        // margins are set because they depend only on the fonts and the run's font scale.
        Run.HeaderLineHeight = LineHeight(Host.Settings.HeaderFont());
        Run.FooterLineHeight = LineHeight(Host.Settings.FooterFont());
        Host.Settings.SetHeaderSize(100);
        Host.Settings.SetFooterSize(60);
        Host.Settings.SetLeftSize(150);
        Host.Settings.SetRightSize(80);
    }
    ~TPrintPageFrameTest() override { plat::FormatSettings() = SavedFormat; }

    int LineHeight(const plat::TFont& Font) { return Measure(Font, "gh").cy; }
    // Puts the given font on the canvas at the height MapFontHeight gives for the run's font
    // scale, measures, and then assigns the saved font back. This leaves the canvas font as the
    // test set it.
    plat::TSize Measure(const plat::TFont& Font, const std::string& Text)
    {
        plat::TFont Saved;
        Saved.SetPixelsPerInch(Canvas.Font().GetPixelsPerInch());
        Saved.Assign(Canvas.Font());
        Canvas.Font().Assign(Font);
        Canvas.Font().SetHeight(MapFontHeight(Font.GetSize(), Run.FontScale));
        const plat::TSize Size = Canvas.TextExtent(Text);
        Canvas.Font().Assign(Saved);
        return Size;
    }
    // Header texts start HeaderSize units below the top edge, e.g. a HeaderSize of 100 gives y =
    // -100.
    int HeaderY() const { return -Host.Settings.GetHeaderSize(); }
    // The top of the footer line sits above the page bottom by one footer line, the pad and the
    // footer size. With the fixture values and a line height L this is -1000 + L + 5 + 60 = L -
    // 935.
    int FooterY() const { return Run.PageBottom + Run.FooterLineHeight + Run.Pad + Host.Settings.GetFooterSize(); }
    int RightX(const plat::TFont& Font, const std::string& Text)
    {
        // Right-aligned text ends RightSize plus 20 units short of the right edge. A 300-unit text
        // gives 2000 - 300 - 80 - 20 = 1600.
        return Run.PageWidth - Measure(Font, Text).cx - Host.Settings.GetRightSize() - 20;
    }
    int CentreX(const plat::TFont& Font, const std::string& Text)
    {
        // Integer division truncates, e.g. a 301-unit text gives (2000 - 301) / 2 = 849.
        return (Run.PageWidth - Measure(Font, Text).cx) / 2;
    }

    std::vector<TText> Texts() const
    {
        // Captures the signed x, the signed y and the quoted text that the recording canvas writes
        // before the font details. Lines that do not match are skipped.
        static const std::regex Call(R"re(^TextOut\((-?\d+),(-?\d+),"(.*)"\) font)re");
        std::vector<TText> Found;
        for (const std::string& Line : Canvas.CallsOf("TextOut")) {
            std::smatch M;
            if (std::regex_search(Line, M, Call))
                Found.push_back({std::stoi(M[1]), std::stoi(M[2]), M[3]});
        }
        return Found;
    }
    // Calls that put something on the page; mapping switches are not drawing.
    std::vector<std::string> Drawing() const
    {
        std::vector<std::string> Found;
        for (const std::string& Line : Canvas.Calls())
            if (!Line.starts_with("SetMapMode"))
                Found.push_back(Line);
        return Found;
    }

    plat::TFormatSettings SavedFormat;
    // Members are built in declaration order, so Host and Run exist before Frame. Frame reads them
    // when called, because the tests change Run and the settings after it is built.
    plat::testing::TRecordingCanvas Canvas{800, 400};
    FakePrintPageHost Host;
    TPrintRun Run;
    TPrintPageFrame Frame{Host, Run};
};

// The band cases print the page within the band, a hyphen and the band number; offsets, separator
// and count do not appear. Outside bands, 3 + 10 gives 13 and 12 + 20 gives 32. A count of -1 or 1
// drops the separator and count, and so does an empty separator.
TEST_F(TPrintPageFrameTest, PageNumberTextFollowsCountOffsetsAndBands)
{
    struct TCase {
        const char* Name;
        int KnownPages;
        bool MultiBand;
        int PagesInBand;
        int Band;
        const char* Sep;
        int NumberOffset;
        int MaxOffset;
        const char* Expected;
    };
    const TCase Cases[] = {
        {"count known", 12, false, 0, 1, "/", 0, 0, "3/12"},
        {"offsets", 12, false, 0, 1, " of ", 10, 20, "13 of 32"},
        {"fast print knows no count", -1, false, 0, 1, "/", 10, 20, "13"},
        {"a single page", 1, false, 0, 1, "/", 0, 0, "3"},
        {"no separator", 12, false, 0, 1, "", 4, 0, "7"},
        {"first band", 12, true, 1, 1, "/", 10, 20, "2-1"},
        {"second band", 12, true, 0, 2, "/", 10, 20, "1-2"},
    };
    // Run and settings persist between cases, so every case sets each field the table varies.
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Run.KnownPages = C.KnownPages;
        Run.MultiBand = C.MultiBand;
        Run.PagesInBand = C.PagesInBand;
        Run.Band = C.Band;
        Host.Settings.SetPageNumSep(C.Sep);
        Host.Settings.SetPageNumberOffset(C.NumberOffset);
        Host.Settings.SetMaxPagesOffset(C.MaxOffset);
        EXPECT_EQ(C.Expected, Frame.GetPrintPageNumberText());
    }
}

// The event hears the page within its band when the print has several bands.
TEST_F(TPrintPageFrameTest, PageNumberEventReplacesTheText)
{
    // Wrapping the text in brackets shows that the printed text is whatever the event leaves in
    // it.
    Host.OnPageNum = [](std::string& Text) { Text = "[" + Text + "]"; };
    Host.Settings.SetPageNr(ppBottomCenter);
    Run.MultiBand = true;
    Run.PageIndex = 7;
    Run.PagesInBand = 2;
    Run.Band = 3;

    Frame.PrintHeaderFooter();

    // With no prefix or suffix the page number slot prints with two leading spaces and one
    // trailing, as "  3/12 " in the slot test.
    const std::string Slot = "  [3-3] ";
    EXPECT_EQ((std::vector<TText>{{CentreX(Host.Settings.FooterFont(), Slot), FooterY(), Slot}}), Texts());
    // A single call heard page 3 of band 3, not the zero-based index 7 plus one.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{3, 3}}), Host.PageNumCalls);
}

TEST_F(TPrintPageFrameTest, SlotsJoinTheirPartsWithSpaces)
{
    const plat::TFont& Head = Host.Settings.HeaderFont();
    const plat::TFont& Foot = Host.Settings.FooterFont();
    // Equals the left margin set for each case, so left-aligned texts start at x = 150.
    const int Left = 150;
    struct TCase {
        const char* Name;
        std::function<void(TPrintSettings&)> Setup;
        std::function<TText()> Expected;
    };
    const TCase Cases[] = {
        {"page number alone at the bottom right", [](TPrintSettings& S) { S.SetPageNr(ppBottomRight); },
         [&] { return TText{RightX(Foot, "  3/12 "), FooterY(), "  3/12 "}; }},
        {"the date goes in front of the time on the left",
         [](TPrintSettings& S) {
             S.SetTime(ppTopLeft);
             S.SetDate(ppTopLeft);
         },
         [&] { return TText{Left, HeaderY(), "13/12/2026 09:05 "}; }},
        {"the date follows the time elsewhere",
         [](TPrintSettings& S) {
             S.SetTime(ppTopRight);
             S.SetDate(ppTopRight);
             S.SetDateFormat("yyyy-mm-dd");
         },
         [&] { return TText{RightX(Head, " 09:05 2026-12-13"), HeaderY(), " 09:05 2026-12-13"}; }},
        {"prefix and suffix",
         [](TPrintSettings& S) {
             S.SetPageNr(ppBottomLeft);
             S.SetPagePrefix("Page");
             S.SetPageSuffix("of the report");
         },
         [&] { return TText{Left, FooterY(), "Page 3/12 of the report "}; }},
        {"a title text before the page number on the left",
         [](TPrintSettings& S) {
             S.SetPageNr(ppTopLeft);
             S.SetTitle(ppTopLeft);
             S.SetTitleText("Log");
         },
         [&] { return TText{Left, HeaderY(), "Log  3/12  "}; }},
        {"a title line joins with a single space",
         [](TPrintSettings& S) {
             S.SetPageNr(ppTopCenter);
             S.SetTitle(ppTopCenter);
             S.TitleLines().Add("Log");
         },
         [&] { return TText{CentreX(Head, "  3/12  Log"), HeaderY(), "  3/12  Log"}; }},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Assigning default settings undoes what the previous case set. The margins are then set
        // again, so the expected positions keep the same geometry.
        Host.Settings.Assign(TPrintSettings());
        Host.Settings.SetHeaderSize(100);
        Host.Settings.SetFooterSize(60);
        Host.Settings.SetLeftSize(Left);
        Host.Settings.SetRightSize(80);
        C.Setup(Host.Settings);
        // Clears the log so each case compares only its own TextOut calls.
        Canvas.ClearCalls();

        Frame.PrintHeaderFooter();

        EXPECT_EQ(std::vector<TText>{C.Expected()}, Texts());
    }
}

TEST_F(TPrintPageFrameTest, TitleLinesAtTheTopGoBelowTheHeaderLine)
{
    Host.Settings.SetTitle(ppTopCenter);
    Host.Settings.TitleLines().SetText("Station log\nBand 20 m\nQRP");

    Frame.PrintHeaderFooter();

    const plat::TFont& Head = Host.Settings.HeaderFont();
    const int Line = LineHeight(Head);
    // Each further title line goes one header line height lower, which is a smaller y in this
    // mapping.
    EXPECT_EQ((std::vector<TText>{{CentreX(Head, "Station log"), HeaderY(), "Station log"},
                                  {CentreX(Head, "Band 20 m"), HeaderY() - Line, "Band 20 m"},
                                  {CentreX(Head, "QRP"), HeaderY() - 2 * Line, "QRP"}}),
              Texts());
}

// Below the footer line the further lines would leave the page; the footer line rises by them
// and the last line sits where a footer line of its own would.
TEST_F(TPrintPageFrameTest, TitleLinesAtTheBottomStayOnThePage)
{
    // A zero footer size puts the footer line as low as the page allows, the case where further
    // lines could fall off.
    Host.Settings.SetFooterSize(0);
    Host.Settings.SetTitle(ppBottomLeft);
    Host.Settings.SetPageNr(ppBottomLeft);
    Host.Settings.TitleLines().SetText("Station log\nBand 20 m\nQRP");

    Frame.PrintHeaderFooter();

    const int Line = LineHeight(Host.Settings.FooterFont());
    // The page number joins the first title line, the one that rose by two lines.
    EXPECT_EQ((std::vector<TText>{{150, FooterY() + 2 * Line, "Station log  3/12  "},
                                  {150, FooterY() + Line, "Band 20 m"},
                                  {150, FooterY(), "QRP"}}),
              Texts());
    // The lowest line's bottom edge, one line below its top, stays on or above the page bottom.
    EXPECT_GE(FooterY() - Line, Run.PageBottom);
}

// TitleText is the title; lines left in TitleLines are not printed under it.
TEST_F(TPrintPageFrameTest, TitleTextLeavesTitleLinesAlone)
{
    Host.Settings.SetTitle(ppTopLeft);
    Host.Settings.SetTitleText("Contest");
    Host.Settings.TitleLines().SetText("Station log\nBand 20 m");

    Frame.PrintHeaderFooter();

    // The title text still gets the slot's trailing space.
    EXPECT_EQ((std::vector<TText>{{150, HeaderY(), "Contest "}}), Texts());
}

TEST_F(TPrintPageFrameTest, TextsScaleWithTheFitAndLeaveTheCanvasAsItWas)
{
    Host.Settings.SetPageNr(ppTopLeft);
    // At a fit of 0.5, a 10-point font is drawn at height -17 instead of -35, by MapFontHeight.
    Run.FitScale = 0.5;
    Canvas.Font().SetHeight(-77);
    Canvas.Brush().SetColor(plat::clRed);

    Frame.PrintHeaderFooter();

    const std::vector<std::string> Calls = Canvas.CallsOf("TextOut");
    ASSERT_EQ(1u, Calls.size());
    const std::string Height = "height=" + std::to_string(MapFontHeight(Host.Settings.HeaderFont().GetSize(), 0.5));
    EXPECT_NE(std::string::npos, Calls[0].find(Height)) << Calls[0];
    // The scale, the font height, the brush and the mapping all read as they were before the call.
    EXPECT_EQ(1.0, Run.FontScale);
    EXPECT_EQ(-77, Canvas.Font().GetHeight());
    EXPECT_EQ(plat::bsSolid, Canvas.Brush().GetStyle());
    EXPECT_EQ(plat::clRed, Canvas.Brush().GetColor());
    EXPECT_EQ(plat::MM_LOMETRIC, Canvas.GetMapMode());
}

TEST_F(TPrintPageFrameTest, NothingIsDrawnWhileCountingOrOutsideTheRange)
{
    Host.Settings.SetPageNr(ppBottomRight);
    Host.Settings.SetDate(ppTopLeft);
    Host.Settings.SetTitle(ppTopCenter);
    Host.Settings.TitleLines().SetText("Station log\nBand 20 m");
    // Two counting modes on page 3, and drawing on page 13 (index 12), which lies past PageTo 12.
    const std::pair<TPrintMode, int> Cases[] = {
        {TPrintMode::CountPrint, 2}, {TPrintMode::CountPreview, 2}, {TPrintMode::DrawPrint, 12}};
    for (const auto& [Mode, PageIndex] : Cases) {
        SCOPED_TRACE(PageIndex);
        Run.Mode = Mode;
        Run.PageIndex = PageIndex;
        Canvas.ClearCalls();

        // Nothing is drawn, the page-number event is not raised, and no height is reserved.
        EXPECT_EQ(0, Frame.PrintHeaderFooter());

        EXPECT_EQ(std::vector<std::string>{}, Canvas.Calls());
        EXPECT_TRUE(Host.PageNumCalls.empty());
    }
}

// The room is the same whether the page is drawn or only counted, and on canvases of any
// resolution (the preview counts on one and draws on another), so every pass breaks pages alike.
TEST_F(TPrintPageFrameTest, MiniHtmlTitleAtTheTopReservesItsHeightOnEveryPage)
{
    Host.Settings.SetTitle(ppTopLeft);
    Host.Settings.TitleLines().SetText("<b>Station</b>\n log");
    const int Line = LineHeight(Host.Settings.HeaderFont());

    const int Drawn = Frame.PrintHeaderFooter();
    EXPECT_FALSE(Drawing().empty());
    EXPECT_EQ(plat::MM_LOMETRIC, Canvas.GetMapMode());
    // The reserved height is about one header line plus the pad, within a quarter line.
    EXPECT_NEAR(Line + Run.Pad, Drawn, Line / 4);

    Canvas.ClearCalls();
    // Page 21 is past the range, so nothing is drawn, yet the same height is reserved.
    Run.PageIndex = 20;
    EXPECT_EQ(Drawn, Frame.PrintHeaderFooter());
    EXPECT_TRUE(Drawing().empty());

    Run.Mode = TPrintMode::CountPreview;
    // Counting preview passes on canvases from 50 to 600 dpi must reserve exactly the height the
    // drawing pass reserved, drawing nothing.
    for (int Dpi : {50, 71, 96, 600}) {
        SCOPED_TRACE(Dpi);
        plat::testing::TRecordingCanvas Other(100, 100, Dpi);
        Other.SetMapMode(plat::MM_LOMETRIC);
        Other.ClearCalls();
        Run.Canvas = &Other;
        // A new frame for each canvas, since Run.Canvas now points at the other one.
        TPrintPageFrame Pass(Host, Run);
        EXPECT_EQ(Drawn, Pass.PrintHeaderFooter());
        EXPECT_EQ(std::vector<std::string>{}, Other.Calls());
    }
}

TEST_F(TPrintPageFrameTest, MiniHtmlNeedsHtmlEnabled)
{
    Host.Html = false;
    Host.Settings.SetTitle(ppTopLeft);
    Host.Settings.TitleLines().SetText("<b>Station</b>");

    // With HTML off the title is printed as plain text, tags included, and reserves no height.
    EXPECT_EQ(0, Frame.PrintHeaderFooter());

    EXPECT_EQ((std::vector<TText>{{150, HeaderY(), "<b>Station</b>"}}), Texts());
}

TEST(JoinWithSpaceTest, SkipsTheSpaceNextToAnEmptySide)
{
    EXPECT_EQ("a b", JoinWithSpace("a", "b"));
    EXPECT_EQ("b", JoinWithSpace("", "b"));
    EXPECT_EQ("a", JoinWithSpace("a", ""));
    EXPECT_EQ("", JoinWithSpace("", ""));
}

}  // namespace
}  // namespace skelda::grid
