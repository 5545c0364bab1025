// Cell objects drawn by the content painter on a fake grid: where they stand beside the text,
// the looks the kinds take from their fields, and that nothing leaves the cell.

#include "CellPainterFixture.h"

#include "grid/painting/IGridCell.h"
#include "grid/support/CellObjectTypes.h"
#include "grid/support/TFilePicture.h"
#include "platform/core/TStringList.h"
#include "platform/testing/ImageProbe.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// An interfaced cell that records its drawing on the canvas it is given.
class TRecordingGridCell : public plat::TObject, public IGridCell {
public:
    explicit TRecordingGridCell(bool Background)
        : FBackground(Background)
    {
    }
    // Fills with lime, which shows in the call log as $00FF00, so the test can find this cell's
    // drawing among the painter's calls.
    void Draw(plat::TCanvas& Canvas, const plat::TRect& Rect, int, int, bool, plat::TObject*) override
    {
        Canvas.Brush().SetColor(plat::clLime);
        Canvas.FillRect(Rect);
    }
    int GetWidth() override { return 0; }
    int GetHeight() override { return 0; }
    // Tells the painter whether to draw this cell before the text or after it.
    bool IsBackground() override { return FBackground; }

private:
    bool FBackground;
};

class CellObjectPainterTest : public CellPainterFixture {
protected:
    CellObjectPainterTest()
    {
        // Classic style for every test; check boxes are then found among the DrawFrameControl
        // calls.
        ControlLook.SetControlStyle(csClassic);
    }

    // The rectangle of the first call of a routine that starts with one.
    plat::TRect FirstRect(const char* Routine) const
    {
        // Takes the four numbers after the first '(' of the first matching call; if the routine
        // was never called, the rectangle stays default.
        const std::vector<std::string> Calls = Canvas.CallsOf(Routine);
        plat::TRect R;
        if (!Calls.empty())
            std::sscanf(Calls[0].c_str() + Calls[0].find('(') + 1, "%d,%d,%d,%d", &R.Left, &R.Top, &R.Right,
                        &R.Bottom);
        return R;
    }

    // Whether any pixel outside Cell differs between two images.
    static bool ChangedOutside(const QImage& Before, const QImage& After, const plat::TRect& Cell)
    {
        // Walks the size of Before, so both images must be the same size.
        for (int y = 0; y < Before.height(); ++y)
            for (int x = 0; x < Before.width(); ++x)
                if (!(x >= Cell.Left && x < Cell.Right && y >= Cell.Top && y < Cell.Bottom) &&
                    Before.pixel(x, y) != After.pixel(x, y))
                    return true;
        return false;
    }
};

TEST_F(CellObjectPainterTest, ACheckBoxStandsLeftOfRightAlignedTextAndADataBoxAtTheRightEdge)
{
    Look.SetDefaultAlignment(plat::taRightJustify);
    Host.Texts[{2, 2}] = "abc";
    Host.AddObject(2, 2, ctCheckBox).SetCellHAlign(haBeforeText);
    Paint(2, 2);
    const plat::TRect Box = FirstRect("DrawFrameControl");
    // With right alignment the text's left edge is the text rectangle's right edge less the width
    // of "abc".
    const int TextLeftPx = TextRect().Right - Canvas.TextWidth("abc");
    EXPECT_EQ(Box.Width(), ControlLook.GetCheckSize());
    EXPECT_LE(Box.Right, TextLeftPx);
    // The box may end at most 4 px before the text, never over it.
    EXPECT_GE(Box.Right, TextLeftPx - 4) << "the box sits directly before the text";

    Host.Texts[{2, 2}] = "Y";
    Host.AddObject(2, 2, ctDataCheckBox).SetCellHAlign(haBeforeText);
    Paint(2, 2);
    // A data check box ignores before-text placement and ends at the cell's right edge less the X
    // offset.
    EXPECT_EQ(FirstRect("DrawFrameControl").Right, ShownRect(2, 2).Right - Look.GetXYOffset().X);
}

