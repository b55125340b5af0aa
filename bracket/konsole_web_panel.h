// What the connection check of each side of a two-sided bracket keeps for the column web panel, in
// the record it calculates (Konsole_Record::web_panel): the panel between the column flanges
// carries both brackets' flange forces at once, each over its own lever arm (EN 1993-1-8, 5.3(3)),
// so each side's run leaves the panel out and keeps here, per load case, what the panel needs of
// it. A new calculation, and a record freed or set up anew, release it (Konsole_Release_Web_Panel).
#pragma once

#include <string>
#include <vector>

struct Konsole_Panel_Case {
    double m = 0;               // M_d at the column face as it acts, Nmm (EC 3 signs: > 0 tension at the top)
    double z = 0;               // lever arm of the flange forces, mm (0: none found)
    double v_c1 = 0, v_c2 = 0;  // column shear below and above, N
    double v_wp_rd = 0;         // V_wp,Rd of component 1, N (0: not computed)
    std::string lever;          // how z is found, with its values (code page 850)
};

struct Konsole_Web_Panel {
    // Each side's share, one case per load case of the calculation; kept: the side's check of this
    // calculation left its share (a side without loads keeps one of nothing).
    bool kept[2] = {false, false};
    std::vector<Konsole_Panel_Case> cases[2];
};
