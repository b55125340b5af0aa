// Objects of the general section model (nodes, edges, curves, groups), their creation, sharing
// and release, and the model with its four numbered lists. An object belongs to at most one
// model: the model frees what it holds, so adding an object a second time is refused.
#include <cstdlib>
#include <cstring>
#include <new>

#include "section_model.h"
#include "strain.h"

namespace {

// The copy comes from malloc, so it must go back through std::free and not delete. Null is
// returned both for null text and for a failed allocation; callers tell the two apart by looking
// at the source pointer as well.
char *copy_text(const char *text) {
    if (!text) return nullptr;
    // One extra byte takes the terminating zero: "B35" copies 4 bytes.
    size_t n = std::strlen(text) + 1;
    char *c = static_cast<char *>(std::malloc(n));
    if (c) std::memcpy(c, text, n);
    return c;
}

// Zeroes the record as raw bytes, so XMasque_Prepared has to stay a plain type without
// constructors or virtual methods.
void clear_prepared(XMasque_Prepared *p) {
    std::memset(p, 0, sizeof *p);
}

// Frees the object itself; the public free operations refuse objects that a model owns.
void destroy_node(XMasque_Node *node) { delete node; }

// Gives back the references taken on the two nodes and then frees the edge. The nodes are not
// freed here, because several edges and groups can share one node.
void destroy_edge(XMasque_Edge *edge) {
    XElem_Release(edge->start ? &edge->start->h : nullptr);
    XElem_Release(edge->end ? &edge->end->h : nullptr);
    delete edge;
}

// The name belongs to the curve alone and is freed with it. A linked curve is only released, so it
// must still exist when this runs.
void destroy_curve(XMasque_Curve *curve) {
    std::free(curve->name);
    if (curve->link) XElem_Release(&curve->link->h);
    delete curve;
}

// Undoes what new_group and the add functions took: one reference per listed object, one on the
// centre and one on the curve. All of these objects must still be alive, so groups go before the
// curves, edges and nodes they use.
void destroy_group(XMasque_Group *g) {
    for (void *p : XMasque_Items<void>(g->items)) {
        if (!p) continue;
        // The list holds two different things. In kind 1 the entries are the edges themselves,
        // which the group does not own; in the other kinds they are small items allocated by
        // add_item, which it does own and deletes.
        if (g->kind == 1) {
            XElem_Release(&static_cast<XMasque_Edge *>(p)->h);
        } else {
            auto *item = static_cast<XMasque_Group_Item *>(p);
            if (item->object) XElem_Release(static_cast<XElem_Header *>(item->object));
            delete item;
        }
    }
    if (g->centre) XElem_Release(&g->centre->h);
    if (g->curve) XElem_Release(&g->curve->h);
    PtrArr_Clear(&g->items);
    delete g;
}

// Common start of the four group kinds: 0 holds points, 1 holds bare edges, 2 is a circle with
// centre and radius, 3 holds lines with a thickness. The kind is fixed here and decides how the
// entries of the list are cast later. A group cannot exist without a curve, on which it holds one
// reference.
XMasque_Group *new_group(int32_t id, XMasque_Curve *curve, int32_t kind) {
    if (!curve) return nullptr;
    auto *g = new (std::nothrow) XMasque_Group();
    if (!g) return nullptr;
    XElem_Init(&g->h, &XElem_Type_Group, id, 0);
    g->kind = kind;
    PtrArr_Init(&g->items, 0);
    g->curve = curve;
    XElem_Retain(&curve->h);
    g->centre = nullptr;
    g->radius = 0.0;
    g->setting = {0, 1.0};
    g->plane = {0.0, 0.0, 0.0, 0};
    return g;
}

// Wraps the object with its value and appends it. The item belongs to the group; the object is
// shared and only gets one more reference.
XMasque_Group_Item *add_item(XMasque_Group *g, XElem_Header *object, double value) {
    auto *item = new (std::nothrow) XMasque_Group_Item{object, value};
    if (!item) return nullptr;
    // The reference is taken only after the insertion has succeeded, so on failure deleting the
    // item undoes everything.
    if (!PtrArr_Insert(&g->items, g->items.count, item)) {
        delete item;
        return nullptr;
    }
    XElem_Retain(object);
    return item;
}

// Appends the object, gives it a number if it has none and makes the model its owner. Returns 0
// and changes neither number nor owner when the object already has an owner or the insertion
// fails.
template <class T>
int list_add(XMasque_Model *model, PtrArr_Record &list, T *object) {
    if (!model || !object) return 0;
    if (object->h.owner) return 0;
    // The position is read before the insertion, which changes the count.
    const int at = list.count;
    PtrArr_Insert(&list, at, object);
    // Success is judged by reading the slot back: the object has to be found at the position where
    // it was put.
    if (PtrArr_Get(&list, at) != object) return 0;
    // The counter is shared by all four lists of the model. With largest at 5, an object without a
    // number gets 6; one that brings 9 keeps it and lifts largest to 9, so the next automatic
    // number is 10. Lower positive numbers are kept as they are and are not compared with those in
    // use.
    if (object->h.number <= 0) {
        object->h.number = ++model->largest;
    } else if (object->h.number > model->largest) {
        model->largest = object->h.number;
    }
    object->h.owner = model;
    return 1;
}

// Hands ownership back to the caller, who must free the object or add it to a model again. The
// number stays on the object and largest is not lowered, so a removed number is not handed out
// again automatically.
template <class T>
T *list_remove(PtrArr_Record &list, int index) {
    T *object = static_cast<T *>(PtrArr_Remove(&list, index));
    if (object) object->h.owner = nullptr;
    return object;
}

// Compares addresses, not ids or numbers, and gives -1 when the object is not in the list.
int list_index(const PtrArr_Record &list, const void *object) {
    for (int i = 0; i < list.count; ++i)
        if (list.items[i] == object) return i;
    return -1;
}

template <class T>
T *list_at(const PtrArr_Record &list, int index) {
    return static_cast<T *>(PtrArr_Get(&list, index));
}

// Linear search that skips empty slots. Ids come from the caller and are not checked for
// uniqueness, so the first match in list order is the one returned.
template <class T>
T *list_find_id(const PtrArr_Record &list, int32_t id) {
    for (T *o : XMasque_Items<T>(list))
        if (o && o->h.id == id) return o;
    return nullptr;
}

// Same search by the number that list_add keeps, which is separate from the id.
template <class T>
T *list_find_number(const PtrArr_Record &list, int32_t number) {
    for (T *o : XMasque_Items<T>(list))
        if (o && o->h.number == number) return o;
    return nullptr;
}

}  // namespace

