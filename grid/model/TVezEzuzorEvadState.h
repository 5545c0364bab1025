#pragma once

// The string grid's own fields, apart from what its helper classes keep: the settings groups,
// lists and child windows it owns, the state of its window, lock and timer, its dimensions and
// its plain settings. Only the grid's own files include this.

#include "grid/cells/TEditorType.h"
#include "grid/editing/wheel/TPanState.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/VezGridTypes.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/forms/TForm.h"
#include "platform/graphics/Colors.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {
template <typename TItem>
class TCollectionOf;
class TCustomForm;
class TScrollBar;
class TImageList;
}  // namespace plat

namespace skelda::grid {

// Besides the classes the grid's header names.
class TArrowWindow;
class TEditControlHook;
class TControlCombo;
class TControlEdit;
class TDropCheckList;
class TDropList;
class TCellEditorRows;
class TCellFormControls;
class TDropDownEditorRows;
class TGridCalculatorDropDown;
class TGridColorDropDown;
class TGridDetailPickerDropDown;
class TGridGridDropDown;
class TGridImageDropDown;
class TGridMemoDropDown;
class TGridTimepickerDropDown;
class TGridTrackbarDropDown;
class TGridButton;
class TGridCheckBox;
class TGridCombo;
class TGridDatePicker;
class TGridDateTimePicker;
class TGridEditBtn;
class TGridFocusWindow;
class TGridHtmlLayoutCache;
class TGridItem;
class TGridSpin;
class TGridTransCombo;
class TGridTransEdit;
class TGridUnitEditBtn;
class TVezGridDropDownEditor;
class THTMLHintWindow;
class THeaderDragButton;

class TBalloonHostAdapter;
class TCalcHostAdapter;
class TCellAdvanceHostAdapter;
class TCellEditorHostAdapter;
class TCellEditorRowsHostAdapter;
class TCellHintHostAdapter;
class TCellObjectsHostAdapter;
class TCellPainterHostAdapter;
class TCellStreamHostAdapter;
class TCharInputHostAdapter;
class TClipboardHostAdapter;
class TDelimitedHostAdapter;
class TDisjunctSelectionHostAdapter;
class TDragDropHostAdapter;
class TDropDownEditorRowsHostAdapter;
class TEditLinkHostAdapter;
class TEditorEngineHostAdapter;
class TFilterHostAdapter;
class TFindHostAdapter;
class TFixedCellEditHostAdapter;
class TFixedGradientHostAdapter;
class TFooterPanelHostAdapter;
class TFormControlsHostAdapter;
class TFrameHostAdapter;
class TGroupingHostAdapter;
class THeaderDragButtonHostAdapter;
class THeaderTextsHostAdapter;
class THiddenLinesHostAdapter;
class TInplaceEditHostAdapter;
class TKeyNavigationHostAdapter;
class TMarkupHostAdapter;
class TMouseMoveHostAdapter;
class TMousePressHostAdapter;
class TMouseReleaseHostAdapter;
class TOfficeHostAdapter;
class TOutlineHostAdapter;
class TPersistenceHostAdapter;
class TPrintCellHostAdapter;
class TPrintHostAdapter;
class TPrintPageHostAdapter;
class TRichEditHostAdapter;
class TScrollControlHostAdapter;
class TScrollingHostAdapter;
class TSearchFooterHostAdapter;
class TSelectionHostAdapter;
class TSizingHostAdapter;
class TSortHostAdapter;
class TStretchHostAdapter;
class TStructureHostAdapter;
class TStylesHostAdapter;
class TTextFormatHostAdapter;
class TValidationHostAdapter;
class TWheelHostAdapter;

class TEditLink;
struct TLoadKeep;
class TRichTextEditing;
class TVezEzuzorEvadCheck;
class ZIzoZudiZiru;

// The edit under way, which the editor engine, the validation, the in-place editor and the editor
// link share through the grid's answers to their hosts; none of them keeps a copy.
struct TEditSession {
    // The kind chosen for the cell being edited.
    TEditorType EditControl = edNormal;
    // An editor of any kind is open.
    bool EditMode = false;
    // Editing is under way and the value has not been validated yet.
    bool Editing = false;
    // A special editor is open (cleared when it commits), and one was shown and not yet committed.
    bool SpecialEditor = false;
    bool EditActive = false;
    // A validation is running: no editor may show and no second validation starts.
    bool Validating = false;
    // The grid is loading text into the in-place editor: no OnEditChange.
    bool NoEditChange = false;
    // Each change of the in-place editor's text goes into the cell at once.
    bool ShowEditProcess = false;
    bool Entered = false;
    // False after a validation refused a value.
    bool LastValidation = true;
    // How many edited values validation has refused: a step across which it grows had its
    // value refused.
    unsigned RefusedValues = 0;
    // The value the last validation settled on, and the old text as a wide string.
    std::string NewCellText;
    std::u16string OldCellTextWide;
    // The combo editor's item to select when the cell's text matches none (-1: none).
    int ComboIdx = -1;
    // The value loaded into the date-and-time picker.
    double OriginalDateTime = 0.0;
    // The special editor control now shown; nullptr for the in-place editor.
    plat::TWinControl* EditCtrl = nullptr;
    // Settings.
    bool AlwaysValidate = false;
    bool EditWithTags = false;
    TEditLink* EditLink = nullptr;
    TVezEzuzorEvadCheck* CellChecker = nullptr;
    // ---- Editor engine (TVezEzuzorEvadEngine.cpp): its settings.
    std::string EditMask;
    int MaxComboLength = 0;
    // The grid's hook in front of an editor link's control, made on first use.
    std::unique_ptr<TEditControlHook> ControlHook;
};

struct TVezEzuzorEvadState {
    explicit TVezEzuzorEvadState(TVezEzuzorEvad& AGrid);
    ~TVezEzuzorEvadState();

