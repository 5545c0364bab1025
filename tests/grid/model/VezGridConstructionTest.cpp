/*
 * Tests that a freshly built grid has the expected defaults, child controls, fonts, timer and
 * platform answers, and that copying, notification and loading behave as required. Each test runs
 * on the fixture's grid and form, or builds its own grid on a new form when it needs a different
 * owner, loading state or platform setting. Platform answers such as version, themes and common
 * controls are set through the fixture's ui object before a grid is built, because the grid reads
 * them while it is being constructed.
 */
#include "VezGridTesting.h"
#include "tests/grid/settings/PropertyTable.h"

#include "grid/cells/TEditorType.h"
#include "grid/editing/celleditors/TGridEditBtn.h"
#include "grid/controls/TSearchPanel.h"
#include "grid/model/ITVezEzuzorEvadSelect.h"
#include "grid/model/TGridChangeNotifier.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/TCellGraphic.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/core/TStringList.h"
#include "platform/system/PlatformInformation.h"
#include "platform/system/SystemMetrics.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using C = TVezEzuzorEvad;

// Each entry pairs a grid property with the value a new grid must report for it, so adding a
// default to the constructor means adding a row here. The one entry made with SKELDA_READONLY is
// marked as read-only in the table.
std::vector<TProperty> DefaultsTable()
{
    return {
        SKELDA_PROP(RowCount, 10),
        SKELDA_PROP(Width, 400),
        SKELDA_PROP(Height, 250),
        SKELDA_PROP(DefaultRowHeight, 22),
        SKELDA_PROP(FixedRowHeight, 22),
        SKELDA_PROP(AutoSize, false),
        SKELDA_PROP(FitCellsInGrid, true),
        SKELDA_PROP(FilterNormalCellsOnly, true),
        SKELDA_PROP(AutoFilterUpdate, true),
        SKELDA_PROP(UseInternalHintClass, true),
        SKELDA_PROP(ShowDesignHelper, true),
        SKELDA_PROP(EnhRowColMove, true),
        SKELDA_PROP(UseDisabledFont, true),
        SKELDA_PROP(EnableWheel, true),
        SKELDA_PROP(IntelliZoom, true),
        SKELDA_PROP(LoadFirstRow, true),
        SKELDA_PROP(ShowSelection, true),
        SKELDA_PROP(QuoteEmptyCells, true),
        SKELDA_PROP(EnableHTML, true),
        SKELDA_PROP(ShowNullDates, true),
        SKELDA_PROP(SaveFixedCells, true),
        SKELDA_PROP(SaveVirtCells, true),
        SKELDA_PROP(SaveWithHTML, true),
        SKELDA_PROP(HoverFixedCells, hfNone),
        SKELDA_PROP(SelectionColorMixerFactor, 50),
        SKELDA_PROP(FilterDropDownColumns, fdNormal),
        SKELDA_PROP(XMLEncoding, std::string("ISO-8859-1")),
        SKELDA_PROP(FilterDropDownClear, std::string("(All)")),
        SKELDA_PROP(DefaultEditor, edNormal),
        SKELDA_PROP(DefaultAlignment, plat::taLeftJustify),
        SKELDA_PROP(DisabledFontColor, 0xC0C0C0),
        // The component style tsWindowsXP the constructor applies.
        SKELDA_PROP(ActiveCellColor, plat::clBtnFace),
        SKELDA_PROP(ActiveCellColorTo, plat::clBtnFace),
        SKELDA_PROP(ScrollBars, plat::ssBoth),
        SKELDA_PROP(LookupCaseSensitive, false),
        SKELDA_PROP(SizeGrowOnly, false),
        SKELDA_PROP(AlwaysQuotes, false),
        SKELDA_PROP(SaveFixedRows, false),
        SKELDA_PROP(SaveFixedCols, false),
        SKELDA_PROP(SaveHiddenCells, false),
        SKELDA_PROP(ExcelClipboardFormat, false),
        SKELDA_PROP(JavaCSV, false),
        SKELDA_PROP(ClearTextOnly, false),
        SKELDA_PROP(FilterIncremental, false),
        SKELDA_PROP(MinRowHeight, 0),
        SKELDA_PROP(MaxRowHeight, 0),
        SKELDA_PROP(MinColWidth, 0),
        SKELDA_PROP(MaxColWidth, 0),
        SKELDA_PROP(ZoomFactor, 0),
        SKELDA_PROP(GroupColumn, -1),
        SKELDA_PROP(InvalidEntryIcon, ieWarning),
        SKELDA_PROP(HintColor, plat::clInfoBk),
        SKELDA_PROP(HighlightColor, plat::clHighlight),
        SKELDA_PROP(HighlightTextColor, plat::clHighlightText),
        SKELDA_PROP(SelectionColor, plat::clHighlight),
        SKELDA_PROP(SelectionColorTo, plat::clNone),
        SKELDA_PROP(SelectionMirrorColor, plat::clNone),
        SKELDA_PROP(SelectionMirrorColorTo, plat::clNone),
        SKELDA_PROP(SelectionTextColor, plat::clHighlightText),
        SKELDA_PROP(URLColor, 0xFF0000),
        SKELDA_PROP(VAlignment, vtaTop),
        SKELDA_PROP(Delimiter, 0),
        SKELDA_PROP(FloatFormat, std::string("%.2f")),
        SKELDA_PROP(PasswordChar, '*'),
        SKELDA_PROP(CheckTrue, std::string("Y")),
        SKELDA_PROP(CheckFalse, std::string("N")),
        SKELDA_PROP(Look, glXP),
        SKELDA_PROP(ZORGradientFrom, plat::ColorToRGB(plat::clBtnFace)),
        SKELDA_PROP(ZORGradientTo, plat::ColorToRGB(plat::clBtnFace)),
        SKELDA_PROP(ZORGradientMirrorFrom, plat::clNone),
        SKELDA_PROP(ZORGradientMirrorTo, plat::clNone),
        SKELDA_PROP(BorderColor, 0xB99D7F),
        SKELDA_PROP(ScrollType, ssNormal),
        SKELDA_PROP(ScrollColor, plat::clNone),
        SKELDA_PROP(ScrollWidth, plat::GetSystemMetrics(plat::SM_CXVSCROLL)),
        SKELDA_PROP(IntelliPan, ipVertical),
        SKELDA_PROP(PreviewPage, 1),
        SKELDA_READONLY(PrintPageTo, 1),
    };
}