TEST_F(CellObjectPainterTest, ABalloonGreysItsCheckBox)
{
    TCellGraphic& Box = Host.AddObject(2, 2, ctCheckBox);
    const auto State = [&] {
        Paint(2, 2);
        const std::string Call = Canvas.CallsOf("DrawFrameControl").at(0);
        // Reads the four hex digits after '$' in the call, which hold the frame-control state.
        return std::stoul(Call.substr(Call.find('$') + 1, 4), nullptr, 16);
    };
    // Greyed means both checked and pushed are set; one of them alone does not count.
    constexpr unsigned Greyed = plat::DFCS_CHECKED | plat::DFCS_PUSHED;
    EXPECT_NE(State() & Greyed, Greyed);
    // Angle 1 turns the greying on.
    Box.SetCellAngle(1);
    EXPECT_EQ(State() & Greyed, Greyed);
}

TEST_F(CellObjectPainterTest, ACommentTriangleSitsInTheTopRightCornerWhateverTheOffset)
{
    Host.AddObject(2, 2, ctComment).SetCellIndex(static_cast<int>(plat::clNone));
    // The triangle must keep the same three points at each offset, so the offset never moves the
    // corner mark.
    for (const plat::TPoint Offset : {plat::TPoint{2, 2}, plat::TPoint{6, 1}, plat::TPoint{0, 0}}) {
        Look.SetXYOffset(Offset);
        Paint(2, 2);
        const std::vector<std::string> Calls = Canvas.CallsOf("Polygon");
        ASSERT_EQ(Calls.size(), 1u);
        EXPECT_EQ(Calls[0].rfind("Polygon((185,48),(190,48),(190,53)) pen=$0000FF", 0), 0u)
            << Calls[0] << " at offset " << Offset.X << "," << Offset.Y;
    }
    // A comment colour of clNone removes the triangle altogether.
    ControlLook.SetCommentColor(plat::clNone);
    Paint(2, 2);
    EXPECT_TRUE(Canvas.CallsOf("Polygon").empty()) << "no comment colour hides the corners";
}

TEST_F(CellObjectPainterTest, ARatingOf2Point3OutOf5ShowsTwoFullStarsAHalfAndTwoEmpty)
{
    Host.ColWidthPx = 120;
    TCellGraphic& Rating = Host.AddObject(1, 2, ctRating);
    Rating.SetCellAngle(5);
    // The index holds the fill colour of the full stars; the bitmap's colour fills the empty ones.
    Rating.SetCellIndex(plat::clRed);
    Rating.CellBitmap().SetColor(plat::clSilver);
    Host.Texts[{1, 2}] = "2.3";
    Paint(1, 2);
    std::vector<std::string> Fills;
    for (const std::string& Call : Canvas.CallsOf("Polygon"))
        Fills.push_back(Call.substr(Call.find("brush=") + 6, 7));
    // Six polygons for five stars: the third is drawn twice, silver and then red over it, which
    // forms the half star.
    EXPECT_EQ(Fills, (std::vector<std::string>{"$0000FF", "$0000FF", "$C0C0C0", "$0000FF", "$C0C0C0", "$C0C0C0"}));
}

