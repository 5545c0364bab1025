// Drags between the grid and other windows: the grid registered as a drop target takes text,
// files and columns by its rules and marks the spot with its arrows; rows dragged out of a grid
// land in another grid or in the same one as a move.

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

TEST_F(VezGridDragDropTest, OleDropTargetRegistersOnceAndFalseRevokes)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    grid->DragDropSettings().SetOleDropTarget(true);
    EXPECT_TRUE(grid->GetOleDropTargetAssigned());
    plat::IDropTarget* Registered = plat::RegisteredDropTarget(*grid);
    ASSERT_NE(Registered, nullptr);
    grid->DragDropSettings().SetOleDropTarget(false);
    EXPECT_FALSE(grid->GetOleDropTargetAssigned());
    EXPECT_EQ(plat::RegisteredDropTarget(*grid), nullptr);
    // On again, the grid takes drops as before.
    grid->DragDropSettings().SetOleDropTarget(true);
    EXPECT_EQ(DragOnto(*grid, Offer(plat::kMimeText, "x"), Mid(2, 2)), plat::DROPEFFECT_MOVE);
    EXPECT_EQ(grid->GetCellText(2, 2), "x");
}

TEST_F(VezGridDragDropTest, AFailedRegistrationLeavesTheGridWithoutTargetAndNothingToRevoke)
{
    IdleDropTarget Other;
    ASSERT_EQ(plat::RegisterDragDrop(plat::WindowHandleOf(*grid), &Other), plat::S_OK);
    grid->DragDropSettings().SetOleDropTarget(true);
    EXPECT_FALSE(grid->GetOleDropTargetAssigned());
    grid->DragDropSettings().SetOleDropTarget(false);
    EXPECT_EQ(plat::RegisteredDropTarget(*grid), &Other);
    plat::RevokeDragDrop(plat::WindowHandleOf(*grid));
}

TEST_F(VezGridDragDropTest, AssignedSettingsCopyTheSwitchesWithoutTheirEffects)
{
    TDragDropSettings Other;
    Other.SetOleDropTarget(true);
    Other.SetOleDropRTF(true);
    SetOleDropRTFFlag(false);
    grid->SetDragDropSettings(Other);
    EXPECT_TRUE(grid->DragDropSettings().GetOleDropTarget());
    EXPECT_FALSE(grid->GetOleDropTargetAssigned());
    EXPECT_EQ(plat::RegisteredDropTarget(*grid), nullptr);
    EXPECT_FALSE(OleDropRTFEnabled());
}

TEST_F(VezGridDragDropTest, TextLandsOnNormalCellsWithTheKeysEffect)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    std::vector<plat::TGridRect> Dropped;
    grid->OnOleDropped = [&](plat::TObject*, const plat::TGridRect& R) { Dropped.push_back(R); };
    const plat::TMimeData Text = Offer(plat::kMimeText, "a\tb\r\nc\td");
    {
        plat::testing::SyntheticDrag Drag(*grid, Text, CopyOrMove);
        Drag.Enter(Mid(2, 0), Held);
        EXPECT_EQ(Drag.Move(Mid(2, 0), Held), plat::DROPEFFECT_NONE);  // a fixed row
        EXPECT_EQ(Drag.Move({390, 100}, Held), plat::DROPEFFECT_NONE);  // beside the cells
        EXPECT_EQ(Drag.Move(Mid(2, 2), Held), plat::DROPEFFECT_MOVE);
        EXPECT_EQ(Drag.Move(Mid(2, 2), Held | plat::MK_CONTROL), plat::DROPEFFECT_COPY);
        EXPECT_EQ(Drag.Drop(Mid(2, 2), plat::MK_CONTROL), plat::DROPEFFECT_COPY);
    }
    EXPECT_EQ(grid->GetCellText(2, 2), "a");
    EXPECT_EQ(grid->GetCellText(3, 3), "d");
    EXPECT_EQ(grid->GetSelection(), (plat::TGridRect{2, 2, 3, 3}));
    EXPECT_EQ(Dropped, (std::vector<plat::TGridRect>{{2, 2, 3, 3}}));
    EXPECT_EQ(ShownArrows(*grid), std::vector<TArrowDirection>{});
}

// An empty inner line is a row of the drop; the empty rest after the final break is not.
TEST_F(VezGridDragDropTest, InsertedRowsCountEmptyInnerLinesButNotTheFinalBreak)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    grid->DragDropSettings().SetOleInsertRows(true);
    DragOnto(*grid, Offer(plat::kMimeText, "a\r\n\r\nb\r\n"), Mid(1, 2));
    EXPECT_EQ(grid->GetRowCount(), 9);
    EXPECT_EQ(Column(*grid, 1), (std::vector<std::string>{"Col 1", "1.1", "a", "", "b", "1.2", "1.3", "1.4", "1.5"}));
    EXPECT_EQ(grid->GetSelection(), (plat::TGridRect{1, 2, 1, 4}));
}

TEST_F(VezGridDragDropTest, ARefusedDropChangesNothingAndTellsNoDropped)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    int Dropped = 0;
    grid->OnOleDropped = [&](plat::TObject*, const plat::TGridRect&) { ++Dropped; };
    grid->OnOleDrop = [](plat::TObject*, int, int, const std::string&, bool& Allow) { Allow = false; };
    DragOnto(*grid, Offer(plat::kMimeText, "x"), Mid(2, 2));
    EXPECT_EQ(grid->GetCellText(2, 2), "2.2");
    EXPECT_EQ(Dropped, 0);
}

TEST_F(VezGridDragDropTest, FilesLandAnywhereButOnlyOneCsvLoadsAndOnlyWhenFilesAreTaken)
{
    const std::string Csv = std::filesystem::absolute(plat::testing::ArtifactPath("griddrop-dropped.csv")).string();
    std::ofstream(Csv) << "n,call\n1,DL1ABC\n";
    grid->DragDropSettings().SetOleDropTarget(true);
    const plat::TPoint Beside{390, 100};

    // Two files load nothing, so their source keeps them.
    EXPECT_EQ(DragOnto(*grid, Offer(plat::kMimeUriList, plat::WriteUriList({plat::FileUri(Csv), plat::FileUri(Csv)})),
                       Beside),
              plat::DROPEFFECT_NONE);
    EXPECT_EQ(grid->GetCellText(1, 1), "1.1");

    // Text that came with a file other than a table is stored nowhere beside the cells.
    plat::TMimeData TextAndFile = Offer(plat::kMimeText, "x");
    TextAndFile.SetData(plat::kMimeUriList, plat::WriteUriList({plat::FileUri(Csv + ".txt")}));
    EXPECT_EQ(DragOnto(*grid, TextAndFile, Beside), plat::DROPEFFECT_NONE);

    grid->DragDropSettings().SetOleAcceptFiles(false);
    const plat::TMimeData One = Offer(plat::kMimeUriList, plat::WriteUriList({plat::FileUri(Csv)}));
    EXPECT_EQ(DragOnto(*grid, One, Beside), plat::DROPEFFECT_NONE);
    EXPECT_EQ(grid->GetCellText(1, 1), "1.1");

    grid->DragDropSettings().SetOleAcceptFiles(true);
    std::vector<std::string> Asked;
    grid->OnOleDrop = [&](plat::TObject*, int ARow, int ACol, const std::string& Data, bool&) {
        Asked.push_back(std::to_string(ACol) + "," + std::to_string(ARow) + " " + Data);
    };
    // The grid reads the file and never takes it: a copy, so that no file manager removes it.
    EXPECT_EQ(DragOnto(*grid, One, Beside), plat::DROPEFFECT_COPY);
    EXPECT_EQ(grid->GetCellText(1, 1), "DL1ABC");
    EXPECT_EQ(Asked, std::vector<std::string>{"-1,-1 " + Csv});
}

TEST_F(VezGridDragDropTest, TheEffectStaysWithinWhatTheSourceAllows)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    const plat::TMimeData Text = Offer(plat::kMimeText, "x");
    for (const auto& [Allowed, Keys, Effect] :
         {std::tuple(plat::DROPEFFECT_COPY, 0u, plat::DROPEFFECT_COPY),
          std::tuple(plat::DROPEFFECT_MOVE, static_cast<unsigned>(plat::MK_CONTROL), plat::DROPEFFECT_NONE),
          std::tuple(0u, 0u, plat::DROPEFFECT_NONE)}) {
        plat::testing::SyntheticDrag Drag(*grid, Text, Allowed);
        Drag.Enter(Mid(2, 2), Held | Keys);
        EXPECT_EQ(Drag.Move(Mid(2, 2), Held | Keys), Effect) << Allowed << " " << Keys;
        Drag.Leave();
    }
}

TEST_F(VezGridDragDropTest, CellsDraggedOntoAnotherGridLandAtThePointAsCells)
{
    auto* Target = new TProbeGrid(form);
    Fill(*Target, 400);
    Target->SetParent(form);
    Target->DragDropSettings().SetOleDropTarget(true);
    grid->DragDropSettings().SetOleDropSource(true);
    grid->Navigation().SetAllowFmtClipboard(true);
    grid->SetSelection({1, 1, 2, 2});
    ui.Drags().DropOn(*Target, Mid(*Target, 3, 4), Held);

    Mouse().MouseDown(*grid, Mid(1, 1));
    Mouse().MouseMove(*grid, {Mid(1, 1).X + 10, Mid(1, 1).Y});
    Mouse().MouseUp(*grid, {Mid(1, 1).X + 10, Mid(1, 1).Y});

    ASSERT_EQ(ui.Drags().Offered().size(), 1u);
    EXPECT_TRUE(ui.Drags().Offered().front().Data.HasFormat(plat::kMimeGridCells));
    EXPECT_EQ(Target->GetCellText(3, 4), "1.1");
    EXPECT_EQ(Target->GetCellText(4, 5), "2.2");
    EXPECT_EQ(Target->GetCellText(3, 3), "3.3");
    // A move: the source cells are cleared.
    EXPECT_EQ(grid->GetCellText(1, 1), "");
    EXPECT_EQ(grid->GetCellText(2, 2), "");
    EXPECT_EQ(grid->GetCellText(3, 1), "3.1");
}

TEST_F(VezGridDragDropTest, AColumnHandedOverFromAListIsShownMovedAndLeavesTheList)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    auto* List = new plat::TListBox(form);
    List->SetParent(form);
    for (const char* Item : {"Col 2", "Col 3", "Col 4"})
        List->Items().Add(Item);
    grid->HideColumn(3);
    grid->OleColumnDragStart(3, 1, List);

    const plat::TMimeData Column = Offer(plat::kMimeGridColumn, std::string("\x03\x00\x00\x00", 4));
    EXPECT_EQ(DragOnto(*grid, Column, Mid(1, 0)), plat::DROPEFFECT_MOVE);
    EXPECT_FALSE(grid->IsHiddenColumn(3));
    EXPECT_EQ(grid->GetCellText(1, 0), "Col 3");
    EXPECT_EQ(grid->GetCellText(2, 0), "Col 1");
    ASSERT_EQ(List->Items().Count(), 2);
    EXPECT_EQ(List->Items().GetStrings(1), "Col 4");

    // Completed: a second column drop reorders nothing.
    DragOnto(*grid, Column, Mid(3, 0));
    EXPECT_EQ(grid->GetCellText(1, 0), "Col 3");
}

TEST_F(VezGridDragDropTest, RowsDraggedOntoAnotherGridMoveThere)
{
    TProbeGrid* Target = RowTarget();
    std::vector<int> Stops;
    OfferRows(Stops);
    ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);

    PullRows(Mid(2, 2));

    ASSERT_EQ(ui.Drags().Offered().size(), 1u);
    const plat::testing::TOfferedDrag& Drag = ui.Drags().Offered().front();
    EXPECT_EQ(Drag.AllowedEffects, CopyOrMove);
    ASSERT_FALSE(Drag.Image.isNull());
    Drag.Image.save(QString::fromStdString(plat::testing::ArtifactPath("griddrop-drag-image.png")));
    EXPECT_EQ(Stops, std::vector<int>{2});
    EXPECT_EQ(Column(*grid, 1), (std::vector<std::string>{"Col 1", "1.1", "1.4", "1.5"}));
    EXPECT_EQ(Column(*Target, 1), (std::vector<std::string>{"Col 1", "1.2", "1.3", "1.1", "1.2", "1.3", "1.4", "1.5"}));
}

