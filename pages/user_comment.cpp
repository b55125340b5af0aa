// Remark editor dialog and word wrapping of remarks: pieces are cut where the pixel width in the
// current raster font would exceed the limit, at the last blank when there is one; a run of line
// breaks gives empty pieces, written to the list as a single blank.
#include "user_comment.h"

#include "olist_para.h"
#include "svarea.h"
#include "text_blocks.h"
#include "vexogrft_oli.h"
#include "vexowin.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Shared by the writers below: the block writer sets it to 600 and the plain writer to 675, and
// neither puts the earlier value back.
int g_wrap_width = 600;
// Middle of the editor dialog, kept between calls; -1 means it has not been placed yet.
int g_centre_x = -1, g_centre_y = -1;

int width_of(const char *text, int n) {
    if (n <= 0) return 0;
    int box[4] = {0, 0, 0, 0};
    pxQTxX(text, n, box);
    return box[2] - box[0];
}
} // namespace

void Kit_Set_Comment_Wrap_Width(int width) { g_wrap_width = width; }
int Kit_Comment_Wrap_Width(void) { return g_wrap_width; }

// Measures ever longer beginnings of the rest of the text until one is wider than the limit or the
// line ends. Pieces point into the text and are not terminated, so the callback must go by n. With
// characters 10 pixels wide and a limit of 50, "abc defg" exceeds at k = 6, goes back to the blank
// at index 3 and gives "abc " and "defg".
void Kit_Wrap_Text(const char *text, int limit, void (*piece)(const char *p, int n, void *user), void *user) {
    if (!text) return;
    const char *p = text;
    while (*p) {
        if (*p == '\n') {  // an empty piece
            piece(p, 0, user);
            ++p;
            continue;
        }
        int len = 0;
        const char *rest = nullptr;
        for (int k = 0;; ++k) {
            // The k >= 1 condition makes each piece take at least one character, so the loop ends
            // even with a limit of zero.
            if (width_of(p, k) > limit && k >= 1) {
                // The search stops before index 0, so a leading blank is no cutting point. The
                // blank found stays at the end of its piece; a word without one is cut after k
                // characters.
                int i = k;
                while (i >= 1 && p[i] != ' ') --i;
                if (i >= 1) len = i + 1, rest = p + i + 1;
                else len = k, rest = p + k;
                break;
            }
            // Looking one character ahead keeps k from ever passing the terminating NUL.
            if (p[k + 1] == '\0' || p[k + 1] == '\n') {
                len = k + 1, rest = p + k + 1;
                break;
            }
        }
        piece(p, len, user);
        p = rest;
        // a line break right after a piece ends that piece's line
        if (*p == '\n') {
            // Only one break is used up here: "a\n\nb" gives "a", an empty piece and "b", while
            // "a\n" gives just "a".
            ++p;
            if (!*p) break;
        }
    }
}

// Measures in the raster font selected at the time, so the caller selects it first.
void Kit_Write_User_Comment(FILE *list, const char *text) {
    Kit_Wrap_Text(
        text, g_wrap_width,
        [](const char *p, int n, void *user) {
            FILE *l = static_cast<FILE *>(user);
            if (n == 0) {
                OList_Printf(l, "%s", " \n");
                return;
            }
            std::string s(p, (std::size_t)n);
            s += '\n';
            // Passed as an argument, since a percent sign in the remark would otherwise be read as
            // a format.
            OList_Printf(l, "%s", s.c_str());
        },
        list);
}

// The lone line feed counts as empty because TextBlock_Copy_Part starts the editor with one when
// there is no text.
static bool nothing_to_write(const char *text) {
    return !text || !*text || std::strcmp(text, " ") == 0 || std::strcmp(text, "\n") == 0;
}