TEST_F(CellObjectPainterTest, AnUnthemedProgressBarWritesItsPercentageInTheInvertedColours)
{
    TCellGraphic& Bar = Host.AddObject(2, 2, ctProgress);
    Bar.CellBitmap().SetColor(plat::clBlue);
    Bar.CellIcon().SetColor(plat::clWhite);
    // With ErrLen 100, the text "50" is written as "50%".
    Bar.SetCellErrLen(100);
    Host.Texts[{2, 2}] = "50";
    Paint(2, 2);
    std::vector<std::string> Texts;
    for (const std::string& Call : Canvas.CallsOf("TextRect"))
        Texts.push_back(Call.substr(Call.find(",\"") + 1));
    // The percentage is written twice, once in each of two colours, so each part of the bar shows
    // it in a colour that stands out.
    EXPECT_EQ(Texts, (std::vector<std::string>{"\"50%\") font=Tahoma,8,$00FFFF", "\"50%\") font=Tahoma,8,$000000"}));

    // With the boolean set, the index and the angle give the two text colours, green ($008000) and
    // maroon ($000080).
    Bar.SetCellBoolean(true);
    Bar.SetCellIndex(plat::clGreen);
    Bar.SetCellAngle(plat::clMaroon);
    Paint(2, 2);
    const std::vector<std::string> Own = Canvas.CallsOf("TextRect");
    ASSERT_EQ(Own.size(), 2u);
    EXPECT_NE(Own[0].find("$008000"), std::string::npos) << "own text colours";
    EXPECT_NE(Own[1].find("$000080"), std::string::npos);
}

TEST_F(CellObjectPainterTest, AProgressFormatThatDoesNotFitShowsThePlainPercentage)
{
    TCellGraphic& Bar = Host.AddObject(2, 2, ctProgress);
    Bar.SetCellErrLen(100);
    Host.Texts[{2, 2}] = "41";
    // Formats whose specifiers do not match the value must not make painting throw.
    for (const char* Format : {"%s of %s", "%d%%", "%.1f %x"}) {
        Bar.SetCellText(Format);
        EXPECT_NO_THROW(Paint(2, 2)) << Format;
    }
    Bar.SetCellText("%s of %s");
    Paint(2, 2);
    const std::vector<std::string> Texts = Canvas.CallsOf("TextRect");
    ASSERT_FALSE(Texts.empty());
    // A format that cannot be used falls back to the plain "41%".
    EXPECT_NE(Texts[0].find("\"41%\""), std::string::npos) << Texts[0];
}

TEST_F(CellObjectPainterTest, ARotatedCellAt90DegreesWritesUpwardsFromTheBottomOfItsText)
{
    Host.AddObject(2, 2, ctRotated).SetCellAngle(90);
    Host.Texts[{2, 2}] = "up";
    Paint(2, 2);
    const std::vector<std::string> Calls = Canvas.CallsOf("TextRect");
    ASSERT_EQ(Calls.size(), 1u);
    // Orientation is in tenths of a degree, so 90 degrees shows as 900.
    EXPECT_NE(Calls[0].find("orientation=900"), std::string::npos) << Calls[0];
    int Left = 0, Top = 0, Right = 0, Bottom = 0, X = 0, Y = 0;
    std::sscanf(Calls[0].c_str(), "TextRect(%d,%d,%d,%d,%d,%d", &Left, &Top, &Right, &Bottom, &X, &Y);
    // Upward text starts at its bottom: the start Y is the top plus the text's width.
    EXPECT_EQ(Y, Top + Canvas.TextWidth("up")) << "the text starts at the bottom of its run";
    // The rotated font is used for this call only; the canvas font keeps orientation 0 afterwards.
    EXPECT_EQ(Canvas.Font().GetOrientation(), 0) << "the canvas keeps its own font";
}

TEST_F(CellObjectPainterTest, AnInterfacedCellPaintsUnderTheTextOnlyWhenItSaysSo)
{
    Host.Texts[{2, 2}] = "abc";
    for (const bool Background : {true, false}) {
        TRecordingGridCell Cell(Background);
        Host.AddObject(2, 2, ctInterface).CellBitmap().Borrow(&Cell);
        Paint(2, 2);
        const std::vector<std::string>& Calls = Canvas.Calls();
        const auto Find = [&](const char* Head) {
            return std::find_if(Calls.begin(), Calls.end(),
                                [&](const std::string& Call) { return Call.rfind(Head, 0) == 0; });
        };
        const auto Fill = std::find_if(Calls.begin(), Calls.end(), [](const std::string& Call) {
            return Call.rfind("FillRect", 0) == 0 && Call.find("$00FF00") != std::string::npos;
        });
        ASSERT_NE(Fill, Calls.end());
        // A background cell's lime fill comes before the text is drawn; otherwise it comes after
        // it.
        EXPECT_EQ(Fill < Find("DrawText"), Background);
        // Cell lives only for this iteration, so its borrowed object must be cleared before the
        // next one.
        Host.Objects.clear();
    }
}

