// The binary cell stream on real grids: a grid copied whole into another with its merged
// blocks, objects, sizes and outline, every kind of mark and object the grid adds coming back
// as it was, a paste that keeps the grid around it, and a damaged stream that changes nothing;
// and a sample file for a person to look at.

#include "VezGridTesting.h"

#include "grid/data/cellstream/CellStreamEncoding.h"
#include "platform/core/TStream.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TIcon.h"
#include "platform/graphics/TImageList.h"
#include "platform/testing/Artifacts.h"
#include "tests/grid/cells/BlockConsistency.h"
#include "tests/grid/support/CellGraphicFields.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

class VezGridCellStreamTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetColCount(4);
        grid->SetRowCount(6);
        for (int R = 0; R < 6; ++R)
            for (int C = 0; C < 4; ++C)
                grid->SetCells(C, R, std::to_string(C) + ":" + std::to_string(R));
        grid->SetColWidths(2, 91);
        // Merges the block based at (1, 1) through (2, 2); the test later reads CellSpan(1, 1) as
        // {1, 1} and BaseCell(2, 2) as (1, 1), so the span counts the columns and rows beyond the
        // base.
        grid->MergeCells(1, 1, 2, 2);
        grid->AddCheckBox(3, 2, true, false);
        // Added after the check box at the same arguments; the test reads this back as one node,
        // with cell (0, 3) of type ctNode.
        grid->AddNode(3, 2);
        // A 4 by 3 picture; its width of 4 is what the test checks after the load.
        grid->CreateBitmap(3, 4, false, haLeft, vaTop)->SetSize(4, 3);
    }
    // A 2 by 2 grid to load into, so that a 4 by 6 result after a load can only have come from the
    // stream, and so that a failed load can be seen to leave it at 2 by 2.
    TVezEzuzorEvad* NewGrid()
    {
        auto* Other = new TProbeGrid(form);
        Other->SetColCount(2);
        Other->SetRowCount(2);
        return Other;
    }
};

TEST_F(VezGridCellStreamTest, AWholeGridComesBackWithItsBlocksObjectsSizesAndNodes)
{
    plat::TMemoryStream Memory;
    grid->SaveToBinStream(Memory);
    // Saving leaves the stream at its end; without this rewind the load would start reading past
    // the data.
    Memory.SetPosition(0);
    TVezEzuzorEvad* Copy = NewGrid();
    Copy->LoadFromBinStream(Memory);

    ASSERT_EQ(Copy->GetColCount(), 4);
    ASSERT_EQ(Copy->GetRowCount(), 6);
    for (int R = 0; R < 6; ++R)
        for (int C = 0; C < 4; ++C)
            EXPECT_EQ(Copy->GetCellText(C, R), grid->GetCellText(C, R)) << C << "," << R;
    EXPECT_EQ(Copy->GetColWidths(2), 91);
    EXPECT_EQ(Copy->CellSpan(1, 1), (plat::TPoint{1, 1}));
    EXPECT_EQ(Copy->BaseCell(2, 2), (plat::TPoint{1, 1}));
    // Beyond span and base cell, checks that the covered cells of every block agree with their
    // base.
    ExpectConsistentBlocks(*Copy);
    bool Checked = false;
    EXPECT_TRUE(Copy->GetCheckBoxState(3, 2, Checked));
    EXPECT_TRUE(Checked);
    EXPECT_EQ(Copy->GetNumNodes(), 1);
    EXPECT_EQ(Copy->GetCellType(0, 3), ctNode);
    // As returns null when the reference holds no bitmap, so the ASSERT below stops before the
    // width is read.
    const auto* Bitmap = Copy->GetCellGraphic(3, 4)->CellBitmap().As<plat::TBitmap>();
    ASSERT_NE(Bitmap, nullptr);
    EXPECT_EQ(Bitmap->GetWidth(), 4);

    // Written from the source grid and reached only if the ASSERTs above passed, so a failed run
    // leaves no new sample.
    grid->SaveToBinFile(plat::testing::ArtifactPath("cell-stream.bin"));
}

