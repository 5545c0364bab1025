/*
 * Sorts each character typed into a button editor into pass, quiet drop or beep. ButtonEditorChar
 * picks the rule by editor kind: the numeric rule looks only at digits and a leading minus, while
 * the float rule also weighs the locale's separators and the Ctrl key. ButtonEditorTakes reads the
 * separators and the Ctrl state at the moment of typing, sounds the beep for a Beep verdict and
 * answers true only for Pass.
 */
#include "grid/editing/celleditors/CellEditorCharFilter.h"

#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/FormatSettings.h"
#include "platform/system/Beeper.h"
#include "platform/system/Environment.h"

namespace skelda::grid {

namespace {

bool IsDigit(char32_t Key)
{
    return Key >= U'0' && Key <= U'9';
}

// Backspace, Tab, Enter and Escape: the keys the editors act on themselves.
bool IsEditingKey(char32_t Key)
{
    return Key == U'\b' || Key == U'\t' || Key == U'\r' || Key == U'\x1B';
}

bool Holds(const std::string& Text, char Ch)
{
    return Text.find(Ch) != std::string::npos;
}

}  // namespace

TCharVerdict NumericEditorChar(char32_t Key, const TTypingPlace& Place)
{
    if (IsEditingKey(Key) || IsDigit(Key))
        return TCharVerdict::Pass;
    // A minus passes only with the caret at 0 and no minus anywhere in the text. With text "-5",
    // caret 0 and "-" selected, a second minus still beeps here, unlike in the float rule.
    if (Key == U'-' && Place.SelStart == 0 && !Holds(Place.Text, '-'))
        return TCharVerdict::Pass;
    return TCharVerdict::Beep;
}

TCharVerdict FloatEditorChar(char32_t Key, const TTypingPlace& Place, char DecimalSeparator, char ThousandSeparator,
                             bool CtrlHeld)
{
    if (IsEditingKey(Key) || IsDigit(Key))
        return TCharVerdict::Pass;
    if (Key == U'-') {
        // Beyond the free start, a minus also passes when the selection holds one, since typing
        // replaces the selection. With text "-3" and SelText "-", it passes wherever the caret
        // stands.
        const bool AtFreeStart = Place.SelStart == 0 && !Holds(Place.Text, '-');
        return AtFreeStart || Holds(Place.SelText, '-') ? TCharVerdict::Pass : TCharVerdict::Beep;
    }
    if (Key == U',' || Key == U'.') {
        // The thousand separator is tested first, so in a locale whose two separators are the same
        // character that character is always dropped.
        if (Key == static_cast<unsigned char>(ThousandSeparator))
            return TCharVerdict::Drop;
        // With "." as the decimal separator and text "1.5", a second "." is dropped. If ".5" is
        // selected, the new point replaces it and passes.
        if (Key == static_cast<unsigned char>(DecimalSeparator) && Holds(Place.Text, DecimalSeparator) &&
            !Holds(Place.SelText, DecimalSeparator))
            return TCharVerdict::Drop;
        return TCharVerdict::Pass;
    }
    // Letters and other symbols are dropped without a beep. With Ctrl held, anything passes.
    return CtrlHeld ? TCharVerdict::Pass : TCharVerdict::Drop;
}

TCharVerdict ButtonEditorChar(TEditorType Kind, char32_t Key, const TTypingPlace& Place, char DecimalSeparator,
                              char ThousandSeparator, bool CtrlHeld)
{
    switch (Kind) {
    case edNumericEditBtn:
    case edNumericUnitEditBtn:
        return NumericEditorChar(Key, Place);
    case edFloatEditBtn:
    case edFloatUnitEditBtn:
        return FloatEditorChar(Key, Place, DecimalSeparator, ThousandSeparator, CtrlHeld);
    // Every other editor kind gets no filtering here.
    default:
        return TCharVerdict::Pass;
    }
}

bool ButtonEditorTakes(TEditorType Kind, char32_t Key, const TTypingPlace& Place)
{
    const plat::TFormatSettings& Settings = plat::FormatSettings();
    const TCharVerdict Verdict = ButtonEditorChar(Kind, Key, Place, Settings.DecimalSeparator,
                                                  Settings.ThousandSeparator, plat::GetKeyState(plat::VK_CONTROL) < 0);
    if (Verdict == TCharVerdict::Beep)
        plat::Env().Beeper->MessageBeep(0);
    return Verdict == TCharVerdict::Pass;
}

}  // namespace skelda::grid
