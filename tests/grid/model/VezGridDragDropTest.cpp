// Drags between the grid and other windows: the grid registered as a drop target takes text,
// files and columns by its rules and marks the spot with its arrows; rows dragged out of a grid
// land in another grid or in the same one as a move.

#include "tests/grid/model/VezGridDragDropTesting.h"

namespace skelda::grid::testing {
namespace {

TEST_F(VezGridDragDropTest, OleDropTargetRegistersOnceAndFalseRevokes)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    grid->DragDropSettings().SetOleDropTarget(true);
    EXPECT_TRUE(grid->GetOleDropTargetAssigned());
    plat::IDropTarget* Registered = plat::RegisteredDropTarget(*grid);
    ASSERT_NE(Registered, nullptr);
    grid->DragDropSettings().SetOleDropTarget(false);
    EXPECT_FALSE(grid->GetOleDropTargetAssigned());
    EXPECT_EQ(plat::RegisteredDropTarget(*grid), nullptr);
    // On again, the grid takes drops as before.
    grid->DragDropSettings().SetOleDropTarget(true);
    EXPECT_EQ(DragOnto(*grid, Offer(plat::kMimeText, "x"), Mid(2, 2)), plat::DROPEFFECT_MOVE);
    EXPECT_EQ(grid->GetCellText(2, 2), "x");
}

TEST_F(VezGridDragDropTest, AFailedRegistrationLeavesTheGridWithoutTargetAndNothingToRevoke)
{
    IdleDropTarget Other;
    ASSERT_EQ(plat::RegisterDragDrop(plat::WindowHandleOf(*grid), &Other), plat::S_OK);
    grid->DragDropSettings().SetOleDropTarget(true);
    EXPECT_FALSE(grid->GetOleDropTargetAssigned());
    grid->DragDropSettings().SetOleDropTarget(false);
    EXPECT_EQ(plat::RegisteredDropTarget(*grid), &Other);
    plat::RevokeDragDrop(plat::WindowHandleOf(*grid));
}

TEST_F(VezGridDragDropTest, AssignedSettingsCopyTheSwitchesWithoutTheirEffects)
{
    TDragDropSettings Other;
    Other.SetOleDropTarget(true);
    Other.SetOleDropRTF(true);
    SetOleDropRTFFlag(false);
    grid->SetDragDropSettings(Other);
    EXPECT_TRUE(grid->DragDropSettings().GetOleDropTarget());
    EXPECT_FALSE(grid->GetOleDropTargetAssigned());
    EXPECT_EQ(plat::RegisteredDropTarget(*grid), nullptr);
    EXPECT_FALSE(OleDropRTFEnabled());
}

TEST_F(VezGridDragDropTest, TextLandsOnNormalCellsWithTheKeysEffect)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    std::vector<plat::TGridRect> Dropped;
    grid->OnOleDropped = [&](plat::TObject*, const plat::TGridRect& R) { Dropped.push_back(R); };
    const plat::TMimeData Text = Offer(plat::kMimeText, "a\tb\r\nc\td");
    {
        plat::testing::SyntheticDrag Drag(*grid, Text, CopyOrMove);
        Drag.Enter(Mid(2, 0), Held);
        EXPECT_EQ(Drag.Move(Mid(2, 0), Held), plat::DROPEFFECT_NONE);  // a fixed row
        EXPECT_EQ(Drag.Move({390, 100}, Held), plat::DROPEFFECT_NONE);  // beside the cells
        EXPECT_EQ(Drag.Move(Mid(2, 2), Held), plat::DROPEFFECT_MOVE);
        EXPECT_EQ(Drag.Move(Mid(2, 2), Held | plat::MK_CONTROL), plat::DROPEFFECT_COPY);
        EXPECT_EQ(Drag.Drop(Mid(2, 2), plat::MK_CONTROL), plat::DROPEFFECT_COPY);
    }
    EXPECT_EQ(grid->GetCellText(2, 2), "a");
    EXPECT_EQ(grid->GetCellText(3, 3), "d");
    EXPECT_EQ(grid->GetSelection(), (plat::TGridRect{2, 2, 3, 3}));
    EXPECT_EQ(Dropped, (std::vector<plat::TGridRect>{{2, 2, 3, 3}}));
    EXPECT_EQ(ShownArrows(*grid), std::vector<TArrowDirection>{});
}

// An empty inner line is a row of the drop; the empty rest after the final break is not.
TEST_F(VezGridDragDropTest, InsertedRowsCountEmptyInnerLinesButNotTheFinalBreak)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    grid->DragDropSettings().SetOleInsertRows(true);
    DragOnto(*grid, Offer(plat::kMimeText, "a\r\n\r\nb\r\n"), Mid(1, 2));
    EXPECT_EQ(grid->GetRowCount(), 9);
    EXPECT_EQ(Column(*grid, 1), (std::vector<std::string>{"Col 1", "1.1", "a", "", "b", "1.2", "1.3", "1.4", "1.5"}));
    EXPECT_EQ(grid->GetSelection(), (plat::TGridRect{1, 2, 1, 4}));
}

TEST_F(VezGridDragDropTest, ARefusedDropChangesNothingAndTellsNoDropped)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    int Dropped = 0;
    grid->OnOleDropped = [&](plat::TObject*, const plat::TGridRect&) { ++Dropped; };
    grid->OnOleDrop = [](plat::TObject*, int, int, const std::string&, bool& Allow) { Allow = false; };
    DragOnto(*grid, Offer(plat::kMimeText, "x"), Mid(2, 2));
    EXPECT_EQ(grid->GetCellText(2, 2), "2.2");
    EXPECT_EQ(Dropped, 0);
}

