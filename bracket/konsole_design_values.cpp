// Design values of the detail checks: the node forces of one bracket side turned into N, V and M
// of the calculation model of a right bracket, on the inclined axis of a haunched bracket, and
// carried to the load point (load introduction, profile fatigue) or the column face (joint
// fatigue); with their derivation in the output list.
#include "konsole_checks.h"

#include "bracket_loads.h"
#include "bracket_record.h"
#include "details_record.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "str_rec.h"
#include "num_constants.h"

#include <cmath>

namespace {

// Distance of the column's system axis from the column face on the side.
double face_distance(const Konsole_Record *r, int side) {
    const Profile_Record &c = r->data.column;
    return side == 0 ? c.h - c.z_s : c.z_s;
}

void print_case(FILE *list, const Details_Load_Item &item, int number, bool fatigue) {
    const double N = item.f[DLI_N], V = item.f[DLI_V_Z], M = item.f[DLI_M_Y];
    OList_Printf(list, "%s", Rec_Line_Prefix);
    const char *sep = "";
    if (std::fabs(N) > 0.001) {
        OList_Printf(list, "%sN\xCE\\%d,Ed\xCEr = %.2lf kN", sep, number, N * 0.001);
        sep = ",  ";
    }
    if (std::fabs(M) > 0.001) {
        OList_Printf(list, "%sM\xCE\\y%d,Ed\xCEr = %.2lf kNm", sep, number, M * 1e-6);
        sep = ",  ";
    }
    if (std::fabs(V) > 0.001) {
        OList_Printf(list, "%sV\xCE\\z%d,Ed\xCEr = %.2lf kN", sep, number, V * 0.001);
        sep = ",  ";
    }
    if (fatigue && *sep == '\0')
        OList_Printf(list, "%sN\xCE\\%d,Ed\xCEr = M\xCE\\y%d,Ed\xCEr = V\xCE\\z%d,Ed\xCEr = 0", sep, number, number,
                     number);
    OList_Printf(list, "\n");
}

// The case lines of one step, indented under the heading that the caller wrote.
void print_block(FILE *list, const Details_Load_Item *items, int n, bool fatigue) {
    {
        const OList_Indent indent(list);
        for (int i = 0; i < n; ++i) print_case(list, items[i], i + 1, fatigue);
    }
    OList_End_Paragraph(list);
}

// Steps 2 to 5 on the items already holding the side's node forces. x: lever from the column's
// system axis to the design section.
void derive(const Konsole_Record *r, int side, Details_Load_Item *items, int n, double x, bool fatigue, FILE *out) {
    const Konsole_Side_Record &s = r->data.side[side];
    if (side == 1) {
        for (int i = 0; i < n; ++i) items[i].f[DLI_V_Z] = -items[i].f[DLI_V_Z];
        if (out) {
            OList_Printf(out, "%sTransformation linker Anschluss -> rechter Anschluss (= Rechenmodell)\n",
                         Rec_Line_Prefix);
            print_block(out, items, n, fatigue);
        }
    }
    const double beta = s.beta * kRadPerDeg;
    if (r->unhaunched_axis && s.haunched) {
        const double delta = s.inclined ? beta - s.alpha_b * kRadPerDeg : beta;
        const double c0 = s.inclined ? std::cos(s.alpha_b * kRadPerDeg) : 1.0;
        const double dz = Konsole_Axis_Depth(&s) + face_distance(r, side) * std::tan(beta) - s.bracket.z_s / c0;
        for (int i = 0; i < n; ++i) {
            double *f = items[i].f;
            const double N = f[DLI_N], V = f[DLI_V_Z];
            const double N2 = N * std::cos(delta) - V * std::sin(delta);
            const double V2 = V * std::cos(delta) + N * std::sin(delta);
            f[DLI_N] = N2;
            f[DLI_V_Z] = V2;
            f[DLI_M_Y] += (V2 * std::sin(beta) - N2 * std::cos(beta)) * dz;
        }
        if (out) {
            OList_Printf(out, "%sKnotenschnittgrößen bezogen auf die geneigte Systemachse"_cp, Rec_Line_Prefix);
            OList_Printf(out, " (úz = %.1lf mm, ║ = ║╬\\v╬r/2 = %.2lf°)"_cp, dz, s.beta);
            OList_Printf(out, "\n");
            print_block(out, items, n, fatigue);
        }
    }
    for (int i = 0; i < n; ++i) items[i].f[DLI_M_Y] += items[i].f[DLI_V_Z] * x / std::cos(beta);
    if (out) {
        OList_Printf(out, "%sBemessungsgrößen\n"_cp, Rec_Line_Prefix);
        print_block(out, items, n, fatigue);
    }
}

void take_node_forces(Details_Load_Item *items, int n, const Konsole_Load_Case *cases, int side, bool names) {
    for (int i = 0; i < n; ++i) {
        const double *v = cases[i].v + KLC_SIDE * side;
        items[i].f[DLI_N] = v[KLC_N];
        items[i].f[DLI_V_Z] = v[KLC_V];
        items[i].f[DLI_M_Y] = v[KLC_M];
        if (names) Str_Copy_Bounded(items[i].name, cases[i].name, sizeof items[i].name);
    }
}

bool intermediate(const Konsole_Record *r) { return r->print.intermediate_results && r->print.extra_information; }

} // namespace

void Konsole_Design_Values_ULS(Konsole_Record *r, int side, FILE *list, int mode) {
    if (!r || side < 0 || side > 1) return;
    FILE *out = list && mode > 1 ? list : nullptr;
    Konsole_Convert_Loads(r, 1, 0, out && intermediate(r) ? out : nullptr);
    Details_Record *d = Konsole_Details_Record();
    Details_Alloc_Load_List2(d, r->uls_count);
    d->unstiffened_forces = 1;
    const int n = r->uls_cases ? d->list2_count : 0;
    take_node_forces(d->list2, n, r->uls_cases, side, false);
    const Konsole_Side_Record &s = r->data.side[side];
    const double x = face_distance(r, side) + s.a + (s.conn_type == KONSOLE_BOLTED ? s.end_plate.t : 0.0);
    derive(r, side, d->list2, n, x, false, out);
}

void Konsole_Design_Values_Fatigue(Konsole_Record *r, int side, int part, FILE *list) {
    if (!r || side < 0 || side > 1) return;
    const int m = r->print.result_detail;
    FILE *out = list && m > 1 && m != 3 && m != 4 ? list : nullptr;
    Konsole_Convert_Loads(r, 0, 1, out && intermediate(r) ? out : nullptr);
    Details_Record *d = Konsole_Details_Record();
    Details_Reset_Loads(d, r->fatigue_count);
    d->unstiffened_forces = 1;
    int n = r->fatigue_cases ? r->fatigue_count : 0;
    if (n > d->list1_count) n = d->list1_count;
    take_node_forces(d->list1, n, r->fatigue_cases, side, true);
    const Konsole_Side_Record &s = r->data.side[side];
    double x = face_distance(r, side);
    if (part == 1) x += s.a + (s.conn_type == KONSOLE_BOLTED ? s.end_plate.t : 0.0);
    derive(r, side, d->list1, n, x, true, out);
}
