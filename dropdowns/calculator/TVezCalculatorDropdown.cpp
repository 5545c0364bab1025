#include "dropdowns/calculator/TVezCalculatorDropdown.h"

#include "dropdowns/base/DropDownNumberTexts.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TVezButtonAppearance.h"
#include "dropdowns/calculator/TButtonAppearance.h"
#include "dropdowns/calculator/TButtonItems.h"
#include "dropdowns/calculator/TCustomButtonPanel.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Format.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace skelda::dropdowns {

namespace {

constexpr int KeypadHeightPx = 150;
constexpr int PopupWidthPx = 230;
constexpr plat::TColor DefaultGlowColor = 0xD5C244;

bool IsDigit(char32_t Ch)
{
    return Ch >= U'0' && Ch <= U'9';
}

bool IsOperatorChar(char32_t Ch)
{
    switch (Ch) {
    case U'+':
    case U'-':
    case U'*':
    case U'/':
    case U'%':
    case U'=':
    case U'C':
    case U'c':
        return true;
    default:
        return false;
    }
}

// Also digits beyond a double's range: the calculator reads them as 0, but typing on in them
// must not start the number afresh.
bool IsNumberText(const std::string& Text)
{
    if (ParseDisplayNumber(Text))
        return true;
    const TNumberTextKind kind = ClassifyNumberText(Text);
    const bool digits = std::any_of(Text.begin(), Text.end(), [](char Ch) { return Ch >= '0' && Ch <= '9'; });
    return digits && (kind == TNumberTextKind::Integer || kind == TNumberTextKind::Float);
}

}  // namespace

TVezCalculatorDropdown::TVezCalculatorDropdown(plat::TComponent* AOwner)
    : TVezCustomDropDown(AOwner), FCalcButtonAppearance(std::make_unique<TButtonAppearance>()), FCalculator(*this)
{
}

TVezCalculatorDropdown::~TVezCalculatorDropdown() = default;

void TVezCalculatorDropdown::AfterConstruction()
{
    TVezCustomDropDown::AfterConstruction();
    SetDropDownColor(0xFFFFFF);
    SetDropDownWidth(PopupWidthPx);
    GetDropDownHeader().SetVisible(false);
    GetDropDownFooter().SetVisible(false);
    SetEditType(etFloat);
    SetPrecision(2);
    FCalcClosed = true;
    // The zero a new calculator shows is no input of the user's.
    SetIsModified(false);
}

// --- the display the calculator computes in ---

std::string TVezCalculatorDropdown::DisplayText() const
{
    return GetText();
}

void TVezCalculatorDropdown::SetDisplayText(const std::string& Text)
{
    SetText(Text);
    // Digits typed or clicked in the open popup go into the edit at the caret: it stands behind
    // what the calculator wrote, so that they extend it ("1.5" Back leaves "1." and 7 makes 1.7).
    if (PopupOpen())
        CaretBehind(Text);
}

void TVezCalculatorDropdown::ShowNumber(double Value)
{
    SetFloatValue(Value);
}

void TVezCalculatorDropdown::TypeKey(char32_t Ch)
{
    Perform(plat::WM_CHAR, Ch, 0);
}

void TVezCalculatorDropdown::ToggleSign()
{
    const std::string text = GetText();
    const int fromEndOfRaw = plat::Utf8Length(plat::TCustomMaskEdit::GetText()) - GetSelStart();
    // Only a leading minus is the sign: "1e-05" has a minus in its exponent.
    if (text.starts_with('-'))
        SetDisplayText(text.substr(1));
    else if (ParseDisplayNumber(text))
        SetDisplayText("-" + text);
    else
        return;
    // The sign stands in front: the digits behind the caret are the same as before.
    const int prefixLength = plat::Utf8Length(GetPrefix());
    SetSelStart(std::max(plat::Utf8Length(plat::TCustomMaskEdit::GetText()) - fromEndOfRaw, prefixLength));
    SetSelLength(0);
}

double TVezCalculatorDropdown::CurrentValue() const
{
    return GetFloatValue();
}

bool TVezCalculatorDropdown::DisplayFull() const
{
    return GetMaxLength() > 0 && plat::Utf8Length(plat::TCustomMaskEdit::GetText()) >= GetMaxLength();
}

void TVezCalculatorDropdown::MarkModified()
{
    SetIsModified(true);
}

// --- properties ---

void TVezCalculatorDropdown::CalcResult()
{
    HoldingChange([this] { FCalculator.DoResult(); });
}

long double TVezCalculatorDropdown::GetValue()
{
    if (GetText().empty())
        SetText("0");
    return ParseDisplayNumber(GetText()).value_or(0);
}

void TVezCalculatorDropdown::SetValue(long double Value)
{
    SetText(plat::Format("%g", {static_cast<double>(Value)}));
}