// A grid whose paste stores nothing must not answer a move: the source would delete rows that
// arrive nowhere.
TEST_F(VezGridDragDropTest, RowsDraggedOntoAGridThatTakesNoEditsStayWhereTheyWere)
{
    TProbeGrid* Target = RowTarget();
    Target->Navigation().SetAllowClipboardAlways(false);
    int Dropped = 0;
    Target->OnOleDropped = [&](plat::TObject*, const plat::TGridRect&) { ++Dropped; };
    std::vector<int> Stops;
    OfferRows(Stops);
    ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);

    PullRows(Mid(2, 2));

    ASSERT_EQ(ui.Drags().Offered().size(), 1u);
    // Taken nowhere, the drag ends as a cancel, which tells no stop.
    EXPECT_TRUE(Stops.empty());
    EXPECT_EQ(Dropped, 0);
    const std::vector<std::string> Untouched{"Col 1", "1.1", "1.2", "1.3", "1.4", "1.5"};
    EXPECT_EQ(Column(*grid, 1), Untouched);
    EXPECT_EQ(Column(*Target, 1), Untouched);
}

// Rows moved out are removed only when the other grid stored them: a drop its owner refuses, one
// beside the cells or one whose cells all refuse the paste answers no effect.
TEST_F(VezGridDragDropTest, RowsDroppedWhereNothingIsStoredStayWhereTheyWere)
{
    struct TCase {
        const char* Name;
        bool OwnerRefuses;
        bool Beside;
        bool ReadOnly;
    };
    const TCase Cases[] = {
        {"owner refuses", true, false, false},
        {"beside the cells", false, true, false},
        {"read-only cells", false, false, true},
    };
    const std::vector<std::string> Untouched{"Col 1", "1.1", "1.2", "1.3", "1.4", "1.5"};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Fill(*grid, 0);
        TProbeGrid* Target = RowTarget();
        int Dropped = 0;
        Target->OnOleDropped = [&](plat::TObject*, const plat::TGridRect&) { ++Dropped; };
        if (Case.OwnerRefuses)
            Target->OnOleDrop = [](plat::TObject*, int, int, const std::string&, bool& Allow) { Allow = false; };
        if (Case.ReadOnly) {
            Target->Navigation().SetAllowClipboardAlways(false);
            Target->SetOptions(Target->GetOptions() + plat::TGridOptions{plat::goEditing});
            Target->OnCanEditCell = [](plat::TObject*, int, int, bool& Value) { Value = false; };
        }
        std::vector<int> Stops;
        OfferRows(Stops);
        ui.Drags().DropOn(*Target, Case.Beside ? plat::TPoint{390, 100} : Mid(*Target, 1, 1), Held);

        // Each case presses another cell of the rows, so that no two presses make a double click.
        const int Index = static_cast<int>(&Case - Cases);
        PullRows(Mid(1 + Index, 2));

        ASSERT_EQ(ui.Drags().Offered().size(), static_cast<std::size_t>(Index + 1));
        EXPECT_TRUE(Stops.empty());
        EXPECT_EQ(Dropped, 0);
        EXPECT_EQ(Column(*grid, 1), Untouched);
        EXPECT_EQ(Column(*Target, 1), Untouched);
        delete Target;
    }
}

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

// Rows (or a rich cell) dragged as a move out of one grid onto another whose settings refuse some
// or all of them: the source gives up only what the other grid stored, and neither grid changes
// otherwise. Rows come from a row-select grid that removes moved rows, as text, or as the grid's
// own cells beside it; the rich cell from a grid that offers rich text. The other grid takes
// edits and opens rows for what it takes, save where it may not grow: there the rows fall on its
// last row, and the one that does not fit stays behind.
TEST_F(VezGridDragBetweenGridsTest, ADragMovesOnlyWhatTheOtherGridStored)
{
    enum TFormat { fmText, fmCells, fmRich };
    enum TRefusal { rfNone, rfOwner, rfEveryCell, rfReadOnly, rfCannotGrow, rfOneCell };
    enum TOutcome { ocUntouched, ocCopied, ocMoved };
    const std::vector<std::string> TargetAsItWas{
        "5x6",           "Col 0|Col 1|Col 2|Col 3|Col 4", "t1|t1.1|t2.1|t3.1|t4.1", "t2|t1.2|t2.2|t3.2|t4.2",
        "t3|t1.3|t2.3|t3.3|t4.3", "t4|t1.4|t2.4|t3.4|t4.4", "t5|t1.5|t2.5|t3.5|t4.5"};
    const std::vector<std::string> RowsOpened{"5x8",
                                              "Col 0|Col 1|Col 2|Col 3|Col 4",
                                              "|s1.2|s2.2|s3.2|s4.2",
                                              "|s1.3|s2.3|s3.3|s4.3",
                                              "t1|t1.1|t2.1|t3.1|t4.1",
                                              "t2|t1.2|t2.2|t3.2|t4.2",
                                              "t3|t1.3|t2.3|t3.3|t4.3",
                                              "t4|t1.4|t2.4|t3.4|t4.4",
                                              "t5|t1.5|t2.5|t3.5|t4.5"};
    // The owner refused the field that lands on column 2 of row 2.
    std::vector<std::string> RowsOpenedButOne = RowsOpened;
    RowsOpenedButOne[3] = "|s1.3||s3.3|s4.3";
    std::vector<std::string> OnTheLastRow = TargetAsItWas;
    OnTheLastRow[6] = "t5|s1.2|s2.2|s3.2|s4.2";
    std::vector<std::string> RichOnTheFirstRow = TargetAsItWas;
    RichOnTheFirstRow[2] = "t1|{\\rtf1 s2.2}|t2.1|t3.1|t4.1";
    std::vector<std::string> RichOnTheLastRow = TargetAsItWas;
    RichOnTheLastRow[6] = "t5|{\\rtf1 s2.2}|t2.5|t3.5|t4.5";
    struct TCase {
        TFormat Format;
        TRefusal Refusal;
        TOutcome Outcome;
        std::vector<std::string> Target;
    };
    const TCase Cases[] = {
        {fmText, rfNone, ocMoved, RowsOpened},
        {fmText, rfOwner, ocUntouched, TargetAsItWas},
        {fmText, rfEveryCell, ocUntouched, TargetAsItWas},
        {fmText, rfReadOnly, ocUntouched, TargetAsItWas},
        {fmText, rfCannotGrow, ocCopied, OnTheLastRow},
        {fmCells, rfNone, ocMoved, RowsOpened},
        {fmCells, rfOwner, ocUntouched, TargetAsItWas},
        // The grid's own cells are asked about cell by cell, as the fields of a text are.
        {fmCells, rfEveryCell, ocUntouched, TargetAsItWas},
        {fmCells, rfReadOnly, ocUntouched, TargetAsItWas},
        // Cells that do not all fit go in as their text, as far as it fits.
        {fmCells, rfCannotGrow, ocCopied, OnTheLastRow},
        {fmRich, rfNone, ocMoved, RichOnTheFirstRow},
        {fmRich, rfOwner, ocUntouched, TargetAsItWas},
        {fmRich, rfEveryCell, ocUntouched, TargetAsItWas},
        {fmRich, rfReadOnly, ocUntouched, TargetAsItWas},
        {fmRich, rfCannotGrow, ocMoved, RichOnTheLastRow},
        {fmText, rfOneCell, ocCopied, RowsOpenedButOne},
        {fmCells, rfOneCell, ocCopied, RowsOpenedButOne},
    };
    const TOnExit NoRtf([] { SetOleDropRTFFlag(false); });
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.Format) + " " + std::to_string(Case.Refusal));
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->DragDropSettings().SetOleDropSource(true);
        if (Case.Format == fmRich) {
            OfferRichCell(*Source, 2, 2, "{\\rtf1 s2.2}");
        } else {
            Source->SetOptions(Source->GetOptions() + plat::TGridOptions{plat::goRowSelect});
            Source->DragDropSettings().SetOleRemoveRows(true);
            Source->Navigation().SetAllowFmtClipboard(Case.Format == fmCells);
            Source->SetSelection({1, 2, 4, 3});
            // Rows without labels, which the cells of the rows do not carry: a move may take them
            // whole.
            for (int Row = 1; Row < 6; ++Row)
                Source->SetCellText(0, Row, "");
        }
        const std::vector<std::string> SourceBefore = Whole(*Source);
        std::vector<int> Stops;
        TellStops(*Source, Stops);

        TakeDrops(*Target);
        Target->DragDropSettings().SetOleInsertRows(Case.Refusal != rfCannotGrow);
        if (Case.Refusal == rfOwner)
            Target->OnOleDrop = [](plat::TObject*, int, int, const std::string&, bool& Allow) { Allow = false; };
        if (Case.Refusal == rfEveryCell)
            Target->OnClipboardBeforePasteCell = [](plat::TObject*, int, int, std::string&, bool& Allow) {
                Allow = false;
            };
        if (Case.Refusal == rfOneCell)
            Target->OnClipboardBeforePasteCell = [](plat::TObject*, int ACol, int ARow, std::string&, bool& Allow) {
                Allow = ACol != 2 || ARow != 2;
            };
        if (Case.Refusal == rfReadOnly)
            Target->OnCanEditCell = [](plat::TObject*, int, int, bool& Value) { Value = false; };
        if (Case.Refusal == rfCannotGrow)
            Target->Navigation().SetAllowClipboardRowGrow(false);
        ui.Drags().DropOn(*Target, Mid(*Target, 1, Case.Refusal == rfCannotGrow ? 5 : 1), Held);

        Pull(*Source, 2, 2);

        EXPECT_EQ(Whole(*Target), Case.Target);
        std::vector<std::string> SourceAfter = SourceBefore;
        if (Case.Outcome == ocMoved && Case.Format == fmRich)
            SourceAfter[3] = "s2|s1.2||s3.2|s4.2";
        else if (Case.Outcome == ocMoved)
            SourceAfter = {"5x4", SourceBefore[1], SourceBefore[2], SourceBefore[5], SourceBefore[6]};
        EXPECT_EQ(Whole(*Source), SourceAfter);
        const std::vector<int> Told[] = {{}, {plat::DROPEFFECT_COPY}, {plat::DROPEFFECT_MOVE}};
        EXPECT_EQ(Stops, Told[Case.Outcome]);
    }
}

// Whole rows (OleEntireRows) dragged as a move onto another grid that is not row-select land in
// the columns they came from, wherever on the row the pointer is, as text and as the grid's own
// cells: each row's label goes into the label column, whether the user may edit it or not, and
// never into the data. The source removes the rows only when their labels arrived too: an owner
// that refuses them makes the drop a copy. A row whose look the text cannot carry stays with it.
TEST_F(VezGridDragBetweenGridsTest, WholeRowsLandInTheColumnsTheyCameFrom)
{
    struct TCase {
        bool Cells;
        // The other grid pastes into any cell (AllowClipboardAlways) rather than edits.
        bool AnyCell;
        // Its owner refuses every field of the label column.
        bool LabelsRefused;
        std::vector<std::string> Opened;
    };
    const std::vector<std::string> Labelled{"s2|s1.2|s2.2|s3.2|s4.2", "s3|s1.3|s2.3|s3.3|s4.3"};
    const std::vector<std::string> Unlabelled{"|s1.2|s2.2|s3.2|s4.2", "|s1.3|s2.3|s3.3|s4.3"};
    const TCase Cases[] = {
        {false, false, false, Labelled}, {false, true, false, Labelled}, {true, false, false, Labelled},
        {true, true, false, Labelled},   {false, false, true, Unlabelled}, {true, false, true, Unlabelled},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.Cells) + " " + std::to_string(Case.AnyCell) + " " +
                     std::to_string(Case.LabelsRefused));
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->SetOptions(Source->GetOptions() + plat::TGridOptions{plat::goRowSelect});
        Source->DragDropSettings().SetOleDropSource(true);
        Source->DragDropSettings().SetOleEntireRows(true);
        Source->DragDropSettings().SetOleRemoveRows(true);
        Source->Navigation().SetAllowFmtClipboard(Case.Cells);
        Source->SetSelection({1, 2, 4, 3});
        // The grid's own cells bring their looks along, which their text does not.
        Source->GetCellProperties(2, 2).SetBrushColor(plat::clRed);
        std::vector<int> Stops;
        TellStops(*Source, Stops);
        if (Case.AnyCell)
            Target->Navigation().SetAllowClipboardAlways(true);
        else
            Target->SetOptions(Target->GetOptions() + plat::TGridOptions{plat::goEditing});
        if (Case.LabelsRefused)
            Target->OnClipboardBeforePasteCell = [](plat::TObject*, int ACol, int, std::string&, bool& Allow) {
                Allow = ACol != 0;
            };
        Target->DragDropSettings().SetOleDropTarget(true);
        Target->DragDropSettings().SetOleEntireRows(true);
        Target->DragDropSettings().SetOleInsertRows(true);
        const std::vector<std::string> TargetBefore = Whole(*Target);
        const std::vector<std::string> SourceBefore = Whole(*Source);
        ui.Drags().DropOn(*Target, Mid(*Target, 3, 1), Held);

        Pull(*Source, 2, 2);

        std::vector<std::string> TargetAfter = TargetBefore;
        TargetAfter[0] = "5x8";
        TargetAfter.insert(TargetAfter.begin() + 2, Case.Opened.begin(), Case.Opened.end());
        EXPECT_EQ(Whole(*Target), TargetAfter);
        EXPECT_EQ(Target->GetCellProperties(2, 1).GetBrushColor() == plat::clRed, Case.Cells);
        if (Case.LabelsRefused) {
            EXPECT_EQ(Whole(*Source), SourceBefore);
            EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_COPY});
        } else {
            // Row 2 holds the red cell.
            EXPECT_EQ(Source->GetCellText(1, 2), Case.Cells ? "s1.4" : "s1.2");
            EXPECT_EQ(Source->GetRowCount(), Case.Cells ? 4 : 5);
            EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_MOVE});
        }
    }
}

