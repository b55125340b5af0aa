// The member value diagram record and its writer: ordinates across the member in the
// member's own frame, the area, labels at the ends and turns, circled signs and the member.
#include "sym_diagram.h"

#include "io_text.h"
#include "mem_track.h"
#include "plane_transform.h"
#include "plot_arcs.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// Turns a record of stations and values along a member into ordinates, a closed outline, labels
// and circled signs. Init, Copy and Free look after the record's two arrays, while Write only
// reads them and works in temporary arrays of its own. Write rotates the member into a frame where
// it lies level, adds positions and scaled values there, and rotates the points back before any
// output. Output goes to the stream in Plot_State, whose y scale also converts centimetre sizes to
// model units.
double *counted_doubles(double *old, int n) {
    return static_cast<double *>(Mem_Realloc_Counted(old, static_cast<int>(sizeof(double)) * n, 1));
}
} // namespace

// The memset drops old array pointers without freeing them, so a record that already owns arrays
// must go through Plot_Diagram_Free first. A count of 0 or less leaves both arrays null.
void Plot_Diagram_Init(Plot_Diagram *d, int count) {
    if (!d) return;
    std::memset(d, 0, sizeof *d);
    d->fill = 11;
    d->dashed = 1;
    d->spare = 2;
    d->count = count;
    d->scale = 1.0;
    d->label_offset = 0.3;
    d->decimals = 2;
    d->flip = 1;
    if (count > 0) {
        d->positions = counted_doubles(nullptr, count);
        d->values = counted_doubles(nullptr, count);
    }
}

// The target must have been initialised, because its own arrays are resized and reused.
void Plot_Diagram_Copy(Plot_Diagram *t, const Plot_Diagram *s) {
    if (!t || !s || t == s) return;
    // Saved before the memcpy, which would otherwise leave both records owning the source's
    // arrays.
    double *pos = t->positions, *val = t->values;
    std::memcpy(t, s, sizeof *t);
    t->positions = pos;
    t->values = val;
    if (s->count <= 0) {
        Mem_Free_Counted(&t->positions);
        Mem_Free_Counted(&t->values);
        return;
    }
    t->positions = counted_doubles(t->positions, s->count);
    t->values = counted_doubles(t->values, s->count);
    if (s->positions) std::memcpy(t->positions, s->positions, sizeof(double) * static_cast<size_t>(s->count));
    if (s->values) std::memcpy(t->values, s->values, sizeof(double) * static_cast<size_t>(s->count));
}

void Plot_Diagram_Free(Plot_Diagram *d) {
    if (!d) return;
    Mem_Free_Counted(&d->positions);
    Mem_Free_Counted(&d->values);
}

