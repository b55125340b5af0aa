// The profile geometries of the exchange layer in the section engine: a geometry's nodes and lines
// handed to the engine and computed, and its outline points read back from the engine.
#pragma once

#include "profil_geometry.h"

// Clears the engine (keeping its option word and supplied values), adds the nodes that have lines
// and every line of the geometry (ids are the indexes) and computes; the computation's result
// (0 when the values are there), or -1 without a geometry.
int Profil_Geometry_Compute(const Profil_Geometry *g);
// The outline points of every line and the extent, through Profil_Geometry_Compute; this is what
// Profil_Geometry_Outline runs once this layer is linked.
void Profil_Geometry_Engine_Outline(Profil_Geometry *g);

// The registrations of the section engine with the profile services of the exchange layer, which
// sit below it; the program's wiring calls them. Without them no geometry gets an outline or
// outline regions and the link set-up sets no engine switch.
// Profil_Geometry_Outline_Hook: Profil_Geometry_Engine_Outline.
void Profil_Register_Geometry_Outline(void);
// Profil_Outline_Pieces_Hook: each line's outline pieces around the centroid the engine computes.
void Profil_Register_Outline_Pieces(void);
// Profil_Engine_Switch_Hook: the engine's general-model switch and its second switch.
void Profil_Register_Engine_Switch(void);