// Cells moved onto another grid land only on cells the user sees there: a 4 x 2 block dropped
// over a 2 x 2 merged block stores the field that lands on the block's top-left, the cell it
// shows, and leaves its covered cells and the block as they were; a field that found no cell
// keeps the drop a copy, so the source keeps its block. A rich text dropped on a covered cell
// goes into the block, which shows it.
TEST_F(VezGridDragBetweenGridsTest, ABlockDroppedOverAMergedBlockStoresOnlyWhatShows)
{
    enum TFormat { fmText, fmCells, fmRich };
    struct TCase {
        TFormat Format;
        // The target's rows 2 and 3 as stored, covered cells by their own texts.
        std::vector<std::string> Stored;
        int Effect;
    };
    const TCase Cases[] = {
        {fmText, {"t2|s1.1|s2.1|t3.2|s4.1", "t3|s1.2|t2.3|t3.3|s4.2"}, plat::DROPEFFECT_COPY},
        {fmCells, {"t2|s1.1|s2.1|t3.2|s4.1", "t3|s1.2|t2.3|t3.3|s4.2"}, plat::DROPEFFECT_COPY},
        {fmRich, {"t2|t1.2|{\\rtf1 s}|t3.2|t4.2", "t3|t1.3|t2.3|t3.3|t4.3"}, plat::DROPEFFECT_MOVE},
    };
    const TOnExit NoRtf([] { SetOleDropRTFFlag(false); });
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Format);
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->DragDropSettings().SetOleDropSource(true);
        Source->Navigation().SetAllowFmtClipboard(Case.Format == fmCells);
        if (Case.Format == fmRich)
            OfferRichCell(*Source, 1, 1, "{\\rtf1 s}");
        else
            Source->SetSelection({1, 1, 4, 2});
        const std::vector<std::string> SourceBefore = Whole(*Source);
        std::vector<int> Stops;
        TellStops(*Source, Stops);
        TakeDrops(*Target);
        Target->MergeCells(2, 2, 2, 2);
        // The rich text at the middle of the block's bottom-right cell, which it covers.
        const plat::TPoint Covered{Mid(*Target, 3, 1).X, Mid(*Target, 1, 3).Y};
        ui.Drags().DropOn(*Target, Case.Format == fmRich ? Covered : Mid(*Target, 1, 2), Held);

        Pull(*Source, 1, 1);

        EXPECT_EQ(RowCells(*Target, 2, 0, 4, true), Case.Stored[0]);
        EXPECT_EQ(RowCells(*Target, 3, 0, 4, true), Case.Stored[1]);
        EXPECT_EQ(Target->CellSpan(3, 3), (plat::TPoint{1, 1}));
        EXPECT_EQ(Stops, std::vector<int>{Case.Effect});
        if (Case.Effect == plat::DROPEFFECT_COPY) {
            EXPECT_EQ(Whole(*Source), SourceBefore);
        } else {
            EXPECT_EQ(Source->GetCellText(1, 1), "");
        }
    }
}

// The grid's own cells moved onto a grid with a hidden column leave that column as it was and
// are not asked about there: the drop stores what lands on shown columns and is a copy, so the
// source keeps its cells. Their text passes the hidden column by, as the shown columns take it,
// and arrives whole.
TEST_F(VezGridDragBetweenGridsTest, CellsDroppedOverAHiddenColumnLeaveIt)
{
    struct TCase {
        bool Cells;
        // The target's real columns 1 to 3 of rows 1 and 2.
        std::vector<std::string> Stored;
        std::vector<std::string> Asked;
        int Effect;
    };
    const TCase Cases[] = {
        {true, {"s1.1|t2.1|t3.1", "s1.2|t2.2|t3.2"}, {"1,1", "1,2"}, plat::DROPEFFECT_COPY},
        {false, {"s1.1|t2.1|s2.1", "s1.2|t2.2|s2.2"}, {"1,1", "2,1", "1,2", "2,2"}, plat::DROPEFFECT_MOVE},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Cells);
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->DragDropSettings().SetOleDropSource(true);
        Source->Navigation().SetAllowFmtClipboard(Case.Cells);
        Source->SetSelection({1, 1, 2, 2});
        const std::vector<std::string> SourceBefore = Whole(*Source);
        std::vector<int> Stops;
        TellStops(*Source, Stops);
        TakeDrops(*Target);
        Target->HideColumn(2);
        std::vector<std::string> Asked;
        Target->OnClipboardBeforePasteCell = [&Asked](plat::TObject*, int ACol, int ARow, std::string&, bool&) {
            Asked.push_back(CellName(ACol, ARow));
        };
        ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);

        Pull(*Source, 1, 1);

        EXPECT_EQ(RowCells(*Target, 1, 1, 3), Case.Stored[0]);
        EXPECT_EQ(RowCells(*Target, 2, 1, 3), Case.Stored[1]);
        EXPECT_EQ(Asked, Case.Asked);
        EXPECT_EQ(Stops, std::vector<int>{Case.Effect});
        if (Case.Effect == plat::DROPEFFECT_COPY) {
            EXPECT_EQ(Whole(*Source), SourceBefore);
        }
    }
}

// A merged block whose base column is hidden shows from its next column, and the grid writes a
// text there into the hidden base. A coloured cell dropped there as the grid's own cells would
// part: its text into the hidden base over the block's, its colour onto the covered cell. The
// cell lands nowhere, the block keeps its text, and the drop of the pair is a copy.
TEST_F(VezGridDragBetweenGridsTest, ACellDroppedOnABlockWhoseBaseIsHiddenLeavesTheBlock)
{
    std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
    std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
    Source->DragDropSettings().SetOleDropSource(true);
    Source->Navigation().SetAllowFmtClipboard(true);
    Source->GetCellProperties(1, 1).SetBrushColor(plat::clRed);
    Source->SetSelection({1, 1, 2, 1});
    const std::vector<std::string> SourceBefore = Whole(*Source);
    std::vector<int> Stops;
    TellStops(*Source, Stops);
    TakeDrops(*Target);
    Target->MergeCells(2, 1, 2, 1);
    Target->HideColumn(2);
    ui.Drags().DropOn(*Target, Mid(*Target, 2, 1), Held);

    Pull(*Source, 1, 1);

    EXPECT_EQ(RowCells(*Target, 1, 1, 4, true), "t1.1|t2.1|t3.1|s2.1");
    EXPECT_NE(Target->GetCellProperties(3, 1).GetBrushColor(), plat::clRed);
    EXPECT_EQ(Target->CellSpan(2, 1), (plat::TPoint{1, 0}));
    EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_COPY});
    EXPECT_EQ(Whole(*Source), SourceBefore);
}

// A column dragged onto a grid answers a move only when that grid moved the column in: one whose
// drop only the owner's handler hears stays with its source, whose owner removes a column moved
// away.
TEST_F(VezGridDragBetweenGridsTest, AColumnDroppedWhereNoGridMovesItStaysWithItsSource)
{
    struct TCase {
        const char* Name;
        bool OntoItself;
        bool Reorder;
        int Effect;
        std::vector<std::string> Headers;
    };
    const std::vector<std::string> AsItWas{"Col 0", "Col 1", "Col 2", "Col 3", "Col 4"};
    const TCase Cases[] = {
        {"another grid", false, false, plat::DROPEFFECT_COPY, AsItWas},
        {"another grid that reorders its own", false, true, plat::DROPEFFECT_COPY, AsItWas},
        {"itself, reordering", true, true, plat::DROPEFFECT_MOVE, {"Col 0", "Col 1", "Col 3", "Col 4", "Col 2"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        TProbeGrid& Onto = Case.OntoItself ? *Source : *Target;
        Source->DragDropSettings().SetOleDropSource(true);
        Source->DragDropSettings().SetOleColumnDragDrop(true);
        // A press on the header arms a drag only while header presses do not move columns.
        Source->SetEnhRowColMove(false);
        std::vector<int> Stops;
        Source->OnOleDragStop = [&Stops, &Case, Grid = Source.get()](plat::TObject*, int Effect) {
            Stops.push_back(Effect);
            if (Effect == plat::DROPEFFECT_MOVE && !Case.OntoItself)
                Grid->RemoveCols(2, 1);
        };
        Onto.DragDropSettings().SetOleDropTarget(true);
        Onto.DragDropSettings().SetOleColumnReorder(Case.Reorder);
        std::vector<std::string> Dropped;
        Onto.OnOleDropCol = [&Dropped](plat::TObject*, int, int ACol, int DropCol) {
            Dropped.push_back(std::to_string(DropCol) + " at " + std::to_string(ACol));
        };
        ui.Drags().DropOn(Onto, Mid(Onto, 4, 0), Held);

        Pull(*Source, 2, 0);

        EXPECT_EQ(Stops, std::vector<int>{Case.Effect});
        EXPECT_EQ(Dropped, std::vector<std::string>{"2 at 4"});
        std::vector<std::string> Headers;
        for (int Col = 0; Col < Source->GetColCount(); ++Col)
            Headers.push_back(Source->GetCellText(Col, 0));
        EXPECT_EQ(Headers, Case.Headers);
        EXPECT_EQ(Whole(*Target)[0], "5x6");
    }
}

// The owner may close the form that holds two grids on an event of the grid rows are moved onto,
// another one or the one they come from: the drag ends there, touching neither grid, and the
// grid they came from tells no stop.
TEST_F(VezGridDragBetweenGridsTest, AnEventOfTheDropMayFreeTheFormOfBothGrids)
{
    TProbeForm* Holder = nullptr;
    struct TEvent {
        const char* Name;
        std::function<void(TProbeGrid&, std::function<void()>)> Install;
    };
    const TEvent Events[] = {
        {"OnOleDrop",
         [](TProbeGrid& G, std::function<void()> Free) {
             G.OnOleDrop = [Free](plat::TObject*, int, int, const std::string&, bool&) { Free(); };
         }},
        {"OnClipboardBeforePasteCell",
         [](TProbeGrid& G, std::function<void()> Free) {
             G.OnClipboardBeforePasteCell = [Free](plat::TObject*, int, int, std::string&, bool&) { Free(); };
         }},
        {"OnClipboardAfterPasteCell",
         [](TProbeGrid& G, std::function<void()> Free) {
             G.OnClipboardAfterPasteCell = [Free](plat::TObject*, int, int, const std::string&) { Free(); };
         }},
        {"OnCellsChanged",
         [](TProbeGrid& G, std::function<void()> Free) {
             G.OnCellsChanged = [Free](plat::TObject*, const plat::TRect&) { Free(); };
         }},
        {"OnOleDropped",
         [](TProbeGrid& G, std::function<void()> Free) {
             G.OnOleDropped = [Free](plat::TObject*, const plat::TGridRect&) { Free(); };
         }},
    };
    for (const bool OntoItself : {false, true}) {
        for (const TEvent& Event : Events) {
            SCOPED_TRACE(std::string(Event.Name) + (OntoItself ? ", onto itself" : ", onto another grid"));
            Holder = new TProbeForm(plat::Application);
            Holder->SetBounds(0, 0, 800, 600);
            TProbeGrid* Source = PlainGrid("s", 0, Holder);
            TProbeGrid* Target = OntoItself ? Source : PlainGrid("t", 400, Holder);
            Holder->Show();
            Source->SetOptions(Source->GetOptions() + plat::TGridOptions{plat::goRowSelect});
            Source->DragDropSettings().SetOleDropSource(true);
            Source->DragDropSettings().SetOleRemoveRows(true);
            Source->SetSelection({0, 2, 4, 3});
            // Into any cell: a grid the user edits would open its editor on the press.
            Target->Navigation().SetAllowClipboardAlways(true);
            Target->DragDropSettings().SetOleDropTarget(true);
            Target->DragDropSettings().SetOleInsertRows(true);
            std::vector<int> Stops;
            TellStops(*Source, Stops);
            // The handler may run more than once; only the first closes the form.
            Event.Install(*Target, [&Holder] { delete std::exchange(Holder, nullptr); });
            ui.Drags().DropOn(*Target, Mid(*Target, 1, OntoItself ? 5 : 1), Held);

            ui.Clock().Advance(5000);
            const plat::TControlRef<> Alive(Source);
            const plat::TPoint Press = Mid(*Source, 2, 2);
            Mouse().MouseDown(*Source, Press);
            Mouse().MouseMove(*Source, {Press.X + 10, Press.Y});
            if (Alive)
                Mouse().MouseUp(*Source, {Press.X + 10, Press.Y});

            EXPECT_EQ(Holder, nullptr);
            EXPECT_TRUE(Stops.empty());
            delete std::exchange(Holder, nullptr);
            ui.Drags().ForgetDrops();
        }
    }
}

// Rows 1 and 3 of a disjunct row selection, row 3 current, moved onto another grid as the grid's
// own cells: both arrive there, in their order, before both leave; the cells do not stand for the
// current row alone while the text stands for both.
TEST_F(VezGridDragBetweenGridsTest, DisjunctRowsArriveAllBeforeTheyLeave)
{
    std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
    std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
    MovesRows(*Source);
    Source->MouseActions().SetDisjunctRowSelect(true);
    Source->Navigation().SetAllowFmtClipboard(true);
    // Rows without labels, which cells of the rows do not carry: the move may take them whole.
    for (int Row = 1; Row < 6; ++Row)
        Source->SetCellText(0, Row, "");
    Source->SetSelection({1, 3, 4, 3});
    Source->SetRowSelect(1, true);
    Source->SetRowSelect(3, true);
    std::vector<int> Stops;
    TellStops(*Source, Stops);
    TakeDrops(*Target);
    Target->DragDropSettings().SetOleInsertRows(true);
    ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);

    Pull(*Source, 2, 3);

    ASSERT_EQ(ui.Drags().Offered().size(), 1u);
    EXPECT_EQ(ui.Drags().Offered().front().Data.Data(plat::kMimeText),
              "s1.1\ts2.1\ts3.1\ts4.1\r\ns1.3\ts2.3\ts3.3\ts4.3");
    EXPECT_EQ(RowCells(*Target, 1, 0, 4), "|s1.1|s2.1|s3.1|s4.1");
    EXPECT_EQ(RowCells(*Target, 2, 0, 4), "|s1.3|s2.3|s3.3|s4.3");
    EXPECT_EQ(Whole(*Source),
              (std::vector<std::string>{"5x4", "Col 0|Col 1|Col 2|Col 3|Col 4", "|s1.2|s2.2|s3.2|s4.2",
                                        "|s1.4|s2.4|s3.4|s4.4", "|s1.5|s2.5|s3.5|s4.5"}));
    EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_MOVE});
}

