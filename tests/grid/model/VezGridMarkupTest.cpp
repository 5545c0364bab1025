// HTML and XML files on a real grid: the table with its header row, looks, spans and links,
// an XML round trip with the field names in the header row, and sample files of a small log
// with two pictures for a person to open in a browser.

#include "ContactLogGrid.h"
#include "VezGridTesting.h"

#include "grid/model/ZOdeVuzeViriz.h"
#include "grid/settings/THTMLSettings.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/JpegCodec.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "platform/graphics/TPicture.h"
#include "platform/testing/Artifacts.h"
#include "tests/platform/core/TempFiles.h"

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using Texts = std::vector<std::string>;

// On the contact log of ContactLogGrid.h.
class VezGridMarkupTest : public VezGridTest {
protected:
    // Every test starts from the base fixture's grid filled with the contact log, whose note text
    // holds '&' and angle brackets and whose link cell holds a URL, so that escaping and link
    // output can be checked.
    void SetUp() override
    {
        VezGridTest::SetUp();
        FillContactLog(*grid, "strong & <clean>", "http://www.example.org/qsl");
    }
    // Lets a test compare a whole row of cell texts in one expectation.
    Texts Row(TVezEzuzorEvad& Grid, int ARow) const { return RowTexts(Grid, ARow); }

    // The files the tests write go here; "no/dir.xml" under it names a folder that does not exist.
    TempFolder folder;
};

TEST_F(VezGridMarkupTest, WritesTheTableWithItsLooksSpansAndLinks)
{
    grid->SetURLShow(true);
    // The colour 0x0000FF comes out in the style sheet as #FF0000, so the value's bytes are
    // written in the opposite order.
    grid->SetCellColor(2, 1, 0x0000FF);
    // Row 2 from column 1 across two columns: K1ABC's cell gets COLSPAN="2", and the covered
    // cell's 7074 is not written at all.
    grid->MergeCells(1, 2, 2, 1);
    const std::string Html = grid->SaveToHTMLString("");

    // The header row starts with the fixed corner cell, written empty as &nbsp;, and the tags are
    // separated by CR LF.
    EXPECT_NE(Html.find("<TR>\r\n<TD class=\"c0\">&nbsp;</td>\r\n<TD class=\"c0\">Call</td>"),
              std::string::npos)
        << Html;
    EXPECT_NE(Html.find("\">strong &amp; &lt;clean&gt;</td>"), std::string::npos) << Html;
    EXPECT_NE(Html.find("COLSPAN=\"2\">K1ABC</td>"), std::string::npos) << Html;
    EXPECT_EQ(Html.find(">7074<"), std::string::npos) << Html;
    EXPECT_NE(Html.find("<a href=\"http://www.example.org/qsl\">www.example.org/qsl</a>"), std::string::npos) << Html;
    EXPECT_NE(Html.find("{background-color: #FF0000;"), std::string::npos) << Html;
    // Plain body cells carry no background of their own.
    const std::size_t Plain = Html.find(">DL1AB<");
    ASSERT_NE(Plain, std::string::npos);
    const std::size_t Class = Html.rfind("class=\"c", Plain) + 8;
    const std::string Style = Html.substr(Html.find(".c" + Html.substr(Class, Html.find('"', Class) - Class) + " {"));
    EXPECT_EQ(Style.substr(0, Style.find('}')).find("background"), std::string::npos) << Style;
}

// A grid that hides a column writes the table of the same grid without it: merged blocks after,
// around and from the hidden column span the columns they show in, with their base's text.
TEST_F(VezGridMarkupTest, AGridHidingAColumnWritesTheTableWithoutIt)
{
    // Each grid has no fixed rows or columns and 4 rows, so every row is written as body cells.
    const auto Filled = [&](int Cols) {
        auto* Grid = new TProbeGrid(form);
        Grid->SetFixedCols(0);
        Grid->SetFixedRows(0);
        Grid->SetColCount(Cols);
        Grid->SetRowCount(4);
        return Grid;
    };
    TVezEzuzorEvad* Hiding = Filled(5);
    Hiding->SetCells(1, 0, "hidden");
    Hiding->SetCells(2, 0, "after");
    // Starts after the hidden column: in the grid without it the same block starts at column 1.
    Hiding->MergeCells(2, 0, 2, 1);
    Hiding->SetCells(0, 1, "around");
    // Spans columns 0 to 2 across the hidden one, so it shows in 2 columns.
    Hiding->MergeCells(0, 1, 3, 1);
    Hiding->SetCells(1, 2, "from");
    // Starts on the hidden column itself yet still shows its text, in columns 2 and 3.
    Hiding->MergeCells(1, 2, 3, 1);
    // Row 3 names each cell by its real column, so the shown cells read 0, 2, 3, 4; the grid
    // without the column is filled to match.
    for (int C = 0; C < 5; ++C)
        Hiding->SetCells(C, 3, "cell " + std::to_string(C));
    Hiding->HideColumn(1);

    TVezEzuzorEvad* Without = Filled(4);
    Without->SetCells(1, 0, "after");
    Without->MergeCells(1, 0, 2, 1);
    Without->SetCells(0, 1, "around");
    Without->MergeCells(0, 1, 2, 1);
    Without->SetCells(1, 2, "from");
    Without->MergeCells(1, 2, 2, 1);
    for (int C = 0; C < 4; ++C)
        Without->SetCells(C, 3, "cell " + std::to_string(C == 0 ? 0 : C + 1));

    EXPECT_EQ(Hiding->SaveToHTMLString(""), Without->SaveToHTMLString(""));
}

