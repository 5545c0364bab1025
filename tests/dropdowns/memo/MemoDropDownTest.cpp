// The memo drop-down: MemoText in and out of the popup, what the edit shows of it, the keys the
// open memo keeps, AutoDrop, the memo's settings and context menu, and its look.

#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/memo/TVezMemoDropDown.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/forms/TMenuItem.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/controls/standard/TButton.h"
#include "platform/controls/standard/TMemo.h"
#include "platform/core/TStringList.h"
#include "platform/core/Utf8.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace plat;
using namespace plat::testing;
using namespace skelda::dropdowns;
using ::testing::ElementsAre;

namespace {

// Measures 7 pixels per character unless told otherwise (without a measure, as the edit's font
// does), so that what the edit shows can be stated to the character.
class TFixedWidthMemoDropDown : public TVezMemoDropDown {
public:
    using TVezMemoDropDown::TVezMemoDropDown;
    using TVezMemoDropDown::GetEditRect;

    // Replaceable width function behind TextWidthPx. Utf8Length counts characters, so "ä" costs 7
    // like "a" and "abc" costs 21. When set to nullptr, the base measure of the edit's font is
    // used instead.
    std::function<int(const std::string&)> Measure = [](const std::string& Text) { return 7 * Utf8Length(Text); };

protected:
    // Every width the drop-down asks for passes through here, so a test can swap Measure between
    // cases and the fitting follows at once.
    int TextWidthPx(const std::string& Text) override
    {
        return Measure ? Measure(Text) : TVezMemoDropDown::TextWidthPx(Text);
    }
};

// Each test starts from a shown 500x400 form. It holds the drop-down at (20,20), 200 wide and 21
// high, and a button at (20,300), well below any popup, that clicks outside land on.
class MemoDropDownTest : public ::testing::Test {
protected:
    MemoDropDownTest()
    {
        form->SetBounds(100, 100, 500, 400);
        // Both controls are owned by the form, and the form by Application, so no test frees them.
        dropDown = CreateDropDown<TFixedWidthMemoDropDown>(form);
        dropDown->SetParent(form);
        dropDown->SetBounds(20, 20, 200, 21);
        other = new TButton(form);
        other->SetParent(form);
        other->SetBounds(20, 300, 80, 25);
        // The form is shown before SetFocus, so each test begins with the drop-down focused on a
        // visible form.
        form->Show();
        dropDown->SetFocus();
    }

    // Both dereference what the drop-down returns, so a test uses them only where the popup form
    // and the memo exist.
    TDropDownForm& Popup() const { return *dropDown->GetDropDownForm(); }
    TMemo& Memo() const { return *dropDown->GetMemo(); }
    // An empty vector hands SetMemoText an empty list, the "no lines" case that shows "".
    void SetLines(const std::vector<std::string>& Lines)
    {
        TStringList lines;
        for (const std::string& line : Lines)
            lines.Add(line);
        dropDown->SetMemoText(lines);
    }
    // Joined with a line break after each line, as the tests expect: {"one","two"} reads
    // "one\r\ntwo\r\n".
    std::string MemoText() const { return dropDown->GetMemoText().GetText(); }
    void ClickDropButton() { ui.Simulator().Click(dropDown->GetButton()->SpeedButton(), {4, 4}); }
    void Type(const std::string& Text) { ui.Simulator().TypeText(Text); }
    void Press(unsigned Key, TShiftState Shift = {}) { ui.Simulator().KeyPress(Key, Shift); }

    UiTestEnvironment ui;
    EventLog log;
    TForm* form = new TForm(Application);
    TFixedWidthMemoDropDown* dropDown = nullptr;
    TButton* other = nullptr;
};

TEST_F(MemoDropDownTest, TheEditShowsTheFirstLineAndDotsWhenThereIsMore)
{
    // 7 pixels a character: 14 characters (98 pixels) are narrower than a 100-pixel edit.
    const int widthPx = dropDown->GetEditRect().Width();
    // Widens or narrows the whole control by the difference, so the edit rect itself comes to
    // exactly 100. For example, an edit rect of 179 inside a width of 200 gives a new width of
    // 121.
    dropDown->SetWidth(dropDown->GetWidth() + 100 - widthPx);
    ASSERT_EQ(dropDown->GetEditRect().Width(), 100);
    const std::string fourteen = "abcdefghijklmn";
    // At 7 pixels a character, 11 characters plus "..." make 98 pixels and fit, while 12 plus dots
    // make 105 and do not. A first line that fits is kept whole even when its dots go past the
    // edit: 14 characters plus dots are 119 pixels.
    const struct {
        const char* Name;
        std::vector<std::string> Lines;
        const char* Shown;
    } Cases[] = {
        {"no lines", {}, ""},
        {"one short line", {"first"}, "first"},
        {"two short lines", {"first", "second"}, "first..."},
        {"an empty first line", {"", "second"}, "..."},
        {"dots making a short line wider than the edit", {fourteen, "x"}, "abcdefghijklmn..."},
        {"a line as wide as the edit", {fourteen + "o" /* 105 */}, "abcdefghijk..."},
        {"a long line", {"abcdefghijklmnopqrstuvwxyz", "x"}, "abcdefghijk..."},
        {"characters, not bytes", {"äöüäöüäöüäöüäöüäöü"}, "äöüäöüäöüäö..."},
    };
    // Each case also checks that shortening touches only the shown text, never the lines of
    // MemoText.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        SetLines(C.Lines);
        EXPECT_EQ(dropDown->GetText(), C.Shown);
        EXPECT_EQ(dropDown->GetMemoText().Count(), static_cast<int>(C.Lines.size())) << "MemoText stays whole";
    }

