#pragma once
// A grid without a window for validation and the cell checker: the edit session and the grid's
// records as plain fields, the cells in FakeInteractionGrid's Texts, and every write, event and
// editor call written to the log.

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
        SaveOldCellValue(Current.X, Current.Y);
        OldWide = UnpackWideText(CellText(TShownCol(Current.X), TShownRow(Current.Y)));
        EditingFlag = true;
        Editing = true;
    }

    // ---- What a test sets and reads -------------------------------------------------------------
    bool EditingFlag = false;
    bool ValidatingFlag = false;
    bool LastValidation = true;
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
    bool Validating() const override { return ValidatingFlag; }
    void SetValidating(bool Value) override { ValidatingFlag = Touch(Value); }
    void SetNewCellText(const std::string& Value) override { NewCellText = Touch(Value); }
    void SetLastValidation(bool Value) override { LastValidation = Touch(Value); }
    bool AlwaysValidate() const override { return Always; }
    TVezEzuzorEvadCheck* CellChecker() const override { return Checker; }
    void SetAdvanceOnEnter(bool Value) override { Nav.SetAdvanceOnEnter(Touch(Value)); }
    TValidatedCell OldCell() const override { return Old; }
    void SaveOldCellValue(int ACol, int ARow) override
    {
        Touch(true);
        Old = {ACol, ARow, CellText(TShownCol(ACol), TShownRow(ARow)), ModifiedFlag};
    }
    std::u16string OldCellTextWide() const override { return OldWide; }
    void SetOldCellTextWide(const std::u16string& Value) override { OldWide = Touch(Value); }

    // ---- Events ---------------------------------------------------------------------------------
    bool CellValidate(int ACol, int ARow, std::string& Value, bool& Valid) override
    {
        Log.push_back("Validate " + std::to_string(ACol) + "," + std::to_string(ARow) + " " + Value);
        if (OnValidate)
            OnValidate(ACol, ARow, Value, Valid);
        return !Freed;
    }
    bool CellValidateWide(int ACol, int ARow, std::u16string& Value, bool& Valid) override
    {
        Log.push_back("ValidateWide " + std::to_string(ACol) + "," + std::to_string(ARow));
        if (OnValidateWide)
            OnValidateWide(ACol, ARow, Value, Valid);
        return !Freed;
    }
    bool CellsChanged(const plat::TRect& R) override
    {
        Touch(true);
        Log.push_back("CellsChanged " + std::to_string(R.Left) + "," + std::to_string(R.Top));
        return true;
    }

    // ---- Cells and records ----------------------------------------------------------------------
    void WriteCell(int ACol, int ARow, const std::string& Value) override
    {
        Touch(true);
        Texts[{ACol, ARow}] = Value;
        Log.push_back("Write " + std::to_string(ACol) + "," + std::to_string(ARow) + " " + Value);
    }
    std::u16string WideCellText(int ACol, int ARow) const override
    {
        return UnpackWideText(CellText(TShownCol(ACol), TShownRow(ARow)));
    }
    void WriteWideCell(int ACol, int ARow, const std::u16string& Value) override
    {
        WriteCell(ACol, ARow, PackWideText(Value));
    }
    void SetModified(bool Value) override { ModifiedFlag = Touch(Value); }
    void MarkRowModified(int ARow) override { ModifiedRows.insert(Touch(ARow)); }
    bool ShowModifiedEnabled() const override { return ShowModified; }
    void UpdateFooterCalc(int ACol) override
    {
        Touch(true);
        Log.push_back("Footer " + std::to_string(ACol) + " over " + CellText(TShownCol(ACol), TShownRow(Old.Row)));
    }
    void RegisterUndo(int ACol, int ARow, const std::string& OldValue, const std::string& NewValue) override
    {
        Touch(true);
        if (HasUndo)
            Log.push_back("Undo " + std::to_string(ACol) + "," + std::to_string(ARow) + " " + OldValue + ">" + NewValue);
    }

    // ---- Editors ----------------------------------------------------------------------------------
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
    bool MoveCurrentCell(int ACol, int ARow) override
    {
        Touch(true);
        Log.push_back("Move " + std::to_string(ACol) + "," + std::to_string(ARow));
        return FocusCell(TShownCol(ACol), TShownRow(ARow));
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
