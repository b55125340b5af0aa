// The records that the cross-section and member check and its plastic methods share: the code
// word, the section head and the single-precision check values of a member section with their
// option words, plate model, buckling lengths and fire factors, and the bits of the mode word.
#pragma once

#include "plastic_methods.h"
#include "section_build.h"

#include <cstdint>

// word[0]: bits 0-15 the code kind (0 DIN 18800, 1 EN 1993-1-1, 2 EN 1999-1-1), 0x10000 no
// buckling about the first axis, 0x20000 no cross-section checks, 0x40000 no buckling at all,
// 0x80000 the 2025 edition of EN 1993-1-1. word[1]: bits 0-15 accidental combination, 0x10000
// fire case allowed.
struct XsCheck_Code_Word {
    int32_t word[2];
};

enum {
    XSCHECK_CODE_DIN = 0,
    XSCHECK_CODE_EN1993 = 1,
    XSCHECK_CODE_EN1999 = 2,
    XSCHECK_CODE_NO_FIRST_AXIS = 0x10000,
    XSCHECK_CODE_NO_SECTION = 0x20000,
    XSCHECK_CODE_NO_BUCKLING = 0x40000,
    XSCHECK_CODE_2025 = 0x80000,
    XSCHECK_CODE_FIRE_ALLOWED = 0x10000,  // in word[1]
};

// The section head of a checked member section. type_code: -1 values only (no line model),
// 0 catalogue profile by name, 1 to 13 parametric kinds, 99 imported; catalogue_count > 0 for a
// profile taken from the catalogue; interaction_case 1..5 for the I-section interaction, 0 none.
struct Section_Head {
    int32_t kind;
    int32_t grade;
    int32_t catalogue_count;
    int32_t type_code;
    int32_t interaction_case;
};

// The check values of a member section (single precision). Option words are integers stored as
// floats (value + 0.1); each has a DIN half (bits 0-15) and an EN half (bits 16-31): [0] method,
// [1] c/t, [2] elastic checks, [3] elements, buckling and fire.
struct Section_Check_Values {
    float interaction[6];  // the interaction block of the I-section interaction (SI units)
    float area, w_minus, w_plus;  // m2, m3 (sections without line model)
    Section_Values dims;          // d1 to d8 of a parametric section
    float options[4];
    Tsv_Plate_Model plate;  // the plate model of the plastic methods
    float beta_y, beta_z, length_y, length_z;  // buckling-length factors, member lengths (m)
    float fire_temperature, k_y_theta, k_e_theta;
};

enum {
    XSCHECK_OPTION_METHOD = 0,
    XSCHECK_OPTION_SLENDERNESS = 1,
    XSCHECK_OPTION_ELASTIC = 2,
    XSCHECK_OPTION_ELEMENTS = 3,
};

// Bits of the mode word: the checks that one call runs.
enum : uint32_t {
    XSCHECK_INTERACTION = 0x1,
    XSCHECK_NORMAL = 0x4,
    XSCHECK_SHEAR = 0x8,
    XSCHECK_COMPARISON = 0x10,
    XSCHECK_EL747 = 0x20,
    XSCHECK_EL749 = 0x40,
    XSCHECK_EL750 = 0x80,
    XSCHECK_ELASTIC_MASK = 0x3FC,
    XSCHECK_FIRE = 0x400,
    XSCHECK_SLENDERNESS = 0x1000,
    XSCHECK_BUCKLING_1 = 0x10000,
    XSCHECK_BUCKLING_2 = 0x20000,
    XSCHECK_BUCKLING_BLOCK = 0x40000,
    XSCHECK_BUCKLING_ANY = 0x70000,
    XSCHECK_TSV = 0x100000,
    XSCHECK_NO_EL755 = 0x200000,
    XSCHECK_PLO = 0x400000,
    XSCHECK_TSV_EX = 0x1000000,
};
