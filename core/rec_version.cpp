// Version check of the record readers and the coloured verdict texts that the checks write into
// the output list (the verdict lines themselves are written by verdict_lines.cpp). Every text routine returns its own static buffer, so results of
// different routines can stand side by side in one formatted write.
#include "rec_version.h"

#include "normref.h"
#include "plat_cp850.h"
#include "vexowin_msg.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

// Non-zero suppresses the message of Rec_Check_Version; its result stays the same.
int Rec_Quiet_Mode = 0;
// Only null or non-null matters here: while set, the fixed ok, not-ok and mark verdicts become
// empty texts and failures are not passed to the listener.
const void *Rec_Verdict_Silence = nullptr;
int Rec_EC3_1_8_Hint_Pending = 0;
const void *Rec_Shared_Option = nullptr;

namespace {
// The marker byte that starts each markup code. As a literal of its own it ends the hex escape,
// which would otherwise swallow a following letter A to F.
#define MK "\xCE"
const char *const kH = MK "H";

bool silent() { return Rec_Verdict_Silence != nullptr; }

const char *colour(char *buf, int r, int g, int b) {
    // The size is fixed here, so each buffer passed in must hold at least 64 bytes.
    std::snprintf(buf, 64, MK "{C %d %d %d %d}", 1, r, g, b);
    return buf;
}

// Colour start + optional H + text + colour end into buf (256 bytes).
const char *coloured_text(char *buf, const char *start, bool h, const char *text) {
    // The colour end comes last and is the first thing lost if the text is too long, so routines
    // taking free text limit its length beforehand.
    std::snprintf(buf, 256, "%s%s%s%s", start, h ? kH : "", text, Rec_Markup_Colour_End());
    return buf;
}
} // namespace

