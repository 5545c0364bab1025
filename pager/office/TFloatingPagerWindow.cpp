#include "pager/office/TFloatingPagerWindow.h"

#include "pager/office/IFloatingWindowClient.h"

namespace skelda::pager {

void TFloatingPagerWindow::DoClose(plat::TCloseAction& Action)
{
    plat::TForm::DoClose(Action);
    if (Action == plat::caNone)
        return;
    // A page hidden with its window could never be reached again.
    for (int i = 0; i < ControlCount(); ++i) {
        auto* client = dynamic_cast<IFloatingWindowClient*>(Controls(i));
        if (client && client->DockPagesBack())
            return;
    }
}

}  // namespace skelda::pager
