/*
 * Tests TCellObjects against the fake host. Each test adds objects through one group, such as
 * Images, CheckBoxes, RadioButtons, RadioGroups, Indicators, Marks, Buttons or Values, then reads
 * the result back from the host's slot maps and its recorded change, undo, repaint and text-change
 * lists. Most tests loop over a table of cases on the same cell, so each add replaces the object
 * the previous case left there. The fixture wires the host's shown-object callback to the store,
 * so the host answers what the store holds.
 */
#include "grid/model/cellobjects/TCellObjects.h"
#include "grid/support/TFilePicture.h"
#include "grid/support/TIntList.h"
#include "platform/core/Exception.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPicture.h"
#include "tests/grid/model/cellobjects/FakeCellObjectsHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace skelda::grid {
namespace {

using testing::TFakeCellObjectsHost;
using Change = TFakeCellObjectsHost::TChange;
using Undo = TFakeCellObjectsHost::TUndo;

// An object that tells when it is freed.
class TWatched : public plat::TObject {
public:
    // Holds a reference to the caller's counter, so the counter must outlive the object.
    explicit TWatched(int& Freed) : FFreed(Freed) {}
    // Counts each destruction, so a test can tell whether the code under test freed an object it
    // was handed.
    ~TWatched() override { ++FFreed; }

private:
    int& FFreed;
};

// The lines the cases use: real columns, shown rows, and the real rows the check boxes and radio
// buttons are added and read by.
constexpr TRealCol Col0{0}, Col1{1}, Col2{2}, Col3{3}, Col4{4};
// Shown rows address cells as the grid displays them.
constexpr TShownRow Row0{0}, Row1{1}, Row2{2}, Row3{3}, Row4{4}, Row5{5};
// With no hidden rows, real row N and shown row N name the same cell, which the tests rely on when
// they add by real row and read by shown row.
constexpr TRealRow Real1{1}, Real2{2}, Real3{3}, Real4{4};

// Four columns by six rows, one fixed row; the grid shows the store's objects.
class CellObjectsTest : public ::testing::Test {
protected:
    // The lambda captures this and reads objects only when called, so it does not matter that
    // objects is built after the lambda is stored.
    CellObjectsTest()
    {
        // Until this is set, the host's ShownCellGraphic answers nullptr.
        host.Shown = [this](TRealCol C, TShownRow R) { return objects.Store.GetCellGraphic(C, R); };
    }

    // Reads the host's stored slot directly and skips the store, so it shows what was really
    // written to the cell.
    TCellGraphic* At(TRealCol C, TShownRow R) { return host.SlotGraphic(TStoredCell{C, R}); }
    std::string Text(TRealCol C, TShownRow R) { return host.SlotText(TStoredCell{C, R}); }
    void SetText(TRealCol C, TShownRow R, const std::string& AText) { host.SetSlotText(TStoredCell{C, R}, AText); }

