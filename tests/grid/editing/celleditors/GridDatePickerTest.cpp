// The date picker and date-and-time editors on the fake grid: the keys they hand back, Escape,
// refused values, the limits, the digits that move on to the next field and the frame.

#include "grid/editing/celleditors/TGridDatePicker.h"
#include "grid/editing/celleditors/TGridDateTimePicker.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/QtConversions.h"
#include "platform/testing/Screenshot.h"
#include "tests/grid/editing/celleditors/CellEditorsFixture.h"

namespace skelda::grid::testing {
namespace {

using ::testing::Contains;

// The start date used throughout, the same day as the cell text "15/03/2024".
const plat::TDateTime kMarch15 = plat::EncodeDate(2024, 3, 15);

class GridDatePickerTest : public CellEditorsFixture {
protected:
    GridDatePickerTest()
    {
        picker = Open<TGridDatePicker>();
        // The picker's format matches the cell text, so the committed text equals grid.Cell.
        picker->SetFormat("dd/MM/yyyy");
        grid.Current = {2, 1};
        grid.Cell = "15/03/2024";
        grid.Original = "15/03/2024";
    }
    void Start(plat::TDateTime Value)
    {
        Reopen(*picker);
        // The date is set after reopening, and the log is cleared so only the keys under test
        // show.
        picker->SetDateTime(Value);
        grid.Log.clear();
    }
    // The caret to a field, counted from the first.
    void ToField(int Field)
    {
        // Home goes to the first field and each Right moves one field on; field 1 of dd/MM/yyyy is
        // the month.
        Press(plat::VK_HOME);
        for (int I = 0; I < Field; ++I)
            Press(plat::VK_RIGHT);
        grid.Log.clear();
    }

