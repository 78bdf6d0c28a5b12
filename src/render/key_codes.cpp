/*
 * Translates a Qt key code into a virtual-key code, with a flag saying whether the key came from
 * the numeric keypad. Keypad keys are tried first, then letters, digits and function keys are
 * worked out by offset, and the table of other keys is searched last. Each table is scanned in
 * order and the first match wins. Keys found nowhere give 0.
 */
#include "render/key_codes.h"

#include <Qt>

namespace {

// One table entry pairing a Qt key code with its virtual-key code.
struct KeyPair {
    int qt;
    int vk;
};

// Keys whose virtual-key code is not their character. Shifted symbols share
// the code of their key on a US keyboard, as the bindings were made on one.
constexpr KeyPair KEYS[] = {
    {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},       {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},        {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},      {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},        {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},       {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},       {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},          {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},         {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},        {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},        {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},       {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},  {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},       {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},        {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},        {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},  {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},     {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},  {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},   {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},         {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},  {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},          {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},      {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},    {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
};

// The numeric keypad has codes of its own.
constexpr KeyPair KEYPAD_KEYS[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109}, {Qt::Key_Period, 110},
    {Qt::Key_Comma, 110},    {Qt::Key_Slash, 111}, {Qt::Key_Enter, 13},  {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},    {Qt::Key_Home, 36},   {Qt::Key_End, 35},    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},  {Qt::Key_Left, 37},   {Qt::Key_Right, 39},  {Qt::Key_Up, 38},
    {Qt::Key_Down, 40},      {Qt::Key_Clear, 12},
};

}  // namespace

int VirtualKeyFromQt(int qtKey, bool keypad) {
    if (keypad) {
        // Keypad digits get their own contiguous range, so keypad Key_5 gives 0x60 + 5 = 0x65.
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 0x60 + (qtKey - Qt::Key_0);
        // Keypad keys missing from this table fall through to the ordinary mapping below. For
        // example, keypad Key_Equal gives 187 from KEYS.
        for (const KeyPair& k : KEYPAD_KEYS) {
            if (k.qt == qtKey) return k.vk;
        }
    }
    // The offsets rely on Qt's letter, digit and F-key codes being contiguous. For example, Key_C
    // gives 'A' + 2 = 'C', and Key_F24 gives 0x70 + 23 = 0x87.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
    // A shifted symbol returns its unshifted key's code, so Key_Colon and Key_Semicolon both give
    // 186.
    for (const KeyPair& k : KEYS) {
        if (k.qt == qtKey) return k.vk;
    }
    // Any key matched by no range or table, such as Key_Menu, lands here.
    return 0;
}