    // Narrow letters and wide ones: the longest start that fits, whatever the widths.
    dropDown->Measure = [](const std::string& Text) {
        // 'W' costs 20, '.' costs 2 and any other byte 3. The start "iiiiiWWWiiiii" costs 90
        // before its dots, and the next character, a W, would add 20.
        int widthPx = 0;
        for (const char ch : Text)
            widthPx += ch == 'W' ? 20 : ch == '.' ? 2 : 3;
        return widthPx;
    };
    SetLines({"iiiiiWWWiiiiiWWWiiiii"});
    EXPECT_EQ(dropDown->GetText(), "iiiiiWWWiiiii...") << "94 pixels; one W more would be 114";
    // At 40 a character, "..." alone is 120 pixels, past the 100-pixel edit, so no shortened form
    // is possible.
    dropDown->Measure = [](const std::string& Text) { return 40 * Utf8Length(Text); };
    SetLines({"abcdef"});
    EXPECT_EQ(dropDown->GetText(), "abcdef") << "not even the dots fit: the line stays whole";
}

TEST_F(MemoDropDownTest, TheEditFitsTheFirstLineAnewWhenItsWidthChangesButNotWhatWasTyped)
{
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
    // The longest start that, with the dots, is narrower than the edit.
    const auto fitted = [&](TFixedWidthMemoDropDown& DropDown) {
        // The -1 keeps the result strictly narrower. An edit of 100 gives 99/7 - 3 = 11
        // characters, 98 pixels with dots. An edit of 98 gives 97/7 - 3 = 10 characters, where 11
        // would fill it exactly.
        return alphabet.substr(0, static_cast<std::size_t>((DropDown.GetEditRect().Width() - 1) / 7 - 3)) + "...";
    };
    SetLines({alphabet});
    dropDown->SetWidth(120);
    EXPECT_EQ(dropDown->GetText(), fitted(*dropDown));
    // Once the user types, the edit holds that text, and a later width change does not shorten it.
    dropDown->SelectAll();
    Type("typed text that is wider");
    dropDown->SetWidth(100);
    EXPECT_EQ(dropDown->GetText(), "typed text that is wider");

    // This drop-down gets two lines of MemoText before it has a parent or bounds. The check after
    // Show needs the fitting to be done against the final edit width.
    auto* hidden = new TForm(Application);
    auto* early = CreateDropDown<TFixedWidthMemoDropDown>(hidden);
    TStringList lines;
    lines.Add(alphabet);
    lines.Add("second");
    early->SetMemoText(lines);
    early->SetParent(hidden);
    early->SetBounds(10, 10, 200, 21);
    hidden->Show();
    EXPECT_EQ(early->GetText(), fitted(*early)) << "written before the window existed";
}

TEST_F(MemoDropDownTest, TheDropButtonOpensTheMemoWithMemoTextAndAClickElsewhereKeepsTheEdits)
{
    SetLines({"one", "two"});
    // The log records each OnMemoChange, so an empty log after opening shows that filling the memo
    // fires none.
    dropDown->OnMemoChange = log.Notify("memo change");
    ClickDropButton();
    ASSERT_TRUE(dropDown->GetDroppedDown());
    EXPECT_EQ(Memo().GetText(), "one\r\ntwo");
    EXPECT_EQ(FocusManager::Focused(), &Memo());
    EXPECT_TRUE(log.Entries().empty()) << "filling the memo is no change of the user's";

    Memo().SelectAll();
    Type("new");
    Press(VK_RETURN);
    Type("lines");
    EXPECT_TRUE(dropDown->GetDroppedDown()) << "Enter stays in the memo";
    // The memo's text has no line break after its last line, while MemoText ends every line with
    // one.
    EXPECT_EQ(MemoText(), "one\r\ntwo\r\n") << "MemoText takes the memo's text only as the popup closes";
    EXPECT_FALSE(log.Entries().empty());

    ui.Clock().Advance(1000);
    ui.Simulator().Click(*other, {5, 5});
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(MemoText(), "new\r\nlines\r\n");
    // "new" is the first line and a second one follows, so the dots are added.
    EXPECT_EQ(dropDown->GetText(), "new...");
}

