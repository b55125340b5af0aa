// The values of a bracket side that follow others: the haunch's height and angle (tied to each
// other and to the bracket's length), the haunch's web and flange (taken from the bracket's
// section where they are 0, or always for a welded section), the end plate's length and the
// distance of the lowest bolt row to the plate's lower edge, and the spacings of rows added by a
// raised row count. A page edit that changes one of them
// without the user typing it into that field is said in a box, as a corrected value is: what was
// entered, and for each value that followed its rule and what it holds now.
#pragma once

#include <string>
#include <vector>

struct Konsole_Record;

struct Konsole_Followers {
    struct Side {
        bool present = false, haunch = false, bolted = false, rolled = false;
        double L_k = 0, h_v = 0, alpha_v = 0, l_p = 0, e_u = 0;
        double t_w_v = 0, b_f_v = 0, t_f_v = 0, a_v = 0, r_v = 0;  // the haunch's section, from the record
        int rows = 0;                                              // the bolt rows and their spacings
        double spacing[20] = {};
        const double *h_v_cell = nullptr, *alpha_v_cell = nullptr, *l_p_cell = nullptr;
        const double *t_w_v_cell = nullptr, *b_f_v_cell = nullptr, *t_f_v_cell = nullptr, *a_v_cell = nullptr,
                     *r_v_cell = nullptr;
    } side[2];
};

// The followers as the pages and the record hold them now (the haunch from the page values, the
// end plate from the record as the last data check derived it).
Konsole_Followers Konsole_Take_Followers(const Konsole_Record &r);

// The lines of the box for the values that changed from `before` to `after` (at the precision
// their fields show), the one typed into (`edited`, a cell of the page values or the record)
// left out; empty when none followed.
std::vector<std::string> Konsole_Follower_Changes(const Konsole_Followers &before, const Konsole_Followers &after,
                                                  const double *edited);