// Whole rows moved as the grid's own cells, within the grid or onto another grid that opens rows
// for them, with real column 0 (the labels), a middle one or the last hidden: the hidden cells go
// with their rows, which arrive whole and leave; the column stays hidden in the source.
TEST_F(VezGridDragBetweenGridsTest, WholeRowsTakeAHiddenColumnAtEitherEdgeAlong)
{
    for (const bool OntoItself : {true, false}) {
        for (const int Hidden : {0, 2, 4}) {
            SCOPED_TRACE(::testing::Message() << "column " << Hidden << (OntoItself ? " within" : " onto another"));
            std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
            std::unique_ptr<TProbeGrid> Other(PlainGrid("t", 400));
            TProbeGrid& Target = OntoItself ? *Source : *Other;
            MovesRows(*Source);
            Source->Navigation().SetAllowFmtClipboard(true);
            Source->DragDropSettings().SetOleEntireRows(true);
            Target.Navigation().SetAllowClipboardAlways(true);
            Target.DragDropSettings().SetOleDropTarget(true);
            Target.DragDropSettings().SetOleEntireRows(true);
            Target.DragDropSettings().SetOleInsertRows(true);
            std::vector<int> Stops;
            TellStops(*Source, Stops);
            Source->HideColumn(Hidden);
            Source->SetSelection({1, 3, Source->GetColCount() - 1, 4});
            ui.Drags().DropOn(Target, Mid(Target, 1, 1), Held);

            Pull(*Source, 1, 3);

            EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_MOVE});
            EXPECT_EQ(Source->IsHiddenColumn(Hidden), true);
            Source->UnHideColumnsAll();
            const std::vector<std::string> Moved{"s3|s1.3|s2.3|s3.3|s4.3", "s4|s1.4|s2.4|s3.4|s4.4"};
            EXPECT_EQ(RowCells(Target, 1, 0, 4), Moved[0]);
            EXPECT_EQ(RowCells(Target, 2, 0, 4), Moved[1]);
            if (OntoItself) {
                EXPECT_EQ(Whole(*Source), (std::vector<std::string>{"5x6", "Col 0|Col 1|Col 2|Col 3|Col 4", Moved[0],
                                                                    Moved[1], "s1|s1.1|s2.1|s3.1|s4.1",
                                                                    "s2|s1.2|s2.2|s3.2|s4.2",
                                                                    "s5|s1.5|s2.5|s3.5|s4.5"}));
            } else {
                EXPECT_EQ(Whole(*Source), (std::vector<std::string>{"5x4", "Col 0|Col 1|Col 2|Col 3|Col 4",
                                                                    "s1|s1.1|s2.1|s3.1|s4.1",
                                                                    "s2|s1.2|s2.2|s3.2|s4.2",
                                                                    "s5|s1.5|s2.5|s3.5|s4.5"}));
            }
        }
    }
}

// Whole rows with a hidden column moved as text alone (the grid's own cells are off, as by
// default), onto another grid of the program or into another program: the text cannot carry the
// hidden cells, so the rows stay whole where they were and the owner hears of a copy.
TEST_F(VezGridDragBetweenGridsTest, RowsWhoseHiddenCellsTheTextCannotCarryStay)
{
    for (const bool AnotherProgram : {false, true}) {
        SCOPED_TRACE(AnotherProgram ? "into another program" : "onto another grid");
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        MovesRows(*Source);
        Source->DragDropSettings().SetOleEntireRows(true);
        Source->HideColumn(3);
        Source->SetSelection({1, 2, 3, 3});
        const std::vector<std::string> SourceBefore = Whole(*Source);
        std::vector<int> Stops;
        TellStops(*Source, Stops);
        TakeDrops(*Target);
        Target->DragDropSettings().SetOleEntireRows(true);
        Target->DragDropSettings().SetOleInsertRows(true);
        if (AnotherProgram)
            ui.Drags().SetEffect(plat::DROPEFFECT_MOVE);
        else
            ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);

        Pull(*Source, 1, 2);

        EXPECT_EQ(ui.Drags().Offered().back().Data.Data(plat::kMimeText), "s2\ts1.2\ts2.2\ts4.2\r\ns3\ts1.3\ts2.3\ts4.3");
        if (!AnotherProgram) {
            EXPECT_EQ(RowCells(*Target, 1, 0, 4), "s2|s1.2|s2.2|s4.2|");
        }
        EXPECT_EQ(Whole(*Source), SourceBefore);
        EXPECT_EQ(Source->GetCellText(3, 2), "s3.2");
        EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_COPY});
        ui.Drags().SetEffect(plat::DROPEFFECT_NONE);
    }
}

// Rows of a row-select grid moved without OleEntireRows carry their normal cells, as text or as
// the grid's own cells, not their labels: a move that removes rows leaves rows with labels where
// they are, so that no label is lost, and rows without one go.
TEST_F(VezGridDragBetweenGridsTest, RowsMovedWithoutTheirLabelsKeepThem)
{
    for (const bool Cells : {false, true}) {
        SCOPED_TRACE(Cells ? "the grid's own cells" : "text");
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        MovesRows(*Source);
        Source->Navigation().SetAllowFmtClipboard(Cells);
        Source->SetCellText(0, 3, "");
        Source->SetSelection({1, 2, 4, 3});
        std::vector<int> Stops;
        TellStops(*Source, Stops);
        TakeDrops(*Target);
        Target->DragDropSettings().SetOleInsertRows(true);
        ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);

        Pull(*Source, 2, 2);

        EXPECT_EQ(RowCells(*Target, 1, 0, 4), "|s1.2|s2.2|s3.2|s4.2");
        EXPECT_EQ(RowCells(*Target, 2, 0, 4), "|s1.3|s2.3|s3.3|s4.3");
        EXPECT_EQ(Whole(*Source),
                  (std::vector<std::string>{"5x5", "Col 0|Col 1|Col 2|Col 3|Col 4", "s1|s1.1|s2.1|s3.1|s4.1",
                                            "s2|s1.2|s2.2|s3.2|s4.2", "s4|s1.4|s2.4|s3.4|s4.4",
                                            "s5|s1.5|s2.5|s3.5|s4.5"}));
        EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_MOVE});
    }
}

// A cell goes from its source only when all of it arrived: a text dropped on a check box would
// become the box's state, so the check box takes none and the cell stays; a merged block whose
// covered cell holds a text of its own arrives showing its block's text only, so the block stays.
TEST_F(VezGridDragBetweenGridsTest, CellsThatCannotArriveWholeStay)
{
    for (const bool Merged : {false, true}) {
        SCOPED_TRACE(Merged ? "a merged block" : "onto a check box");
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->DragDropSettings().SetOleDropSource(true);
        Source->Navigation().SetAllowFmtClipboard(Merged);
        if (Merged)
            Source->MergeCells(1, 1, 2, 1);
        Source->SetSelection({1, 1, Merged ? 2 : 1, 1});
        std::vector<int> Stops;
        TellStops(*Source, Stops);
        TakeDrops(*Target);
        Target->AddCheckBox(1, 1, false, false);
        ui.Drags().DropOn(*Target, Mid(*Target, 1, Merged ? 2 : 1), Held);

        Pull(*Source, 1, 1);

        EXPECT_EQ(RowCells(*Source, 1, 1, 2, true), "s1.1|s2.1");
        bool Checked = true;
        EXPECT_TRUE(Target->GetCheckBoxState(1, 1, Checked));
        EXPECT_FALSE(Checked);
        if (Merged) {
            EXPECT_EQ(Target->GetCellText(1, 2), "s1.1");
            EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_COPY});
        } else {
            EXPECT_EQ(Target->GetCellText(1, 1), "t1.1");
            EXPECT_TRUE(Stops.empty());
        }
    }
}

// Rows of a disjunct selection moved as the grid's own cells, one of them holding the covered
// cells of a merged block whose base lies in a row not picked: no grid loads a covered cell without
// its base, so that row stays, with the texts its covered cells hold, and the other goes.
TEST_F(VezGridDragBetweenGridsTest, CoveredCellsGoOnlyWithTheirBlock)
{
    std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
    std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
    MovesRows(*Source);
    Source->MouseActions().SetDisjunctRowSelect(true);
    Source->Navigation().SetAllowFmtClipboard(true);
    Source->DragDropSettings().SetOleEntireRows(true);
    Source->MergeCells(1, 1, 2, 2);
    // The covered cells hold the text the block shows, as a copy of the block leaves them.
    Source->SetRawCell(1, 2, "s1.1");
    Source->SetRawCell(2, 2, "s1.1");
    Source->SetSelection({1, 4, 4, 4});
    Source->SetRowSelect(2, true);
    Source->SetRowSelect(4, true);
    std::vector<int> Stops;
    TellStops(*Source, Stops);
    TakeDrops(*Target);
    Target->DragDropSettings().SetOleEntireRows(true);
    Target->DragDropSettings().SetOleInsertRows(true);
    ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);

    Pull(*Source, 3, 4);

    EXPECT_EQ(Source->GetRowCount(), 5);
    EXPECT_EQ(RowCells(*Source, 2, 0, 4, true), "s2|s1.1|s1.1|s3.2|s4.2");
    EXPECT_EQ(RowCells(*Source, 4, 0, 4), "s5|s1.5|s2.5|s3.5|s4.5");
    EXPECT_EQ(RowCells(*Target, 2, 0, 4), "s4|s1.4|s2.4|s3.4|s4.4");
    EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_MOVE});
}