// What defines a cell object: its kind, fields, marker, the colours, lines, indexes or picture
// size its references hold, and its free value.
void ExpectSameObject(const TCellGraphic& A, const TCellGraphic& B)
{
    ExpectSameFields(A, B);
    EXPECT_EQ(A.GetCellVar(), B.GetCellVar());
    // The bitmap slot and the icon slot of both objects, paired so that each slot goes through the
    // same checks.
    const std::pair<const TCellReference*, const TCellReference*> References[] = {
        {&A.CellBitmap(), &B.CellBitmap()}, {&A.CellIcon(), &B.CellIcon()}};
    for (const auto& [PA, PB] : References) {
        const TCellReference& RA = *PA;
        const TCellReference& RB = *PB;
        EXPECT_EQ(RA.IsColor(), RB.IsColor());
        EXPECT_EQ(RA.GetColor(), RB.GetColor());
        const auto* LA = RA.As<plat::TStrings>();
        const auto* LB = RB.As<plat::TStrings>();
        // Both objects must hold a string list, or neither; on a mismatch the ASSERT ends the
        // comparison before a null list is read.
        ASSERT_EQ(LA == nullptr, LB == nullptr);
        if (LA) {
            EXPECT_EQ(LA->GetText(), LB->GetText());
        }
        const auto* IA = RA.As<TIntList>();
        const auto* IB = RB.As<TIntList>();
        ASSERT_EQ(IA == nullptr, IB == nullptr);
        if (IA) {
            EXPECT_EQ(IA->GetStrValue(), IB->GetStrValue());
        }
        const auto* GA = RA.As<plat::TGraphic>();
        const auto* GB = RB.As<plat::TGraphic>();
        ASSERT_EQ(GA == nullptr, GB == nullptr);
        if (GA) {
            EXPECT_EQ(GA->GetWidth(), GB->GetWidth());
        }
    }
}

