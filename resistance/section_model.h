// General section model: nodes, edges, stress-strain curves and groups with their laws, the
// model with its four lists, its working frame, strain limits and convex hull, and the text
// format. Strains in mm/m (compression negative), stresses in kN/m², lengths in the creator's unit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "ptr_array.h"
#include "section_model_element.h"

constexpr double XMASQUE_UNBOUNDED = 3.4028234663852886e38;

// Model flags.
enum : int32_t {
    XMASQUE_COORDS_VALID = 0x1,
    XMASQUE_LIMITS_VALID = 0x2,
    XMASQUE_CURVES_PREPARED = 0x4,
    XMASQUE_HULL_VALID = 0x800,
    XMASQUE_HAS_PRESTRAIN = 0x2000,
    XMASQUE_CURVE_PRESTRAIN = 0x4000,
    XMASQUE_DOMAIN_FROM_HULL = 0x8000,
    XMASQUE_PLANES_EXAMINED = 0x10000,
    XMASQUE_HAS_ACTIVE_PLANE = 0x20000,
};

// Curve type word.
enum : uint32_t {
    XMASQUE_CLASS_MASK = 0x3fff,
    XMASQUE_EXTERN = 0x8000,
    XMASQUE_HAS_VALUES = 0x400000,
    XMASQUE_HAS_LINK = 0x800000,
};
inline uint32_t XMasque_Law_Function(uint32_t type_word) { return type_word >> 24; }

// Strain state (polar form): angle, strain at the working origin, curvature >= 0, factor of the
// groups' initial strain planes. The Cartesian form {e0, ky, kz, x} is a plain double[4].
struct XSolve_Strain_State {
    double angle;
    double strain;
    double curvature;
    double x;
};

struct XMasque_Law {
    double v[14];  // betaD, betaZ, epsD, epsZ, epsu, epsV, exponent, steigung, 8..13 further values
};

struct XMasque_Law_Segment {
    double ref_strain;
    double upper_strain;
    double jump;
    double slope_term;
    double base;
    double scale;
    double strain_factor;
    double param;
    int32_t kind;  // -1 no stress, 0 constant, 1..6 shapes
};

// Prepared form of a curve's law: the working strain state the integration writes, the prestrain
// block {law[9], epsV, law[8], 0} and the segment table.
struct XMasque_Prepared {
    XSolve_Strain_State work;
    double prestrain[4];
    int32_t count;
    XMasque_Law_Segment seg[10];
};

struct XMasque_Reference_Setting {
    int32_t option;
    double factor;
};

struct XMasque_Strain_Plane {
    double e0, ky, kz;
    int32_t option;
};

struct XMasque_Node {
    XElem_Header h;
    double y, z;    // input coordinates
    double yw, zw;  // working coordinates
};

struct XMasque_Edge {
    XElem_Header h;
    int32_t kind;  // 0 straight, 1 arc
    XMasque_Node *start;
    XMasque_Node *end;
    double sagitta;
};

struct XMasque_Curve {
    XElem_Header h;
    uint32_t type;
    char *name;
    XMasque_Law law;
    XMasque_Curve *link;
    double link_factor;
    int32_t link_number;
    XMasque_Prepared prep;
};

struct XMasque_Group_Item {
    void *object;  // node (point group) or edge (line group)
    double value;  // area or thickness
};

struct XMasque_Group {
    XElem_Header h;
    int32_t kind;  // 0 points, 1 polygon, 2 circle, 3 lines
    XMasque_Curve *curve;
    PtrArr_Record items;        // kinds 0 and 3: XMasque_Group_Item*, kind 1: XMasque_Edge*
    XMasque_Node *centre;       // kind 2
    double radius;
    XMasque_Reference_Setting setting;
    XMasque_Strain_Plane plane;
};

struct XMasque_Hull_Point {
    double x;  // working coordinate y'
    double e;  // limit strain minus prestrain
    XMasque_Node *node;
    XMasque_Group *group;
};

