// The string grid's cell painter: the order of the owner's events for one cell, which colour
// wins, the text stage, the fixed-cell looks and marks, and the results table as the program
// shows it.

#include "foundation/THTMLPicture.h"
#include "tests/foundation/HtmlPictureBytes.h"
#include "foundation/TPictureContainer.h"
#include "foundation/drawing/DropDownGradient.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TBackGround.h"
#include "grid/settings/TBands.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TShowModified.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TCellGraphic.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/core/TStrings.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPen.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/TRecordingCanvas.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using plat::testing::CountPixels;
using plat::testing::PixelAt;
using plat::testing::Screenshot;

// Makes the inherited GetVisualProperties public and takes over the base constructors, so a test
// can build the grid with the form as its owner.
class TPaintGrid : public TVezEzuzorEvad {
public:
    using TVezEzuzorEvad::GetVisualProperties;
    using TVezEzuzorEvad::TVezEzuzorEvad;
};

// A text the recording canvas saw drawn.
struct TDrawnText {
    // The characters between the first two double quotes of the recorded call.
    std::string Text;
    // The four numbers that follow the closing quote, in Left, Top, Right, Bottom order.
    plat::TRect Rect;
    // The hex number after the '$'; it stays 0 when the call has none, so a check against a flag
    // set then fails cleanly.
    unsigned Format = 0;
    // Everything from "font=" to the end of the call, searched by the tests for pieces such as
    // ",bold" or a colour.
    std::string Font;
};

// Turns every DrawText call the canvas logged into a TDrawnText, in drawing order, so the tests
// can compare text, place, flags and font without parsing strings themselves.
std::vector<TDrawnText> DrawnTexts(const plat::testing::TRecordingCanvas& Canvas)
{
    std::vector<TDrawnText> Texts;
    for (const std::string& Call : Canvas.CallsOf("DrawText")) {
        const std::size_t Open = Call.find('"');
        const std::size_t Close = Call.find('"', Open + 1);
        TDrawnText Drawn;
        Drawn.Text = Call.substr(Open + 1, Close - Open - 1);
        // Scanning starts just past the closing quote, so the leading ',' of the pattern matches
        // the comma there; for example ",130,50,190,71,$0810" gives Rect {130, 50, 190, 71} and
        // Format 0x810.
        std::sscanf(Call.c_str() + Close + 1, ",%d,%d,%d,%d,$%X", &Drawn.Rect.Left, &Drawn.Rect.Top, &Drawn.Rect.Right,
                    &Drawn.Rect.Bottom, &Drawn.Format);
        Drawn.Font = Call.substr(Call.find("font="));
        Texts.push_back(Drawn);
    }
    return Texts;
}

class VezGridPaintTest : public ::testing::Test {
protected:
    // A shown 6 x 8 grid of 64 x 24 pixel cells, one fixed row and column, white cells, no frame
    // and no scroll bars; the current cell is the last one, out of the way.
    void SetUp() override
    {
        // The form is larger than the grid so that no part of the grid is clipped by its parent.
        form->SetBounds(0, 0, 800, 600);
        grid = new TPaintGrid(form);
        grid->SetBorderStyle(plat::bsNone);
        grid->SetScrollBars(plat::ssNone);
        // 6 columns of 64 pixels take 384 of the 400 pixels and 8 rows of 24 take 192 of the 240,
        // so every cell is on screen for the screenshots.
        grid->SetBounds(0, 0, 400, 240);
        grid->SetColCount(6);
        grid->SetRowCount(8);
        grid->SetDefaultColWidth(64);
        grid->SetDefaultRowHeight(24);
        grid->SetColor(plat::clWhite);
        // The grid goes on the form before Show, so it gets its window when the form is shown.
        grid->SetParent(form);
        form->Show();
        // The current cell moves to (5, 7) only after the grid is shown; the tests probe other
        // cells, so the current cell's own look stays out of their pixels.
        grid->SetCol(5);
        grid->SetRow(7);
    }

    // One cell painted alone, as the grid's paint pass paints it.
    void PaintOne(plat::testing::TRecordingCanvas& Canvas, int ACol, int ARow)
    {
        // Only this cell's rectangle and a default-constructed draw state go to PaintCell, so the
        // canvas records the calls of this one cell and nothing else.
        grid->PaintCell(Canvas, ACol, ARow, grid->CellRect(ACol, ARow), {});
    }

    std::vector<TDrawnText> TextsOf(int ACol, int ARow)
    {
        // A fresh canvas the size of the grid for each call, so texts from an earlier paint never
        // mix in.
        plat::testing::TRecordingCanvas Canvas(400, 240);
        PaintOne(Canvas, ACol, ARow);
        return DrawnTexts(Canvas);
    }

    // The background of a cell on the screen, away from its text and lines.
    plat::TColor Background(const QImage& Image, int ACol, int ARow)
    {
        const plat::TRect R = grid->CellRect(ACol, ARow);
        // The probe sits 5 pixels in from the right and 4 up from the bottom; for cell (2, 2) of
        // 64 x 24 cells at x 128 that is the pixel (187, 68), clear of left-aligned text and of
        // the grid lines.
        return PixelAt(Image, R.Right - 5, R.Bottom - 4);
    }

    // Declared before form, so the test environment is built first and the form below is made
    // after it.
    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    // Set in SetUp; one test deletes it and calls SetUp again to get a fresh grid on the same
    // form.
    TPaintGrid* grid = nullptr;
};

TEST_F(VezGridPaintTest, EventsOfOneCellFireInTheDocumentedOrder)
{
    std::vector<std::string> Log;
    const auto Note = [&Log](const char* Name) { Log.push_back(Name); };
    // With the drop-down and spin buttons always visible the painter also asks about the cell's
    // editor, so the editor events below show up in the log.
    grid->ControlLook().SetDropDownAlwaysVisible(true);
    grid->ControlLook().SetSpinButtonsAlwaysVisible(true);
    // Text in the cell makes the painter run its text stage and ask the text events.
    grid->SetCellText(2, 2, "12");
    // Each handler only appends its own name, so the log records the order in which the painter
    // calls the events for one cell.
    grid->OnGetCellColor = [&](plat::TObject*, int, int, plat::TGridDrawState, plat::TBrush&, plat::TFont&) {
        Note("GetCellColor");
    };
    grid->OnGetCellGradient = [&](plat::TObject*, int, int, plat::TColor&, plat::TColor&, plat::TColor&,
                                  plat::TColor&, TCellGradientDirection&) { Note("GetCellGradient"); };
    grid->OnGetWordWrap = [&](plat::TObject*, int, int, bool&) { Note("GetWordWrap"); };
    grid->OnGetAlignment = [&](plat::TObject*, int, int, plat::TAlignment&, TVAlignment&) { Note("GetAlignment"); };
    grid->OnCustomCellBkgDraw = [&](plat::TObject*, plat::TCanvas&, int, int, plat::TGridDrawState, plat::TRect,
                                    bool) { Note("CustomCellBkgDraw"); };
    grid->OnCanEditCell = [&](plat::TObject*, int, int, bool&) { Note("CanEditCell"); };
    grid->OnHasComboBox = [&](plat::TObject*, int, int, bool&) { Note("HasComboBox"); };
    grid->OnGetEditorType = [&](plat::TObject*, int, int, TEditorType&) { Note("GetEditorType"); };
    grid->OnGetDisplText = [&](plat::TObject*, int, int, std::string&) { Note("GetDisplText"); };
    grid->OnGetFloatFormat = [&](plat::TObject*, int, int, bool&, std::string&) { Note("GetFloatFormat"); };
    grid->OnIsPasswordCell = [&](plat::TObject*, int, int, bool&) { Note("IsPasswordCell"); };
    grid->OnGetCellBorder = [&](plat::TObject*, int, int, plat::TPen&, TCellBorders&) { Note("GetCellBorder"); };
    grid->OnGetCellBorderProp = [&](plat::TObject*, int, int, plat::TPen&, plat::TPen&, plat::TPen&, plat::TPen&) {
        Note("GetCellBorderProp");
    };
    grid->OnDrawCell = [&](plat::TObject*, int, int, plat::TRect, plat::TGridDrawState) { Note("DrawCell"); };
    grid->OnCustomCellDraw = [&](plat::TObject*, plat::TCanvas&, int, int, plat::TGridDrawState, plat::TRect, bool) {
        Note("CustomCellDraw");
    };

    plat::testing::TRecordingCanvas Canvas(400, 240);
    PaintOne(Canvas, 2, 2);
    // The four look events come twice: first for the base painter's background, then again for the
    // content painter, giving 4 + 4 + 11 = 19 expected entries.
    const std::vector<std::string> Look{"GetCellColor", "GetCellGradient", "GetWordWrap", "GetAlignment"};
    std::vector<std::string> Expected = Look;  // the base painter's background
    Expected.insert(Expected.end(), Look.begin(), Look.end());
    Expected.insert(Expected.end(), {"CustomCellBkgDraw", "CanEditCell", "HasComboBox", "GetEditorType",
                                     "GetDisplText", "GetFloatFormat", "IsPasswordCell", "GetCellBorder",
                                     "GetCellBorderProp", "DrawCell", "CustomCellDraw"});
    // The whole list is compared, so a missing, extra or reordered event fails the test.
    EXPECT_EQ(Log, Expected);

    // The filter row asks for the column's filter before the content painter's look.
    Log.clear();
    // The filter handler is set only now, so the cell (2, 2) log above never held it.
    grid->OnGetColumnFilter = [&](plat::TObject*, int, plat::TStrings&) { Note("GetColumnFilter"); };
    PaintOne(Canvas, 2, 0);
    // Guards the index below: without five entries Log[4] would read past the end.
    ASSERT_GE(Log.size(), 5u);
    // The fifth entry is the filter request: after the four look events of the base painter and
    // before those of the content painter.
    EXPECT_EQ(Log[4], "GetColumnFilter");
}