// --- Nodes and edges --------------------------------------------------------------------------

XMasque_Node *XMasque_New_Node(int32_t id, double y, double z) {
    auto *n = new (std::nothrow) XMasque_Node();
    if (!n) return nullptr;
    XElem_Init(&n->h, &XElem_Type_Node, id, 0);
    // Both coordinate pairs start equal; XMasque_Set_Node later changes only y and z.
    n->y = n->yw = y;
    n->z = n->zw = z;
    return n;
}

// Does nothing for a node still held by a model; take it out with XMasque_Model_Remove_Node first.
// Only the owner is tested, so the caller must see to it that no edge or group still points to the
// node.
void XMasque_Free_Node(XMasque_Node *node) {
    if (node && !node->h.owner) destroy_node(node);
}

int XMasque_Set_Node(XMasque_Node *node, double y, double z) {
    if (!node) return 0;
    node->y = y;
    node->z = z;
    return 1;
}

// Both nodes are required and stay shared: the edge takes a reference on each, which destroy_edge
// gives back.
XMasque_Edge *XMasque_New_Edge(int32_t id, XMasque_Node *start, XMasque_Node *end, double sagitta) {
    if (!start || !end) return nullptr;
    auto *e = new (std::nothrow) XMasque_Edge();
    if (!e) return nullptr;
    XElem_Init(&e->h, &XElem_Type_Edge, id, 0);
    e->start = start;
    e->end = end;
    XElem_Retain(&start->h);
    XElem_Retain(&end->h);
    e->sagitta = sagitta;
    // The kind follows from the sagitta by an exact comparison with zero: 0.05 and -0.05 both give
    // 1, and only 0.0 gives 0. Kind and sagitta must be changed together, as
    // XMasque_Set_Edge_Sagitta does.
    e->kind = sagitta != 0.0 ? 1 : 0;
    return e;
}

