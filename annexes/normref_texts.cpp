// Names of the standards and the reference lines of the literature lists. The issue dates follow
// the edition switches of core/normref; the national annex lines are given only while the German
// annex is active.
#include "normref_texts.h"

#include "annex_active.h"
#include "normref.h"
#include "plat_cp850.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Holds the last result of NormRef_Code_Name. Each call overwrites it, so a caller that needs two
// names at once must copy the first.
char g_name[160];
// Storage behind the pointers that NormRef_Literature_List hands out; they show the new texts, or
// empty ones, after the next call.
char g_lines[NORMREF_LINES][NORMREF_LINE_LEN];

// One standard as it is named in headings and output: a long form, a short form and the issue as
// month and year. A null issue means that the date depends on the edition chosen at run time and
// is looked up on each request.
struct Code_Name {
    int code;
    const char *long_form;
    const char *short_form;
    const char *issue;   // null: taken from an edition switch
};

// The codes are keys, not positions, so gaps are allowed: a code without an entry, such as 14, has
// an empty name although it has reference lines. The search does not stop at a hit, so of two
// entries with the same code the later one would win.
const Code_Name kNames[] = {
    {0, "DIN 1045", "DIN 1045", "7.88"},
    {1, "DIN 1045-1", "DIN 1045-1", nullptr},
    {2, "DIN-Fachbericht 102", "DIN-Fb 102", nullptr},
    {3, "ÖNORM B 4700"_cp, "ÖN B 4700"_cp, "6.01"},
    {4, "EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "1.11"},
    {5, "DIN-Fachbericht 101", "DIN-Fb 101", nullptr},
    {6, "DIN-Fachbericht 103", "DIN-Fb 103", nullptr},
    {7, "DIN-Fachbericht 104", "DIN-Fb 104", nullptr},
    {8, "DIN 1055-100", "DIN 1055-100", "3.01"},
    {9, "DIN 1053-100", "DIN 1053-100", "9.07"},
    {10, "EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "12.10"},
    {11, "EN 1990 (EC 0)", "EC 0", "12.10"},
    {12, "EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", nullptr},
    {13, "EN 1993-1-8 (EC 3, Anschlüsse)"_cp, "EC 3-1-8", nullptr},
    {16, "DIN 18800", "DIN 18800", "11.08"},
    {21, "EN 1992-2 (EC 2, Betonbrücken)"_cp, "EC 2-2", "12.10"},
    {22, "EN 1996-1-1 (EC 6)", "EC 6", "2.13"},
    {23, "EN 1991 (EC 1)", "EC 1", "12.10"},
    {24, "EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "10.19"},
    {25, "DIN 18800", "DIN 18800", "11.08"},
    {26, "EN 1993-1-9 (EC 3, Ermüdung)"_cp, "EC 3-1-9", "12.10"},
    {27, "EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "12.10"},
    {29, "EN 1999-1-1 (EC 9)", "EC 9-1-1", "3.14"},
    {31, "EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "12.10"},
    {32, "EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "12.10"},
    {33, "prEN 1993-1-14 (EC 3, FE-Methoden)", "prEC 3-1-14", "9.23"},
    {34, "EN 1992-4 (EC 2, Verankerungen)", "EC 2-4", "4.19"},
};

const char *switch_issue(int code) {
    // Called for entries with a null issue. Of these, the codes 1, 2, 5, 6 and 7 follow the
    // concrete edition, while 12 and 13 reach the default and follow the EC edition. A new entry
    // with a null issue also lands in the default unless it gets a case here.
    const bool earlier = NormRef_Get_Concrete_Edition() == 1;
    switch (code) {
    case 1: return earlier ? "7.01" : "8.08";
    case 2: case 5: case 6: case 7: return earlier ? "3.03" : "3.09";
    default: return NormRef_Get_EC_Edition() == 1 ? "04.25" : "12.10";
    }
}

// The reference lines of one code: the title and issue lines, then the national annex lines.
void reference_lines(int code, std::vector<const char *> &base, std::vector<const char *> &na) {
    // Both vectors come in empty, and a case fills only what its code has. National annex lines
    // must go into na and not into base, because the caller drops na as a whole when the German
    // annex does not apply. A leading pair of blanks marks the continuation of the line above.
    const bool later_ec = NormRef_Get_EC_Edition() == 1;
    const bool earlier_concrete = NormRef_Get_Concrete_Edition() == 1;
    switch (code) {
    case 0:
        base = {"DIN 1045, Beton und Stahlbeton - Bemessung und Ausführung, Ausgabe Juli 1988"_cp,
                "DAfStb-Heft 400: Erläuterungen zu DIN 1045 Beton und Stahlbeton,"_cp,
                "  Ausgabe 07.88, Berlin 1989"};
        break;
    case 1:
        // The edition changes the issue of the standard and also the issue of the commentary
        // listed with it, so the two sets are kept whole instead of being patched line by line.
        if (earlier_concrete)
            base = {"DIN 1045-1, Tragwerke aus Beton, Stahlbeton und Spannbeton -",
                    "  Teil 1: Bemessung und Konstruktion, Ausgabe Juli 2001, Berichtigung 2 Juni 2005",
                    "DAfStb-Heft 525: Erläuterungen zu DIN 1045-1, Ausgabe 2003"_cp,
                    "  Berichtigung 1 zu DAfStb-Heft 525, Mai 2005"};
        else
            base = {"DIN 1045-1, Tragwerke aus Beton, Stahlbeton und Spannbeton -",
                    "  Teil 1: Bemessung und Konstruktion, Ausgabe August 2008",
                    "DAfStb-Heft 525: Erläuterungen zu DIN 1045-1, Ausgabe 2010"_cp};
        break;
    case 2: base = {"DIN-Fachbericht 102: Betonbrücken, März 2009"_cp}; break;
    case 5: base = {"DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"_cp}; break;
    case 3:
        base = {"ÖNORM B 4700, Stahlbetontragwerke - EUROCODE-nahe Berechnung, Bemessung"_cp,
                "  und konstruktive Durchbildung, Ausgabe 2001-06-01"};
        break;
    case 4:
        base = {"EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -",
                "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp,
                "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011"};
        na = {"EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013"};
        break;
    case 8:
        base = {"DIN 1055-100, Einwirkungen auf Tragwerke - Teil 100: Grundlagen der Tragwerksplanung,",
                "  Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001"_cp};
        break;
    case 9:
        base = {"DIN 1053-100, Mauerwerk - Teil 100: Berechnung auf der Grundlage",
                "  des semiprobabilistischen Sicherheitskonzepts, Ausgabe September 2007"};
        break;
    case 10:
        // The prestandard has its own national document, so the switch replaces both lists. That
        // document also stands in na and disappears with the other annex lines.
        if (NormRef_Get_Fire_Prestandard() == 1) {
            base = {"ENV 1992-1-2, Eurocode 2: Planung von Stahlbeton- und Spannbetontragwerken -",
                    "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall, Ausgabe Mai 1997"_cp};
            na = {"DIN-Fachbericht 92, Nationales Anwendungsdokument zu ENV 1992-1-2, Ausgabe 2000"};
        } else {
            base = {"EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
                    "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp,
                    "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010"};
            na = {"EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010"};
        }
        break;
    case 11:
        base = {"EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;",
                "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010"};
        na = {"EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010"};
        break;
    case 12:
        // The earlier edition lists its amendment A1 as a line of its own and gives five lines
        // with the annex; the later one gives four. The annex line changes with the edition, so
        // both must be kept in step.
        if (!later_ec) {
            base = {"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
                    "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp,
                    "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010",
                    "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014"_cp};
            na = {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022"};
        } else {
            base = {"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
                    "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp,
                    "  Deutsche Fassung EN 1993-1-1:2022, Ausgabe April 2025"};
            na = {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe April 2026"};
        }
        break;
    case 13:
        // Follows the same EC edition switch as code 12, which keeps the two steel parts on one
        // generation of the standard.
        if (!later_ec) {
            base = {"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
                    "  Teil 1-8: Bemessung von Anschlüssen;"_cp,
                    "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010"};
            na = {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020"};
        } else {
            base = {"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
                    "  Teil 1-8: Bemessung von Anschlüssen;  Deutsche Fassung EN 1993-1-8:2024, Ausgabe April 2025"_cp};
            na = {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe April 2026"};
        }
        break;
    // Codes such as this one, 15 to 18, 30 and 33 leave na empty, so their references are the same
    // under each annex.
    case 14: base = {"DIN 4085, Baugrund - Berechnung des Erddrucks, Ausgabe August 2017"}; break;
    case 15:
        base = {"DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau -",
                "  Ergänzende Regelungen zu DIN EN 1997-1, Ausgabe April 2021"_cp};
        break;
    case 16:
        base = {"DIN 18800, Stahlbauten", "  Teil 1: Bemessung und Konstruktion, Ausgabe November 2008",
                "  Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken, Ausgabe November 2008"_cp,
                "  Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008"_cp};
        break;
    // Shares its name with code 16 in kNames but refers to part 1 alone, where code 16 lists the
    // parts 1 to 3.
    case 25: base = {"DIN 18800-1, Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"}; break;
    case 17:
        base = {"DIN 1052 Teil 1, Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988"_cp,
                "DIN 1052 Teil 1/A1, Holzbauwerke - Änderung A1, Ausgabe Oktober 1996"_cp};
        break;
    case 18:
        base = {"DIN 1052, Entwurf, Berechnung und Bemessung von Holzbauwerken -",
                "  Allgemeine Bemessungsregeln und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008"_cp};
        break;
    // The longest list, with three base and three annex lines. DIN 1052-10 stands in na and is
    // therefore listed only together with the German annex. If NORMREF_LINES were below six, the
    // last lines would be cut off.
    case 19:
        base = {"EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
                "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;"_cp,
                "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010"};
        na = {"EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010",
              "DIN 1052-10, Herstellung und Ausführung von Holzbauwerken -"_cp,
              "  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012"_cp};
        break;
    case 20:
        base = {"EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
                "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp,
                "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010"};
        na = {"EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010"};
        break;
    case 21:
        base = {"EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
                "  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;"_cp,
                "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010"};
        na = {"EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013"};
        break;
    case 22:
        base = {"EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -",
                "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;"_cp,
                "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013"};
        na = {"EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019"};
        break;
    case 23:
        base = {"EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;", "  Deutsche Fassung, Ausgabe Dezember 2010"};
        na = {"EN 1991/NA, Nationale Anhänge zur EN 1991, Ausgabe Dezember 2010"_cp};
        break;
    case 26:
        base = {"EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;"_cp,
                "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010"};
        na = {"EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010"};
        break;
    case 24:
        base = {"EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;"_cp,
                "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019"};
        na = {"EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010"};
        break;
    case 27:
        base = {"EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;",
                "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010"};
        na = {"EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010"};
        break;
    case 28:
        base = {"EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -",
                "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;",
                "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010"};
        na = {"EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010"};
        break;
    // The amendments are a second annex line, so they go when the annex line goes.
    case 29:
        base = {"EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -",
                "  Teil 1-1: Allgemeine Bemessungsregeln;",
                "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"_cp};
        na = {"EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013",
              "  mit den Änderungen A1:2014 + A2:2015 + A3:2015"_cp};
        break;
    case 30:
        base = {"DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen,"_cp,
                "  Ausgabe Dezember 2017"};
        break;
    case 31:
        base = {"EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Brandfall;",
                "  Deutsche Fassung EN 1993-1-2:2005 + AC:2009, Ausgabe Dezember 2010"};
        na = {"EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010"};
        break;
    case 32:
        base = {"EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Brandeinwirkungen;",
                "  Deutsche Fassung EN 1991-1-2:2002 + AC:2009, Ausgabe Dezember 2010"};
        na = {"EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015"};
        break;
    case 33:
        base = {"prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
                "  Teil 1-14: Bemessung mit Hilfe der Finite-Elemente-Methode;",
                "  Deutsche Fassung prEN 1993-1-14:2023, Ausgabe September 2023"};
        break;
    case 34:
        base = {"EN 1992-4, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
                "  Teil 4: Bemessung der Verankerung von Befestigungen in Beton;",
                "  Deutsche Fassung EN 1992-4:2018, Ausgabe April 2019"};
        na = {"EN 1992-4/NA, Nationaler Anhang zur EN 1992-4, Ausgabe April 2019"};
        break;
    // The highest code. A case added beyond it also needs the upper limit in
    // NormRef_Literature_List raised, which otherwise answers with an empty line before coming
    // here.
    case 35:
        base = {"EN 1993-1-13, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
                "  Teil 1-13: Stahlseile und Zugglieder;",
                "  Deutsche Fassung EN 1993-1-13:2024, Ausgabe April 2025"};
        na = {"EN 1993-1-13/NA, Nationaler Anhang zur EN 1993-1-13, Ausgabe April 2026"};
        break;
    default: break;   // codes 6 and 7: no references
    }
}

} // namespace

const char *NormRef_Code_Name(int code, int issue, int short_form) {
    // Cleared first, so that an unknown code returns an empty text and not the name of the
    // previous call. The result is never null.
    g_name[0] = '\0';
    const Code_Name *entry = nullptr;
    for (const Code_Name &c : kNames)
        if (c.code == code) entry = &c;
    if (!entry) return g_name;
    // The long form of this edition also names a corrigendum, which the general scheme below
    // cannot express. Without an issue, or with the later edition, code 1 takes the general path.
    if (code == 1 && issue && NormRef_Get_Concrete_Edition() == 1) {
        std::snprintf(g_name, sizeof g_name, "%s",
                      short_form ? "DIN 1045-1 (7.01)" : "DIN 1045-1 (7.01) mit Ber.2 (6.05)");
        return g_name;
    }
    std::string name = short_form ? entry->short_form : entry->long_form;
    // Code 12 with the 12.10 issue becomes "EN 1993-1-1 (EC 3, Hochbau, 12.10)" in the long form
    // and "EC 3-1-1 (12.10)" in the short one. With issue at 0 the name stays as it stands in the
    // table.
    if (issue) {
        const char *date = entry->issue ? entry->issue : switch_issue(code);
        // inside the parenthesis of a long form, otherwise in its own behind the name
        if (!name.empty() && name.back() == ')')
            name.insert(name.size() - 1, std::string(", ") + date);
        else
            name += std::string(" (") + date + ")";
    }
    // Goes back into the static buffer because the string ends with this function; a name of more
    // than 159 bytes would be cut.
    std::snprintf(g_name, sizeof g_name, "%s", name.c_str());
    return g_name;
}

int NormRef_Literature_List(int code, const char *lines[NORMREF_LINES]) {
    // Runs before the check for null, so the texts of an earlier call are emptied even if this
    // call returns 0.
    std::memset(g_lines, 0, sizeof g_lines);
    if (!lines) return 0;
    // Entries past the returned count stay null, so a caller can go by the count or stop at the
    // first null.
    for (int i = 0; i < NORMREF_LINES; ++i) lines[i] = nullptr;
    std::vector<const char *> base, na;
    // A code out of range gives one empty line and the count 1. This differs from the codes 6 and
    // 7, which are in range but have no references and give 0.
    if (code < 0 || code > 35) {
        base = {""};
    } else {
        // Collects both lists first; the annex part is then kept only if the active name is
        // exactly "Deutschland", the name Nad_Shipped_Germany sets, and the recommended values are
        // not in force.
        reference_lines(code, base, na);
        // the German annex's documents only where its values are in force
        if (std::strcmp(Nad_Active_Name(), "Deutschland") != 0 || Nad_In_Force() == NAD_IN_FORCE_RECOMMENDED)
            na.clear();
    }
    // The annex lines go behind the base lines, so they are the first to be lost if the limit is
    // reached.
    base.insert(base.end(), na.begin(), na.end());
    int n = 0;
    for (const char *text : base) {
        // Lines beyond the limit are dropped without notice; the count returned covers only those
        // that were stored.
        if (n == NORMREF_LINES) break;
        // Copied because the caller's pointers must outlive the two local vectors; a line longer
        // than the buffer is cut and still terminated.
        std::snprintf(g_lines[n], NORMREF_LINE_LEN, "%s", text);
        lines[n] = g_lines[n];
        ++n;
    }
    return n;
}
