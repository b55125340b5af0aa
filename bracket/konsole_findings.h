// The data check's findings of a calculation, kept once in the record (Konsole_Record::findings):
// what it refuses, what it asks to look at and where the method's validity is not ensured, side by
// side; and the calculation's one message box, which names each finding and each check that could
// not be carried out with its side.
#pragma once

#include "rec_version.h"

#include <cstddef>
#include <string>
#include <vector>

struct Konsole_Record;

// Runs the data check of each present side once and keeps what it finds in r->findings: the
// lines it marks red (the rule with its values) as refusals of the side's input or, where it
// computes the side, as values to look at; the reasons it finds the method's validity not ensured
// for; the detailing rules of EN 1993-1-8 the input breaks (the side's own, and the brackets' axes
// of a two-sided one, which both sides break). The pending notes of a list being written are left
// as they were.
void Konsole_Check_Input(Konsole_Record *r);
// While it lives, each detailing rule of EN 1993-1-8 that a check finds broken is a finding of
// side k of r (k < 0: of every present side), kept once with its values; the hearer it replaces
// hears the rule too.
class Konsole_Rule_Findings {
  public:
    Konsole_Rule_Findings(Konsole_Record *r, int k);
    ~Konsole_Rule_Findings();
    Konsole_Rule_Findings(const Konsole_Rule_Findings &) = delete;
    Konsole_Rule_Findings &operator=(const Konsole_Rule_Findings &) = delete;

  private:
    static void hear(void *self, const char *rule);
    Konsole_Record *r_;
    int k_;
    void *previous_arg_ = nullptr;
    Rec_EC3_Rule_Hearer previous_;
};

// The texts of side k's findings of a kind (KONSOLE_FINDING_*), in the order found.
std::vector<std::string> Konsole_Side_Findings(const Konsole_Record *r, int k, int kind);
// The detailing rules of EN 1993-1-8 side k breaks (its reservation KONSOLE_RESERVATION_EC3_RULES),
// each with its values; where none found room among the findings, the rule's place in the list
// ("s. \"EC 3-Bedingung\"").
std::vector<std::string> Konsole_Rule_Reservations(const Konsole_Record *r, int k);
// The side's name for a two-sided bracket (" rechts", " links"), empty for a single one.
const char *Konsole_Side_Suffix(const Konsole_Record *r, int k);
// A box a lower check brought during a calculation, with the side whose check brought it (-1: none).
struct Konsole_Gathered_Box {
    int side = -1;
    std::vector<std::string> lines;
};

// The lines of the calculation's message box, for each computed side: each finding of the data
// check once, with its side, as a value to look at or a doubt of the method's validity; what the
// boxes the side's checks brought say beyond that (a box of a finding said above, or of components
// that could not be computed, which the check's line below names, is left out); then each check
// that could not be carried out or that a rule refuses, with why. A side whose input the data check
// refuses leads with its findings where the box says anything else; alone it brings no box (the
// results page and the list name it). Empty when the calculation found nothing to say.
std::vector<std::string> Konsole_Calculation_Box_Lines(const Konsole_Record *r,
                                                       const std::vector<Konsole_Gathered_Box> &gathered = {});

// The one box of a calculation: while it lives (and `on`), the boxes the lower checks bring are
// gathered instead of shown; show() shows Konsole_Calculation_Box_Lines with them, when it has a
// line, or where the profile catalogue could not be read (Profil_Catalogue_Fault) that fault
// alone. One at a time.
class Konsole_Calculation_Box {
  public:
    explicit Konsole_Calculation_Box(bool on);
    ~Konsole_Calculation_Box();
    Konsole_Calculation_Box(const Konsole_Calculation_Box &) = delete;
    Konsole_Calculation_Box &operator=(const Konsole_Calculation_Box &) = delete;
    void show(const Konsole_Record *r);

  private:
    bool owner_ = false;  // this one gathers (a calculation within another leaves it to the outer)
};

// The boxes gathered while it lives, and not given a side by one inside it, are side k's.
class Konsole_Box_Side {
  public:
    explicit Konsole_Box_Side(int k);
    ~Konsole_Box_Side();
    Konsole_Box_Side(const Konsole_Box_Side &) = delete;
    Konsole_Box_Side &operator=(const Konsole_Box_Side &) = delete;

  private:
    int side_;
    std::size_t first_;
};
