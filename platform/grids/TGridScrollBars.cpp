/*
 * Keeps a control's two scroll bars as window-style scroll information and mirrors it onto Qt
 * scroll bars while the control has a window. User actions on a Qt bar go through
 * Widgets::Request. Request sends them to the control as WM_HSCROLL or WM_VSCROLL, and after the
 * control's answer it shows the bar again from the stored state. The setters, including those
 * reached through the flat scroll bar interface, change the state and call Changed or LookChanged.
 * Those calls reach the widgets only between Attach and Detach. The state survives Detach, so the
 * next Attach shows it as it stands.
 */
#include "platform/grids/TGridScrollBars.h"

#include "platform/controls/core/ExceptionBoundary.h"
#include "platform/controls/core/ScrollBarCodes.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/graphics/QtConversions.h"
#include "platform/controls/core/FireAlive.h"
#include "platform/grids/TFlatScrollBarStyle.h"
#include "platform/system/SystemMetrics.h"

#include <QPalette>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace plat {

namespace {

// Qt slider actions become window request codes; SliderMove and any unlisted action become
// SB_THUMBPOSITION.
unsigned RequestOf(int Action)
{
    switch (Action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    default: return SB_THUMBPOSITION;
    }
}

}  // namespace

// The Qt side. Qt's bar would move its slider by itself; it is told not to track, its signals
// are turned into requests, and after each request it shows the position the control set.
class TGridScrollBars::Widgets {
public:
    Widgets(TGridScrollBars& AOwner, QWidget* AWindow) : FOwner(AOwner)
    {
        // The bar code indexes FBars and the owner's arrays directly; the setters fold ABar to
        // ABar == SB_VERT, which agrees because SB_HORZ is 0 and SB_VERT 1.
        for (int bar : {SB_HORZ, SB_VERT}) {
            auto* widget = new QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, AWindow);
            // Without tracking, the value does not follow a drag, so only the control decides
            // where the bar stands.
            widget->setTracking(false);
            widget->setFocusPolicy(Qt::NoFocus);
            widget->setContextMenuPolicy(Qt::NoContextMenu);
            QObject::connect(widget, &QAbstractSlider::actionTriggered, widget, [this, bar, widget](int action) {
                // While the thumb is held, sliderMoved reports the drag as SB_THUMBTRACK; skipping
                // SliderMove here keeps each move from being sent twice.
                if (action == QAbstractSlider::SliderMove && widget->isSliderDown())
                    return;
                Request(bar, RequestOf(action), widget->sliderPosition());
            });
            QObject::connect(widget, &QAbstractSlider::sliderMoved, widget,
                             [this, bar](int position) { Request(bar, SB_THUMBTRACK, position); });
            QObject::connect(widget, &QAbstractSlider::sliderReleased, widget, [this, bar, widget] {
                // SB_ENDSCROLL follows only if the control and these widgets outlived the
                // SB_THUMBPOSITION request.
                if (Request(bar, SB_THUMBPOSITION, widget->sliderPosition()))
                    Request(bar, SB_ENDSCROLL, 0);
            });
            FBars[bar] = widget;
        }
        FCorner = new QWidget(AWindow);
        FCorner->setAutoFillBackground(true);
        QPalette palette = FCorner->palette();
        palette.setColor(QPalette::Window, ToQColor(ColorToRGB(clBtnFace)));
        FCorner->setPalette(palette);
    }

    // Inside a request (whose handler freed the control or made its window anew) a bar is in
    // one of its own events: the widgets then leave the window at once and go when Qt is done
    // with them.
    ~Widgets()
    {
        for (QWidget* widget : {static_cast<QWidget*>(FBars[SB_HORZ]), static_cast<QWidget*>(FBars[SB_VERT]),
                                static_cast<QWidget*>(FCorner)}) {
            if (!widget)
                continue;
            // Cutting every connection first keeps a widget still alive under deleteLater from
            // reaching this freed object with a request.
            QObject::disconnect(widget, nullptr, nullptr, nullptr);
            if (FRequestDepth == 0) {
                delete widget;
                continue;
            }
            widget->hide();
            // Unparenting keeps the window's own destruction from deleting a widget that
            // deleteLater will delete again.
            widget->setParent(nullptr);
            widget->deleteLater();
        }
    }

    void Show(int ABar)
    {
        if (QScrollBar* widget = FBars[ABar]) {
            const TGridScrollInfo& info = FOwner.FInfo[ABar];
            // Blocking signals keeps the range and position set here from raising actions that
            // would be sent back to the control as requests.
            const QSignalBlocker quiet(widget);
            const int page = std::max(info.Page, 0);
            // Window scroll information's Max is the last unit, while Qt's maximum is the highest
            // slider position. For example, Min 0, Max 99 and Page 10 give a Qt range of 0 to 90.
            // A page larger than the range, such as Max 5 and Page 10, would give -4, so the range
            // is raised to 0.
            widget->setRange(info.Min, std::max(info.Min, page > 0 ? info.Max - page + 1 : info.Max));
            widget->setPageStep(page);
            // During a drag the thumb stays under the mouse; the stored position is shown once the
            // thumb is released.
            if (!widget->isSliderDown())
                widget->setSliderPosition(info.Pos);
            widget->setEnabled(FOwner.FEnabled[ABar]);
            widget->setVisible(FOwner.FShown[ABar]);
        }
        if (FCorner)
            FCorner->setVisible(FOwner.FShown[SB_HORZ] && FOwner.FShown[SB_VERT]);
    }

    // The flat look, or the application's while the bars are not flat.
    void Restyle()
    {
        for (int bar : {SB_HORZ, SB_VERT}) {
            QScrollBar* widget = FBars[bar];
            if (!widget)
                continue;
            const int mode = FOwner.GetFlatMode(bar);
            widget->setStyle(mode == FSB_FLAT_MODE     ? static_cast<QStyle*>(TFlatScrollBarStyle::Flat())
                             : mode == FSB_ENCARTA_MODE ? TFlatScrollBarStyle::Encarta()
                                                        : nullptr);
            // The parent's palette is the base, so a bar with no flat colour looks like its
            // window.
            QPalette palette = widget->parentWidget() ? widget->parentWidget()->palette() : QPalette();
            const TColor color = FOwner.GetFlatColor(bar);
            if (color != clNone)
                palette.setColor(QPalette::Window, ToQColor(ColorToRGB(color)));
            widget->setPalette(palette);
            widget->update();
        }
    }

    void Place(const TRect& AClient)
    {
        const int widthPx = FOwner.BarThicknessPx(SB_VERT);
        const int heightPx = FOwner.BarThicknessPx(SB_HORZ);
        if (FBars[SB_VERT])
            FBars[SB_VERT]->setGeometry(AClient.Right, AClient.Top, widthPx, AClient.Height());
        if (FBars[SB_HORZ])
            FBars[SB_HORZ]->setGeometry(AClient.Left, AClient.Bottom, AClient.Width(), heightPx);
        if (FCorner)
            FCorner->setGeometry(AClient.Right, AClient.Bottom, widthPx, heightPx);
    }

