// What the element drawers of the connection sketch share: the quantities of the side being
// drawn (scale, reference point, side sign, angles, the member, column and plate dimensions) and
// the weld triangles in section.
#pragma once

#include "plate_record.h"

struct Anschluss_Geometry;
struct Anschluss_Side;

struct Sketch_Conn_Side {
    const Anschluss_Geometry *g = nullptr;
    const Anschluss_Side *S = nullptr;
    int index = 0;            // 0 right, 1 left
    int sigma = 1;            // +1 right, -1 left
    double s = 0;             // pixels per mm
    int x_r = 0, y_r = 0;     // connection face and the member's top edge there
    double T = 0;             // mm from the top of the drawing to y_r
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // rectangle in use
    int y_dims = 0;  // the line the face view's width dimensions stand on, from below (the drawing's own lower edge)
    // mm from the drawing's left edge to the right end of the elevation, and the width reserved
    // left of it for the left side's face view (both 0 at a fixed scale)
    double x_E = 0, w_L = 0;
    // pixels the side's face view stands further out (right of the right side, left of the left
    // side), off the end plate's row chain
    int face_shift = 0;
    int kind = 0, sub = 0;    // connection kind (unknown kinds as 0) and sub-kind of kinds 2 and 3
    bool column = false;      // the connection has a column (every kind but the splice)
    bool bracket = false;     // filled by the bracket program
    bool both_shown = false;  // both sides of a two-sided connection are drawn
    bool second = false;      // the second side drawn of the two
    double ofs = 0;           // the column levels' shift of this side (top-edge offset of the left side)
    int type = 0;             // side type: 0 welded, 1 end plate, 2 flange cleats, 3 cover plates
    double alpha = 0, ca = 1, sa = 0, ta = 0;      // member inclination, radians
    double alpha_v = 0, cav = 1, tav = 0;          // haunch inclination
    double h_c = 0, t_cfo = 0, t_cfu = 0, b_c = 0; // column depth, flanges at its left and right face, width
    double h = 0, t_fo = 0, t_fu = 0;              // member section
    double h_face = 0, t_fo_f = 0, t_fu_f = 0;     // member at the connection face
    double d_f = 0, z_f = 0;  // depth along the face, system line below the top edge
    double a_1 = 0, a_3 = 0;  // flange weld throats
    double t_p = 0, l_p = 0, h_po = 0, h_pu = 0, e_o = 0, e1 = 0;
    double t_pack = 0, layer = 0;
    bool haunch = false;
    double h_v = 0, L_v = 0, t_fv = 0;
    double L_show = 0;
    // the member outline the member drawer leaves for the flange bands: top and bottom edge at the
    // face, bottom and top edge at the far end
    mutable int outline[4][2] = {};
    // the plate that takes the top flange's tension in the column
    int tp_present = 0;
    Plate_Record tp{};
    double a_z = 0, t_s = 0;
    double beta = 0, cb = 1, sb = 0, tb = 0;
    // the column's stiffener opposite the flanges
    int st_present = 0;
    Plate_Record st{};
    double a_st = 0;
    // the column's web plate
    int wp_present = 0;
    Plate_Record wp{};

    // A length in mm as pixels, each term on its own; absurd values are held to the screen's reach.
    int px(double v) const;
    // The near column flange (at the side's face) and the far one.
    double t_near() const { return index == 0 ? t_cfu : t_cfo; }
    double t_far() const { return index == 0 ? t_cfo : t_cfu; }
    double h_cl() const { return h_c - t_cfo - t_cfu; }
};

int Sketch_Conn_Round(double pixels);
// Distance of the column's system axis from its left face (the section's centroid depth).
double Sketch_Conn_Column_Axis(const Sketch_Conn_Side &c);

// Fillet weld in section: the triangle at the corner (x, y) whose legs of leg pixels run in the
// directions start and start + sweep (radians, anticlockwise on the screen), grey with black edges.
void Sketch_Conn_Weld(int x, int y, int leg, double start, double sweep);
// The same for a corner given for the right side: the left side takes (pi - start, -sweep).
void Sketch_Conn_Weld_Sided(const Sketch_Conn_Side &c, int x, int y, int leg, double start, double sweep);
// A weld given for the right side with the leg a (W°), or with the leg a / cos(sweep / 2), so that
// the triangle's height is the throat a (W).
void Sketch_Conn_Weld_Full(const Sketch_Conn_Side &c, int x, int y, double a, double start, double sweep);
void Sketch_Conn_Weld_Divided(const Sketch_Conn_Side &c, int x, int y, double a, double start, double sweep);
// A right-angled weld whose legs run along the quadrant's two axes (0 right and up, 1 up and left,
// 2 left and down, 3 down and right).
void Sketch_Conn_Weld_Quadrant(int x, int y, int leg, int quadrant);
// A filled quadrilateral with black edges of width 1.
void Sketch_Conn_Plate(const int *xs, const int *ys, int fill);

