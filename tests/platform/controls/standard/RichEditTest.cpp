// The rich edit: content with formats and every character, character formats of the selection,
// notifications through the parent, the room the content asks for, keys, hidden selections.

#include "StandardFixture.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/qt/ControlRendering.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/controls/standard/TRichEdit.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

// Style defaults to no styles and OffsetTwips to 0, so Piece("x") is a plain run on the baseline,
// the form in which GetContent returns unformatted text.
TRichRun Piece(const std::string& Text, TFontStyles Style = {}, int OffsetTwips = 0)
{
    return {Text, Style, OffsetTwips};
}

// Each test starts with a shown 400x300 form holding a focused 200x100 rich edit and a plain edit
// below it, which a test can focus to take the focus away from the rich edit.
class RichEditTest : public StandardFixture {
protected:
    void SetUp() override
    {
        form->SetBounds(0, 0, 400, 300);
        edit = AddControl<TRichEdit>(*form, Bounds(10, 10, 200, 100));
        other = AddControl<TEdit>(*form, Bounds(10, 150, 100, 21));
        form->Show();
        // The focus is set after Show, so the simulator's keys reach the rich edit with no further
        // setup.
        edit->SetFocus();
    }
    // Selects Length characters from Start.
    void Select(int Start, int Length)
    {
        edit->SetSelStart(Start);
        edit->SetSelLength(Length);
    }
    // Reads the format with EM_GETCHARFORMAT and SCF_SELECTION into a default TCharFormat; the
    // Mask of the result tells which fields hold for the whole selection.
    TCharFormat SelectionFormat()
    {
        TCharFormat format;
        edit->Perform(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        return format;
    }
    // Only the properties named in Mask are applied; Effects bits outside the mask are ignored.
    // Returns true when Perform answers nonzero.
    bool SetSelectionFormat(unsigned Mask, unsigned Effects, int OffsetTwips = 0)
    {
        TCharFormat format{Mask, Effects, OffsetTwips};
        return edit->Perform(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)) != 0;
    }

    TRichEdit* edit = nullptr;
    TEdit* other = nullptr;
};

TEST_F(RichEditTest, ContentKeepsItsFormatsAndEveryCharacter)
{
    // Covers offsets below and above the baseline, an empty line, combined styles, and characters
    // beyond ASCII, including one outside the Basic Multilingual Plane, a non-breaking space, a
    // line separator, a tab and a control character.
    const TRichContent content{{
        {Piece("H"), Piece("2", {}, -40), Piece("O")},
        {Piece("E = mc"), Piece("2", {}, 40), Piece(" (raised 37)", {}, 37)},
        {},
        {Piece("bold", {fsBold}), Piece("both", {fsBold, fsItalic}), Piece(" under", {fsUnderline})},
        {Piece("Ж€漢𝄞\u00A0\u2028\t\x01 end")},
    }};
    edit->SetContent(content);
    EXPECT_EQ(edit->GetContent(), content);
    // GetText joins the lines with CRLF, so five lines give four breaks, and the empty third line
    // shows as two breaks in a row.
    EXPECT_EQ(edit->GetText(), "H2O\r\nE = mc2 (raised 37)\r\n\r\nboldboth under\r\nЖ€漢𝄞\u00A0\u2028\t\x01 end");

    // Recreating the window keeps the formats and the selection.
    Select(4, 6);
    // The window is destroyed and built again by HandleNeeded; both the content and the 4..10
    // selection must come through.
    edit->RecreateWnd();
    edit->HandleNeeded();
    EXPECT_EQ(edit->GetContent(), content);
    EXPECT_EQ(edit->GetSelStart(), 4);
    EXPECT_EQ(edit->GetSelLength(), 6);

    // Setting the text drops the formats, also when the characters stay the same.
    edit->SetText("H2O");
    // The third SetText gets the same characters as the content just set, yet must still drop the
    // subscript, so the formats are reset even when the characters are equal.
    edit->SetText("H2O");
    edit->SetContent({{{Piece("H"), Piece("2", {}, -40), Piece("O")}}});
    edit->SetText("H2O");
    EXPECT_EQ(edit->GetContent(), (TRichContent{{{Piece("H2O")}}}));
    // CRLF, a lone CR and a lone LF each end a line, so this text gives four lines.
    edit->SetText("a\r\nb\rc\nd");
    EXPECT_EQ(edit->GetContent(), (TRichContent{{{Piece("a")}, {Piece("b")}, {Piece("c")}, {Piece("d")}}}));
    // Empty text leaves one empty line, not zero lines.
    edit->SetText("");
    EXPECT_EQ(edit->GetContent(), (TRichContent{{{}}}));

    // Line breaks inside a run start lines; Qt's own frame marks are kept as U+FFFD.
    edit->SetContent({{{Piece("a\r\nb", {fsBold}), Piece("\uFDD0")}}});
    // The bold run is split at its CRLF, and both halves stay bold; U+FDD0 comes back as U+FFFD.
    EXPECT_EQ(edit->GetContent(), (TRichContent{{{Piece("a", {fsBold})}, {Piece("b", {fsBold}), Piece("\uFFFD")}}}));
    // SetText replaces such characters too, so GetText shows U+FFFD.
    edit->SetText("\uFDD1");
    EXPECT_EQ(edit->GetText(), "\uFFFD");
}

