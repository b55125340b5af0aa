// The one entry of the detail checks: the report head, input part and partial factors, the
// checks the program kinds select (load introduction, fatigue, plate buckling per load case or
// stress case), the largest utilisation and governing case, the final result, the annex tables
// and standards, the results table of the plate-buckling program and its results file.
#include "app_numbers.h"
#include "details_record.h"

#include "annex_active.h"
#include "annex_set.h"
#include "annex_tables.h"
#include "details_checks.h"
#include "gfx_colours.h"
#include "mem_track.h"
#include "normref.h"
#include "normref_texts.h"
#include "olist_head.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "oliprops_page.h"
#include "path_files.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "vexogrft_oli.h"
#include "vexowin_curob.h"
#include "vexowin_env.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// Put at the start of the report lines written with OList_Printf. It is an argument for a %s in
// the format, so a new line needs both the placeholder and this argument.
const char *const P = Rec_Line_Prefix;

// Everything a run carries between its steps.
struct Run {
    // The record is borrowed and written to: the steps store utilisations, the error flag, the
    // governing cases and the local stresses in it, and some change its print control for the
    // length of the run.
    Details_Record *d = nullptr;
    // Null for a run that only computes. The steps then still fill the record, so any new output
    // has to test this pointer first.
    FILE *list = nullptr;
    // Chooses the heading of the load-introduction chapter in checks(): 0 gives the general title,
    // a negative value the plain load-case number, a positive value the number marked as
    // governing.
    int flag = 0;
    int app = 0;
    int level = 1;             // check detail level 0..2
    int heading = 1;           // heading number the run started with
    int boxes = 0;             // message boxes allowed
    // 1 drops M_z, V_y and M_x from the case headings and is handed to the test for unloaded
    // cases; 0 takes them into account.
    int in_plane = 1;
    int first_failed = -1;     // first failed load case (from 0)
    // Stays short through the size limits in buckling_case() and is printed by final_result() when
    // the run has failed.
    std::string failed;        // " Lk 1, Lk 3 ..." of the failed buckling cases
};

// A numbered heading; the headings after it stand one level down. Not a scope: the chapters it
// opens run on into the steps that follow (the checks hold the final result and the references),
// and finish() sets the run's level back at the end.
void heading(FILE *list, int type, const char *text) {
    OList_End_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0f);
    OList_Heading_Bookmark(list, OList_Heading_Level, type, "%s", text);
    ++OList_Heading_Level;
    OList_Add_Space_Before(0.3);
}

// Replaces a result array: the old rows are freed first, even when the new count is 0, so the
// caller must store the return value over its old pointer. The new rows are zeroed, which gives a
// load case that is skipped later a utilisation of 0 and no precondition flags.
Details_Result_Row *alloc_rows(Details_Result_Row *old, int n) {
    if (old) Mem_Free("details_driver", __LINE__, "result rows", old);
    if (n < 1) return nullptr;
    void *p = Mem_Calloc("details_driver", __LINE__, "result rows", n, int(sizeof(Details_Result_Row)));
    if (!p) Kit_Out_Of_Memory_Stop();
    return static_cast<Details_Result_Row *>(p);
}

// Turns a count and its array into a usable loop limit. A null array or a negative count gives 0,
// so the loops over load cases need no further test of their own.
int cases_of(int n, const void *items) { return items && n > 0 ? n : 0; }

bool upper_edge(const Details_Record *d) { return !d->load_settings.lower_flange; }

// ---- report head ----

void title_block(Run &r) {
    Details_Record *d = r.d;
    OList_Printf(r.list, "Sonderprobleme nach Eurocode 3  ╬S"_cp);
    // One code is named even if the record asks for several kinds of check: plate buckling comes
    // before fatigue and fatigue before load introduction. With none of them the code stays 0 and
    // the line shows the national annex alone.
    int code = 0;
    if (d->plate_buckling)
        code = 24;
    else if (d->fatigue)
        code = 26;
    else if (d->load_introduction)
        code = d->crane ? 27 : 24;
    if (code) OList_Printf(r.list, "%s, ", NormRef_Code_Name(code, 1, 1));
    OList_Printf(r.list, "NA: %s", Nad_Display_Name());
    OList_Printf(r.list, "\n");
    if (r.app != APP_BRACKET && d->print_control.remarks && *d->print_control.remarks) {
        OList_Add_Space_Before(0.3);
        OList_Write_Remarks(r.list, d->print_control.remarks);
    }
}

// The print settings choose the parts independently. Without the full input protocol a fatigue run
// still lists its notch table and note, since the results refer to points of that table.
void input_part(Run &r) {
    Details_Record *d = r.d;
    const Oliprops_Record &pc = d->print_control;
    FILE *list = r.list;
    if (pc.input_parameters) heading(list, OLI_BOOKMARK_ENTRY, "Eingabeprotokoll");
    if (pc.graphic) {
        OList_End_Paragraph(list);
        // Has to come before the panel sketch, which is drawn with the scale returned here.
        const double scale = Details_Section_Values(d, list);
        if (d->plate_buckling && pc.extra_information) Details_Sketch_Buckling_Panel(d, list, scale);
    }
    if (pc.input_parameters) {
        OList_Printf(list, "%s╬HStahlsorte\n"_cp, P);
        Mat_Print_Connection_Material(&d->material, list, 5, pc.extra_information, "");
        Details_Print_Input(d, list, r.level, pc.extra_information);
    } else if (d->fatigue) {
        Details_Report_Notch_Table(&d->fatigue_data, list);
        if (d->fatigue_note[0]) OList_Printf(list, "%s%s\n", P, d->fatigue_note);
        if (r.app == APP_BRACKET && pc.design_values) {
            OList_Printf(list, "%s╬HBelastung\n"_cp, P);
            Details_Print_Loads(d, list, r.level);
            const double F = d->load_settings.F_z_sls;
            // The force is held in N and printed in kN. Magnitudes up to 10 N count as no load and
            // leave the line out; 25000 N is printed as 25.0 kN.
            if (std::fabs(F) > 10.0) {
                OList_Printf(list, "%sQuerbelastung auf dem %sgurt:", P, d->load_settings.lower_flange ? "Unter" : "Ober");
                OList_Printf(list, " vertikale %slast ", d->crane ? "Rad" : "Einzel");
                OList_Printf(list, "F╬\\z,Ed╬r = %.1lf kN"_cp, F * 0.001);
            }
        }
    }
}

