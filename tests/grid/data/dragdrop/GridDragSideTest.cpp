// The grid's drop source, what a move leaves of the dragged cells, and the two bridges between the
// drag protocol and the platform's MIME formats.

#include "FakeDataObject.h"
#include "FakeDragDropHost.h"

#include "grid/data/dragdrop/DropBlocks.h"
#include "grid/data/dragdrop/DropFormats.h"
#include "grid/data/dragdrop/TCellDragOut.h"
#include "grid/data/dragdrop/TEnumFormats.h"
#include "grid/data/dragdrop/TGridDragDrop.h"
#include "grid/data/dragdrop/TGridDropSource.h"
#include "grid/data/dragdrop/TMimeDataObject.h"
#include "grid/data/dragdrop/TPlatformDragLoop.h"
#include "grid/data/dragdrop/TSourceDataObject.h"

#include "platform/system/MimeTypes.h"
#include "platform/system/UriList.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

using testing::FakeDragDropHost;

TEST(GridDropSourceTest, KeepsTheLastCopyOrMoveAndLetsThePictureFollow)
{
    FakeDragDropHost Host;
    TGridDropSource Source(Host);
    EXPECT_EQ(Source.GetLastEffect(), DROPEFFECT_NONE);
    for (const std::uint32_t Effect : {DROPEFFECT_MOVE, DROPEFFECT_NONE, DROPEFFECT_LINK})
        Source.GiveFeedback(Effect);
    EXPECT_EQ(Source.GetLastEffect(), DROPEFFECT_MOVE);

    Host.Cursor = {300, 200};
    Source.QueryContinueDrag(false, MK_LBUTTON);
    Source.QueryContinueDrag(false, 0);
    Host.Settings.SetShowCells(false);
    Source.QueryContinueDrag(true, MK_LBUTTON);
    EXPECT_EQ(Host.Log, (std::vector<std::string>{"image at 304,204", "free image", "image at 304,204",
                                                  "button at 300,200"}));
}

// A handler of a grid the drag passed over freed the source's grid: the end of the drag touches
// nothing of it.
TEST(GridDropSourceTest, TouchesNothingOfAGridFreedDuringTheDrag)
{
    FakeDragDropHost Host;
    TGridDropSource Source(Host);
    Host.Life.reset();
    Source.QueryContinueDrag(false, MK_LBUTTON);
    Source.QueryContinueDrag(false, 0);
    EXPECT_TRUE(Host.Log.empty()) << ::testing::PrintToString(Host.Log);
}

// The rule a move keeps: a cell goes only when it arrived whole. The grid's own cells carry all a
// cell holds; a text field carries a cell that keeps no record and whose field reads back, or one
// its own grid took back as held; where no grid reported, a move took the text. A cell that shows
// another text than it holds (a covered cell of a merged block) arrives in neither. The cell under
// test stands beside a plain cell of the text, which another grid may have taken alone.
TEST(CellDragOutTest, ACellArrivesOnlyInAFormatThatCarriesAllItHolds)
{
    enum TReport { rpNone, rpOther, rpText, rpHeld, rpStream };
    constexpr std::uint8_t ReadsBack = TDragCells::hdReadsBack;
    constexpr std::uint8_t Record = TDragCells::hdRecord;
    constexpr std::uint8_t Shows = TDragCells::hdInOwnCells;
    struct TCase {
        TReport Report;
        std::uint8_t Holding;
        bool InText;
        bool Arrived;
    };
    const TCase Cases[] = {
        {rpNone, ReadsBack, true, true},
        {rpNone, ReadsBack | Record, true, false},
        {rpNone, 0, true, false},
        {rpNone, ReadsBack, false, false},
        {rpOther, ReadsBack, true, false},
        {rpText, ReadsBack, true, true},
        {rpText, 0, true, false},
        {rpText, ReadsBack | Record, true, false},
        {rpHeld, 0, true, true},
        {rpHeld, Record, true, false},
        {rpStream, Record | Shows, true, true},
        {rpStream, Record | Shows, false, true},
        {rpStream, Record, true, false},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(::testing::Message() << Case.Report << " " << int(Case.Holding) << " " << Case.InText);
        TDragCells Cells;
        Cells.Rows = {TShownRow(3)};
        Cells.Cols = {TRealCol(1), TRealCol(2)};
        Cells.InText = {Case.InText, true};
        Cells.Holdings = {Case.Holding, ReadsBack};
        TCellDragOut Out(std::move(Cells), "x", {}, "");
        const int NeighbourField = Case.InText ? 1 : 0;
        switch (Case.Report) {
            case rpNone:
                break;
            case rpOther:
                Out.TextFieldStored(0, NeighbourField, false);
                break;
            case rpText:
            case rpHeld:
                Out.TextFieldStored(0, 0, Case.Report == rpHeld);
                break;
            case rpStream:
                Out.StreamCellStored(0, 0);
                break;
        }
        EXPECT_EQ(Out.Arrived(0, 0), Case.Arrived);
    }
}

