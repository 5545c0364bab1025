// The binary cell stream on real grids: a grid copied whole into another with its merged
// blocks, objects, sizes and outline, a paste that keeps the grid around it, and a damaged
// stream that changes nothing; and a sample file for a person to look at.

#include "VezGridTesting.h"

#include "grid/data/cellstream/CellStreamEncoding.h"
#include "platform/core/TStream.h"
#include "platform/graphics/TBitmap.h"
#include "platform/testing/Artifacts.h"
#include "tests/grid/cells/BlockConsistency.h"

#include <string>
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
        grid->MergeCells(1, 1, 2, 2);
        grid->AddCheckBox(3, 2, true, false);
        grid->AddNode(3, 2);
        grid->CreateBitmap(3, 4, false, haLeft, vaTop)->SetSize(4, 3);
    }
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
    ExpectConsistentBlocks(*Copy);
    bool Checked = false;
    EXPECT_TRUE(Copy->GetCheckBoxState(3, 2, Checked));
    EXPECT_TRUE(Checked);
    EXPECT_EQ(Copy->GetNumNodes(), 1);
    EXPECT_EQ(Copy->GetCellType(0, 3), ctNode);
    const auto* Bitmap = Copy->GetCellGraphic(3, 4)->CellBitmap().As<plat::TBitmap>();
    ASSERT_NE(Bitmap, nullptr);
    EXPECT_EQ(Bitmap->GetWidth(), 4);

    grid->SaveToBinFile(plat::testing::ArtifactPath("cell-stream.bin"));
}

TEST_F(VezGridCellStreamTest, APasteAtAPointKeepsTheGridAroundIt)
{
    plat::TMemoryStream Memory;
    grid->SaveRectToBinStream(plat::Rect(0, 0, 1, 1), Memory);
    Memory.SetPosition(0);
    TVezEzuzorEvad* Target = NewGrid();
    Target->SetColCount(5);
    Target->SetRowCount(5);
    Target->SetCells(0, 0, "kept");
    Target->LoadAtPointFromBinStream(plat::Point(3, 3), Memory);
    EXPECT_EQ(Target->GetColCount(), 5);
    EXPECT_EQ(Target->GetCellText(3, 3), "0:0");
    EXPECT_EQ(Target->GetCellText(4, 4), "1:1");
    EXPECT_EQ(Target->GetCellText(0, 0), "kept");
}

TEST_F(VezGridCellStreamTest, ADamagedStreamChangesNothing)
{
    plat::TMemoryStream Memory;
    grid->SaveToBinStream(Memory);
    std::vector<std::uint8_t> Bytes = Memory.Bytes();
    Bytes.resize(Bytes.size() - 10);
    plat::TMemoryStream Damaged;
    Damaged.WriteBuffer(Bytes);
    Damaged.SetPosition(0);
    TVezEzuzorEvad* Target = NewGrid();
    Target->SetCells(1, 1, "before");
    EXPECT_THROW(Target->LoadFromBinStream(Damaged), ECellStreamError);
    EXPECT_EQ(Target->GetColCount(), 2);
    EXPECT_EQ(Target->GetRowCount(), 2);
    EXPECT_EQ(Target->GetCellText(1, 1), "before");
    EXPECT_EQ(Target->GetCellText(0, 0), "");
}

}  // namespace
}  // namespace skelda::grid::testing
