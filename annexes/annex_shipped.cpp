// The annexes the program ships: the recommended values as "EC-Standardparameter" and the German
// national annexes as "Deutschland" (option number 1 switches the German rules of the checks on).
#include "annex_shipped.h"

#include "annex_ec012.h"
#include "annex_file.h"
#include "annex_sections.h"

#include <cstring>
#include <string>

namespace {

void header(Nad_Annex_Set *set, int flag, const char *name, int option) {
    set->flag = flag;
    set->user_annex = 0;
    set->option = option;
    std::strncpy(set->name, name, NAD_NAME_LEN - 1);
    set->name[NAD_NAME_LEN - 1] = '\0';
    Nad_EC2_Set_Option(&set->ec2, option);
    Nad_Block_Set_Option(&set->ec3, option);
    Nad_Block_Set_Option(&set->ec5, option);
    Nad_Block_Set_Option(&set->ec6, option);
    Nad_Block_Set_Option(&set->ec9, option);
}

} // namespace

void Nad_Shipped_Standard(Nad_Annex_Set *set) {
    Nad_Annex_Set_Defaults(set);
    header(set, 19, "EC-Standardparameter", 0);
}

void Nad_Shipped_Germany(Nad_Annex_Set *set) {
    Nad_Annex_Set_Defaults(set);
    header(set, 18, "Deutschland", 1);
    // EN 1993-1-1/NA 6.1(1); the EN 1993-1-8 factors as recommended
    set->ec3.ec3_1.gamma_M0 = 1.00;
    set->ec3.ec3_1.gamma_M1 = 1.10;
    set->ec3.ec3_1.gamma_M2 = 1.25;
    // EN 1992-1-1/NA 2.4.2.4(1) and 3.1.6(1)P: persistent and transient, accidental
    set->ec2.gamma_c[0] = 1.5;
    set->ec2.gamma_c[3] = 1.3;
    set->ec2.gamma_s[0] = 1.15;
    set->ec2.gamma_s[3] = 1.0;
    set->ec2.alpha_cc = 0.85;
}

int Nad_Shipped_Write(const char *folder) {
    if (!folder) return 0;
    static Nad_Annex_Set set;   // large: not on the stack
    Nad_Shipped_Standard(&set);
    int ok = Nad_File_Write_Whole((std::string(folder) + "/Standard.NAD").c_str(), &set);
    Nad_Shipped_Germany(&set);
    ok &= Nad_File_Write_Whole((std::string(folder) + "/Deutschland.NAD").c_str(), &set);
    return ok;
}
