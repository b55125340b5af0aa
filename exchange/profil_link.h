// Profile links (a profile name of a section record tied to its catalogue values), the presence
// of the profile managers and of the cross-section modeller, and the profile manager itself: its
// start without a shell, its wait box and its answer file TEMP/PROFIL.
#pragma once

#include "profil.h"

// One link per profile name of a section record. The link keeps its own copy of the catalogue
// values of its last lookup, so links looked up one after the other each keep their profile.
struct Profil_Link {
    char name[40];          // blank padded to 39 characters
    int found;              // 1: record holds the values of name
    Profil_Record record;   // copy of the catalogue's record
    Profil_Cache_Node *node;  // the profile of the newer catalogue, or null
};

// One-time set-up on the first call (manager allowed, presence test, the engine's model
// switches, the cross-section program's modelling); clears the link when given. 1 when the newer
// profile manager is present.
int Profil_Link_Init(Profil_Link *link);
// Looks the trimmed name up and fills the link; the name is kept blank padded.
void Profil_Link_Find(Profil_Link *link, const char *name);

// 1 when the newer manager is allowed and EXEC/Gelvick.exe exists (tested once per run).
int Profil_Manager2_Present(void);
// Registers the newer manager's presence as the catalogue lookup's test for the newer catalogue
// (Profil_Newer_Catalogue_Hook): the newer catalogue is in force exactly when the newer manager is.
void Profil_Register_Manager_Catalogue(void);
// 1 when EXEC/QV-Sect/Kantoro.exe exists (tested once per run; directory and file names are
// matched without regard to case).
int Profil_Modeller_Present(void);
// Allows the newer profile manager and switches the section engine to its general model.
void Profil_Enable_Manager2(void);

// DEFAULT and FILTER texts for the next manager call ("~" for every blank of the default); null
// clears them. A text holding a line end is refused (the text is cleared): 0 then, else 1.
int Profil_Set_Default(const char *name);
int Profil_Set_Filter(const char *text);
// Mode 0: starts the older manager for browsing and returns null. Other modes: starts the manager
// for a choice, waits for its window to close and returns the chosen name (valid until the next
// call), or null (no EXEC or TEMP, manager busy or not installed, cancelled: no fresh answer).
const char *Profil_Run_Manager(int mode);

// Set by the section engine (Profil_Register_Engine_Switch): sets its general-model switch (which
// 1) or its second switch (which 2) to 1.
extern void (*Profil_Engine_Switch_Hook)(int which);

// Forgets the set-up, the presence caches, DEFAULT and FILTER, and the allowed flag (tests).
void Profil_Link_Reset_State(void);
