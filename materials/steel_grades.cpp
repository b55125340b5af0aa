// Steel grade library: the two built-in tables, the default records and the user grade list
// with its remembered last hit. Every lookup answers a record.
#include "steel_grades.h"

#include <cmath>
#include <cstring>

#include "mem_track.h"
#include "vexowin_draw.h"
#include "vexowin_sheet.h"

// Resolves a grade id to a record of material values and derives yield and design strengths from
// it. The low 16 bits of an id hold an index and the upper bits choose the table, where 1 means
// table 1 and any other value table 0; bit 0x8000 sends the lookup to the user list instead. An id
// that matches nothing ends at a default record, so the functions built on the lookup need no null
// test. Adding or removing a user grade can move the stored records, so a pointer to one must not
// be kept across such a call.
static const char _unknown[] = "?????";

// E, G, nu and alpha_T are the same for all rows. The index i must equal the row's position in the
// table, because lookups go by position while callers read the id from the record.
#define GRADE_ROW(i, name, fy, fyr, tl, tm, fu, wf) \
    {i, name, 210000.0, 81000.0, 0.3, 1.2e-5, fy, fyr, tl, tm, fu, wf}

// Table 1: Eurocode values.
static const Steel_Grade_Record _table1[GRADE_BUILTIN_COUNT] = {
    GRADE_ROW(0, "S235JR (St37-2)", 235, 215, 40, 100, 360, 0.95),
    GRADE_ROW(1, "S235JRG1 (USt37-2)", 235, 215, 40, 100, 360, 0.95),
    GRADE_ROW(2, "S235JRG2 (RSt37-2)", 235, 215, 40, 100, 360, 0.95),
    GRADE_ROW(3, "S235J0 (St37-3)", 235, 215, 40, 100, 360, 0.95),
    GRADE_ROW(4, "S355J0 (St52-3)", 355, 335, 40, 80, 490, 0.8),
    GRADE_ROW(5, "S235", 235, 215, 40, 100, 360, 0.95),
    GRADE_ROW(6, "S275", 275, 255, 40, 80, 410, 0.95),
    GRADE_ROW(7, "S355", 355, 335, 40, 80, 490, 0.8),
    GRADE_ROW(8, "S275 N/NL", 275, 255, 40, 80, 370, 0.95),
    GRADE_ROW(9, "S275 M/ML", 275, 255, 40, 80, 370, 0.95),
    GRADE_ROW(10, "S355 N/NL", 355, 335, 40, 80, 470, 0.8),
    GRADE_ROW(11, "S355 M/ML", 355, 335, 40, 80, 450, 0.8),
    GRADE_ROW(12, "S460 N/NL", 460, 430, 40, 80, 550, 0.6),
    GRADE_ROW(13, "S460 M/ML", 460, 430, 40, 80, 530, 0.6),
    GRADE_ROW(14, "S 240 GP", 240, 215, 40, 80, 340, 0.95),
    GRADE_ROW(15, "S 270 GP", 270, 250, 40, 80, 410, 0.95),
    GRADE_ROW(16, "S 320 GP", 320, 295, 40, 80, 440, 0.95),
    GRADE_ROW(17, "S 355 GP", 355, 330, 40, 80, 480, 0.8),
    GRADE_ROW(18, "S 390 GP", 390, 365, 40, 80, 490, 0.8),
    GRADE_ROW(19, "S 430 GP", 430, 400, 40, 80, 510, 0.6),
    GRADE_ROW(20, "St Sp 460", 460, 430, 40, 80, 550, 0.6),
    GRADE_ROW(21, "St Sp 500", 500, 460, 40, 80, 590, 0.6),
    GRADE_ROW(22, "FK 3.6", 180, 180, 80, 80, 300, 0.6),
    GRADE_ROW(23, "FK 4.6", 240, 240, 80, 80, 400, 0.6),
    GRADE_ROW(24, "FK 4.8", 320, 320, 80, 80, 400, 0.6),
    GRADE_ROW(25, "FK 5.6", 300, 300, 80, 80, 500, 0.6),
    GRADE_ROW(26, "FK 5.8", 400, 400, 80, 80, 500, 0.6),
    GRADE_ROW(27, "FK 8.8", 640, 640, 80, 80, 800, 0.6),
    GRADE_ROW(28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6),
    GRADE_ROW(29, "S235 (1052)", 240, 215, 40, 100, 360, 0.95),
    GRADE_ROW(30, "S275 (1052)", 275, 255, 40, 80, 430, 0.95),
    GRADE_ROW(31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8),
    GRADE_ROW(32, "S450", 440, 410, 40, 80, 550, 0.6),
    GRADE_ROW(33, "S420 N/NL", 420, 390, 40, 80, 520, 0.6),
    GRADE_ROW(34, "S420 M/ML", 420, 390, 40, 80, 520, 0.6),
    GRADE_ROW(35, "S220GD", 220, 220, 40, 100, 300, 0.6),
    GRADE_ROW(36, "S250GD", 250, 250, 40, 100, 330, 0.6),
    GRADE_ROW(37, "S280GD", 280, 280, 40, 100, 360, 0.6),
    GRADE_ROW(38, "S320GD", 320, 320, 40, 100, 390, 0.6),
    GRADE_ROW(39, "S350GD", 350, 350, 40, 100, 420, 0.6),
    GRADE_ROW(40, "S390GD", 390, 390, 40, 100, 460, 0.6),
    GRADE_ROW(41, "S420GD", 420, 420, 40, 100, 480, 0.6),
    GRADE_ROW(42, "S450GD", 450, 450, 40, 100, 510, 0.6),
    GRADE_ROW(43, "S550GD", 550, 550, 40, 100, 560, 0.6),
};

