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

#include <functional>
#include <utility>

namespace skelda::dropdowns {

namespace {

constexpr int KeypadHeightPx = 150;
constexpr int PopupWidthPx = 230;
constexpr plat::TColor DefaultGlowColor = 0xD5C244;

// The keys that type the calculator's characters: digits, the point, Backspace and the operators,
// on the main keyboard and on the keypad.
bool IsCalculatorKey(unsigned Key)
{
    switch (Key) {
    case plat::VK_BACK:
    case plat::VK_MULTIPLY:
    case plat::VK_ADD:
    case plat::VK_SUBTRACT:
    case plat::VK_DECIMAL:
    case plat::VK_DIVIDE:
    case plat::VK_OEM_PLUS:
    case plat::VK_OEM_COMMA:
    case plat::VK_OEM_MINUS:
    case plat::VK_OEM_PERIOD:
    case plat::VK_OEM_2:
    case 'C':
        return true;
    default:
        return (Key >= '0' && Key <= '9') || (Key >= plat::VK_NUMPAD0 && Key <= plat::VK_NUMPAD9);
    }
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
}

void TVezCalculatorDropdown::ShowNumber(double Value)
{
    SetFloatValue(Value);
}

int TVezCalculatorDropdown::DisplayCaret() const
{
    return GetSelStart() - plat::Utf8Length(GetPrefix());
}

int TVezCalculatorDropdown::DisplaySelLength() const
{
    return GetSelLength();
}

void TVezCalculatorDropdown::ShowEntry(const std::string& Entry, int CaretInEntry)
{
    SetText(Entry);
    std::string shown = GetText();
    // The text writer writes a zero without its sign; an entry keeps the sign it was keyed with.
    if (Entry.starts_with('-') && !shown.starts_with('-') && IsNumberText(shown)) {
        shown.insert(0, 1, '-');
        SetTextUnformatted(GetPrefix() + shown + GetSuffix());
    }
    // The display adds decimals up to the precision and the grouping, none of them keyed.
    const char thousand = ThousandSeparatorChar();
    std::size_t at = 0;
    for (int keyed = 0; at < shown.size() && keyed < CaretInEntry; ++at)
        if (shown[at] != thousand)
            ++keyed;
    SetSelStart(plat::Utf8Length(GetPrefix()) + plat::Utf8Length(shown.substr(0, at)));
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
    FChainAtDropDown = FCalculator.GetChain();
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
    if (Cancelled && PopupOpen()) {
        // The display of the opening, written as the value a cancel puts back, so that the base
        // puts back the edit's text exactly as it stood; and the chain of the opening with it.
        FCalculator.SetChain(FChainAtDropDown);
        const plat::TControlRef<> alive(this);
        SetText(FDisplayAtDropDown);
        if (!alive)
            return;
    }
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

int TVezCalculatorDropdown::EntryKeyOf(char32_t Ch)
{
    if (Ch >= U'0' && Ch <= U'9')
        return ckDigit0 + static_cast<int>(Ch - U'0');
    if (Ch == static_cast<unsigned char>(DecimalSeparatorChar()))
        return ckPoint;
    if (Ch == U'\b')
        return ckBack;
    return -1;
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
    DoPopupChar(Key);
}

void TVezCalculatorDropdown::DoPopupChar(char32_t Key)
{
    const plat::TControlRef<> alive(this);
    BeforeCalcKey();
    if (!alive)
        return;
    if (EntryKeyOf(Key) >= 0) {
        TypeEntryKey(Key);
        return;
    }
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
    case plat::VK_RETURN: {
        const plat::TControlRef<> alive(this);
        DoPopupChar(U'\r');
        // The Enter's character comes after its key-down, to the edit once the popup closed.
        if (alive)
            FEnterDone = true;
        return;
    }
    case plat::VK_TAB:
    case plat::VK_F4:
        HideDropDown(false);
        return;
    case plat::VK_BACK:
        DoPopupChar(U'\b');
        return;
    default:
        TVezCustomDropDown::DropDownKeyDown(Key, Shift);
        return;
    }
}

// --- keys in the edit ---

void TVezCalculatorDropdown::ZeroWhenNoNumber()
{
    if (!IsNumberText(GetText()))
        SetText("0");
}

void TVezCalculatorDropdown::KeyPress(char32_t& Key)
{
    const char32_t key = Key;
    Key = 0;
    if (PopupClosed()) {
        const TOperation operation = OperationOf(key);
        if (operation || key == U'\r' || key == U'C' || key == U'c') {
            HoldingChange([&] {
                if (operation)
                    (FCalculator.*operation)();
                else if (key == U'\r')
                    FCalculator.DoResult();
                else
                    FCalculator.ClearDisplay(false);
            });
            return;
        }
    }
    TypeEntryKey(key);
}

void TVezCalculatorDropdown::TypeEntryKey(char32_t Key)
{
    const int entryKey = EntryKeyOf(Key);
    if (entryKey < 0)
        return;
    // The application's OnKeyPress may refuse the key, or free this drop-down.
    char32_t heard = Key;
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::KeyPress(heard);
    if (alive && heard != 0)
        HoldingChange([&] { FCalculator.PressKey(entryKey); });
}

void TVezCalculatorDropdown::Dispatch(plat::TMessage& Message)
{
    const plat::TControlRef<> alive(this);
    if (Message.Msg == plat::WM_KEYDOWN)
        FEnterDone = false;
    if (Message.Msg == plat::WM_CHAR && !GetReadOnly()) {
        char32_t ch = static_cast<char32_t>(Message.WParam);
        if (GetExcelStyleDecimalSeparator() && (ch == U'.' || ch == U',') &&
            (plat::TWMKey(Message).KeyData() & plat::KF_KEYPAD))
            ch = static_cast<unsigned char>(DecimalSeparatorChar());
        if (ch == U'\r' && std::exchange(FEnterDone, false)) {
            Message.Result = 0;
            return;
        }
        // The calculator's keys, with the editor on or off: the edit's own filter would drop the
        // operators, and with the editor off every character.
        if (IsOperatorChar(ch) || ch == U'\r' || EntryKeyOf(ch) >= 0) {
            KeyPress(ch);
            if (!alive)
                return;
            // Enter goes on to the edit's own Enter handling, which may close a form.
            if (Message.WParam != U'\r') {
                Message.Result = 0;
                return;
            }
        }
    }
    // A deletion that leaves no number leaves "0". The edit deletes with the Delete key only
    // after its key-down is dispatched.
    const bool deletion = Message.Msg == plat::WM_KEYUP && Message.WParam == plat::VK_DELETE;
    const unsigned key = static_cast<unsigned>(Message.WParam);
    const bool calculatorKey = Message.Msg == plat::WM_KEYDOWN && !GetReadOnly() && GetEnabled() &&
                               (!GetEditorEnabled() ? IsCalculatorKey(key) : key == plat::VK_BACK);
    TVezCustomDropDown::Dispatch(Message);
    if (!alive)
        return;
    // The edit swallows the key-downs with the editor off, and Backspace right behind a prefix,
    // and with them their characters; the calculator's keys still type its characters (the
    // edit's text changes only through it, and Back never takes the prefix).
    if (calculatorKey && Message.WParam == 0)
        Message.WParam = key;
    if (deletion && GetEditorEnabled() && !GetReadOnly())
        ZeroWhenNoNumber();
}

}  // namespace skelda::dropdowns