void partial_factors(Run &r) {
    Details_Record *d = r.d;
    const Oliprops_Record &pc = d->print_control;
    FILE *list = r.list;
    if (!pc.safety_factors) return;
    if (d->fatigue) {
        OList_Printf(list, "%s╬HMaterialsicherheitsbeiwert\n"_cp, P);
        Details_Print_Gamma_Mf(&d->fatigue_data, list);
    } else {
        // The bits select which factors Safety_Print lists. Plate buckling keeps the preset 12,
        // which is 4 + 8. Load introduction starts from 0 and collects a bit for each check that
        // is switched on: the ultimate check and a point load on the upper flange give 4 + 8 = 12
        // again, a serviceability check of a crane runway adds 0x400. If no bit is set, the
        // heading is left out too.
        int bits = 12;
        if (d->load_introduction) {
            const Details_Web_Bearing_Record &w = d->web_bearing;
            const Details_Crane_Record &c = d->crane_runway;
            bits = 0;
            if (w.uls_check) bits |= 4;
            if (w.sls_check && d->crane) bits |= 0x400;
            if (w.point_load_check && upper_edge(d)) bits |= 8;
            if (d->crane && upper_edge(d) && c.fixing == DETAILS_FIXING_SHEAR_RESISTANT && c.connection_kind >= 1)
                bits |= 2;
        }
        if (bits) {
            OList_Printf(list, "%s╬HMaterialsicherheitsbeiwerte\n"_cp, P);
            Safety_Print(&d->safety, list, bits);
        }
    }
}

// ---- checks ----

void crane_local_stresses(Run &r) {
    Details_Record *d = r.d;
    Details_Load_Settings &s = d->load_settings;
    // At detail level 0 the lines written here are dropped, while Details_Lower_Flange_Stresses
    // still receives the real list together with the level.
    FILE *list = r.level > 0 ? r.list : nullptr;
    const int option = Nad_Get_Header_Option();
    const double factor = option ? 0.75 : 1.0;
    if (list) {
        if (r.level == 2) {
            OList_Add_Space_Before(0.3);
            OList_Printf(list, "%s╬_lokale Spannungen aus der Kranbahn am Unterflansch (GZG)\n"_cp, P);
        } else {
            OList_Printf(list, "%slokale Spannungen aus der Kranbahn (GZG):\n", P);
        }
    }
    // The wheel counts as standing at a flange end only at position 0 and only if that end is not
    // reinforced.
    const int end = s.wheel_position == 0 && !s.reinforced;
    Details_Lower_Flange_Stresses(&d->girder, s.n_y, s.a_R, s.F_z_sls, end, s.sigma_ux, s.sigma_uy, r.list, r.level);
    // The scaling works in place and also without a list, because the later checks read these
    // arrays from the record. With the annex option set, 100 N/mm² becomes 75 N/mm². It must
    // follow the stress calculation directly and run once per calculation, or the factor would be
    // applied twice.
    for (int i = 0; i < 3; ++i) s.sigma_ux[i] *= factor, s.sigma_uy[i] *= factor;
    if (option && list) {
        OList_Printf(list, "%s%.0lf%% der lokalen Spannungen aus der Kranbahn:\n", P, factor * 100.0);
        OList_Printf(list,
                     "%s╠╬\\ux,Ed╬r(0) = %.1lf N/mm²,  ╠╬\\ux,Ed╬r(1) = %.1lf N/mm²,  ╠╬\\ux,Ed╬r(2) = %.1lf N/mm²\n"_cp, P,
                     s.sigma_ux[0], s.sigma_ux[1], s.sigma_ux[2]);
        OList_Printf(list,
                     "%s╠╬\\uy,Ed╬r(0) = %.1lf N/mm²,  ╠╬\\uy,Ed╬r(1) = %.1lf N/mm²,  ╠╬\\uy,Ed╬r(2) = %.1lf N/mm²\n"_cp, P,
                     s.sigma_uy[0], s.sigma_uy[1], s.sigma_uy[2]);
    }
}

// The stresses live in the record and outlast a run. Clearing them before the checks keeps values
// of an earlier crane run out of a run that computes none.
void clear_local_stresses(Details_Record *d) {
    for (int i = 0; i < 3; ++i) d->load_settings.sigma_ux[i] = d->load_settings.sigma_uy[i] = 0.0;
}

// 0 when the fatigue check was carried out.
int fatigue_check(Run &r) {
    // A nonzero return means the check could not be carried out. It sets the error flag, and the 1
    // passed on makes the caller skip the governing result.
    if (Details_Check_Fatigue(r.d, r.list, r.level)) {
        r.d->error = 1;
        return 1;
    }
    return 0;
}

// 0 to go on to the governing result, 1 to end the run (step 13).
int load_introduction_check(Run &r) {
    Details_Record *d = r.d;
    const Details_Web_Bearing_Record &w = d->web_bearing;
    // With no applicable check switched on the run ends here without an error, so the maximum
    // utilisation stays at 0. The serviceability check counts only for a crane, the point-load
    // check only on the upper flange.
    if (!((w.sls_check && d->crane) || w.uls_check || (w.point_load_check && upper_edge(d)))) return 1;
    clear_local_stresses(d);
    // Only a crane on the lower flange produces local flange stresses, and they are computed only
    // if the fatigue or the serviceability check needs them. In the other cases the arrays stay at
    // zero and the report gets the heading for the stiff bearing length instead.
    if (!upper_edge(d) && d->crane) {
        if (d->fatigue || w.sls_check) crane_local_stresses(r);
    } else if (r.list && r.level > 0) {
        if (r.level == 2) {
            OList_Add_Space_Before(0.3);
            OList_Printf(r.list, "%s╬_Länge der starren Lasteinleitung\n"_cp, P);
        } else {
            OList_Printf(r.list, "%sLänge der starren Lasteinleitung:\n"_cp, P);
        }
    }
    // Called for loads on either flange, despite its name. It comes after the local stresses
    // because those are handed over through the record.
    if (Details_Check_Lower_Flange(d, r.list, r.level)) {
        d->error = 1;
        return 1;
    }
    if (r.list) {
        OList_End_Paragraph(r.list);
        OLI_setBookmark(r.list, OLI_BOOKMARK_CLOSE_LEVEL, nullptr);
        --OList_Heading_Level;  // closes the load-introduction chapter that checks() opened
        OLI_setBookmark(r.list, OLI_BOOKMARK_BLOCK_END, nullptr);
    }
    // A record with both kinds gets its fatigue check here, since checks() returns with this
    // result and does not reach its own fatigue branch. It runs only after the load introduction
    // went through.
    return d->fatigue ? fatigue_check(r) : 0;
}

