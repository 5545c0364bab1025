#pragma once

// The fixtures of the drag-and-drop tests: a grid registered as a drop target, and two grids side
// by side on a form with the settings applications use to drag between them.

#include "grid/controls/TArrowWindow.h"
#include "grid/data/dragdrop/DropFormats.h"
#include "grid/data/dragdrop/OleTypes.h"
#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/OnExit.h"
#include "platform/controls/core/DropTargets.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/standard/TListBox.h"
#include "platform/core/TStream.h"
#include "platform/system/MimeTypes.h"
#include "platform/system/UriList.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/InputSimulator.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/SyntheticDrag.h"
#include "tests/grid/model/VezGridTesting.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>


namespace skelda::grid::testing {
namespace {

constexpr std::uint32_t CopyOrMove = plat::DROPEFFECT_COPY | plat::DROPEFFECT_MOVE;
constexpr std::uint32_t Held = plat::MK_LBUTTON;

// Holds another program's registration on a window.
class IdleDropTarget final : public plat::IDropTarget {
public:
    std::uint32_t DragEnter(const plat::IMimeSource&, std::uint32_t, plat::TPoint, std::uint32_t) override { return 0; }
    std::uint32_t DragOver(std::uint32_t, plat::TPoint, std::uint32_t) override { return 0; }
    void DragLeave() override {}
    std::uint32_t Drop(const plat::IMimeSource&, std::uint32_t, plat::TPoint, std::uint32_t) override { return 0; }
};

class VezGridDragDropTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        Fill(*grid, 0);
        Show();
    }
    // 5 columns of 64 and 6 rows of 22 pixels on a 400 x 200 window: room right of the cells and
    // below them.
    static void Lay(TProbeGrid& AGrid, int ALeft)
    {
        AGrid.SetBounds(ALeft, 0, 400, 200);
        AGrid.SetColCount(5);
        AGrid.SetRowCount(6);
        AGrid.SetDefaultColWidth(64);
        AGrid.SetDefaultRowHeight(22);
        AGrid.SetScrollBars(plat::ssNone);
    }
    // Laid out; column c of row r holds "c.r", the header "Col c".
    void Fill(TProbeGrid& AGrid, int ALeft)
    {
        Lay(AGrid, ALeft);
        // Dropped text goes into cells the user may not edit only with this.
        AGrid.Navigation().SetAllowClipboardAlways(true);
        for (int C = 0; C < 5; ++C)
            AGrid.SetCellText(C, 0, "Col " + std::to_string(C));
        for (int R = 1; R < 6; ++R)
            for (int C = 1; C < 5; ++C)
                AGrid.SetCellText(C, R, std::to_string(C) + "." + std::to_string(R));
    }
    static plat::TPoint Mid(TProbeGrid& AGrid, int ACol, int ARow)
    {
        const plat::TRect R = AGrid.CellRect(ACol, ARow);
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    plat::TPoint Mid(int ACol, int ARow) const { return Mid(*grid, ACol, ARow); }
    static plat::TMimeData Offer(std::string_view Type, std::string Bytes)
    {
        plat::TMimeData Data;
        Data.SetData(Type, std::move(Bytes));
        return Data;
    }
    // Enter, move and drop at one point; the drop's effect.
    std::uint32_t DragOnto(TProbeGrid& AGrid, const plat::TMimeData& Data, plat::TPoint At, std::uint32_t Keys = 0)
    {
        plat::testing::SyntheticDrag Drag(AGrid, Data, CopyOrMove);
        Drag.Enter(At, Held | Keys);
        Drag.Move(At, Held | Keys);
        return Drag.Drop(At, Keys);
    }
    std::vector<std::string> Column(TProbeGrid& AGrid, int ACol)
    {
        std::vector<std::string> Texts;
        for (int R = 0; R < AGrid.GetRowCount(); ++R)
            Texts.push_back(AGrid.GetCellText(ACol, R));
        return Texts;
    }
    // The grid with the arrows that stand over it, 20 pixels of room around it.
    QImage WithArrows(TProbeGrid& AGrid)
    {
        constexpr int Room = 20;
        const QImage Grid = plat::testing::Screenshot(AGrid);
        QImage Picture(Grid.width() + 2 * Room, Grid.height() + 2 * Room, QImage::Format_ARGB32);
        Picture.fill(Qt::white);
        QPainter Painter(&Picture);
        Painter.drawImage(Room, Room, Grid);
        const plat::TPoint Origin = AGrid.ClientToScreen({0, 0});
        for (int I = 0; I < AGrid.ComponentCount(); ++I) {
            auto* Arrow = dynamic_cast<TArrowWindow*>(AGrid.Components(I));
            if (!Arrow || !Arrow->GetVisible())
                continue;
            // The window shows only its arrow-shaped region.
            QPolygon Shape;
            for (const plat::TPoint P : TArrowWindow::Shape(Arrow->GetDirection()))
                Shape << QPoint(Arrow->GetLeft() - Origin.X + Room + P.X, Arrow->GetTop() - Origin.Y + Room + P.Y);
            Painter.setPen(Qt::darkGreen);
            Painter.setBrush(QColor(0, 255, 0));
            Painter.drawPolygon(Shape, Qt::WindingFill);
        }
        return Picture;
    }
    std::vector<TArrowDirection> ShownArrows(TProbeGrid& AGrid)
    {
        std::vector<TArrowDirection> Shown;
        for (int I = 0; I < AGrid.ComponentCount(); ++I)
            if (auto* Arrow = dynamic_cast<TArrowWindow*>(AGrid.Components(I)); Arrow && Arrow->GetVisible())
                Shown.push_back(Arrow->GetDirection());
        std::sort(Shown.begin(), Shown.end());
        return Shown;
    }
    plat::testing::InputSimulator& Mouse() { return ui.Simulator(); }
    // Another grid on the form that takes dropped rows as new rows.
    TProbeGrid* RowTarget()
    {
        auto* Target = new TProbeGrid(form);
        Fill(*Target, 400);
        Target->SetParent(form);
        Target->DragDropSettings().SetOleDropTarget(true);
        Target->DragDropSettings().SetOleInsertRows(true);
        return Target;
    }
    // The test grid's rows 1 to 3 selected to move out, with the effect of each stop into Stops.
    void OfferRows(std::vector<int>& Stops)
    {
        grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goRowSelect});
        grid->DragDropSettings().SetOleDropSource(true);
        grid->DragDropSettings().SetOleRemoveRows(true);
        grid->OnOleDragStop = [&Stops](plat::TObject*, int Effect) { Stops.push_back(Effect); };
        grid->SetSelection({1, 2, 4, 3});
    }
    // A press on the selection and a short pull, which starts the drag.
    void PullRows(plat::TPoint Press)
    {
        Mouse().MouseDown(*grid, Press);
        Mouse().MouseMove(*grid, {Press.X + 10, Press.Y});
        Mouse().MouseUp(*grid, {Press.X + 10, Press.Y});
    }
};

