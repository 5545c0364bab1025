// No row is hidden beyond the user's reach: a row hidden by a filter comes back when the filter is
// taken back, one hidden by a contracted node when the node is expanded, one hidden from code with
// UnHideRow. A random run of every operation that moves, removes, clears, swaps or sorts rows or
// column 0's cells, checked after every step through the grid's public operations alone.

#include "VezGridTesting.h"

#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterData.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TIntList.h"
#include "platform/system/ClipboardText.h"
#include "platform/testing/TestClipboard.h"
#include "tests/platform/core/TempFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// The multiset of the non-empty texts of every cell, hidden rows included.
std::multiset<std::string> AllTexts(TVezEzuzorEvad& G)
{
    std::multiset<std::string> Texts;
    for (int R = 0; R < G.GetAllRowCount(); ++R)
        for (int C = 0; C < G.GetAllColCount(); ++C)
            if (std::string T = G.IsHiddenRow(R) ? G.GetAllCellText(C, R) : G.GetRawCell(C, G.DisplRowIndex(R));
                !T.empty())
                Texts.insert(T);
    return Texts;
}

std::string Describe(const std::multiset<std::string>& A, const std::multiset<std::string>& B)
{
    std::vector<std::string> Lost, Gained;
    std::set_difference(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(Lost));
    std::set_difference(B.begin(), B.end(), A.begin(), A.end(), std::back_inserter(Gained));
    std::string S = "lost:";
    for (const auto& T : Lost)
        S += " " + T;
    S += "; gained:";
    for (const auto& T : Gained)
        S += " " + T;
    return S;
}

// The random run over one grid: what it drew and what the checks found.
struct TRun {
    TVezEzuzorEvad* G = nullptr;
    std::mt19937 Rng;
    bool UserHides = true;
    std::string CsvFile;
    int NextTag = 1000;
    // Tags (the text of the TAG column) of rows hidden from code, not shown since.
    std::set<std::string> UserHidden;
    std::vector<std::string> Log;
    // The step under way.
    std::ostringstream Cur;

    int Pick(int Lo, int Hi) { return Hi < Lo ? Lo : std::uniform_int_distribution<int>(Lo, Hi)(Rng); }
    int TagCol()
    {
        for (int C = 0; C < G->GetAllColCount(); ++C)
            if (G->GetAllCellText(C, 0) == "TAG")
                return C;
        return -1;
    }
    std::string Value()
    {
        static const char* Values[] = {"a1", "a2", "b1", "b2", "c", "", "9", "10"};
        return Values[Pick(0, 7)];
    }
    int FixedRows() { return G->GetFixedRows(); }
    int Rows() { return G->GetRowCount(); }
    // No normal row shown: the step is drawn again.
    struct TNoRowShown {};
    int AnyDisplRow()
    {
        if (Rows() <= FixedRows())
            throw TNoRowShown{};
        return Pick(FixedRows(), Rows() - 1);
    }
    int AnyRealRow()
    {
        if (G->GetAllRowCount() <= FixedRows())
            throw TNoRowShown{};
        return Pick(FixedRows(), G->GetAllRowCount() - 1);
    }
    // A shown node when there is one, a contracted one first, else any real row.
    int NodeRealRow()
    {
        std::vector<int> Nodes, Contracted;
        for (int R = 0; R < Rows(); ++R)
            if (G->IsNode(R)) {
                Nodes.push_back(G->RealRowIndex(R));
                if (G->GetNodeState(R))
                    Contracted.push_back(G->RealRowIndex(R));
            }
        if (!Contracted.empty() && Pick(0, 1) == 0)
            return Contracted[Pick(0, static_cast<int>(Contracted.size()) - 1)];
        if (Nodes.empty() || Pick(0, 4) == 0)
            return AnyRealRow();
        return Nodes[Pick(0, static_cast<int>(Nodes.size()) - 1)];
    }
    int DataCol() { return Pick(1, std::max(1, G->GetColCount() - 1)); }

    void Say(const std::string& S) { Log.push_back(S); }

    // Gives a shown real row a fresh tag in every column, so that no column operation takes all
    // of it away, before it is hidden from code.
    void TagForHiding(int ARealRow)
    {
        if (G->IsHiddenRow(ARealRow))
            return;
        const std::string T = "t" + std::to_string(NextTag++);
        for (int C = 1; C < G->GetColCount(); ++C)
            G->SetCells(C, G->DisplRowIndex(ARealRow), T);
        UserHidden.insert(T);
    }
    void HideFromCode(int ARealRow)
    {
        if (G->IsHiddenRow(ARealRow) || G->DisplRowIndex(ARealRow) < FixedRows())
            return;
        TagForHiding(ARealRow);
        G->HideRow(ARealRow);
    }
    void ShownFromCode(int ARealRow)
    {
        for (int C = 0; C < G->GetAllColCount(); ++C)
            UserHidden.erase(G->GetAllCellText(C, ARealRow));
    }
    // Whether a cell of the real row holds the tag of a row hidden from code.
    bool HiddenFromCode(int ARealRow)
    {
        for (int C = 0; C < G->GetAllColCount(); ++C)
            if (UserHidden.count(G->GetAllCellText(C, ARealRow)))
                return true;
        return false;
    }

