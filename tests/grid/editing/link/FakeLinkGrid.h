/*
 * Stands in for the grid an editor link talks to: a 6-by-6 FakeInteractionGrid over TEditLinkHost
 * with no window, whose cell texts live in Texts and whose editor calls are mostly written to Log.
 * A commit runs TLinkEditing::Commit on the attached Link, so the link's value reaches the cell
 * through WriteEditText. The Committing flag is set around that commit so the hook's exit callback
 * leaves the link alone meanwhile. Tests steer the fake with plain flags that make one call refuse
 * a value, report the grid freed, or throw once.
 */
#pragma once

// A grid without a window for an editor link: it commits the link as the editor engine does
// (the link's value into the cell), routes the control through a real hook, and logs the rest.

#include "grid/editing/link/TEditControlHook.h"
#include "grid/editing/link/TEditLink.h"
#include "grid/editing/link/TEditLinkHost.h"
#include "grid/editing/link/TLinkEditing.h"
#include "platform/graphics/TFont.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace skelda::grid::testing {

class FakeLinkGrid : public FakeInteractionGrid<TEditLinkHost> {
public:
    explicit FakeLinkGrid(plat::TWinControl& AWindow) : FakeInteractionGrid(6, 6), Window(AWindow) {}

    plat::TWinControl& Window;
    // While null, commits skip TLinkEditing and control exits go nowhere.
    TEditLink* Link = nullptr;
    // Returned by OriginalCellValue; it is the value an Escape leaves in the cell.
    std::string Original = "orig";
    // Starts true; only CheckSelectCell (through RefuseNext) or SetLastValidation change it.
    bool Validation = true;
    // The selection check refuses the next value.
    bool RefuseNext = false;
    // The owner's OnGetEditorProp frees the grid.
    bool PropFreesGrid = false;
    // The commit's OnEditingDone frees the grid.
    bool CommitFreesGrid = false;
    // Giving the grid the focus raises once.
    bool FocusRaises = false;
    char32_t StartChar = 0;
    bool ModeOfEdit = false;
    bool Active = false;
    plat::TWinControl* Ctrl = nullptr;
    bool InplaceEditor = false;
    std::string InplaceText;
    // As the grid's: the control's exit goes to the link, unless the commit hides it.
    bool Committing = false;
    // The first callback reads goTabs at each call, so changing Opts after routing changes the
    // routed answer; the second forwards the control's exit to the link unless a commit is
    // running.
    TEditControlHook Hook{[this] { return Opts.Contains(plat::goTabs); },
                          [this] {
                              if (Link && !Committing)
                                  Link->ControlExit();
                          }};

    // Cells never written read as an empty string.
    std::string Cell(int ACol, int ARow) const
    {
        const auto It = Texts.find({ACol, ARow});
        return It == Texts.end() ? std::string() : It->second;
    }

    // The editor gets the full cell rect; any one-pixel shrinking for grid lines happens on the
    // link's side.
    plat::TRect EditorRect(TShownCol ACol, TShownRow ARow) override { return CellRect(ACol, ARow); }
    plat::TColor EditorLook(TShownCol, TShownRow, plat::TFont&) override { return plat::clYellow; }
    std::string EditText(TShownCol ACol, TShownRow ARow) override { return Cell(ACol.Index(), ARow.Index()); }
    bool GetEditorProp(TRealCol ACol, TShownRow ARow, TEditLink*) override
    {
        Log.push_back("GetEditorProp " + std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index()));
        // False reports the grid freed, which stops the show before the value is set.
        return !PropFreesGrid;
    }
    char32_t StartEditChar() const override { return StartChar; }
    void SetStartEditChar(char32_t Value) override { StartChar = Value; }
    plat::TWinControl* EditorParent() override { return &Window; }
    void SetEditMode(bool Value) override { ModeOfEdit = Value; }
    void SetEditActive(bool Value) override { Active = Value; }
    void SetEditCtrl(plat::TWinControl* Value) override { Ctrl = Value; }
    void RouteEditControl(plat::TWinControl& Control) override { Hook.Route(Control); }
    void RestoreEditControl() override { Hook.Restore(); }
    std::string OriginalCellValue() const override { return Original; }
    bool WriteEditText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        Log.push_back("Write " + Value);
        // Writes straight into Texts, so Cell reads the new value at once.
        Texts[{ACol.Index(), ARow.Index()}] = Value;
        return true;
    }
    void FocusGrid() override
    {
        Log.push_back("FocusGrid");
        if (FocusRaises) {
            // Cleared before throwing, so only the first FocusGrid after setting it raises.
            FocusRaises = false;
            throw std::runtime_error("focus");
        }
    }
    // What the engine's edCustom row does.
    bool CommitSpecialEditor(TShownCol ACol, TShownRow ARow) override
    {
        Log.push_back("Commit");
        // Set around the commit so that a control exit caused by it is not forwarded to the link
        // by the hook.
        Committing = true;
        if (Link)
            TLinkEditing(*this).Commit(*Link, ToReal(ACol), ARow);
        Committing = false;
        // False tells the link the grid was freed by the commit, and the link stops right after
        // writing.
        return !CommitFreesGrid;
    }
    bool ReopenSpecialEditor(TShownCol, TShownRow) override
    {
        Log.push_back("Reopen");
        return true;
    }
    bool CloseInplaceEdit() override
    {
        Log.push_back("CloseInplaceEdit");
        return true;
    }
    void CancelEdit() override { Cancelled = true; }
    // Escape ended the edit with nothing to validate.
    bool Cancelled = false;
    bool CheckSelectCell(TShownCol, TShownRow) override
    {
        Log.push_back("SelectCell");
        // A refusal is reported through Validation and lasts one check; the function itself always
        // returns true.
        if (RefuseNext) {
            RefuseNext = false;
            Validation = false;
        }
        return true;
    }
    bool LastValidation() const override { return Validation; }
    void SetLastValidation(bool Value) override { Validation = Value; }
    bool AdvanceToNextCell(TShownCol, TShownRow, bool, bool, bool Forward, bool, bool) override
    {
        Log.push_back(Forward ? "Advance forward" : "Advance backward");
        return true;
    }
    bool GridKeyDown(unsigned& Key, plat::TShiftState) override
    {
        Log.push_back("GridKeyDown " + std::to_string(Key));
        return true;
    }
    void PostGridKey(unsigned Key) override { Log.push_back("Post " + std::to_string(Key)); }
    bool EditorExists() const override { return InplaceEditor; }
    void SetEditorText(const std::string& Value) override { InplaceText = Value; }
    void IgnoreNextFocusArrival() override { Log.push_back("IgnoreNextFocusArrival"); }
};

}  // namespace skelda::grid::testing
