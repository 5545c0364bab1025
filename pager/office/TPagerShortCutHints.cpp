/*
 * Shows, narrows and hides a pager's keyboard shortcut hints through IShortCutHintHost. Show puts
 * up a hint beside each choosable tab that has one, clears the typed text and hooks the host's
 * form once, so that its resizes, clicks, moves, minimizing and maximizing call Hide. Typed
 * compares the typed text, upper-cased, with each hint: a whole match hides all hints and reports
 * the page, and a prefix keeps its hint. Hide takes every hint down, frees the listed windows and
 * drops the hook.
 */
#include "pager/office/TPagerShortCutHints.h"

#include "pager/glow/TShortCutHintWindow.h"
#include "platform/controls/core/Messages.h"
#include "platform/core/Utf8.h"
#include "platform/system/Beeper.h"
#include "platform/system/Environment.h"

#include <algorithm>

namespace skelda::pager {

namespace {

constexpr unsigned WM_MOVING = 0x0216;
constexpr plat::WPARAM SC_MINIMIZE = 0xF020;
constexpr plat::WPARAM SC_MAXIMIZE = 0xF030;

// Keyboard choices, like the mouse and the arrows, reach only tabs that can be chosen.
bool TakesShortCut(const IShortCutHintHost& Host, int Index)
{
    return Host.PageTabChoosable(Index) && !Host.PageShortCutHint(Index).empty();
}

}  // namespace

TShortCutHintWindow* TPagerShortCutHints::AddWindow()
{
    // The host's component owns the window, and it is listed here too; RemoveWindow deletes only
    // listed windows and ignores any other.
    auto* window = new TShortCutHintWindow(&FHost.HintWindowOwner());
    FWindows.push_back(window);
    return window;
}

void TPagerShortCutHints::RemoveWindow(TShortCutHintWindow* Window)
{
    const auto it = std::find(FWindows.begin(), FWindows.end(), Window);
    if (it == FWindows.end())
        return;
    FWindows.erase(it);
    delete Window;
}

void TPagerShortCutHints::Show()
{
    for (int i = 0; i < FHost.HintPageCount(); ++i)
        if (TakesShortCut(FHost, i))
            FHost.ShowPageHint(i);
    FShowing = true;
    FTyped.clear();
    // A second Show keeps the existing hook rather than adding another.
    if (FFormHook.Observing())
        return;
    if (plat::TCustomForm* form = FHost.HintForm())
        FFormHook = form->AddMessageObserver(
            [this](plat::TCustomForm&, const plat::TMessage& Message) { FormMessageSeen(Message); });
}

void TPagerShortCutHints::Hide()
{
    for (int i = 0; i < FHost.HintPageCount(); ++i)
        FHost.HidePageHint(i);
    // Pages that left the pager while their hint showed left their window behind.
    while (!FWindows.empty())
        RemoveWindow(FWindows.back());
    FShowing = false;
    FFormHook.Reset();
}

void TPagerShortCutHints::Typed(char32_t Char)
{
    // Accumulates across calls until Show or Hide clears it, so "A" then "B" is tested as "AB".
    FTyped += plat::CodePointToUtf8(Char);
    const std::string typed = plat::Utf8UpperCase(FTyped);
    bool matched = false;
    bool anyShown = false;
    for (int i = 0; i < FHost.HintPageCount(); ++i) {
        if (!TakesShortCut(FHost, i))
            continue;
        const std::string hint = plat::Utf8UpperCase(FHost.PageShortCutHint(i));
        if (hint == typed) {
            Hide();
            FHost.ShortCutChosen(i);
            return;
        }
        // For example, with "A" typed, the hint "AB" stays and counts as a match, while the hint
        // "B" is hidden.
        if (hint.compare(0, typed.size(), typed) == 0)
            matched = true;
        else
            FHost.HidePageHint(i);
        anyShown = anyShown || FHost.PageHintShowing(i);
    }
    // Once typing has hidden every hint, the hints close altogether; the beep still sounds if
    // nothing matched.
    if (!anyShown)
        Hide();
    if (!matched)
        plat::Env().Beeper->MessageBeep(0);
}

void TPagerShortCutHints::FormMessageSeen(const plat::TMessage& Message)
{
    // Once the host is being destroyed, its form's messages are ignored.
    if (FHost.HintHostDestroying())
        return;
    const bool hides = Message.Msg == plat::WM_SIZE || Message.Msg == plat::WM_LBUTTONDOWN ||
                       Message.Msg == WM_MOVING ||
                       (Message.Msg == plat::WM_SYSCOMMAND &&
                        (Message.WParam == SC_MINIMIZE || Message.WParam == SC_MAXIMIZE));
    if (hides)
        Hide();
}

}  // namespace skelda::pager
