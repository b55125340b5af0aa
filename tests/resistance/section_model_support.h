// Small builders of general section models for the tests, and a guard that restores the
// program-wide integration settings after each test.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "strain.h"
#include "strain_models.h"

// Declare it first in a test: locals are destroyed in reverse order, so the settings then go back
// only after the models declared below it are released.
struct XSolveSettingsGuard {
    int32_t mode = XSolve_Get_Mode();
    double scale = XSolve_Get_Prestrain_Scale();
    double factors[4];
    bool on;
    XSolve_Law_Factors law_factors;
    XSolveSettingsGuard() {
        // A null return means no factors are set; the array is then never read, as the destructor
        // passes null in its place.
        on = XSolve_Get_Factors(factors) != nullptr;
        XSolve_Get_Law_Factors(&law_factors);
    }
    ~XSolveSettingsGuard() {
        XSolve_Set_Law_Factors(&law_factors);
        XSolve_Set_Mode(mode);
        XSolve_Set_Prestrain_Scale(scale);
        XSolve_Set_Factors(on ? factors : nullptr);
    }
};

// Prepares the model and replaces the curve's table by one constant segment of stress 1.
inline void make_unit_law(XMasque_Model *m, XMasque_Curve *c) {
    // Preparing comes first because it also marks the curves as prepared; a later change of the
    // reference setting clears that mark.
    XMasque_Prepare_Model(m, 0);
    XMasque_Prepared &p = c->prep;
    p.count = 1;
    p.seg[0] = {};
    // One segment without an upper bound covers every strain, so the stress is 1 everywhere and
    // its integral over an area is that area.
    p.seg[0].upper_strain = XMASQUE_UNBOUNDED;
    p.seg[0].strain_factor = 1.0;
    p.seg[0].base = 1.0;
    p.seg[0].kind = 0;
}

// The model owns the curve once it is added, so callers must not free the returned pointer. The id
// is 0; the number comes from the model's counter.
inline XMasque_Curve *law_curve(XMasque_Model *m, uint32_t type, const char *name, const XMasque_Law &law) {
    XMasque_Curve *c = XMasque_New_Curve(0, type, name, &law);
    XMasque_Model_Add_Curve(m, c);
    return c;
}

// A model refuses the named material itself, hence the duplicate. The name must match exactly:
// "B25 " with a trailing blank finds nothing.
inline XMasque_Curve *material_copy(XMasque_Model *m, const char *name) {
    XMasque_Curve *c = XMasque_Duplicate_Curve(XMasque_Find_Material(name));
    XMasque_Model_Add_Curve(m, c);
    return c;
}

// Yield starts at 235 / 210 = 1.119 mm/m: a strain of 0.5 gives 105000, and beyond yield the
// stress stays at 235000 up to the limit of 150.
inline XMasque_Curve *steel_curve(XMasque_Model *m) {
    XMasque_Law law;
    XMasque_Fill_Bilinear_Law(210000, 235, 150, 0, &law);
    return law_curve(m, 2, "DWQB", law);
}

// Polygon group through the points in the given order.
inline XMasque_Group *polygon(XMasque_Model *m, XMasque_Curve *c, const std::vector<std::pair<double, double>> &pts) {
    return polygon_group(m, c, pts);
}

// The corners run around the outline, so no edges cross.
inline XMasque_Group *rectangle(XMasque_Model *m, XMasque_Curve *c, double y0, double z0, double y1, double z1) {
    return polygon(m, c, {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}});
}

// Each entry is y, z and the bar's area. Every point gets a node of its own, even at equal
// coordinates.
inline XMasque_Group *points(XMasque_Model *m, XMasque_Curve *c, const std::vector<std::array<double, 3>> &pts) {
    XMasque_Group *g = XMasque_New_Point_Group(0, c);
    for (auto &p : pts) {
        XMasque_Node *n = XMasque_New_Node(0, p[0], p[1]);
        XMasque_Model_Add_Node(m, n);
        XMasque_Point_Group_Add(g, n, p[2]);
    }
    XMasque_Model_Add_Group(m, g);
    return g;
}

inline XMasque_Group *circle(XMasque_Model *m, XMasque_Curve *c, double y, double z, double r) {
    XMasque_Node *n = XMasque_New_Node(0, y, z);
    XMasque_Model_Add_Node(m, n);
    XMasque_Group *g = XMasque_New_Circle_Group(0, c, n, r);
    XMasque_Model_Add_Group(m, g);
    return g;
}

inline XMasque_Group *line(XMasque_Model *m, XMasque_Curve *c, double y0, double z0, double y1, double z1, double t) {
    XMasque_Node *a = XMasque_New_Node(0, y0, z0), *b = XMasque_New_Node(0, y1, z1);
    XMasque_Model_Add_Node(m, a);
    XMasque_Model_Add_Node(m, b);
    // A sagitta of 0 keeps the edge straight.
    XMasque_Edge *e = XMasque_New_Edge(0, a, b, 0.0);
    XMasque_Model_Add_Edge(m, e);
    XMasque_Group *g = XMasque_New_Line_Group(0, c);
    XMasque_Line_Group_Add(g, e, t);
    XMasque_Model_Add_Group(m, g);
    return g;
}
