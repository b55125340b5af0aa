// The section builder: the key of a request and the one remembered build, the geometry of rolled,
// parametric and imported sections (catalogue templates, simple shapes with their plate parts,
// the export file of imported sections), centring, turning and moving, the catalogue or closed-form
// values handed to the engine, and the line model filled from the computed section.
#include "section_build.h"

#include "dwqb.h"
#include "io_text.h"
#include "profil.h"
#include "profil_geometry.h"
#include "profil_link.h"
#include "qimport.h"
#include "section_values.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// Turns a section request into a computed engine section and a line model, and remembers the last
// request so that an equal one is not built again. The request is packed into a key; if it differs
// from the stored one, the engine and the line model are reset and the geometry is entered from
// the export file, a catalogue template or a simple shape. That geometry is then placed, given any
// supplied values and computed, while flats, round bars and sections given by values go straight
// to the line model. The engine state, the line model and the stored key are shared globals, so
// builds must not overlap and the steps depend on their order.
int Section_Supplied_Values = 0x1E;

namespace {

DWQB_State &S = DWQB_State_Data;
Section_Line_Model &M = Section_Line_Model_Data;

// Marks the stored key as holding no section; it works as long as no request carries this class.
const int kNoClass = 99999;

// The comparable bytes of a request, kept in the key's fixed block.
struct Key_Data {
    int32_t profile_class, record, vector_flag;
    float c[SECTION_KEY_VALUES];
    // Stays zero, with vector_flag 0, when the caller gives no vector or one of three zeros.
    double vector[3];
    char name[SECTION_NAME_SIZE];
    // First character of the request text; '-' asks for the section turned by a quarter.
    char flag;
};
// A larger Key_Data would be copied past the end of the key block.
static_assert(sizeof(Key_Data) <= sizeof(Section_Build_Key::key), "key data fit the key block");

// A zero-filled start could equal a class 0 request, so the first build would be taken for a
// repeat.
Section_Build_Key stored_key = [] {
    Section_Build_Key k{};
    Key_Data d{};
    d.profile_class = kNoClass;
    std::memcpy(k.key, &d, sizeof d);
    return k;
}();

Key_Data stored_data(void) {
    Key_Data d;
    std::memcpy(&d, stored_key.key, sizeof d);
    return d;
}

// Results are numbered from 1: R(9) is result[8].
double &R(int n) { return S.result[n - 1]; }

void message(FILE *f, const char *text) {
    if (f) std::fprintf(f, " %s\n", text);
}

// ---- simple shapes ----------------------------------------------------------------------

struct Shape {
    std::vector<double> ny, nz;
    struct Line {
        // Node numbers count from 1, while ny and nz are indexed from 0.
        int a, b;
        double t;
        // Passed on as the part code: -1 for the segments of a round tube, 2 for the webs of I,
        // channel and zed shapes, 0 or 1 for their flanges.
        int code;
        // Clear width of the part over its thickness; for a round tube, diameter over thickness.
        double ratio;
    };
    std::vector<Line> lines;
    void node(double y, double z) { ny.push_back(y), nz.push_back(z); }
    void line(int a, int b, double t, int code, double ratio) { lines.push_back({a, b, t, code, ratio}); }
};

// Q31 and the kinds after it go to plate_shape through a >= test, so a new rolled kind must stand
// before Q31.
enum Kind { NONE, I_SHAPE, TEE, CHANNEL, ANGLE, ZED, RHS, CHS, Q31, Q24, Q23, Q22 };

Kind shape_of_name(const char *n) {
    auto starts = [n](const char *p) { return std::strncmp(n, p, std::strlen(p)) == 0; };
    if (starts("C") || starts("U")) return CHANNEL;
    if (starts("L")) return ANGLE;
    if (starts("Z")) return ZED;
    if (starts("1/2I") || starts("T") || starts("\xAB") || starts("TB")) return TEE;
    if (starts("MSH") || starts("M") || starts("QR") || starts("RR")) return RHS;
    if (starts("R")) return CHS;
    if (starts("Q23")) return Q23;
    if (starts("Q24")) return Q24;
    if (starts("Q31")) return Q31;
    if (starts("Q22")) return Q22;
    return I_SHAPE;
}

// The class numbers do not follow the order of Kind (4 is the rectangular tube, 5 the angle), so a
// cast would not do. Classes not listed give NONE and no geometry.
Kind shape_of_class(int cls) {
    switch (cls) {
    case 1: return I_SHAPE;
    case 2: return TEE;
    case 3: return CHANNEL;
    case 4: return RHS;
    case 5: return ANGLE;
    case 6: return ZED;
    case 7: return CHS;
    default: return NONE;
    }
}

void rolled_shape(Kind kind, const float *v, bool with_radius, Shape &s) {
    const double h = v[0], b = v[1], tw = v[2], tf = v[3], m = std::min(tw, tf);
    const double r = with_radius && v[25] > 0.01 ? v[25] : 0;
    switch (kind) {
    case I_SHAPE: {
        s.node(0, tf / 2 - h), s.node(-b / 2, tf / 2 - h), s.node(-b, tf / 2 - h);
        s.node(0, -tf / 2), s.node(-b / 2, -tf / 2), s.node(-b, -tf / 2);
        // Without a radius the smaller thickness stands in for the fillet. With b = 100, tw = 6,
        // tf = 10 and h = 200 the flange gets 50 - 3 - 6 = 41, a ratio of 4.1, and the web 200 -
        // 20 - 12 = 168, a ratio of 28.
        const double cf = r > 0 ? b / 2 - tw / 2 - r : b / 2 - tw / 2 - m;
        const double cw = r > 0 ? h - 2 * tf - 2 * r : h - 2 * tf - 2 * m;
        s.line(1, 2, tf, 0, cf / tf), s.line(3, 2, tf, 0, cf / tf), s.line(2, 5, tw, 2, cw / tw);
        s.line(4, 5, tf, 0, cf / tf), s.line(6, 5, tf, 0, cf / tf);
        break;
    }
    case TEE: {
        // The flange lies at the far side in z; the fourth node is the web's free end at z = 0.
        s.node(0, tf / 2 - h), s.node(-b / 2, tf / 2 - h), s.node(-b, tf / 2 - h), s.node(-b / 2, 0);
        const double cf = ((b - tw) / 2 - m) / tf;
        s.line(1, 2, tf, 0, cf), s.line(3, 2, tf, 0, cf), s.line(4, 2, tw, 0, (h - tf - m) / tw);
        break;
    }
    case CHANNEL: {
        s.node(-b, tf / 2 - h), s.node(-tw / 2, tf / 2 - h), s.node(-tw / 2, -tf / 2), s.node(-b, -tf / 2);
        const double cf = (b - tw / 2 - m) / tf;
        s.line(1, 2, tf, 0, cf), s.line(2, 3, tw, 2, (h - 2 * tf - 2 * m) / tw), s.line(3, 4, tf, 1, cf);
        break;
    }
    case ANGLE: {
        // A second thickness below 0.01 counts as not given: both legs take tw, and so does the
        // allowance at the corner, where the minimum would be almost zero.
        const bool one = tf < 0.01;
        const double t2 = one ? tw : tf, mm = one ? tw : m;
        s.node(-tw / 2, -h), s.node(-tw / 2, -t2 / 2), s.node(-b, -t2 / 2);
        s.line(1, 2, tw, 0, (h - mm - t2 / 2) / tw), s.line(3, 2, t2, 0, (b - tw / 2 - mm) / t2);
        break;
    }
    case ZED: {
        // Here b is the width over both flanges, one on each side of the web; Section_Param_Key
        // converts the single flange width to it.
        s.node(0, tf / 2 - h), s.node(-b / 2, tf / 2 - h), s.node(-b / 2, -tf / 2), s.node(-b, -tf / 2);
        const double cf = ((b - tw) / 2 - m) / tf;
        s.line(1, 2, tf, 0, cf), s.line(2, 3, tw, 2, (h - 2 * tf - 2 * m) / tw), s.line(4, 3, tf, 0, cf);
        break;
    }
    case RHS: {
        s.node(-tw / 2, -tf / 2), s.node(tw / 2 - b, -tf / 2), s.node(-tw / 2, tf / 2 - h), s.node(tw / 2 - b, tf / 2 - h);
        const double cf = (b - 2 * tw - 2 * m) / tf, cw = (h - 2 * tf - 2 * m) / tw;
        // Node 3 shares its y with node 1, so the closed ring runs 1-2-4-3-1 and not in the order
        // of the numbers.
        s.line(1, 2, tf, 2, cf), s.line(2, 4, tw, 2, cw), s.line(4, 3, tf, 2, cf), s.line(3, 1, tw, 2, cw);
        break;
    }
    case CHS: {
        // The tube becomes 16 chords between points on the middle of the wall, 22.5 degrees apart.
        // With d = 100 and t = 10, rho is 45, node 1 lies at (-50, -95) and node 9, opposite, at
        // (-50, -5).
        const double d = h, t = tw, rho = (d - t) / 2;
        for (int k = 1; k <= 16; ++k) {
            const double phi = 22.5 * (k - 1) * kPi / 180;
            s.node(-d / 2 - rho * std::sin(phi), -d / 2 - rho * std::cos(phi));
        }
        // Two chains leave node 9: eight lines back to node 1 and seven on to node 16. The last
        // line closes the ring, which makes 16.
        for (int k = 9; k >= 2; --k) s.line(k, k - 1, t, -1, d / t);
        for (int k = 9; k <= 15; ++k) s.line(k, k + 1, t, -1, d / t);
        s.line(16, 1, t, -1, d / t);
        break;
    }
    default:
        break;
    }
}

void plate_shape(Kind kind, const float *v, Shape &s) {
    const double d0 = v[0], d1 = v[1], d2 = v[2], d3 = v[3], d4 = v[4], d5 = v[5], d6 = v[6], d7 = v[7];
    // For the three box shapes d6 is the thickness of both webs together, so one web has d6 / 2
    // and reaches d6 / 4 from its axis. The distance a from the plate edge to the web axis is at
    // least that, and at least 0.001, so the edge node and the web node stay apart.
    const double bb = d4 / 2, a = std::max({d2, 0.001, d6 / 4}), z1 = d5 / 2 - d7, z2 = -d1 / 2;
    // With d4 = 300, d2 = 50 and d6 = 20, bb is 150 and a is 50: the webs stand at y = 100 and
    // -100, the outstand p is 45 and the clear width q is 190.
    const double p = a - d6 / 4, q = std::fabs(2 * (a - bb)) - d6 / 2, w = (d7 - d1 - d5) / (d6 / 2);
    // Must run first in a shape, because the line lists count on its nodes being numbers 1 to 4.
    auto top = [&] { s.node(bb, z1), s.node(bb - a, z1), s.node(a - bb, z1), s.node(-bb, z1); };
    switch (kind) {
    case Q31:
        top();
        s.node(bb, z2), s.node(bb - a, z2), s.node(a - bb, z2), s.node(-bb, z2);
        s.line(5, 6, d1, 0, p / d1), s.line(6, 7, d1, 2, q / d1), s.line(6, 2, d6 / 2, 2, w);
        s.line(1, 2, d5, 0, p / d5), s.line(2, 3, d5, 2, q / d5), s.line(8, 7, d1, 0, p / d1);
        s.line(7, 3, d6 / 2, 2, w), s.line(4, 3, d5, 0, p / d5);
        break;
    case Q24: {
        // The cross plate's axis lies pp from z = 0, and the webs pass it as stubs ending there.
        // With d3 = 30, d1 = 10 and d6 = 20, pp is 30 and the stub ratio e is (30 - 5) / 10 = 2.5.
        const double pp = std::max({d3, 0.001, d1 / 2});
        const double e = (pp - d1 / 2) / (d6 / 2), g = d0 - d6 / 2, w2 = (d7 - d5 - d1 / 2 - pp) / (d6 / 2);
        top();
        s.node(bb - a, -pp), s.node(a - bb, -pp), s.node(bb - a, 0), s.node(a - bb, 0);
        s.line(7, 5, d6 / 2, 0, e), s.line(6, 5, d1, 2, g / d1), s.line(5, 2, d6 / 2, 2, w2);
        s.line(1, 2, d5, 0, p / d5), s.line(2, 3, d5, 2, g / d5), s.line(8, 6, d6 / 2, 0, e);
        s.line(6, 3, d6 / 2, 2, w2), s.line(4, 3, d5, 0, p / d5);
        break;
    }
    case Q23: {
        // Each web carries its own plate, which reaches u outwards from the web axis; x is its
        // outer edge.
        const double u = std::max({d3, 0.001, d6 / 4}), x = u + bb - a;
        double sw;
        // The plate width sw must at least cover the web: with u = 40 and d6 / 4 = 5, d0 = 60 is
        // taken as it is, while d0 = 42 is raised to 45. With almost no web thickness either,
        // 0.001 keeps the plate's inner node apart from the web node.
        if (d0 - u < 0.001 && d6 / 4 < 0.001)
            sw = u + 0.001;
        else if (d0 - u >= d6 / 4)
            sw = d0;
        else
            sw = d6 / 4 + u;
        const double k = (u - d6 / 4) / d5;
        top();
        s.node(x, z2), s.node(bb - a, z2), s.node(x - sw, z2), s.node(sw - x, z2), s.node(a - bb, z2),
            s.node(a - bb - u, z2);
        s.line(5, 6, d1, 0, k), s.line(7, 6, d1, 0, sw / d1 - k), s.line(6, 2, d6 / 2, 0, w);
        s.line(1, 2, d5, 0, p / d1), s.line(2, 3, d5, 2, q / d5), s.line(10, 9, d1, 0, k);
        s.line(8, 9, d1, 0, sw / d1 - k), s.line(9, 3, d6 / 2, 0, w), s.line(4, 3, d5, 0, p / d1);
        break;
    }
    case Q22: {
        s.node(d4 / 2, d1 / 2 - d0), s.node(0, d1 / 2 - d0), s.node(-d4 / 2, d1 / 2 - d0);
        s.node(d5 / 2, -d2 / 2), s.node(0, -d2 / 2), s.node(-d5 / 2, -d2 / 2);
        const double f1 = (d4 / 2 - d3 / 2 - std::min(d1, d3)) / d1, f2 = (d5 / 2 - d3 / 2 - std::min(d3, d2)) / d2;
        // The smallest of the three thicknesses is taken off at both web ends: d0 = 300, d1 = 10,
        // d2 = 15 and d3 = 8 give (300 - 16 - 25) / 8 = 32.375.
        s.line(1, 2, d1, 0, f1), s.line(3, 2, d1, 0, f1), s.line(2, 5, d3, 2, (d0 - 2 * std::min({d1, d3, d2}) - d1 - d2) / d3);
        s.line(4, 5, d2, 0, f2), s.line(6, 5, d2, 0, f2);
        break;
    }
    default:
        break;
    }
}

// ---- the catalogue templates of the newer profile manager -----------------------------------

struct Template {
    char family;
    int nodes, lines;
    // Geometry node index for each engine node in turn: in family R, geometry node 2 becomes
    // engine node 1. Entries past the count are not read.
    int node[6];
    int line[5];
    // True where the line is entered from its B end to its A end.
    bool reversed[5];
};

const Template kTemplates[] = {
    {'D', 6, 5, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {false, false, false, false, false}},
    {'L', 3, 2, {0, 1, 2}, {0, 1}, {false, true}},
    {'R', 4, 4, {2, 3, 0, 1}, {3, 2, 0, 1}, {true, true, false, false}},
    {'T', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {false, false, true}},
    {'U', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {false, false, false}},
    {'Z', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {false, false, true}},
};

// Enters a catalogue profile by its family's template: 1 when entered, 0 to fall back to the
// simple shapes.
int template_lines(const char *name, const float *c) {
    Profil_Cache_Node *node = Profil_Find_Cached(name);
    if (!node) return 0;
    const Template *t = nullptr;
    for (const Template &k : kTemplates)
        if (k.family == node->family) t = &k;
    if (!t) return 0;
    Profil_Geometry *g = Profil_Family_Geometry(node);
    if (!g) return 0;
    int entered = 0;
    // The counts are compared before anything goes to the engine, so a fall back to the simple
    // shapes finds no half-entered profile there.
    if (g->node_count == t->nodes && g->line_count == t->lines) {
        const double rad = kPi / 180;
        int engine_id[6] = {0, 0, 0, 0, 0, 0};
        for (int k = 0; k < t->nodes; ++k) {
            const Profil_Geometry_Node *n = g->nodes[t->node[k]];
            // c[1] and c[0] are the width and depth that rolled_shape reads. The shift matters
            // beyond the drawing: supply_catalogue corrects the catalogue centroid by the centre
            // found from these coordinates, so both must refer to one origin.
            DWQB_Add_Node(k + 1, n->y - c[1], n->z - c[0]);
            engine_id[t->node[k]] = k + 1;
        }
        for (int i = 0; i < t->lines; ++i) {
            const Profil_Geometry_Line *l = g->lines[t->line[i]];
            DWQB_Line_Params p{l->t_a, l->t_b, l->sagitta, l->angle_a * rad, l->angle_b * rad,
                               l->r1_a, l->r2_a, l->r1_b, l->r2_b};
            int a = l->node_a, b = l->node_b;
            if (t->reversed[i]) {
                std::swap(a, b);
                std::swap(p.t_a, p.t_b);
                std::swap(p.cut_a, p.cut_b);
                // Seen from the other end the two sides change places as well, so the side 2
                // radius at B becomes the positive one at A, and a sagitta of 5 becomes -5.
                p.r_a_pos = l->r2_b, p.r_a_neg = l->r1_b, p.r_b_pos = l->r2_a, p.r_b_neg = l->r1_a;
                p.sagitta = -p.sagitta;
            }
            // An end index outside the template gives node id 0, which none of the nodes entered
            // above has, as they count from 1.
            const bool known = a >= 0 && a < t->nodes && b >= 0 && b < t->nodes;
            DWQB_Add_Line(i + 1, 0, known ? engine_id[a] : 0, known ? engine_id[b] : 0, &p);
        }
        entered = 1;
    }
    // The geometry is released here whether or not its counts matched the template.
    Profil_Geometry_Free(g);
    return entered;
}

// ---- an imported section from the export file -----------------------------------------------

// One line of at most size - 1 characters (the rest of a longer line is dropped); false at the end.
bool read_line(FILE *f, char *buf, int size) {
    buf[0] = '\0';
    // Looking one character ahead tells the end of the file from an empty line, which is still a
    // line.
    int c = std::fgetc(f);
    if (c == EOF) return false;
    std::ungetc(c, f);
    Io_Read_Line(f, buf, size);
    return true;
}

int imported_lines(FILE *f, const char *key, FILE *messages) {
    // If reading fails, this placeholder name and the empty table remain. Failures return 99.
    std::strcpy(S.table.name, " ?????");
    S.table.node_count = S.table.line_count = 0;
    S.table.options = 0;
    if (!f || !Io_Seek_Keyword_Line(f, key, 1)) return 99;
    char buf[201];
    int first = 0, extra = 0;
    if (!read_line(f, buf, 101)) return 99;
    int got = std::sscanf(buf, " %i %i", &first, &extra);
    if (got < 1) return 99;
    // A header with one number is accepted and means no extended data.
    if (got < 2) extra = 0;
    S.table.unread[0] = first;
    if (!read_line(f, buf, 201)) return 99;
    const char *q1 = std::strchr(buf, '\'');
    const char *q2 = q1 ? std::strchr(q1 + 1, '\'') : nullptr;
    if (!q2) return 99;
    char name[28];
    // A name longer than 27 characters is cut to fit the buffer with its terminator.
    const int len = std::min(static_cast<int>(q2 - q1 - 1), 27);
    std::memcpy(name, q1 + 1, static_cast<size_t>(len));
    name[len] = '\0';
    int nodes = 0;
    if (!read_line(f, buf, 101) || std::sscanf(buf, " %d", &nodes) != 1 || nodes < 0) return 99;
    // Checked before the arrays are sized from a number the file supplies.
    if (nodes > DWQB_TABLE_MAX) {
        message(messages, "Es sind zuviele Knoten im QV-SECT-Profil vorhanden.");
        return 99;
    }
    std::vector<int> ids(static_cast<size_t>(nodes));
    std::vector<double> ys(ids.size()), zs(ids.size());
    for (int i = 0; i < nodes; ++i) {
        float y, z;
        if (!read_line(f, buf, 101) || std::sscanf(buf, " %d%f%f", &ids[i], &y, &z) != 3) return 99;
        ys[i] = y, zs[i] = z;
    }
    int lines = 0;
    if (!read_line(f, buf, 101) || std::sscanf(buf, " %d", &lines) != 1 || lines < 0) return 99;
    if (lines > DWQB_TABLE_MAX) {
        message(messages, "Es sind zuviele Kanten im QV-SECT-Profil vorhanden.");
        return 99;
    }
    struct Line_In {
        int id, a, b, kind;
        DWQB_Line_Params p;
    };
    std::vector<Line_In> in(static_cast<size_t>(lines));
    // Line ends refer to nodes by id, not by position, so the ids may have gaps.
    auto known = [&](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    for (Line_In &l : in) {
        float t;
        if (!read_line(f, buf, 101) || std::sscanf(buf, " %d%d%d%f", &l.id, &l.a, &l.b, &t) != 4) return 99;
        if (!known(l.a) || !known(l.b)) return 99;
        l.kind = 0;
        l.p = DWQB_Line_Params{};
        // Until an extended record replaces it, a line is straight and of constant thickness.
        l.p.t_a = l.p.t_b = t;
    }
    uint32_t options = 0;
    // Without the import program the extended data stay unread, and the plain lines above are
    // used.
    if (extra > 0 && QImport_Program_Present()) {
        int count = 0;
        if (!read_line(f, buf, 101) || std::sscanf(buf, " %d", &count) != 1) return 99;
        count = std::min(count, lines);
        for (int k = 0; k < count; ++k) {
            int kind, number, a, b;
            double v[9];
            if (!read_line(f, buf, 201) ||
                std::sscanf(buf, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &kind, &number, &a, &b, &v[0],
                            &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]) != 13)
                return 99;
            // Extended records belong to the lines by their position in the file, not by their
            // number.
            in[k].kind = kind;
            // the file's order: t_A, t_B, sagitta, side-1 and side-2 radius at A, at B, angles at A and B
            in[k].p = DWQB_Line_Params{v[0], v[1], v[2], v[7], v[8], v[3], v[4], v[5], v[6]};
        }
        int flag = 0;
        double g[8] = {};
        if (!read_line(f, buf, 201)) return 99;
        int n = std::sscanf(buf, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &flag, &g[0], &g[1], &g[2], &g[3], &g[4], &g[5],
                            &g[6], &g[7]);
        if (n < 1) return 99;
        // A value counts only if its flag bit is set and the line is long enough; n includes the
        // flag itself. Flag 0x4 needs two numbers, while 0x20 needs all nine because its six
        // values come last.
        if ((flag & 0x4) && n >= 2) R(9) = g[0], options |= DWQB_OPT_GIVEN_IT;
        if ((flag & 0x8) && n >= 3) R(30) = g[1], options |= DWQB_OPT_GIVEN_IW;
        if ((flag & 0x20) && n >= 9) {
            R(29) = g[2], R(23) = g[3], R(24) = g[4], R(26) = g[5], R(27) = g[6], R(28) = g[7];
            options |= DWQB_OPT_GIVEN_SHEAR_CENTRE;
        }
    }
    // The engine gets nodes and lines only after the whole input has been read, so a broken file
    // leaves no partial geometry.
    for (int i = 0; i < nodes; ++i) DWQB_Add_Node(ids[i], ys[i], zs[i]);
    for (const Line_In &l : in) DWQB_Add_Line(l.id, l.kind, l.a, l.b, &l.p);
    std::memcpy(S.table.name, name, sizeof name);
    S.table.options |= options;
    return 0;
}

// ---- supplied values ----------------------------------------------------------------------

void move_point(const double *v, double &y, double &z) {
    // Shifts first and then turns about the origin: the point (1, 0) with shift (1, 0) and a
    // quarter turn goes to (2, 0) and then to (0, 2).
    const double c = std::cos(v[2]), s = std::sin(v[2]), y0 = y + v[0], z0 = z + v[1];
    y = c * y0 - s * z0, z = s * y0 + c * z0;
}

void supply_catalogue(const Key_Data &k, const double *vector, double yc, double zc) {
    // Each mask bit releases one group of catalogue values; the default 0x1E releases all four. A
    // group that is not released keeps its option bit clear.
    const int mask = Section_Supplied_Values;
    const float *c = k.c;
    uint32_t options = 0;
    if (mask & 0x2) {
        R(1) = c[4];
        // The catalogue distances are positive from the corner at the origin, while the section
        // lies on the negative side. With c[7] = 50 and yc = -50 the centred value is 0.
        R(2) = -c[7] - yc, R(3) = -c[6] - zc;
        // The catalogue holds the tangent of the axis angle; the result is in radians.
        R(14) = std::atan(c[8]);
        R(15) = c[13], R(16) = c[18];
        // Fixes the signs whatever the catalogue holds: R(17) and R(19) not negative, R(18) and
        // R(20) not positive. The exchange for a turned profile relies on this.
        R(17) = std::fabs(c[15]), R(18) = -std::fabs(c[14]), R(19) = std::fabs(c[20]), R(20) = -std::fabs(c[19]);
        options |= DWQB_OPT_GIVEN_AXES;
    }
    // A value that is not positive counts as missing, so its option is not set.
    if ((mask & 0x10) && c[17] > 0 && c[22] > 0) R(35) = c[17], R(36) = c[22], options |= DWQB_OPT_GIVEN_WPL;
    if ((mask & 0x4) && c[23] > 0) R(9) = c[23], options |= DWQB_OPT_GIVEN_IT;
    if ((mask & 0x8) && c[24] > 0) R(30) = c[24], options |= DWQB_OPT_GIVEN_IW;
    const bool angle = vector && vector[2] != 0;
    // The quarter turn takes (y, z) to (-z, y), and the two axes exchange their values. Maximum
    // and minimum also change roles: 80 and -50 about the second axis become 50 and -80 about the
    // first.
    if (k.flag == '-') {
        const double y = R(2), z = R(3);
        R(2) = -z, R(3) = y;
        std::swap(R(15), R(16));
        const double w1p = R(17), w1m = R(18), w2p = R(19), w2m = R(20);
        R(17) = -w2m, R(18) = -w2p, R(19) = w1p, R(20) = w1m;
        if (!angle) std::swap(R(35), R(36));
    }
    if (vector) {
        if (options & DWQB_OPT_GIVEN_AXES) {
            // Only the caller's angle is added, since the exchange above already stands for the
            // quarter turn.
            R(14) += vector[2];
            move_point(vector, R(2), R(3));
        }
        if (S.table.options & DWQB_OPT_GIVEN_SHEAR_CENTRE) move_point(vector, R(23), R(24));
    }
    S.table.options |= options;
}

void supply_closed_form(const Key_Data &k) {
    const int mask = Section_Supplied_Values;
    // Moves the mask bits down by twelve places, 0x2000 to 2 and 0x10000 to 0x10. The default mask
    // has none of them, so by default nothing is supplied here.
    const int bits = ((mask & 0x2000) ? 2 : 0) | ((mask & 0x4000) ? 4 : 0) | ((mask & 0x8000) ? 8 : 0) |
                     ((mask & 0x10000) ? 0x10 : 0);
    if (!bits) return;
    Section_Profile_Record p;
    if (!Section_Profile_Values(k.profile_class, k.c, bits, &p)) return;
    // Only the groups that the closed-form routine reports in its flags are copied and marked as
    // given.
    if (p.flags & SECTION_PROFILE_GEOMETRY) {
        R(31) = p.width, R(32) = p.depth;
        R(1) = p.area, R(2) = p.y_c, R(3) = p.z_c, R(14) = p.alpha, R(15) = p.i_1, R(16) = p.i_2;
        R(17) = p.w1_max, R(18) = p.w1_min, R(19) = p.w2_max, R(20) = p.w2_min;
        S.table.options |= DWQB_OPT_GIVEN_AXES;
    }
    if (p.flags & SECTION_PROFILE_TORSION) R(9) = p.i_t, S.table.options |= DWQB_OPT_GIVEN_IT;
}

// ---- the request ---------------------------------------------------------------------------

// Flats and round bars become sections given by their values.
void plate_request(int type, double d0, double d1, Key_Data &k, int &mode) {
    const float dims[2] = {static_cast<float>(d0), static_cast<float>(d1)};
    double r[SECTION_PLATE_VALUES];
    Section_Plate_Values(type, dims, r, SECTION_PLATE_VALUES);
    std::memset(k.c, 0, sizeof k.c);
    // Puts the plate routine's values into the order of the key: slot 1 takes r[8], slot 9 takes
    // r[1].
    const int pick[11] = {0, 8, 2, 3, 6, 9, 4, 5, 7, 1, 10};
    for (int i = 0; i < 11; ++i) k.c[i] = static_cast<float>(r[pick[i]]);
    // Slots 13 to 16 are differences, the extremes measured from r[11] and r[12] instead of from
    // the origin.
    k.c[13] = static_cast<float>(r[13] - r[11]), k.c[14] = static_cast<float>(r[14] - r[11]);
    k.c[15] = static_cast<float>(r[15] - r[12]), k.c[16] = static_cast<float>(r[16] - r[12]);
    // Class -1 sends the request down the values-only path, which enters no geometry. Modes 1 and
    // 2 change to 5 and 6; others stay.
    k.profile_class = -1;
    k.record = 0;
    if (mode == 1) mode = 5;
    else if (mode == 2) mode = 6;
}

// Does not end the build: the request goes on as class 0 with all its values zero.
void unknown_profile(Key_Data &k, FILE *messages) {
    message(messages, "Profil nicht bekannt.");
    std::memset(k.c, 0, sizeof k.c);
    k.profile_class = 0;
}

int fail(int result) {
    // Mode 0 marks a failed build. Once the key is stored, repeating the same request returns 1 at
    // once instead of trying again.
    M.mode = 0;
    return result;
}

} // namespace