    // Declared before objects, so host is constructed first and destroyed last, because objects is
    // built from it.
    TFakeCellObjectsHost host{4, 6};
    TCellObjects objects{host};
};

// Every case writes to cell (1, 1), so each add must fully replace the fields the previous kind
// left behind.
TEST_F(CellObjectsTest, EachKindKeepsItsFieldsAfterItsAdd)
{
    struct Fields {
        TCellType Type;
        TCellHAlign HAlign;
        TCellVAlign VAlign;
        int Index, Angle;
        bool Boolean;
        int ErrFrom, ErrLen;
        std::string Text;
        bool Created, Transparent;
    };
    // Without an image list the image kinds add nothing (see ImageKindsNeedTheGridsImageList), so
    // one is supplied here.
    plat::TImageList images(nullptr);
    host.Images = &images;
    // Set to centre, which is why the check box and radio cases expect vaCenter rather than the
    // default top.
    host.VAlign = vtaCenter;
    const struct {
        const char* name;
        std::function<void(TCellObjects&)> add;
        Fields want;
    } cases[] = {
        {"bitmap",
         [](TCellObjects& O) { O.Images.CreateBitmap(Col1, Row1, true, haRight, vaBottom); },
         {ctBitmap, haRight, vaBottom, 0, 0, false, 0, 0, "", true, true}},
        {"picture",
         [](TCellObjects& O) { O.Images.AddPicture(Col1, Row1, nullptr, false, Shrink, 3, haCenter, vaCenter); },
         {ctPicture, haCenter, vaCenter, 3, Shrink, false, 0, 0, "", false, false}},
        {"file picture",
         [](TCellObjects& O) { O.Images.CreateFilePicture(Col1, Row1, true, Stretch, 2, haFull, vaFull); },
         {ctFilePicture, haFull, vaFull, 2, Stretch, false, 0, 0, "", true, true}},
        {"image index",
         [](TCellObjects& O) { O.Images.AddImageIdx(Col1, Row1, 7, haRight, vaTop); },
         {ctImageList, haRight, vaTop, 7, 0, false, 0, 0, "", false, false}},
        {"images stacked",
         [](TCellObjects& O) { O.Images.AddMultiImage(Col1, Row1, 1, haLeft, vaTop); },
         {ctImages, haLeft, vaTop, 0, 0, false, 0, 0, "", true, false}},
        {"check box",
         [](TCellObjects& O) { O.CheckBoxes.AddCheckBox(Col1, Real1, true, false); },
         {ctCheckBox, haBeforeText, vaCenter, 0, 0, true, 0, 0, "", false, true}},
        {"tri-state",
         [](TCellObjects& O) { O.CheckBoxes.AddCheckBox(Col1, Real1, cbGrayed); },
         {ctTriStateCheckBox, haBeforeText, vaCenter, 0, 0, false, 0, 0, "", false, true}},
        {"radio button",
         [](TCellObjects& O) { O.RadioButtons.AddRadioButton(Col1, Real1, true); },
         {ctRadioButton, haBeforeText, vaCenter, 0, 0, true, 0, 0, "", false, true}},
        {"radio group",
         [](TCellObjects& O) { O.RadioGroups.CreateRadio(Col1, Row1, 1, 2); },
         {ctRadio, haLeft, vaTop, 2, 0, true, 0, 0, "", true, false}},
        {"progress",
         [](TCellObjects& O) { O.Indicators.AddProgress(Col1, Row1, plat::clRed, plat::clBlue); },
         {ctProgress, haLeft, vaTop, static_cast<int>(plat::clNone), static_cast<int>(plat::clNone), false, 0, 100, "",
          false, false}},
        {"formatted progress",
         [](TCellObjects& O) {
             O.Indicators.AddProgressFormatted(Col1, Row1, plat::clRed, plat::clWhite, plat::clBlue, plat::clBlack,
                                               "%d%%", 5, 50);
         },
         {ctProgress, haLeft, vaTop, static_cast<int>(plat::clWhite), static_cast<int>(plat::clBlack), true, 5, 50,
          "%d%%", false, false}},
        {"themed progress",
         [](TCellObjects& O) { O.Indicators.AddVezProgress(Col1, Row1, -10, 10); },
         {ctXPProgress, haLeft, vaTop, 0, 0, false, -10, 10, "", false, false}},
        {"pie",
         [](TCellObjects& O) { O.Indicators.AddProgressPie(Col1, Row1, plat::clRed, 25); },
         {ctProgressPie, haBeforeText, vaTop, 0, 25, false, 0, 0, "", false, false}},
        {"range",
         [](TCellObjects& O) { O.Indicators.AddRangeIndicator(Col1, Row1, 40, plat::clRed, plat::clLime, true); },
         {ctRangeIndicator, haLeft, vaTop, 40, 0, true, 0, 0, "", false, false}},
        {"comment",
         [](TCellObjects& O) { O.Marks.AddComment(Col1, Row1, "note"); },
         {ctComment, haLeft, vaTop, static_cast<int>(plat::clRed), 0, false, 0, 0, "note", false, false}},
        {"button",
         [](TCellObjects& O) { O.Buttons.AddButton(Col1, Row1, 40, 18, "Go", haCenter, vaCenter); },
         {ctButton, haCenter, vaCenter, (18 << 16) | 40, 0, false, 0, 0, "Go", false, false}},
        {"bit button",
         [](TCellObjects& O) { O.Buttons.CreateBitButton(Col1, Row1, 20, 16, "", haRight, vaTop); },
         {ctBitButton, haRight, vaTop, (16 << 16) | 20, 0, false, 0, 0, "", true, false}},
        {"shape",
         [](TCellObjects& O) {
             O.Indicators.AddShape(Col1, Row1, csStar, plat::clYellow, plat::clBlack, haCenter, vaCenter);
         },
         {ctShape, haCenter, vaCenter, static_cast<int>(plat::clYellow), csStar, false, 0, 0, "", false, false}},
        {"rating",
         [](TCellObjects& O) { O.Indicators.AddRating(Col1, Row1, 5, plat::clYellow, plat::clGray); },
         {ctRating, haFull, vaTop, static_cast<int>(plat::clYellow), 5, false, 0, 0, "", false, false}},
        {"scroll bar",
         [](TCellObjects& O) { O.Indicators.AddScrollBar(Col1, Row1, false); },
         {ctScrollbar, haLeft, vaTop, 0, 0, false, 100, 0, "", false, false}},
        {"rotated",
         [](TCellObjects& O) { O.Marks.AddRotated(Col1, Row1, -30, "up"); },
         {ctRotated, haLeft, vaTop, 0, 330, false, 0, 0, "", false, false}},
    };
    // SCOPED_TRACE attaches the case name to every failing expectation in the iteration.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.add(objects);
        const TCellGraphic* g = At(Col1, Row1);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->GetCellType(), c.want.Type);
        EXPECT_EQ(g->GetCellHAlign(), c.want.HAlign);
        EXPECT_EQ(g->GetCellVAlign(), c.want.VAlign);
        EXPECT_EQ(g->GetCellIndex(), c.want.Index);
        EXPECT_EQ(g->GetCellAngle(), c.want.Angle);
        EXPECT_EQ(g->GetCellBoolean(), c.want.Boolean);
        EXPECT_EQ(g->GetCellErrFrom(), c.want.ErrFrom);
        EXPECT_EQ(g->GetCellErrLen(), c.want.ErrLen);
        EXPECT_EQ(g->GetCellText(), c.want.Text);
        EXPECT_EQ(g->GetCellCreated(), c.want.Created);
        EXPECT_EQ(g->GetCellTransparent(), c.want.Transparent);
        // A cell's bitmap is owned exactly when the kind created its own object, which matches the
        // Created field in every case.
        EXPECT_EQ(g->CellBitmap().IsOwned(), c.want.Created);
    }
}