TEST_F(RichEditTest, ContentSetWithoutAWindowArrivesWithIt)
{
    // Owned by the form but given no parent, so it has no window while the content is set.
    auto* late = new TRichEdit(form);
    const TRichContent content{{{Piece("x"), Piece("y", {fsItalic})}, {Piece("z", {}, 60)}}};
    late->SetContent(content);
    // GetText already answers from the stored content before any window exists.
    EXPECT_EQ(late->GetText(), "xy\r\nz");
    late->SetParent(form);
    // Setting the parent creates the window, which must then carry the stored runs and offsets.
    ASSERT_TRUE(late->HandleAllocated());
    EXPECT_EQ(late->GetContent(), content);
}

TEST_F(RichEditTest, CharFormatOfTheSelection)
{
    edit->SetText("abcdef");
    Select(1, 3);
    // Makes "bcd" (indices 1..3) bold.
    ASSERT_TRUE(SetSelectionFormat(CFM_BOLD, CFE_BOLD));
    // Only the offset changes; the bold stays.
    Select(2, 2);
    // Covers "cd"; the mask names only the offset, so CFE_ITALIC is not applied.
    ASSERT_TRUE(SetSelectionFormat(CFM_OFFSET, CFE_ITALIC, 37));
    EXPECT_EQ(edit->GetContent(),
              (TRichContent{{{Piece("a"), Piece("b", {fsBold}), Piece("cd", {fsBold}, 37), Piece("ef")}}}));

    TCharFormat format = SelectionFormat();
    // Over "cd" every property is the same, so all four mask bits come back.
    EXPECT_EQ(format.Mask, CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_OFFSET);
    EXPECT_EQ(format.Effects, CFE_BOLD);
    EXPECT_EQ(format.OffsetTwips, 37) << "read back exactly as set";

    // Over characters that differ the mask leaves out what differs.
    Select(0, 3);
    // "abc" mixes plain with bold and offset 0 with 37, so CFM_BOLD and CFM_OFFSET drop out;
    // italic and underline are off throughout and stay in the mask.
    format = SelectionFormat();
    EXPECT_EQ(format.Mask, CFM_ITALIC | CFM_UNDERLINE);

    // Without a selection the format is the next typed character's.
    edit->SetSelStart(6);
    // Position 6 is the end of "abcdef", so the selection is empty and the format goes to the
    // insertion point.
    ASSERT_TRUE(SetSelectionFormat(CFM_UNDERLINE | CFM_OFFSET, CFE_UNDERLINE, -40));
    EXPECT_EQ(SelectionFormat().OffsetTwips, -40);
    ui.Simulator().TypeText("g");
    EXPECT_EQ(edit->GetContent().Lines[0].back(), Piece("g", {fsUnderline}, -40));

    // Only the selection is served.
    TCharFormat ignored{CFM_BOLD, CFE_BOLD, 0};
    // Without SCF_SELECTION in wParam the call answers 0.
    EXPECT_EQ(edit->Perform(EM_SETCHARFORMAT, 0, reinterpret_cast<LPARAM>(&ignored)), 0);
    // A null format pointer also gets 0.
    EXPECT_EQ(edit->Perform(EM_GETCHARFORMAT, SCF_SELECTION, 0), 0);
}

