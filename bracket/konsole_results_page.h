// What the results page found for the record it shows (Konsole_Record::results_page): the failing
// checks of the lists of its failing load cases, each with the list it stands in, and the lines
// those lists mark red in checks the record passes. A new calculation, and a record freed or set up
// anew, release it (Konsole_Release_Results_Page).
#pragma once

#include "konsole_failures.h"

#include <string>
#include <vector>

struct Konsole_Record;

// A failing check as the list of its load case says it, with that list's file.
struct Konsole_Listed_Failure {
    Konsole_Failure f;
    std::string list;
};

struct Konsole_Results_Page {
    std::vector<Konsole_Listed_Failure> failures;
    // the ULS load cases whose lists it looked in (a failing case beyond them the page names from
    // its result row)
    std::vector<int> cases;
    // the lines the lists mark red in a check that the record passes: what the check asks to look
    // at, no failure of it
    std::vector<Konsole_Listed_Failure> reserved;
};

// Holds what the results page found over an output list written of the same data: the list's
// calculation computes the results the page was found for anew, and what it found still holds.
class Konsole_Results_Page_Kept {
  public:
    explicit Konsole_Results_Page_Kept(Konsole_Record *r);
    ~Konsole_Results_Page_Kept();
    Konsole_Results_Page_Kept(const Konsole_Results_Page_Kept &) = delete;
    Konsole_Results_Page_Kept &operator=(const Konsole_Results_Page_Kept &) = delete;

  private:
    Konsole_Record *r_;
    Konsole_Results_Page *kept_;
};
