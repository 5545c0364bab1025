/*
 * Stands in for a TWheelHost on top of FakeInteractionGrid. Most queries return a public field
 * that a test sets, and each action either updates fields the test reads back or appends a line to
 * the inherited Log. Row, column, scroll, zoom, hook, owner, selection and focus calls all go
 * through Event, which logs first and then runs OnEvent. A test can therefore check the order of
 * the calls, and can make any one of them report the grid as freed by returning false.
 */
#pragma once

// A grid without a window for the wheel and panning: settings as plain fields, the current cell
// moved as the selection check would (refusing the rows in Refused), and every event, lock and
// pan call written to the log.

#include "grid/editing/wheel/TWheelHost.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <functional>
#include <set>
#include <string>

namespace skelda::grid::testing {

class FakeWheelGrid : public FakeInteractionGrid<TWheelHost> {
public:
    using FakeInteractionGrid::FakeInteractionGrid;

    bool Wheel = true;
    bool Zooming = true;
    TPanAxes Axes;
    int Lines = 3;
    bool WheelPresent = true;
    // Returned as is by RefusedValues; it has no tie to the Refused set below.
    unsigned Refusals = 0;
    bool RowAlways = false;
    bool SearchVisible = false;
    bool ParentAnswers = false;
    // The parent's handler of the wheel frees the grid.
    bool ParentFrees = false;
    bool HookHandles = false;
    bool OwnerHandles = false;
    // Row indices that SetRow will not make current; SetRow still logs the request and still
    // resets the selection for them.
    std::set<int> Refused;
    plat::TPoint Pointer;
    plat::TCursor Cursor = plat::crDefault;
    bool Captured = false;
    bool TimerRuns = false;
    bool Hints = true;
    // StartUpdate raises it and ResetUpdate zeroes it at once, however many starts came before.
    // Tests read it to see whether a notch ended its lock.
    int UpdateLock = 0;
    // Run by an event or the selection check; answering false frees the grid.
    std::function<bool()> OnEvent;

    bool EnableWheel() const override { return Wheel; }
    bool IntelliZoom() const override { return Zooming; }
    TPanAxes PanAxes() const override { return Axes; }
    int WheelScrollLines() const override { return Lines; }
    bool HasWheel() const override { return WheelPresent; }
    bool FixedRowAlways() const override { return RowAlways; }
    bool SearchFooterVisible() const override { return SearchVisible; }
    void SetDirectEdit(bool Value) override
    {
        Actions.SetDirectEdit(Value);
        Log.push_back(std::string("DirectEdit ") + (Value ? "on" : "off"));
    }

    // A refused row keeps Current.Y, yet the selection still collapses onto the current cell, and
    // the log names the row asked for, not the row reached.
    bool SetRow(TShownRow ARow) override
    {
        if (!Refused.count(ARow.Index()))
            Current.Y = ARow.Index();
        Sel = {Current.X, Current.Y, Current.X, Current.Y};
        return Event("Row " + std::to_string(ARow.Index()));
    }
    bool SetCol(TShownCol ACol) override
    {
        Current.X = ACol.Index();
        Sel = {Current.X, Current.Y, Current.X, Current.Y};
        return Event("Col " + std::to_string(ACol.Index()));
    }
    void StartUpdate() override { ++UpdateLock; }
    void ResetUpdate() override { UpdateLock = 0; }
    void ClearRowSelect() override { Log.push_back("ClearRowSelect"); }
    bool TakeFocus() override { return Event("TakeFocus"); }
    unsigned RefusedValues() const override { return Refusals; }

    // Asking for the top row it already has returns true without an event, so only real scrolls
    // are logged and only real scrolls can free the grid.
    bool SetTopRow(TShownRow Value) override
    {
        if (Value == TopRow())
            return true;
        TopLeft.Y = Value.Index();
        return Event("TopRow " + std::to_string(Value.Index()));
    }
    bool SetLeftCol(TShownCol Value) override
    {
        if (Value == LeftCol())
            return true;
        TopLeft.X = Value.Index();
        return Event("LeftCol " + std::to_string(Value.Index()));
    }
    // Taken tells whether the parent consumed the wheel, while the return value tells whether the
    // grid survived, so ParentFrees turns it false.
    bool ParentTakesWheel(std::uintptr_t, std::intptr_t, bool& Taken) override
    {
        Taken = ParentAnswers;
        return !ParentFrees;
    }
    bool ZoomBy(int AStep) override { return Event("Zoom " + std::to_string(AStep)); }
    bool WndProcHook(int Moved, bool&) override { return Event("Hook " + std::to_string(Moved)); }
    bool MouseWheelEvent(bool TowardsUser, plat::TShiftState, plat::TPoint, bool& Handled) override
    {
        Handled = OwnerHandles;
        return Event(TowardsUser ? "OnMouseWheelDown" : "OnMouseWheelUp");
    }
    // The owner's wheel event comes first, and a freed grid stops there. If the owner left the
    // notch unhandled, Current.Y moves one row directly instead of through SetRow, so neither
    // Refused nor the grid's bounds apply to this step.
    bool LibraryWheelStep(bool TowardsUser, plat::TShiftState Shift, plat::TPoint MousePos, bool& Result) override
    {
        bool Handled = false;
        if (!MouseWheelEvent(TowardsUser, Shift, MousePos, Handled))
            return false;
        if (!Handled)
            Current.Y += TowardsUser ? 1 : -1;
        Result = true;
        return Event("LibraryStep");
    }
    // Always reports Ctrl held, whatever shift state a wheel call was given.
    plat::TShiftState KeyboardShiftState() const override { return {plat::ssCtrl}; }
    bool NotifySelectionChanged(const plat::TGridRect& Cells) override
    {
        return Event("SelectionChanged " + std::to_string(Cells.Left) + "," + std::to_string(Cells.Top));
    }
    bool ScrollAboveSearchFooter() override { return Event("ScrollAboveSearchFooter"); }

    plat::TPoint PointerPos() const override { return Pointer; }
    plat::TCursor ScreenCursor() const override { return Cursor; }
    void SetScreenCursor(plat::TCursor Value) override { Cursor = Value; }
    void HoldCapture(bool Value) override { Captured = Value; }
    void StartPanTimer() override { TimerRuns = true; }
    void KillPanTimer() override { TimerRuns = false; }
    bool HintsShown() const override { return Hints; }
    void ShowHints(bool Value) override { Hints = Value; }
    // Logs the mark as its numeric enumerator value, which is the form the tests match.
    void DrawPanMark(TPanMark Mark, plat::TPoint) override
    {
        Log.push_back("DrawPanMark " + std::to_string(static_cast<int>(Mark)));
    }
    void ErasePanMark(plat::TPoint) override { Log.push_back("ErasePanMark"); }

private:
    // The entry is logged before OnEvent runs, so a handler can read its own entry from
    // Log.back(). With no handler set, the grid always stays alive.
    bool Event(const std::string& Entry)
    {
        Log.push_back(Entry);
        return !OnEvent || OnEvent();
    }
};

}  // namespace skelda::grid::testing