    // One step drawn; whether it leaves every text where it was (hidden rows included).
    bool Step()
    {
        try {
            return DrawnStep();
        } catch (const TNoRowShown&) {
            return Step();
        }
    }
    bool DrawnStep()
    {
        const int Kind = Pick(0, 86);
        Cur.str("");
        std::ostringstream& S = Cur;
        bool Keeps = false;
        // Steps of one shape, drawn from tables: a row (shown, real or a node's), two shown rows,
        // a shown row and a count.
        struct TRowStep {
            const char* Name;
            int (TRun::*Row)();
            void (TVezEzuzorEvad::*Act)(int);
            bool Keeps;
        };
        static const TRowStep RowSteps[] = {
            {"ContractNode", &TRun::NodeRealRow, &TVezEzuzorEvad::ContractNode, true},
            {"ContractNode", &TRun::NodeRealRow, &TVezEzuzorEvad::ContractNode, true},
            {"ExpandNode", &TRun::NodeRealRow, &TVezEzuzorEvad::ExpandNode, true},
            {"RemoveNode", &TRun::NodeRealRow, &TVezEzuzorEvad::RemoveNode, true},
            {"RemoveChildRow", &TRun::AnyRealRow, &TVezEzuzorEvad::RemoveChildRow, false},
            {"InsertNormalRow", &TRun::AnyRealRow, &TVezEzuzorEvad::InsertNormalRow, true},
            {"RemoveNormalRow", &TRun::AnyDisplRow, &TVezEzuzorEvad::RemoveNormalRow, false},
            {"InsertRowAt", &TRun::AnyDisplRow, &TVezEzuzorEvad::InsertRowAt, false},
            {"RemoveRowAt", &TRun::AnyDisplRow, &TVezEzuzorEvad::RemoveRowAt, false},
        };
        struct TTwoRowStep {
            const char* Name;
            void (TVezEzuzorEvad::*Act)(int, int);
            bool Counted;
            bool Keeps;
        };
        static const TTwoRowStep TwoRowSteps[] = {
            {"MoveRow", &TVezEzuzorEvad::MoveRow, false, true},
            {"MoveRow", &TVezEzuzorEvad::MoveRow, false, true},
            {"SwapRows", &TVezEzuzorEvad::SwapRows, false, true},
            {"RemoveRows", &TVezEzuzorEvad::RemoveRows, true, false},
            {"ClearRows", &TVezEzuzorEvad::ClearRows, true, false},
            // RemoveRowsEx is left out: it leaves the removed rows' records to its caller.
            {"DeleteRows", &TVezEzuzorEvad::DeleteRows, true, false},
        };
        constexpr int RowKinds = std::size(RowSteps), TwoRowKinds = std::size(TwoRowSteps);
        if (Kind < RowKinds) {
            const TRowStep& Step = RowSteps[Kind];
            const int R = (this->*Step.Row)();
            S << Step.Name << "(" << R << ")";
            (G->*Step.Act)(R);
            Say(S.str());
            return Step.Keeps;
        }
        if (Kind < RowKinds + TwoRowKinds) {
            const TTwoRowStep& Step = TwoRowSteps[Kind - RowKinds];
            const int A = AnyDisplRow(), B = Step.Counted ? Pick(1, 3) : AnyDisplRow();
            S << Step.Name << "(" << A << "," << B << ")";
            (G->*Step.Act)(A, B);
            Say(S.str());
            return Step.Keeps;
        }
        switch (Kind - RowKinds - TwoRowKinds) {
        case 0:
        case 1: {
            const int R = G->RealRowIndex(AnyDisplRow()), Span = Pick(0, 5);
            S << "AddNode(" << R << "," << Span << ")";
            G->AddNode(R, Span);
            Keeps = true;
            break;
        }
        case 6:
            S << (Pick(0, 1) ? (G->ExpandAll(), "ExpandAll") : (G->ContractAll(), "ContractAll"));
            Keeps = true;
            break;
        case 7: {
            if (!UserHides)
                return Step();
            const int R = AnyRealRow();
            S << "HideRow(" << R << ")";
            HideFromCode(R);
            break;
        }
        case 8: {
            if (!UserHides)
                return Step();
            const int R = AnyRealRow(), To = std::min(G->GetAllRowCount() - 1, R + Pick(0, 2));
            S << "HideRows(" << R << "," << To << ")";
            for (int X = R; X <= To; ++X)
                HideFromCode(X);
            break;
        }
        case 9: {
            const int R = AnyRealRow();
            S << "UnHideRow(" << R << ")";
            ShownFromCode(R);
            G->UnHideRow(R);
            Keeps = true;
            break;
        }
        case 10:
        case 11: {
            const int Col = DataCol();
            // "zz*" matches no row.
            static const char* Conditions[] = {"a*", "!b*", ">3", "*1*", "c", "!*2", "zz*"};
            const std::string Cond = Conditions[Pick(0, 6)];
            S << "Filter(" << Col << "," << Cond << ")";
            G->Filter().Clear();
            TFilterData& Item = G->Filter().Add();
            Item.SetColumn(Col);
            Item.SetCondition(Cond);
            if (Pick(0, 1))
                G->ApplyFilter();
            else
                G->SetFilterActive(true);
            Keeps = true;
            break;
        }
        case 12:
            S << (Pick(0, 1) ? (G->RemoveLastFilter(), "RemoveLastFilter") : (G->RemoveAllFilters(), "RemoveAllFilters"));
            Keeps = true;
            break;
        case 13: {
            static const char* Typed[] = {"a", "a1", "b", "1", ""};
            const std::string T = Typed[Pick(0, 4)];
            const int Col = Pick(0, 1) ? -1 : DataCol();
            S << "NarrowDown(" << T << "," << Col << ")";
            G->NarrowDown(T, Col);
            Keeps = true;
            break;
        }
        case 14: {
            const int Col = Pick(1, 2);
            if (G->GetGroupColumn() >= 0 || Col >= TagCol())
                return Step();
            S << "Group(" << Col << ")";
            G->Group(Col);
            break;
        }
        case 15:
            S << "UnGroup";
            G->UnGroup();
            break;
        case 16: {
            const int Col = Pick(1, 2);
            if (Col >= TagCol())
                return Step();
            S << "SubGroup(" << Col << ")";
            G->SubGroup(Col);
            break;
        }
        case 17: {
            const int Col = DataCol();
            const bool Down = Pick(0, 1);
            S << "Sort(" << Col << "," << Down << ")";
            G->Sort(Col, Down ? sdDescending : sdAscending);
            Keeps = true;
            break;
        }
        case 18: {
            const int Col = DataCol();
            S << "QSort(" << Col << ")";
            G->SortSettings().SetColumn(Col);
            G->QSort();
            Keeps = true;
            break;
        }
        case 19:
            S << "QUnSort";
            G->QUnSort();
            Keeps = true;
            break;
        case 20: {
            // Row 0, the header with the TAG label, stays fixed; rows below it become fixed or
            // normal again.
            const int N = Pick(1, 3);
            if (N >= Rows())
                return DrawnStep();
            S << "SetFixedRows(" << N << ")";
            G->SetFixedRows(N);
            Keeps = true;
            break;
        }
        case 21: {
            const int N = Pick(0, 2);
            S << "SetFixedFooters(" << N << ")";
            G->SetFixedFooters(N);
            Keeps = true;
            break;
        }
        case 23: {
            const int A = Pick(FixedRows(), Rows()), N = Pick(1, 2);
            S << "InsertRows(" << A << "," << N << ")";
            G->InsertRows(A, N);
            Keeps = true;
            break;
        }
        case 25:
            S << "AddRow";
            G->AddRow();
            Keeps = true;
            break;
        case 27: {
            const int C1 = Pick(0, 1), C2 = Pick(C1, 2), R1 = AnyDisplRow(), R2 = std::min(Rows() - 1, R1 + Pick(0, 3));
            S << "ClearRect(" << C1 << "," << R1 << "," << C2 << "," << R2 << ")";
            G->ClearRect(C1, R1, C2, R2);
            break;
        }
        case 28: {
            S << "ClearCols(0,1)";
            G->ClearCols(0, 1);
            break;
        }
        case 29:
        case 30: {
            const int Cols = G->GetColCount() - 1;
            const plat::TPoint A{Pick(0, std::min(2, Cols)), AnyDisplRow()}, B{Pick(0, std::min(2, Cols)), AnyDisplRow()};
            S << "SwapCells({" << A.X << "," << A.Y << "},{" << B.X << "," << B.Y << "})";
            G->SwapCells(A, B);
            Keeps = true;
            break;
        }
        case 31: {
            const int R = AnyDisplRow();
            const int SX = Pick(1, 2), SY = Pick(1, 3);
            const int C = Pick(0, 1);
            if (R + SY > Rows())
                return Step();
            S << "MergeCells(" << C << "," << R << "," << SX << "," << SY << ")";
            G->MergeCells(C, R, SX, SY);
            break;
        }
        case 32: {
            const int R = AnyDisplRow(), C = Pick(0, 1);
            S << "SplitCells(" << C << "," << R << ")";
            G->SplitCells(C, R);
            Keeps = true;
            break;
        }
        case 33: {
            const int C = DataCol();
            S << "RemoveDuplicates(" << C << ")";
            G->RemoveDuplicates(C, true);
            break;
        }
        case 34: {
            const int C = DataCol();
            if (C == TagCol())
                return Step();
            S << "Checks(" << C << ")+RemoveCheckedRows";
            G->AddCheckBoxColumn(C, false, false);
            for (int R = FixedRows(); R < G->GetAllRowCount(); ++R)
                if (Pick(0, 2) == 0)
                    G->SetCheckBoxState(C, R, true);
            G->RemoveCheckedRows(C, Pick(0, 1));
            G->RemoveCheckBoxColumn(C);
            break;
        }
        case 35: {
            const int N = Pick(FixedRows() + 1, G->GetAllRowCount() + 2);
            S << "SetRowCount(" << N << ")";
            G->SetRowCount(N);
            break;
        }
        case 36:
            S << "InsertCols(0,1)";
            G->InsertCols(0, 1);
            Keeps = true;
            break;
        case 37:
            if (TagCol() == 0 || G->GetColCount() <= 3)
                return Step();
            S << "RemoveCols(0,1)";
            G->RemoveCols(0, 1);
            break;
        case 38: {
            const int To = Pick(1, G->GetColCount() - 1);
            S << "MoveColumn(0," << To << ")";
            G->MoveColumn(0, To);
            Keeps = true;
            break;
        }
        case 39:
        case 40: {
            const int R = AnyDisplRow(), C = Pick(1, 2);
            S << "Paste-insert(" << C << "," << R << ")";
            plat::SetClipboardText(Value() + "\t" + Value() + "\r\n" + Value() + "\t" + Value());
            G->Navigation().SetClipboardPasteAction(paInsert);
            G->Navigation().SetAllowClipboardAlways(true);
            G->SetSelection({C, R, C, R});
            G->PasteSelectionFromClipboard();
            break;
        }
        case 41: {
            // A file of the grid's own shape, fewer or more rows than now.
            const int N = Pick(2, 14);
            S << "LoadFromCSV(" << N << " lines)";
            std::ofstream F(CsvFile, std::ios::trunc);
            const int Cols = G->GetColCount();
            const int Tag = TagCol();
            for (int R = 0; R < N; ++R) {
                for (int C = 0; C < Cols; ++C) {
                    if (C)
                        F << ",";
                    F << (R == 0 ? (C == Tag ? "TAG" : "H" + std::to_string(C))
                                 : (C == Tag ? "f" + std::to_string(NextTag++) : Value()));
                }
                F << "\n";
            }
            F.close();
            G->LoadFromCSV(CsvFile, 0);
            break;
        }
        case 42: {
            const int R = NodeRealRow();
            const int D = G->DisplRowIndex(R);
            S << "AddCheckBox(0," << R << ")";
            if (D >= FixedRows() && D < Rows())
                G->AddCheckBox(0, R, false, false);
            break;
        }
        case 43:
            // The node column, where the glyphs are, hidden or shown again.
            if (G->IsHiddenColumn(0)) {
                S << "UnHideColumn(0)";
                G->UnHideColumn(0);
            } else {
                S << "HideColumn(0)";
                G->HideColumn(0);
            }
            Keeps = true;
            break;
        case 44: {
            const int R = AnyDisplRow();
            S << "SetNodeState(" << R << ")";
            G->SetNodeState(R, Pick(0, 1));
            Keeps = true;
            break;
        }
        case 45: {
            const int R = NodeRealRow(), At = Pick(0, 1);
            S << "InsertChildRow(" << R << "," << At << ")";
            G->InsertChildRow(R, At);
            Keeps = true;
            break;
        }
        case 49: {
            const int R = AnyDisplRow(), To = std::min(Rows() - 1, R + Pick(0, 3));
            G->SetSelection({Pick(0, 1), R, 2, To});
            if (Pick(0, 1)) {
                S << "RemoveSelectedRows(" << R << ".." << To << ")";
                G->RemoveSelectedRows();
            } else {
                S << "RemoveUnSelectedRows(" << R << ".." << To << ")";
                G->RemoveUnSelectedRows();
            }
            break;
        }
        case 50: {
            const int R = AnyDisplRow(), To = std::min(Rows() - 1, R + Pick(0, 3));
            G->SetSelection({0, R, Pick(0, 2), To});
            S << "ClearSelection(" << R << ".." << To << ")";
            G->ClearSelection();
            break;
        }
        case 51: {
            const int Which = Pick(0, 2);
            S << (Which == 0 ? "ClearNormalCells" : Which == 1 ? "ClearNormalRows" : "Clear");
            if (Which == 0)
                G->ClearNormalCells();
            else if (Which == 1) {
                const int R = AnyDisplRow();
                S << "(" << R << ")";
                G->ClearNormalRows(R, Pick(1, 3));
            } else
                G->Clear();
            break;
        }
        case 52: {
            const int R = G->DisplRowIndex(NodeRealRow());
            if (R < FixedRows() || R >= Rows())
                return DrawnStep();
            const int Which = Pick(0, 4);
            static const char* Names[] = {"RemoveCellGraphic", "CreateCellGraphic", "AddProgress", "AddButton", "AddComment"};
            S << Names[Which] << "(0," << R << ")";
            if (Which == 0)
                G->RemoveCellGraphic(0, R);
            else if (Which == 1)
                G->CreateCellGraphic(0, R);
            else if (Which == 2)
                G->AddProgress(0, R, plat::clRed, plat::clWhite);
            else if (Which == 3)
                G->AddButton(0, R, 10, 10, "b", haLeft, vaTop);
            else
                G->AddComment(0, R, "note");
            Keeps = true;
            break;
        }
        case 53: {
            const int A = AnyDisplRow(), B = std::min(Rows() - 1, A + Pick(1, 5));
            const int Which = Pick(0, 4);
            const int Col = DataCol();
            if (Which == 0) {
                S << "QuickSort(" << Col << "," << A << "," << B << ")";
                G->QuickSort(Col, A, B);
            } else if (Which == 1) {
                S << "SortSwapRows(" << A << "," << B << ")";
                G->SortSwapRows(A, B);
            } else if (Which == 2) {
                S << "QSortIndexed(" << Col << ")";
                G->SortIndexes().Clear();
                G->SortIndexes().AddIndex(Col, Pick(0, 1));
                G->QSortIndexed();
            } else if (Which == 3) {
                S << "QSortGroup(" << Col << ")";
                G->SortSettings().SetColumn(Col);
                G->QSortGroup();
            } else {
                S << "SortByColumn(" << Col << ")";
                G->SortByColumn(Col);
            }
            Keeps = true;
            break;
        }
        case 54: {
            const int Which = Pick(0, 2);
            static const char* Names[] = {"file", "bin", "xml"};
            S << "SaveAndLoad(" << Names[Which] << ")";
            if (Which == 0) {
                G->SaveToFile(CsvFile + ".txt", true);
                G->LoadFromFile(CsvFile + ".txt");
            } else if (Which == 1) {
                G->SaveToBinFile(CsvFile + ".bin");
                G->LoadFromBinFile(CsvFile + ".bin");
            } else {
                G->SaveToXML(CsvFile + ".xml", "l", "r", nullptr, true);
                G->LoadFromXML(CsvFile + ".xml", false, false);
            }
            break;
        }
        case 55: {
            const int R = AnyDisplRow();
            S << "Paste-replace(0," << R << ")";
            plat::SetClipboardText(Value() + "\t" + Value() + "\r\n" + Value() + "\t" + Value());
            G->Navigation().SetClipboardPasteAction(paReplace);
            G->Navigation().SetAllowClipboardAlways(true);
            int Rs = 0, Cs = 0;
            G->PasteFromClipboardAt(0, R, Rs, Cs);
            break;
        }
        case 56:
            S << "RemoveAllNodes";
            G->RemoveAllNodes();
            Keeps = true;
            break;
        case 57:
            S << "ClearHiddenRows";
            G->ClearHiddenRows();
            break;
        case 58: {
            const int To = Pick(1, G->GetColCount() - 1);
            S << "MoveColumn(" << To << ",0)";
            G->MoveColumn(To, 0);
            Keeps = true;
            break;
        }
        case 59: {
            const int To = Pick(1, G->GetColCount() - 1);
            S << "SwapColumns(0," << To << ")";
            G->SwapColumns(0, To);
            Keeps = true;
            break;
        }
        case 60: {
            const int Col = Pick(1, 2);
            S << "SubUnGroup(" << Col << ")";
            G->SubUnGroup(Col);
            break;
        }
        case 61: {
            const int R = AnyRealRow();
            S << "UnHideRows(" << R << ".." << R + 2 << ")";
            // Only a range that starts on a hidden row is shown.
            if (G->IsHiddenRow(R))
                for (int X = R; X <= R + 2; ++X)
                    ShownFromCode(X);
            G->UnHideRows(R, R + 2);
            Keeps = true;
            break;
        }
        case 62: {
            const int R = AnyDisplRow();
            S << "RemoveCheckBox/Radio(0," << R << ")";
            G->RemoveCheckBox(0, R);
            G->RemoveRadioButton(0, R);
            Keeps = true;
            break;
        }
        case 63: {
            const int R = AnyDisplRow(), N = Pick(1, 2);
            S << "InsertFromCSV(" << R << ")";
            std::ofstream F(CsvFile + ".ins", std::ios::trunc);
            for (int I = 0; I < N; ++I)
                F << Value() << "," << Value() << "\n";
            F.close();
            G->SetRow(R);
            G->InsertFromCSV(CsvFile + ".ins", 0);
            break;
        }
        case 65: {
            const int Col = DataCol();
            S << "AutoNumberCol(" << Col << ")";
            if (Col == TagCol())
                return DrawnStep();
            G->AutoNumberCol(Col);
            break;
        }
        case 67: {
            // A pass of its own over shown rows, as a filter of the owner's makes it.
            TIntList List(0, 0);
            for (int R = FixedRows(); R < Rows(); ++R)
                if (Pick(0, 2) == 0)
                    List.Add(R);
            S << "HideRowList(" << List.Count() << " rows)";
            G->HideRowList(List);
            Keeps = true;
            break;
        }
        case 68:
            S << "UnHideRowList";
            G->UnHideRowList();
            Keeps = true;
            break;
        case 69: {
            if (!UserHides)
                return DrawnStep();
            const int R = AnyDisplRow(), To = std::min(Rows() - 1, R + Pick(0, 2));
            S << "HideSelectedRows(" << R << ".." << To << ")";
            for (int D = R; D <= To; ++D)
                TagForHiding(G->RealRowIndex(D));
            G->SetSelection({1, R, 1, To});
            G->HideSelectedRows();
            break;
        }
        case 70: {
            if (!UserHides)
                return DrawnStep();
            const int R = AnyRealRow(), To = std::min(G->GetAllRowCount() - 1, R + Pick(0, 2));
            if (G->IsHiddenRow(R))
                return DrawnStep();
            S << "HideRowsEx(" << R << "," << To << ")";
            for (int X = R; X <= To; ++X)
                TagForHiding(X);
            G->HideRowsEx(R, To);
            break;
        }
        case 71: {
            if (!UserHides)
                return DrawnStep();
            const int R = AnyDisplRow();
            S << "FilterRow(" << R << ")";
            // Hidden outside the passes, as from code: tagged so.
            TagForHiding(G->RealRowIndex(R));
            G->FilterRow(R);
            break;
        }
        case 66: {
            S << "Assign-back";
            auto* Copy = new TVezEzuzorEvad(G->Owner());
            Copy->Assign(*G);
            G->Assign(*Copy);
            delete Copy;
            Keeps = true;
            break;
        }
        default:
            // A number the tables took.
            return DrawnStep();
        }
        Say(S.str());
        return Keeps;
    }

