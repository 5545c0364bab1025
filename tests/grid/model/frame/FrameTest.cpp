/*
 * Tests the grid frame's painting and message helpers against TFakeFrameHost, a host with no
 * window. The tests set the host's fields and read its bitmap back pixel by pixel. Each helper is
 * built once on the host and then asked to draw or answer, so a test can change host fields
 * between calls without rebuilding the helper. The balloon text cuts are checked directly through
 * BalloonPlainText and CutBalloonText. Some tests save the finished bitmap as a named artifact,
 * and a failed save fails the test.
 */
#include "FakeFrameHost.h"

#include "grid/model/frame/BalloonText.h"
#include "grid/model/frame/TGridFrame.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/core/Notifications.h"
#include "platform/core/Utf8.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace skelda::grid {
namespace {

using testing::TFakeFrameHost;

// The rich-cell tests all draw into shown row 1, which is the row of the selection and of the
// current cell they set up.
const TShownRow Row1{1};

// Wraps the save in EXPECT_TRUE so that an artifact that cannot be written fails the test instead
// of passing unnoticed.
void SaveArtifact(const plat::TBitmap& Bitmap, const std::string& Name)
{
    EXPECT_TRUE(Bitmap.Image().save(QString::fromStdString(plat::testing::ArtifactPath(Name))));
}

// ---- The coloured border --------------------------------------------------------------------

TEST(FrameBorder, ShowsForTheSoftAndModernLooksOnly)
{
    // One case per look: only glStandard, glClassic and glCustom are expected to draw no coloured
    // border.
    const struct {
        TGridLook Look;
        bool Shows;
    } Cases[] = {{glStandard, false}, {glSoft, true},   {glClassic, false}, {glZOR, true},         {glXP, true},
                 {glListView, true},  {glVista, true},  {glWin7, true},     {glOffice2007, true}, {glCustom, false}};
    for (const auto& Case : Cases) {
        TFakeFrameHost Host(60, 40);
        // Every field except the look stays fixed and matches the first row of the next test, so
        // the look alone decides whether red appears.
        Host.Border = {Case.Look, false, true, plat::clRed, true, true};
        TFrameBorder(Host).DrawNCBorder(Host.Bitmap.Canvas());
        // (1, 1) and (58, 38) sit on the inner ring, one pixel in from two opposite corners of the
        // 60 x 40 bitmap, where the border lands while FitCellsInGrid is on.
        EXPECT_EQ(Host.Pixel(1, 1) == plat::clRed, Case.Shows) << int(Case.Look);
        EXPECT_EQ(Host.Pixel(58, 38) == plat::clRed, Case.Shows) << int(Case.Look);
        // The centre must stay white: the border paints only the frame and never fills the client
        // area.
        EXPECT_EQ(Host.Pixel(30, 20), plat::clWhite) << int(Case.Look);
    }
}

// Each look starts from the drawing case of the first test and changes one field, so each row
// shows that a single setting is enough to suppress the border.
TEST(FrameBorder, NoneWhenFlatWithoutStyleOrWithoutColour)
{
    const TFrameBorderLook Looks[] = {{glOffice2007, true, true, plat::clRed, true, true},
                                      {glOffice2007, false, false, plat::clRed, true, true},
                                      {glOffice2007, false, true, plat::clNone, true, true},
                                      {glOffice2007, false, true, plat::clRed, false, false}};
    for (const TFrameBorderLook& Look : Looks) {
        TFakeFrameHost Host(60, 40);
        Host.Border = Look;
        TFrameBorder(Host).DrawNCBorder(Host.Bitmap.Canvas());
        EXPECT_EQ(Host.Pixel(1, 1), plat::clWhite);
        EXPECT_EQ(Host.Pixel(0, 0), plat::clWhite);
    }
}

// With FitCellsInGrid on, the border moves one pixel inward and the parent's colour fills the
// outermost ring; with it off, the border takes the outermost ring itself.
TEST(FrameBorder, FitCellsInGridLeavesTheOuterPixelToTheParent)
{
    TFakeFrameHost Host(60, 40);
    Host.Border = {glOffice2007, false, true, plat::clRed, true, true};
    // Blue is used so that the outer ring can be told apart from both the red border and the white
    // clear colour.
    Host.ParentColor = plat::clBlue;
    TFrameBorder(Host).DrawNCBorder(Host.Bitmap.Canvas());
    // Four corners and two edge midpoints of the outer ring must all take the parent colour.
    for (const plat::TPoint P : {plat::TPoint{0, 0}, {59, 0}, {59, 39}, {0, 39}, {30, 0}, {0, 20}})
        EXPECT_EQ(Host.Pixel(P.X, P.Y), plat::clBlue) << P.X << "," << P.Y;
    for (const plat::TPoint P : {plat::TPoint{1, 1}, {58, 1}, {58, 38}, {1, 38}, {30, 1}, {1, 20}})
        EXPECT_EQ(Host.Pixel(P.X, P.Y), plat::clRed) << P.X << "," << P.Y;
    SaveArtifact(Host.Bitmap, "grid-frame-border.png");

    // Clears the same host and draws again, so only the FitCellsInGrid change separates the two
    // halves of the test.
    Host.Clear(plat::clWhite);
    Host.Border.FitCellsInGrid = false;
    TFrameBorder(Host).DrawNCBorder(Host.Bitmap.Canvas());
    EXPECT_EQ(Host.Pixel(0, 0), plat::clRed);
    EXPECT_EQ(Host.Pixel(59, 39), plat::clRed);
    EXPECT_EQ(Host.Pixel(1, 1), plat::clWhite);
}

// ---- The background outside the cells -------------------------------------------------------

// A 10 x 10 tile, green with a red top-left pixel that shows where each tile starts.
void SetTile(TBackGround& Back)
{
    // The red pixel marks tile origins, so the tests can check where tiling starts and that each
    // tile repeats every 10 pixels.
    plat::TBitmap Tile;
    Tile.SetSize(10, 10);
    Tile.Canvas().Brush().SetColor(plat::clLime);
    Tile.Canvas().FillRect(plat::Rect(0, 0, 10, 10));
    Tile.Canvas().SetPixels(0, 0, plat::clRed);
    Back.SetBitmap(Tile);
}

// Shares one 200 x 150 host and one TOutsideBackground. Tests change Host fields such as Back, the
// footer heights and the line sizes before they paint.
class OutsideBackground : public ::testing::Test {
protected:
    // Three columns of 40 and three rows of 20 in a 200 x 150 client: the cells end at 120 x 60.
    TFakeFrameHost Host{200, 150};
    TOutsideBackground Background{Host};
};

// Both bands get tiled. The tiles start at the first normal cell, so the strips beside the fixed
// row and column stay white.
TEST_F(OutsideBackground, TilesRightOfTheLastColumnAndBelowTheLastRow)
{
    SetTile(Host.Back);
    Background.PaintBackgroundOutsideCells(Host.Bitmap.Canvas());
    SaveArtifact(Host.Bitmap, "grid-frame-background-tiles.png");
    // (150, 30) lies right of the last column at x 120, and (50, 100) lies below the last row at y
    // 60.
    EXPECT_NE(Host.Pixel(150, 30), plat::clWhite);
    EXPECT_NE(Host.Pixel(50, 100), plat::clWhite);
    // Tiles for the normal cells leave the bands beside the fixed row and column.
    EXPECT_EQ(Host.Pixel(150, 10), plat::clWhite);
    EXPECT_EQ(Host.Pixel(10, 100), plat::clWhite);
    // The cells and the grid line after the last column stay.
    EXPECT_EQ(Host.Pixel(60, 30), plat::clWhite);
    // x 120 is the grid line just after the third column, so painting must start to its right.
    EXPECT_EQ(Host.Pixel(120, 30), plat::clWhite);
    // Tiles start one pixel left of and above the first normal cell's corner (40, 20).
    EXPECT_EQ(Host.Pixel(129, 79), plat::clRed);
    EXPECT_EQ(Host.Pixel(130, 80), plat::clLime);
}

TEST_F(OutsideBackground, NotUnderTheSearchFooterOrTheFloatingFooter)
{
    SetTile(Host.Back);
    // 32 + 20 = 52 pixels are reserved at the bottom, so the painted area ends at 150 - 52 = 98,
    // and row 97 is the last one tiled.
    Host.SearchFooterPx = 32;
    Host.FooterHeightPx = 20;
    Background.PaintBackgroundOutsideCells(Host.Bitmap.Canvas());
    EXPECT_NE(Host.Pixel(50, 97), plat::clWhite);
    EXPECT_EQ(Host.Pixel(50, 98), plat::clWhite);
    EXPECT_EQ(Host.Pixel(150, 140), plat::clWhite);
}

TEST_F(OutsideBackground, NothingWhenTheCellsFillTheClientOrTilesAreForTheFixedCells)
{
    SetTile(Host.Back);
    // With bcFixed the tiles belong to the fixed cells, so nothing is painted outside the normal
    // cells.
    Host.Back.SetCells(bcFixed);
    Background.PaintBackgroundOutsideCells(Host.Bitmap.Canvas());
    EXPECT_EQ(Host.Pixel(150, 30), plat::clWhite);

    Host.Back.SetCells(bcNormal);
    // Three columns of 70 and three rows of 50 cover 210 x 150, which fills the 200 x 150 client
    // and leaves no outside area.
    Host.ColWidthPx = 70;
    Host.RowHeightPx = 50;
    Background.PaintBackgroundOutsideCells(Host.Bitmap.Canvas());
    EXPECT_EQ(Host.Pixel(199, 149), plat::clWhite);
}

// Three cases: a single picture at a fixed position, a vertical gradient, and a horizontal
// gradient with no end colour.
TEST_F(OutsideBackground, FixedPictureAndGradient)
{
    SetTile(Host.Back);
    Host.Back.SetDisplay(bdFixed);
    // The picture is placed at (130, 5) in client pixels. Only one copy is drawn, so (145, 10),
    // past its 10-pixel width, stays white.
    Host.Back.SetLeft(130);
    Host.Back.SetTop(5);
    Background.PaintBackgroundOutsideCells(Host.Bitmap.Canvas());
    SaveArtifact(Host.Bitmap, "grid-frame-background-fixed.png");
    EXPECT_EQ(Host.Pixel(130, 5), plat::clRed);
    EXPECT_EQ(Host.Pixel(135, 10), plat::clLime);
    // Nothing appears below the cells either, because a fixed picture is not tiled.
    EXPECT_EQ(Host.Pixel(145, 10), plat::clWhite);
    EXPECT_EQ(Host.Pixel(10, 100), plat::clWhite);

    // Fresh hosts keep the gradient cases apart from the tile set on Host above.
    TFakeFrameHost Gradient(200, 150);
    Gradient.Back.SetDisplay(bdGradientVert);
    Gradient.Back.SetColor(plat::clWhite);
    Gradient.Back.SetColorTo(plat::clNavy);
    TOutsideBackground(Gradient).PaintBackgroundOutsideCells(Gradient.Bitmap.Canvas());
    SaveArtifact(Gradient.Bitmap, "grid-frame-background-gradient.png");
    // Two points in the band below the rows, at different heights, must differ in colour for a
    // vertical gradient.
    EXPECT_NE(Gradient.Pixel(10, 70), Gradient.Pixel(10, 145));
    EXPECT_EQ(Gradient.Pixel(60, 30), plat::clWhite);

    TFakeFrameHost NoColorTo(200, 150);
    NoColorTo.Back.SetDisplay(bdGradientHorz);
    NoColorTo.Back.SetColor(plat::clRed);
    // With clNone as the end colour the gradient is skipped entirely, so even the band beside the
    // cells stays white.
    NoColorTo.Back.SetColorTo(plat::clNone);
    TOutsideBackground(NoColorTo).PaintBackgroundOutsideCells(NoColorTo.Bitmap.Canvas());
    EXPECT_EQ(NoColorTo.Pixel(150, 10), plat::clWhite);
}

// ---- Sizing lines ---------------------------------------------------------------------------

TEST(SizingLines, ALineDrawnTwiceLeavesNothing)
{
    // The left half is filled teal so that each line crosses both a teal and a white area, and the
    // undo has to restore two colours.
    TFakeFrameHost Host(120, 80);
    Host.Bitmap.Canvas().Brush().SetColor(plat::clTeal);
    Host.Bitmap.Canvas().FillRect(plat::Rect(0, 0, 60, 80));
    const QImage Before = Host.Bitmap.Image().copy();
    // The same TSizingLines object draws the column line and then the row line, so no state
    // carried over from the first pair may spoil the second.
    TSizingLines Lines(Host);
    for (const bool Column : {true, false}) {
        // Drawing once must change the image; drawing the same line again must bring back the
        // exact image saved before.
        Column ? Lines.DrawColSizingLine(30) : Lines.DrawRowSizingLine(40);
        EXPECT_NE(Host.Bitmap.Image(), Before) << Column;
        Column ? Lines.DrawColSizingLine(30) : Lines.DrawRowSizingLine(40);
        EXPECT_EQ(Host.Bitmap.Image(), Before) << Column;
    }
    // After the reversible drawing the canvas pen must be back in copy mode, so that later
    // ordinary drawing is unaffected.
    EXPECT_EQ(Host.Bitmap.Canvas().Pen().GetMode(), plat::pmCopy);
}

// ---- Balloon texts --------------------------------------------------------------------------

TEST(BalloonText, PlainTextOfEveryKindCutByCharacters)
{
    // 3000 characters is above the 2048-character cut, so the text is shortened to 2045 characters
    // plus "...".
    const std::string Long(3000, 'a');
    std::string Wide;
    // Each pass appends two bytes but one character. A cut made by bytes would land mid-character
    // and differ from the character cut expected below.
    for (int I = 0; I < 3000; ++I)
        Wide += "\xC3\xA9";
    // Cases include a text of exactly 2048 characters, kept whole; tabs and line breaks folded to
    // single spaces and trimmed; HTML tags and RTF markup removed; packed wide text converted to
    // UTF-8; and an invalid byte replaced.
    const struct {
        std::string Cell;
        std::string Shown;
    } Cases[] = {
        {Long, std::string(2045, 'a') + "..."},
        {std::string(2048, 'b'), std::string(2048, 'b')},
        {Wide, plat::Utf8Copy(Wide, 1, 2045) + "..."},
        {"\t\r\n\tone\ttwo", "one two"},
        {"<B>bold</B> text", "bold text"},
        {"{\\rtf1 \\b rich\\b0  text}", "rich text"},
        {PackWideText(u"w\u00e9de"), "w\xC3\xA9" "de"},
        {"bad \xFF byte", "bad \xEF\xBF\xBD byte"},
    };
    for (const auto& Case : Cases) {
        // Every result must also be valid UTF-8, which is what a cut made by bytes or an invalid
        // input byte would break.
        const std::string Shown = BalloonPlainText(Case.Cell, true);
        EXPECT_EQ(Shown, Case.Shown);
        EXPECT_TRUE(plat::IsValidUtf8(Shown));
    }
    // The multi-byte text is cut to 2048 characters, its byte length being larger.
    EXPECT_EQ(plat::Utf8Length(BalloonPlainText(Wide, true)), 2048);
    // The title limit keeps 100 characters: 150 becomes 97 plus "..." and exactly 100 stays
    // untouched.
    EXPECT_EQ(CutBalloonText(std::string(150, 't'), BalloonTitleLimit), std::string(97, 't') + "...");
    EXPECT_EQ(CutBalloonText(std::string(100, 't'), BalloonTitleLimit), std::string(100, 't'));
}

class Notifications : public ::testing::Test {
protected:
    // Sends the grid a tooltip display-info request as WM_NOTIFY, with the LPARAM pointing at
    // Info's header, and returns whether the handler claimed the message.
    bool RequestBalloon()
    {
        Info.Hdr.Code = plat::TTN_GETDISPINFO;
        // The handler reads the notification through the LPARAM, so Info must outlive the call; it
        // is a fixture member for that reason.
        plat::TMessage Message{plat::WM_NOTIFY, 0, reinterpret_cast<plat::LPARAM>(&Info.Hdr)};
        return Handler.WMNotify(Message);
    }

