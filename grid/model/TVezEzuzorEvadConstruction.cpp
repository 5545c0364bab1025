// The string grid's construction and destruction: the adapters its parts talk to it through and the
// parts made on them, the objects it owns, the child controls it makes and frees, and the answers
// it records from the platform. Kept apart from TVezEzuzorEvad.cpp because only making and freeing
// the parts needs every adapter's full class.

#include "grid/model/TVezEzuzorEvad.h"

#include "foundation/THTMLPictureCache.h"
#include "foundation/TPictureContainer.h"
#include "foundation/TVezHintInfo.h"
#include "grid/data/sort/TGridSort.h"
#include "grid/data/delimited/TDelimitedText.h"
#include "grid/data/filter/TGridFilter.h"
#include "grid/data/find/TGridFind.h"
#include "grid/data/searchfooter/TGridSearchFooter.h"
#include "grid/controls/GridCursors.h"
#include "grid/controls/TArrowWindow.h"
#include "grid/editing/engine/TEditorEngine.h"
#include "grid/editing/formcontrols/TCellFormControls.h"
#include "grid/editing/formcontrols/TControlCombo.h"
#include "grid/editing/formcontrols/TControlEdit.h"
#include "grid/controls/TDropCheckList.h"
#include "grid/controls/TDropList.h"
#include "grid/controls/TFooterPanel.h"
#include "grid/editing/celleditors/TCellEditorRows.h"
#include "grid/editing/celleditors/TDropDownEditorRows.h"
#include "grid/editing/celleditors/TGridButton.h"
#include "grid/editing/celleditors/TGridCheckBox.h"
#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/celleditors/TGridDatePicker.h"
#include "grid/editing/celleditors/TGridDateTimePicker.h"
#include "grid/editing/celleditors/TGridEditBtn.h"
#include "grid/editing/celleditors/TGridSpin.h"
#include "grid/controls/TGridFocusWindow.h"
#include "grid/editing/link/TEditControlHook.h"
#include "grid/editing/mouse/TGridTransCombo.h"
#include "grid/editing/mouse/TGridTransEdit.h"
#include "grid/editing/hints/TBalloonTips.h"
#include "grid/editing/selection/TGridSelecting.h"
#include "grid/editing/celleditors/TGridUnitEditBtn.h"
#include "grid/editing/richtext/TRichTextEditing.h"
#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "grid/controls/THTMLHintWindow.h"
#include "grid/controls/TScrollControl.h"
#include "grid/controls/THeaderDragButton.h"
#include "grid/controls/TSearchPanel.h"
#include "foundation/drawing/ThemedParts.h"
#include "grid/model/GridModuleIds.h"
#include "grid/model/calc/TCalculations.h"
#include "grid/model/cellobjects/TCellObjects.h"
#include "grid/model/frame/TGridFrame.h"
#include "grid/model/grouping/TRowGrouping.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/outline/TOutline.h"
#include "grid/model/scrolling/TGridScrolling.h"
#include "grid/model/sizing/TGridSizing.h"
#include "grid/model/stretch/TGridStretch.h"
#include "grid/model/structure/TGridStructure.h"
#include "grid/model/styles/TGridStyles.h"
#include "grid/data/markup/TMarkupExchange.h"
#include "grid/data/office/TOfficeExchange.h"
#include "grid/data/cellstream/TCellStream.h"
#include "grid/data/clipboard/TGridClipboard.h"
#include "grid/data/persistence/TGridPersistence.h"
#include "grid/data/print/TGridPrint.h"
#include "grid/data/dragdrop/TGridDragDrop.h"
#include "grid/data/textformat/TTextFormat.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/TLoadKeep.h"
#include "grid/model/hosts/TBalloonHostAdapter.h"
#include "grid/model/hosts/TCalcHostAdapter.h"
#include "grid/model/hosts/TCellAdvanceHostAdapter.h"
#include "grid/model/hosts/TCellEditorHostAdapter.h"
#include "grid/model/hosts/TCellEditorRowsHostAdapter.h"
#include "grid/model/hosts/TCellHintHostAdapter.h"
#include "grid/model/hosts/TCellObjectsHostAdapter.h"
#include "grid/model/hosts/TCellPainterHostAdapter.h"
#include "grid/model/hosts/TCellStreamHostAdapter.h"
#include "grid/model/hosts/TCharInputHostAdapter.h"
#include "grid/model/hosts/TClipboardHostAdapter.h"
#include "grid/model/hosts/TDelimitedHostAdapter.h"
#include "grid/model/hosts/TDisjunctSelectionHostAdapter.h"
#include "grid/model/hosts/TDragDropHostAdapter.h"
#include "grid/model/hosts/TDropDownEditorRowsHostAdapter.h"
#include "grid/model/hosts/TEditLinkHostAdapter.h"
#include "grid/model/hosts/TEditorEngineHostAdapter.h"
#include "grid/model/hosts/TFilterHostAdapter.h"
#include "grid/model/hosts/TFindHostAdapter.h"
#include "grid/model/hosts/TFixedCellEditHostAdapter.h"
#include "grid/model/hosts/TFixedGradientHostAdapter.h"
#include "grid/model/hosts/TFooterPanelHostAdapter.h"
#include "grid/model/hosts/TFormControlsHostAdapter.h"
#include "grid/model/hosts/TFrameHostAdapter.h"
#include "grid/model/hosts/TGroupingHostAdapter.h"
#include "grid/model/hosts/THeaderDragButtonHostAdapter.h"
#include "grid/model/hosts/THeaderTextsHostAdapter.h"
#include "grid/model/hosts/THiddenLinesHostAdapter.h"
#include "grid/model/hosts/TInplaceEditHostAdapter.h"
#include "grid/model/hosts/TKeyNavigationHostAdapter.h"
#include "grid/model/hosts/TMarkupHostAdapter.h"
#include "grid/model/hosts/TMouseMoveHostAdapter.h"
#include "grid/model/hosts/TMousePressHostAdapter.h"
#include "grid/model/hosts/TMouseReleaseHostAdapter.h"
#include "grid/model/hosts/TOfficeHostAdapter.h"
#include "grid/model/hosts/TOutlineHostAdapter.h"
#include "grid/model/hosts/TPersistenceHostAdapter.h"
#include "grid/model/hosts/TPrintCellHostAdapter.h"
#include "grid/model/hosts/TPrintHostAdapter.h"
#include "grid/model/hosts/TPrintPageHostAdapter.h"
#include "grid/model/hosts/TRichEditHostAdapter.h"
#include "grid/model/hosts/TScrollControlHostAdapter.h"
#include "grid/model/hosts/TScrollingHostAdapter.h"
#include "grid/model/hosts/TSearchFooterHostAdapter.h"
#include "grid/model/hosts/TSelectionHostAdapter.h"
#include "grid/model/hosts/TSizingHostAdapter.h"
#include "grid/model/hosts/TSortHostAdapter.h"
#include "grid/model/hosts/TStretchHostAdapter.h"
#include "grid/model/hosts/TStructureHostAdapter.h"
#include "grid/model/hosts/TStylesHostAdapter.h"
#include "grid/model/hosts/TTextFormatHostAdapter.h"
#include "grid/model/hosts/TValidationHostAdapter.h"
#include "grid/model/hosts/TWheelHostAdapter.h"
#include "grid/editing/keyboard/TKeyboardState.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/painting/TCellPaintSettings.h"
#include "grid/painting/TGridHtmlLayoutCache.h"
#include "grid/settings/TBackGround.h"
#include "grid/settings/TBalloonSettings.h"
#include "grid/settings/TBands.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TDragScrollOptions.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterDropDown.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TFocusHelper.h"
#include "grid/settings/TGridProgressAppearance.h"
#include "grid/settings/TGrouping.h"
#include "grid/settings/THTMLSettings.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TPrintSettings.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/settings/TShowModified.h"
#include "grid/settings/TSizeWhileTyping.h"
#include "grid/settings/TSortSettings.h"
#include "grid/settings/TSyncGrid.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TControlList.h"
#include "grid/support/TGridItem.h"
#include "grid/support/TIntList.h"
#include "grid/support/TSortIndexList.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TScrollBar.h"
#include "platform/graphics/TImageList.h"
#include "platform/core/TStringList.h"
#include "platform/system/Environment.h"
#include "platform/system/PlatformInformation.h"
#include "platform/system/SystemMetrics.h"

