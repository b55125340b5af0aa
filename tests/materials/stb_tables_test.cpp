// The concrete and steel tables of a material set in the output list: golden rows and heads as
// code page 850 bytes, the order of the layout commands that put the steel table beside the
// concrete table, the withdrawn DIN 1045 form, the ONORM and non-linear heads, and the notes.
#include "stb_tables.h"

#include "plat_cp850.h"
#include "stb_set.h"
#include "stbmat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Set_Holder {
    Stb_Material_Set set{};
    Set_Holder(int code_flag, int concrete_cls, int rebars) {
        Stb_Init_Set(&set);
        EXPECT_EQ(Stb_Alloc_Set(&set, 1, rebars), 0);
        set.code_flag = code_flag;
        set.gamma_c = 1.5, set.gamma_s = 1.15;
        set.concrete_items[0].cls = concrete_cls;
        set.concrete_items[0].rho = 2200;
        set.concrete_items[0].alpha = 0.85;
    }
    ~Set_Holder() { Stb_Free_Set(&set); }
};

std::string print(const Stb_Material_Set &s, int extra, int top_bottom, int nonlinear, int legend) {
    char *buf = nullptr;
    std::size_t size = 0;
    FILE *list = open_memstream(&buf, &size);
    Stb_Print_Material_Tables(list, &s, extra, top_bottom, nonlinear, legend, 2.0f, 10);
    std::fclose(list);
    std::string text(buf, size);
    std::free(buf);
    return text;
}

// The command lines ('#...') of a list, one per line.
std::string commands(const std::string &text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        if (text[pos] == '#') out += text.substr(pos, end - pos + 1);
        pos = end + 1;
    }
    return out;
}

TEST(StbMaterialTables, En1992ConcreteWithSteelBesideIt) {
    Set_Holder h(1, 9, 2);  // C30/37
    h.set.en1992 = 1;
    h.set.rebar_items[0].cls = 4;  // B500B
    h.set.rebar_items[1].cls = 4;
    Stb_Apply_Classes(&h.set, 0);
    std::string list = print(h.set, -1, 1, 0, 1);

    // E_cm = 22000 (38/10)^0.3 = 32836.6, f_ctm = 0.3 x 30^(2/3) = 2.896
    std::string head = " Beton     f╬\\ck╬r   ║   ¥╬\\c2╬r   ¥╬\\c2u╬r   n╬\\c╬r     E╬\\cm╬r   f╬\\ctm╬r \n"_cp;
    EXPECT_NE(list.find(head), std::string::npos) << list;
    EXPECT_NE(list.find(" C30/37   30.0 0.850 -2.00 -3.50  2.00  32836.6 2.896\n"), std::string::npos) << list;
    // sigma (0xCC, "╠" in code page 850) and greater-or-equal (0xF2, "‗")
    std::string stress = " Betonspannungen ╠╬\\c╬r = f╬\\cd╬r (1-(1-¥╬\\c╬r/¥╬\\c2╬r)╬/n╬r) für 0‗¥╬\\c╬r>¥╬\\c2╬r"_cp;
    EXPECT_NE(list.find(stress), std::string::npos);
    EXPECT_NE(list.find(" Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = ║╬\\c╬r f╬\\ck╬r / └╬\\c╬r\n"_cp),
              std::string::npos);
    // B500B with the design values of the set (k 1.05, 25 per mille), once: the second item is the
    // same class
    EXPECT_NE(list.find(" B500B        500.0  525.0 25.00 200000.0\n"), std::string::npos) << list;
    EXPECT_EQ(list.find("B500B", list.find("B500B") + 1), std::string::npos);
    EXPECT_EQ(list.find("ComBAR"), std::string::npos);

    EXPECT_EQ(commands(list), "#SETMARGINSCHAR\n#RESETMAXMARGIN\n#RESERVE\n#STOREYPOS\n"
                              "#SHOWTABLE\n#END_OF_TEXT\n#SETYPOS\n#SHOWTABLE\n#END_OF_TEXT\n"  // table, legend
                              "#RESTOREYPOS\n#SETMARGINSCHAR\n"                                 // steel beside it
                              "#SHOWTABLE\n#END_OF_TEXT\n#SHOWTABLE\n#END_OF_TEXT\n"
                              "#SETMARGINSCHAR\n#SETYPOS\n");                                   // margins back
    EXPECT_NE(list.find("#RESTOREYPOS\n8\n#SETMARGINSCHAR\n524289 1.5 7 0 7\n"), std::string::npos);
    EXPECT_NE(list.find("#SETMARGINSCHAR\n1 2 10 0 10\n#SETYPOS\n4 0\n"), std::string::npos);
}

