// What the component modules of the dispatcher share: the side and its calculation model, the
// partial factors, the counted tension rows, flange weld throats, the bolts-per-row precondition,
// the typed working record in the frame's buffer and the table of modules by number.
#pragma once

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "joint_dispatch.h"
#include "joint_sketch.h"
#include "safety.h"
#include "weld_data.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace joint_gk {

inline const Anschluss_Side &side(const Joint_Component_Call *c) {
    return *Anschluss_Geometry_Side(&c->record->geometry, c->side);
}
inline const Anschluss_Side &model(const Joint_Component_Call *c) { return c->s->side_model; }
inline double gamma(const Joint_Component_Call *c, int i) { return c->record->safety.gamma[i]; }
inline int type(const Joint_Component_Call *c) { return side(c).connection_type; }
inline int bit(int n) { return 1 << (n - 1); }
inline bool computed(const Joint_Component_Call *c, int n) { return (c->s->status & bit(n)) != 0; }

// The record's switch to count the rows of the elastic tension zone instead of the tension zone.
inline int elastic_zone_switch(const Anschluss_Record *r) { return r->geometry.rows_individually; }
// Counted tension rows: n_e with the elastic-zone switch, else n_g; within the row arrays.
inline int tension_rows(const Joint_Component_Call *c) {
    const int n = elastic_zone_switch(c->record) ? c->s->elastic_rows : c->s->tension_bolt_rows;
    return std::clamp(n, 0, int(ANSCHLUSS_RESULT_ROWS));
}
// The group switch and the group mode of the settings (mode 1 lets the groups limit their rows).
inline int group_switch(const Anschluss_Record *r) { return r->geometry.auto_groups; }
inline int group_mode(const Anschluss_Record *r) { return r->geometry.group_reference; }
inline int all_rows(const Joint_Component_Call *c) { return Anschluss_Side_Rows(&model(c)); }

inline bool full_penetration(const Weld_Record &w) { return w.kind == WELD_BUTT && w.full_pen; }
// The throat of a flange weld, with the given value for a full-penetration butt weld.
inline double throat(const Weld_Record &w, double if_full) { return full_penetration(w) ? if_full : w.a; }

// Bolted sides need 2 or 4 bolts per row (component 6 exactly 2): JOINT_GO_ON, else the data-check
// error and JOINT_STOP_FAILED.
[[nodiscard]] Joint_Precondition bolts_per_row_precondition(const Joint_Component_Call *c, bool only_two);
// The shared tension-row precondition of an end-plate side: JOINT_GO_ON, or the not-computed line
// and JOINT_STOP_NOT_DUE.
[[nodiscard]] Joint_Precondition tension_rows_precondition(const Joint_Component_Call *c);

// Whether the column web in tension of a welded side with a stiffener at its tension flange keeps
// the value of the web without the stiffeners (the stiffeners' welds pass on too little): computed
// silently as component 3 computes it. That value holds only with the unstiffened flange; the
// stiffened web's value (0 where the stiffener does not count) goes to F_stiffened.
bool welded_web_without_stiffeners_governs(Joint_Component_Call *c, double *F_stiffened = nullptr);

// The larger of the section's two root sizes (radius or weld leg at the web).
double larger_root(const Profile_Record &p);

// The heading before a compression component's second pass over the upper flange: a plain line at
// level 0, a bold heading with space before it above.
void upper_flange_heading(const Joint_Component_Call *c);
// The upper flange's line when its record holds the lower flange's data: the resistance (symbol
// and value) is the lower flange's, and its derivation is not repeated; where the lower flange
// gave none (its check failed, F 0), the line says so instead of printing 0.
void upper_flange_as_lower(const Joint_Component_Call *c, const char *symbol, double F, int lower_result);
// Whether two working records hold the same bytes: equal records give equal results.
template <class T> bool same_record(const T &a, const T &b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// The working record W of a module, made in the frame's buffer by the reset routine.
template <class W> W &work(void *w) { return *static_cast<W *>(w); }
template <class W> W &make(void *w) { return *new (w) W{}; }

// The sketch entry of a module whose working record W holds the component's record as r.
template <class W> void sketch_step(void *w, Joint_Component_Call *c, int check) {
    Joint_Component_Sketch_Step(&work<W>(w).r, c, check);
}

// The module table of this layer (filled by the registering files).
void register_module(int n, const Joint_Component_Module *m);

}  // namespace joint_gk

// The registrations of the module files, each with the components it builds (Joint_Register_Modules
// calls them all).
void Joint_Register_Column_Web_Modules(void);    // 1, 2, 3
void Joint_Register_TStub_Modules(void);         // 4, 5, 6
void Joint_Register_Flanges_Modules(void);       // 7, 19
void Joint_Register_Beam_Web_Modules(void);      // 8
void Joint_Register_Bolts_Modules(void);         // 9, 10, 11
void Joint_Register_Bearing_Modules(void);       // 12
void Joint_Register_Haunch_Layer_Modules(void);  // 15, 20
