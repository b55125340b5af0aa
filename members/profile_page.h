// Input-page block of one member section: library profile from the profile manager or parametric
// steel profile, the class list, the dimension rows of the class, rolled radii or weld throats,
// the tube finish and optionally the material rows; its nodes point straight into the record.
#pragma once

#include "profile_record.h"

#include <string>
#include <vector>

enum { PROFILE_PAGE_SLOTS = 10, PROFILE_PAGE_CLASSES = 18 };

// Option bits of the block: the material rows, and the row bits handed on to them.
enum { PROFILE_PAGE_MATERIAL = 0x01, PROFILE_PAGE_MATERIAL_ROWS = 0x06 };

// Adds the block at (x, *y) of the view area, stores the y below it in *y and returns it.
// allowed: type codes ended by a negative value (at most 18; 0 stands for any class). detailed 0
// gives the compact rows in which equal values share one field; name_width (1 to 39) the visible
// length of the name field; layout 1 puts the profile manager beside the origin buttons; title is
// an optional first line of the type message. A slot index outside 0 to 9 draws nothing and
// leaves *y as it is.
int Profile_Edit_Page(Profile_Record *p, int area, int x, int *y, int row_step, int short_step, int width,
                      int editable, const int *allowed, int options, int detailed, int name_width, int layout,
                      const char *title);
// The slot the next block uses; every block moves it on by one.
void Profile_Set_Page_Mode(int index);
int Profile_Get_Page_Mode(void);
// The message naming the classes of the allowed list (count entries) that a profile may have.
void Profile_Show_Type_Message(int count, const int *allowed, int origin, const char *title);
// The families of the catalogue's names whose class the allowed list (count entries; 0 stands for
// any class) takes, in catalogue order, each with its names by size: what the block offers to pick
// from where no profile manager is installed. Empty without a readable catalogue.
struct Profile_Family_Lists {
    std::vector<std::string> families;            // the letters before the size: HE, IPE, 1/2IPE
    std::vector<std::vector<std::string>> names;  // of each family, by size (IPE80 first)
};
Profile_Family_Lists Profile_Catalogue_Families(const char *catalogue, const int *allowed, int count);
// Where a section's name stands in the lists: its family and its name there, or -1 for none. A
// name the catalogue holds (its blanks and case aside: "he 280 a" is HE280A) stands at its place;
// a name of a family the catalogue spells otherwise (HEA280, HE-B 300, IPBl 300 of its HE sections,
// ½ IPE200 of its 1/2IPE) or a size the catalogue lacks (HE1200B) stands in its family with no
// name; an empty name, a name of no family the lists hold (an angle among I sections, a welded
// section's own name) in none.
struct Profile_Family_Place {
    int family = -1, name = -1;
};
Profile_Family_Place Profile_Family_Of_Name(const Profile_Family_Lists &lists, const char *name);
// Forgets the one-time set-up, the slots and the message flag (tests).
void Profile_Page_Reset_State(void);