void XMasque_Free_Edge(XMasque_Edge *edge) {
    if (edge && !edge->h.owner) destroy_edge(edge);
}

int XMasque_Set_Edge_Sagitta(XMasque_Edge *edge, double sagitta) {
    if (!edge) return 0;
    edge->sagitta = sagitta;
    edge->kind = sagitta != 0.0 ? 1 : 0;
    return 1;
}

// Moves the edge's reference from the old start node to the new one. Passing the node it already
// has leaves the reference counts alone and still counts as success.
int XMasque_Set_Edge_Start(XMasque_Edge *edge, XMasque_Node *node) {
    if (!edge || !node) return 0;
    if (edge->start != node) {
        if (edge->start) XElem_Release(&edge->start->h);
        edge->start = node;
        XElem_Retain(&node->h);
    }
    return 1;
}

// --- Curves -----------------------------------------------------------------------------------

XMasque_Curve *XMasque_New_Curve(int32_t id, uint32_t type, const char *name, const XMasque_Law *law) {
    if (!law) return nullptr;
    auto *c = new (std::nothrow) XMasque_Curve();
    if (!c) return nullptr;
    XElem_Init(&c->h, &XElem_Type_Curve, id, 0);
    c->type = type;
    c->name = nullptr;
    if (name) {
        c->name = copy_text(name);
        if (!c->name) {
            // Nothing else has been allocated or retained yet, so a plain delete is enough.
            delete c;
            return nullptr;
        }
    }
    c->law = *law;
    c->link = nullptr;
    c->link_factor = -1.0;
    c->link_number = 0;
    clear_prepared(&c->prep);
    return c;
}

void XMasque_Free_Curve(XMasque_Curve *curve) {
    if (curve && !curve->h.owner) destroy_curve(curve);
}

// The model is optional. When it is given, its prepared flag is cleared, because data derived from
// the old law no longer fits.
int XMasque_Set_Curve_Law(XMasque_Model *model, XMasque_Curve *curve, const XMasque_Law *law) {
    if (!curve || !law) return 0;
    curve->law = *law;
    if (model) model->flags &= ~XMASQUE_CURVES_PREPARED;
    return 1;
}

// Takes over type, law, name and link from the source; id, number and owner of the target stay its
// own.
int XMasque_Copy_Curve(XMasque_Curve *target, const XMasque_Curve *source) {
    if (!target || !source) return 0;
    if (target == source) return 1;
    // The only step that can fail comes first, so a failed copy leaves the target as it was.
    char *name = copy_text(source->name);
    if (source->name && !name) return 0;
    std::free(target->name);
    target->name = name;
    target->type = source->type;
    target->law = source->law;
    // The new link is retained before the old one is released. If both curves link to the same
    // curve, its count therefore does not drop in between.
    if (source->link) XElem_Retain(&source->link->h);
    if (target->link) XElem_Release(&target->link->h);
    target->link = source->link;
    target->link_factor = source->link_factor;
    target->link_number = source->link_number;
    return 1;
}

// Replaces the link; a null other simply removes it, while the factor is stored in either case.
// The other curve is retained and must outlive the link.
int XMasque_Link_Curve(XMasque_Curve *curve, XMasque_Curve *other, double factor) {
    if (!curve) return 0;
    if (curve->link) XElem_Release(&curve->link->h);
    curve->link = nullptr;
    curve->link_number = 0;
    curve->link_factor = factor;
    if (other) {
        curve->link = other;
        XElem_Retain(&other->h);
        // This is the number at the moment of linking. list_add does not refresh it if the other
        // curve is numbered later.
        curve->link_number = other->h.number;
    }
    return 1;
}

// Copies all fields first and then gives the copy its own name and its own reference on the link,
// since the plain copy shares both pointers with the original.
XMasque_Curve *XMasque_Duplicate_Curve(const XMasque_Curve *curve) {
    if (!curve) return nullptr;
    auto *c = new (std::nothrow) XMasque_Curve(*curve);
    if (!c) return nullptr;
    c->h.owner = nullptr;  // the copy is free until a model takes it
    c->name = copy_text(curve->name);
    if (curve->name && !c->name) {
        // Plain delete and not destroy_curve: the link has not been retained for the copy yet, so
        // destroy_curve would release a reference that belongs to the original.
        delete c;
        return nullptr;
    }
    if (c->link) XElem_Retain(&c->link->h);
    return c;
}

