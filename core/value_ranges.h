// The range of each value that an input field takes and the data check takes: one table, read by
// the fields (a value typed beyond its range is refused, the field keeping the one before) and by
// the checks (whose findings name the same bounds). docs/value-ranges.md lists them.
#pragma once

#include <limits>
#include <string>

#include "rec_version.h"

// The bounds belong to the range.
struct Value_Range {
    double lo, hi;
};

// True when v is a number within the range.
bool Value_In_Range(const Value_Range &range, double v);
// The range as a box names it: "0.1 bis 80", "-85 bis 85", "0 und mehr" (no upper bound); each
// bound with the decimals it has, up to three.
std::string Value_Range_Text(const Value_Range &range);

inline constexpr double VALUE_UNBOUNDED = std::numeric_limits<double>::infinity();

// lengths, distances and throats of the record; an offset or an overhang
inline constexpr Value_Range RANGE_LENGTH{0.0, REC_LIMIT_LENGTH};
inline constexpr Value_Range RANGE_SIGNED_LENGTH{-REC_LIMIT_LENGTH, REC_LIMIT_LENGTH};
inline constexpr Value_Range RANGE_NON_NEGATIVE{0.0, VALUE_UNBOUNDED};
inline constexpr Value_Range RANGE_MIN_ONE{1.0, VALUE_UNBOUNDED};
inline constexpr Value_Range RANGE_UNIT_INTERVAL{0.0, 1.0};
// A plate's thickness, width and length as the plate's dimension check takes them: from 0.1 mm,
// the thickness of a steel without own values to 80 mm (EN 1993-1-1, Table 3.1 ends there), with
// own values to the record's length.
inline constexpr Value_Range RANGE_PLATE_DIMENSION{0.1, REC_LIMIT_LENGTH};
inline constexpr Value_Range RANGE_STEEL_PLATE_THICKNESS{0.1, 80.0};
// the same where a thickness of 0 stands for another value (a web plate of 0: the web itself)
inline constexpr Value_Range RANGE_PLATE_THICKNESS_OR_NONE{0.0, REC_LIMIT_LENGTH};
inline constexpr Value_Range RANGE_STEEL_PLATE_THICKNESS_OR_NONE{0.0, 80.0};
// A material's own values as its check takes them: the yield strength (of the first thickness
// range) and the modulus from 1 N/mm², the correlation factor β_w from 0.01 to 1.5; a strength of
// another thickness range, or the tensile strength (held to the yield strength by a rule of its
// own), as the record holds it.
inline constexpr Value_Range RANGE_OWN_YIELD_STRENGTH{1.0, REC_LIMIT_STRESS};
inline constexpr Value_Range RANGE_OWN_MODULUS{1.0, REC_LIMIT_STRESS};
inline constexpr Value_Range RANGE_OWN_STRENGTH{0.0, REC_LIMIT_STRESS};
inline constexpr Value_Range RANGE_BETA_W{0.01, 1.5};
// A web stiffener's thickness: a thinner one is taken as 2.5 mm when a page is written back, and
// the checks leave a stiffener of a few tenths out.
inline constexpr Value_Range RANGE_STIFFENER_THICKNESS{2.5, 80.0};
inline constexpr Value_Range RANGE_STIFFENER_THICKNESS_OWN_STEEL{2.5, REC_LIMIT_LENGTH};
// The web thickness of an I-section the section check builds: more than nought (from 0.001 mm); a
// flange narrower than the web is taken as wide as the web, a flange thickness of 0 as the other
// flange's.
inline constexpr Value_Range RANGE_SECTION_PART{0.001, REC_LIMIT_LENGTH};
// The throat of a weld that joins a bracket to the column or its end plate: below 0.1 mm there is
// no weld, and the bracket would not be connected.
inline constexpr Value_Range RANGE_CONNECTION_THROAT{0.1, REC_LIMIT_LENGTH};
// A partial safety factor as a record holds it, and one the checks divide by (below 0.5 it is no
// factor of a real design).
inline constexpr Value_Range RANGE_PARTIAL_FACTOR{0.0, REC_LIMIT_GAMMA};
inline constexpr Value_Range RANGE_PARTIAL_FACTOR_IN_USE{0.5, REC_LIMIT_GAMMA};
// the fatigue factor γ_Mf given by the user
inline constexpr Value_Range RANGE_FATIGUE_FACTOR{0.5, REC_LIMIT_FACTOR};
// EN 1993-1-1 6.3.2.3: the factor f that modifies χ_LT, 1 − 0.5(1 − k_c)[1 − 2(λ_LT − 0.8)²] held
// to at most 1, lies from 0.5 to 1, and the correction factor k_c of Table 6.6 from 0.6 to 1
inline constexpr Value_Range RANGE_LT_MODIFICATION{0.5, 1.0};
inline constexpr Value_Range RANGE_LT_CORRECTION{0.6, 1.0};
// EN 1993-1-5 5.1(2): the factor η of the shear buckling resistance, 1.2 up to S460 and 1.0 beyond
inline constexpr Value_Range RANGE_SHEAR_BUCKLING_ETA{1.0, 1.2};
// the damage equivalence factors λ_σ, λ_τ: above nought (at the fields' three decimals)
inline constexpr Value_Range RANGE_DAMAGE_FACTOR{0.001, REC_LIMIT_FACTOR};
// the share of the compression carried by contact, in per cent
inline constexpr Value_Range RANGE_CONTACT_PERCENT{0.0, 75.0};
// the haunch's inclination in degrees
inline constexpr Value_Range RANGE_HAUNCH_ANGLE{-85.0, 85.0};
// the spacing of two bolt rows: 0 would put them on one line
inline constexpr Value_Range RANGE_ROW_SPACING{0.1, REC_LIMIT_LENGTH};
// the loads of a load table, in kN and kNm: those the record keeps (in N and Nmm)
inline constexpr Value_Range RANGE_LOAD_FORCE_KN{-REC_LIMIT_FORCE * 1e-3, REC_LIMIT_FORCE * 1e-3};
inline constexpr Value_Range RANGE_LOAD_MOMENT_KNM{-REC_LIMIT_MOMENT * 1e-6, REC_LIMIT_MOMENT * 1e-6};
