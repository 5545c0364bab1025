// Edit fields: limits, selections and clipboard in code points, masks, labelled edits, memos.

#include "StandardFixture.h"

#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TButton.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/controls/standard/TLabel.h"
#include "platform/controls/standard/TLabeledEdit.h"
#include "platform/controls/standard/TMaskEdit.h"
#include "platform/controls/standard/TMemo.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TStrings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

class EditTest : public StandardFixture {
protected:
    TEdit* AddEdit()
    {
        auto* edit = AddControl<TEdit>(*form, Bounds(10, 10, 120, 21));
        // Every OnChange logs the plain entry "change", so tests count changes.
        edit->OnChange = log.Notify("change");
        return edit;
    }
    void Focus(TWinControl* control)
    {
        form->Show();
        control->SetFocus();
        log.Clear();
    }
};

TEST_F(EditTest, MaxLengthRefusesWhatTheUserTypesOrPastesBeyondIt)
{
    TEdit* edit = AddEdit();
    edit->SetMaxLength(6);
    Focus(edit);

    // Only six characters fit; each one taken fires a change, and the refused seventh fires none.
    ui.Simulator().TypeText("abcdefg");
    EXPECT_EQ(edit->GetText(), "abcdef");
    EXPECT_EQ(log.Entries().size(), 6u) << "one change per character taken";

    // Characters, not bytes: six accented letters fill the field too.
    edit->Clear();
    // Each accented letter takes two bytes in UTF-8, so twelve bytes fill the six places.
    ui.Simulator().TypeText("éàüøçñx");
    EXPECT_EQ(edit->GetText(), "éàüøçñ");

    // A selection makes room; a paste is cut to the room there is.
    edit->SetSelStart(2);
    edit->SetSelLength(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("1234"));
    ui.Simulator().KeyPress('V', {ssCtrl});
    // Selecting 2 of the 6 characters leaves room for 2, so only "12" of "1234" replaces "üø".
    EXPECT_EQ(edit->GetText(), "éà12çñ");

    // Code may set a longer text.
    edit->SetText("0123456789");
    // MaxLength limits only what the user types or pastes.
    EXPECT_EQ(edit->GetText(), "0123456789");
}

TEST_F(EditTest, WithoutMaxLengthALongTextIsKeptWhole)
{
    TEdit* edit = AddEdit();
    Focus(edit);
    // 40000 characters is more than QLineEdit's default maximum length of 32767, yet the text must
    // come back whole and still take typing.
    const std::string longText(40000, 'x');
    edit->SetText(longText);
    EXPECT_EQ(edit->GetText().size(), longText.size());
    edit->SetSelStart(static_cast<int>(longText.size()));
    ui.Simulator().TypeText("y");
    EXPECT_EQ(edit->GetText(), longText + "y");
}

TEST_F(EditTest, SelectionCountsCodePoints)
{
    TEdit* edit = AddEdit();
    // The € takes three bytes and the emoji four, but each counts as one position, so the text is
    // 6 code points long.
    edit->SetText("a€😀bc");
    Focus(edit);

    edit->SetSelStart(1);
    edit->SetSelLength(2);
    EXPECT_EQ(edit->GetSelStart(), 1);
    EXPECT_EQ(edit->GetSelLength(), 2);
    EXPECT_EQ(edit->GetSelText(), "€😀");

    edit->SetSelText("xyz");
    EXPECT_EQ(edit->GetText(), "axyzbc");
    // Two code points are replaced by three, and the caret ends after the insert: 1 + 3 = 4.
    EXPECT_EQ(edit->GetSelStart(), 4);
    EXPECT_TRUE(edit->GetModified());

    // Out of range: clipped to the text.
    edit->SetSelStart(99);
    // 99 is clipped to the length, 6.
    EXPECT_EQ(edit->GetSelStart(), 6);
    edit->SetSelStart(-3);
    edit->SetSelLength(99);
    // A start of -3 is clipped to 0, and a length of 99 to the 6 there are.
    EXPECT_EQ(edit->GetSelLength(), 6);
}