private:
    // False when the control or these widgets went away while the control handled it.
    bool Request(int ABar, unsigned ACode, int APosition)
    {
        TWinControl& control = FOwner.FControl;
        // FLife dies with this object, so an expired copy after the message shows that the handler
        // destroyed these widgets and that no member may be touched.
        const std::weak_ptr<int> widgetsAlive = FLife;
        if (ACode == SB_THUMBTRACK)
            FOwner.FInfo[ABar].TrackPos = APosition;
        // A depth above zero tells the destructor that a bar is still inside its own signal.
        ++FRequestDepth;
        const bool controlAlive = FireAlive(control, [&] {
            Guarded(&control, [&] {
                control.Perform(ABar == SB_VERT ? WM_VSCROLL : WM_HSCROLL,
                                MAKEWPARAM(static_cast<int>(ACode), APosition), 0);
            });
        });
        if (widgetsAlive.expired())
            return false;
        --FRequestDepth;
        if (!controlAlive)
            return false;
        // The bar is reset to what the control set, undoing any step the Qt bar took by itself.
        Show(ABar);
        return true;
    }

    TGridScrollBars& FOwner;
    QPointer<QScrollBar> FBars[2];
    QPointer<QWidget> FCorner;
    int FRequestDepth = 0;
    std::shared_ptr<int> FLife = std::make_shared<int>(0);
};

TGridScrollBars::TGridScrollBars(TWinControl& AControl) : FControl(AControl), FWindow(WindowHandleOf(AControl))
{
    // Registers this object as the flat scroll bars of FWindow; the destructor registers nullptr
    // in its place.
    RegisterFlatScrollBars(FWindow, this);
}

TGridScrollBars::~TGridScrollBars()
{
    RegisterFlatScrollBars(FWindow, nullptr);
}

void TGridScrollBars::Attach(QWidget* AWindow)
{
    FWidgets = std::make_unique<Widgets>(*this, AWindow);
    FWidgets->Restyle();
    Place();
    // Pushes the state kept while there was no window onto the new widgets.
    Changed(SB_HORZ);
    Changed(SB_VERT);
}

void TGridScrollBars::Detach()
{
    FWidgets.reset();
}

bool TGridScrollBars::GetShown(int ABar) const
{
    return FShown[ABar == SB_VERT];
}

void TGridScrollBars::SetShown(int ABar, bool AShown)
{
    const int bar = ABar == SB_VERT;
    // An unchanged value does not redraw the bar.
    if (FShown[bar] == AShown)
        return;
    FShown[bar] = AShown;
    Changed(bar);
}

const TGridScrollInfo& TGridScrollBars::GetInfo(int ABar) const
{
    return FInfo[ABar == SB_VERT];
}

void TGridScrollBars::SetInfo(int ABar, const TGridScrollInfo& AInfo)
{
    const int bar = ABar == SB_VERT;
    TGridScrollInfo info = AInfo;
    info.Max = std::max(info.Max, info.Min);
    // For example, Min 10, Max 5 and Pos 20 are stored as Max 10 and Pos 10.
    info.Pos = std::clamp(info.Pos, info.Min, info.Max);
    if (FInfo[bar] == info)
        return;
    FInfo[bar] = info;
    Changed(bar);
}