TEST_F(VezGridDragDropTest, FilesLandAnywhereButOnlyOneCsvLoadsAndOnlyWhenFilesAreTaken)
{
    const std::string Csv = std::filesystem::absolute(plat::testing::ArtifactPath("griddrop-dropped.csv")).string();
    std::ofstream(Csv) << "n,call\n1,DL1ABC\n";
    grid->DragDropSettings().SetOleDropTarget(true);
    const plat::TPoint Beside{390, 100};

    // Two files load nothing, so their source keeps them.
    EXPECT_EQ(DragOnto(*grid, Offer(plat::kMimeUriList, plat::WriteUriList({plat::FileUri(Csv), plat::FileUri(Csv)})),
                       Beside),
              plat::DROPEFFECT_NONE);
    EXPECT_EQ(grid->GetCellText(1, 1), "1.1");

    // Text that came with a file other than a table is stored nowhere beside the cells.
    plat::TMimeData TextAndFile = Offer(plat::kMimeText, "x");
    TextAndFile.SetData(plat::kMimeUriList, plat::WriteUriList({plat::FileUri(Csv + ".txt")}));
    EXPECT_EQ(DragOnto(*grid, TextAndFile, Beside), plat::DROPEFFECT_NONE);

    grid->DragDropSettings().SetOleAcceptFiles(false);
    const plat::TMimeData One = Offer(plat::kMimeUriList, plat::WriteUriList({plat::FileUri(Csv)}));
    EXPECT_EQ(DragOnto(*grid, One, Beside), plat::DROPEFFECT_NONE);
    EXPECT_EQ(grid->GetCellText(1, 1), "1.1");

    grid->DragDropSettings().SetOleAcceptFiles(true);
    std::vector<std::string> Asked;
    grid->OnOleDrop = [&](plat::TObject*, int ARow, int ACol, const std::string& Data, bool&) {
        Asked.push_back(std::to_string(ACol) + "," + std::to_string(ARow) + " " + Data);
    };
    // The grid reads the file and never takes it: a copy, so that no file manager removes it.
    EXPECT_EQ(DragOnto(*grid, One, Beside), plat::DROPEFFECT_COPY);
    EXPECT_EQ(grid->GetCellText(1, 1), "DL1ABC");
    EXPECT_EQ(Asked, std::vector<std::string>{"-1,-1 " + Csv});
}

TEST_F(VezGridDragDropTest, TheEffectStaysWithinWhatTheSourceAllows)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    const plat::TMimeData Text = Offer(plat::kMimeText, "x");
    for (const auto& [Allowed, Keys, Effect] :
         {std::tuple(plat::DROPEFFECT_COPY, 0u, plat::DROPEFFECT_COPY),
          std::tuple(plat::DROPEFFECT_MOVE, static_cast<unsigned>(plat::MK_CONTROL), plat::DROPEFFECT_NONE),
          std::tuple(0u, 0u, plat::DROPEFFECT_NONE)}) {
        plat::testing::SyntheticDrag Drag(*grid, Text, Allowed);
        Drag.Enter(Mid(2, 2), Held | Keys);
        EXPECT_EQ(Drag.Move(Mid(2, 2), Held | Keys), Effect) << Allowed << " " << Keys;
        Drag.Leave();
    }
}

TEST_F(VezGridDragDropTest, CellsDraggedOntoAnotherGridLandAtThePointAsCells)
{
    auto* Target = new TProbeGrid(form);
    Fill(*Target, 400);
    Target->SetParent(form);
    Target->DragDropSettings().SetOleDropTarget(true);
    grid->DragDropSettings().SetOleDropSource(true);
    grid->Navigation().SetAllowFmtClipboard(true);
    grid->SetSelection({1, 1, 2, 2});
    ui.Drags().DropOn(*Target, Mid(*Target, 3, 4), Held);

    Mouse().MouseDown(*grid, Mid(1, 1));
    Mouse().MouseMove(*grid, {Mid(1, 1).X + 10, Mid(1, 1).Y});
    Mouse().MouseUp(*grid, {Mid(1, 1).X + 10, Mid(1, 1).Y});

    ASSERT_EQ(ui.Drags().Offered().size(), 1u);
    EXPECT_TRUE(ui.Drags().Offered().front().Data.HasFormat(plat::kMimeGridCells));
    EXPECT_EQ(Target->GetCellText(3, 4), "1.1");
    EXPECT_EQ(Target->GetCellText(4, 5), "2.2");
    EXPECT_EQ(Target->GetCellText(3, 3), "3.3");
    // A move: the source cells are cleared.
    EXPECT_EQ(grid->GetCellText(1, 1), "");
    EXPECT_EQ(grid->GetCellText(2, 2), "");
    EXPECT_EQ(grid->GetCellText(3, 1), "3.1");
}

TEST_F(VezGridDragDropTest, AColumnHandedOverFromAListIsShownMovedAndLeavesTheList)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    auto* List = new plat::TListBox(form);
    List->SetParent(form);
    for (const char* Item : {"Col 2", "Col 3", "Col 4"})
        List->Items().Add(Item);
    grid->HideColumn(3);
    grid->OleColumnDragStart(3, 1, List);

    const plat::TMimeData Column = Offer(plat::kMimeGridColumn, std::string("\x03\x00\x00\x00", 4));
    EXPECT_EQ(DragOnto(*grid, Column, Mid(1, 0)), plat::DROPEFFECT_MOVE);
    EXPECT_FALSE(grid->IsHiddenColumn(3));
    EXPECT_EQ(grid->GetCellText(1, 0), "Col 3");
    EXPECT_EQ(grid->GetCellText(2, 0), "Col 1");
    ASSERT_EQ(List->Items().Count(), 2);
    EXPECT_EQ(List->Items().GetStrings(1), "Col 4");

    // Completed: a second column drop reorders nothing.
    DragOnto(*grid, Column, Mid(3, 0));
    EXPECT_EQ(grid->GetCellText(1, 0), "Col 3");
}

TEST_F(VezGridDragDropTest, RowsDraggedOntoAnotherGridMoveThere)
{
    TProbeGrid* Target = RowTarget();
    std::vector<int> Stops;
    OfferRows(Stops);
    ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);

    PullRows(Mid(2, 2));

    ASSERT_EQ(ui.Drags().Offered().size(), 1u);
    const plat::testing::TOfferedDrag& Drag = ui.Drags().Offered().front();
    EXPECT_EQ(Drag.AllowedEffects, CopyOrMove);
    ASSERT_FALSE(Drag.Image.isNull());
    Drag.Image.save(QString::fromStdString(plat::testing::ArtifactPath("griddrop-drag-image.png")));
    EXPECT_EQ(Stops, std::vector<int>{2});
    EXPECT_EQ(Column(*grid, 1), (std::vector<std::string>{"Col 1", "1.1", "1.4", "1.5"}));
    EXPECT_EQ(Column(*Target, 1), (std::vector<std::string>{"Col 1", "1.2", "1.3", "1.1", "1.2", "1.3", "1.4", "1.5"}));
}