TEST(StbMaterialTables, OwnSteelsTopAndBottomAndTheNotes) {
    Set_Holder h(1, 9, 2);
    h.set.en1992 = 1;
    h.set.rebar_items[0].cls = 5;  // ComBAR
    h.set.rebar_items[1].cls = 4;
    Stb_Apply_Classes(&h.set, 0);
    std::string list = print(h.set, 6, 1, 0, 0);
    EXPECT_NE(list.find(" ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH "
                        "(Zulassung Z-1.6-238 vom 8.7.2019)\n"_cp),
              std::string::npos);
    EXPECT_NE(list.find("#SETYPOS\n1 -0.6\n#SHOWTABLE\n0 0 1\n Gitterträger: Synonym für Bewehrung mit "
                        "f╬\\yk╬r = 420 N/mm╬/2╬r (weitere Informationen s. Handbuch)\n"_cp),
              std::string::npos);
    EXPECT_NE(list.find(" B500B        500.0  525.0"), std::string::npos);  // a second class differs
    EXPECT_NE(list.find("Gitterträger 420.0  420.0"_cp), std::string::npos);  // the extra class row
    EXPECT_EQ(list.find("Bemessungswert"), std::string::npos);                 // no legends

    // both items with own values: labelled bottom and top
    for (int i = 0; i < 2; ++i) {
        Stb_Rebar_Item &r = h.set.rebar_items[i];
        r.cls = STB_REBAR_OWN;
        std::snprintf(r.name, sizeof r.name, "frei");
        r.f_y = 450 + 50 * i, r.f_tk = 500 + 50 * i, r.eps_uk = 25, r.e_s = 200000;
    }
    list = print(h.set, -1, 1, 0, 0);
    EXPECT_NE(list.find("frei ╬T(unten)╬r 450.0  500.0 25.00 200000.0\n"_cp), std::string::npos) << list;
    EXPECT_NE(list.find("frei ╬T(oben)╬r 500.0  550.0 25.00 200000.0\n"_cp), std::string::npos) << list;
    // without the top/bottom flag only the first item, unlabelled
    list = print(h.set, -1, 0, 0, 0);
    EXPECT_NE(list.find("frei          450.0"), std::string::npos) << list;
    EXPECT_EQ(list.find("oben"), std::string::npos);
}

TEST(StbMaterialTables, OtherCodesAndLaws) {
    {  // DIN 1045 (7.88): B25 with beta_WN 25, beta_R 17.5, E_b 30000
        Set_Holder h(0, 1, 1);
        h.set.rebar_items[0].cls = 2;
        Stb_Apply_Classes(&h.set, 0);
        std::string list = print(h.set, 0, 0, 0, 1);
        EXPECT_NE(list.find(" Beton   ╗╬\\WN╬r    ╗╬\\R╬r    ¥╬\\b1╬r     n       E╬\\b╬r\n"_cp), std::string::npos);
        EXPECT_NE(list.find("  B25   25.0   17.5 -2.00    2.00  30000.0\n"), std::string::npos) << list;
        EXPECT_NE(list.find(" Bewehrung      ╗╬\\S╬r      E╬\\s╬r\n"_cp), std::string::npos);
        EXPECT_NE(list.find("BSt 220/340   220.0 210000.0\n"), std::string::npos) << list;  // extra class 0
        EXPECT_NE(list.find("#SHOWTABLE\n0 0 2\n Streckgrenze der Bewehrung ╗╬\\S╬r\n"_cp), std::string::npos);
    }
    {  // ONORM: tau_d instead of alpha, five legend lines
        Set_Holder h(1, 24, 0);  // index 24 of the ONORM rows (20-29)
        h.set.onorm = 1;
        Stb_Apply_Classes(&h.set, 0);
        std::string list = print(h.set, -1, 0, 0, 1);
        EXPECT_NE(list.find(" Beton     f╬\\ck╬r   Í╬\\d╬r   ¥╬\\c2╬r"_cp), std::string::npos) << list;
        char tau[16];
        std::snprintf(tau, sizeof tau, "%6.3f", Stb_Shear_Stress_Value(24, 0));
        EXPECT_NE(list.find(tau), std::string::npos);
        EXPECT_NE(list.find("#SHOWTABLE\n0 0 5\n Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = f╬\\ck╬r"_cp),
                  std::string::npos);
        EXPECT_NE(list.find("  Rechenwert der Schubspannungen Í╬\\d╬r\n"_cp), std::string::npos);
        EXPECT_EQ(list.find("#RESTOREYPOS"), std::string::npos);  // no steel beside it
    }
    {  // EN 1992 lightweight LC16/18 under the non-linear law: f_cm and the density column
        Set_Holder h(1, 6, 0);
        h.set.en1992 = 1;
        h.set.concrete_items[0].lightweight = 1;
        h.set.concrete_items[0].rho = 1800;
        Stb_Apply_Classes(&h.set, 0);
        std::string list = print(h.set, -1, 0, 1, 1);
        EXPECT_NE(list.find(" Beton     f╬\\ck╬r   f╬\\cm╬r  ¥╬\\c1╬r   ¥╬\\c1u╬r   n╬\\c╬r   ╦╬\\c╬r     E╬\\cm╬r"_cp),
                  std::string::npos)
            << list;
        EXPECT_NE(list.find("LC16/18   16.0  24.0"), std::string::npos) << list;  // f_lcm = f_lck + 8
        EXPECT_NE(list.find(" 1800"), std::string::npos);
        EXPECT_NE(list.find(", Rohdichte ╦╬\\c╬r\n"_cp), std::string::npos);
    }
    {  // neither concrete nor steel: only the margins and the reserved space
        Set_Holder h(1, -1, 1);
        h.set.rebar_items[0].cls = -1;
        EXPECT_EQ(print(h.set, 6, 1, 1, 1), "#SETMARGINSCHAR\n1 2 10 0 10\n#RESETMAXMARGIN\n#RESERVE\n3.5\n");
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