    // The grid's answers to its parts, one adapter per host interface (grid/model/hosts/); first,
    // so that they go last, after everything in here that talks through them.
    std::unique_ptr<TCellPainterHostAdapter> CellPainterHost;
    std::unique_ptr<TDisjunctSelectionHostAdapter> DisjunctSelectionHost;
    std::unique_ptr<THeaderTextsHostAdapter> HeaderTextsHost;
    std::unique_ptr<TStructureHostAdapter> StructureHost;
    std::unique_ptr<THiddenLinesHostAdapter> HiddenLinesHost;
    std::unique_ptr<TFixedGradientHostAdapter> FixedGradientHost;
    std::unique_ptr<TCellObjectsHostAdapter> CellObjectsHost;
    std::unique_ptr<TSizingHostAdapter> SizingHost;
    std::unique_ptr<TOutlineHostAdapter> OutlineHost;
    std::unique_ptr<TCalcHostAdapter> CalcHost;
    std::unique_ptr<TGroupingHostAdapter> GroupingHost;
    std::unique_ptr<TFooterPanelHostAdapter> FooterPanelHost;
    std::unique_ptr<THeaderDragButtonHostAdapter> HeaderDragButtonHost;
    std::unique_ptr<TScrollingHostAdapter> ScrollingHost;
    std::unique_ptr<TScrollControlHostAdapter> ScrollControlHost;
    std::unique_ptr<TStretchHostAdapter> StretchHost;
    std::unique_ptr<TFrameHostAdapter> FrameHost;
    std::unique_ptr<TStylesHostAdapter> StylesHost;
    std::unique_ptr<TDelimitedHostAdapter> DelimitedHost;
    std::unique_ptr<TFilterHostAdapter> FilterHost;
    std::unique_ptr<TFindHostAdapter> FindHost;
    std::unique_ptr<TSearchFooterHostAdapter> SearchFooterHost;
    std::unique_ptr<TSortHostAdapter> SortHost;
    std::unique_ptr<TTextFormatHostAdapter> TextFormatHost;
    std::unique_ptr<TMousePressHostAdapter> MousePressHost;
    std::unique_ptr<TMouseMoveHostAdapter> MouseMoveHost;
    std::unique_ptr<TMouseReleaseHostAdapter> MouseReleaseHost;
    std::unique_ptr<TFixedCellEditHostAdapter> FixedCellEditHost;
    std::unique_ptr<TSelectionHostAdapter> SelectionHost;
    std::unique_ptr<TKeyNavigationHostAdapter> KeyNavigationHost;
    std::unique_ptr<TCellHintHostAdapter> CellHintHost;
    std::unique_ptr<TBalloonHostAdapter> BalloonHost;
    std::unique_ptr<TCellAdvanceHostAdapter> CellAdvanceHost;
    std::unique_ptr<TCharInputHostAdapter> CharInputHost;
    std::unique_ptr<TWheelHostAdapter> WheelHost;
    std::unique_ptr<TEditorEngineHostAdapter> EditorEngineHost;
    std::unique_ptr<TValidationHostAdapter> ValidationHost;
    std::unique_ptr<TInplaceEditHostAdapter> InplaceEditHost;
    std::unique_ptr<TEditLinkHostAdapter> EditLinkHost;
    std::unique_ptr<TCellEditorHostAdapter> CellEditorHost;
    std::unique_ptr<TCellEditorRowsHostAdapter> CellEditorRowsHost;
    std::unique_ptr<TDropDownEditorRowsHostAdapter> DropDownEditorRowsHost;
    std::unique_ptr<TRichEditHostAdapter> RichEditHost;
    std::unique_ptr<TFormControlsHostAdapter> FormControlsHost;
    std::unique_ptr<TMarkupHostAdapter> MarkupHost;
    std::unique_ptr<TOfficeHostAdapter> OfficeHost;
    std::unique_ptr<TCellStreamHostAdapter> CellStreamHost;
    std::unique_ptr<TClipboardHostAdapter> ClipboardHost;
    std::unique_ptr<TDragDropHostAdapter> DragDropHost;
    std::unique_ptr<TPrintHostAdapter> PrintHost;
    std::unique_ptr<TPrintCellHostAdapter> PrintCellHost;
    std::unique_ptr<TPrintPageHostAdapter> PrintPageHost;
    std::unique_ptr<TPersistenceHostAdapter> PersistenceHost;

