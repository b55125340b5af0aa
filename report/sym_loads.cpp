// Distributed loads: arrows whose length is the load intensity in model units, spaced by the
// paper size of the loaded line or by a fixed model spacing.
#include "sym_loads.h"

#include "io_text.h"
#include "plane_transform.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Draws distributed loads as rows of arrows along a line, with arrow lengths or offsets taken
// directly from the intensity in model units. The uniform and linear forms open a load group,
// place filled arrows by paper spacing, add the base and top lines and finish with a boxed label.
// The axial, horizontal, vertical and normal forms open no group; they divide the member with
// stations and draw one arrow per station. Scales, fill switch and stream come from Plot_State.
bool near_zero(double d) { return d > -1e-5 && d < 1e-5; }

// One arrow of length h pointing to -y with its tip at (x, y), in a group of its own.
void down_arrow(double x, double y, double h, double angle) {
    // The head takes 15 percent of the length and is as wide as it is long: h = 2 gives 0.3 each
    // way. A negative h makes every local x change sign, so the arrow points the other way from
    // the same tip.
    double l = 0.15 * h;
    double xs[5] = {0, -l, -l, -h, -l}, ys[5] = {0, -l / 2, l / 2, 0, 0};
    Plane_Transform_Points_Back(xs, ys, 5, x, y, angle, 1);
    Plot_Begin_Group();
    Plot_Set_Fill(55);
    Plot_Line(xs[4], ys[4], xs[3], ys[3]);
    if (Plot_State.fill_switch) Plot_Write_Triangle(xs, ys);
    Plot_End_Group();
}

// The box width is estimated at 0.75 text heights per byte of the label. Four characters of height
// 0.3 at scale 1 give a box of 0.9 by 0.39. Call it after the arrows, as the filled box has to
// cover them; an empty or null label draws nothing.
void label_box(double mx, double my, double text_height, const char *label) {
    if (!label || !*label) return;
    double ms = Plot_State.larger_scale;
    double bw = 0.75 * static_cast<double>(std::strlen(label)) * text_height / ms, bh = 1.3 * text_height / ms;
    Io_Printf_If_Open(Plot_State.stream, " 20  %d\n", 0);
    Plot_Rectangle_Filled(mx - bw / 2, my - bh / 2, mx + bw / 2, my + bh / 2);
    Plot_Set_Text_Angle(0);
    Plot_Text_Angle(mx, my, label);
}

// Leaves the group open; the caller must close it with Plot_End_Group.
void open_load_group(double text_height) {
    Plot_Begin_Group();
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 2);
    Plot_Set_Dash_Style(0);
    Plot_Set_Fill(55);
    Io_Printf_If_Open(Plot_State.stream, " 13 %lf\n", text_height);
    Io_Printf_If_Open(Plot_State.stream, " 8 %d\n", 6);
}

// Stations along the member: n steps of s in the direction a, at least min_n.
struct Stations {
    double length, step, angle;
    int n;
};

Stations stations(double x1, double y1, double x2, double y2, double per_step) {
    Stations st;
    st.length = std::hypot(x2 - x1, y2 - y1);
    // The count is cut down to a whole number and the step stretched to fit: length 1100 at 0.005
    // gives 5 steps of 220. The minimum of 1 keeps a zero length from dividing by zero.
    st.n = std::max(1, static_cast<int>(st.length * per_step));
    st.step = st.length / st.n;
    st.angle = Plane_Line_Angle(x1, y1, x2, y2);
    return st;
}
} // namespace

void Plot_Line_Load_Uniform(double x1, double y1, double x2, double y2, double h, double text_height,
                            const char *label) {
    if (near_zero(x2 - x1)) return;
    // Five spaces per paper unit: a span of 3 at scale 1 gives 15 spaces and 16 arrows. The small
    // addition keeps a product just under a whole number from losing a space.
    int n = std::max(2, static_cast<int>((x2 - x1) * 5 * Plot_State.larger_scale + 0.0001));
    double dx = (x2 - x1) / n, dy = (y2 - y1) / n;
    open_load_group(text_height);
    for (int i = 0; i <= n; ++i) down_arrow(x1 + i * dx, y1 + i * dy, h, 3 * kPi / 2);
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1 + h, x2, y2 + h);
    label_box((x1 + x2) / 2, (y1 + y2 + h) / 2, text_height, label);
    Plot_End_Group();
}

