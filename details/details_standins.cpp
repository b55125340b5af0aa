// Stand-ins for the detail checks until they are built: the record's initialisation and load
// lists work, but a run never passes (utilisations -1.0, error flag set), the data check refuses
// and the record writer writes nothing and reports a failed write.
#include "details_record.h"

#include "mem_track.h"
#include "profile_record.h"

#include <cstdlib>
#include <cstring>

namespace {

Details_Load_Item *alloc_items(Details_Load_Item *old, int n) {
    if (old) Mem_Free("details", __LINE__, "load list", old);
    if (n < 1) return nullptr;
    void *p = Mem_Calloc("details", __LINE__, "load list", n, int(sizeof(Details_Load_Item)));
    if (!p) Kit_Out_Of_Memory_Stop();
    Details_Load_Item *items = static_cast<Details_Load_Item *>(p);
    for (int i = 0; i < n; ++i) std::strcpy(items[i].name, " ");
    return items;
}

} // namespace

void Details_Init_Record(Details_Record *d) {
    if (!d) return;
    // The load lists and the remarks stay owned by the record across initialisations.
    Details_Load_Item *list1 = d->list1, *list2 = d->list2;
    const int n1 = d->list1_count, n2 = d->list2_count;
    char *remarks = d->print_control.remarks;
    std::memset(static_cast<void *>(d), 0, sizeof *d);
    d->list1 = list1, d->list2 = list2, d->list1_count = n1, d->list2_count = n2;
    d->print_control.remarks = remarks;

    d->safety.standardised = 1;
    d->safety.code_kind = 0;
    Safety_Get_Annex_Gammas(d->safety.code_kind, d->safety.gamma);
    Mat_Init(&d->material);
    Profile_Clear(&d->girder);
    Profile_Clear(&d->transverse_profile);
    d->transverse_profile.type = 1;
    Profile_Clear(&d->web_bearing.load_carrier);
    Profile_Preset_HE280A(&d->web_bearing.load_carrier);
    d->web_bearing.sls_check = d->web_bearing.uls_check = d->web_bearing.point_load_check = 1;
    d->run_checks = 1;
    Plate_Clear(&d->end_plate);
    Plate_Clear(&d->rib_plate);
    Bolt_Clear(&d->bolt);
    d->governing_case = -1;
    Oliprops_Init(&d->print_control);
    Details_Reset_Loads(d, 0);
}

int Details_Check_Data(Details_Record *, FILE *, int, int) { return 1; }

void Details_Alloc_Load_List2(Details_Record *d, int n) {
    if (!d) return;
    if (n < 0) n = 0;
    d->list2 = alloc_items(d->list2, n);
    d->list2_count = n;
}

int Details_Reset_Loads(Details_Record *d, int n) {
    if (!d) return 1;
    std::memset(&d->load_settings, 0, sizeof d->load_settings);
    const int least = d->fatigue ? 2 : 1;
    if (n < least) n = least;
    d->list1 = alloc_items(d->list1, n);
    d->list1_count = n;
    if (d->load_introduction && !d->list2) Details_Alloc_Load_List2(d, 1);
    return 0;
}

int Details_Run_Checks(Details_Record *d, FILE *, int) {
    if (!d) return 1;
    d->max_utilisation = -1.0;
    d->error = 1;
    d->governing_case = -1;
    Details_Web_Bearing_Record &w = d->web_bearing;
    w.u_uls = w.u_point_load = w.u_interaction = w.u_ribs = w.u_max = -1.0;
    d->fatigue_data.u_max = -1.0;
    return 1;
}

int Details_Write_Record(FILE *, Details_Record *) { return 1; }

void Details_Release_Record(Details_Record *d) {
    if (!d) return;
    d->list1 = alloc_items(d->list1, 0);
    d->list2 = alloc_items(d->list2, 0);
    d->list1_count = d->list2_count = 0;
    std::free(d->print_control.remarks);
    d->print_control.remarks = nullptr;
}