TEST_F(VezGridTest, ConstructorSetsEveryDocumentedDefault)
{
    // The property name is streamed into each failure message, so a failing run names the property
    // that broke and does not stop at the first one.
    for (const TProperty& Property : DefaultsTable())
        EXPECT_EQ(Property.Read(*grid), Property.Default) << Property.Name;
    EXPECT_EQ(grid->GetXYOffset(), (plat::TPoint{2, 2}));
    plat::TFont BoldTahoma;
    BoldTahoma.SetName("Tahoma");
    BoldTahoma.SetStyle({plat::fsBold});
    // Fonts are compared through Text(), so name and style are checked together against a font
    // built only with the Tahoma name and the bold style.
    EXPECT_EQ(Text(grid->FixedFont()), Text(BoldTahoma));
    EXPECT_TRUE(grid->ActiveCellFont().GetStyle().Contains(plat::fsBold));
    // The filter list is expected to be sorted and to ignore duplicates, so adding the same filter
    // value twice keeps a single entry.
    EXPECT_TRUE(grid->FilterList().GetSorted());
    EXPECT_EQ(grid->FilterList().GetDuplicates(), plat::dupIgnore);
    // With RowCount at 10 and no rows hidden or filtered yet, the normal and maximum row counts
    // both equal 10.
    EXPECT_EQ(grid->GetNormalRowCount(), 10);
    EXPECT_EQ(grid->GetMaxRowCount(), 10);
}

