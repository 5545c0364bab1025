// What every kind of drop-down does when a handler of one of its own events frees it, as an
// owner may when the value picked closes the form: the user's action ends there and nothing of
// the freed control is touched (the sanitizer build sees every such touch). And what a handler
// of a cancelled closing reads: the value of the opening, put back before it runs.

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/calculator/TVezCalculatorDropdown.h"
#include "dropdowns/colorpicker/TVezColorPickerDropDown.h"
#include "dropdowns/detail/TVezDetailDropDown.h"
#include "dropdowns/imagepicker/TVezImagePickerDropDown.h"
#include "dropdowns/memo/TVezMemoDropDown.h"
#include "dropdowns/multicolumn/TVezMultiColumnDropDown.h"
#include "dropdowns/timepicker/TVezTimePickerDropDown.h"
#include "dropdowns/trackbar/TVezTrackBarDropDown.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TButton.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TPicture.h"
#include "platform/system/DateTime.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace plat;
using namespace skelda::dropdowns;

namespace {

// The user's actions a case drives, and the event each fires.
enum TAction {
    // The kind's own choice event (OnSelect, OnTimeChange) from Down in the open popup.
    aChoiceByKeyInOpenList,
    // The same from Down on the closed edit.
    aChoiceByKeyOnClosedEdit,
    // The same from typing the kind's letter in the open list.
    aChoiceByLetterInOpenList,
    // The same from Enter after Down in the open list.
    aChoiceByEnterInOpenList,
    // The same from the wheel turned down over the open list.
    aChoiceByWheelInOpenList,
    // OnChange from Down on the closed edit.
    aChangeByKeyOnClosedEdit,
    aBeforeDropDownOnF4,
    aDropDownOnF4,
    aBeforeDropUpOnEnter,
    aDropUpOnEnter,
    aDropUpOnEscape,
};

struct TKind {
    const char* Name;
    std::function<TVezCustomDropDown*(TForm*)> Make;
    // Sets the kind's own choice event; empty for a kind without one.
    std::function<void(TVezCustomDropDown&, TNotifyEvent)> OnChoice;
    // The value the user picks, as text; empty for a kind the cancel test leaves out.
    std::function<std::string(TVezCustomDropDown&)> Value;
    // The key that moves to another value in the open popup, and the letter that picks one.
    unsigned BrowseKey;
    char Letter;
    std::set<TAction> Actions;
};

template <typename T>
T* Made(TForm* Form)
{
    T* dropDown = CreateDropDown<T>(Form);
    dropDown->SetParent(Form);
    dropDown->SetBounds(20, 20, 160, 24);
    return dropDown;
}

template <typename T>
T& As(TVezCustomDropDown& DropDown)
{
    return dynamic_cast<T&>(DropDown);
}

const std::vector<std::string> kCaptions = {"Alpha", "Bravo", "Charlie", "Delta"};

const std::set<TAction> kOpenAndClose = {aBeforeDropDownOnF4, aDropDownOnF4, aBeforeDropUpOnEnter, aDropUpOnEnter,
                                         aDropUpOnEscape};

std::set<TAction> With(std::initializer_list<TAction> Extra)
{
    std::set<TAction> actions = kOpenAndClose;
    actions.insert(Extra);
    return actions;
}

std::vector<TKind> Kinds()
{
    const auto choices = With({aChoiceByKeyInOpenList, aChoiceByKeyOnClosedEdit, aChoiceByLetterInOpenList,
                               aChangeByKeyOnClosedEdit});
    return {
        {"detail",
         [](TForm* Form) {
             auto* d = Made<TVezDetailDropDown>(Form);
             for (const std::string& caption : kCaptions)
                 d->GetItems().Add().SetCaption(caption);
             d->SetItemIndex(1);
             return d;
         },
         [](TVezCustomDropDown& D, TNotifyEvent E) { As<TVezDetailDropDown>(D).OnSelect = std::move(E); },
         [](TVezCustomDropDown& D) { return std::to_string(As<TVezDetailDropDown>(D).GetItemIndex()) + " " + D.GetText(); },
         VK_DOWN, 'C', With({aChoiceByKeyInOpenList, aChoiceByKeyOnClosedEdit, aChoiceByLetterInOpenList,
                             aChangeByKeyOnClosedEdit, aChoiceByWheelInOpenList})},
        {"image picker",
         [](TForm* Form) {
             auto* d = Made<TVezImagePickerDropDown>(Form);
             for (const std::string& caption : kCaptions) {
                 TImageItem& item = d->GetItems().Add();
                 item.SetCaption(caption);
                 TBitmap bitmap;
                 bitmap.SetSize(16, 16);
                 bitmap.Canvas().FillRect(Rect(0, 0, 16, 16));
                 item.GetImage().Assign(bitmap);
             }
             d->SetItemIndex(1);
             return d;
         },
         [](TVezCustomDropDown& D, TNotifyEvent E) { As<TVezImagePickerDropDown>(D).OnSelect = std::move(E); },
         [](TVezCustomDropDown& D) { return std::to_string(As<TVezImagePickerDropDown>(D).GetItemIndex()); },
         VK_DOWN, 'C', choices},
        {"colour picker",
         [](TForm* Form) {
             auto* d = Made<TVezColorPickerDropDown>(Form);
             d->AddDefaultColors();
             d->SetItemIndex(1);
             return d;
         },
         [](TVezCustomDropDown& D, TNotifyEvent E) { As<TVezColorPickerDropDown>(D).OnSelect = std::move(E); },
         [](TVezCustomDropDown& D) {
             const auto& picker = As<TVezColorPickerDropDown>(D);
             return std::to_string(picker.GetItemIndex()) + " " + std::to_string(picker.GetSelectedColor());
         },
         VK_DOWN, 'W', With({aChoiceByKeyInOpenList, aChoiceByKeyOnClosedEdit, aChoiceByLetterInOpenList})},
        {"multi-column",
         [](TForm* Form) {
             auto* d = Made<multicolumn::TVezMultiColumnDropDown>(Form);
             d->GetColumns().Add().SetHeader("Name");
             for (const std::string& caption : kCaptions)
                 d->GetItems().Add().Text().Add(caption);
             d->SetItemIndex(1);
             return d;
         },
         [](TVezCustomDropDown& D, TNotifyEvent E) {
             As<multicolumn::TVezMultiColumnDropDown>(D).OnSelect = std::move(E);
         },
         [](TVezCustomDropDown& D) {
             return std::to_string(As<multicolumn::TVezMultiColumnDropDown>(D).GetItemIndex()) + " " + D.GetText();
         },
         VK_DOWN, 0, With({aChoiceByEnterInOpenList, aChangeByKeyOnClosedEdit})},
        {"time picker",
         [](TForm* Form) {
             auto* d = Made<TVezTimePickerDropDown>(Form);
             // Up and Down on the edit step the field at the caret.
             d->SetEditorEnabled(true);
             d->SetTime(EncodeTime(10, 20, 30, 0));
             return d;
         },
         [](TVezCustomDropDown& D, TNotifyEvent E) { As<TVezTimePickerDropDown>(D).OnTimeChange = std::move(E); },
         [](TVezCustomDropDown& D) {
             return std::to_string(As<TVezTimePickerDropDown>(D).GetTime()) + " " + D.GetText();
         },
         // Page Up sets the clock an hour on; the hand arrives a moment later.
         VK_PRIOR, 0, With({aChoiceByKeyOnClosedEdit, aChangeByKeyOnClosedEdit})},
        {"calculator", [](TForm* Form) { return Made<TVezCalculatorDropdown>(Form); }, nullptr, nullptr, 0, 0,
         kOpenAndClose},
        {"track bar", [](TForm* Form) { return Made<TVezTrackBarDropDown>(Form); }, nullptr, nullptr, 0, 0,
         kOpenAndClose},
        // Enter in the memo is a new line.
        {"memo", [](TForm* Form) { return Made<TVezMemoDropDown>(Form); }, nullptr, nullptr, 0, 0,
         {aBeforeDropDownOnF4, aDropDownOnF4, aDropUpOnEscape}},
    };
}

class HandlerFreesDropDownTest : public ::testing::Test {
protected:
    HandlerFreesDropDownTest()
    {
        form->SetBounds(100, 100, 500, 400);
        other = new TButton(form);
        other->SetParent(form);
        other->SetBounds(20, 330, 80, 25);
        form->Show();
    }