// --- Groups -----------------------------------------------------------------------------------

XMasque_Group *XMasque_New_Point_Group(int32_t id, XMasque_Curve *curve) { return new_group(id, curve, 0); }
XMasque_Group *XMasque_New_Group(int32_t id, XMasque_Curve *curve) { return new_group(id, curve, 1); }
XMasque_Group *XMasque_New_Line_Group(int32_t id, XMasque_Curve *curve) { return new_group(id, curve, 3); }

// A circle is described by centre and radius alone, and the add functions below refuse its kind.
// The centre is checked before the group is created, so no half-built group has to be taken down.
XMasque_Group *XMasque_New_Circle_Group(int32_t id, XMasque_Curve *curve, XMasque_Node *centre, double radius) {
    if (!curve || !centre) return nullptr;
    XMasque_Group *g = new_group(id, curve, 2);
    if (!g) return nullptr;
    g->centre = centre;
    XElem_Retain(&centre->h);
    g->radius = radius;
    return g;
}

void XMasque_Free_Group(XMasque_Group *group) {
    if (group && !group->h.owner) destroy_group(group);
}

// The value stored with the node is its area. The returned item stays the property of the group
// and must not be deleted by the caller.
XMasque_Group_Item *XMasque_Point_Group_Add(XMasque_Group *group, XMasque_Node *node, double area) {
    if (!group || !node || group->kind != 0) return nullptr;
    return add_item(group, &node->h, area);
}

// Stores the edge itself without an item, which is why destroy_group treats kind 1 separately.
// Edges are kept in the order they are added.
int XMasque_Group_Add_Item(XMasque_Group *group, XMasque_Edge *edge) {
    if (!group || !edge || group->kind != 1) return 0;
    if (!PtrArr_Insert(&group->items, group->items.count, edge)) return 0;
    XElem_Retain(&edge->h);
    return 1;
}

// Here the value of the item is the thickness of the line along the edge.
XMasque_Group_Item *XMasque_Line_Group_Add(XMasque_Group *group, XMasque_Edge *edge, double thickness) {
    if (!group || !edge || group->kind != 3) return nullptr;
    return add_item(group, &edge->h, thickness);
}

// Counting and reading are tied to the kind: a group of another kind counts as empty.
int XMasque_Point_Count(const XMasque_Group *group) {
    return group && group->kind == 0 ? group->items.count : 0;
}
XMasque_Group_Item *XMasque_Point_At(const XMasque_Group *group, int index) {
    if (!group || group->kind != 0 || index < 0 || index >= group->items.count) return nullptr;
    return static_cast<XMasque_Group_Item *>(PtrArr_Get(&group->items, index));
}
int XMasque_Polygon_Count(const XMasque_Group *group) {
    return group && group->kind == 1 ? group->items.count : 0;
}
// The kind test protects the cast: in kinds 0 and 3 the same list holds items, and reading one as
// an edge would be undefined behaviour.
XMasque_Edge *XMasque_Polygon_Edge_At(const XMasque_Group *group, int index) {
    if (!group || group->kind != 1 || index < 0 || index >= group->items.count) return nullptr;
    return static_cast<XMasque_Edge *>(PtrArr_Get(&group->items, index));
}
int XMasque_Line_Count(const XMasque_Group *group) {
    return group && group->kind == 3 ? group->items.count : 0;
}
XMasque_Group_Item *XMasque_Line_At(const XMasque_Group *group, int index) {
    if (!group || group->kind != 3 || index < 0 || index >= group->items.count) return nullptr;
    return static_cast<XMasque_Group_Item *>(PtrArr_Get(&group->items, index));
}

// The meaning of the value depends on the group the item sits in: area for points, thickness for
// lines.
int XMasque_Set_Item_Value(XMasque_Group_Item *item, double value) {
    if (!item) return 0;
    item->value = value;
    return 1;
}

int XMasque_Set_Circle_Radius(XMasque_Group *group, double radius) {
    if (!group || group->kind != 2) return 0;
    group->radius = radius;
    return 1;
}

