/*
 * Keeps screen-wide state: the forms and their activation order, the active form, the override
 * cursor, the font list and the monitor geometry. A cursor maps either to a Qt stock shape or to a
 * registered picture, turned into a QCursor on first use. Every monitor query goes through
 * CurrentMonitors, which prefers a layout set by SetMonitorLayout, then the environment's monitor
 * service, then Qt's screens, and gives an empty list when none is there. Forms enter by AddForm
 * and leave by RemoveForm; SetActiveForm moves a form to the end of the activation order and sends
 * WM_ACTIVATE and the deactivate and activate events, checking after each step that the forms
 * still exist.
 */
#include "platform/controls/forms/TScreen.h"

#include "platform/controls/core/KeyboardFocus.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/forms/CursorShapes.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/services/MonitorLayout.h"
#include "platform/core/Exception.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/FontFamilies.h"
#include "platform/core/RectOps.h"
#include "platform/graphics/QtConversions.h"
#include "platform/system/Environment.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <map>

namespace plat {

namespace {

// Kept as pictures: a QCursor needs a running application, a picture does not, so cursors may
// be entered before the application exists. The cursor is made on first use and kept, since the
// shown cursor is asked for on every mouse move.
struct TCustomCursor {
    QImage Image;
    TPoint HotSpot;
    std::optional<QCursor> Made;
};

std::map<TCursor, TCustomCursor>& CustomCursors()
{
    static std::map<TCursor, TCustomCursor> cursors;
    return cursors;
}

// Several cursors share one shape (crHourGlass and crSQLWait both give the wait cursor); any other
// value, custom ids included, gives nullopt, so CursorShapeOf falls back to the registered
// pictures.
std::optional<Qt::CursorShape> StockShape(TCursor Cursor)
{
    switch (Cursor) {
    case crNone:
        return Qt::BlankCursor;
    case crArrow:
        return Qt::ArrowCursor;
    case crCross:
        return Qt::CrossCursor;
    case crIBeam:
        return Qt::IBeamCursor;
    case crSizeNESW:
        return Qt::SizeBDiagCursor;
    case crSizeNS:
        return Qt::SizeVerCursor;
    case crSizeNWSE:
        return Qt::SizeFDiagCursor;
    case crSizeWE:
        return Qt::SizeHorCursor;
    case crUpArrow:
        return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait:
        return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag:
        return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo:
        return Qt::ForbiddenCursor;
    case crHSplit:
        return Qt::SplitHCursor;
    case crVSplit:
        return Qt::SplitVCursor;
    case crAppStart:
        return Qt::BusyCursor;
    case crHelp:
        return Qt::WhatsThisCursor;
    case crHandPoint:
        return Qt::PointingHandCursor;
    case crSizeAll:
        return Qt::SizeAllCursor;
    default:
        return std::nullopt;
    }
}

}  // namespace

// A stock shape wins over a picture, so a picture registered under a stock id is never used. The
// made cursor stays in the entry and is reused until SetCursorImage replaces the entry.
std::optional<QCursor> CursorShapeOf(TCursor Cursor)
{
    if (const auto shape = StockShape(Cursor))
        return QCursor(*shape);
    auto& custom = CustomCursors();
    const auto it = custom.find(Cursor);
    if (it == custom.end())
        return std::nullopt;
    TCustomCursor& entry = it->second;
    if (!entry.Made)
        entry.Made = QCursor(QPixmap::fromImage(entry.Image), entry.HotSpot.X, entry.HotSpot.Y);
    return entry.Made;
}

TScreen& TheScreen()
{
    // Never destroyed: forms may still leave it while the program ends.
    static auto* screen = new TScreen;
    return *screen;
}

TScreen::TScreen() : TComponent(nullptr) {}

TScreen::~TScreen() = default;

// Built and sorted on the first call, then cached: later calls return the same list.
const TStringList& TScreen::Fonts() const
{
    if (!FFonts) {
        auto fonts = std::make_unique<TStringList>();
        for (const std::string& family : AvailableFontFamilies())
            fonts->Add(family);
        fonts->SetSorted(true);
        FFonts = std::move(fonts);
    }
    return *FFonts;
}

TCustomForm* TScreen::Forms(int Index) const
{
    if (Index < 0 || Index >= FormCount())
        throw EListError("Form index out of bounds (%d)", {Index});
    return FForms[Index];
}

TWinControl* TScreen::ActiveControl() const
{
    // The keyboard focus counts only when it lies in the active form; focus elsewhere, or no
    // active form, gives nullptr.
    TWinControl* focused = GetKeyboardFocus();
    return FActiveForm && FActiveForm->ContainsControl(focused) ? focused : nullptr;
}

void TScreen::SetCursor(TCursor Value)
{
    if (FCursor == Value)
        return;
    // The first cursor with a shape after crDefault pushes an override, later ones change it in
    // place, and a value with no shape pops it: crDefault to crHourGlass pushes the wait cursor,
    // crHourGlass to crArrow changes it to the arrow.
    const bool overriding = FCursor != crDefault;
    FCursor = Value;
    // Without a Qt application only the value is recorded.
    if (!QGuiApplication::instance())
        return;
    const std::optional<QCursor> shape = CursorShapeOf(Value);
    if (shape && overriding)
        QGuiApplication::changeOverrideCursor(*shape);
    else if (shape)
        QGuiApplication::setOverrideCursor(*shape);
    else if (overriding)
        QGuiApplication::restoreOverrideCursor();
}

void TScreen::SetCursorImage(TCursor Id, const QImage& Image, TPoint HotSpot)
{
    // Made is reset, so the next CursorShapeOf builds the cursor from the new picture.
    CustomCursors()[Id] = {Image, HotSpot, std::nullopt};
}

bool TScreen::GetCursorImage(TCursor Id, QImage& Image, TPoint& HotSpot) const
{
    const auto& custom = CustomCursors();
    const auto it = custom.find(Id);
    if (it == custom.end())
        return false;
    Image = it->second.Image;
    HotSpot = it->second.HotSpot;
    return true;
}

std::vector<TMonitor> TScreen::CurrentMonitors() const
{
    // A layout set by SetMonitorLayout hides the live sources until it is set empty.
    if (!FMonitorLayout.empty())
        return FMonitorLayout;
    std::vector<TMonitor> monitors;
    if (const IMonitorLayout* layout = Env().Monitors) {
        for (const TMonitorArea& area : layout->Monitors())
            monitors.push_back({static_cast<int>(monitors.size()), area.BoundsRect, area.WorkareaRect, area.Primary});
        return monitors;
    }
    if (!QGuiApplication::instance())
        return monitors;
    const auto screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen* screen = screens[i];
        monitors.push_back({i, FromQRect(screen->geometry()), FromQRect(screen->availableGeometry()),
                            screen == QGuiApplication::primaryScreen()});
    }
    return monitors;
}

