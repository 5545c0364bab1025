#pragma once

#include "grid/editing/formcontrols/TFormControlEvents.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/TControl.h"

namespace skelda::grid {

// What the two editors of a cell's form controls share, whatever control they are made of: they
// claim Tab from the form, and Enter and Tab end them (their exit handling runs, which puts the
// value into the cell) before the grid moves on. Leaving the editor reports its exit too.
template <typename TControlBase>
class TFormControlEditor : public TControlBase {
public:
    explicit TFormControlEditor(plat::TComponent* AOwner) : TControlBase(AOwner) {}

    // Where the editor reports; nullptr reports nothing.
    void SetEvents(TFormControlEvents* Value) { FEvents = Value; }

    void Dispatch(plat::TMessage& Message) override
    {
        TControlBase::Dispatch(Message);
        if (Message.Msg == plat::WM_GETDLGCODE)
            Message.Result |= plat::DLGC_WANTTAB;
    }

protected:
    void DoExit() override
    {
        // The base may refuse an incomplete masked value by raising: nothing is reported then.
        const plat::TControlRef<> Alive(this);
        TControlBase::DoExit();
        if (Alive && FEvents)
            FEvents->EditorExit();
    }
    void KeyPress(char32_t& Key) override
    {
        if (!FEvents || (Key != U'\r' && Key != U'\t')) {
            TControlBase::KeyPress(Key);
            return;
        }
        const bool Tab = Key == U'\t';
        Key = 0;
        const plat::TControlRef<> Alive(this);
        DoExit();
        if (!Alive || !FEvents)
            return;
        if (Tab)
            FEvents->EditorTabKey();
        else
            FEvents->EditorEnterKey();
    }

    TFormControlEvents* Events() const { return FEvents; }

private:
    TFormControlEvents* FEvents = nullptr;
};

}  // namespace skelda::grid