// The grid's own cells dropped on the other grid's header row, by a grid that pastes into any
// cell: refused as text is, as a move or a copy; the titles stay and so do the cells.
TEST_F(VezGridDragBetweenGridsTest, CellsAreNotDroppedOnAHeaderRow)
{
    for (const std::uint32_t Keys : {0u, std::uint32_t{plat::MK_CONTROL}}) {
        SCOPED_TRACE(Keys);
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->Navigation().SetAllowFmtClipboard(true);
        Source->DragDropSettings().SetOleDropSource(true);
        Source->SetSelection({1, 1, 3, 1});
        const std::vector<std::string> SourceBefore = Whole(*Source);
        const std::vector<std::string> TargetBefore = Whole(*Target);
        std::vector<int> Stops;
        TellStops(*Source, Stops);
        Target->Navigation().SetAllowClipboardAlways(true);
        Target->DragDropSettings().SetOleDropTarget(true);
        ui.Drags().DropOn(*Target, Mid(*Target, 1, 0), Held | Keys);

        Pull(*Source, 1, 1);

        EXPECT_EQ(Whole(*Target), TargetBefore);
        EXPECT_EQ(Whole(*Source), SourceBefore);
        EXPECT_TRUE(Stops.empty());
    }
}

// A footer row and a cell its owner makes fixed are fixed cells as the header is: no drop writes
// there, whether the grid takes edits or pastes anywhere (AllowClipboardAlways), as text or as the
// grid's own cells; what could not land stays in its source. A 2 x 2 block dropped so that its
// second line meets the footer, or its second column the owner's fixed cell; whole rows dropped
// onto the footer of a grid that opens no rows for them, or below it, where the rows open above
// the footer; and three lines dropped onto the row above the footer of a grid that grows for
// lines: it grows no row behind its footer, which stays the last.
TEST_F(VezGridDragBetweenGridsTest, NoDropLandsOnAFooterRowOrACellItsOwnerFixes)
{
    struct TCase {
        const char* Name;
        bool Footer;
        bool Cells;
        bool Always;
    };
    const TCase Cases[] = {
        {"footer, text, editing", true, false, false},  {"footer, cells, editing", true, true, false},
        {"footer, text, always", true, false, true},    {"footer, cells, always", true, true, true},
        {"owner's, text, editing", false, false, false}, {"owner's, cells, editing", false, true, false},
        {"owner's, text, always", false, false, true},  {"owner's, cells, always", false, true, true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->Navigation().SetAllowFmtClipboard(Case.Cells);
        Source->DragDropSettings().SetOleDropSource(true);
        Source->SetSelection({1, 1, 2, 2});
        Target->DragDropSettings().SetOleDropTarget(true);
        Target->Navigation().SetAllowClipboardAlways(Case.Always);
        if (!Case.Always)
            Target->SetOptions(Target->GetOptions() + plat::TGridOptions{plat::goEditing});
        if (Case.Footer)
            Target->SetFixedFooters(1);
        else
            Target->OnIsFixedCell = [](plat::TObject*, int ARow, int ACol, bool& IsFixed) {
                IsFixed = IsFixed || (ACol == 3 && ARow == 2);
            };
        // The fixed cells the block meets, and the source cells meant for them.
        const std::vector<std::pair<int, int>> Fixed =
            Case.Footer ? std::vector<std::pair<int, int>>{{2, 5}, {3, 5}} : std::vector<std::pair<int, int>>{{3, 2}};
        const std::vector<std::pair<int, int>> Meant =
            Case.Footer ? std::vector<std::pair<int, int>>{{1, 2}, {2, 2}} : std::vector<std::pair<int, int>>{{2, 1}};
        ui.Drags().DropOn(*Target, Mid(*Target, 2, Case.Footer ? 4 : 2), Held);

        Pull(*Source, 1, 1);

        for (const auto& [C, R] : Fixed)
            EXPECT_EQ(Target->GetCellText(C, R), "t" + std::to_string(C) + "." + std::to_string(R)) << C << "," << R;
        for (const auto& [C, R] : Meant)
            EXPECT_EQ(Source->GetCellText(C, R), "s" + std::to_string(C) + "." + std::to_string(R)) << C << "," << R;
    }
    for (const bool Cells : {false, true})
        for (const bool Below : {false, true}) {
        SCOPED_TRACE(std::string(Below ? "rows appended below the footer" : "rows appended onto the footer") + (Cells ? " as cells" : " as text"));
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        MovesRows(*Source);
        Source->DragDropSettings().SetOleEntireRows(true);
        Source->Navigation().SetAllowFmtClipboard(Cells);
        Source->SetSelection({1, 2, 4, 3});
        Target->Navigation().SetAllowClipboardAlways(true);
        Target->DragDropSettings().SetOleDropTarget(true);
        Target->DragDropSettings().SetOleEntireRows(true);
        Target->DragDropSettings().SetOleAppendRows(true);
        Target->SetFixedFooters(1);
        Target->SetCellText(1, 5, "TOTAL");
        ui.Drags().DropOn(*Target, Below ? plat::TPoint{Mid(*Target, 1, 5).X, Mid(*Target, 1, 5).Y + 22} : Mid(*Target, 1, 5), Held);

        Pull(*Source, 1, 2);

        EXPECT_EQ(RowCells(*Target, Target->GetRowCount() - 1, 0, 4), "t5|TOTAL|t2.5|t3.5|t4.5");
        const std::vector<std::string> Labels = Column(*Source, 0);
        const std::vector<std::string> Landed = Column(*Target, 0);
        for (const std::string Label : {"s2", "s3"})
            EXPECT_TRUE(std::count(Labels.begin(), Labels.end(), Label) + std::count(Landed.begin(), Landed.end(), Label) > 0) << Label;
        if (Below) {
            EXPECT_EQ(Landed[5], "s2");
        }
        }
    // Footers that reach up to the header: appended rows still open below the fixed rows.
    for (const bool Entire : {false, true}) {
        SCOPED_TRACE(std::string("rows appended where the footers take every row below the header") +
                     (Entire ? ", whole rows" : ", a column"));
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->DragDropSettings().SetOleDropSource(true);
        Source->SetSelection({2, 1, 2, 5});
        Target->Navigation().SetAllowClipboardAlways(true);
        Target->DragDropSettings().SetOleDropTarget(true);
        Target->DragDropSettings().SetOleEntireRows(Entire);
        Target->DragDropSettings().SetOleAppendRows(true);
        Target->SetRowCount(2);
        Target->SetFixedFooters(2);
        ui.Drags().DropOn(*Target, {Mid(*Target, 1, 1).X, Mid(*Target, 1, 1).Y + 22}, Held);

        Pull(*Source, 2, 1);

        EXPECT_EQ(RowCells(*Target, 0, 0, 4), "Col 0|Col 1|Col 2|Col 3|Col 4");
        EXPECT_EQ(Target->GetFixedRows(), 1);
    }
    {
        SCOPED_TRACE("lines grown behind the footer");
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->DragDropSettings().SetOleDropSource(true);
        Source->SetSelection({1, 1, 2, 3});
        Target->Navigation().SetAllowClipboardAlways(true);
        Target->Navigation().SetAllowClipboardRowGrow(true);
        Target->DragDropSettings().SetOleDropTarget(true);
        Target->SetFixedFooters(1);
        Target->SetCellText(1, 5, "TOTAL");
        ui.Drags().DropOn(*Target, Mid(*Target, 1, 4), Held);

        Pull(*Source, 1, 1);

        EXPECT_EQ(Target->GetRowCount(), 6);
        EXPECT_EQ(RowCells(*Target, 5, 0, 4), "t5|TOTAL|t2.5|t3.5|t4.5");
        EXPECT_EQ(RowCells(*Target, 4, 1, 2), "s1.1|s2.1");
        EXPECT_EQ(RowCells(*Source, 2, 1, 2) + "/" + RowCells(*Source, 3, 1, 2), "s1.2|s2.2/s1.3|s2.3");
    }
}

// An owner who sorts the grid once rows were dropped on it, or opens a row of his own when they
// come, moves no row but those the drag took: whole rows moved within one grid are each held once
// afterwards, or, where the grid cannot tell the moved rows any more, twice and told as a copy;
// never is a row the user did not drag gone.
TEST_F(VezGridDragBetweenGridsTest, AnOwnerWhoReordersRowsOnTheDropLosesNoRow)
{
    enum TOwner { owSorts, owOpensARow, owBoth };
    for (const bool Cells : {false, true})
        for (const TOwner Owner : {owSorts, owOpensARow, owBoth}) {
            SCOPED_TRACE(std::string(Cells ? "cells, " : "text, ") + (Owner == owSorts ? "sorts" : Owner == owOpensARow ? "opens a row" : "both"));
            std::unique_ptr<TProbeGrid> Grid(PlainGrid("s", 0));
            MovesRows(*Grid);
            Grid->DragDropSettings().SetOleDropTarget(true);
            Grid->DragDropSettings().SetOleEntireRows(true);
            Grid->DragDropSettings().SetOleInsertRows(true);
            Grid->Navigation().SetAllowClipboardAlways(true);
            Grid->Navigation().SetAllowFmtClipboard(Cells);
            // Labels that a sort by column 0 turns round.
            const std::vector<std::string> Labels{"y", "x", "w", "v", "u"};
            for (int R = 1; R < 6; ++R)
                Grid->SetCellText(0, R, Labels[static_cast<std::size_t>(R - 1)]);
            TProbeGrid* G = Grid.get();
            if (Owner != owOpensARow)
                Grid->OnOleDropped = [G](plat::TObject*, const plat::TGridRect&) {
                    G->SortSettings().SetColumn(0);
                    G->QSort();
                };
            if (Owner != owSorts)
                Grid->OnOleDrop = [G](plat::TObject*, int, int, const std::string&, bool&) {
                    G->InsertRows(1, 1);
                    G->SetCellText(0, 1, "new");
                };
            std::vector<int> Stops;
            TellStops(*Grid, Stops);
            Grid->SetSelection({1, 4, 4, 4});
            ui.Drags().DropOn(*Grid, Mid(*Grid, 1, 2), Held);

            Pull(*Grid, 1, 4);

            const std::vector<std::string> After = Column(*Grid, 0);
            for (const std::string& Label : Labels)
                EXPECT_NE(std::find(After.begin(), After.end(), Label), After.end()) << Label;
            const auto Moved = std::count(After.begin(), After.end(), std::string("v"));
            EXPECT_EQ(Moved, Stops == std::vector<int>{plat::DROPEFFECT_MOVE} ? 1 : 2);
        }
}

// The user edits a cell of one grid, leaves it for another grid and drags cells from there onto
// the first: the drop writes only the dragged cells, and the editor's text stays in its own cell
// alone, whether rows open above it or not and wherever the cells land.
TEST_F(VezGridDragBetweenGridsTest, ADropOntoAGridLeftWithItsEditorOpenWritesNoOtherCell)
{
    struct TCase {
        const char* Name;
        bool Cells;
        bool OpensRows;
        plat::TPoint At;
    };
    const TCase Cases[] = {
        {"text above the editor, rows opened", false, true, {1, 2}},
        {"cells above the editor, rows opened", true, true, {1, 2}},
        {"text beside the editor", false, false, {3, 2}},
        {"cells beside the editor", true, false, {3, 2}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->DragDropSettings().SetOleDropSource(true);
        Source->Navigation().SetAllowFmtClipboard(Case.Cells);
        TakeDrops(*Target);
        Target->DragDropSettings().SetOleInsertRows(Case.OpensRows);
        Target->SetFocus();
        Target->SetSelection({2, 4, 2, 4});
        Target->ShowInplaceEdit();
        ui.Pump();
        TypeKeyByKey(ui, "X");
        Source->SetSelection({1, 1, 2, 2});
        ui.Drags().DropOn(*Target, Mid(*Target, Case.At.X, Case.At.Y), Held);

        Pull(*Source, 1, 1);
        Target->HideInplaceEdit();

        std::vector<std::string> Edited;
        std::vector<std::string> Expected;
        for (int R = 0; R < Target->GetRowCount(); ++R)
            for (int C = 0; C < Target->GetColCount(); ++C)
                if (const std::string Text = Target->GetCellText(C, R); Text.find('X') != std::string::npos)
                    Edited.push_back(Target->GetCellText(0, R) + ":" + std::to_string(C) + "=" + Text);
        EXPECT_EQ(Edited, std::vector<std::string>{"t4:2=X"});
        EXPECT_EQ(Target->GetCellText(1, 1), "t1.1");
    }
}

// A drop on a grid whose editor is open over another cell closes the editor first, its value
// going into its own cell: left open, the editor would write that value over the cell the drop
// made current once the grid lost the focus.
TEST_F(VezGridDragDropTest, ADropClosesAnOpenEditorIntoItsOwnCell)
{
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goEditing});
    grid->DragDropSettings().SetOleDropTarget(true);
    grid->SetFocus();
    grid->SetSelection({1, 1, 1, 1});
    grid->SetEditorMode(true);
    TypeKeyByKey(ui, "typed");

    EXPECT_EQ(DragOnto(*grid, Offer(plat::kMimeText, "dropped"), Mid(3, 3)), plat::DROPEFFECT_MOVE);
    auto* Other = new TProbeGrid(form);
    Other->SetParent(form);
    Other->SetBounds(400, 0, 300, 200);
    Mouse().MouseDown(*Other, {10, 30});
    Mouse().MouseUp(*Other, {10, 30});

    EXPECT_EQ(grid->GetCellText(3, 3), "dropped");
    EXPECT_EQ(grid->GetCellText(1, 1), "1.1typed");
}

