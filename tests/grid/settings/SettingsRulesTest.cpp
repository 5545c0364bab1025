/*
 * Tests rules of single settings classes that the table-driven group cases cannot express. They
 * cover setters that switch other properties along, limits that apply only in design, TSyncGrid
 * refusing its owner, derived lengths in TBands, and captions filled only in design. They also
 * check how many notices Assign sends and how TFilter adds, finds, copies and indexes its
 * conditions. Each test builds its objects on the stack, wires counters to events where notices
 * matter, and checks the state after a short sequence of calls.
 */
#include "dropdowns/base/THeaderButtons.h"
#include "grid/settings/TBands.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TGridProgressAppearance.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/settings/TSyncGrid.h"
#include "platform/core/Exception.h"
#include "platform/core/TComponent.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

// AdvanceAuto only ever pushes AdvanceOnEnter on. Switching AdvanceAuto off leaves AdvanceOnEnter
// as it was, so the second check still sees true.
TEST(NavigationTest, AdvanceAutoSwitchesAdvanceOnEnterOnButNotOff)
{
    TNavigation navigation;
    navigation.SetAdvanceAuto(true);
    EXPECT_TRUE(navigation.GetAdvanceOnEnter());
    navigation.SetAdvanceAuto(false);
    EXPECT_TRUE(navigation.GetAdvanceOnEnter());
}

// Turning HotmailRowSelect on sets DisjunctRowSelect and CheckAllCheck, and turning it off clears
// neither. OnInvalidate fires once per call, two in all.
TEST(MouseActionsTest, HotmailRowSelectBringsRowSelectionAndCheckAllAlong)
{
    TMouseActions actions;
    int invalidations = 0;
    actions.OnInvalidate = [&](plat::TObject*) { ++invalidations; };

    actions.SetHotmailRowSelect(true);
    EXPECT_TRUE(actions.GetDisjunctRowSelect());
    EXPECT_TRUE(actions.GetCheckAllCheck());
    actions.SetHotmailRowSelect(false);
    EXPECT_TRUE(actions.GetDisjunctRowSelect());
    EXPECT_TRUE(actions.GetCheckAllCheck());
    EXPECT_EQ(invalidations, 2);
}

// Only the switch to true fires OnDisableEdit. The earlier write of false fires nothing, so the
// count is 1.
TEST(MouseActionsTest, EditOnDblClickOnlyDisablesEditingWhenSwitchedOn)
{
    TMouseActions actions;
    int disables = 0;
    actions.OnDisableEdit = [&](plat::TObject*) { ++disables; };
    actions.SetEditOnDblClickOnly(false);
    actions.SetEditOnDblClickOnly(true);
    EXPECT_EQ(disables, 1);
}

// Each pass sets all three disjunct modes in row, column, cell order. When OnIsDesigning answers
// true, only the cell mode, set last, stays on, so the count is 1 rather than 3.
TEST(MouseActionsTest, OnlyOneDisjunctModeAtDesignTime)
{
    using TSetter = void (TMouseActions::*)(bool);
    struct TMode {
        TSetter Set;
        bool (TMouseActions::*Get)() const;
    };
    const TMode modes[] = {{&TMouseActions::SetDisjunctRowSelect, &TMouseActions::GetDisjunctRowSelect},
                           {&TMouseActions::SetDisjunctColSelect, &TMouseActions::GetDisjunctColSelect},
                           {&TMouseActions::SetDisjunctCellSelect, &TMouseActions::GetDisjunctCellSelect}};
    for (bool designing : {false, true}) {
        TMouseActions actions;
        actions.OnIsDesigning = [designing](plat::TObject*) { return designing; };
        for (const TMode& mode : modes)
            (actions.*mode.Set)(true);
        int on = 0;
        for (const TMode& mode : modes)
            on += (actions.*mode.Get)() ? 1 : 0;
        EXPECT_EQ(on, designing ? 1 : 3) << "designing " << designing;
        EXPECT_TRUE(actions.GetDisjunctCellSelect()) << "the last one switched on stays on";
    }
}

// SetGrid refuses the settings' own owner: the call with &owner leaves &other in place. Assign
// from settings whose grid is the target's owner also leaves the target with no grid.
TEST(SyncGridTest, NeverKeepsTheOwnerGridInStep)
{
    plat::TComponent owner(nullptr);
    plat::TComponent other(nullptr);
    TSyncGrid sync(&owner);
    sync.SetGrid(&other);
    sync.SetGrid(&owner);
    EXPECT_EQ(sync.GetGrid(), &other);

    TSyncGrid ownersOwn(&other);
    ownersOwn.SetGrid(&owner);
    TSyncGrid target(&owner);
    target.Assign(ownersOwn);
    EXPECT_EQ(target.GetGrid(), nullptr);
}

// A primary length of 3 gives a total of 4. OnChange stays silent, and Assign carries the length
// over so the copy derives the same total.
TEST(BandsTest, TotalLengthFollowsTheLengths)
{
    TBands bands;
    int notices = 0;
    bands.OnChange = [&](plat::TObject*) { ++notices; };
    bands.SetPrimaryLength(3);
    EXPECT_EQ(bands.GetTotalLength(), 4);
    EXPECT_EQ(notices, 0) << "inactive bands do not show";

    TBands copy;
    copy.Assign(bands);
    EXPECT_EQ(copy.GetTotalLength(), 4);
}