// A grid whose paste stores nothing must not answer a move: the source would delete rows that
// arrive nowhere.
TEST_F(VezGridDragDropTest, RowsDraggedOntoAGridThatTakesNoEditsStayWhereTheyWere)
{
    TProbeGrid* Target = RowTarget();
    Target->Navigation().SetAllowClipboardAlways(false);
    int Dropped = 0;
    Target->OnOleDropped = [&](plat::TObject*, const plat::TGridRect&) { ++Dropped; };
    std::vector<int> Stops;
    OfferRows(Stops);
    ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);

    PullRows(Mid(2, 2));

    ASSERT_EQ(ui.Drags().Offered().size(), 1u);
    // Taken nowhere, the drag ends as a cancel, which tells no stop.
    EXPECT_TRUE(Stops.empty());
    EXPECT_EQ(Dropped, 0);
    const std::vector<std::string> Untouched{"Col 1", "1.1", "1.2", "1.3", "1.4", "1.5"};
    EXPECT_EQ(Column(*grid, 1), Untouched);
    EXPECT_EQ(Column(*Target, 1), Untouched);
}

// Rows moved out are removed only when the other grid stored them: a drop its owner refuses, one
// beside the cells or one whose cells all refuse the paste answers no effect.
TEST_F(VezGridDragDropTest, RowsDroppedWhereNothingIsStoredStayWhereTheyWere)
{
    struct TCase {
        const char* Name;
        bool OwnerRefuses;
        bool Beside;
        bool ReadOnly;
    };
    const TCase Cases[] = {
        {"owner refuses", true, false, false},
        {"beside the cells", false, true, false},
        {"read-only cells", false, false, true},
    };
    const std::vector<std::string> Untouched{"Col 1", "1.1", "1.2", "1.3", "1.4", "1.5"};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Fill(*grid, 0);
        TProbeGrid* Target = RowTarget();
        int Dropped = 0;
        Target->OnOleDropped = [&](plat::TObject*, const plat::TGridRect&) { ++Dropped; };
        if (Case.OwnerRefuses)
            Target->OnOleDrop = [](plat::TObject*, int, int, const std::string&, bool& Allow) { Allow = false; };
        if (Case.ReadOnly) {
            Target->Navigation().SetAllowClipboardAlways(false);
            Target->SetOptions(Target->GetOptions() + plat::TGridOptions{plat::goEditing});
            Target->OnCanEditCell = [](plat::TObject*, int, int, bool& Value) { Value = false; };
        }
        std::vector<int> Stops;
        OfferRows(Stops);
        ui.Drags().DropOn(*Target, Case.Beside ? plat::TPoint{390, 100} : Mid(*Target, 1, 1), Held);

        // Each case presses another cell of the rows, so that no two presses make a double click.
        const int Index = static_cast<int>(&Case - Cases);
        PullRows(Mid(1 + Index, 2));

        ASSERT_EQ(ui.Drags().Offered().size(), static_cast<std::size_t>(Index + 1));
        EXPECT_TRUE(Stops.empty());
        EXPECT_EQ(Dropped, 0);
        EXPECT_EQ(Column(*grid, 1), Untouched);
        EXPECT_EQ(Column(*Target, 1), Untouched);
        delete Target;
    }
}

// A drop on a grid whose editor is open over another cell closes the editor first, its value
// going into its own cell: left open, the editor would write that value over the cell the drop
// made current once the grid lost the focus.
TEST_F(VezGridDragDropTest, ADropClosesAnOpenEditorIntoItsOwnCell)
{
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goEditing});
    grid->DragDropSettings().SetOleDropTarget(true);
    grid->SetFocus();
    grid->SetSelection({1, 1, 1, 1});
    grid->SetEditorMode(true);
    TypeKeyByKey(ui, "typed");

    EXPECT_EQ(DragOnto(*grid, Offer(plat::kMimeText, "dropped"), Mid(3, 3)), plat::DROPEFFECT_MOVE);
    auto* Other = new TProbeGrid(form);
    Other->SetParent(form);
    Other->SetBounds(400, 0, 300, 200);
    Mouse().MouseDown(*Other, {10, 30});
    Mouse().MouseUp(*Other, {10, 30});

    EXPECT_EQ(grid->GetCellText(3, 3), "dropped");
    EXPECT_EQ(grid->GetCellText(1, 1), "1.1typed");
}

