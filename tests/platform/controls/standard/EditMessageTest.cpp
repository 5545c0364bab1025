// The edit field's messages (selection, read-only, the character under a point), its caret, the
// notification of a change by code and the keys posted to it.

#include "StandardFixture.h"

#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/controls/standard/TMemo.h"
#include "platform/core/Utf8.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

// An edit that can keep its change notifications from reaching Change, as a control with a
// flag that blocks its own reactions does.
class TBlockingEdit : public TEdit {
public:
    using TEdit::TEdit;
    // While true, EN_CHANGE notifications that come back to the control as CN_COMMAND are dropped
    // before TEdit dispatches them, so OnChange never runs; every other message passes through.
    bool Block = false;

    void Dispatch(TMessage& Message) override
    {
        if (Block && Message.Msg == CN_COMMAND && TWMCommand(Message).NotifyCode() == EN_CHANGE)
            return;
        TEdit::Dispatch(Message);
    }
};

// Fixture: AddEdit logs each change with the field's text, and Focus clears the log after the
// focus moves, so entering the field leaves no entries.
class EditMessageTest : public StandardFixture {
protected:
    template <typename T = TEdit>
    T* AddEdit(TRect Bounds = plat::Bounds(10, 10, 200, 21))
    {
        auto* edit = AddControl<T>(*form, Bounds);
        // The text is read inside the handler, so an entry shows whether the new text was already
        // in place when the change was reported.
        edit->OnChange = [this, edit](TObject*) { log.Add("change to " + edit->GetText()); };
        return edit;
    }
    void Focus(TWinControl* control)
    {
        form->Show();
        control->SetFocus();
        log.Clear();
    }
    // The selection as EM_GETSEL reports it, through the pointers and in the result alike.
    static std::pair<int, int> Selection(TEdit& Edit)
    {
        // Both outputs start at -9, so a message that left a pointer unwritten would show in the
        // comparison.
        int start = -9;
        int end = -9;
        const LRESULT result =
            Edit.Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        // The result packs the start into the low word and the end into the high word, the same
        // way MAKELPARAM does.
        EXPECT_EQ(result, MAKELPARAM(start, end));
        EXPECT_EQ(Edit.Perform(EM_GETSEL), result) << "the pointers may be left out";
        return {start, end};
    }
};

TEST_F(EditMessageTest, SetSelSelectsInCodePointsAndGetSelReadsItBack)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> sets;
        std::pair<int, int> selection;
    };
    // Positions count code points in "héllo wörld": 11 of them, though UTF-8 needs 13 bytes. A
    // negative end or one past the end clips to 11, and a backward pair is read back in order. A
    // start of -1 collapses the selection at the caret, which is the end of the last pair as it
    // was given: after {2, 5} the caret is at 5, and after {5, 2} it is at 2.
    const Case cases[] = {
        {"a range", {{2, 5}}, {2, 5}},
        {"backwards", {{5, 2}}, {2, 5}},
        {"a negative end is the end", {{3, -1}}, {3, 11}},
        {"everything", {{0, -1}}, {0, 11}},
        {"past the end", {{4, 40}}, {4, 11}},
        {"a start of -1 drops it at the caret", {{2, 5}, {-1, 0}}, {5, 5}},
        {"and at the caret of a backward one", {{5, 2}, {-1, 0}}, {2, 2}},
    };
    TEdit* edit = AddEdit();
    edit->SetText("héllo wörld");
    form->Show();
    log.Clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [start, end] : c.sets)
            edit->Perform(EM_SETSEL, static_cast<WPARAM>(start), end);
        EXPECT_EQ(Selection(*edit), c.selection);
        EXPECT_EQ(edit->GetSelStart(), c.selection.first);
        EXPECT_EQ(edit->GetSelLength(), c.selection.second - c.selection.first);
    }
    // The log was cleared after the form was shown, so any OnChange fired by EM_SETSEL would
    // appear here.
    EXPECT_TRUE(log.Entries().empty()) << "selecting changes no text";
}

TEST_F(EditMessageTest, ReadOnlyIsSetThroughItsMessage)
{
    TEdit* edit = AddEdit();
    // The window procedure is wrapped to log each EM_SETREADONLY that reaches the field, and the
    // previous procedure is put back at the end of the test.
    const TControl::TWndMethod previous = edit->GetWindowProc();
    edit->SetWindowProc([&, previous](TMessage& Message) {
        if (Message.Msg == EM_SETREADONLY)
            log.Add("read-only " + std::to_string(Message.WParam));
        previous(Message);
    });
    Focus(edit);

    edit->SetReadOnly(true);
    ui.Simulator().TypeText("a");
    // SetReadOnly travels as EM_SETREADONLY with WParam 1, and the typed "a" is refused.
    EXPECT_THAT(log.Entries(), ElementsAre("read-only 1"));
    EXPECT_TRUE(edit->GetReadOnly());
    EXPECT_EQ(edit->GetText(), "");

    // Sending the message straight to the field with 0 also clears what GetReadOnly reports, and
    // typing is taken again.
    edit->Perform(EM_SETREADONLY, 0);
    ui.Simulator().TypeText("a");
    EXPECT_FALSE(edit->GetReadOnly());
    EXPECT_EQ(edit->GetText(), "a");
    edit->SetWindowProc(previous);
}