void Plot_Diagram_Write(const Plot_Diagram *d) {
    if (!d || d->count <= 0 || !d->positions || !d->values) return;
    Plot_State_Record &st = Plot_State;
    const double sy = st.y_scale;
    double L = std::hypot(d->x2 - d->x1, d->y2 - d->y1);
    // Too short on paper: length 5 at scale 0.01 gives 0.05. Leaving here, before the work arrays
    // exist, needs no cleanup.
    if (L * sy < 0.1) return;
    int n = d->count;
    // Two extra places hold the member's ends, which close the outline.
    double *dx = counted_doubles(nullptr, n + 2), *dy = counted_doubles(nullptr, n + 2);
    double *mx = counted_doubles(nullptr, n), *my = counted_doubles(nullptr, n);
    double *lx = counted_doubles(nullptr, n), *ly = counted_doubles(nullptr, n);
    double a = Plane_Line_Angle(d->x1, d->y1, d->x2, d->y2);
    double ex[2] = {d->x1, d->x2}, ey[2] = {d->y1, d->y2};
    Plane_Transform_Points(ex, ey, 2, 0, 0, a, 1);
    double F = d->flip ? -1.0 : 1.0, off = d->label_offset / sy;
    for (int i = 0; i < n; ++i) {
        // A position beyond the member is held at its far end: 7 on a length of 6 becomes 6.
        mx[i] = ex[0] + std::min(d->positions[i], L);
        my[i] = ey[0];
        dx[i] = mx[i];
        dy[i] = ey[0] + F * d->scale * d->values[i];
        lx[i] = mx[i];
        // With a positive scale the label moves away from the member. With flip set, a value of 3
        // at scale 1 puts the ordinate at -3 and the label a further offset below it.
        ly[i] = d->values[i] > 0 ? dy[i] + F * off : dy[i] - F * off;
    }
    // Far end first, so that the outline runs back along the member without crossing itself there.
    dx[n] = ex[1];
    dy[n] = ey[1];
    dx[n + 1] = ex[0];
    dy[n + 1] = ey[0];
    Plane_Transform_Points(dx, dy, n + 2, 0, 0, -a, 1);
    Plane_Transform_Points(mx, my, n, 0, 0, -a, 1);
    Plane_Transform_Points(lx, ly, n, 0, 0, -a, 1);

    FILE *out = st.stream;
    Plot_Set_Dash_Style(0);
    Io_Printf_If_Open(out, " 4 %d\n", 1);
    if (d->fill >= 0) Plot_Set_Fill(d->fill);
    if (st.fill_switch) Plot_Write_Polygon(n + 2, dx, dy);
    Plot_Polyline(n + 2, dx, dy);
    char fmt[16];
    // The doubled percent sign survives this call: 2 decimals give "%.2f".
    std::snprintf(fmt, sizeof fmt, "%%.%df", d->decimals < 0 ? 0 : d->decimals > 15 ? 15 : d->decimals);
    for (int i = 0; i < n; ++i) {
        double prev = i > 0 ? d->values[i] - d->values[i - 1] : 0.0;
        // The last station reuses the step before it and so never counts as a turn. For 1, 3, 2
        // the middle station has steps 2 and -1 and is one. A level step counts as rising.
        double next = i + 1 < n ? d->values[i + 1] - d->values[i] : prev;
        bool turn = (prev >= 0) != (next >= 0);
        Plot_Line(mx[i], my[i], dx[i], dy[i]);
        bool end = i == 0 || i == n - 1;
        if (end || turn) {
            char label[64];
            std::snprintf(label, sizeof label, fmt, d->values[i]);
            Plot_Text_Printf(lx[i], ly[i], 4, 4, "%s", label);
        }
        // circles at interior turns and at the first station when the diagram falls from it
        if (turn && i < n - 1) {
            double cx = (mx[i] + dx[i]) / 2, cy = (my[i] + dy[i]) / 2, r = 0.25 / sy;
            Io_Printf_If_Open(out, " 20  %d\n", 0);
            Plot_Filled_Circle(cx, cy, r);
            Io_Printf_If_Open(out, " 4 %d\n", 1);
            Plot_Arc(cx, cy, r, 0, 360);
            Plot_Text_Printf(cx, cy, 4, 4, "%c", d->values[i] < 0 ? '-' : '+');
        }
    }
    Plot_Set_Dash_Style(0);
    Io_Printf_If_Open(out, " 4 %d\n", 3);
    Plot_Line(d->x1, d->y1, d->x2, d->y2);
    if (d->dashed) {
        // The dashed line is shifted in the member's frame, so its 0.1 cm distance is
        // perpendicular to the member at any slope.
        double qx[2] = {d->x1, d->x2}, qy[2] = {d->y1, d->y2};
        Plane_Transform_Points(qx, qy, 2, 0, 0, a, 1);
        qy[0] -= 0.1 / sy;
        qy[1] -= 0.1 / sy;
        Plane_Transform_Points(qx, qy, 2, 0, 0, -a, 1);
        Io_Printf_If_Open(out, " 4 %d\n", 1);
        Io_Printf_If_Open(out, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        Plot_Line(qx[0], qy[0], qx[1], qy[1]);
    }
    for (double **p : {&dx, &dy, &mx, &my, &lx, &ly}) Mem_Free_Counted(p);
}
