// What the stages of the connection drawing share: the view table of the bracket's load carriers,
// the colour pairs of the element groups and the frame of one drawing (record, extent, scale).
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Anschluss_Geometry;
struct ConnDraw_Extent;
struct Profile_Record;
struct Plate_Record;

// The load carrier standing on the bracket of one side.
struct ConnDraw_View {
    double x, y;                  // load distance from the column face along the bracket, above it
    const Profile_Record *member; // section of the load carrier, or null
    const Plate_Record *plate;    // its rib plate, or null
    double rib_width;             // width over the rib plates
};

// The stored view of side 0 or 1; null for any other number.
const ConnDraw_View *ConnDraw_Get_View(int view);
// Palette slot and fill code of colour pair k (1 member faces, 2 flanges, 3 stiffeners and
// packings, 4 plates, 5 bolts, 6 welds, 7 separation layer), as refreshed by the last drawing.
void ConnDraw_Pair(int k, int *slot, int *fill);
// The default style records of a drawing (record 8, font 9, thin lines, solid line) to the stream.
void ConnDraw_Default_Records(FILE *gs);
// Initialises the plot palette and copies the seven colour pairs into the table (every drawing
// does so at its start, so a detail drawing does not depend on the main drawing having run).
void ConnDraw_Refresh_Pairs();

struct ConnDraw_Frame {
    Anschluss_Record *record;
    ConnDraw_Extent *extent;
    double h;        // model mm per paper cm
    int view, mode;  // view 0 right, 1 left, 2 both; mode of the force reference points
    int detail_level;  // the print settings' detail level of the results
    int n, d;        // vertical and horizontal dimension rows
    double W1;       // drawing width with the right-hand allowance
    double x_end;    // x of the elevation's right end
    int plot_file;   // the plan-tool plot file is open
    double x_R;      // left edge of the right side's section view
    double x_L;      // right edge of the left side's section view
    double view_gap; // room beside a section view for its chains, and between two views
    double view_dy;  // the section views' shift down from the elevation's levels (0 beside it)
};

// Draws the elevation of every drawn side into the open graphic block.
void ConnDraw_Elevation(ConnDraw_Frame *f);
// The intermediate plate and the welds at the face of a welded side i (0 right, 1 left).
void ConnDraw_Face_Welds(const ConnDraw_Frame *f, int i);
// The end plate at the face of an end-plate side i and the welds joining the beam to it.
void ConnDraw_End_Plate(const ConnDraw_Frame *f, int i);
// The section-cut marks of side i in the elevation.
void ConnDraw_Cut_Marks(const ConnDraw_Frame *f, int i);
// The load carrier the bracket program stored for side i, standing on the bracket.
void ConnDraw_Load_Carrier(const ConnDraw_Frame *f, int i);
// The triangular ribs of side i at the connection face.
void ConnDraw_Ribs(const ConnDraw_Frame *f, int i);
// The column's transverse web stiffeners at the face of side i.
void ConnDraw_Column_Stiffeners(const ConnDraw_Frame *f, int i);
// Width of the section view of side i (the widest of beam flanges, column flanges and the plate
// or layer at the face); 0 for a cover-plate splice, whose views are its own.
double ConnDraw_Section_View_Width(const Anschluss_Geometry *g, int i);
// The section view of every drawn side beside the elevation, into the open graphic block.
void ConnDraw_Section_Views(ConnDraw_Frame *f);
// The detail drawings of the side the drawing shows, after its graphic block is closed (none for
// view 2). scale: the caller's scale argument; h: the main drawing's model mm per paper cm.
void ConnDraw_Detail_Pass(Anschluss_Record *record, int view, double scale, double h, FILE *list, int detail_level);
// The separation layer at the face of side i (every joint type), when thicker than 0.1 mm.
void ConnDraw_Face_Layer(const ConnDraw_Frame *f, int i);
// The frame corners' bolts of side i: the turned end-plate bolts of the inclined and the vertical
// corner, and the head plate's welds and numbered bolt row.
void ConnDraw_Corner_Bolts(const ConnDraw_Frame *f, int i);
struct Anschluss_Geometry;
// A splice whose beams are equal, whose cover-plate sets have equal halves and whose beams have no
// height offset.
bool ConnDraw_Symmetric_Splice(const Anschluss_Geometry *g);
// The label switch of the splice views: set, the bolt size labels are left out (the record's
// integer ahead of its template fastener).
int ConnDraw_Splice_Label_Switch(const Anschluss_Record *r);
// The flange ends of a cover-plate splice that lie back from their set's outer plate: a rectangle
// from the beam's end to the plate's end over the step (slot 15, fill 26, edged in slot 2). The
// elevation draws them before the beams' flanges.
void ConnDraw_Splice_Flange_Ends(const ConnDraw_Frame *f);
// The cover plates of a splice in the elevation: the web plate with both bolt groups in plan view,
// the flange plates edge-on with their bolts in side view.
void ConnDraw_Splice_Plates(const ConnDraw_Frame *f);
// The section views of a cover-plate splice in place of the column section: one view at x_c for a
// symmetric splice, else "Träger links" at x_c and "Träger rechts" W + gap further right; y_0 the
// top of the views.
void ConnDraw_Splice_Sections(const ConnDraw_Frame *f, double x_c, double y_0, double W, double gap);
// Width of one section view of a cover-plate splice: the widest flange of the two beams, or the web
// with its plates and packings on both faces; 0 when the geometry is no cover-plate splice.
double ConnDraw_Splice_Section_Width(const Anschluss_Geometry *g);
// The number of section views of a cover-plate splice: 1 for a symmetric one, 2 for unequal halves,
// 0 when the geometry is no cover-plate splice.
int ConnDraw_Splice_Section_Count(const Anschluss_Geometry *g);
// The bolted end-plate splice in the beam of side i of a frame corner of sub-kind 1.
void ConnDraw_Beam_Splice(const ConnDraw_Frame *f, int i);
// The head plate of the vertical frame corner at the face end of side i's beam, whose face has the
// top corner (p0x, p0y) and the bottom corner (p1x, p1y).
void ConnDraw_Head_Plate(const ConnDraw_Frame *f, int i, double p0x, double p0y, double p1x, double p1y);
// The two beam stiffeners of side i above the column flanges (or at the haunch tips) of the joint
// of kind 3 sub-kind 2.
void ConnDraw_Head_Stiffeners(const ConnDraw_Frame *f, int i);
// Fills the polygon in the colour pair k and returns to black.
void ConnDraw_Fill_Pair(int pair, int n, const double *xs, const double *ys);
// The dimension chains, the haunch-length text and the angle labels of side i.
void ConnDraw_Dimensions(const ConnDraw_Frame *f, int i);
// The transverse and diagonal stiffeners in the member of side i.
void ConnDraw_Beam_Stiffeners(const ConnDraw_Frame *f, int i);
// The web plates of the column (or, in the frame corners with the plate under the beam, of the
// side's beam) with their welds, dimensions and the line naming them.
void ConnDraw_Web_Plates(const ConnDraw_Frame *f, int i);
// The flange cleats of side i with their annotations, and the side legend of grade and bolt.
void ConnDraw_Side_Legend(const ConnDraw_Frame *f, int i);
// The plates at the face of the frame corners (under the beam, or along an inclined joint) and
// their welds.
void ConnDraw_Corner_Plates(const ConnDraw_Frame *f, int i);
// The dotted outlines of column and beam hidden behind the inclined joint of side i.
void ConnDraw_Hidden_Outline(const ConnDraw_Frame *f, int i);