TEST_F(CellObjectsTest, SetRotatedBringsTheAngleIntoOneTurnAndTurnsAnyObject)
{
    const struct {
        int Angle;
        int Stored;
    } cases[] = {{-30, 330}, {725, 5}, {90, 90}};
    // Expected values: -30 + 360 = 330, 725 - 720 = 5, and 90 is already in range.
    for (const auto& c : cases) {
        objects.Marks.SetRotated(Col1, Row1, c.Angle);
        // Starts at -1, so a read that leaves Angle untouched fails the comparison.
        int Angle = -1;
        EXPECT_TRUE(objects.Marks.IsRotated(Col1, Row1, Angle)) << c.Angle;
        EXPECT_EQ(Angle, c.Stored) << c.Angle;
    }
    // A comment turned keeps its text field but is a turned cell from then on.
    objects.Marks.AddComment(Col2, Row2, "note");
    objects.Marks.SetRotated(Col2, Row2, 45);
    EXPECT_EQ(At(Col2, Row2)->GetCellType(), ctRotated);
}

// The chain goes caller's list, then caller's object, then an owned list, then an owned picture,
// then a comment, and each step replaces the last on cell (1, 1).
TEST_F(CellObjectsTest, ReplacingAnObjectFreesWhatItOwnedAndKeepsTheCallers)
{
    int freed = 0;
    // The counter is checked below, and this object lives on the stack until the test ends.
    TWatched callers(freed);
    plat::TStringList items;
    objects.RadioGroups.AddRadio(Col1, Row1, 0, 0, &items);
    EXPECT_EQ(objects.RadioGroups.GetRadioStrings(Col1, Row1), &items);
    objects.Images.AddInterfacedCell(Col1, Row1, &callers);
    EXPECT_EQ(objects.Images.GetInterfacedCell(Col1, Row1), &callers);
    // CreateRadio returns a list the cell owns. Adding to it proves the list is usable before the
    // next replace frees it.
    objects.RadioGroups.CreateRadio(Col1, Row1, 0, 0)->Add("made");
    objects.Images.CreatePicture(Col1, Row1, false, noStretch, 0, haLeft, vaTop);
    objects.Marks.AddComment(Col1, Row1, "last");
    EXPECT_EQ(freed, 0) << "the caller's object stays";
    // Only the final comment is left in the host's map.
    EXPECT_EQ(host.Objects.size(), 1u);
    EXPECT_EQ(At(Col1, Row1)->GetCellType(), ctComment);
    EXPECT_TRUE(Text(Col1, Row1).empty()) << "making an object writes no text";
    // The owned list and picture went with their objects: LeakSanitizer reports them otherwise.
}