TEST_F(VezGridTest, ChildControlsAreMadeInOrderAndWaitHidden)
{
    // OnGrid means the control's parent is the grid itself. Enabled is the state the control has
    // right after construction.
    struct TChild {
        std::string Class;
        bool OnGrid;
        bool Enabled;
    };
    // The order here is creation order. Inserting a child in the constructor shifts every later
    // index, including the index 14 used below for the edit button.
    const std::vector<TChild> Expected = {
        {"TFooterPanel", false, true},    {"TSearchPanel", false, true},   {"THTMLHintWindow", false, true},
        {"TDropList", false, true},       {"TDropCheckList", false, true}, {"TGridFocusWindow", false, true},
        {"TArrowWindow", false, true},    {"TArrowWindow", false, true},   {"TArrowWindow", false, true},
        {"TArrowWindow", false, true},    {"TGridCombo", true, false},     {"TGridTransEdit", true, true},
        {"TGridTransCombo", true, true},  {"TGridCheckBox", true, false},  {"TGridEditBtn", true, false},
        {"TGridUnitEditBtn", true, false}, {"TGridButton", true, false},   {"THeaderDragButton", true, false},
        {"TControlEdit", true, true},     {"TControlCombo", true, true},   {"TScrollBar", false, true},
        {"TScrollBar", false, true},
    };
    // The count is asserted, not just expected, because the loop indexes Expected by the grid's
    // own component count.
    ASSERT_EQ(grid->ComponentCount(), static_cast<int>(Expected.size()));
    for (int I = 0; I < grid->ComponentCount(); ++I) {
        auto* Child = dynamic_cast<plat::TControl*>(grid->Components(I));
        ASSERT_NE(Child, nullptr);
        EXPECT_EQ(Child->ClassName(), Expected[static_cast<size_t>(I)].Class) << I;
        EXPECT_EQ(Child->GetParent() == grid, Expected[static_cast<size_t>(I)].OnGrid) << Child->ClassName();
        EXPECT_EQ(Child->GetEnabled(), Expected[static_cast<size_t>(I)].Enabled) << Child->ClassName();
        // Only controls parented on the grid are checked for visibility, since they must stay
        // hidden until an edit starts. Controls with other parents are not checked for visibility.
        if (Expected[static_cast<size_t>(I)].OnGrid) {
            EXPECT_FALSE(Child->GetVisible()) << Child->ClassName();
        }
    }
    // Index 14 is the TGridEditBtn entry in the table above. It keeps the "..." caption as its
    // default.
    auto* EditBtn = dynamic_cast<TGridEditBtn*>(grid->Components(14));
    ASSERT_NE(EditBtn, nullptr);
    EXPECT_EQ(EditBtn->GetButtonCaption(), "...");
    // The search panel sits at the bottom with zero height, so it takes no space until it is
    // shown.
    EXPECT_EQ(grid->SearchPanel()->GetAlign(), plat::alBottom);
    EXPECT_EQ(grid->SearchPanel()->GetHeight(), 0);
}

TEST_F(VezGridTest, DesignModeGridHasNoEditorsAndUsesTahoma)
{
    // The form is switched to designing before the grid is built, because the constructor decides
    // which children to create from that state.
    form->SetDesigning(true);
    auto* Designed = new TVezEzuzorEvad(form);
    // At design time only the footer, search panel, hint window and the two drop lists may exist.
    // Any in-place editor, arrow window or scroll bar showing up here fails the test.
    for (int I = 0; I < Designed->ComponentCount(); ++I) {
        const std::string Class = Designed->Components(I)->ClassName();
        EXPECT_TRUE(Class == "TFooterPanel" || Class == "TSearchPanel" || Class == "THTMLHintWindow" ||
                    Class == "TDropList" || Class == "TDropCheckList")
            << Class;
    }
    EXPECT_EQ(Designed->FixedFont().GetName(), "Tahoma");
    EXPECT_EQ(Designed->ActiveCellFont().GetName(), "Tahoma");
    // The grid's own Font is checked only after it has a parent and the form has been shown, which
    // is the point at which the design-time grid reports Tahoma as its font.
    Designed->SetParent(form);
    form->Show();
    EXPECT_EQ(Designed->Font().GetName(), "Tahoma");
}

