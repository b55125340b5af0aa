// Types of the window library: colour and font numbers, message records, key codes, callbacks.
// Colours are encoded RGB numbers (0x20000000 | r | g<<8 | b<<16), 0..255 a fixed palette and
// negative numbers system colours; keys are DOS-style codes (256 + scan code for special keys).
#pragma once

// ---- colours -------------------------------------------------------------------------------
constexpr int PLAT_DIRECT_COLOUR = 0x20000000;
constexpr int Plat_Rgb(int r, int g, int b) { return PLAT_DIRECT_COLOUR | (r & 255) | (g & 255) << 8 | (b & 255) << 16; }

// ---- raster fonts --------------------------------------------------------------------------
constexpr int RFONT_FIXED = 0;        // fixed 8-pixel character cells
constexpr int RFONT_NORMAL = 0x1000;  // 4096
constexpr int RFONT_LARGE = 0x1001;   // 4097
constexpr int RFONT_SMALL = 0x1002;   // 4098
constexpr int RFONT_EDITOR = 0x1003;  // 4099, line step 14
constexpr int RFONT_BOLD_BIT = 0x10000;
constexpr int RFONT_STYLE_MASK = 0x70000;

// ---- key codes -----------------------------------------------------------------------------
enum Plat_Key_Code {
    KEY_CTRL_A = 1, KEY_CTRL_C = 3, KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_ENTER = 13, KEY_CTRL_V = 22,
    KEY_CTRL_X = 24, KEY_ESC = 27, KEY_SHIFT_TAB = 271, KEY_F1 = 315, KEY_HOME = 327, KEY_UP = 328, KEY_PGUP = 329,
    KEY_LEFT = 331, KEY_RIGHT = 333, KEY_END = 335, KEY_DOWN = 336, KEY_PGDN = 337, KEY_INSERT = 338,
    KEY_DEL = 339, KEY_CTRL_END = 373, KEY_CTRL_HOME = 375
};

// ---- message records and mask bits ---------------------------------------------------------
enum Plat_Message_Class : unsigned {
    MSG_LEFT_UP = 0x1,        // left button released
    MSG_MOVE = 0x2,           // pointer moved
    MSG_RIGHT = 0x8,          // right button pressed
    MSG_LEFT_DOWN = 0x20,     // left button pressed
    MSG_WHEEL = 0x4000,       // wheel turned
    MSG_KEY = 0x10000,        // key pressed
    MSG_LEAVE = 0x80000,      // pointer left the sheet
    MSG_TIMER = 0x40000000    // timer tick (period = the record's time field)
};

struct NXE_Message {
    int kind;     // one Plat_Message_Class bit, 0 for none
    int x, y;     // pointer in screen pixels
    int key;      // key code of a MSG_KEY message
    int wheel;    // wheel delta (negative = down)
    int buttons;  // bit 1 left, bit 2 right
    int time;     // timer period in ms (input); 0 = 50
};

// ---- pop-up menu ---------------------------------------------------------------------------
struct Menue_Item {
    const char *text;         // shown text (code page 850); null ends the table
    const char *ident;        // identifier
    void (*handler)(void);    // called when chosen
};

// ---- button rasters ------------------------------------------------------------------------
struct Plat_Button_Raster {
    int w, h;
    const unsigned char *rgb;  // w*h*3 bytes, may be null (then the text alone is shown)
    int key_rgb;               // transparent colour, -1 none
};

// ---- callbacks -----------------------------------------------------------------------------
using Plat_Paint_Fn = void (*)(int ignored, int sx, int sy, int left, int top, int right, int bottom, void *user);
using Plat_Idle_Fn = int (*)(void);
using Plat_Always_Fn = void (*)(void);
using Plat_Close_Fn = int (*)(void);