    // Settings groups, lists and windows, in the order the constructor makes them.
    TFooterPanel* FooterPanel = nullptr;
    TSearchPanel* SearchPanel = nullptr;
    std::unique_ptr<plat::TFont> SpareFont;
    std::unique_ptr<TFocusHelper> FocusHelper;
    std::unique_ptr<TSearchFooter> SearchFooter;
    std::unique_ptr<TFloatingFooter> FloatingFooter;
    std::unique_ptr<TPrintSettings> PrintSettings;
    std::unique_ptr<THTMLSettings> HTMLSettings;
    std::unique_ptr<TSortSettings> SortSettings;
    std::unique_ptr<TDragDropSettings> DragDropSettings;
    std::unique_ptr<TDragScrollOptions> DragScrollOptions;
    std::unique_ptr<TControlLook> ControlLook;
    std::unique_ptr<TNavigation> Navigation;
    std::unique_ptr<TColumnSize> ColumnSize;
    std::unique_ptr<TCellNode> CellNode;
    std::unique_ptr<TBands> Bands;
    std::unique_ptr<TSizeWhileTyping> SizeWhileTyping;
    std::unique_ptr<TMouseActions> MouseActions;
    std::unique_ptr<TGrouping> Grouping;
    std::unique_ptr<foundation::THTMLPictureCache> ImageCache;
    std::unique_ptr<TGridHtmlLayoutCache> HtmlLayouts;
    foundation::TPictureContainer* PictureContainer = nullptr;
    plat::TImageList* GridImages = nullptr;
    // The shown cell whose link the mouse is over, and the link's number in it (-1 for none).
    std::optional<TShownCell> HoverCell;
    int HoverLink = -1;
    std::unique_ptr<plat::TStringList> LookupItems;
    std::unique_ptr<TSortIndexList> SortIndexes;
    std::unique_ptr<TIntList> SortXRef;
    std::unique_ptr<TIntList> MergedColumns;
    std::unique_ptr<TBackGround> BackGround;
    THTMLHintWindow* ScrollHintWindow = nullptr;
    bool ScrollHintShown = false;
    // The metro bars of ScrollType ssMetro, horizontal [SB_HORZ] and vertical [SB_VERT].
    TScrollControl* ScrollControls[2] = {};
    std::unique_ptr<TControlList> ControlList;
    std::unique_ptr<TGridProgressAppearance> ProgressAppearance;
    std::unique_ptr<TSyncGrid> SyncGrid;
    std::unique_ptr<TFilter> Filter;
    std::unique_ptr<TBalloonSettings> Balloon;
    std::unique_ptr<TShowModified> ShowModified;
    std::vector<TGridChangeNotifier*> Notifiers;
    std::unique_ptr<TIntList> ColumnOrder;
    std::unique_ptr<foundation::TVezHintInfo> OfficeHint;
    std::unique_ptr<TIntList> IgnoreColumns;
    std::unique_ptr<TFilterDropDown> FilterDropDown;
    TDropList* DropList = nullptr;
    TDropCheckList* DropCheckList = nullptr;
    std::unique_ptr<plat::TStringList> FilterList;
    // Made outside design mode only; freed with the grid.
    TGridFocusWindow* FocusWindow = nullptr;
    TArrowWindow* Arrows[4] = {};
    TGridCombo* GridCombo = nullptr;
    TGridTransEdit* EditTrans = nullptr;
    TGridTransCombo* ComboTrans = nullptr;
    TGridCheckBox* GridCheck = nullptr;
    TGridEditBtn* EditBtn = nullptr;
    TGridUnitEditBtn* UnitEditBtn = nullptr;
    TGridButton* GridButton = nullptr;
    // The special editors made on first use.
    TGridSpin* SpinEdit = nullptr;
    TGridDatePicker* DatePicker = nullptr;
    TGridDateTimePicker* DateAndTimePicker = nullptr;
    std::unique_ptr<TCellEditorRows> CellEditorRows;
    TGridTrackbarDropDown* TrackbarDropDown = nullptr;
    TGridMemoDropDown* MemoDropDown = nullptr;
    TGridCalculatorDropDown* CalculatorDropDown = nullptr;
    TGridTimepickerDropDown* TimePickerDropDown = nullptr;
    TGridDetailPickerDropDown* DetailPickerDropDown = nullptr;
    TGridColorDropDown* ColorPickerDropDown = nullptr;
    TGridImageDropDown* ImagePickerDropDown = nullptr;
    TGridGridDropDown* GridDropDown = nullptr;
    TVezGridDropDownEditor* VezGridDropDown = nullptr;
    std::unique_ptr<TDropDownEditorRows> DropDownEditorRows;
    ZIzoZudiZiru* InplaceRichEdit = nullptr;
    ZIzoZudiZiru* RichEdit = nullptr;
    std::unique_ptr<TRichTextEditing> RichTextEditing;
    bool DatePickersAvailable = false;
    THeaderDragButton* MoveButton = nullptr;
    TControlEdit* ControlEdit = nullptr;
    TControlCombo* ControlCombo = nullptr;
    // The form controls of mini-HTML cells, over the two editors above; none in design mode.
    std::unique_ptr<TCellFormControls> FormControls;
    // The scroll bar shown over a scroll-bar cell, and the one cells of that kind are painted with.
    plat::TScrollBar* ScrollBar = nullptr;
    plat::TScrollBar* PaintScrollBar = nullptr;

