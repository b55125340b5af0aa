// Registers of property sheets: each member is an escape area of the current sheet that answers its
// code, drawn as a tab above a framed page; the selected tab is open towards the page. The records
// belong to the sheet that was current when they were added and are dropped with the sheets.
#include "vexowin_register.h"

#include "vexowin_draw.h"
#include "vexowin_sheet.h"
#include "vexowin_types.h"

#include <cstddef>
#include <vector>

using std::size_t;

namespace {

struct Member {
    int x1, x2, flag, code, area;
};

struct Register {
    int x1, y1, x2, y2, height;
    std::vector<Member> members;
    int selected = 0;   // member index + 1
};

std::vector<Register> g_registers;

// Member handles: register index * 1000 + member index + 1.
Member *member_of(int handle, Register **reg) {
    int r = handle / 1000 - 1, m = handle % 1000 - 1;
    if (r < 0 || r >= (int)g_registers.size() || m < 0 || m >= (int)g_registers[(size_t)r].members.size())
        return nullptr;
    if (reg) *reg = &g_registers[(size_t)r];
    return &g_registers[(size_t)r].members[(size_t)m];
}

void frame(int x1, int y1, int x2, int y2) {
    pxFgc(Plat_Rgb(255, 255, 255));
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y1, x1, y2);
    pxFgc(Plat_Rgb(64, 64, 64));
    pxLine(x2, y1, x2, y2);
}

} // namespace

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int height) {
    Register r{x1, y1, x2, y2, height, {}, 0};
    g_registers.push_back(r);
    return (int)g_registers.size();
}

int Add_Member_to_Register(int reg, int x1, int x2, int flag, int code) {
    if (reg < 1 || reg > (int)g_registers.size()) return 0;
    Register &r = g_registers[(size_t)reg - 1];
    int top = r.y1, bottom = r.y1 + r.height - 1;
    int area = Add_Escape_Area_to_PS(x1, top, x2, bottom, 1, code);
    if (!area) return 0;
    if (!flag) Change_Activity_PS(area, 0);
    r.members.push_back(Member{x1, x2, flag, code, area});
    return reg * 1000 + (int)r.members.size();
}

void Set_Selected_Register_Member(int member) {
    Register *r = nullptr;
    if (!member_of(member, &r)) return;
    r->selected = member % 1000;
    Draw_Register((int)(r - g_registers.data()) + 1);
}

int Selected_Register_Member(int reg) {
    if (reg < 1 || reg > (int)g_registers.size()) return 0;
    const Register &r = g_registers[(size_t)reg - 1];
    return r.selected ? reg * 1000 + r.selected : 0;
}

void Draw_Register(int reg) {
    if (reg < 1 || reg > (int)g_registers.size()) return;
    const Register &r = g_registers[(size_t)reg - 1];
    int vp[4], fg;
    pxQVwp(vp);
    pxQFgc(&fg);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int tab_bottom = r.y1 + r.height - 1;
    // the page below the tabs
    frame(r.x1, tab_bottom, r.x2, r.y2);
    pxFgc(Plat_Rgb(64, 64, 64));
    pxLine(r.x1, r.y2, r.x2, r.y2);
    for (size_t i = 0; i < r.members.size(); ++i) {
        const Member &m = r.members[i];
        bool sel = (int)i + 1 == r.selected;
        int top = sel ? r.y1 : r.y1 + 3;
        frame(m.x1, top, m.x2, tab_bottom);
        pxFgc(sel ? GetNXEColor(-1) : Plat_Rgb(64, 64, 64));
        pxLine(m.x1 + 1, tab_bottom, m.x2 - 1, tab_bottom);
    }
    pxView(vp[0], vp[1], vp[2], vp[3]);
    pxFgc(fg);
}