// A link, a rich text and a file from another program are asked the same as dragged cells: a grid
// that takes no edits, an owner that refuses and a read-only cell keep what they hold, and the
// drop answers no effect; what goes in answers a move, a file only a copy, since the grid reads it
// and keeps it nowhere.
TEST_F(VezGridDragDropTest, LinksRichTextAndFilesAreAskedAsCellsAre)
{
    const std::string Csv = std::filesystem::absolute(plat::testing::ArtifactPath("griddrop-asked.csv")).string();
    std::ofstream(Csv) << "n,call\n1,DL1ABC\n";
    const std::string Link = "https://example.org/x";
    const std::string Rtf = "{\\rtf1 r}";
    const plat::TMimeData LinkData = Offer(plat::kMimeUriList, plat::WriteUriList({Link}));
    const plat::TMimeData RtfData = Offer(plat::kMimeRtf, Rtf);
    const plat::TMimeData FileData = Offer(plat::kMimeUriList, plat::WriteUriList({plat::FileUri(Csv)}));
    enum TGridKind { gkTakesEdits, gkNoEdits, gkOwnerRefuses, gkReadOnly };
    struct TCase {
        const char* Name;
        const plat::TMimeData* Data;
        TGridKind Kind;
        std::uint32_t Effect;
        // Cells (2, 2) and (1, 1) afterwards.
        std::string Cell22;
        std::string Cell11;
    };
    const TCase Cases[] = {
        {"link", &LinkData, gkTakesEdits, plat::DROPEFFECT_MOVE, Link, "1.1"},
        {"link", &LinkData, gkNoEdits, plat::DROPEFFECT_NONE, "2.2", "1.1"},
        {"link", &LinkData, gkOwnerRefuses, plat::DROPEFFECT_NONE, "2.2", "1.1"},
        {"link", &LinkData, gkReadOnly, plat::DROPEFFECT_NONE, "2.2", "1.1"},
        {"rich text", &RtfData, gkTakesEdits, plat::DROPEFFECT_MOVE, Rtf, "1.1"},
        {"rich text", &RtfData, gkNoEdits, plat::DROPEFFECT_NONE, "2.2", "1.1"},
        {"rich text", &RtfData, gkOwnerRefuses, plat::DROPEFFECT_NONE, "2.2", "1.1"},
        {"rich text", &RtfData, gkReadOnly, plat::DROPEFFECT_NONE, "2.2", "1.1"},
        {"file", &FileData, gkTakesEdits, plat::DROPEFFECT_COPY, "2.2", "DL1ABC"},
        {"file", &FileData, gkNoEdits, plat::DROPEFFECT_NONE, "2.2", "1.1"},
        {"file", &FileData, gkOwnerRefuses, plat::DROPEFFECT_NONE, "2.2", "1.1"},
    };
    const TOnExit NoRtf([] { SetOleDropRTFFlag(false); });
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Name) + " " + std::to_string(Case.Kind));
        std::unique_ptr<TProbeGrid> Target(RowTarget());
        Target->DragDropSettings().SetOleInsertRows(false);
        Target->DragDropSettings().SetOleDropRTF(true);
        if (Case.Kind != gkTakesEdits && Case.Kind != gkOwnerRefuses)
            Target->Navigation().SetAllowClipboardAlways(false);
        if (Case.Kind == gkReadOnly) {
            Target->SetOptions(Target->GetOptions() + plat::TGridOptions{plat::goEditing});
            Target->OnCanEditCell = [](plat::TObject*, int, int, bool& Value) { Value = false; };
        }
        if (Case.Kind == gkOwnerRefuses) {
            Target->OnOleDrop = [](plat::TObject*, int, int, const std::string&, bool& Allow) { Allow = false; };
            Target->OnOleDropURL = [](plat::TObject*, int, int, const std::string&, bool& Allow) { Allow = false; };
        }
        EXPECT_EQ(DragOnto(*Target, *Case.Data, Mid(*Target, 2, 2)), Case.Effect);
        EXPECT_EQ(Target->GetCellText(2, 2), Case.Cell22);
        EXPECT_EQ(Target->GetCellText(1, 1), Case.Cell11);
    }
}

