/*
 * Routes the edit's clipboard messages through the drop-down's own events. Copy and cut report the
 * selected part of the value, without prefix or suffix, to OnClipboardCopy or OnClipboardCut, and
 * either handler may veto the message. Cut raises FBlockCopy while it dispatches, so a WMCopy
 * arriving meanwhile fires no copy event. Paste builds the whole value the paste would leave and
 * offers it to OnClipboardPaste. It then checks that value against the edit type and writes it
 * with SetText instead of passing the message on.
 */
#include "dropdowns/base/TVezCustomDropDown.h"

#include "dropdowns/base/DropDownNumberTexts.h"
#include "foundation/text/TextCasing.h"
#include "platform/controls/core/Messages.h"
#include "platform/core/Utf8.h"
#include "platform/system/ClipboardText.h"

#include <algorithm>
#include <string>

namespace skelda::dropdowns {

std::string TVezCustomDropDown::SelectedValue() const
{
    // GetSelStart is 0-based and counts the prefix. Subtracting the prefix and adding 1 gives the
    // 1-based start in the prefix-free value: with prefix "$" and caret 3 in "$12345", copying
    // starts at value position 3.
    return plat::Utf8Copy(GetText(), GetSelStart() - PrefixLength() + 1, GetSelLength());
}

void TVezCustomDropDown::WMCopy(plat::TMessage& Message)
{
    bool allow = true;
    if (OnClipboardCopy && !FBlockCopy) {
        OnClipboardCopy(this, SelectedValue(), allow);
    }
    // The flag is lowered on every copy message, so a block raised by a cut covers at most one
    // copy.
    FBlockCopy = false;
    if (allow)
        plat::TCustomMaskEdit::Dispatch(Message);
}

void TVezCustomDropDown::WMCut(plat::TMessage& Message)
{
    // A cut changes the value, so a disabled or read-only editor refuses it before any event
    // fires.
    if (!FEditorEnabled || GetReadOnly())
        return;
    KeepSelectionInValue();
    FBlockCopy = true;
    bool allow = true;
    if (OnClipboardCut) {
        OnClipboardCut(this, SelectedValue(), allow);
    }
    if (allow)
        plat::TCustomMaskEdit::Dispatch(Message);
    // Lowered here as well, for a cut whose dispatch sent no copy message.
    FBlockCopy = false;
}

std::string TVezCustomDropDown::PastedText(const std::string& Clip) const
{
    const std::string value = GetText();
    const int length = plat::Utf8Length(value);
    // Clamping puts a caret inside the prefix at the value's start and one inside the suffix at
    // its end, and the selection is trimmed so it cannot run past the value. Example: value
    // "1234", from 1, selection 2, clip "9" gives "1" + "9" + "4" = "194".
    const int from = std::clamp(GetSelStart() - PrefixLength(), 0, length);
    const int selected = std::min(GetSelLength(), length - from);
    return plat::Utf8Copy(value, 1, from) + Clip + plat::Utf8Copy(value, from + selected + 1, length);
}

void TVezCustomDropDown::WMPaste(plat::TMessage&)
{
    if (GetReadOnly())
        return;
    const std::string clip = FitPastedText(plat::GetClipboardText());
    if (clip.empty())
        return;
    // The selection and text are captured before any write, because SetText replaces them and the
    // caret is placed from these values afterwards.
    KeepSelectionInValue();
    const std::string value = GetText();
    const int clipLength = plat::Utf8Length(clip);
    const int selLength = GetSelLength();
    const int selStart = GetSelStart();
    const std::string pasted = PastedText(clip);
    bool allow = true;
    if (OnClipboardPaste)
        OnClipboardPaste(this, pasted, allow);
    if (!allow)
        return;
    // The limit is checked on the value without prefix or suffix. With a maximum of 5, a value of
    // 4, a selection of 1 and a clip of 2, the result is 2 + 4 - 1 = 5, which is allowed.
    if (GetMaxLength() > 0 && clipLength + plat::Utf8Length(value) - selLength > GetMaxLength())
        return;

    const TNumberTextKind kind = ClassifyNumberText(pasted);
    // Whether the resulting text is a number is judged on the whole text. A '-' anywhere is
    // accepted only when the drop-down is signed.
    const bool signOk = FSigned || pasted.find('-') == std::string::npos;
    bool written = true;
    switch (FEditType) {
    case etString:
    case etPassword:
        SetText(pasted);
        break;
    case etNumeric:
        written = kind == TNumberTextKind::Integer && signOk;
        if (written) {
            SetText(pasted);
            SetIsModified(true);
        }
        break;
    case etFloat:
    case etMoney:
        written = (kind == TNumberTextKind::Integer || kind == TNumberTextKind::Float) &&
                  (FPrecision != 0 || clip.find(DecimalSeparatorChar()) == std::string::npos) && signOk;
        if (written) {
            SetText(pasted);
            ReformatNumber();
            SetIsModified(true);
        }
        break;
    case etUppercase:
        SetText(plat::Utf8UpperCase(pasted));
        break;
    case etLowerCase:
        SetText(plat::Utf8LowerCase(pasted));
        break;
    case etMixedCase:
        SetText(foundation::MixedCaseText(pasted));
        break;
    case etAlphaNumeric:
    case etValidChars: {
        const std::u32string chars = plat::Utf8ToCodePoints(pasted);
        written = std::all_of(chars.begin(), chars.end(), [this](char32_t Ch) {
            return FEditType == etAlphaNumeric ? IsAsciiLetterOrDigit(Ch)
                                               : plat::Utf8Pos(plat::CodePointToUtf8(Ch), FValidChars) > 0;
        });
        if (written) {
            SetText(pasted);
            SetIsModified(true);
        }
        break;
    }
    // Range and hex values never accept a paste.
    case etRange:
    case etHex:
        written = false;
        break;
    }
    if (!written)
        return;
    // For money values longer than three characters, the old caret is not reused; the whole value
    // is selected instead.
    if (FEditType == etMoney && ValueLength() > 3) {
        SelectAll();
    } else {
        // With no selection, the caret goes after the pasted text: selStart 2 and a 3-character
        // clip give caret 5. With a selection, the caret stays at 2 and the 3 pasted characters
        // are selected.
        SetSelStart(selStart + (selLength > 0 ? 0 : clipLength));
        if (selLength > 0)
            SetSelLength(clipLength);
    }
    // SetText cleared the modified flag. The text types raise it again here; the checked types
    // already did so in their cases.
    if (FEditType == etString || FEditType == etUppercase || FEditType == etMixedCase || FEditType == etLowerCase ||
        FEditType == etPassword)
        SetIsModified(true);
}

}  // namespace skelda::dropdowns
