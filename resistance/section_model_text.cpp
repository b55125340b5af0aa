// Text format of the general section model (objects refer to each other by internal number and
// are written nodes, edges, curves, groups) and its readable dump. Every read is bounded: tags
// are single letters and curve names at most 99 characters between the guillemets 0xAE/0xAF.
#include <cstring>

#include "section_model.h"

namespace {

// Buffers for read_name need one byte more, for the closing zero.
constexpr int kNameMax = 99;

// Reads «name» after optional white space into buf (at most kNameMax bytes); false when the
// opening mark is missing, the name is longer, or the stream ends first.
bool read_name(FILE *f, char *buf) {
    // Kept as int so that EOF stays distinct from each byte and the marks compare as 0xAE and
    // 0xAF; a signed char would turn them negative.
    int c;
    do {
        c = std::fgetc(f);
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != 0xAE) return false;
    int n = 0;
    for (;;) {
        c = std::fgetc(f);
        if (c == EOF) return false;
        if (c == 0xAF) break;
        // Checked before storing: the 99th character goes to buf[98], a 100th is refused, and the
        // closing zero fits in buf[99].
        if (n >= kNameMax) return false;
        buf[n++] = static_cast<char>(c);
    }
    buf[n] = '\0';
    return true;
}

// The printf functions report errors with a negative value; 0 characters written is not an error.
bool ok_printf(int r) { return r >= 0; }

}  // namespace

// --- Writers -----------------------------------------------------------------------------------

int XMasque_Write_Node(FILE *f, const XMasque_Node *node) {
    if (!f || !node) return 0;
    if (!XElem_Write(f, &node->h)) return 0;
    // Six significant digits go into the file, so 123.45678 is read back as 123.457.
    return ok_printf(std::fprintf(f, "%.6g %.6g\n", node->y, node->z));
}

int XMasque_Write_Edge(FILE *f, const XMasque_Edge *edge) {
    if (!f || !edge) return 0;
    if (!XElem_Write(f, &edge->h)) return 0;
    // The ends are stored by internal number, not by id, with 0 for a missing node.
    // XMasque_Read_Edge refuses an edge if either number is not found.
    return ok_printf(std::fprintf(f, "%d %d %d %.6g\n", edge->kind, edge->start ? edge->start->h.number : 0,
                                  edge->end ? edge->end->h.number : 0, edge->sagitta));
}

int XMasque_Write_Curve(FILE *f, const XMasque_Curve *curve) {
    if (!f || !curve) return 0;
    if (!XElem_Write(f, &curve->h)) return 0;
    // These two bits describe the layout of the record to XMasque_Read_Curve, so they are set from
    // what is written here and not from the stored type. The link bit in particular follows the
    // pointer.
    uint32_t type = (curve->type | XMASQUE_HAS_VALUES) & ~static_cast<uint32_t>(XMASQUE_HAS_LINK);
    if (curve->link) type |= XMASQUE_HAS_LINK;
    if (!ok_printf(std::fprintf(f, "%d \xAE%s\xAF\n", static_cast<int>(type), curve->name ? curve->name : "???")))
        return 0;
    // An external curve has no values in the file although its word carries XMASQUE_HAS_VALUES.
    // The reader therefore has to test XMASQUE_EXTERN first.
    if (!(curve->type & XMASQUE_EXTERN)) {
        // The count must equal the number of values the loop writes, because the reader takes
        // exactly that many numbers from the stream.
        if (!ok_printf(std::fprintf(f, " %d", 14))) return 0;
        for (double v : curve->law.v)
            if (!ok_printf(std::fprintf(f, " %.6g", v))) return 0;
        if (!ok_printf(std::fprintf(f, "\n"))) return 0;
    }
    // The linked curve is named by number and must stand earlier in the file, since the reader
    // looks among the curves it already has.
    if (curve->link && !ok_printf(std::fprintf(f, " %lf %d\n", curve->link_factor, curve->link->h.number))) return 0;
    return 1;
}

