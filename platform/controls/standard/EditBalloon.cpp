/*
 * Shows an edit field's balloon through a TBalloonToolTip made at the first show and kept
 * afterwards. Show registers the field as a tracked tool carrying the text, sets the title and
 * icon, and moves the balloon to the anchor in screen pixels before switching tracking on. Hide
 * switches tracking off with a record naming the same tool.
 */
#include "platform/controls/standard/EditBalloon.h"

#include "platform/controls/core/TWinControl.h"
#include "platform/controls/forms/TBalloonToolTip.h"

namespace plat {

TEditBalloon::TEditBalloon(TWinControl& AField) : FField(AField) {}

TEditBalloon::~TEditBalloon() = default;

LRESULT TEditBalloon::Show(const TEditBalloonTip* Tip, TPoint Anchor)
{
    // A rejected record answers 0 before Hide runs, so a balloon already shown stays up.
    if (!Tip || Tip->Size != sizeof(TEditBalloonTip) || !Tip->Text || !*Tip->Text)
        return 0;
    // Switches the field's earlier tool off before the same id is added again.
    Hide();
    if (!FWindow)
        FWindow = std::make_unique<TBalloonToolTip>(nullptr);
    // A copy, so the tool's Text pointer stays valid after the caller's record is gone.
    FText = Tip->Text;
    TToolInfo Tool;
    // TTF_IDISHWND makes Id the field itself; TTF_TRACK places the balloon by TTM_TRACKPOSITION
    // instead of the pointer.
    Tool.Flags = TTF_IDISHWND | TTF_TRACK;
    Tool.Window = &FField;
    Tool.Id = reinterpret_cast<std::uintptr_t>(&FField);
    Tool.Rect = FField.GetClientRect();
    Tool.Text = FText.c_str();
    FWindow->Perform(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Tool));
    FWindow->Perform(TTM_SETTITLEW, static_cast<WPARAM>(Tip->Icon), reinterpret_cast<LPARAM>(Tip->Title));
    FWindow->Perform(TTM_TRACKPOSITION, 0, PointToLParam(FField.ClientToScreen(Anchor)));
    FWindow->Perform(TTM_TRACKACTIVATE, 1, reinterpret_cast<LPARAM>(&Tool));
    return 1;
}

bool TEditBalloon::Handle(TMessage& Message, TPoint Anchor)
{
    switch (Message.Msg) {
    case EM_SHOWBALLOONTIP:
        Message.Result = Show(reinterpret_cast<const TEditBalloonTip*>(Message.LParam), Anchor);
        return true;
    case EM_HIDEBALLOONTIP:
        Hide();
        Message.Result = 1;
        return true;
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_KILLFOCUS:
        Hide();
        // Returns false so that the field still handles the key or the loss of focus.
        return false;
    default:
        return false;
    }
}

void TEditBalloon::Hide()
{
    if (!FWindow)
        return;
    TToolInfo Tool;
    Tool.Window = &FField;
    Tool.Id = reinterpret_cast<std::uintptr_t>(&FField);
    FWindow->Perform(TTM_TRACKACTIVATE, 0, reinterpret_cast<LPARAM>(&Tool));
}

}  // namespace plat