TEST_F(VezGridMarkupTest, XmlRoundTripsWithTheFieldNamesInTheHeaderRow)
{
    const std::string File = folder.File("log.xml");
    // The fixed column is left out of the file, and multiline cells keep their CR LF.
    grid->SetSaveFixedCells(false);
    grid->SetMultilinecells(true);
    plat::TStringList Names;
    for (const char* Name : {"call", "khz", "note"})
        Names.Add(Name);
    // The last argument puts the names in as the header row; the loaded grid's row 0 reads them
    // back.
    grid->SaveToXML(File, "log", "qso", &Names, true);

    auto* Loaded = new TProbeGrid(form);
    // Starts with only 2 columns; the loaded rows hold 4 texts, so loading adds the columns the
    // file needs, after an empty fixed column.
    Loaded->SetColCount(2);
    Loaded->SetSaveFixedCells(false);
    Loaded->SetSaveFixedRows(true);
    Loaded->LoadFromXML(File, false, true);
    ASSERT_EQ(Loaded->GetRowCount(), 4);
    EXPECT_EQ(Row(*Loaded, 1), (Texts{"", "DL1AB", "14074", "strong & <clean>"}));
    EXPECT_EQ(Row(*Loaded, 2), (Texts{"", "K1ABC", "7074", "two\r\nlines"}));
    EXPECT_EQ(Row(*Loaded, 0), (Texts{"", "call", "khz", "note"}));
    EXPECT_EQ(Row(*Loaded, 3), (Texts{"", "JA1\xC3\x9C", "", "http://www.example.org/qsl"}));

    const std::string Missing = folder.File("none.xml");
    // Saving into a folder that does not exist throws the grid's own exception; loading a missing
    // file throws the platform one.
    EXPECT_THROW(Loaded->SaveToXML(folder.File("no/dir.xml"), "l", "r", nullptr, false), ZOdeVuzeViriz);
    EXPECT_THROW(Loaded->LoadFromXML(Missing, false, false), plat::Exception);
}

// A picture of a coloured disc on white, Width x Height.
QImage Disc(QColor Color, int Width, int Height)
{
    // RGB32 has no alpha, so the white background shows wherever the disc doesn't cover, and the
    // disc is inset 2 px on each side.
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setBrush(Color);
    Painter.setPen(Qt::NoPen);
    Painter.drawEllipse(2, 2, Width - 4, Height - 4);
    return Image;
}

TEST_F(VezGridMarkupTest, WritesSampleFiles)
{
    grid->SetURLShow(true);
    grid->SetCellColor(2, 1, 0x00E0FFE0);
    grid->SetCellFontStyle(3, 1, plat::TFontStyles{plat::fsBold});
    plat::TBitmap Bitmap;
    Bitmap.LoadFromImage(Disc(QColor(200, 40, 40), 24, 16));
    grid->AddBitmap(2, 2, &Bitmap, false, haLeft, vaTop);
    // Encoded to JPEG bytes at quality 85 and loaded back, so the cell holds a JPEG picture and
    // not a bitmap.
    const std::vector<std::uint8_t> Bytes = plat::JpegCodec::Encode(Disc(QColor(40, 80, 200), 20, 20), 85);
    plat::TJPEGImage Jpeg;
    Jpeg.LoadFromBytes(Bytes);
    plat::TPicture Picture;
    Picture.SetGraphic(&Jpeg);
    grid->AddPicture(1, 3, &Picture, false, noStretch, 0, haLeft, vaTop);

    const std::string Html = plat::testing::ArtifactPath("grid-markup-sample.html");
    // Saving the HTML writes each picture as its own file in an images folder beside the page, one
    // for the bitmap and one for the JPEG.
    grid->SaveToHTML(Html, false, false);
    EXPECT_TRUE(std::filesystem::exists(plat::testing::ArtifactPath("images/img1.jpg")));
    EXPECT_TRUE(std::filesystem::exists(plat::testing::ArtifactPath("images/img2.jpg")));
    grid->HTMLSettings().SetXHTML(true);
    grid->SaveToHTML(plat::testing::ArtifactPath("grid-markup-sample.xhtml"), false, true);
    grid->SetMultilinecells(true);
    grid->SaveToXML(plat::testing::ArtifactPath("grid-markup-sample.xml"), "log", "qso", nullptr, true);

    auto* Loaded = new TProbeGrid(form);
    // Pictures, colours and fonts must leave the cell texts alone: every row read back from the
    // XML equals the grid's.
    Loaded->LoadFromXML(plat::testing::ArtifactPath("grid-markup-sample.xml"), false, false);
    for (int R = 0; R < grid->GetRowCount(); ++R)
        EXPECT_EQ(Row(*Loaded, R), Row(*grid, R)) << "row " << R;
}

}  // namespace
}  // namespace skelda::grid::testing