// The source gets a non-default size, a column width, a navigation flag, texts, a color and a
// merge, so each kind of copied state can be checked on the target.
TEST_F(VezGridTest, AssignCopiesSettingsAndDimensionsBeforeTheCells)
{
    auto* Source = new TVezEzuzorEvad(form);
    Source->SetColCount(7);
    Source->SetRowCount(30);
    Source->SetFixedRows(2);
    Source->SetColWidths(3, 90);
    Source->SetCheckTrue("X");
    Source->Navigation().SetAllowInsertRow(true);
    Source->SetCellText(6, 29, "last");
    // Column 40 lies outside the source's 7 columns. The test expects such a cell to be copied
    // anyway.
    Source->SetCellText(40, 2, "beyond the columns");
    Source->SetCellColor(1, 3, plat::clRed);
    Source->MergeCells(2, 4, 2, 3);

    std::vector<std::pair<int, int>> CountsAtWrites;
    // OnWrite records the target's dimensions at every cell write. Every entry being 7 by 30 shows
    // that the column and row counts were copied before any cell.
    grid->OnWrite = [&](int, int) { CountsAtWrites.emplace_back(grid->GetColCount(), grid->GetRowCount()); };
    grid->Assign(*Source);

    ASSERT_FALSE(CountsAtWrites.empty());
    for (const auto& Counts : CountsAtWrites)
        EXPECT_EQ(Counts, (std::pair<int, int>{7, 30}));
    EXPECT_EQ(grid->GetFixedRows(), 2);
    EXPECT_EQ(grid->GetColWidths(3), 90);
    EXPECT_TRUE(grid->Navigation().GetAllowInsertRow());
    // CheckTrue set to "X" on the source must not reach the target, which keeps its default "Y".
    EXPECT_EQ(grid->GetCheckTrue(), "Y") << "CheckTrue is not among the copied settings";
    EXPECT_EQ(grid->GetCellText(6, 29), "last");
    EXPECT_EQ(grid->GetCellText(40, 2), "beyond the columns");
    EXPECT_EQ(grid->GetCellColor(1, 3), plat::clRed);
    // Checking a cell inside the merged block shows that the merge was carried over.
    // ExpectConsistentBlocks then checks that the grid's merged blocks agree with one another.
    EXPECT_EQ(grid->CellSpan(3, 5), (plat::TPoint{1, 2}));
    ExpectConsistentBlocks(*grid);

    // Assigning from an object that is not a grid leaves the grid as it was, so RowCount stays at
    // the 30 copied earlier.
    plat::TStringList Foreign;
    grid->Assign(Foreign);
    EXPECT_EQ(grid->GetRowCount(), 30);
}

TEST_F(VezGridTest, AssignCellsGivesTheTargetItsOwnCopiesOfCellObjects)
{
    auto* Source = new TVezEzuzorEvad(form);
    // The graphic is handed to the source with SetGraphicObject and is never deleted here.
    auto* Check = new TCellGraphic;
    Check->SetCellType(ctCheckBox);
    Check->SetCellBoolean(true);
    Check->CellBitmap().SetColor(plat::clLime);
    Source->SetGraphicObject(2, 2, Check);
    Source->SetCellObject(3, 3, 42);
    grid->AssignCells(*Source);
    // The source is deleted before the target is read. If AssignCells had shared cell objects
    // instead of copying them, the reads below would touch freed memory.
    delete Source;

    const auto* Copy = dynamic_cast<const TCellGraphic*>(grid->GetGraphicObject(2, 2));
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->GetCellType(), ctCheckBox);
    EXPECT_TRUE(Copy->GetCellBoolean());
    EXPECT_EQ(Copy->CellBitmap().GetColor(), plat::clLime);
    // Integer cell objects are copied by value, so 42 reads back unchanged.
    EXPECT_EQ(grid->GetCellObject(3, 3), 42);
}

