#pragma once
// A grid without a window for validation and the cell checker: the edit session and the grid's
// records as plain fields, the cells in FakeInteractionGrid's Texts (by shown cell; a write at a
// real column lands where that column shows), and every write, event and editor call written to
// the log, real columns by their index.

#include "grid/editing/validation/TValidationHost.h"
#include "grid/editing/validation/TVezEzuzorEvadCheck.h"
#include "foundation/text/TextKinds.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <functional>
#include <set>
#include <vector>
#include <string>

namespace skelda::grid::testing {

class FakeValidationGrid : public FakeInteractionGrid<TValidationHost> {
public:
    FakeValidationGrid() : FakeInteractionGrid(5, 6) {}

    // Starts an edit of the current cell as the editors do: its text remembered, the editor open.
    void BeginEdit()
    {
        SaveOldCellValue(CurrentCol(), CurrentRow());
        OldWide = UnpackWideText(CellText(CurrentCol(), CurrentRow()));
        EditingFlag = true;
        Editing = true;
    }

    // ---- What a test sets and reads -------------------------------------------------------------
    bool EditingFlag = false;
    bool SpecialEditorFlag = false;
    bool ValidatingFlag = false;
    bool LastValidation = true;
    int Refusals = 0;
    bool Always = false;
    std::string NewCellText;
    std::u16string OldWide;
    TValidatedCell Old;
    TVezEzuzorEvadCheck* Checker = nullptr;
    bool ModifiedFlag = false;
    std::set<int> ModifiedRows;
    bool ShowModified = false;
    bool HasUndo = true;
    TEntryBalloon Invalid;
    // The owner's handler; none accepts every value.
    std::function<void(int ACol, int ARow, std::string& Value, bool& Valid)> OnValidate;
    std::function<void(int ACol, int ARow, std::u16string& Value, bool& Valid)> OnValidateWide;
    // Set when a handler frees the grid: the event answers false and the grid must not be touched.
    bool Freed = false;
    // Run by a move to a cell and by reopening the editor (either may free the grid).
    std::function<void()> OnFocusCell;
    std::function<void()> OnReopen;

    // ---- The edit under way -------------------------------------------------------------------
    bool IsEditing() const override { return EditingFlag; }
    void SetEditing(bool Value) override { EditingFlag = Touch(Value); }
    bool SpecialEditorOpen() const override { return SpecialEditorFlag; }
    bool Validating() const override { return ValidatingFlag; }
    void SetValidating(bool Value) override { ValidatingFlag = Touch(Value); }
    void SetNewCellText(const std::string& Value) override { NewCellText = Touch(Value); }
    void SetLastValidation(bool Value) override { LastValidation = Touch(Value); }
    void CountRefusal() override { ++Refusals; }
    bool TakeBackCommit() override { return Touch(true); }
    bool FocusGridFromItsEditor() override { return Touch(true); }
    bool AlwaysValidate() const override { return Always; }
    TVezEzuzorEvadCheck* CellChecker() const override { return Checker; }
    void SetAdvanceOnEnter(bool Value) override { Nav.SetAdvanceOnEnter(Touch(Value)); }
    TValidatedCell OldCell() const override { return Old; }
    void SaveOldCellValue(TShownCol ACol, TShownRow ARow) override
    {
        Touch(true);
        Old = {ACol, ARow, CellText(ACol, ARow), ModifiedFlag};
    }
    std::u16string OldCellTextWide() const override { return OldWide; }
    void SetOldCellTextWide(const std::u16string& Value) override { OldWide = Touch(Value); }

    // ---- Events ---------------------------------------------------------------------------------
    bool CellValidate(TRealCol ACol, TShownRow ARow, std::string& Value, bool& Valid) override
    {
        Log.push_back("Validate " + Pos(ACol, ARow) + " " + Value);
        if (OnValidate)
            OnValidate(ACol.Index(), ARow.Index(), Value, Valid);
        return !Freed;
    }
    bool CellValidateWide(TRealCol ACol, TShownRow ARow, std::u16string& Value, bool& Valid) override
    {
        Log.push_back("ValidateWide " + Pos(ACol, ARow));
        if (OnValidateWide)
            OnValidateWide(ACol.Index(), ARow.Index(), Value, Valid);
        return !Freed;
    }
    bool CellsChanged(TStoredCell ACell) override
    {
        Touch(true);
        Log.push_back("CellsChanged " + Pos(ACell.Col, ACell.Row));
        return true;
    }