TEST_F(CellObjectPainterTest, AButtonKeepsItsPlaceInTheCellForTheMouse)
{
    TCellGraphic& Button = Host.AddObject(2, 2, ctButton);
    Button.SetCellIndex((16 << 16) | 30);
    Button.SetCellHAlign(haRight);
    Button.SetCellVAlign(vaBottom);
    // Painting stores where the button was placed in the cell value, the top in the high 16 bits
    // and the left in the low ones.
    Button.SetCellText("Go");
    Paint(2, 2);
    // In a 64 x 24 cell less XYOffset - 1 all round: right at 64 - 1 - 1 - 30, bottom likewise.
    EXPECT_EQ(Button.GetCellValue(), static_cast<double>((6 << 16) | 32));
}

TEST_F(CellObjectPainterTest, AMarkedTextGetsRedWavesOnlyWhenTheMarkerIsTheCellsObject)
{
    Host.Texts[{2, 2}] = "speling";
    const struct {
        TCellType Kind;
        bool Waves;
    } Cases[] = {{ctEmpty, true}, {ctValue, true}, {ctCheckBox, false}};
    for (const auto& c : Cases) {
        TCellGraphic& Marker = Host.AddObject(2, 2, c.Kind);
        // From 1 for 3 marks the middle of "speling"; the waves are counted as red pen lines of
        // width 2.
        Marker.SetMarkerFrom(1);
        Marker.SetMarkerLen(3);
        Paint(2, 2);
        int RedLines = 0;
        for (const std::string& Call : Canvas.Calls())
            RedLines += Call.find("pen=$0000FF width=2") != std::string::npos;
        EXPECT_EQ(RedLines > 0, c.Waves) << c.Kind;
    }

    // An 8 px row is shorter than the waves need, so they must be clipped to the cell.
    Host.RowHeightPx = 8;
    Host.AddObject(2, 2, ctEmpty).SetMarkerLen(3);
    // The canvas is whitened before the snapshot, so any stray pixel outside the cell shows as a
    // change.
    Canvas.Brush().SetColor(plat::clWhite);
    Canvas.FillRect({0, 0, 400, 240});
    const QImage Before = Canvas.Image().copy();
    Paint(2, 2);
    EXPECT_FALSE(ChangedOutside(Before, Canvas.Image(), ShownRect(2, 2))) << "the waves stay in a short cell";
}

TEST_F(CellObjectPainterTest, AScrollBarCellShowsABarAtItsRightEdgeAndScrollsItsText)
{
    Host.Texts[{2, 2}] = "line";
    Paint(2, 2);
    // The text rectangle without the bar, the baseline for the scrolled one.
    const plat::TRect Plain = TextRect();
    TCellGraphic& Bar = Host.AddObject(2, 2, ctScrollbar);
    Bar.SetCellErrFrom(100);
    Bar.SetCellAngle(20);
    Bar.SetCellIndex(6);
    Canvas.Brush().SetColor(plat::clWhite);
    Canvas.FillRect(ShownRect(2, 2));
    Paint(2, 2);
    const plat::TRect Scrolled = TextRect();
    // The bar takes 17 px off the text's right side, and index 6 moves the text up by 6 px.
    EXPECT_EQ(Scrolled.Right, Plain.Right - 17);
    EXPECT_EQ(Scrolled.Top, Plain.Top - 6);
    const plat::TRect Cell = ShownRect(2, 2);
    // The pixels 10 px in from the right edge, near the top and the bottom, must not be white;
    // there the bar draws its arrows.
    for (const int Y : {Cell.Top + 5, Cell.Bottom - 6})
        EXPECT_NE(plat::testing::PixelAt(Canvas.Image(), Cell.Right - 10, Y), plat::clWhite) << "the bar's arrows";
}