TEST_F(CellObjectsTest, ImageKindsNeedTheGridsImageList)
{
    // host.Images is still null here, so none of these three adds stores anything.
    objects.Images.AddImageIdx(Col1, Row1, 2, haLeft, vaTop);
    objects.Images.AddDataImage(Col1, Row2, 2, haLeft, vaTop);
    objects.Images.AddMultiImage(Col1, Row3, 0, haLeft, vaTop);
    EXPECT_TRUE(host.Objects.empty());

    plat::TImageList images(nullptr);
    host.Images = &images;
    objects.Images.AddDataImage(Col1, Row2, 4, haLeft, vaTop);
    // A data image with an empty cell text writes its base index as the text.
    EXPECT_EQ(Text(Col1, Row2), "4") << "an empty data image cell gets its base index";
    int idx = -1;
    // GetImageIdx and GetCellImageKey answer only for a plain image-index cell. The data image
    // gives false and -1.
    EXPECT_FALSE(objects.Images.GetImageIdx(Col1, Row2, idx));
    objects.Images.AddImageIdx(Col1, Row1, 3, haLeft, vaTop);
    EXPECT_TRUE(objects.Images.GetImageIdx(Col1, Row1, idx));
    EXPECT_EQ(idx, 3);
    EXPECT_EQ(objects.Images.GetCellImageKey(Col1, Row1), 3);
    EXPECT_EQ(objects.Images.GetCellImageKey(Col1, Row2), -1);
}

// Fails when Read returns normally. It expects the std::runtime_error that the fake host's
// RaiseGridError throws. Any other exception type escapes and fails the test through gtest.
void ExpectError(const std::function<void()>& Read, const std::string& Message)
{
    try {
        Read();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), Message);
    }
}