struct XMasque_Hull {
    double frame[3];  // the working frame the hull was built in
    std::vector<XMasque_Hull_Point> lower;
    std::vector<XMasque_Hull_Point> upper;
    std::vector<double> lower_slope;
    std::vector<double> upper_slope;
    double k0, kd, k33;
    int32_t capacity;
    // Highest vertex of the lower chain, the diagonal's vertices on both chains, and the vertex
    // of the upper chain with the lowest limit (where uniform tension pivots).
    int32_t lower_top, lower_diag, upper_diag, upper_top;
};

struct XMasque_Model {
    XElem_Header h;
    int32_t largest;
    PtrArr_Record nodes;   // XMasque_Node*
    PtrArr_Record edges;   // XMasque_Edge*
    PtrArr_Record curves;  // XMasque_Curve*
    PtrArr_Record groups;  // XMasque_Group*
    double frame[3];       // y0, z0, angle of the working frame
    double used_frame[3];  // the frame of the last transformation
    double limits[9];      // 0, compression-only min, max, symmetric min, max, four zeros
    XMasque_Reference_Setting setting;
    int32_t flags;
    int32_t user_length;
    XMasque_Hull *hull;
    std::vector<unsigned char> user;
    double value_pair[2];
};

// Typed view of a pointer array of the model for range-for loops: for (XMasque_Node *n :
// XMasque_Items<XMasque_Node>(model->nodes)).
template <class T>
struct XMasque_List {
    const PtrArr_Record *rec;
    struct It {
        void *const *p;
        T *operator*() const { return static_cast<T *>(*p); }
        It &operator++() {
            ++p;
            return *this;
        }
        bool operator!=(const It &o) const { return p != o.p; }
    };
    It begin() const { return {rec->items}; }
    It end() const { return {rec->items + rec->count}; }
};
template <class T>
XMasque_List<T> XMasque_Items(const PtrArr_Record &rec) {
    return {&rec};
}
inline int XMasque_List_Count(const PtrArr_Record &rec) { return rec.count; }

// --- Objects ---------------------------------------------------------------------------------
XMasque_Node *XMasque_New_Node(int32_t id, double y, double z);
void XMasque_Free_Node(XMasque_Node *node);
int XMasque_Set_Node(XMasque_Node *node, double y, double z);
XMasque_Edge *XMasque_New_Edge(int32_t id, XMasque_Node *start, XMasque_Node *end, double sagitta);
void XMasque_Free_Edge(XMasque_Edge *edge);
int XMasque_Set_Edge_Sagitta(XMasque_Edge *edge, double sagitta);
int XMasque_Set_Edge_Start(XMasque_Edge *edge, XMasque_Node *node);
XMasque_Curve *XMasque_New_Curve(int32_t id, uint32_t type, const char *name, const XMasque_Law *law);
void XMasque_Free_Curve(XMasque_Curve *curve);
int XMasque_Set_Curve_Law(XMasque_Model *model, XMasque_Curve *curve, const XMasque_Law *law);
int XMasque_Copy_Curve(XMasque_Curve *target, const XMasque_Curve *source);
int XMasque_Link_Curve(XMasque_Curve *curve, XMasque_Curve *other, double factor);
XMasque_Curve *XMasque_Duplicate_Curve(const XMasque_Curve *curve);
XMasque_Curve *XMasque_Find_Material(const char *name);
XMasque_Group *XMasque_New_Point_Group(int32_t id, XMasque_Curve *curve);
XMasque_Group *XMasque_New_Group(int32_t id, XMasque_Curve *curve);
XMasque_Group *XMasque_New_Circle_Group(int32_t id, XMasque_Curve *curve, XMasque_Node *centre, double radius);
XMasque_Group *XMasque_New_Line_Group(int32_t id, XMasque_Curve *curve);
void XMasque_Free_Group(XMasque_Group *group);
XMasque_Group_Item *XMasque_Point_Group_Add(XMasque_Group *group, XMasque_Node *node, double area);
int XMasque_Group_Add_Item(XMasque_Group *group, XMasque_Edge *edge);
XMasque_Group_Item *XMasque_Line_Group_Add(XMasque_Group *group, XMasque_Edge *edge, double thickness);
int XMasque_Point_Count(const XMasque_Group *group);
XMasque_Group_Item *XMasque_Point_At(const XMasque_Group *group, int index);
int XMasque_Polygon_Count(const XMasque_Group *group);
XMasque_Edge *XMasque_Polygon_Edge_At(const XMasque_Group *group, int index);
int XMasque_Line_Count(const XMasque_Group *group);
XMasque_Group_Item *XMasque_Line_At(const XMasque_Group *group, int index);
int XMasque_Set_Item_Value(XMasque_Group_Item *item, double value);
int XMasque_Set_Circle_Radius(XMasque_Group *group, double radius);
void XMasque_Group_Setting(XMasque_Reference_Setting *result, XMasque_Group *group,
                           const XMasque_Reference_Setting *new_setting);