TEST_F(VezGridPaintTest, OwnColoursRowColoursBandsFixedLookAndSelectionTakePrecedenceInThatOrder)
{
    // Each case paints a fresh grid and reads one pixel of the named cell, so the expected colour
    // shows which source won.
    const plat::TColor Band1 = 0xE0F0E0, Band2 = 0xE0E0F0, Row = 0x40C0C0, Own = 0x3050D0, Fixed = 0xC0C0C0;
    struct Case {
        const char* Name;
        std::function<void(TPaintGrid&)> Setup;
        int Col, Row;
        plat::TColor Expected;
    };
    // With both band lengths at 1 the bands alternate row by row: row 1 gets Band1 and row 2 gets
    // Band2, as the two band cases expect.
    const auto Bands = [&](TPaintGrid& G) {
        G.Bands().SetPrimaryColor(Band1);
        G.Bands().SetSecondaryColor(Band2);
        G.Bands().SetPrimaryLength(1);
        G.Bands().SetSecondaryLength(1);
        G.Bands().SetActive(true);
    };
    // Range select must be on for SetSelection to light the block; the range includes cell (2, 2),
    // the cell the selection cases probe.
    const auto Selected = [](TPaintGrid& G) {
        G.SetSelectionColor(0xEACAB6);
        G.SetOptions(plat::TGridOptions(G.GetOptions()).Include(plat::goRangeSelect));
        G.SetSelection({2, 2, 3, 3});
    };
    // Read down the table: a row colour beats the bands, a cell's own colour beats the row colour,
    // a fixed cell shows the fixed colour unless it has its own, and the owner's OnGetCellColor
    // beats everything.
    const std::vector<Case> Cases{
        {"plain cell", [](TPaintGrid&) {}, 2, 2, plat::clWhite},
        {"first band", Bands, 2, 1, Band1},
        {"second band", Bands, 2, 2, Band2},
        {"row colour over bands", [&](TPaintGrid& G) { Bands(G), G.SetRowColor(2, Row); }, 2, 2, Row},
        {"cell colour over row colour",
         [&](TPaintGrid& G) { Bands(G), G.SetRowColor(2, Row), G.SetCellColor(3, 2, Own); }, 3, 2, Own},
        {"fixed look", [](TPaintGrid& G) { G.SetLook(glStandard), G.SetFixedColor(Fixed); }, 0, 2, Fixed},
        {"own colour on a fixed cell", [&](TPaintGrid& G) { G.SetLook(glStandard), G.SetCellColor(0, 2, Own); }, 0,
         2, Own},
        {"background gradient leaves an own colour",
         [&](TPaintGrid& G) {
             // A vertical gradient background is on, yet the own colour of (2, 2) still fills that
             // cell.
             G.BackGround().SetDisplay(bdGradientVert), G.BackGround().SetColor(plat::clBlack);
             G.SetCellColor(2, 2, Own);
         },
         2, 2, Own},
        {"fixed check-box cell keeps the fixed colour",
         [&](TPaintGrid& G) {
             // A check-box object in the fixed cell (0, 2) makes the painter keep the fixed colour
             // even though the cell also has its own colour.
             auto* CheckBox = new TCellGraphic;
             CheckBox->SetCellType(ctCheckBox);
             G.SetLook(glStandard), G.SetFixedColor(Fixed);
             G.SetGraphicObject(0, 2, CheckBox), G.SetCellColor(0, 2, Own);
         },
         0, 2, Fixed},
        {"selection over the grid colour", Selected, 2, 2, 0xEACAB6},
        {"selection over an own colour without the mixer",
         [&](TPaintGrid& G) { Selected(G), G.SetCellColor(2, 2, Own); }, 2, 2, 0xEACAB6},
        {"selection mixed evenly with an own colour",
         [&](TPaintGrid& G) {
             // Black mixed evenly with 0xFEFEFE gives 0x7F7F7F: each channel is 254 halved, 127,
             // so the mixer's default factor acts as an even mix here.
             Selected(G), G.SetCellColor(2, 2, 0x000000), G.SetSelectionColor(0xFEFEFE);
             G.SetSelectionColorMixer(true);
         },
         2, 2, 0x7F7F7F},
        {"mixer at 100 gives the selection colour",
         [&](TPaintGrid& G) {
             Selected(G), G.SetCellColor(2, 2, Own), G.SetSelectionColorMixer(true);
             // Factor 100 takes the selection colour whole; factor 0 in the next case keeps the
             // cell's own colour whole.
             G.SetSelectionColorMixerFactor(100);
         },
         2, 2, 0xEACAB6},
        {"mixer at 0 keeps the own colour",
         [&](TPaintGrid& G) {
             Selected(G), G.SetCellColor(2, 2, Own), G.SetSelectionColorMixer(true);
             G.SetSelectionColorMixerFactor(0);
         },
         2, 2, Own},
        {"owner's colour over everything",
         [&](TPaintGrid& G) {
             G.SetCellColor(2, 2, Own);
             // The owner's handler sets the brush colour last, and lime wins over the own colour
             // set just before.
             G.OnGetCellColor = [](plat::TObject*, int, int, plat::TGridDrawState, plat::TBrush& Brush, plat::TFont&) {
                 Brush.SetColor(plat::clLime);
             };
         },
         2, 2, plat::clLime},
    };
    // A new grid per case keeps one case's colours, looks and handlers out of the next.
    for (const Case& C : Cases) {
        auto* G = new TPaintGrid(form);
        G->SetScrollBars(plat::ssNone);
        G->SetBounds(0, 0, 400, 240);
        G->SetColCount(6);
        G->SetRowCount(8);
        G->SetDefaultColWidth(64);
        G->SetDefaultRowHeight(24);
        G->SetColor(plat::clWhite);
        // The fixed colour is set before the setup; the fixed-look case sets it again after
        // SetLook because a look gives the fixed cells their colour.
        G->SetFixedColor(Fixed);
        G->SetParent(form);
        G->SetCol(5);
        G->SetRow(7);
        C.Setup(*G);
        // After the setup: a look gives the grid its single border.
        G->SetBorderStyle(plat::bsNone);
        // The grid sits on the form shown in SetUp, so the screenshot is of a grid with a window.
        const QImage Image = Screenshot(*G);
        const plat::TRect R = G->CellRect(C.Col, C.Row);
        // Same probe point as Background: 5 pixels in from the right, 4 up from the bottom.
        EXPECT_EQ(PixelAt(Image, R.Right - 5, R.Bottom - 4), C.Expected) << C.Name;
        // Deleting the grid here keeps the next case's grid the only one at (0, 0) on the form.
        delete G;
    }
}

