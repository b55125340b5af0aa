// Taking a linked catalogue profile into a member section record.
#pragma once

#include "profil_link.h"
#include "profile_record.h"

// Copies the linked profile's values (cm-based catalogue values) into the section record in
// mm-based units, looking the name up first when the link holds no values; an unknown name gives
// the name "???", the rolled flag 0 and zero values. A null link does nothing.
void Profil_Link_Copy_To_Section(Profil_Link *link, Profile_Record *section);
// Whether the link's catalogue profile belongs to the type (Profile_Type_From_Name on the link's
// name): a type 0 becomes the profile's own type. 0 for a link that holds no profile.
int Profile_Catalogue_Type_Matches(const Profil_Link *link, int *type);
