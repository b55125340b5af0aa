// Aluminium grade library: the built-in table of 97 wrought alloys with the characteristic values
// of EN 1999-1-1 (sheet, strip and plate; extrusions and drawn tubes; forgings), the default record
// and the user grade list with its remembered last hit. Every lookup answers a record.
#include "aluminium_grades.h"

#include <cctype>

#include "mem_track.h"
#include "plat_cp850.h"

static const char _unknown[] = "?????";
// The two class strings are static, and user records point at them too, so releasing a record must
// leave its buckling_class alone.
static const char _class_a[] = "A";
static const char _class_b[] = "B";

// The initialiser is positional, so its order must match the fields of Aluminium_Grade_Record. The
// four constants in the middle are the same for each row and are therefore not macro parameters.
#define AL_ROW(i, des, alloy, temper, tf, tt, fo, fu, A, foh, fuh, ro, ru, cls, np) \
    {i, des, alloy, temper, tf, tt, 70000.0, 27000.0, 0.3, 2.3e-5, fo, fu, A, foh, fuh, ro, ru, cls, np}

// A row's position must equal its id, because Grade_Al_Get_Record uses the id as the index:
// inserting or reordering rows would give stored ids another alloy. Paired thickness ranges start
// 0.001 above the limit of the thinner row, as in rows 57 (0 to 5) and 58 (5.001 to 25), so that
// they do not overlap. Designations are not unique: rows 75 and 78 share one and differ in the
// temper text, so only the id identifies a row.
static const Aluminium_Grade_Record _table[GRADE_AL_BUILTIN_COUNT] = {
    AL_ROW(0, "3004 H14", "3004", "H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, _class_b, 23),
    AL_ROW(1, "3004 H24/H34", "3004", "H24/H34", 0, 6, 170, 220, 3, 75, 155, 0.44, 0.7, _class_b, 18),
    AL_ROW(2, "3004 H16", "3004", "H16", 0, 4, 200, 240, 1, 75, 155, 0.38, 0.65, _class_b, 25),
    AL_ROW(3, "3004 H26/H36", "3004", "H26/H36", 0, 3, 190, 240, 3, 75, 155, 0.39, 0.65, _class_b, 20),
    AL_ROW(4, "3005 H14", "3005", "H14", 0, 6, 150, 170, 1, 56, 115, 0.37, 0.68, _class_b, 38),
    AL_ROW(5, "3005 H24", "3005", "H24", 0, 6, 130, 170, 4, 56, 115, 0.43, 0.68, _class_b, 18),
    AL_ROW(6, "3005 H16", "3005", "H16", 0, 4, 175, 195, 1, 56, 115, 0.32, 0.59, _class_b, 33),
    AL_ROW(7, "3005 H26", "3005", "H26", 0, 3, 160, 195, 3, 56, 115, 0.35, 0.59, _class_b, 22),
    AL_ROW(8, "3103 H14", "3103", "H14", 0, 25, 120, 140, 2, 44, 90, 0.37, 0.64, _class_b, 31),
    AL_ROW(9, "3103 H24", "3103", "H24", 0, 12.5, 110, 140, 4, 44, 90, 0.4, 0.64, _class_b, 20),
    AL_ROW(10, "3103 H16", "3103", "H16", 0, 4, 145, 160, 1, 44, 90, 0.3, 0.56, _class_b, 48),
    AL_ROW(11, "3103 H26", "3103", "H26", 0, 4, 135, 160, 2, 44, 90, 0.33, 0.56, _class_b, 28),
    AL_ROW(12, "5005 O/H111", "5005", "O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1, _class_b, 5),
    AL_ROW(13, "5005 H12", "5005/5005A", "H12", 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.8, _class_b, 18),
    AL_ROW(14, "5005 H22/H32", "5005/5005A", "H22/H32", 0, 12.5, 80, 125, 4, 44, 100, 0.55, 0.8, _class_b, 11),
    AL_ROW(15, "5005 H14", "5005/5005A", "H14", 0, 12.5, 120, 145, 2, 44, 100, 0.37, 0.69, _class_b, 25),
    AL_ROW(16, "5005 H24/H34", "5005/5005A", "H24/H34", 0, 12.5, 110, 145, 3, 44, 100, 0.4, 0.69, _class_b, 17),
    AL_ROW(17, "5052 H12", "5052", "H12", 0, 40, 160, 210, 4, 80, 170, 0.5, 0.81, _class_b, 17),
    AL_ROW(18, "5052 H22/H32", "5052", "H22/H32", 0, 40, 130, 210, 5, 80, 170, 0.62, 0.81, _class_b, 10),
    AL_ROW(19, "5052 H14", "5052", "H14", 0, 25, 180, 230, 3, 80, 170, 0.44, 0.74, _class_b, 19),
    AL_ROW(20, "5052 H24/H34", "5052", "H24/H34", 0, 25, 150, 230, 4, 80, 170, 0.53, 0.74, _class_b, 11),
    AL_ROW(21, "5049 O/H111", "5049", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, _class_b, 6),
    AL_ROW(22, "5049 H14", "5049", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, _class_b, 20),
    AL_ROW(23, "5049 H24/H34", "5049", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, _class_b, 12),
    AL_ROW(24, "5454 O/H111", "5454", "O/H111", 0, 80, 85, 215, 12, 85, 215, 1, 1, _class_b, 5),
    AL_ROW(25, "5454 H14", "5454", "H14", 0, 25, 220, 270, 2, 105, 215, 0.48, 0.8, _class_b, 22),
    AL_ROW(26, "5454 H24/H34", "5454", "H24/H34", 0, 25, 200, 270, 4, 105, 215, 0.53, 0.8, _class_b, 15),
    AL_ROW(27, "5754 O/H111", "5754", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, _class_b, 6),
    AL_ROW(28, "5754 H14", "5754", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, _class_b, 20),
    AL_ROW(29, "5754 H24/H34", "5754", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, _class_b, 12),
    AL_ROW(30, "5083 O/H111 ¾ 50"_cp, "5083", "O/H111, t ¾ 50 mm"_cp, 0, 50, 125, 275, 11, 125, 275, 1, 1, _class_b, 6),
    AL_ROW(31, "5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, 14, 115, 270, 1, 1, _class_b, 6),
    AL_ROW(32, "5083 H12", "5083", "H12", 0, 40, 250, 305, 3, 155, 275, 0.62, 0.9, _class_b, 22),
    AL_ROW(33, "5083 H22/H32", "5083", "H22/H32", 0, 40, 215, 305, 5, 155, 275, 0.72, 0.9, _class_b, 14),
    AL_ROW(34, "5083 H14", "5083", "H14", 0, 25, 280, 340, 2, 155, 275, 0.55, 0.81, _class_a, 22),
    AL_ROW(35, "5083 H24/H34", "5083", "H24/H34", 0, 25, 250, 340, 4, 155, 275, 0.62, 0.81, _class_a, 14),
    AL_ROW(36, "6061 T4/T451", "6061", "T4/T451", 0, 12.5, 110, 205, 12, 95, 150, 0.86, 0.73, _class_b, 8),
    AL_ROW(37, "6061 T6/T651", "6061", "T6/T651", 0, 12.5, 240, 290, 6, 115, 175, 0.48, 0.6, _class_a, 23),
    AL_ROW(38, "6061 T651", "6061", "T651", 12.501, 80, 240, 290, 6, 115, 175, 0.48, 0.6, _class_a, 23),
    AL_ROW(39, "6082 T4/T451", "6082", "T4/T451", 0, 12.5, 110, 205, 12, 100, 160, 0.91, 0.78, _class_b, 8),
    AL_ROW(40, "6082 T61/T6151", "6082", "T61/T6151", 0, 12.5, 205, 280, 10, 125, 185, 0.61, 0.66, _class_a, 15),
    AL_ROW(41, "6082 T6151", "6082", "T6151", 12.501, 100, 200, 275, 12, 125, 185, 0.63, 0.67, _class_a, 14),
    AL_ROW(42, "6082 T6/T651 ¾ 6"_cp, "6082", "T6/T651, t ¾ 6 mm"_cp, 0, 6, 260, 310, 6, 125, 185, 0.48, 0.6, _class_a, 25),
    AL_ROW(43, "6082 T6/T651 > 6", "6082", "T6/T651, t > 6 mm", 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, _class_a, 27),
    AL_ROW(44, "6082 T651", "6082", "T651", 12.501, 100, 240, 295, 7, 125, 185, 0.52, 0.63, _class_a, 21),
    AL_ROW(45, "7020 T6", "7020", "T6", 0, 12.5, 280, 350, 7, 205, 280, 0.73, 0.8, _class_a, 19),
    AL_ROW(46, "7020 T651", "7020", "T651", 12.501, 40, 280, 350, 9, 205, 280, 0.73, 0.8, _class_a, 19),
    AL_ROW(47, "8011A H14", "8011A", "H14", 0, 12.5, 110, 125, 2, 37, 85, 0.34, 0.68, _class_b, 37),
    AL_ROW(48, "8011A H24", "8011A", "H24", 0, 12.5, 100, 125, 3, 37, 85, 0.37, 0.68, _class_b, 20),
    AL_ROW(49, "8011A H16", "8011A", "H16", 0, 4, 130, 150, 1, 37, 85, 0.28, 0.57, _class_b, 33),
    AL_ROW(50, "8011A H26", "8011A", "H26", 0, 4, 120, 150, 2, 37, 85, 0.31, 0.57, _class_b, 33),
    AL_ROW(51, "5083 O/H111/F/H112", "5083", "O/H111/F/H112", 0, 200, 110, 270, 12, 110, 270, 1, 1, _class_b, 5),
    AL_ROW(52, "5083 H12/22/32", "5083", "H12/22/32", 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96, _class_b, 14),
    AL_ROW(53, "5083 H14/24/34", "5083", "H14/24/34", 0, 5, 235, 300, 4, 135, 270, 0.57, 0.9, _class_a, 20),
    AL_ROW(54, "5454 O/H111/F/H112", "5454", "O/H111/F/H112", 0, 25, 85, 200, 16, 85, 200, 1, 1, _class_b, 5),
    AL_ROW(55, "5754 O/H111/F/H112", "5754", "O/H111/F/H112", 0, 25, 80, 180, 14, 80, 180, 1, 1, _class_b, 6),
    AL_ROW(56, "5754 H14/24/H34", "5754", "H14/24/H34", 0, 10, 180, 240, 4, 100, 180, 0.56, 0.75, _class_b, 16),
    AL_ROW(57, "6060 T5 ¾ 5"_cp, "6060", "T5, t ¾ 5 mm"_cp, 0, 5, 120, 160, 8, 50, 80, 0.42, 0.5, _class_b, 17),
    AL_ROW(58, "6060 T5 > 5", "6060", "T5, t > 5 mm", 5.001, 25, 100, 140, 8, 50, 80, 0.5, 0.57, _class_b, 14),
    AL_ROW(59, "6060 T6 ¾ 15"_cp, "6060", "T6, t ¾ 15 mm"_cp, 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, _class_a, 24),
    AL_ROW(60, "6060 T6 ¾ 20"_cp, "6060", "T6, t ¾ 20 mm (DT)"_cp, 0, 20, 160, 215, 12, 60, 100, 0.38, 0.47, _class_a, 16),
    AL_ROW(61, "6060 T64", "6060", "T64, t ¾ 15 mm"_cp, 0, 15, 120, 180, 12, 60, 100, 0.5, 0.56, _class_a, 12),
    AL_ROW(62, "6060 T66 ¾ 3"_cp, "6060", "T66, t ¾ 3 mm"_cp, 0, 3, 160, 215, 8, 65, 110, 0.41, 0.51, _class_a, 16),
    AL_ROW(63, "6060 T66 > 3", "6060", "T66, t > 3 mm", 3.001, 25, 150, 195, 8, 65, 110, 0.43, 0.56, _class_a, 18),
    AL_ROW(64, "6061 T4 < 25", "6061", "T4, t < 25 mm", 0, 25, 110, 180, 15, 95, 150, 0.86, 0.83, _class_b, 8),
    AL_ROW(65, "6061 T4 ¾ 20"_cp, "6061", "T4, t ¾ 20 mm (DT)"_cp, 0, 20, 110, 205, 16, 95, 150, 0.86, 0.73, _class_b, 8),
    AL_ROW(66, "6061 T6 < 25", "6061", "T6, t < 25 mm", 0, 25, 240, 260, 8, 115, 175, 0.48, 0.67, _class_a, 55),
    AL_ROW(67, "6061 T6 ¾ 20"_cp, "6061", "T6, t ¾ 20 mm (DT)"_cp, 0, 20, 240, 290, 10, 115, 175, 0.48, 0.6, _class_a, 23),
    AL_ROW(68, "6063 T5 ¾ 3"_cp, "6063", "T5, t ¾ 3 mm"_cp, 0, 3, 130, 175, 8, 60, 100, 0.46, 0.57, _class_b, 16),
    AL_ROW(69, "6063 T5 > 3", "6063", "T5, t > 3 mm", 3.001, 25, 110, 160, 7, 60, 100, 0.55, 0.63, _class_b, 13),
    AL_ROW(70, "6063 T6 ¾ 25"_cp, "6063", "T6, t ¾ 25 mm"_cp, 0, 25, 160, 195, 8, 65, 110, 0.41, 0.56, _class_a, 24),
    AL_ROW(71, "6063 T6 ¾ 20"_cp, "6063", "T6, t ¾ 20 mm (DT)"_cp, 0, 20, 190, 220, 10, 65, 110, 0.34, 0.5, _class_a, 31),
    AL_ROW(72, "6063 T66 ¾ 10"_cp, "6063", "T66, t ¾ 10 mm"_cp, 0, 10, 200, 245, 8, 75, 130, 0.38, 0.53, _class_a, 22),
    AL_ROW(73, "6063 T66 > 10", "6063", "T66, t > 10 mm", 10.001, 25, 180, 225, 8, 75, 130, 0.42, 0.58, _class_a, 21),
    AL_ROW(74, "6063 T66 ¾ 20"_cp, "6063", "T66, t ¾ 20 mm (DT)"_cp, 0, 20, 195, 230, 10, 75, 130, 0.38, 0.57, _class_a, 33),
    AL_ROW(75, "6005A T6 ¾ 5"_cp, "6005A", "T6, t ¾ 5 mm"_cp, 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, _class_a, 25),
    AL_ROW(76, "6005A T6 ¾ 10"_cp, "6005A", "T6, 5 mm < t ¾ 10 mm"_cp, 5.001, 10, 215, 260, 8, 115, 165, 0.53, 0.63, _class_a, 24),
    AL_ROW(77, "6005A T6 > 10", "6005A", "T6, t > 10 mm", 10.001, 25, 200, 250, 8, 115, 165, 0.58, 0.66, _class_a, 20),
    AL_ROW(78, "6005A T6 ¾ 5"_cp, "6005A", "T6, t ¾ 5 mm (EP/H)"_cp, 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65, _class_a, 26),
    AL_ROW(79, "6005A T6 > 5", "6005A", "T6, t > 5 mm (EP/H)", 5.001, 10, 200, 250, 8, 115, 165, 0.58, 0.66, _class_a, 20),
    AL_ROW(80, "6106 T6", "6106", "T6, t ¾ 10 mm"_cp, 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, _class_a, 20),
    AL_ROW(81, "6082 T4", "6082", "T4, t ¾ 25 mm"_cp, 0, 25, 110, 205, 14, 100, 160, 0.91, 0.78, _class_b, 8),
    AL_ROW(82, "6082 T5", "6082", "T5, t ¾ 5 mm"_cp, 0, 5, 230, 270, 8, 125, 185, 0.54, 0.69, _class_a, 28),
    AL_ROW(83, "6082 T6 ¾ 5 (EP,ET)"_cp, "6082", "T6, t ¾ 5 mm (EP,ET)"_cp, 0, 5, 250, 290, 8, 125, 185, 0.5, 0.64, _class_a, 32),
    AL_ROW(84, "6082 T6 > 5", "6082", "T6, t > 5 mm", 5.001, 15, 260, 310, 10, 125, 185, 0.48, 0.6, _class_a, 25),
    AL_ROW(85, "6082 T6 ¾ 20"_cp, "6082", "T6, t ¾ 20 mm"_cp, 0, 20, 250, 295, 8, 125, 185, 0.5, 0.63, _class_a, 27),
    AL_ROW(86, "6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, 8, 125, 185, 0.48, 0.6, _class_a, 25),
    AL_ROW(87, "6082 T6 ¾ 5 (DT)"_cp, "6082", "T6, t ¾ 5 mm (DT)"_cp, 0, 5, 255, 310, 8, 125, 185, 0.49, 0.6, _class_a, 22),
    AL_ROW(88, "6082 T6 > 5 (DT)", "6082", "T6, t > 5 mm (DT)", 5.001, 20, 240, 310, 10, 125, 185, 0.52, 0.6, _class_a, 17),
    AL_ROW(89, "7020 T6 ¾ 15"_cp, "7020", "T6, t ¾ 15 mm"_cp, 0, 15, 290, 350, 10, 205, 280, 0.71, 0.8, _class_a, 23),
    AL_ROW(90, "7020 T6 ¾ 40"_cp, "7020", "T6, 15 mm < t ¾ 40 mm"_cp, 15.001, 40, 275, 350, 10, 205, 280, 0.75, 0.8, _class_a, 19),
    AL_ROW(91, "7020 T6 ¾ 20"_cp, "7020", "T6, t ¾ 20 mm (DT)"_cp, 0, 20, 280, 350, 10, 205, 280, 0.73, 0.8, _class_a, 19),
    AL_ROW(92, "5754 H112 (L)", "5754", "H112, längs"_cp, 0, 150, 80, 180, 15, 80, 180, 0, 0, _class_b, 0),
    AL_ROW(93, "5083 H112 (L)", "5083", "H112, längs"_cp, 0, 150, 120, 270, 12, 120, 270, 0, 0, _class_b, 0),
    AL_ROW(94, "5083 H112 (T)", "5083", "H112, transversal", 0, 150, 110, 260, 10, 110, 260, 0, 0, _class_b, 0),
    AL_ROW(95, "6082 T6 (L)", "6082", "T6, längs"_cp, 0, 100, 260, 310, 6, 125, 185, 0, 0, _class_a, 0),
    AL_ROW(96, "6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, 5, 125, 185, 0, 0, _class_a, 0),
};

// Answer for ids that match nothing. Its strengths are those of row 0, but the thickness range
// goes up to 10 and the class is A. A caller therefore gets usable numbers and can tell the miss
// only by the placeholder texts or the id 97.
static const Aluminium_Grade_Record _default =
    AL_ROW(97, _unknown, _unknown, _unknown, 0, 10, 180, 220, 1, 75, 155, 0.42, 0.7, _class_a, 23);

// Heap array of user grades. Each entry owns its designation, alloy and temper texts, apart from
// the shared placeholder.
static Aluminium_Grade_Record *_user = nullptr;
static int _user_count = 0;
// Entries the block has room for. It stays at its value when the list is cleared, because the
// block is kept.
static int _user_capacity = 0;
// Position of the last successful search, or -1. It is only a hint: user_find checks range and id
// before relying on it.
static int _user_last = -1;

// Bit 15 marks a user grade and the lower 15 bits carry its number, so 5 and 0x8005 both give
// 0x8005. Applying it twice changes nothing, which lets callers pass either form. Bits above 15
// are dropped, so ids differing only there mean the same grade.
static int user_key(int id) { return (id & 0x7fff) | 0x8000; }

// Gives the position of the user grade or -1. The remembered hit is tried first, which saves the
// scan when several properties of one grade are read in a row.
static int user_find(int id)
{
    int key = user_key(id);
    // The range test must come before the id comparison, since the hint may be -1.
    if (_user_last >= 0 && _user_last < _user_count && _user[_user_last].id == key) return _user_last;
    for (int i = 0; i < _user_count; ++i)
        if (_user[i].id == key) {
            _user_last = i;
            return i;
        }
    // A miss leaves the hint as it was, so the previous grade is still found without a scan.
    return -1;
}

// Takes the pointer by reference so that the field itself becomes null and a second release does
// nothing. The placeholder is static storage and must not reach Mem_Free.
static void release(const char *&text)
{
    if (text && text != _unknown) Mem_Free(__FILE__, __LINE__, "alloy text", const_cast<char *>(text));
    text = nullptr;
}

static void release_texts(Aluminium_Grade_Record *r)
{
    release(r->designation);
    release(r->alloy);
    release(r->temper);
}

// A null text or a failed copy turns into the placeholder, so the texts of a stored grade can be
// printed without a null test.
static const char *copy_text(const char *text)
{
    char *copy = text ? Mem_Strdup(__FILE__, __LINE__, "alloy text", text) : nullptr;
    return copy ? copy : _unknown;
}

const Aluminium_Grade_Record *Grade_Al_Default_Record(void) { return &_default; }

// Bit 15 of the id decides between user list and built-in table. The result is not null, but a
// pointer to a user grade holds only until the list is next changed: adding may move the block,
// and removing shifts entries.
const Aluminium_Grade_Record *Grade_Al_Get_Record(int id)
{
    if (id & 0x8000) {
        int i = user_find(id);
        return i >= 0 ? &_user[i] : &_default;
    }
    // Bit 15 is clear here, so the index lies between 0 and 0x7fff even for a negative id, and
    // only the upper bound needs a test.
    int index = id & 0xffff;
    return index < GRADE_AL_BUILTIN_COUNT ? &_table[index] : &_default;
}

// This and the following accessors go through the record lookup, so an unknown id yields the
// default record's value, here the placeholder text, and not an error.
const char *Grade_Al_Designation(int id) { return Grade_Al_Get_Record(id)->designation; }
const char *Grade_Al_Alloy(int id) { return Grade_Al_Get_Record(id)->alloy; }
const char *Grade_Al_Temper(int id) { return Grade_Al_Get_Record(id)->temper; }
// For an unknown id the two thickness limits are 0 and 10.
double Grade_Al_Thickness_From(int id) { return Grade_Al_Get_Record(id)->t_from; }
double Grade_Al_Thickness_To(int id) { return Grade_Al_Get_Record(id)->t_to; }
// An unknown id still gives plausible strengths, 180 here and 220 for the tensile strength, so
// callers that must notice a bad id have to check it separately.
double Grade_Al_Proof_Strength(int id) { return Grade_Al_Get_Record(id)->fo; }
double Grade_Al_Tensile_Strength(int id) { return Grade_Al_Get_Record(id)->fu; }

// Returns E and writes G only when the caller passes a pointer for it. User grades answer with the
// moduli they were added with.
double Grade_Al_Elastic_Moduli(int id, double *G)
{
    const Aluminium_Grade_Record *r = Grade_Al_Get_Record(id);
    if (G) *G = r->G;
    return r->E;
}

// Returns 1 only for a known grade of class B.
int Grade_Al_Is_Buckling_Class_B(int id)
{
    // Unknown ids are answered with 0 before the record is read, so the result does not depend on
    // the class of the default record.
    if (!(id & 0x8000) && (id & 0xffff) >= GRADE_AL_BUILTIN_COUNT) return 0;
    if ((id & 0x8000) && user_find(id) < 0) return 0;
    const char *c = Grade_Al_Get_Record(id)->buckling_class;
    // The cast is needed because toupper is undefined for negative char values.
    return c && std::toupper(static_cast<unsigned char>(c[0])) == 'B';
}

// Stores a copy of the record and returns its key, or 0 when the record is null or the list cannot
// grow. A key has bit 15 set, so 0 cannot be mistaken for one. Adding an id that is already in the
// list replaces that grade at its position, so keys stay unique.
int Grade_Al_Add_User(const Aluminium_Grade_Record *record)
{
    if (!record) return 0;
    int key = user_key(record->id);
    int i = user_find(key);
    if (i >= 0) {
        // The old texts must go before the record is overwritten, or their only pointers would be
        // lost.
        release_texts(&_user[i]);
    } else {
        if (_user_count >= _user_capacity) {
            // Room grows in steps of ten: the first grade allocates 10 entries, the eleventh
            // raises that to 20.
            int capacity = _user_count + 10;
            void *grown = Mem_Realloc(__FILE__, __LINE__, "alloy list", _user,
                                      capacity * static_cast<int>(sizeof(Aluminium_Grade_Record)));
            // The list pointer and capacity change only after success, so a failed growth leaves
            // the existing grades in place.
            if (!grown) return 0;
            _user = static_cast<Aluminium_Grade_Record *>(grown);
            _user_capacity = capacity;
        }
        i = _user_count++;
    }
    // The plain copy brings over the numbers but also the caller's text pointers. The next three
    // lines replace these with own copies, since the list later frees what it holds.
    _user[i] = *record;
    _user[i].designation = copy_text(record->designation);
    _user[i].alloy = copy_text(record->alloy);
    _user[i].temper = copy_text(record->temper);
    const char *c = record->buckling_class;
    // Only exactly "B" or "b" counts as class B; null, an empty text or anything longer becomes
    // class A.
    bool b = c && std::toupper(static_cast<unsigned char>(c[0])) == 'B' && c[1] == '\0';
    _user[i].buckling_class = b ? _class_b : _class_a;
    // The caller's id may lack bit 15, and user_find compares against the full key, so the
    // normalised form is stored.
    _user[i].id = key;
    return key;
}

// Returns 1 when a grade was removed, else 0. The id is always taken as a user id: 5 removes user
// grade 0x8005, whereas a lookup of 5 reads built-in row 5.
int Grade_Al_Remove_User(int id)
{
    if (_user_count <= 0) return 0;
    int i = user_find(id);
    if (i < 0) return 0;
    release_texts(&_user[i]);
    // Closes the gap and keeps the order: removing position 1 of 4 moves 2 to 1 and 3 to 2. Text
    // ownership moves with the struct copy, and the stale last slot falls outside the count, so
    // its texts are not released twice.
    for (int k = i + 1; k < _user_count; ++k) _user[k - 1] = _user[k];
    --_user_count;
    // Positions have shifted, so the remembered one may now name another grade.
    _user_last = -1;
    return 1;
}

// Frees the texts but keeps the block and its capacity, so grades added afterwards reuse it.
void Grade_Al_Clear_User(void)
{
    for (int i = 0; i < _user_count; ++i) release_texts(&_user[i]);
    _user_count = 0;
    _user_last = -1;
}

int Grade_Al_User_Count(void) { return _user_count; }

// For walking the list from 0 to Grade_Al_User_Count() - 1. A position is no lasting handle, as
// removing a grade moves the later ones down; the record's id is. Positions outside the list give
// the default record.
const Aluminium_Grade_Record *Grade_Al_User_Entry(int position)
{
    if (position < 0 || position >= _user_count) return &_default;
    return &_user[position];
}