void Kit_Write_User_Comment_Block(FILE *list, const char *text) {
    if (nothing_to_write(text)) return;
    OLI_setFlags(list, 0x1000000);
    OLI_setFlags(list, 0x8000000);
    OLI_setFlags(list, 512);
    // Stored before the logo and restored after it, so that the text starts at the logo's height.
    OLI_storeYPosition(list, 1);
    if (list)
        std::fprintf(list, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n-1\n");
    OLI_pushMargins(list);
    OLI_setMarginsCM(list, 1, 1.4f, 0);
    OLI_restoreYPosition(list, 1);
    g_wrap_width = 600;
    // Despite the names, Pop_RFont selects a font and Push_RFont restores the earlier one; the
    // wrapping needs this font for its widths.
    Pop_RFont(4096);
    OList_Reset_Paragraph_Format();
    Kit_Write_User_Comment(list, text);
    OList_Keep_Together();
    OList_End_Paragraph(list);
    Push_RFont();
    OLI_popMargins(list, 0x100000);
    OLI_setYPositionCM(list, 4, 0);
    OLI_setFlags(list, 0x2000000);
}

void Kit_Write_User_Comment_Plain(FILE *list, const char *text) {
    if (nothing_to_write(text)) return;
    OLI_setFlags(list, 0x1000000);
    OLI_setFlags(list, 0x8000000);
    OLI_setFlags(list, 512);
    g_wrap_width = 675;
    Pop_RFont(4096);
    OList_Reset_Paragraph_Format();
    Kit_Write_User_Comment(list, text);
    OList_Keep_Together();
    OList_End_Paragraph(list);
    Push_RFont();
    OLI_setFlags(list, 0x2000000);
}

// Moves *y on by line_step for every piece, empty ones included: from 20 with a step of 15, three
// pieces leave it at 65.
void Kit_Add_Wrapped_Text(int area, int x, int *y, int width, const char *text, int font, int colour, int line_step) {
    if (!y) return;
    struct Ctx {
        int area, x, *y, font, colour, step;
    } ctx{area, x, y, font, colour, line_step};
    Pop_RFont(font);
    Kit_Wrap_Text(
        text, width,
        [](const char *p, int n, void *user) {
            Ctx *c = static_cast<Ctx *>(user);
            if (n > 0) {
                std::string s(p, (std::size_t)n);
                SvArea_Add_Text(c->area, c->x, *c->y, s.c_str(), c->font, c->colour, 0);
            }
            *c->y += c->step;
        },
        &ctx);
    Push_RFont();
}

// The text must be null or come from malloc, as confirming frees it. Editing happens in a work
// copy, so cancelling leaves the text untouched.
char *Kit_Edit_User_Comment(char *text, const char *title) {
    static int light = -1, white = -1;
    if (light == -1) {
        light = Nearest_RGB_Color(255, 251, 240);
        white = Nearest_RGB_Color(255, 255, 255);
    }
    pxBuff(-1);
    if (g_centre_x < 0) g_centre_x = NPIXEL_X / 2, g_centre_y = NPIXEL_Y / 2;
    int width = NPIXEL_X < 650 ? NPIXEL_X - 50 : 600;
    // A 1024 x 768 screen keeps 600; at 640 x 480 the width is first 590, then 430.
    if (NPIXEL_Y - 49 <= width) width = NPIXEL_Y - 50;
    int x1 = g_centre_x - width / 2, x2 = x1 + width - 1, y1 = g_centre_y - 200, y2 = g_centre_y + 199;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // Taken after the frame check, which may have moved the corners, so the next call opens at the
    // same place.
    g_centre_x = x1 + width / 2, g_centre_y = y1 + 200;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 10, 1);
    int esc = Add_Escape_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(esc, 1);
    int area = SvArea_Create(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
    Set_Windows_Break_Button(2);
    // Room to grow: four times the present length, at least 5000 characters; a text of 2000 gets
    // 8000.
    int n = 5000;
    if (text && 4 * (int)std::strlen(text) > n) n = 4 * (int)std::strlen(text);
    char *work = TextBlock_Copy_Part(text, n);
    Activate_Prop_Sheet();
    int vw = 0, vh = 0;
    SvArea_Get_View_Size(area, &vw, &vh);
    SvArea_Clear(area);
    static int on = 1;
    int choice = 0;
    bool confirm = false;
    if (work) {
        SvArea_Add_Picture(area, "UComment.bmp", 14, 5, 75, 70, light);
        SvArea_Add_Text(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", 0x41003, BLACK_CI, 0);
        SvArea_Add_Text(area, 85, 35, "Diese werden an geeigneter Stelle", 0x41003, BLACK_CI, 0);
        SvArea_Add_Text(area, 85, 50, "in der Druckliste ausgegeben.", 0x41003, BLACK_CI, 0);
        SvArea_Add_Image_Button(area, vw - 120, 15, 36, 36, "Glory3.bmp", 0, light, 18, "abbrechen", 1, &choice, &on);
        SvArea_Add_Image_Button(area, vw - 80, 15, 36, 36, "Glory3.bmp", 36, light, 18, "Hilfe", 2, &choice, &on);
        SvArea_Add_Image_Button(area, vw - 40, 15, 36, 36, "Glory3.bmp", 72, light, 18, "best\x84tigen", 3, &choice,
                                &on);
        SvArea_Add_Text_Editor(area, 5, 60, vw - 5, vh - 5, work, n, BLACK_CI, white, 1, &on);
        SvArea_Apply_Extent(area);
        for (bool done = false; !done;) {
            int code = Edit_Prop_Sheet();
            // Leaves with confirm still false, just as cancelling does.
            if (code == 2) break;
            if (!SvArea_Handle_Event(area)) continue;
            switch (choice) {
            case 2: Helpview("USER_COMMENT"); break;
            case 1: done = true; break;
            case 3: confirm = true, done = true; break;
            default: break;
            }
            // Cleared after each handled event, or the help would open again at the next one.
            choice = 0;
        }
    }
    char *result = text;
    if (confirm && work) {
        // The old text is freed only once the copy exists, so it survives when memory runs out.
        char *copy = static_cast<char *>(std::malloc(std::strlen(work) + 1));
        if (copy) {
            std::strcpy(copy, work);
            std::free(text);
            result = copy;
        }
    }
    std::free(work);
    SvArea_Close(area);
    Undefine_Prop_Sheet();
    return result;
}