std::optional<TMonitor> TScreen::PrimaryMonitor() const
{
    // The monitor flagged Primary, else the first one, else nullopt; Width and Height then give 0
    // and WorkAreaRect an empty rect.
    const std::vector<TMonitor> monitors = CurrentMonitors();
    for (const TMonitor& monitor : monitors)
        if (monitor.Primary)
            return monitor;
    if (monitors.empty())
        return std::nullopt;
    return monitors.front();
}

int TScreen::Width() const
{
    const auto primary = PrimaryMonitor();
    return primary ? primary->BoundsRect.Width() : 0;
}

int TScreen::Height() const
{
    const auto primary = PrimaryMonitor();
    return primary ? primary->BoundsRect.Height() : 0;
}

TRect TScreen::DesktopRect() const
{
    TRect desktop;
    // Union of all bounds; an empty rect so far is replaced rather than unioned. Monitors
    // (0,0,1920,1080) and (1920,0,3200,1024) give (0,0,3200,1080).
    for (const TMonitor& monitor : CurrentMonitors())
        desktop = desktop.IsEmpty() ? monitor.BoundsRect : UnionedRect(desktop, monitor.BoundsRect);
    return desktop;
}

TRect TScreen::WorkAreaRect() const
{
    const auto primary = PrimaryMonitor();
    return primary ? primary->WorkareaRect : TRect{};
}

int TScreen::MonitorCount() const
{
    return static_cast<int>(CurrentMonitors().size());
}

TMonitor TScreen::Monitors(int Index) const
{
    // Each call reads the layout afresh, and the index is checked against that copy.
    const std::vector<TMonitor> monitors = CurrentMonitors();
    if (Index < 0 || Index >= static_cast<int>(monitors.size()))
        throw EListError("Monitor index out of bounds (%d)", {Index});
    return monitors[static_cast<std::size_t>(Index)];
}

