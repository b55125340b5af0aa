// The older annex list: built once from DRAM/NADs-EC2.DEF, it recognises the annex record that
// input files of earlier versions carry behind "ACTIV_NAD_EC2" and names the matching entry, which
// the annex layer then activates. Also the usage counts and the small entry points of the program.
#include "annex_legacy.h"

#include "annex_active.h"
#include "annex_ec012.h"
#include "annex_ec0_tables.h"
#include "annex_ec2_tables.h"
#include "annex_flags.h"
#include "annex_sections.h"
#include "annex_tables.h"
#include "io_text.h"
#include "kit_text.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

// The entries form a doubly linked list that new_entry extends at the tail and unlink_entry
// shortens. Both keep g_count in step, so entries must not be added or freed elsewhere. g_active
// points into the list or is null. g_built is separate from the list's content: it says the
// definition file has had its turn, even if it gave nothing.
Nad_Legacy_Entry *g_head = nullptr, *g_tail = nullptr, *g_active = nullptr;
int g_count = 0;
bool g_built = false;

// Rows stand in the order in which read_load_factors reads them. default_factors copies the table
// by its own size, so its dimensions must stay those of the entry's pairs member.
const double kPairs[28][2] = {
    {1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0},
    {1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0},
    {1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0},
    {1.0, 1.0}, {1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}};
const double kTriples[12][3] = {{0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.7, 0.7, 0.6},
                                {0.7, 0.5, 0.3}, {0, 0, 0},       {0.5, 0.2, 0},   {0.7, 0.5, 0.2},
                                {0.6, 0.2, 0},   {0.6, 0.5, 0},   {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5}};

void default_factors(Nad_Legacy_Entry *e) {
    std::memcpy(e->pairs, kPairs, sizeof kPairs);
    std::memcpy(e->triples, kTriples, sizeof kTriples);
}

// A new standard entry at the end of the list, made active; null when memory is exhausted.
Nad_Legacy_Entry *new_entry() {
    // The braces zero the whole entry, so next is already null for the new tail and the name is
    // terminated.
    Nad_Legacy_Entry *e = new (std::nothrow) Nad_Legacy_Entry{};
    if (!e) return nullptr;
    e->prev = g_tail;
    if (g_tail) g_tail->next = e;
    else g_head = e;
    g_tail = e;
    ++g_count;
    e->flag = 19;
    e->marker = 1;
    std::snprintf(e->name, sizeof e->name, "%s", "EC-Standardparameter");
    Nad_EC2_Defaults(&e->ec2);
    Nad_EC3_Defaults(&e->ec3);
    Nad_EC5_Defaults(&e->ec5);
    default_factors(e);
    g_active = e;
    return e;
}

// The entry must be in the list and is freed here, so the caller's pointer is dead afterwards. If
// it was the active one, no entry is active until the caller sets another.
void unlink_entry(Nad_Legacy_Entry *e) {
    if (e->prev) e->prev->next = e->next;
    else g_head = e->next;
    if (e->next) e->next->prev = e->prev;
    else g_tail = e->prev;
    --g_count;
    if (g_active == e) g_active = nullptr;
    delete e;
}

// The load factors behind the word "Lastfaktoren"; without that word the stream stays where it was.
void read_load_factors(FILE *f, Nad_Legacy_Entry *e) {
    fpos_t at;
    const bool marked = std::fgetpos(f, &at) == 0;
    char word[64] = "";
    if (std::fscanf(f, "%63s", word) != 1 || std::strcmp(word, "Lastfaktoren") != 0) {
        // a record without load factors: the next record's "#NAD" line is not swallowed
        std::clearerr(f);
        if (marked) std::fsetpos(f, &at);
        return;
    }
    // A missing count leaves n at 0 and is treated like a short record.
    int n = 0;
    if (std::fscanf(f, "%d", &n) != 1) std::clearerr(f);
    for (int i = 0; i < 28; ++i) {
        // With a count of 0 or less the record holds only the first group: 7 pairs, 14 numbers,
        // and the triples follow at once. Any positive count means all 28 pairs, 56 numbers. The
        // groups not read keep their defaults.
        if (i == 7 && n <= 0) break;
        double a, b;
        // Reading into locals first means a half-read pair never replaces a default.
        if (std::fscanf(f, "%lf%lf", &a, &b) == 2) {
            e->pairs[i][0] = a;
            e->pairs[i][1] = b;
        }
    }
    for (auto &t : e->triples) {
        double a, b, c;
        if (std::fscanf(f, "%lf%lf%lf", &a, &b, &c) == 3) {
            t[0] = a;
            t[1] = b;
            t[2] = c;
        }
    }
}

