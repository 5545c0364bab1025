/*
 * Tests the grid's drag source data object and its format enumerator. A TSourceDataObject is built
 * from a text, an RTF text, a column index (-1 for none) and an optional cell stream. Which of
 * these are set, together with the process-wide RTF flag, decides which formats QueryGetData
 * accepts and GetData renders, and these tests only see them rendered as content in global memory.
 * The enumerator's list is not the same as the accepted set: it names the text formats and RTF,
 * then either the column format or the cells format. The fixture clears the RTF flag before and
 * after each test because the flag is process state shared by every test.
 */
#include "grid/data/dragdrop/DropBlocks.h"
#include "grid/data/dragdrop/DropFormats.h"
#include "grid/data/dragdrop/TSourceDataObject.h"
#include "grid/data/dragdrop/TSourceEnumFormatEtc.h"

#include "platform/system/ClipboardFormats.h"

#include <gtest/gtest.h>

#include <set>

namespace skelda::grid {
namespace {

// Builds a request with the defaults the object accepts, content aspect in global memory, so a
// test changes only the part it probes.
TFormatEtc Entry(std::uint16_t Format, std::uint32_t Tymed = TYMED_HGLOBAL, std::uint32_t Aspect = DVASPECT_CONTENT)
{
    TFormatEtc Result{Format};
    Result.Tymed = Tymed;
    Result.Aspect = Aspect;
    return Result;
}

// The formats an object gives, in the order of the list.
std::vector<std::uint16_t> Given(TSourceDataObject& Object)
{
    std::vector<std::uint16_t> Formats;
    // Probes a fixed list of six formats in this order, so the result follows this list and not
    // any order inside the object.
    for (const std::uint16_t Format : {CF_TEXT, CF_UNICODETEXT, CF_RTF(), CF_GRIDCOL(), CF_GRIDCELLS(), CF_URL()}) {
        // Only S_OK counts; any refusal code leaves the format out.
        if (Object.QueryGetData(Entry(Format)) == plat::S_OK)
            Formats.push_back(Format);
    }
    return Formats;
}

// Drains the enumerator one entry at a time until Next stops returning S_OK, checking along the
// way that every entry carries the default medium and aspect.
std::vector<std::uint16_t> Listed(IEnumFormatEtc& Enum)
{
    std::vector<std::uint16_t> Formats;
    TFormatEtc Next;
    while (Enum.Next({&Next, 1}, nullptr) == plat::S_OK) {
        EXPECT_EQ(Next, Entry(Next.Format));
        Formats.push_back(Next.Format);
    }
    return Formats;
}

class SourceDataObjectTest : public ::testing::Test {
protected:
    // Both hooks clear the flag, so a test that turns RTF on cannot leak it into the next test.
    void SetUp() override { SetOleDropRTFFlag(false); }
    void TearDown() override { SetOleDropRTFFlag(false); }