// A program selects the cells to drag while the user's editor is open on another cell: the
// editor's text stays in its own cell and the selected cells keep theirs, whether the user then
// presses on the selection to drag it onto another grid or leaves the grid by a click elsewhere;
// what a drag takes goes as the cells it was.
TEST_F(VezGridDragBetweenGridsTest, SelectingCellsUnderAnOpenEditorMovesNoTextIntoAnotherCell)
{
    for (const bool Dragged : {false, true}) {
        SCOPED_TRACE(Dragged ? "dragged onto another grid" : "left by a click");
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->SetOptions(Source->GetOptions() + plat::TGridOptions{plat::goEditing, plat::goRangeSelect});
        Source->DragDropSettings().SetOleDropSource(true);
        TakeDrops(*Target);
        Source->SetFocus();
        Source->SetSelection({3, 4, 3, 4});
        Source->ShowInplaceEdit();
        ui.Pump();
        TypeKeyByKey(ui, "X");
        Source->SetSelection({1, 1, 2, 2});
        if (Dragged) {
            ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held | plat::MK_CONTROL);
            Pull(*Source, 1, 1);
        } else {
            Mouse().MouseDown(*Target, Mid(*Target, 4, 5));
            Mouse().MouseUp(*Target, Mid(*Target, 4, 5));
        }
        Source->HideInplaceEdit();

        EXPECT_EQ(RowCells(*Source, 1, 1, 2) + "/" + RowCells(*Source, 2, 1, 2), "s1.1|s2.1/s1.2|s2.2");
        EXPECT_EQ(Source->GetCellText(3, 4), "X");
        // Whatever the drag took went as the cells it was.
        for (int R = 1; R <= 2; ++R)
            for (int C = 1; C <= 2; ++C)
                if (const std::string Text = Target->GetCellText(C, R); Text[0] == 's') {
                    EXPECT_EQ(Text, "s" + std::to_string(C) + "." + std::to_string(R));
                }
    }
}

// A link, a rich text and a file from another program are asked the same as dragged cells: a grid
// that takes no edits, an owner that refuses and a read-only cell keep what they hold, and the
// drop answers no effect; what goes in answers a move, a file only a copy, since the grid reads it
// and keeps it nowhere.
TEST_F(VezGridDragDropTest, LinksRichTextAndFilesAreAskedAsCellsAre)
{
    const std::string Csv = std::filesystem::absolute(plat::testing::ArtifactPath("griddrop-asked.csv")).string();
    std::ofstream(Csv) << "n,call\n1,DL1ABC\n";
    const std::string Link = "https://example.org/x";
    const std::string Rtf = "{\\rtf1 r}";
    const plat::TMimeData LinkData = Offer(plat::kMimeUriList, plat::WriteUriList({Link}));
    const plat::TMimeData RtfData = Offer(plat::kMimeRtf, Rtf);
    const plat::TMimeData FileData = Offer(plat::kMimeUriList, plat::WriteUriList({plat::FileUri(Csv)}));
    enum TGridKind { gkTakesEdits, gkNoEdits, gkOwnerRefuses, gkReadOnly };
    struct TCase {
        const char* Name;
        const plat::TMimeData* Data;
        TGridKind Kind;
        std::uint32_t Effect;
        // Cells (2, 2) and (1, 1) afterwards.
        std::string Cell22;
        std::string Cell11;
    };
    const TCase Cases[] = {
        {"link", &LinkData, gkTakesEdits, plat::DROPEFFECT_MOVE, Link, "1.1"},
        {"link", &LinkData, gkNoEdits, plat::DROPEFFECT_NONE, "2.2", "1.1"},
        {"link", &LinkData, gkOwnerRefuses, plat::DROPEFFECT_NONE, "2.2", "1.1"},
        {"link", &LinkData, gkReadOnly, plat::DROPEFFECT_NONE, "2.2", "1.1"},
        {"rich text", &RtfData, gkTakesEdits, plat::DROPEFFECT_MOVE, Rtf, "1.1"},
        {"rich text", &RtfData, gkNoEdits, plat::DROPEFFECT_NONE, "2.2", "1.1"},
        {"rich text", &RtfData, gkOwnerRefuses, plat::DROPEFFECT_NONE, "2.2", "1.1"},
        {"rich text", &RtfData, gkReadOnly, plat::DROPEFFECT_NONE, "2.2", "1.1"},
        {"file", &FileData, gkTakesEdits, plat::DROPEFFECT_COPY, "2.2", "DL1ABC"},
        {"file", &FileData, gkNoEdits, plat::DROPEFFECT_NONE, "2.2", "1.1"},
        {"file", &FileData, gkOwnerRefuses, plat::DROPEFFECT_NONE, "2.2", "1.1"},
    };
    const TOnExit NoRtf([] { SetOleDropRTFFlag(false); });
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Name) + " " + std::to_string(Case.Kind));
        std::unique_ptr<TProbeGrid> Target(RowTarget());
        Target->DragDropSettings().SetOleInsertRows(false);
        Target->DragDropSettings().SetOleDropRTF(true);
        if (Case.Kind != gkTakesEdits && Case.Kind != gkOwnerRefuses)
            Target->Navigation().SetAllowClipboardAlways(false);
        if (Case.Kind == gkReadOnly) {
            Target->SetOptions(Target->GetOptions() + plat::TGridOptions{plat::goEditing});
            Target->OnCanEditCell = [](plat::TObject*, int, int, bool& Value) { Value = false; };
        }
        if (Case.Kind == gkOwnerRefuses) {
            Target->OnOleDrop = [](plat::TObject*, int, int, const std::string&, bool& Allow) { Allow = false; };
            Target->OnOleDropURL = [](plat::TObject*, int, int, const std::string&, bool& Allow) { Allow = false; };
        }
        EXPECT_EQ(DragOnto(*Target, *Case.Data, Mid(*Target, 2, 2)), Case.Effect);
        EXPECT_EQ(Target->GetCellText(2, 2), Case.Cell22);
        EXPECT_EQ(Target->GetCellText(1, 1), Case.Cell11);
    }
}

// An owner's handler may free the grid from any event of a drag over it: the drag ends there,
// nothing of the freed grid is touched (the sanitizer build turns a late step into a failure),
// and the drop answers what was stored before the grid went.
TEST_F(VezGridDragDropTest, AnEventOfADropMayFreeTheGrid)
{
    const std::string Csv = std::filesystem::absolute(plat::testing::ArtifactPath("griddrop-freed.csv")).string();
    std::ofstream(Csv) << "n,call\n1,DL1ABC\n";
    const plat::TMimeData Link = Offer(plat::kMimeUriList, plat::WriteUriList({"https://example.org/x"}));
    const plat::TMimeData Text = Offer(plat::kMimeText, "a\tb");
    TProbeGrid* Target = nullptr;
    const auto Free = [&Target] { delete std::exchange(Target, nullptr); };
    struct TCase {
        const char* Name;
        const plat::TMimeData* Data;
        std::function<void()> Install;
        // The answer of the drop, when the grid lives to see it.
        std::uint32_t Effect;
    };
    const plat::TMimeData File = Offer(plat::kMimeUriList, plat::WriteUriList({plat::FileUri(Csv)}));
    const plat::TMimeData Column = Offer(plat::kMimeGridColumn, std::string("\x01\x00\x00\x00", 4));
    // Two cells of a grid's own stream, and a rich text for one cell.
    const plat::TMimeData Cells = [this] {
        plat::TMemoryStream Stream;
        grid->SaveRectToBinStream({1, 1, 2, 1}, Stream);
        return Offer(plat::kMimeGridCells, std::string(Stream.Bytes().begin(), Stream.Bytes().end()));
    }();
    const plat::TMimeData Rich = Offer(plat::kMimeRtf, "{\\rtf1 r}");
    const TCase Cases[] = {
        {"OnOleDragOver", &Text,
         [&] { Target->OnOleDragOver = [&](plat::TObject*, int, int, bool&) { Free(); }; }, plat::DROPEFFECT_NONE},
        {"OnOleDrop", &Text,
         [&] { Target->OnOleDrop = [&](plat::TObject*, int, int, const std::string&, bool&) { Free(); }; },
         plat::DROPEFFECT_NONE},
        {"OnOleDropped", &Text, [&] { Target->OnOleDropped = [&](plat::TObject*, const plat::TGridRect&) { Free(); }; },
         plat::DROPEFFECT_MOVE},
        {"OnOleDropped before the link", &Link,
         [&] { Target->OnOleDropped = [&](plat::TObject*, const plat::TGridRect&) { Free(); }; },
         plat::DROPEFFECT_MOVE},
        {"OnOleDropURL", &Link,
         [&] { Target->OnOleDropURL = [&](plat::TObject*, int, int, const std::string&, bool&) { Free(); }; },
         plat::DROPEFFECT_MOVE},
        {"OnOleDropFile", &File,
         [&] { Target->OnOleDropFile = [&](plat::TObject*, int, int, const std::string&, bool&) { Free(); }; },
         plat::DROPEFFECT_NONE},
        {"OnOleDropCol", &Column, [&] { Target->OnOleDropCol = [&](plat::TObject*, int, int, int) { Free(); }; },
         plat::DROPEFFECT_COPY},
        {"OnClipboardBeforePasteCell", &Text,
         [&] {
             Target->OnClipboardBeforePasteCell = [&](plat::TObject*, int, int, std::string&, bool&) { Free(); };
         },
         plat::DROPEFFECT_NONE},
        {"OnCellsChanged as rows open", &Text,
         [&] { Target->OnCellsChanged = [&](plat::TObject*, const plat::TRect&) { Free(); }; }, plat::DROPEFFECT_NONE},
        // Every field refused, the rows opened for them close again; the owner frees the grid then.
        {"OnCellsChanged as rows close again", &Text,
         [&] {
             Target->OnClipboardBeforePasteCell = [](plat::TObject*, int, int, std::string&, bool& Allow) {
                 Allow = false;
             };
             const int Rows = Target->GetRowCount();
             Target->OnCellsChanged = [&, Rows](plat::TObject*, const plat::TRect&) {
                 if (Target->GetRowCount() == Rows)
                     Free();
             };
         },
         plat::DROPEFFECT_NONE},
        // The same in a grid without fixed rows, whose view moved down with the row opened for
        // the drop: the view scrolls back once the row closed, and the owner frees the grid on
        // hearing of it; the link that came along is not dropped then.
        {"OnTopLeftChanged as rows close again", &Link,
         [&] {
             Target->SetRowCount(20);
             Target->SetFixedRows(0);
             Target->SetTopRow(1);
             Target->OnClipboardBeforePasteCell = [](plat::TObject*, int, int, std::string&, bool& Allow) {
                 Allow = false;
             };
             Target->OnOleDropURL = [](plat::TObject*, int, int, const std::string&, bool& Allow) { Allow = false; };
             const int Rows = Target->GetRowCount();
             Target->OnTopLeftChanged = [&, Rows](plat::TObject*) {
                 if (Target->GetRowCount() == Rows)
                     Free();
             };
         },
         plat::DROPEFFECT_NONE},
        {"OnClipboardBeforePasteCell of dropped cells", &Cells,
         [&] {
             Target->OnClipboardBeforePasteCell = [&](plat::TObject*, int, int, std::string&, bool&) { Free(); };
         },
         plat::DROPEFFECT_NONE},
        {"OnClipboardAfterPasteCell of dropped cells", &Cells,
         [&] {
             Target->OnClipboardAfterPasteCell = [&](plat::TObject*, int, int, const std::string&) { Free(); };
         },
         plat::DROPEFFECT_NONE},
        {"OnClipboardBeforePasteCell of a rich text", &Rich,
         [&] {
             Target->DragDropSettings().SetOleDropRTF(true);
             Target->OnClipboardBeforePasteCell = [&](plat::TObject*, int, int, std::string&, bool&) { Free(); };
         },
         plat::DROPEFFECT_NONE},
        {"OnClipboardAfterPasteCell of a rich text", &Rich,
         [&] {
             Target->DragDropSettings().SetOleDropRTF(true);
             Target->OnClipboardAfterPasteCell = [&](plat::TObject*, int, int, const std::string&) { Free(); };
         },
         plat::DROPEFFECT_NONE},
    };
    const TOnExit NoRtf([] { SetOleDropRTFFlag(false); });
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Target = RowTarget();
        Case.Install();
        const plat::TPoint At = Case.Data == &Column ? Mid(*Target, 2, 0) : Mid(*Target, 2, 2);
        std::optional<std::uint32_t> Effect;
        {
            plat::testing::SyntheticDrag Drag(*Target, *Case.Data, CopyOrMove);
            Drag.Enter(At, Held);
            if (Target)
                Drag.Move(At, Held);
            if (Target)
                Effect = Drag.Drop(At, 0);
        }
        EXPECT_EQ(Target, nullptr);
        if (Effect) {
            EXPECT_EQ(*Effect, Case.Effect);
        }
        delete std::exchange(Target, nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Behind a hidden column a drop asks about the cells it lands on as they are shown: with column 1
// hidden and real column 3 read-only, shown column 1 (real 2) takes a drop, shown column 2 (real
// 3) refuses one, and a line over shown columns 1 to 3 passes the read-only column by.
TEST_F(VezGridDragDropTest, ADropBehindAHiddenColumnWritesOnlyEditableCells)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    grid->Navigation().SetAllowClipboardAlways(false);
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goEditing});
    grid->OnCanEditCell = [](plat::TObject*, int, int ARealCol, bool& Value) { Value = ARealCol != 3; };
    grid->HideColumn(1);

    EXPECT_EQ(DragOnto(*grid, Offer(plat::kMimeText, "x"), Mid(1, 1)), plat::DROPEFFECT_MOVE);
    EXPECT_EQ(DragOnto(*grid, Offer(plat::kMimeText, "y"), Mid(2, 1)), plat::DROPEFFECT_NONE);
    // Not every field could be stored: the drop answers a copy, so that its source keeps them.
    EXPECT_EQ(DragOnto(*grid, Offer(plat::kMimeText, "a\tb\tc"), Mid(1, 2)), plat::DROPEFFECT_COPY);
    const auto Row = [this](int ARow) {
        std::vector<std::string> Texts;
        for (int C = 1; C < 5; ++C)
            Texts.push_back(grid->GetCellText(C, ARow));
        return Texts;
    };
    EXPECT_EQ(Row(1), (std::vector<std::string>{"1.1", "x", "3.1", "4.1"}));
    EXPECT_EQ(Row(2), (std::vector<std::string>{"1.2", "a", "3.2", "c"}));
}

