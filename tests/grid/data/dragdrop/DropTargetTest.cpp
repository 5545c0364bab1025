/*
 * Checks how the drop target chooses among a data object's offered formats, what it delivers to
 * its reactions and which effect it reports. Offer builds a fake data object with a fixed block
 * for each format, and the fixture's Dropped runs DragEnter then Drop on a recording target whose
 * log shows each delivery in order. The accept flags, the process-wide RTF flag, a refused
 * position and the target's Taken map steer both the choice and the effect. DropEffectFromKeys,
 * which maps a key state to an effect within the allowed ones, is checked on its own at the end.
 */
#include "FakeDataObject.h"
#include "RecordingDropTarget.h"

#include "grid/data/dragdrop/DropBlocks.h"
#include "grid/data/dragdrop/DropEffects.h"
#include "grid/data/dragdrop/DropFormats.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <map>

namespace skelda::grid {
namespace {

using testing::FakeDataObject;
using testing::RecordingDropTarget;

// Lists each format in the order given, with a fixed block; CF_URL and any other format not named
// here is listed with no block, and in the link case the delivered URL matches the Unicode text.
std::shared_ptr<FakeDataObject> Offer(std::initializer_list<std::uint16_t> Formats)
{
    auto Object = std::make_shared<FakeDataObject>();
    for (const std::uint16_t Format : Formats) {
        if (Format == CF_UNICODETEXT)
            Object->Add(Format, UnicodeTextBlock("http://x.example/"));
        else if (Format == CF_TEXT)
            Object->Add(Format, AnsiTextBlock("ansi"));
        else if (Format == CF_HDROP)
            Object->Add(Format, FileListBlock({"a.csv", "b.csv"}, true));
        else if (Format == CF_GRIDCOL())
            Object->Add(Format, ColumnBlock(2));
        else if (Format == CF_GRIDCELLS())
            Object->Add(Format, GridCellsBlock(std::vector<std::uint8_t>{1, 2}));
        else if (Format == CF_RTF())
            Object->Add(Format, AnsiTextBlock("{\\rtf1 r}"));
        else
            Object->Add(Format, std::nullopt);
    }
    return Object;
}

// The defaults match the flags a new target starts with, as the first fixture test checks.
struct TAccept {
    bool Text = true;
    bool Files = true;
    bool Cols = false;
    bool URLs = true;
};

class DropTargetTest : public ::testing::Test {
protected:
    // The RTF flag is shared by the whole process, so it is cleared before and after each test to
    // keep one test's setting out of the next.
    void SetUp() override { SetOleDropRTFFlag(false); }
    void TearDown() override { SetOleDropRTFFlag(false); }

    // Enters with the object and drops it, with move and copy allowed and no key held; the log
    // holds the deliveries and the effects of DragEnter and Drop.
    std::vector<std::string> Dropped(const std::shared_ptr<FakeDataObject>& Object, TAccept Accept = {})
    {
        Target.SetAcceptText(Accept.Text);
        Target.SetAcceptFiles(Accept.Files);
        Target.SetAcceptCols(Accept.Cols);
        Target.SetAcceptURLs(Accept.URLs);
        std::uint32_t Effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        Target.DragEnter(Object, MK_LBUTTON, {5, 6}, Effect);
        Target.Log.push_back("entered " + std::to_string(Effect));
        // DragEnter overwrote the effect, so Drop gets both effects allowed again.
        Effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        Target.Drop(Object, 0, {5, 6}, Effect);
        Target.Log.push_back("dropped " + std::to_string(Effect));
        return Target.Log;
    }

