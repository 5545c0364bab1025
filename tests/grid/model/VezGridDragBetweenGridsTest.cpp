// Drags from one grid onto another and within one grid as applications use them: what a move
// gives up is what the other grid stored, whatever the selection, hidden lines, merged blocks,
// fixed lines, open editors and the owner's handlers.

#include "tests/grid/model/VezGridDragDropTesting.h"

namespace skelda::grid::testing {
namespace {

// Rows (or a rich cell) dragged as a move out of one grid onto another whose settings refuse some
// or all of them: the source gives up only what the other grid stored, and neither grid changes
// otherwise. Rows come from a row-select grid that removes moved rows, as text, or as the grid's
// own cells beside it; the rich cell from a grid that offers rich text. The other grid takes
// edits and opens rows for what it takes, save where it may not grow: there the rows fall on its
// last row, and the one that does not fit stays behind.
TEST_F(VezGridDragBetweenGridsTest, ADragMovesOnlyWhatTheOtherGridStored)
{
    enum TFormat { fmText, fmCells, fmRich };
    enum TRefusal { rfNone, rfOwner, rfEveryCell, rfReadOnly, rfCannotGrow, rfOneCell };
    enum TOutcome { ocUntouched, ocCopied, ocMoved };
    const std::vector<std::string> TargetAsItWas{
        "5x6",           "Col 0|Col 1|Col 2|Col 3|Col 4", "t1|t1.1|t2.1|t3.1|t4.1", "t2|t1.2|t2.2|t3.2|t4.2",
        "t3|t1.3|t2.3|t3.3|t4.3", "t4|t1.4|t2.4|t3.4|t4.4", "t5|t1.5|t2.5|t3.5|t4.5"};
    const std::vector<std::string> RowsOpened{"5x8",
                                              "Col 0|Col 1|Col 2|Col 3|Col 4",
                                              "|s1.2|s2.2|s3.2|s4.2",
                                              "|s1.3|s2.3|s3.3|s4.3",
                                              "t1|t1.1|t2.1|t3.1|t4.1",
                                              "t2|t1.2|t2.2|t3.2|t4.2",
                                              "t3|t1.3|t2.3|t3.3|t4.3",
                                              "t4|t1.4|t2.4|t3.4|t4.4",
                                              "t5|t1.5|t2.5|t3.5|t4.5"};
    // The owner refused the field that lands on column 2 of row 2.
    std::vector<std::string> RowsOpenedButOne = RowsOpened;
    RowsOpenedButOne[3] = "|s1.3||s3.3|s4.3";
    std::vector<std::string> OnTheLastRow = TargetAsItWas;
    OnTheLastRow[6] = "t5|s1.2|s2.2|s3.2|s4.2";
    std::vector<std::string> RichOnTheFirstRow = TargetAsItWas;
    RichOnTheFirstRow[2] = "t1|{\\rtf1 s2.2}|t2.1|t3.1|t4.1";
    std::vector<std::string> RichOnTheLastRow = TargetAsItWas;
    RichOnTheLastRow[6] = "t5|{\\rtf1 s2.2}|t2.5|t3.5|t4.5";
    struct TCase {
        TFormat Format;
        TRefusal Refusal;
        TOutcome Outcome;
        std::vector<std::string> Target;
    };
    const TCase Cases[] = {
        {fmText, rfNone, ocMoved, RowsOpened},
        {fmText, rfOwner, ocUntouched, TargetAsItWas},
        {fmText, rfEveryCell, ocUntouched, TargetAsItWas},
        {fmText, rfReadOnly, ocUntouched, TargetAsItWas},
        {fmText, rfCannotGrow, ocCopied, OnTheLastRow},
        {fmCells, rfNone, ocMoved, RowsOpened},
        {fmCells, rfOwner, ocUntouched, TargetAsItWas},
        // The grid's own cells are asked about cell by cell, as the fields of a text are.
        {fmCells, rfEveryCell, ocUntouched, TargetAsItWas},
        {fmCells, rfReadOnly, ocUntouched, TargetAsItWas},
        // Cells that do not all fit go in as their text, as far as it fits.
        {fmCells, rfCannotGrow, ocCopied, OnTheLastRow},
        {fmRich, rfNone, ocMoved, RichOnTheFirstRow},
        {fmRich, rfOwner, ocUntouched, TargetAsItWas},
        {fmRich, rfEveryCell, ocUntouched, TargetAsItWas},
        {fmRich, rfReadOnly, ocUntouched, TargetAsItWas},
        {fmRich, rfCannotGrow, ocMoved, RichOnTheLastRow},
        {fmText, rfOneCell, ocCopied, RowsOpenedButOne},
        {fmCells, rfOneCell, ocCopied, RowsOpenedButOne},
    };
    const TOnExit NoRtf([] { SetOleDropRTFFlag(false); });
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.Format) + " " + std::to_string(Case.Refusal));
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->DragDropSettings().SetOleDropSource(true);
        if (Case.Format == fmRich) {
            OfferRichCell(*Source, 2, 2, "{\\rtf1 s2.2}");
        } else {
            Source->SetOptions(Source->GetOptions() + plat::TGridOptions{plat::goRowSelect});
            Source->DragDropSettings().SetOleRemoveRows(true);
            Source->Navigation().SetAllowFmtClipboard(Case.Format == fmCells);
            Source->SetSelection({1, 2, 4, 3});
            // Rows without labels, which the cells of the rows do not carry: a move may take them
            // whole.
            for (int Row = 1; Row < 6; ++Row)
                Source->SetCellText(0, Row, "");
        }
        const std::vector<std::string> SourceBefore = Whole(*Source);
        std::vector<int> Stops;
        TellStops(*Source, Stops);

        TakeDrops(*Target);
        Target->DragDropSettings().SetOleInsertRows(Case.Refusal != rfCannotGrow);
        if (Case.Refusal == rfOwner)
            Target->OnOleDrop = [](plat::TObject*, int, int, const std::string&, bool& Allow) { Allow = false; };
        if (Case.Refusal == rfEveryCell)
            Target->OnClipboardBeforePasteCell = [](plat::TObject*, int, int, std::string&, bool& Allow) {
                Allow = false;
            };
        if (Case.Refusal == rfOneCell)
            Target->OnClipboardBeforePasteCell = [](plat::TObject*, int ACol, int ARow, std::string&, bool& Allow) {
                Allow = ACol != 2 || ARow != 2;
            };
        if (Case.Refusal == rfReadOnly)
            Target->OnCanEditCell = [](plat::TObject*, int, int, bool& Value) { Value = false; };
        if (Case.Refusal == rfCannotGrow)
            Target->Navigation().SetAllowClipboardRowGrow(false);
        ui.Drags().DropOn(*Target, Mid(*Target, 1, Case.Refusal == rfCannotGrow ? 5 : 1), Held);