TEST_F(EditTest, TheSelectionLivesOnWhenTheWindowIsMadeLater)
{
    // The field has no parent yet and so no window, so the selection is held by the control until
    // HandleNeeded makes one.
    auto* edit = new TEdit(form);
    edit->SetText("héllo");
    edit->SetSelStart(1);
    edit->SetSelLength(3);
    EXPECT_EQ(edit->GetSelText(), "éll");
    edit->SetParent(form);
    edit->HandleNeeded();
    EXPECT_EQ(edit->GetSelText(), "éll");
}

TEST_F(EditTest, ClipboardCommandsKeysAndReadOnly)
{
    TEdit* edit = AddEdit();
    edit->SetText("hello world");
    Focus(edit);
    QClipboard* clipboard = QGuiApplication::clipboard();

    edit->SetSelStart(0);
    edit->SetSelLength(5);
    edit->CutToClipboard();
    EXPECT_EQ(clipboard->text(), "hello");
    EXPECT_EQ(edit->GetText(), " world");

    edit->SetSelStart(6);
    edit->PasteFromClipboard();
    // The paste goes in at the caret at 6, the end, and Undo takes back the whole paste.
    EXPECT_EQ(edit->GetText(), " worldhello");
    edit->Undo();
    EXPECT_EQ(edit->GetText(), " world");

    edit->SelectAll();
    // Ctrl+Insert copies, Shift+Delete cuts and Shift+Insert pastes, besides the Ctrl letter keys.
    ui.Simulator().KeyPress(VK_INSERT, {ssCtrl});
    EXPECT_EQ(clipboard->text(), " world");
    ui.Simulator().KeyPress(VK_DELETE, {ssShift});
    EXPECT_EQ(edit->GetText(), "");
    ui.Simulator().KeyPress(VK_INSERT, {ssShift});
    EXPECT_EQ(edit->GetText(), " world");

    // Read only: nothing changes it, copying still works.
    edit->SetReadOnly(true);
    // The log is cleared after SetReadOnly, so it catches any change from the cut, paste, clear,
    // typing and backspace that follow.
    log.Clear();
    edit->SelectAll();
    edit->CutToClipboard();
    clipboard->setText(QStringLiteral("other"));
    edit->PasteFromClipboard();
    edit->ClearSelection();
    ui.Simulator().TypeText("typed");
    ui.Simulator().KeyPress(VK_BACK);
    EXPECT_EQ(edit->GetText(), " world");
    EXPECT_TRUE(log.Entries().empty());
    edit->CopyToClipboard();
    EXPECT_EQ(clipboard->text(), " world");

    // A password is never copied out.
    edit->SetReadOnly(false);
    // With a password character set, neither a copy nor a cut replaces "kept" on the clipboard,
    // and the cut leaves the text as well.
    edit->SetPasswordChar(U'*');
    clipboard->setText(QStringLiteral("kept"));
    edit->SelectAll();
    edit->CopyToClipboard();
    edit->CutToClipboard();
    EXPECT_EQ(clipboard->text(), "kept");
    EXPECT_EQ(edit->GetText(), " world");
}

TEST_F(EditTest, ChangesByCodeAndByTheUserRunOnChangeAndOnlyTheUserSetsModified)
{
    TEdit* edit = AddEdit();
    Focus(edit);

    edit->SetText("abc");
    edit->SetText("abc");
    // The second SetText with the same text fires nothing, and changes made by code leave Modified
    // false.
    EXPECT_THAT(log.Entries(), ElementsAre("change"));
    EXPECT_FALSE(edit->GetModified());

    ui.Simulator().TypeText("d");
    EXPECT_TRUE(edit->GetModified());
    // Setting the text by code clears the Modified that typing set.
    edit->SetText("new");
    EXPECT_FALSE(edit->GetModified());
}