    // The state the checks read, in one line.
    std::string Shape()
    {
        std::ostringstream S;
        S << "fixed " << G->GetFixedRows() << " tag col " << TagCol() << " rows " << G->GetRowCount() << " hidden " << G->NumHiddenRows() << " filter passes "
          << G->GetFilterLevel() << " grouped " << G->GetGroupColumn() << " [";
        for (int R = 0; R < G->GetAllRowCount(); ++R) {
            S << (G->IsHiddenRow(R) ? " (" : " ");
            const int D = G->IsHiddenRow(R) ? -1 : G->DisplRowIndex(R);
            if (D >= 0 && G->IsNode(D))
                S << (G->GetNodeState(D) ? "+" : "-") << G->GetNodeSpan(D);
            S << G->GetAllCellText(1, R);
            if (G->IsHiddenRow(R))
                S << ")";
        }
        S << " ]";
        return S.str();
    }
};

// The hidden rows' book-keeping is whole: every real row below AllRowCount is shown or hidden,
// none hidden past it, shown ones in order.
std::string Bookkeeping(TVezEzuzorEvad& G)
{
    int Hidden = 0;
    for (int R = 0; R < G.GetAllRowCount() + 10; ++R)
        if (G.IsHiddenRow(R)) {
            if (R >= G.GetAllRowCount())
                return "row " + std::to_string(R) + " hidden past the grid's " + std::to_string(G.GetAllRowCount());
            ++Hidden;
        }
    if (Hidden != G.NumHiddenRows())
        return std::to_string(Hidden) + " rows answer hidden, NumHiddenRows " + std::to_string(G.NumHiddenRows());
    int Last = -1;
    for (int D = 0; D < G.GetRowCount(); ++D) {
        const int R = G.RealRowIndex(D);
        if (R <= Last || G.IsHiddenRow(R) || G.DisplRowIndex(R) != D)
            return "shown row " + std::to_string(D) + " maps to real " + std::to_string(R);
        Last = R;
    }
    return "";
}

