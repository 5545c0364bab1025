// Pictures of every cell-object kind in every control style, themes off and on, plain and
// selected, and of the node glyphs, kept among the test artifacts for a person to look at. Each
// sheet also shows that every kind that draws leaves ink in its cell.

#include "CellPainterFixture.h"

#include "grid/painting/IGridCell.h"
#include "grid/support/CellObjectTypes.h"
#include "grid/support/TIntList.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPicture.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/ScopedEnvironment.h"

#include <QImage>

#include <memory>
#include <set>
#include <string>

namespace skelda::grid::testing {
namespace {

// The name of each kind, looked up by the kind's value. The order must follow TCellType from
// ctBitmap to ctExpand, because each row label and each failure message takes its name from this
// table.
constexpr const char* KindNames[] = {
    "Bitmap",   "Icon",      "None",       "ImageList", "CheckBox",   "DataCheckBox",   "Rotated",  "DataImage", "Node",
    "Radio",    "Empty",     "Images",     "Picture",   "FilePicture", "Value",         "Progress", "Comment",   "Button",
    "BitButton", "VirtCheck", "RowCheck",   "Pie",       "Summary",     "RangeIndicator", "XPProgress", "Interface",
    "Scrollbar", "RadioButton", "Balloon", "Shape",     "Rating",     "TriState",       "Expand"};

// Each style gets two adjacent sheet columns after the name column, plain then selected. Style i
// is drawn in columns 1 + 2i and 2 + 2i.
constexpr TControlStyle Styles[] = {csClassic, csFlat, csWinXP, csBorland, csZOR, csGlyph, csTheme};

// Kinds that show nothing of their own in these pictures: no icon or file given.
const std::set<TCellType> Blank = {ctIcon, ctNone, ctEmpty, ctValue, ctSummary, ctBalloon, ctFilePicture};

// The object behind the ctInterface kind: a lime ellipse drawn 4 pixels in from each edge of the
// rectangle it is handed. It reports no size of its own and is not a background.
class TLimeCell : public plat::TObject, public IGridCell {
public:
    void Draw(plat::TCanvas& Canvas, const plat::TRect& Rect, int, int, bool, plat::TObject*) override
    {
        Canvas.Brush().SetColor(plat::clLime);
        Canvas.Ellipse(plat::InflatedRect(Rect, -4, -4));
    }
    int GetWidth() override { return 0; }
    int GetHeight() override { return 0; }
    bool IsBackground() override { return false; }
};

// A bitmap filled with Color and crossed by a black diagonal from the top-left corner, so anything
// drawn from it shows a second colour beside the fill.
std::unique_ptr<plat::TBitmap> Swatch(int WidthPx, int HeightPx, plat::TColor Color)
{
    auto Bitmap = std::make_unique<plat::TBitmap>();
    Bitmap->SetSize(WidthPx, HeightPx);
    Bitmap->Canvas().Brush().SetColor(Color);
    Bitmap->Canvas().FillRect({0, 0, WidthPx, HeightPx});
    Bitmap->Canvas().Pen().SetColor(plat::clBlack);
    Bitmap->Canvas().MoveTo(0, 0);
    Bitmap->Canvas().LineTo(WidthPx, HeightPx);
    return Bitmap;
}

class CellObjectPicturesTest : public CellPainterFixture {
protected:
    // Cells are 84 x 26 with no fixed row, so every kind's row is a normal cell. The selection
    // range is moved to -1 so it covers no cell; selection comes only from the draw state the test
    // passes.
    CellObjectPicturesTest()
    {
        Host.ColWidthPx = 84;
        Host.RowHeightPx = 26;
        Host.Fixed.Y = 0;
        Host.Sel = {-1, -1, -1, -1};
        // Three 16 x 16 swatches become images 0, 1 and 2 of the list, in red, green and blue. The
        // list of indexes below names all three.
        for (plat::TColor Color : {plat::clRed, plat::clGreen, plat::clBlue})
            Images.Add(*Swatch(16, 16, Color), nullptr);
        Indexes.Add(0);
        Indexes.Add(1);
        Indexes.Add(2);
        Items.Add("a");
        Items.Add("b");
        // A 200 x 100 picture is wider and taller than any cell, for the ctPicture kind, whose
        // angle field carries ShrinkWithAspectRatio.
        Picture.SetGraphic(Swatch(200, 100, plat::clYellow).get());
        // GridImages hands this list to the painter; without it the host answers null.
        Host.Images = &Images;
    }