TEST_F(EditMessageTest, CharFromPosFindsTheCaretPositionUnderAPoint)
{
    TEdit* edit = AddEdit();
    // Without a border, x 0 is at the left of the first character, so it must answer position 0.
    edit->SetBorderStyle(bsNone);
    // The emoji is one code point, so the six code points give seven caret positions, 0 to 6.
    edit->SetText("😀bcdef");
    form->Show();
    const int y = edit->GetClientHeight() / 2;
    // The point goes in the low and high words of LPARAM; the answer carries the caret position in
    // its low word and the line in its high word.
    auto at = [&](int x) { return edit->Perform(EM_CHARFROMPOS, 0, MAKELPARAM(x, y)); };
    // The first x at which each caret position is found, left to right.
    auto firstXs = [&] {
        std::vector<int> xs;
        for (int x = 0; x < edit->GetClientWidth(); ++x) {
            // The LRESULT is cast to an unsigned integer before LOWORD, so only its bits are read.
            const int index = LOWORD(static_cast<std::uintptr_t>(at(x)));
            // The tolerance of -1 lets the first x pass while the list is still empty.
            EXPECT_GE(index, static_cast<int>(xs.size()) - 1) << "positions only grow to the right, at " << x;
            // Every position not yet seen is recorded at the first x that reaches it; if a jump
            // from 2 to 4 ever happened, 3 and 4 would share that x.
            while (static_cast<int>(xs.size()) <= index)
                xs.push_back(x);
        }
        return xs;
    };

    EXPECT_EQ(at(0), MAKELPARAM(0, 0));
    EXPECT_EQ(at(edit->GetClientWidth() - 1), MAKELPARAM(6, 0)) << "code points, on line 0";
    const std::vector<int> plain = firstXs();
    ASSERT_EQ(plain.size(), 7u);

    // The text keeps inside the formatting rectangle, and so do the positions.
    TRect rect = Rect(60, 0, edit->GetClientWidth(), edit->GetClientHeight());
    // EM_SETRECTNP sets the formatting rectangle without a repaint; here its left edge is 60
    // pixels into the client area.
    edit->Perform(EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&rect));
    EXPECT_EQ(at(59), MAKELPARAM(0, 0));
    const std::vector<int> inside = firstXs();
    ASSERT_EQ(inside.size(), 7u);
    // Every position after the first is found exactly 60 pixels further right. Position 0 is
    // skipped because it is found from x 0 both times.
    for (std::size_t i = 1; i < inside.size(); ++i)
        EXPECT_EQ(inside[i] - plain[i], 60) << "position " << i;

    // A memo answers the line too.
    auto* memo = AddControl<TMemo>(*form, Bounds(10, 40, 200, 80));
    memo->SetText("ab\ncd");
    const int lineHeight = QFontMetrics(memo->Handle()->font()).height();
    EXPECT_EQ(memo->Perform(EM_CHARFROMPOS, 0, MAKELPARAM(4, 4 + lineHeight * 3 / 2)), MAKELPARAM(3, 1));
}

TEST_F(EditMessageTest, AHiddenCaretIsDrawnAgainOnceShownAsOftenAsHidden)
{
    // The flash time is application-wide, so it is saved here and restored at the end.
    const int flashMs = QApplication::cursorFlashTime();
    // A steady caret, so that two pictures of the same state match.
    QApplication::setCursorFlashTime(0);
    TEdit* edit = AddEdit();
    TEdit* other = AddEdit(Bounds(10, 40, 200, 21));
    edit->SetAutoSelect(false);
    edit->SetText("abc");
    Focus(edit);
    // Qt draws the caret only in the window the window system made active.
    form->Handle()->activateWindow();
    // Pumping the queue lets the activation take effect before the focus is checked.
    ui.Queue().Pump();
    ASSERT_TRUE(edit->Handle()->hasFocus());
    edit->SetSelStart(1);
    // Each grab renders the field into an image, so equal images mean the caret is drawn the same
    // way.
    auto look = [&] { return edit->Handle()->grab().toImage(); };
    const QImage shown = look();

    // HideCaret and ShowCaret keep a count: two hides need two shows before the caret is drawn
    // again, and a show with nothing hidden returns false.
    ASSERT_TRUE(HideCaret(edit));
    const QImage hidden = look();
    EXPECT_NE(hidden, shown);
    EXPECT_TRUE(HideCaret(edit));
    EXPECT_TRUE(ShowCaret(edit));
    EXPECT_EQ(look(), hidden) << "hidden twice, shown once";
    EXPECT_TRUE(ShowCaret(edit));
    EXPECT_EQ(look(), shown);
    EXPECT_FALSE(ShowCaret(edit)) << "not hidden";

    // The count goes with the focus; a field without it has no caret to hide.
    EXPECT_TRUE(HideCaret(edit));
    // Moving the focus away drops the count, so the next HideCaret fails, and focusing the field
    // again draws the caret with no ShowCaret.
    other->SetFocus();
    EXPECT_FALSE(HideCaret(edit));
    edit->SetFocus();
    EXPECT_EQ(look(), shown);
    // The form has no caret of its own, so hiding on it fails.
    EXPECT_FALSE(HideCaret(form));

    // Hidden, the field edits as before.
    EXPECT_TRUE(HideCaret(edit));
    ui.Simulator().TypeText("x");
    // The caret was at 1, so the "x" typed while the caret is hidden lands between "a" and "bc".
    EXPECT_EQ(edit->GetText(), "axbc");
    QApplication::setCursorFlashTime(flashMs);
}