// Expands the shown contracted nodes one by one, as a user clicks their glyphs: the rows each
// brings back lie inside its span, right below it.
std::string ExpandNodeByNode(TVezEzuzorEvad& G)
{
    for (int Round = 0; Round < 1000; ++Round) {
        int Node = -1;
        for (int D = G.GetFixedRows(); D < G.GetRowCount() && Node < 0; ++D)
            if (G.IsNode(D) && G.GetNodeState(D))
                Node = D;
        if (Node < 0)
            return "";
        std::vector<int> HiddenBefore;
        for (int R = 0; R < G.GetAllRowCount(); ++R)
            if (G.IsHiddenRow(R))
                HiddenBefore.push_back(R);
        const int NodeReal = G.RealRowIndex(Node);
        G.ExpandNode(NodeReal);
        const int At = G.DisplRowIndex(NodeReal);
        if (G.GetNodeState(At))
            return "the node on shown row " + std::to_string(At) + " stays contracted after ExpandNode";
        // A span of 0 reaches to the next node row.
        int End = At + G.GetNodeSpan(At);
        if (G.GetNodeSpan(At) == 0)
            for (End = At + 1; End < G.GetRowCount() && !G.IsNode(End); ++End) {
            }
        const int Span = End - At;
        for (const int R : HiddenBefore)
            if (!G.IsHiddenRow(R)) {
                const int D = G.DisplRowIndex(R);
                if (D <= At || D >= End)
                    return "ExpandNode(" + std::to_string(NodeReal) + ") showed real row " + std::to_string(R) +
                           " (" + G.GetAllCellText(1, R) + ") on shown row " + std::to_string(D) +
                           ", outside its span " + std::to_string(At) + " + " + std::to_string(Span);
            }
    }
    return "ExpandNode never ends";
}