// An owner's handler may free the grid from any event of a drag over it: the drag ends there,
// nothing of the freed grid is touched (the sanitizer build turns a late step into a failure),
// and the drop answers what was stored before the grid went.
TEST_F(VezGridDragDropTest, AnEventOfADropMayFreeTheGrid)
{
    const std::string Csv = std::filesystem::absolute(plat::testing::ArtifactPath("griddrop-freed.csv")).string();
    std::ofstream(Csv) << "n,call\n1,DL1ABC\n";
    const plat::TMimeData Link = Offer(plat::kMimeUriList, plat::WriteUriList({"https://example.org/x"}));
    const plat::TMimeData Text = Offer(plat::kMimeText, "a\tb");
    TProbeGrid* Target = nullptr;
    const auto Free = [&Target] { delete std::exchange(Target, nullptr); };
    struct TCase {
        const char* Name;
        const plat::TMimeData* Data;
        std::function<void()> Install;
        // The answer of the drop, when the grid lives to see it.
        std::uint32_t Effect;
    };
    const plat::TMimeData File = Offer(plat::kMimeUriList, plat::WriteUriList({plat::FileUri(Csv)}));
    const plat::TMimeData Column = Offer(plat::kMimeGridColumn, std::string("\x01\x00\x00\x00", 4));
    // Two cells of a grid's own stream, and a rich text for one cell.
    const plat::TMimeData Cells = [this] {
        plat::TMemoryStream Stream;
        grid->SaveRectToBinStream({1, 1, 2, 1}, Stream);
        return Offer(plat::kMimeGridCells, std::string(Stream.Bytes().begin(), Stream.Bytes().end()));
    }();
    const plat::TMimeData Rich = Offer(plat::kMimeRtf, "{\\rtf1 r}");
    const TCase Cases[] = {
        {"OnOleDragOver", &Text,
         [&] { Target->OnOleDragOver = [&](plat::TObject*, int, int, bool&) { Free(); }; }, plat::DROPEFFECT_NONE},
        {"OnOleDrop", &Text,
         [&] { Target->OnOleDrop = [&](plat::TObject*, int, int, const std::string&, bool&) { Free(); }; },
         plat::DROPEFFECT_NONE},
        {"OnOleDropped", &Text, [&] { Target->OnOleDropped = [&](plat::TObject*, const plat::TGridRect&) { Free(); }; },
         plat::DROPEFFECT_MOVE},
        {"OnOleDropped before the link", &Link,
         [&] { Target->OnOleDropped = [&](plat::TObject*, const plat::TGridRect&) { Free(); }; },
         plat::DROPEFFECT_MOVE},
        {"OnOleDropURL", &Link,
         [&] { Target->OnOleDropURL = [&](plat::TObject*, int, int, const std::string&, bool&) { Free(); }; },
         plat::DROPEFFECT_MOVE},
        {"OnOleDropFile", &File,
         [&] { Target->OnOleDropFile = [&](plat::TObject*, int, int, const std::string&, bool&) { Free(); }; },
         plat::DROPEFFECT_NONE},
        {"OnOleDropCol", &Column, [&] { Target->OnOleDropCol = [&](plat::TObject*, int, int, int) { Free(); }; },
         plat::DROPEFFECT_COPY},
        {"OnClipboardBeforePasteCell", &Text,
         [&] {
             Target->OnClipboardBeforePasteCell = [&](plat::TObject*, int, int, std::string&, bool&) { Free(); };
         },
         plat::DROPEFFECT_NONE},
        {"OnCellsChanged as rows open", &Text,
         [&] { Target->OnCellsChanged = [&](plat::TObject*, const plat::TRect&) { Free(); }; }, plat::DROPEFFECT_NONE},
        // Every field refused, the rows opened for them close again; the owner frees the grid then.
        {"OnCellsChanged as rows close again", &Text,
         [&] {
             Target->OnClipboardBeforePasteCell = [](plat::TObject*, int, int, std::string&, bool& Allow) {
                 Allow = false;
             };
             const int Rows = Target->GetRowCount();
             Target->OnCellsChanged = [&, Rows](plat::TObject*, const plat::TRect&) {
                 if (Target->GetRowCount() == Rows)
                     Free();
             };
         },
         plat::DROPEFFECT_NONE},
        // The same in a grid without fixed rows, whose view moved down with the row opened for
        // the drop: the view scrolls back once the row closed, and the owner frees the grid on
        // hearing of it; the link that came along is not dropped then.
        {"OnTopLeftChanged as rows close again", &Link,
         [&] {
             Target->SetRowCount(20);
             Target->SetFixedRows(0);
             Target->SetTopRow(1);
             Target->OnClipboardBeforePasteCell = [](plat::TObject*, int, int, std::string&, bool& Allow) {
                 Allow = false;
             };
             Target->OnOleDropURL = [](plat::TObject*, int, int, const std::string&, bool& Allow) { Allow = false; };
             const int Rows = Target->GetRowCount();
             Target->OnTopLeftChanged = [&, Rows](plat::TObject*) {
                 if (Target->GetRowCount() == Rows)
                     Free();
             };
         },
         plat::DROPEFFECT_NONE},
        {"OnClipboardBeforePasteCell of dropped cells", &Cells,
         [&] {
             Target->OnClipboardBeforePasteCell = [&](plat::TObject*, int, int, std::string&, bool&) { Free(); };
         },
         plat::DROPEFFECT_NONE},
        {"OnClipboardAfterPasteCell of dropped cells", &Cells,
         [&] {
             Target->OnClipboardAfterPasteCell = [&](plat::TObject*, int, int, const std::string&) { Free(); };
         },
         plat::DROPEFFECT_NONE},
        {"OnClipboardBeforePasteCell of a rich text", &Rich,
         [&] {
             Target->DragDropSettings().SetOleDropRTF(true);
             Target->OnClipboardBeforePasteCell = [&](plat::TObject*, int, int, std::string&, bool&) { Free(); };
         },
         plat::DROPEFFECT_NONE},
        {"OnClipboardAfterPasteCell of a rich text", &Rich,
         [&] {
             Target->DragDropSettings().SetOleDropRTF(true);
             Target->OnClipboardAfterPasteCell = [&](plat::TObject*, int, int, const std::string&) { Free(); };
         },
         plat::DROPEFFECT_NONE},
    };
    const TOnExit NoRtf([] { SetOleDropRTFFlag(false); });
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Target = RowTarget();
        Case.Install();
        const plat::TPoint At = Case.Data == &Column ? Mid(*Target, 2, 0) : Mid(*Target, 2, 2);
        std::optional<std::uint32_t> Effect;
        {
            plat::testing::SyntheticDrag Drag(*Target, *Case.Data, CopyOrMove);
            Drag.Enter(At, Held);
            if (Target)
                Drag.Move(At, Held);
            if (Target)
                Effect = Drag.Drop(At, 0);
        }
        EXPECT_EQ(Target, nullptr);
        if (Effect) {
            EXPECT_EQ(*Effect, Case.Effect);
        }
        delete std::exchange(Target, nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Behind a hidden column a drop asks about the cells it lands on as they are shown: with column 1
// hidden and real column 3 read-only, shown column 1 (real 2) takes a drop, shown column 2 (real
// 3) refuses one, and a line over shown columns 1 to 3 passes the read-only column by.
TEST_F(VezGridDragDropTest, ADropBehindAHiddenColumnWritesOnlyEditableCells)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    grid->Navigation().SetAllowClipboardAlways(false);
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goEditing});
    grid->OnCanEditCell = [](plat::TObject*, int, int ARealCol, bool& Value) { Value = ARealCol != 3; };
    grid->HideColumn(1);

    EXPECT_EQ(DragOnto(*grid, Offer(plat::kMimeText, "x"), Mid(1, 1)), plat::DROPEFFECT_MOVE);
    EXPECT_EQ(DragOnto(*grid, Offer(plat::kMimeText, "y"), Mid(2, 1)), plat::DROPEFFECT_NONE);
    // Not every field could be stored: the drop answers a copy, so that its source keeps them.
    EXPECT_EQ(DragOnto(*grid, Offer(plat::kMimeText, "a\tb\tc"), Mid(1, 2)), plat::DROPEFFECT_COPY);
    const auto Row = [this](int ARow) {
        std::vector<std::string> Texts;
        for (int C = 1; C < 5; ++C)
            Texts.push_back(grid->GetCellText(C, ARow));
        return Texts;
    };
    EXPECT_EQ(Row(1), (std::vector<std::string>{"1.1", "x", "3.1", "4.1"}));
    EXPECT_EQ(Row(2), (std::vector<std::string>{"1.2", "a", "3.2", "c"}));
}

// Cells and rows dragged out of a grid with column 1 hidden carry the texts shown: real columns
// 2 and on, never the hidden column's. They land in another grid as shown; rows moved out as text
// stay in the source, since their hidden cells cannot go along, and the owner hears of a copy.
TEST_F(VezGridDragDropTest, DraggedCellsBehindAHiddenColumnCarryTheShownTexts)
{
    grid->HideColumn(1);
    TProbeGrid* Target = RowTarget();
    Target->DragDropSettings().SetOleInsertRows(false);
    grid->DragDropSettings().SetOleDropSource(true);
    grid->SetSelection({1, 1, 2, 2});
    ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held | plat::MK_CONTROL);
    PullRows(Mid(1, 1));

    ASSERT_EQ(ui.Drags().Offered().size(), 1u);
    EXPECT_EQ(ui.Drags().Offered().front().Data.Data(plat::kMimeText), "2.1\t3.1\r\n2.2\t3.2");
    EXPECT_EQ(Column(*Target, 1), (std::vector<std::string>{"Col 1", "2.1", "2.2", "1.3", "1.4", "1.5"}));
    EXPECT_EQ(Column(*Target, 2), (std::vector<std::string>{"Col 2", "3.1", "3.2", "2.3", "2.4", "2.5"}));

    delete Target;
    Target = RowTarget();
    std::vector<int> Stops;
    OfferRows(Stops);
    ui.Drags().DropOn(*Target, Mid(*Target, 1, 1), Held);
    PullRows(Mid(2, 2));

    ASSERT_EQ(ui.Drags().Offered().size(), 2u);
    EXPECT_EQ(ui.Drags().Offered().back().Data.Data(plat::kMimeText), "2.2\t3.2\t4.2\r\n2.3\t3.3\t4.3");
    EXPECT_EQ(Column(*Target, 3), (std::vector<std::string>{"Col 3", "4.2", "4.3", "3.1", "3.2", "3.3", "3.4", "3.5"}));
    EXPECT_EQ(Column(*grid, 1), (std::vector<std::string>{"Col 1", "1.1", "1.2", "1.3", "1.4", "1.5"}));
    EXPECT_EQ(Column(*grid, 4), (std::vector<std::string>{"Col 4", "4.1", "4.2", "4.3", "4.4", "4.5"}));
    EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_COPY});
}