TEST_F(VezGridPaintTest, TextStageAlignsWrapsCutsAndReplacesTheText)
{
    struct Case {
        const char* Name;
        std::function<void(TPaintGrid&)> Setup;
        std::string Text;
        std::string Shown;
        // With lists flags that must all be set in the recorded format; Without lists flags that
        // must all be clear; a 0 in Without checks nothing.
        unsigned With, Without;
    };
    using namespace plat;
    const auto NoWrap = [](TPaintGrid& G) { G.SetWordWrap(false); };
    // Cases alter only the settings the loop resets below, so each starts from word wrap on, left
    // and top alignment and no extras.
    const std::vector<Case> Cases{
        {"word wrap by default", [](TPaintGrid&) {}, "ab cd", "ab cd", DT_EDITCONTROL | DT_WORDBREAK,
         DT_SINGLELINE | DT_END_ELLIPSIS},
        {"right and centred vertically",
         [&](TPaintGrid& G) {
             // Right alignment and vertical centring show up as DT_RIGHT and DT_VCENTER once
             // wrapping is off, and the text is then a single line.
             NoWrap(G), G.SetDefaultAlignment(taRightJustify), G.SetVAlignment(vtaCenter);
         },
         "x", "x", DT_RIGHT | DT_VCENTER | DT_SINGLELINE, DT_WORDBREAK},
        {"record alignment over the default", [](TPaintGrid& G) { G.SetCellAlignment(2, 2, taCenter); }, "x", "x",
         DT_CENTER, DT_RIGHT},
        {"first line only without multi-line cells", NoWrap, "one\rtwo", "one", DT_SINGLELINE, DT_WORDBREAK},
        {"multi-line cells keep their lines without an ellipsis",
         [&](TPaintGrid& G) { NoWrap(G), G.SetMultilinecells(true), G.SetEnhTextSize(true); }, "one\rtwo", "one\rtwo",
         DT_EDITCONTROL | DT_WORDBREAK, DT_END_ELLIPSIS | DT_SINGLELINE},
        {"wrapped text ends in an ellipsis", [](TPaintGrid& G) { G.SetEnhTextSize(true); }, "ab", "ab",
         DT_WORDBREAK | DT_END_ELLIPSIS, DT_SINGLELINE},
        {"single line ends in an ellipsis", [&](TPaintGrid& G) { NoWrap(G), G.SetEnhTextSize(true); }, "ab", "ab",
         DT_SINGLELINE | DT_END_ELLIPSIS, DT_WORDBREAK},
        {"password", [](TPaintGrid& G) { G.OnIsPasswordCell = [](TObject*, int, int, bool& P) { P = true; }; },
         "päss", "****", DT_NOPREFIX, 0},
        {"link without its protocol", [](TPaintGrid& G) { G.SetURLShow(true); }, "http://example.org", "example.org",
         DT_NOPREFIX, 0},
        {"packed wide text as its characters", [](TPaintGrid&) {}, PackWideText(u"wide"), "wide", DT_NOPREFIX, 0},
    };
    // The fixture grid is shared by all cases, so every setting a case can change is put back
    // first.
    for (const Case& C : Cases) {
        grid->SetWordWrap(true);
        grid->SetDefaultAlignment(taLeftJustify);
        grid->SetVAlignment(vtaTop);
        grid->SetMultilinecells(false);
        grid->SetEnhTextSize(false);
        grid->SetURLShow(false);
        grid->OnIsPasswordCell = nullptr;
        // Drops the cell's own properties, so the centred alignment of the record-alignment case
        // does not leak into later cases.
        grid->FreeCellProperty(2, 2);
        C.Setup(*grid);
        grid->SetCellText(2, 2, C.Text);
        const std::vector<TDrawnText> Texts = TextsOf(2, 2);
        // Exactly one DrawText call is expected: plain text is drawn in one go, unlike the
        // run-by-run HTML cells.
        ASSERT_EQ(Texts.size(), 1u) << C.Name;
        EXPECT_EQ(Texts[0].Text, C.Shown) << C.Name;
        EXPECT_EQ(Texts[0].Format & C.With, C.With) << C.Name;
        EXPECT_EQ(Texts[0].Format & C.Without, 0u) << C.Name;
    }
}

// The texts of a cell as the mini-HTML engine drew them, one run each.
std::vector<std::string> RunTexts(const std::vector<TDrawnText>& Texts)
{
    // Used only to print every run's text when a run is missing.
    std::vector<std::string> Runs;
    for (const TDrawnText& T : Texts)
        Runs.push_back(T.Text);
    return Runs;
}

// Returns the first run whose text matches exactly, or null; the pointer points into Texts and
// lives only as long as that vector.
const TDrawnText* RunOf(const std::vector<TDrawnText>& Texts, const std::string& Text)
{
    for (const TDrawnText& T : Texts)
        if (T.Text == Text)
            return &T;
    return nullptr;
}

TEST_F(VezGridPaintTest, HtmlCellsAreDrawnByTheMiniHtmlEngine)
{
    // The grid is widened to 640 so the two 150-pixel columns and the rest still fit.
    grid->SetBounds(0, 0, 640, 240);
    grid->SetColWidths(1, 150);
    grid->SetColWidths(2, 150);
    // Row 2 is 60 pixels tall so the link and both list items fit in the cell.
    grid->SetRowHeights(2, 60);
    grid->SetURLColor(plat::clGreen);
    const struct {
        int Col, Row;
        std::string Text;
    } Cells[] = {
        {1, 1, "<B>bold</B> text"},
        {2, 1, "<FONT color=\"clRed\" bgcolor=\"clYellow\">red</FONT> <I>it</I>"},
        {1, 2, "<A href=\"http://example.org\">link</A><UL><LI>one<LI>two</UL>"},
        {2, 2, "<IMG src=\"SSYS:1\"> pic <CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"TRUE\" WIDTH=\"16\">"},
    };
    for (const auto& C : Cells)
        grid->SetCellText(C.Col, C.Row, C.Text);

    // The mini-HTML engine draws each styled run as its own DrawText call, so "bold" and " text"
    // come back as separate entries.
    const std::vector<TDrawnText> Bold = TextsOf(1, 1);
    ASSERT_NE(RunOf(Bold, "bold"), nullptr) << ::testing::PrintToString(RunTexts(Bold));
    EXPECT_NE(RunOf(Bold, "bold")->Font.find(",bold"), std::string::npos);
    ASSERT_NE(RunOf(Bold, " text"), nullptr) << ::testing::PrintToString(RunTexts(Bold));
    // The bold style ends with </B>: the run after it carries no ",bold".
    EXPECT_EQ(RunOf(Bold, " text")->Font.find(",bold"), std::string::npos);
    // " text" is drawn to the right of "bold", so runs are laid out one after the other.
    EXPECT_GT(RunOf(Bold, " text")->Rect.Left, RunOf(Bold, "bold")->Rect.Left);

    const std::vector<TDrawnText> Coloured = TextsOf(2, 1);
    ASSERT_NE(RunOf(Coloured, "red"), nullptr) << ::testing::PrintToString(RunTexts(Coloured));
    // The run inside the FONT tag is drawn with the colour written as $0000FF, the value this file
    // also uses for red in the drop-down gradient test.
    EXPECT_NE(RunOf(Coloured, "red")->Font.find("$0000FF"), std::string::npos) << RunOf(Coloured, "red")->Font;
    ASSERT_NE(RunOf(Coloured, "it"), nullptr);
    EXPECT_NE(RunOf(Coloured, "it")->Font.find(",italic"), std::string::npos);

    const std::vector<TDrawnText> Linked = TextsOf(1, 2);
    ASSERT_NE(RunOf(Linked, "link"), nullptr) << ::testing::PrintToString(RunTexts(Linked));
    // The link run takes the grid's URL colour set above and is underlined.
    EXPECT_NE(RunOf(Linked, "link")->Font.find("$008000"), std::string::npos) << RunOf(Linked, "link")->Font;
    EXPECT_NE(RunOf(Linked, "link")->Font.find(",underline"), std::string::npos);
    ASSERT_NE(RunOf(Linked, "one"), nullptr);
    ASSERT_NE(RunOf(Linked, "two"), nullptr);
    // The list items sit on lower lines than one another and indented past the link's start.
    EXPECT_GT(RunOf(Linked, "two")->Rect.Top, RunOf(Linked, "one")->Rect.Top);
    EXPECT_GT(RunOf(Linked, "one")->Rect.Left, RunOf(Linked, "link")->Rect.Left) << "list items are indented";

    plat::testing::TRecordingCanvas PictureCanvas(640, 240);
    PaintOne(PictureCanvas, 2, 2);
    // The spaces on both sides of "pic" stay part of its run.
    ASSERT_NE(RunOf(DrawnTexts(PictureCanvas), " pic "), nullptr) << ::testing::PrintToString(RunTexts(DrawnTexts(PictureCanvas)));
    // One DrawImage call for the IMG tag's picture.
    EXPECT_EQ(PictureCanvas.CallsOf("DrawImage").size(), 1u) << "the picture";
    const std::vector<std::string> Controls = PictureCanvas.CallsOf("DrawFrameControl");
    ASSERT_EQ(Controls.size(), 1u) << "the check box";
    // The check box is drawn as a frame control; the message names the flag value that the test
    // reads as ticked.
    EXPECT_NE(Controls[0].find("$4400"), std::string::npos) << Controls[0] << ": a ticked check box";

    const QImage Image = Screenshot(*grid, "grid-html-cells.png");
    const plat::TRect Red = grid->CellRect(2, 1);
    // Yellow pixels in cell (2, 1) come from the FONT tag's bgcolor behind "red".
    EXPECT_GT(CountPixels(Image, Red, plat::clYellow), 0) << "the text's background colour";
    const plat::TRect Pictured = grid->CellRect(2, 2);
    // Counts white pixels in a strip 22 pixels wide at the left of cell (2, 2), where the picture
    // is drawn.
    const int PictureArea = CountPixels(Image, plat::TRect{Pictured.Left, Pictured.Top, Pictured.Left + 22, Pictured.Bottom},
                                        plat::clWhite);
    // With the 60-pixel row the strip holds 1320 pixels and fewer than 1280 may be white, so at
    // least 41 pixels must carry the picture.
    EXPECT_LT(PictureArea, 22 * Pictured.Height() - 40) << "the picture is drawn";
    // The plain text drops the tags and keeps the text between them.
    EXPECT_EQ(grid->GetCellPlainText(1, 1), "bold text");
}