int XMasque_Write_Group(FILE *f, const XMasque_Group *group) {
    if (!f || !group) return 0;
    if (!XElem_Write(f, &group->h)) return 0;
    if (!ok_printf(std::fprintf(f, "%d %d\n", group->kind, group->curve ? group->curve->h.number : 0))) return 0;
    // A circle has no item list: its record ends with the centre's number and the radius.
    if (group->kind == 2)
        return ok_printf(std::fprintf(f, "%d %.6g\n", group->centre ? group->centre->h.number : 0, group->radius));
    if (!ok_printf(std::fprintf(f, "%d\n", group->items.count))) return 0;
    for (void *p : XMasque_Items<void>(group->items)) {
        int r;
        // The items of an outline are the edges themselves; the other kinds hold entries that pair
        // an object with a value. Mixing the two up would read the wrong structure behind the void
        // pointer.
        if (group->kind == 1) {
            auto *e = static_cast<const XMasque_Edge *>(p);
            r = std::fprintf(f, "%d\n", e ? e->h.number : 0);
        } else {
            auto *item = static_cast<const XMasque_Group_Item *>(p);
            // Works for nodes and edges alike, as long as the header is the first member of both.
            auto *h = item ? static_cast<const XElem_Header *>(item->object) : nullptr;
            r = std::fprintf(f, "%d %.6g\n", h ? h->number : 0, item ? item->value : 0.0);
        }
        if (!ok_printf(r)) return 0;
    }
    return 1;
}

// The order nodes, edges, curves, groups is part of the format: edges refer to nodes, and groups
// to curves, nodes and edges, so each reference points back to something already read.
int XMasque_Write_Model(FILE *f, const XMasque_Model *model) {
    if (!f || !model) return 0;
    if (!XElem_Write(f, &model->h)) return 0;
    if (!ok_printf(std::fprintf(f, "%d\n", model->nodes.count))) return 0;
    // A null entry makes the element writer return 0 and ends the writing, so the count printed
    // before it cannot disagree with a file reported as complete.
    for (XMasque_Node *n : XMasque_Items<XMasque_Node>(model->nodes))
        if (!XMasque_Write_Node(f, n)) return 0;
    if (!ok_printf(std::fprintf(f, "%d\n", model->edges.count))) return 0;
    for (XMasque_Edge *e : XMasque_Items<XMasque_Edge>(model->edges))
        if (!XMasque_Write_Edge(f, e)) return 0;
    if (!ok_printf(std::fprintf(f, "%d\n", model->curves.count))) return 0;
    for (XMasque_Curve *c : XMasque_Items<XMasque_Curve>(model->curves))
        if (!XMasque_Write_Curve(f, c)) return 0;
    if (!ok_printf(std::fprintf(f, "%d\n", model->groups.count))) return 0;
    for (XMasque_Group *g : XMasque_Items<XMasque_Group>(model->groups))
        if (!XMasque_Write_Group(f, g)) return 0;
    return 1;
}

// --- Readers -----------------------------------------------------------------------------------

namespace {
// Gives a new object the number it had in the file. Later records refer to it by that number, so
// the lookups would miss it otherwise.
template <class T>
T *take_header(T *object, const XElem_Header &h) {
    object->h.id = h.id;
    object->h.number = h.number;
    return object;
}
}  // namespace

// The one element reader that works without a model: the node then belongs to the caller. With a
// model, the node passes to it, and is freed here if it cannot be added.
XMasque_Node *XMasque_Read_Node(FILE *f, XMasque_Model *model) {
    XElem_Header h;
    double y, z;
    if (!f || !XElem_Read(f, &XElem_Type_Node, &h)) return nullptr;
    if (std::fscanf(f, " %lf %lf", &y, &z) != 2) return nullptr;
    XMasque_Node *n = XMasque_New_Node(h.id, y, z);
    if (!n) return nullptr;
    take_header(n, h);
    if (model && !XMasque_Model_Add_Node(model, n)) {
        XMasque_Free_Node(n);
        return nullptr;
    }
    return n;
}

XMasque_Edge *XMasque_Read_Edge(FILE *f, XMasque_Model *model) {
    XElem_Header h;
    int kind, a, b;
    double sagitta;
    if (!f || !model || !XElem_Read(f, &XElem_Type_Edge, &h)) return nullptr;
    if (std::fscanf(f, " %d %d %d %lf", &kind, &a, &b, &sagitta) != 4) return nullptr;
    // Both nodes must already be in the model. The lookup comes before the edge is created, so a
    // bad reference leaves nothing to free.
    XMasque_Node *na = XMasque_Find_Node_Number(model, a), *nb = XMasque_Find_Node_Number(model, b);
    if (!na || !nb) return nullptr;
    XMasque_Edge *e = XMasque_New_Edge(h.id, na, nb, sagitta);
    if (!e) return nullptr;
    take_header(e, h);
    if (!XMasque_Model_Add_Edge(model, e)) {
        XMasque_Free_Edge(e);
        return nullptr;
    }
    return e;
}