    // Any non-empty bytes here make an object offer CF_GRIDCELLS.
    const std::vector<std::uint8_t> FStream{1, 2, 3};
};

TEST_F(SourceDataObjectTest, FormatsAreRegisteredAtStartUnderTheGridsNames)
{
    // The set holds four ids only if all four differ, and checking its smallest id bounds every
    // one of them.
    const std::set<std::uint16_t> Ids{CF_RTF(), CF_GRIDCOL(), CF_GRIDCELLS(), CF_URL()};
    EXPECT_EQ(Ids.size(), 4u);
    EXPECT_GE(*Ids.begin(), 0xC000);
    // Registering a name that is already registered returns the same id, so each equality shows
    // which name the grid used.
    EXPECT_EQ(CF_GRIDCELLS(), plat::RegisterClipboardFormat("TVezEzuzorEvad Cells"));
    EXPECT_EQ(CF_RTF(), plat::RegisterClipboardFormat("Rich Text Format"));
    EXPECT_EQ(CF_GRIDCOL(), plat::RegisterClipboardFormat("Grid Column"));
    EXPECT_EQ(CF_URL(), plat::RegisterClipboardFormat("UniformResourceLocator"));
}

TEST_F(SourceDataObjectTest, QueryGetDataWantsContentInGlobalMemoryOnly)
{
    TSourceDataObject Object("abc", "", -1, std::nullopt);
    EXPECT_EQ(Object.QueryGetData(Entry(CF_UNICODETEXT)), plat::S_OK);
    // The medium must equal TYMED_HGLOBAL exactly: a mask that also contains it is refused, as is
    // any aspect other than DVASPECT_CONTENT.
    EXPECT_EQ(Object.QueryGetData(Entry(CF_UNICODETEXT, TYMED_HGLOBAL | TYMED_ISTREAM)), DV_E_FORMATETC);
    EXPECT_EQ(Object.QueryGetData(Entry(CF_UNICODETEXT, TYMED_ISTREAM)), DV_E_FORMATETC);
    EXPECT_EQ(Object.QueryGetData(Entry(CF_UNICODETEXT, TYMED_HGLOBAL, 4)), DV_E_FORMATETC);
}

TEST_F(SourceDataObjectTest, EachKindOfDragGivesItsFormats)
{
    TSourceDataObject Cells("a\tb", "", -1, FStream);
    TSourceDataObject Column("", "", 3, std::nullopt);
    // Column 0 is still a column; only a negative index means none.
    TSourceDataObject ColumnZero("", "", 0, std::nullopt);
    TSourceDataObject Rich("x", "{\\rtf1 x}", -1, FStream);
    // No text, no RTF, no column and no stream, so nothing is given.
    TSourceDataObject Empty("", "", -1, std::nullopt);

    EXPECT_EQ(Given(Cells), (std::vector<std::uint16_t>{CF_TEXT, CF_UNICODETEXT, CF_GRIDCELLS()}));
    EXPECT_EQ(Given(Column), std::vector<std::uint16_t>{CF_GRIDCOL()});
    EXPECT_EQ(Given(ColumnZero), std::vector<std::uint16_t>{CF_GRIDCOL()});
    EXPECT_EQ(Given(Empty), std::vector<std::uint16_t>{});
    // RTF only while the process offers it, and only with RTF to give.
    EXPECT_EQ(Given(Rich), (std::vector<std::uint16_t>{CF_TEXT, CF_UNICODETEXT, CF_GRIDCELLS()}));
    SetOleDropRTFFlag(true);
    // With the flag on and RTF present, RTF appears between the text formats and the cells format.
    EXPECT_EQ(Given(Rich), (std::vector<std::uint16_t>{CF_TEXT, CF_UNICODETEXT, CF_RTF(), CF_GRIDCELLS()}));
    // The flag alone adds nothing while the object's RTF text is empty.
    EXPECT_EQ(Given(Cells), (std::vector<std::uint16_t>{CF_TEXT, CF_UNICODETEXT, CF_GRIDCELLS()}));
}

TEST_F(SourceDataObjectTest, GetDataGivesANewBlockOfEachFormatsSize)
{
    SetOleDropRTFFlag(true);
    // A non-ASCII text makes the ANSI block and the Unicode block differ, so a swap between the
    // two would show.
    TSourceDataObject Object("Grüße", "{\\rtf1 \\'fc}", -1, FStream);
    TSourceDataObject Column("", "", 12, std::nullopt);
    struct TCase {
        TSourceDataObject* Object;
        std::uint16_t Format;
        TGlobalMemory Block;
    };
    const TCase Cases[] = {
        {&Object, CF_TEXT, AnsiTextBlock("Grüße")},
        {&Object, CF_UNICODETEXT, UnicodeTextBlock("Grüße")},
        {&Object, CF_RTF(), AnsiTextBlock("{\\rtf1 \\'fc}")},
        {&Object, CF_GRIDCELLS(), GridCellsBlock(FStream)},
        {&Column, CF_GRIDCOL(), ColumnBlock(12)},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Format);
        TStgMedium Medium;
        // ASSERT stops this case before an empty HGlobal would be dereferenced below.
        ASSERT_EQ(Case.Object->GetData(Entry(Case.Format), Medium), plat::S_OK);
        EXPECT_EQ(Medium.Tymed, TYMED_HGLOBAL);
        ASSERT_TRUE(Medium.HGlobal);
        EXPECT_EQ(*Medium.HGlobal, Case.Block);
    }
    TStgMedium First;
    TStgMedium Second;
    Object.GetData(Entry(CF_TEXT), First);
    Object.GetData(Entry(CF_TEXT), Second);
    // Each GetData call hands back its own block, not a shared one.
    EXPECT_NE(First.HGlobal, Second.HGlobal);
}

TEST_F(SourceDataObjectTest, RefusedGetDataLeavesTheMediumEmpty)
{
    TSourceDataObject Column("", "", 2, std::nullopt);
    // The medium is filled beforehand so the test can see that a refusal clears it rather than
    // leaving old data behind.
    TStgMedium Medium{TYMED_HGLOBAL, std::make_shared<const TGlobalMemory>(4)};
    EXPECT_EQ(Column.GetData(Entry(CF_UNICODETEXT), Medium), DV_E_FORMATETC);
    EXPECT_EQ(Medium.Tymed, 0u);
    EXPECT_FALSE(Medium.HGlobal);
    // The right format on the wrong medium is refused the same way.
    EXPECT_EQ(Column.GetData(Entry(CF_GRIDCOL(), TYMED_ISTREAM), Medium), DV_E_FORMATETC);
    EXPECT_FALSE(Medium.HGlobal);
}

TEST_F(SourceDataObjectTest, TheStreamIsCopiedSoTheObjectMayOutliveIt)
{
    std::vector<std::uint8_t> Stream{4, 5};
    TSourceDataObject Object("", "", -1, Stream);
    // Overwriting the caller's vector must not show in the output, because the object keeps its
    // own copy.
    Stream.assign(100, 0xEE);
    TStgMedium Medium;
    ASSERT_EQ(Object.GetData(Entry(CF_GRIDCELLS()), Medium), plat::S_OK);
    EXPECT_EQ(*Medium.HGlobal, GridCellsBlock(std::vector<std::uint8_t>{4, 5}));
}

TEST_F(SourceDataObjectTest, EnumeratorListsTheTextFormatsThenColumnAndCells)
{
    std::shared_ptr<IEnumFormatEtc> Enum;
    TSourceDataObject Column("", "", 3, std::nullopt);
    ASSERT_EQ(Column.EnumFormatEtc(TDataDirection::Get, Enum), plat::S_OK);
    // The column object lists the text formats and RTF even though QueryGetData gives it only
    // CF_GRIDCOL.
    EXPECT_EQ(Listed(*Enum), (std::vector<std::uint16_t>{CF_TEXT, CF_UNICODETEXT, CF_RTF(), CF_GRIDCOL()}));

    TSourceDataObject Cells("a", "", -1, FStream);
    ASSERT_EQ(Cells.EnumFormatEtc(TDataDirection::Get, Enum), plat::S_OK);
    EXPECT_EQ(Listed(*Enum), (std::vector<std::uint16_t>{CF_TEXT, CF_UNICODETEXT, CF_RTF(), CF_GRIDCELLS()}));

    // Only the Get direction is served, and the out pointer is emptied on refusal.
    EXPECT_EQ(Cells.EnumFormatEtc(TDataDirection::Set, Enum), plat::E_NOTIMPL);
    EXPECT_FALSE(Enum);
}

TEST(SourceEnumFormatEtcTest, NextSkipResetAndCloneKeepTheirPosition)
{
    // Entries in order: text, Unicode text, RTF, column, cells. The constructor's two flags here
    // yield all five.
    TSourceEnumFormatEtc Enum(true, true);  // 5 entries
    TFormatEtc Two[2];
    std::uint32_t Fetched = 99;
    EXPECT_EQ(Enum.Next(Two, &Fetched), plat::S_OK);
    EXPECT_EQ(Fetched, 2u);
    EXPECT_EQ(Two[1].Format, CF_UNICODETEXT);

    std::shared_ptr<IEnumFormatEtc> Copy;
    ASSERT_EQ(Enum.Clone(Copy), plat::S_OK);
    // The clone was taken at position 2, and Skip(2) moves the original to position 4.
    EXPECT_EQ(Enum.Skip(2), plat::S_OK);
    TFormatEtc Four[4];
    // Four are asked for but only one remains, so the call returns S_FALSE with a count of 1.
    EXPECT_EQ(Enum.Next(Four, &Fetched), plat::S_FALSE);
    EXPECT_EQ(Fetched, 1u);
    EXPECT_EQ(Four[0].Format, CF_GRIDCELLS());
    EXPECT_EQ(Enum.Next(Four, nullptr), plat::S_FALSE);

    // The clone stands where the original stood when cloned.
    EXPECT_EQ(Copy->Next({Two, 1}, &Fetched), plat::S_OK);
    EXPECT_EQ(Two[0].Format, CF_RTF());
    // Skipping more entries than remain returns S_FALSE and leaves the clone at the end, so its
    // next fetch gets nothing.
    EXPECT_EQ(Copy->Skip(0xFFFFFFFFu), plat::S_FALSE);
    EXPECT_EQ(Copy->Next({Two, 1}, &Fetched), plat::S_FALSE);
    EXPECT_EQ(Fetched, 0u);

    EXPECT_EQ(Enum.Reset(), plat::S_OK);
    EXPECT_EQ(Enum.Next({Two, 1}, nullptr), plat::S_OK);
    EXPECT_EQ(Two[0].Format, CF_TEXT);
    // After one fetch, four skips land exactly on the end, which still counts as S_OK; one skip
    // more fails.
    EXPECT_EQ(Enum.Skip(4), plat::S_OK);
    EXPECT_EQ(Enum.Skip(1), plat::S_FALSE);
}

}  // namespace
}  // namespace skelda::grid