// Exchanges the setting and reports the previous one. Without a new setting the result is the
// default {0, 1.0} and not the current value; XMasque_Get_Group_Setting reads that.
void XMasque_Group_Setting(XMasque_Reference_Setting *result, XMasque_Group *group,
                           const XMasque_Reference_Setting *new_setting) {
    if (group && new_setting) {
        // The old setting is saved and the new one stored before result is written, so both
        // pointers may refer to the same variable.
        XMasque_Reference_Setting old = group->setting;
        group->setting = *new_setting;
        if (result) *result = old;
    } else if (result) {
        *result = {0, 1.0};
    }
}

void XMasque_Get_Group_Setting(XMasque_Reference_Setting *result, const XMasque_Group *group) {
    if (!result) return;
    *result = group ? group->setting : XMasque_Reference_Setting{0, 1.0};
}

// Reads the law, replaces it, or does both. The law lives in the curve, so a new one applies to
// every group that shares this curve.
void XMasque_Group_Law(XMasque_Law *result, XMasque_Group *group, const XMasque_Law *new_law) {
    if (!group) {
        // Without a group the law of material B35 serves as default; if it is not found, result is
        // left untouched.
        const XMasque_Curve *b35 = XMasque_Find_Material("B35");
        if (result && b35) *result = b35->law;
        return;
    }
    // The result is written before new_law is read, so the two must not be the same variable, or
    // the old law would be stored again.
    if (result) {
        if (group->curve) *result = group->curve->law;
        else std::memset(result, 0, sizeof *result);
    }
    if (new_law && group->curve) group->curve->law = *new_law;
}

void XMasque_Get_Group_Law(XMasque_Law *result, const XMasque_Group *group) {
    // The const_cast holds because a null new_law means that nothing in the group or its curve is
    // written.
    XMasque_Group_Law(result, const_cast<XMasque_Group *>(group), nullptr);
}

int XMasque_Set_Group_Prestrain(XMasque_Group *group, const XMasque_Strain_Plane *plane) {
    if (!group) return 0;
    // An inactive plane is stored as all zeros, so values it may still carry do not remain in the
    // group.
    if (XSolve_Plane_Is_Active(plane))
        group->plane = *plane;
    else
        group->plane = {0.0, 0.0, 0.0, 0};
    return 1;
}

// --- Model ------------------------------------------------------------------------------------

XMasque_Model *XMasque_New_Model(int32_t id, int32_t user_length) {
    auto *m = new (std::nothrow) XMasque_Model();
    if (!m) return nullptr;
    XElem_Init(&m->h, &XElem_Type_Model, id, 0);
    m->largest = 0;
    for (int i = 0; i < 3; ++i) m->frame[i] = m->used_frame[i] = 0.0;
    for (double &v : m->limits) v = 0.0;
    m->setting = {0, 0.0};
    m->flags = 0;
    m->user_length = user_length > 0 ? user_length : 0;
    m->hull = nullptr;
    m->value_pair[0] = m->value_pair[1] = 0.0;
    // Empty lists allocate nothing until the first object is added.
    PtrArr_Init(&m->nodes, 0);
    PtrArr_Init(&m->edges, 0);
    PtrArr_Init(&m->curves, 0);
    PtrArr_Init(&m->groups, 0);
    try {
        // The assignment may throw when memory runs out; the exception is turned into a null
        // result here, like the other failed allocations.
        m->user.assign(static_cast<size_t>(m->user_length), 0);
    } catch (...) {
        delete m;
        return nullptr;
    }
    return m;
}

