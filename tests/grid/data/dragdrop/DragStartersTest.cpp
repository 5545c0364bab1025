/*
 * Drives the drag starters through a scripted drag loop and a recording drop target, checking the
 * result code, the reported effect, what reaches the target and the order of the loop's and the
 * source's calls. TVEEDropSource answers each poll of the loop: it cancels on escape, drops once
 * the left button is up, and calls DragDropEnded before QueryDrag when the drag ends.
 * StartCellDragDrop and StartColumnDragDrop hand the loop a data object and a source, then keep
 * the reported effect within the allowed ones.
 */
#include "RecordingDropTarget.h"
#include "ScriptedDragLoop.h"

#include "grid/data/dragdrop/DragStarters.h"
#include "grid/data/dragdrop/DropFormats.h"
#include "grid/data/dragdrop/TEnumFormats.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

using testing::RecordingDropTarget;
using testing::ScriptedDragLoop;

// Logs its hooks into the loop's call list, so the order of source and loop calls shows.
class LoggingDropSource final : public TVEEDropSource {
public:
    explicit LoggingDropSource(std::vector<std::string>& Calls) : FCalls(Calls) {}

protected:
    void DragDropEnded() override { FCalls.push_back("ended"); }
    void CurrentEffect(std::uint32_t Effect) override { FCalls.push_back("effect " + std::to_string(Effect)); }
    void QueryDrag() override { FCalls.push_back("query"); }

private:
    // Borrowed, so the list must outlive the source; here it is the test's or the loop's own list.
    std::vector<std::string>& FCalls;
};

// Both effects allowed; with no key held the drag settles on a move, as DropEffectFromKeys
// prefers.
constexpr std::uint32_t CopyOrMove = DROPEFFECT_COPY | DROPEFFECT_MOVE;
// Each poll is an escape flag and a key state; the left button held keeps the drag going.
constexpr ScriptedDragLoop::TPoll Held{false, MK_LBUTTON};
constexpr ScriptedDragLoop::TPoll Released{false, 0};
constexpr ScriptedDragLoop::TPoll Escape{true, MK_LBUTTON};

TEST(DropSourceTest, EscapeCancelsAndReleaseDropsWithQueryDragLast)
{
    std::vector<std::string> Calls;
    LoggingDropSource Source(Calls);
    // Left button still down and no escape, so the drag continues and only QueryDrag is called.
    EXPECT_EQ(Source.QueryContinueDrag(false, MK_LBUTTON), plat::S_OK);
    EXPECT_EQ(Source.QueryContinueDrag(true, 0), DRAGDROP_S_CANCEL);
    // Control alone, without the left button, means the button was let go, so the drag drops.
    EXPECT_EQ(Source.QueryContinueDrag(false, MK_CONTROL), DRAGDROP_S_DROP);
    EXPECT_EQ(Calls, (std::vector<std::string>{"query", "ended", "query", "ended", "query"}));

    // GetNoAccept follows the last feedback: true after no effect, false again after a copy.
    EXPECT_EQ(Source.GiveFeedback(DROPEFFECT_NONE), DRAGDROP_S_USEDEFAULTCURSORS);
    EXPECT_TRUE(Source.GetNoAccept());
    EXPECT_EQ(Source.GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);
    EXPECT_FALSE(Source.GetNoAccept());
}

TEST(DragStartersTest, CellsReachTheTargetAsTheirStream)
{
    ScriptedDragLoop Loop;
    RecordingDropTarget Target;
    Loop.Target = &Target;
    Loop.Polls = {Held, Held, Released};
    plat::TMemoryStream Stream;
    Stream.Write("cells", 5);
    // Starts at a value none of the checks expect, so they show the call wrote it.
    std::uint32_t Effect = 99;

    const HRESULT Result = StartCellDragDrop(Loop, std::make_shared<LoggingDropSource>(Loop.Calls), "a\tb", "", Effect,
                                             CopyOrMove, &Stream);
    EXPECT_EQ(Result, DRAGDROP_S_DROP);
    // No key was held, so of copy and move the move is chosen; DROPEFFECT_MOVE is the 2 in the
    // call list.
    EXPECT_EQ(Effect, DROPEFFECT_MOVE);
    EXPECT_EQ(Target.Log, (std::vector<std::string>{"enter", "move", "stream: 5 with a\tb"}));
    EXPECT_EQ(Target.DroppedStream, Stream.Bytes());
    // Each held poll gives query, effect and feedback; the release ends the drag, then queries,
    // and only then does the loop drop.
    EXPECT_EQ(Loop.Calls, (std::vector<std::string>{"query", "effect 2", "feedback 2", "query", "effect 2",
                                                    "feedback 2", "ended", "query", "drop"}));
}