// The blocks and load factors of one record, over their defaults: EN 1992 (the body of an annex
// file's "#EC2" section), EN 1993, EN 1995, then the load factors.
void read_blocks(FILE *f, Nad_Legacy_Entry *e) {
    Nad_EC2_Defaults(&e->ec2);
    Nad_EC3_Defaults(&e->ec3);
    Nad_EC5_Defaults(&e->ec5);
    default_factors(e);
    // a record without the EN 1992 numbers keeps their defaults and the stream where it was
    fpos_t at;
    const bool marked = std::fgetpos(f, &at) == 0;
    if (Nad_EC2_Read_Block(f, &e->ec2) < 0) {
        // The defaults are set again because the failed reader may already have stored some
        // values.
        Nad_EC2_Defaults(&e->ec2);
        std::clearerr(f);
        if (marked) std::fsetpos(f, &at);
    }
    // The result is ignored: a section that ends early keeps the values read and the defaults for
    // the rest. The order of these calls is the order of the data in the stream.
    Nad_EC3_Read_Section(f, &e->ec3, 0);
    Nad_EC5_Read_Section(f, &e->ec5, 0);
    read_load_factors(f, e);
}

// Values up to 0.0001 apart count as equal, which absorbs the rounding of numbers written as text:
// 1.35 and 1.35005 match, 1.35 and 1.3502 do not.
bool factors_equal(const Nad_Legacy_Entry *a, const Nad_Legacy_Entry *b) {
    for (int i = 0; i < 28; ++i)
        for (int j = 0; j < 2; ++j)
            if (std::fabs(a->pairs[i][j] - b->pairs[i][j]) > 0.0001) return false;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(a->triples[i][j] - b->triples[i][j]) > 0.0001) return false;
    return true;
}

// The first entry holds the standard values and exists even without DRAM or its file. A missing
// file still counts as built, so it is not looked for again.
void build_list() {
    if (g_built) return;
    Nad_Legacy_Entry *first = new_entry();
    if (first) first->marker = 0;
    if (const char *dram = std::getenv("DRAM")) {
        std::string path = std::string(dram) + "/NADs-EC2.DEF";
        if (FILE *f = std::fopen(path.c_str(), "r")) {
            Nad_Legacy_Read_List(f);
            std::fclose(f);
        }
    }
    // new_entry left the last record read active. The choice starts again at the standard entry
    // and passes to the first entry with flag 18, if there is one.
    g_active = g_head;
    for (Nad_Legacy_Entry *e = g_head; e; e = e->next)
        if (e->flag == 18) {
            g_active = e;
            break;
        }
    g_built = true;
}

} // namespace

void Nad_Legacy_Read_List(FILE *f) {
    if (!f) return;
    char line[201];
    while (std::fgets(line, sizeof line, f)) {
        // The buffer takes 200 characters. The rest of a longer line is dropped, so that a "#NAD"
        // in its middle cannot pass for the start of a record.
        if (!std::strchr(line, '\n')) {
            int c;
            while ((c = std::fgetc(f)) != EOF && c != '\n') {
            }
        }
        if (std::strncmp(line, "#NAD", 4) != 0) continue;
        Nad_Legacy_Entry *e = new_entry();
        if (!e) break;
        // The flag is looked for behind the "#NAD" line, which fgets has consumed whole. Without a
        // number the entry keeps flag 19 from new_entry.
        if (std::fscanf(f, " %d", &e->flag) != 1) std::clearerr(f);
        char name[100];
        Str_Read_Guillemet(f, name);
        std::snprintf(e->name, sizeof e->name, "%.25s", name);
        read_blocks(f, e);
    }
}