XMasque_Curve *XMasque_Read_Curve(FILE *f, XMasque_Model *model) {
    XElem_Header h;
    if (!f || !model || !XElem_Read(f, &XElem_Type_Curve, &h)) return nullptr;
    unsigned int word = 0;
    int iword = 0;
    // The %i format also accepts a hexadecimal word with 0x, and reads a leading 0 as octal;
    // XMasque_Write_Curve itself writes plain decimal.
    if (std::fscanf(f, " %i", &iword) != 1) return nullptr;
    word = static_cast<unsigned int>(iword);
    char name[kNameMax + 1];
    if (!read_name(f, name)) return nullptr;
    XMasque_Law law;
    // Values the record does not supply stay 0, for example the last four when just ten are read.
    std::memset(&law, 0, sizeof law);
    if (word & XMASQUE_EXTERN) {
        // The law of an external curve is taken from the material of that name at reading time, so
        // an unknown name fails the whole record.
        const XMasque_Curve *m = XMasque_Find_Material(name);
        if (!m) return nullptr;
        law = m->law;
    } else {
        // Records without XMASQUE_HAS_VALUES carry no count and have ten values.
        int count = 10;
        if ((word & XMASQUE_HAS_VALUES) && std::fscanf(f, " %d", &count) != 1) return nullptr;
        for (int i = 0; i < count; ++i) {
            double v;
            if (std::fscanf(f, " %lf", &v) != 1) return nullptr;
            // Surplus values are read and dropped, so that the stream stands at the next field: of
            // 16 values the last two are lost.
            if (i < 14) law.v[i] = v;
        }
    }
    double factor = -1.0;
    int link = 0;
    if ((word & XMASQUE_HAS_LINK) && std::fscanf(f, " %lf %d", &factor, &link) != 2) return nullptr;
    XMasque_Curve *other = nullptr;
    // A link number of 0 or less means no other curve, while a positive number that is not found
    // is an error.
    if ((word & XMASQUE_HAS_LINK) && link > 0) {
        other = XMasque_Find_Curve_Number(model, link);
        if (!other) return nullptr;
    }
    // The layout bits are taken out of the type, as they describe the file record; a link is set
    // separately through XMasque_Link_Curve.
    XMasque_Curve *c = XMasque_New_Curve(h.id, word & ~static_cast<uint32_t>(XMASQUE_HAS_VALUES | XMASQUE_HAS_LINK),
                                         name, &law);
    if (!c) return nullptr;
    take_header(c, h);
    if (word & XMASQUE_HAS_LINK) XMasque_Link_Curve(c, other, factor);
    if (!XMasque_Model_Add_Curve(model, c)) {
        XMasque_Free_Curve(c);
        return nullptr;
    }
    return c;
}