TEST_F(VezGridTest, IntegralHeightRoundsDownToWholeDefaultRows)
{
    grid->SetIntegralHeight(true);
    ASSERT_EQ(grid->GetBorderStyle(), plat::bsSingle);
    // With 22-pixel default rows, four rows make 88 pixels and the grid settles on 92 rather than
    // 100. The border style is asserted first so that 92 is measured against a known border.
    grid->SetHeight(100);
    EXPECT_EQ(grid->GetHeight(), 92);
    // Between BeginUpdate and EndUpdate the height is not rounded, and EndUpdate does not round it
    // afterwards either, so 100 stays.
    grid->BeginUpdate();
    grid->SetHeight(100);
    grid->EndUpdate();
    EXPECT_EQ(grid->GetHeight(), 100) << "no rounding while an update is in progress";
}

TEST_F(VezGridTest, OwnerFormsResizeHandlerStaysTheFormsOwnWhileAndAfterTheGridLives)
{
    auto* Host = new plat::TForm(plat::Application);
    int Calls = 0;
    bool Throw = false;
    // The form's own handler counts its calls and can be made to throw, so the test can check that
    // the grid still calls it and how a failure is reported.
    Host->OnResize = [&](plat::TObject*) {
        ++Calls;
        if (Throw)
            throw std::runtime_error("the form's own handler failed");
    };
    // Creating the grid on Host must not replace the form's resize handler. Calls rising by
    // exactly one per resize shows that the handler runs once, neither skipped nor doubled.
    auto* Child = new TVezEzuzorEvad(Host);
    Host->SetWidth(Host->GetWidth() + 10);
    EXPECT_EQ(Calls, 1);
    Throw = true;
    // An exception from the form's handler does not leave the resize. It is shown as an error box
    // whose message gains a trailing period.
    EXPECT_NO_THROW(Host->SetWidth(Host->GetWidth() + 10));
    EXPECT_EQ(Calls, 2);
    EXPECT_EQ(ui.ErrorBoxes(), std::vector<std::string>{"the form's own handler failed."});
    Throw = false;
    // After the grid is deleted the form's handler must still be attached and working.
    delete Child;
    Host->SetWidth(Host->GetWidth() + 10);
    EXPECT_EQ(Calls, 3) << "the form's own handler still runs";
    delete Host;
}

TEST_F(VezGridTest, GridTimerTicksEveryHalfSecondWhileTheWindowExists)
{
    // The count is taken relative to the timers already running, so timers made by other parts of
    // the fixture do not affect the result.
    const int Before = ui.Timers().ActiveCount();
    Show();
    EXPECT_EQ(ui.Timers().ActiveCount(), Before + 1);
    // Only a tick of the grid's own timer id counts.
    ui.Clock().Advance(499);
    EXPECT_EQ(grid->GetTimerTicks(), 0);
    // The first tick comes at exactly 500 ms: 499 ms gives none and one more millisecond gives
    // one.
    ui.Clock().Advance(1);
    EXPECT_EQ(grid->GetTimerTicks(), 1);
    // 1000 more ms at 500 ms per tick adds two ticks, for a total of three at 1500 ms.
    ui.Clock().Advance(1000);
    EXPECT_EQ(grid->GetTimerTicks(), 3) << "two ticks a second";
    // Destroying the grid must stop its timer. The fixture pointer is cleared so that teardown
    // does not delete the grid a second time.
    delete grid;
    grid = nullptr;
    EXPECT_EQ(ui.Timers().ActiveCount(), Before);
}

// Records each notification as its name plus the rectangle's Left and Bottom, all in one shared
// log, so the order of calls between event and notifiers can be compared.
class TRecordingNotifier : public TGridChangeNotifier {
public:
    TRecordingNotifier(std::vector<std::string>& ALog, std::string AName)
        : TGridChangeNotifier(nullptr), Log(ALog), Name(std::move(AName))
    {
    }
    void CellsChangedNotify(const plat::TRect& Rect) override
    {
        Log.push_back(Name + " " + std::to_string(Rect.Left) + "," + std::to_string(Rect.Bottom));
    }
    std::vector<std::string>& Log;
    std::string Name;
};

