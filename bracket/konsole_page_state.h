// The page state of the bracket's input pages: the values the pages edit in another form than the
// record keeps them (switches with counts, the bolt-row count as a real, the contact share in per
// cent, the haunch by its height), their loading and write-back, the side copy of the connection
// pages, and the connection sketch painted on the general and connection pages.
#pragma once

struct Konsole_Record;
struct Konsole_Data_Block;
struct Konsole_Side_Record;

struct Konsole_Page_Side {
    double contact_percent;    // 0..75
    double end_plate_length;   // shown only
    double L_k;
    double h_v;                // derived from L_k, alpha_b, alpha_v
    double alpha_v, alpha_b;
    double rows;               // bolt-row count as a real
    int stiffener;             // bracket web stiffeners
    int shear_plane;           // 1 thread, 0 shank in the shear plane
    int haunch;                // 1 with a haunch
    int inclined;              // 1 with an inclined bracket
    int conn_type;             // the connection type the page showed last
};

struct Konsole_Page_Globals {
    int web_plate_switch;
    int web_plate_count;       // 1 or 2
    int column_stiffener;
    int end_plate_switch;      // end-plate mode > 0
    int end_plate_mode1;       // end-plate mode == 1
    Konsole_Page_Side side[2];
    int copy_from_left;        // "wie links" on the right page
    int copy_from_right;       // "wie rechts" on the left page
    int sketch_page_mode;      // 1 general page, 0 connection page
    int sketch_side;           // sides switch (general page) or side index
    int sketch_height;         // height the sketch reported when last painted
    int side_shown;            // side of the connection page built last (value checks)
};

Konsole_Page_Globals *Konsole_Get_Page_Globals(void);

void Konsole_Record_To_Page(Konsole_Data_Block *d);
void Konsole_Side_To_Page(Konsole_Side_Record *s, int side);
void Konsole_Page_To_Side(Konsole_Side_Record *s, int side);
// Writes everything back and runs the data check without output.
void Konsole_Page_To_Record(Konsole_Data_Block *d);
// Applies a pending side copy, writes back, derives, checks and reloads.
void Konsole_Sync_Sides(Konsole_Record *r);
// Paint callback of the pages' sketch rectangle; user is the bracket data block.
void Konsole_Sketch_Callback(int x1, int y1, int x2, int y2, void *user);
