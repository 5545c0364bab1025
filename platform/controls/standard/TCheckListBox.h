#pragma once

#include "platform/controls/standard/TListBox.h"

namespace plat {

// A list box with a check box in front of each line. The mark belongs to its line (the items
// keep it): it moves with the line when others are inserted, deleted or sorted, and goes with
// Clear. The user toggles a line's mark by a press on its box, which makes the line current
// first, or by the space key on the current line; either runs OnClickCheck. A press on the
// text only chooses the line, as in the list box. Marks set by code run nothing. The boxes
// take the room in front of the lines, so owner drawing gets the line's rectangle without it.
class TCheckListBox : public TListBox {
public:
    using TListBox::TListBox;

    std::string ClassName() const override { return "TCheckListBox"; }

    // False outside the items.
    bool GetChecked(int Index) const;
    // Ignored outside the items.
    void SetChecked(int Index, bool Value);

    void Dispatch(TMessage& Message) override;

    TNotifyEvent OnClickCheck;

protected:
    QAbstractItemDelegate* WrapLineDelegate(QAbstractItemDelegate* Lines) override;
    void KeyPress(char32_t& Key) override;

private:
    // The line whose box is at Pos (client coordinates), -1 where there is none.
    int BoxAt(TPoint Pos) const;
    void ToggleByUser(int Index);
};

}  // namespace plat