// The heading of one buckling load case: its number, then its name or its forces.
void case_heading(Run &r, const Details_Load_Item &item, int k) {
    std::string text = "Lk " + std::to_string(k + 1);
    char name[DETAILS_LOAD_NAME];
    // The name is copied at full field length and then terminated by force, so a name that fills
    // the whole field without a closing zero is still a valid string. The last byte of the field
    // is lost in return.
    std::memcpy(name, item.name, sizeof name);
    name[DETAILS_LOAD_NAME - 1] = '\0';
    std::string trimmed(name);
    const size_t a = trimmed.find_first_not_of(' ');
    trimmed = a == std::string::npos ? "" : trimmed.substr(a, trimmed.find_last_not_of(' ') - a + 1);
    // Three outcomes for the third case: an empty name gives "Lk 3: " and the forces, a name of
    // blanks only gives just "Lk 3", any other name follows the number with its outer blanks
    // removed.
    if (name[0] == '\0') {
        std::string forces;
        char part[96];
        struct Force {
            int index;
            const char *format;
            double factor;
            bool out_of_plane;
        };
        // The factors turn N into kN and Nmm into kNm: a bending moment of 12500000 Nmm appears as
        // 12.5 kNm. The last column marks the forces that are left out when the run is limited to
        // in-plane loading.
        const Force kForces[6] = {
            {DLI_N, "%sN\xCE\\Ed\xCEr = %.1lf kN", 0.001, false},
            {DLI_M_Y, "%sM\xCE\\y,Ed\xCEr = %.1lf kNm", 0.000001, false},
            {DLI_V_Z, "%sV\xCE\\z,Ed\xCEr = %.1lf kN", 0.001, false},
            {DLI_M_Z, "%sM\xCE\\z,Ed\xCEr = %.1lf kNm", 0.000001, true},
            {DLI_V_Y, "%sV\xCE\\y,Ed\xCEr = %.1lf kN", 0.001, true},
            {DLI_M_X, "%sM\xCE\\x,Ed\xCEr = %.1lf kNm", 0.000001, true},
        };
        for (const Force &f : kForces) {
            if (f.out_of_plane && r.in_plane) continue;
            const double v = item.f[f.index];
            if (std::fabs(v) <= 0.001) continue;
            std::snprintf(part, sizeof part, f.format, forces.empty() ? "" : ", ", v * f.factor);
            forces += part;
        }
        // Limits the heading: more than 99 characters of forces, markup included, are cut to 98
        // plus the four of " ...", so at most 102 remain.
        if (forces.size() > 99) forces = forces.substr(0, 98) + " ...";
        text += ": " + forces;
    } else if (!trimmed.empty()) {
        text += ": ";
        text += Rec_Verdict_Grey_Text(trimmed.c_str());
    }
    OList_End_Paragraph(r.list);
    OLI_reserveSpaceCM(r.list, 3.0f);
    // The block and the level opened here are closed at the end of buckling_case(), which uses the
    // same condition for both. A change to one side needs the same change on the other.
    OLI_setBookmark(r.list, OLI_BOOKMARK_BLOCK_START, nullptr);
    OList_Heading_Bookmark(r.list, OList_Heading_Level, OLI_BOOKMARK_OPEN_LEVEL, "%s", text.c_str());
    ++OList_Heading_Level;
    OList_Add_Space_Before(0.3);
}

// One buckling load case k of list 1; with heading the case gets its own heading and closing.
void buckling_case(Run &r, int k, FILE *list, bool with_heading) {
    Details_Record *d = r.d;
    const int n = cases_of(d->list1_count, d->list1);
    // An index outside the list, or missing result rows, leaves a null pointer. The test below
    // handles this as a failed case and, by short-circuit evaluation, does not call the check with
    // it.
    const Details_Load_Item *item = k < n ? &d->list1[k] : nullptr;
    Details_Result_Row *row = d->results1 && k < n ? &d->results1[k] : nullptr;
    const OList_Heading_Level_Scope case_level(0);  // the case heading raises it
    if (list && with_heading && item) case_heading(r, *item, k);
    const Oliprops_Record &pc = d->print_control;
    if (!item || !row ||
        Details_Check_Transverse_Buckling(d, item, row, k, list, r.level, pc.sketches, pc.extra_information)) {
        d->error = 1;
        // Counted from 0, whereas the text of failed cases and governing_case count from 1;
        // final_result() adds the 1.
        if (r.first_failed < 0) r.first_failed = k;
        // Keeps the list of failed cases to one line. Nine single-digit cases fill 5 + 8 x 6 = 53
        // characters; the tenth failure finds 53, which is below 55, and adds " ..." to make 57,
        // after which nothing more is appended.
        if (r.failed.size() < 50) {
            if (!r.failed.empty()) r.failed += ",";
            r.failed += " Lk " + std::to_string(k + 1);
        } else if (r.failed.size() < 55) {
            r.failed += " ...";
        }
    }
    if (list && with_heading) {
        OList_End_Paragraph(list);
        OLI_setBookmark(list, OLI_BOOKMARK_CLOSE_LEVEL, nullptr);
        OLI_setBookmark(list, OLI_BOOKMARK_BLOCK_END, nullptr);
    }
}

// The first case is checked even when it carries no load, so a list with entries yields at least
// one checked case. A skipped case keeps its zeroed row and therefore still appears in the results
// table, with dashes.
bool skipped(Run &r, int k) {
    const Details_Record *d = r.d;
    const int n = cases_of(d->list1_count, d->list1);
    return k > 0 && n > 1 && !Details_Load_Item_Is_Loaded(&d->list1[k], r.in_plane);
}

void buckling_per_case(Run &r) {
    Details_Record *d = r.d;
    const int n = cases_of(d->list1_count, d->list1);
    const int result_level = d->print_control.result_detail;
    // Result details 3 and 4 compute the cases without printing them. Detail 3 is followed by the
    // results table, and case_in_detail() may then print a single case from the stored results.
    const bool quiet = result_level == 3 || result_level == 4;
    FILE *list = quiet ? nullptr : r.list;
    for (int k = 0; k < n; ++k)
        if (!skipped(r, k)) buckling_case(r, k, list, true);
    if (list) {
        OList_Add_Space_Before(0.3);
        OList_End_Paragraph(list);
    }
}

// In edge_stresses the first index is the kind of stress and the second the stress case. A case
// exists once one of its first three stresses reaches 0.001 N/mm² in magnitude; the fourth counts
// only when transverse buckling is considered.
bool stress_case_present(const Details_Buckling_Record &b, int p) {
    for (int q = 0; q < 3; ++q)
        if (std::fabs(b.edge_stresses[q][p]) >= 0.001) return true;
    return b.transverse_buckling && std::fabs(b.edge_stresses[3][p]) >= 0.001;
}