void XMasque_Get_Group_Setting(XMasque_Reference_Setting *result, const XMasque_Group *group);
void XMasque_Group_Law(XMasque_Law *result, XMasque_Group *group, const XMasque_Law *new_law);
void XMasque_Get_Group_Law(XMasque_Law *result, const XMasque_Group *group);
int XMasque_Set_Group_Prestrain(XMasque_Group *group, const XMasque_Strain_Plane *plane);

// --- Model -----------------------------------------------------------------------------------
XMasque_Model *XMasque_New_Model(int32_t id, int32_t user_length);
void XMasque_Release_Model(XMasque_Model *model);
void XMasque_Destroy_Model(XMasque_Model *model);
void *XMasque_User_Area(XMasque_Model *model);
int XMasque_Set_Reference(XMasque_Model *model, const XMasque_Reference_Setting *setting);
int XMasque_Get_Reference(const XMasque_Model *model, XMasque_Reference_Setting *result);
int XMasque_Invalidate(XMasque_Model *model, int32_t mask);
int XMasque_Set_Mode_Flag(XMasque_Model *model, int on);
int XMasque_Set_Value_Pair(XMasque_Model *model, double first, double second);
int XMasque_Get_Value_Pair(const XMasque_Model *model, double *first, double *second);

// Adding refuses an object that already belongs to a model (returns 0; the caller keeps it).
int XMasque_Model_Add_Node(XMasque_Model *model, XMasque_Node *node);
int XMasque_Model_Add_Edge(XMasque_Model *model, XMasque_Edge *edge);
int XMasque_Model_Add_Curve(XMasque_Model *model, XMasque_Curve *curve);
int XMasque_Model_Add_Group(XMasque_Model *model, XMasque_Group *group);
XMasque_Node *XMasque_Model_Remove_Node(XMasque_Model *model, int index);
XMasque_Edge *XMasque_Model_Remove_Edge(XMasque_Model *model, int index);
XMasque_Curve *XMasque_Model_Remove_Curve(XMasque_Model *model, int index);
XMasque_Group *XMasque_Model_Remove_Group(XMasque_Model *model, int index);
int XMasque_Node_Count(const XMasque_Model *model);
int XMasque_Edge_Count(const XMasque_Model *model);
int XMasque_Curve_Count(const XMasque_Model *model);
int XMasque_Group_Count(const XMasque_Model *model);
int XMasque_Node_Index(const XMasque_Model *model, const XMasque_Node *node);
int XMasque_Edge_Index(const XMasque_Model *model, const XMasque_Edge *edge);
int XMasque_Curve_Index(const XMasque_Model *model, const XMasque_Curve *curve);
int XMasque_Group_Index(const XMasque_Model *model, const XMasque_Group *group);
XMasque_Node *XMasque_Node_At(const XMasque_Model *model, int index);
XMasque_Edge *XMasque_Edge_At(const XMasque_Model *model, int index);
XMasque_Curve *XMasque_Curve_At(const XMasque_Model *model, int index);
XMasque_Group *XMasque_Group_At(const XMasque_Model *model, int index);
XMasque_Node *XMasque_Find_Node(const XMasque_Model *model, int32_t id);
XMasque_Edge *XMasque_Find_Edge(const XMasque_Model *model, int32_t id);
XMasque_Curve *XMasque_Find_Curve(const XMasque_Model *model, int32_t id);
XMasque_Group *XMasque_Find_Group(const XMasque_Model *model, int32_t id);
XMasque_Node *XMasque_Find_Node_Number(const XMasque_Model *model, int32_t number);
XMasque_Edge *XMasque_Find_Edge_Number(const XMasque_Model *model, int32_t number);
XMasque_Curve *XMasque_Find_Curve_Number(const XMasque_Model *model, int32_t number);
XMasque_Group *XMasque_Find_Group_Number(const XMasque_Model *model, int32_t number);