    ITVezEzuzorEvadSelect* SelListener = nullptr;
    std::vector<int> OrigColSizes;
    int OrigWidth = 0;
    TVezEzuzorEvad::TOldCell OldCell;
    TEditSession Edit;

    // The owner form's size, observed before and after the form handles it while the grid lives.
    plat::TFormMessageObserverRegistration OwnerFormBefore;
    plat::TFormMessageObserverRegistration OwnerFormAfter;
    bool SizeWithForm = false;

    int UpdateCount = 0;
    bool EditChange = false;
    // The row OnRowChanged told last; none yet at first.
    std::optional<TShownRow> ReportedRow;
    // Lines are being inserted or deleted: the footer row moves with the others, and a count
    // changing on the way cuts no hidden line.
    bool RowsShifting = false;
    // What each load under way replaces, the innermost last (TVezEzuzorEvadLoadKeep.cpp).
    std::vector<std::unique_ptr<TLoadKeep>> LoadKeeps;
    bool EnableBlink = false;
    bool GridBlink = false;
    int TimerTicks = 0;
    int SearchTics = 0;
    std::string SearchInc;
    bool GridLoaded = false;
    bool WindowCreatedBefore = false;
    bool IsWinXP = false;
    bool IsWin7 = false;
    bool IsThemed = false;
    bool AlwaysBarShown[2] = {};
    bool AlwaysBarEnabled[2] = {};

    int MinFixedRows = 0;
    // The fixed rows the library grid gave up while rows were hidden down to them: they stay
    // fixed, and the library grid's count comes back once the grid has rows past them (0: none).
    int ClampedFixedRows = 0;
    int MinFixedCols = 0;
    int MaxRowCount = 0;
    int MaxColCount = 0;
    int FixedFooters = 0;
    // Set while the footer panel has the content painter draw a cell.
    bool FooterLeftToRight = false;
    int FixedRightCols = 0;
    int FixedRowHeight = 22;
    bool FixedRowAlways = false;
    bool FixedColAlways = false;

