// Steel grade library: two built-in tables of 44 grades (older national values and Eurocode
// values) and a growable list of user grades whose ids carry bit 0x8000.
#pragma once

struct Steel_Grade_Record {
    int id;             // built-in: index 0..43; user: (id & 0x7fff) | 0x8000
    const char *name;
    double E;
    double G;
    double nu;
    double alpha_T;     // 1/K
    double fy;          // up to the thickness limit
    double fy_red;      // above the thickness limit
    double t_limit;
    double t_max;       // upper bound of the grade's thickness range
    double fu;
    double weld_factor; // the library's weld strength factor (not the correlation factor beta_w)
};

enum { GRADE_BUILTIN_COUNT = 44, GRADE_USER_BIT = 0x8000 };

// Id of a built-in entry of table 1 (Eurocode values).
inline int Grade_Table1_Id(int index) { return (1 << 16) | index; }

const Steel_Grade_Record *Grade_Get_Record(int id);
const char *Grade_Name_Of(int id);
double Grade_Elastic_Moduli(int id, double *G);
double Grade_Yield_Strength(int id, double t);
int Grade_Design_Strengths(int id, double t, double gamma, double *out4);
const Steel_Grade_Record *Grade_Default_Record(int table);
int Grade_Add_User(const Steel_Grade_Record *record);
int Grade_Remove_User(int id);
void Grade_Clear_User(void);
int Grade_User_Count(void);
const Steel_Grade_Record *Grade_User_Entry(int position);
// Appends the names of the ids to the window library's selection list; the position of the last
// id equal to key (0 when none), 0 and nothing filled without ids.
int Grade_Fill_Selection_List(int list, const int *ids, int n, int key);
int Grade_Id_At(int position, const int *ids, int n);