// Frees the model with everything in its lists. The order follows the references: groups point to
// curves, edges and nodes, and edges point to nodes, so the users go first and each release still
// reaches a living object. Pointers to objects of the model are invalid afterwards.
void XMasque_Destroy_Model(XMasque_Model *model) {
    if (!model) return;
    for (XMasque_Group *g : XMasque_Items<XMasque_Group>(model->groups))
        if (g) destroy_group(g);
    // A curve may be linked to a curve that comes earlier in the list: every link is released
    // before the first curve is freed.
    for (XMasque_Curve *c : XMasque_Items<XMasque_Curve>(model->curves)) {
        if (c && c->link) {
            XElem_Release(&c->link->h);
            // With the link cleared, destroy_curve does not release it a second time.
            c->link = nullptr;
        }
    }
    for (XMasque_Curve *c : XMasque_Items<XMasque_Curve>(model->curves))
        if (c) destroy_curve(c);
    for (XMasque_Edge *e : XMasque_Items<XMasque_Edge>(model->edges))
        if (e) destroy_edge(e);
    for (XMasque_Node *n : XMasque_Items<XMasque_Node>(model->nodes))
        if (n) destroy_node(n);
    PtrArr_Clear(&model->groups);
    PtrArr_Clear(&model->curves);
    PtrArr_Clear(&model->edges);
    PtrArr_Clear(&model->nodes);
    delete model->hull;
    delete model;
}

void XMasque_Release_Model(XMasque_Model *model) { XMasque_Destroy_Model(model); }

// The pointer belongs to the model and ends with it; there is no area when the length is 0.
void *XMasque_User_Area(XMasque_Model *model) {
    if (!model || model->user_length <= 0) return nullptr;
    return model->user.data();
}

// A null setting means {0, 0.0}, the state of a new model. Prepared curves are dropped only on a
// real change: setting {1, 0.5} twice clears the flag the first time and leaves it alone the
// second.
int XMasque_Set_Reference(XMasque_Model *model, const XMasque_Reference_Setting *setting) {
    if (!model) return 0;
    XMasque_Reference_Setting s = setting ? *setting : XMasque_Reference_Setting{0, 0.0};
    if (s.option != model->setting.option || s.factor != model->setting.factor) {
        model->setting = s;
        model->flags &= ~XMASQUE_CURVES_PREPARED;
    }
    return 1;
}

int XMasque_Get_Reference(const XMasque_Model *model, XMasque_Reference_Setting *result) {
    if (!model || !result) return 0;
    *result = model->setting;
    return 1;
}

// Clears the flags named in the mask, but lets through only bits 0, 1, 2 and 16. A mask of 0x1000F
// therefore clears 0x10007 and leaves bit 3 as it was.
int XMasque_Invalidate(XMasque_Model *model, int32_t mask) {
    if (!model) return 0;
    model->flags &= ~(mask & 0x10007);
    return 1;
}

// Returns the previous state as 0 or 1, so a caller can put it back later; a null model also gives
// 0.
int XMasque_Set_Mode_Flag(XMasque_Model *model, int on) {
    if (!model) return 0;
    int previous = (model->flags & XMASQUE_DOMAIN_FROM_HULL) ? 1 : 0;
    if (on) model->flags |= XMASQUE_DOMAIN_FROM_HULL;
    else model->flags &= ~XMASQUE_DOMAIN_FROM_HULL;
    // The hull is marked invalid on each call, even when the mode stays the same.
    model->flags &= ~XMASQUE_HULL_VALID;
    return previous;
}

// The two values have fields of their own, so the transformation and the limit computation
// cannot overwrite them.
int XMasque_Set_Value_Pair(XMasque_Model *model, double first, double second) {
    if (!model) return 0;
    model->value_pair[0] = first;
    model->value_pair[1] = second;
    return 1;
}

// Without a model the outputs get the defaults 1.0 and 0.1 and the result is 0. A new model gives
// 0.0 and 0.0 with result 1, so the return value tells the cases apart. Either output pointer may
// be null.
int XMasque_Get_Value_Pair(const XMasque_Model *model, double *first, double *second) {
    double a = model ? model->value_pair[0] : 1.0;
    double b = model ? model->value_pair[1] : 0.1;
    if (first) *first = a;
    if (second) *second = b;
    return model ? 1 : 0;
}