// The grid's OnCellsChanged event runs first, then each registered notifier in registration order.
TEST_F(VezGridTest, CellsChangedTellsTheEventThenNotifiersInOrderOnce)
{
    std::vector<std::string> Log;
    grid->OnCellsChanged = [&](plat::TObject*, const plat::TRect& R) {
        Log.push_back("event " + std::to_string(R.Left) + "," + std::to_string(R.Bottom));
    };
    auto First = std::make_unique<TRecordingNotifier>(Log, "first");
    auto* Second = new TRecordingNotifier(Log, "second");
    grid->RegisterNotifier(First.get());
    grid->RegisterNotifier(Second);
    // Registering First a second time is ignored, so it still appears only once in the log.
    grid->RegisterNotifier(First.get());
    grid->CellsChanged({1, 2, 3, 4});
    EXPECT_EQ(Log, (std::vector<std::string>{"event 1,4", "first 1,4", "second 1,4"}));

    Log.clear();
    // Second is deleted without being unregistered, and the next change must not reach it. The
    // test therefore relies on a deleted notifier being dropped by the grid.
    delete Second;
    grid->UnRegisterNotifier(First.get());
    grid->CellsChanged({0, 0, 0, 0});
    EXPECT_EQ(Log, (std::vector<std::string>{"event 0,0"}));
}

class TListener : public ITVezEzuzorEvadSelect {
public:
    void SelectCell(int, int) override {}
};

// The grid holds a single selection listener, and registering a new one replaces the old.
TEST_F(VezGridTest, OneSelectionListenerAtATime)
{
    TListener A, B;
    grid->RegisterSelListener(&A);
    grid->RegisterSelListener(&B);
    EXPECT_EQ(grid->SelListener(), &B);
    // Unregistering A clears the listener even though B is the current one, so the call clears
    // whatever is registered rather than matching its argument.
    grid->UnRegisterSelListener(&A);
    EXPECT_EQ(grid->SelListener(), nullptr);
}

// The packed number and the dotted string must agree. SetVersion is accepted but changes nothing.
TEST_F(VezGridTest, VersionReadsAsFourNumbers)
{
    EXPECT_EQ(grid->GetVersionNr(), 0x06000404u);
    EXPECT_EQ(grid->GetVersion(), "6.0.4.4");
    EXPECT_EQ(grid->GetVersionString(), "6.0.4.4 Mar, 2012");
    grid->SetVersion("9.9.9.9");
    EXPECT_EQ(grid->GetVersion(), "6.0.4.4");
}

TEST_F(VezGridTest, LoadedRecordsMinimumsAndMovesAlwaysShowEditorToNavigation)
{
    auto* Loading = new plat::TForm(plat::Application);
    // BeginLoading makes the form report loading, as when it is streamed in, so the grid's
    // settings are applied before the end-of-loading step runs.
    Loading->BeginLoading();
    auto* Loaded = new TVezEzuzorEvad(Loading);
    Loaded->SetFixedRows(2);
    Loaded->SetFixedCols(1);
    plat::TGridOptions Options = Loaded->GetOptions();
    Options.Include(plat::goAlwaysShowEditor);
    Loaded->SetOptions(Options);
    Loaded->ColumnHeaders().SetCommaText("A,B");
    // Setting FixedRows during loading does not update the minimum right away. The minimums are
    // taken from the fixed rows and columns when loading ends.
    EXPECT_EQ(Loaded->GetMinFixedRows(), 0) << "not remembered while loading";
    Loading->EndLoading();

    EXPECT_TRUE(Loaded->GetGridLoaded());
    EXPECT_EQ(Loaded->GetMinFixedRows(), 2);
    EXPECT_EQ(Loaded->GetMinFixedCols(), 1);
    // When loading ends, goAlwaysShowEditor moves from the options into Navigation's AlwaysEdit
    // flag and is removed from the options.
    EXPECT_TRUE(Loaded->Navigation().GetAlwaysEdit());
    EXPECT_FALSE(Loaded->GetOptions().Contains(plat::goAlwaysShowEditor));
    EXPECT_EQ(Loaded->ControlLook().GetControlStyle(), csTheme) << "themes are on";
    // The comma text "A,B" fills row 0, so column 1 reads "B".
    EXPECT_EQ(Loaded->GetCellText(1, 0), "B");
    EXPECT_EQ(Loaded->OrigColSizes().size(), 5u);
    delete Loading;
}