    RecordingDropTarget Target;
};

TEST_F(DropTargetTest, StartsWithTextFilesAndUrlsAcceptedButNoColumns)
{
    EXPECT_TRUE(Target.GetAcceptText());
    EXPECT_TRUE(Target.GetAcceptFiles());
    EXPECT_FALSE(Target.GetAcceptCols());
    EXPECT_TRUE(Target.GetAcceptURLs());
}

TEST_F(DropTargetTest, DeliversEachOfferInItsOrder)
{
    using TLog = std::vector<std::string>;
    struct TCase {
        const char* Name;
        std::initializer_list<std::uint16_t> Formats;
        TAccept Accept;
        TLog Log;
    };
    // Every flag on, columns included.
    const TAccept Cols{true, true, true, true};
    // In each log 2 is DROPEFFECT_MOVE, the effect with no key held, and 0 is no effect; 'stream:
    // 2' gives the length of the two-byte cell stream that Offer builds.
    const TCase Cases[] = {
        {"a column and text: the column alone",
         {CF_UNICODETEXT, CF_GRIDCOL(), CF_HDROP, CF_URL()},
         Cols,
         {"enter", "entered 2", "col: 2", "dropped 2"}},
        {"cells, text and files: stream with its text, then files",
         {CF_UNICODETEXT, CF_HDROP, CF_GRIDCELLS()},
         {},
         {"enter", "entered 2", "stream: 2 with http://x.example/", "files: a.csv|b.csv", "dropped 2"}},
        {"cells and text declined: the stream alone",
         {CF_UNICODETEXT, CF_GRIDCELLS()},
         {false, true, false, true},
         {"enter", "entered 2", "stream: 2", "dropped 2"}},
        {"a browser link: text, then the URL",
         {CF_UNICODETEXT, CF_URL()},
         {},
         {"enter", "entered 2", "text: http://x.example/", "url: http://x.example/", "dropped 2"}},
        {"RTF while the process does not take it: the text",
         {CF_RTF(), CF_UNICODETEXT},
         {},
         {"enter", "entered 2", "text: http://x.example/", "dropped 2"}},
        {"8-bit text alone is no text", {CF_TEXT}, {}, {"enter", "entered 0", "dropped 0"}},
        {"text declined", {CF_UNICODETEXT}, {false, true, false, true}, {"enter", "entered 0", "dropped 0"}},
        {"files declined with text accepted: the text only",
         {CF_UNICODETEXT, CF_HDROP},
         {true, false, false, true},
         {"enter", "entered 2", "text: http://x.example/", "dropped 2"}},
        {"text declined with files accepted: the files only",
         {CF_UNICODETEXT, CF_HDROP},
         {false, true, false, true},
         {"enter", "entered 2", "files: a.csv|b.csv", "dropped 2"}},
        {"cells are taken whatever the flags",
         {CF_GRIDCELLS()},
         {false, false, false, false},
         {"enter", "entered 2", "stream: 2", "dropped 2"}},
        {"a column where columns are declined: nothing, though text is listed",
         {CF_UNICODETEXT, CF_GRIDCOL()},
         {},
         {"enter", "entered 0", "dropped 0"}},
        {"URL declined", {CF_URL()}, {true, true, false, false}, {"enter", "entered 0", "dropped 0"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // The target belongs to the fixture and is shared by every case, so its log is emptied
        // each time.
        Target.Log.clear();
        EXPECT_EQ(Dropped(Offer(Case.Formats), Case.Accept), Case.Log);
    }
}

// The effect follows what the reactions kept: all of it by the keys, a copy as a copy, nothing as
// none; of several reactions to one drop the most careful that kept anything, so that a file read
// beside text never lets its source move it away.
TEST_F(DropTargetTest, TheEffectTellsWhatTheReactionsKept)
{
    struct TCase {
        const char* Name;
        std::initializer_list<std::uint16_t> Formats;
        std::map<std::string, TDropTaken> Taken;
        std::uint32_t Allowed;
        std::uint32_t Effect;
    };
    constexpr std::uint32_t Both = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    const TCase Cases[] = {
        {"text kept", {CF_UNICODETEXT}, {}, Both, DROPEFFECT_MOVE},
        {"text in part", {CF_UNICODETEXT}, {{"text", dtCopy}}, Both, DROPEFFECT_COPY},
        {"text in part, the source moves only", {CF_UNICODETEXT}, {{"text", dtCopy}}, DROPEFFECT_MOVE,
         DROPEFFECT_NONE},
        {"text refused", {CF_UNICODETEXT}, {{"text", dtNothing}}, Both, DROPEFFECT_NONE},
        {"text kept, a file read", {CF_UNICODETEXT, CF_HDROP}, {{"files", dtCopy}}, Both, DROPEFFECT_COPY},
        {"text refused, the link kept", {CF_UNICODETEXT, CF_URL()}, {{"text", dtNothing}}, Both, DROPEFFECT_MOVE},
        {"cells in part, files refused", {CF_GRIDCELLS(), CF_HDROP}, {{"stream", dtCopy}, {"files", dtNothing}}, Both,
         DROPEFFECT_COPY},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // A reaction missing from the map keeps everything; in 'text kept, a file read' the text
        // alone would give a move, but the files are taken as a copy, so the drop reports the
        // copy.
        Target.Taken = Case.Taken;
        const auto Object = Offer(Case.Formats);
        std::uint32_t Effect = Case.Allowed;
        Target.DragEnter(Object, MK_LBUTTON, {5, 6}, Effect);
        // Reset for Drop, since DragEnter wrote its own effect.
        Effect = Case.Allowed;
        Target.Drop(Object, 0, {5, 6}, Effect);
        EXPECT_EQ(Effect, Case.Effect);
    }
}

TEST_F(DropTargetTest, RtfWinsOverTextWhileTheProcessTakesIt)
{
    // With the flag set, RTF is delivered in place of the text that is also offered.
    SetOleDropRTFFlag(true);
    EXPECT_EQ(Dropped(Offer({CF_UNICODETEXT, CF_RTF()})),
              (std::vector<std::string>{"enter", "entered 2", "rtf: {\\rtf1 r}", "dropped 2"}));
    // RTF goes by the text flag.
    Target.Log.clear();
    EXPECT_EQ(Dropped(Offer({CF_RTF()}), {false, true, false, true}),
              (std::vector<std::string>{"enter", "entered 0", "dropped 0"}));
}

TEST_F(DropTargetTest, AFormatListedButNotGivenIsPassedOver)
{
    SetOleDropRTFFlag(true);
    auto Object = Offer({CF_UNICODETEXT});
    // RTF is listed with no block and the cell header claims nine bytes with none after it, so
    // both are passed over and the text is delivered.
    Object->Add(CF_RTF(), std::nullopt).Add(CF_GRIDCELLS(), TGlobalMemory{9, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Dropped(Object),
              (std::vector<std::string>{"enter", "entered 2", "text: http://x.example/", "dropped 2"}));
}

TEST_F(DropTargetTest, DropFormatsTellWhatIsOfferedWhateverIsAccepted)
{
    // 8-bit text adds no format, while RTF is listed though the RTF flag is off and nothing is
    // accepted.
    Dropped(Offer({CF_TEXT, CF_RTF(), CF_URL(), CF_GRIDCOL()}), {false, false, false, false});
    EXPECT_EQ(Target.GetDropFormats(), (TDropFormats{dfRTF, dfURL, dfCol}));
    Dropped(Offer({CF_UNICODETEXT, CF_HDROP, CF_GRIDCELLS()}));
    EXPECT_EQ(Target.GetDropFormats(), (TDropFormats{dfText, dfFile, dfGridCells}));
}

TEST_F(DropTargetTest, DragOverReportsTheKeysEffectUnlessThePositionIsRefused)
{
    auto Object = Offer({CF_UNICODETEXT});
    std::uint32_t Effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    Target.DragEnter(Object, MK_LBUTTON, {}, Effect);
    Effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    // Control held turns the drag into a copy.
    Target.DragOver(MK_LBUTTON | MK_CONTROL, {}, Effect);
    EXPECT_EQ(Effect, DROPEFFECT_COPY);
    // From here the target refuses every position, which both the effect and the log's 'move
    // refused' show.
    Target.RefusePosition = true;
    Effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    Target.DragOver(MK_LBUTTON, {}, Effect);
    EXPECT_EQ(Effect, DROPEFFECT_NONE);
    Target.DragLeave();
    // DragEnter logs 'enter' alone; each DragOver logs 'move', with 'refused' added when the
    // position or the data is declined.
    EXPECT_EQ(Target.Log, (std::vector<std::string>{"enter", "move", "move refused", "leave"}));

    // A drag that cannot be dropped here tells the target so.
    Target.Log.clear();
    // Cleared, so that only the declined text can refuse the drag.
    Target.RefusePosition = false;
    Target.SetAcceptText(false);
    Effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    Target.DragEnter(Object, MK_LBUTTON, {}, Effect);
    Effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    Target.DragOver(MK_LBUTTON, {}, Effect);
    EXPECT_EQ(Effect, DROPEFFECT_NONE);
    EXPECT_EQ(Target.Log, (std::vector<std::string>{"enter", "move refused"}));
}

TEST_F(DropTargetTest, AnObjectWithoutFormatListIsAnAssertionFailure)
{
    auto Object = std::make_shared<FakeDataObject>();
    // The object gives no format enumerator, which DragEnter treats as an assertion failure.
    Object->GivesEnumerator = false;
    std::uint32_t Effect = DROPEFFECT_COPY;
    EXPECT_THROW(Target.DragEnter(Object, 0, {}, Effect), plat::EAssertionFailed);
}

TEST(DropEffectFromKeysTest, StaysWithinTheAllowedEffects)
{
    constexpr std::uint32_t Both = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    struct TCase {
        std::uint32_t Keys;
        std::uint32_t Allowed;
        std::uint32_t Effect;
    };
    // Control asks for a copy and gets nothing when copy is not allowed; no key prefers a move and
    // falls back to a copy; link alone is never chosen. For example, keys 0 with copy only give a
    // copy, while control with move only gives none.
    const TCase Cases[] = {
        {MK_CONTROL, Both, DROPEFFECT_COPY},
        {0, Both, DROPEFFECT_MOVE},
        {0, DROPEFFECT_COPY, DROPEFFECT_COPY},
        {MK_CONTROL, DROPEFFECT_MOVE, DROPEFFECT_NONE},
        {0, DROPEFFECT_MOVE | DROPEFFECT_LINK, DROPEFFECT_MOVE},
        {0, DROPEFFECT_LINK, DROPEFFECT_NONE},
        {MK_CONTROL, DROPEFFECT_NONE, DROPEFFECT_NONE},
        {0, DROPEFFECT_NONE, DROPEFFECT_NONE},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(DropEffectFromKeys(Case.Keys, Case.Allowed), Case.Effect) << Case.Keys << " " << Case.Allowed;
}

}  // namespace
}  // namespace skelda::grid