// Cells and rows dragged out of a grid with column 1 hidden carry the texts shown: real columns
// 2 and on, never the hidden column's. They land in another grid as shown; rows moved out as text
// stay in the source, since their hidden cells cannot go along, and the owner hears of a copy.
TEST_F(VezGridDragDropTest, DraggedCellsBehindAHiddenColumnCarryTheShownTexts)
{
    grid->HideColumn(1);
    TProbeGrid* Target = RowTarget();
    Target->DragDropSettings().SetOleInsertRows(false);
    grid->DragDropSettings().SetOleDropSource(true);
    grid->SetSelection({1, 1, 2, 2});
    ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held | plat::MK_CONTROL);
    PullRows(Mid(1, 1));

    ASSERT_EQ(ui.Drags().Offered().size(), 1u);
    EXPECT_EQ(ui.Drags().Offered().front().Data.Data(plat::kMimeText), "2.1\t3.1\r\n2.2\t3.2");
    EXPECT_EQ(Column(*Target, 1), (std::vector<std::string>{"Col 1", "2.1", "2.2", "1.3", "1.4", "1.5"}));
    EXPECT_EQ(Column(*Target, 2), (std::vector<std::string>{"Col 2", "3.1", "3.2", "2.3", "2.4", "2.5"}));

    delete Target;
    Target = RowTarget();
    std::vector<int> Stops;
    OfferRows(Stops);
    ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);
    PullRows(Mid(2, 2));

    ASSERT_EQ(ui.Drags().Offered().size(), 2u);
    EXPECT_EQ(ui.Drags().Offered().back().Data.Data(plat::kMimeText), "2.2\t3.2\t4.2\r\n2.3\t3.3\t4.3");
    EXPECT_EQ(Column(*Target, 3), (std::vector<std::string>{"Col 3", "4.2", "4.3", "3.1", "3.2", "3.3", "3.4", "3.5"}));
    EXPECT_EQ(Column(*grid, 1), (std::vector<std::string>{"Col 1", "1.1", "1.2", "1.3", "1.4", "1.5"}));
    EXPECT_EQ(Column(*grid, 4), (std::vector<std::string>{"Col 4", "4.1", "4.2", "4.3", "4.4", "4.5"}));
    EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_COPY});
}

// Cells moved out of a grid with a hidden column are the shown ones: the other grid gets them as
// they show, the cell stream as the text, and the source empties the shown cells and keeps the
// hidden column's.
TEST_F(VezGridDragDropTest, CellsMovedOutPastAHiddenColumnLeaveTheHiddenCells)
{
    struct TCase {
        int HiddenCol;
        // Row 1 of the target's columns 1 to 3 after the cells dropped there, then of the source's
        // columns 1 to 4 after the move.
        std::vector<std::string> Landed;
        std::vector<std::string> Left;
    };
    const TCase Cases[] = {
        {1, {"2.1", "3.1", "x"}, {"1.1", "", "", "4.1"}},
        {2, {"1.1", "3.1", "x"}, {"", "2.1", "", "4.1"}},
    };
    const auto RowOne = [](TProbeGrid& AGrid, int ALast) {
        std::vector<std::string> Texts;
        for (int C = 1; C <= ALast; ++C)
            Texts.push_back(AGrid.GetCellText(C, 1));
        return Texts;
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.HiddenCol);
        Fill(*grid, 0);
        grid->HideColumn(Case.HiddenCol);
        grid->Navigation().SetAllowFmtClipboard(true);
        grid->DragDropSettings().SetOleDropSource(true);
        std::unique_ptr<TProbeGrid> Target(RowTarget());
        Target->DragDropSettings().SetOleInsertRows(false);
        Target->SetCellText(3, 1, "x");
        grid->SetSelection({1, 1, 2, 1});
        ui.Drags().DropOn(*Target, Mid(*Target, 1, 2), Held);
        // The press of the case before is long past: no double click.
        ui.Clock().Advance(5000);
        PullRows(Mid(1, 1));
        const std::optional<std::string> Cells = ui.Drags().Offered().back().Data.Data(plat::kMimeGridCells);
        ASSERT_TRUE(Cells);
        EXPECT_EQ(DragOnto(*Target, Offer(plat::kMimeGridCells, *Cells), Mid(*Target, 1, 1)), plat::DROPEFFECT_MOVE);

        EXPECT_EQ(RowOne(*Target, 3), Case.Landed);
        EXPECT_EQ(RowOne(*grid, 4), Case.Left);
        EXPECT_EQ(grid->GetCellText(Case.HiddenCol, 2), std::to_string(Case.HiddenCol) + ".2");
        grid->UnHideColumnsAll();
    }
}

// The same rule as the grid's own paste: any one of the switches lets text in, and with it
// another grid's cells and a link.
TEST_F(VezGridDragDropTest, TextCellsAndLinksAreTakenOnlyWithOneOfThePasteSwitches)
{
    struct TCase {
        const char* Name;
        bool Editing;
        bool ClipboardAlways;
        bool RangeSelectAndEdit;
        std::uint32_t Effect;
    };
    const TCase Cases[] = {
        {"none", false, false, false, plat::DROPEFFECT_NONE},
        {"goEditing", true, false, false, plat::DROPEFFECT_MOVE},
        {"AllowClipboardAlways", false, true, false, plat::DROPEFFECT_MOVE},
        {"RangeSelectAndEdit", false, false, true, plat::DROPEFFECT_MOVE},
    };
    // A cell "x" as another grid drags it out: its cells only.
    auto* Source = new TProbeGrid(form);
    Fill(*Source, 400);
    Source->SetParent(form);
    Source->SetCellText(1, 1, "x");
    Source->Navigation().SetAllowFmtClipboard(true);
    Source->DragDropSettings().SetOleDropSource(true);
    Source->SetSelection({1, 1, 1, 1});
    Mouse().MouseDown(*Source, Mid(*Source, 1, 1));
    Mouse().MouseMove(*Source, {Mid(*Source, 1, 1).X + 10, Mid(*Source, 1, 1).Y});
    Mouse().MouseUp(*Source, {Mid(*Source, 1, 1).X + 10, Mid(*Source, 1, 1).Y});
    ASSERT_EQ(ui.Drags().Offered().size(), 1u);
    const std::optional<std::string> CellBytes = ui.Drags().Offered().front().Data.Data(plat::kMimeGridCells);
    ASSERT_TRUE(CellBytes);
    struct TKind {
        const char* Name;
        plat::TMimeData Data;
        std::string Stored;
        // Each opens its row (OleInsertRows).
        int TakenRows;
    };
    const std::string Link = "https://example.org/x";
    const TKind Kinds[] = {
        {"text", Offer(plat::kMimeText, "x"), "x", 7},
        {"cells", Offer(plat::kMimeGridCells, *CellBytes), "x", 7},
        {"link", Offer(plat::kMimeUriList, plat::WriteUriList({Link})), Link, 7},
    };
    grid->DragDropSettings().SetOleDropTarget(true);
    int Dropped = 0;
    grid->OnOleDropped = [&](plat::TObject*, const plat::TGridRect&) { ++Dropped; };
    for (const TCase& Case : Cases) {
        for (const TKind& Kind : Kinds) {
            SCOPED_TRACE(std::string(Case.Name) + " " + Kind.Name);
            grid->SetCellText(2, 2, "2.2");
            grid->SetRowCount(6);
            Dropped = 0;
            plat::TGridOptions Options = grid->GetOptions();
            if (Case.Editing)
                Options.Include(plat::goEditing);
            else
                Options.Exclude(plat::goEditing);
            grid->SetOptions(Options);
            grid->Navigation().SetAllowClipboardAlways(Case.ClipboardAlways);
            grid->MouseActions().SetRangeSelectAndEdit(Case.RangeSelectAndEdit);
            grid->DragDropSettings().SetOleInsertRows(true);
            const bool Taken = Case.Effect != plat::DROPEFFECT_NONE;
            {
                plat::testing::SyntheticDrag Drag(*grid, Kind.Data, CopyOrMove);
                Drag.Enter(Mid(2, 2), Held);
                EXPECT_EQ(Drag.Move(Mid(2, 2), Held), Case.Effect);
                EXPECT_EQ(ShownArrows(*grid).empty(), !Taken);
                EXPECT_EQ(Drag.Drop(Mid(2, 2), 0), Case.Effect);
            }
            EXPECT_EQ(grid->GetCellText(2, 2), Taken ? Kind.Stored : "2.2");
            EXPECT_EQ(grid->GetRowCount(), Taken ? Kind.TakenRows : 6);
            EXPECT_EQ(Dropped, Taken ? 1 : 0);
        }
    }
}