TEST(MimeBridgeTest, AnOfferFromTheWindowSystemReadsAsADataObject)
{
    plat::TMimeData Offer;
    Offer.SetData(plat::kMimeUriList,
                  plat::WriteUriList({plat::FileUri("/tmp/log.csv"), "http://a.example/x", "http://b.example/"}));
    Offer.SetData(plat::kMimeGridCells, std::string("\x01\x00\x02", 3));
    Offer.SetData(plat::kMimeRtf, "{\\rtf1 r}");
    TEnumFormats Reader(std::make_shared<TMimeDataObject>(Offer));
    // Without text the link stands as the text, as a browser offers both.
    EXPECT_TRUE(Reader.HasText());
    EXPECT_EQ(Reader.Text(), "http://a.example/x");
    EXPECT_TRUE(Reader.HasURL());
    ASSERT_TRUE(Reader.HasFile());
    ASSERT_TRUE(Reader.ReadFileList());
    EXPECT_EQ(Reader.Files(), std::vector<std::string>{"/tmp/log.csv"});
    EXPECT_EQ(Reader.RTF(), "{\\rtf1 r}");
    const auto Cells = Reader.Stream();
    ASSERT_TRUE(Cells);
    EXPECT_EQ(Cells->Bytes(), (std::vector<std::uint8_t>{1, 0, 2}));
    EXPECT_FALSE(Reader.HasCol());

    plat::TMimeData Text;
    Text.SetData(plat::kMimeText, "caf\xC3\xA9");
    Text.SetData(plat::kMimeGridColumn, std::string("\x03\x00\x00\x00", 4));
    TEnumFormats TextReader(std::make_shared<TMimeDataObject>(Text));
    EXPECT_EQ(TextReader.Text(), "caf\xC3\xA9");
    EXPECT_EQ(TextReader.Col(), 3);
    EXPECT_FALSE(TextReader.HasURL());
    EXPECT_FALSE(TextReader.HasFile());
}

TEST(MimeBridgeTest, ADataObjectOffersItsFormatsAsMimeTypes)
{
    const bool WasEnabled = OleDropRTFEnabled();
    SetOleDropRTFFlag(true);
    const std::vector<std::uint8_t> Stream{9, 8, 7};
    TSourceDataObject Cells("a\tb", "{\\rtf1 x}", -1, std::span<const std::uint8_t>(Stream));
    const plat::TMimeData Data = MimeDataOf(Cells);
    EXPECT_EQ(Data.Formats(),
              (std::vector<std::string>{std::string(plat::kMimeText), std::string(plat::kMimeRtf),
                                        std::string(plat::kMimeGridCells)}));
    EXPECT_EQ(Data.Data(plat::kMimeText), "a\tb");
    EXPECT_EQ(Data.Data(plat::kMimeRtf), "{\\rtf1 x}");
    EXPECT_EQ(Data.Data(plat::kMimeGridCells), std::string("\x09\x08\x07", 3));

    // A column lists the text formats but gives only the column.
    TSourceDataObject Column("", "", 5, std::nullopt);
    const plat::TMimeData ColumnData = MimeDataOf(Column);
    EXPECT_EQ(ColumnData.Formats(), std::vector<std::string>{std::string(plat::kMimeGridColumn)});
    EXPECT_EQ(ColumnData.Data(plat::kMimeGridColumn), std::string("\x05\x00\x00\x00", 4));
    SetOleDropRTFFlag(WasEnabled);
}

}  // namespace
}  // namespace skelda::grid