TEST_F(MemoDropDownTest, EscapeKeepsMemoTextAsAtOpeningAndShowsItsFirstLineAgain)
{
    SetLines({"one", "two"});
    // F4 opens the popup from the focused edit; Alt+Down below opens it a second time.
    Press(VK_F4);
    ASSERT_TRUE(dropDown->GetDroppedDown());
    Memo().SelectAll();
    Type("changed");
    Press(VK_ESCAPE);

    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(MemoText(), "one\r\ntwo\r\n");
    EXPECT_EQ(dropDown->GetText(), "one...");
    EXPECT_EQ(FocusManager::Focused(), dropDown);

    Press(VK_DOWN, TShiftState{ssAlt});
    ASSERT_TRUE(dropDown->GetDroppedDown());
    // This is the memo's own text, without the final line break that MemoText carries.
    EXPECT_EQ(Memo().GetText(), "one\r\ntwo") << "the memo opens with MemoText, not the cancelled text";
    // A text written into the edit while the popup is open is what the base's cancel puts back:
    // MemoText still keeps its value of the opening.
    dropDown->SetText("written while open");
    Press(VK_ESCAPE);
    EXPECT_EQ(MemoText(), "one\r\ntwo\r\n");
    EXPECT_EQ(dropDown->GetText(), "one...");
}

TEST_F(MemoDropDownTest, TheOpenMemoKeepsItsKeysButEscapeF4AndAltCombinations)
{
    const struct {
        const char* Name;
        unsigned Key;
        TShiftState Shift;
        bool StaysOpen;
        const char* MemoAfter;
    } Cases[] = {
        {"Enter", VK_RETURN, {}, true, "ab\r\n"},
        {"Tab", VK_TAB, {}, true, "ab"},
        {"Down", VK_DOWN, {}, true, "ab"},
        {"a letter", 'X', {}, true, "abX"},
        {"F4", VK_F4, {}, false, "ab"},
        {"Alt+Up", VK_UP, {ssAlt}, false, "ab"},
        {"Escape", VK_ESCAPE, {}, false, "ab"},
    };
    // Each case closes any popup, sets "ab" and reopens. The caret is put at 2, the end of "ab",
    // so Enter appends "\r\n" and a typed X lands last.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        dropDown->HideDropDown(false);
        SetLines({"ab"});
        dropDown->SetFocus();
        dropDown->ShowDropDown();
        ASSERT_TRUE(dropDown->GetDroppedDown());
        Memo().SetSelStart(2);
        // The letter goes through TypeText, as a character; every other case sends a key press.
        if (C.Key == 'X')
            Type("X");
        else
            Press(C.Key, C.Shift);
        EXPECT_EQ(dropDown->GetDroppedDown(), C.StaysOpen);
        EXPECT_EQ(Memo().GetText(), C.MemoAfter);
        EXPECT_EQ(dropDown->GetText(), "ab") << "nothing reaches the edit's text";
    }

    dropDown->HideDropDown(false);
    SetLines({"one", "two"});
    dropDown->ShowDropDown();
    Memo().SetSelStart(0);
    Press('A', TShiftState{ssCtrl});
    // "one", one line break, then "two": 3 + 1 + 3 = 7.
    EXPECT_EQ(Memo().GetSelLength(), 7) << "Ctrl+A selects the whole memo, the line break counting once";
    EXPECT_TRUE(dropDown->GetDroppedDown());
}

TEST_F(MemoDropDownTest, TypingInTheEditMakesMemoTextOneLineAsTyped)
{
    // SelectAll makes the typed text replace the shown "one...", not join it.
    SetLines({"one", "two"});
    dropDown->SelectAll();
    const std::string typed = "a typed line far wider than the edit is";
    Type(typed);
    EXPECT_EQ(dropDown->GetText(), typed) << "shown as typed, not shortened";
    ASSERT_EQ(dropDown->GetMemoText().Count(), 1);
    EXPECT_EQ(dropDown->GetMemoText().GetStrings(0), typed);

    dropDown->ShowDropDown();
    EXPECT_EQ(Memo().GetText(), typed);
}