// The drop opens the rows of its lines once, whether the drop settings or the grid's paste
// action ask for them; a drop with neither writes over the rows there.
TEST_F(VezGridDragDropTest, DroppedLinesOpenTheirRowsOnce)
{
    struct TCase {
        bool OleInsertRows;
        TClipboardPasteAction Action;
        std::vector<std::string> Column;
    };
    const std::vector<std::string> Inserted{"Col 1", "1.1", "a", "b", "1.2", "1.3", "1.4", "1.5"};
    const TCase Cases[] = {
        {true, paReplace, Inserted},
        {true, paInsert, Inserted},
        {false, paInsert, Inserted},
        {false, paReplace, {"Col 1", "1.1", "a", "b", "1.4", "1.5"}},
    };
    grid->DragDropSettings().SetOleDropTarget(true);
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.OleInsertRows) + " " + std::to_string(Case.Action));
        Fill(*grid, 0);
        grid->DragDropSettings().SetOleInsertRows(Case.OleInsertRows);
        grid->Navigation().SetClipboardPasteAction(Case.Action);
        DragOnto(*grid, Offer(plat::kMimeText, "a\r\nb"), Mid(1, 2));
        EXPECT_EQ(Column(*grid, 1), Case.Column);
        EXPECT_EQ(grid->GetSelection(), (plat::TGridRect{1, 2, 1, 3}));
        // The paste's own setting stays the user's.
        EXPECT_EQ(grid->Navigation().GetClipboardPasteAction(), Case.Action);
    }
}

// The text a drag of cells offers is written as the clipboard writes it: pasted, it gives back
// each cell as it was, and the one beside it.
TEST_F(VezGridDragDropTest, DraggedTextPastesBackAsTheCells)
{
    const std::string Texts[] = {
        "say \"hi\"\r\nthere", "ends in a quote\"\r\nnext line", "a\tb", "one\x0Btwo", "a {\\b b} c", "\"quoted\"",
    };
    for (const std::string& Cell : Texts) {
        SCOPED_TRACE(Cell);
        Fill(*grid, 0);
        grid->SetCellText(1, 1, Cell);
        grid->SetSelection({1, 1, 2, 1});
        const std::string Text = grid->SelectedText();
        int Rows = 0;
        int Cols = 0;
        grid->PasteTextAt(1, 3, Rows, Cols, Text);
        EXPECT_EQ(grid->GetCellText(1, 3), Cell);
        EXPECT_EQ(grid->GetCellText(2, 3), "2.1");
        EXPECT_EQ(grid->GetCellText(1, 4), "1.4");
    }
}

// Cells dragged to another spot of the same grid come back there as the grid saves them, where
// their text alone would read a lone LF back as CR LF and a rich text as its plain words; a move
// clears the cells it came from, a copy (Ctrl held) leaves them.
TEST_F(VezGridDragDropTest, CellsDraggedWithinTheGridComeBackAsTheyWere)
{
    const std::string Rich = "{\\rtf1\\ansi {\\b bold} words}";
    struct TCase {
        const char* Name;
        std::uint32_t Keys;
        const char* Left;
        // Where the drag is pulled from, a cell of the selection; each case presses elsewhere, so
        // that no press makes a double click with the one before.
        int PressCol;
    };
    const TCase Cases[] = {{"move", 0, "", 1}, {"copy", plat::MK_CONTROL, "a\nb", 2}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Fill(*grid, 0);
        TDragDropSettings& Settings = grid->DragDropSettings();
        Settings.SetOleDropSource(true);
        Settings.SetOleDropTarget(true);
        // Rich text is saved as it is held, not as its plain words.
        grid->SetSaveWithRTF(true);
        grid->SetCellText(1, 1, "a\nb");
        grid->SetCellText(2, 1, Rich);
        grid->SetSelection({1, 1, 2, 1});
        ui.Drags().DropOn(*grid, Mid(1, 4), Held | Case.Keys);

        const plat::TPoint Press = Mid(Case.PressCol, 1);
        Mouse().MouseDown(*grid, Press);
        Mouse().MouseMove(*grid, {Press.X + 10, Press.Y});
        Mouse().MouseUp(*grid, {Press.X + 10, Press.Y});

        EXPECT_EQ(grid->GetCellText(1, 4), "a\nb");
        EXPECT_EQ(grid->GetCellText(2, 4), Rich);
        EXPECT_EQ(grid->GetCellText(3, 4), "3.4");
        EXPECT_EQ(grid->GetCellText(1, 1), Case.Left);
    }
}

TEST_F(VezGridDragDropTest, RowsMovedWithinTheGridLeaveWhatTheyDropped)
{
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goRowSelect});
    TDragDropSettings& Settings = grid->DragDropSettings();
    Settings.SetOleDropSource(true);
    Settings.SetOleDropTarget(true);
    Settings.SetOleInsertRows(true);
    Settings.SetOleRemoveRows(true);
    grid->SetSelection({1, 3, 4, 4});
    ui.Drags().DropOn(*grid, Mid(2, 1), Held);

    Mouse().MouseDown(*grid, Mid(2, 3));
    Mouse().MouseMove(*grid, {Mid(2, 3).X, Mid(2, 3).Y + 10});
    Mouse().MouseUp(*grid, {Mid(2, 3).X, Mid(2, 3).Y + 10});

    EXPECT_EQ(Column(*grid, 1), (std::vector<std::string>{"Col 1", "1.3", "1.4", "1.1", "1.2", "1.5"}));
}

// Whole rows moved to another place of a grid with a hidden column, the grid's own cells going
// along: the rows opened for them take the hidden cells too, so that the move stays a move and
// no row is left twice nor loses a cell. Into rows that were there a drop still stores nothing
// in a hidden column.
TEST_F(VezGridDragDropTest, WholeRowsMovedWithinTheGridTakeTheirHiddenCellsAlong)
{
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goRowSelect});
    grid->Navigation().SetAllowFmtClipboard(true);
    TDragDropSettings& Settings = grid->DragDropSettings();
    Settings.SetOleDropSource(true);
    Settings.SetOleDropTarget(true);
    Settings.SetOleEntireRows(true);
    Settings.SetOleInsertRows(true);
    Settings.SetOleRemoveRows(true);
    std::vector<int> Stops;
    grid->OnOleDragStop = [&Stops](plat::TObject*, int Effect) { Stops.push_back(Effect); };
    grid->HideColumn(2);
    grid->SetSelection({1, 3, 3, 4});
    ui.Drags().DropOn(*grid, Mid(2, 1), Held);

    Mouse().MouseDown(*grid, Mid(2, 3));
    Mouse().MouseMove(*grid, {Mid(2, 3).X, Mid(2, 3).Y + 10});
    Mouse().MouseUp(*grid, {Mid(2, 3).X, Mid(2, 3).Y + 10});

    EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_MOVE});
    grid->UnHideColumn(2);
    EXPECT_EQ(Column(*grid, 1), (std::vector<std::string>{"Col 1", "1.3", "1.4", "1.1", "1.2", "1.5"}));
    EXPECT_EQ(Column(*grid, 2), (std::vector<std::string>{"Col 2", "2.3", "2.4", "2.1", "2.2", "2.5"}));
}

TEST_F(VezGridDragDropTest, CellsMovedOntoThemselvesClearOnlyWhatTheDropLeft)
{
    TDragDropSettings& Settings = grid->DragDropSettings();
    Settings.SetOleDropSource(true);
    Settings.SetOleDropTarget(true);
    grid->SetSelection({1, 1, 2, 2});
    ui.Drags().DropOn(*grid, Mid(2, 2), Held);

    Mouse().MouseDown(*grid, Mid(1, 1));
    Mouse().MouseMove(*grid, {Mid(1, 1).X + 10, Mid(1, 1).Y});
    Mouse().MouseUp(*grid, {Mid(1, 1).X + 10, Mid(1, 1).Y});

    EXPECT_EQ(grid->GetCellText(2, 2), "1.1");
    EXPECT_EQ(grid->GetCellText(3, 3), "2.2");
    for (const auto& [C, R] : {std::pair(1, 1), std::pair(2, 1), std::pair(1, 2)})
        EXPECT_EQ(grid->GetCellText(C, R), "") << C << "," << R;
}

TEST_F(VezGridDragDropTest, RichTextGoesOutOnlyWithASingleRichCell)
{
    grid->DragDropSettings().SetOleDropRTF(true);
    EXPECT_TRUE(OleDropRTFEnabled());
    const std::string Rtf = "{\\rtf1 x}";
    grid->SetSelection({2, 2, 2, 2});
    grid->StartCellDragDrop("x", Rtf, nullptr);
    grid->SetSelection({2, 2, 3, 2});
    grid->StartCellDragDrop("x\ty", Rtf, nullptr);
    grid->SetSelection({2, 2, 2, 2});
    grid->StartCellDragDrop("plain", "plain", nullptr);
    const auto& Offered = ui.Drags().Offered();
    ASSERT_EQ(Offered.size(), 3u);
    EXPECT_EQ(Offered[0].Data.Data(plat::kMimeRtf), Rtf);
    EXPECT_FALSE(Offered[1].Data.HasFormat(plat::kMimeRtf));
    EXPECT_FALSE(Offered[2].Data.HasFormat(plat::kMimeRtf));
    grid->DragDropSettings().SetOleDropRTF(false);
    EXPECT_FALSE(OleDropRTFEnabled());
}

TEST_F(VezGridDragDropTest, AColumnDroppedRightOfTheLastGoesLast)
{
    TDragDropSettings& Settings = grid->DragDropSettings();
    Settings.SetOleDropTarget(true);
    Settings.SetOleColumnReorder(true);
    std::vector<std::string> Dropped;
    grid->OnOleDropCol = [&](plat::TObject*, int ARow, int ACol, int DropCol) {
        Dropped.push_back(std::to_string(ACol) + "," + std::to_string(ARow) + " " + std::to_string(DropCol));
    };
    ui.Drags().DropOn(*grid, {390, Mid(1, 0).Y}, Held);
    EXPECT_EQ(grid->StartColumnDragDrop(1, CopyOrMove), static_cast<int>(plat::DROPEFFECT_MOVE));
    EXPECT_EQ(grid->GetCellText(4, 0), "Col 1");
    EXPECT_EQ(grid->GetCellText(1, 0), "Col 2");
    EXPECT_EQ(Dropped, std::vector<std::string>{"5,-1 1"});

    // Over a normal row a column is refused.
    ui.Drags().DropOn(*grid, Mid(2, 3), Held);
    EXPECT_EQ(grid->StartColumnDragDrop(1, CopyOrMove), grid::DRAGDROP_S_CANCEL);
}

TEST_F(VezGridDragDropTest, ArrowsMarkWhereRowsAndColumnsWouldLand)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    {
        plat::testing::SyntheticDrag Drag(*grid, Offer(plat::kMimeText, "x"), CopyOrMove);
        Drag.Enter(Mid(2, 3), Held);
        Drag.Move(Mid(2, 3), Held);
        EXPECT_EQ(ShownArrows(*grid), std::vector<TArrowDirection>{arrLeft});
        WithArrows(*grid).save(QString::fromStdString(plat::testing::ArtifactPath("griddrop-row-arrow.png")));
        Drag.Leave();
        EXPECT_TRUE(ShownArrows(*grid).empty());
    }
    {
        plat::testing::SyntheticDrag Drag(*grid, Offer(plat::kMimeGridColumn, std::string("\x01\x00\x00\x00", 4)),
                                          CopyOrMove);
        Drag.Enter(Mid(3, 0), Held);
        Drag.Move(Mid(3, 0), Held);
        EXPECT_EQ(ShownArrows(*grid), (std::vector<TArrowDirection>{arrUp, arrDown}));
        WithArrows(*grid).save(QString::fromStdString(plat::testing::ArtifactPath("griddrop-column-arrows.png")));
        Drag.Leave();
    }
}

}  // namespace
}  // namespace skelda::grid::testing