namespace {
// Grows with each new build and each invalidation but not when a build is reused, so a changed
// number tells a holder of derived data that it is out of date.
long g_build_generation = 0;
}

long Section_Build_Generation(void) { return g_build_generation; }

void Section_Invalidate_Build(void) {
    ++g_build_generation;
    // Changing the class alone is enough: the next comparison fails, and the catalogue values in
    // the old key are no longer reused.
    Key_Data d = stored_data();
    d.profile_class = kNoClass;
    std::memcpy(stored_key.key, &d, sizeof d);
}

// Returns how many dimensions the class takes. Values and name are filled only where pointers are
// given; an unlisted class returns 4 and leaves the name alone.
int Section_Param_Key(int cls, float *values, const float *dims, char *name) {
    int n = 4;
    const char *text = nullptr;
    switch (cls) {
    case 13: n = 6, text = "Q22"; break;
    case 8: n = 8, text = "Q31"; break;
    case 9: n = 8, text = "Q23"; break;
    case 10: n = 8, text = "Q24"; break;
    case 6: text = "Z-Querschnitt  "; break;
    case 1:
    case 14: text = "I-Querschnitt  "; break;
    case 2: text = "T-Querschnitt  "; break;
    case 3: text = "U-Querschnitt  "; break;
    case 4: text = "M-Querschnitt  "; break;
    case 5: text = "L-Querschnitt  "; break;
    case 7: text = "R-Querschnitt  "; break;
    default: break;
    }
    if (values && dims) {
        for (int i = 0; i < n; ++i) values[i] = dims[i];
        // From the width of one flange to the width over both, which overlap in the web: flange 60
        // and web 8 give 112.
        if (cls == 6) values[1] = 2 * dims[1] - dims[2];
    }
    if (name && text) std::snprintf(name, SECTION_NAME_SIZE, "%s", text);
    return n;
}