// Cells moved out of a grid with a hidden column are the shown ones: the other grid gets them as
// they show, the cell stream as the text, and the source empties the shown cells and keeps the
// hidden column's.
TEST_F(VezGridDragDropTest, CellsMovedOutPastAHiddenColumnLeaveTheHiddenCells)
{
    struct TCase {
        int HiddenCol;
        // Row 1 of the target's columns 1 to 3 after the cells dropped there, then of the source's
        // columns 1 to 4 after the move.
        std::vector<std::string> Landed;
        std::vector<std::string> Left;
    };
    const TCase Cases[] = {
        {1, {"2.1", "3.1", "x"}, {"1.1", "", "", "4.1"}},
        {2, {"1.1", "3.1", "x"}, {"", "2.1", "", "4.1"}},
    };
    const auto RowOne = [](TProbeGrid& AGrid, int ALast) {
        std::vector<std::string> Texts;
        for (int C = 1; C <= ALast; ++C)
            Texts.push_back(AGrid.GetCellText(C, 1));
        return Texts;
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.HiddenCol);
        Fill(*grid, 0);
        grid->HideColumn(Case.HiddenCol);
        grid->Navigation().SetAllowFmtClipboard(true);
        grid->DragDropSettings().SetOleDropSource(true);
        std::unique_ptr<TProbeGrid> Target(RowTarget());
        Target->DragDropSettings().SetOleInsertRows(false);
        Target->SetCellText(3, 1, "x");
        grid->SetSelection({1, 1, 2, 1});
        ui.Drags().DropOn(*Target, Mid(*Target, 1, 2), Held);
        // The press of the case before is long past: no double click.
        ui.Clock().Advance(5000);
        PullRows(Mid(1, 1));
        const std::optional<std::string> Cells = ui.Drags().Offered().back().Data.Data(plat::kMimeGridCells);
        ASSERT_TRUE(Cells);
        EXPECT_EQ(DragOnto(*Target, Offer(plat::kMimeGridCells, *Cells), Mid(*Target, 1, 1)), plat::DROPEFFECT_MOVE);

        EXPECT_EQ(RowOne(*Target, 3), Case.Landed);
        EXPECT_EQ(RowOne(*grid, 4), Case.Left);
        EXPECT_EQ(grid->GetCellText(Case.HiddenCol, 2), std::to_string(Case.HiddenCol) + ".2");
        grid->UnHideColumnsAll();
    }
}

// The same rule as the grid's own paste: any one of the switches lets text in, and with it
// another grid's cells and a link.
TEST_F(VezGridDragDropTest, TextCellsAndLinksAreTakenOnlyWithOneOfThePasteSwitches)
{
    struct TCase {
        const char* Name;
        bool Editing;
        bool ClipboardAlways;
        bool RangeSelectAndEdit;
        std::uint32_t Effect;
    };
    const TCase Cases[] = {
        {"none", false, false, false, plat::DROPEFFECT_NONE},
        {"goEditing", true, false, false, plat::DROPEFFECT_MOVE},
        {"AllowClipboardAlways", false, true, false, plat::DROPEFFECT_MOVE},
        {"RangeSelectAndEdit", false, false, true, plat::DROPEFFECT_MOVE},
    };
    // A cell "x" as another grid drags it out: its cells only.
    auto* Source = new TProbeGrid(form);
    Fill(*Source, 400);
    Source->SetParent(form);
    Source->SetCellText(1, 1, "x");
    Source->Navigation().SetAllowFmtClipboard(true);
    Source->DragDropSettings().SetOleDropSource(true);
    Source->SetSelection({1, 1, 1, 1});
    Mouse().MouseDown(*Source, Mid(*Source, 1, 1));
    Mouse().MouseMove(*Source, {Mid(*Source, 1, 1).X + 10, Mid(*Source, 1, 1).Y});
    Mouse().MouseUp(*Source, {Mid(*Source, 1, 1).X + 10, Mid(*Source, 1, 1).Y});
    ASSERT_EQ(ui.Drags().Offered().size(), 1u);
    const std::optional<std::string> CellBytes = ui.Drags().Offered().front().Data.Data(plat::kMimeGridCells);
    ASSERT_TRUE(CellBytes);
    struct TKind {
        const char* Name;
        plat::TMimeData Data;
        std::string Stored;
        // Each opens its row (OleInsertRows).
        int TakenRows;
    };
    const std::string Link = "https://example.org/x";
    const TKind Kinds[] = {
        {"text", Offer(plat::kMimeText, "x"), "x", 7},
        {"cells", Offer(plat::kMimeGridCells, *CellBytes), "x", 7},
        {"link", Offer(plat::kMimeUriList, plat::WriteUriList({Link})), Link, 7},
    };
    grid->DragDropSettings().SetOleDropTarget(true);
    int Dropped = 0;
    grid->OnOleDropped = [&](plat::TObject*, const plat::TGridRect&) { ++Dropped; };
    for (const TCase& Case : Cases) {
        for (const TKind& Kind : Kinds) {
            SCOPED_TRACE(std::string(Case.Name) + " " + Kind.Name);
            grid->SetCellText(2, 2, "2.2");
            grid->SetRowCount(6);
            Dropped = 0;
            plat::TGridOptions Options = grid->GetOptions();
            if (Case.Editing)
                Options.Include(plat::goEditing);
            else
                Options.Exclude(plat::goEditing);
            grid->SetOptions(Options);
            grid->Navigation().SetAllowClipboardAlways(Case.ClipboardAlways);
            grid->MouseActions().SetRangeSelectAndEdit(Case.RangeSelectAndEdit);
            grid->DragDropSettings().SetOleInsertRows(true);
            const bool Taken = Case.Effect != plat::DROPEFFECT_NONE;
            {
                plat::testing::SyntheticDrag Drag(*grid, Kind.Data, CopyOrMove);
                Drag.Enter(Mid(2, 2), Held);
                EXPECT_EQ(Drag.Move(Mid(2, 2), Held), Case.Effect);
                EXPECT_EQ(ShownArrows(*grid).empty(), !Taken);
                EXPECT_EQ(Drag.Drop(Mid(2, 2), 0), Case.Effect);
            }
            EXPECT_EQ(grid->GetCellText(2, 2), Taken ? Kind.Stored : "2.2");
            EXPECT_EQ(grid->GetRowCount(), Taken ? Kind.TakenRows : 6);
            EXPECT_EQ(Dropped, Taken ? 1 : 0);
        }
    }
}