void buckling_stress_cases(Run &r) {
    Details_Record *d = r.d;
    Oliprops_Record &pc = d->print_control;
    const Details_Buckling_Record &b = d->buckling;
    if (!d->results1) d->error = 1;
    FILE *list = r.list;
    // Stress cases have no table and no single case to show afterwards, so details 3 and 4 are set
    // to 1 here, which also makes case_in_detail() do nothing. With detail 3 and no selected case
    // the cases are computed silently. The setting belongs to the caller and is put back by
    // finish().
    if (pc.result_detail == 3 && pc.detailed_combination == 0) {
        list = nullptr;
        pc.result_detail = 1;
    } else if (pc.result_detail == 3 || pc.result_detail == 4) {
        pc.result_detail = 1;
    }
    int last = 0;
    for (int p = 0; p < 4; ++p) {
        if (!stress_case_present(b, p)) continue;
        const OList_Heading_Level_Scope case_level(0);  // the case heading raises it
        if (list) {
            std::string text;
            char part[96];
            const double so = b.edge_stresses[0][p], su = b.edge_stresses[1][p];
            // The two edge stresses appear as a pair once either is above 0.001 in magnitude, so a
            // zero on one edge is still visible beside the other. The third stress is printed even
            // when it is zero, which keeps the heading from being empty.
            if (std::fabs(so) > 0.001 || std::fabs(su) > 0.001) {
                std::snprintf(part, sizeof part, "%s╠╬\\o╬r = %.1lf N/mm²"_cp, "", so);
                text += part;
                std::snprintf(part, sizeof part, "%s╠╬\\u╬r = %.1lf N/mm²"_cp, ", ", su);
                text += part;
            }
            std::snprintf(part, sizeof part, "%sÍ = %.1lf N/mm²"_cp, text.empty() ? "" : ", ", b.edge_stresses[2][p]);
            text += part;
            if (b.transverse_buckling) {
                std::snprintf(part, sizeof part, "%s╠╬\\z╬r = %.1lf N/mm²"_cp, ", ", b.edge_stresses[3][p]);
                text += part;
            }
            OList_End_Paragraph(list);
            OLI_reserveSpaceCM(list, 3.0f);
            OList_Heading_Bookmark(list, OList_Heading_Level, OLI_BOOKMARK_ENTRY, "%s", text.c_str());
            ++OList_Heading_Level;
            OList_Add_Space_Before(0.3);
        }
        Details_Result_Row *row = d->results1;
        last = Details_Check_Transverse_Buckling(d, nullptr, row, p, list, r.level, pc.sketches, pc.extra_information);
        if (list) OList_End_Paragraph(list);
    }
    if (last) d->error = 1;
}

// ---- results ----

void governing_result(Run &r) {
    // Scans the stored rows for the largest utilisation. A value below -0.001 is an error mark: it
    // ends the scan and becomes the maximum. For 0.62, 0.91, 0.40 the result is 0.91 with case 2;
    // if the second value were -1.0, the maximum would be -1.0, again with case 2. The comparison
    // is strict, so the first of equal values governs. Must run after the checks and before
    // final_result().
    Details_Record *d = r.d;
    const int n1 = d->results1 ? cases_of(d->list1_count, d->list1) : 0;
    const int n2 = d->results2 ? cases_of(d->list2_count, d->list2) : 0;
    double max = 0.0;
    if (d->fatigue) {
        d->governing_case = -1;
        const Details_Fatigue_Record &f = d->fatigue_data;
        // The rows sit in an array of fixed size, so a count outside 0 to DETAILS_NOTCH_ROWS is
        // limited before it is used as a loop bound.
        const int rows = f.row_count < 0 ? 0 : f.row_count > DETAILS_NOTCH_ROWS ? DETAILS_NOTCH_ROWS : f.row_count;
        for (int k = 1; !d->error && k <= rows; ++k) {
            const double u = f.rows[k - 1].utilisation;
            if (u < -0.001) {
                max = u, d->governing_case = k;
                break;
            }
            if (u > max) max = u, d->governing_case = k;
        }
    } else if (d->load_introduction) {
        // Stays -1 when there are load cases: the maximum can come from either list or from the
        // web-bearing result, so a single case number would not identify it.
        d->governing_case = -1;
        if (!d->error) {
            for (int k = 0; k < n1; ++k) {
                const double u = d->results1[k].v[DRR_U];
                if (u < -0.001) {
                    max = u;
                    break;
                }
                if (u > max) max = u;
            }
            // An error mark wins every maximum: neither a larger value of list 2 nor the
            // web-bearing maximum turns a failed case into a result.
            for (int k = 0; k < n2 && max >= -0.001; ++k) {
                const double u = d->results2[k].v[DRR_U];
                if (u < -0.001) {
                    max = u;
                    break;
                }
                if (u > max) max = u;
            }
        }
        const double u = d->web_bearing.u_max;
        // Merges the web-bearing maximum: 0.70 from the lists and 0.85 here give 0.85, and a
        // negative mark here replaces the 0.70.
        if (max >= -0.001 && (u < -0.001 || u > max)) max = u;
    } else if (d->plate_buckling) {
        d->governing_precondition_case = -1;
        d->governing_case = -1;
        if (n1 > 0 && !d->error) {
            // Only the rows whose preconditions are not met take part, and the one with the
            // largest utilisation is reported. It can differ from the governing case: with 0.95
            // and conditions met, and 0.60 with conditions violated, case 1 governs and case 2 is
            // the precondition case. If no row is flagged the number stays -1.
            double pre = 0.0;
            for (int k = 1; k <= n1; ++k) {
                const Details_Result_Row &row = d->results1[k - 1];
                if (!row.flags) continue;
                if (row.v[DRR_U] < -0.001) {
                    d->governing_precondition_case = k;
                    break;
                }
                if (row.v[DRR_U] > pre) pre = row.v[DRR_U], d->governing_precondition_case = k;
            }
            for (int k = 1; k <= n1; ++k) {
                const double u = d->results1[k - 1].v[DRR_U];
                if (u < -0.001) {
                    max = u, d->governing_case = k;
                    break;
                }
                if (u > max) max = u, d->governing_case = k;
            }
        }
    }
    d->max_utilisation = max;
    const int cases1 = cases_of(d->list1_count, d->list1), cases2 = cases_of(d->list2_count, d->list2);
    // A run without load cases counts as a single case, so the number set above is replaced by 1.
    // For load introduction the second list has to be empty as well.
    if (cases1 == 0 && (!d->load_introduction || cases2 == 0)) d->governing_case = 1;
}

