// The reference values of one drawn side that the element stages of the elevation place their
// plates, stiffeners, dimensions and labels by: sign, angles, depths at the face and the plate and
// layer thicknesses.
#pragma once

struct Anschluss_Geometry;
struct Anschluss_Side;
struct Profile_Record;
struct ConnDraw_Frame;
struct ConnDraw_Side_Extent;

struct ConnDraw_Side_Values {
    int i;                        // 0 right, 1 left
    double s;                     // +1 right, -1 left
    const Anschluss_Side *side;
    const ConnDraw_Side_Extent *e;
    double ab, av;                // beam and haunch angles (radians; av = ab without haunch)
    double sin_b, cos_b, tan_b, tan_v;
    double D;                     // depth of the beam along the face
    double h_v;                   // haunch height (0 without haunch)
    double y_t, y_b;              // top edge and lower edge of the member at the face
    double t_p;                   // end-plate thickness (0 for other connection types)
    double w;                     // thickness of the layer at the face (0 without one)
    double h_c, z_c;              // column depth and its centroid from the left face (0 for a splice)
};

// The reference values of side i of the drawing.
ConnDraw_Side_Values ConnDraw_Side(const ConnDraw_Frame *f, int i);

// The trimmed catalogue name of a section into out (at least 40 bytes); empty for a section that
// does not come from the catalogue.
void ConnDraw_Profile_Name(const Profile_Record *p, char *out);

// Whether the side's haunch is drawn shortened, cut at the end of the stub and named by its length
// instead of dimensioned: a haunched beam at a column, without transverse stiffeners, not the
// welded frame corner of sub-kind 1 nor the column head with its plate under the beam, whose
// haunch and half a stub (the haunch alone for a bracket) exceed three stubs of length L.
bool ConnDraw_Haunch_Shortened(const Anschluss_Geometry *g, const Anschluss_Side *sd, double h_c, double L);

// A long bracket drawn with a break, so that the column and the joint keep a readable scale: the
// drawing leaves out `removed` mm of the bracket's length, where the break stands `at` mm from
// the face, `gap` mm wide in the drawing between its two break lines; all of the bracket beyond
// the break is drawn `removed` nearer the face, and its lengths are dimensioned with their true
// values. No break (removed 0) for a bracket without a column, with a haunch, or where the break
// would leave out less than a third of its length. The break takes the longer free stretch: from
// a bracket depth (or half the column's, where that is more) off the face to a bracket depth short
// of the load position, or from a bracket depth past it to a bracket depth short of the end.
struct ConnDraw_Bracket_Break {
    double at = 0, gap = 0, removed = 0;
};
ConnDraw_Bracket_Break ConnDraw_Bracket_Break_Of(const Anschluss_Geometry *g, const Anschluss_Side *sd, double h_c,
                                                 double load_x);