// Per the table, an empty cell and a lone "-" read as 0. Surrounding spaces are allowed. "1,234.5"
// reads only as a float, with the comma taken as a thousands separator. Trailing letters fail both
// reads.
TEST_F(CellObjectsTest, TypedValuesReadNumbersAndRaiseForOtherTexts)
{
    const struct {
        const char* text;
        bool isInt, isFloat;
        int intValue;
        double floatValue;
    } cases[] = {
        {"", true, true, 0, 0},        {"-", true, true, 0, 0},       {" 42 ", true, true, 42, 42},
        {"-7", true, true, -7, -7},    {"1,234.5", false, true, 0, 1234.5},
        {"abc", false, false, 0, 0},   {"12x", false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetText(Col1, Row1, c.text);
        if (c.isInt)
            EXPECT_EQ(objects.Values.GetCellInt(Col1, Row1), c.intValue);
        else
            ExpectError([&] { objects.Values.GetCellInt(Col1, Row1); }, "Cell does not contain integer value");
        if (c.isFloat)
            EXPECT_DOUBLE_EQ(objects.Values.GetCellFloat(Col1, Row1), c.floatValue);
        else
            ExpectError([&] { objects.Values.GetCellFloat(Col1, Row1); }, "Cell does not contain a float value");
    }
    // The default host format "%.2f" turns 2.5 into "2.50".
    objects.Values.SetCellFloat(Col1, Row1, 2.5);
    EXPECT_EQ(Text(Col1, Row1), "2.50");
    // A format that takes no float, or no format at all, still shows the value.
    for (const char* format : {"%d", "%s", "%", "%.2f %.2f"}) {
        SCOPED_TRACE(format);
        // The new format stays set for the rest of the test. SetCellInt below does not depend on
        // it.
        host.FloatFormat = format;
        objects.Values.SetCellFloat(Col1, Row1, 2.5);
        EXPECT_EQ(Text(Col1, Row1), "2.5");
    }
    objects.Values.SetCellInt(Col1, Row1, -3);
    EXPECT_EQ(Text(Col1, Row1), "-3");
}

// The last AddCheckBox argument makes a data check box. Its state is written to the text as the
// host's "Y" or "N". An existing "Y" or "N" text wins over the passed state and decides IsChecked.
// Any other text, including empty, is overwritten from the state.
TEST_F(CellObjectsTest, DataCheckBoxKeepsACheckTextAndWritesOverOthers)
{
    const struct {
        const char* before;
        bool state;
        const char* after;
        bool checked;
    } cases[] = {{"abc", true, "Y", true}, {"abc", false, "N", false}, {"N", true, "N", false},
                 {"Y", false, "Y", true}, {"", true, "Y", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + (c.state ? " checked" : " unchecked"));
        SetText(Col2, Row2, c.before);
        objects.CheckBoxes.AddCheckBox(Col2, Real2, c.state, true);
        EXPECT_EQ(Text(Col2, Row2), c.after);
        EXPECT_EQ(objects.CheckBoxes.IsChecked(Col2, Real2), c.checked);
    }
}

TEST_F(CellObjectsTest, ToggleStepsEachKindAndRecordsWhatUndoRestores)
{
    // Column 1 holds a plain box over a caption, column 2 a data box whose "abc" becomes "N", and
    // column 3 a tri-state box.
    SetText(Col1, Row1, "caption");
    objects.CheckBoxes.AddCheckBox(Col1, Real1, false, false);
    SetText(Col2, Row1, "abc");
    objects.CheckBoxes.AddCheckBox(Col2, Real1, false, true);
    objects.CheckBoxes.AddCheckBox(Col3, Real1, cbUnchecked);

    std::vector<TCheckBoxState> cycle;
    for (int I = 0; I < 3; ++I) {
        EXPECT_TRUE(objects.CheckBoxes.ToggleCellCheckBox(Col3, Row1, false));
        cycle.push_back(At(Col3, Row1)->GetCellCheckBoxState());
    }
    // A tri-state box steps through unchecked, grayed, checked and back to unchecked.
    EXPECT_EQ(cycle, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));

    host.Undo.clear();
    host.Changes.clear();
    EXPECT_TRUE(objects.CheckBoxes.ToggleCellCheckBox(Col1, Row1, false));
    EXPECT_TRUE(objects.CheckBoxes.ToggleCellCheckBox(Col2, Row1, false));
    EXPECT_EQ(Text(Col1, Row1), "caption") << "a check box's state is not its text";
    EXPECT_TRUE(At(Col1, Row1)->GetCellBoolean());
    EXPECT_EQ(Text(Col2, Row1), "Y");
    // The plain box records a state change, stored by the fake as the numeric states "0" and "1".
    // The data box records its text going from "N" to "Y".
    EXPECT_EQ(host.Undo, (std::vector<Undo>{{1, 1, "0", "1"}, {2, 1, "N", "Y"}}));
    EXPECT_EQ(host.Changes, (std::vector<Change>{{1, 1, true}, {2, 1, true}}));

    // Restores the state without writing the cell text.
    objects.CheckBoxes.RestoreState(Col1, Row1, cbUnchecked);
    EXPECT_FALSE(At(Col1, Row1)->GetCellBoolean());
    EXPECT_EQ(Text(Col1, Row1), "caption");

    // With the cell read-only, a toggle marked as a click is refused, but a toggle made by code
    // still goes through.
    host.Editable = false;
    EXPECT_FALSE(objects.CheckBoxes.ToggleCellCheckBox(Col1, Row1, true)) << "a click needs the cell editable";
    EXPECT_TRUE(objects.CheckBoxes.ToggleCellCheckBox(Col1, Row1, false));
    EXPECT_FALSE(objects.CheckBoxes.ToggleCellCheckBox(Col0, Row1, false)) << "no box";
}

TEST_F(CellObjectsTest, CheckAllTellsOnlyTheRowsThatChanged)
{
    // The box column covers rows 1 to 5 and skips the fixed row 0.
    objects.CheckBoxes.AddCheckBoxColumn(Col1, false, false);
    objects.CheckBoxes.SetCheckBoxState(Col1, Real2, true);
    objects.CheckBoxes.AddCheckBox(Col1, Real4, cbUnchecked);
    EXPECT_EQ(At(Col1, Row0), nullptr) << "the fixed row gets none";

    objects.CheckBoxes.CheckAll(Col1);
    // Rows 1, 3 and 5 change. Row 2 is already checked, and row 4 now holds a tri-state box that
    // CheckAll leaves alone.
    EXPECT_EQ(host.Changes, (std::vector<Change>{{1, 1, true}, {1, 3, true}, {1, 5, true}}));
    EXPECT_EQ(At(Col1, Row4)->GetCellCheckBoxState(), cbUnchecked) << "tri-state boxes stay";
    host.Changes.clear();
    objects.CheckBoxes.CheckAll(Col1);
    EXPECT_TRUE(host.Changes.empty());
    objects.CheckBoxes.UnCheckAll(Col1);
    // UnCheckAll changes rows 1, 2, 3 and 5, which are all checked by now. That makes four
    // changes, and tri-state row 4 is again skipped.
    EXPECT_EQ(host.Changes.size(), 4u);
}