// Every hidden row of the grid comes back through its reason: ExpandAll (or the nodes expanded one
// by one) and the filter passes taken back leave only rows hidden from code (and rows of nodes
// hidden from code, which come back once their node is shown), and UnHideRowsAll shows those; no
// text is lost on the way. AOrder picks the way and the order. Changes the grid.
std::string ReachEveryHiddenRow(TRun& Run, int AOrder)
{
    TVezEzuzorEvad& G = *Run.G;
    const auto Before = AllTexts(G);
    const int AllRows = G.GetAllRowCount();
    std::string Failure;
    if (AOrder == 0) {
        G.ExpandAll();
        G.RemoveAllFilters();
    } else if (AOrder == 1) {
        G.RemoveAllFilters();
        G.ExpandAll();
    } else if (AOrder == 2) {
        Failure = ExpandNodeByNode(G);
        G.RemoveAllFilters();
    } else {
        G.RemoveAllFilters();
        Failure = ExpandNodeByNode(G);
    }
    if (!Failure.empty())
        return Failure;
    // A node hidden from code brings its rows back once it is shown itself.
    bool NodesHidden = false;
    for (int R = 0; R < G.GetAllRowCount(); ++R)
        if (G.IsHiddenRow(R) && !Run.HiddenFromCode(R))
            NodesHidden = true;
    if (NodesHidden) {
        for (int R = 0; R < G.GetAllRowCount(); ++R)
            if (G.IsHiddenRow(R) && Run.HiddenFromCode(R))
                G.UnHideRow(R);
        G.ExpandAll();
    }
    for (int R = 0; R < G.GetAllRowCount(); ++R)
        if (G.IsHiddenRow(R) && !Run.HiddenFromCode(R))
            return "real row " + std::to_string(R) + " (" + G.GetAllCellText(1, R) + ") still hidden after " +
                   (AOrder == 0 ? "ExpandAll and RemoveAllFilters" : AOrder == 1 ? "RemoveAllFilters and ExpandAll" : AOrder == 2 ? "ExpandNode one by one and RemoveAllFilters" : "RemoveAllFilters and ExpandNode one by one");
    G.UnHideRowsAll();
    if (G.NumHiddenRows() != 0)
        return std::to_string(G.NumHiddenRows()) + " rows hidden after UnHideRowsAll";
    if (G.GetRowCount() != AllRows)
        return "the grid had " + std::to_string(AllRows) + " rows with the hidden ones, now shows " +
               std::to_string(G.GetRowCount());
    if (const auto After = AllTexts(G); After != Before)
        return "texts changed by showing the hidden rows: " + Describe(Before, After);
    return "";
}