    bool FitCellsInGrid = true;
    bool FilterNormalCellsOnly = true;
    bool AutoFilterUpdate = true;
    bool UseInternalHintClass = true;
    bool EnhRowColMove = true;
    bool EnableWheel = true;
    bool IntelliZoom = true;
    bool LoadFirstRow = true;
    bool QuoteEmptyCells = true;
    bool ShowNullDates = true;
    bool SaveFixedCells = true;
    bool SaveVirtCells = true;
    bool SaveWithHTML = true;
    TFilterDropDownColumns FilterDropDownColumns = fdNormal;
    std::string XMLEncoding = "ISO-8859-1";
    std::string FilterDropDownClear = "(All)";
    bool FilterDropDownAuto = false;
    TEditorType DefaultEditor = edNormal;
    plat::TScrollStyle ScrollBars = plat::ssBoth;
    bool LookupCaseSensitive = false;
    bool SizeGrowOnly = false;
    bool AlwaysQuotes = false;
    bool SaveFixedRows = false;
    bool SaveFixedCols = false;
    bool SaveHiddenCells = false;
    bool ExcelClipboardFormat = false;
    bool JavaCSV = false;
    bool ClearTextOnly = false;
    bool UseEnabledRows = false;
    bool FilterIncremental = false;
    int MinRowHeight = 0;
    int MaxRowHeight = 0;
    int MinColWidth = 0;
    int MaxColWidth = 0;
    // The real column the rows are grouped by; none while they are not.
    std::optional<TRealCol> GroupColumn;
    TInvalidEntryIcon InvalidEntryIcon = ieWarning;
    std::string InvalidEntryTitle;
    std::string InvalidEntryText;
    plat::TColor HintColor = plat::clInfoBk;
    char Delimiter = '\0';
    std::string CheckTrue = "Y";
    std::string CheckFalse = "N";
    TScrollType ScrollType = ssNormal;
    plat::TColor ScrollColor = plat::clNone;
    int ScrollWidth = 17;
    bool ScrollProportional = false;
    bool ScrollSynch = false;
    TScrollHintType ScrollHints = shNone;
    TScrollBarAlways ScrollBarAlways = saNone;
    bool ScrollLock = false;
    TIntelliPan IntelliPan = ipVertical;
    bool AnchorHint = false;
    bool URLShowInText = false;
    bool AutoSize = false;
    bool AutoThemeAdapt = false;
    bool IntegralHeight = false;
    bool Hovering = false;
    int MaxEditLength = 0;
    bool SpreadSheet = false;
    plat::TCursor RestoreCursor = plat::crDefault;
    bool UseHTMLHints = false;
    bool Modified = false;

    // Frame painting and the design-time panel.
    bool ShowColNrs = false;
    bool SelectionRTFKeep = false;

    // Mouse movement: the sizing hint, and the picture of the cells a drag or a move takes
    // along (owned; made by SelectionToForm).
    bool HintShowSizing = false;
    plat::TCustomForm* MoveForm = nullptr;
    // The left button's press.
    bool FixedAsButtons = false;
    plat::TPopupMenu* FixedDropDownMenu = nullptr;
    // ---- Hints (TVezEzuzorEvadHints.cpp)
    bool HintShowCells = false;
    bool HintShowLargeText = false;
    bool HTMLHint = false;

    // The keys (TVezEzuzorEvadKeys.cpp): the WM_KEYDOWN under way, which the library's handling
    // receives as it came.
    plat::TMessage* KeyMessage = nullptr;

    // The wheel and panning (TVezEzuzorEvadWheel.cpp): the message that carries wheel turns (0
    // without a wheel) and the desktop's lines per notch, both read when the window is made;
    // the turn short of a whole notch, in 120ths; set while the library's hooks run after the
    // grid's own step for a notch; panning and its mark; the first paints counted; the guard of
    // the resize's scroll-bar work.
    // The pan timer, beside the grid timer (111) and the library's move timer (1); the pan mark's
    // square.
    static constexpr std::uintptr_t PanTimerID = 999;
    static constexpr unsigned PanTimerMs = 10;
    static constexpr int PanMarkPx = 32;
    unsigned WheelMsg = 0;
    int WheelScrl = 3;
    int WheelDeltaLeft = 0;
    bool WheelRulesRan = false;
    TPanState Pan;
    TPanMark PanMark = TPanMark::Vertical;
    bool PanMarkShown = false;
    int PaintCount = 0;
    bool DisableSize = false;

    // ---- Editor engine (TVezEzuzorEvadEngine.cpp), made on first use.
    std::unique_ptr<TEditorEngine> Engine;
};

}  // namespace skelda::grid