TEST_F(EditMessageTest, AChangeByCodeIsReportedOnceAndCanBeKeptFromChange)
{
    auto* edit = AddEdit<TBlockingEdit>();
    Focus(edit);

    edit->SetText("abc");
    // Setting the same text a second time reports nothing.
    edit->SetText("abc");
    EXPECT_THAT(log.Entries(), ElementsAre("change to abc")) << "once, with the new text in place";

    log.Clear();
    edit->Block = true;
    // While blocked, neither the code's change nor the typing reaches OnChange. SetText leaves the
    // caret at 0, so "x" lands in front.
    edit->SetText("kept");
    ui.Simulator().TypeText("x");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(edit->GetText(), "xkept");
    EXPECT_TRUE(edit->GetModified()) << "the user's edit still counts";

    edit->Block = false;
    // A change made by code clears Modified, even after the user's edit.
    edit->SetText("new");
    EXPECT_THAT(log.Entries(), ElementsAre("change to new"));
    EXPECT_FALSE(edit->GetModified());
}

TEST_F(EditMessageTest, APostedKeyDownTypesAsTheKeyWould)
{
    struct Case {
        const char* name;
        unsigned key;
        TShiftState held;
        // This becomes the LPARAM of the posted WM_KEYDOWN; only the keypad case sets a bit,
        // KF_KEYPAD.
        std::uint32_t keyData;
        std::string text;
        int caret;
        // The character message that came, with the keypad bit of its key data.
        std::vector<std::string> chars;
    };
    const Case cases[] = {
        {"letter", 'A', {}, 0, "abca", 4, {"97"}},
        {"shifted letter", 'A', {ssShift}, 0, "abcA", 4, {"65"}},
        {"shifted digit", '1', {ssShift}, 0, "abc!", 4, {"33"}},
        {"keypad decimal", VK_DECIMAL, {}, KF_KEYPAD, "abc.", 4, {"46 keypad"}},
        {"backspace", VK_BACK, {}, 0, "ab", 2, {"8"}},
        {"arrow: the key-down alone", VK_LEFT, {}, 0, "abc", 2, {}},
        {"swallowed by OnKeyDown", 'Q', {}, 0, "abc", 3, {}},
    };
    TEdit* edit = AddEdit();
    // Setting Key to 0 swallows Q before any character message is made from it.
    edit->OnKeyDown = [](TObject*, unsigned& Key, TShiftState) {
        if (Key == 'Q')
            Key = 0;
    };
    std::vector<std::string> chars;
    const TControl::TWndMethod previous = edit->GetWindowProc();
    // Each WM_CHAR is logged with its code, and with " keypad" when its key data carries
    // KF_KEYPAD.
    edit->SetWindowProc([&, previous](TMessage& Message) {
        if (Message.Msg == WM_CHAR)
            chars.push_back(std::to_string(Message.WParam) + (Message.LParam & KF_KEYPAD ? " keypad" : ""));
        previous(Message);
    });
    Focus(edit);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetText("abc");
        edit->SetSelStart(3);
        chars.clear();
        // PostMessage carries only the key, so Shift is held through the simulator to make the
        // translation see it.
        if (c.held.Contains(ssShift))
            ui.Simulator().KeyDown(VK_SHIFT, {ssShift});
        // The key-down goes through the queue, and the pump translates it into a character just as
        // a real key would be.
        PostMessage(edit, WM_KEYDOWN, c.key, static_cast<LPARAM>(c.keyData));
        ui.Queue().Pump();
        if (c.held.Contains(ssShift))
            ui.Simulator().KeyUp(VK_SHIFT);
        EXPECT_EQ(edit->GetText(), c.text);
        EXPECT_EQ(edit->GetSelStart(), c.caret);
        EXPECT_EQ(chars, c.chars);
    }

    // A key the form takes (Tab to the next control) types nothing.
    TEdit* next = AddEdit(Bounds(10, 40, 200, 21));
    chars.clear();
    PostMessage(edit, WM_KEYDOWN, VK_TAB);
    ui.Queue().Pump();
    EXPECT_TRUE(next->Focused());
    EXPECT_TRUE(chars.empty());
    EXPECT_EQ(next->GetText(), "");
    edit->SetWindowProc(previous);
}

}  // namespace