        Pull(*Source, 2, 2);

        EXPECT_EQ(Whole(*Target), Case.Target);
        std::vector<std::string> SourceAfter = SourceBefore;
        if (Case.Outcome == ocMoved && Case.Format == fmRich)
            SourceAfter[3] = "s2|s1.2||s3.2|s4.2";
        else if (Case.Outcome == ocMoved)
            SourceAfter = {"5x4", SourceBefore[1], SourceBefore[2], SourceBefore[5], SourceBefore[6]};
        EXPECT_EQ(Whole(*Source), SourceAfter);
        const std::vector<int> Told[] = {{}, {plat::DROPEFFECT_COPY}, {plat::DROPEFFECT_MOVE}};
        EXPECT_EQ(Stops, Told[Case.Outcome]);
    }
}

// Whole rows (OleEntireRows) dragged as a move onto another grid that is not row-select land in
// the columns they came from, wherever on the row the pointer is, as text and as the grid's own
// cells: each row's label goes into the label column, whether the user may edit it or not, and
// never into the data. The source removes the rows only when their labels arrived too: an owner
// that refuses them makes the drop a copy. A row whose look the text cannot carry stays with it.
TEST_F(VezGridDragBetweenGridsTest, WholeRowsLandInTheColumnsTheyCameFrom)
{
    struct TCase {
        bool Cells;
        // The other grid pastes into any cell (AllowClipboardAlways) rather than edits.
        bool AnyCell;
        // Its owner refuses every field of the label column.
        bool LabelsRefused;
        std::vector<std::string> Opened;
    };
    const std::vector<std::string> Labelled{"s2|s1.2|s2.2|s3.2|s4.2", "s3|s1.3|s2.3|s3.3|s4.3"};
    const std::vector<std::string> Unlabelled{"|s1.2|s2.2|s3.2|s4.2", "|s1.3|s2.3|s3.3|s4.3"};
    const TCase Cases[] = {
        {false, false, false, Labelled}, {false, true, false, Labelled}, {true, false, false, Labelled},
        {true, true, false, Labelled},   {false, false, true, Unlabelled}, {true, false, true, Unlabelled},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.Cells) + " " + std::to_string(Case.AnyCell) + " " +
                     std::to_string(Case.LabelsRefused));
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->SetOptions(Source->GetOptions() + plat::TGridOptions{plat::goRowSelect});
        Source->DragDropSettings().SetOleDropSource(true);
        Source->DragDropSettings().SetOleEntireRows(true);
        Source->DragDropSettings().SetOleRemoveRows(true);
        Source->Navigation().SetAllowFmtClipboard(Case.Cells);
        Source->SetSelection({1, 2, 4, 3});
        // The grid's own cells bring their looks along, which their text does not.
        Source->GetCellProperties(2, 2).SetBrushColor(plat::clRed);
        std::vector<int> Stops;
        TellStops(*Source, Stops);
        if (Case.AnyCell)
            Target->Navigation().SetAllowClipboardAlways(true);
        else
            Target->SetOptions(Target->GetOptions() + plat::TGridOptions{plat::goEditing});
        if (Case.LabelsRefused)
            Target->OnClipboardBeforePasteCell = [](plat::TObject*, int ACol, int, std::string&, bool& Allow) {
                Allow = ACol != 0;
            };
        Target->DragDropSettings().SetOleDropTarget(true);
        Target->DragDropSettings().SetOleEntireRows(true);
        Target->DragDropSettings().SetOleInsertRows(true);
        const std::vector<std::string> TargetBefore = Whole(*Target);
        const std::vector<std::string> SourceBefore = Whole(*Source);
        ui.Drags().DropOn(*Target, Mid(*Target, 3, 1), Held);

        Pull(*Source, 2, 2);

        std::vector<std::string> TargetAfter = TargetBefore;
        TargetAfter[0] = "5x8";
        TargetAfter.insert(TargetAfter.begin() + 2, Case.Opened.begin(), Case.Opened.end());
        EXPECT_EQ(Whole(*Target), TargetAfter);
        EXPECT_EQ(Target->GetCellProperties(2, 1).GetBrushColor() == plat::clRed, Case.Cells);
        if (Case.LabelsRefused) {
            EXPECT_EQ(Whole(*Source), SourceBefore);
            EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_COPY});
        } else {
            // Row 2 holds the red cell.
            EXPECT_EQ(Source->GetCellText(1, 2), Case.Cells ? "s1.4" : "s1.2");
            EXPECT_EQ(Source->GetRowCount(), Case.Cells ? 4 : 5);
            EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_MOVE});
        }
    }
}

