#pragma once

#include "platform/controls/forms/TForm.h"

#include <cstdint>
#include <string>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::dropdowns {

class TVezCustomDropDown;
class TVezFooter;
class TVezHeader;

// The drop-down's popup: a borderless top-level form owned by the drop-down's form, without a
// task-bar entry, holding the content control between an optional header and footer bar. It
// closes (cancelled unless CancelOnDeActivate is cleared) as soon as another window that it does
// not own is activated, and remembers when, so that the click on the drop button that caused it
// does not open it again.
class TDropDownForm : public plat::TForm {
public:
    explicit TDropDownForm(plat::TComponent* AOwner);
    ~TDropDownForm() override;

    std::string ClassName() const override { return "TDropDownForm"; }

    // Tick count (ms) when the popup last lost the activation; meaningful once HasDeActivated.
    std::uint32_t GetDeActivateTime() const { return FDeActivate; }
    bool HasDeActivated() const { return FDeActivated; }
    bool GetShadow() const { return FShadow; }
    void SetShadow(bool Value) { FShadow = Value; }
    TVezFooter* GetFooter() const { return FFooter; }
    TVezHeader* GetHeader() const { return FHeader; }
    TVezCustomDropDown* GetVezDropDown() const { return FVezDropDown; }
    void SetVezDropDown(TVezCustomDropDown* Value) { FVezDropDown = Value; }
    bool GetSizeable() const { return FSizeable; }
    void SetSizeable(bool Value) { FSizeable = Value; }
    bool GetCancelOnDeActivate() const { return FCancelOnDeActivate; }
    void SetCancelOnDeActivate(bool Value) { FCancelOnDeActivate = Value; }
    bool GetBlockActivate() const { return FBlockActivate; }
    void SetBlockActivate(bool Value) { FBlockActivate = Value; }

    // (Re)builds the bars from the drop-down's header and footer settings.
    void InitializeAndUpdate();
    // Kinds size the popup to their content here.
    virtual void UpdateSize() {}

    void Dispatch(plat::TMessage& Message) override;

    plat::TNotifyEvent OnSizing;

protected:
    void CreateParams(plat::TCreateParams& Params) const override;
    void AdjustClientRect(plat::TRect& Rect) const override;
    void PaintWindow(plat::TPaintContext& Context) override;

private:
    void DrawBackground(plat::TCanvas& Canvas);
    void WMActivate(plat::TMessage& Message);
    void WMNCHitTest(plat::TMessage& Message);
    void WMSizing(plat::TMessage& Message);
    // Whether the popup's own edges size it: it is sizeable and so is its drop-down's popup.
    bool SizesByMouse() const;
    // Whether the window Handle is this popup or lies inside it or under its ownership.
    bool OwnsWindow(plat::HWND Handle) const;

    std::uint32_t FDeActivate = 0;
    bool FDeActivated = false;
    bool FShadow = true;
    TVezFooter* FFooter = nullptr;
    TVezHeader* FHeader = nullptr;
    TVezCustomDropDown* FVezDropDown = nullptr;
    bool FSizeable = false;
    bool FCancelOnDeActivate = true;
    bool FBlockActivate = false;
};

}  // namespace skelda::dropdowns