// The constructor's flag fills every caption and hint with its English text when true. When false
// they stay empty, as the two sampled getters show.
TEST(SearchFooterTest, CaptionsAreFilledOnlyForAGridPlacedInDesign)
{
    const TSearchFooter designed(true);
    EXPECT_EQ(designed.GetFindNextCaption(), "Find &next");
    EXPECT_EQ(designed.GetFindPrevCaption(), "Find &previous");
    EXPECT_EQ(designed.GetMatchCaseCaption(), "Match case");
    EXPECT_EQ(designed.GetHighLightCaption(), "Highlight");
    EXPECT_EQ(designed.GetHintClose(), "Close");
    EXPECT_EQ(designed.GetHintFindNext(), "Find next occurrence");
    EXPECT_EQ(designed.GetHintFindPrev(), "Find previous occurrence");
    EXPECT_EQ(designed.GetHintHighlight(), "Highlight occurrences");

    const TSearchFooter atRunTime(false);
    EXPECT_EQ(atRunTime.GetFindNextCaption(), "");
    EXPECT_EQ(atRunTime.GetHintHighlight(), "");
}

// Assign copies Visible into the target, but the target's OnChange, wired before the call, never
// fires.
TEST(SearchFooterTest, AssignSendsNoNotice)
{
    TSearchFooter source(true);
    source.SetVisible(true);
    TSearchFooter target(false);
    int notices = 0;
    target.OnChange = [&](plat::TObject*) { ++notices; };
    target.Assign(source);
    EXPECT_TRUE(target.GetVisible());
    EXPECT_EQ(notices, 0);
}

// Two properties differ from the defaults, yet Assign fires OnChange once for the whole copy, not
// once per property.
TEST(ProgressAppearanceTest, AssignReportsOnceForTheWholeCopy)
{
    TGridProgressAppearance source;
    source.SetSteps(20);
    source.SetStyle(psClassic);
    TGridProgressAppearance target;
    int notices = 0;
    target.OnChange = [&](plat::TObject*) { ++notices; };
    target.Assign(source);
    EXPECT_EQ(notices, 1);
}

// Add gives the first condition foNONE and every later one foAND. Insert does not apply that rule,
// so the item it makes keeps foSHORT.
TEST(FilterTest, AddJoinsConditionsWithAndAfterTheFirst)
{
    TFilter filter;
    EXPECT_EQ(filter.Add().GetOperation(), foNONE);
    EXPECT_EQ(filter.Add().GetOperation(), foAND);
    EXPECT_EQ(filter.Insert(0).GetOperation(), foSHORT) << "Insert keeps the new item's operation";
    EXPECT_EQ(filter.Count(), 3);
}

// ColumnFilter(4) finds no condition on column 4, so it adds one with that column. As the item is
// not first it gets foAND. A second call returns the same item, so the count stays at 2.
TEST(FilterTest, ColumnFilterFindsOrAddsTheColumnsCondition)
{
    TFilter filter;
    filter.Add().SetColumn(2);
    EXPECT_FALSE(filter.HasFilter(4));

    TFilterData& added = filter.ColumnFilter(4);
    EXPECT_EQ(added.GetColumn(), 4);
    EXPECT_EQ(added.GetOperation(), foAND);
    EXPECT_TRUE(filter.HasFilter(4));
    EXPECT_EQ(&filter.ColumnFilter(4), &added);
    EXPECT_EQ(filter.Count(), 2);
}

// Assign drops the target's three conditions and copies the source's two with their condition,
// column and operation. The copies belong to the target collection, not the source.
TEST(FilterTest, AssignCopiesEveryCondition)
{
    TFilter source;
    source.Add().SetCondition(">5");
    TFilterData& second = source.Add();
    second.SetColumn(3);
    second.SetOperation(foXOR);
    TFilter target;
    target.Add();
    target.Add();
    target.Add();

    target.Assign(source);
    ASSERT_EQ(target.Count(), 2);
    EXPECT_EQ(target.GetItem(0).GetCondition(), ">5");
    EXPECT_EQ(target.GetItem(0).GetOperation(), foNONE);
    EXPECT_EQ(target.GetItem(1).GetColumn(), 3);
    EXPECT_EQ(target.GetItem(1).GetOperation(), foXOR);
    EXPECT_EQ(target.GetItem(1).Collection(), &target);
}

// Assigning a THeaderButtons collection throws EConvertError, and the filter's single condition
// "a*" is still there afterwards.
TEST(FilterTest, AssignOfAnotherCollectionRaisesAndKeepsTheConditions)
{
    TFilter filter;
    filter.Add().SetCondition("a*");
    dropdowns::THeaderButtons buttons;
    buttons.Add();
    EXPECT_THROW(filter.Assign(buttons), plat::EConvertError);
    ASSERT_EQ(filter.Count(), 1);
    EXPECT_EQ(filter.GetItem(0).GetCondition(), "a*");
}

// With one item, GetItem and Delete accept only index 0. Insert also accepts 1, the end of the
// list. Indexes -1 and 2 raise EListError.
TEST(FilterTest, BadIndexesRaise)
{
    TFilter filter;
    filter.Add();
    EXPECT_THROW(filter.GetItem(1), plat::EListError);
    EXPECT_THROW(filter.GetItem(-1), plat::EListError);
    EXPECT_THROW(filter.Delete(1), plat::EListError);
    EXPECT_THROW(filter.Insert(2), plat::EListError);
    EXPECT_NO_THROW(filter.Insert(1));
}

}  // namespace
}  // namespace skelda::grid