class VezGridHiddenReachTest : public VezGridTest {
protected:
    void Fill(TVezEzuzorEvad& G, std::mt19937& Rng, int AFixedCols)
    {
        G.SetColCount(4);
        G.SetRowCount(12);
        G.SetFixedRows(1);
        G.SetFixedCols(AFixedCols % 2);
        // Half the runs keep the header row fixed when a filter hides every other row.
        G.SetFixedRowAlways(AFixedCols % 4 < 2);
        G.SetCells(1, 0, "A");
        G.SetCells(2, 0, "B");
        G.SetCells(3, 0, "TAG");
        static const char* Values[] = {"a1", "a2", "b1", "b2", "c", "", "9", "10"};
        for (int R = 1; R < 12; ++R) {
            G.SetCells(0, R, "n" + std::to_string(R));
            G.SetCells(1, R, Values[Rng() % 8]);
            G.SetCells(2, R, Values[Rng() % 8]);
            G.SetCells(3, R, "t" + std::to_string(R));
        }
    }
    // A fresh grid for the run of Seed; each step draws from a generator of its own, so that
    // steps left out leave the others' draws alone.
    TRun Start(unsigned Seed, bool UserHides)
    {
        TRun Run;
        Run.G = new TVezEzuzorEvad(form);
        Run.Rng.seed(Seed);
        Run.UserHides = UserHides;
        Run.CsvFile = csv;
        Fill(*Run.G, Run.Rng, Seed % 4);
        return Run;
    }
    static void StepOf(TRun& Run, unsigned Seed, int I)
    {
        Run.Rng.seed(Seed * 7919u + static_cast<unsigned>(I));
        Run.Step();
    }
    // The checks of one step taken (Keeps, AllRows and Before as the step left them): an empty
    // text when every one holds.
    std::string Check(TRun& Run, bool Keeps, int AllRows, const std::multiset<std::string>& Before,
                      const std::function<TRun()>& AReplay, int AOrder)
    {
        if (Keeps && AllTexts(*Run.G) != Before)
            return "texts changed: " + Describe(Before, AllTexts(*Run.G));
        if (Keeps && Run.Log.back().rfind("Insert", 0) != 0 && Run.Log.back() != "AddRow" &&
            Run.G->GetAllRowCount() != AllRows)
            return "rows with the hidden ones went from " + std::to_string(AllRows) + " to " +
                   std::to_string(Run.G->GetAllRowCount());
        if (const std::string B = Bookkeeping(*Run.G); !B.empty())
            return B;
        if (const int U = Run.G->FirstUnreachableHiddenRow(); U >= 0)
            return "FirstUnreachableHiddenRow " + std::to_string(U);
        TRun Copy = AReplay();
        std::string Failure = ReachEveryHiddenRow(Copy, AOrder);
        delete Copy.G;
        if (!Failure.empty())
            Failure += " (FirstUnreachableHiddenRow answered -1)";
        return Failure;
    }
    // The steps of Mask (true: taken) run, checked after the last; the failure found.
    std::string RunMask(unsigned Seed, bool UserHides, const std::vector<bool>& Mask, std::string* Trail = nullptr)
    {
        TRun Run = Start(Seed, UserHides);
        std::string Failure;
        int Last = -1;
        for (int I = 0; I < static_cast<int>(Mask.size()); ++I)
            if (Mask[I])
                Last = I;
        std::multiset<std::string> Before;
        int AllRows = 0;
        bool Keeps = false;
        for (int I = 0; I <= Last && Failure.empty(); ++I) {
            if (!Mask[I])
                continue;
            Before = AllTexts(*Run.G);
            AllRows = Run.G->GetAllRowCount();
            Run.Rng.seed(Seed * 7919u + static_cast<unsigned>(I));
            try {
                Keeps = Run.Step();
            } catch (const std::exception& E) {
                Failure = std::string("raised ") + E.what() + " in " + Run.Cur.str();
            }
        }
        if (Failure.empty() && Last >= 0)
            Failure = Check(Run, Keeps, AllRows, Before,
                            [&] {
                                TRun Copy = Start(Seed, UserHides);
                                for (int I = 0; I <= Last; ++I)
                                    if (Mask[I])
                                        StepOf(Copy, Seed, I);
                                return Copy;
                            },
                            Last % 4);
        if (Trail) {
            *Trail = "";
            for (const auto& L : Run.Log)
                *Trail += L + "; ";
            *Trail += "\n  now: " + Run.Shape();
        }
        delete Run.G;
        return Failure;
    }
    // The first step of Seed's run after which a check fails, the steps cut to the fewest that
    // still fail alike; an empty text when none fails.
    std::string RunSeed(unsigned Seed, int Steps, bool UserHides)
    {
        std::vector<bool> Mask;
        std::string Failure;
        while (static_cast<int>(Mask.size()) < Steps && Failure.empty()) {
            Mask.push_back(true);
            Failure = RunMask(Seed, UserHides, Mask);
        }
        if (Failure.empty())
            return "";
        // The kind of failure: its text up to the first digit.
        const auto KindOf = [](const std::string& F) { return F.substr(0, F.find_first_of("0123456789(")); };
        const std::string Kind = KindOf(Failure);
        for (bool Cut = true; Cut;) {
            Cut = false;
            for (int I = static_cast<int>(Mask.size()) - 2; I >= 0; --I) {
                if (!Mask[I])
                    continue;
                Mask[I] = false;
                if (const std::string F = RunMask(Seed, UserHides, Mask); !F.empty() && KindOf(F) == Kind) {
                    Failure = F;
                    Cut = true;
                } else
                    Mask[I] = true;
            }
        }
        std::string Trail;
        RunMask(Seed, UserHides, Mask, &Trail);
        return "seed " + std::to_string(Seed) + (UserHides ? " with hides" : "") + ": " + Failure +
               "\n  steps: " + Trail;
    }

    plat::testing::TestClipboard clipboard;
    TempFolder dir;
    std::string csv = dir.File("rows.csv");
};