int Section_Shape_Lines(int record, const char *name, const float *v, int *handled) {
    if (handled) *handled = 0;
    if (!name || !v) return 0;
    // A parametric request finds its shape through the name that Section_Param_Key wrote:
    // U-Querschnitt gives a channel, M-Querschnitt a rectangular tube.
    Kind kind = record > 0 ? shape_of_class(Profil_Class_Of_Name(name)) : shape_of_name(name);
    Shape s;
    if (kind >= Q31)
        plate_shape(kind, v, s);
    else
        rolled_shape(kind, v, record > 0, s);
    if (kind == NONE) return 0;
    // The return value is 0 either way; only this flag tells the caller that a shape was entered.
    if (handled) *handled = 1;
    for (size_t i = 0; i < s.ny.size(); ++i) DWQB_Add_Node(static_cast<int>(i) + 1, s.ny[i], s.nz[i]);
    Section_Line_Model_Mark_Rows(static_cast<int>(std::min<size_t>(s.lines.size(), SECTION_MAX_PARTS)));
    for (size_t i = 0; i < s.lines.size() && i < SECTION_MAX_PARTS; ++i) {
        const Shape::Line &l = s.lines[i];
        DWQB_Add_Line_Constant(static_cast<int>(i) + 1, l.a, l.b, l.t);
        // Row i of the line model belongs to engine line i + 1, so both must be filled in the same
        // order.
        M.part_code[i] = l.code;
        M.part_ratio[i] = l.ratio;
    }
    return 0;
}