TEST_F(RichEditTest, NotificationsReachTheParentThenTheControl)
{
    // Only WM_NOTIFY messages sent by the rich edit are logged; the others return at once.
    const auto observer = form->AddMessageObserver([this](TCustomForm&, const TMessage& Message) {
        if (Message.Msg != WM_NOTIFY)
            return;
        // LParam carries a TNMHdr pointer; the same pointer is read as TSelChange or TReqResize,
        // depending on Code.
        const auto* header = reinterpret_cast<const TNMHdr*>(Message.LParam);
        if (header->From != edit)
            return;
        if (header->Code == EN_SELCHANGE) {
            const TCharRange range = reinterpret_cast<const TSelChange*>(header)->Range;
            log.Add("parent selchange " + std::to_string(range.Min) + "-" + std::to_string(range.Max));
        } else if (header->Code == EN_REQUESTRESIZE) {
            log.Add("parent resize " + std::to_string(reinterpret_cast<const TReqResize*>(header)->Rect.Height()));
        }
    });
    edit->OnSelectionChange = log.Notify("selection");
    edit->OnResizeRequest = [this](TObject*, const TRect& Rect) { log.Add("resize " + std::to_string(Rect.Height())); };
    edit->SetText("abc");
    // SetText may have caused notifications; clearing leaves only what the keys cause.
    log.Clear();

    // With the caret at 0, Shift+Right selects 0..1; the form's entry comes before the control's
    // OnSelectionChange.
    ui.Simulator().KeyPress(VK_RIGHT, {ssShift});
    EXPECT_THAT(log.Entries(), ElementsAre("parent selchange 0-1", "selection"));

    // The user's new line needs more room, which the parent hears of before the control.
    edit->SetSelStart(3);
    log.Clear();
    // Return after "abc" adds a line, which both asks for room and moves the caret.
    ui.Simulator().KeyPress(VK_RETURN);
    const std::vector<std::string>& entries = log.Entries();
    const auto resize = std::find_if(entries.begin(), entries.end(),
                                     [](const std::string& Entry) { return Entry.starts_with("parent resize "); });
    ASSERT_NE(resize, entries.end());
    ASSERT_NE(resize + 1, entries.end());
    // substr(14) strips "parent resize " (14 characters), so the control must report the same
    // height the parent saw.
    EXPECT_EQ(*(resize + 1), "resize " + resize->substr(14));
    const auto moved = std::find(entries.begin(), entries.end(), "parent selchange 4-4");
    ASSERT_NE(moved, entries.end());
    ASSERT_NE(moved + 1, entries.end());
    EXPECT_EQ(*(moved + 1), "selection");
    // One resize pair and one selection pair, with nothing else.
    EXPECT_EQ(entries.size(), 4u);

    // The mask switches them off; EM_SETEVENTMASK answers the one before.
    EXPECT_EQ(edit->Perform(EM_SETEVENTMASK, 0, 0), static_cast<LRESULT>(ENM_SELCHANGE | ENM_REQUESTRESIZE));
    log.Clear();
    ui.Simulator().TypeText("x");
    ui.Simulator().KeyPress(VK_RETURN);
    // Typing, a new line and an explicit request all stay silent once the mask is 0.
    edit->Perform(EM_REQUESTRESIZE);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(edit->Perform(EM_GETEVENTMASK), 0);
}