// Cells moved onto another grid land only on cells the user sees there: a 4 x 2 block dropped
// over a 2 x 2 merged block stores the field that lands on the block's top-left, the cell it
// shows, and leaves its covered cells and the block as they were; a field that found no cell
// keeps the drop a copy, so the source keeps its block. A rich text dropped on a covered cell
// goes into the block, which shows it.
TEST_F(VezGridDragBetweenGridsTest, ABlockDroppedOverAMergedBlockStoresOnlyWhatShows)
{
    enum TFormat { fmText, fmCells, fmRich };
    struct TCase {
        TFormat Format;
        // The target's rows 2 and 3 as stored, covered cells by their own texts.
        std::vector<std::string> Stored;
        int Effect;
    };
    const TCase Cases[] = {
        {fmText, {"t2|s1.1|s2.1|t3.2|s4.1", "t3|s1.2|t2.3|t3.3|s4.2"}, plat::DROPEFFECT_COPY},
        {fmCells, {"t2|s1.1|s2.1|t3.2|s4.1", "t3|s1.2|t2.3|t3.3|s4.2"}, plat::DROPEFFECT_COPY},
        {fmRich, {"t2|t1.2|{\\rtf1 s}|t3.2|t4.2", "t3|t1.3|t2.3|t3.3|t4.3"}, plat::DROPEFFECT_MOVE},
    };
    const TOnExit NoRtf([] { SetOleDropRTFFlag(false); });
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Format);
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->DragDropSettings().SetOleDropSource(true);
        Source->Navigation().SetAllowFmtClipboard(Case.Format == fmCells);
        if (Case.Format == fmRich)
            OfferRichCell(*Source, 1, 1, "{\\rtf1 s}");
        else
            Source->SetSelection({1, 1, 4, 2});
        const std::vector<std::string> SourceBefore = Whole(*Source);
        std::vector<int> Stops;
        TellStops(*Source, Stops);
        TakeDrops(*Target);
        Target->MergeCells(2, 2, 2, 2);
        // The rich text at the middle of the block's bottom-right cell, which it covers.
        const plat::TPoint Covered{Mid(*Target, 3, 1).X, Mid(*Target, 1, 3).Y};
        ui.Drags().DropOn(*Target, Case.Format == fmRich ? Covered : Mid(*Target, 1, 2), Held);

        Pull(*Source, 1, 1);

        EXPECT_EQ(RowCells(*Target, 2, 0, 4, true), Case.Stored[0]);
        EXPECT_EQ(RowCells(*Target, 3, 0, 4, true), Case.Stored[1]);
        EXPECT_EQ(Target->CellSpan(3, 3), (plat::TPoint{1, 1}));
        EXPECT_EQ(Stops, std::vector<int>{Case.Effect});
        if (Case.Effect == plat::DROPEFFECT_COPY) {
            EXPECT_EQ(Whole(*Source), SourceBefore);
        } else {
            EXPECT_EQ(Source->GetCellText(1, 1), "");
        }
    }
}

// The grid's own cells moved onto a grid with a hidden column leave that column as it was and
// are not asked about there: the drop stores what lands on shown columns and is a copy, so the
// source keeps its cells. Their text passes the hidden column by, as the shown columns take it,
// and arrives whole.
TEST_F(VezGridDragBetweenGridsTest, CellsDroppedOverAHiddenColumnLeaveIt)
{
    struct TCase {
        bool Cells;
        // The target's real columns 1 to 3 of rows 1 and 2.
        std::vector<std::string> Stored;
        std::vector<std::string> Asked;
        int Effect;
    };
    const TCase Cases[] = {
        {true, {"s1.1|t2.1|t3.1", "s1.2|t2.2|t3.2"}, {"1,1", "1,2"}, plat::DROPEFFECT_COPY},
        {false, {"s1.1|t2.1|s2.1", "s1.2|t2.2|s2.2"}, {"1,1", "2,1", "1,2", "2,2"}, plat::DROPEFFECT_MOVE},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Cells);
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->DragDropSettings().SetOleDropSource(true);
        Source->Navigation().SetAllowFmtClipboard(Case.Cells);
        Source->SetSelection({1, 1, 2, 2});
        const std::vector<std::string> SourceBefore = Whole(*Source);
        std::vector<int> Stops;
        TellStops(*Source, Stops);
        TakeDrops(*Target);
        Target->HideColumn(2);
        std::vector<std::string> Asked;
        Target->OnClipboardBeforePasteCell = [&Asked](plat::TObject*, int ACol, int ARow, std::string&, bool&) {
            Asked.push_back(CellName(ACol, ARow));
        };
        ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);

        Pull(*Source, 1, 1);

        EXPECT_EQ(RowCells(*Target, 1, 1, 3), Case.Stored[0]);
        EXPECT_EQ(RowCells(*Target, 2, 1, 3), Case.Stored[1]);
        EXPECT_EQ(Asked, Case.Asked);
        EXPECT_EQ(Stops, std::vector<int>{Case.Effect});
        if (Case.Effect == plat::DROPEFFECT_COPY) {
            EXPECT_EQ(Whole(*Source), SourceBefore);
        }
    }
}

// A merged block whose base column is hidden shows from its next column, and the grid writes a
// text there into the hidden base. A coloured cell dropped there as the grid's own cells would
// part: its text into the hidden base over the block's, its colour onto the covered cell. The
// cell lands nowhere, the block keeps its text, and the drop of the pair is a copy.
TEST_F(VezGridDragBetweenGridsTest, ACellDroppedOnABlockWhoseBaseIsHiddenLeavesTheBlock)
{
    std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
    std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
    Source->DragDropSettings().SetOleDropSource(true);
    Source->Navigation().SetAllowFmtClipboard(true);
    Source->GetCellProperties(1, 1).SetBrushColor(plat::clRed);
    Source->SetSelection({1, 1, 2, 1});
    const std::vector<std::string> SourceBefore = Whole(*Source);
    std::vector<int> Stops;
    TellStops(*Source, Stops);
    TakeDrops(*Target);
    Target->MergeCells(2, 1, 2, 1);
    Target->HideColumn(2);
    ui.Drags().DropOn(*Target, Mid(*Target, 2, 1), Held);

    Pull(*Source, 1, 1);

    EXPECT_EQ(RowCells(*Target, 1, 1, 4, true), "t1.1|t2.1|t3.1|s2.1");
    EXPECT_NE(Target->GetCellProperties(3, 1).GetBrushColor(), plat::clRed);
    EXPECT_EQ(Target->CellSpan(2, 1), (plat::TPoint{1, 0}));
    EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_COPY});
    EXPECT_EQ(Whole(*Source), SourceBefore);
}

