#pragma once

#include "platform/controls/core/Messages.h"
#include "platform/controls/forms/ToolTipMessages.h"

#include <memory>
#include <string>

namespace plat {

class TBalloonToolTip;
class TWinControl;

// An edit field's balloon: EM_SHOWBALLOONTIP shows the record's title, text and icon (TTI_NONE ..
// TTI_ERROR) in a balloon under the field's text, without the pointer; EM_HIDEBALLOONTIP, a key
// or the field losing the focus hides it. Answers 1 when the record was taken; a record of
// another size, or without a text, shows nothing and answers 0. The numbers are the platform's
// own.
enum : unsigned { EM_SHOWBALLOONTIP = 0x1503, EM_HIDEBALLOONTIP = 0x1504 };

struct TEditBalloonTip {
    unsigned Size = sizeof(TEditBalloonTip);
    const char* Title = nullptr;
    const char* Text = nullptr;
    int Icon = TTI_NONE;
};

// The balloon window of one field, made at its first show and freed with the field.
class TEditBalloon {
public:
    explicit TEditBalloon(TWinControl& AField);
    ~TEditBalloon();
    TEditBalloon(const TEditBalloon&) = delete;
    TEditBalloon& operator=(const TEditBalloon&) = delete;

    // EM_SHOWBALLOONTIP, with the balloon's top-left at Anchor (the field's client pixels).
    LRESULT Show(const TEditBalloonTip* Tip, TPoint Anchor);
    void Hide();
    // The field's messages pass here first: true when the message was the balloon's own and is
    // answered (EM_SHOWBALLOONTIP at Anchor, EM_HIDEBALLOONTIP with 1); a key or the loss of the
    // focus hides the balloon and goes on to the field.
    bool Handle(TMessage& Message, TPoint Anchor);
    // The balloon window once shown, else nullptr.
    TBalloonToolTip* Window() const { return FWindow.get(); }

private:
    TWinControl& FField;
    std::unique_ptr<TBalloonToolTip> FWindow;
    // Outlives the tool record the window keeps a pointer to.
    std::string FText;
};

}  // namespace plat