// Decision of the grid: whatever the fields say, a cell object draws inside its own cell.
TEST_F(CellObjectPainterTest, NoKindDrawsOutsideItsCellWhateverItsFields)
{
    plat::TStringList Items;
    Items.Add("first");
    Items.Add("second");
    TFilePicture Missing;
    // A 500 x 500 picture is far larger than the cell.
    Missing.SetWidth(500);
    Missing.SetHeight(500);
    Host.Node.SetNodeType(cn3D);
    // A 3D node with an indent of 200 px, wider than the cell.
    Host.Indents[2] = 200;
    // Goes through every kind from ctBitmap to ctExpand, each with placement, index, angle and
    // error fields set to extreme values.
    for (int Kind = ctBitmap; Kind <= ctExpand; ++Kind) {
        TCellGraphic& Object = Host.AddObject(2, 2, static_cast<TCellType>(Kind));
        Object.SetCellHAlign(haAfterText);
        Object.SetCellVAlign(vaUnderText);
        Object.SetCellIndex(0x7FFF7FFF);
        Object.SetCellAngle(400);
        Object.SetCellErrFrom(5);
        Object.SetCellErrLen(5);
        Object.SetCellBoolean(true);
        if (Kind == ctRadio)
            Object.CellBitmap().Borrow(&Items);
        else if (Kind == ctFilePicture)
            Object.CellBitmap().Borrow(&Missing);
        else
            Object.CellBitmap().SetColor(plat::clRed);
        // Text that reads as a very large number, for the kinds that take their value from the
        // text.
        Host.Texts[{2, 2}] = "1e9";
        Canvas.Brush().SetColor(plat::clWhite);
        Canvas.FillRect({0, 0, 400, 240});
        const QImage Before = Canvas.Image().copy();
        Paint(2, 2);
        EXPECT_FALSE(ChangedOutside(Before, Canvas.Image(), ShownRect(2, 2))) << "kind " << Kind;
    }
}

// Under the disjunct row picks with whole-row selection, a picked row's node glyph stands on the
// selection colour in a normal column and on its own colour in a fixed one, also where the column
// is fixed because a column before it is hidden.
TEST_F(CellObjectPainterTest, APickedRowsNodeGlyphTakesTheSelectionColourOnlyOutsideTheFixedColumns)
{
    const plat::TColor Selection = 0x3060C0;
    Look.SetSelectionColor(Selection);
    MouseActions.SetDisjunctRowSelect(true);
    // Whole-row selection together with disjunct row picks, the pairing the test is about.
    Host.GridOptions.Include(plat::goRowSelect);
    Host.Fixed.X = 2;
    Host.HideCol(1);
    Host.Node.SetNodeType(cnLeaf);
    Host.Indents[2] = 12;
    ShownRowPicks.Select(TShownRow(2));
    // Real column 2 shows as the second fixed column, real column 3 as the first normal one.
    Host.AddObject(2, 2, ctNode);
    Host.AddObject(3, 2, ctNode);
    // Paints the given shown column of row 2 and reports whether any pixel of the selection colour
    // lands in it.
    const auto SelectionShowsIn = [&](int ADisplCol) {
        Paint(ADisplCol, 2);
        return plat::testing::CountPixels(Canvas.Image(), ShownRect(ADisplCol, 2), Selection) > 0;
    };
    // The fixed column keeps the glyph's own colour; the normal one shows the selection colour.
    EXPECT_FALSE(SelectionShowsIn(1));
    EXPECT_TRUE(SelectionShowsIn(2));
}

}  // namespace
}  // namespace skelda::grid::testing