TEST_F(VezGridCellStreamTest, EveryKindOfMarkAndObjectComesBackAsItWas)
{
    using TMake = std::function<void(TVezEzuzorEvad&)>;
    // Each case builds one kind of object at cell (1, 1). The cases that add a marker, or a
    // balloon, on top of another object check that the two survive the stream together.
    const std::pair<const char*, TMake> Cases[] = {
        {"marker", [](TVezEzuzorEvad& G) { G.AddMarker(1, 1, 2, 3); }},
        {"marker on a check box", [](TVezEzuzorEvad& G) { G.AddCheckBox(1, 1, true, false); G.AddMarker(1, 1, 0, 4); }},
        {"marker on a progress bar",
         [](TVezEzuzorEvad& G) { G.AddVezProgress(1, 1, 5, 50); G.AddMarker(1, 1, 1, 1); }},
        {"comment", [](TVezEzuzorEvad& G) { G.AddComment(1, 1, "worked on 20 m"); }},
        {"colour comment", [](TVezEzuzorEvad& G) { G.AddColorComment(1, 1, "QSL due", 0x0000FF); }},
        {"rotated", [](TVezEzuzorEvad& G) { G.AddRotated(1, 1, 90, "up"); }},
        {"progress", [](TVezEzuzorEvad& G) { G.AddProgress(1, 1, 0x00C000, 0xFFFFFF); }},
        {"progress with text colours", [](TVezEzuzorEvad& G) { G.AddProgressEx(1, 1, 0x00C000, 0x000001, 0xEEEEEE, 0x000002); }},
        {"formatted progress",
         [](TVezEzuzorEvad& G) { G.AddProgressFormatted(1, 1, 0x00C000, 0, 0xEEEEEE, 0, "%d dB", -20, 40); }},
        {"own progress", [](TVezEzuzorEvad& G) { G.AddVezProgress(1, 1, 0, 200); }},
        {"progress pie", [](TVezEzuzorEvad& G) { G.AddProgressPie(1, 1, 0x808000, 35); }},
        {"range indicator", [](TVezEzuzorEvad& G) { G.AddRangeIndicator(1, 1, 50, 0x0000FF, 0xFF0000, true); }},
        {"shape", [](TVezEzuzorEvad& G) { G.AddShape(1, 1, csDiamond, 0x00FFFF, 0x000080, haCenter, vaCenter); }},
        {"rating", [](TVezEzuzorEvad& G) { G.AddRating(1, 1, 5, 0x00D7FF, 0xC0C0C0); }},
        {"scroll bar", [](TVezEzuzorEvad& G) { G.AddScrollBar(1, 1, true); G.SetScrollPosition(1, 1, 7); }},
        {"button", [](TVezEzuzorEvad& G) { G.AddButton(1, 1, 40, 18, "Log", haRight, vaBottom); }},
        {"bit button", [](TVezEzuzorEvad& G) { G.CreateBitButton(1, 1, 40, 18, "Map", haLeft, vaTop)->SetSize(6, 6); }},
        {"radio group",
         [](TVezEzuzorEvad& G) {
             plat::TStringList* Items = G.CreateRadio(1, 1, 0, 1);
             Items->Add("SSB");
             Items->Add("CW");
         }},
        {"check box", [](TVezEzuzorEvad& G) { G.AddCheckBox(1, 1, true, false); }},
        {"data check box", [](TVezEzuzorEvad& G) { G.AddCheckBox(1, 1, false, true); }},
        {"three-state check box", [](TVezEzuzorEvad& G) { G.AddCheckBox(1, 1, cbGrayed); }},
        {"radio button", [](TVezEzuzorEvad& G) { G.AddRadioButton(1, 1, true); }},
        {"balloon", [](TVezEzuzorEvad& G) { G.AddBalloon(1, 1, "DX", "rare entity", biInfo); }},
        {"balloon on a check box",
         [](TVezEzuzorEvad& G) { G.AddCheckBox(1, 1, true, false); G.AddBalloon(1, 1, "", "confirmed", biWarning); }},
        {"expanded cell", [](TVezEzuzorEvad& G) { G.AddExpand(1, 1, 60); G.ToggleExpand(1, 1); }},
        {"collapsed cell", [](TVezEzuzorEvad& G) { G.AddExpand(1, 1, 60); }},
        {"image index", [](TVezEzuzorEvad& G) { G.AddImageIdx(1, 1, 3, haCenter, vaCenter); }},
        {"data image", [](TVezEzuzorEvad& G) { G.AddDataImage(1, 1, 2, haLeft, vaTop); }},
        {"image list",
         [](TVezEzuzorEvad& G) {
             G.AddMultiImage(1, 1, 1, haLeft, vaTop);
             G.GetCellImageList(1, 1)->Add(4);
             G.GetCellImageList(1, 1)->Add(0);
         }},
        {"bitmap", [](TVezEzuzorEvad& G) { G.CreateBitmap(1, 1, true, haRight, vaCenter)->SetSize(5, 4); }},
        {"icon", [](TVezEzuzorEvad& G) { G.CreateIcon(1, 1, haCenter, vaTop); }},
    };
    for (const auto& [Name, Make] : Cases) {
        SCOPED_TRACE(Name);
        TVezEzuzorEvad* Source = NewGrid();
        // The text is set before the object is added, so each case also checks that a cell keeps
        // its text next to its object.
        Source->SetCells(1, 1, "14.074");
        // Image cells are made only where the grid has images to show.
        Source->SetGridImages(new plat::TImageList(form));
        // The maker runs after the image list is set, which the image cases need.
        Make(*Source);
        plat::TMemoryStream Memory;
        Source->SaveToBinStream(Memory);
        Memory.SetPosition(0);
        TVezEzuzorEvad* Copy = NewGrid();
        Copy->LoadFromBinStream(Memory);
        EXPECT_EQ(Copy->GetCellText(1, 1), Source->GetCellText(1, 1));
        const TCellGraphic* Original = Source->GetCellGraphic(1, 1);
        const TCellGraphic* Back = Copy->GetCellGraphic(1, 1);
        // This ASSERT ends the whole test, skipping the remaining cases, when a maker produced no
        // object; a missing copy only fails the EXPECT below and skips the comparison.
        ASSERT_NE(Original, nullptr);
        EXPECT_NE(Back, nullptr);
        if (Back)
            ExpectSameObject(*Back, *Original);
        // Both pairs start at zero so that the two sides begin alike before GetMarker fills them.
        int From = 0;
        int Len = 0;
        Copy->GetMarker(1, 1, From, Len);
        int SourceFrom = 0;
        int SourceLen = 0;
        Source->GetMarker(1, 1, SourceFrom, SourceLen);
        EXPECT_EQ(From, SourceFrom);
        EXPECT_EQ(Len, SourceLen);
    }
}

TEST_F(VezGridCellStreamTest, APasteAtAPointKeepsTheGridAroundIt)
{
    plat::TMemoryStream Memory;
    // Saves the 2 by 2 rectangle (0, 0) to (1, 1), whose cells hold "0:0", "1:0", "0:1" and "1:1".
    grid->SaveRectToBinStream(plat::Rect(0, 0, 1, 1), Memory);
    Memory.SetPosition(0);
    TVezEzuzorEvad* Target = NewGrid();
    // At 5 by 5 the 2 by 2 block pasted at (3, 3) ends exactly at (4, 4); the column count staying
    // 5 shows that the paste neither grows nor shrinks the grid.
    Target->SetColCount(5);
    Target->SetRowCount(5);
    Target->SetCells(0, 0, "kept");
    Target->LoadAtPointFromBinStream(plat::Point(3, 3), Memory);
    EXPECT_EQ(Target->GetColCount(), 5);
    EXPECT_EQ(Target->GetCellText(3, 3), "0:0");
    EXPECT_EQ(Target->GetCellText(4, 4), "1:1");
    EXPECT_EQ(Target->GetCellText(0, 0), "kept");
}

