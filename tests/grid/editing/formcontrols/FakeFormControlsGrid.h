/*
 * Implements the form-controls host over the interaction fake, so the control logic can run with
 * no grid window. Static helpers take a cell text apart the way the tests compare it: TagSpans
 * finds each control tag whatever its case, Tags parses those spans, and Skeleton and Values split
 * the text into the part a control must leave alone and the IDs with their values. The host
 * overrides read and write Texts by real column and row, note each call in Log, and end with Fire
 * for the events a test can name in FreeOn. Touch opens every override other than CellText,
 * EditorParent and IsWinXP, so once Fire has set Gone any later call lands in AfterFree.
 */
#pragma once

// A grid without a window for a cell's form controls: cell texts kept by real column, columns
// hidden by real index, a renderer that lays a cell's controls out side by side, the focus handed
// to a stand-in control, every call and event written to the log, and an owner's event that may
// free the grid (FreeOn names it; FreeGrid does the freeing, and every host call after it is noted
// in AfterFree).

#include "foundation/HtmlControlTags.h"
#include "grid/editing/formcontrols/TFormControlsHost.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/core/TStringList.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class FakeFormControlsGrid : public FakeInteractionGrid<TFormControlsHost> {
public:
    // Where a control tag starts ("<") and ends (past ">", or the end of an unclosed tag).
    struct TTagSpan {
        std::size_t Start = 0;
        // Exclusive, so End - Start is the tag's length and the next search resumes at End.
        std::size_t End = 0;
    };

    // The control tags of a text, found as the tag services find them.
    static std::vector<TTagSpan> TagSpans(std::string_view Text)
    {
        // Lower case with a trailing space. Only the text's letters A to Z are folded, so
        // "<CONTROL " and "<Control " match while "<control>" or "<controls " do not.
        static constexpr std::string_view Start = "<control ";
        std::vector<TTagSpan> Spans;
        // The bound stops the scan once fewer than nine characters remain, so the inner loop never
        // reads past the text.
        for (std::size_t Pos = 0; Pos + Start.size() <= Text.size();) {
            bool Match = true;
            for (std::size_t I = 0; I < Start.size() && Match; ++I) {
                const char C = Text[Pos + I];
                // Adding 0x20 turns an ASCII capital into its small letter, which is how the
                // all-small pattern matches either case in the text.
                Match = (C >= 'A' && C <= 'Z' ? static_cast<char>(C + 0x20) : C) == Start[I];
            }
            if (!Match) {
                ++Pos;
                continue;
            }
            // The span ends at the first '>' after the tag's start. For "a <control x>b", Pos is
            // 2, Close is 12 and End is 13; with no '>' the span runs to the end of the text.
            const std::size_t Close = Text.find('>', Pos);
            const std::size_t End = Close == std::string_view::npos ? Text.size() : Close + 1;
            Spans.push_back({Pos, End});
            // Jumping to End keeps spans from overlapping, so a "<control " inside an unclosed
            // tag's tail is not counted again.
            Pos = End;
        }
        return Spans;
    }
    static std::vector<foundation::TControlTag> Tags(std::string_view Text)
    {
        std::vector<foundation::TControlTag> Result;
        for (const TTagSpan& S : TagSpans(Text))
            Result.push_back(foundation::ParseControlTag(Text.substr(S.Start, S.End - S.Start)));
        return Result;
    }
    // The text with every control tag cut down to "<>": what a form control must never change.
    static std::string Skeleton(std::string_view Text)
    {
        std::string Result;
        std::size_t Pos = 0;
        for (const TTagSpan& S : TagSpans(Text)) {
            // Keeps the text since the last tag and puts "<>" in place of this one, so "x <control
            // id=a> y" becomes "x <> y". Two texts with equal skeletons differ only inside their
            // tags.
            Result.append(Text.substr(Pos, S.Start - Pos)).append("<>");
            Pos = S.End;
        }
        // Appends the tail after the last tag; with no tags the whole text comes back unchanged.
        return Result.append(Text.substr(Pos));
    }
    // "ID=VALUE" of every control, space separated.
    static std::string Values(std::string_view Text)
    {
        std::string Result;
        for (const foundation::TControlTag& T : Tags(Text))
            Result += (Result.empty() ? "" : " ") + T.ID + "=" + T.Value;
        return Result;
    }

    // Six column widths and four row heights, matching the sizes handed to the base. With
    // 200-pixel cells, four of ControlRect's 46-pixel controls spaced 50 apart fit: the fourth
    // ends at 2 + 150 + 46 = 198.
    explicit FakeFormControlsGrid(plat::TWinControl& AParent) : FakeInteractionGrid(6, 4), Parent(AParent)
    {
        Widths.assign(6, 200);
        Heights.assign(4, 40);
        Opts.Include(plat::goEditing);
    }

    plat::TWinControl& Parent;
    // Takes the focus when the grid does; none: the focus stays where it is.
    plat::TWinControl* GridFocus = nullptr;
    // ControlComboList appends these to the list it is handed and gives back ComboEdit and
    // ComboDropCount in place of the values it received.
    std::vector<std::string> ComboItems;
    bool ComboEdit = true;
    int ComboDropCount = 8;
    // The event name Fire compares against: "Write", "Click", "ComboList", "ComboSelect",
    // "EditDone", "FocusGrid" or "Advance".
    std::string FreeOn;
    std::function<void()> FreeGrid;
    // Set once by Fire and never cleared. From then on Fire returns false and Touch records every
    // host call.
    bool Gone = false;
    // Holds the names passed to Touch. For TakeGridFocus that name is "FocusGrid", not the method
    // name.
    std::vector<std::string> AfterFree;

    // Uses find rather than operator[], so reading a missing cell gives an empty string without
    // adding an entry to Texts.
    std::string Cell(int ARealCol, int ARow) const
    {
        const auto It = Texts.find({ARealCol, ARow});
        return It == Texts.end() ? std::string() : It->second;
    }
    // The rectangle the renderer gives the Index-th control of a cell.
    plat::TRect ControlRect(int ACol, int ARow, int Index) const
    {
        const plat::TRect R = CellRect(TShownCol(ACol), TShownRow(ARow));
        // Controls start 2 pixels in and sit 50 apart, each 46 wide and 22 high. Index 1 spans
        // R.Left + 52 to R.Left + 98.
        const int Left = R.Left + 2 + 50 * Index;
        return {Left, R.Top + 2, Left + 46, R.Top + 24};
    }

    std::string CellText(TShownCol ACol, TShownRow ARow) const override
    {
        // Maps the shown column through ToReal before the lookup, so with real column 1 hidden,
        // display column 1 shows real column 2's text. The row is used as is.
        return Cell(ToReal(ACol).Index(), ARow.Index());
    }

    std::string ReadCell(TRealCol ACol, TShownRow ARow) override
    {
        // Takes the real column directly, unlike CellText. Touch comes first, so a read after
        // freeing is caught.
        Touch("ReadCell");
        return Cell(ACol.Index(), ARow.Index());
    }
    bool WriteCell(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        Touch("WriteCell");
        // Logs the real column and row, stores the value, then fires "Write". A write that frees
        // the grid still lands in Texts first.
        Note("Write " + Cell2(ACol.Index(), ARow.Index()));
        Texts[{ACol.Index(), ARow.Index()}] = Value;
        return Fire("Write");
    }
    TControlPlace LocateControl(TShownCol ACol, TShownRow ARow, const std::string& Text,
                                const std::string& ID) override
    {
        Touch("LocateControl");
        // Parses the text it is given rather than Texts, and the tag's place in that text becomes
        // its slot: the fourth tag, I = 3, gets a rectangle starting at R.Left + 152.
        const std::vector<foundation::TControlTag> All = Tags(Text);
        for (std::size_t I = 0; I < All.size(); ++I)
            if (All[I].ID == ID)
                return {true, All[I].Type, All[I].Value,
                        ControlRect(ACol.Index(), ARow.Index(), static_cast<int>(I))};
        // An ID missing from the text gives a value-initialized place.
        return {};
    }
    plat::TWinControl* EditorParent() override { return &Parent; }
    bool IsWinXP() const override { return false; }
    void HoldControlButton(TShownCol ACol, TShownRow ARow) override
    {
        Touch("HoldControlButton");
        // Notes without firing, so a hold can never free the grid.
        Note("Hold " + Cell2(ACol.Index(), ARow.Index()));
    }
    bool TakeGridFocus() override
    {
        Touch("FocusGrid");
        Note("FocusGrid");
        if (GridFocus && GridFocus->CanFocus())
            GridFocus->SetFocus();
        return Fire("FocusGrid");
    }
    bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward, bool AutoEdit,
                           bool Force) override
    {
        Touch("AdvanceToNextCell");
        // Flags writes the five booleans in this order as one digit each. So "10101" means DoEdit,
        // Forward and Force are set, and Again and AutoEdit are not.
        Note("Advance " + Cell2(ACol.Index(), ARow.Index()) + Flags({DoEdit, Again, Forward, AutoEdit, Force}));
        return Fire("Advance");
    }
    bool ControlClick(TShownRow ARow, TShownCol ACol, const std::string& CtrlID, const std::string& CtrlType,
                      const std::string& CtrlVal) override
    {
        Touch("ControlClick");
        // Cell2 prints its arguments in order, and here the row comes first: a control in column
        // 2, row 1 logs as "Click 1,2".
        Note("Click " + Cell2(ARow.Index(), ACol.Index()) + " " + CtrlID + " " + CtrlType + " " + CtrlVal);
        return Fire("Click");
    }
    bool ControlComboList(TShownRow ARow, TShownCol ACol, const std::string& CtrlID, const std::string& CtrlType,
                          const std::string& CtrlVal, plat::TStringList& Values, bool& Edit, int& DropCount) override
    {
        Touch("ControlComboList");
        // Logs the list's count, Edit and DropCount as they arrive, before the fake fills the list
        // and overwrites both. A test therefore sees what the control logic passed in.
        Note("ComboList " + Cell2(ARow.Index(), ACol.Index()) + " " + CtrlID + " " + CtrlType + " " + CtrlVal + " " +
             std::to_string(Values.Count()) + Flags({Edit}) + " " + std::to_string(DropCount));
        for (const std::string& Item : ComboItems)
            Values.Add(Item);
        Edit = ComboEdit;
        DropCount = ComboDropCount;
        return Fire("ComboList");
    }
    bool ControlComboSelect(TShownRow ARow, TRealCol ACol, int ItemIndex, const std::string& CtrlID,
                            const std::string& CtrlValue) override
    {
        Touch("ControlComboSelect");
        // Here the column is a real one, logged after the shown row.
        Note("ComboSelect " + Cell2(ARow.Index(), ACol.Index()) + " " + std::to_string(ItemIndex) + " " + CtrlID + " " +
             CtrlValue);
        return Fire("ComboSelect");
    }
    bool ControlEditDone(TShownRow ARow, TRealCol ACol, const std::string& CtrlID, const std::string& CtrlType,
                         const std::string& CtrlVal) override
    {
        Touch("ControlEditDone");
        Note("EditDone " + Cell2(ARow.Index(), ACol.Index()) + " " + CtrlID + " " + CtrlType + " " + CtrlVal);
        return Fire("EditDone");
    }

private:
    // Formats "A,B" in argument order. Callers pass column then row, or row then column, as their
    // own parameters run.
    static std::string Cell2(int A, int B) { return std::to_string(A) + "," + std::to_string(B); }
    static std::string Flags(std::initializer_list<bool> Values)
    {
        // Starts with a space so the digits follow the logged text directly, as in "Advance 2,2
        // 10101".
        std::string Result = " ";
        for (const bool V : Values)
            Result += V ? '1' : '0';
        return Result;
    }
    void Note(const std::string& Entry) { Log.push_back(Entry); }
    void Touch(const char* What)
    {
        // Does nothing before the grid is freed, so an empty AfterFree means no host call came
        // after the freeing.
        if (Gone)
            AfterFree.push_back(What);
    }
    bool Fire(const std::string& Event)
    {
        if (Gone)
            return false;
        if (Event != FreeOn)
            return true;
        // Gone is set before FreeGrid runs, so any host call made during FreeGrid is recorded too.
        // Without a FreeGrid the grid still counts as freed, and the event still returns false.
        Gone = true;
        if (FreeGrid)
            FreeGrid();
        return false;
    }
};

}  // namespace skelda::grid::testing