// The defaults carry id 44, one past the last built-in index, so a caller can tell them from a
// real grade. They differ only in fy, 235 for table 1 and 240 for table 0.
static const Steel_Grade_Record _default1 = GRADE_ROW(44, _unknown, 235, 215, 40, 100, 360, 0.95);
static const Steel_Grade_Record _default0 = GRADE_ROW(44, _unknown, 240, 215, 40, 100, 360, 0.95);

// Table 0: the older national values; it differs from table 1 in the first-range f_y of the
// S235/S355 rows and in three names.
static Steel_Grade_Record _table0[GRADE_BUILTIN_COUNT];
static int _table0_ready = 0;

// Builds table 0 on first use by copying table 1 and overwriting the rows that differ, so a value
// changed in table 1 also reaches table 0 unless it is overwritten here. The name pointers are
// copied too, which is fine for string literals.
static const Steel_Grade_Record *table0(void)
{
    if (!_table0_ready) {
        std::memcpy(_table0, _table1, sizeof _table0);
        static const int fy240[] = {0, 1, 2, 3, 5};
        static const int fy360[] = {4, 7, 10, 11};
        for (int i : fy240) _table0[i].fy = 240;
        for (int i : fy360) _table0[i].fy = 360;
        _table0[5].name = "S235 (St37)";
        _table0[6].name = "S275 (St44)";
        _table0[7].name = "S355 (St52)";
        _table0_ready = 1;
    }
    return _table0;
}

// User grades.
static Steel_Grade_Record *_user = nullptr;
// Entries 0 to _user_count - 1 of _user are valid and _user_capacity counts the allocated slots.
// _user_last is the position of the last hit, or -1 for none.
static int _user_count = 0;
static int _user_capacity = 0;
static int _user_last = -1;

// Keeps 15 bits of the id and sets the user bit, so table bits play no part for user grades: 5,
// 0x8005 and 0x18005 all give the key 0x8005.
static int user_key(int id) { return (id & 0x7fff) | GRADE_USER_BIT; }

static int user_find(int id)
{
    int key = user_key(id);
    // The remembered position counts only if it still lies in the list and holds the wanted key;
    // otherwise the linear search runs.
    if (_user_last >= 0 && _user_last < _user_count && _user[_user_last].id == key) return _user_last;
    for (int i = 0; i < _user_count; ++i)
        if (_user[i].id == key) {
            _user_last = i;
            return i;
        }
    return -1;
}

// Names are heap copies owned by the list, except the shared _unknown text, which is recognised by
// its address and must not be freed.
static void release_name(Steel_Grade_Record *r)
{
    if (r->name && r->name != _unknown) Mem_Free(__FILE__, __LINE__, "grade name", const_cast<char *>(r->name));
    r->name = nullptr;
}

const Steel_Grade_Record *Grade_Default_Record(int table)
{
    return table == 1 ? &_default1 : &_default0;
}

const Steel_Grade_Record *Grade_Get_Record(int id)
{
    // This test has to come first: the user bit lies within the low 16 bits and would otherwise be
    // read as an index of 32768 or more.
    if (id & GRADE_USER_BIT) {
        int i = user_find(id);
        if (i >= 0) return &_user[i];
        return Grade_Default_Record(id >> 16);
    }
    int index = id & 0xffff;
    int table = id >> 16;
    // Id 0x10007 gives row 7 of table 1 with fy 355, while plain id 7 gives row 7 of table 0 with
    // fy 360.
    if (index <= 43) return table == 1 ? &_table1[index] : &table0()[index];
    return Grade_Default_Record(table);
}