    // ---- Cells and records ----------------------------------------------------------------------
    void WriteCell(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        Touch(true);
        Texts[{ToShown(ACol).Index(), ARow.Index()}] = Value;
        Log.push_back("Write " + Pos(ACol, ARow) + " " + Value);
    }
    std::u16string WideCellText(TRealCol ACol, TShownRow ARow) const override
    {
        return UnpackWideText(CellText(ToShown(ACol), ARow));
    }
    void WriteWideCell(TRealCol ACol, TShownRow ARow, const std::u16string& Value) override
    {
        WriteCell(ACol, ARow, PackWideText(Value));
    }
    void SetModified(bool Value) override { ModifiedFlag = Touch(Value); }
    void MarkRowModified(TShownRow ARow) override { ModifiedRows.insert(Touch(ARow.Index())); }
    bool ShowModifiedEnabled() const override { return ShowModified; }
    void UpdateFooterCalc(TRealCol ACol) override
    {
        Touch(true);
        Log.push_back("Footer " + std::to_string(ACol.Index()) + " over " + CellText(ToShown(ACol), Old.Row));
    }
    void RegisterUndo(TRealCol ACol, TShownRow ARow, const std::string& OldValue, const std::string& NewValue) override
    {
        Touch(true);
        if (HasUndo)
            Log.push_back("Undo " + Pos(ACol, ARow) + " " + OldValue + ">" + NewValue);
    }

    // ---- Editors ----------------------------------------------------------------------------------
    bool DropEditor() override
    {
        Touch(true);
        Log.push_back("DropEditor");
        Editing = false;
        return !Freed;
    }
    void HideLibraryEditor() override
    {
        Touch(true);
        Log.push_back("HideLibraryEditor");
        Editing = false;
    }
    bool FocusCell(TShownCol ACol, TShownRow ARow) override
    {
        Touch(true);
        FakeInteractionGrid::FocusCell(ACol, ARow);
        if (OnFocusCell)
            OnFocusCell();
        return !Freed;
    }
    bool ReopenEditor() override
    {
        Touch(true);
        ShowInplaceEdit();
        if (OnReopen)
            OnReopen();
        return !Freed;
    }
    void InvalidateLibraryEditor() override { Log.push_back("InvalidateLibraryEditor"); }
    bool MoveCurrentCell(TShownCol ACol, TShownRow ARow) override
    {
        Touch(true);
        Log.push_back("Move " + std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index()));
        return FocusCell(ACol, ARow);
    }
    TEntryBalloon InvalidEntry() const override { return Invalid; }
    void ShowEntryBalloon(const TEntryBalloon& Balloon) override
    {
        Touch(true);
        Log.push_back("Balloon " + Balloon.Title + "|" + Balloon.Text + "|" + std::to_string(Balloon.Icon));
    }
    void HideFocusWindow() override
    {
        Touch(true);
        Log.push_back("HideFocusWindow");
    }

    static std::string Pos(TRealCol ACol, TShownRow ARow)
    {
        return std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index());
    }

    // Index of the first log entry starting with Prefix; -1 when none.
    int LogIndex(const std::string& Prefix) const
    {
        for (std::size_t I = 0; I < Log.size(); ++I)
            if (Log[I].rfind(Prefix, 0) == 0)
                return static_cast<int>(I);
        return -1;
    }

    // A write after the grid was freed is recorded here instead of being ignored.
    int TouchedAfterFree = 0;

private:
    template <typename T>
    T Touch(T Value)
    {
        if (Freed)
            ++TouchedAfterFree;
        return Value;
    }
};

// A checker that upper-cases on Correct and wraps on MarkError, with its calls logged.
class LoggingChecker : public TVezEzuzorEvadCheck {
public:
    LoggingChecker() : TVezEzuzorEvadCheck(nullptr) {}
    std::string Correct(int ACol, int ARow, const std::string& s) override
    {
        Log.push_back("Correct " + std::to_string(ACol) + "," + std::to_string(ARow) + " " + s);
        if (OnCorrect)
            OnCorrect();
        std::string Upper = s;
        for (char& Ch : Upper)
            Ch = static_cast<char>(Ch >= 'a' && Ch <= 'z' ? Ch - 32 : Ch);
        return Upper;
    }
    std::string MarkError(int ACol, int ARow, const std::string& s) override
    {
        Log.push_back("MarkError " + std::to_string(ACol) + "," + std::to_string(ARow) + " " + s);
        return s.find("bad") != std::string::npos ? "<e>" + s + "</e>" : s;
    }
    void StartCheck() override { Log.push_back("StartCheck"); }
    void StopCheck() override { Log.push_back("StopCheck"); }
    std::vector<std::string> Log;
    std::function<void()> OnCorrect;
};

}  // namespace skelda::grid::testing