XMasque_Group *XMasque_Read_Group(FILE *f, XMasque_Model *model) {
    XElem_Header h;
    int kind, cnum;
    if (!f || !model || !XElem_Read(f, &XElem_Type_Group, &h)) return nullptr;
    if (std::fscanf(f, " %d %d", &kind, &cnum) != 2) return nullptr;
    XMasque_Curve *curve = XMasque_Find_Curve_Number(model, cnum);
    // The kind is checked here because it decides the form of the rest of the record; a group
    // without a known curve is refused too.
    if (!curve || kind < 0 || kind > 3) return nullptr;
    XMasque_Group *g = nullptr;
    if (kind == 2) {
        int centre;
        double radius;
        if (std::fscanf(f, " %d %lf", &centre, &radius) != 2) return nullptr;
        XMasque_Node *n = XMasque_Find_Node_Number(model, centre);
        if (!n) return nullptr;
        g = XMasque_New_Circle_Group(h.id, curve, n, radius);
        if (!g) return nullptr;
    } else {
        // The group is created empty and filled before it joins the model, so a failure among the
        // items only needs this one group freed.
        g = kind == 0 ? XMasque_New_Point_Group(h.id, curve)
                      : kind == 1 ? XMasque_New_Group(h.id, curve) : XMasque_New_Line_Group(h.id, curve);
        if (!g) return nullptr;
        int count;
        bool ok = std::fscanf(f, " %d", &count) == 1;
        for (int i = 0; ok && i < count; ++i) {
            int num;
            double value = 0.0;
            if (kind == 1) {
                ok = std::fscanf(f, " %d", &num) == 1;
                // The lookup runs only after a successful read, since num has no value otherwise.
                XMasque_Edge *e = ok ? XMasque_Find_Edge_Number(model, num) : nullptr;
                ok = e && XMasque_Group_Add_Item(g, e);
            } else {
                ok = std::fscanf(f, " %d %lf", &num, &value) == 2;
                // Leaves the loop with ok false, so num is not used unset and the cleanup below
                // still runs.
                if (!ok) break;
                if (kind == 0) {
                    XMasque_Node *n = XMasque_Find_Node_Number(model, num);
                    ok = n && XMasque_Point_Group_Add(g, n, value);
                } else {
                    XMasque_Edge *e = XMasque_Find_Edge_Number(model, num);
                    ok = e && XMasque_Line_Group_Add(g, e, value);
                }
            }
        }
        if (!ok) {
            XMasque_Free_Group(g);
            return nullptr;
        }
    }
    take_header(g, h);
    if (!XMasque_Model_Add_Group(model, g)) {
        XMasque_Free_Group(g);
        return nullptr;
    }
    return g;
}

// Reads the sections in the order of XMasque_Write_Model. Each reader attaches its object to the
// model, so the loops only check for success, and destroying the model is the whole cleanup.
XMasque_Model *XMasque_Read_Model(FILE *f) {
    XElem_Header h;
    if (!f || !XElem_Read(f, &XElem_Type_Model, &h)) return nullptr;
    XMasque_Model *m = XMasque_New_Model(h.id, 0);
    if (!m) return nullptr;
    m->h.number = h.number;
    bool ok = true;
    int count = 0;
    // Through ok && the first failure stops further reading: a later count is not taken from a
    // stream that has lost its place.
    ok = ok && std::fscanf(f, " %d", &count) == 1;
    for (int i = 0; ok && i < count; ++i) ok = XMasque_Read_Node(f, m) != nullptr;
    ok = ok && std::fscanf(f, " %d", &count) == 1;
    for (int i = 0; ok && i < count; ++i) ok = XMasque_Read_Edge(f, m) != nullptr;
    ok = ok && std::fscanf(f, " %d", &count) == 1;
    for (int i = 0; ok && i < count; ++i) ok = XMasque_Read_Curve(f, m) != nullptr;
    ok = ok && std::fscanf(f, " %d", &count) == 1;
    for (int i = 0; ok && i < count; ++i) ok = XMasque_Read_Group(f, m) != nullptr;
    if (!ok) {
        XMasque_Destroy_Model(m);
        return nullptr;
    }
    return m;
}

// --- Dump --------------------------------------------------------------------------------------

void XMasque_Dump_Node(FILE *f, const XMasque_Node *node) {
    if (!f || !node) return;
    XElem_Dump(f, &node->h);
    std::fprintf(f, "     y = %.6g, z = %.6g\n", node->y, node->z);
}

void XMasque_Dump_Edge(FILE *f, const XMasque_Edge *edge) {
    if (!f || !edge) return;
    XElem_Dump(f, &edge->h);
    // Shows the ids of the end nodes, whereas XMasque_Write_Edge stores their internal numbers;
    // the two outputs need not agree.
    std::fprintf(f, "     type = %d, anf = %d, end = %d, stich = %.6g\n", edge->kind, edge->start ? edge->start->h.id : 0,
                 edge->end ? edge->end->h.id : 0, edge->sagitta);
}