std::optional<TMonitor> TScreen::MonitorNearest(TPoint P) const
{
    // Squared distance from P to the nearest point of the bounds; 0 inside. Worked in doubles,
    // since a point from a stored layout can lie anywhere in the int range and the square of
    // such a gap passes 64 bits.
    const auto distance = [P](const TRect& r) {
        const auto gap = [](double From, double Low, double High) {
            // Right and Bottom are exclusive, so a point on them is 1 away: with Left 0 and Right
            // 100, X 100 gives 1, X -5 gives 5, X 50 gives 0.
            return From < Low ? Low - From : (From >= High ? From - High + 1 : 0.0);
        };
        const double dx = gap(P.X, r.Left, r.Right);
        const double dy = gap(P.Y, r.Top, r.Bottom);
        return dx * dx + dy * dy;
    };
    std::optional<TMonitor> nearest;
    double best = 0;
    for (const TMonitor& monitor : CurrentMonitors()) {
        const double d = distance(monitor.BoundsRect);
        // The strict comparison keeps the earliest of equally near monitors.
        if (!nearest || d < best) {
            nearest = monitor;
            best = d;
        }
    }
    return nearest;
}

std::optional<TMonitor> TScreen::MonitorFromPoint(TPoint P, TMonitorDefaultTo Default) const
{
    // Where monitors overlap, the first in the list holding P wins; otherwise mdNull gives
    // nothing, mdPrimary the primary monitor and any other value the nearest.
    for (const TMonitor& monitor : CurrentMonitors())
        if (monitor.BoundsRect.Contains(P))
            return monitor;
    switch (Default) {
    case mdNull:
        return std::nullopt;
    case mdPrimary:
        return PrimaryMonitor();
    default:
        return MonitorNearest(P);
    }
}

void TScreen::SetMonitorLayout(std::vector<TMonitor> Monitors)
{
    // Numbers are set by position, so those the caller gave are dropped.
    for (std::size_t i = 0; i < Monitors.size(); ++i)
        Monitors[i].MonitorNum = static_cast<int>(i);
    FMonitorLayout = std::move(Monitors);
}

void TScreen::AddForm(TCustomForm* Form)
{
    FForms.push_back(Form);
}

void TScreen::RemoveForm(TCustomForm* Form)
{
    // Both lists drop the form; an active form is cleared and OnActiveFormChange fires, but no
    // WM_ACTIVATE or deactivate event is sent.
    std::erase(FForms, Form);
    std::erase(FActivationOrder, Form);
    if (FActiveForm == Form) {
        FActiveForm = nullptr;
        if (OnActiveFormChange)
            OnActiveFormChange(this);
    }
}

void TScreen::SetActiveForm(TCustomForm* Form)
{
    if (FActiveForm == Form)
        return;
    TCustomForm* old = FActiveForm;
    FActiveForm = Form;
    // Moving the form to the end keeps the most recent last, as LastActiveForm reads from the
    // back; setting nullptr leaves the order as it is.
    if (Form) {
        std::erase(FActivationOrder, Form);
        FActivationOrder.push_back(Form);
    }
    // Each form hears WM_ACTIVATE (the other form's window in LParam) before its event, as the
    // window system told a window before the library turned the message into the event. Either
    // may go meanwhile: a drop-down's form that closes as it loses the activation may have its
    // owner free it with the control it belongs to.
    const TControlRef<TCustomForm> oldAlive(old);
    if (old && !old->IsDestroying()) {
        old->Perform(WM_ACTIVATE, WA_INACTIVE, Form ? static_cast<LPARAM>(WindowHandleOf(*Form)) : 0);
        if (oldAlive)
            old->DoDeactivate();
    }
    // Old's deactivation handlers may have made another form active meanwhile; the activation of
    // Form is then skipped, though OnActiveFormChange still fires.
    if (Form && FActiveForm == Form && !Form->IsDestroying()) {
        const TControlRef<TCustomForm> formAlive(Form);
        Form->Perform(WM_ACTIVATE, WA_ACTIVE,
                      oldAlive && !old->IsDestroying() ? static_cast<LPARAM>(WindowHandleOf(*old)) : 0);
        if (formAlive && FActiveForm == Form)
            Form->DoActivate();
    }
    if (OnActiveFormChange)
        OnActiveFormChange(this);
}

void TScreen::ActiveControlChanged()
{
    if (OnActiveControlChange)
        OnActiveControlChange(this);
}

TCustomForm* TScreen::LastActiveForm(const TCustomForm* Except) const
{
    // The most recently activated form that is showing and is not Except; nullptr when there is
    // none.
    for (auto it = FActivationOrder.rbegin(); it != FActivationOrder.rend(); ++it)
        if (*it != Except && (*it)->Showing())
            return *it;
    return nullptr;
}

}  // namespace plat