// A column dragged onto a grid answers a move only when that grid moved the column in: one whose
// drop only the owner's handler hears stays with its source, whose owner removes a column moved
// away.
TEST_F(VezGridDragBetweenGridsTest, AColumnDroppedWhereNoGridMovesItStaysWithItsSource)
{
    struct TCase {
        const char* Name;
        bool OntoItself;
        bool Reorder;
        int Effect;
        std::vector<std::string> Headers;
    };
    const std::vector<std::string> AsItWas{"Col 0", "Col 1", "Col 2", "Col 3", "Col 4"};
    const TCase Cases[] = {
        {"another grid", false, false, plat::DROPEFFECT_COPY, AsItWas},
        {"another grid that reorders its own", false, true, plat::DROPEFFECT_COPY, AsItWas},
        {"itself, reordering", true, true, plat::DROPEFFECT_MOVE, {"Col 0", "Col 1", "Col 3", "Col 4", "Col 2"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        TProbeGrid& Onto = Case.OntoItself ? *Source : *Target;
        Source->DragDropSettings().SetOleDropSource(true);
        Source->DragDropSettings().SetOleColumnDragDrop(true);
        // A press on the header arms a drag only while header presses do not move columns.
        Source->SetEnhRowColMove(false);
        std::vector<int> Stops;
        Source->OnOleDragStop = [&Stops, &Case, Grid = Source.get()](plat::TObject*, int Effect) {
            Stops.push_back(Effect);
            if (Effect == plat::DROPEFFECT_MOVE && !Case.OntoItself)
                Grid->RemoveCols(2, 1);
        };
        Onto.DragDropSettings().SetOleDropTarget(true);
        Onto.DragDropSettings().SetOleColumnReorder(Case.Reorder);
        std::vector<std::string> Dropped;
        Onto.OnOleDropCol = [&Dropped](plat::TObject*, int, int ACol, int DropCol) {
            Dropped.push_back(std::to_string(DropCol) + " at " + std::to_string(ACol));
        };
        ui.Drags().DropOn(Onto, Mid(Onto, 4, 0), Held);

        Pull(*Source, 2, 0);

        EXPECT_EQ(Stops, std::vector<int>{Case.Effect});
        EXPECT_EQ(Dropped, std::vector<std::string>{"2 at 4"});
        std::vector<std::string> Headers;
        for (int Col = 0; Col < Source->GetColCount(); ++Col)
            Headers.push_back(Source->GetCellText(Col, 0));
        EXPECT_EQ(Headers, Case.Headers);
        EXPECT_EQ(Whole(*Target)[0], "5x6");
    }
}

// The owner may close the form that holds two grids on an event of the grid rows are moved onto,
// another one or the one they come from: the drag ends there, touching neither grid, and the
// grid they came from tells no stop.
TEST_F(VezGridDragBetweenGridsTest, AnEventOfTheDropMayFreeTheFormOfBothGrids)
{
    TProbeForm* Holder = nullptr;
    struct TEvent {
        const char* Name;
        std::function<void(TProbeGrid&, std::function<void()>)> Install;
    };
    const TEvent Events[] = {
        {"OnOleDrop",
         [](TProbeGrid& G, std::function<void()> Free) {
             G.OnOleDrop = [Free](plat::TObject*, int, int, const std::string&, bool&) { Free(); };
         }},
        {"OnClipboardBeforePasteCell",
         [](TProbeGrid& G, std::function<void()> Free) {
             G.OnClipboardBeforePasteCell = [Free](plat::TObject*, int, int, std::string&, bool&) { Free(); };
         }},
        {"OnClipboardAfterPasteCell",
         [](TProbeGrid& G, std::function<void()> Free) {
             G.OnClipboardAfterPasteCell = [Free](plat::TObject*, int, int, const std::string&) { Free(); };
         }},
        {"OnCellsChanged",
         [](TProbeGrid& G, std::function<void()> Free) {
             G.OnCellsChanged = [Free](plat::TObject*, const plat::TRect&) { Free(); };
         }},
        {"OnOleDropped",
         [](TProbeGrid& G, std::function<void()> Free) {
             G.OnOleDropped = [Free](plat::TObject*, const plat::TGridRect&) { Free(); };
         }},
    };
    for (const bool OntoItself : {false, true}) {
        for (const TEvent& Event : Events) {
            SCOPED_TRACE(std::string(Event.Name) + (OntoItself ? ", onto itself" : ", onto another grid"));
            Holder = new TProbeForm(plat::Application);
            Holder->SetBounds(0, 0, 800, 600);
            TProbeGrid* Source = PlainGrid("s", 0, Holder);
            TProbeGrid* Target = OntoItself ? Source : PlainGrid("t", 400, Holder);
            Holder->Show();
            Source->SetOptions(Source->GetOptions() + plat::TGridOptions{plat::goRowSelect});
            Source->DragDropSettings().SetOleDropSource(true);
            Source->DragDropSettings().SetOleRemoveRows(true);
            Source->SetSelection({0, 2, 4, 3});
            // Into any cell: a grid the user edits would open its editor on the press.
            Target->Navigation().SetAllowClipboardAlways(true);
            Target->DragDropSettings().SetOleDropTarget(true);
            Target->DragDropSettings().SetOleInsertRows(true);
            std::vector<int> Stops;
            TellStops(*Source, Stops);
            // The handler may run more than once; only the first closes the form.
            Event.Install(*Target, [&Holder] { delete std::exchange(Holder, nullptr); });
            ui.Drags().DropOn(*Target, Mid(*Target, 1, OntoItself ? 5 : 1), Held);

            ui.Clock().Advance(5000);
            const plat::TControlRef<> Alive(Source);
            const plat::TPoint Press = Mid(*Source, 2, 2);
            Mouse().MouseDown(*Source, Press);
            Mouse().MouseMove(*Source, {Press.X + 10, Press.Y});
            if (Alive)
                Mouse().MouseUp(*Source, {Press.X + 10, Press.Y});

            EXPECT_EQ(Holder, nullptr);
            EXPECT_TRUE(Stops.empty());
            delete std::exchange(Holder, nullptr);
            ui.Drags().ForgetDrops();
        }
    }
}

// Rows 1 and 3 of a disjunct row selection, row 3 current, moved onto another grid as the grid's
// own cells: both arrive there, in their order, before both leave; the cells do not stand for the
// current row alone while the text stands for both.
TEST_F(VezGridDragBetweenGridsTest, DisjunctRowsArriveAllBeforeTheyLeave)
{
    std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
    std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
    MovesRows(*Source);
    Source->MouseActions().SetDisjunctRowSelect(true);
    Source->Navigation().SetAllowFmtClipboard(true);
    // Rows without labels, which cells of the rows do not carry: the move may take them whole.
    for (int Row = 1; Row < 6; ++Row)
        Source->SetCellText(0, Row, "");
    Source->SetSelection({1, 3, 4, 3});
    Source->SetRowSelect(1, true);
    Source->SetRowSelect(3, true);
    std::vector<int> Stops;
    TellStops(*Source, Stops);
    TakeDrops(*Target);
    Target->DragDropSettings().SetOleInsertRows(true);
    ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);

    Pull(*Source, 2, 3);

    ASSERT_EQ(ui.Drags().Offered().size(), 1u);
    EXPECT_EQ(ui.Drags().Offered().front().Data.Data(plat::kMimeText),
              "s1.1\ts2.1\ts3.1\ts4.1\r\ns1.3\ts2.3\ts3.3\ts4.3");
    EXPECT_EQ(RowCells(*Target, 1, 0, 4), "|s1.1|s2.1|s3.1|s4.1");
    EXPECT_EQ(RowCells(*Target, 2, 0, 4), "|s1.3|s2.3|s3.3|s4.3");
    EXPECT_EQ(Whole(*Source),
              (std::vector<std::string>{"5x4", "Col 0|Col 1|Col 2|Col 3|Col 4", "|s1.2|s2.2|s3.2|s4.2",
                                        "|s1.4|s2.4|s3.4|s4.4", "|s1.5|s2.5|s3.5|s4.5"}));
    EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_MOVE});
}

