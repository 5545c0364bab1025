/*
 * Installs the Qt-backed user-interface services into the environment, where Timers(), Messages()
 * and the other accessors find them. It also watches the application object for the loss of
 * activation and makes a plain QWidget host the default window host for controls. The services are
 * built on the first call only; later calls hand the same objects to the environment again. The Qt
 * application object must exist before the call, because the filter is installed on
 * QCoreApplication::instance().
 */
#include "platform/controls/qt/ProductionServices.h"

#include "platform/controls/core/ExceptionBoundary.h"
#include "platform/controls/core/WindowHost.h"
#include "platform/controls/forms/PopupActivation.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/qt/HostWidget.h"
#include "platform/controls/qt/QtDialogService.h"
#include "platform/controls/qt/QtDragDropService.h"
#include "platform/controls/qt/QtHelpViewer.h"
#include "platform/controls/qt/QtMessageQueue.h"
#include "platform/controls/qt/QtPopupMenuService.h"
#include "platform/controls/qt/QtTimerService.h"
#include "platform/controls/services/InputState.h"
#include "platform/graphics/QtThemeServices.h"
#include "platform/graphics/StandInLibraries.h"
#include "platform/system/Environment.h"

#include <QApplicationStateChangeEvent>
#include <QCoreApplication>

namespace plat {

namespace {

// The application's activation as the window system reports it (QEvent::ApplicationStateChange
// reaches the application object before Qt's signal).
class TApplicationStateFilter : public QObject {
protected:
    // Returns false in every case, so the event still reaches the application object and Qt's own
    // signal.
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // Any state other than active counts as deactivation. The cast rests on the event type
        // checked just before it, and the call runs inside the exception boundary with no control.
        if (Watched == QCoreApplication::instance() && Event->type() == QEvent::ApplicationStateChange &&
            static_cast<QApplicationStateChangeEvent*>(Event)->applicationState() != Qt::ApplicationActive)
            Guarded(nullptr, [] { PopupActivation::ApplicationDeactivated(); });
        return false;
    }
};

}  // namespace

void InstallProductionServices()
{
    // Made once and never destroyed: controls may still call them while the program ends.
    static auto* timers = new QtTimerService;
    static auto* messages = new QtMessageQueue;
    static auto* dialogs = new QtDialogService;
    static auto* menus = new QtPopupMenuService;
    static auto* drags = new QtDragDropService;
    static auto* input = new TTrackedInputState;
    static auto* themes = new QtThemeServices;
    static auto* help = new QtHelpViewer;
    static auto* libraries = new TLibraryTable(MakeStandInLibraries());
    static auto* applicationState = new TApplicationStateFilter;
    Environment& env = Env();
    env.Timers = timers;
    env.Messages = messages;
    env.Dialogs = dialogs;
    env.Menus = menus;
    env.Drags = drags;
    env.Input = input;
    env.Themes = themes;
    env.Help = help;
    env.Libraries = libraries;
    // The filter goes on the application object itself, which is where ApplicationStateChange is
    // delivered.
    QCoreApplication::instance()->installEventFilter(applicationState);
    // The default factory wraps the given control in a THostWidget over a plain QWidget.
    SetDefaultWindowHostFactory([](TWinControl& Control) { return new THostWidget<QWidget>(&Control); });
    // Reached only after every service is already in the environment.
    TheApplication();
}

}  // namespace plat