// A grid of default settings for drags between two grids, laid out as the others: the header row
// "Col c", each row's label (Prefix and the row) in column 0, Prefix "c.r" in the others.
class VezGridDragBetweenGridsTest : public VezGridDragDropTest {
protected:
    TProbeGrid* PlainGrid(const std::string& Prefix, int ALeft, plat::TForm* AForm = nullptr)
    {
        plat::TForm* Holder = AForm ? AForm : form;
        auto* Grid = new TProbeGrid(Holder);
        Grid->SetParent(Holder);
        Lay(*Grid, ALeft);
        for (int C = 0; C < 5; ++C)
            Grid->SetCellText(C, 0, "Col " + std::to_string(C));
        for (int R = 1; R < 6; ++R) {
            Grid->SetCellText(0, R, Prefix + std::to_string(R));
            for (int C = 1; C < 5; ++C)
                Grid->SetCellText(C, R, Prefix + std::to_string(C) + "." + std::to_string(R));
        }
        return Grid;
    }
    // The texts of a row's columns AFrom to ATo joined by "|"; AsStored: each cell's own text, a
    // covered cell of a merged block's too.
    static std::string RowCells(TProbeGrid& AGrid, int ARow, int AFrom, int ATo, bool AsStored = false)
    {
        std::string Row;
        for (int C = AFrom; C <= ATo; ++C)
            Row += (C > AFrom ? "|" : "") + (AsStored ? AGrid.GetRawCell(C, ARow) : AGrid.GetCellText(C, ARow));
        return Row;
    }
    // The whole grid: its size, then each row's cells joined by "|".
    static std::vector<std::string> Whole(TProbeGrid& AGrid)
    {
        std::vector<std::string> Rows{std::to_string(AGrid.GetColCount()) + "x" + std::to_string(AGrid.GetRowCount())};
        for (int R = 0; R < AGrid.GetRowCount(); ++R)
            Rows.push_back(RowCells(AGrid, R, 0, AGrid.GetColCount() - 1));
        return Rows;
    }
    // The effects the grid's owner hears after its drags out (OnOleDragStop).
    static void TellStops(TProbeGrid& ASource, std::vector<int>& Stops)
    {
        ASource.OnOleDragStop = [&Stops](plat::TObject*, int Effect) { Stops.push_back(Effect); };
    }
    // A row-select grid whose rows a drag moves out, removing them.
    static void MovesRows(TProbeGrid& ASource)
    {
        ASource.SetOptions(ASource.GetOptions() + plat::TGridOptions{plat::goRowSelect});
        ASource.DragDropSettings().SetOleDropSource(true);
        ASource.DragDropSettings().SetOleRemoveRows(true);
    }
    // A grid the user edits, which takes drops.
    static void TakeDrops(TProbeGrid& ATarget)
    {
        ATarget.SetOptions(ATarget.GetOptions() + plat::TGridOptions{plat::goEditing});
        ATarget.DragDropSettings().SetOleDropTarget(true);
    }
    // The grid's only selected cell holds a rich text, which a drag of it offers as such.
    static void OfferRichCell(TProbeGrid& ASource, int ACol, int ARow, const std::string& Rtf)
    {
        ASource.SetCellText(ACol, ARow, Rtf);
        ASource.DragDropSettings().SetOleDropRTF(true);
        ASource.SetSelection({ACol, ARow, ACol, ARow});
    }
    // A press on the cell of the selection and a short pull, which starts the drag; the press of
    // the drag before is long past, so that no two make a double click.
    void Pull(TProbeGrid& AGrid, int ACol, int ARow)
    {
        ui.Clock().Advance(5000);
        const plat::TPoint Press = Mid(AGrid, ACol, ARow);
        Mouse().MouseDown(AGrid, Press);
        Mouse().MouseMove(AGrid, {Press.X + 10, Press.Y});
        Mouse().MouseUp(AGrid, {Press.X + 10, Press.Y});
    }
};

}  // namespace
}  // namespace skelda::grid::testing