// Whole rows moved as the grid's own cells, within the grid or onto another grid that opens rows
// for them, with real column 0 (the labels), a middle one or the last hidden: the hidden cells go
// with their rows, which arrive whole and leave; the column stays hidden in the source.
TEST_F(VezGridDragBetweenGridsTest, WholeRowsTakeAHiddenColumnAtEitherEdgeAlong)
{
    for (const bool OntoItself : {true, false}) {
        for (const int Hidden : {0, 2, 4}) {
            SCOPED_TRACE(::testing::Message() << "column " << Hidden << (OntoItself ? " within" : " onto another"));
            std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
            std::unique_ptr<TProbeGrid> Other(PlainGrid("t", 400));
            TProbeGrid& Target = OntoItself ? *Source : *Other;
            MovesRows(*Source);
            Source->Navigation().SetAllowFmtClipboard(true);
            Source->DragDropSettings().SetOleEntireRows(true);
            Target.Navigation().SetAllowClipboardAlways(true);
            Target.DragDropSettings().SetOleDropTarget(true);
            Target.DragDropSettings().SetOleEntireRows(true);
            Target.DragDropSettings().SetOleInsertRows(true);
            std::vector<int> Stops;
            TellStops(*Source, Stops);
            Source->HideColumn(Hidden);
            Source->SetSelection({1, 3, Source->GetColCount() - 1, 4});
            ui.Drags().DropOn(Target, Mid(Target, 1, 1), Held);

            Pull(*Source, 1, 3);

            EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_MOVE});
            EXPECT_EQ(Source->IsHiddenColumn(Hidden), true);
            Source->UnHideColumnsAll();
            const std::vector<std::string> Moved{"s3|s1.3|s2.3|s3.3|s4.3", "s4|s1.4|s2.4|s3.4|s4.4"};
            EXPECT_EQ(RowCells(Target, 1, 0, 4), Moved[0]);
            EXPECT_EQ(RowCells(Target, 2, 0, 4), Moved[1]);
            if (OntoItself) {
                EXPECT_EQ(Whole(*Source), (std::vector<std::string>{"5x6", "Col 0|Col 1|Col 2|Col 3|Col 4", Moved[0],
                                                                    Moved[1], "s1|s1.1|s2.1|s3.1|s4.1",
                                                                    "s2|s1.2|s2.2|s3.2|s4.2",
                                                                    "s5|s1.5|s2.5|s3.5|s4.5"}));
            } else {
                EXPECT_EQ(Whole(*Source), (std::vector<std::string>{"5x4", "Col 0|Col 1|Col 2|Col 3|Col 4",
                                                                    "s1|s1.1|s2.1|s3.1|s4.1",
                                                                    "s2|s1.2|s2.2|s3.2|s4.2",
                                                                    "s5|s1.5|s2.5|s3.5|s4.5"}));
            }
        }
    }
}

// Whole rows with a hidden column moved as text alone (the grid's own cells are off, as by
// default), onto another grid of the program or into another program: the text cannot carry the
// hidden cells, so the rows stay whole where they were and the owner hears of a copy.
TEST_F(VezGridDragBetweenGridsTest, RowsWhoseHiddenCellsTheTextCannotCarryStay)
{
    for (const bool AnotherProgram : {false, true}) {
        SCOPED_TRACE(AnotherProgram ? "into another program" : "onto another grid");
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        MovesRows(*Source);
        Source->DragDropSettings().SetOleEntireRows(true);
        Source->HideColumn(3);
        Source->SetSelection({1, 2, 3, 3});
        const std::vector<std::string> SourceBefore = Whole(*Source);
        std::vector<int> Stops;
        TellStops(*Source, Stops);
        TakeDrops(*Target);
        Target->DragDropSettings().SetOleEntireRows(true);
        Target->DragDropSettings().SetOleInsertRows(true);
        if (AnotherProgram)
            ui.Drags().SetEffect(plat::DROPEFFECT_MOVE);
        else
            ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);

        Pull(*Source, 1, 2);

        EXPECT_EQ(ui.Drags().Offered().back().Data.Data(plat::kMimeText), "s2\ts1.2\ts2.2\ts4.2\r\ns3\ts1.3\ts2.3\ts4.3");
        if (!AnotherProgram) {
            EXPECT_EQ(RowCells(*Target, 1, 0, 4), "s2|s1.2|s2.2|s4.2|");
        }
        EXPECT_EQ(Whole(*Source), SourceBefore);
        EXPECT_EQ(Source->GetCellText(3, 2), "s3.2");
        EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_COPY});
        ui.Drags().SetEffect(plat::DROPEFFECT_NONE);
    }
}

// Rows of a row-select grid moved without OleEntireRows carry their normal cells, as text or as
// the grid's own cells, not their labels: a move that removes rows leaves rows with labels where
// they are, so that no label is lost, and rows without one go.
TEST_F(VezGridDragBetweenGridsTest, RowsMovedWithoutTheirLabelsKeepThem)
{
    for (const bool Cells : {false, true}) {
        SCOPED_TRACE(Cells ? "the grid's own cells" : "text");
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        MovesRows(*Source);
        Source->Navigation().SetAllowFmtClipboard(Cells);
        Source->SetCellText(0, 3, "");
        Source->SetSelection({1, 2, 4, 3});
        std::vector<int> Stops;
        TellStops(*Source, Stops);
        TakeDrops(*Target);
        Target->DragDropSettings().SetOleInsertRows(true);
        ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);

        Pull(*Source, 2, 2);

        EXPECT_EQ(RowCells(*Target, 1, 0, 4), "|s1.2|s2.2|s3.2|s4.2");
        EXPECT_EQ(RowCells(*Target, 2, 0, 4), "|s1.3|s2.3|s3.3|s4.3");
        EXPECT_EQ(Whole(*Source),
                  (std::vector<std::string>{"5x5", "Col 0|Col 1|Col 2|Col 3|Col 4", "s1|s1.1|s2.1|s3.1|s4.1",
                                            "s2|s1.2|s2.2|s3.2|s4.2", "s4|s1.4|s2.4|s3.4|s4.4",
                                            "s5|s1.5|s2.5|s3.5|s4.5"}));
        EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_MOVE});
    }
}