// The drop opens the rows of its lines once, whether the drop settings or the grid's paste
// action ask for them; a drop with neither writes over the rows there.
TEST_F(VezGridDragDropTest, DroppedLinesOpenTheirRowsOnce)
{
    struct TCase {
        bool OleInsertRows;
        TClipboardPasteAction Action;
        std::vector<std::string> Column;
    };
    const std::vector<std::string> Inserted{"Col 1", "1.1", "a", "b", "1.2", "1.3", "1.4", "1.5"};
    const TCase Cases[] = {
        {true, paReplace, Inserted},
        {true, paInsert, Inserted},
        {false, paInsert, Inserted},
        {false, paReplace, {"Col 1", "1.1", "a", "b", "1.4", "1.5"}},
    };
    grid->DragDropSettings().SetOleDropTarget(true);
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.OleInsertRows) + " " + std::to_string(Case.Action));
        Fill(*grid, 0);
        grid->DragDropSettings().SetOleInsertRows(Case.OleInsertRows);
        grid->Navigation().SetClipboardPasteAction(Case.Action);
        DragOnto(*grid, Offer(plat::kMimeText, "a\r\nb"), Mid(1, 2));
        EXPECT_EQ(Column(*grid, 1), Case.Column);
        EXPECT_EQ(grid->GetSelection(), (plat::TGridRect{1, 2, 1, 3}));
        // The paste's own setting stays the user's.
        EXPECT_EQ(grid->Navigation().GetClipboardPasteAction(), Case.Action);
    }
}

// The text a drag of cells offers is written as the clipboard writes it: pasted, it gives back
// each cell as it was, and the one beside it.
TEST_F(VezGridDragDropTest, DraggedTextPastesBackAsTheCells)
{
    const std::string Texts[] = {
        "say \"hi\"\r\nthere", "ends in a quote\"\r\nnext line", "a\tb", "one\x0Btwo", "a {\\b b} c", "\"quoted\"",
    };
    for (const std::string& Cell : Texts) {
        SCOPED_TRACE(Cell);
        Fill(*grid, 0);
        grid->SetCellText(1, 1, Cell);
        grid->SetSelection({1, 1, 2, 1});
        const std::string Text = grid->SelectedText();
        int Rows = 0;
        int Cols = 0;
        grid->PasteTextAt(1, 3, Rows, Cols, Text);
        EXPECT_EQ(grid->GetCellText(1, 3), Cell);
        EXPECT_EQ(grid->GetCellText(2, 3), "2.1");
        EXPECT_EQ(grid->GetCellText(1, 4), "1.4");
    }
}

// Cells dragged to another spot of the same grid come back there as the grid saves them, where
// their text alone would read a lone LF back as CR LF and a rich text as its plain words; a move
// clears the cells it came from, a copy (Ctrl held) leaves them.
TEST_F(VezGridDragDropTest, CellsDraggedWithinTheGridComeBackAsTheyWere)
{
    const std::string Rich = "{\\rtf1\\ansi {\\b bold} words}";
    struct TCase {
        const char* Name;
        std::uint32_t Keys;
        const char* Left;
        // Where the drag is pulled from, a cell of the selection; each case presses elsewhere, so
        // that no press makes a double click with the one before.
        int PressCol;
    };
    const TCase Cases[] = {{"move", 0, "", 1}, {"copy", plat::MK_CONTROL, "a\nb", 2}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Fill(*grid, 0);
        TDragDropSettings& Settings = grid->DragDropSettings();
        Settings.SetOleDropSource(true);
        Settings.SetOleDropTarget(true);
        // Rich text is saved as it is held, not as its plain words.
        grid->SetSaveWithRTF(true);
        grid->SetCellText(1, 1, "a\nb");
        grid->SetCellText(2, 1, Rich);
        grid->SetSelection({1, 1, 2, 1});
        ui.Drags().DropOn(*grid, Mid(1, 4), Held | Case.Keys);

        const plat::TPoint Press = Mid(Case.PressCol, 1);
        Mouse().MouseDown(*grid, Press);
        Mouse().MouseMove(*grid, {Press.X + 10, Press.Y});
        Mouse().MouseUp(*grid, {Press.X + 10, Press.Y});

        EXPECT_EQ(grid->GetCellText(1, 4), "a\nb");
        EXPECT_EQ(grid->GetCellText(2, 4), Rich);
        EXPECT_EQ(grid->GetCellText(3, 4), "3.4");
        EXPECT_EQ(grid->GetCellText(1, 1), Case.Left);
    }
}

TEST_F(VezGridDragDropTest, RowsMovedWithinTheGridLeaveWhatTheyDropped)
{
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goRowSelect});
    TDragDropSettings& Settings = grid->DragDropSettings();
    Settings.SetOleDropSource(true);
    Settings.SetOleDropTarget(true);
    Settings.SetOleInsertRows(true);
    Settings.SetOleRemoveRows(true);
    grid->SetSelection({1, 3, 4, 4});
    ui.Drags().DropOn(*grid, Mid(2, 1), Held);

    Mouse().MouseDown(*grid, Mid(2, 3));
    Mouse().MouseMove(*grid, {Mid(2, 3).X, Mid(2, 3).Y + 10});
    Mouse().MouseUp(*grid, {Mid(2, 3).X, Mid(2, 3).Y + 10});

    EXPECT_EQ(Column(*grid, 1), (std::vector<std::string>{"Col 1", "1.3", "1.4", "1.1", "1.2", "1.5"}));
}

