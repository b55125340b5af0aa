// The plot-record stream of graphic blocks in the output list: the block head, the one
// program-wide plot state every drawing primitive works through, and the conversion from model
// coordinates to centimetres on paper.
#pragma once

#include <cstdio>

struct Plot_State_Record {
    FILE *stream;            // graphic stream of the current block; null drops the list records
    FILE *saved_stream;      // one slot for Plot_Push_Stream / Plot_Pop_Stream
    double x_scale;          // cm on paper per model unit along x
    double y_scale;
    double smaller_scale;    // min(x scale, y scale)
    double larger_scale;     // max(x scale, y scale)
    double label_unit;       // 0.3 cm in model units (0.3 / larger scale)
    double rotation;         // radians; every primitive rotates its points by it
    double text_angle;       // radians; direction of the following texts
    double saved_rotation;   // one slot each, written by group openers
    double saved_text_angle;
    double ext_x_min, ext_y_min;  // model coordinates written since the last reset
    double ext_x_max, ext_y_max;
    double flip_sum;         // y1 + y2 of the (rotated) extent
    int flip_mode;           // 2 when y runs downwards, else 0
    int y_descending;        // 1 when y2 <= y1
    int x_sense;             // 1 when x2 > x1, else 3
    double orientation;      // +1 both axes the same way, -1 one mirrored; multiplies text angles
    int fill_switch;         // 0 turns every fill record into " 20  0"
    int colour_mode;         // colour-group mode
    int layout_number;       // list layout of the print library (338)
    int stagger_state;       // staggered dimension labels
    int stagger_switch;
    int dimension_style;
    // plot file for the plan editing tool
    FILE *plot_file;
    double plot_scale;
    int colour_count;
    int pen, filling, line_type, font;
    int saved_pen, saved_filling, saved_line_type, saved_font;
    int point_id, entity_id;
    // colours of the attribute records
    int line_rgb[3];
    double line_brightness;
    int fill_rgb[3];
    double fill_brightness;
    int attr_block_value;
};

extern Plot_State_Record Plot_State;

// Six captions of 80 characters: three above the graphic, three below; a caption is present
// when its first character is not NUL.
struct Graphic_Caption_Set {
    char text[6][80];
};

void Plot_Begin_Graphic(FILE *list, double x1, double y1, double x2, double y2, double x_scale,
                        double y_scale, double angle, const Graphic_Caption_Set *captions);
void Plot_Begin_Graphic_Uniform(FILE *list, double x1, double y1, double x2, double y2, double scale,
                                double angle, const Graphic_Caption_Set *captions);
double Plot_Get_Text_Angle(void);
void Plot_Set_Text_Angle(double angle);
void Plot_Reset_Extent(void);
void Plot_Get_Extent(double *x_min, double *y_min, double *x_max, double *y_max);
void Plot_Cm_To_Model(double cm, double *x, double *y);
void Plot_Model_To_Cm(double x, double y, double *out_x, double *out_y);
void Plot_Push_Stream(FILE *stream);
void Plot_Pop_Stream(void);
int Plot_Choose_Scale_Index(double width, double height, double model_width, double model_height, int n,
                            const double *denominators);
void Plot_Set_Layout_Number(int n);
int Plot_Get_Layout_Number(void);
void Plot_Set_Colour_Mode(int mode);
int Plot_Get_Colour_Mode(void);
void Plot_Set_Fill_Switch(int on);

// Writes a text field of a plot record: 0xAE, the text, 0xAF. The bytes 0xAE and 0xAF are
// left out of the text and line ends become blanks, so the record stays one line.
void Plot_Write_Text_Field(FILE *stream, const char *text);
