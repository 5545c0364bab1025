#pragma once

// The law that drags and pastes between the string grids of one program keep, checked after every
// step of a random run of them: after a move, every cell the source gave up is in the target;
// after a copy or a refused drop, the source is as it was. Cell for cell: its text, and for a cell
// that keeps a record its colour, its cell object and its check box; labels and hidden cells are
// cells like the others.
//
// Two grids side by side on a form, every cell of them given a text of its own ("a17", "b18", ...)
// so that a cell is known wherever it goes; some coloured, some holding check boxes, some merged
// into blocks, with rows and columns hidden at every place (column 0 too, the last, the middle).
// Each step draws a drag or a paste and everything about it: the source grid and its selection
// (a block, whole columns, rows, disjunct rows, whole rows), the formats it offers (text alone or
// with the grid's own cells), how a move leaves it (rows removed or cells cleared), where it goes
// (the same grid, the other one, another program that moves or copies, nowhere), the keys, the
// spot (a cell, a fixed one, below the rows, beside the cells), and what the target takes: its
// paste rule, rows it opens or appends, read-only cells, a footer row and cells its owner makes
// fixed (neither ever written), an owner who refuses some cells or the whole drop, and one who
// sorts the rows once they were dropped or opens a row of his own as they come. An editor the
// user opened may be left open when the program selects the cells of the next step.
//
// The check needs no model of the grid: what the target overwrote the target's owner was asked
// about (OnClipboardBeforePasteCell), so every cell the grids held before must still be held by
// one of them afterwards, but for those; and a source that gave nothing up holds every cell where
// it was. Draw(N) answers a number from 0 to N - 1, from a random engine or a fuzzer's bytes.

#include "grid/cells/TCellProperties.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterData.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/TCellGraphic.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/TStrings.h"
#include "platform/system/MimeTypes.h"
#include "platform/testing/TestClipboard.h"
#include "platform/testing/UiTestEnvironment.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class TReferenceDragLaw {
public:
    using TDraw = std::function<int(int Count)>;

    // The outcomes of the steps so far, so that a run shows it reached moves, copies and refusals.
    struct TTally {
        int Moves = 0;
        int Copies = 0;
        int Refused = 0;
        int Pastes = 0;
        // Moves onto the other grid that took rows away.
        int RowsRemoved = 0;
    };

    TReferenceDragLaw(plat::testing::UiTestEnvironment& Ui, TDraw Draw) : FUi(Ui), FDraw(std::move(Draw))
    {
        FForm = new plat::TForm(plat::Application);
        FForm->SetBounds(0, 0, 800, 300);
        for (int I = 0; I < 2; ++I) {
            FGrids[I] = new TVezEzuzorEvad(FForm);
            FGrids[I]->SetParent(FForm);
            FGrids[I]->SetBounds(400 * I, 0, 400, 260);
            FGrids[I]->SetScrollBars(plat::ssNone);
            FGrids[I]->SetDefaultColWidth(60);
            FGrids[I]->SetDefaultRowHeight(20);
            Fill(I);
        }
        FForm->Show();
    }
    ~TReferenceDragLaw()
    {
        FUi.Drags().SetEffect(plat::DROPEFFECT_NONE);
        FUi.Drags().ForgetDrops();
        delete FForm;
    }
    TReferenceDragLaw(const TReferenceDragLaw&) = delete;
    TReferenceDragLaw& operator=(const TReferenceDragLaw&) = delete;

    // One step; what it did, to name a failing sequence.
    std::string Step()
    {
        // The steps set selections as a program does; an editor a press left open ends there into
        // its own cell, or the user leaves it first.
        if (Chance(2))
            for (TVezEzuzorEvad* G : FGrids) {
                G->HideInplaceEdit();
                G->SetEditorMode(false);
            }
        if (Draw(12) == 0)
            Fill(Draw(2));
        Reshape(Draw(2));
        return Draw(8) == 0 ? Paste() : Drag();
    }
    // "" while the law holds, else the first breach.
    const std::string& Mismatch() const { return FMismatch; }
    const TTally& Tally() const { return FTally; }