// The two plates of the splice-like frame joint on both sides of its inclined joint line, t thick
// and l long, with the flange welds; the edge on the joint line only with joint_edge.
void Sketch_Conn_Joint_Plates(const Sketch_Conn_Side &c, double t, double l, bool joint_edge);

// A fastener's sizes in pixels as the bolt drawers take them: shank radius, head half-width, head
// and nut height, washers at head (only with washers on both sides) and nut, washer radius.
struct Sketch_Conn_Bolt_Px {
    int shank = 0, head_half = 0, head = 0, nut = 0, washer_head = 0, washer_nut = 0, washer_r = 0;
};
struct Fastener_Record;
Sketch_Conn_Bolt_Px Sketch_Conn_Bolt_Sizes(const Sketch_Conn_Side &c, const Fastener_Record &f);
// The bolt through the clamp along the direction angle from the head-side face (x, y), pale green
// with black edges.
void Sketch_Conn_Rotated_Bolt(int x, int y, int clamp, const Sketch_Conn_Bolt_Px &b, double angle);

// Whether the side's member carries a bolted end-plate joint inside it (0 none): a welded side of
// a frame joint of sub-kind 1 with its member-joint switch on; in a splice and in the splice-like
// frame joint the side type.
int Sketch_Conn_Member_Joint_Flag(const Sketch_Conn_Side &c);

// The element drawers of pass 1, in the order the sketch calls them.
void Sketch_Conn_Column(const Sketch_Conn_Side &c);
void Sketch_Conn_Column_Web_Plate(const Sketch_Conn_Side &c);
void Sketch_Conn_Tension_Plates(const Sketch_Conn_Side &c);
void Sketch_Conn_Column_Stiffeners(const Sketch_Conn_Side &c);
void Sketch_Conn_Member(const Sketch_Conn_Side &c);
void Sketch_Conn_Member_Stiffeners(const Sketch_Conn_Side &c);
void Sketch_Conn_Ribs(const Sketch_Conn_Side &c);
void Sketch_Conn_Flanges(const Sketch_Conn_Side &c);
void Sketch_Conn_Member_Joint(const Sketch_Conn_Side &c);
void Sketch_Conn_Loads(const Sketch_Conn_Side &c);
// The separation layer, and the member's web plate where the end plate lies across the column's end.
void Sketch_Conn_Layer_And_Web_Plate(const Sketch_Conn_Side &c);
void Sketch_Conn_End_Plate(const Sketch_Conn_Side &c);
void Sketch_Conn_Bolt_Rows(const Sketch_Conn_Side &c);
// The bolt rows of an end plate across the column's end (called by Sketch_Conn_Bolt_Rows).
void Sketch_Conn_Turned_Bolt_Rows(const Sketch_Conn_Side &c);
// The bolts of the connection's tension plate in the frame joints of sub-kinds 1 and 2.
void Sketch_Conn_Tension_Plate_Bolts(const Sketch_Conn_Side &c);
void Sketch_Conn_Welded_Joint(const Sketch_Conn_Side &c);
void Sketch_Conn_Cover_Plates(const Sketch_Conn_Side &c);
void Sketch_Conn_Cleats(const Sketch_Conn_Side &c);
void Sketch_Conn_Axis_And_Lines(const Sketch_Conn_Side &c);
void Sketch_Conn_Plate_Chains(const Sketch_Conn_Side &c);
void Sketch_Conn_Dimensions(const Sketch_Conn_Side &c);
void Sketch_Conn_System_Points(const Sketch_Conn_Side &c);
// Pass 2: the face view of the side with its width dimensions.
void Sketch_Conn_Face_View(const Sketch_Conn_Side &c);
// Whether the side's face section is its whole section at the connection face, as the data check
// derives it (the member's section along the inclined face, with the haunch): as deep as the
// member along the face and the haunch. Else it is the member's own, and the face view draws the
// haunch's section under it.
bool Sketch_Conn_Whole_Face_Section(const Sketch_Conn_Side &c);
// Pass 2 of a splice with cover plates: the flange sets under their captions below the drawing's
// bottom edge y1, centred on the joint at x_j; returns the list's lower end (y1 without a set).
int Sketch_Conn_Flange_Set_List(const Sketch_Conn_Side &c, int x_j, int y1);
