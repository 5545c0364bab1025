#pragma once

#include "platform/controls/forms/TForm.h"

namespace skelda::grid {

// The borderless form a popup link's control sits in: it stays on top and has no task-bar entry
// of its own.
class TLinkPopupForm : public plat::TForm {
public:
    explicit TLinkPopupForm(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TLinkPopupForm"; }

protected:
    void CreateParams(plat::TCreateParams& Params) const override;
};

}  // namespace skelda::grid