int Section_Build(const Section_Build_Head *head, const char *text, const Section_Values *values, int mode,
                  FILE *export_file, FILE *messages) {
    return Section_Build_Model(nullptr, head, text, values, mode, export_file, messages);
}

int Section_Build_Model(const double *vector, const Section_Build_Head *head, const char *text,
                        const Section_Values *values, int mode, FILE *export_file, FILE *messages) {
    static const Section_Values no_values{};
    if (!values) values = &no_values;
    if (!head || !text) return fail(1);
    // 1. the request's key
    Key_Data k;
    // Also clears padding and the unused end of the name, so that equal requests have equal bytes.
    std::memset(&k, 0, sizeof k);
    k.profile_class = head->profile_class;
    k.record = head->record;
    // the text is a field of fixed width, which a full name leaves without a terminator
    const size_t text_len = strnlen(text, SECTION_TEXT_SIZE);
    char name[SECTION_TEXT_SIZE + 1] = {};
    // The first four characters are a prefix: "-   IPE 200" gives the flag '-' and the name "IPE
    // 200".
    if (text_len > 4) std::memcpy(name, text + 4, text_len - 4);
    Str_Copy_Fit(name, k.name, SECTION_NAME_SIZE, 3);
    k.flag = text_len > 0 ? text[0] : ' ';
    if (vector && (vector[0] != 0 || vector[1] != 0 || vector[2] != 0)) {
        k.vector_flag = 1;
        std::memcpy(k.vector, vector, sizeof k.vector);
    } else {
        // A vector of zeros is dropped, so it gives the same key as no vector.
        vector = nullptr;
    }
    // 2. the key values
    int build_mode = mode;
    const float *d = values->d;
    const int cls = head->profile_class;
    if (cls == -1) {
        // The factors are those from metres to centimetres for the second, fourth and third power.
        // The last two values get a fixed plus and minus sign, whatever the input has.
        k.c[0] = d[0] * 1e4f, k.c[1] = d[1] * 1e8f;
        k.c[2] = std::fabs(d[3] * 1e6f), k.c[3] = -std::fabs(d[2] * 1e6f);
    } else if (cls == 99) {
        // the values are in the export file
    } else if (head->record > 0) {
        const int name_class = Profil_Class_Of_Name(k.name);
        float c[PROFIL_VALUE_COUNT] = {};
        char code[8] = "";
        if (name_class == 11 || name_class == 12) {
            Profil_Registry_Find(k.name, c, code);
            if (name_class == 11)
                plate_request(1, k.flag == '-' ? c[0] : c[1], k.flag == '-' ? c[1] : c[0], k, build_mode);
            else
                plate_request(4, c[0], 0, k, build_mode);
        } else {
            k.profile_class = 0;
            const Key_Data old = stored_data();
            // The same profile with another vector or flag takes its values from the old key and
            // saves the registry search.
            if (old.profile_class == 0 && old.record == head->record && std::strcmp(old.name, k.name) == 0) {
                std::memcpy(k.c, old.c, sizeof k.c);
            } else {
                Profil_Registry_Find(k.name, c, code);
                // A code starting with 'E' is taken as "not found".
                if (code[0] == 'E')
                    unknown_profile(k, messages);
                else
                    std::memcpy(k.c, c, sizeof c);
            }
        }
    } else if (cls == 0) {
        // a rolled request without a catalogue record names no profile that could be built
        unknown_profile(k, messages);
    } else if (cls == 11) {
        plate_request(1, d[1], d[0], k, build_mode);
    } else if (cls == 12) {
        plate_request(4, d[0], d[1], k, build_mode);
    } else {
        Section_Param_Key(cls, k.c, d, k.name);
        if (cls == 14) k.flag = '-';
    }
    // 3. the same section as last time
    Section_Build_Key key{};
    std::memcpy(key.key, &k, sizeof k);
    if (Section_Build_Key_Compare(&key, &stored_key) == 0) {
        // The mode is not part of the key. A finished section only takes over the new mode; a
        // failed one reports 1.
        if (M.mode == 0) return 1;
        M.mode = build_mode;
        return 0;
    }
    // 4. a new section
    ++g_build_generation;
    // Stored before the build, so that a failure is remembered too.
    if (!Section_Build_Key_Copy(&stored_key, &key)) return fail(1);
    // Engine and line model still hold the previous section, whose nodes and lines would otherwise
    // mix with the new ones.
    DWQB_Reset();
    Section_Line_Model_Reset();
    // 5. the geometry
    int handled = 0;
    if (k.profile_class == -1) {
        // Here the values are the whole section, so nothing is centred or computed by the engine.
        Section_Given_Values_Model(k.c, build_mode, vector);
        M.mode = build_mode;
        return 0;
    }
    if (k.profile_class == 99) {
        if (int r = imported_lines(export_file, k.name, messages)) return fail(r);
    } else if (k.record >= 1 && Profil_Manager2_Present() && template_lines(k.name, k.c)) {
        // A template sets no part codes, so handled stays 0 and step 10 derives the end codes from
        // the engine.
        handled = 0;
    } else {
        Section_Shape_Lines(k.record, k.name, k.c, &handled);
    }
    // 6. the name
    if (k.profile_class != 99) Str_Copy_Fit(k.name, S.table.name, sizeof S.table.name, 0);
    // 7. centred, and turned for a turned profile
    double yc = 0, zc = 0;
    // An imported section keeps the coordinates of its file. The others are centred first, so that
    // the caller's vector acts from the middle of the section.
    if (k.profile_class != 99) {
        double y0, z0, y1, z1;
        DWQB_Extents(&y0, &z0, &y1, &z1);
        // The middle of the extents, not the centroid; supply_catalogue needs the same offset.
        yc = (y0 + y1) / 2, zc = (z0 + z1) / 2;
        if (k.flag == '-') {
            const double v[3] = {-yc, -zc, kPi / 2};
            DWQB_Transform(v);
        } else if (yc != 0 || zc != 0) {
            const double v[3] = {-yc, -zc, 0};
            DWQB_Transform(v);
        }
    }
    // 8. moved and turned by the caller's vector
    if (vector) DWQB_Transform(vector);
    // 9. supplied values
    if (k.profile_class == 0 && k.record > 0)
        supply_catalogue(k, vector, yc, zc);
    else if (k.profile_class >= 1 && k.profile_class <= 13)
        supply_closed_form(k);
    // 10. the computation and the line model
    if (int r = _Init_Result_Buffer(); r > 0) return fail(r);
    if (int r = DWQB_Fill_Line_Model(); r > 0) return fail(r);
    // Simple shapes already have their part codes from Section_Shape_Lines and need only the point
    // numbers of each part's ends.
    if (handled) {
        for (int i = 0; i < M.part_count && i < SECTION_MAX_PARTS; ++i) {
            M.part_node[i][0] = SECTION_POINTS_PER_LINE * i;
            M.part_node[i][1] = SECTION_POINTS_PER_LINE * i + 30;
        }
    } else if (int r = DWQB_Fill_Line_End_Codes(); r > 0) {
        return fail(r);
    }
    // 11. built
    M.mode = build_mode;
    return 0;
}