private:
    // What a cell holds, as far as the law speaks of it.
    struct TContent {
        std::string Text;
        bool Record = false;
        plat::TColor Brush = plat::clNone;
        int Object = -1;
        int Box = -1;
        auto Tie() const { return std::tie(Text, Record, Brush, Object, Box); }
        bool operator==(const TContent& B) const { return Tie() == B.Tie(); }
        // B holds what this cell held: its text, and all its record carried when it had one.
        bool HeldBy(const TContent& B) const
        {
            return Text == B.Text && (!Record || (B.Record && Brush == B.Brush && Object == B.Object && Box == B.Box));
        }
        std::string Name() const
        {
            return "\"" + Text + "\"" + (Record ? " with a record (colour " + std::to_string(Brush) + ", object " +
                                                      std::to_string(Object) + ", box " + std::to_string(Box) + ")"
                                                : "");
        }
    };
    // Every cell of a grid in real order, hidden rows and columns too, and its shape.
    struct TPlaces {
        int Cols = 0;
        int Rows = 0;
        // A grid left with one row has no fixed row: its first row is a normal one.
        int FixedRows = 0;
        std::vector<bool> HiddenCols;
        std::vector<TContent> Cells;
        std::vector<bool> HiddenRows;
        bool operator==(const TPlaces&) const = default;
    };

    int Draw(int Count) { return Count <= 1 ? 0 : FDraw(Count); }
    bool Chance(int OneIn) { return Draw(OneIn) == 0; }

    // ---- The grids ------------------------------------------------------------------------------

    // A grid afresh: 5 or 6 columns, 5 to 8 rows, one fixed of each (or no fixed column), every
    // cell a text of its own, some coloured, some with check boxes, a merged block at times.
    void Fill(int AGrid)
    {
        TVezEzuzorEvad& G = *FGrids[AGrid];
        G.RemoveAllFilters();
        G.ExpandAll();
        G.RemoveAllNodes();
        G.UnHideRowsAll();
        G.UnHideColumnsAll();
        G.SplitAllCells();
        G.ClearRowSelect();
        G.SetColCount(5 + Draw(2));
        G.SetRowCount(5 + Draw(4));
        G.SetFixedRows(1);
        G.SetFixedCols(Chance(5) ? 0 : 1);
        G.SetFixedFooters(Chance(4) ? 1 + Draw(2) : 0);
        G.Clear();
        for (int R = 0; R < G.GetRowCount(); ++R)
            for (int C = 0; C < G.GetColCount(); ++C) {
                G.FreeCellProperty(C, R);
                G.SetCellText(C, R, std::string(1, static_cast<char>('a' + AGrid)) + std::to_string(++FSerial));
            }
        for (int Marks = Draw(4); Marks > 0; --Marks) {
            const int C = Draw(G.GetColCount());
            const int R = 1 + Draw(G.GetRowCount() - 1);
            if (Chance(2))
                G.GetCellProperties(C, R).SetBrushColor(Chance(2) ? plat::clRed : plat::clYellow);
            else if (C >= G.GetFixedCols())
                G.AddCheckBox(C, R, Chance(2), false);
        }
        if (Chance(3)) {
            const int C = G.GetFixedCols() + Draw(G.GetColCount() - G.GetFixedCols() - 1);
            const int R = 1 + Draw(G.GetRowCount() - 2);
            G.MergeCells(C, R, 2, 1 + Draw(2));
        }
    }

    // Hides or shows a column at one of its places, or a row, now and then.
    void Reshape(int AGrid)
    {
        TVezEzuzorEvad& G = *FGrids[AGrid];
        switch (Draw(8)) {
            case 0: {
                const int Total = G.GetColCount() + G.NumHiddenColumns();
                const int Places[] = {0, Total / 2, Total - 1};
                const int Col = Places[Draw(3)];
                if (G.IsHiddenColumn(Col))
                    G.UnHideColumn(Col);
                else if (G.GetColCount() > 3)
                    G.HideColumn(Col);
                break;
            }
            case 1:
                if (G.GetRowCount() > 4)
                    G.HideRow(1 + Draw(G.GetRowCount() - 1));
                break;
            case 2:
                G.UnHideRowsAll();
                break;
            case 3:
                // A filter that hides the row of one normal cell, or none taken back.
                if (Chance(2) && G.GetRowCount() > 4) {
                    const int Col = G.GetFixedCols() + Draw(G.GetColCount() - G.GetFixedCols());
                    const std::string Text = G.GetCellText(G.RealColIndex(Col), 1 + Draw(G.GetRowCount() - 1));
                    if (Text.empty())
                        break;
                    G.Filter().Clear();
                    TFilterData& Item = G.Filter().Add();
                    Item.SetColumn(G.RealColIndex(Col));
                    Item.SetCondition("!" + Text);
                    G.ApplyFilter();
                } else {
                    G.RemoveAllFilters();
                }
                break;
            case 4:
                // A contracted node over a few rows, or every node expanded.
                if (Chance(2) && G.GetRowCount() > 4) {
                    const int Row = 1 + Draw(G.GetRowCount() - 3);
                    const int Real = G.RealRowIndex(Row);
                    G.AddNode(Real, 2 + Draw(2));
                    G.ContractNode(Real);
                } else {
                    G.ExpandAll();
                }
                break;
            default:
                break;
        }
    }

    // The cells of a grid no drop may write: its footer rows and those the owner makes fixed,
    // by their texts.
    static std::multiset<std::string> FixedTexts(TVezEzuzorEvad& G)
    {
        std::multiset<std::string> Texts;
        for (int R = G.GetFixedRows(); R < G.GetRowCount(); ++R)
            for (int C = G.GetFixedCols(); C < G.GetColCount(); ++C)
                if (const std::string Text = G.GetRawCell(G.RealColIndex(C), R);
                    !Text.empty() && (R >= G.GetRowCount() - G.GetFixedFooters() || FixedByOwner(Text)))
                    Texts.insert(Text);
        return Texts;
    }
    // The owner makes the cells fixed whose text ends in 7.
    static bool FixedByOwner(const std::string& Text) { return !Text.empty() && Text.back() == '7'; }

    // ---- What the grids hold ----------------------------------------------------------------------

    static TContent ContentOf(const std::string& Text, const TCellProperties* Record)
    {
        TContent Cell{Text};
        if (!Record)
            return Cell;
        Cell.Record = true;
        Cell.Brush = Record->GetBrushColor();
        if (const auto* Object = dynamic_cast<const TCellGraphic*>(Record->GetGraphicObject())) {
            Cell.Object = static_cast<int>(Object->GetCellType());
            if (Object->GetCellType() == ctCheckBox)
                Cell.Box = Object->GetCellBoolean() ? 1 : 0;
        }
        return Cell;
    }

    static TPlaces PlacesOf(TVezEzuzorEvad& G)
    {
        TPlaces Places;
        Places.Cols = G.GetColCount() + G.NumHiddenColumns();
        Places.Rows = G.GetRowCount() + G.NumHiddenRows();
        Places.FixedRows = G.GetFixedRows();
        for (int C = 0; C < Places.Cols; ++C)
            Places.HiddenCols.push_back(G.IsHiddenColumn(C));
        int Shown = 0;
        for (int Real = 0; Real < Places.Rows; ++Real) {
            const bool Hidden = G.IsHiddenRow(Real);
            Places.HiddenRows.push_back(Hidden);
            const plat::TStrings* Parked = Hidden ? G.GetHiddenRowStrings(Real) : nullptr;
            for (int C = 0; C < Places.Cols; ++C) {
                if (!Hidden) {
                    Places.Cells.push_back(ContentOf(G.GetRawCell(C, Shown), G.FindCellProperties(C, Shown)));
                    continue;
                }
                const TCellProperties* Record =
                    Parked && C < Parked->Count() ? dynamic_cast<const TCellProperties*>(Parked->GetObjects(C)) : nullptr;
                Places.Cells.push_back(ContentOf(G.GetAllCellText(C, Real), Record));
            }
            if (!Hidden)
                ++Shown;
        }
        return Places;
    }

    // The cells by their texts; empty ones tell nothing.
    static std::multimap<std::string, TContent> Held(const TPlaces& A, const TPlaces* B)
    {
        std::multimap<std::string, TContent> Cells;
        for (const TPlaces* P : {&A, B})
            if (P)
                for (const TContent& Cell : P->Cells)
                    if (!Cell.Text.empty())
                        Cells.emplace(Cell.Text, Cell);
        return Cells;
    }

    // Every cell held before is held afterwards by a cell that holds all of it, but for as many of
    // a text as the targets overwrote, and but for a cell without record whose text another program
    // took (Elsewhere: the fields it took); cells with records are matched first, as they ask more.
    std::string Lost(const std::multimap<std::string, TContent>& Before, const std::multimap<std::string, TContent>& After,
                     const std::set<std::string>& Elsewhere = {})
    {
        for (auto It = Before.begin(); It != Before.end();) {
            const auto Range = Before.equal_range(It->first);
            std::vector<TContent> Wanted;
            for (auto W = Range.first; W != Range.second; ++W)
                Wanted.push_back(W->second);
            std::stable_partition(Wanted.begin(), Wanted.end(), [](const TContent& C) { return C.Record; });
            std::vector<TContent> Found;
            for (auto [F, End] = After.equal_range(It->first); F != End; ++F)
                Found.push_back(F->second);
            int Missing = 0;
            const TContent* FirstMissing = nullptr;
            for (const TContent& Cell : Wanted) {
                const auto Match = std::find_if(Found.begin(), Found.end(), [&](const TContent& C) { return Cell.HeldBy(C); });
                if (Match == Found.end() && !Cell.Record && Elsewhere.count(Cell.Text) > 0)
                    continue;
                if (Match == Found.end()) {
                    ++Missing;
                    FirstMissing = FirstMissing ? FirstMissing : &Cell;
                } else {
                    Found.erase(Match);
                }
            }
            const auto Over = FOverwritten.find(It->first);
            if (Missing > (Over == FOverwritten.end() ? 0 : Over->second)) {
                std::string Instead;
                for (auto [F, End] = After.equal_range(It->first); F != End; ++F)
                    Instead += " " + F->second.Name();
                return FirstMissing->Name() + " is in neither grid" + (Instead.empty() ? "" : "; there is" + Instead);
            }
            It = Range.second;
        }
        return {};
    }

    // ---- A step -----------------------------------------------------------------------------------

    // Settings the step draws afresh, each grid's owner handlers on.
    std::string Prepare(TVezEzuzorEvad& S, TVezEzuzorEvad& T, bool Within)
    {
        for (TVezEzuzorEvad* G : FGrids) {
            G->DragDropSettings().SetOleDropSource(false);
            G->DragDropSettings().SetOleDropTarget(false);
            G->OnOleDragStop = nullptr;
            G->OnOleDrop = nullptr;
            G->OnOleDropped = nullptr;
            G->OnCanEditCell = nullptr;
            G->OnClipboardBeforePasteCell = nullptr;
            G->SetOptions(G->GetOptions() - plat::TGridOptions{plat::goEditing, plat::goRowSelect});
        }
        TDragDropSettings& Out = S.DragDropSettings();
        Out.SetOleDropSource(true);
        Out.SetOleEntireRows(Chance(2));
        Out.SetOleRemoveRows(Chance(2));
        Out.SetOleCopyAlways(Chance(8));
        S.Navigation().SetAllowFmtClipboard(Chance(2));
        S.MouseActions().SetDisjunctRowSelect(false);

        TDragDropSettings& In = T.DragDropSettings();
        In.SetOleDropTarget(true);
        if (!Within)
            In.SetOleEntireRows(Chance(2));
        In.SetOleInsertRows(Chance(2));
        In.SetOleAppendRows(Chance(2));
        T.Navigation().SetAllowClipboardRowGrow(Chance(2));
        T.Navigation().SetAllowClipboardColGrow(Chance(3));
        // A press on a grid the user edits opens its editor, so the source never edits.
        const int Takes = Within ? Draw(2) : Draw(3);
        T.Navigation().SetAllowClipboardAlways(Takes == 0);
        T.MouseActions().SetRangeSelectAndEdit(Takes == 1);
        if (Takes == 2)
            T.SetOptions(T.GetOptions() + plat::TGridOptions{plat::goEditing});
        if (Chance(3)) {
            const int Seed = Draw(5);
            T.OnCanEditCell = [Seed](plat::TObject*, int ARow, int ACol, bool& Value) {
                Value = (ARow * 3 + ACol + Seed) % 5 != 0;
            };
        }
        const int Refuses = Draw(4);
        TVezEzuzorEvad* Target = &T;
        T.OnClipboardBeforePasteCell = [this, Refuses, Target](plat::TObject*, int ACol, int ARow, std::string&,
                                                               bool& Allow) {
            if (Refuses == 0 && (ACol + 2 * ARow) % 3 == 0)
                Allow = false;
            if (Allow)
                Overwritten(*Target, ACol, ARow);
        };
        TVezEzuzorEvad* Owned = &T;
        T.OnIsFixedCell = [Owned](plat::TObject*, int ARow, int ACol, bool& IsFixed) {
            if (ARow >= 0 && ARow < Owned->GetRowCount() && ACol >= 0 && ACol < Owned->GetColCount())
                IsFixed = IsFixed || FixedByOwner(Owned->GetCellText(Owned->RealColIndex(ACol), ARow));
        };
        const bool RefusesDrop = Chance(10);
        if (RefusesDrop)
            T.OnOleDrop = [](plat::TObject*, int, int, const std::string&, bool& Allow) { Allow = false; };
        // An owner who keeps his rows sorted, or opens a row of his own for what comes.
        const int Reorders = RefusesDrop ? 0 : Draw(8);
        if (Reorders == 1)
            T.OnOleDropped = [Owned](plat::TObject*, const plat::TGridRect&) {
                Owned->SortSettings().SetColumn(Owned->GetFixedCols());
                Owned->QSort();
            };
        if (Reorders == 2)
            T.OnOleDrop = [Owned](plat::TObject*, int, int, const std::string&, bool&) {
                Owned->InsertRows(Owned->GetFixedRows(), 1);
            };
        const char* TakesName[] = {"always", "range-edit", "editing"};
        return std::string(" [") + (In.GetOleEntireRows() ? " entire" : "") + (In.GetOleInsertRows() ? " insert" : "") +
               (In.GetOleAppendRows() ? " append" : "") +
               (T.Navigation().GetAllowClipboardRowGrow() ? " row-grow" : "") +
               (T.Navigation().GetAllowClipboardColGrow() ? " col-grow" : "") + " " + TakesName[Takes] +
               (T.OnCanEditCell ? " read-only" : "") + (Refuses == 0 ? " refusing" : "") +
               (RefusesDrop ? " refusing the drop" : "") + (Reorders == 1 ? " sorting" : "") +
               (Reorders == 2 ? " opening a row" : "") + (T.GetFixedFooters() ? " footer" : "") +
               (Out.GetOleCopyAlways() ? " copy-always" : "") + " ]";
    }

    // The cell a paste is about to write over, as the owner hears of it: a paste from the clipboard
    // writes a field on a covered cell of a merged block into the block.
    void Overwritten(TVezEzuzorEvad& G, int AShownCol, int ARow)
    {
        if (AShownCol < 0 || AShownCol >= G.GetColCount() || ARow < 0 || ARow >= G.GetRowCount())
            return;
        const std::string Text = G.GetCellText(G.RealColIndex(AShownCol), ARow);
        if (!Text.empty())
            ++FOverwritten[Text];
    }

    // The source's selection, and the cell of it the drag is pulled from; false when no cell of it
    // can start a drag (a check box takes the press).
    bool Select(TVezEzuzorEvad& S, TShownCell& Press, std::string& Said)
    {
        const int Cols = S.GetColCount();
        const int Rows = S.GetRowCount();
        const int Fixed = S.GetFixedCols();
        if (Rows < 2 || Cols <= Fixed)
            return false;
        const int Top = 1 + Draw(Rows - 1);
        const int Bottom = Top + Draw(std::min(3, Rows - Top));
        std::vector<int> Picked;
        switch (Draw(4)) {
            case 0: {
                const int Left = Fixed + Draw(Cols - Fixed);
                const int Right = Left + Draw(std::min(3, Cols - Left));
                S.SetSelection({Left, Top, Right, Bottom});
                Said = "block " + std::to_string(Left) + "," + std::to_string(Top) + "-" + std::to_string(Right) +
                       "," + std::to_string(Bottom);
                break;
            }
            case 1: {
                const int Col = Fixed + Draw(Cols - Fixed);
                S.SetSelection({Col, 1, Col, Rows - 1});
                Said = "column " + std::to_string(Col);
                break;
            }
            case 2:
                S.SetOptions(S.GetOptions() + plat::TGridOptions{plat::goRowSelect});
                S.SetSelection({Fixed, Top, Cols - 1, Bottom});
                Said = "rows " + std::to_string(Top) + "-" + std::to_string(Bottom);
                break;
            default:
                S.SetOptions(S.GetOptions() + plat::TGridOptions{plat::goRowSelect});
                S.MouseActions().SetDisjunctRowSelect(true);
                S.ClearRowSelect();
                for (int R = 1; R < Rows; ++R)
                    if (R == Top || Chance(3)) {
                        S.SetRowSelect(R, true);
                        Picked.push_back(R);
                    }
                S.SetSelection({Fixed, Top, Cols - 1, Top});
                Said = "disjunct rows";
                for (const int R : Picked)
                    Said += " " + std::to_string(R);
                break;
        }
        if (S.DragDropSettings().GetOleEntireRows() && S.GetOptions().Contains(plat::goRowSelect))
            Said += " whole";
        const plat::TGridRect Sel = S.GetSelection();
        std::vector<TShownCell> Candidates;
        for (int R = Sel.Top; R <= Sel.Bottom; ++R)
            for (int C = std::max(Sel.Left, Fixed); C <= Sel.Right; ++C)
                if (!S.HasCheckBox(S.RealColIndex(C), R) && !S.IsMergedCell(C, R))
                    Candidates.push_back({TShownCol(C), TShownRow(R)});
        if (Candidates.empty())
            return false;
        Press = Candidates[static_cast<std::size_t>(Draw(static_cast<int>(Candidates.size())))];
        return true;
    }

    // Where the drag ends: a cell of the target (a fixed one too), below its rows or beside them;
    // another program that takes it as a move or a copy; or nowhere.
    std::string Aim(TVezEzuzorEvad& T, std::uint32_t Keys)
    {
        const int Where = Draw(8);
        if (Where == 0) {
            FUi.Drags().SetEffect(Chance(2) ? plat::DROPEFFECT_MOVE : plat::DROPEFFECT_COPY);
            return "into another program";
        }
        if (Where == 1) {
            FUi.Drags().SetEffect(plat::DROPEFFECT_NONE);
            return "nowhere";
        }
        plat::TPoint At;
        std::string Said;
        if (Where == 2) {
            const plat::TRect Last = T.CellRect(T.GetFixedCols(), T.GetRowCount() - 1);
            At = {Last.Left + 5, Last.Bottom + 10};
            Said = "below the rows";
        } else if (Where == 3) {
            At = {395, 30};
            Said = "beside the cells";
        } else {
            const int C = Draw(T.GetColCount());
            const int R = Draw(T.GetRowCount());
            const plat::TRect Cell = T.CellRect(C, R);
            At = {(Cell.Left + Cell.Right) / 2, (Cell.Top + Cell.Bottom) / 2};
            Said = "cell " + std::to_string(C) + "," + std::to_string(R);
        }
        FUi.Drags().DropOn(T, At, plat::MK_LBUTTON | Keys);
        return Said;
    }

    std::string Drag()
    {
        const int SourceIndex = Draw(2);
        TVezEzuzorEvad& S = *FGrids[SourceIndex];
        const bool Within = Chance(3);
        TVezEzuzorEvad& T = Within ? S : *FGrids[1 - SourceIndex];
        const std::string Settings = Prepare(S, T, Within);
        TShownCell Press;
        std::string Said;
        if (!Select(S, Press, Said))
            return "no drag";
        const std::uint32_t Keys = Chance(4) ? std::uint32_t{plat::MK_CONTROL} : 0u;
        Said = std::string(1, static_cast<char>('a' + SourceIndex)) + " " + Said + " " +
               (S.Navigation().GetAllowFmtClipboard() ? "cells" : "text") +
               (S.DragDropSettings().GetOleRemoveRows() ? " removing" : "") + " to " +
               (Within ? "itself " : "the other ") + Aim(T, Keys) + (Keys ? " with Ctrl" : "") + Settings;

        const TPlaces SourceBefore = PlacesOf(S);
        const TPlaces TargetBefore = PlacesOf(T);
        const std::multiset<std::string> FixedBefore = FixedTexts(T);
        FOverwritten.clear();
        std::vector<int> Stops;
        S.OnOleDragStop = [&Stops](plat::TObject*, int Effect) { Stops.push_back(Effect); };

        FUi.Clock().Advance(5000);
        const plat::TRect Cell = S.CellRect(Press.Col.Index(), Press.Row.Index());
        const plat::TPoint P{(Cell.Left + Cell.Right) / 2, (Cell.Top + Cell.Bottom) / 2};
        FUi.Simulator().MouseDown(S, P);
        FUi.Simulator().MouseMove(S, {P.X + 10, P.Y});
        FUi.Simulator().MouseUp(S, {P.X + 10, P.Y});
        // What another program took as a move: the fields of the drag's text.
        std::set<std::string> Elsewhere;
        if (Said.find("into another program") != std::string::npos && !FUi.Drags().Offered().empty())
            Elsewhere = FieldsOf(FUi.Drags().Offered().back().Data.Data(plat::kMimeText).value_or(""));
        FUi.Drags().SetEffect(plat::DROPEFFECT_NONE);
        FUi.Drags().ForgetDrops();
        S.OnOleDragStop = nullptr;

        const TPlaces SourceAfter = PlacesOf(S);
        const TPlaces TargetAfter = PlacesOf(T);
        const bool Moved = Stops == std::vector<int>{plat::DROPEFFECT_MOVE};
        Said += Stops.empty() ? ": refused" : Moved ? ": moved" : ": copied";
        if (Stops.size() > 1)
            return Fail(Said, "the owner heard of more than one end of the drag");
        FTally.Moves += Moved;
        FTally.Copies += !Stops.empty() && !Moved;
        FTally.Refused += Stops.empty();
        if (Moved && SourceAfter.Rows < SourceBefore.Rows && !Within)
            ++FTally.RowsRemoved;

        if (!Moved && !Within && !(SourceAfter == SourceBefore))
            return Fail(Said, "the source changed though the drag was no move");
        // No drop lands on the header; columns a drop opens come after the others.
        if (TargetBefore.FixedRows > 0 &&
            (TargetAfter.Cols < TargetBefore.Cols ||
             !std::equal(TargetBefore.Cells.begin(), TargetBefore.Cells.begin() + TargetBefore.Cols,
                         TargetAfter.Cells.begin())))
            return Fail(Said, "the header row changed\nbefore:\n" + Drawn(TargetBefore) + "\nafter:\n" + Drawn(TargetAfter));
        // No drop writes a footer row or a cell its owner makes fixed: the target holds each still,
        // but for what another program took.
        if (std::string Written = WrittenFixed(FixedBefore, TargetAfter, Elsewhere); !Written.empty())
            return Fail(Said, Written + " was written over\nbefore:\n" + Drawn(TargetBefore) + "\nafter:\n" + Drawn(TargetAfter));
        if (std::string Breach = Lost(Held(SourceBefore, Within ? nullptr : &TargetBefore),
                                      Held(SourceAfter, Within ? nullptr : &TargetAfter), Elsewhere);
            !Breach.empty())
            return Fail(Said, Breach + "\nbefore:\n" + Drawn(SourceBefore) + (Within ? "" : "\n" + Drawn(TargetBefore)) +
                                  "\nafter:\n" + Drawn(SourceAfter) + (Within ? "" : "\n" + Drawn(TargetAfter)));
        return Said;
    }

    // A text of a fixed cell the grid no longer holds, or "".
    static std::string WrittenFixed(const std::multiset<std::string>& Fixed, const TPlaces& After,
                                    const std::set<std::string>& Elsewhere)
    {
        std::multiset<std::string> Held;
        for (const TContent& Cell : After.Cells)
            Held.insert(Cell.Text);
        for (const std::string& Text : Fixed)
            if (Held.count(Text) < Fixed.count(Text) && Elsewhere.count(Text) == 0)
                return "the fixed cell \"" + Text + "\"";
        return {};
    }

    // A grid as rows of its cells in real order, a hidden row marked "h:", a hidden column's
    // cells in brackets, a cell with a record starred.
    static std::string Drawn(const TPlaces& P)
    {
        std::string Rows;
        for (int R = 0; R < P.Rows; ++R) {
            Rows += P.HiddenRows[static_cast<std::size_t>(R)] ? "h:" : "  ";
            for (int C = 0; C < P.Cols; ++C) {
                const TContent& Cell = P.Cells[static_cast<std::size_t>(R * P.Cols + C)];
                const bool Hidden = P.HiddenCols[static_cast<std::size_t>(C)];
                Rows += std::string(" ") + (Hidden ? "[" : "") + Cell.Text + (Cell.Record ? "*" : "") + (Hidden ? "]" : "");
            }
            Rows += "\n";
        }
        return Rows;
    }

    std::string Paste()
    {
        const int SourceIndex = Draw(2);
        TVezEzuzorEvad& S = *FGrids[SourceIndex];
        TVezEzuzorEvad& T = *FGrids[1 - SourceIndex];
        const std::string Settings = Prepare(S, T, false);
        T.SetOptions(T.GetOptions() - plat::TGridOptions{plat::goEditing});
        TShownCell Press;
        std::string Said;
        if (!Select(S, Press, Said))
            return "no paste";
        const plat::testing::TestClipboard Clipboard;
        S.CopySelectionToClipboard();
        const int Col = Draw(T.GetColCount());
        const int Row = Draw(T.GetRowCount());
        Said = std::string("paste of ") + static_cast<char>('a' + SourceIndex) + " " + Said + " at " +
               std::to_string(Col) + "," + std::to_string(Row) + Settings;
        const TPlaces SourceBefore = PlacesOf(S);
        const TPlaces TargetBefore = PlacesOf(T);
        FOverwritten.clear();
        // The grid's own cells paste wherever they land, hidden columns too; their rows hold what
        // the paste may write over.
        const int Rows = S.GetSelection().Bottom - S.GetSelection().Top + 1;
        const std::multimap<std::string, TContent> Before = Held(SourceBefore, &TargetBefore);
        for (int R = Row; R < Row + Rows && R < T.GetRowCount(); ++R)
            for (int C = 0; C < T.GetColCount() + T.NumHiddenColumns(); ++C)
                if (const std::string& Text = T.GetRawCell(C, R); !Text.empty())
                    ++FOverwritten[Text];
        int PastedRows = 0;
        int PastedCols = 0;
        T.PasteFromClipboardAt(Col, Row, PastedRows, PastedCols);
        ++FTally.Pastes;
        if (!(PlacesOf(S) == SourceBefore))
            return Fail(Said, "the source of a copy changed");
        const TPlaces TargetAfter = PlacesOf(T);
        if (std::string Breach = Lost(Before, Held(SourceBefore, &TargetAfter)); !Breach.empty())
            return Fail(Said, Breach + "\nbefore:\n" + Drawn(TargetBefore) + "\nafter:\n" + Drawn(TargetAfter));
        return Said;
    }

    // The fields of a text of tab-separated fields and CR LF lines; the grids' texts need no
    // quoting.
    static std::set<std::string> FieldsOf(const std::string& Text)
    {
        std::set<std::string> Fields;
        std::string Field;
        for (const char Ch : Text) {
            if (Ch == '\t' || Ch == '\r' || Ch == '\n') {
                Fields.insert(std::exchange(Field, {}));
                continue;
            }
            Field += Ch;
        }
        Fields.insert(Field);
        return Fields;
    }

    std::string Fail(const std::string& Said, const std::string& Breach)
    {
        if (FMismatch.empty())
            FMismatch = Breach + ", after: " + Said;
        return Said;
    }

    plat::testing::UiTestEnvironment& FUi;
    TDraw FDraw;
    plat::TForm* FForm = nullptr;
    TVezEzuzorEvad* FGrids[2] = {nullptr, nullptr};
    int FSerial = 0;
    std::map<std::string, int> FOverwritten;
    std::string FMismatch;
    TTally FTally;
};

}  // namespace skelda::grid::testing