TEST_F(CellObjectsTest, TriStateReadsCheckedExactlyWhenCheckedHiddenOrNot)
{
    for (const TCheckBoxState State : {cbUnchecked, cbChecked, cbGrayed}) {
        for (const bool Hidden : {false, true}) {
            SCOPED_TRACE(std::to_string(State) + (Hidden ? " hidden" : " shown"));
            // Each iteration starts from no hidden rows and no objects, so earlier runs leave
            // nothing behind.
            host.HiddenRows.assign(host.HiddenRows.size(), false);
            host.Objects.clear();
            if (Hidden)
                host.HideRow(3);
            objects.CheckBoxes.AddCheckBox(Col1, Real3, State);
            // Seeded with the opposite of the expected answer, so the call must write it.
            bool Checked = !(State == cbChecked);
            EXPECT_TRUE(objects.CheckBoxes.GetCheckBoxState(Col1, Real3, Checked));
            EXPECT_EQ(Checked, State == cbChecked);
            EXPECT_EQ(host.SlotGraphic(TParkedCell{Col1, Real3}) != nullptr, Hidden)
                << "a hidden row's box is in its parked row";
        }
    }
}

// Per the table, column 4 is one past the four columns, row 7 is one past the seven rows, and
// negative indexes are outside too. The three check and radio adders each throw plat::Exception
// with "Invalid cell" for these cells.
TEST_F(CellObjectsTest, ChecksAndRadiosAddOnlyInsideTheGrid)
{
    // Seven rows, real row 2 hidden: six show.
    host.HiddenRows.assign(7, false);
    host.HideRow(2);
    const struct {
        int col, row;
        bool valid;
    } cells[] = {{3, 6, true}, {4, 0, false}, {-1, 1, false}, {0, 7, false}, {0, -1, false}};
    for (const auto& c : cells) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
        const TRealCol Col(c.col);
        const TRealRow Row(c.row);
        const auto Adds = {std::function<void()>([&] { objects.CheckBoxes.AddCheckBox(Col, Row, true, false); }),
                           std::function<void()>([&] { objects.CheckBoxes.AddCheckBox(Col, Row, cbChecked); }),
                           std::function<void()>([&] { objects.RadioButtons.AddRadioButton(Col, Row, true); })};
        for (const auto& Add : Adds) {
            if (c.valid) {
                EXPECT_NO_THROW(Add());
            } else {
                try {
                    Add();
                    ADD_FAILURE() << "no error";
                } catch (const plat::Exception& e) {
                    EXPECT_STREQ(e.what(), "Invalid cell");
                }
            }
        }
    }
    // Real row 6 with real row 2 hidden moves up to shown row 5, so one cell holds the last of the
    // three valid adds.
    EXPECT_EQ(host.Objects.size(), 1u) << "real row 6 of 7 lies in shown row 5";
    EXPECT_NE(At(Col3, Row5), nullptr);

    host.Objects.clear();
    // Column 4, shown row 6 (only rows 0 to 5 show), column -1 and shown column 9 are all outside
    // the grid. These operations return quietly instead of throwing.
    objects.Marks.AddComment(Col4, Row1, "x");
    objects.Indicators.AddProgress(Col0, TShownRow(6), plat::clRed, plat::clBlue);
    objects.Marks.AddMarker(TRealCol(-1), Row0, 1, 1);
    objects.Buttons.PushButton(TShownCol(9), Row1, true);
    EXPECT_TRUE(host.Objects.empty()) << "other operations outside the grid do nothing";
}

