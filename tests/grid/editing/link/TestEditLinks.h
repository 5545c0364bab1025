#pragma once

// Editor links as an owner writes them: one over an edit, one over a combo box. Each creates its
// control once, keeps it between edits, and writes every call the grid makes into a log.

#include "grid/editing/link/TEditLink.h"
#include "platform/controls/standard/TComboBox.h"
#include "platform/controls/standard/TEdit.h"

#include <functional>
#include <string>
#include <vector>

namespace skelda::grid::testing {

template <typename TControlClass>
class TLoggingLink : public TEditLink {
public:
    TLoggingLink(plat::TComponent* AOwner, std::vector<std::string>& ALog) : TEditLink(AOwner), Log(ALog) {}

    plat::TWinControl* GetEditControl() override { return Control; }
    void CreateEditor(plat::TWinControl* AParent) override
    {
        Log.push_back("CreateEditor");
        if (!Control) {
            Control = new TControlClass(this);
            Control->OnKeyDown = [this](plat::TObject* Sender, unsigned& Key, plat::TShiftState Shift) {
                EditKeyDown(Sender, Key, Shift);
            };
        }
        Control->SetParent(AParent);
    }
    void DestroyEditor() override
    {
        Log.push_back("DestroyEditor");
        delete Control;
        Control = nullptr;
    }
    void SetRect(plat::TRect R) override
    {
        Log.push_back("SetRect " + std::to_string(R.Left) + "," + std::to_string(R.Top) + "," +
                      std::to_string(R.Right) + "," + std::to_string(R.Bottom));
        TEditLink::SetRect(R);
    }
    void SetVisible(bool Value) override
    {
        Log.push_back(std::string("SetVisible ") + (Value ? "1" : "0"));
        TEditLink::SetVisible(Value);
    }
    void SetFocus(bool Value) override
    {
        Log.push_back(std::string("SetFocus ") + (Value ? "1" : "0"));
        TEditLink::SetFocus(Value);
        if (OnFocus)
            OnFocus();
    }
    // The notice the link gets when its grid is freed.
    void GridFreed(plat::TComponent* GridComponent) { Notification(GridComponent, plat::opRemove); }
    // Runs after the focus moved (the grid's OnExit may free the grid there).
    std::function<void()> OnFocus;
    void SetProperties() override { Log.push_back("SetProperties"); }
    void SetCellProps(plat::TColor, plat::TFont*) override { Log.push_back("SetCellProps"); }
    std::string GetEditorValue() override { return Control ? Control->GetText() : std::string(); }
    void SetEditorValue(const std::string& S) override
    {
        Log.push_back("SetEditorValue " + S);
        if (Control)
            Control->SetText(S);
    }

    std::vector<std::string>& Log;
    TControlClass* Control = nullptr;
};

using TEditBoxLink = TLoggingLink<plat::TEdit>;
using TComboBoxLink = TLoggingLink<plat::TComboBox>;

}  // namespace skelda::grid::testing