// A cell goes from its source only when all of it arrived: a text dropped on a check box would
// become the box's state, so the check box takes none and the cell stays; a merged block whose
// covered cell holds a text of its own arrives showing its block's text only, so the block stays.
TEST_F(VezGridDragBetweenGridsTest, CellsThatCannotArriveWholeStay)
{
    for (const bool Merged : {false, true}) {
        SCOPED_TRACE(Merged ? "a merged block" : "onto a check box");
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->DragDropSettings().SetOleDropSource(true);
        Source->Navigation().SetAllowFmtClipboard(Merged);
        if (Merged)
            Source->MergeCells(1, 1, 2, 1);
        Source->SetSelection({1, 1, Merged ? 2 : 1, 1});
        std::vector<int> Stops;
        TellStops(*Source, Stops);
        TakeDrops(*Target);
        Target->AddCheckBox(1, 1, false, false);
        ui.Drags().DropOn(*Target, Mid(*Target, 1, Merged ? 2 : 1), Held);

        Pull(*Source, 1, 1);

        EXPECT_EQ(RowCells(*Source, 1, 1, 2, true), "s1.1|s2.1");
        bool Checked = true;
        EXPECT_TRUE(Target->GetCheckBoxState(1, 1, Checked));
        EXPECT_FALSE(Checked);
        if (Merged) {
            EXPECT_EQ(Target->GetCellText(1, 2), "s1.1");
            EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_COPY});
        } else {
            EXPECT_EQ(Target->GetCellText(1, 1), "t1.1");
            EXPECT_TRUE(Stops.empty());
        }
    }
}

// Rows of a disjunct selection moved as the grid's own cells, one of them holding the covered
// cells of a merged block whose base lies in a row not picked: no grid loads a covered cell without
// its base, so that row stays, with the texts its covered cells hold, and the other goes.
TEST_F(VezGridDragBetweenGridsTest, CoveredCellsGoOnlyWithTheirBlock)
{
    std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
    std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
    MovesRows(*Source);
    Source->MouseActions().SetDisjunctRowSelect(true);
    Source->Navigation().SetAllowFmtClipboard(true);
    Source->DragDropSettings().SetOleEntireRows(true);
    Source->MergeCells(1, 1, 2, 2);
    // The covered cells hold the text the block shows, as a copy of the block leaves them.
    Source->SetRawCell(1, 2, "s1.1");
    Source->SetRawCell(2, 2, "s1.1");
    Source->SetSelection({1, 4, 4, 4});
    Source->SetRowSelect(2, true);
    Source->SetRowSelect(4, true);
    std::vector<int> Stops;
    TellStops(*Source, Stops);
    TakeDrops(*Target);
    Target->DragDropSettings().SetOleEntireRows(true);
    Target->DragDropSettings().SetOleInsertRows(true);
    ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);

    Pull(*Source, 3, 4);

    EXPECT_EQ(Source->GetRowCount(), 5);
    EXPECT_EQ(RowCells(*Source, 2, 0, 4, true), "s2|s1.1|s1.1|s3.2|s4.2");
    EXPECT_EQ(RowCells(*Source, 4, 0, 4), "s5|s1.5|s2.5|s3.5|s4.5");
    EXPECT_EQ(RowCells(*Target, 2, 0, 4), "s4|s1.4|s2.4|s3.4|s4.4");
    EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_MOVE});
}

// The grid's own cells dropped on the other grid's header row, by a grid that pastes into any
// cell: refused as text is, as a move or a copy; the titles stay and so do the cells.
TEST_F(VezGridDragBetweenGridsTest, CellsAreNotDroppedOnAHeaderRow)
{
    for (const std::uint32_t Keys : {0u, std::uint32_t{plat::MK_CONTROL}}) {
        SCOPED_TRACE(Keys);
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->Navigation().SetAllowFmtClipboard(true);
        Source->DragDropSettings().SetOleDropSource(true);
        Source->SetSelection({1, 1, 3, 1});
        const std::vector<std::string> SourceBefore = Whole(*Source);
        const std::vector<std::string> TargetBefore = Whole(*Target);
        std::vector<int> Stops;
        TellStops(*Source, Stops);
        Target->Navigation().SetAllowClipboardAlways(true);
        Target->DragDropSettings().SetOleDropTarget(true);
        ui.Drags().DropOn(*Target, Mid(*Target, 1, 0), Held | Keys);

        Pull(*Source, 1, 1);

        EXPECT_EQ(Whole(*Target), TargetBefore);
        EXPECT_EQ(Whole(*Source), SourceBefore);
        EXPECT_TRUE(Stops.empty());
    }
}

