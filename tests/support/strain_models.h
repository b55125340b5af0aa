// General section models in metres and kN/m² that the strain-solve tests and benchmarks share: a
// steel flat bar 0.03 x 0.1 and an I section on twelve outline nodes, both with the bilinear law
// of S235 (E 210000, f 235, limit strain by default).
#pragma once

#include <utility>
#include <vector>

#include "section_model.h"

// Polygon group through the points in the given order, its nodes and edges added to the model.
inline XMasque_Group *polygon_group(XMasque_Model *m, XMasque_Curve *c,
                                    const std::vector<std::pair<double, double>> &pts) {
    XMasque_Group *g = XMasque_New_Group(0, c);
    std::vector<XMasque_Node *> nodes;
    for (auto [y, z] : pts) {
        XMasque_Node *n = XMasque_New_Node(0, y, z);
        XMasque_Model_Add_Node(m, n);
        nodes.push_back(n);
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        XMasque_Edge *e = XMasque_New_Edge(0, nodes[i], nodes[(i + 1) % nodes.size()], 0.0);
        XMasque_Model_Add_Edge(m, e);
        XMasque_Group_Add_Item(g, e);
    }
    XMasque_Model_Add_Group(m, g);
    return g;
}

// Owns a model for the length of a test or benchmark.
struct StrainModel {
    XMasque_Model *m = XMasque_New_Model(1, 0);
    XMasque_Curve *steel = nullptr;
    StrainModel() {
        XMasque_Law law;
        XMasque_Fill_Bilinear_Law(210000, 235, 0, 0, &law);
        steel = XMasque_New_Curve(0, 2, "DWQB", &law);
        XMasque_Model_Add_Curve(m, steel);
    }
    ~StrainModel() { XMasque_Release_Model(m); }
    StrainModel(const StrainModel &) = delete;
    StrainModel &operator=(const StrainModel &) = delete;

    XMasque_Group *outline(const std::vector<std::pair<double, double>> &pts, XMasque_Curve *curve = nullptr) {
        return polygon_group(m, curve ? curve : steel, pts);
    }
    XMasque_Group *rect(double y0, double z0, double y1, double z1) {
        return outline({{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}});
    }
};

// Flat bar 0.03 wide (y) and 0.1 deep (z), lower left corner at (y0, z0).
inline void add_flat_bar(StrainModel &sm, double y0 = -0.015, double z0 = -0.05) {
    sm.rect(y0, z0, y0 + 0.03, z0 + 0.1);
}

// I section 0.3 deep, flanges 0.15 x 0.0107, web 0.0071, centred at the origin: twelve nodes.
inline void add_i_section(StrainModel &sm) {
    const double b = 0.15, h = 0.3, tf = 0.0107, tw = 0.0071;
    const double y = b / 2, w = tw / 2, z = h / 2, zi = h / 2 - tf;
    sm.outline({{-y, -z}, {y, -z}, {y, -zi}, {w, -zi}, {w, zi}, {y, zi},
                {y, z}, {-y, z}, {-y, zi}, {-w, zi}, {-w, -zi}, {-y, -zi}});
}