namespace {
const char *g_value_refusal = "";
std::string g_refused_value;  // the last value refused, in words

// The unit of the values a limit stands for ("" where several kinds share it).
const char *unit_of(double limit) {
    // Compared exactly, so a unit appears only when the caller passes the limit constant itself
    // and not a computed value.
    if (limit == REC_LIMIT_LENGTH) return " mm";
    if (limit == REC_LIMIT_ANGLE) return "\xF8";  // the degree sign of code page 850
    if (limit == REC_LIMIT_MOMENT) return " Nmm";
    if (limit == REC_LIMIT_STRESS) return " N/mm\xFD";  // squared: code page 850's superscript 2
    if (limit == REC_LIMIT_AREA) return " mm\xFD";
    return "";
}

std::string number_text(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

void note_refused(double v, double limit) {
    const std::string unit = unit_of(limit);
    // A limit of 1000 without a unit and v = 1500 give "eingegeben 1500, " followed by the allowed
    // range -1000 to 1000. For NaN or infinity only the range is given.
    g_refused_value = (std::isfinite(v) ? "eingegeben " + number_text(v) + unit + ", " : std::string()) +
                      "zul\x84ssig " + number_text(-limit) + " bis " + number_text(limit) + unit;
}
}  // namespace

const char *Rec_Non_Finite_Text(void) { return "kein endlicher Zahlenwert"; }
const char *Rec_Out_Of_Range_Text(void) { return "Zahlenwert außerhalb des zulässigen Bereichs"_cp; }

int Rec_Value_In_Range(double v, double limit) {
    // Must come before the range test: NaN compares false with everything and would pass it. The
    // limit itself is allowed. Success leaves the texts of an earlier refusal in place, so they
    // are meaningful only after a 0.
    if (!std::isfinite(v)) {
        g_value_refusal = Rec_Non_Finite_Text();
        note_refused(v, limit);
        return 0;
    }
    if (std::fabs(v) > limit) {
        g_value_refusal = Rec_Out_Of_Range_Text();
        note_refused(v, limit);
        return 0;
    }
    return 1;
}

int Rec_Values_In_Range(const double *values, int count, double limit) {
    // Stops at the first bad value, which is the one the refusal texts then describe. A null array
    // or a count of 0 passes.
    for (int i = 0; values && i < count; ++i)
        if (!Rec_Value_In_Range(values[i], limit)) return 0;
    return 1;
}

const char *Rec_Value_Refusal(void) { return g_value_refusal; }
void Rec_Set_Value_Refusal(const char *reason) {
    // Only the pointer is kept, so the reason must outlive its use, as a literal does. Null or an
    // empty reason also clears the refused value; any other reason leaves that text standing.
    g_value_refusal = reason ? reason : "";
    if (!*g_value_refusal) g_refused_value.clear();
}
// The pointer is good only until the next refusal or clearing changes the string.
const char *Rec_Refused_Value_Text(void) { return g_refused_value.c_str(); }

int Rec_Check_Version(int f, int p, int import_flag) {
    // f is the version of the data and p that of the program: equal or older data is accepted.
    // Values from 9999 on also pass, so f = 9999 is accepted by any p, while f = 12 with p = 11 is
    // refused.
    if (f <= p) return 1;
    if (f > 9998) return 1;
    if (Rec_Quiet_Mode) return 0;
    if (import_flag)
        PrintMessage("%s", "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                           "Bitte fordern Sie eine neue Programmversion an.");
    else
        PrintMessage("%s", "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                           "Bitte aktualisieren Sie das Programm.");
    return 0;
}

void Rec_Clear_Shared_Options(const void *) {
    Rec_Shared_Option = nullptr;
    // The edition chosen in the norm references is reset together with the option; the argument is
    // not used.
    NormRef_Set_EC_Edition(0);
}

const void *Rec_Set_Verdict_Silence(const void *p) {
    Rec_Verdict_Silence = p;
    // Returns the new value, not the former one; a caller that wants to restore the old state must
    // save Rec_Verdict_Silence first.
    return p;
}

const char *Rec_Markup_Grey(void) {
    static char b[64];
    return colour(b, 110, 110, 110);
}
const char *Rec_Markup_Purple(void) {
    static char b[64];
    return colour(b, 165, 75, 165);
}
const char *Rec_Markup_Blue(void) {
    static char b[64];
    return colour(b, 40, 140, 255);
}
const char *Rec_Markup_Red(void) {
    static char b[64];
    return colour(b, 230, 0, 0);
}
const char *Rec_Markup_Colour_End(void) {
    static char b[64];
    std::snprintf(b, sizeof b, MK "{C %d}", 768);
    return b;
}

void Rec_Fill_18_24(const void *, double *a, double *b) {
    // Either pointer may be null when only one value is wanted.
    if (a) *a = 18.0;
    if (b) *b = 24.0;
}

const char *Rec_Verdict_Ok(void) {
    static char b[256];
    // The text lives in this routine's static buffer: callers must not free it, and the routine is
    // not made for use from several threads at once.
    return silent() ? "" : coloured_text(b, Rec_Markup_Blue(), true, "ok");
}
const char *Rec_Verdict_Not_Ok(void) {
    static char b[256];
    return silent() ? "" : coloured_text(b, Rec_Markup_Red(), true, "nicht ok !!");
}
const char *Rec_Verdict_EC3_Condition(void) {
    static char b[256];
    return silent() ? "" : coloured_text(b, Rec_Markup_Purple(), false, "EC 3-Bedingung !!");
}
const char *Rec_Verdict_Red_Marks(void) {
    static char b[256];
    return silent() ? "" : coloured_text(b, Rec_Markup_Red(), true, "!!");
}
const char *Rec_Verdict_Purple_Marks(void) {
    static char b[256];
    return silent() ? "" : coloured_text(b, Rec_Markup_Purple(), true, "!!");
}
const char *Rec_Verdict_Ok_Purple(void) {
    static char b[256];
    return silent() ? "" : coloured_text(b, Rec_Markup_Purple(), false, "ok");
}

const char *Rec_Verdict_Red_Text(const char *text) {
    static char b[256];
    if (!text) text = "";
    // With at most 200 bytes the markup fits the buffer: 14 for the red start, 2 for the H code, 3
    // for the marks and 8 for the colour end make 227. A longer text is replaced by the general
    // verdict. Unlike that verdict, the text itself is not subject to the silence switch.
    if (std::strlen(text) > 200) return Rec_Verdict_Not_Ok();
    std::snprintf(b, sizeof b, "%s" MK "H%s !!%s", Rec_Markup_Red(), text, Rec_Markup_Colour_End());
    return b;
}
const char *Rec_Verdict_Purple_Text(const char *text) {
    static char b[256];
    if (!text) text = "";
    if (std::strlen(text) > 200) return Rec_Verdict_Not_Ok();
    return coloured_text(b, Rec_Markup_Purple(), false, text);
}
const char *Rec_Verdict_Grey_Text(const char *text) {
    static char b[256];
    if (!text) text = "";
    if (std::strlen(text) > 200) return Rec_Verdict_Not_Ok();
    return coloured_text(b, Rec_Markup_Grey(), false, text);
}

const char *Rec_Compare_Sign_Le(double a, double b) {
    static char buf[256];
    // The tolerance is absolute: for b = 10, a = 10.0005 still gives "=", while 10.002 gives the
    // red sign. NaN fails both comparisons and so also ends up red.
    if (a < b - 0.001) return "<";
    if (a <= b + 0.001) return "=";
    std::snprintf(buf, sizeof buf, "%s" MK "H>" MK "r%s", Rec_Markup_Red(), Rec_Markup_Colour_End());
    return buf;
}
const char *Rec_Compare_Sign_Ge(double a, double b) {
    static char buf[256];
    // Mirror of Rec_Compare_Sign_Le: for b = 10, a = 9.9995 gives "=" and 9.998 the red sign.
    if (a > b + 0.001) return ">";
    if (a >= b - 0.001) return "=";
    std::snprintf(buf, sizeof buf, "%s" MK "H<" MK "r%s", Rec_Markup_Red(), Rec_Markup_Colour_End());
    return buf;
}

const char *Rec_Verdict_Proven(void) {
    static char b[256];
    // This and the next two closing statements ignore the silence switch and are always written
    // out.
    return coloured_text(b, Rec_Markup_Blue(), false, "Nachweis erbracht");
}
const char *Rec_Verdict_Not_Ensured(void) {
    static char b[256];
    return coloured_text(b, Rec_Markup_Red(), false, "Tragfähigkeit nicht gewährleistet !!"_cp);
}
const char *Rec_Verdict_Not_Determinable(void) {
    static char b[256];
    return coloured_text(b, Rec_Markup_Red(), false, "Tragfähigkeit nicht ermittelbar !!"_cp);
}

namespace {
Rec_Verdict_Listener g_verdict_listener = nullptr;
void *g_verdict_listener_arg = nullptr;

void tell_failure(double u) {
    // NaN is handed over as -1, so the listener receives a value it can compare; an infinite
    // utilisation goes through unchanged.
    if (g_verdict_listener && !silent()) g_verdict_listener(g_verdict_listener_arg, std::isnan(u) ? -1.0 : u);
}
}  // namespace

Rec_Verdict_Listener Rec_Listen_To_Verdicts(Rec_Verdict_Listener listener, void *arg, void **previous_arg) {
    // The former listener and its argument are handed back so that a caller can listen for a while
    // and then reinstall both. A null listener switches reporting off.
    const Rec_Verdict_Listener previous = g_verdict_listener;
    if (previous_arg) *previous_arg = g_verdict_listener_arg;
    g_verdict_listener = listener;
    g_verdict_listener_arg = arg;
    return previous;
}

namespace {
Rec_EC3_Rule_Hearer g_rule_hearer = nullptr;
void *g_rule_hearer_arg = nullptr;
}  // namespace

void Rec_EC3_Rule_Broken(const char *format, ...) {
    // Set before the early return, so the hint is raised even when nobody listens; the text is
    // formatted only for a hearer.
    Rec_EC3_1_8_Hint_Pending = 1;
    if (!g_rule_hearer || !format) return;
    char rule[240];
    va_list args;
    va_start(args, format);
    std::vsnprintf(rule, sizeof rule, format, args);
    va_end(args);
    // rule is a local buffer, cut at 239 characters; a hearer that wants to keep the text must
    // copy it.
    g_rule_hearer(g_rule_hearer_arg, rule);
}

Rec_EC3_Rule_Hearer Rec_Hear_EC3_Rules(Rec_EC3_Rule_Hearer hearer, void *arg, void **previous_arg) {
    // Works like Rec_Listen_To_Verdicts: keep both returned values and pass them in again to
    // restore the former hearer.
    const Rec_EC3_Rule_Hearer previous = g_rule_hearer;
    if (previous_arg) *previous_arg = g_rule_hearer_arg;
    g_rule_hearer = hearer;
    g_rule_hearer_arg = arg;
    return previous;
}

const char *Rec_Verdict_Not_Ok_At(double u) {
    // The listener is told before the text is built; under silence it hears nothing and the text
    // is empty.
    tell_failure(u);
    return Rec_Verdict_Not_Ok();
}
const char *Rec_Verdict_Red_Marks_At(double u) {
    tell_failure(u);
    return Rec_Verdict_Red_Marks();
}

// Exactly 1.0 passes. NaN fails the comparison and therefore counts as not ok.
const char *Rec_Verdict_Utilisation(double u) { return u <= 1.0 ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok_At(u); }
const char *Rec_Verdict_Utilisation_Single(double u) {
    // Rounding to float forgives tiny excesses: 1.00000001 becomes 1.0f and passes here but fails
    // in Rec_Verdict_Utilisation. The listener still gets the unrounded value.
    return float(u) <= 1.0f ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok_At(u);
}
// Excesses below 0.001 count as full use: 1.0005 becomes 1.0. The two versions differ only at
// 1.001 itself, which stays as it is here and becomes 1.0 in the next one.
double Rec_Snap_Utilisation(double u) { return u > 1.0 && u < 1.001 ? 1.0 : u; }
double Rec_Snap_Utilisation_Including_1001(double u) { return u > 1.0 && u <= 1.001 ? 1.0 : u; }

const char *const Rec_Line_Prefix = "";
const char *const Rec_Times_Sign = "\xCE/.\xCEr";
const char *const Rec_Slot_Letters[2] = {"s", "p"};