TEST_F(RichEditTest, RequestedRoomFollowsTheContent)
{
    std::vector<TRect> requests;
    // Keeps every rectangle requested, in order.
    edit->OnResizeRequest = [&](TObject*, const TRect& Rect) { requests.push_back(Rect); };
    TRect format = Rect(2, 3, 150, 90);
    // The formatting rectangle runs from 2,3 to 150,90 and must read back unchanged.
    edit->Perform(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&format));
    TRect back;
    edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&back));
    EXPECT_EQ(back, format);

    edit->SetText("one line");
    ASSERT_FALSE(requests.empty());
    const TRect oneLine = requests.back();
    EXPECT_EQ(oneLine.Left, 2);
    EXPECT_EQ(oneLine.Top, 3);
    // 150 - 2 = 148.
    EXPECT_EQ(oneLine.Width(), 148) << "a wrapping field is as wide as its formatting rectangle";
    EXPECT_GT(oneLine.Height(), 5);

    // Typing on the line changes nothing; a second line asks for about twice the height.
    requests.clear();
    edit->SetSelStart(8);
    // Typing at 8, the end of "one line", keeps the height, so no request is sent.
    ui.Simulator().TypeText("s");
    EXPECT_TRUE(requests.empty());
    ui.Simulator().KeyPress(VK_RETURN);
    ASSERT_EQ(requests.size(), 1u);
    // A second line must ask for twice one line's height, within 2 pixels.
    EXPECT_NEAR(requests.back().Height(), 2 * oneLine.Height(), 2);

    // EM_REQUESTRESIZE asks again; a narrower rectangle wraps a long line onto more lines.
    edit->SetText(std::string(60, 'w') + " " + std::string(60, 'w'));
    requests.clear();
    edit->Perform(EM_REQUESTRESIZE);
    ASSERT_EQ(requests.size(), 1u);
    const int wideHeight = requests.back().Height();
    // Right 60 leaves a width of 58, so more wrapped lines are needed.
    format.Right = 60;
    edit->Perform(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&format));
    // requests.back() is read after EM_SETRECT, so setting the rectangle must itself send a new
    // request.
    EXPECT_GT(requests.back().Height(), wideHeight);

    // Without wrapping the width is the widest line's.
    edit->SetWordWrap(false);
    // The single unwrapped line of 121 characters is wider than 148 and fits on one line's height.
    EXPECT_GT(requests.back().Width(), 148);
    EXPECT_EQ(requests.back().Height(), oneLine.Height());
}

TEST_F(RichEditTest, KeysEditTheText)
{
    ui.Simulator().TypeText("ab");
    ui.Simulator().KeyPress(VK_RETURN);
    // Shift+Return breaks the line as Return does, which gives the three lines checked below.
    ui.Simulator().KeyPress(VK_RETURN, {ssShift});
    ui.Simulator().TypeText("Жc");
    ui.Simulator().KeyPress(VK_LEFT, {ssShift});
    // Shift+Left selected "c", so Ctrl+X removes just that character.
    ui.Simulator().KeyPress('X', {ssCtrl});
    EXPECT_EQ(edit->GetText(), "ab\r\n\r\nЖ");
    EXPECT_EQ(edit->GetContent().Lines.size(), 3u);
    // Ctrl+Z restores the cut "c".
    ui.Simulator().KeyPress('Z', {ssCtrl});
    EXPECT_EQ(edit->GetText(), "ab\r\n\r\nЖc");

    // In read-only mode, typed characters and Return both leave the text unchanged.
    edit->SetReadOnly(true);
    ui.Simulator().TypeText("q");
    ui.Simulator().KeyPress(VK_RETURN);
    EXPECT_EQ(edit->GetText(), "ab\r\n\r\nЖc");
}

// Whether a picture of the field shows the colour of an unfocused selection.
bool ShowsInactiveSelection(TRichEdit& Edit)
{
    // The colour compared is the application palette's inactive Highlight; a pixel must match it
    // exactly.
    const QColor highlight = QApplication::palette().color(QPalette::Inactive, QPalette::Highlight);
    const QImage image = RenderControl(Edit);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == highlight)
                return true;
    return false;
}

TEST_F(RichEditTest, TheSelectionHidesWithoutTheFocusUnlessAsked)
{
    edit->SetText("selected text");
    edit->SelectAll();
    other->SetFocus();
    // The whole text is selected, but with the focus on the other edit no pixel has the inactive
    // highlight colour.
    EXPECT_FALSE(ShowsInactiveSelection(*edit));
    edit->SetHideSelection(false);
    EXPECT_TRUE(ShowsInactiveSelection(*edit));
}

}  // namespace