    TFakeFrameHost Host{100, 100};
    TGridNotifications Handler{Host};
    plat::TNMTTDispInfo Info;
};

TEST_F(Notifications, BalloonOfTheCellUnderTheMouse)
{
    Host.MouseCell = {2, 1};
    Host.Text = "<I>tip</I>";
    ASSERT_TRUE(RequestBalloon());
    // The cell's HTML tags are stripped, and the remaining fields show the defaults the handler
    // fills in when no OnBalloon handler is set.
    EXPECT_STREQ(Info.Text, "tip");
    EXPECT_STREQ(Info.Title, " ");
    EXPECT_EQ(Info.Icon, plat::TTI_INFO);
    EXPECT_EQ(Info.MaxWidthPx, 300);
    EXPECT_EQ(Info.TextColor, plat::clRed);
    EXPECT_EQ(Info.BackgroundColor, plat::clNone);
    // The host records which cell the balloon was for: the mouse cell (2, 1).
    EXPECT_EQ(Host.LastBalloonPos, (plat::TPoint{2, 1}));

    // The owner's title and text are held to the cuts too.
    Host.OnBalloon = [](int ACol, int ARow, TCellBalloon& Balloon) {
        // The title gets 120 'T's plus the column and row digits. It is over the 100-character
        // title limit, so the digits are cut off along with the tail.
        Balloon.Title = std::string(120, 'T') + std::to_string(ACol) + std::to_string(ARow);
        Balloon.Text = std::string(2100, 'x');
        Balloon.Icon = plat::TTI_WARNING;
    };
    ASSERT_TRUE(RequestBalloon());
    // Text and title supplied by the owner pass through the same cuts as cell text: 2100 becomes
    // 2045 plus "..." and the title becomes 97 plus "...".
    EXPECT_EQ(std::string(Info.Title), std::string(97, 'T') + "...");
    EXPECT_EQ(std::string(Info.Text), std::string(2045, 'x') + "...");
    EXPECT_EQ(Info.Icon, plat::TTI_WARNING);

    // With balloons switched off the handler must decline the request.
    Host.Balloons = false;
    EXPECT_FALSE(RequestBalloon());
}

// When the OnBalloon handler marks the grid freed, the handler returns true straight away without
// touching the message result, the info record or the host.
TEST_F(Notifications, AnOwnerThatFreesTheGridInOnCellBalloonLeavesTheAnswerUntouched)
{
    Host.MouseCell = {2, 1};
    Host.Text = "tip";
    Host.OnBalloon = [this](int, int, TCellBalloon& Balloon) {
        Balloon.Text = "gone";
        Host.GridFreed = true;
    };
    Info.Hdr.Code = plat::TTN_GETDISPINFO;
    plat::TMessage Message{plat::WM_NOTIFY, 0, reinterpret_cast<plat::LPARAM>(&Info.Hdr)};
    // A marker result shows whether the handler wrote to Message.Result after the grid was freed.
    Message.Result = 7;
    EXPECT_TRUE(Handler.WMNotify(Message)) << "the freed grid's own handling must not run";
    EXPECT_EQ(Message.Result, 7);
    // "gone" must never reach Info.Text; the record's text pointer stays null.
    EXPECT_EQ(Info.Text, nullptr);
    // (-1, -1) means no balloon position was recorded for the freed grid.
    EXPECT_EQ(Host.LastBalloonPos, (plat::TPoint{-1, -1}));
}

TEST_F(Notifications, DatePickerChangeTellsTheCurrentCell)
{
    Host.Current = {2, 1};
    // Month 0 and month 13 are out of range and are expected to report a value of 0. The valid
    // case gives 15 March 2024 plus half a day for 12:00.
    const struct {
        plat::TSystemTime Time;
        plat::TDateTime Value;
    } Cases[] = {{{2024, 3, 0, 15, 12, 0, 0, 0}, plat::EncodeDate(2024, 3, 15) + 0.5},
                 {{2024, 0, 0, 15, 12, 0, 0, 0}, 0},
                 {{2024, 13, 0, 15, 0, 0, 0, 0}, 0}};
    for (const auto& Case : Cases) {
        plat::TNMDateTimeChange Change;
        Change.Hdr.Code = plat::DTN_DATETIMECHANGE;
        Change.Time = Case.Time;
        plat::TMessage Message{plat::WM_NOTIFY, 0, reinterpret_cast<plat::LPARAM>(&Change.Hdr)};
        // The date change is passed on to the owner without the message being claimed, so WMNotify
        // returns false.
        EXPECT_FALSE(Handler.WMNotify(Message));
        ASSERT_FALSE(Host.DateChanges.empty());
        EXPECT_EQ(Host.DateChanges.back().first, (plat::TPoint{2, 1}));
        EXPECT_DOUBLE_EQ(Host.DateChanges.back().second, Case.Value);
    }
    // Beside a hidden column the owner hears of the real column the current cell shows.
    Host.HideCol(1);
    // After column 1 is hidden, shown column 1 displays real column 2. The change must be reported
    // for the real column.
    Host.Current = {1, 1};
    plat::TNMDateTimeChange Change;
    Change.Hdr.Code = plat::DTN_DATETIMECHANGE;
    plat::TMessage Message{plat::WM_NOTIFY, 0, reinterpret_cast<plat::LPARAM>(&Change.Hdr)};
    (void)Handler.WMNotify(Message);
    // DateChanges is only appended to, so back() is the report for the notification just sent.
    EXPECT_EQ(Host.DateChanges.back().first, (plat::TPoint{2, 1}));
}

// ---- Rich-text cells ------------------------------------------------------------------------

int CountPixels(TFakeFrameHost& Host, plat::TColor Colour)
{
    // Counts exact matches of one colour, which lets the tests check whether any text was drawn in
    // red or any background stayed white.
    int Count = 0;
    for (int Y = 0; Y < Host.Bitmap.GetHeight(); ++Y)
        for (int X = 0; X < Host.Bitmap.GetWidth(); ++X)
            Count += Host.Pixel(X, Y) == Colour;
    return Count;
}

TEST(RichCells, SelectedCellsShowTheSelectionTextColourUnlessKept)
{
    // The cell's RTF text comes from Host.Text. It is bold W's so that enough pixels are drawn to
    // detect colour reliably.
    TFakeFrameHost Host(120, 40);
    Host.Text = "{\\rtf1 \\b WWW}";
    Host.SelectedTextColor = plat::clRed;
    // The selection covers columns 0 to 2 and rows 0 to 1. The current cell (2, 1) lies inside it,
    // and column 3 lies outside.
    Host.Sel = {0, 0, 2, 1};
    Host.Current = {2, 1};
    Host.Bitmap.Canvas().Font().SetColor(plat::clBlack);
    TRichCellDrawing Cells(Host);
    // Red is expected only for selected cells that are neither kept in RTF colours nor the focused
    // current cell. The current cell turns red once focus is lost.
    const struct {
        int Col;
        bool Keep;
        bool Focused;
        bool Red;
    } Cases[] = {{0, false, true, true},  {0, true, true, false},   {2, false, true, false},
                 {2, false, false, true}, {3, false, true, false}};
    for (const auto& Case : Cases) {
        Host.Clear(plat::clWhite);
        Host.RTFKeep = Case.Keep;
        Host.Focused = Case.Focused;
        // Each case draws into the whole 120 x 40 bitmap after clearing it, so the red count
        // reflects only this cell.
        Cells.DrawRichCell(TShownCol(Case.Col), Row1, plat::Rect(0, 0, 120, 40), Host.Bitmap.Canvas());
        EXPECT_EQ(CountPixels(Host, plat::clRed) > 0, Case.Red) << Case.Col << Case.Keep << Case.Focused;
        EXPECT_GT(CountPixels(Host, plat::clWhite), 0);
    }
    // The canvas font colour set before the loop must come back unchanged after the rich drawing.
    EXPECT_EQ(Host.Bitmap.Canvas().Font().GetColor(), plat::clBlack);
}

TEST(RichCells, InsetByXYOffsetAndNothingAtDesignTime)
{
    // Two checks on the same host: the text must start after the XY offset, and nothing at all may
    // be drawn at design time.
    TFakeFrameHost Host(120, 40);
    Host.Text = "{\\rtf1 WWW}";
    // An offset of 20 across means the 20 leftmost columns, at every height, must stay white.
    Host.Offset = {20, 6};
    TRichCellDrawing Cells(Host);
    Cells.DrawRichCell(TShownCol(3), Row1, plat::Rect(0, 0, 120, 40), Host.Bitmap.Canvas());
    const int Ink = CountPixels(Host, plat::clWhite);
    // Fewer white pixels than the whole area proves that some text was drawn, so the blank-strip
    // check is not passing vacuously.
    ASSERT_LT(Ink, 120 * 40);
    for (int Y = 0; Y < 40; ++Y)
        for (int X = 0; X < 20; ++X)
            ASSERT_EQ(Host.Pixel(X, Y), plat::clWhite) << X << "," << Y;

    Host.Clear(plat::clWhite);
    // At design time the rich cell draws nothing, so all 4800 pixels stay white.
    Host.Designing = true;
    Cells.DrawRichCell(TShownCol(3), Row1, plat::Rect(0, 0, 120, 40), Host.Bitmap.Canvas());
    EXPECT_EQ(CountPixels(Host, plat::clWhite), 120 * 40);
}

// ---- The design-time panel ------------------------------------------------------------------

class DesignPanel : public ::testing::Test {
protected:
    // The panel is placed with the host in design mode. Line is the height of one of the panel's
    // four rows, after a 10-pixel allowance.
    DesignPanel()
    {
        Host.Designing = true;
        Panel = Helper.PanelRect(Host.Bitmap.Canvas());
        // Example: a panel 90 high gives Line = (90 - 10) / 4 = 20. The checkboxes then start at
        // Top + Line + 2 and Top + 2 * Line + 2.
        Line = (Panel.Height() - 10) / 4;
    }

