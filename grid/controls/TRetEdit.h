#pragma once

#include "platform/controls/standard/TEdit.h"

namespace skelda::grid {

// The search footer's text box: a one-line edit that hands Enter to its owner instead of
// typing it. Enter reports OnReturn, Ctrl+Enter OnCtrlReturn; the carriage return and line feed
// characters those keys make reach OnKeyPress and are never inserted. Like a multi-line edit it
// asks for every key, so that a form's default button does not take Enter from it.
class TRetEdit : public plat::TEdit {
public:
    using plat::TEdit::TEdit;

    std::string ClassName() const override { return "TRetEdit"; }

    void Dispatch(plat::TMessage& Message) override;

    plat::TNotifyEvent OnReturn;
    plat::TNotifyEvent OnCtrlReturn;
};

}  // namespace skelda::grid
