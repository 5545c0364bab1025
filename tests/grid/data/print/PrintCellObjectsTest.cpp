// A printed cell's object: where it stands, what room it leaves the text and how each kind goes
// on paper. Objects are 16 x 16 screen pixels, 48 x 48 on paper; the cell of column 0 runs from
// x = 50 to 270 and from y = -100 down to -170.

#include "PrintCellsFixture.h"

#include "grid/painting/IGridCell.h"
#include "grid/support/TIntList.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TIcon.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPicture.h"

#include <QImage>

#include <functional>
#include <memory>

namespace skelda::grid::testing {
namespace {

// Returns an owned bitmap of the given pixel size, filled all over with Color. It serves as a
// solid object or as a mask.
std::unique_ptr<plat::TBitmap> Filled(int WidthPx, int HeightPx, plat::TColor Color)
{
    auto Bitmap = std::make_unique<plat::TBitmap>();
    Bitmap->SetSize(WidthPx, HeightPx);
    Bitmap->Canvas().Brush().SetColor(Color);
    Bitmap->Canvas().FillRect({0, 0, WidthPx, HeightPx});
    return Bitmap;
}

// Paints a lime disc in whatever it is given.
class TLimeCell : public plat::TObject, public IGridCell {
public:
    // Fills an ellipse over the whole Rect in lime and ignores the other arguments.
    void Draw(plat::TCanvas& Canvas, const plat::TRect& Rect, int, int, bool, plat::TObject*) override
    {
        Canvas.Brush().SetColor(plat::clLime);
        Canvas.Ellipse(Rect);
    }
    // Reports no size of its own and no background.
    int GetWidth() override { return 0; }
    int GetHeight() override { return 0; }
    bool IsBackground() override { return false; }
};

class PrintCellObjectsTest : public PrintCellsFixture {
protected:
    // Cell (0,0) is yellow, so a pixel the object leaves uncovered reads as yellow.
    PrintCellObjectsTest()
    {
        Host.Settings.SetPrintGraphics(true);
        Host.Colors[{0, 0}] = plat::clYellow;
    }

    // The colour printed at a point of the page.
    plat::TColor PixelAt(int X, int Y)
    {
        // The logical point in tenths of a millimetre is turned into a device pixel of the
        // recording canvas's image. Its RGB is read there.
        const plat::TPoint P = Canvas.LPtoDP(plat::TPoint{X, Y});
        const QRgb Rgb = Canvas.Image().pixel(P.X, P.Y);
        return plat::RGB(qRed(Rgb), qGreen(Rgb), qBlue(Rgb));
    }