TEST_F(EditTest, AnOnChangeThatFreesTheFieldWhileCodeInsertsTextEndsTheInsertCleanly)
{
    // Qt reports the text change in the middle of its own insert, and goes on with its widget
    // after the handler returned.
    for (const bool memo : {false, true}) {
        SCOPED_TRACE(memo ? "memo" : "edit");
        // TMemo and TEdit are both driven through their TCustomEdit base.
        TCustomEdit* edit = memo ? static_cast<TCustomEdit*>(AddControl<TMemo>(*form, Bounds(10, 10, 200, 100)))
                                 : AddControl<TEdit>(*form, Bounds(10, 10, 120, 21));
        Focus(edit);
        // The handler frees the very field that SetSelText is still running on.
        edit->OnChange = [&](TObject*) {
            log.Add("freed");
            delete edit;
        };
        edit->SetSelText("x");
        EXPECT_THAT(log.Entries(), ElementsAre("freed"));
        // Qt puts off deleting a widget that is still busy, so posted DeferredDelete events are
        // sent to finish the deletion before the form is counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deleting the field took it off the form, so each pass starts from an empty form.
        EXPECT_EQ(form->ControlCount(), 0);
    }
}

TEST_F(EditTest, CharCaseConvertsTypedPastedAndPresentText)
{
    TEdit* edit = AddEdit();
    edit->SetText("Mixed");
    edit->SetCharCase(ecUpperCase);
    // Setting CharCase converts the text that is already there.
    EXPECT_EQ(edit->GetText(), "MIXED");
    Focus(edit);
    edit->SelectAll();
    ui.Simulator().TypeText("ab");
    QGuiApplication::clipboard()->setText(QStringLiteral("çd"));
    edit->PasteFromClipboard();
    // "ab" replaces the selected "MIXED", and the pasted "çd" is uppercased as well, ç included.
    EXPECT_EQ(edit->GetText(), "ABÇD");
}

TEST_F(EditTest, GettingTheFocusFromTheKeyboardSelectsAllWithAutoSelect)
{
    auto* first = AddControl<TEdit>(*form, Bounds(10, 10, 80, 21));
    TEdit* edit = AddEdit();
    edit->SetText("selected");
    form->Show();
    first->SetFocus();
    ui.Simulator().KeyPress(VK_TAB);
    ASSERT_TRUE(edit->Focused());
    // AutoSelect selected all 8 characters of "selected" when Tab brought the focus.
    EXPECT_EQ(edit->GetSelLength(), 8);

    edit->SetAutoSelect(false);
    edit->SetSelStart(0);
    // The form holds only first and this field, so two Tabs lead back here; with AutoSelect off
    // the empty selection at 0 stays.
    ui.Simulator().KeyPress(VK_TAB);
    ui.Simulator().KeyPress(VK_TAB);
    ASSERT_TRUE(edit->Focused());
    EXPECT_EQ(edit->GetSelLength(), 0);
}