bool TGridScrollBars::GetForced(int ABar) const
{
    return FForced[ABar == SB_VERT];
}

void TGridScrollBars::SetForced(int ABar, bool AForced)
{
    // A flag for the control to read, so nothing is redrawn.
    FForced[ABar == SB_VERT] = AForced;
}

bool TGridScrollBars::GetEnabled(int ABar) const
{
    return FEnabled[ABar == SB_VERT];
}

void TGridScrollBars::SetEnabled(int ABar, bool AEnabled)
{
    const int bar = ABar == SB_VERT;
    if (FEnabled[bar] == AEnabled)
        return;
    FEnabled[bar] = AEnabled;
    Changed(bar);
}

int TGridScrollBars::BarThicknessPx(int ABar) const
{
    const int bar = ABar == SB_VERT;
    // A flat thickness of 0 means the system's thickness.
    return FFlat && FFlatThicknessPx[bar] > 0 ? FFlatThicknessPx[bar] : ThicknessPx(bar);
}

int TGridScrollBars::GetFlatMode(int ABar) const
{
    return FFlat ? FFlatMode[ABar == SB_VERT] : FSB_REGULAR_MODE;
}

TColor TGridScrollBars::GetFlatColor(int ABar) const
{
    return FFlat ? FFlatColor[ABar == SB_VERT] : clNone;
}

void TGridScrollBars::SetFlat(bool AFlat)
{
    if (FFlat == AFlat)
        return;
    FFlat = AFlat;
    LookChanged();
}

void TGridScrollBars::SetFlatInfo(int ABar, const SCROLLINFO& AInfo)
{
    for (int bar : {SB_HORZ, SB_VERT}) {
        if (ABar != SB_BOTH && ABar != bar)
            continue;
        TGridScrollInfo info = FInfo[bar];
        // Only the fields named in fMask replace the bar's current values. The merged values go
        // through SetInfo, so they are normalised too.
        if (AInfo.fMask & SIF_RANGE) {
            info.Min = AInfo.nMin;
            info.Max = AInfo.nMax;
        }
        if (AInfo.fMask & SIF_PAGE)
            info.Page = static_cast<int>(AInfo.nPage);
        if (AInfo.fMask & SIF_POS)
            info.Pos = AInfo.nPos;
        if (AInfo.fMask & SIF_TRACKPOS)
            info.TrackPos = AInfo.nTrackPos;
        SetInfo(bar, info);
    }
}

void TGridScrollBars::SetFlatProp(unsigned AIndex, std::intptr_t AValue)
{
    const int value = static_cast<int>(AValue);
    switch (AIndex) {
    case WSB_PROP_VSTYLE: FFlatMode[SB_VERT] = value; break;
    case WSB_PROP_HSTYLE: FFlatMode[SB_HORZ] = value; break;
    case WSB_PROP_VBKGCOLOR: FFlatColor[SB_VERT] = static_cast<TColor>(value); break;
    case WSB_PROP_HBKGCOLOR: FFlatColor[SB_HORZ] = static_cast<TColor>(value); break;
    case WSB_PROP_CXVSCROLL: FFlatThicknessPx[SB_VERT] = std::max(value, 0); break;
    case WSB_PROP_CYHSCROLL: FFlatThicknessPx[SB_HORZ] = std::max(value, 0); break;
    // An unknown property changes nothing and triggers no restyle.
    default: return;
    }
    LookChanged();
}

void TGridScrollBars::ShowFlatBar(int ABar, bool AShow)
{
    for (int bar : {SB_HORZ, SB_VERT})
        if (ABar == SB_BOTH || ABar == bar)
            SetShown(bar, AShow);
}

// A new thickness moves the edges of the control's client area: the widgets are placed again.
void TGridScrollBars::LookChanged()
{
    if (!FWidgets)
        return;
    FWidgets->Restyle();
    Place();
    // The control repaints its client area, whose edges may have moved with the bar thickness.
    FControl.Invalidate();
}

int TGridScrollBars::ThicknessPx(int ABar)
{
    return GetSystemMetrics(ABar == SB_VERT ? SM_CXVSCROLL : SM_CYHSCROLL);
}

void TGridScrollBars::Place()
{
    if (!FWidgets)
        return;
    // The client rectangle is shifted by the widget offset, from the control's client coordinates
    // into the window widget's coordinates.
    const TPoint offset = FControl.WidgetClientOffset();
    const TRect client = FControl.GetClientRect();
    FWidgets->Place(
        Rect(client.Left + offset.X, client.Top + offset.Y, client.Right + offset.X, client.Bottom + offset.Y));
}

void TGridScrollBars::Changed(int ABar)
{
    // Without widgets the state is only stored; Attach shows it later.
    if (FWidgets)
        FWidgets->Show(ABar);
}

}  // namespace plat
