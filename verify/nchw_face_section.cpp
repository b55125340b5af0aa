// The section check at the connection faces: which members of a side are checked, their labels
// in the list, the evaluation of the check's result word and the utilisations the side keeps.
#include "nchw_face_section.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "nchw_face_forces.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "stress_checks.h"
#include "vexogrft_oli.h"

#include <cmath>

Nchw_Section_Check_Fn Nchw_Section_Check_Hook = Stress_Elastic_Check;

int Nchw_Verification_Flag(const Anschluss_Record *r) { return r->summary_switch; }
int Nchw_Column_Check_Switch(const Anschluss_Record *r) { return Anschluss_Column_Check_Switch(r); }

namespace {

enum Member { COLUMN_BELOW, COLUMN_ABOVE, BEAM, HAUNCH };

// The values a member passes to the section check (N, Nmm), signs as the check expects them.
struct Member_Forces {
    double N, M, V;
};

Member_Forces forces_of(const Anschluss_Side_Result &s, Member m) {
    switch (m) {
    case COLUMN_BELOW: return {-s.n_c, -s.m_c, -s.v_c1};
    case COLUMN_ABOVE: return {-s.n_c2, -s.m_c2, s.v_c2};
    case BEAM: return {-s.n_d, -s.m_d_conn, s.v_d};
    default: return {-s.n_v_d, -s.m_v_d, s.v_v_d};
    }
}

// Below the section check's own zero limits a member needs no check: it is skipped like an
// unloaded one instead of being reported as a check that could not be carried out. The check
// clears N and V below 0.01 kN and finds nothing to check while every value stays below 0.001
// (kN, kNm): a moment needs 1 Nm = 1000 Nmm.
bool needs_check(const Member_Forces &f) {
    return std::fabs(f.N) >= 10.0 || std::fabs(f.M) >= 1000.0 || std::fabs(f.V) >= 10.0;
}

// u replaces g when it is an error mark, or when g is none and u is larger.
void fold(double &g, double u) {
    if (u < -0.001 || (g > -0.001 && u > g)) g = u;
}

const char *label_of(Member m) {
    switch (m) {
    case COLUMN_BELOW: return "Stütze unten"_cp;
    case COLUMN_ABOVE: return "Stütze oben"_cp;
    case BEAM: return "Träger"_cp;
    default: return "Träger am Anschnitt Voute-Träger"_cp;
    }
}

}  // namespace