TEST_F(MemoDropDownTest, AutoDropOpensOnEnteringButNotOnTheFocusComingBackFromThePopup)
{
    dropDown->SetAutoDrop(true);
    // Moving the focus away and back is what counts as entering; the fixture's own SetFocus came
    // before AutoDrop was set.
    other->SetFocus();
    dropDown->SetFocus();
    ASSERT_TRUE(dropDown->GetDroppedDown()) << "entering opens";

    Press(VK_ESCAPE);
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(FocusManager::Focused(), dropDown);
    EXPECT_FALSE(Popup().GetVisible()) << "the refocus does not reopen";

    ClickDropButton();
    ASSERT_TRUE(dropDown->GetDroppedDown());
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*other, {5, 5});
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_TRUE(dropDown->GetAutoDrop());

    ui.Clock().Advance(1000);
    // The focus went to the button with the outside click, so clicking the edit enters the
    // drop-down again and AutoDrop opens it.
    ui.Simulator().Click(*dropDown, {20, 10});
    EXPECT_TRUE(dropDown->GetDroppedDown()) << "entering again by the mouse";
}

TEST_F(MemoDropDownTest, TheMemoTakesItsSettingsAndContextMenuAtOpening)
{
    auto* menu = new TPopupMenu(form);
    auto* item = new TMenuItem(menu);
    item->SetCaption("Insert date");
    menu->Items().Add(item);
    // These are set while closed and read by the memo only once the popup opens.
    dropDown->SetMemoPopup(menu);
    dropDown->SetMemoScrollBars(ssVertical);
    dropDown->SetMaxLength(5);
    dropDown->ShowDropDown();
    ASSERT_TRUE(dropDown->GetDroppedDown());
    EXPECT_EQ(Memo().GetScrollBars(), ssVertical);
    EXPECT_EQ(Memo().GetMaxLength(), 5);
    EXPECT_FALSE(Memo().GetReadOnly());
    // ReadOnly is the one setting shown reaching an open memo at once.
    dropDown->SetMemoReadOnly(true);
    EXPECT_TRUE(Memo().GetReadOnly()) << "at once while open";

    ui.Simulator().Click(Memo(), {10, 10}, mbRight);
    ASSERT_EQ(ui.Menus().Shown().size(), 1u) << "through the menu service";
    EXPECT_EQ(ui.Menus().Shown()[0].Items.at(0).Caption, "Insert date");
    EXPECT_TRUE(dropDown->GetDroppedDown());

    dropDown->HideDropDown(false);
    // The drop-down must not keep a pointer to the freed menu; the next opening then gives the
    // memo no popup menu.
    delete menu;
    EXPECT_EQ(dropDown->GetMemoPopup(), nullptr) << "a freed menu is forgotten";
    dropDown->SetMemoReadOnly(false);
    dropDown->SetMemoScrollBars(ssNone);
    EXPECT_TRUE(Memo().GetReadOnly()) << "a closed memo takes its settings at the next opening";
    dropDown->ShowDropDown();
    EXPECT_FALSE(Memo().GetReadOnly());
    EXPECT_EQ(Memo().GetScrollBars(), ssNone);
    EXPECT_EQ(Memo().GetPopupMenu(), nullptr);
}

TEST_F(MemoDropDownTest, ClosedAndOpenInThreeStyles)
{
    const struct {
        skelda::foundation::TZORStyle Style;
        const char* Name;
    } Cases[] = {
        {skelda::foundation::tsOffice2007Luna, "tsOffice2007Luna"},
        {skelda::foundation::tsWindows7, "tsWindows7"},
        {skelda::foundation::tsOffice2010Black, "tsOffice2010Black"},
    };
    // Measure is cleared so the first line is measured in the edit's real font. It fits whole, and
    // the dots only mark the second line.
    dropDown->Measure = nullptr;
    SetLines({"Contest exchange 59 014", "second line"});
    EXPECT_EQ(dropDown->GetText(), "Contest exchange 59 014...") << "measured in the edit's font";
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        dropDown->SetComponentStyle(C.Style);
        const QImage closed = Screenshot(*dropDown, std::string("memo-closed-") + C.Name + ".png");
        ASSERT_FALSE(closed.isNull());
        dropDown->ShowDropDown();
        ASSERT_TRUE(dropDown->GetDroppedDown());
        const QImage open = Screenshot(Popup(), std::string("memo-open-") + C.Name + ".png");
        ASSERT_FALSE(open.isNull());
        // Each style's pass closes the popup again, so the next screenshot of the closed control
        // starts from the same state.
        dropDown->HideDropDown(false);
    }
}

}  // namespace