// Uses the flags of the whole buckling record, not those of a single result row, and applies to
// plate buckling only.
bool preconditions_met(const Details_Record *d) {
    return !(d->plate_buckling && d->buckling.precondition_flags != 0);
}

void final_result(Run &r) {
    Details_Record *d = r.d;
    const Oliprops_Record &pc = d->print_control;
    FILE *list = r.list;
    const int n1 = cases_of(d->list1_count, d->list1), n2 = cases_of(d->list2_count, d->list2);
    const bool no_case = n1 == 0 && (!d->load_introduction || n2 == 0);
    // The chapter is also opened without a load case if annex parameters or rules are to be
    // printed, because standards() places its headings below this one.
    if (pc.result_detail != 4 &&
        (!no_case || pc.annex_parameters || pc.rules || (d->load_introduction && n2 > 0)))
        heading(list, OLI_BOOKMARK_ENTRY, "Endergebnis");
    if (no_case) return;
    const double max = d->max_utilisation;
    const bool outside_app = r.app != APP_BRACKET;
    // The error flag, a negative mark and a utilisation above 999.999 are all reported as a failed
    // check. The early return leaves out only the result lines; the caller still prints the
    // standards.
    if (d->error || max < -0.001 || max > 999.999) {
        Rec_Line_Red_Message(list, "Fehler bei den Nachweisen");
        if (outside_app) {
            OList_Add_Space_Before(0.3);
            OList_Printf(list, "%s╬B%s\n"_cp, P, Rec_Verdict_Not_Ensured());
        }
        if (d->error) {
            OList_Add_Space_Before(0.3);
            Rec_Line_Not_Proven(list, r.failed.c_str());
            // Gives 0 if the error did not come from a buckling case, because first_failed is then
            // still -1.
            d->governing_case = r.first_failed + 1;
        }
        OList_Add_Space_Before(0.3);
        return;
    }
    const bool met = preconditions_met(d);
    // The fatigue check measured its stress ranges: at most the threshold nothing is to verify; above
    // it the check computed, its utilisation stands however small it is.
    const double range = d->fatigue_data.largest_range;
    // Written as a negated comparison, so a range that is not a number also counts as no range.
    const bool no_range = d->fatigue && !(range > Details_Fatigue_Range_Present);
    if (max > 0.001 || (d->fatigue && !no_range)) {
        const double tab = d->fatigue ? 25.0 : 23.0;
        OList_Set_Tabs(2, nullptr, &tab, 1);
        const char *bold = r.level >= 1 ? "╬H"_cp : "";
        if (d->fatigue) {
            OList_Printf(list, "%s%sErmüdungsnachweis"_cp, P, bold);
            if (n1 > 1 && d->governing_case > 0) OList_Printf(list, " [Pkt. %d]", d->governing_case);
        } else {
            OList_Printf(list, "%s%sMaximale Ausnutzung", P, bold);
            if (d->plate_buckling && n1 > 1 && d->governing_case > 0) OList_Printf(list, " [Lk %d]", d->governing_case);
        }
        OList_Printf(list, ":╬r ╬t"_cp);
        OList_Printf(list, "max U = %.3lf  %s  1  %s", max, OList_Compare_Sign(float(max), 1.0f),
                     Rec_Verdict_Utilisation(max));
        OList_Printf(list, "\n");
        if (d->plate_buckling && !d->buckling.option_a) {
            // The line on the preconditions names a case only if there are several and it is not
            // the one already named with the utilisation.
            const int pre = d->governing_precondition_case;
            OList_Printf(list, "%s%sVoraussetzungen", P, bold);
            if (n1 > 1 && pre > 0 && pre != d->governing_case) OList_Printf(list, " [Lk %d]", pre);
            OList_Printf(list, ":╬r ╬t"_cp);
            if (d->buckling.precondition_flags) OList_Printf(list, "%s╬Hnicht╬r "_cp, Rec_Markup_Red());
            OList_Printf(list, "erfüllt "_cp);
            OList_Printf(list, " %s", d->buckling.precondition_flags ? Rec_Verdict_Red_Marks() : Rec_Verdict_Ok());
            OList_Printf(list, "\n");
        }
    } else if (no_range) {
        // no point sees a stress range (the block above says why): nothing to verify, with the
        // largest range measured against the threshold
        const double tab = 25.0;
        OList_Set_Tabs(2, nullptr, &tab, 1);
        OList_Printf(list, "%s%sErmüdungsnachweis:╬r ╬t"_cp, P, r.level >= 1 ? "╬H"_cp : "");
        if (range >= 0.0)
            OList_Printf(list, "max ú╠, úÍ = %.4lf ¾ %.3lf N/mm²"_cp, range, Details_Fatigue_Range_Present);
        else
            OList_Printf(list, "keine Spannungsschwingbreite");
        OList_Printf(list, "  ê  kein Nachweis erforderlich\n"_cp);
    }
    if (outside_app) {
        // The tolerance is a percentage. With 3 the limit is 1.03: a utilisation of 1.02 is
        // reported as proven with the tolerance stated, 1.05 as not ensured. The limit itself is
        // already outside. Preconditions that are not met rule out both positive verdicts, however
        // low the utilisation is.
        const double limit = 1.0 + pc.result_tolerance / 100.0;
        if (max > -0.001 && max <= 1.0 && met) {
            // At detail level 0 the positive verdict is left out, while the tolerance and negative
            // verdicts are printed at all levels.
            if (r.level >= 1) {
                OList_Add_Space_Before(0.3);
                OList_Printf(list, "%s╬B%s\n"_cp, P, Rec_Verdict_Proven());
            }
        } else {
            OList_Add_Space_Before(0.3);
            if (!met || max >= limit)
                OList_Printf(list, "%s╬B%s\n"_cp, P, Rec_Verdict_Not_Ensured());
            else
                OList_Printf(list, "%s╬B%s╬r  (%.0lf%% Toleranz)\n"_cp, P, Rec_Verdict_Proven(), pc.result_tolerance);
        }
    }
    OList_Add_Space_Before(0.3);
}

