// Stand-ins until they are built: the plate and bolt-spacing checks of a set of splice cover
// plates, which find nothing.
#include "lasche_checks.h"

int Lasche_Check_Plates(Lasche_Set *, const Profile_Record *, const Profile_Record *, double, double, double, int,
                        FILE *, int, int, const char *) {
    return 0;
}

int Lasche_Check_Bolt_Spacing(Lasche_Set *, const Profile_Record *, const Profile_Record *, int, FILE *, int, int) {
    return 0;
}
