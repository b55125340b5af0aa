// The values of a bracket side that follow others, taken before and after a page edit, and the
// lines that say which of them changed, by which rule, and what they hold now.
#include "konsole_followers.h"

#include "bracket_record.h"
#include "bracket_record_check.h"
#include "konsole_page_state.h"
#include "plat_cp850.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string shown(const char *format, double v) {
    char text[48];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// One value that followed: its name with its symbol and the value now and before, then the rule
// it follows.
void say(std::vector<std::string> &lines, const std::string &prefix, const char *name, const std::string &now,
         const std::string &was, const std::string &rule) {
    lines.push_back(prefix + name + " jetzt " + now + " (vorher " + was + "):");
    lines.push_back("    " + rule);
}

}  // namespace

Konsole_Followers Konsole_Take_Followers(const Konsole_Record &r) {
    Konsole_Followers f;
    const Konsole_Page_Globals &g = *Konsole_Get_Page_Globals();
    for (int k = 0; k < 2; ++k) {
        Konsole_Followers::Side &s = f.side[k];
        const Konsole_Side_Record &side = r.data.side[k];
        const Konsole_Page_Side &p = g.side[k];
        s.present = Konsole_Side_Present(r.data, k);
        s.haunch = p.haunch != 0;
        s.bolted = side.conn_type == KONSOLE_BOLTED;
        s.rolled = side.bracket.rolled != 0;
        s.L_k = p.L_k;
        s.h_v = p.h_v;
        s.alpha_v = p.alpha_v;
        s.l_p = side.end_plate.l;
        s.e_u = Konsole_Bottom_Row_Distance(&side);
        s.rows = side.rows;
        static_assert(sizeof s.spacing == sizeof side.spacing, "one spacing for each of the record's");
        for (int i = 0; i < KONSOLE_MAX_SPACINGS; ++i) s.spacing[i] = side.spacing[i];
        s.t_w_v = side.t_w_v, s.b_f_v = side.b_f_v, s.t_f_v = side.t_f_v, s.a_v = side.a_v, s.r_v = side.r_v;
        s.t_w_v_cell = &side.t_w_v, s.b_f_v_cell = &side.b_f_v, s.t_f_v_cell = &side.t_f_v;
        s.a_v_cell = &side.a_v, s.r_v_cell = &side.r_v;
        s.h_v_cell = &p.h_v;
        s.alpha_v_cell = &p.alpha_v;
        s.l_p_cell = &side.end_plate.l;
    }
    return f;
}

std::vector<std::string> Konsole_Follower_Changes(const Konsole_Followers &before, const Konsole_Followers &after,
                                                  const double *edited) {
    std::vector<std::string> lines;
    const bool both = after.side[0].present && after.side[1].present;
    for (int k = 0; k < 2; ++k) {
        const Konsole_Followers::Side &b = before.side[k], &a = after.side[k];
        // a side that came or went, or whose haunch or connection was switched, shows other
        // rows: nothing of it followed a value
        if (!a.present || !b.present || a.haunch != b.haunch || a.bolted != b.bolted) continue;
        const std::string prefix = both ? (k == 0 ? "Anschluss rechts: " : "Anschluss links: ") : "";
        auto differs = [](const char *format, double x, double y) { return shown(format, x) != shown(format, y); };
        if (a.haunch && edited != a.h_v_cell && differs("%.1f", b.h_v, a.h_v))
            say(lines, prefix, "Höhe der Voute h_v"_cp, shown("%.1f mm", a.h_v), shown("%.1f mm", b.h_v),
                "folgt L_k = "_cp + shown("%.1f mm", a.L_k) +
                    " beim Neigungswinkel \xBA_v = " + shown("%.2f\xF8", a.alpha_v));
        if (a.haunch && edited != a.alpha_v_cell && differs("%.2f", b.alpha_v, a.alpha_v))
            say(lines, prefix, "Neigungswinkel der Voute \xBA_v", shown("%.2f\xF8", a.alpha_v),
                shown("%.2f\xF8", b.alpha_v),
                "folgt aus der Höhe der Voute h_v = "_cp + shown("%.1f mm", a.h_v) +
                    " und L_k = " + shown("%.1f mm", a.L_k));
        // the data check gives a haunch whose web or flange is 0 those of the bracket's section (a
        // welded section's haunch always has them), once the haunch has a height
        const struct {
            const char *name;
            double was, now;
            const double *cell;
        } haunch_section[] = {
            {"Stegblechdicke der Voute t_w,v", b.t_w_v, a.t_w_v, a.t_w_v_cell},
            {"Flanschbreite der Voute b_f,v", b.b_f_v, a.b_f_v, a.b_f_v_cell},
            {"Flanschdicke der Voute t_f,v", b.t_f_v, a.t_f_v, a.t_f_v_cell},
            {"Schweißnahtdicke der Voute a_v"_cp, b.a_v, a.a_v, a.a_v_cell},
            {"Ausrundungsradius der Voute r_v", b.r_v, a.r_v, a.r_v_cell},
        };
        for (const auto &v : haunch_section)
            if (a.haunch && edited != v.cell && differs("%.1f", v.was, v.now))
                say(lines, prefix, v.name, shown("%.1f mm", v.now), shown("%.1f mm", v.was),
                    a.rolled ? "ein Wert 0 gilt als der des Konsolprofils"
                             : "die Voute eines geschweißten Konsolprofils hat dessen Maße"_cp);
        if (!a.bolted) continue;
        if (edited != a.l_p_cell && differs("%.1f", b.l_p, a.l_p))
            say(lines, prefix, "Länge des Stirnblechs l_p"_cp, shown("%.1f mm", a.l_p), shown("%.1f mm", b.l_p),
                "l_p = h_p,o + Trägerhöhe am Anschnitt (mit Voute) + h_p,u"_cp);
        // rows the count added stand at spacings the data check gave them: the first one below a
        // single row at the least spacing, each further one at the spacing before it
        for (int i = std::max(b.rows - 1, 0); i < a.rows - 1 && i < KONSOLE_MAX_SPACINGS; ++i) {
            const std::string name = "Schraubenabstand p_" + std::to_string(i + 1) + "-" + std::to_string(i + 2);
            const std::string rule =
                i == 0 ? "kleinster Abstand p_1 der Schrauben, auf 5 mm aufgerundet"
                       : "wiederholt den Abstand p_" + std::to_string(i) + "-" + std::to_string(i + 1) + " darüber"_cp;
            say(lines, prefix, name.c_str(), shown("%.1f mm", a.spacing[i]), "ohne Reihe " + std::to_string(i + 2),
                rule);
        }
        if (differs("%.1f", b.e_u, a.e_u))
            say(lines, prefix, "Randabstand der untersten Schraubenreihe e_u", shown("%.1f mm", a.e_u),
                shown("%.1f mm", b.e_u), "e_u = l_p - e_o - Summe der Schraubenabstände p"_cp);
    }
    return lines;
}
