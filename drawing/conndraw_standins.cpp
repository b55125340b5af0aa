// Stand-in for the connection drawing until it is built: the load-carrier views are kept as the
// drawing keeps them, and a drawing writes nothing and returns the scale it was given.
#include "conndraw.h"

namespace {

struct View {
    double x, y, length;
    const Profile_Record *member;
    const Plate_Record *plate;
};
View views[2];

} // namespace

void ConnDraw_Set_View(int view, double x, double y, const Profile_Record *member, const Plate_Record *plate,
                       double length) {
    if (view < 0 || view > 1) return;
    if (!member) plate = nullptr;
    else if (!plate) length = 0.0;
    views[view] = View{x, y, length, member, plate};
}

double ConnDraw_Draw_Connection(Anschluss_Record *, int, int, double scale, int, FILE *, int, int) { return scale; }
