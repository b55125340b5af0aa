// Record version check and the coloured verdict texts of the output list, with the
// batch-mode quiet switch, the verdict silence, the EN 1993-1-8 hint flag (the hint a chapter writes
// once) and the shared option.
#pragma once

#include <cstdint>
#include <cstdio>

extern int Rec_Quiet_Mode;
extern const void *Rec_Verdict_Silence;
extern int Rec_EC3_1_8_Hint_Pending;
extern const void *Rec_Shared_Option;

// Makes a run quiet for as long as the scope lives (on false: leaves the switch as it is) and
// gives the switch its value before back on every way out of the scope, a return or an exception.
class Rec_Quiet_Scope {
  public:
    explicit Rec_Quiet_Scope(bool on = true) : previous_(Rec_Quiet_Mode) {
        if (on) Rec_Quiet_Mode = 1;
    }
    ~Rec_Quiet_Scope() { Rec_Quiet_Mode = previous_; }
    Rec_Quiet_Scope(const Rec_Quiet_Scope &) = delete;
    Rec_Quiet_Scope &operator=(const Rec_Quiet_Scope &) = delete;

  private:
    int previous_;
};

int Rec_Check_Version(int file_version, int program_version, int import_flag);

// The ranges of the reals read from a data file. No real component leaves them, so a value beyond
// one (or one that is not a finite number) comes from a damaged file and is refused like a value
// that cannot be read; docs/value-ranges.md states them.
constexpr double REC_LIMIT_LENGTH = 1e5;   // lengths, thicknesses, distances, throats: mm (100 m)
constexpr double REC_LIMIT_ANGLE = 360.0;  // angles: degrees
constexpr double REC_LIMIT_FORCE = 1e9;    // forces, preloads: N (10^6 kN)
constexpr double REC_LIMIT_MOMENT = 1e12;  // moments: Nmm (10^6 kNm)
constexpr double REC_LIMIT_FACTOR = 100.0; // factors and ratios (partial factors at most 10, below)
constexpr double REC_LIMIT_GAMMA = 10.0;   // partial safety factors
constexpr double REC_LIMIT_STRESS = 1e6;   // strengths and moduli: N/mm^2
constexpr double REC_LIMIT_AREA = 1e10;    // areas: mm^2
constexpr double REC_LIMIT_OTHER = 1e9;    // reserved reals of a record
// 1 when v is a finite number of magnitude at most limit. Otherwise 0, and the refusal reason
// below names what is wrong.
int Rec_Value_In_Range(double v, double limit);
// 1 when every value is in range (as above); the first that is not sets the refusal reason.
int Rec_Values_In_Range(const double *values, int count, double limit);
// Why a record reader refused a value that it could read ("kein endlicher Zahlenwert",
// "Zahlenwert außerhalb des zulässigen Bereichs", an unknown code), or "" when it did not. A
// reader that names the field of a failed record adds it; the caller clears it before reading.
const char *Rec_Value_Refusal(void);
void Rec_Set_Value_Refusal(const char *reason);
// The last value Rec_Value_In_Range refused, with the range it must lie in: "eingegeben 200000
// mm, zulässig -100000 bis 100000 mm" ("" when none was refused since the refusal was last
// cleared with Rec_Set_Value_Refusal("")). A reader that refuses a value names it with this.
const char *Rec_Refused_Value_Text(void);
// The two texts of a refused real.
const char *Rec_Non_Finite_Text(void);
const char *Rec_Out_Of_Range_Text(void);
void Rec_Clear_Shared_Options(const void *ignored);
const void *Rec_Set_Verdict_Silence(const void *p);
const char *Rec_Markup_Grey(void);
const char *Rec_Markup_Purple(void);
const char *Rec_Markup_Blue(void);
const char *Rec_Markup_Red(void);
const char *Rec_Markup_Colour_End(void);
void Rec_Fill_18_24(const void *ignored, double *a, double *b);