    void Press(unsigned Key) { ui.Simulator().KeyPress(Key, {}); }
    // Lets the popup's reopening delay and any animation pass.
    void Later() { ui.Clock().Advance(1000); }
    TVezCustomDropDown* Renew(const TKind& Kind)
    {
        Later();
        dropDown = Kind.Make(form);
        dropDown->SetFocus();
        return dropDown;
    }
    // A handler that frees the drop-down as its owner would.
    std::function<void()> Freeing()
    {
        return [this] {
            TVezCustomDropDown* gone = std::exchange(dropDown, nullptr);
            delete gone;
        };
    }

    plat::testing::UiTestEnvironment ui;
    TForm* form = new TForm(Application);
    TButton* other = nullptr;
    TVezCustomDropDown* dropDown = nullptr;
};

TEST_F(HandlerFreesDropDownTest, AHandlerThatFreesItsDropDownEndsTheUsersActionThere)
{
    struct TCase {
        TAction Action;
        const char* Name;
        // Opens the popup first.
        bool Open;
        std::function<void(const TKind&, std::function<void()>)> Hook;
        std::function<void(const TKind&)> Drive;
    };
    const auto choice = [this](const TKind& K, std::function<void()> Free) {
        K.OnChoice(*dropDown, [Free](TObject*) { Free(); });
    };
    const auto change = [this](const TKind&, std::function<void()> Free) {
        dropDown->OnChange = [Free](TObject*) { Free(); };
    };
    const auto dropDownEvent = [this](const TKind&, std::function<void()> Free) {
        dropDown->OnDropDown = [Free](TObject*, bool&) { Free(); };
    };
    const auto beforeDropDown = [this](const TKind&, std::function<void()> Free) {
        dropDown->OnBeforeDropDown = [Free](TObject*) { Free(); };
    };
    const auto beforeDropUp = [this](const TKind&, std::function<void()> Free) {
        dropDown->OnBeforeDropUp = [Free](TObject*) { Free(); };
    };
    const auto dropUp = [this](const TKind&, std::function<void()> Free) {
        dropDown->OnDropUp = [Free](TObject*, bool) { Free(); };
    };
    // The key goes down only: the control it would come up on is gone.
    const auto press = [this](unsigned Key) {
        return [this, Key](const TKind&) { ui.Simulator().KeyDown(Key); };
    };
    const TCase cases[] = {
        {aChoiceByKeyInOpenList, "choice by Down in the open list", true, choice, press(VK_DOWN)},
        {aChoiceByKeyOnClosedEdit, "choice by Down on the closed edit", false, choice, press(VK_DOWN)},
        {aChoiceByLetterInOpenList, "choice by a letter in the open list", true, choice,
         [this](const TKind& K) { ui.Simulator().KeyDown(static_cast<unsigned char>(K.Letter)); }},
        {aChoiceByEnterInOpenList, "choice by Enter after Down in the open list", true, choice,
         [this](const TKind&) {
             Press(VK_DOWN);
             ui.Simulator().KeyDown(VK_RETURN);
         }},
        {aChoiceByWheelInOpenList, "choice by the wheel in the open list", true, choice,
         [this](const TKind&) { ui.Simulator().Wheel(*dropDown->GetDropDownForm(), {20, 20}, -120); }},
        {aChangeByKeyOnClosedEdit, "OnChange by Down on the closed edit", false, change, press(VK_DOWN)},
        {aBeforeDropDownOnF4, "OnBeforeDropDown on F4", false, beforeDropDown, press(VK_F4)},
        {aDropDownOnF4, "OnDropDown on F4", false, dropDownEvent, press(VK_F4)},
        {aBeforeDropUpOnEnter, "OnBeforeDropUp on Enter", true, beforeDropUp, press(VK_RETURN)},
        {aDropUpOnEnter, "OnDropUp on Enter", true, dropUp, press(VK_RETURN)},
        {aDropUpOnEscape, "OnDropUp on Escape", true, dropUp, press(VK_ESCAPE)},
    };
    for (const TKind& kind : Kinds()) {
        for (const TCase& c : cases) {
            if (!kind.Actions.contains(c.Action))
                continue;
            SCOPED_TRACE(std::string(kind.Name) + ": " + c.Name);
            Renew(kind);
            if (c.Open) {
                Press(VK_F4);
                ASSERT_TRUE(dropDown->GetDroppedDown());
            }
            const TControlRef<> alive(dropDown);
            c.Hook(kind, Freeing());
            c.Drive(kind);
            Later();
            EXPECT_FALSE(alive) << "the handler ran and freed the drop-down";
            if (alive) {
                delete dropDown;
                dropDown = nullptr;
            }
        }
    }
}

TEST_F(HandlerFreesDropDownTest, ACancelledClosingPutsTheValueOfTheOpeningBackBeforeItsHandlerRuns)
{
    for (const TKind& kind : Kinds()) {
        if (!kind.Value)
            continue;
        SCOPED_TRACE(kind.Name);
        Renew(kind);
        const std::string opening = kind.Value(*dropDown);
        Press(VK_F4);
        ASSERT_TRUE(dropDown->GetDroppedDown());
        Press(kind.BrowseKey);
        Later();
        ASSERT_NE(kind.Value(*dropDown), opening) << "the popup browsed to another value";
        std::vector<std::string> seen;
        dropDown->OnDropUp = [&](TObject*, bool Cancelled) {
            seen.push_back(std::string(Cancelled ? "cancelled " : "accepted ") + kind.Value(*dropDown));
        };
        Press(VK_ESCAPE);
        EXPECT_EQ(seen, std::vector<std::string>{"cancelled " + opening});
        EXPECT_EQ(kind.Value(*dropDown), opening);
        delete dropDown;
        dropDown = nullptr;
    }
}

}  // namespace