// --- Laws ------------------------------------------------------------------------------------
int XMasque_Fill_Bilinear_Law(double E, double f, double limit_strain, double hardening, XMasque_Law *law);
int XMasque_Curve_Strain_Limits(const XMasque_Curve *curve, double *minimum, double *maximum);
int XMasque_Prepare_Curve(XMasque_Curve *curve, const XMasque_Reference_Setting *setting);
int XMasque_Prepare_Curves(XMasque_Model *model);
int XMasque_Prepare_Curves_Trimmed(XMasque_Model *model, int mode);

// --- Preparation, frame, limits, hull --------------------------------------------------------
int XMasque_Set_Strain_Plane_Polar(XMasque_Model *model, double y0, double z0, double angle, int option);
int XMasque_Set_Strain_Plane(XMasque_Model *model, const double frame[3], int option);
int XMasque_Copy_Frame(const double source[3], double target[3], int option);
int XMasque_Transform_Strain_Plane(const XMasque_Strain_Plane *plane, double y0, double z0, double angle,
                                   XMasque_Strain_Plane *result);
int XMasque_Transform_Nodes(XMasque_Model *model);
int XMasque_Compute_Strain_Limits(XMasque_Model *model);
int XMasque_Examine_Prestrain(XMasque_Model *model);
int XMasque_Prepare_Model(XMasque_Model *model, int32_t mask);
int XMasque_Ensure_Hull(XMasque_Model *model);
int Convex_Hull(XMasque_Model *model);
// request = {angle offset, domain parameter t}
int XMasque_Limit_Strain_Plane(XMasque_Model *model, const double request[2], XSolve_Strain_State *result);
int XMasque_Compare_Points(const XMasque_Hull_Point *a, const XMasque_Hull_Point *b);

// --- Text format and dump --------------------------------------------------------------------
// The writers: 1 written, 0 on a missing argument or a failed write.
[[nodiscard]] int XMasque_Write_Node(FILE *f, const XMasque_Node *node);
[[nodiscard]] int XMasque_Write_Edge(FILE *f, const XMasque_Edge *edge);
[[nodiscard]] int XMasque_Write_Curve(FILE *f, const XMasque_Curve *curve);
[[nodiscard]] int XMasque_Write_Group(FILE *f, const XMasque_Group *group);
[[nodiscard]] int XMasque_Write_Model(FILE *f, const XMasque_Model *model);
XMasque_Node *XMasque_Read_Node(FILE *f, XMasque_Model *model);
XMasque_Edge *XMasque_Read_Edge(FILE *f, XMasque_Model *model);
XMasque_Curve *XMasque_Read_Curve(FILE *f, XMasque_Model *model);
XMasque_Group *XMasque_Read_Group(FILE *f, XMasque_Model *model);
XMasque_Model *XMasque_Read_Model(FILE *f);
void XMasque_Dump_Node(FILE *f, const XMasque_Node *node);
void XMasque_Dump_Edge(FILE *f, const XMasque_Edge *edge);
void XMasque_Dump_Curve(FILE *f, const XMasque_Curve *curve);
void XMasque_Dump_Group(FILE *f, const XMasque_Group *group);
void XMasque_Dump_Model(FILE *f, const XMasque_Model *model);