TEST_F(VezGridPaintTest, HtmlCellsTakeTheGridsReadingOrderHoveredLinkAndPictures)
{
    grid->SetColWidths(1, 150);
    grid->SetColWidths(2, 150);
    // The same two links go into two cells, so hover on one cell can be checked against the other.
    const std::string Links = "<A href=\"a\">one</A> <A href=\"b\">two</A>";
    grid->SetCellText(1, 1, Links);
    grid->SetCellText(2, 1, Links);
    // Paints cell (ACol, 1) and reports whether the named run is underlined; a missing run fails
    // the EXPECT and yields false instead of dereferencing null.
    const auto Underlined = [&](int ACol, const std::string& Run) {
        const std::vector<TDrawnText> Texts = TextsOf(ACol, 1);
        const TDrawnText* Drawn = RunOf(Texts, Run);
        EXPECT_NE(Drawn, nullptr) << ::testing::PrintToString(RunTexts(Texts));
        return Drawn && Drawn->Font.find(",underline") != std::string::npos;
    };
    // Without the hover style every link is underlined at all times.
    EXPECT_TRUE(Underlined(1, "one") && Underlined(1, "two")) << "every link without hover style";
    grid->SetURLUnderlineOnHover(true);
    EXPECT_FALSE(Underlined(1, "one") || Underlined(1, "two")) << "no link under the mouse";
    // Link 2 of cell (1, 1) is the second anchor, "two": only it gets the underline below.
    grid->SetHoverLink({1, 1}, 2);
    EXPECT_EQ(grid->GetHoverCell(), (plat::TPoint{1, 1}));
    EXPECT_FALSE(Underlined(1, "one"));
    EXPECT_TRUE(Underlined(1, "two"));
    // The hover belongs to one cell: "two" in cell (2, 1) stays plain.
    EXPECT_FALSE(Underlined(2, "two")) << "the same link in another cell";

    // In right-to-left mode every run is drawn with both right-to-left reading and right
    // alignment.
    grid->SetBiDiMode(plat::bdRightToLeft);
    const std::vector<TDrawnText> Mirrored = TextsOf(2, 1);
    ASSERT_FALSE(Mirrored.empty());
    for (const TDrawnText& T : Mirrored)
        EXPECT_EQ(T.Format & (plat::DT_RTLREADING | plat::DT_RIGHT), plat::DT_RTLREADING | plat::DT_RIGHT) << T.Text;
    // Put back so later paints in this test are left to right again.
    grid->SetBiDiMode(plat::bdLeftToRight);

    // The container is owned by the form and gives the picture the name "pic" that the IMG tag
    // refers to.
    auto* Container = new foundation::TPictureContainer(form);
    foundation::TPictureItem& Item = Container->Items().Add();
    Item.SetName("pic");
    // A 12 x 12 solid blue PNG, enough for the engine to have something to draw.
    Item.Picture().LoadFromBytes(foundation::testing::SolidPng(12, 12, qRgb(0, 0, 255)));
    grid->SetPictureContainer(Container);
    grid->SetCellText(1, 2, "<IMG src=\"pic\"> named");
    plat::testing::TRecordingCanvas Canvas(400, 240);
    PaintOne(Canvas, 1, 2);
    // A named picture from the container is drawn with one Draw call, not with DrawImage.
    EXPECT_EQ(Canvas.CallsOf("Draw").size(), 1u) << "the container's picture";
    delete Container;
    // Deleting the container clears the grid's pointer to it.
    EXPECT_EQ(grid->GetPictureContainer(), nullptr);
    plat::testing::TRecordingCanvas After(400, 240);
    PaintOne(After, 1, 2);
    // Without the container the named picture is no longer drawn.
    EXPECT_TRUE(After.CallsOf("Draw").empty());
}

TEST_F(VezGridPaintTest, TextRectangleLeavesRoomForOffsetsAndButtons)
{
    grid->SetCellText(2, 2, "x");
    const plat::TRect Cell = grid->CellRect(2, 2);
    // The content area is the cell without its 1-pixel edge on each side.
    const plat::TRect Content{Cell.Left + 1, Cell.Top + 1, Cell.Right - 1, Cell.Bottom - 1};
    plat::TRect Text = TextsOf(2, 2).at(0).Rect;
    // The text is inset by 2 on the left, top and right but not at the bottom; for cell (2, 2) at
    // {128, 48, 192, 72} that is {131, 51, 189, 71}.
    EXPECT_EQ(Text, (plat::TRect{Content.Left + 2, Content.Top + 2, Content.Right - 2, Content.Bottom}));

    // With the offset at top left only, the right inset of 2 goes away and the text reaches the
    // content's right edge.
    grid->SetXYOffsetTopLeftOnly(true);
    Text = TextsOf(2, 2).at(0).Rect;
    EXPECT_EQ(Text.Left, Content.Left + 2);
    EXPECT_EQ(Text.Right, Content.Right) << "the text is not narrowed on the right";

    grid->ControlLook().SetDropDownAlwaysVisible(true);
    grid->OnHasComboBox = [](plat::TObject*, int, int, bool& Has) { Has = true; };
    Text = TextsOf(2, 2).at(0).Rect;
    // An always-visible drop-down button takes 16 pixels from the right of the text, 175 for cell
    // (2, 2).
    EXPECT_EQ(Text.Right, Content.Right - 16);
}

TEST_F(VezGridPaintTest, AlwaysVisibleSpinButtonsStartAtTheCellsTopEdge)
{
    grid->ControlLook().SetSpinButtonsAlwaysVisible(true);
    grid->OnHasSpinEdit = [](plat::TObject*, int, int, bool& Has) { Has = true; };
    // 15 pixels wide, 1 pixel in from the content's right edge; the block ends 2 pixels above
    // the cell's bottom line and is split in the middle.
    const plat::TRect Cell = grid->CellRect(2, 2);
    // For a 24-pixel cell at y 48, Middle is 48 + (24 - 3) / 2 = 58: the up button runs 48 to 58
    // and the down button 59 to 69.
    const int Middle = Cell.Top + (Cell.Height() - 3) / 2;
    // The buttons run from Right - 17 to Right - 2, for cell (2, 2) x 175 to 190.
    const std::string Up = std::to_string(Cell.Right - 17) + "," + std::to_string(Cell.Top) + "," +
                           std::to_string(Cell.Right - 2) + "," + std::to_string(Middle);
    const std::string Down = std::to_string(Cell.Right - 17) + "," + std::to_string(Middle + 1) + "," +
                             std::to_string(Cell.Right - 2) + "," + std::to_string(Cell.Bottom - 3);
    // Keeps each button call only up to its first ')', so the checks compare kinds and rectangles
    // and ignore anything recorded after them.
    const auto ButtonCalls = [this] {
        plat::testing::TRecordingCanvas Canvas(400, 240);
        PaintOne(Canvas, 2, 2);
        std::vector<std::string> Buttons;
        for (const std::string& Call : Canvas.Calls())
            if (Call.starts_with("DrawFrameControl") || Call.starts_with("DrawThemeBackground"))
                Buttons.push_back(Call.substr(0, Call.find(')') + 1));
        return Buttons;
    };
    // With themes on both buttons are drawn as themed spin parts, up first and then down.
    EXPECT_EQ(ButtonCalls(), (std::vector<std::string>{"DrawThemeBackground(SPIN,1,1," + Up + ")",
                                                       "DrawThemeBackground(SPIN,2,1," + Down + ")"}));

    // Whether the buttons are themed is decided when the window is made.
    ui.Base().Themes().SetThemesEnabled(false);
    // Turning themes off does not change the grid until its window is made again.
    EXPECT_TRUE(grid->IsWinXP());
    // Recreating the window and asking for a handle makes the grid read the theme setting anew.
    grid->RecreateWnd();
    grid->HandleNeeded();
    EXPECT_FALSE(grid->IsWinXP());
    // Without themes the same two rectangles are drawn as frame controls instead.
    EXPECT_EQ(ButtonCalls(), (std::vector<std::string>{"DrawFrameControl(" + Up + ",3,$0000)",
                                                       "DrawFrameControl(" + Down + ",3,$0001)"}));
}

TEST_F(VezGridPaintTest, LinksAreUnderlinedInTheLinkColourOrTheSelectionTextColour)
{
    grid->SetURLShow(true);
    grid->SetURLColor(0x102030);
    // A mailto link is shown without its "mailto:" part while URLShow is on.
    grid->SetCellText(2, 2, "mailto:ham@example.org");
    std::vector<TDrawnText> Texts = TextsOf(2, 2);
    EXPECT_EQ(Texts.at(0).Text, "ham@example.org");
    // The link is drawn underlined in the URL colour set above.
    EXPECT_NE(Texts[0].Font.find("$102030,underline"), std::string::npos) << Texts[0].Font;

    // With URLFull the whole link, protocol included, is shown.
    grid->SetURLFull(true);
    grid->SetSelectionTextColor(0x405060);
    grid->SetSelection({2, 2, 2, 2});
    Texts = TextsOf(2, 2);
    EXPECT_EQ(Texts.at(0).Text, "mailto:ham@example.org");
    // In a selected cell the link keeps its underline but takes the selection text colour in place
    // of the URL colour.
    EXPECT_NE(Texts[0].Font.find("$405060,underline"), std::string::npos) << Texts[0].Font;
}

TEST_F(VezGridPaintTest, RichTextCellsShowTheirStyledRuns)
{
    // An RTF text with a plain run, a bold run and a paragraph break.
    grid->SetCellText(2, 2, R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}plain {\b bold}\par next})");
    plat::testing::TRecordingCanvas Canvas(400, 240);
    PaintOne(Canvas, 2, 2);
    const std::vector<std::string> Runs = Canvas.CallsOf("TextRect");
    // The rich text is drawn as three TextRect runs: "plain ", "bold" and, after \par, "next".
    ASSERT_EQ(Runs.size(), 3u);
    EXPECT_NE(Runs[0].find("\"plain \""), std::string::npos);
    EXPECT_EQ(Runs[0].find("bold"), std::string::npos);
    EXPECT_NE(Runs[1].find("\"bold\""), std::string::npos);
    EXPECT_NE(Runs[1].find(",bold"), std::string::npos);
    EXPECT_NE(Runs[2].find("\"next\""), std::string::npos);
    // None of it goes through DrawText.
    EXPECT_TRUE(DrawnTexts(Canvas).empty());
}