// Expects the list to be built already, since the new entry is compared only with those before it.
// The result is 1 even when memory is exhausted, and the active entry then stays as it was.
int Nad_Legacy_Read_Record(FILE *f) {
    Nad_Legacy_Entry *e = new_entry();
    if (!e) return 1;
    e->flag = 17;
    e->marker = 2;
    std::snprintf(e->name, sizeof e->name, "%s", "lokale Definitionen");
    if (f) read_blocks(f, e);
    g_active = e;
    // The search runs from the head, so the earliest match wins. Name, flag and marker play no
    // part. Records kept from earlier calls are compared too, so reading the same record twice
    // adds one entry at most.
    for (Nad_Legacy_Entry *old = g_head; old && old != e; old = old->next) {
        const bool equal = !Nad_EC2_Compare_Block(&old->ec2, &e->ec2) && !Nad_EC3_Differs(&old->ec3, &e->ec3) &&
                           !Nad_EC5_Differs(&old->ec5, &e->ec5) && factors_equal(old, e);
        // an entry of the same annex family (both with an option number) counts as the same
        const bool same_option = (old->ec2.option != 0 && e->ec2.option != 0) ||
                                 (old->ec3.option != 0 && e->ec3.option != 0) ||
                                 (old->ec5.option != 0 && e->ec5.option != 0);
        if (equal || same_option) {
            // unlink_entry clears g_active, because the new entry is the active one; the older
            // entry must therefore be set after it. The loop has to end here, as its condition
            // uses the freed pointer.
            unlink_entry(e);
            g_active = old;
            break;
        }
    }
    return 1;
}

int Nad_Legacy_Read_EC2_Annex(FILE *f) {
    // Built before the record is read, so that there are entries to match it with. Without the
    // keyword line the active entry does not change.
    build_list();
    int value = 0;
    if (!f || !Kit_Find_Keyword_Line("ACTIV_NAD_EC2", f, &value)) return 0;
    return Nad_Legacy_Read_Record(f);
}

// The text belongs to the entry and is lost when that entry is removed.
const char *Nad_Legacy_Active_Name(void) {
    build_list();
    return g_active ? g_active->name : "*** unbekannt ***";
}

void Nad_Legacy_Noop(void) {}

int Nad_Legacy_Read_EC2_Annex_2(FILE *f) { return Nad_Legacy_Read_EC2_Annex(f); }

void Nad_Write_Active_To_Input(FILE *f) { Nad_Write_Active_Block(f); }
void Nad_Write_Active_To_Input_2(FILE *f) { Nad_Write_Active_Block(f); }
int Nad_Legacy_Zero(void) { return 0; }
void Nad_Legacy_Draw_Active_Flag(int x, int y) { Nad_Draw_Active_Flag(x, y); }

void Nad_Print_EC0_If_Used(FILE *list) {
    if (Nad_Uses_EC2() || Nad_Uses_EC3() || Nad_Uses_EC5() || Nad_Uses_EC6() || Nad_Uses_EC9())
        Nad_Print_EC0_Tables(list);
}
void Nad_Legacy_Print_EC0(FILE *list) { Nad_Print_EC0_If_Used(list); }
void Nad_Legacy_Print_EC0_2(FILE *list) { Nad_Print_EC0_If_Used(list); }

// With the counts below, the tables of EC3, EC5, EC9 and EC2 are printed in this order, and EC6 is
// passed over because its count is 0.
void Nad_Print_All_Tables(FILE *list) {
    if (!list) return;
    if (Nad_Uses_EC3()) Nad_Print_EC3_Tables(list);
    if (Nad_Uses_EC5()) Nad_Print_EC5_Table(list);
    if (Nad_Uses_EC6()) Nad_Print_EC6_Table(list);
    if (Nad_Uses_EC9()) Nad_Print_EC9_Table(list);
    if (Nad_Uses_EC2()) Nad_Print_EC2_Tables(list);
}

int Nad_Count_One(void) { return 1; }
// The print routines above test these counts only for zero or not zero; 16 and 4 have the same
// effect there.
int Nad_Uses_EC2(void) { return 16; }
int Nad_Uses_EC3(void) { return 4; }
int Nad_Uses_EC5(void) { return 4; }
int Nad_Uses_EC6(void) { return 0; }
int Nad_Uses_EC9(void) { return 2; }
int Nad_Uses_Spare(void) { return 4; }

const Nad_Legacy_Entry *Nad_Legacy_First(void) {
    build_list();
    return g_head;
}

// Includes the standard entry and any record from an input file that matched no older one. Without
// a list file the count starts at 1.
int Nad_Legacy_Count(void) {
    build_list();
    return g_count;
}

// Each unlink moves g_head to the next entry and lowers g_count, so the loop ends with an empty
// list and a count of 0. The next call that needs the list reads the file again.
void Nad_Legacy_Test_Reset(void) {
    while (g_head) unlink_entry(g_head);
    g_active = nullptr;
    g_built = false;
}