const char *Grade_Name_Of(int id)
{
    const Steel_Grade_Record *r = Grade_Get_Record(id);
    return r->name ? r->name : _unknown;
}

double Grade_Elastic_Moduli(int id, double *G)
{
    const Steel_Grade_Record *r = Grade_Get_Record(id);
    if (G) *G = r->G;
    return r->E;
}

double Grade_Yield_Strength(int id, double t)
{
    const Steel_Grade_Record *r = Grade_Get_Record(id);
    // A thickness equal to the limit still gets the full value: row 7 of table 1 gives 355 at t =
    // 40 and 335 at t = 40.1. t_max is not consulted.
    return t > r->t_limit ? r->fy_red : r->fy;
}

int Grade_Design_Strengths(int id, double t, double gamma, double *out)
{
    if (!out) return 0;
    double f = Grade_Yield_Strength(id, t);
    // A zero gamma yields zero strengths instead of a division by zero.
    if (gamma == 0.0) {
        out[0] = out[1] = out[2] = out[3] = 0.0;
    } else {
        out[0] = out[1] = out[2] = f / gamma;
        // The fourth value is the shear strength with the factor 1/sqrt(3). For f = 235 and gamma
        // = 1.1 the first three values are about 213.6 and this one about 123.3.
        out[3] = f / (std::sqrt(3.0) * gamma);
    }
    // The result depends on the form of the id alone; the strengths are filled in either case, if
    // need be from the default record.
    return ((id & GRADE_USER_BIT) || (id & 0xffff) <= 43) ? 1 : 0;
}

// Adds the grade or replaces the one with the same key, and returns the key under which it is
// stored, or 0 without a record or memory.
int Grade_Add_User(const Steel_Grade_Record *record)
{
    if (!record) return 0;
    int key = user_key(record->id);
    int i = user_find(key);
    if (i >= 0) {
        release_name(&_user[i]);
    } else {
        if (_user_count >= _user_capacity) {
            // Grows by ten slots at a time, so the first grade allocates 10 and the eleventh
            // raises that to 20. The list variables change only after the allocation has
            // succeeded.
            int capacity = _user_count + 10;
            void *grown = Mem_Realloc(__FILE__, __LINE__, "grade list", _user,
                                      capacity * static_cast<int>(sizeof(Steel_Grade_Record)));
            if (!grown) return 0;
            _user = static_cast<Steel_Grade_Record *>(grown);
            _user_capacity = capacity;
        }
        i = _user_count++;
    }
    // The struct copy brings along the caller's name pointer and raw id, so both are replaced
    // below by the list's own copy and the key.
    _user[i] = *record;
    char *copy = record->name ? Mem_Strdup(__FILE__, __LINE__, "grade name", record->name) : nullptr;
    _user[i].name = copy ? copy : _unknown;
    _user[i].id = key;
    return key;
}

int Grade_Remove_User(int id)
{
    if (_user_count <= 0) return 0;
    int i = user_find(id);
    if (i < 0) return 0;
    release_name(&_user[i]);
    // Closes the gap and keeps the order of the rest. The name pointers move along with their
    // records, so the slot left behind the end owns nothing and is later overwritten without a
    // release.
    for (int k = i + 1; k < _user_count; ++k) _user[k - 1] = _user[k];
    --_user_count;
    _user_last = -1;
    return 1;
}

// Frees the names but keeps the array and its capacity for the next additions.
void Grade_Clear_User(void)
{
    for (int i = 0; i < _user_count; ++i) release_name(&_user[i]);
    _user_count = 0;
    _user_last = -1;
}

int Grade_User_Count(void) { return _user_count; }

const Steel_Grade_Record *Grade_User_Entry(int position)
{
    if (position < 0 || position >= _user_count) return Grade_Default_Record(1);
    return &_user[position];
}

int Grade_Fill_Selection_List(int list, const int *ids, int n, int key)
{
    if (!ids || n <= 0) return 0;
    int found = 0;
    for (int i = 0; i < n; ++i) {
        Fill_Stringlist_of_PS(list, BLACK_CI, Grade_Name_Of(ids[i]));
        if (ids[i] == key) found = i;
    }
    return found;
}

int Grade_Id_At(int position, const int *ids, int n)
{
    // The fallback 5 is itself a grade id, the S235 row of table 0, so the caller gets a usable id
    // even for a position outside the list.
    if (!ids || position < 0 || position >= n) return 5;
    return ids[position];
}
