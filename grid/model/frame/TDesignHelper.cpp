/*
 * Draws and handles the small quick-config panel in the grid's bottom-right corner at design time:
 * a title with a close bitmap, two check boxes (editing and column numbers) and a line for
 * choosing the grid look. Measure derives the panel's place from the font's line height, so
 * painting and hit testing must use the same panel font; TPanelFont sets it temporarily for
 * measuring. DesignHitTest records the hovered item in FLastDesignChoice, which the paint
 * underlines. DesignHelperClick acts on the item under the mouse and then nudges the parent form.
 */
#include "grid/model/frame/TDesignHelper.h"

#include "foundation/drawing/TransparentBitmaps.h"
#include "grid/painting/GridLookNames.h"
#include "platform/controls/services/PopupMenuService.h"
#include "platform/controls/services/UiServices.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace skelda::grid {

using namespace foundation;

namespace {

constexpr plat::TColor PanelTextColor = plat::clNavy;
constexpr int CheckSizePx = 16;
// The check boxes and their captions' room left of the caption.
constexpr int CaptionIndentPx = 18;

const char* const AllowEditCaption = "Allow edit";
const char* const ColumnNumbersCaption = "Column numbers";

// Pairs a menu caption with its look; ChooseLook turns each pair into a popup entry whose command
// is the look's ordinal + 1, so 0 can mean no choice.
struct TLookItem {
    const char* Caption;
    TGridLook Look;
};

// In the menu's order; each entry's command is its look's ordinal + 1.
constexpr std::array<TLookItem, 9> LookMenu{{{"Standard", glStandard},
                                            {"Soft", glSoft},
                                            {"Classic", glClassic},
                                            {"ZOR", glZOR},
                                            {"ListView", glListView},
                                            {"Office 2007", glOffice2007},
                                            {"Windows XP", glXP},
                                            {"Windows Vista", glVista},
                                            {"Windows 7", glWin7}}};

void SetPanelFont(plat::TFont& Font)
{
    Font.SetName("Tahoma");
    Font.SetSize(8);
    Font.SetColor(PanelTextColor);
    Font.SetStyle({plat::fsUnderline});
}

// The panel's font on a canvas for the length of a measurement.
class TPanelFont {
public:
    // Saves the canvas font and swaps in the panel's; the destructor puts the saved font back, so
    // measuring leaves the canvas as it found it.
    explicit TPanelFont(plat::TCanvas& Canvas) : FCanvas(Canvas)
    {
        FSaved.Assign(Canvas.Font());
        SetPanelFont(Canvas.Font());
    }
    ~TPanelFont() { FCanvas.Font().Assign(FSaved); }
    TPanelFont(const TPanelFont&) = delete;
    TPanelFont& operator=(const TPanelFont&) = delete;

private:
    plat::TCanvas& FCanvas;
    plat::TFont FSaved;
};

// Strict on both ends: a point on a boundary is outside.
bool Between(int Low, int Value, int High)
{
    return Low < Value && Value < High;
}

}  // namespace

bool TDesignHelper::Shown() const
{
    return FHost.IsDesigning() && FHost.ShowDesignHelper();
}

std::string TDesignHelper::LookLine() const
{
    return "Set look: " + LookToDisplayName(FHost.Look());
}

TDesignHelper::TGeometry TDesignHelper::Measure(plat::TCanvas& Canvas) const
{
    // The line height is a sample's text height with ascender and descender plus 2 px, and the
    // panel is four lines plus 10 px tall. For example, a 13 px text height gives L = 15 and a 70
    // px panel, pinned to the client's bottom-right and PanelWidthPx wide.
    const int LinePx = Canvas.TextHeight("gh") + 2;
    const plat::TRect Client = FHost.ClientRect();
    return {plat::Rect(Client.Right - PanelWidthPx, Client.Bottom - (4 * LinePx + 10), Client.Right, Client.Bottom),
            LinePx};
}

plat::TRect TDesignHelper::PanelRect(plat::TCanvas& Canvas) const
{
    const TPanelFont Font(Canvas);
    return Measure(Canvas).Panel;
}

void TDesignHelper::PaintDesignHelper(plat::TCanvas& Canvas)
{
    if (!Shown())
        return;
    // The panel font is set here and left on the canvas, whereas PanelRect and the hit test
    // restore the previous font.
    SetPanelFont(Canvas.Font());
    const TGeometry G = Measure(Canvas);
    const plat::TRect& P = G.Panel;
    const int L = G.LinePx;
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(plat::clInfoBk);
    Canvas.Pen().SetStyle(plat::psSolid);
    Canvas.Pen().SetMode(plat::pmCopy);
    Canvas.Pen().SetColor(plat::clGray);
    Canvas.Rectangle(P);
    Canvas.TextOut(P.Left + 4, P.Top + 4, "Quick config [v" + FHost.VersionText() + "]");
    DrawResourceBitmapTransparent(Canvas, plat::clInfoBk, plat::Rect(P.Right - 16, P.Top + 2, P.Right, P.Top + 18),
                                  "VEECLOSE");
    // Each check box sits one line below the row before it, 2 px down and 4 px in; its state comes
    // from the options and from ShowColNrs.
    FHost.DrawCheck(plat::Rect(P.Left + 4, P.Top + L + 2, P.Left + 4 + CheckSizePx, P.Top + L + 2 + CheckSizePx),
                    FHost.Options().Contains(plat::goEditing));
    FHost.DrawCheck(
        plat::Rect(P.Left + 4, P.Top + 2 * L + 2, P.Left + 4 + CheckSizePx, P.Top + 2 * L + 2 + CheckSizePx),
        FHost.ShowColNrs());
    // Underlines only the caption of the item the mouse last hovered, as recorded by
    // DesignHitTest; the other captions are drawn without a style.
    const auto Caption = [&](int Item, int X, int Y, const std::string& Text) {
        Canvas.Font().SetStyle(FLastDesignChoice == Item ? plat::TFontStyles{plat::fsUnderline} : plat::TFontStyles{});
        Canvas.Brush().SetColor(plat::clInfoBk);
        Canvas.TextOut(X, Y, Text);
    };
    Caption(AllowEdit, P.Left + 22, P.Top + L + 4, AllowEditCaption);
    Caption(ColumnNumbers, P.Left + 22, P.Top + 2 * L + 4, ColumnNumbersCaption);
    Caption(SetLook, P.Left + 4, P.Top + 3 * L + 4, LookLine());
}