void TVezCalculatorDropdown::SetShowThousandSeparator(bool Value)
{
    if (Value == FShowThousandSeparator)
        return;
    FShowThousandSeparator = Value;
    const double number = GetFloatValue();
    SetEditType(Value ? etMoney : etFloat);
    SetFloatValue(number);
}

void TVezCalculatorDropdown::SetCalcButtonAppearance(const TButtonAppearance& Value)
{
    FCalcButtonAppearance->Assign(Value);
}

void TVezCalculatorDropdown::SetComponentStyle(foundation::TZORStyle AStyle)
{
    TVezCustomDropDown::SetComponentStyle(AStyle);
    const TVezButtonAppearance& from = GetButtonAppearance();
    TButtonAppearance& to = *FCalcButtonAppearance;
    to.SetBorderColor(from.GetBorderColor());
    to.SetBorderColorHot(from.GetBorderColorHot());
    to.SetBorderColorDown(from.GetBorderColorDown());
    to.SetColor(from.GetColor());
    to.SetColorTo(from.GetColorTo());
    to.SetColorDown(from.GetColorDown());
    to.SetColorDownTo(from.GetColorDownTo());
    to.SetColorHot(from.GetColorHot());
    to.SetColorHotTo(from.GetColorHotTo());
    to.SetColorDisabled(from.GetColorDisabled());
    to.SetColorDisabledTo(from.GetColorDisabledTo());
    switch (AStyle) {
    case foundation::tsOffice2010Blue:
    case foundation::tsOffice2010Silver:
    case foundation::tsOffice2010Black:
        to.SetGlowColorHot(from.GetColorHot());
        to.SetGlowColorDown(from.GetColorHot());
        break;
    default:
        to.SetGlowColorHot(from.GetColorDownTo());
        to.SetGlowColorDown(DefaultGlowColor);
        break;
    }
}

// --- the popup ---

bool TVezCalculatorDropdown::PopupOpen() const
{
    return FDropDownForm && FDropDownForm->GetVisible();
}

bool TVezCalculatorDropdown::PopupClosed() const
{
    return FCalcClosed || (FDropDownForm && !FDropDownForm->GetVisible());
}

void TVezCalculatorDropdown::CreateDropDownForm()
{
    TVezCustomDropDown::CreateDropDownForm();
    if (!FDropDownForm)
        return;
    if (!FVezButtonPanel) {
        // SetControl puts it into the popup, which takes its size from it.
        FVezButtonPanel = new TCustomButtonPanel(this);
        FVezButtonPanel->SetVezDropDown(this);
        FVezButtonPanel->SetBounds(0, 0, PopupWidthPx - 2 * GetDropDownBorderWidth(), KeypadHeightPx);
        FVezButtonPanel->CreateDefaultButtons();
    }
    SetControl(FVezButtonPanel);
    FVezButtonPanel->OnButtonClick = [this](plat::TObject* Sender, int Index) { ButtonPanelClick(Sender, Index); };
}

void TVezCalculatorDropdown::BeforeDropDown()
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::BeforeDropDown();
    if (!alive || !FDropDownForm)
        return;
    FDropDownForm->SetCancelOnDeActivate(false);
    if (FVezButtonPanel) {
        FVezButtonPanel->SetButtonAppearance(*FCalcButtonAppearance);
        FVezButtonPanel->SetColor(GetDropDownColor());
        FVezButtonPanel->ArrangeButtons();
    }
    FCalculator.StartNewNumber();
    FCalcClosed = false;
}

void TVezCalculatorDropdown::DoShowDropDown()
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::DoShowDropDown();
    if (alive && PopupOpen())
        FDisplayAtDropDown = GetText();
}

void TVezCalculatorDropdown::DoHideDropDown(bool Cancelled)
{
    // Digits typed into the open popup reach the display without the text writer; written
    // through it now, they are what the cancel puts back.
    if (Cancelled && PopupOpen() && GetText() != FDisplayAtDropDown)
        SetText(GetText());
    TVezCustomDropDown::DoHideDropDown(Cancelled);
}

void TVezCalculatorDropdown::ButtonPanelClick(plat::TObject*, int Index)
{
    if (!FVezButtonPanel || Index < 0 || Index >= FVezButtonPanel->Buttons().Count())
        return;
    const int tag = FVezButtonPanel->Buttons().GetItem(Index).GetTag();
    const plat::TControlRef<> alive(this);
    BeforeCalcKey();
    if (alive)
        HoldingChange([&] { FCalculator.PressKey(tag); });
}