int Nchw_Section_Resistance_At_Face(Anschluss_Record *r, int side, Anschluss_Case_Result *block, FILE *list,
                                    int level) {
    if (!r || !block || side < 0 || side > 1) return 0;
    const Anschluss_Geometry &g = r->geometry;
    const Anschluss_Side *S = Anschluss_Geometry_Side(&g, side);
    if (!S) return 0;
    Anschluss_Side_Result &s = block->side[side];
    const int verify = Nchw_Verification_Flag(r);
    const int method = r->calc_method;
    const double gamma_m0 = r->safety.gamma[SAFETY_M0];

    bool exists[4] = {};
    exists[COLUMN_BELOW] = exists[COLUMN_ABOVE] = Nchw_Column_Check_Switch(r) && g.kind != ANSCHLUSS_KIND_SPLICE;
    exists[BEAM] = true;
    const bool welded_haunch = g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 1 &&
                               S->connection_type == ANSCHLUSS_WELDED && s.side_model.beam_splice;
    exists[HAUNCH] = S->haunched && Nchw_Haunch_End_Switch(r) && !welded_haunch;

    if (list) {
        const double tab = 8.0;
        OList_Set_Tabs(2, nullptr, &tab, 1);
        OList_End_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        OList_Heading(list, OList_Heading_Level, "%s", "Querschnittstragfähigkeit im Anschnitt"_cp);
        OList_Add_Space_Before(0.3);
        // The section check takes N and M with the signs of the structural analysis, the opposite
        // of the design values' signs of EC 3: the list says so where the signs turn.
        if (level >= 1)
            OList_Printf(list, "%s(Statik-Vorzeichen: N > 0 Zug, M╬\\y╬r > 0 unten Zug)\n"_cp, Rec_Line_Prefix);
    }

    bool failed = false, column_checked = false, below_failed = false;
    double pair[3][2] = {};  // beam, column, haunched beam: U and U_c/t
    bool stored[3] = {};
    for (int m = COLUMN_BELOW; m <= HAUNCH; ++m) {
        const Member member = Member(m);
        if (!exists[m]) continue;
        if (member == COLUMN_ABOVE && below_failed) continue;
        const Member_Forces f = forces_of(s, member);
        if (!needs_check(f)) continue;
        const bool column = member == COLUMN_BELOW || member == COLUMN_ABOVE;
        bool labelled = list != nullptr;
        if (member == BEAM) labelled = labelled && (column_checked || exists[HAUNCH]);
        bool indented = false;
        if (labelled) {
            OList_Printf(list, "%s%s%s%s", Rec_Line_Prefix, level >= 2 ? "╬H"_cp : "", label_of(member),
                         level >= 1 ? "\n" : ":\n");
            indented = level >= 1 && (member != HAUNCH || column_checked);
        }
        const Profile_Record *section = column ? &g.column.section
                                        : member == BEAM ? &s.side_model.face_section
                                                         : &s.side_model.beam;
        double u_max = 0, u = 0, u_ct = 0, sig_max = 0, sig_min = 0, tau = 0, sig_v = 0, extra = 0;
        int word = 0;
        {
            const OList_Indent in(list, indented);
            word = Nchw_Section_Check_Hook(section, gamma_m0, 0, 0, verify, method, f.N * 0.001, f.M * 1e-6, 0, 0,
                                           f.V * 0.001, 0, 0, 0, &u_max, &u, &u_ct, &sig_max, &sig_min, &tau, &sig_v,
                                           &extra, list, level);
        }
        if (column) column_checked = true;
        if (!verify) u_max = u = u_ct = 0;

        // Bit 0x4000 says the plastic check was not possible and the elastic result stands; either
        // way the check was carried out.
        bool member_failed = false;
        if (!(word & STRESS_CHECKED)) {
            member_failed = true;
            if (list) {
                const char *text = word & STRESS_GRADE_MISMATCH
                                       ? "%sFür diese Stahlgüte kann der Nachweis nicht geführt werden %s\n"_cp
                                       : "%sDer Nachweis kann nicht geführt werden %s\n"_cp;
                OList_Printf(list, text, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
            }
        } else if (word & STRESS_NOT_VERIFIABLE) {
            member_failed = true;
        } else {
            const int slot = member == BEAM ? 0 : member == HAUNCH ? 2 : 1;
            double *p = pair[slot];
            if (member == COLUMN_ABOVE && stored[1]) {
                if (u > p[0] || u < -0.1) p[0] = u;
                if (u_ct > p[1] || u_ct < -0.1) p[1] = u_ct;
            } else {
                p[0] = u, p[1] = u_ct;
            }
            stored[slot] = true;
            for (int i = 0; i < 2; ++i) {
                if (u_max < 1.001) p[i] = Rec_Snap_Utilisation(p[i]);
                if (p[i] < -0.001) member_failed = true;
            }
        }
        if (member_failed) {
            failed = true;
            if (member == COLUMN_BELOW) below_failed = true;
        }
    }

    if (stored[0]) s.u_sigma_b = pair[0][0], s.u_sigma_b2 = pair[0][1];
    if (stored[1]) s.u_sigma_c = pair[1][0], s.u_sigma_c2 = pair[1][1];
    if (stored[2]) s.u_sigma_v = pair[2][0], s.u_sigma_v2 = pair[2][1];
    if (list) OList_Add_Space_Before(0.3);
    if (failed) {
        s.u_max = -1.0;
        block->case_u_max = -1.0;
        return 1;
    }
    const double us[3] = {pair[0][0], pair[1][0], pair[2][0]};
    for (int i = 0; i < 3; ++i)
        if (stored[i]) fold(s.u_max, us[i]);
    for (int i = 0; i < 3; ++i)
        if (stored[i]) fold(block->case_u_max, us[i]);
    return 0;
}
