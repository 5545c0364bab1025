/*
 * Turns a virtual-key code into the text or character it types on a US layout. TextOfVirtualKey
 * tries the letter range, the keypad digit range, the keypad operator table and then the
 * printable-key table. CharOfKeyDown answers the control keys and Ctrl combinations itself, and
 * for every other key takes the first character of TextOfVirtualKey.
 */
#include "platform/controls/core/VirtualKeyText.h"

#include "platform/controls/core/VirtualKeys.h"

namespace plat {

namespace {

// One key of the main block: its code, its text without Shift and its text with Shift.
struct PrintableKey {
    unsigned Vk;
    char Text;
    char ShiftedText;
};

// Searched only after the letter and keypad ranges. The digit keys use their own character as
// their code, so '1' types 1, or ! with Shift.
constexpr PrintableKey printableKeys[] = {
    {'1', '1', '!'},           {'2', '2', '@'},           {'3', '3', '#'},          {'4', '4', '$'},
    {'5', '5', '%'},           {'6', '6', '^'},           {'7', '7', '&'},          {'8', '8', '*'},
    {'9', '9', '('},           {'0', '0', ')'},           {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PLUS, '=', '+'},
    {VK_OEM_4, '[', '{'},      {VK_OEM_6, ']', '}'},      {VK_OEM_5, '\\', '|'},    {VK_OEM_1, ';', ':'},
    {VK_OEM_7, '\'', '"'},     {VK_OEM_3, '`', '~'},      {VK_OEM_COMMA, ',', '<'}, {VK_OEM_PERIOD, '.', '>'},
    {VK_OEM_2, '/', '?'},      {VK_SPACE, ' ', ' '},
};

struct KeypadKey {
    unsigned Vk;
    char Text;
};

constexpr KeypadKey keypadKeys[] = {
    {VK_MULTIPLY, '*'}, {VK_ADD, '+'}, {VK_SUBTRACT, '-'}, {VK_DECIMAL, '.'}, {VK_DIVIDE, '/'},
};

}  // namespace

std::string TextOfVirtualKey(unsigned VirtualKey, bool Shift)
{
    // Letter keys have the upper-case character as their code. With Shift that character is the
    // text; without Shift it is moved into 'a'..'z', so 'C' gives "c".
    if (VirtualKey >= 'A' && VirtualKey <= 'Z')
        return std::string(1, static_cast<char>(Shift ? VirtualKey : VirtualKey - 'A' + 'a'));
    // The keypad digits form one range, so the offset from VK_NUMPAD0 is the digit; Shift is not
    // consulted.
    if (VirtualKey >= VK_NUMPAD0 && VirtualKey <= VK_NUMPAD9)
        return std::string(1, static_cast<char>('0' + (VirtualKey - VK_NUMPAD0)));
    for (const KeypadKey& key : keypadKeys)
        if (key.Vk == VirtualKey)
            return std::string(1, key.Text);
    for (const PrintableKey& key : printableKeys)
        if (key.Vk == VirtualKey)
            return std::string(1, Shift ? key.ShiftedText : key.Text);
    // Empty for any key outside both ranges and both tables.
    return {};
}

char32_t CharOfKeyDown(unsigned VirtualKey, bool Shift, bool Ctrl)
{
    switch (VirtualKey) {
    case VK_BACK:
        return Ctrl ? U'\x7F' : U'\b';
    case VK_RETURN:
        return Ctrl ? U'\n' : U'\r';
    case VK_ESCAPE:
        return U'\x1B';
    case VK_TAB:
        // Ctrl+Tab types nothing and answers 0.
        return Ctrl ? 0 : U'\t';
    default:
        break;
    }
    // With Ctrl, only letters, the three bracket keys and Space type, and Shift is ignored; Ctrl+C
    // gives 'C' - 'A' + 1 = 3.
    if (Ctrl) {
        if (VirtualKey >= 'A' && VirtualKey <= 'Z')
            return static_cast<char32_t>(VirtualKey - 'A' + 1);
        switch (VirtualKey) {
        case VK_OEM_4:
            return U'\x1B';
        case VK_OEM_5:
            return U'\x1C';
        case VK_OEM_6:
            return U'\x1D';
        case VK_SPACE:
            return U' ';
        default:
            return 0;
        }
    }
    const std::string text = TextOfVirtualKey(VirtualKey, Shift);
    // The char is read through unsigned char so that it is not sign-extended when widened to
    // char32_t.
    return text.empty() ? 0 : static_cast<char32_t>(static_cast<unsigned char>(text[0]));
}

}  // namespace plat