// Whole rows moved to another place of a grid with a hidden column, the grid's own cells going
// along: the rows opened for them take the hidden cells too, so that the move stays a move and
// no row is left twice nor loses a cell. Into rows that were there a drop still stores nothing
// in a hidden column.
TEST_F(VezGridDragDropTest, WholeRowsMovedWithinTheGridTakeTheirHiddenCellsAlong)
{
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goRowSelect});
    grid->Navigation().SetAllowFmtClipboard(true);
    TDragDropSettings& Settings = grid->DragDropSettings();
    Settings.SetOleDropSource(true);
    Settings.SetOleDropTarget(true);
    Settings.SetOleEntireRows(true);
    Settings.SetOleInsertRows(true);
    Settings.SetOleRemoveRows(true);
    std::vector<int> Stops;
    grid->OnOleDragStop = [&Stops](plat::TObject*, int Effect) { Stops.push_back(Effect); };
    grid->HideColumn(2);
    grid->SetSelection({1, 3, 3, 4});
    ui.Drags().DropOn(*grid, Mid(2, 1), Held);

    Mouse().MouseDown(*grid, Mid(2, 3));
    Mouse().MouseMove(*grid, {Mid(2, 3).X, Mid(2, 3).Y + 10});
    Mouse().MouseUp(*grid, {Mid(2, 3).X, Mid(2, 3).Y + 10});

    EXPECT_EQ(Stops, std::vector<int>{plat::DROPEFFECT_MOVE});
    grid->UnHideColumn(2);
    EXPECT_EQ(Column(*grid, 1), (std::vector<std::string>{"Col 1", "1.3", "1.4", "1.1", "1.2", "1.5"}));
    EXPECT_EQ(Column(*grid, 2), (std::vector<std::string>{"Col 2", "2.3", "2.4", "2.1", "2.2", "2.5"}));
}

TEST_F(VezGridDragDropTest, CellsMovedOntoThemselvesClearOnlyWhatTheDropLeft)
{
    TDragDropSettings& Settings = grid->DragDropSettings();
    Settings.SetOleDropSource(true);
    Settings.SetOleDropTarget(true);
    grid->SetSelection({1, 1, 2, 2});
    ui.Drags().DropOn(*grid, Mid(2, 2), Held);

    Mouse().MouseDown(*grid, Mid(1, 1));
    Mouse().MouseMove(*grid, {Mid(1, 1).X + 10, Mid(1, 1).Y});
    Mouse().MouseUp(*grid, {Mid(1, 1).X + 10, Mid(1, 1).Y});

    EXPECT_EQ(grid->GetCellText(2, 2), "1.1");
    EXPECT_EQ(grid->GetCellText(3, 3), "2.2");
    for (const auto& [C, R] : {std::pair(1, 1), std::pair(2, 1), std::pair(1, 2)})
        EXPECT_EQ(grid->GetCellText(C, R), "") << C << "," << R;
}

TEST_F(VezGridDragDropTest, RichTextGoesOutOnlyWithASingleRichCell)
{
    grid->DragDropSettings().SetOleDropRTF(true);
    EXPECT_TRUE(OleDropRTFEnabled());
    const std::string Rtf = "{\\rtf1 x}";
    grid->SetSelection({2, 2, 2, 2});
    grid->StartCellDragDrop("x", Rtf, nullptr);
    grid->SetSelection({2, 2, 3, 2});
    grid->StartCellDragDrop("x\ty", Rtf, nullptr);
    grid->SetSelection({2, 2, 2, 2});
    grid->StartCellDragDrop("plain", "plain", nullptr);
    const auto& Offered = ui.Drags().Offered();
    ASSERT_EQ(Offered.size(), 3u);
    EXPECT_EQ(Offered[0].Data.Data(plat::kMimeRtf), Rtf);
    EXPECT_FALSE(Offered[1].Data.HasFormat(plat::kMimeRtf));
    EXPECT_FALSE(Offered[2].Data.HasFormat(plat::kMimeRtf));
    grid->DragDropSettings().SetOleDropRTF(false);
    EXPECT_FALSE(OleDropRTFEnabled());
}

TEST_F(VezGridDragDropTest, AColumnDroppedRightOfTheLastGoesLast)
{
    TDragDropSettings& Settings = grid->DragDropSettings();
    Settings.SetOleDropTarget(true);
    Settings.SetOleColumnReorder(true);
    std::vector<std::string> Dropped;
    grid->OnOleDropCol = [&](plat::TObject*, int ARow, int ACol, int DropCol) {
        Dropped.push_back(std::to_string(ACol) + "," + std::to_string(ARow) + " " + std::to_string(DropCol));
    };
    ui.Drags().DropOn(*grid, {390, Mid(1, 0).Y}, Held);
    EXPECT_EQ(grid->StartColumnDragDrop(1, CopyOrMove), static_cast<int>(plat::DROPEFFECT_MOVE));
    EXPECT_EQ(grid->GetCellText(4, 0), "Col 1");
    EXPECT_EQ(grid->GetCellText(1, 0), "Col 2");
    EXPECT_EQ(Dropped, std::vector<std::string>{"5,-1 1"});

    // Over a normal row a column is refused.
    ui.Drags().DropOn(*grid, Mid(2, 3), Held);
    EXPECT_EQ(grid->StartColumnDragDrop(1, CopyOrMove), grid::DRAGDROP_S_CANCEL);
}

TEST_F(VezGridDragDropTest, ArrowsMarkWhereRowsAndColumnsWouldLand)
{
    grid->DragDropSettings().SetOleDropTarget(true);
    {
        plat::testing::SyntheticDrag Drag(*grid, Offer(plat::kMimeText, "x"), CopyOrMove);
        Drag.Enter(Mid(2, 3), Held);
        Drag.Move(Mid(2, 3), Held);
        EXPECT_EQ(ShownArrows(*grid), std::vector<TArrowDirection>{arrLeft});
        WithArrows(*grid).save(QString::fromStdString(plat::testing::ArtifactPath("griddrop-row-arrow.png")));
        Drag.Leave();
        EXPECT_TRUE(ShownArrows(*grid).empty());
    }
    {
        plat::testing::SyntheticDrag Drag(*grid, Offer(plat::kMimeGridColumn, std::string("\x01\x00\x00\x00", 4)),
                                          CopyOrMove);
        Drag.Enter(Mid(3, 0), Held);
        Drag.Move(Mid(3, 0), Held);
        EXPECT_EQ(ShownArrows(*grid), (std::vector<TArrowDirection>{arrUp, arrDown}));
        WithArrows(*grid).save(QString::fromStdString(plat::testing::ArtifactPath("griddrop-column-arrows.png")));
        Drag.Leave();
    }
}

}  // namespace
}  // namespace skelda::grid::testing