int TDesignHelper::DesignHelperHitTest(int X, int Y)
{
    if (!Shown())
        return None;
    plat::TCanvas& Canvas = FHost.GridCanvas();
    const TPanelFont Font(Canvas);
    const TGeometry G = Measure(Canvas);
    const plat::TRect& P = G.Panel;
    const int L = G.LinePx;
    // This equals P.Left, since the panel is PanelWidthPx wide.
    const int Left = P.Right - PanelWidthPx;
    int Item = None;
    // The tests run in order, and a later match overwrites an earlier one. The close box is the 16
    // px square at the top right. Caption hits span the caption width plus the check box room, and
    // each row spans one line, starting 4 px below its line top.
    if (X > P.Right - 16 && Between(P.Top, Y, P.Top + 16))
        Item = Close;
    if (Between(Left, X, Left + Canvas.TextWidth(AllowEditCaption) + CaptionIndentPx) &&
        Between(P.Top + L + 4, Y, P.Top + 2 * L + 4))
        Item = AllowEdit;
    if (Between(Left, X, Left + Canvas.TextWidth(ColumnNumbersCaption) + CaptionIndentPx) &&
        Between(P.Top + 2 * L + 4, Y, P.Top + 3 * L + 4))
        Item = ColumnNumbers;
    if (Between(Left, X, Left + Canvas.TextWidth(LookLine())) && Between(P.Top + 3 * L + 4, Y, P.Top + 4 * L + 4))
        Item = SetLook;
    return Item;
}

bool TDesignHelper::DesignHitTest(int X, int Y)
{
    const int Item = DesignHelperHitTest(X, Y);
    // Invalidates only when the hovered item changes, so the underline moves. The top is raised to
    // Client.Bottom - 70 when that lies higher, so the area covers at least 70 px.
    if (Item != FLastDesignChoice) {
        // The whole panel, however tall its font makes it.
        const plat::TRect Panel = PanelRect(FHost.GridCanvas());
        const plat::TRect Client = FHost.ClientRect();
        FHost.InvalidateRect(plat::Rect(Panel.Left, std::min(Panel.Top, Client.Bottom - 70), Panel.Right, Panel.Bottom));
    }
    FLastDesignChoice = Item;
    // True only for items from AllowEdit through Close, so None counts as no hit.
    return Item >= AllowEdit && Item <= Close;
}

void TDesignHelper::DesignHelperClick(int X, int Y)
{
    const int Item = DesignHelperHitTest(X, Y);
    switch (Item) {
    case AllowEdit: {
        plat::TGridOptions Options = FHost.Options();
        // Flips goEditing on a copy of the options and writes the whole set back through
        // SetOptions.
        if (Options.Contains(plat::goEditing))
            Options.Exclude(plat::goEditing);
        else
            Options.Include(plat::goEditing);
        FHost.SetOptions(Options);
        break;
    }
    case ColumnNumbers:
        FHost.SetShowColNrs(!FHost.ShowColNrs());
        FHost.Repaint();
        break;
    case SetLook:
        ChooseLook(X, Y);
        break;
    // Closing hides the panel and returns before NudgeParentForm, as the default case does.
    case Close:
        FHost.SetShowDesignHelper(false);
        return;
    default:
        return;
    }
    FHost.NudgeParentForm();
}

void TDesignHelper::ChooseLook(int X, int Y)
{
    std::vector<plat::TPopupMenuEntry> Items;
    for (const TLookItem& Entry : LookMenu) {
        plat::TPopupMenuEntry Item;
        Item.Caption = Entry.Caption;
        // Adding 1 keeps every command above 0, so a popup that returns 0 or less leaves the look
        // unchanged; the chosen command minus 1 is the look.
        Item.Command = Entry.Look + 1;
        // The entry for the current look is shown checked.
        Item.Checked = Entry.Look == FHost.Look();
        Items.push_back(Item);
    }
    const int Command = plat::Menus().Popup(Items, FHost.ClientToScreen({X, Y}));
    if (Command > 0)
        FHost.SetLook(static_cast<TGridLook>(Command - 1));
}

}  // namespace skelda::grid
