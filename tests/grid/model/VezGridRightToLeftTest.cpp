// A right-to-left string grid: its picture is the mirror of the same grid left to right (fixed
// lines, a merged block, a node, the floating footer), except what keeps its look at its
// mirrored place (a check box); cells on the screen and under the pointer are mirrored too.

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TFloatingFooter.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

using plat::testing::PixelAt;
using plat::testing::Screenshot;

class VezGridRightToLeftTest : public ::testing::Test {
protected:
    // A shown 6 x 8 grid of 64 x 24 pixel cells without frame and scroll bars; no texts, whose
    // glyphs are not mirrored. The fixed cells draw no lines: the footer's lines keep their
    // light from the left in either orientation.
    void SetUp() override
    {
        form->SetBounds(0, 0, 800, 600);
        grid = new TVezEzuzorEvad(form);
        grid->SetBorderStyle(plat::bsNone);
        grid->SetScrollBars(plat::ssNone);
        grid->SetBounds(0, 0, 400, 240);
        grid->SetColCount(6);
        grid->SetRowCount(8);
        grid->SetDefaultColWidth(64);
        grid->SetDefaultRowHeight(24);
        grid->SetColWidths(3, 41);
        grid->SetColor(plat::clWhite);
        plat::TGridOptions Options = grid->GetOptions();
        Options.Exclude(plat::goFixedVertLine);
        Options.Exclude(plat::goFixedHorzLine);
        grid->SetOptions(Options);
        grid->MergeCells(2, 2, 2, 2);
        grid->SetCellColor(2, 2, plat::clYellow);
        grid->SetCellColor(4, 1, plat::clAqua);
        grid->AddNode(4, 3);
        grid->AddCheckBox(1, 5, true, false);
        grid->FloatingFooter().SetVisible(true);
        grid->SetParent(form);
        form->Show();
        grid->SetCol(5);
        grid->SetRow(6);
    }

    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    TVezEzuzorEvad* grid = nullptr;
};

// Smallest rectangle around the pixels of Area that are not white.
plat::TRect InkIn(const QImage& Image, const plat::TRect& Area)
{
    plat::TRect Ink{Area.Right, Area.Bottom, Area.Left, Area.Top};
    for (int y = Area.Top; y < Area.Bottom; ++y)
        for (int x = Area.Left; x < Area.Right; ++x)
            if (PixelAt(Image, x, y) != plat::clWhite)
                Ink = {std::min(Ink.Left, x), std::min(Ink.Top, y), std::max(Ink.Right, x + 1), std::max(Ink.Bottom, y + 1)};
    return Ink;
}

TEST_F(VezGridRightToLeftTest, PaintsTheMirrorOfTheSameGridLeftToRight)
{
    const QImage Ltr = Screenshot(*grid);
    // The check box's column: CheckSize wide, after the cell's line and a pixel of offset.
    const plat::TRect CheckCell = grid->CellRect(1, 5);
    const int CheckSizePx = grid->ControlLook().GetCheckSize();
    const plat::TRect Box{CheckCell.Left + 2, CheckCell.Top, CheckCell.Left + 2 + CheckSizePx, CheckCell.Bottom - 1};
    const plat::TRect Ink = InkIn(Ltr, {CheckCell.Left, CheckCell.Top, CheckCell.Right - 1, CheckCell.Bottom - 1});
    ASSERT_FALSE(Ink.IsEmpty());
    ASSERT_TRUE(Ink.Left >= Box.Left && Ink.Right <= Box.Right);

    grid->SetBiDiMode(plat::bdRightToLeft);
    const QImage Rtl = Screenshot(*grid);
    QImage SideBySide(Ltr.width() * 2 + 8, Ltr.height(), QImage::Format_RGB32);
    SideBySide.fill(Qt::darkGray);
    {
        QPainter Painter(&SideBySide);
        Painter.drawImage(0, 0, Ltr);
        Painter.drawImage(Ltr.width() + 8, 0, Rtl);
    }
    SideBySide.save(QString::fromStdString(plat::testing::ArtifactPath("grid-left-to-right-and-right-to-left.png")));

    QImage Expected = Ltr.mirrored(true, false);
    {
        QPainter Painter(&Expected);
        Painter.drawImage(Ltr.width() - Box.Right, Box.Top, Ltr.copy(Box.Left, Box.Top, Box.Width(), Box.Height()));
    }
    int DifferentPx = 0;
    for (int y = 0; y < Rtl.height(); ++y)
        for (int x = 0; x < Rtl.width(); ++x)
            DifferentPx += Rtl.pixel(x, y) != Expected.pixel(x, y);
    EXPECT_EQ(DifferentPx, 0);
}

TEST_F(VezGridRightToLeftTest, TextReadsUnmirroredFromTheCellsRightEdge)
{
    grid->SetCellText(4, 6, "Fg");
    const plat::TRect Cell = grid->CellRect(4, 6);
    const QImage Ltr = Screenshot(*grid);
    const plat::TRect Ink = InkIn(Ltr, {Cell.Left, Cell.Top, Cell.Right - 1, Cell.Bottom - 1});
    ASSERT_FALSE(Ink.IsEmpty());

    grid->SetBiDiMode(plat::bdRightToLeft);
    const QImage Rtl = Screenshot(*grid);
    const int WidthPx = grid->GetClientRect().Width();
    const plat::TRect Mirrored{WidthPx - Cell.Right + 1, Cell.Top, WidthPx - Cell.Left, Cell.Bottom - 1};
    const plat::TRect RtlInk = InkIn(Rtl, Mirrored);
    // Left-aligned text starts at the side reading begins: the right one.
    EXPECT_GT(RtlInk.Left, (Mirrored.Left + Mirrored.Right) / 2);
    EXPECT_EQ(Rtl.copy(RtlInk.Left, RtlInk.Top, RtlInk.Width(), RtlInk.Height()),
              Ltr.copy(Ink.Left, Ink.Top, Ink.Width(), Ink.Height()));
}

TEST_F(VezGridRightToLeftTest, CellsOnTheScreenAndUnderThePointerAreMirrored)
{
    const int WidthPx = grid->GetClientRect().Width();
    const plat::TRect Block = grid->CellRect(2, 2);
    const plat::TRect Plain = grid->CellRect(4, 6);
    grid->SetBiDiMode(plat::bdRightToLeft);
    for (const auto& [View, Shown, Col, Row] :
         {std::tuple{Block, grid->CellRect(2, 2), 2, 2}, std::tuple{Plain, grid->CellRect(4, 6), 4, 6}}) {
        EXPECT_EQ(Shown, (plat::TRect{WidthPx - View.Right, View.Top, WidthPx - View.Left, View.Bottom}));
        const plat::TGridCoord Hit = grid->MouseCoord(Shown.Right - 2, Shown.Top + 2);
        EXPECT_EQ(grid->BaseCell(Hit.X, Hit.Y), (plat::TPoint{Col, Row}));
    }
}

}  // namespace
}  // namespace skelda::grid
