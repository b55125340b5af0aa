// The key table of the interactive window: FLTK keys to the DOS-style codes the pages use
// (Enter 13, Esc 27, Tab 9, Shift+Tab 271, F1 315, cursor block 327..339, Ctrl+Home 375, Ctrl+End 373,
// Ctrl+letter 1..26, printable characters as code page 850 bytes).
#include "../core/core.h"
#include "plat_cp850.h"

#if __has_include(<FL/Enumerations.H>)
#include <FL/Enumerations.H>

int plat_fltk_key_code(int key, int state, const char *utf8_text) {
    bool ctrl = (state & FL_CTRL) != 0;
    switch (key) {
    case FL_Enter: case FL_KP_Enter: return 13;
    case FL_Escape: return 27;
    case FL_BackSpace: return 8;
    // Shift+Tab comes as Tab with Shift held, or (with the usual key maps) as ISO_Left_Tab
    case FL_Tab:
    case 0xfe20: return (state & FL_SHIFT) != 0 || key == 0xfe20 ? 271 : 9;
    case FL_Home: return ctrl ? 375 : 327;
    case FL_End: return ctrl ? 373 : 335;
    case FL_Up: return 328;
    case FL_Down: return 336;
    case FL_Left: return 331;
    case FL_Right: return 333;
    case FL_Page_Up: return 329;
    case FL_Page_Down: return 337;
    case FL_Insert: return 338;
    case FL_Delete: return 339;
    default: break;
    }
    if (key >= FL_F + 1 && key <= FL_F + 10) return 315 + (key - FL_F - 1);
    if (ctrl && key >= 'a' && key <= 'z') return key - 'a' + 1;
    if (utf8_text && *utf8_text) {
        std::string cp = plat::utf8_to_cp850(utf8_text);
        if (cp.size() == 1) {
            unsigned char c = (unsigned char)cp[0];
            if (c >= 32) return c;
        }
    }
    return -1;
}
#else
int plat_fltk_key_code(int, int, const char *) { return -1; }
#endif