void standards(Run &r) {
    Details_Record *d = r.d;
    const Oliprops_Record &pc = d->print_control;
    FILE *list = r.list;
    const bool point_load = d->load_introduction && d->web_bearing.point_load_check;
    if (pc.annex_parameters) {
        heading(list, OLI_BOOKMARK_ENTRY, "Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp);
        Nad_Print_EC3_1_1_Table(list);
        if (d->plate_buckling || point_load) Nad_Print_EC3_1_5_Table(list);
        if (d->fatigue) Nad_Print_EC3_1_9_Table(list);
        if (d->crane) Nad_Print_EC3_6_Table(list);
    }
    if (pc.rules) {
        heading(list, OLI_BOOKMARK_ENTRY, "Vorschriften");
        // Five entries are exactly what can be collected below: two fixed codes and three
        // conditional ones. Another code needs a larger array.
        int codes[5], n = 0;
        codes[n++] = 11;
        codes[n++] = 12;
        if (d->plate_buckling || point_load) codes[n++] = 24;
        if (d->fatigue) codes[n++] = 26;
        if (d->crane) codes[n++] = 27;
        for (int i = 0; i < n; ++i) {
            // Starts with null pointers and is read only up to NORMREF_LINES, so a text that was
            // not filled in is passed over and a larger returned count does not run past the
            // array.
            const char *lines[NORMREF_LINES] = {};
            const int m = NormRef_Literature_List(codes[i], lines);
            for (int k = 0; k < m && k < NORMREF_LINES; ++k)
                if (lines[k]) OList_Printf(list, "%s%s\n", P, lines[k]);
            if (m > 0) OList_Add_Space_Before(0.3);
        }
        OList_End_Paragraph(list);
    }
}

// ---- plate-buckling results ----

void results_table(Run &r) {
    Details_Record *d = r.d;
    FILE *list = r.list;
    const int n = d->results1 ? cases_of(d->list1_count, d->list1) : 0;
    heading(list, OLI_BOOKMARK_ENTRY, "Ergebnistabelle");
    // Partial columns in the order U_f, U_p, U_v, U_pvi, U_vfi.
    const int kSlot[5] = {DRR_U_F, DRR_U_P, DRR_U_V, DRR_U_PVI, DRR_U_VFI};
    // A partial column is shown if at least one case exceeds 0.001 in it. The heading, the
    // separator, the rows and the legend all test the same flags and therefore stay in step.
    bool col[5] = {};
    double M = 0.0;
    for (int k = 0; k < n; ++k) {
        for (int c = 0; c < 5; ++c)
            if (d->results1[k].v[kSlot[c]] > 0.001) col[c] = true;
        if (d->results1[k].v[DRR_U] > M) M = d->results1[k].v[DRR_U];
    }
    const int pre = d->buckling.option_a ? 0 : 1;
    int cols = 0;
    for (bool c : col) cols += c;
    // Taken before the reset below, so the table widths still count a partial column that is then
    // dropped.
    const int counted = cols;
    // A single partial column beside U says nothing the total does not.
    if (cols + pre == 1) {
        for (bool &c : col) c = false;
        cols = 0;
    }
    OList_Printf(list, "%s╬HAusnutzungen\n"_cp, P);
    OList_End_Paragraph(list);
    OLI_setFlags(list, OLI_FLAGS_BREAKABLE);
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 5");
    if (n > 20) std::fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
    // With three partial columns and the precondition column the widths come to 8 x 3 + 4.5 = 28.5
    // twice and 8 x 4 + 4.5 = 36.5.
    std::fprintf(list, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", 8.0 * counted + 4.5, 8.0 * counted + 4.5,
                 8.0 * (counted + pre) + 4.5);
    // Each heading takes eight visible characters, because the \xCE sequences are markup and
    // occupy no width. The dashes are eight wide as well, and so is a total: seven for the number
    // and one for its mark. A changed format has to keep this width or the columns shift.
    const char *kHead[5] = {"  U\xCE\\f\xCEr    ", "  U\xCE\\p\xCEr    ", "  U\xCE\\v\xCEr    ",
                            "  U\xCE\\pvi\xCEr  ", "  U\xCE\\vfi\xCEr  "};
    std::fprintf(list, " Lk  ");
    for (int c = 0; c < 5; ++c)
        if (col[c]) std::fprintf(list, "%s", kHead[c]);
    std::fprintf(list, "   U    ");
    if (pre) std::fprintf(list, " Vorauss.");
    std::fprintf(list, "\n --  ");
    for (int c = 0; c < 5; ++c)
        if (col[c]) std::fprintf(list, "  ---   ");
    std::fprintf(list, "  ---   ");
    if (pre) std::fprintf(list, "%s", " erfüllt"_cp);
    std::fprintf(list, "\n");
    for (int k = 0; k < n; ++k) {
        const Details_Result_Row &row = d->results1[k];
        std::fprintf(list, " %-4d", k + 1);
        for (int c = 0; c < 5; ++c)
            if (col[c]) OList_Write_Utilisation_Cell(list, row.v[kSlot[c]], M);
        const double U = row.v[DRR_U];
        // Dashes stand for a value that is too small, for a skipped case and also for a negative
        // error mark.
        if (U <= 0.001) {
            std::fprintf(list, "  ---   ");
        } else {
            // Compared with a tolerance, so several cases can carry the star. Red goes before
            // blue: a maximum of 1.204 is red with a star, another case at 1.102 is red with an
            // exclamation mark, and a maximum of 0.950 is blue with a star.
            const bool is_max = std::fabs(U - M) < 0.0001;
            if (U > 1.001)
                std::fprintf(list, "%s", Rec_Markup_Red());
            else if (is_max)
                std::fprintf(list, "%s", Rec_Markup_Blue());
            std::fprintf(list, "%7.3lf", U);
            std::fprintf(list, "%s", is_max ? "\xCEH*\xCEr" : U > 1.001 ? "\xCEH!\xCEr" : " ");
            std::fprintf(list, "%s", Rec_Markup_Colour_End());
        }
        if (pre) {
            if (row.flags == 0)
                std::fprintf(list, "    %sja%s  ", Rec_Markup_Blue(), Rec_Markup_Colour_End());
            else
                std::fprintf(list, "   %snein%s ", Rec_Markup_Red(), Rec_Markup_Colour_End());
        }
        std::fprintf(list, "\n");
    }
    std::fprintf(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    OList_Set_Paragraph_Style(3);
    OList_Printf(list, "%s", P);
    const char *kLegend[5] = {"U\xCE\\f\xCEr: Ausnutzung aus Querlastbeulen", "U\xCE\\p\xCEr: Ausnutzung aus Plattenbeulen",
                              "U\xCE\\v\xCEr: Ausnutzung aus Schubbeulen",
                              "U\xCE\\pvi\xCEr: Ausnutzung aus Interaktion Platte/Schub",
                              "U\xCE\\vfi\xCEr: Ausnutzung aus Interaktion Schub/Querlast"};
    // Numbers only the legend entries that are printed; the total takes the next number after
    // them.
    int item = 0;
    for (int c = 0; c < 5; ++c)
        if (col[c]) OList_Write_List_Item(list, item++, 3, kLegend[c]);
    OList_Write_List_Item(list, item, 3, "U: Gesamtausnutzung");
    OList_Printf(list, "\n");
    OList_Printf(list, "╬H*╬r) maximale Ausnutzung\n"_cp);
    OList_Set_Paragraph_Style(4);
    OList_Add_Space_Before(0.3);
}

// One case of list 1 in detail after the table (plate-buckling program).
bool case_in_detail(Run &r) {
    Details_Record *d = r.d;
    Oliprops_Record &pc = d->print_control;
    // Both settings are read before the detail is overwritten further down, since the choice of
    // the case and its heading depend on the old values.
    const int s = pc.detailed_combination, level = pc.result_detail;
    const int n = cases_of(d->list1_count, d->list1);
    int show = 0;
    // A positive selection at detail 3, or detail 4, asks for the governing case, and a case with
    // violated preconditions takes precedence over the one with the largest utilisation. A
    // negative selection at detail 3 names the case itself: -4 shows load case 4. Selection 0 at
    // detail 3 shows nothing.
    if (((level == 3 && s > 0) || level == 4) && d->governing_case > 0)
        show = d->governing_precondition_case > 0 ? d->governing_precondition_case : d->governing_case;
    if (level == 3 && s < 0) show = -s;
    if (show < 1 || show > n) return false;
    OList_End_Paragraph(r.list);
    OLI_reserveSpaceCM(r.list, 3.0f);
    OLI_setBookmark(r.list, OLI_BOOKMARK_BLOCK_START, nullptr);
    if (s > 0)
        OList_Heading_Bookmark(r.list, OList_Heading_Level, OLI_BOOKMARK_OPEN_LEVEL, "Lk %d (maßgebend)"_cp, show);
    else
        OList_Heading_Bookmark(r.list, OList_Heading_Level, OLI_BOOKMARK_OPEN_LEVEL, "Lk %d", show);
    ++OList_Heading_Level;  // the rerun case runs to the end of the run, where finish() sets it back
    OList_Add_Space_Before(0.3);
    // The first pass ran silently or with other settings, so the detail and the level are set to 1
    // for a full printout. The case is then computed again and its row in the results is written a
    // second time; its heading has already been printed here, hence the false.
    pc.result_detail = 1;
    r.level = 1;
    buckling_case(r, show - 1, r.list, false);
    return true;
}

// "beulres.dat" in TEMP: one line per load case with its utilisation and preconditions.
void results_file(Run &r) {
    Details_Record *d = r.d;
    const char *temp = NXEGetEnv("TEMP");
    if (!temp || !*temp) return;
    const std::string path = std::string(temp) + "/beulres.dat";
    char tmp[4096];
    // The lines go to the file opened here, and Path_End_Replace completes the exchange with the
    // same tmp and path. Both calls belong together, so nothing may return between them.
    FILE *f = Path_Begin_Replace(path.c_str(), tmp, int(sizeof tmp));
    if (!f) return;
    const int n = d->results1 ? cases_of(d->list1_count, d->list1) : 0;
    const bool pre = n > 0 && !d->buckling.option_a;
    const char *version = NormRef_Read_Version("QV-EC310");
    std::time_t now = std::time(nullptr);
    std::string when = std::ctime(&now);
    // std::ctime ends its text with a newline, which would break the comment line it is printed
    // into.
    if (!when.empty() && when.back() == '\n') when.pop_back();
    std::fprintf(f, "# Ergebnisse der Beulnachweise, geschrieben vom Stahlbau-Nachweisprogramm\n");
    std::fprintf(f, "# QV-DUNOR - Beulnachweise (%s)\n", version ? version : "");
    std::fprintf(f, "# Berechnungsergebnisse (%s)\n", when.c_str());
    std::fprintf(f, "# %s%s", " Lk  ", "   U    ");
    if (pre)
        std::fprintf(f, " Vorauss.\n# %s%s erf\xFCllt", " --  ", "  ---   ");
    else
        std::fprintf(f, "\n# %s%s", " --  ", "  ---   ");
    std::fprintf(f, "\n");
    for (int k = 0; k < n; ++k) {
        const Details_Result_Row &row = d->results1[k];
        std::fprintf(f, "  ");
        std::fprintf(f, " %-4d", k + 1);
        // The same threshold as in the results table, so a failed or skipped case appears with
        // dashes and not with a number.
        if (row.v[DRR_U] > 0.001)
            std::fprintf(f, "%7.3lf", row.v[DRR_U]);
        else
            std::fprintf(f, "  ---   ");
        if (pre) std::fprintf(f, "%s", row.flags == 0 ? "    ja  " : "   nein ");
        std::fprintf(f, "\n");
    }
    // A file for other programs: one that cannot be written is left out, as when TEMP is not set.
    (void)Path_End_Replace(f, tmp, path.c_str(), 0);
}

// ---- the steps ----

// Steps 8 and 9: check heading, preconditions, data check and the checks. 0 to go on to the
// governing result, 1 to end the run, 2 to return at once.
int checks(Run &r) {
    Details_Record *d = r.d;
    FILE *list = r.list;
    // If several kinds are set, plate buckling is taken first, then load introduction, then
    // fatigue. The old result of the chosen kind is cleared before anything is printed or checked.
    if (d->plate_buckling) {
        Details_Clear_Buckling_Result(d);
        if (list) heading(list, OLI_BOOKMARK_ENTRY, "Beulnachweise");
    } else if (d->load_introduction) {
        Details_Clear_Web_Bearing_Result(d);
        if (list) {
            OList_End_Paragraph(list);
            OLI_reserveSpaceCM(list, 3.0f);
            // This chapter starts at the level the run began with, so it does not end up below the
            // input chapter. The level raised at its end is lowered again by
            // load_introduction_check().
            OList_Heading_Level = r.heading;
            OLI_setBookmark(list, OLI_BOOKMARK_BLOCK_START, nullptr);
            // A flag of -3 gives the heading "Lk 3", a flag of 3 gives "Lk 3 (maßgebend)". Only 0
            // leads to the descriptive titles.
            if (r.flag == 0) {
                if (d->crane)
                    OList_Heading_Bookmark(list, OList_Heading_Level, OLI_BOOKMARK_OPEN_LEVEL, "%s", "Nachweis der Lasteinleitung aus Kranbahn");
                else if (r.app == APP_BRACKET)
                    OList_Heading_Bookmark(list, OList_Heading_Level, OLI_BOOKMARK_OPEN_LEVEL, "Nachweis der Lasteinleitung ╬rfür F╬\\z,Ed╬r = %.2lf kN"_cp,
                                           d->load_settings.F_z_uls * 0.001);
                else
                    OList_Heading_Bookmark(list, OList_Heading_Level, OLI_BOOKMARK_OPEN_LEVEL, "%s", "Nachweis der Lasteinleitung");
            } else if (r.flag < 0) {
                OList_Heading_Bookmark(list, OList_Heading_Level, OLI_BOOKMARK_OPEN_LEVEL, "Lk %d", -r.flag);
            } else {
                OList_Heading_Bookmark(list, OList_Heading_Level, OLI_BOOKMARK_OPEN_LEVEL, "Lk %d (maßgebend)"_cp, r.flag);
            }
            ++OList_Heading_Level;
            OList_Add_Space_Before(0.3);
        }
    } else if (d->fatigue) {
        Details_Reset_Fatigue_Result(d);
        if (list) heading(list, OLI_BOOKMARK_ENTRY, "Ermüdungsnachweis"_cp);
    } else {
        d->error = 1;
        return 1;
    }
    if (list) {
        if (Details_Print_Preconditions(d, list)) OList_Add_Space_Before(0.3);
        // The checks rely on this test of the input and are not reached if it fails. With a list
        // the caller gets 1, without one 2; either way the governing result is skipped and
        // finish() marks the maximum as failed.
        if (Details_Check_Data(d, list, r.level, r.boxes)) {
            OList_Printf(list, "%s╬H%sFehler in den Eingabedaten !!%s\n"_cp, P, Rec_Markup_Red(), Rec_Markup_Colour_End());
            OList_Add_Space_Before(0.3);
            d->error = 1;
            return 1;
        }
    } else if (Details_Check_Data(d, nullptr, r.level, r.boxes)) {
        d->error = 1;
        return 2;
    }

    if (d->load_introduction) return load_introduction_check(r);
    if (d->fatigue) {
        clear_local_stresses(d);
        if (d->crane) crane_local_stresses(r);
        return fatigue_check(r);
    }
    const Details_Buckling_Record &b = d->buckling;
    // Stress cases replace the load cases only for a panel on its own, with method 2 and stresses
    // entered directly. All three conditions are needed.
    if (d->panel_only && b.buckling_method == 2 && b.stress_cases) {
        buckling_stress_cases(r);
    } else {
        buckling_per_case(r);
        // Reads the rows that buckling_per_case() has just filled, so the order of the two calls
        // matters.
        if (list && d->print_control.result_detail == 3) results_table(r);
    }
    return 0;
}

// Step 13: the list closed, the heading counter and the result level as the run found them.
void finish(Run &r, int kept_level) {
    Details_Record *d = r.d;
    if (r.list) {
        OList_End_Paragraph(r.list);
        OList_Reset_Paragraph_Format();
        OList_Heading_Level = r.heading;
        // Written only in a run with a list, so a silent run leaves an existing file as it is.
        if (d->results_file && d->plate_buckling) results_file(r);
    }
    // A run that could not be carried out has no utilisation: its maximum carries the error mark,
    // so that no caller takes the 0 it started from for a result.
    if (d->error && d->max_utilisation > -0.001) d->max_utilisation = -1.0;
    // The stress cases and the detailed rerun may have set the detail to 1, so the caller's value
    // is put back last.
    d->print_control.result_detail = kept_level;
}

} // namespace

// Runs the steps in a fixed order: factors, report head and input, fresh result rows, checks,
// governing result, printed result, finish. The results stay in the record, where the caller reads
// the maximum, the error flag and the governing cases. Apart from a null record, which is ignored,
// all paths end in finish(), and a new early return has to call it too.
void Details_Run_Checks(Details_Record *d, FILE *list, int flag) {
    if (!d) return;
    Oliprops_Record &pc = d->print_control;
    const int kept_level = pc.result_detail;
    Run r;
    r.d = d;
    r.list = list;
    r.flag = flag;
    r.app = CurOb_Application_Number();
    r.heading = 1;
    r.boxes = Rec_Quiet_Mode ? 0 : 1;
    // Out-of-plane forces are considered only if all forces are requested and buckling method 2 is
    // used.
    r.in_plane = d->all_forces && d->buckling.buckling_method == 2 ? 0 : 1;
    // Details 3 and 4 describe what is listed, not how thoroughly, so they and any other value
    // outside 0 to 2 use level 1.
    r.level = pc.result_detail >= 0 && pc.result_detail <= 2 ? pc.result_detail : 1;
    d->max_utilisation = 0.0;
    d->error = 0;

    if (list) {
        OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
        if (pc.graphic || pc.sketches) Gfx_Init_Plot_Palette();
        // Within the bracket application the report continues at the heading level reached so far;
        // elsewhere it starts at 1. finish() returns to this value.
        r.heading = r.app == APP_BRACKET ? OList_Heading_Level : 1;
    }
    // Overwrites the entered factors with those of the annex. It has to come before the input part
    // and the checks, so that the printed and the used factors agree.
    if (d->safety.standardised) Safety_Get_Annex_Gammas(d->safety.code_kind, d->safety.gamma);
    if (list) {
        OList_Heading_Level = r.heading;
        if (!(r.app == APP_BRACKET && d->load_introduction && d->run_checks)) title_block(r);
        // the input chapter, whose heading input_part writes, ends with the partial factors
        const OList_Heading_Level_Scope input_chapter(0);
        input_part(r);
        partial_factors(r);
    }

    // The rows are renewed in each run to match the present number of cases. They remain with the
    // record afterwards, so pointers kept from an earlier run are no longer valid.
    d->results1 = alloc_rows(d->results1, cases_of(d->list1_count, d->list1));
    d->results2 = alloc_rows(d->results2, cases_of(d->list2_count, d->list2));
    // Cleared again after the input part, so nothing left in these fields by the printing
    // functions counts as a result of the checks.
    d->error = d->governing_precondition_case = d->governing_case = 0;
    d->max_utilisation = 0.0;

    // In the bracket application with the checks switched off, the run prints the preconditions at
    // most and leaves the utilisation at 0.
    if (r.app == APP_BRACKET && !d->run_checks) {
        if (!list) {
            finish(r, kept_level);
            return;
        }
        if (Details_Print_Preconditions(d, list) && (d->fatigue || r.level == 2)) OList_Add_Space_Before(0.3);
    } else {
        const int step = checks(r);
        if (step == 2) {
            finish(r, kept_level);
            return;
        }
        if (step == 0) {
            governing_result(r);
            if (list && !(r.app == APP_BRACKET && !pc.design_values)) {
                final_result(r);
                standards(r);
                // Comes last because it changes the detail, the level and the heading level, on
                // which the result and the standards above depend.
                if (d->plate_buckling) case_in_detail(r);
            }
        }
    }
    finish(r, kept_level);
}
