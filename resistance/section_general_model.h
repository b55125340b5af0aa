// The general (solid) model of the section engine's current section: one polygon area per line
// with a bilinear law and an initial strain plane that carries the warping, kept in two slots
// (the default law, and a law the caller gives by five material values).
#pragma once

#include "dwqb.h"
#include "section_model.h"

struct DWQB_Model_Slot {
    int failed;
    XMasque_Model *model;
    unsigned serial;  // DWQB_Section_Serial of the section the last build was made from
};

struct DWQB_Model_Build_Data {
    XMasque_Model *model;
    XMasque_Group *group;
    XMasque_Node *first_node, *last_node;
    const XMasque_Law *law;
    int group_counter, curve_counter, node_counter, edge_counter;
    double y_ref, z_ref;
    double a, b, s0, s1, s2;
};

// Slot 0 (default law) and slot 1 (the caller's law), the key of slot 1's law.
extern DWQB_Model_Slot DWQB_Model_Slots[2];
extern double DWQB_Model_Key[5];
// The law of slot 0, filled at the run's first slot-0 build (all zero until then).
extern XMasque_Law DWQB_Default_Law;

int DWQB_Build_General_Model(const XMasque_Law *law);
XMasque_Model *DWQB_Get_General_Model(const double *k);
XMasque_Model *DWQB_Cached_General_Model(void);
XMasque_Group *DWQB_Find_Model_Group(const XMasque_Model *model, int line_id);
int DWQB_Model_Add_Line(DWQB_Shear_Entry *entry, void *data);
int DWQB_Model_Root_Hook(DWQB_Part *root, void *data);
int DWQB_Warping_Hand_Over(DWQB_Part *root, void *data);
// Releases both slots' models and clears their failed flags (the engine's clear and reset).
void DWQB_Release_General_Models(void);
// true when the slot still holds the model (or the failed build) of an earlier section: the
// engine's clear did not release it, so the model release hook is not wired. The slot is then
// released and the fault written to stderr; the caller gives no value rather than that section's.
bool DWQB_Model_Slot_Stale(DWQB_Model_Slot &slot);
// Registers DWQB_Release_General_Models as the section engine's model release hook, so that its
// clear and reset release the two models.
void DWQB_Register_General_Models(void);