    // An object of Kind dressed to show itself, with the text it reads.
    void Dress(int ACol, int ARow, TCellType Kind)
    {
        // Any object already at the cell is replaced. Texts[] creates an empty text for the cell,
        // so kinds that set no text draw with "".
        TCellGraphic& O = Host.AddObject(ACol, ARow, Kind);
        std::string& Text = Host.Texts[{ACol, ARow}];
        // Every kind is centred vertically unless its case below says otherwise; only ctPicture
        // does, and moves to the top.
        O.SetCellVAlign(vaCenter);
        switch (Kind) {
        case ctBitmap:
            // Glyph, Indexes, Items, Picture and Lime are fixture members, so they outlive every
            // object handed a pointer to them.
            O.CellBitmap().Borrow(Glyph.get());
            break;
        case ctImageList:
            // Image 1 of the list is the green swatch.
            O.SetCellIndex(1);
            break;
        case ctDataImage:
            // This kind reads its index from the text; 2 is the last of the three images.
            Text = "2";
            break;
        case ctImages:
            O.CellBitmap().Borrow(&Indexes);
            O.SetCellBoolean(true);
            break;
        case ctCheckBox:
        case ctRowCheckBox:
        case ctRadioButton:
            // Checked, standing before the text "on", so the sheet shows both the mark and its
            // text.
            O.SetCellBoolean(true);
            O.SetCellHAlign(haBeforeText);
            Text = "on";
            break;
        case ctDataCheckBox:
        case ctVirtCheckBox:
            // "Y" equals the host's CheckTrue text, so these kinds take the cell as checked.
            Text = "Y";
            break;
        case ctTriStateCheckBox:
            O.SetCellCheckBoxState(cbGrayed);
            break;
        case ctRotated:
            O.SetCellAngle(30);
            Text = "turned";
            break;
        case ctNode:
            // NodeIndent answers 12 for this row, leaving room for the node glyph.
            Host.Indents[ARow] = 12;
            break;
        case ctRadio:
            O.CellBitmap().Borrow(&Items);
            O.SetCellBoolean(true);
            break;
        case ctPicture:
            O.CellBitmap().Borrow(&Picture);
            O.SetCellAngle(ShrinkWithAspectRatio);
            O.SetCellVAlign(vaTop);
            break;
        case ctProgress:
            O.CellBitmap().SetColor(plat::clNavy);
            O.CellIcon().SetColor(plat::clWhite);
            // A maximum of 100 with the text 41, so the bar shows 41 of 100.
            O.SetCellErrLen(100);
            Text = "41";
            break;
        case ctXPProgress:
            O.SetCellErrLen(100);
            Text = "41";
            break;
        case ctProgressPie:
            O.CellBitmap().SetColor(plat::clGreen);
            O.SetCellAngle(41);
            break;
        case ctRangeIndicator:
            O.CellIcon().SetColor(plat::clGreen);
            O.CellBitmap().SetColor(plat::clRed);
            // The text -4 is negative, so the indicator draws on the other side of its zero.
            O.SetCellIndex(10);
            O.SetCellBoolean(true);
            Text = "-4";
            break;
        case ctComment:
            O.SetCellIndex(static_cast<int>(plat::clNone));
            break;
        case ctButton:
        case ctBitButton:
            // Two numbers packed in one int: 18 in the upper 16 bits and 50 in the lower, giving
            // 18 * 65536 + 50 = 1179698.
            O.SetCellIndex((18 << 16) | 50);
            O.SetCellText("OK");
            if (Kind == ctBitButton)
                O.CellBitmap().Borrow(Glyph.get());
            break;
        case ctInterface:
            O.CellBitmap().Borrow(&Lime);
            break;
        case ctScrollbar:
            // ErrFrom 100, angle 20 and index 40 are the three numbers this kind reads; the text
            // "scrolled" gives it something to scroll.
            O.SetCellErrFrom(100);
            O.SetCellAngle(20);
            O.SetCellIndex(40);
            Text = "scrolled";
            break;
        case ctShape:
            O.SetCellAngle(csStar);
            O.SetCellIndex(plat::clYellow);
            O.CellBitmap().SetColor(plat::clMaroon);
            break;
        case ctRating:
            // Angle 4 and text "2.5" go to the rating; it fills in yellow over silver.
            O.SetCellAngle(4);
            O.SetCellIndex(plat::clYellow);
            O.CellBitmap().SetColor(plat::clSilver);
            Text = "2.5";
            break;
        // Kinds without a case keep only the centred alignment and whatever text the test gives
        // them.
        default:
            break;
        }
    }