TEST_F(VezGridTest, ConstructionRecordsThePlatformsVersionAnswers)
{
    const struct {
        int Major;
        int Minor;
        int CommonControlsMajor;
        bool WinXP;
        bool Win7;
        bool Themed;
    } cases[] = {
        {6, 1, 6, true, true, true},
        {10, 0, 6, true, true, true},
        {6, 0, 6, true, false, true},
        {5, 1, 5, true, false, false},
        {5, 0, 5, false, false, false},
    };
    // Each case sets the platform and common controls versions before building a grid, because the
    // flags are recorded during construction. For example, 6.0 with common controls 6 counts as
    // WinXP and themed but not Win7.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Major) + "." + std::to_string(c.Minor) + ", common controls " +
                     std::to_string(c.CommonControlsMajor));
        plat::TOSVersionInfo Version;
        Version.MajorVersion = c.Major;
        Version.MinorVersion = c.Minor;
        // Only the version numbers the grid reads are filled in. The rest of the version info
        // keeps its defaults.
        ui.Base().Platform().SetVersionEx(Version);
        ui.Base().Platform().SetCommonControlsVersion({c.CommonControlsMajor, 0, 0, 0});
        TProbeGrid Grid(nullptr);
        EXPECT_EQ(Grid.IsWinXP(), c.WinXP);
        EXPECT_EQ(Grid.IsWin7(), c.Win7);
        EXPECT_EQ(Grid.IsThemed(), c.Themed);
    }
}

// The theme style is kept only when themes are enabled and common controls are major version 6.
// Turning off either one drops the loaded grid to csClassic.
TEST_F(VezGridTest, ThemeLookFallsBackToClassicWhenLoadedWithoutThemesOrVersion6CommonControls)
{
    const struct {
        bool ThemesOn;
        int CommonControlsMajor;
        TControlStyle Style;
    } cases[] = {
        {true, 6, csTheme},
        {false, 6, csClassic},
        {true, 5, csClassic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ThemesOn) + ", common controls " + std::to_string(c.CommonControlsMajor));
        // Themes and common controls are set before the form starts loading, because the style is
        // chosen when loading ends.
        ui.Base().Themes().SetThemesEnabled(c.ThemesOn);
        ui.Base().Platform().SetCommonControlsVersion({c.CommonControlsMajor, 0, 0, 0});
        auto* Loading = new plat::TForm(plat::Application);
        Loading->BeginLoading();
        auto* Loaded = new TVezEzuzorEvad(Loading);
        Loading->EndLoading();
        EXPECT_EQ(Loaded->ControlLook().GetControlStyle(), c.Style);
        delete Loading;
    }
}

// IsWinXP comes from the version when the grid is built. Creating the window clears it if themes
// are off at that moment.
TEST_F(VezGridTest, TheWindowsXPFlagStaysSetOnlyWhileAThemeIsOnWhenTheWindowIsMade)
{
    EXPECT_TRUE(grid->IsWinXP());
    Show();
    EXPECT_TRUE(grid->IsWinXP());

    ui.Base().Themes().SetThemesEnabled(false);
    // Themes are disabled before this second grid is built. The flag still starts true because the
    // version alone decides it at construction.
    auto* Unthemed = new TProbeGrid(form);
    EXPECT_TRUE(Unthemed->IsWinXP()) << "recorded from the version";
    Unthemed->SetParent(form);
    // HandleNeeded creates the window. Because themes are off, this clears the WinXP flag.
    Unthemed->HandleNeeded();
    EXPECT_FALSE(Unthemed->IsWinXP());
}

}  // namespace
}  // namespace skelda::grid::testing