// The masked edit as the user types into it: one table of masks and keys.
TEST_F(EditTest, AMaskTakesOnlyWhatItAllows)
{
    // The separators are fixed, so the '/' and ':' literals in the masks read the same on every
    // locale.
    FormatSettings().DateSeparator = '/';
    FormatSettings().TimeSeparator = ':';
    struct Case {
        const char* mask;
        const char* typed;
        const char* editText;
        const char* text;
        int beeps;
    };
    // A mask reads as mask;flag;blank. With flag 1 Text keeps the literals, and unfilled places
    // read as spaces ("12_" gives "12 "). With flag 0 Text drops the literals and the blanks. Each
    // refused key beeps once: typing "1a2b3" into "000" refuses a and b, so 2 beeps. A typed
    // literal, such as "(" or ":", moves the caret past the same literal.
    const Case cases[] = {
        {"000;1;_", "12", "12_", "12 ", 0},
        {"000;1;_", "1a2b3", "123", "123", 2},
        {"(999)000-0000;1;_", "5551234567", "(555)123-4567", "(555)123-4567", 0},
        {"(999)000-0000;0;_", "5551234567", "(555)123-4567", "5551234567", 0},
        {"(999)000-0000;0;_", "(555)123", "(555)123-____", "555123", 0},
        {">LL-00;0;_", "ab12", "AB-12", "AB12", 0},
        {">LL-00;0;_", "a1", "A_-__", "A", 1},
        {"<LLL;1;*", "XyZ", "xyz", "xyz", 0},
        {">LL;1;A", "ab", "BA", "B ", 1},  // "a" would become the blank and read as empty
        {"##.##;1; ", "-1.5", "-1.5 ", "-1.5 ", 0},
        {"AAA;0;_", "a1!", "a1_", "a1", 1},
        {"\\L00;1;_", "12", "L12", "L12", 0},
        {"CCC;1;_", "a b", "a b", "a b", 0},
        {"00/00/0000;1;_", "01022024", "01/02/2024", "01/02/2024", 0},
        {"!99:99;0;_", "12:3", "12:3_", "123", 0},
        {"llll;0;_", "ab", "ab__", "ab", 0},
        {"LLL;0;_", "éßÅ", "éßÅ", "éßÅ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " <- " + c.typed);
        auto* edit = AddControl<TMaskEdit>(*form, Bounds(10, 40, 120, 21));
        edit->SetEditMask(c.mask);
        Focus(edit);
        edit->SetSelStart(0);
        // Beeps are counted as the sounds the test beeper recorded during this case's typing.
        const auto beepsBefore = ui.Base().Beeper().SoundTypes().size();
        ui.Simulator().TypeText(c.typed);
        EXPECT_EQ(edit->GetEditText(), c.editText);
        EXPECT_EQ(edit->GetText(), c.text);
        EXPECT_EQ(static_cast<int>(ui.Base().Beeper().SoundTypes().size() - beepsBefore), c.beeps);
        // Each case gets a fresh mask edit at the same bounds, freed once it has been checked.
        delete edit;
    }
}

TEST_F(EditTest, MaskedTextSetByCodeAndTheMaskKeysEditing)
{
    struct Case {
        const char* mask;
        const char* text;
        const char* editText;
    };
    // With flag 0, text from code fills the mask's places in order. With flag 1, text with or
    // without the literals is taken. "!999" takes "12" right-aligned as "_12". An x where "000"
    // wants a digit becomes a blank.
    const Case cases[] = {
        {"(999)000-0000;0;_", "5551234567", "(555)123-4567"},
        {"(999)000-0000;1;_", "(555)123-4567", "(555)123-4567"},
        {"(999)000-0000;1;_", "5551234567", "(555)123-4567"},
        {"!999;0;_", "12", "_12"},
        {"000;0;_", "1x3", "1_3"},
        {"000;0;_", "", "___"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " = " + c.text);
        // Without a parent or window the mask is still applied, so these cases need no form.
        TMaskEdit edit(nullptr);
        edit.SetEditMask(c.mask);
        edit.SetText(c.text);
        EXPECT_EQ(edit.GetEditText(), c.editText);
    }

    // A new mask shows the present text through it.
    auto* edit = AddControl<TMaskEdit>(*form, Bounds(10, 40, 120, 21));
    edit->SetText("4567");
    edit->SetEditMask("00-00;0;_");
    // Text set before a mask is laid into the mask's places: "4567" reads "45-67".
    EXPECT_EQ(edit->GetEditText(), "45-67");

    // Backspace and Delete empty positions, literals stay; a paste fills from the caret.
    Focus(edit);
    // Position 5 is after the last digit, so Backspace blanks the 7; Delete at 0 then blanks the
    // 4, and the "-" literal stays.
    edit->SetSelStart(5);
    ui.Simulator().KeyPress(VK_BACK);
    EXPECT_EQ(edit->GetEditText(), "45-6_");
    edit->SetSelStart(0);
    ui.Simulator().KeyPress(VK_DELETE);
    EXPECT_EQ(edit->GetEditText(), "_5-6_");
    QGuiApplication::clipboard()->setText(QStringLiteral("9x87"));
    edit->SetSelStart(0);
    edit->PasteFromClipboard();
    // Pasted from 0: "9" fills place 0, "x" is refused, "8" fills place 1, the "-" is stepped over
    // and "7" fills place 3.
    EXPECT_EQ(edit->GetEditText(), "98-7_");
    edit->Undo();
    // Undo takes back the whole paste as one step.
    EXPECT_EQ(edit->GetEditText(), "_5-6_");
}

TEST_F(EditTest, LeavingAnIncompleteMaskedFieldRaisesAndKeepsTheFocus)
{
    auto* edit = AddControl<TMaskEdit>(*form, Bounds(10, 40, 120, 21));
    edit->SetEditMask("00-00;1;_");
    auto* other = AddControl<TEdit>(*form, Bounds(10, 70, 120, 21));
    Focus(edit);
    edit->SetSelStart(0);

    // Untouched: leaving is fine.
    other->SetFocus();
    EXPECT_TRUE(ui.ErrorBoxes().empty());

    edit->SetFocus();
    edit->SetSelStart(0);
    ui.Simulator().TypeText("12");
    ui.Simulator().KeyPress(VK_TAB);
    // "12" fills "12-__" only in part, so Tab shows the error box and the focus stays.
    EXPECT_THAT(ui.ErrorBoxes(), ElementsAre("Invalid input value."));
    EXPECT_TRUE(edit->Focused());
    // Position 3 is the first blank after "12-".
    EXPECT_EQ(edit->GetSelStart(), 3) << "at the first empty position";

    ui.Simulator().TypeText("34");
    ui.Simulator().KeyPress(VK_TAB);
    EXPECT_TRUE(other->Focused());
    EXPECT_EQ(ui.ErrorBoxes().size(), 1u);
    // With flag 1, the kept text holds the "-" literal.
    EXPECT_EQ(edit->GetText(), "12-34");

    // Called directly, the check raises to the caller.
    edit->SetFocus();
    edit->SetSelStart(0);
    ui.Simulator().KeyPress(VK_DELETE);
    // Delete blanked the first place, so the direct check throws EDBEditError instead of showing a
    // box.
    EXPECT_THROW(edit->ValidateEdit(), EDBEditError);
}

TEST_F(EditTest, EscapeBringsBackTheMaskedTextOfTheFocusEntryAndOtherwiseReachesTheForm)
{
    auto* edit = AddControl<TMaskEdit>(*form, Bounds(10, 40, 120, 21));
    edit->SetEditMask("000;1;_");
    edit->SetText("123");
    auto* cancel = AddControl<TButton>(*form, Bounds(10, 70, 75, 25));
    // A Cancel button would click on Escape if the key reached the form.
    cancel->SetCancel(true);
    cancel->OnClick = log.Notify("cancel");
    Focus(edit);
    edit->SetSelStart(0);
    ui.Simulator().TypeText("9");
    // The first Escape brings back the text the field had when it got the focus and clears
    // Modified, and the form never sees the key. The second has nothing to bring back, so it
    // reaches the Cancel button.
    ui.Simulator().KeyPress(VK_ESCAPE);
    EXPECT_EQ(edit->GetText(), "123");
    EXPECT_FALSE(edit->GetModified());
    EXPECT_EQ(Count("cancel"), 0);
    ui.Simulator().KeyPress(VK_ESCAPE);
    EXPECT_EQ(Count("cancel"), 1);
}

TEST_F(EditTest, ALabeledEditKeepsItsLabelBesideItAndFocusesThroughIt)
{
    struct Case {
        TLabelPosition position;
        int labelLeft;
        int labelTop;
    };
    auto* edit = AddControl<TLabeledEdit>(*form, Bounds(100, 50, 120, 21));
    TLabel& label = edit->EditLabel();
    label.SetCaption("&Latitude");
    const int w = label.GetWidth();
    const int h = label.GetHeight();
    // The label sits 3 pixels from the edit at 100,50 of size 120 by 21. Above and below it is
    // aligned left with the edit. Left and right it is centred vertically, at top 50 + (21 - h) /
    // 2.
    const Case cases[] = {
        {lpAbove, 100, 50 - h - 3},
        {lpBelow, 100, 50 + 21 + 3},
        {lpLeft, 100 - w - 3, 50 + (21 - h) / 2},
        {lpRight, 100 + 120 + 3, 50 + (21 - h) / 2},
    };
    for (const Case& c : cases) {
        edit->SetLabelPosition(c.position);
        EXPECT_EQ(label.GetLeft(), c.labelLeft) << c.position;
        EXPECT_EQ(label.GetTop(), c.labelTop) << c.position;
    }
    // The label is placed on the edit's parent, not inside the edit.
    EXPECT_EQ(label.GetParent(), form);

    edit->SetLabelPosition(lpAbove);
    edit->SetLeft(30);
    // Moving the edit moves its label along, and hiding the edit hides the label.
    EXPECT_EQ(label.GetLeft(), 30);
    edit->SetVisible(false);
    EXPECT_FALSE(label.GetVisible());
    edit->SetVisible(true);

    auto* other = AddControl<TEdit>(*form, Bounds(10, 120, 80, 21));
    form->Show();
    other->SetFocus();
    // The "&" in the caption makes Alt+L focus the edit through its label.
    ui.Simulator().KeyPress('L', {ssAlt});
    EXPECT_TRUE(edit->Focused());

    // The label goes with the edit.
    delete edit;
    // Deleting the edit deleted its label too, so no TLabel is left on the form.
    for (int i = 0; i < form->ControlCount(); ++i)
        EXPECT_EQ(dynamic_cast<TLabel*>(form->Controls(i)), nullptr);
}

// Children drawn over a field's edges (buttons, units) need the text kept out on every side,
// also after the field grows.
TEST_F(EditTest, TheFormattingRectangleKeepsTheTextInsideOnAllFourSides)
{
    TEdit* edit = AddControl<TEdit>(*form, Bounds(10, 10, 120, 30));
    edit->SetBorderStyle(bsNone);
    form->Show();
    // The field's window is a QLineEdit, and the rectangle shows as its text margins.
    auto* line = static_cast<QLineEdit*>(edit->Handle());
    const auto insets = [&] {
        const QMargins m = line->textMargins();
        return std::vector<int>{m.left(), m.top(), m.right(), m.bottom()};
    };

    TRect rect = Rect(3, 2, 100, 31);
    SendMessage(edit, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&rect));
    // The rectangle (3, 2)-(100, 31) in a 120 by 30 client gives left 3, top 2 and right 120 - 100
    // = 20. The bottom 31 lies past 30, so the bottom inset is 0.
    EXPECT_THAT(insets(), ElementsAre(3, 2, 20, 0)) << "a bottom beyond the client area keeps none";
    TRect read{};
    SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&read));
    EXPECT_EQ(read, rect);

    edit->SetWidth(150);
    // The right edge stays at 100, so a width of 150 gives a right inset of 50.
    EXPECT_THAT(insets(), ElementsAre(3, 2, 50, 0)) << "the rectangle stays where it was";
    edit->SetMargins(5, 6);
    EXPECT_THAT(insets(), ElementsAre(3, 2, 50, 0)) << "the rectangle holds over the margins";

    // Made again with the window, and given up for the margins on a null rectangle.
    edit->SetBorderStyle(bsSingle);
    // Changing the border style makes the window again, so the QLineEdit is fetched anew; the
    // rectangle is applied to it again.
    line = static_cast<QLineEdit*>(edit->Handle());
    EXPECT_EQ(insets()[0], 3);
    SendMessage(edit, EM_SETRECTNP, 0, 0);
    // A null rectangle gives the insets back to the margins 5 and 6, with no top or bottom.
    EXPECT_THAT(insets(), ElementsAre(5, 0, 6, 0));
    SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&read));
    EXPECT_EQ(read.Left, edit->GetClientRect().Left + 5);
}