TEST_F(VezGridPaintTest, FloatFormatShowsNumbersOnlyAndKeepsTheTextWhenItFails)
{
    std::string Format = "%.1f";
    bool IsFloat = true;
    // The handler reads Format and IsFloat by reference, so each case sets them before the grid
    // asks.
    grid->OnGetFloatFormat = [&](plat::TObject*, int, int, bool& Float, std::string& Fmt) {
        Float = IsFloat;
        Fmt = Format;
    };
    struct Case {
        const char* Text;
        const char* Format;
        bool IsFloat;
        const char* Shown;
    };
    // Each case: text, format, whether the owner calls it a float, and what is shown; "1,234.5"
    // loses its thousands separator and shows as 1234.50, while texts a format cannot take are
    // shown as typed.
    const Case Cases[] = {
        {"3.14159", "%.1f", true, "3.1"},   {"1,234.5", "%.2f", true, "1234.50"}, {"42", "%d", true, "42"},
        {"3.5", "%d", true, "3.5"},         {"abc", "%.1f", true, "abc"},         {"-", "%.1f", true, "-"},
        {"", "%.1f", true, ""},             {"3.14159", "%.1f", false, "3.14159"}, {"2.5", "%s %s", true, "2.5"},
        {"2.5", "", true, "2.5"},
    };
    for (const Case& C : Cases) {
        Format = C.Format;
        IsFloat = C.IsFloat;
        grid->SetCellText(2, 2, C.Text);
        // GetFormattedCellText returns the text the painter would show, without painting.
        EXPECT_EQ(grid->GetFormattedCellText(2, 2), C.Shown) << C.Text << " with " << C.Format;
    }
}

