/*
 * Checks how the open multi-column popup draws its cells and how component and selection styles
 * set its colours. Each test starts with three items and the popup open. Draw paints one grid cell
 * onto a TRecordingCanvas, which keeps both an image to probe with PixelAt and its calls, such as
 * DrawText, FillRect and LineTo, as strings. Line builds the LineTo string the canvas records, so
 * expected lines are compared whole. Row 0 is the header and row n holds item n-1, so column 1 of
 * row 2 shows Bravo's length, 5.
 */
#include "dropdowns/columns/MultiColumnStyles.h"
#include "foundation/ZORStyle.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TImageList.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/TRecordingCanvas.h"
#include "tests/dropdowns/multicolumn/MultiColumnFixture.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace plat;
using plat::testing::PixelAt;
using plat::testing::TRecordingCanvas;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace skelda::dropdowns::multicolumn::testing {
namespace {

using foundation::TZORStyle;

class MultiColumnDrawingTest : public MultiColumnFixture {
protected:
    MultiColumnDrawingTest()
    {
        SetItems({"Alpha", "Bravo", "Banana"});
        Open();
    }

    // Draws one cell of the open list on a canvas of its own, at the cell's place.
    std::vector<std::string> Draw(TRecordingCanvas& Canvas, int Col, int Row, TGridDrawState State = {})
    {
        Canvas.ClearCalls();
        Grid().DrawCellOn(Canvas, Col, Row, Grid().CellRect(Col, Row), State);
        return Canvas.Calls();
    }
    // The width part appears only for pens wider than 1. For example, Line(0,9,50,9,C) yields
    // "LineTo(50,9) from=(0,9) pen=" followed by RecordedColor(C).
    static std::string Line(int X1, int Y1, int X2, int Y2, TColor Color, int Width = 1)
    {
        return "LineTo(" + std::to_string(X2) + "," + std::to_string(Y2) + ") from=(" + std::to_string(X1) + "," +
               std::to_string(Y1) + ") pen=" + RecordedColor(Color) + (Width != 1 ? " width=" + std::to_string(Width) : "");
    }
};

TEST_F(MultiColumnDrawingTest, TheHeaderIsAGradientWithTheColumnsHeaderText)
{
    dropDown->SetHeaderColor(0xFFFFFF);
    dropDown->SetHeaderColorTo(0x000080);
    dropDown->HeaderFont().SetColor(0x00FF00);
    dropDown->SetFixedLineColor(0x0000FF);
    // The popup is closed and opened again after the colours are set, so the grid it draws from
    // then on has them.
    dropDown->HideDropDown(true);
    Open();
    TRecordingCanvas canvas(400, 300);
    const TRect r = Grid().GetCellBounds(1, 0);

    Draw(canvas, 1, 0, {gdFixed});

    EXPECT_EQ(PixelAt(canvas.Image(), r.Left + 3, r.Top), 0xFFFFFF);
    // The last band is near the end colour: dark red.
    const TColor bottom = PixelAt(canvas.Image(), r.Left + 3, r.Bottom - 2);
    // The end colour 0x000080 has only its low byte set: the bottom pixel must keep that byte
    // above 0x70 and the other two below 0x20.
    EXPECT_GT(bottom & 0xFF, 0x70);
    EXPECT_LT((bottom >> 8) & 0xFF, 0x20);
    EXPECT_LT((bottom >> 16) & 0xFF, 0x20);
    const std::vector<std::string> text = canvas.CallsOf("DrawText");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_THAT(text[0], HasSubstr("\"Length\""));
    EXPECT_THAT(text[0], HasSubstr(RecordedColor(0x00FF00)));
    // The header's lines: bottom, then right, one pixel wide inside the cell.
    EXPECT_THAT(canvas.CallsOf("LineTo"),
                ElementsAre(Line(r.Left, r.Bottom - 1, r.Right, r.Bottom - 1, 0x0000FF),
                            Line(r.Right - 1, r.Bottom - 1, r.Right - 1, r.Top - 1, 0x0000FF)));
}

TEST_F(MultiColumnDrawingTest, WithoutAnEndColourTheHeaderIsAPlainFill)
{
    dropDown->SetComponentStyle(foundation::tsOffice2010Black);
    dropDown->HideDropDown(true);
    Open();
    TRecordingCanvas canvas(400, 300);
    const TRect r = Grid().GetCellBounds(0, 0);

    Draw(canvas, 0, 0, {gdFixed});

    // tsOffice2010Black sets HeaderColorTo to clNone, as the style table below checks, so one
    // FillRect in the header colour covers the whole cell.
    EXPECT_THAT(canvas.CallsOf("FillRect"),
                ElementsAre("FillRect(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," +
                            std::to_string(r.Right) + "," + std::to_string(r.Bottom) + ") brush=" +
                            RecordedColor(0x828282)));
    EXPECT_THAT(canvas.CallsOf("DrawText")[0], HasSubstr(RecordedColor(0xD7D7D6)));
}

TEST_F(MultiColumnDrawingTest, ItemCellsTakeTheColumnsLookAndTheLineWidth)
{
    TDropDownColumn& column = dropDown->GetColumns().GetItem(1);
    column.SetColor(0xCCFFCC);
    column.SetAlignment(taRightJustify);
    column.SetEllipsis(true);
    column.Font().SetColor(0x400000);
    dropDown->SetLineColor(0x808000);
    dropDown->HideDropDown(true);
    Open();
    TRecordingCanvas canvas(400, 300);
    const TRect r = Grid().GetCellBounds(1, 2);

    // Column 1 of row 2 is the length of Bravo, 5.
    Draw(canvas, 1, 2);

    EXPECT_EQ(PixelAt(canvas.Image(), r.Left + 3, r.Top + 3), 0xCCFFCC);
    const std::vector<std::string> text = canvas.CallsOf("DrawText");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_THAT(text[0], HasSubstr("\"5\""));
    EXPECT_THAT(text[0], HasSubstr(RecordedColor(0x400000)));
    // The flags must combine to 0x8866 for the substring below to match the format the canvas
    // records them in.
    static_assert((DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS | DT_RIGHT | DT_SINGLELINE | DT_END_ELLIPSIS) == 0x8866);
    EXPECT_THAT(text[0], HasSubstr(",$8866)"));
    EXPECT_THAT(canvas.CallsOf("LineTo"),
                ElementsAre(Line(r.Left, r.Bottom - 1, r.Right, r.Bottom - 1, 0x808000),
                            Line(r.Right - 1, r.Bottom - 1, r.Right - 1, r.Top - 1, 0x808000)));

    // Wider lines move in by half their width; the text keeps clear of them.
    Grid().SetGridLineWidth(3);
    // With a width of 3, each line moves one pixel up and left: the bottom line goes from Bottom-1
    // to Bottom-2 and starts at Left-1.
    Draw(canvas, 1, 2);
    EXPECT_THAT(canvas.CallsOf("LineTo"),
                ElementsAre(Line(r.Left - 1, r.Bottom - 2, r.Right - 1, r.Bottom - 2, 0x808000, 3),
                            Line(r.Right - 2, r.Bottom - 2, r.Right - 2, r.Top - 2, 0x808000, 3)));
    EXPECT_THAT(canvas.CallsOf("DrawText")[0],
                HasSubstr("," + std::to_string(r.Left + 3 + 2) + "," + std::to_string(r.Top + 3) + ","));
}

TEST_F(MultiColumnDrawingTest, TheSelectedRowTakesTheSelectionTextColour)
{
    dropDown->SetSelectionTextColor(0x0000C0);
    TRecordingCanvas canvas(400, 300);
    // Row 1 holds Alpha; gdSelected alone picks the selection text colour here.
    Draw(canvas, 0, 1, {gdSelected});
    EXPECT_THAT(canvas.CallsOf("DrawText")[0], HasSubstr(RecordedColor(0x0000C0)));
}

TEST_F(MultiColumnDrawingTest, AnImageColumnDrawsTheItemsImageBeforeItsText)
{
    auto* images = new TImageList(form);
    images->SetWidth(16);
    images->SetHeight(16);
    TBitmap red;
    red.SetSize(16, 16);
    red.Canvas().Brush().SetColor(clRed);
    red.Canvas().FillRect(Rect(0, 0, 16, 16));
    images->Add(red, nullptr);
    dropDown->SetImages(images);
    dropDown->GetColumns().GetItem(0).SetColumnType(ctImage);
    dropDown->GetItems().GetItem(1).SetImageIndex(0);
    dropDown->HideDropDown(true);
    Open();
    TRecordingCanvas canvas(400, 300);
    const TRect r = Grid().GetCellBounds(0, 2);

    Draw(canvas, 0, 2);

    // The image starts at Left+3, so its middle column is Left+3+8. The text then starts after the
    // image, at Left+1+16+4.
    EXPECT_EQ(PixelAt(canvas.Image(), r.Left + 1 + 2 + 8, r.Top + r.Height() / 2), clRed);
    EXPECT_THAT(canvas.CallsOf("DrawText")[0], HasSubstr("\"Bravo\"," + std::to_string(r.Left + 1 + 16 + 4) + ","));
    // An index past the list draws no image.
    dropDown->GetItems().GetItem(1).SetImageIndex(5);
    Draw(canvas, 0, 2);
    // The list holds a single image at index 0, so index 5 draws none, and the text starts where
    // an imageless cell's does, at Left+3.
    EXPECT_THAT(canvas.CallsOf("DrawText")[0], HasSubstr("\"Bravo\"," + std::to_string(r.Left + 1 + 2) + ","));

    // A freed image list leaves neither the drop-down nor its list pointing at it.
    dropDown->GetItems().GetItem(1).SetImageIndex(0);
    ASSERT_EQ(Grid().GetImages(), images);
    delete images;
    // Deleting the list clears the grid's and the drop-down's pointers; drawing afterwards falls
    // back to the imageless text position.
    EXPECT_EQ(Grid().GetImages(), nullptr);
    EXPECT_EQ(dropDown->GetImages(), nullptr);
    Draw(canvas, 0, 2);
    EXPECT_THAT(canvas.CallsOf("DrawText")[0], HasSubstr("\"Bravo\"," + std::to_string(r.Left + 1 + 2) + ","));
}

TEST_F(MultiColumnDrawingTest, TheDrawingEventsReachTheApplication)
{
    std::vector<std::string> seen;
    dropDown->OnDropDownGetItemText = [&](TObject* Sender, int Column, int Row, std::string& Text) {
        seen.push_back((Sender == dropDown ? "" : "foreign ") + std::to_string(Column) + "," + std::to_string(Row));
        // Whatever the handler leaves in Text is what is drawn: Banana is shown as "<Banana>".
        Text = "<" + Text + ">";
    };
    TRecordingCanvas canvas(400, 300);
    Draw(canvas, 0, 3);
    EXPECT_THAT(seen, ElementsAre("0,3"));
    EXPECT_THAT(canvas.CallsOf("DrawText")[0], HasSubstr("\"<Banana>\""));

    dropDown->OnDropDownDrawItem = [&](TObject* Sender, int Column, int Row, TCanvas& ACanvas, TRect ARect) {
        seen.push_back((Sender == dropDown ? "draw " : "foreign draw ") + std::to_string(Column) + "," +
                       std::to_string(Row));
        ACanvas.FillRect(ARect);
    };
    // With OnDropDownDrawItem set, the handler's FillRect is the only call recorded for the cell,
    // so the default drawing is left out.
    const std::vector<std::string> calls = Draw(canvas, 1, 2);
    EXPECT_EQ(seen.back(), "draw 1,2");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_THAT(calls[0], HasSubstr("FillRect"));
}

TEST_F(MultiColumnDrawingTest, ComponentStylesSetHeaderSelectionAndLines)
{
    struct Case {
        TZORStyle Style;
        TColor HeaderColor;
        TColor HeaderColorTo;
        TColor HeaderFontColor;
        TSelectionColorStyle Selection;
        std::optional<TColor> SelectionColor;
        TColor LineColor;
        TColor FixedLineColor;
        TColor SelectionTextColor;
    } const cases[] = {
        // The header font keeps the colour it had.
        {foundation::tsOffice2003Silver, 0xBDA4A5, 0x957475, 0x123456, scOffice2007, std::nullopt, 0x947C7C, 0x947C7C, 0},
        // The lines of the style override those of its selection colour style.
        {foundation::tsWindows7, 0xFDFBFA, 0xFDF3EB, 0, scWindows7, std::nullopt, 0xFBD6B8, 0xFBD6B8, 0},
        {foundation::tsWindowsXP, clBtnFace, clBtnFace, 0, scCustom, clHighlight, 0xC0C0C0, 0, clHighlightText},
        {foundation::tsOffice2010Black, 0x828282, clNone, 0xD7D7D6, scCustom, 0x6CD0FF, 0xEEDDCF, 0xEEDDCF, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Style);
        // Header font colour and selection style are reset before each style, so every case starts
        // from 0x123456 and scOffice2007. A style that keeps the font colour therefore leaves
        // 0x123456.
        dropDown->HeaderFont().SetColor(0x123456);
        dropDown->SetSelectionColorStyle(scOffice2007);
        dropDown->SetComponentStyle(c.Style);
        EXPECT_EQ(dropDown->GetHeaderColor(), c.HeaderColor);
        EXPECT_EQ(dropDown->GetHeaderColorTo(), c.HeaderColorTo);
        EXPECT_EQ(dropDown->HeaderFont().GetColor(), c.HeaderFontColor);
        EXPECT_EQ(dropDown->GetSelectionColorStyle(), c.Selection);
        // The selection colours are checked only where the table gives one, and then both ends
        // must equal it.
        if (c.SelectionColor) {
            EXPECT_EQ(dropDown->GetSelectionColor(), *c.SelectionColor);
            EXPECT_EQ(dropDown->GetSelectionColorTo(), *c.SelectionColor);
        }
        EXPECT_EQ(dropDown->GetLineColor(), c.LineColor);
        EXPECT_EQ(dropDown->GetFixedLineColor(), c.FixedLineColor);
        EXPECT_EQ(dropDown->GetSelectionTextColor(), c.SelectionTextColor);
    }

    // tsCustom changes nothing of the drop-down's own.
    dropDown->SetHeaderColor(0x010203);
    dropDown->SetLineColor(0x040506);
    // No table entry exists for tsCustom, so the colours set just before stay as they are.
    dropDown->SetComponentStyle(foundation::tsCustom);
    EXPECT_EQ(dropDown->GetHeaderColor(), 0x010203);
    EXPECT_EQ(dropDown->GetLineColor(), 0x040506);
    EXPECT_EQ(columns::FindMultiColumnStyle(foundation::tsCustom), nullptr);
}

TEST_F(MultiColumnDrawingTest, SelectionColourStylesSetTheLines)
{
    const struct {
        TSelectionColorStyle Style;
        TColor LineColor;
        TColor FixedLineColor;
    } cases[] = {
        {scWindowsVista, 0xECECF0, 0xD4D2D1},
        {scOffice2007, 0xF1EDEB, 0xD1BBA4},
        {scWindows7, 0xECECF0, 0xD4D2D1},
        {scCustom, 0xECECF0, 0xD4D2D1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Style);
        dropDown->SetSelectionColorStyle(c.Style);
        EXPECT_EQ(dropDown->GetSelectionColorStyle(), c.Style);
        EXPECT_EQ(dropDown->GetLineColor(), c.LineColor);
        EXPECT_EQ(dropDown->GetFixedLineColor(), c.FixedLineColor);
    }
}

TEST_F(MultiColumnDrawingTest, PicturesOfTheListInEachSelectionStyle)
{
    // A drop-down of its own: the popup keeps the size it was left at, and this one is sized by
    // its columns.
    dropDown->HideDropDown(true);
    // The fixture's drop-down is closed and a new one replaces the pointer. It stays on the form,
    // owned by it, 40 pixels lower.
    dropDown = CreateDropDown<TVezMultiColumnDropDown>(form);
    dropDown->SetParent(form);
    dropDown->SetBounds(20, 60, 200, 21);
    auto* images = new TImageList(form);
    images->SetWidth(16);
    images->SetHeight(16);
    for (const TColor color : {clRed, clGreen, clBlue}) {
        TBitmap bitmap;
        bitmap.SetSize(16, 16);
        bitmap.Canvas().Brush().SetColor(color);
        bitmap.Canvas().FillRect(Rect(3, 3, 13, 13));
        images->Add(bitmap, nullptr);
    }
    dropDown->SetImages(images);
    TDropDownColumn& name = dropDown->GetColumns().Add();
    name.SetHeader("Station");
    name.SetColumnType(ctImage);
    name.SetAutoSize(true);
    TDropDownColumn& notes = dropDown->GetColumns().Add();
    notes.SetHeader("Notes");
    notes.SetWordwrap(true);
    notes.SetWidth(120);
    TDropDownColumn& band = dropDown->GetColumns().Add();
    band.SetHeader("Band");
    band.SetAlignment(taRightJustify);
    band.SetWidth(50);
    AddItem({"Alpha", "Heard at dawn on the long path", "20 m"}, 0);
    AddItem({"Bravo", "Weak", "40 m"}, 1);
    AddItem({"Charlie", "Strong signal, steady all evening", "80 m"}, 2);
    // All three items are added before EndUpdate, the one call that ends the filling.
    dropDown->EndUpdate();
    dropDown->SetItemIndex(1);

    const struct {
        const char* Name;
        TZORStyle Style;
    } styles[] = {{"luna", foundation::tsOffice2007Luna},
                  {"vista", foundation::tsWindowsVista},
                  {"windows7", foundation::tsWindows7},
                  {"office2010black", foundation::tsOffice2010Black}};
    for (const auto& s : styles) {
        SCOPED_TRACE(s.Name);
        dropDown->SetComponentStyle(s.Style);
        dropDown->SetFocus();
        const QImage closed = plat::testing::Screenshot(*dropDown, std::string("multicolumn-closed-") + s.Name + ".png");
        EXPECT_FALSE(closed.isNull());
        Open();
        const QImage open = plat::testing::Screenshot(Popup(), std::string("multicolumn-open-") + s.Name + ".png");
        ASSERT_FALSE(open.isNull());
        const TRect header = Grid().GetCellBounds(0, 0);
        // The header pixel is found in popup coordinates: the grid's position plus the header
        // cell's, five pixels in.
        EXPECT_EQ(PixelAt(open, Grid().GetLeft() + header.Left + 5, Grid().GetTop() + header.Top),
                  dropDown->GetHeaderColor());
        // Each style's pass closes the popup, so the next pass reopens it with that style.
        dropDown->HideDropDown(true);
    }
}

}  // namespace
}  // namespace skelda::dropdowns::multicolumn::testing