void Plot_Line_Load_Linear(double x1, double y1, double x2, double y2, double w1, double w2, double text_height,
                           const char *label) {
    if (near_zero(x2 - x1)) return;
    // Ten times sparser than the uniform load, again with at least two spaces.
    int n = std::max(2, static_cast<int>((x2 - x1) * 0.5 * Plot_State.larger_scale + 0.0001));
    double dx = (x2 - x1) / n, dy = (y2 - y1) / n;
    // Puts arrows, top line and label on the other side of the base line together.
    double sign = Plot_State.flip_mode == 2 ? -1.0 : 1.0;
    open_load_group(text_height);
    // Lengths are interpolated: w1 = 2, w2 = 6 and n = 4 give 2, 3, 4, 5, 6.
    for (int i = 0; i <= n; ++i) down_arrow(x1 + i * dx, y1 + i * dy, sign * (w1 + i * (w2 - w1) / n), -kPi / 2);
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1 + sign * w1, x2, y2 + sign * w2);
    // the label sits halfway between the base line and the top line
    label_box((x1 + x2) / 2, (y1 + y2) / 2 + sign * (w1 + w2) / 4, text_height, label);
    Plot_End_Group();
}

void Plot_Axial_Load(double x1, double y1, double x2, double y2, double w1, double w2) {
    Stations st = stations(x1, y1, x2, y2, 1.0 / 300.0);
    double s = st.step, c = std::cos(st.angle), si = std::sin(st.angle);
    Plot_Line(x1, y1, x2, y2);
    // The heads follow the step, not the load, since each axial arrow is one step long.
    double hl = 0.35 * std::fabs(s), hw = 0.22 * std::fabs(s);
    for (int i = 0; i <= st.n; ++i) {
        double w = w1 + i * (w2 - w1) / st.n;
        // Stops where a load that ends at zero has faded out. No group is open here, so returning
        // early leaves nothing unclosed.
        if (std::fabs(w) <= 1e-6 && w2 == 0) return;
        double px = x1 + i * s * c, py = y1 + i * s * si, qx = px + s * c, qy = py + s * si;
        // The sign of the load only swaps the arrow's two ends.
        if (w > 0) Plot_Arrow_Line(qx, qy, px, py, hl, hw);
        else Plot_Arrow_Line(px, py, qx, qy, hl, hw);
    }
}

void Plot_Load_Horizontal(double x1, double y1, double x2, double y2, double w1, double w2) {
    Stations st = stations(x1, y1, x2, y2, 0.005);
    double s = st.step, c = std::cos(st.angle), si = std::sin(st.angle);
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1 - w1, y1, x2 - w2, y2);
    for (int i = 0; i <= st.n; ++i) {
        double w = w1 + i * (w2 - w1) / st.n, px = x1 + i * s * c, py = y1 + i * s * si;
        Plot_Arrow_Line(px, py, px - w, py, 0.35 * w, 0.2 * s);
    }
}

void Plot_Load_Vertical(double x1, double y1, double x2, double y2, double w1, double w2) {
    Stations st = stations(x1, y1, x2, y2, 0.005);
    double s = st.step, c = std::cos(st.angle), si = std::sin(st.angle);
    Plot_Line(x1, y1, x2, y2);
    // The far ends of the arrows lie on this line, because both vary linearly between w1 and w2.
    Plot_Line(x1, y1 + w1, x2, y2 + w2);
    for (int i = 0; i <= st.n; ++i) {
        double w = w1 + i * (w2 - w1) / st.n, px = x1 + i * s * c, py = y1 + i * s * si;
        Plot_Arrow_Line(px, py, px, py + w, 0.35 * std::fabs(w), 0.2 * s);
    }
}

void Plot_Load_Normal(double x1, double y1, double x2, double y2, double w1, double w2) {
    Stations st = stations(x1, y1, x2, y2, 0.005);
    double s = st.step, c = std::cos(st.angle), si = std::sin(st.angle);
    Plot_Line(x1, y1, x2, y2);
    // (-sin, cos) is the unit normal of the member. For a member along +x, a load of 2 reaches to
    // y + 2.
    Plot_Line(x1 - w1 * si, y1 + w1 * c, x2 - w2 * si, y2 + w2 * c);
    for (int i = 0; i <= st.n; ++i) {
        double w = w1 + i * (w2 - w1) / st.n, px = x1 + i * s * c, py = y1 + i * s * si;
        Plot_Arrow_Line(px, py, px - w * si, py + w * c, 0.35 * std::fabs(w), 0.22 * std::fabs(s));
    }
}