TVezCalculatorDropdown::TOperation TVezCalculatorDropdown::OperationOf(char32_t Key)
{
    switch (Key) {
    case U'%':
        return &TKeypadCalculator::DoPercent;
    case U'*':
        return &TKeypadCalculator::DoMultiply;
    case U'+':
        return &TKeypadCalculator::DoAdd;
    case U'-':
        return &TKeypadCalculator::DoSubtract;
    case U'/':
        return &TKeypadCalculator::DoDivide;
    case U'=':
        return &TKeypadCalculator::DoResult;
    default:
        return nullptr;
    }
}

bool TVezCalculatorDropdown::HoldingChange(const std::function<void()>& Work)
{
    const plat::TControlRef<> alive(this);
    ++FChangesHeld;
    Work();
    if (!alive)
        return false;
    --FChangesHeld;
    if (FChangesHeld == 0 && std::exchange(FChangePending, false))
        Change();
    return static_cast<bool>(alive);
}

void TVezCalculatorDropdown::Change()
{
    if (FChangesHeld > 0) {
        FChangePending = true;
        return;
    }
    TVezCustomDropDown::Change();
}

void TVezCalculatorDropdown::DropDownKeyPress(char32_t& Key)
{
    // Backspace in the popup is the Back key, done on its key-down; its character takes nothing.
    if (Key == U'\b')
        return;
    const char32_t key = Key;
    // The edit takes the character as typed, which may change its text.
    if (HoldingChange([&] { TVezCustomDropDown::DropDownKeyPress(Key); }))
        DoPopupChar(key);
}

void TVezCalculatorDropdown::DoPopupChar(char32_t Key)
{
    const plat::TControlRef<> alive(this);
    BeforeCalcKey();
    if (!alive)
        return;
    // The edit took the digit as it takes every typed one.
    if (IsDigit(Key))
        return;
    if (const TOperation operation = OperationOf(Key)) {
        HoldingChange([&] { (FCalculator.*operation)(); });
        return;
    }
    switch (Key) {
    case U'\r':
        if (HoldingChange([this] { FCalculator.DoResult(); }))
            HideDropDown(false);
        break;
    case U'\x1B':
        HideDropDown(true);
        break;
    case U'C':
    case U'c':
        HoldingChange([this] { FCalculator.ClearDisplay(true); });
        break;
    default:
        break;
    }
}

void TVezCalculatorDropdown::DropDownKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    switch (Key) {
    case plat::VK_RETURN:
        DoPopupChar(U'\r');
        return;
    case plat::VK_TAB:
    case plat::VK_F4:
        HideDropDown(false);
        return;
    case plat::VK_BACK:
        HoldingChange([this] { FCalculator.PressKey(ckBack); });
        return;
    default:
        TVezCustomDropDown::DropDownKeyDown(Key, Shift);
        return;
    }
}

// --- keys in the edit ---

void TVezCalculatorDropdown::CaretAfterFirstChar()
{
    SetSelStart(plat::Utf8Length(GetPrefix()) + 1);
    SetSelLength(0);
}

void TVezCalculatorDropdown::CaretBehind(const std::string& Written)
{
    // The display may show more than was written: grouping, and decimals up to the precision.
    const std::string shown = GetText();
    std::size_t at = 0;
    for (std::size_t matched = 0; at < shown.size() && matched < Written.size(); ++at)
        if (shown[at] == Written[matched])
            ++matched;
    SetSelStart(plat::Utf8Length(GetPrefix()) + plat::Utf8Length(shown.substr(0, at)));
    SetSelLength(0);
}

void TVezCalculatorDropdown::ZeroWhenNoNumber()
{
    if (!IsNumberText(GetText()))
        SetText("0");
}

void TVezCalculatorDropdown::KeyPress(char32_t& Key)
{
    if (PopupClosed()) {
        const char32_t key = Key;
        const bool alive = HoldingChange([&] {
            if (const TOperation operation = OperationOf(key))
                (FCalculator.*operation)();
            else if (key == U'\r')
                FCalculator.DoResult();
            else if (key == U'C' || key == U'c')
                FCalculator.ClearDisplay(false);
        });
        if (!alive) {
            Key = 0;
            return;
        }
    }
    const char32_t decimal = static_cast<unsigned char>(DecimalSeparatorChar());
    if (!IsDigit(Key) && Key != decimal && Key != U'\b' && Key != U'-') {
        Key = 0;
        return;
    }
    const std::string text = GetText();
    const bool noNumber = !IsNumberText(text);
    if (IsDigit(Key) && NewNumberDue()) {
        StartNumber(Key);
        Key = 0;
        return;
    }
    if (Key == U'\b' && (plat::Utf8Length(text) == 1 || noNumber)) {
        const plat::TControlRef<> alive(this);
        SetText("0");
        Key = 0;
        if (alive)
            CaretAfterFirstChar();
        return;
    }
    if (Key == decimal && text.find(DecimalSeparatorChar()) != std::string::npos)
        Key = 0;
    if (Key != 0)
        TVezCustomDropDown::KeyPress(Key);
}

