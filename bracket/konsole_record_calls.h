// What the record code of the bracket program (the data check and the side report) calls of the
// parts that sit beside it in the program: the check drivers of a side, the drawing of the
// connection in the list, and two values of the detail checks. The drawing viewer carries the
// record code without those parts, so the record code reaches them through this table, which the
// bracket program's wiring fills and the viewer leaves empty. An entry that is not set answers:
//   - a check: 1, the check was not carried out (never a pass), nothing written;
//   - the drawing: nothing drawn, scale 0;
//   - the web root width: 0, the spreading length of a side without ribs stays 0 (the screen
//     sketch draws no rib plate for such a side either way);
//   - the fatigue partial factor of the active annex: the record's value stays as it is.
#pragma once

#include <cstdio>

struct Konsole_Record;
struct Profile_Record;

struct Konsole_Record_Calls {
    // Konsole_Check_Connection, Konsole_Check_Load_Introduction, Konsole_Check_Fatigue
    int (*check_connection)(Konsole_Record *r, int side, FILE *list);
    int (*check_load_introduction)(Konsole_Record *r, int side, FILE *list);
    int (*check_fatigue)(Konsole_Record *r, int side, int part, FILE *list);
    // Konsole_Draw_Connection_Sketch
    double (*draw_connection)(Konsole_Record *r, int view, double scale, FILE *list, int option1, int option2);
    // Details_Web_Root_Width, Details_Get_Gamma_Mf
    double (*web_root_width)(const Profile_Record *section, int upper, FILE *list, int print_mode);
    double (*gamma_mf)(int design_concept, int consequence);
};

// Sets the table (null: every entry unset).
void Konsole_Set_Record_Calls(const Konsole_Record_Calls *calls);
const Konsole_Record_Calls *Konsole_Get_Record_Calls(void);
// Fills the table with this program's drivers, drawing and detail values (the bracket program's
// wiring calls it; the viewer does not link them).
void Konsole_Register_Record_Calls(void);

// The calls as the record code makes them, with the answers above when an entry is not set.
int Konsole_Record_Check_Connection(Konsole_Record *r, int side, FILE *list);
int Konsole_Record_Check_Load_Introduction(Konsole_Record *r, int side, FILE *list);
int Konsole_Record_Check_Fatigue(Konsole_Record *r, int side, int part, FILE *list);
double Konsole_Record_Draw_Connection(Konsole_Record *r, int view, double scale, FILE *list, int option1, int option2);
double Konsole_Record_Web_Root_Width(const Profile_Record *section, int upper, FILE *list, int print_mode);
double Konsole_Record_Gamma_Mf(int design_concept, int consequence, double current);