#include <algorithm>
#include <string>
#include <utility>

namespace skelda::grid {

using namespace foundation;

namespace {

// A bar at the bottom of the grid that takes no room until its footer shows.
void MakeBottomBar(plat::TCustomPanel& Panel)
{
    // Docked at the bottom with zero height, the panel takes no room in the grid's client area
    // until something gives it a height.
    Panel.SetAlign(plat::alBottom);
    Panel.SetHeight(0);
    Panel.SetBevelOuter(plat::bvNone);
    Panel.SetBorderStyle(plat::bsNone);
}

// An editor control waiting, hidden, on the grid until a cell needs it.
template <typename T>
T* HiddenChild(plat::TWinControl* Grid, bool Enabled = true)
{
    // The control is owned by the grid, hidden before it is parented, and disabled unless Enabled
    // is left true, so nothing shows or reacts until a cell editor brings it up.
    auto* Control = new T(Grid);
    Control->SetVisible(false);
    Control->SetEnabled(Enabled);
    Control->SetParent(Grid);
    return Control;
}

// Deletes what the slot holds and leaves the slot null in one step, so a slot that is already null
// only deletes nullptr, which does nothing.
template <typename T>
void Free(T*& Slot)
{
    delete std::exchange(Slot, nullptr);
}

}  // namespace

// Builds every host adapter the grid's parts talk through; most get both the grid and this state,
// while FixedGradientHost and HeaderDragButtonHost get only the grid. The state owns each adapter
// through unique_ptr, and the parts made later keep references to them, so the state has to
// outlive those parts.
TVezEzuzorEvadState::TVezEzuzorEvadState(TVezEzuzorEvad& AGrid)
    : CellPainterHost(std::make_unique<TCellPainterHostAdapter>(AGrid, *this))
    , DisjunctSelectionHost(std::make_unique<TDisjunctSelectionHostAdapter>(AGrid, *this))
    , HeaderTextsHost(std::make_unique<THeaderTextsHostAdapter>(AGrid, *this))
    , StructureHost(std::make_unique<TStructureHostAdapter>(AGrid, *this))
    , HiddenLinesHost(std::make_unique<THiddenLinesHostAdapter>(AGrid, *this))
    , FixedGradientHost(std::make_unique<TFixedGradientHostAdapter>(AGrid))
    , CellObjectsHost(std::make_unique<TCellObjectsHostAdapter>(AGrid, *this))
    , SizingHost(std::make_unique<TSizingHostAdapter>(AGrid, *this))
    , OutlineHost(std::make_unique<TOutlineHostAdapter>(AGrid, *this))
    , CalcHost(std::make_unique<TCalcHostAdapter>(AGrid, *this))
    , GroupingHost(std::make_unique<TGroupingHostAdapter>(AGrid, *this))
    , FooterPanelHost(std::make_unique<TFooterPanelHostAdapter>(AGrid, *this))
    , HeaderDragButtonHost(std::make_unique<THeaderDragButtonHostAdapter>(AGrid))
    , ScrollingHost(std::make_unique<TScrollingHostAdapter>(AGrid, *this))
    , ScrollControlHost(std::make_unique<TScrollControlHostAdapter>(AGrid, *this))
    , StretchHost(std::make_unique<TStretchHostAdapter>(AGrid, *this))
    , FrameHost(std::make_unique<TFrameHostAdapter>(AGrid, *this))
    , StylesHost(std::make_unique<TStylesHostAdapter>(AGrid, *this))
    , DelimitedHost(std::make_unique<TDelimitedHostAdapter>(AGrid, *this))
    , FilterHost(std::make_unique<TFilterHostAdapter>(AGrid, *this))
    , FindHost(std::make_unique<TFindHostAdapter>(AGrid, *this))
    , SearchFooterHost(std::make_unique<TSearchFooterHostAdapter>(AGrid, *this))
    , SortHost(std::make_unique<TSortHostAdapter>(AGrid, *this))
    , TextFormatHost(std::make_unique<TTextFormatHostAdapter>(AGrid, *this))
    , MousePressHost(std::make_unique<TMousePressHostAdapter>(AGrid, *this))
    , MouseMoveHost(std::make_unique<TMouseMoveHostAdapter>(AGrid, *this))
    , MouseReleaseHost(std::make_unique<TMouseReleaseHostAdapter>(AGrid, *this))
    , FixedCellEditHost(std::make_unique<TFixedCellEditHostAdapter>(AGrid, *this))
    , SelectionHost(std::make_unique<TSelectionHostAdapter>(AGrid, *this))
    , KeyNavigationHost(std::make_unique<TKeyNavigationHostAdapter>(AGrid, *this))
    , CellHintHost(std::make_unique<TCellHintHostAdapter>(AGrid, *this))
    , BalloonHost(std::make_unique<TBalloonHostAdapter>(AGrid, *this))
    , CellAdvanceHost(std::make_unique<TCellAdvanceHostAdapter>(AGrid, *this))
    , CharInputHost(std::make_unique<TCharInputHostAdapter>(AGrid, *this))
    , WheelHost(std::make_unique<TWheelHostAdapter>(AGrid, *this))
    , EditorEngineHost(std::make_unique<TEditorEngineHostAdapter>(AGrid, *this))
    , ValidationHost(std::make_unique<TValidationHostAdapter>(AGrid, *this))
    , InplaceEditHost(std::make_unique<TInplaceEditHostAdapter>(AGrid, *this))
    , EditLinkHost(std::make_unique<TEditLinkHostAdapter>(AGrid, *this))
    , CellEditorHost(std::make_unique<TCellEditorHostAdapter>(AGrid, *this))
    , CellEditorRowsHost(std::make_unique<TCellEditorRowsHostAdapter>(AGrid, *this))
    , DropDownEditorRowsHost(std::make_unique<TDropDownEditorRowsHostAdapter>(AGrid, *this))
    , RichEditHost(std::make_unique<TRichEditHostAdapter>(AGrid, *this))
    , FormControlsHost(std::make_unique<TFormControlsHostAdapter>(AGrid, *this))
    , MarkupHost(std::make_unique<TMarkupHostAdapter>(AGrid, *this))
    , OfficeHost(std::make_unique<TOfficeHostAdapter>(AGrid, *this))
    , CellStreamHost(std::make_unique<TCellStreamHostAdapter>(AGrid, *this))
    , ClipboardHost(std::make_unique<TClipboardHostAdapter>(AGrid, *this))
    , DragDropHost(std::make_unique<TDragDropHostAdapter>(AGrid, *this))
    , PrintHost(std::make_unique<TPrintHostAdapter>(AGrid, *this))
    , PrintCellHost(std::make_unique<TPrintCellHostAdapter>(AGrid, *this))
    , PrintPageHost(std::make_unique<TPrintPageHostAdapter>(AGrid, *this))
    , PersistenceHost(std::make_unique<TPersistenceHostAdapter>(AGrid, *this))
{
}

// Defaulted here, where every adapter class is complete, because each unique_ptr needs the full
// type to delete its adapter.
TVezEzuzorEvadState::~TVezEzuzorEvadState() = default;

// FSort and FHidden take references to adapters inside FState in the initializer list. This only
// works because FState is declared before them, since members are initialised in declaration order
// and not in the order this list gives. The same order means FSort and FHidden are destroyed
// before FState.
TVezEzuzorEvad::TVezEzuzorEvad(plat::TComponent* AOwner)
    : TBaseGrid(AOwner), FState(std::make_unique<TVezEzuzorEvadState>(*this))
    , FSort(std::make_unique<TGridSort>(*FState->SortHost))
    , FHidden(std::make_unique<THiddenLines>(*FState->HiddenLinesHost))
{
    // The remaining data parts are bound in the body, each to its own adapter in FState; FDragDrop
    // has to exist here because CreateOwnedObjects hands it to the drag-drop settings.
    FSelecting = std::make_unique<TGridSelecting>(*FState->SelectionHost);
    FDelimited = std::make_unique<TDelimitedText>(*FState->DelimitedHost);
    FFiltering = std::make_unique<TGridFilter>(*FState->FilterHost);
    FFind = std::make_unique<TGridFind>(*FState->FindHost);
    FSearchFooterPart = std::make_unique<TGridSearchFooter>(*FState->SearchFooterHost);
    FMarkup = std::make_unique<TMarkupExchange>(*FState->MarkupHost);
    FOffice = std::make_unique<TOfficeExchange>(*FState->OfficeHost);
    FCellStream = std::make_unique<TCellStream>(*FState->CellStreamHost);
    FClipboard = std::make_unique<TGridClipboard>(*FState->ClipboardHost);
    FDragDrop = std::make_unique<TGridDragDrop>(*FState->DragDropHost);
    // Printing is the only part here that needs three hosts: the overall print, the per-cell and
    // the per-page adapters.
    FPrint = std::make_unique<TGridPrint>(*FState->PrintHost, *FState->PrintCellHost, *FState->PrintPageHost);
    FPersistence = std::make_unique<TGridPersistence>(*FState->PersistenceHost);
    // The window messages and the clipboard format are registered before the first grid exists;
    // the grid's own cursors are drawn once, when the first grid is made.
    (void)GridModuleIds();
    RegisterGridCursors();
    // Must run before CreateOwnedObjects, because that passes FState->IsWinXP into the look
    // settings.
    RecordPlatformAnswers();
    CreateOwnedObjects();
    // At design time no editor controls are made and the component style is not set; only the
    // owned objects and defaults are.
    if (!ComponentState().Contains(plat::csDesigning)) {
        CreateEditorControls();
        SetComponentStyle(foundation::tsWindowsXP);
    }
    SetDefaults();
    ObserveOwnerForm();
}

// Compares the major version first and the minor only on an equal major. For a reported 6.0,
// AtLeast(5, 1) is true because 6 > 5, and AtLeast(6, 1) is false because 0 < 1. For 5.1,
// AtLeast(5, 1) is true and AtLeast(6, 1) is false.
void TVezEzuzorEvad::RecordPlatformAnswers()
{
    const plat::IPlatformInformation& Platform = *plat::Env().Platform;
    const plat::TOSVersionInfo Version = Platform.GetVersionEx();
    const auto AtLeast = [&Version](int Major, int Minor) {
        return Version.MajorVersion > Major || (Version.MajorVersion == Major && Version.MinorVersion >= Minor);
    };
    FState->IsWinXP = AtLeast(5, 1);
    FState->IsWin7 = AtLeast(6, 1);
    // Themed only when the common controls' major version is above 5: 6.x gives true, and any 5.x
    // gives false.
    FState->IsThemed = Platform.GetCommonControlsVersion().Major > 5;
    // The pickers' calendar and check box came with the common controls after 4.69.
    const plat::TFileVersionInfo Controls = Platform.GetCommonControlsVersion();
    // The minor must be strictly above 69 on major 4: 4.70 gives true, 4.69 gives false, and any
    // 5.x or later gives true.
    FState->DatePickersAvailable = Controls.Major > 4 || (Controls.Major == 4 && Controls.Minor > 69);
}

// Makes the panels, settings objects and model parts the grid owns. The order matters: the
// settings come first, then the look settings, the selection and the model parts, and the cell
// paint bundle last, because it refers to most of what came before.
void TVezEzuzorEvad::CreateOwnedObjects()
{
    const bool Designing = ComponentState().Contains(plat::csDesigning);
    // Shared by every setting whose change needs only a full repaint; any change through it
    // invalidates the whole grid.
    const auto Repaint = [this](plat::TObject*) { Invalidate(); };

    // The footer and search panels are raw children owned by the grid. FreeChildControls frees
    // them, not FState's destructor.
    FState->FooterPanel = new TFooterPanel(this, FState->FooterPanelHost.get());
    MakeBottomBar(*FState->FooterPanel);
    FState->SearchPanel = new TSearchPanel(this);
    MakeBottomBar(*FState->SearchPanel);
    TSearchPanel& Search = *FState->SearchPanel;
    // Every button and edit event of the search panel is routed to the grid's matching search
    // footer method.
    Search.OnEditChange = [this](plat::TObject*) { SearchFooterEditChange(); };
    Search.OnBackwardClick = [this](plat::TObject*) { SearchFooterFindPrevious(); };
    Search.OnForwardClick = [this](plat::TObject*) { SearchFooterFindNext(); };
    Search.OnExitClick = [this](plat::TObject*) { SearchFooterClose(); };
    Search.OnHighlightClick = [this](plat::TObject*) { SearchFooterHighlight(); };
    // The settings that waited for the children reach them now.
    Search.OnChildrenCreated = [this](plat::TObject*) {
        UpdateSearchPanel();
        // The owner's event fires only if it is assigned, after the panel has taken its settings.
        if (OnCreatedSearchFooter)
            OnCreatedSearchFooter(this);
    };
    FState->SpareFont = std::make_unique<plat::TFont>();
    FState->FocusHelper = std::make_unique<TFocusHelper>();
    FState->SearchFooter = std::make_unique<TSearchFooter>(true);
    // Any change to the search footer settings is pushed into the panel through UpdateSearchPanel.
    FState->SearchFooter->OnChange = [this](plat::TObject*) { UpdateSearchPanel(); };
    FState->FloatingFooter = std::make_unique<TFloatingFooter>();
    FState->FloatingFooter->OnChange = [this](plat::TObject*, TFooterChange What) { FloatingFooterChanged(What); };
    FState->PrintSettings = std::make_unique<TPrintSettings>();
    FState->HTMLSettings = std::make_unique<THTMLSettings>();
    // The sort settings get a raw pointer to the sort adapter; FState keeps ownership.
    FState->SortSettings = std::make_unique<TSortSettings>(FState->SortHost.get());
    FState->DragDropSettings = std::make_unique<TDragDropSettings>();
    // FDragDrop was made in the constructor body before this call, so the pointer stored as owner
    // is already valid.
    FState->DragDropSettings->SetOwner(FDragDrop.get());
    FState->DragScrollOptions = std::make_unique<TDragScrollOptions>();
    FState->Navigation = std::make_unique<TNavigation>();
    FState->Navigation->OnChange = [this](plat::TObject*) { NavigationChanged(); };
    FState->ColumnSize = std::make_unique<TColumnSize>();
    FState->ColumnSize->OnChange = [this](plat::TObject*) { ColumnStretchSet(); };
    FState->CellNode = std::make_unique<TCellNode>();
    // The cell nodes, bands, background, progress appearance, filter drop-down and control look
    // all use the same Repaint handler.
    FState->CellNode->OnChange = Repaint;
    FState->Bands = std::make_unique<TBands>();
    FState->Bands->OnChange = Repaint;
    FState->SizeWhileTyping = std::make_unique<TSizeWhileTyping>();
    FState->MouseActions = std::make_unique<TMouseActions>();
    FState->MouseActions->OnChange = [this](plat::TObject*) { MouseActionsChanged(); };
    // The mouse actions ask the grid whether it is designing, and request invalidation through
    // InvalidateRequest rather than by repainting themselves.
    FState->MouseActions->OnIsDesigning = [this](plat::TObject*) { return IsDesigning(); };
    FState->MouseActions->OnInvalidate = [this](plat::TObject*) { InvalidateRequest(); };
    FState->Grouping = std::make_unique<TGrouping>();
    FState->ImageCache = std::make_unique<foundation::THTMLPictureCache>();
    FState->HtmlLayouts = std::make_unique<TGridHtmlLayoutCache>();
    FState->LookupItems = std::make_unique<plat::TStringList>();
    FState->SortIndexes = std::make_unique<TSortIndexList>(-1, -1);
    FState->SortXRef = std::make_unique<TIntList>(-1, -1);
    FState->MergedColumns = std::make_unique<TIntList>(-1, -1);
    FState->BackGround = std::make_unique<TBackGround>();
    FState->BackGround->OnChange = Repaint;
    // The scroll hint window is another raw child owned by the grid, freed in FreeChildControls.
    FState->ScrollHintWindow = new THTMLHintWindow(this);
    FState->ControlList = std::make_unique<TControlList>();
    FState->ProgressAppearance = std::make_unique<TGridProgressAppearance>();
    FState->ProgressAppearance->OnChange = Repaint;
    FState->SyncGrid = std::make_unique<TSyncGrid>(this);
    FState->Filter = std::make_unique<TFilter>();
    FState->Balloon = std::make_unique<TBalloonSettings>();
    FState->ShowModified = std::make_unique<TShowModified>();
    // A change in how modified cells are shown repaints column 0 only, not the whole grid.
    FState->ShowModified->OnChange = [this](plat::TObject*) { RepaintCol(0); };
    FState->ColumnOrder = std::make_unique<TIntList>(-1, -1);
    FState->OfficeHint = std::make_unique<foundation::TVezHintInfo>();
    FState->IgnoreColumns = std::make_unique<TIntList>(-1, -1);
    FState->FilterDropDown = std::make_unique<TFilterDropDown>();
    FState->FilterDropDown->OnChange = Repaint;
    // The two filter drop-down lists start with zero bounds and hidden; the loop casts both to
    // TListBox so they share that setup.
    FState->DropList = new TDropList(this);
    FState->DropCheckList = new TDropCheckList(this);
    for (plat::TListBox* List : {static_cast<plat::TListBox*>(FState->DropList),
                                 static_cast<plat::TListBox*>(FState->DropCheckList)}) {
        List->SetBounds(0, 0, 0, 0);
        List->SetVisible(false);
    }
    FState->DropList->OnSelect = [this](plat::TObject* Sender, int Index) { FilterListSelect(Sender, Index); };
    FState->DropCheckList->OnSelect = [this](plat::TObject* Sender, int Index) { FilterCheckSelect(Sender, Index); };
    // The chained assignment gives both lists the same cancel handler.
    FState->DropList->OnCancel = FState->DropCheckList->OnCancel = [this](plat::TObject*) { FilterListCancelled(); };
    // A filter removed from a column repaints that column's cell in row 0; the column is first
    // mapped to its display index through DisplColIndex.
    FState->Filter->OnColumnFilterRemoved = [this](int Col) { RepaintCell(DisplColIndex(Col), 0); };
    FState->FilterList = std::make_unique<plat::TStringList>();
    FState->FilterList->SetSorted(true);
    FState->FilterList->SetDuplicates(plat::dupIgnore);

    // The look settings read IsWinXP, so they depend on RecordPlatformAnswers having run.
    FLook = std::make_unique<TGridLookSettings>(*FState->CellPainterHost, Designing, FState->IsWinXP);
    // After the look settings: making the control look clears the grid's hover and pressed mirrors.
    FState->ControlLook = std::make_unique<TControlLook>(FState->FixedGradientHost.get());
    FState->ControlLook->OnChange = Repaint;
    // The selection takes the mouse actions made above, so those must exist first.
    FSelection = std::make_unique<TDisjunctSelection>(*FState->DisjunctSelectionHost, *FState->MouseActions);
    // Row marks are bound to the grid itself rather than to an adapter.
    FRowMarks = std::make_unique<TRowMarks>(*this);
    FStructure = std::make_unique<TGridStructure>(*FState->StructureHost);
    FCellObjects = std::make_unique<TCellObjects>(*FState->CellObjectsHost);
    FSizing = std::make_unique<TGridSizing>(*FState->SizingHost);
    FOutline = std::make_unique<TOutline>(*FState->OutlineHost);
    FCalc = std::make_unique<TCalculations>(*FState->CalcHost);
    FGrouping = std::make_unique<TRowGrouping>(*FState->GroupingHost);
    FScrolling = std::make_unique<TGridScrolling>(*FState->ScrollingHost);
    FStretch = std::make_unique<TGridStretch>(*FState->StretchHost);
    FFrame = std::make_unique<TGridFrame>(*FState->FrameHost);
    FStyles = std::make_unique<TGridStyles>(*FState->StylesHost);
    FMouse = std::make_unique<TMouseState>();
    FKeyboard = std::make_unique<TKeyboardState>();
    FBalloons = std::make_unique<TBalloonTips>(*FState->BalloonHost);
    FTextFormat = std::make_unique<TTextFormat>(*FState->TextFormatHost);
    FState->Balloon->OnEnableChange = [this](plat::TObject*) { BalloonEnableChange(); };
    FHeaders = std::make_unique<THeaderTexts>(*FState->HeaderTextsHost);
    // The bundle refers to the look settings, most of the settings made above, and the selection's
    // shown rows, real rows, columns and cells. All of these must exist by now, and the destructor
    // frees FPainter and FCellLook before any of them.
    const TCellPaintSettings Paint{*FLook,
                                   *FState->ControlLook,
                                   *FState->SortSettings,
                                   *FState->SortIndexes,
                                   *FState->BackGround,
                                   *FState->Filter,
                                   *FState->FilterDropDown,
                                   *FState->Bands,
                                   *FState->ShowModified,
                                   *FState->MouseActions,
                                   *FState->PrintSettings,
                                   FSelection->ShownRows(),
                                   FSelection->RealRows(),
                                   FSelection->Cols(),
                                   FSelection->Cells()};
    FCellLook = std::make_unique<TCellLook>(*FState->CellPainterHost, Paint);
    // The painter takes the cell look as well as the bundle, so the cell look is made first and,
    // in the destructor, freed after the painter.
    FPainter = std::make_unique<TCellPainter>(*FState->CellPainterHost, Paint, *FCellLook);
}

// Runs only outside design time. It makes the focus window, the arrows, the hidden cell editors,
// the form controls and the two scroll bars.
void TVezEzuzorEvad::CreateEditorControls()
{
    FState->FocusWindow = new TGridFocusWindow(this);
    // Loops from arrUp to arrRight, which relies on those directions being consecutive values that
    // index Arrows.
    for (int Dir = arrUp; Dir <= arrRight; ++Dir)
        FState->Arrows[Dir] = new TArrowWindow(this, static_cast<TArrowDirection>(Dir));
    // The combo's themed flag comes from ThemedControlsAvailable, not from IsWinXP.
    FState->GridCombo = HiddenChild<TGridCombo>(this, false);
    FState->GridCombo->SetIsWinXP(ThemedControlsAvailable());
    FState->GridCombo->SetHost(FState->CellEditorHost.get());
    FState->EditTrans = HiddenChild<TGridTransEdit>(this);
    FState->EditTrans->SetBorderStyle(plat::bsNone);
    // The edit and combo used on fixed cells report to FixedCellEditHost, while the cell editors
    // below report to CellEditorHost.
    FState->EditTrans->SetHost(FState->FixedCellEditHost.get());
    FState->EditTrans->OnChange = [this](plat::TObject* Sender) { FixedEditChanged(Sender); };
    FState->ComboTrans = HiddenChild<TGridTransCombo>(this);
    FState->ComboTrans->SetHost(FState->FixedCellEditHost.get());
    FState->GridCheck = HiddenChild<TGridCheckBox>(this, false);
    FState->GridCheck->SetHost(FState->CellEditorHost.get());
    FState->EditBtn = HiddenChild<TGridEditBtn>(this, false);
    // The edit button and the unit edit button share the same caption, border and host setup; only
    // the unit button also reports unit changes.
    FState->EditBtn->SetButtonCaption("...");
    FState->EditBtn->SetBorderStyle(plat::bsNone);
    FState->EditBtn->SetHost(FState->CellEditorHost.get());
    FState->UnitEditBtn = HiddenChild<TGridUnitEditBtn>(this, false);
    FState->UnitEditBtn->SetButtonCaption("...");
    FState->UnitEditBtn->SetBorderStyle(plat::bsNone);
    FState->UnitEditBtn->SetHost(FState->CellEditorHost.get());
    FState->UnitEditBtn->OnUnitChanged = [this](plat::TObject* Sender, const std::string& Value) {
        UnitEditChange(Sender, Value);
    };
    FState->GridButton = HiddenChild<TGridButton>(this, false);
    FState->GridButton->SetHost(FState->CellEditorHost.get());
    FState->MoveButton = HiddenChild<THeaderDragButton>(this, false);
    FState->MoveButton->SetHost(FState->HeaderDragButtonHost.get());
    FState->ControlEdit = HiddenChild<TControlEdit>(this);
    FState->ControlCombo = HiddenChild<TControlCombo>(this);
    // The form controls keep the edit and combo made just above, so those must exist first.
    FState->FormControls =
        std::make_unique<TCellFormControls>(*FState->FormControlsHost, *FState->ControlEdit, *FState->ControlCombo);
    // The scroll bars are made hidden but are not parented the way HiddenChild does it. The
    // destructor frees them directly rather than through FreeChildControls.
    FState->ScrollBar = new plat::TScrollBar(this);
    FState->ScrollBar->SetVisible(false);
    FState->PaintScrollBar = new plat::TScrollBar(this);
    FState->PaintScrollBar->SetVisible(false);
}

// Frees the panels, the scroll hint window, every scroll control, both filter lists and every
// arrow window. Each slot goes through Free, so it is left null.
void TVezEzuzorEvad::FreeChildControls()
{
    Free(FState->FooterPanel);
    Free(FState->SearchPanel);
    Free(FState->ScrollHintWindow);
    for (TScrollControl*& Bar : FState->ScrollControls)
        Free(Bar);
    Free(FState->DropList);
    Free(FState->DropCheckList);
    for (TArrowWindow*& Arrow : FState->Arrows)
        Free(Arrow);
}

// Gives 10 rows, a size of 400 by 250 at the current position, and a default row height of 22.
// FixedRowHeight copies that height, so it is also 22.
void TVezEzuzorEvad::SetDefaults()
{
    SetRowCount(10);
    SetBounds(GetLeft(), GetTop(), 400, 250);
    SetDefaultRowHeight(22);
    FState->FixedRowHeight = GetDefaultRowHeight();
    SetAutoSize(false);
    // The scroll width is the system's vertical scroll bar width, read once here.
    FState->ScrollWidth = plat::GetSystemMetrics(plat::SM_CXVSCROLL);
    SetScrollBars(plat::ssBoth);
}

// FState is a member, so it is destroyed only after this body and after the parts declared later;
// the adapters therefore outlive the parts that use them.
TVezEzuzorEvad::~TVezEzuzorEvad()
{
    // Nothing below may reach the owner's events or repaint a grid that is going.
    Destroying();
    // Column sizes are saved first, while every part the persistence reads is still alive.
    FPersistence->SaveColSizesOnLeaving();
    // Panning gives the cursor, the hints and the capture back also when its grid goes.
    EndPanning();
    // The painter goes before the cell look it refers to, and both go before the settings and
    // selection sets their paint bundle names.
    FPainter.reset();
    FCellLook.reset();
    Free(FState->ScrollBar);
    Free(FState->PaintScrollBar);
    // Only the grid's own observers go; the form keeps everything else.
    FState->OwnerFormBefore.Reset();
    FState->OwnerFormAfter.Reset();
    // Both flags are left false, so the base grid's destructor runs with them off when it clears
    // the cells.
    FState->ClearTextOnly = false;
    FState->SaveHiddenCells = false;
    // The records go with the cells in the base grid's destructor, in one pass.

    FState->SpareFont.reset();
    FState->FocusHelper.reset();
    FState->SearchFooter.reset();
    FState->FloatingFooter.reset();
    FState->PrintSettings.reset();
    FState->HTMLSettings.reset();
    FState->SortSettings.reset();
    FState->DragDropSettings.reset();
    FState->DragScrollOptions.reset();
    FState->ControlLook.reset();
    FState->Navigation.reset();
    FState->ColumnSize.reset();
    FState->CellNode.reset();
    FState->Bands.reset();
    FState->SizeWhileTyping.reset();
    FState->MouseActions.reset();
    FState->Grouping.reset();
    // The header texts are freed with the settings; the look settings and the selection follow,
    // since the painter and cell look that held them are already gone.
    FHeaders.reset();
    FState->ImageCache.reset();
    FState->HtmlLayouts.reset();
    FLook.reset();
    FState->LookupItems.reset();
    FSelection.reset();
    FState->SortIndexes.reset();
    FState->SortXRef.reset();
    FState->MergedColumns.reset();
    FRowMarks.reset();
    FState->BackGround.reset();
    FState->ControlList.reset();
    FState->ProgressAppearance.reset();
    FState->SyncGrid.reset();
    // Clears the hidden rows but keeps FHidden itself, which goes with the other members after
    // this body.
    FHidden->ClearHiddenRows();
    FState->Filter.reset();
    FState->Balloon.reset();
    FState->ShowModified.reset();
    // Every notifier registered with the grid is dropped here.
    FState->Notifiers.clear();
    FState->ColumnOrder.reset();
    FState->OfficeHint.reset();
    FState->IgnoreColumns.reset();
    FState->FilterDropDown.reset();
    FState->FilterList.reset();
    // The child panels, hint window, lists and arrows go after the settings objects are freed.
    FreeChildControls();

    // The editor controls go last. Each slot goes through Free, so it is left null.
    Free(FState->FocusWindow);
    Free(FState->GridCombo);
    Free(FState->EditTrans);
    Free(FState->ComboTrans);
    Free(FState->GridCheck);
    Free(FState->EditBtn);
    Free(FState->UnitEditBtn);
    Free(FState->GridButton);
    Free(FState->MoveButton);
    Free(FState->ControlEdit);
    Free(FState->ControlCombo);
}

}  // namespace skelda::grid