// A footer row and a cell its owner makes fixed are fixed cells as the header is: no drop writes
// there, whether the grid takes edits or pastes anywhere (AllowClipboardAlways), as text or as the
// grid's own cells; what could not land stays in its source. A 2 x 2 block dropped so that its
// second line meets the footer, or its second column the owner's fixed cell; whole rows dropped
// onto the footer of a grid that opens no rows for them, or below it, where the rows open above
// the footer; and three lines dropped onto the row above the footer of a grid that grows for
// lines: it grows no row behind its footer, which stays the last.
TEST_F(VezGridDragBetweenGridsTest, NoDropLandsOnAFooterRowOrACellItsOwnerFixes)
{
    struct TCase {
        const char* Name;
        bool Footer;
        bool Cells;
        bool Always;
    };
    const TCase Cases[] = {
        {"footer, text, editing", true, false, false},  {"footer, cells, editing", true, true, false},
        {"footer, text, always", true, false, true},    {"footer, cells, always", true, true, true},
        {"owner's, text, editing", false, false, false}, {"owner's, cells, editing", false, true, false},
        {"owner's, text, always", false, false, true},  {"owner's, cells, always", false, true, true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->Navigation().SetAllowFmtClipboard(Case.Cells);
        Source->DragDropSettings().SetOleDropSource(true);
        Source->SetSelection({1, 1, 2, 2});
        Target->DragDropSettings().SetOleDropTarget(true);
        Target->Navigation().SetAllowClipboardAlways(Case.Always);
        if (!Case.Always)
            Target->SetOptions(Target->GetOptions() + plat::TGridOptions{plat::goEditing});
        if (Case.Footer)
            Target->SetFixedFooters(1);
        else
            Target->OnIsFixedCell = [](plat::TObject*, int ARow, int ACol, bool& IsFixed) {
                IsFixed = IsFixed || (ACol == 3 && ARow == 2);
            };
        // The fixed cells the block meets, and the source cells meant for them.
        const std::vector<std::pair<int, int>> Fixed =
            Case.Footer ? std::vector<std::pair<int, int>>{{2, 5}, {3, 5}} : std::vector<std::pair<int, int>>{{3, 2}};
        const std::vector<std::pair<int, int>> Meant =
            Case.Footer ? std::vector<std::pair<int, int>>{{1, 2}, {2, 2}} : std::vector<std::pair<int, int>>{{2, 1}};
        ui.Drags().DropOn(*Target, Mid(*Target, 2, Case.Footer ? 4 : 2), Held);

        Pull(*Source, 1, 1);

        for (const auto& [C, R] : Fixed)
            EXPECT_EQ(Target->GetCellText(C, R), "t" + std::to_string(C) + "." + std::to_string(R)) << C << "," << R;
        for (const auto& [C, R] : Meant)
            EXPECT_EQ(Source->GetCellText(C, R), "s" + std::to_string(C) + "." + std::to_string(R)) << C << "," << R;
    }
    for (const bool Cells : {false, true})
        for (const bool Below : {false, true}) {
        SCOPED_TRACE(std::string(Below ? "rows appended below the footer" : "rows appended onto the footer") + (Cells ? " as cells" : " as text"));
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        MovesRows(*Source);
        Source->DragDropSettings().SetOleEntireRows(true);
        Source->Navigation().SetAllowFmtClipboard(Cells);
        Source->SetSelection({1, 2, 4, 3});
        Target->Navigation().SetAllowClipboardAlways(true);
        Target->DragDropSettings().SetOleDropTarget(true);
        Target->DragDropSettings().SetOleEntireRows(true);
        Target->DragDropSettings().SetOleAppendRows(true);
        Target->SetFixedFooters(1);
        Target->SetCellText(1, 5, "TOTAL");
        ui.Drags().DropOn(*Target, Below ? plat::TPoint{Mid(*Target, 1, 5).X, Mid(*Target, 1, 5).Y + 22} : Mid(*Target, 1, 5), Held);

        Pull(*Source, 1, 2);

        EXPECT_EQ(RowCells(*Target, Target->GetRowCount() - 1, 0, 4), "t5|TOTAL|t2.5|t3.5|t4.5");
        const std::vector<std::string> Labels = Column(*Source, 0);
        const std::vector<std::string> Landed = Column(*Target, 0);
        for (const std::string Label : {"s2", "s3"})
            EXPECT_TRUE(std::count(Labels.begin(), Labels.end(), Label) + std::count(Landed.begin(), Landed.end(), Label) > 0) << Label;
        if (Below) {
            EXPECT_EQ(Landed[5], "s2");
        }
        }
    // Footers that reach up to the header: appended rows still open below the fixed rows.
    for (const bool Entire : {false, true}) {
        SCOPED_TRACE(std::string("rows appended where the footers take every row below the header") +
                     (Entire ? ", whole rows" : ", a column"));
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->DragDropSettings().SetOleDropSource(true);
        Source->SetSelection({2, 1, 2, 5});
        Target->Navigation().SetAllowClipboardAlways(true);
        Target->DragDropSettings().SetOleDropTarget(true);
        Target->DragDropSettings().SetOleEntireRows(Entire);
        Target->DragDropSettings().SetOleAppendRows(true);
        Target->SetRowCount(2);
        Target->SetFixedFooters(2);
        ui.Drags().DropOn(*Target, {Mid(*Target, 1, 1).X, Mid(*Target, 1, 1).Y + 22}, Held);

        Pull(*Source, 2, 1);

        EXPECT_EQ(RowCells(*Target, 0, 0, 4), "Col 0|Col 1|Col 2|Col 3|Col 4");
        EXPECT_EQ(Target->GetFixedRows(), 1);
    }
    {
        SCOPED_TRACE("lines grown behind the footer");
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->DragDropSettings().SetOleDropSource(true);
        Source->SetSelection({1, 1, 2, 3});
        Target->Navigation().SetAllowClipboardAlways(true);
        Target->Navigation().SetAllowClipboardRowGrow(true);
        Target->DragDropSettings().SetOleDropTarget(true);
        Target->SetFixedFooters(1);
        Target->SetCellText(1, 5, "TOTAL");
        ui.Drags().DropOn(*Target, Mid(*Target, 1, 4), Held);

        Pull(*Source, 1, 1);

        EXPECT_EQ(Target->GetRowCount(), 6);
        EXPECT_EQ(RowCells(*Target, 5, 0, 4), "t5|TOTAL|t2.5|t3.5|t4.5");
        EXPECT_EQ(RowCells(*Target, 4, 1, 2), "s1.1|s2.1");
        EXPECT_EQ(RowCells(*Source, 2, 1, 2) + "/" + RowCells(*Source, 3, 1, 2), "s1.2|s2.2/s1.3|s2.3");
    }
}

// An owner who sorts the grid once rows were dropped on it, or opens a row of his own when they
// come, moves no row but those the drag took: whole rows moved within one grid are each held once
// afterwards, or, where the grid cannot tell the moved rows any more, twice and told as a copy;
// never is a row the user did not drag gone.
TEST_F(VezGridDragBetweenGridsTest, AnOwnerWhoReordersRowsOnTheDropLosesNoRow)
{
    enum TOwner { owSorts, owOpensARow, owBoth };
    for (const bool Cells : {false, true})
        for (const TOwner Owner : {owSorts, owOpensARow, owBoth}) {
            SCOPED_TRACE(std::string(Cells ? "cells, " : "text, ") + (Owner == owSorts ? "sorts" : Owner == owOpensARow ? "opens a row" : "both"));
            std::unique_ptr<TProbeGrid> Grid(PlainGrid("s", 0));
            MovesRows(*Grid);
            Grid->DragDropSettings().SetOleDropTarget(true);
            Grid->DragDropSettings().SetOleEntireRows(true);
            Grid->DragDropSettings().SetOleInsertRows(true);
            Grid->Navigation().SetAllowClipboardAlways(true);
            Grid->Navigation().SetAllowFmtClipboard(Cells);
            // Labels that a sort by column 0 turns round.
            const std::vector<std::string> Labels{"y", "x", "w", "v", "u"};
            for (int R = 1; R < 6; ++R)
                Grid->SetCellText(0, R, Labels[static_cast<std::size_t>(R - 1)]);
            TProbeGrid* G = Grid.get();
            if (Owner != owOpensARow)
                Grid->OnOleDropped = [G](plat::TObject*, const plat::TGridRect&) {
                    G->SortSettings().SetColumn(0);
                    G->QSort();
                };
            if (Owner != owSorts)
                Grid->OnOleDrop = [G](plat::TObject*, int, int, const std::string&, bool&) {
                    G->InsertRows(1, 1);
                    G->SetCellText(0, 1, "new");
                };
            std::vector<int> Stops;
            TellStops(*Grid, Stops);
            Grid->SetSelection({1, 4, 4, 4});
            ui.Drags().DropOn(*Grid, Mid(*Grid, 1, 2), Held);

            Pull(*Grid, 1, 4);

            const std::vector<std::string> After = Column(*Grid, 0);
            for (const std::string& Label : Labels)
                EXPECT_NE(std::find(After.begin(), After.end(), Label), After.end()) << Label;
            const auto Moved = std::count(After.begin(), After.end(), std::string("v"));
            EXPECT_EQ(Moved, Stops == std::vector<int>{plat::DROPEFFECT_MOVE} ? 1 : 2);
        }
}

// The user edits a cell of one grid, leaves it for another grid and drags cells from there onto
// the first: the drop writes only the dragged cells, and the editor's text stays in its own cell
// alone, whether rows open above it or not and wherever the cells land.
TEST_F(VezGridDragBetweenGridsTest, ADropOntoAGridLeftWithItsEditorOpenWritesNoOtherCell)
{
    struct TCase {
        const char* Name;
        bool Cells;
        bool OpensRows;
        plat::TPoint At;
    };
    const TCase Cases[] = {
        {"text above the editor, rows opened", false, true, {1, 2}},
        {"cells above the editor, rows opened", true, true, {1, 2}},
        {"text beside the editor", false, false, {3, 2}},
        {"cells beside the editor", true, false, {3, 2}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->DragDropSettings().SetOleDropSource(true);
        Source->Navigation().SetAllowFmtClipboard(Case.Cells);
        TakeDrops(*Target);
        Target->DragDropSettings().SetOleInsertRows(Case.OpensRows);
        Target->SetFocus();
        Target->SetSelection({2, 4, 2, 4});
        Target->ShowInplaceEdit();
        ui.Pump();
        TypeKeyByKey(ui, "X");
        Source->SetSelection({1, 1, 2, 2});
        ui.Drags().DropOn(*Target, Mid(*Target, Case.At.X, Case.At.Y), Held);

        Pull(*Source, 1, 1);
        Target->HideInplaceEdit();

        std::vector<std::string> Edited;
        std::vector<std::string> Expected;
        for (int R = 0; R < Target->GetRowCount(); ++R)
            for (int C = 0; C < Target->GetColCount(); ++C)
                if (const std::string Text = Target->GetCellText(C, R); Text.find('X') != std::string::npos)
                    Edited.push_back(Target->GetCellText(0, R) + ":" + std::to_string(C) + "=" + Text);
        EXPECT_EQ(Edited, std::vector<std::string>{"t4:2=X"});
        EXPECT_EQ(Target->GetCellText(1, 1), "t1.1");
    }
}

// A program selects the cells to drag while the user's editor is open on another cell: the
// editor's text stays in its own cell and the selected cells keep theirs, whether the user then
// presses on the selection to drag it onto another grid or leaves the grid by a click elsewhere;
// what a drag takes goes as the cells it was.
TEST_F(VezGridDragBetweenGridsTest, SelectingCellsUnderAnOpenEditorMovesNoTextIntoAnotherCell)
{
    for (const bool Dragged : {false, true}) {
        SCOPED_TRACE(Dragged ? "dragged onto another grid" : "left by a click");
        std::unique_ptr<TProbeGrid> Source(PlainGrid("s", 0));
        std::unique_ptr<TProbeGrid> Target(PlainGrid("t", 400));
        Source->SetOptions(Source->GetOptions() + plat::TGridOptions{plat::goEditing, plat::goRangeSelect});
        Source->DragDropSettings().SetOleDropSource(true);
        TakeDrops(*Target);
        Source->SetFocus();
        Source->SetSelection({3, 4, 3, 4});
        Source->ShowInplaceEdit();
        ui.Pump();
        TypeKeyByKey(ui, "X");
        Source->SetSelection({1, 1, 2, 2});
        if (Dragged) {
            ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held | plat::MK_CONTROL);
            Pull(*Source, 1, 1);
        } else {
            Mouse().MouseDown(*Target, Mid(*Target, 4, 5));
            Mouse().MouseUp(*Target, Mid(*Target, 4, 5));
        }
        Source->HideInplaceEdit();

        EXPECT_EQ(RowCells(*Source, 1, 1, 2) + "/" + RowCells(*Source, 2, 1, 2), "s1.1|s2.1/s1.2|s2.2");
        EXPECT_EQ(Source->GetCellText(3, 4), "X");
        // Whatever the drag took went as the cells it was.
        for (int R = 1; R <= 2; ++R)
            for (int C = 1; C <= 2; ++C)
                if (const std::string Text = Target->GetCellText(C, R); Text[0] == 's') {
                    EXPECT_EQ(Text, "s" + std::to_string(C) + "." + std::to_string(R));
                }
    }
}

}  // namespace
}  // namespace skelda::grid::testing