TEST_F(VezGridHiddenReachTest, EveryHiddenRowComesBackThroughItsReasonAfterEveryStep)
{
    // More seeds, another first seed or longer runs: SKELDA_REACH_SEEDS, _FIRST, _STEPS.
    const auto Setting = [](const char* Name, unsigned Default) {
        const char* Value = std::getenv(Name);
        return Value ? static_cast<unsigned>(std::atoi(Value)) : Default;
    };
    const unsigned Seeds = Setting("SKELDA_REACH_SEEDS", 120), First = Setting("SKELDA_REACH_FIRST", 1);
    const int Steps = static_cast<int>(Setting("SKELDA_REACH_STEPS", 30));
    int Failures = 0;
    for (unsigned Seed = First; Seed < First + Seeds && Failures < 2; ++Seed)
        for (const bool UserHides : {false, true})
            if (const std::string F = RunSeed(Seed, Steps, UserHides); !F.empty()) {
                ADD_FAILURE() << F;
                ++Failures;
            }
}

}  // namespace
}  // namespace skelda::grid::testing
namespace skelda::grid::testing {
namespace {
// Column 0's cell of a node row is where the node lives: an object put there or taken away, by
// any of the operations that give a cell an object, leaves no row of the node hidden: the node
// stays, or its rows are shown first, as an exchange of the cell by SwapCells does.
TEST_F(VezGridHiddenReachTest, AnObjectPutIntoOrTakenFromAContractedNodesCellLeavesNoRowOutOfReach)
{
    using TAction = std::function<void(TVezEzuzorEvad&)>;
    const std::vector<std::pair<std::string, TAction>> Actions = {
        {"AddCheckBox", [](TVezEzuzorEvad& G) { G.AddCheckBox(0, 2, false, false); }},
        {"AddCheckBox tri-state", [](TVezEzuzorEvad& G) { G.AddCheckBox(0, 2, cbGrayed); }},
        {"AddCheckBoxColumn", [](TVezEzuzorEvad& G) { G.AddCheckBoxColumn(0); }},
        {"AddTriStateCheckBoxColumn", [](TVezEzuzorEvad& G) { G.AddTriStateCheckBoxColumn(0, cbUnchecked); }},
        {"AddRadioButton", [](TVezEzuzorEvad& G) { G.AddRadioButton(0, 2, false); }},
        {"AddRadioButtonColumn", [](TVezEzuzorEvad& G) { G.AddRadioButtonColumn(0); }},
        {"CreateRadio", [](TVezEzuzorEvad& G) { G.CreateRadio(0, 2, 0, 0); }},
        {"AddComment", [](TVezEzuzorEvad& G) { G.AddComment(0, 2, "note"); }},
        {"AddButton", [](TVezEzuzorEvad& G) { G.AddButton(0, 2, 10, 10, "b", haLeft, vaTop); }},
        {"AddProgress", [](TVezEzuzorEvad& G) { G.AddProgress(0, 2, plat::clRed, plat::clWhite); }},
        {"AddProgressPie", [](TVezEzuzorEvad& G) { G.AddProgressPie(0, 2, plat::clRed, 5); }},
        {"AddRotated", [](TVezEzuzorEvad& G) { G.AddRotated(0, 2, 90, "x"); }},
        {"AddRating", [](TVezEzuzorEvad& G) { G.AddRating(0, 2, 5, plat::clRed, plat::clWhite); }},
        {"AddImageIdx", [](TVezEzuzorEvad& G) { G.AddImageIdx(0, 2, 0, haLeft, vaTop); }},
        {"AddDataImage", [](TVezEzuzorEvad& G) { G.AddDataImage(0, 2, 0, haLeft, vaTop); }},
        {"AddMultiImage", [](TVezEzuzorEvad& G) { G.AddMultiImage(0, 2, 0, haLeft, vaTop); }},
        {"CreateCellGraphic", [](TVezEzuzorEvad& G) { G.CreateCellGraphic(0, 2); }},
        {"RemoveCellGraphic", [](TVezEzuzorEvad& G) { G.RemoveCellGraphic(0, 2); }},
        {"RemoveCheckBox", [](TVezEzuzorEvad& G) { G.RemoveCheckBox(0, 2); }},
        {"RemoveRadioButton", [](TVezEzuzorEvad& G) { G.RemoveRadioButton(0, 2); }},
        {"AddExpand", [](TVezEzuzorEvad& G) { G.AddExpand(0, 2, 40); }},
        {"FreeCellProperty", [](TVezEzuzorEvad& G) { G.FreeCellProperty(0, 2); }},
        {"SetCellProperties", [](TVezEzuzorEvad& G) { G.SetCellProperties(0, 2, nullptr); }},
    };
    for (const auto& [Name, Act] : Actions) {
        SCOPED_TRACE(Name);
        auto* G = new TVezEzuzorEvad(form);
        G->SetColCount(3);
        G->SetRowCount(9);
        for (int R = 0; R < 9; ++R)
            G->SetCells(1, R, "r" + std::to_string(R));
        G->AddNode(2, 4);
        G->ContractNode(2);
        try {
            Act(*G);
        } catch (const std::exception& E) {
            ADD_FAILURE() << "raised " << E.what();
        }
        EXPECT_EQ(G->FirstUnreachableHiddenRow(), -1);
        G->ExpandAll();
        EXPECT_EQ(G->NumHiddenRows(), 0);
        std::vector<std::string> Shown;
        for (int R = 0; R < G->GetRowCount(); ++R)
            Shown.push_back(G->GetCells(1, R));
        EXPECT_EQ(Shown, (std::vector<std::string>{"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"}));
        delete G;
    }
}

// Filters every normal row out through Filter and ApplyFilter, as a choice in the header's
// drop-down does when an owner's OnCustomFilter refuses every row.
void FilterOutEveryRow(TVezEzuzorEvad& G)
{
    G.Filter().Clear();
    TFilterData& Item = G.Filter().Add();
    Item.SetColumn(1);
    Item.SetCondition("zz*");
    G.ApplyFilter();
}

// A filter that matches no row leaves the header row a header: the rows the filter hides leave the
// grid, the fixed ones stay ("GetRowCount() falls to the fixed rows plus the rows shown"). While
// every normal row is filtered out, a row added and sorted is a normal row below it, and the
// header is where it was once the filter is taken back.
TEST_F(VezGridHiddenReachTest, AFilterThatMatchesNoRowLeavesTheHeaderRowFixed)
{
    struct Case {
        const char* Name;
        std::function<void(TVezEzuzorEvad&)> Filter, Unfilter;
    };
    const Case Cases[] = {
        {"ApplyFilter", FilterOutEveryRow, [](TVezEzuzorEvad& G) { G.RemoveAllFilters(); }},
        {"NarrowDown", [](TVezEzuzorEvad& G) { G.NarrowDown("zz", 1); }, [](TVezEzuzorEvad& G) { G.NarrowDown("", 1); }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto* G = new TVezEzuzorEvad(form);
        G->SetColCount(3);
        G->SetRowCount(5);
        G->SetCells(1, 0, "Call");
        for (int R = 1; R < 5; ++R)
            G->SetCells(1, R, "DL" + std::to_string(R));
        C.Filter(*G);
        EXPECT_EQ(G->GetFixedRows(), 1);
        G->AddRow();
        G->SetCells(1, G->GetRowCount() - 1, "AA1");
        G->Sort(1, sdAscending);
        C.Unfilter(*G);
        EXPECT_EQ(G->GetCells(1, 0), "Call");
        EXPECT_EQ(G->GetFixedRows(), 1);
    }
}

// A node's rows come back with ExpandAll wherever the node row went. Grouping the rows a filter
// left (none: the header row stood alone once every normal row was filtered out, and was
// grouped), a contracted group, then the filter taken back: the group's node is on row 0, now
// fixed again, and ExpandAll passes it by, while FirstUnreachableHiddenRow finds nothing amiss.
TEST_F(VezGridHiddenReachTest, ExpandAllShowsTheRowsOfANodeThatEndedInTheFixedRows)
{
    struct Case {
        const char* Name;
        std::function<void(TVezEzuzorEvad&)> Steps;
    };
    const Case Cases[] = {
        {"grouped while the filter matched nothing",
         [](TVezEzuzorEvad& G) {
             FilterOutEveryRow(G);
             G.Group(2);
             G.ContractAll();
             G.RemoveAllFilters();
         }},
        {"a node made on row 0 while it was a normal row",
         [](TVezEzuzorEvad& G) {
             G.SetFixedRows(0);
             G.AddNode(0, 3);
             G.ContractNode(0);
             G.SetFixedRows(1);
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto* G = new TVezEzuzorEvad(form);
        G->SetColCount(3);
        G->SetRowCount(5);
        G->SetCells(1, 0, "Call");
        G->SetCells(2, 0, "Band");
        for (int R = 1; R < 5; ++R) {
            G->SetCells(1, R, "DL" + std::to_string(R));
            G->SetCells(2, R, R % 2 ? "20m" : "40m");
        }
        C.Steps(*G);
        const int Hidden = G->NumHiddenRows();
        const int Unreachable = G->FirstUnreachableHiddenRow();
        G->ExpandAll();
        EXPECT_EQ(G->NumHiddenRows(), 0) << Hidden << " hidden before ExpandAll, FirstUnreachableHiddenRow " << Unreachable;
    }
}

// AddNode takes a real row, hidden or shown; a hidden one becomes a node that shows when its row
// does. Once every normal row is hidden under FixedRowAlways and a column was put in, the same
// call raises "Grid index out of range".
TEST_F(VezGridHiddenReachTest, AddNodeTakesAHiddenRowWhenEveryNormalRowIsHidden)
{
    for (const bool Always : {false, true})
        for (const bool ColumnPutIn : {false, true}) {
            SCOPED_TRACE(std::string(Always ? "FixedRowAlways" : "") + (ColumnPutIn ? ", a column put in" : ""));
            auto* G = new TVezEzuzorEvad(form);
            G->SetColCount(3);
            G->SetRowCount(6);
            G->SetFixedRowAlways(Always);
            G->HideRows(1, 5);
            if (ColumnPutIn)
                G->InsertCols(0, 1);
            EXPECT_NO_THROW(G->AddNode(2, 2));
            G->UnHideRowsAll();
            EXPECT_TRUE(G->IsNode(2));
            delete G;
        }
}

// A grid given another grid's settings and cells by Assign keeps its own hidden rows; shown again,
// such a row's cell objects are the grid's like any other and go with it. Under the address
// sanitizer the check box of the row shown again leaks when the grid is freed.
TEST_F(VezGridHiddenReachTest, ARowShownAgainAfterAssignFreesItsRecordsWithTheGrid)
{
    auto* Source = new TVezEzuzorEvad(form);
    auto* G = new TVezEzuzorEvad(form);
    G->AddCheckBox(1, 2, true, false);
    G->HideRow(2);
    G->Assign(*Source);
    G->UnHideRowsAll();
    bool Checked = false;
    EXPECT_TRUE(G->GetCheckBoxState(1, 2, Checked) && Checked);
    delete G;
    delete Source;
}

// The node's glyph in column 0 is the user's way back to its rows: hiding column 0 leaves no node
// contracted, and none contracts while it is hidden, so a click on the node row's first shown cell
// has nothing left to bring back.
TEST_F(VezGridHiddenReachTest, AContractedNodeCanBeExpandedByTheUserWhileColumnZeroIsHidden)
{
    for (const int FixedCols : {0, 1}) {
        SCOPED_TRACE(std::to_string(FixedCols) + " fixed columns");
        auto* G = new TVezEzuzorEvad(form);
        G->SetBounds(0, 0, 400, 300);
        G->SetParent(form);
        G->SetColCount(4);
        G->SetRowCount(8);
        G->SetFixedCols(FixedCols);
        G->AddNode(2, 3);
        G->ContractNode(2);
        G->HideColumn(0);
        G->ContractNode(2);
        G->ContractAll();
        G->SetNodeState(2, true);
        form->Show();
        ui.Pump();
        const plat::TRect Cell = G->CellRect(0, G->DisplRowIndex(2));
        for (int X = Cell.Left + 1; X < Cell.Right && G->NumHiddenRows() > 0; X += 2) {
            ui.Simulator().Click(*G, {X, (Cell.Top + Cell.Bottom) / 2});
            ui.Pump();
            // Apart, so that no two clicks make a double click.
            ui.Clock().Advance(1000);
        }
        EXPECT_EQ(G->NumHiddenRows(), 0);
        delete G;
    }
}

}  // namespace
}  // namespace skelda::grid::testing
namespace skelda::grid::testing {
namespace {

// A grid cut short below a node's span leaves the node the rows that are left: rows opened
// again later are no rows of the node, and contracting it hides only its own.
TEST_F(VezGridHiddenReachTest, ANodeCutShortBySetRowCountKeepsOnlyTheRowsLeft)
{
    for (const bool HiddenAbove : {false, true}) {
        SCOPED_TRACE(HiddenAbove ? "a row above hidden" : "no row hidden");
        auto* G = new TVezEzuzorEvad(form);
        G->SetColCount(3);
        G->SetRowCount(7);
        G->AddNode(3, 3);
        if (HiddenAbove)
            G->HideRow(1);
        // Real rows 0 .. 4 are left: the node keeps rows 3 and 4.
        G->SetRowCount(HiddenAbove ? 4 : 5);
        EXPECT_EQ(G->GetNodeSpan(G->DisplRowIndex(3)), 2);
        G->SetRowCount(HiddenAbove ? 6 : 7);
        G->ContractNode(3);
        EXPECT_EQ(G->NumHiddenRows(), HiddenAbove ? 2 : 1);
        EXPECT_TRUE(G->IsHiddenRow(4));
        EXPECT_FALSE(G->IsHiddenRow(5));
        delete G;
    }
}

}  // namespace
}  // namespace skelda::grid::testing
namespace skelda::grid::testing {
namespace {

// A hidden column that comes to the front by a move, an exchange or the columns before it taken
// away is column 0 hidden as by HideColumn(0): no node is left contracted behind it.
TEST_F(VezGridHiddenReachTest, AHiddenColumnThatBecomesColumnZeroLeavesNoNodeContracted)
{
    struct TCase {
        const char* Name;
        std::function<void(TVezEzuzorEvad&)> Act;
    };
    const TCase Cases[] = {
        {"MoveColumn(0, 2)", [](TVezEzuzorEvad& G) { G.MoveColumn(0, 2); }},
        {"MoveColumn(1, 0)", [](TVezEzuzorEvad& G) { G.MoveColumn(1, 0); }},
        {"SwapColumns(0, 1)", [](TVezEzuzorEvad& G) { G.SwapColumns(0, 1); }},
        {"RemoveCols(0, 1)", [](TVezEzuzorEvad& G) { G.RemoveCols(0, 1); }},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto* G = new TVezEzuzorEvad(form);
        G->SetColCount(4);
        G->SetRowCount(8);
        for (int R = 0; R < 8; ++R)
            G->SetCells(2, R, "r" + std::to_string(R));
        // Real column 1 hidden; column 0, where the glyphs are, shown.
        G->HideColumn(1);
        G->AddNode(2, 3);
        G->ContractNode(2);
        Case.Act(*G);
        EXPECT_EQ(G->FirstUnreachableHiddenRow(), -1);
        if (G->IsHiddenColumn(0)) {
            EXPECT_EQ(G->NumHiddenRows(), 0);
        }
        delete G;
    }
}

}  // namespace
}  // namespace skelda::grid::testing