    // At 3 units a screen pixel, this 16 x 16 bitmap takes 48 x 48 on paper.
    std::unique_ptr<plat::TBitmap> Red = Filled(16, 16, plat::clRed);
};

// Each object is placed in the cell from x 50 to 270 and y -100 to -170. On the left, it stands
// one screen pixel (3) in and runs 48 to 101, and the text starts half a g (8) later at 109. On
// the right, it is flush with 270 from 222, and the text runs from 58 to 222. Centred, it lies 24
// either side of (160, -135). Full width, it spans 50 to 270, and the text takes what is left
// below -148.
TEST_F(PrintCellObjectsTest, ObjectStandsByItsAlignmentsAndPushesTheTextAsideAtEitherSide)
{
    const struct {
        TCellHAlign HAlign;
        TCellVAlign VAlign;
        std::string Object;
        std::string Text;
    } Cases[] = {
        {haLeft, vaTop, "53,-100,101,-148", "109,-100,270,-170"},
        {haBeforeText, vaTop, "53,-100,101,-148", "109,-100,270,-170"},
        {haRight, vaUnderText, "222,-122,270,-170", "58,-100,222,-122"},
        {haAfterText, vaBottom, "222,-122,270,-170", "58,-100,222,-170"},
        {haCenter, vaCenter, "136,-111,184,-159", "58,-100,270,-170"},
        {haFull, vaAboveText, "50,-100,270,-148", "58,-148,270,-170"},
    };
    Host.Texts[{0, 0}] = "abc";
    for (const auto& Case : Cases) {
        // The calls are cleared per case, so each case's CopyRect and DrawText are counted once.
        Canvas.ClearCalls();
        Host.Object(0, 0).SetBitmap(Red.get(), false, Case.HAlign, Case.VAlign);
        Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
        EXPECT_EQ(1u, CallsWith("CopyRect(" + Case.Object + ",src=0,0,16,16,$00CC0020)").size())
            << Case.HAlign << " " << Case.VAlign;
        EXPECT_EQ(1u, CallsWith("DrawText(\"abc\"," + Case.Text + ",").size()) << Case.HAlign << " " << Case.VAlign;
    }
    // This point lies inside the object placed by the last case.
    EXPECT_EQ(plat::clRed, PixelAt(60, -110));
}

// A check box without text takes the cell's text alignment from Host.HAlign, not its own haLeft.
// Right gives 222 to 270, centre 136 to 184 around 160, and left 53 to 101. The last argument
// differs with the checked state and the style.
TEST_F(PrintCellObjectsTest, CheckBoxWithoutTextStandsWhereTheTextWouldInTheLooksStyle)
{
    const struct {
        plat::TAlignment HAlign;
        bool Checked;
        TControlStyle Style;
        std::string Call;
    } Cases[] = {
        {plat::taRightJustify, true, csClassic, "DrawFrameControl(222,-100,270,-148,4,$0400)"},
        {plat::taCenter, false, csClassic, "DrawFrameControl(136,-100,184,-148,4,$0000)"},
        {plat::taLeftJustify, true, csFlat, "DrawFrameControl(53,-100,101,-148,4,$4400)"},
    };
    for (const auto& Case : Cases) {
        Canvas.ClearCalls();
        Host.HAlign = Case.HAlign;
        Host.Look.SetControlStyle(Case.Style);
        Host.Object(0, 0).SetCheckBox(Case.Checked, false, false, haLeft, vaTop);
        Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
        // Each case must draw exactly one frame control.
        EXPECT_EQ((std::vector<std::string>{Case.Call}), Canvas.CallsOf("DrawFrameControl")) << Case.HAlign;
    }
}

// The icon's left eight columns are opaque red and the rest transparent. On paper, the icon's 48
// units cover 16 pixels.
TEST_F(PrintCellObjectsTest, IconsKeepTheirTransparencyWithoutAnInvertingCopy)
{
    QImage Image(16, 16, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    for (int Y = 0; Y < 16; ++Y)
        for (int X = 0; X < 8; ++X)
            Image.setPixel(X, Y, qRgba(255, 0, 0, 255));
    plat::TIcon Icon;
    Icon.LoadFromImage(Image);
    Host.Object(0, 0).SetIcon(&Icon, haLeft, vaTop);
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    // The icon must be stretched into its 48 x 48 place directly, with no bitmap copy that would
    // lose its alpha.
    EXPECT_EQ((std::vector<std::string>{"StretchDraw(53,-100,101,-148) TIcon"}), Canvas.CallsOf("StretchDraw"));
    EXPECT_TRUE(Canvas.CallsOf("CopyRect").empty());
    EXPECT_TRUE(Canvas.CallsOf("BitBlt").empty());
    // Point 60 is 7 units, about 2 pixels, into the icon, in the red half. Point 95 is about 14
    // pixels in, where the transparent part shows the yellow cell.
    EXPECT_EQ(plat::clRed, PixelAt(60, -124));
    EXPECT_EQ(plat::clYellow, PixelAt(95, -124));
}

// The mask of image 0 is black on its left half and white on its right. The printed red stops
// where the white begins, and the yellow cell shows there. Image 1 is blue with no mask.
TEST_F(PrintCellObjectsTest, ImageListImagesArePrintedOnTheCellsColour)
{
    plat::TImageList Images{nullptr};
    auto Mask = Filled(16, 16, plat::clBlack);
    Mask->Canvas().Brush().SetColor(plat::clWhite);
    Mask->Canvas().FillRect({8, 0, 16, 16});
    Images.Add(*Red, Mask.get());
    Images.Add(*Filled(16, 16, plat::clBlue), nullptr);
    Host.Images = &Images;
    Host.Object(0, 0).SetImageIdx(0, haLeft, vaTop);
    // A data image shows the image its value names, and no text.
    Host.Texts[{1, 0}] = "1";
    Host.Object(1, 0).SetDataImage(0, haLeft, vaTop);
    // Both columns are printed; column 1 starts at 270, so x 290 lies inside its object.
    Cells.PrintRow(Top, TShownCol(0), TShownCol(1), TShownRow(0));
    EXPECT_EQ(plat::clRed, PixelAt(60, -124));
    EXPECT_EQ(plat::clYellow, PixelAt(95, -124));
    EXPECT_EQ(plat::clBlue, PixelAt(290, -124));
    // Column 0 has no text and the data image prints none, so no DrawText is made.
    EXPECT_TRUE(Canvas.CallsOf("DrawText").empty());
}

// The object lists image 0 twice. Direction 1 stacks the second copy 48 below the first, and
// direction 0 puts it 48 to the right.
TEST_F(PrintCellObjectsTest, ImagesStackOrLineUpAtThePagesScale)
{
    plat::TImageList Images{nullptr};
    Images.Add(*Red, nullptr);
    Host.Images = &Images;
    for (const int Dir : {1, 0}) {
        Canvas.ClearCalls();
        TCellGraphic& Object = Host.Object(0, 0);
        Object.SetMultiImage(0, 0, Dir, haLeft, vaTop, {});
        // These two Adds put image 0 twice in the object's list of image indexes.
        Object.CellBitmap().As<TIntList>()->Add(0);
        Object.CellBitmap().As<TIntList>()->Add(0);
        Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
        // The stacked copy runs to -196, past the cell's bottom at -170, since it is placed at the
        // page's scale.
        const std::string Second = Dir ? "53,-148,101,-196" : "101,-100,149,-148";
        EXPECT_EQ((std::vector<std::string>{"CopyRect(53,-100,101,-148,src=0,0,16,16,$00CC0020)",
                                            "CopyRect(" + Second + ",src=0,0,16,16,$00CC0020)"}),
                  Canvas.CallsOf("CopyRect"));
    }
}

// The object's place is 53 to 101 by -100 to -148, centred on (77, -124). The box reaches 10 each
// way from there, and the sign reaches 6.
TEST_F(PrintCellObjectsTest, NodeIsABoxInTheNodeColourWithItsSign)
{
    for (const bool Contracted : {true, false}) {
        Canvas.ClearCalls();
        TCellGraphic& Object = Host.Object(0, 0);
        Object.SetCellType(ctNode);
        Object.SetCellBoolean(Contracted);
        Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
        // A 20 x 20 box in the middle of the object's place.
        const std::vector<std::string> Boxes = CallsWith("Rectangle(67,-114,87,-134)");
        ASSERT_EQ(1u, Boxes.size());
        // The box must be filled with the host's node colour.
        EXPECT_NE(std::string::npos, Boxes[0].find("brush=" + plat::RecordedColor(Host.Node.GetNodeColor())));
        std::vector<std::string> Sign = {"(71,-124)-(83,-124)"};
        if (Contracted)
            Sign.push_back("(77,-118)-(77,-130)");
        // Only the first lines are compared; resizing drops any lines drawn after the sign.
        std::vector<std::string> Lines = Segments();
        Lines.resize(Sign.size());
        EXPECT_EQ(Sign, Lines);
    }
}

// The two items are drawn as two buttons where the text would be. With CellIndex -1, the second
// button, whose item matches the cell's text "two", has a different last argument from the first.
TEST_F(PrintCellObjectsTest, RadioGroupPrintsItsButtonsInPlaceOfTheText)
{
    plat::TStringList Items;
    Items.Add("one");
    Items.Add("two");
    Host.Texts[{0, 0}] = "two";
    TCellGraphic& Object = Host.Object(0, 0);
    Object.SetCellType(ctRadio);
    Object.CellBitmap().Borrow(&Items);
    Object.SetCellIndex(-1);
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    const std::vector<std::string> Buttons = Canvas.CallsOf("DrawFrameControl");
    ASSERT_EQ(2u, Buttons.size());
    EXPECT_NE(std::string::npos, Buttons[0].find(",4,$0004)")) << Buttons[0];
    EXPECT_NE(std::string::npos, Buttons[1].find(",4,$0404)")) << Buttons[1];
    // The buttons replace the text, so no DrawText is made.
    EXPECT_TRUE(Canvas.CallsOf("DrawText").empty());
}

// Each kind of object must leave its own canvas call. The 200 x 100 picture is copied into the 48
// x 48 place. The interfaced cell is copied from a 16 x 16 source into that same place.
TEST_F(PrintCellObjectsTest, BarsPiesPicturesAndInterfacedCellsPrintInTheirPlace)
{
    plat::TPicture Picture;
    Picture.SetGraphic(Filled(200, 100, plat::clLime).get());
    TLimeCell Lime;
    const struct {
        const char* Name;
        std::function<void(TCellGraphic&)> Make;
        std::string Call;
    } Cases[] = {
        {"picture", [&](TCellGraphic& O) { O.SetPicture(&Picture, false, noStretch, 0, haLeft, vaTop); },
         "CopyRect(53,-100,101,-148,src=0,0,200,100,$00CC0020)"},
        {"progress", [](TCellGraphic& O) {
             O.SetCellType(ctProgress);
             O.CellBitmap().SetColor(plat::clLime);
             O.CellIcon().SetColor(plat::clWhite);
             O.SetCellErrLen(100);
         },
         "TextRect(59,-106,59,-142,"},
        {"pie", [](TCellGraphic& O) {
             O.SetCellType(ctProgressPie);
             O.CellBitmap().SetColor(plat::clLime);
             O.SetCellAngle(40);
         },
         "Polygon("},
        {"interfaced cell", [&](TCellGraphic& O) { O.SetInterfacedCell(&Lime); },
         "CopyRect(53,-100,101,-148,src=0,0,16,16,$00CC0020)"},
    };
    for (const auto& Case : Cases) {
        Canvas.ClearCalls();
        // The same object of cell (0,0) is reshaped by each case before printing.
        Case.Make(Host.Object(0, 0));
        Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
        EXPECT_FALSE(CallsWith(Case.Call).empty()) << Case.Name;
    }
}

// Without PrintGraphics, no object is copied, and the text keeps the whole cell from half a g in,
// 50 + 8 = 58.
TEST_F(PrintCellObjectsTest, ObjectsStayOffThePageWithoutPrintGraphics)
{
    Host.Settings.SetPrintGraphics(false);
    Host.Texts[{0, 0}] = "abc";
    Host.Object(0, 0).SetBitmap(Red.get(), false, haLeft, vaTop);
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    EXPECT_TRUE(Canvas.CallsOf("CopyRect").empty());
    EXPECT_EQ(1u, CallsWith("DrawText(\"abc\",58,-100,270,-170,").size());
}

}  // namespace
}  // namespace skelda::grid::testing