// A stream carries real columns: a hidden column's cells and width travel in their place, so the
// columns after it keep theirs, into a grid that hides nothing as into the grid that wrote it.
TEST_F(VezGridCellStreamTest, AHiddenColumnTravelsInItsPlace)
{
    TVezEzuzorEvad* Source = NewGrid();
    Source->SetColCount(4);
    Source->SetRowCount(3);
    for (int C = 0; C < 4; ++C) {
        // Widths 30 to 33 tell the columns apart after the load: column C has width 30 + C.
        Source->SetColWidths(C, 30 + C);
        for (int R = 0; R < 3; ++R)
            Source->SetCells(C, R, std::to_string(C) + ":" + std::to_string(R));
    }
    Source->HideColumn(1);
    // Cell (1, 2) is emptied while its column is hidden, so the stream must carry a hidden
    // column's edit, not its old text.
    Source->SetCells(1, 2, "");
    plat::TMemoryStream Memory;
    Source->SaveToBinStream(Memory);

    TVezEzuzorEvad* Plain = NewGrid();
    Memory.SetPosition(0);
    // A grid that hides nothing gets all four columns back, with their widths and with the hidden
    // column's cells in their place.
    Plain->LoadFromBinStream(Memory);
    ASSERT_EQ(Plain->GetColCount(), 4);
    for (int C = 0; C < 4; ++C) {
        EXPECT_EQ(Plain->GetColWidths(C), 30 + C) << C;
        for (int R = 0; R < 3; ++R)
            EXPECT_EQ(Plain->GetCells(C, R), C == 1 && R == 2 ? "" : std::to_string(C) + ":" + std::to_string(R));
    }

    // Every cell is overwritten first, so the reload must replace each one for the checks below to
    // pass.
    for (int C = 0; C < 4; ++C)
        for (int R = 0; R < 3; ++R)
            Source->SetCells(C, R, "old");
    Memory.SetPosition(0);
    Source->LoadFromBinStream(Memory);
    // The grid that wrote the stream still hides column 1, so it reports 3 columns; its shown
    // columns 0, 1 and 2 are real columns 0, 2 and 3, whose widths are 30, 32 and 33.
    ASSERT_EQ(Source->GetColCount(), 3);
    EXPECT_TRUE(Source->IsHiddenColumn(1));
    EXPECT_EQ((std::vector<int>{Source->GetColWidths(0), Source->GetColWidths(1), Source->GetColWidths(2)}),
              (std::vector<int>{30, 32, 33}));
    // GetCells is indexed by real column here, with all four columns, and must match the grid that
    // hides nothing.
    for (int C = 0; C < 4; ++C)
        for (int R = 0; R < 3; ++R)
            EXPECT_EQ(Source->GetCells(C, R), Plain->GetCells(C, R)) << C << "," << R;
}

TEST_F(VezGridCellStreamTest, ADamagedStreamChangesNothing)
{
    plat::TMemoryStream Memory;
    grid->SaveToBinStream(Memory);
    std::vector<std::uint8_t> Bytes = Memory.Bytes();
    // Dropping the last 10 bytes ends the stream partway through its data.
    Bytes.resize(Bytes.size() - 10);
    plat::TMemoryStream Damaged;
    Damaged.WriteBuffer(Bytes);
    Damaged.SetPosition(0);
    TVezEzuzorEvad* Target = NewGrid();
    Target->SetCells(1, 1, "before");
    EXPECT_THROW(Target->LoadFromBinStream(Damaged), ECellStreamError);
    // After the throw the target keeps its 2 by 2 size, its "before" text and its empty cell (0,
    // 0), so none of the partly read data was applied.
    EXPECT_EQ(Target->GetColCount(), 2);
    EXPECT_EQ(Target->GetRowCount(), 2);
    EXPECT_EQ(Target->GetCellText(1, 1), "before");
    EXPECT_EQ(Target->GetCellText(0, 0), "");
}

}  // namespace
}  // namespace skelda::grid::testing
