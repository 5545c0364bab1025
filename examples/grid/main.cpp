// A log of 100,000 contacts in a string grid on a form: sorted by a header click, filtered from
// the header's drop-down, searched by typing, its distances edited after a double click. With
// --check the program drives the grid itself: it sorts, filters, finds, types a call sign as key
// presses into the shown window, reads a call sign as a number and catches the grid's error,
// saves the log as CSV and loads it into other grids, and groups it by band; it exits with 1 and
// a message on stderr when an outcome is wrong.

#include "foundation/FoundationUnits.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/ZOdeVuzeViriz.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/qt/ProductionServices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

using skelda::grid::TVezEzuzorEvad;

namespace {

constexpr int LogRows = 100'000;
// The columns of the log; column 0 is the fixed column of row numbers.
constexpr int CallCol = 1;
constexpr int BandCol = 2;
constexpr int DistanceCol = 3;
constexpr std::string_view Bands[] = {"80m", "40m", "20m", "15m", "10m"};

// The text of a distance in km, the same for the same row on every run.
std::string DistanceOf(int Row)
{
    return std::to_string((Row * 7919) % 20'000);
}

TVezEzuzorEvad* MakeLogGrid(plat::TForm& Form)
{
    auto* Grid = new TVezEzuzorEvad(&Form);  // the form owns the grid and frees it
    Grid->SetParent(&Form);
    Grid->SetAlign(plat::alClient);
    Grid->SetColCount(4);
    Grid->SetFixedCols(1);
    Grid->SetFixedRows(1);
    // A click on a column's header sorts by it only while the sort indicator shows.
    Grid->SortSettings().SetShow(true);
    // Typing a call sign jumps to it in the sorted column: the first switch turns the search on,
    // the second makes it take every letter typed rather than the last one alone. The search
    // runs only while goEditing is off: with it on, a typed letter opens the cell's editor.
    Grid->Navigation().SetAutoGotoWhenSorted(true);
    Grid->Navigation().SetAutoGotoIncremental(true);
    // A filter drop-down on every column's header.
    Grid->SetFilterDropDownAuto(true);
    return Grid;
}

void FillLog(TVezEzuzorEvad& Grid)
{
    Grid.SetRowCount(LogRows + 1);
    Grid.SetCells(CallCol, 0, "Call");
    Grid.SetCells(BandCol, 0, "Band");
    Grid.SetCells(DistanceCol, 0, "km");
    for (int Row = 1; Row <= LogRows; ++Row) {
        Grid.SetCells(0, Row, std::to_string(Row));
        Grid.SetCells(CallCol, Row, "DL" + std::to_string(Row));
        Grid.SetCells(BandCol, Row, std::string(Bands[Row % 5]));
        Grid.SetCells(DistanceCol, Row, DistanceOf(Row));
    }
}

// Only the distances are edited, after a double click, and only whole numbers of km may be typed
// into them. goEditing stays off, so that typing on a call sign searches: the double click
// switches it on for the one edit and the end of the edit off again. A character typed on a
// distance switches it on too, and opens the editor, which is why the call signs are not
// editable: there the character searches.
void EditDistancesOnDoubleClick(TVezEzuzorEvad& Grid)
{
    Grid.MouseActions().SetEditOnDblClickOnly(true);
    Grid.OnCanEditCell = [](plat::TObject*, int /*ARow*/, int ACol, bool& CanEdit) { CanEdit = ACol == DistanceCol; };
    Grid.OnCellValidate = [](plat::TObject*, int ACol, int /*ARow*/, std::string& Value, bool& Valid) {
        if (ACol == DistanceCol)
            Valid = !Value.empty() && Value.find_first_not_of("0123456789") == std::string::npos;
    };
}

void ShowOnlyBand(TVezEzuzorEvad& Grid, const std::string& Band)
{
    Grid.Filter().Clear();
    skelda::grid::TFilterData& Item = Grid.Filter().Add();
    Item.SetColumn(BandCol);
    Item.SetCondition(Band);
    Grid.SetFilterActive(true);
}

int Failures = 0;

void Expect(bool Holds, const std::string& What)
{
    if (!Holds) {
        std::cerr << "grid example: " << What << '\n';
        ++Failures;
    }
}

bool SameCells(TVezEzuzorEvad& A, TVezEzuzorEvad& B)
{
    if (A.GetColCount() != B.GetColCount() || A.GetRowCount() != B.GetRowCount())
        return false;
    for (int Row = 0; Row < A.GetRowCount(); ++Row)
        for (int Col = 0; Col < A.GetColCount(); ++Col)
            if (A.GetCells(Col, Row) != B.GetCells(Col, Row))
                return false;
    return true;
}

void CheckSort(TVezEzuzorEvad& Grid)
{
    Grid.SortByColumn(DistanceCol);
    bool Ascending = true;
    for (int Row = 2; Row <= LogRows && Ascending; ++Row)
        Ascending = std::stoi(Grid.GetCells(DistanceCol, Row - 1)) <= std::stoi(Grid.GetCells(DistanceCol, Row));
    Expect(Ascending, "the distances are not in ascending order after SortByColumn");
    // Whole rows move: each call sign still stands beside its own distance.
    const std::string Call = Grid.GetCells(CallCol, LogRows / 2);
    Expect(Grid.GetCells(DistanceCol, LogRows / 2) == DistanceOf(std::stoi(Call.substr(2))),
           "a sorted row lost its own distance");
}

void CheckFilter(TVezEzuzorEvad& Grid)
{
    ShowOnlyBand(Grid, "20m");
    Expect(Grid.GetRowCount() == 1 + LogRows / 5, "the 20m filter shows " + std::to_string(Grid.GetRowCount() - 1) +
                                                      " rows, not " + std::to_string(LogRows / 5));
    bool OnlyBand = true;
    for (int Row = 1; Row < Grid.GetRowCount(); ++Row)
        OnlyBand = OnlyBand && Grid.GetCells(BandCol, Row) == "20m";
    Expect(OnlyBand, "the 20m filter lets another band through");
    Grid.SetFilterActive(false);
    Expect(Grid.GetRowCount() == LogRows + 1, "taking the filter back does not show every row again");
}

void CheckFind(TVezEzuzorEvad& Grid)
{
    const plat::TPoint Hit = Grid.FindFirst("DL4242", {skelda::grid::fnMatchFull});
    Expect(Hit.X == CallCol && Hit.Y > 0 && Grid.GetCells(CallCol, Hit.Y) == "DL4242", "FindFirst misses DL4242");
}

// Types Text into the grid as a person does: a key press and a release for each character.
void TypeInto(TVezEzuzorEvad& Grid, std::string_view Text)
{
    for (const char Character : Text) {
        const QString Typed(QChar::fromLatin1(Character));
        // Qt names the key of a letter by its capital.
        const int Key = Typed.toUpper().at(0).unicode();
        QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier, Typed);
        QApplication::sendEvent(Grid.Handle(), &Press);
        QKeyEvent Release(QEvent::KeyRelease, Key, Qt::NoModifier, Typed);
        QApplication::sendEvent(Grid.Handle(), &Release);
    }
}

void CheckTypedSearch(plat::TForm& Form, TVezEzuzorEvad& Grid)
{
    Grid.SortByColumn(CallCol);
    Grid.SetCol(CallCol);
    Grid.SetRow(1);
    const std::string FirstCall = Grid.GetCells(CallCol, 1);
    // Keys go to the control of the window that holds the focus, wherever they are sent.
    Form.Show();
    Grid.SetFocus();
    TypeInto(Grid, "dl4242");
    Expect(Grid.GetCells(CallCol, Grid.GetRow()) == "DL4242",
           "typing dl4242 goes to " + Grid.GetCells(CallCol, Grid.GetRow()) + ", not to DL4242");
    Expect(Grid.GetCells(CallCol, 1) == FirstCall && !Grid.GetOptions().Contains(plat::goEditing),
           "typing into the log opened an editor rather than searching");
}

// Grouping by band sorts the log by band, puts a header row (an outline node) before each band
// with the band in column 1, and takes the band column out: the distances move one column left.
void CheckGrouping(TVezEzuzorEvad& Grid)
{
    Grid.Group(BandCol);
    Expect(Grid.GetColCount() == 3 && Grid.GetCells(BandCol, 0) == "km",
           "grouping by band did not move the distance column into the band column's place");
    Expect(Grid.IsNode(1) && Grid.GetCells(CallCol, 1) == "10m" && Grid.GetNodeSpan(1) == 1 + LogRows / 5,
           "the first group's header is not a node over the 10m contacts with 10m in column 1");
    Grid.UnGroup();
    Expect(Grid.GetColCount() == 4 && Grid.GetRowCount() == LogRows + 1 && Grid.GetCells(BandCol, 0) == "Band" &&
               Grid.GetCells(DistanceCol, 0) == "km",
           "ungrouping did not bring back the band column and the rows as they were");
}

// A text that is no number raises the grid's error when it is read as one.
void CheckNumbers(TVezEzuzorEvad& Grid)
{
    Expect(Grid.GetCellInt(DistanceCol, 1) == std::stoi(Grid.GetCells(DistanceCol, 1)),
           "a distance does not read as its number");
    try {
        Grid.GetCellInt(CallCol, 1);
        Expect(false, "a call sign read as a number");
    } catch (const skelda::grid::ZOdeVuzeViriz& Error) {
        Expect(Error.Message() == "Cell does not contain integer value", "the error says " + Error.Message());
    }
}

void CheckCsvRoundTrip(plat::TForm& Form, TVezEzuzorEvad& Grid)
{
    QTemporaryDir Folder;
    const std::string File = Folder.filePath(QStringLiteral("log.csv")).toStdString();
    Grid.SaveToCSV(File, true);
    auto* Loaded = new TVezEzuzorEvad(&Form);
    // A load adds the columns the file needs but never takes any away: start narrow.
    Loaded->SetColCount(2);
    Loaded->SetFixedCols(1);
    Loaded->LoadFromCSV(File, 0);
    Expect(SameCells(Grid, *Loaded), "the cells loaded from CSV differ from the ones saved");
}

// Saves and loads start at the save range's first cell: without the fixed cells, a table goes
// behind the fixed column and header row, and column 0 of the loaded grid stays empty.
void CheckSaveRange(plat::TForm& Form, TVezEzuzorEvad& Grid)
{
    QTemporaryDir Folder;
    const std::string File = Folder.filePath(QStringLiteral("calls.csv")).toStdString();
    Grid.SetSaveFixedCells(false);
    Grid.SaveToCSV(File, true);
    Grid.SetSaveFixedCells(true);
    auto* Loaded = new TVezEzuzorEvad(&Form);
    Loaded->SetColCount(2);
    Loaded->SetFixedCols(1);
    Loaded->SetSaveFixedCells(false);
    Loaded->LoadFromCSV(File, 0);
    Expect(Loaded->GetCells(0, 1).empty() && Loaded->GetCells(CallCol, 1) == Grid.GetCells(CallCol, 1),
           "a table saved without the fixed cells does not load behind the fixed column");
}

int RunChecks(plat::TForm& Form, TVezEzuzorEvad& Grid)
{
    CheckSort(Grid);
    CheckFilter(Grid);
    CheckFind(Grid);
    CheckTypedSearch(Form, Grid);
    CheckNumbers(Grid);
    CheckCsvRoundTrip(Form, Grid);
    CheckSaveRange(Form, Grid);
    CheckGrouping(Grid);
    return Failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool Check = argc > 1 && std::string_view(argv[1]) == "--check";
    QApplication QtApplication(argc, argv);
    plat::InstallProductionServices();
    skelda::foundation::StartUpFoundationUnits();

    auto* Form = plat::Application->CreateForm<plat::TForm>();
    Form->SetCaption("Contact log");
    Form->SetBounds(100, 100, 640, 480);
    TVezEzuzorEvad* Grid = MakeLogGrid(*Form);
    FillLog(*Grid);
    EditDistancesOnDoubleClick(*Grid);

    int Result = EXIT_SUCCESS;
    if (Check)
        Result = RunChecks(*Form, *Grid);
    else
        plat::Application->Run();

    plat::Application->DestroyComponents();
    skelda::foundation::ShutDownFoundationUnits();
    return Result;
}