    TGridDatePicker* picker = nullptr;
};

TEST_F(GridDatePickerTest, EachKeyGoesBackToTheGridOrStaysWithThePicker)
{
    // Unlike the combo, the arrow keys stay with the picker, and End hands the grid key 35.
    const TKeyCase cases[] = {
        // Unclaimed without goTabs: the focus moves on, and the edit ends as on any leaving.
        {"Tab", plat::VK_TAB, false, false, "CloseInplaceEdit"},
        {"Tab with goTabs", plat::VK_TAB, true, false,
         "SetCurrentCell 15/03/2024; Validate 15/03/2024; CloseInplaceEdit; TakeGridFocus; TabNavigation"},
        {"Enter", plat::VK_RETURN, false, false,
         "SetCurrentCell 15/03/2024; Validate 15/03/2024; DoneInplaceEdit 13"},
        {"Enter advancing", plat::VK_RETURN, true, true,
         "SetCurrentCell 15/03/2024; Validate 15/03/2024; CloseInplaceEdit; TakeGridFocus; "
         "Advance 2,1 forward LeftRight"},
        {"Escape", plat::VK_ESCAPE, true, true, "DoneInplaceEdit 27"},
        {"Up", plat::VK_UP, false, false, ""},
        {"Down", plat::VK_DOWN, true, true, ""},
        {"Left", plat::VK_LEFT, false, false, ""},
        {"Right", plat::VK_RIGHT, true, true, ""},
        {"Page Up", plat::VK_PRIOR, false, false, "DoneInplaceEdit 33"},
        {"Page Down", plat::VK_NEXT, true, true, "DoneInplaceEdit 34"},
        {"End", plat::VK_END, false, false, "DoneInplaceEdit 35"},
        {"Home", plat::VK_HOME, true, true, ""},
    };
    ExpectKeys(cases, [&] { Start(kMarch15); });
    // While the calendar is dropped down the paging keys end nothing.
    Start(kMarch15);
    // While dropped down, Page Down (34) is kept; the calendar is closed again afterwards.
    picker->DropDown();
    ASSERT_TRUE(picker->GetDropped());
    Press(plat::VK_NEXT);
    EXPECT_EQ(grid.Handed(), "");
    picker->CloseUp();
    EXPECT_FALSE(picker->GetDropped());
}

TEST_F(GridDatePickerTest, EscapeReloadsTheCellsDateHeldWithinTheLimits)
{
    // The cell holds 1 February while the picker shows 15 March, so Escape must reload the cell's
    // date.
    grid.Cell = "01/02/2024";
    Start(kMarch15);
    plat::TDateTime shownAtClose = 0;
    // OnExit runs as the editor hides, capturing the date shown at that moment.
    picker->OnExit = [&](plat::TObject*) { shownAtClose = picker->DateTime(); };
    Press(plat::VK_ESCAPE);
    EXPECT_DOUBLE_EQ(shownAtClose, plat::EncodeDate(2024, 2, 1));

    // A limit is a date the picker may hold: a cell on it opens on it, one beyond it on it too.
    picker->SetMaxDate(plat::EncodeDate(2024, 1, 31));
    // 31/01 equals the limit and 01/02 lies past it; both open on 31 January.
    for (const char* cell : {"31/01/2024", "01/02/2024"}) {
        grid.Cell = cell;
        Start(plat::EncodeDate(2024, 1, 10));
        Press(plat::VK_ESCAPE);
        EXPECT_DOUBLE_EQ(shownAtClose, plat::EncodeDate(2024, 1, 31)) << cell;
    }
    picker->SetMinDate(plat::EncodeDate(2024, 1, 20));
    picker->SetDateTime(plat::EncodeDate(2024, 1, 25));
    EXPECT_DOUBLE_EQ(picker->DateTime(), plat::EncodeDate(2024, 1, 25)) << "inside the limits nothing moves";
    picker->SetMinDate(plat::EncodeDate(2024, 1, 28));
    EXPECT_DOUBLE_EQ(picker->DateTime(), plat::EncodeDate(2024, 1, 28)) << "a new limit pulls the date onto it";
    Start(plat::EncodeDate(2024, 1, 31));
    // With a minimum of 28 January and a maximum of 31 January, stepping the month up from 31
    // January would pass the maximum, so the date stays.
    ToField(1);
    Press(plat::VK_UP);
    EXPECT_DOUBLE_EQ(picker->DateTime(), plat::EncodeDate(2024, 1, 31)) << "the user's step stops at the limit";
}

TEST_F(GridDatePickerTest, ARefusedDateShowsTheValidatedDateAndEnterDoesNotAdvance)
{
    grid.Accept = false;
    // The refused date is replaced by the settled one, 1 January 2020, and the picker keeps the
    // focus.
    grid.Settle = "01/01/2020";
    grid.Nav.SetAdvanceOnEnter(true);
    Start(kMarch15);
    ui.Simulator().KeyDown(plat::VK_RETURN);
    ui.Pump();
    EXPECT_EQ(grid.Handed(), "SetCurrentCell 15/03/2024; Validate 15/03/2024");
    EXPECT_DOUBLE_EQ(picker->DateTime(), plat::EncodeDate(2020, 1, 1));
    EXPECT_TRUE(picker->Focused());
    ui.Simulator().KeyUp(plat::VK_RETURN);
}

TEST_F(GridDatePickerTest, AnAcceptedDateStaysAlsoInAFormatOtherThanTheShortDateFormat)
{
    // The commit writes "2024-03-15" in this format, and the value read back is still 15 March.
    picker->SetFormat("yyyy-MM-dd");
    Start(kMarch15);
    Press(plat::VK_RETURN);
    EXPECT_EQ(grid.Handed(), "SetCurrentCell 2024-03-15; Validate 2024-03-15; DoneInplaceEdit 13");
    EXPECT_DOUBLE_EQ(picker->DateTime(), kMarch15);
}

TEST_F(GridDatePickerTest, ADigitThatChangedAFieldMovesOnUnlessItIsTheFormatsLastField)
{
    // Each case sets the kind and format, puts the caret on field, types the digits, and expects
    // the caret on fieldAfter.
    const struct {
        const char* format;
        plat::TDateTimeKind kind;
        int field;
        const char* typed;
        int fieldAfter;
    } cases[] = {
        {"dd/MM/yyyy", plat::dtkDate, 0, "1", 1},
        {"dd/MM/yyyy", plat::dtkDate, 1, "1", 2},
        {"dd/MM/yyyy", plat::dtkDate, 2, "2025", 2},
        {"yyyy/MM/dd", plat::dtkDate, 2, "1", 2},
        {"yyyy/MM/dd", plat::dtkDate, 0, "2025", 1},
        // A digit that changes nothing moves nowhere.
        {"dd/MM/yyyy", plat::dtkDate, 1, "3", 1},
        {"HH:mm", plat::dtkTime, 0, "1", 1},
        {"HH:mm", plat::dtkTime, 1, "7", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.typed);
        picker->SetKind(c.kind);
        picker->SetFormat(c.format);
        // 15:30 is added so the time cases have values: typing "1" in the hour field changes 15 to
        // 1 and moves on to the minutes.
        Start(kMarch15 + plat::EncodeTime(15, 30, 0, 0));
        ToField(c.field);
        for (const char digit : std::string(c.typed))
            Type(std::string(1, digit));
        EXPECT_EQ(picker->CurrentField(), c.fieldAfter);
    }
    // 55 is the code of '7', the last digit typed; "grid" marks it as reaching the owner after the
    // picker.
    EXPECT_THAT(grid.Log, Contains("KeyPress 55 grid")) << "the owner hears of the digit after the picker";
}

TEST_F(GridDatePickerTest, TwoRingsInTheWindowColourHideThePickersFrame)
{
    // The picker is 160 by 24, so (159, 23) and (158, 22) are the bottom-right corners of the
    // outer and inner rings, and (0, 0) and (1, 1) the top-left.
    picker->SetBounds(10, 10, 160, 24);
    const QImage shot = plat::testing::Screenshot(*picker);
    const QColor window = plat::ToQColor(plat::ColorToRGB(plat::clWindow));
    for (const QPoint& at :
         {QPoint(0, 0), QPoint(1, 1), QPoint(80, 0), QPoint(80, 1), QPoint(159, 23), QPoint(158, 22)})
        EXPECT_EQ(shot.pixelColor(at), window) << at.x() << "," << at.y();
}

class GridDateTimePickerTest : public CellEditorsFixture {
protected:
    GridDateTimePickerTest()
    {
        // The date-and-time editor is opened wider, 220 pixels, presumably to leave room for its
        // time part.
        picker = Open<TGridDateTimePicker>(plat::Bounds(10, 10, 220, 24));
        picker->SetFormat("dd/MM/yyyy");
        grid.Current = {2, 1};
        // The original, 2 January 08:00, differs from the value Start sets, so Escape's restore
        // shows.
        grid.OriginalTime = plat::EncodeDate(2024, 1, 2) + plat::EncodeTime(8, 0, 0, 0);
    }
    void Start()
    {
        Reopen(*picker);
        picker->SetDateTime(kMarch15 + plat::EncodeTime(10, 20, 0, 0));
        grid.Log.clear();
    }