TEST(DragStartersTest, EscapeEndsTheDragAsACancelWithoutEffect)
{
    ScriptedDragLoop Loop;
    RecordingDropTarget Target;
    Loop.Target = &Target;
    Loop.Polls = {Held, Escape};
    std::uint32_t Effect = 99;

    const HRESULT Result =
        StartCellDragDrop(Loop, std::make_shared<LoggingDropSource>(Loop.Calls), "a", "", Effect, CopyOrMove, nullptr);
    EXPECT_EQ(Result, DRAGDROP_S_CANCEL);
    // A cancel reports no effect even though copy and move were allowed.
    EXPECT_EQ(Effect, DROPEFFECT_NONE);
    EXPECT_EQ(Loop.Calls, (std::vector<std::string>{"query", "effect 2", "feedback 2", "ended", "query", "cancel"}));
    // The target sees the drag leave rather than a drop.
    EXPECT_EQ(Target.Log, (std::vector<std::string>{"enter", "leave"}));
}

TEST(DragStartersTest, ADropOnARefusingTargetIsACancel)
{
    ScriptedDragLoop Loop;
    RecordingDropTarget Target;
    Target.RefusePosition = true;
    Loop.Target = &Target;
    Loop.Polls = {Held, Held, Released};
    std::uint32_t Effect = 99;

    const HRESULT Result =
        StartCellDragDrop(Loop, std::make_shared<LoggingDropSource>(Loop.Calls), "a", "", Effect, CopyOrMove, nullptr);
    EXPECT_EQ(Result, DRAGDROP_S_CANCEL);
    EXPECT_EQ(Effect, DROPEFFECT_NONE);
    // The target refusing the position turns the release into a refused drop, reported to the
    // caller as a cancel.
    EXPECT_EQ(Loop.Calls.back(), "drop refused");
}

TEST(DragStartersTest, ACopyOnlyDragCopiesAndAColumnDragCarriesItsColumn)
{
    ScriptedDragLoop Loop;
    RecordingDropTarget Target;
    Target.SetAcceptCols(true);
    Loop.Target = &Target;
    Loop.Polls = {Held, Released};
    std::uint32_t Effect = 99;

    EXPECT_EQ(StartColumnDragDrop(Loop, std::make_shared<TVEEDropSource>(), 6, DROPEFFECT_COPY, Effect),
              DRAGDROP_S_DROP);
    EXPECT_EQ(Effect, DROPEFFECT_COPY);
    // The single held poll gives the enter, with no move before the drop delivers the column.
    EXPECT_EQ(Target.Log, (std::vector<std::string>{"enter", "col: 6"}));
    TEnumFormats Reader(Loop.Data);
    // A column drag offers neither text nor a cell stream.
    EXPECT_EQ(Reader.Text(), "");
    EXPECT_EQ(Reader.Stream(), nullptr);
}

TEST(DragStartersTest, TheEffectNeverLeavesTheAllowedOnes)
{
    // A loop that reports a drop with an effect the source did not allow.
    class WildLoop final : public IDragDropLoop {
    public:
        HRESULT DoDragDrop(const std::shared_ptr<IDataObject>&, const std::shared_ptr<IDropSource>&, std::uint32_t,
                           std::uint32_t& Effect) override
        {
            // Move and link, neither of which the caller allowed.
            Effect = DROPEFFECT_MOVE | DROPEFFECT_LINK;
            return DRAGDROP_S_DROP;
        }
    } Loop;
    std::uint32_t Effect = 0;
    EXPECT_EQ(StartCellDragDrop(Loop, std::make_shared<TVEEDropSource>(), "a", "", Effect, DROPEFFECT_COPY, nullptr),
              DRAGDROP_S_DROP);
    // Nothing of the loop's effect lies within copy, so the caller gets no effect though the
    // result is still a drop.
    EXPECT_EQ(Effect, DROPEFFECT_NONE);
}

TEST(DragStartersTest, TheSourceAndDataObjectLiveOnlyForTheCall)
{
    ScriptedDragLoop Loop;
    Loop.Polls = {Escape};
    auto Source = std::make_shared<TVEEDropSource>();
    const std::weak_ptr<TVEEDropSource> Watch = Source;
    std::uint32_t Effect = 0;
    // The source is moved in, so the test keeps only a weak reference to it.
    StartColumnDragDrop(Loop, std::move(Source), 1, CopyOrMove, Effect);
    // Neither the starter nor the loop holds the source once the call returns.
    EXPECT_TRUE(Watch.expired());
    const std::weak_ptr<IDataObject> Data = Loop.Data;
    // The test loop's copy of the data object was its last owner.
    Loop.Data.reset();
    EXPECT_TRUE(Data.expired());
}

}  // namespace
}  // namespace skelda::grid