TEST_F(CellObjectsTest, KindSpecificOperationsTouchOnlyTheirKind)
{
    // The formatted progress keeps 10 and 90 in ErrFrom and ErrLen, which the marker loop below
    // must not overwrite.
    objects.Indicators.AddProgressFormatted(Col1, Row1, plat::clRed, plat::clWhite, plat::clBlue, plat::clBlack, "", 10,
                                            90);
    objects.Indicators.AddScrollBar(Col2, Row1, false);
    objects.CheckBoxes.AddCheckBox(Col3, Real1, false, false);
    SetText(Col3, Row1, "text");
    for (TRealCol C = Col1; C <= Col3; ++C) {
        objects.Marks.AddMarker(C, Row1, 2, 3);
        int From = 0, Len = 0;
        // The marker reads back its own range while the object under it keeps its fields, as the
        // checks after the loop show.
        objects.Marks.GetMarker(C, Row1, From, Len);
        EXPECT_EQ(From, 2);
        EXPECT_EQ(Len, 3);
        objects.Marks.RemoveMarker(C, Row1);
        EXPECT_NE(At(C, Row1), nullptr) << "a marker on an object leaves the object";
    }
    EXPECT_EQ(At(Col1, Row1)->GetCellErrFrom(), 10);
    EXPECT_EQ(At(Col1, Row1)->GetCellErrLen(), 90);
    EXPECT_EQ(objects.Indicators.GetScrollProp(Col2, Row1), (TScrollProp{0, 100}));

    // A marker on an empty cell creates a ctEmpty carrier object, and removing the marker then
    // removes the whole object.
    objects.Marks.AddMarker(Col0, Row2, 1, 1);
    EXPECT_EQ(At(Col0, Row2)->GetCellType(), ctEmpty);
    objects.Marks.RemoveMarker(Col0, Row2);
    EXPECT_EQ(At(Col0, Row2), nullptr) << "a marker-only object goes";

    // A check box is not a radio group, so the call returns false and changes neither the text nor
    // the index.
    EXPECT_FALSE(objects.RadioGroups.SetRadioIdx(Col3, Row1, -1));
    EXPECT_EQ(Text(Col3, Row1), "text") << "a radio index clears only a radio group's text";
    EXPECT_EQ(At(Col3, Row1)->GetCellIndex(), 0);
    objects.Buttons.PushButton(TShownCol(3), Row1, true);
    EXPECT_FALSE(At(Col3, Row1)->GetCellBoolean()) << "pushing is for buttons";
    // A progress object is not a scroll bar, so its index stays clWhite. A non-shape reports
    // clNone as its shape colour.
    objects.Indicators.SetScrollPosition(Col1, Row1, 5);
    EXPECT_EQ(At(Col1, Row1)->GetCellIndex(), static_cast<int>(plat::clWhite));
    EXPECT_EQ(objects.Indicators.GetShapeColor(Col1, Row1), plat::clNone);
}

TEST_F(CellObjectsTest, RadioButtonsOfAColumnAreExclusive)
{
    objects.RadioButtons.AddRadioButtonColumn(Col2);
    objects.RadioButtons.SetRadioButtonColumnIndex(Col2, Row3);
    EXPECT_EQ(objects.RadioButtons.GetRadioButtonColumnIndex(Col2), Row3);
    host.Repaints.clear();
    EXPECT_TRUE(objects.RadioButtons.SelectRadioButton(Col2, Row3, true));
    // Selecting the button that is already checked succeeds without repainting anything.
    EXPECT_TRUE(host.Repaints.empty()) << "a checked button stays as it is";
    EXPECT_TRUE(objects.RadioButtons.SelectRadioButton(Col2, Row5, false));
    for (TShownRow R = Row1; R.Index() < 6; ++R)
        EXPECT_EQ(objects.RadioButtons.IsRadioButtonChecked(Col2, R), R == Row5) << R.Index();
    // Column 1 has no radio buttons, so selecting there fails.
    EXPECT_FALSE(objects.RadioButtons.SelectRadioButton(Col1, Row5, false));
}