bool TVezCalculatorDropdown::NewNumberDue() const
{
    return FCalculator.GetNewNumber() || !IsNumberText(GetText()) || ZeroBeforeDecimals();
}

void TVezCalculatorDropdown::StartNumber(char32_t Digit)
{
    // The edit's OnChange may free this drop-down.
    const plat::TControlRef<> alive(this);
    SetText(plat::CodePointToUtf8(Digit));
    if (!alive)
        return;
    CaretAfterFirstChar();
    FCalculator.SetNewNumber(false);
    SetIsModified(true);
}

bool TVezCalculatorDropdown::ZeroBeforeDecimals() const
{
    const std::string text = GetText();
    if (ParseDisplayNumber(text).value_or(1) != 0)
        return false;
    // Decimals being typed into "0.00" are overtyped in place, not started afresh.
    const std::size_t separator = text.find(DecimalSeparatorChar());
    const int caret = GetSelStart() - plat::Utf8Length(GetPrefix());
    const bool inDecimals = separator != std::string::npos && caret > static_cast<int>(separator);
    return !inDecimals || GetSelLength() >= plat::Utf8Length(text);
}

bool TVezCalculatorDropdown::CalculatorChar(char32_t Ch)
{
    char32_t key = Ch;
    KeyPress(key);
    // Enter goes on to the edit's own Enter handling; the operators are the calculator's alone.
    return Ch != U'\r';
}

void TVezCalculatorDropdown::KeepCaretBehindSign()
{
    const int prefixLength = plat::Utf8Length(GetPrefix());
    if (GetText().starts_with('-') && GetSelLength() == 0 && GetSelStart() <= prefixLength)
        SetSelStart(prefixLength + 1);
}

bool TVezCalculatorDropdown::DecimalSeparatorTyped()
{
    const std::string text = GetText();
    if (FCalculator.GetNewNumber() || !IsNumberText(text)) {
        // A new number starting with its decimals: "0" and the caret behind the separator
        // (none with Precision 0, which takes no decimals). The edit's OnChange may free this
        // drop-down.
        const plat::TControlRef<> alive(this);
        SetText(GetPrecision() == 0 ? std::string("0") : std::string("0") + DecimalSeparatorChar());
        if (!alive)
            return true;
        FCalculator.SetNewNumber(false);
        SelectAfterDecimal();
        SetIsModified(true);
        return true;
    }
    const int caretInValue = GetSelStart() - plat::Utf8Length(GetPrefix());
    const std::size_t separator = text.find(DecimalSeparatorChar());
    if (separator == std::string::npos) {
        // Nowhere a separator makes no number, as inside an exponent ("7E37").
        const std::size_t at = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(caretInValue, 0)), 0, text.size());
        const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(GetSelLength()), text.size() - at);
        std::string typed = text;
        typed.replace(at, length, 1, DecimalSeparatorChar());
        return !IsNumberText(typed);
    }
    // Decimals being typed keep their place: a second separator is no key.
    return GetSelLength() == 0 && caretInValue > static_cast<int>(separator);
}

void TVezCalculatorDropdown::Dispatch(plat::TMessage& Message)
{
    const plat::TControlRef<> alive(this);
    const bool typing = GetEditorEnabled() && !GetReadOnly();
    if (Message.Msg == plat::WM_CHAR && typing) {
        const auto ch = static_cast<char32_t>(Message.WParam);
        // The edit's filter would drop the operators before they reach KeyPress.
        if ((IsOperatorChar(ch) || ch == U'\r') && CalculatorChar(ch)) {
            Message.Result = 0;
            return;
        }
        if (!alive)
            return;
        const bool decimal = ch == static_cast<unsigned char>(DecimalSeparatorChar());
        if (IsDigit(ch) || decimal)
            KeepCaretBehindSign();
        // Before the edit's filter, which would refuse a digit behind a display whose decimals
        // are full: a new number replaces the display whatever it shows.
        if (IsDigit(ch) && NewNumberDue()) {
            StartNumber(ch);
            Message.Result = 0;
            return;
        }
        if (decimal && DecimalSeparatorTyped()) {
            Message.Result = 0;
            return;
        }
    }
    // A deletion that leaves no number leaves "0". The edit deletes a character typed by
    // Backspace at once, but the Delete key only after its key-down is dispatched.
    const bool deletion = (Message.Msg == plat::WM_KEYUP && Message.WParam == plat::VK_DELETE) ||
                          (Message.Msg == plat::WM_CHAR && Message.WParam == U'\b');
    TVezCustomDropDown::Dispatch(Message);
    if (alive && typing && deletion)
        ZeroWhenNoNumber();
}

}  // namespace skelda::dropdowns