// The model is tested here because its list is passed by reference, which already needs a valid
// model before list_add can check anything. After success the model frees the object.
int XMasque_Model_Add_Node(XMasque_Model *m, XMasque_Node *o) { return m ? list_add(m, m->nodes, o) : 0; }
int XMasque_Model_Add_Edge(XMasque_Model *m, XMasque_Edge *o) { return m ? list_add(m, m->edges, o) : 0; }
int XMasque_Model_Add_Curve(XMasque_Model *m, XMasque_Curve *o) { return m ? list_add(m, m->curves, o) : 0; }
int XMasque_Model_Add_Group(XMasque_Model *m, XMasque_Group *o) { return m ? list_add(m, m->groups, o) : 0; }
// Removal goes by position, not by id or number. The caller owns the returned object; references
// that other objects hold on it are not touched.
XMasque_Node *XMasque_Model_Remove_Node(XMasque_Model *m, int i) { return m ? list_remove<XMasque_Node>(m->nodes, i) : nullptr; }
XMasque_Edge *XMasque_Model_Remove_Edge(XMasque_Model *m, int i) { return m ? list_remove<XMasque_Edge>(m->edges, i) : nullptr; }
XMasque_Curve *XMasque_Model_Remove_Curve(XMasque_Model *m, int i) { return m ? list_remove<XMasque_Curve>(m->curves, i) : nullptr; }
XMasque_Group *XMasque_Model_Remove_Group(XMasque_Model *m, int i) { return m ? list_remove<XMasque_Group>(m->groups, i) : nullptr; }
int XMasque_Node_Count(const XMasque_Model *m) { return m ? m->nodes.count : 0; }
int XMasque_Edge_Count(const XMasque_Model *m) { return m ? m->edges.count : 0; }
int XMasque_Curve_Count(const XMasque_Model *m) { return m ? m->curves.count : 0; }
int XMasque_Group_Count(const XMasque_Model *m) { return m ? m->groups.count : 0; }
int XMasque_Node_Index(const XMasque_Model *m, const XMasque_Node *o) { return m ? list_index(m->nodes, o) : 0; }
int XMasque_Edge_Index(const XMasque_Model *m, const XMasque_Edge *o) { return m ? list_index(m->edges, o) : 0; }
int XMasque_Curve_Index(const XMasque_Model *m, const XMasque_Curve *o) { return m ? list_index(m->curves, o) : 0; }
int XMasque_Group_Index(const XMasque_Model *m, const XMasque_Group *o) { return m ? list_index(m->groups, o) : 0; }
XMasque_Node *XMasque_Node_At(const XMasque_Model *m, int i) { return m ? list_at<XMasque_Node>(m->nodes, i) : nullptr; }
XMasque_Edge *XMasque_Edge_At(const XMasque_Model *m, int i) { return m ? list_at<XMasque_Edge>(m->edges, i) : nullptr; }
XMasque_Curve *XMasque_Curve_At(const XMasque_Model *m, int i) { return m ? list_at<XMasque_Curve>(m->curves, i) : nullptr; }
XMasque_Group *XMasque_Group_At(const XMasque_Model *m, int i) { return m ? list_at<XMasque_Group>(m->groups, i) : nullptr; }
// Searches by the id given at creation; the variants ending in Number below search by the number
// given on adding.
XMasque_Node *XMasque_Find_Node(const XMasque_Model *m, int32_t id) { return m ? list_find_id<XMasque_Node>(m->nodes, id) : nullptr; }
XMasque_Edge *XMasque_Find_Edge(const XMasque_Model *m, int32_t id) { return m ? list_find_id<XMasque_Edge>(m->edges, id) : nullptr; }
XMasque_Curve *XMasque_Find_Curve(const XMasque_Model *m, int32_t id) { return m ? list_find_id<XMasque_Curve>(m->curves, id) : nullptr; }
XMasque_Group *XMasque_Find_Group(const XMasque_Model *m, int32_t id) { return m ? list_find_id<XMasque_Group>(m->groups, id) : nullptr; }
XMasque_Node *XMasque_Find_Node_Number(const XMasque_Model *m, int32_t n) { return m ? list_find_number<XMasque_Node>(m->nodes, n) : nullptr; }
XMasque_Edge *XMasque_Find_Edge_Number(const XMasque_Model *m, int32_t n) { return m ? list_find_number<XMasque_Edge>(m->edges, n) : nullptr; }
XMasque_Curve *XMasque_Find_Curve_Number(const XMasque_Model *m, int32_t n) { return m ? list_find_number<XMasque_Curve>(m->curves, n) : nullptr; }
XMasque_Group *XMasque_Find_Group_Number(const XMasque_Model *m, int32_t n) { return m ? list_find_number<XMasque_Group>(m->groups, n) : nullptr; }
