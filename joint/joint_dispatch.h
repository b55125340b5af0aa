// The per-component dispatcher of the basic components: heading, transformation parameter, the
// component module's preconditions, working record, geometry check, sketch, computation and the
// copy of its resistances into the side result, with the component's status bit.
#pragma once

#include <cstddef>
#include <cstdio>

struct Anschluss_Record;
struct Anschluss_Case_Result;
struct Anschluss_Side_Result;
struct Profile_Record;

enum {
    JOINT_WORK_RECORD_BYTES = 1 << 16  // room for the largest working record
};

// What a component's precondition answers: go on, or stop with the component's result.
enum Joint_Precondition : int {
    JOINT_GO_ON = -1,        // the component goes on
    JOINT_STOP_NOT_DUE = 0,  // not computed, and not a failure (the list says why)
    JOINT_STOP_FAILED = 1,   // the data do not allow the component: it failed
};

// What the frame prepares for the component code of one call.
struct Joint_Component_Call {
    int n;                            // component number
    Anschluss_Record *record;
    int side;                         // 0 right, 1 left
    Anschluss_Case_Result *c;         // the load case's element
    Anschluss_Side_Result *s;         // its side result
    FILE *list;                       // component list stream, or null
    int level;                        // detail level
    int sketch;                       // sketch switch
    const Profile_Record *column;     // the column section; null in a splice
    int frame_corner;                 // connection kind 2, sub-kind 1
    int frame_corner_splice;          // a welded side of such a corner whose beam has a bolted splice
    int extra_info;                   // "zusätzliche Informationen" of the print settings
    double bottom_margin;             // of the sketch, cm
};

// The routines of one basic component. The working record lives in the frame's buffer during one
// call (work_size bytes at most JOINT_WORK_RECORD_BYTES). Optional entries may be null.
struct Joint_Component_Module {
    size_t work_size;
    // JOINT_GO_ON, or the component's result without a working record (it writes its message).
    int (*preconditions)(Joint_Component_Call *call);
    void (*reset)(void *work);
    void (*fill)(void *work, Joint_Component_Call *call);
    // 0 valid; message_flag is always 0: a calculation never opens a message box here.
    int (*check)(void *work, Joint_Component_Call *call, int extra_info, int message_flag);
    // Extent, frame and drawing of the component's sketch; check is the check's result.
    void (*sketch)(void *work, Joint_Component_Call *call, int check);
    // 0 success; writes the derivation into call->list.
    int (*compute)(void *work, Joint_Component_Call *call);
    // Copies the resistances into the side result.
    void (*store)(void *work, Joint_Component_Call *call);
};

// Installs the routines of component n (1 to 12, 15, 19, 20); null removes them. Returns the ones
// installed before. A component without routines is not computed (result 1).
const Joint_Component_Module *Joint_Register_Component_Module(int n, const Joint_Component_Module *module);
// The module registered for component n (null: none, or a component without a working record).
const Joint_Component_Module *Joint_Registered_Component_Module(int n);

// Computes component n for the side in the load case: 0 computed or not applicable, else the
// failing check's or computation's result. Without a list nothing is written.
[[nodiscard]] int Joint_Compute_Component(int n, Anschluss_Record *record, int side, Anschluss_Case_Result *c,
                                          FILE *list, int level, int sketch);

// The notes a component writes inside its derivation ("Grundkomponente %d muss ... berechnet
// werden", "Die Berechnung der Grundkomponente ist nicht erforderlich"); the program's wiring
// installs the verification's writers. Both return the component's result, 0.
struct Joint_Note_Writers {
    int (*needed)(FILE *list, int n);
    int (*not_needed)(FILE *list);
};
void Joint_Set_Note_Writers(const Joint_Note_Writers *writers);
const Joint_Note_Writers *Joint_Get_Note_Writers(void);
int Joint_Note_Component_Needed(FILE *list, int n);
int Joint_Note_Component_Not_Needed(FILE *list);
// Counts every "not needed" decision of a component, with or without a list, so that the side
// driver can tell a component that was not needed from one that was not computed.
extern int Joint_Not_Needed_Count;