    // Declared before the host and helper, so that the menu environment exists before they are
    // built.
    plat::testing::UiTestEnvironment Env;
    TFakeFrameHost Host{320, 200};
    TDesignHelper Helper{Host};
    plat::TRect Panel;
    int Line = 0;
};

// The panel is 150 wide and anchored to the bottom-right corner of the 320 x 200 client. Painting
// it draws two checkboxes, and none are drawn outside design mode.
TEST_F(DesignPanel, SitsInTheLowerRightCornerWithItsItems)
{
    EXPECT_EQ(Panel.Right, 320);
    EXPECT_EQ(Panel.Bottom, 200);
    EXPECT_EQ(Panel.Width(), 150);
    Helper.PaintDesignHelper(Host.Bitmap.Canvas());
    SaveArtifact(Host.Bitmap, "grid-frame-design-panel.png");
    // A pixel on the panel's left edge, 20 down, belongs to its gray frame.
    EXPECT_EQ(Host.Pixel(Panel.Left, Panel.Top + 20), plat::clGray);
    ASSERT_EQ(Host.Checks.size(), 2u);
    // The first checkbox is 16 x 16, inset 4 from the left and 2 below the start of the second
    // row.
    EXPECT_EQ(Host.Checks[0].first, plat::Rect(Panel.Left + 4, Panel.Top + Line + 2, Panel.Left + 20, Panel.Top + Line + 18));
    EXPECT_EQ(Host.Checks[1].first.Top, Panel.Top + 2 * Line + 2);

    Host.Designing = false;
    Host.Checks.clear();
    Helper.PaintDesignHelper(Host.Bitmap.Canvas());
    EXPECT_TRUE(Host.Checks.empty());
}

// Each row of the panel answers its own item at the left edge. The close box sits in the top-right
// corner; the right edge of an item row, points above the panel and points far from it all give
// None.
TEST_F(DesignPanel, HitTestFindsEachItem)
{
    const int Left = Panel.Left + 2;
    const struct {
        plat::TPoint At;
        int Item;
    } Cases[] = {{{Panel.Right - 8, Panel.Top + 8}, TDesignHelper::Close},
                 {{Left, Panel.Top + Line + 8}, TDesignHelper::AllowEdit},
                 {{Left, Panel.Top + 2 * Line + 8}, TDesignHelper::ColumnNumbers},
                 {{Left, Panel.Top + 3 * Line + 8}, TDesignHelper::SetLook},
                 {{Panel.Right - 8, Panel.Top + 2 * Line + 8}, TDesignHelper::None},
                 {{Left, Panel.Top - 5}, TDesignHelper::None},
                 {{10, 10}, TDesignHelper::None}};
    for (const auto& Case : Cases)
        EXPECT_EQ(Helper.DesignHelperHitTest(Case.At.X, Case.At.Y), Case.Item) << Case.At.X << "," << Case.At.Y;
    // With the design helper switched off, even a point on an item gives None.
    Host.DesignHelper = false;
    EXPECT_EQ(Helper.DesignHelperHitTest(Left, Panel.Top + Line + 8), TDesignHelper::None);
}

// DesignHitTest claims the mouse over an item and invalidates the panel area only when the item
// under the mouse changes.
TEST_F(DesignPanel, DesignerHitTestTakesTheMouseOverItemsAndRepaintsOnChange)
{
    EXPECT_TRUE(Helper.DesignHitTest(Panel.Left + 2, Panel.Top + Line + 8));
    EXPECT_EQ(Helper.GetLastDesignChoice(), TDesignHelper::AllowEdit);
    // The invalidated rectangle reaches the client's right edge and starts at or above the panel's
    // top.
    ASSERT_EQ(Host.Invalidated.size(), 1u);
    EXPECT_EQ(Host.Invalidated[0].Right, 320);
    EXPECT_LE(Host.Invalidated[0].Top, Panel.Top);
    // Moving one pixel within the same item keeps the choice, so no new invalidation is queued.
    EXPECT_TRUE(Helper.DesignHitTest(Panel.Left + 3, Panel.Top + Line + 8));
    EXPECT_EQ(Host.Invalidated.size(), 1u);
    // Leaving the panel is a change as well: the mouse is not claimed, and a second invalidation
    // repaints the panel without the highlight.
    EXPECT_FALSE(Helper.DesignHitTest(10, 10));
    EXPECT_EQ(Host.Invalidated.size(), 2u);
}

// Clicks on each item change the host's settings. The look item opens a menu, which the test
// environment answers with the caption queued beforehand.
TEST_F(DesignPanel, ClicksSwitchEditingColumnNumbersLookAndClose)
{
    const int Left = Panel.Left + 2;
    // The AllowEdit row adds goEditing, and the ColumnNumbers row turns on column numbers and
    // repaints the grid once.
    Helper.DesignHelperClick(Left, Panel.Top + Line + 8);
    EXPECT_TRUE(Host.GridOptions.Contains(plat::goEditing));
    Helper.DesignHelperClick(Left, Panel.Top + 2 * Line + 8);
    EXPECT_TRUE(Host.ColNrs);
    EXPECT_EQ(Host.Repaints, 1);

    // The choice must be queued before the click, since the menu is shown and answered during
    // DesignHelperClick.
    Env.Menus().Choose("Office 2007");
    Helper.DesignHelperClick(Left, Panel.Top + 3 * Line + 8);
    EXPECT_EQ(Host.Border.Look, glOffice2007);
    ASSERT_EQ(Env.Menus().Shown().size(), 1u);
    const auto& Items = Env.Menus().Shown()[0].Items;
    ASSERT_EQ(Items.size(), 9u);
    // Menu commands in display order. The look in use is marked by the "Standard" item, the only
    // checked one.
    const int Commands[] = {1, 2, 3, 4, 6, 9, 5, 7, 8};
    for (std::size_t I = 0; I < Items.size(); ++I) {
        EXPECT_EQ(Items[I].Command, Commands[I]) << Items[I].Caption;
        EXPECT_EQ(Items[I].Checked, Items[I].Caption == "Standard");
    }
    // The menu opens at the click point turned into screen coordinates, which in this test
    // environment adds 1000 across and 500 down.
    EXPECT_EQ(Env.Menus().Shown()[0].ScreenPos, (plat::TPoint{Left + 1000, Panel.Top + 3 * Line + 8 + 500}));
    EXPECT_EQ(Host.Nudges, 3);

    // Closing the panel switches off the design helper and leaves the nudge count where it was.
    Helper.DesignHelperClick(Panel.Right - 8, Panel.Top + 8);
    EXPECT_FALSE(Host.DesignHelper);
    EXPECT_EQ(Host.Nudges, 3);
}

}  // namespace
}  // namespace skelda::grid