    plat::TImageList Images{nullptr};
    TIntList Indexes{0, 0};
    plat::TStringList Items;
    plat::TPicture Picture;
    // One 12 x 12 aqua glyph is shared by ctBitmap and ctBitButton.
    std::unique_ptr<plat::TBitmap> Glyph = Swatch(12, 12, plat::clAqua);
    TLimeCell Lime;
};

TEST_F(CellObjectPicturesTest, EveryKindInEveryStyleThemesOffAndOnPlainAndSelected)
{
    constexpr int StyleCount = std::size(Styles);
    // 1 + 2 * 7 = 15 columns, and one row per kind, so row index and kind value coincide.
    Host.SetCounts(1 + 2 * StyleCount, ctExpand + 1);
    for (int Kind = ctBitmap; Kind <= ctExpand; ++Kind) {
        Host.Texts[{0, Kind}] = KindNames[Kind];
        for (int Col = 1; Col < Host.ColCount(); ++Col)
            Dress(Col, Kind, static_cast<TCellType>(Kind));
    }
    plat::testing::ScopedEnvironment Environment;
    // Two passes, themes off then on. Each pass draws its own sheet and saves it to its own file.
    for (const bool Themes : {false, true}) {
        Environment.Themes().SetThemesEnabled(Themes);
        Host.Themed = Themes;
        ControlLook.SetProgressXP(Themes);
        // The sheet covers the whole client area, 15 * 84 = 1260 pixels wide, one row of 26 pixels
        // per kind.
        plat::testing::TRecordingCanvas Sheet(Host.ClientWidth(), Host.ClientHeight());
        Sheet.Brush().SetColor(plat::clWhite);
        Sheet.FillRect({0, 0, Sheet.Image().width(), Sheet.Image().height()});
        for (TShownRow Row(0); Row.Index() < Host.RowCount(); ++Row) {
            for (TShownCol Col(0); Col.Index() < Host.ColCount(); ++Col) {
                const int StyleCol = Col.Index() - 1;
                const bool Selected = StyleCol >= 0 && StyleCol % 2 == 1;
                // StyleCol is -1 for the name column, which is drawn classic. Otherwise the style
                // is Styles[StyleCol / 2], and odd StyleCols are selected. For example, column 4
                // gives StyleCol 3, which is csFlat, selected.
                ControlLook.SetControlStyle(StyleCol >= 0 ? Styles[StyleCol / 2] : csClassic);
                plat::TGridDrawState State;
                if (Selected)
                    State.Include(plat::gdSelected);
                const plat::TRect Cell = Host.CellRect(Col, Row);
                // The base grid fills the cell first: the selection's colour or the window's.
                Sheet.Brush().SetColor(Selected ? plat::clHighlight : plat::clWhite);
                Sheet.FillRect(Cell);
                // The content rectangle is inset by 1 pixel on each side, as the fixture's Paint
                // does.
                Painter.DrawCellContent(Sheet, Col, Row, plat::InflatedRect(Cell, -1, -1), State);
            }
        }
        // Ink is checked only in column 1, the first style drawn plain. Kinds in Blank are skipped
        // because they have nothing to show.
        for (int Kind = ctBitmap; Kind <= ctExpand; ++Kind) {
            if (Blank.count(static_cast<TCellType>(Kind)))
                continue;
            const plat::TRect Cell = ShownRect(1, Kind);
            std::set<QRgb> Colors;
            // The scan stops short of the cell's last column and row, the grid line's pixels. More
            // than one colour means something was drawn on the white fill.
            for (int y = Cell.Top; y < Cell.Bottom - 1; ++y)
                for (int x = Cell.Left; x < Cell.Right - 1; ++x)
                    Colors.insert(Sheet.Image().pixel(x, y));
            EXPECT_GT(Colors.size(), 1u) << KindNames[Kind] << (Themes ? " themed" : "");
        }
        EXPECT_TRUE(Sheet.Image().save(QString::fromStdString(
            plat::testing::ArtifactPath(Themes ? "cell-objects-themed.png" : "cell-objects-classic.png"))));
    }
}

TEST_F(CellObjectPicturesTest, NodeGlyphsOfEveryTypeClosedAndOpen)
{
    constexpr TNodeType Types[] = {cnFlat, cn3D, cnGlyph, cnLeaf, cnXP};
    // Two columns by five rows, one row per node type.
    Host.SetCounts(2, std::size(Types));
    // 24 x 20 cells make the sheet 48 x 100, the area filled white below.
    Host.ColWidthPx = 24;
    Host.RowHeightPx = 20;
    Host.Node.SetExpandGlyph(*Swatch(10, 10, plat::clLime));
    Host.Node.SetContractGlyph(*Swatch(10, 10, plat::clRed));
    plat::testing::TRecordingCanvas Sheet(Host.ClientWidth(), Host.ClientHeight());
    Sheet.Brush().SetColor(plat::clWhite);
    Sheet.FillRect({0, 0, 48, 100});
    for (TShownRow Row(0); Row.Index() < Host.RowCount(); ++Row) {
        Host.Indents[Row.Index()] = 12;
        for (TShownCol Col(0); Col.Index() < Host.ColCount(); ++Col) {
            // Objects are stored by real column, hence ToReal. Column 0 gets the boolean set and
            // column 1 gets it cleared, giving the two states of the test's name.
            Host.AddObject(Host.ToReal(Col).Index(), Row.Index(), ctNode).SetCellBoolean(Col == TShownCol(0));
            // Node is shared by all cells, so its type must be set before each cell is painted.
            Host.Node.SetNodeType(Types[Row.Index()]);
            const plat::TRect Cell = Host.CellRect(Col, Row);
            Painter.DrawCellContent(Sheet, Col, Row, plat::InflatedRect(Cell, -1, -1), {});
        }
    }
    // Scaled 4 times, to 192 x 400, so the small glyphs can be seen.
    EXPECT_TRUE(Sheet.Image().scaled(Sheet.Image().size() * 4).save(
        QString::fromStdString(plat::testing::ArtifactPath("node-glyphs.png"))));
}

TEST(NodeGlyphResourcesTest, EveryGlyphLoadsByNameWithItsBackgroundInTheTopLeftCorner)
{
    const struct {
        const char* Name;
        int WidthPx;
        int HeightPx;
    } Cases[] = {{"VEELEAFCLOSE", 12, 12}, {"VEELEAFOPEN", 12, 12}, {"XPNODEC", 10, 10}, {"XPNODEO", 10, 10}};
    for (const auto& c : Cases) {
        plat::TBitmap Bitmap;
        Bitmap.LoadFromResourceName(c.Name);
        EXPECT_EQ(Bitmap.GetWidth(), c.WidthPx) << c.Name;
        EXPECT_EQ(Bitmap.GetHeight(), c.HeightPx) << c.Name;
        EXPECT_EQ(Bitmap.Canvas().GetPixels(0, 0), plat::RGB(255, 0, 255)) << c.Name;
    }
}

}  // namespace
}  // namespace skelda::grid::testing