void XMasque_Dump_Curve(FILE *f, const XMasque_Curve *curve) {
    if (!f || !curve) return;
    XElem_Dump(f, &curve->h);
    const XMasque_Law &l = curve->law;
    // Splits the type word into the class and the law function, so the raw word with its other
    // bits does not appear as such.
    std::fprintf(f, "     typ = %d, fkt = %d (%s)\n", static_cast<int>(curve->type & XMASQUE_CLASS_MASK),
                 static_cast<int>(XMasque_Law_Function(curve->type)), (curve->type & XMASQUE_EXTERN) ? "extern" : "intern");
    std::fprintf(f, "     name = %s\n", curve->name ? curve->name : "???");
    // The first eight law values are shown with name and unit; the file format carries 14, so this
    // output cannot replace it.
    std::fprintf(f, "     betaD = %.6g (Druckfestigkeit in kN/m2)\n", l.v[0]);
    std::fprintf(f, "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n", l.v[1]);
    std::fprintf(f, "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n", l.v[2]);
    std::fprintf(f, "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n", l.v[3]);
    std::fprintf(f, "     epsu = %.6g (Grenzdehnung in mm/m)\n", l.v[4]);
    std::fprintf(f, "     epsV = %.6g (Vordehnung in mm/m)\n", l.v[5]);
    std::fprintf(f, "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n", l.v[6]);
    std::fprintf(f, "     steigung = %.6g (Steigung ftd/fyk)\n", l.v[7]);
}

// Prints the curve's header after the group's own, then one entry per item. As in the writer, kind
// decides how the void pointers are read, so a new kind needs a case in both.
void XMasque_Dump_Group(FILE *f, const XMasque_Group *group) {
    if (!f || !group) return;
    XElem_Dump(f, &group->h);
    if (group->curve) XElem_Dump(f, &group->curve->h);
    // Counts the stored entries, including null ones that the loops below pass over, so the
    // heading may give more than is listed.
    const int n = group->items.count;
    switch (group->kind) {
    case 0:
        std::fprintf(f, " Querschnittspunktgruppe mit %d Punkten:\n", n);
        for (void *p : XMasque_Items<void>(group->items)) {
            auto *item = static_cast<const XMasque_Group_Item *>(p);
            if (!item) continue;
            std::fprintf(f, " Flaeche %.6g bei ", item->value);
            // Relies on the object starting with its header, just as XMasque_Write_Group does.
            XElem_Dump(f, static_cast<const XElem_Header *>(item->object));
        }
        break;
    case 1:
        std::fprintf(f, " Querschnittsflaeche mit %d Kanten:\n", n);
        for (void *p : XMasque_Items<void>(group->items))
            if (p) XElem_Dump(f, &static_cast<const XMasque_Edge *>(p)->h);
        break;
    case 2:
        // The line is left open on purpose of the layout: the header of the centre node follows
        // directly.
        std::fprintf(f, " Querschnittskreis mit Radius %.6g und ", group->radius);
        if (group->centre) XElem_Dump(f, &group->centre->h);
        break;
    case 3:
        std::fprintf(f, " Querschnittsliniengruppe mit %d Linien:\n", n);
        for (void *p : XMasque_Items<void>(group->items)) {
            auto *item = static_cast<const XMasque_Group_Item *>(p);
            if (!item) continue;
            std::fprintf(f, " Dicke %.6g bei ", item->value);
            XElem_Dump(f, static_cast<const XElem_Header *>(item->object));
        }
        break;
    default:
        break;
    }
}

// Lists the elements in the order of the file format, but with headings and labels, so
// XMasque_Read_Model cannot take it as input. Null entries are passed over by the element
// functions, where the writer would stop.
void XMasque_Dump_Model(FILE *f, const XMasque_Model *model) {
    if (!f || !model) return;
    XElem_Dump(f, &model->h);
    std::fprintf(f, " Groesste interne Elementnummer: %d\n", model->largest);
    std::fprintf(f, " *** %d Querschnittsknoten ***\n", model->nodes.count);
    for (XMasque_Node *n : XMasque_Items<XMasque_Node>(model->nodes)) XMasque_Dump_Node(f, n);
    std::fprintf(f, " *** %d Querschnittskanten ***\n", model->edges.count);
    for (XMasque_Edge *e : XMasque_Items<XMasque_Edge>(model->edges)) XMasque_Dump_Edge(f, e);
    std::fprintf(f, " *** %d Spannungsdehnungslinien ***\n", model->curves.count);
    for (XMasque_Curve *c : XMasque_Items<XMasque_Curve>(model->curves)) XMasque_Dump_Curve(f, c);
    std::fprintf(f, " *** %d Querschnittsgruppen ***\n", model->groups.count);
    for (XMasque_Group *g : XMasque_Items<XMasque_Group>(model->groups)) XMasque_Dump_Group(f, g);
}