    TGridDateTimePicker* picker = nullptr;
};

TEST_F(GridDateTimePickerTest, OnlyEscapeEnterAndAClaimedTabGoBackToTheGrid)
{
    const TKeyCase cases[] = {
        {"Tab", plat::VK_TAB, false, false, ""},
        // The close writes the value, as for Enter.
        {"Tab with goTabs", plat::VK_TAB, true, false, "CloseInplaceEdit; TakeGridFocus; TabNavigation"},
        {"Enter", plat::VK_RETURN, false, false, "CloseInplaceEdit; TakeGridFocus"},
        {"Enter advancing", plat::VK_RETURN, true, true,
         "CloseInplaceEdit; TakeGridFocus; Advance 2,1 forward LeftRight"},
        {"Escape", plat::VK_ESCAPE, true, true, "CloseInplaceEdit; TakeGridFocus"},
        {"Up", plat::VK_UP, false, false, ""},
        {"Down", plat::VK_DOWN, true, true, ""},
        {"Left", plat::VK_LEFT, false, false, ""},
        {"Right", plat::VK_RIGHT, true, true, ""},
        {"Page Up", plat::VK_PRIOR, false, false, ""},
        {"Page Down", plat::VK_NEXT, true, true, ""},
        {"End", plat::VK_END, false, false, ""},
        {"Home", plat::VK_HOME, true, true, ""},
    };
    ExpectKeys(cases, [&] { Start(); });
}

TEST_F(GridDateTimePickerTest, EscapePutsBackTheDateAndTimeTheEditorOpenedOn)
{
    Start();
    plat::TDateTime shownAtClose = 0;
    picker->OnExit = [&](plat::TObject*) { shownAtClose = picker->GetDateTime(); };
    Press(plat::VK_ESCAPE);
    EXPECT_DOUBLE_EQ(shownAtClose, grid.OriginalTime);
}

// With the caret in the time part, its keys go back to the grid as the date part's do.
TEST_F(GridDateTimePickerTest, TheTimePartsEscapeAndEnterEndTheEditToo)
{
    for (unsigned Key : {plat::VK_ESCAPE, plat::VK_RETURN}) {
        SCOPED_TRACE(Key);
        Start();
        // The time part must exist before its keys can be tried; the focus moves to it and the
        // events are pumped before the log is cleared.
        ASSERT_NE(picker->TimePicker(), nullptr);
        picker->TimePicker()->SetFocus();
        ui.Pump();
        grid.Log.clear();
        Press(Key);
        EXPECT_EQ(grid.Handed(), "CloseInplaceEdit; TakeGridFocus");
    }
}

}  // namespace
}  // namespace skelda::grid::testing