TEST_F(VezGridPaintTest, BlendingMixesChannelsAndRespectsItsLimits)
{
    struct Case {
        plat::TColor C1, C2;
        int Percent;
        plat::TColor Expected;
    };
    // BlendColor gives Percent of C1 and the rest of C2, per channel; 255 at 50 percent is 127.5
    // and shows as 0x80, 10 at 25 percent is 2.5 and shows as 0x02, and 255 at 75 percent is
    // 191.25 and shows as 0xBF.
    const Case Cases[] = {
        {0x0000FF, 0xFF0000, 100, 0x0000FF},        {0x0000FF, 0xFF0000, 150, 0x0000FF},
        {0x0000FF, 0xFF0000, 0, 0xFF0000},          {0x0000FF, 0xFF0000, -5, 0xFF0000},
        {plat::clNone, 0xFF0000, 50, 0xFF0000},     {0x0000FF, plat::clNone, 50, 0x0000FF},
        {0x0000FF, 0xFF0000, 50, 0x800080},         {0x0A0A0A, 0x000000, 25, 0x020202},
        {plat::clWhite, plat::clBlack, 75, 0xBFBFBF},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(TVezEzuzorEvad::BlendColor(C.C1, C.C2, C.Percent), C.Expected) << C.Percent;
    // With the mixer off the selection colour comes back unchanged; with it on, the two are
    // blended by the given percent.
    EXPECT_EQ(TVezEzuzorEvad::BlendSelectionColor(0x0000FF, 0xFF0000, false, 50), 0x0000FF);
    EXPECT_EQ(TVezEzuzorEvad::BlendSelectionColor(0x0000FF, 0xFF0000, true, 50), 0x800080);
}

TEST_F(VezGridPaintTest, CellObjectLayoutReservesRoomByKind)
{
    // A cell without a graphic object has no layout object and its text is drawn.
    EXPECT_EQ(grid->GetCellGraphicLayout(2, 2).Object, nullptr);
    EXPECT_TRUE(grid->GetCellGraphicLayout(2, 2).TextDrawn);
    struct Case {
        TCellType Kind;
        int CellIndex;
        int Width, Height;
        bool TextDrawn;
    };
    // Check-box sizes come from the control look, so the expected size follows whatever the look
    // reports.
    const int Check = grid->ControlLook().GetCheckSize();
    // For a button the cell index packs the size: height in the upper 16 bits and width in the
    // lower, so (20 << 16) | 60 gives 60 x 20.
    const Case Cases[] = {
        {ctCheckBox, 0, Check, Check, true},     {ctDataCheckBox, 0, Check, Check, false},
        {ctButton, (20 << 16) | 60, 60, 20, true}, {ctProgress, 0, 0, 0, false},
        {ctProgressPie, 0, 20, 20, true},
    };
    // Each case puts a new object on cell (2, 2), replacing the one before, and checks the size
    // reserved and whether text is still drawn.
    for (const Case& C : Cases) {
        auto* Object = new TCellGraphic;
        Object->SetCellType(C.Kind);
        Object->SetCellIndex(C.CellIndex);
        Object->SetCellHAlign(haAfterText);
        grid->SetGraphicObject(2, 2, Object);
        const TCellGraphicLayout Layout = grid->GetCellGraphicLayout(2, 2);
        EXPECT_EQ(Layout.Object, Object);
        EXPECT_EQ(Layout.WidthPx, C.Width) << C.Kind;
        EXPECT_EQ(Layout.HeightPx, C.Height) << C.Kind;
        EXPECT_EQ(Layout.TextDrawn, C.TextDrawn) << C.Kind;
        EXPECT_EQ(Layout.HAlign, haAfterText);
    }

    // An object after the text takes its width from the text; one without text leaves it out.
    grid->SetCellText(2, 2, "x");
    grid->SetCellText(3, 2, "x");
    const auto RightInCell = [&](int ACol) { return TextsOf(ACol, 2).at(0).Rect.Right - grid->CellRect(ACol, 2).Left; };
    // The pie's 20 pixels come off the text: the text in (2, 2) ends 20 pixels before the same
    // text in (3, 2).
    EXPECT_EQ(RightInCell(2), RightInCell(3) - 20);
    auto* NoText = new TCellGraphic;
    NoText->SetCellType(ctDataCheckBox);
    grid->SetGraphicObject(2, 2, NoText);
    // A data check box leaves no room for text, so nothing is drawn as text.
    EXPECT_TRUE(TextsOf(2, 2).empty());
}

TEST_F(VezGridPaintTest, SortAndFilterGlyphsSitBesideTheHeaderText)
{
    // Without word wrap the header text stays on one line, so the glyph's place follows from its
    // single width.
    grid->SetWordWrap(false);
    grid->SetCellText(2, 0, "Hour");
    grid->SortSettings().SetShow(true);
    grid->SortSettings().SetColumn(2);
    grid->SortSettings().SetRow(0);
    grid->SortSettings().SetDirection(sdAscending);
    plat::testing::TRecordingCanvas Canvas(400, 240);
    PaintOne(Canvas, 2, 0);
    // The ascending arrow: white base and right side, grey left side.
    const std::vector<std::string> Lines = Canvas.CallsOf("LineTo");
    const auto Drawn = [&Lines](const std::string& Part) {
        for (const std::string& Line : Lines)
            if (Line.find(Part) != std::string::npos)
                return true;
        return false;
    };
    // A canvas with the fixed font measures "Hour" the way the header is drawn.
    plat::testing::TRecordingCanvas Measure;
    Measure.Font().Assign(grid->FixedFont());
    const plat::TRect Cell = grid->CellRect(2, 0);
    // The arrow is centred 10 pixels after the text and 8 below the cell's top; its tip is at (X,
    // Y - 4) and its base runs from X - 4 to X + 4 at Y + 4.
    const int X = Cell.Left + Measure.TextWidth("Hour") + 10;
    const int Y = Cell.Top + 8;
    EXPECT_TRUE(Drawn("LineTo(" + std::to_string(X + 4) + "," + std::to_string(Y + 4) + ") from=(" +
                      std::to_string(X - 4) + "," + std::to_string(Y + 4) + ") pen=$FFFFFF"))
        << ::testing::PrintToString(Lines);
    EXPECT_TRUE(Drawn("LineTo(" + std::to_string(X - 4) + "," + std::to_string(Y + 4) + ") from=(" +
                      std::to_string(X) + "," + std::to_string(Y - 4) + ") pen=$808080"));

    // A filter row without a glyph of its own shows the drawn funnel at the right of the cell.
    grid->OnGetColumnFilter = [](plat::TObject*, int, plat::TStrings& Filter) { Filter.Add("1"); };
    Canvas.ClearCalls();
    PaintOne(Canvas, 3, 0);
    const std::vector<std::string> Funnel = Canvas.CallsOf("Polygon");
    ASSERT_EQ(Funnel.size(), 1u);
    // The funnel sits in a 16-pixel glyph 1 pixel in from the cell's right edge; its polygon's
    // first point is 3 pixels into that glyph.
    const int GlyphX = grid->CellRect(3, 0).Right - 1 - 16;
    // rfind at position 0 checks that the call starts with the expected first point.
    EXPECT_EQ(Funnel[0].rfind("Polygon((" + std::to_string(GlyphX + 3) + ",", 0), 0u) << Funnel[0];
    grid->OnGetColumnFilter = [](plat::TObject*, int, plat::TStrings&) {};
    Canvas.ClearCalls();
    PaintOne(Canvas, 3, 0);
    // An empty value list gives no funnel.
    EXPECT_TRUE(Canvas.CallsOf("Polygon").empty()) << "no filter values, no glyph";
}

TEST_F(VezGridPaintTest, FixedCellsShowTheLookTheHoverAndThePress)
{
    grid->SetLook(glVista);
    grid->SetBorderStyle(plat::bsNone);
    grid->SetZORGradientFrom(0xF0E0D0);
    // With clNone as the end colour each gradient is a solid fill of its start colour, so one
    // pixel shows it exactly.
    grid->SetZORGradientTo(plat::clNone);
    TControlLook& Look = grid->ControlLook();
    Look.SetFixedGradientHoverFrom(0x30C030);
    Look.SetFixedGradientHoverTo(plat::clNone);
    Look.SetFixedGradientHoverBorder(0x106010);
    Look.SetFixedGradientDownFrom(0xC03030);
    Look.SetFixedGradientDownTo(plat::clNone);
    Look.SetFixedGradientDownBorder(0x601010);
    const plat::TRect R = grid->CellRect(2, 0);
    // Dx 0 reads the cell's left edge line and Dx 10 the face, both 10 pixels below the top.
    const auto Probe = [&](const QImage& Image, int Dx) { return PixelAt(Image, R.Left + Dx, R.Top + 10); };

    QImage Image = Screenshot(*grid, "vez-grid-fixed-vista.png");
    EXPECT_EQ(Probe(Image, 0), plat::clWhite) << "white side line";
    EXPECT_EQ(Probe(Image, 10), 0xF0E0D0);

    grid->SetHoverFixedCells(hfAll);
    // With the third field false the header cell (2, 0) is hovered; set to true below it is
    // pressed.
    grid->SetFixedCellHover({2, 0, false, false, -1});
    Image = Screenshot(*grid, "vez-grid-fixed-hover.png");
    EXPECT_EQ(Probe(Image, 0), 0x106010);
    EXPECT_EQ(Probe(Image, 10), 0x30C030);

    grid->SetFixedCellHover({2, 0, true, false, -1});
    Image = Screenshot(*grid, "vez-grid-fixed-pressed.png");
    EXPECT_EQ(Probe(Image, 0), 0x601010);
    EXPECT_EQ(Probe(Image, 10), 0xC03030);

    // The drop-down button keeps the hover face while the rest of the header is pressed.
    Look.SetFixedDropDownButton(true);
    Image = Screenshot(*grid, "vez-grid-fixed-dropdown.png");
    EXPECT_EQ(Probe(Image, 10), 0xC03030);
    // The drop-down button in the top right corner of the header keeps the hover colour while the
    // face shows the pressed colour.
    EXPECT_EQ(PixelAt(Image, R.Right - 4, R.Top + 3), 0x30C030);
}

TEST_F(VezGridPaintTest, FixedCellEdgesFollowTheLook)
{
    const plat::TColor Fixed = 0xC0C0C0, Shade = 0x606060;
    // Pixels of the fixed cell (2, 0), 64 x 24 at x 128; x 191 and y 23 are its own edges.
    struct Case {
        TGridLook Look;
        int X, Y;
        plat::TColor Expected;
    };
    const Case Cases[] = {
        {glStandard, 128, 10, Fixed},        {glStandard, 150, 10, Fixed},       {glSoft, 150, 23, Shade},
        {glClassic, 191, 10, plat::clBlack},
        {glClassic, 150, 23, plat::clBlack}, {glXP, 128, 10, plat::clWhite},     {glXP, 150, 23, Shade},
        {glZOR, 128, 10, plat::clWhite},     {glListView, 128, 10, plat::clWhite}, {glListView, 150, 10, 0xF0F0F0},
    };
    // The looks are applied one after another on the fixture grid, each followed by the fixed
    // colour and the border.
    for (const Case& C : Cases) {
        // Each look gives the fixed cells their colour and the grid its single border.
        grid->SetLook(C.Look);
        grid->SetFixedColor(Fixed);
        grid->SetBorderStyle(plat::bsNone);
        const QImage Image = Screenshot(*grid);
        EXPECT_EQ(PixelAt(Image, C.X, C.Y), C.Expected) << int(C.Look) << " at " << C.X << "," << C.Y;
    }
}

TEST_F(VezGridPaintTest, RowMarksBordersAndTheFocusRectangle)
{
    // The modified mark shows in the fixed cell of a row set as modified, here row 3.
    grid->ShowModified().SetEnabled(true);
    grid->ShowModified().SetColor(0x20A0F0);
    grid->SetRowModified(3, true);
    plat::TBitmap Indicator;
    Indicator.SetSize(6, 6);
    Indicator.Canvas().Brush().SetColor(0x2040C0);
    Indicator.Canvas().FillRect(plat::Bounds(0, 0, 6, 6));
    // A single white pixel in the bottom left corner of the otherwise filled 6 x 6 indicator.
    Indicator.Canvas().SetPixels(0, 5, plat::clWhite);
    grid->SetRowIndicator(Indicator);
    // The handler's first number is checked against 4 and its second against 3; the checks below
    // find the red lines in CellRect(3, 4).
    grid->OnGetCellBorder = [](plat::TObject*, int ARow, int ACol, plat::TPen& Pen, TCellBorders& Borders) {
        if (ACol == 3 && ARow == 4) {
            Pen.SetColor(plat::clRed);
            Borders = {cbLeft, cbBottom};
        }
    };
    const QImage Image = Screenshot(*grid, "vez-grid-marks.png");

    const plat::TRect Modified = grid->CellRect(0, 3);
    // The mark reaches 4 pixels in from the fixed cell's right edge but not 8.
    EXPECT_EQ(PixelAt(Image, Modified.Right - 4, Modified.Top + 10), 0x20A0F0);
    EXPECT_NE(PixelAt(Image, Modified.Right - 8, Modified.Top + 10), 0x20A0F0);
    const plat::TRect Current = grid->CellRect(0, 7);
    // The indicator is drawn in the fixed cell of the current row, row 7.
    EXPECT_EQ(PixelAt(Image, Current.Left + 5, Current.Top + 3), 0x2040C0);
    // Borders sit inside the cell's own grid lines.
    const plat::TRect Bordered = grid->CellRect(3, 4);
    // The left and bottom borders are red one pixel inside the cell's own grid lines; the right
    // one, not asked for, is not.
    EXPECT_EQ(PixelAt(Image, Bordered.Left + 1, Bordered.Top + 10), plat::clRed);
    EXPECT_EQ(PixelAt(Image, Bordered.Left + 10, Bordered.Bottom - 2), plat::clRed);
    EXPECT_NE(PixelAt(Image, Bordered.Right - 2, Bordered.Top + 10), plat::clRed);

    // The focus rectangle of the current cell only while the grid has the focus.
    grid->SetCol(2);
    grid->SetRow(2);
    // A second control takes the focus, so the grid paints without it.
    auto* Other = new plat::TEdit(form);
    Other->SetParent(form);
    Other->SetBounds(500, 0, 80, 24);
    Other->SetFocus();
    plat::testing::TRecordingCanvas Canvas(400, 240);
    PaintOne(Canvas, 2, 2);
    EXPECT_TRUE(Canvas.CallsOf("DrawFocusRect").empty());
    grid->SetFocus();
    PaintOne(Canvas, 2, 2);
    // The recording canvas is not cleared, so exactly one focus rectangle shows that the paint
    // before added none.
    EXPECT_EQ(Canvas.CallsOf("DrawFocusRect").size(), 1u);
    // HideFocusRect keeps the rectangle away even while the grid has the focus.
    grid->SetHideFocusRect(true);
    Canvas.ClearCalls();
    PaintOne(Canvas, 2, 2);
    EXPECT_TRUE(Canvas.CallsOf("DrawFocusRect").empty());
}

// The focus rectangle goes round the current cell where it shows, past a hidden column: not round
// the cell whose shown place is the current cell's real column.
TEST_F(VezGridPaintTest, TheFocusRectangleGoesRoundTheCurrentCellPastAHiddenColumn)
{
    grid->HideColumn(1);
    grid->SetCol(2);
    grid->SetRow(2);
    grid->SetFocus();
    // Paints one cell by its shown column and counts the focus rectangles drawn in it.
    const auto FocusRectsOf = [this](int ADisplCol) {
        plat::testing::TRecordingCanvas Canvas(400, 240);
        PaintOne(Canvas, ADisplCol, 2);
        return Canvas.CallsOf("DrawFocusRect").size();
    };
    EXPECT_EQ(FocusRectsOf(2), 1u);
    EXPECT_EQ(FocusRectsOf(1), 0u);
}

// With a column hidden before them, the cells paint the selection they show: a picked column, a
// range and a selected cell each light up in the shown column the user picked, and the shown
// column before it stays unselected.
TEST_F(VezGridPaintTest, TheSelectionLightsTheShownColumnPickedBesideAHiddenColumn)
{
    const plat::TColor Selection = 0xEACAB6;
    struct Case {
        const char* Name;
        void (*Pick)(TPaintGrid&);
    };
    const Case Cases[] = {
        {"a picked column",
         [](TPaintGrid& G) {
             G.MouseActions().SetDisjunctColSelect(true);
             G.SetColSelect(2, true);
         }},
        {"a range",
         [](TPaintGrid& G) {
             G.SetOptions(plat::TGridOptions(G.GetOptions()).Include(plat::goRangeSelect));
             G.SetSelection({2, 2, 2, 3});
         }},
        {"a selected cell",
         [](TPaintGrid& G) {
             G.MouseActions().SetDisjunctCellSelect(true);
             // The selected cell is named by its shown column and row.
             G.SelectedCells().Add(TShownCol(2), TShownRow(2));
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each case starts on a new grid from SetUp, so the selection of one case cannot light a
        // cell in the next.
        delete grid;
        SetUp();
        grid->SetSelectionColor(Selection);
        grid->HideColumn(1);
        C.Pick(*grid);
        const QImage Image = Screenshot(*grid);
        // The shown column 2 is lit and the shown column 1 beside it keeps the white cell colour.
        EXPECT_EQ(Background(Image, 2, 2), Selection);
        EXPECT_EQ(Background(Image, 1, 2), plat::clWhite);
    }
}

// Row picks kept at real rows (RowSelectPersistent) light the row they were picked on, below a
// hidden row, and not the row shown at the pick's real index.
TEST_F(VezGridPaintTest, APersistentRowPickLightsItsRowBelowAHiddenRow)
{
    const plat::TColor Selection = 0xEACAB6;
    grid->SetSelectionColor(Selection);
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->MouseActions().SetRowSelectPersistent(true);
    // Hiding row 2 moves real row 5 up to shown row 4.
    grid->HideRow(2);
    grid->SetRowSelect(5, true);
    const QImage Image = Screenshot(*grid);
    EXPECT_EQ(Background(Image, 2, 4), Selection) << "real row 5 shows at row 4";
    EXPECT_EQ(Background(Image, 2, 5), plat::clWhite);
}

// With ActiveCellShow the headers of the current cell light up, the column's header where the
// current column shows, also with a column hidden before it.
TEST_F(VezGridPaintTest, TheActiveHeadersLightTheCurrentCellsShownColumnPastAHiddenColumn)
{
    const plat::TColor Active = 0x2040C0;
    grid->SetLook(glStandard);
    grid->SetActiveCellShow(true);
    grid->SetActiveCellColor(Active);
    grid->HideColumn(1);
    // The current cell is set after the column is hidden; the checks read the headers of shown
    // column 3 and shown row 4.
    grid->SetCol(3);
    grid->SetRow(4);
    const QImage Image = Screenshot(*grid);
    EXPECT_EQ(Background(Image, 3, 0), Active) << "the current column, real column 4";
    EXPECT_NE(Background(Image, 2, 0), Active) << "real column 3, the current column's real index";
    EXPECT_EQ(Background(Image, 0, 4), Active) << "the current row";
}

// A fixed right column keeps the fixed grid lines with a column hidden before it.
TEST_F(VezGridPaintTest, AFixedRightColumnPastAHiddenColumnDrawsFixedLines)
{
    grid->SetLook(glStandard);
    grid->SetBorderStyle(plat::bsNone);
    grid->SetFixedRightCols(1);
    grid->SetGridLineColor(plat::clLime);
    grid->SetGridFixedLineColor(plat::clRed);
    grid->HideColumn(1);
    const QImage Image = Screenshot(*grid);
    // Reads the bottom grid line of a cell in row 3, 10 pixels in from its left edge.
    const auto BottomLine = [&](int ADisplCol) {
        const plat::TRect R = grid->CellRect(ADisplCol, 3);
        return PixelAt(Image, R.Left + 10, R.Bottom - 1);
    };
    // With one column hidden the 5 shown columns run 0 to 4, so shown column 4 is the fixed right
    // column and its lines take the fixed line colour.
    EXPECT_EQ(BottomLine(4), plat::clRed) << "the fixed right column";
    EXPECT_EQ(BottomLine(3), plat::clLime);
}

// A fixed right column past a hidden column is fixed to the content painter too: it shows no
// always-visible editor button, so the owner is not asked for one.
TEST_F(VezGridPaintTest, AFixedRightColumnPastAHiddenColumnShowsNoEditorButtons)
{
    grid->ControlLook().SetDropDownAlwaysVisible(true);
    std::vector<int> Asked;
    // Records the column the painter asks about, so the check can tell which cells were taken as
    // editable.
    grid->OnHasComboBox = [&Asked](plat::TObject*, int ACol, int, bool&) { Asked.push_back(ACol); };
    grid->SetFixedRightCols(1);
    grid->HideColumn(1);
    plat::testing::TRecordingCanvas Canvas(400, 240);
    PaintOne(Canvas, 4, 2);
    EXPECT_TRUE(Asked.empty()) << "the fixed right column, real column 5";
    PaintOne(Canvas, 3, 2);
    // Painting shown column 3 asks about column 4, the real column shown there.
    EXPECT_EQ(Asked, (std::vector<int>{4}));
}

// A fixed column's cell lights up under the mouse as a fixed cell with a column before it
// hidden: the hover takes it by its shown place.
TEST_F(VezGridPaintTest, AFixedColumnsCellLightsUpUnderTheMousePastAHiddenColumn)
{
    grid->SetLook(glVista);
    grid->SetBorderStyle(plat::bsNone);
    TControlLook& Look = grid->ControlLook();
    Look.SetFixedGradientHoverFrom(0x30C030);
    Look.SetFixedGradientHoverTo(plat::clNone);
    // With two fixed columns and column 1 hidden, shown column 1 is real column 2, still a fixed
    // one.
    grid->SetFixedCols(2);
    grid->HideColumn(1);
    grid->SetHoverFixedCells(hfFixedColumns);
    grid->SetFixedCellHover({1, 3, false, false, -1});
    const plat::TRect R = grid->CellRect(1, 3);
    // A solid hover colour fills the hovered fixed cell, as the end colour is left at its default
    // here.
    EXPECT_EQ(PixelAt(Screenshot(*grid), R.Left + 10, R.Top + 10), 0x30C030) << "real column 2, the second fixed one";
}

// The frame of the selection goes round the block the selection stands on, also where the real
// column of the selection's shown place lies in another block.
TEST_F(VezGridPaintTest, TheSelectionFrameGoesRoundTheSelectedBlockPastAHiddenColumn)
{
    grid->SetColCount(8);
    grid->SetBorderStyle(plat::bsNone);
    grid->SetSelectionRectangle(true);
    grid->SetSelectionRectangleColor(plat::clRed);
    grid->SetOptions(plat::TGridOptions(grid->GetOptions()).Include(plat::goRangeSelect));
    // Two blocks of two merged columns each in row 2.
    grid->MergeCells(3, 2, 2, 1);
    grid->MergeCells(5, 2, 2, 1);
    grid->HideColumn(1);
    // Shown: the blocks of real columns 3 .. 4 at 2 .. 3 and of 5 .. 6 at 4 .. 5.
    grid->SetSelection({4, 2, 4, 2});
    const QImage Image = Screenshot(*grid);
    const plat::TRect Block = grid->CellRect(4, 2);
    const int Middle = (Block.Top + Block.Bottom) / 2;
    // Looks for red within 2 pixels either side of X at the block's middle height, so a frame
    // drawn a pixel off still counts.
    const auto RedNear = [&](int X) {
        for (int Dx = -2; Dx <= 2; ++Dx)
            if (PixelAt(Image, X + Dx, Middle) == plat::clRed)
                return true;
        return false;
    };
    EXPECT_TRUE(RedNear(Block.Left + 1)) << "left edge";
    EXPECT_TRUE(RedNear(Block.Right - 2)) << "right edge";
}

// A fixed right column past a hidden column is measured in the fixed font.
TEST_F(VezGridPaintTest, AFixedRightColumnPastAHiddenColumnIsMeasuredInTheFixedFont)
{
    plat::TFont Big;
    Big.SetSize(20);
    grid->SetFixedFont(Big);
    grid->SetFixedRightCols(1);
    grid->SetCellText(5, 2, "WWWWWWWW");
    // Sizes the fixed right column while nothing is hidden, to get the width its text needs in the
    // 20-point fixed font.
    grid->AutoSizeCol(5, 0);
    const int Fixed = grid->GetColWidths(5);
    grid->HideColumn(1);
    // The same column is now shown at 4; sizing it there must give the same width, so it is still
    // measured in the fixed font.
    grid->AutoSizeCol(4, 0);
    EXPECT_EQ(grid->GetColWidths(4), Fixed) << "real column 5 shows at 4";
}

// The sort glyph shows in a fixed column only with SortSettings.FixedCols, also where the sorted
// column is fixed because a column before it is hidden.
TEST_F(VezGridPaintTest, TheSortGlyphKeepsOutOfAFixedColumnPastAHiddenColumn)
{
    grid->SetLook(glStandard);
    grid->SetFixedCols(2);
    grid->HideColumn(1);
    grid->SortSettings().SetShow(true);
    grid->SortSettings().SetColumn(2);
    grid->SortSettings().SetRow(0);
    // Counts white LineTo calls in header cell (1, 0); the sort arrow draws white lines, so a
    // count above zero means the glyph is there.
    const auto WhiteLines = [this] {
        plat::testing::TRecordingCanvas Canvas(400, 240);
        PaintOne(Canvas, 1, 0);
        int Count = 0;
        for (const std::string& Line : Canvas.CallsOf("LineTo"))
            Count += Line.find("pen=$FFFFFF") != std::string::npos ? 1 : 0;
        return Count;
    };
    EXPECT_EQ(WhiteLines(), 0) << "real column 2 shows as the second fixed column";
    // With SortSettings.FixedCols the glyph is drawn in the fixed column too.
    grid->SortSettings().SetFixedCols(true);
    EXPECT_GT(WhiteLines(), 0);
}

TEST_F(VezGridPaintTest, OwnerDrawingReplacesOnlyTheText)
{
    grid->SetCellText(2, 2, "hidden");
    grid->SetCellColor(2, 2, 0x3050D0);
    plat::TRect Given;
    grid->OnDrawCell = [&](plat::TObject*, int, int, plat::TRect Rect, plat::TGridDrawState) { Given = Rect; };
    // NoDefaultDraw leaves the text to the owner's OnDrawCell.
    grid->SetNoDefaultDraw(true);
    plat::testing::TRecordingCanvas Canvas(400, 240);
    PaintOne(Canvas, 2, 2);
    EXPECT_TRUE(DrawnTexts(Canvas).empty());
    // The background is still painted in the cell's own colour; only the text is left out.
    EXPECT_EQ(PixelAt(Canvas.Image(), grid->CellRect(2, 2).Left + 10, grid->CellRect(2, 2).Top + 10), 0x3050D0);
    const plat::TRect Cell = grid->CellRect(2, 2);
    // The owner gets the cell's rectangle moved in by 1 at the left and top only; for cell (2, 2)
    // that is {129, 49, 192, 72}.
    EXPECT_EQ(Given, (plat::TRect{Cell.Left + 1, Cell.Top + 1, Cell.Right, Cell.Bottom}));
}

TEST_F(VezGridPaintTest, BackgroundGradientRunsOnAcrossCells)
{
    grid->BackGround().SetDisplay(bdGradientVert);
    grid->BackGround().SetColor(0x000000);
    grid->BackGround().SetColorTo(0xF0F0F0);
    const QImage Image = Screenshot(*grid, "vez-grid-background-gradient.png");
    const plat::TRect Upper = grid->CellRect(2, 2);
    const plat::TRect Lower = grid->CellRect(2, 3);
    // The gradient runs from black to a grey, so the red channel alone serves as the grey level.
    const auto Grey = [&](int Y) { return plat::GetRValue(PixelAt(Image, Upper.Left + 10, Y)); };
    // The grey gets lighter from the top of a cell to its bottom.
    EXPECT_LT(Grey(Upper.Top + 3), Grey(Upper.Bottom - 3));
    // Across the line between the cells the grey moves on by about a pixel's worth, no more.
    EXPECT_LE(Grey(Lower.Top + 1) - Grey(Upper.Bottom - 2), 4);
    EXPECT_GE(Grey(Lower.Top + 1), Grey(Upper.Bottom - 2));
}

TEST_F(VezGridPaintTest, DropDownGradientNeverDividesByZero)
{
    const plat::TColor Blue = 0xFF0000, Red = 0x0000FF;
    struct Case {
        int Bands;
        plat::TRect Rect;
        plat::TColor From;
        int BluePixels;  // -1: nothing drawn at all
    };
    // Zero, negative and single band counts fill all 100 pixels of a 10 x 10 rectangle with the
    // start colour; 128 bands on a 1-pixel-high rectangle still fill its 10 pixels; a zero-width
    // rectangle draws nothing; a start of clNone leaves no blue.
    const Case Cases[] = {
        {0, {0, 0, 10, 10}, Blue, 100},  {-3, {0, 0, 10, 10}, Blue, 100}, {1, {0, 0, 10, 10}, Blue, 100},
        {128, {0, 0, 10, 1}, Blue, 10},  {128, {0, 0, 0, 10}, Blue, -1},  {0, {0, 0, 10, 10}, plat::clNone, 0},
    };
    for (const Case& C : Cases) {
        plat::testing::TRecordingCanvas Canvas(20, 20);
        // Each case draws on its own 20 x 20 canvas, so the pixel counts see only that case.
        DrawDropDownGradient(Canvas, C.From, Red, false, C.Rect, C.Bands);
        // A negative count marks the case where no call at all may reach the canvas.
        if (C.BluePixels < 0) {
            EXPECT_TRUE(Canvas.Calls().empty()) << C.Bands;
            continue;
        }
        EXPECT_EQ(CountPixels(Canvas.Image(), C.Rect, Blue), C.BluePixels) << C.Bands;
        if (C.From == plat::clNone) {
            // With no start colour the end colour fills all 100 pixels of the rectangle.
            EXPECT_EQ(CountPixels(Canvas.Image(), C.Rect, Red), 100) << "the other colour fills";
        }
    }
}

// The program's results table: 25 hours by 20 rows, no fixed cells, empty cells black, "-"
// red on white, values green on yellow and the current hour yellow in bold.
TEST_F(VezGridPaintTest, ResultsTableRendersWithItsCellColours)
{
    constexpr int Cols = 25, Rows = 20, CurrentHour = 13;
    auto* Table = new TPaintGrid(form);
    Table->SetBorderStyle(plat::bsNone);
    Table->SetScrollBars(plat::ssNone);
    // The grid's size equals its cells exactly: 25 columns of 28 pixels and 20 rows of 15.
    Table->SetBounds(0, 0, Cols * 28, Rows * 15);
    Table->SetColCount(Cols);
    Table->SetRowCount(Rows);
    Table->SetFixedRows(0);
    Table->SetFixedCols(0);
    Table->SetDefaultColWidth(28);
    Table->SetDefaultRowHeight(15);
    Table->SetParent(form);
    // Spreads five kinds over the table; for example Kind(1, 1) = (7 + 3) % 5 = 0, Kind(1, 3) = (7
    // + 9) % 5 = 1 and Kind(2, 1) = (14 + 3) % 5 = 2.
    const auto Kind = [](int C, int R) { return (C * 7 + R * 3) % 5; };
    for (int C = 0; C < Cols; ++C)
        for (int R = 0; R < Rows; ++R) {
            // Kind 0 is an empty cell, black on black.
            if (Kind(C, R) == 0) {
                Table->SetCellColor(C, R, plat::clBlack);
                Table->SetCellFontColor(C, R, plat::clBlack);
            } else if (Kind(C, R) == 1) {
                Table->SetCellText(C, R, "-");
                Table->SetCellColor(C, R, plat::clWhite);
                Table->SetCellFontColor(C, R, plat::clRed);
            } else {
                // Kind 2 shows "14" and kinds 3 and 4 show "7.2", all green on yellow.
                Table->SetCellText(C, R, Kind(C, R) == 2 ? "14" : "7.2");
                Table->SetCellColor(C, R, plat::clYellow);
                Table->SetCellFontColor(C, R, plat::clGreen);
            }
        }
    // The current hour's column is overwritten in every row with "14" in bold, whatever kind its
    // cells had.
    for (int R = 0; R < Rows; ++R) {
        Table->SetCellText(CurrentHour, R, "14");
        Table->SetCellColor(CurrentHour, R, plat::clYellow);
        Table->SetCellFontColor(CurrentHour, R, plat::clGreen);
        Table->SetCellFontStyle(CurrentHour, R, {plat::fsBold});
    }
    const QImage Image = Screenshot(*Table, "results-table.png");

    // Probes away from the current cell (0, 0), which shows the selection.
    const auto Inside = [&](int C, int R) {
        // Inside drops the 1-pixel edge of a cell on each side, keeping the probes off the grid
        // lines.
        const plat::TRect Rect = Table->CellRect(C, R);
        return plat::TRect{Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1};
    };
    const auto Back = [&](int C, int R) { return PixelAt(Image, Inside(C, R).Right - 2, Inside(C, R).Bottom - 1); };
    // These pin the kinds of the probed cells, so a change to Kind fails here rather than in the
    // colour checks.
    ASSERT_EQ(Kind(1, 1), 0);
    ASSERT_EQ(Kind(1, 3), 1);
    ASSERT_EQ(Kind(2, 1), 2);
    EXPECT_EQ(Back(1, 1), plat::clBlack);
    // Every pixel inside the empty cell is black, so nothing is drawn over it.
    EXPECT_EQ(CountPixels(Image, Inside(1, 1), plat::clBlack), Inside(1, 1).Width() * Inside(1, 1).Height());
    EXPECT_EQ(Back(1, 3), plat::clWhite);
    EXPECT_GT(CountPixels(Image, Inside(1, 3), plat::clRed), 0) << "the dash in red";
    EXPECT_EQ(Back(2, 1), plat::clYellow);
    const int Normal = CountPixels(Image, Inside(2, 1), plat::clGreen);
    EXPECT_GT(Normal, 0);
    EXPECT_EQ(Back(CurrentHour, 3), plat::clYellow);
    // Cells (13, 1) and (2, 1) both show "14", so more green pixels in (13, 1) come from the bold
    // font alone.
    EXPECT_GT(CountPixels(Image, Inside(CurrentHour, 1), plat::clGreen), Normal) << "bold draws more of the digits";
}

}  // namespace
}  // namespace skelda::grid