TEST_F(CellObjectsTest, SelectNextRadioWrapsAndShowsTheCaption)
{
    // Created with index 1, so the first step moves to "c" at index 2, then wraps to "a" at index
    // 0, then to "b" at index 1.
    plat::TStringList* items = objects.RadioGroups.CreateRadio(Col1, Row1, 0, 1);
    for (const char* Item : {"a", "b", "c"})
        items->Add(Item);
    std::vector<std::string> shown;
    for (int I = 0; I < 3; ++I) {
        EXPECT_TRUE(objects.RadioGroups.SelectNextRadio(Col1, Row1, false));
        shown.push_back(Text(Col1, Row1));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(At(Col1, Row1)->GetCellIndex(), 1);

    // With the index cleared to -1, the next pick starts from the position of the cell text in the
    // list.
    objects.RadioGroups.SetRadioIdx(Col1, Row1, -1);
    SetText(Col1, Row1, "b");
    objects.RadioGroups.SelectNextRadio(Col1, Row1, false);
    EXPECT_EQ(Text(Col1, Row1), "c") << "without an index the text is the selection";
}

TEST_F(CellObjectsTest, IsInCheckBoxHitsTheGlyphOnlyWithThePreciseTest)
{
    // Cell (1, 2) spans x 100..200, y 40..60; the glyph is 15 pixels.
    SetText(Col1, Row2, "abcd");
    objects.CheckBoxes.AddCheckBox(Col1, Real2, false, false);
    // Without the precise test, a point anywhere in the cell counts as a hit.
    EXPECT_TRUE(objects.CheckBoxes.IsInCheckBox(Col1, Row2, 190, 55));
    host.Precise = true;
    const struct {
        plat::TAlignment align;
        int x, y;
        bool hit;
    } cases[] = {
        {plat::taLeftJustify, 102, 42, true},   {plat::taLeftJustify, 117, 42, false},
        {plat::taLeftJustify, 110, 57, false},  {plat::taCenter, 143, 50, true},
        {plat::taCenter, 110, 50, false},       {plat::taRightJustify, 159, 45, true},
        {plat::taRightJustify, 190, 45, false},
    };
    for (const auto& c : cases) {
        host.HAlign = c.align;
        EXPECT_EQ(objects.CheckBoxes.IsInCheckBox(Col1, Row2, c.x, c.y), c.hit) << c.align << " " << c.x << "," << c.y;
    }
    objects.Marks.AddComment(Col1, Row3, "");
    // A comment is not a box, so the point is never inside one.
    EXPECT_FALSE(objects.CheckBoxes.IsInCheckBox(Col1, Row3, 102, 62));
}

TEST_F(CellObjectsTest, RowCheckBoxesFollowTheRowSelection)
{
    // Hotmail mode makes the fake report column 0 as ctRowCheckBox, so column 0 shows the store's
    // shared row box rather than the slot's own object.
    host.Hotmail = true;
    objects.CheckBoxes.AddCheckBox(Col0, Real2, false, false);
    EXPECT_NE(objects.Store.GetCellGraphic(Col0, Row2), At(Col0, Row2)) << "column 0 shows the shared box";
    // Toggling the row box selects shown row 2 and records the state change for column 0.
    EXPECT_TRUE(objects.CheckBoxes.ToggleCellCheckBox(Col0, Row2, false));
    EXPECT_TRUE(host.GetRowSelect(Row2));
    EXPECT_FALSE(At(Col0, Row2)->GetCellBoolean()) << "the cell's own object is not the row's box";
    EXPECT_EQ(host.Undo.back(), (Undo{0, 2, "0", "1"}));
    // Angle 1 on the shared box marks a partial selection. Once all five data rows are selected it
    // reads checked with angle 0.
    EXPECT_EQ(objects.Store.SharedRowCheckBox(Row0).GetCellAngle(), 1) << "some rows selected";
    for (TShownRow R = Row1; R.Index() < 6; ++R)
        host.SetRowSelect(R, true);
    EXPECT_TRUE(objects.Store.SharedRowCheckBox(Row0).GetCellBoolean());
    EXPECT_EQ(objects.Store.SharedRowCheckBox(Row0).GetCellAngle(), 0);
    // Removing the cell's own object leaves the shared row box in place.
    objects.Store.RemoveCellGraphic(Col0, Row2);
    EXPECT_EQ(objects.Store.SharedRowCheckBox().GetCellType(), ctRowCheckBox);
}

TEST_F(CellObjectsTest, AutoRangeScrollBarAsksForItsMeasureAtOnce)
{
    objects.Indicators.AddScrollBar(Col1, Row1, false);
    // A fixed-range bar reports no text change, while an auto-range bar reports its cell through
    // CellTextChanged as soon as it is added.
    EXPECT_TRUE(host.TextChanges.empty());
    objects.Indicators.AddScrollBar(Col1, Row2, true);
    EXPECT_EQ(host.TextChanges, (std::vector<plat::TPoint>{{1, 2}}));
    EXPECT_TRUE(objects.Indicators.HasAutoRangeScrollBar(Col1, Row2));
    EXPECT_FALSE(objects.Indicators.HasAutoRangeScrollBar(Col1, Row1));
}

}  // namespace
}  // namespace skelda::grid