const char *Rec_Verdict_Ok(void);
const char *Rec_Verdict_Not_Ok(void);
const char *Rec_Verdict_EC3_Condition(void);
const char *Rec_Verdict_Red_Marks(void);
const char *Rec_Verdict_Purple_Marks(void);
const char *Rec_Verdict_Ok_Purple(void);
const char *Rec_Verdict_Red_Text(const char *text);
const char *Rec_Verdict_Purple_Text(const char *text);
const char *Rec_Verdict_Grey_Text(const char *text);
const char *Rec_Compare_Sign_Le(double a, double b);
const char *Rec_Compare_Sign_Ge(double a, double b);
const char *Rec_Verdict_Proven(void);
const char *Rec_Verdict_Not_Ensured(void);
const char *Rec_Verdict_Not_Determinable(void);
// Who hears the utilisation a failing verdict is given for (the failure log of the list being
// written keeps it with the line the verdict ends): one listener at a time, null for none. Gives
// back the listener it replaces, with its argument in *previous_arg.
using Rec_Verdict_Listener = void (*)(void *arg, double u);
Rec_Verdict_Listener Rec_Listen_To_Verdicts(Rec_Verdict_Listener listener, void *arg, void **previous_arg);
// A detailing rule of EN 1993-1-8 that a check finds broken (the line it ends with
// Rec_Verdict_EC3_Condition), said with its values in plain words (a printf format, code page
// 850): the hint of the chapter (Rec_EC3_1_8_Hint_Pending) is raised, and the hearer of the rules
// is told the rule, list or no list.
void Rec_EC3_Rule_Broken(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Who hears the rules broken: one at a time, null for none. Gives back the hearer it replaces, with
// its argument in *previous_arg.
using Rec_EC3_Rule_Hearer = void (*)(void *arg, const char *rule);
Rec_EC3_Rule_Hearer Rec_Hear_EC3_Rules(Rec_EC3_Rule_Hearer hearer, void *arg, void **previous_arg);
// While it lives, the rules broken are not said: a check run only for the corrections it makes
// leaves the hint flag and the hearer as they were.
class Rec_EC3_Rules_Unsaid {
  public:
    Rec_EC3_Rules_Unsaid() : hint_(Rec_EC3_1_8_Hint_Pending), hearer_(Rec_Hear_EC3_Rules(nullptr, nullptr, &arg_)) {}
    ~Rec_EC3_Rules_Unsaid() {
        Rec_Hear_EC3_Rules(hearer_, arg_, nullptr);
        Rec_EC3_1_8_Hint_Pending = hint_;
    }
    Rec_EC3_Rules_Unsaid(const Rec_EC3_Rules_Unsaid &) = delete;
    Rec_EC3_Rules_Unsaid &operator=(const Rec_EC3_Rules_Unsaid &) = delete;

  private:
    int hint_;
    void *arg_ = nullptr;
    Rec_EC3_Rule_Hearer hearer_;
};
// Rec_Verdict_Not_Ok and Rec_Verdict_Red_Marks of a check that failed with utilisation u by its
// own rule: the same texts, and the listener hears u (a value that is not a number as -1: the
// check did not determine one).
const char *Rec_Verdict_Not_Ok_At(double u);
const char *Rec_Verdict_Red_Marks_At(double u);
// The verdict that ends a utilisation line: Rec_Verdict_Ok when u <= 1, else Rec_Verdict_Not_Ok.
// A utilisation that is not a number fails: the check did not show that it holds.
const char *Rec_Verdict_Utilisation(double u);
// The same verdict with u compared in single precision, for the lists whose rule compares the
// utilisation as a float, as its comparison sign does (1 < u <= 1 + 6e-8 passes here only).
const char *Rec_Verdict_Utilisation_Single(double u);
// A utilisation a hair above 1 counts as exactly 1, so that rounding noise of a check that holds
// is stored, printed (1.000) and judged as 1: 1 < u < 1.001 gives 1; 1.001 itself stays and
// fails. Anything else, a failure mark (negative) or a value that is not a number included, is
// returned as it is.
double Rec_Snap_Utilisation(double u);
// The rule of the weld checks and the T-stub's compression check, which take 1.001 itself as 1 as
// well: 1 < u <= 1.001 gives 1.
double Rec_Snap_Utilisation_Including_1001(double u);

// The shared line prefix that every report line takes as its first "%s" (nothing changes it, so
// it is empty) and the multiplication sign printed between two factors of a formula (a raised dot).
extern const char *const Rec_Line_Prefix;
extern const char *const Rec_Times_Sign;
// The letters of a slot across the force ("s") and of a slot in the force direction ("p").
extern const char *const Rec_Slot_Letters[2];