TEST_F(EditTest, MemoLinesFollowTheTextBothWays)
{
    auto* memo = AddControl<TMemo>(*form, Bounds(10, 10, 200, 100));
    memo->OnChange = log.Notify("change");
    TStrings& lines = memo->Lines();
    EXPECT_EQ(lines.Count(), 0);

    lines.Add("first");
    lines.Add("second");
    lines.Insert(1, "middle");
    EXPECT_EQ(memo->GetText(), "first\r\nmiddle\r\nsecond");
    // Each Add and Insert is one change, and the lines are joined with CRLF.
    EXPECT_EQ(log.Entries().size(), 3u);

    lines.Delete(0);
    lines.SetStrings(1, "last");
    EXPECT_EQ(memo->GetText(), "middle\r\nlast");

    memo->SetText("a\nb\r\nc\r\n");
    // A bare LF and a CRLF both break a line, so "a", "b" and "c" make 3 lines.
    EXPECT_EQ(lines.Count(), 3) << "a final line break starts no line";
    EXPECT_EQ(lines.GetStrings(2), "c");

    // Many lines at once are one change.
    log.Clear();
    lines.SetText("1\r\n2\r\n3\r\n4");
    EXPECT_EQ(lines.Count(), 4);
    EXPECT_EQ(log.Entries().size(), 1u);
    // With 4 lines, index 4 is out of range and throws EStringListError.
    EXPECT_THROW(lines.GetStrings(4), EStringListError);

    // The same with a window, and the user's typing shows in the lines.
    form->Show();
    memo->SetFocus();
    memo->SetSelStart(static_cast<int>(memo->GetText().size()));
    ui.Simulator().TypeText("5");
    ui.Simulator().KeyPress(VK_RETURN);
    ui.Simulator().TypeText("6");
    EXPECT_EQ(lines.Count(), 5);
    // "5" is added to the end of the last line "4", Enter starts a line, and "6" goes on it.
    EXPECT_EQ(lines.GetStrings(3), "45");
    EXPECT_EQ(lines.GetStrings(4), "6");
    EXPECT_TRUE(memo->GetModified());
}

TEST_F(EditTest, AMemoTakesEnterAndLimitsItsLength)
{
    auto* memo = AddControl<TMemo>(*form, Bounds(10, 10, 200, 100));
    auto* ok = AddControl<TButton>(*form, Bounds(10, 120, 75, 25));
    ok->SetDefault(true);
    ok->OnClick = log.Notify("ok");
    memo->SetMaxLength(5);
    Focus(memo);
    ui.Simulator().TypeText("ab");
    ui.Simulator().KeyPress(VK_RETURN);
    ui.Simulator().TypeText("cdef");
    EXPECT_EQ(Count("ok"), 0);
    EXPECT_EQ(memo->Lines().Count(), 2);
    // Counted toward the limit of 5, the line break is one character: a, b, break, c, d, so "ef"
    // is refused.
    EXPECT_EQ(memo->GetText(), "ab\r\ncd");

    // Without WantReturns, Enter goes to the form and clicks the default button.
    memo->SetWantReturns(false);
    ui.Simulator().KeyPress(VK_RETURN);
    EXPECT_EQ(Count("ok"), 1);
}

}  // namespace
