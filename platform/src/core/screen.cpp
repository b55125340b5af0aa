// The screen of the window library: one cairo image surface that every px call, font and colour
// call draws into, in headless and interactive mode alike. Lines, rectangles and masks are set
// pixel by pixel (exact and clip-aware); polygons, circles and text go through cairo.
#include "core.h"
#include "plat_script.h"
#include "vexowin_draw.h"
#include "plat_cp850.h"
#include "plat_glyphs.h"
#include "plat_os.h"
#include "plat_picture.h"
#include "vexogrft_labels.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <sys/stat.h>
#include <vector>

// The size of the current surface in pixels. make_screen overwrites both, so these starting values
// hold just until the first screen is made; code that depends on the real size has to call
// ensure_screen first.
int NPIXEL_X = 1280, NPIXEL_Y = 1024;
int BLACK_CI = Plat_Rgb(0, 0, 0), WHITE_CI = Plat_Rgb(255, 255, 255);
int BUTTON_CI = Plat_Rgb(212, 208, 200), MENUE_CI = Plat_Rgb(240, 240, 240);
int RFONT_HEIGHT = 13;

namespace {

constexpr double kPi = std::numbers::pi;

cairo_surface_t *g_surface = nullptr;
cairo_t *g_cr = nullptr;
int g_fg = Plat_Rgb(0, 0, 0), g_bg = Plat_Rgb(255, 255, 255);
// Left, top, right and bottom of the viewport, all four inclusive. The corners may lie outside the
// screen, because pxView does not cut them, so pixel access has to test the screen bounds as well.
int g_vp[4] = {0, 0, 1279, 1023};
unsigned g_pattern = 0xFFFFFFFFu;  // line pattern, bit 31 first
int g_line_style = 0;
// put compares this with 3 and copies for any other value. Shapes and text that go through cairo
// do not consult it.
int g_op = 0;                       // 0 copy, 3 exclusive or
int g_buffer_state = 0;
std::vector<plat::Drawn_Text> g_texts;

// The draw-op log (plat::draw_log_start); g_op_depth keeps px calls inside px calls out of it.
bool g_draw_log_on = [] {
    const char *v = std::getenv("PLAT_LOG_DRAW");
    return v && std::strcmp(v, "1") == 0;
}();
int g_op_depth = 0;
std::vector<plat::Draw_Op> g_draw_log;
// Once the log holds this many entries, logs() turns false and further calls draw without being
// logged.
constexpr std::size_t kDrawLogMax = 500000;

// Each logging px call opens one of these on its stack. The depth before the increment tells
// whether the call came from outside: pxTri sees 0 and is outer, while the pxFill it calls sees 1
// and stays out of the log. The destructor restores the depth on every return path, and copying is
// forbidden because a copy would decrement twice.
struct Op_Scope {
    bool outer;
    Op_Scope() : outer(g_op_depth++ == 0) {}
    ~Op_Scope() { --g_op_depth; }
    Op_Scope(const Op_Scope &) = delete;
    Op_Scope &operator=(const Op_Scope &) = delete;
    bool logs() const { return outer && g_draw_log_on && g_draw_log.size() < kDrawLogMax; }
};

// A screen area with inclusive corners and its pixels row by row. Places off the screen are stored
// too, as 0, so that the index of a pixel depends on the rectangle alone.
struct Saved_Rect {
    int x0, y0, x1, y1;
    std::vector<uint32_t> pixels;
};
std::vector<Saved_Rect> g_saved;

// ---- the labels of a sketch (Plat_Begin_Sketch_Labels) ----
// The label rule measures in paper centimetres: a screen pixel counts as one of 96 to the inch,
// so that its reaches and gaps (a few hundredths of a centimetre, the text's own height) are
// about a pixel and the font's size on the screen.
constexpr double kCmPerPixel = 2.54 / 96;

struct Held_Text {
    double x, y;       // where the text starts on its baseline, pixels
    std::string text;  // code page 850
    double angle;      // radians, as cairo turns it
    int font, colour;
};

// What is collected between the outermost begin and end call. depth counts nested begins; area is
// in pixels with ordered corners, while art is already in centimetres; texts wait here with the
// font and colour they were asked for.
struct Sketch_Labels {
    int depth = 0;
    int area[4] = {0, 0, 0, 0};
    int ground = 0;
    std::vector<OliOp> art;  // the line art drawn so far, in centimetres
    std::vector<Held_Text> texts;
};
Sketch_Labels g_labels;

bool holding_labels() { return g_labels.depth > 0; }

// ---- colours ----
const unsigned char kPalette16[16][3] = {{0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
                                         {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
                                         {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
                                         {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255}};

// Turns a colour code into its three channels. Negative codes are system colours, codes with
// PLAT_DIRECT_COLOUR carry red in the lowest byte, then green and blue, and 0 to 15 index the
// palette. The negative test has to come first, since a negative int has its high bits set and
// could pass for a direct colour.
void decode(int c, int &r, int &g, int &b) {
    if (c < 0) {
        switch (c) {
        case -1: r = 212, g = 208, b = 200; return;  // dialog face
        case -2: r = 255, g = 255, b = 255; return;  // highlight
        case -3: r = 64, g = 64, b = 64; return;     // dark shadow
        case -6: r = 128, g = 128, b = 128; return;  // grey text
        case -9: r = 0, g = 0, b = 0; return;        // window text
        case -15: r = 236, g = 233, b = 216; return; // light face
        case -21: r = 255, g = 255, b = 255; return; // window
        default: r = 212, g = 208, b = 200; return;
        }
    }
    if (c & PLAT_DIRECT_COLOUR) {
        r = c & 255, g = (c >> 8) & 255, b = (c >> 16) & 255;
        return;
    }
    if (c < 16) {
        r = kPalette16[c][0], g = kPalette16[c][1], b = kPalette16[c][2];
        return;
    }
    // Codes 16 to 255 form a grey ramp: 16 gives 0, 135 gives 119 * 255 / 239 = 126 and 255 gives
    // 255. Larger codes without the direct flag become white.
    int v = c > 255 ? 255 : (c - 16) * 255 / 239;
    r = g = b = v;
}

uint32_t argb(int c) {
    int r, g, b;
    decode(c, r, g, b);
    return 0xFF000000u | (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b;
}

// ---- direct pixel access ----
uint32_t *g_px = nullptr;
int g_stride = 0;

// Opens direct access to the surface memory. The flush makes cairo finish its pending drawing
// before the pixels are touched, and pointer and stride are fetched anew each time because
// make_screen may have replaced the surface. The stride is divided by 4 to count pixels instead of
// bytes.
void begin_pixels() {
    plat::core::ensure_screen();
    cairo_surface_flush(g_surface);
    g_px = reinterpret_cast<uint32_t *>(cairo_image_surface_get_data(g_surface));
    g_stride = cairo_image_surface_get_stride(g_surface) / 4;
}
// Must follow direct writes, so that cairo drops whatever it has cached of the old contents.
void end_pixels() { cairo_surface_mark_dirty(g_surface); }

// Tests the viewport and the screen separately, since the viewport may reach beyond the surface.
// Without the second half a wide viewport would let put write outside the pixel memory.
inline bool in_clip(int x, int y) {
    return x >= g_vp[0] && x <= g_vp[2] && y >= g_vp[1] && y <= g_vp[3] && x >= 0 && y >= 0 && x < NPIXEL_X &&
           y < NPIXEL_Y;
}
inline void put(int x, int y, uint32_t c) {
    if (!in_clip(x, y)) return;
    uint32_t &p = g_px[y * g_stride + x];
    // Exclusive or flips the colour bits and forces the alpha byte back to opaque. Drawing the
    // same thing twice restores the picture: white under red 0xFFFF0000 becomes 0xFF00FFFF, and
    // red again gives 0xFFFFFFFF.
    p = g_op == 3 ? (p ^ (c & 0x00FFFFFFu)) | 0xFF000000u : c;
}

// Bresenham's line with both ends included, so equal ends set one pixel. From (0,0) to (4,2) err
// starts at 4 - 2 = 2 and the pixels are (0,0), (1,1), (2,1), (3,2), (4,2).
void line_pixels(int x1, int y1, int x2, int y2, unsigned pattern) {
    uint32_t c = argb(g_fg);
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy, k = 0;
    for (;;) {
        // k counts every step, including gaps and pixels that put clips away, so the dashes keep
        // their place on the line whatever the viewport cuts off. The pattern repeats after 32
        // pixels.
        if (pattern & (0x80000000u >> (k & 31))) put(x1, y1, c);
        ++k;
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

// A pattern set with pxSULn wins over the line style. All bits set stands for no own pattern,
// which is why pxSLn stores that value to make its style take effect.
unsigned style_pattern() {
    if (g_pattern != 0xFFFFFFFFu) return g_pattern;
    switch (g_line_style) {
    case 2: case 3: return 0xFFF0C3C0u;  // dash-dot
    case 4: return 0xAAAAAAAAu;          // dotted
    case 5: return 0xF0F0F0F0u;          // patterned
    default: return 0xFFFFFFFFu;
    }
}

// The line art of a sketch whose labels are held back, as the label rule reads it.
unsigned rgb_of(int c) {
    int r, g, b;
    decode(c, r, g, b);
    return (unsigned)r << 16 | (unsigned)g << 8 | (unsigned)b;
}

// Records a line for the label rule while labels are held, in centimetres and with the current
// colour. The ends are taken as given, not cut to the viewport. The size limit keeps a huge sketch
// from growing the list without end; the line is still drawn on the screen.
void note_line(int x1, int y1, int x2, int y2, int width) {
    if (!holding_labels() || g_labels.art.size() >= 200000) return;
    OliOp op;
    op.kind = OliOpKind::Line;
    op.x = x1 * kCmPerPixel, op.y = y1 * kCmPerPixel, op.x2 = x2 * kCmPerPixel, op.y2 = y2 * kCmPerPixel;
    op.width = std::max(width, 1) * kCmPerPixel;
    op.rgb = rgb_of(g_fg);
    g_labels.art.push_back(std::move(op));
}

// Records a filled polygon in the same way, with x and y alternating in pts. Fewer than three
// corners enclose nothing and are left out.
void note_area(int n, const int *xs, const int *ys) {
    if (!holding_labels() || g_labels.art.size() >= 200000 || n < 3) return;
    OliOp op;
    op.kind = OliOpKind::Polygon;
    for (int i = 0; i < n; ++i) op.pts.push_back(xs[i] * kCmPerPixel), op.pts.push_back(ys[i] * kCmPerPixel);
    op.fill = 1;
    op.fill_rgb = op.rgb = rgb_of(g_fg);
    op.width = kCmPerPixel;
    op.framed = true;
    g_labels.art.push_back(std::move(op));
}

void set_source(cairo_t *cr, int c) {
    int r, g, b;
    decode(c, r, g, b);
    cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0);
}

// ---- fonts ----
struct Font_Spec {
    const char *file;
    double px;
};

// Picks the font file and pixel size from the low 16 bits of the font number. Numbers without a
// case of their own, such as the starting font 0x1000, get the 11 pixel face.
Font_Spec font_spec(int font) {
    switch (font & 0xFFFF) {
    case 0: return {"DejaVuSansMono.ttf", 13.0};
    case 0x1001: return {"DejaVuSans.ttf", 13.0};
    case 0x1002: return {"DejaVuSans.ttf", 8.0};
    default: return {"DejaVuSans.ttf", 11.0};
    }
}

FT_Library g_ft = nullptr;
std::map<std::string, cairo_font_face_t *> g_faces;
std::map<int, cairo_scaled_font_t *> g_scaled;
int g_font = 0x1000;
std::vector<int> g_font_stack;
int g_fixed_advance = 0;

std::string font_dir() {
    if (const char *d = std::getenv("PLAT_FONT_DIR")) return d;
    return "/usr/share/fonts/truetype/dejavu";
}

// Returns the cached face for a file, loading it on first use. The fallback is cached under the
// same name, so a missing file is reported once and not looked for again. The FreeType face is
// kept open because the cairo face goes on using it.
cairo_font_face_t *face_for(const char *file) {
    auto it = g_faces.find(file);
    if (it != g_faces.end()) return it->second;
    cairo_font_face_t *face = nullptr;
    if (!g_ft) FT_Init_FreeType(&g_ft);
    FT_Face ft = nullptr;
    std::string path = font_dir() + "/" + file;
    if (g_ft && FT_New_Face(g_ft, path.c_str(), 0, &ft) == 0) {
        face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    } else {
        std::fprintf(stderr, "window library: font file %s missing, using the toy font\n", path.c_str());
        face = cairo_toy_font_face_create("sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    }
    g_faces[file] = face;
    return face;
}

// Returns the cached font at its screen size, for measuring as well as for drawing. The size sits
// in the font matrix and the transform is the identity, so extents come out directly in pixels.
// The cache owns the result; callers must not destroy it.
cairo_scaled_font_t *scaled_for(int font) {
    int key = font & 0xFFFF;
    auto it = g_scaled.find(key);
    if (it != g_scaled.end()) return it->second;
    Font_Spec face_def = font_spec(key);
    cairo_matrix_t fm, ctm;
    cairo_matrix_init_scale(&fm, face_def.px, face_def.px);
    cairo_matrix_init_identity(&ctm);
    cairo_font_options_t *opt = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
    cairo_scaled_font_t *sf = cairo_scaled_font_create(face_for(face_def.file), &fm, &ctm, opt);
    cairo_font_options_destroy(opt);
    g_scaled[key] = sf;
    return sf;
}

std::string utf8_of(const char *text, int count) {
    if (!text) return {};
    // A negative count means up to the terminator. Otherwise count is an upper bound and an
    // earlier terminator still ends the text, so a count larger than the string is harmless.
    std::size_t n = count < 0 ? std::strlen(text) : strnlen(text, (std::size_t)count);
    return plat::glyphs_to_utf8(std::string_view(text, n), plat::Glyph_Font::Screen);
}

// Keeps RFONT_HEIGHT in step with g_font. Code that changes g_font for good has to call this
// afterwards, or pxBTxt would place text by the height of the previous font.
void update_font_height() {
    cairo_font_extents_t fe;
    cairo_scaled_font_extents(scaled_for(g_font), &fe);
    RFONT_HEIGHT = (int)std::lround(fe.ascent + fe.descent);
}

// ---- bitmaps ----
struct Bitmap {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // 0x00RRGGBB, top row first
};
std::map<std::string, std::shared_ptr<Bitmap>> g_bitmaps;

// Loads a picture once and keeps it by name, with backslashes turned into slashes first so that
// both spellings share one entry. A failed load is stored as a null pointer, so later calls return
// null without trying the file again.
std::shared_ptr<Bitmap> load_bmp(const char *file) {
    std::string name = file ? file : "";
    for (char &c : name)
        if (c == '\\') c = '/';
    auto it = g_bitmaps.find(name);
    if (it != g_bitmaps.end()) return it->second;
    std::shared_ptr<Bitmap> bm;
    PlatPicture pic;
    if (Plat_Load_Picture(name, pic)) {
        bm = std::make_shared<Bitmap>();
        bm->w = pic.w, bm->h = pic.h;
        bm->px.resize(pic.px.size());
        // Clearing the top byte matters for the transparency key: the value 0xFFFFFFFF, used for
        // no key, can then match no pixel.
        for (std::size_t i = 0; i < pic.px.size(); ++i) bm->px[i] = pic.px[i] & 0xFFFFFFu;
    }
    g_bitmaps[name] = bm;
    return bm;
}

// Scales a part of the picture into the target rectangle by taking the nearest source pixel. Both
// rectangles are inclusive, and a negative sx2 or sy2 stands for the last column or row. A
// negative r switches the transparent colour off; otherwise pixels of exactly that colour are
// skipped.
void draw_bitmap_part(const char *file, int sx1, int sy1, int sx2, int sy2, int dx1, int dy1, int dx2, int dy2, int r,
                      int g, int b) {
    auto bm = load_bmp(file);
    if (!bm) return;
    if (sx2 < 0) sx2 = bm->w - 1;
    if (sy2 < 0) sy2 = bm->h - 1;
    int sw = sx2 - sx1 + 1, sh = sy2 - sy1 + 1, dw = dx2 - dx1 + 1, dh = dy2 - dy1 + 1;
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    uint32_t key = r < 0 ? 0xFFFFFFFFu : ((uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b);
    begin_pixels();
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            // The product comes before the integer division so that no step is lost. Ten source
            // columns on five target columns give 0, 2, 4, 6, 8; two on four give 0, 0, 1, 1.
            int bx = sx1 + x * sw / dw, by = sy1 + y * sh / dh;
            if (bx < 0 || by < 0 || bx >= bm->w || by >= bm->h) continue;
            uint32_t p = bm->px[(std::size_t)by * bm->w + bx];
            if (p == key) continue;
            put(dx1 + x, dy1 + y, 0xFF000000u | p);
        }
    end_pixels();
}

} // namespace

namespace plat::core {

// Replaces the surface and its context and fills the new one with the dialog face colour. The size
// has to be set before reset_drawing_state, which derives the viewport from it, and g_surface
// before begin_pixels, whose ensure_screen would otherwise call back into this function. The old
// picture is lost; resize_screen is the way to keep it.
void make_screen(int w, int h) {
    if (g_cr) cairo_destroy(g_cr);
    if (g_surface) cairo_surface_destroy(g_surface);
    NPIXEL_X = w, NPIXEL_Y = h;
    g_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    g_cr = cairo_create(g_surface);
    cairo_set_antialias(g_cr, CAIRO_ANTIALIAS_NONE);
    reset_drawing_state();
    begin_pixels();
    uint32_t face = argb(-1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) g_px[y * g_stride + x] = face;
    end_pixels();
}

void resize_screen(int w, int h) {
    cairo_surface_t *old = g_surface;
    // The extra reference keeps the old surface alive while make_screen gives up its own, so that
    // its contents can be copied to the top left corner of the new one. It is released at the end.
    if (old) cairo_surface_reference(old);
    make_screen(w, h);
    if (!old) return;
    cairo_surface_flush(old);
    cairo_t *cr = cairo_create(g_surface);
    cairo_set_source_surface(cr, old, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(g_surface);
    cairo_surface_destroy(old);
}

// Sets the viewport to the whole screen and colours, line style and operation to their defaults.
// Saved rectangles are dropped with it, so a restore after a new screen finds nothing to put back.
// The font is not touched; font_reset does that.
void reset_drawing_state() {
    g_vp[0] = 0, g_vp[1] = 0, g_vp[2] = NPIXEL_X - 1, g_vp[3] = NPIXEL_Y - 1;
    g_fg = BLACK_CI, g_bg = WHITE_CI;
    g_pattern = 0xFFFFFFFFu, g_line_style = 0, g_op = 0, g_buffer_state = 0;
    g_saved.clear();
}

void ensure_screen() {
    if (!g_surface) {
        int w = 1280, h = 1024;
        // A value such as 800x600 sets both sizes. If the text breaks off early, the number that
        // was not read keeps its default: 800 alone gives 800 by 1024.
        if (const char *s = std::getenv("PLAT_SCREEN")) std::sscanf(s, "%dx%d", &w, &h);
        make_screen(w, h);
    }
}

// The screen keeps ownership of the surface. The pointer goes stale when make_screen builds a new
// one, so it should be fetched again rather than stored.
cairo_surface_t *surface() {
    ensure_screen();
    return g_surface;
}

// Returns the shared context with its clip rebuilt from the viewport. The old clip has to be reset
// first, since cairo can only narrow an existing one. The viewport corners are inclusive, hence
// the + 1: columns 10 to 19 are 10 wide.
cairo_t *context() {
    ensure_screen();
    cairo_reset_clip(g_cr);
    cairo_rectangle(g_cr, g_vp[0], g_vp[1], g_vp[2] - g_vp[0] + 1, g_vp[3] - g_vp[1] + 1);
    cairo_clip(g_cr);
    return g_cr;
}

void present() {
    if (g_surface) cairo_surface_flush(g_surface);
    if (backend() && backend()->present) backend()->present();
}

// Notes a drawn text with the current colour and font. The list stops at 20000 entries, but the
// event log is written independently of that limit.
void record_text(int x, int y, const std::string &cp850, double angle_deg) {
    if (g_texts.size() < 20000) g_texts.push_back({x, y, g_fg, g_font, cp850, angle_deg, font_spec(g_font).px});
    if (plat::log_drawn_texts()) {
        int r, g, b;
        decode(g_fg, r, g, b);
        char head[96];
        std::snprintf(head, sizeof head, "TEXT %d %d font=0x%04X rgb=%02X%02X%02X \"", x, y, (unsigned)(g_font & 0xFFFF), r, g,
                      b);
        plat::log_event(head + plat::cp850_to_utf8(cp850) + "\"");
    }
}
void reset_texts() { g_texts.clear(); }

int text_width(const char *text, int count) {
    if (!text) return 0;
    std::size_t n = count < 0 ? std::strlen(text) : strnlen(text, (std::size_t)count);
    if (n == 0) return 0;
    // With fixed metrics the width is bytes times advance, as code page 850 has one byte per
    // character, and font 0x1002 takes 3 pixels less per character. At an advance of 8 four
    // characters measure 32, or 20 in that font. Drawing is not affected.
    if (g_fixed_advance > 0) return (int)n * ((g_font & 0xFFFF) == 0x1002 ? g_fixed_advance - 3 : g_fixed_advance);
    std::string u = utf8_of(text, (int)n);
    cairo_text_extents_t te;
    cairo_scaled_font_text_extents(scaled_for(g_font), u.c_str(), &te);
    return (int)std::lround(te.x_advance);
}

void draw_text_anchored(double x, double y, const char *cp850, double px, double angle_deg, int column, int row,
                        int colour) {
    std::string u = utf8_of(cp850, -1);
    if (u.empty() || !(px > 0)) return;
    cairo_t *cr = context();
    cairo_save(cr);
    set_source(cr, colour);
    cairo_set_font_face(cr, face_for("DejaVuSans.ttf"));
    cairo_set_font_size(cr, px);
    cairo_text_extents_t te;
    cairo_font_extents_t fe;
    cairo_text_extents(cr, u.c_str(), &te);
    cairo_font_extents(cr, &fe);
    // Origin and rotation are set before the offsets are applied, so that dx and dy run along and
    // across the turned text and the anchor itself stays at x, y.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -angle_deg * kPi / 180.0);  // anticlockwise on a screen whose y runs down
    // Column 0 ends the text at the anchor, 1 centres it and other values start there. An advance
    // of 40 gives -40, -20 or 0. In the same way row 3 hangs the text below the anchor, 2 centres
    // it by ascent and descent, and other values put the baseline on it.
    double dx = column == 0 ? -te.x_advance : column == 1 ? -te.x_advance / 2 : 0;
    double dy = row == 3 ? fe.ascent : row == 2 ? (fe.ascent - fe.descent) / 2 : 0;
    cairo_move_to(cr, dx, dy);
    cairo_show_text(cr, u.c_str());
    cairo_restore(cr);
    record_text((int)std::lround(x), (int)std::lround(y), cp850);
}

void font_reset() {
    g_font = 0x1000;
    g_font_stack.clear();
    g_fixed_advance = 0;
    update_font_height();
}

} // namespace plat::core

// ---- graphics mode ----

namespace {
void (*g_init_rfont_hook)(void) = nullptr;
} // namespace

// Returns the hook that was set before, so that the caller can chain to it or put it back.
Plat_Init_RFont_Fn Plat_Set_Init_RFont_Hook(Plat_Init_RFont_Fn hook) {
    const Plat_Init_RFont_Fn before = g_init_rfont_hook;
    g_init_rfont_hook = hook;
    return before;
}
void Plat_Ensure_Screen(void) { plat::core::ensure_screen(); }

// The hook runs last, after the fonts have been reset, so that fonts or metrics it sets stay in
// force.
void Init_RFont(void) {
    plat::core::ensure_screen();
    plat::core::font_reset();
    if (g_init_rfont_hook) g_init_rfont_hook();
}

// ---- colours ----

int Nearest_RGB_Color(int r, int g, int b) { return Plat_Rgb(r, g, b); }
int Nearest_Color_Index(int r, int g, int b) { return Plat_Rgb(r, g, b); }
// Rewrites a colour code of any kind as a direct colour with the same channels.
int GetNXEColor(int n) {
    int r, g, b;
    decode(n, r, g, b);
    return Plat_Rgb(r, g, b);
}
void pxFgc(int c) {
    Op_Scope scope;
    if (scope.logs()) g_draw_log.push_back({"pxFgc", {c}, c, {}});
    g_fg = c;
}
void pxQFgc(int *c) {
    if (c) *c = g_fg;
}
void pxBgc(int c) { g_bg = c; }
void pxQCR(int c, int *r, int *g, int *b) {
    int rr, gg, bb;
    decode(c, rr, gg, bb);
    if (r) *r = rr;
    if (g) *g = gg;
    if (b) *b = bb;
}

// ---- primitives ----

void pxRect(int x1, int y1, int x2, int y2) {
    Op_Scope scope;
    if (scope.logs()) g_draw_log.push_back({"pxRect", {x1, y1, x2, y2}, g_fg, {}});
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Cut to viewport and screen before the loops, so that a huge rectangle costs no more than its
    // visible part. The log entry above keeps the caller's corners, while the area noted for the
    // labels is the cut one.
    x1 = std::max(x1, std::max(g_vp[0], 0));
    y1 = std::max(y1, std::max(g_vp[1], 0));
    x2 = std::min(x2, std::min(g_vp[2], NPIXEL_X - 1));
    y2 = std::min(y2, std::min(g_vp[3], NPIXEL_Y - 1));
    if (x1 > x2 || y1 > y2) return;
    if (holding_labels()) {
        const int xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
        note_area(4, xs, ys);
    }
    begin_pixels();
    uint32_t c = argb(g_fg);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) put(x, y, c);
    end_pixels();
}

void pxLine(int x1, int y1, int x2, int y2) {
    Op_Scope scope;
    if (scope.logs()) g_draw_log.push_back({"pxLine", {x1, y1, x2, y2}, g_fg, {}});
    // The thin case of pxTkLn calls this function and then notes the line itself; without the test
    // for the outer call that line would be noted twice.
    if (scope.outer) note_line(x1, y1, x2, y2, 1);
    begin_pixels();
    line_pixels(x1, y1, x2, y2, style_pattern());
    end_pixels();
}

void pxTkLn(int x1, int y1, int x2, int y2, int width) {
    Op_Scope scope;
    if (scope.logs()) g_draw_log.push_back({"pxTkLn", {x1, y1, x2, y2, width}, g_fg, {}});
    if (width <= 1) {
        pxLine(x1, y1, x2, y2);
        if (scope.outer) note_line(x1, y1, x2, y2, 1);
        return;
    }
    note_line(x1, y1, x2, y2, width);
    cairo_t *cr = plat::core::context();
    set_source(cr, g_fg);
    cairo_set_line_width(cr, width);
    // A wide line follows the line style as the thin one does: the 32-bit pattern becomes the
    // dash lengths, one pixel per bit, starting with the highest bit.
    const unsigned pattern = style_pattern();
    double dashes[33];
    int n = 0;
    if (pattern != 0xFFFFFFFFu) {
        if (!(pattern & 0x80000000u)) dashes[n++] = 0;  // the pattern opens with a gap
        int run = 0;
        bool on = (pattern & 0x80000000u) != 0;
        // Collects the lengths of equal bits in a row. The pattern 0xFFF0C3C0 gives 12 on, 4 off,
        // 2 on, 4 off, 4 on, 6 off, which add up to 32 pixels like the pattern of the thin line.
        for (int k = 0; k < 32; ++k) {
            const bool bit = (pattern & (0x80000000u >> k)) != 0;
            if (bit != on) dashes[n++] = run, run = 0, on = bit;
            ++run;
        }
        dashes[n++] = run;
        if (n % 2) dashes[n++] = 0;  // an odd count would swap dash and gap on the second round
    }
    cairo_set_dash(cr, dashes, n, 0);
    // Half a pixel moves the ends to pixel centres, because whole coordinates in cairo lie on the
    // borders between pixels.
    cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
    cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
    cairo_stroke(cr);
    // The context is shared, so the dashes have to be taken off again, or the outlines of pxFill
    // and pxCrcl would come out dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void pxSLn(int style) {
    Op_Scope scope;
    if (scope.logs()) g_draw_log.push_back({"pxSLn", {style}, g_fg, {}});
    g_line_style = style;
    g_pattern = 0xFFFFFFFFu;
}
// A pattern of 0 would draw nothing and is taken as solid. The pattern stays in force until the
// next pxSLn.
void pxSULn(unsigned pattern) { g_pattern = pattern ? pattern : 0xFFFFFFFFu; }

void pxDot(int x, int y) {
    Op_Scope scope;
    if (scope.logs()) g_draw_log.push_back({"pxDot", {x, y}, g_fg, {}});
    begin_pixels();
    put(x, y, argb(g_fg));
    end_pixels();
}

void pxFill(int n, const int *xs, const int *ys) {
    Op_Scope scope;
    if (scope.logs()) {
        plat::Draw_Op op{"pxFill", {n}, g_fg, {}};
        for (int i = 0; xs && ys && i < n; ++i) op.args.push_back(xs[i]), op.args.push_back(ys[i]);
        g_draw_log.push_back(std::move(op));
    }
    if (n < 3 || !xs || !ys) return;
    note_area(n, xs, ys);
    cairo_t *cr = plat::core::context();
    set_source(cr, g_fg);
    cairo_move_to(cr, xs[0] + 0.5, ys[0] + 0.5);
    for (int i = 1; i < n; ++i) cairo_line_to(cr, xs[i] + 0.5, ys[i] + 0.5);
    cairo_close_path(cr);
    // The path is kept after filling and stroked one pixel wide in the same colour, so that the
    // shape includes the pixels along its outline; the fill alone ends at the line through their
    // centres.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void pxTri(int x1, int y1, int x2, int y2, int x3, int y3) {
    Op_Scope scope;
    if (scope.logs()) g_draw_log.push_back({"pxTri", {x1, y1, x2, y2, x3, y3}, g_fg, {}});
    int xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    pxFill(3, xs, ys);
}

void pxCrcl(int x, int y, int r) {
    Op_Scope scope;
    if (scope.logs()) g_draw_log.push_back({"pxCrcl", {x, y, r}, g_fg, {}});
    if (holding_labels() && r > 0) {
        // the circle as the sixteen chords that outline it
        for (int k = 0; k < 16; ++k) {
            // With r = 100 the first chord runs from (100, 0) to (92, 38) relative to the centre.
            // The chords are for the label rule; the screen gets the true arc below.
            const double a = k * kPi / 8, b = (k + 1) * kPi / 8;
            note_line((int)std::lround(x + r * std::cos(a)), (int)std::lround(y + r * std::sin(a)),
                      (int)std::lround(x + r * std::cos(b)), (int)std::lround(y + r * std::sin(b)), 1);
        }
    }
    cairo_t *cr = plat::core::context();
    set_source(cr, g_fg);
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, x + 0.5, y + 0.5, r, 0, 2 * kPi);
    cairo_stroke(cr);
}

// Paints the set bits of a bitmap in the foreground colour and leaves the other pixels alone. Each
// row starts on a new byte, highest bit leftmost: a mask 10 wide takes 2 bytes a row, and column 9
// is bit 0x40 of the second.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char *rows, int mode) {
    if (!rows) return;
    int w = x2 - x1 + 1, h = y2 - y1 + 1, bytes = (w + 7) / 8;
    Op_Scope scope;
    if (scope.logs()) {
        plat::Draw_Op op{"pxMask", {x1, y1, x2, y2}, g_fg, {}};
        for (int i = 0; w > 0 && i < h * bytes; ++i) op.args.push_back(rows[i]);
        g_draw_log.push_back(std::move(op));
    }
    if (w <= 0 || h <= 0) return;
    begin_pixels();
    uint32_t c = argb(g_fg);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rows[y * bytes + x / 8] & (0x80 >> (x % 8))) put(x1 + x, y1 + y, c);
    end_pixels();
}

void pxSBop(int op) { g_op = op; }

// Orders the corners but does not cut them to the screen; in_clip and pxRect take care of that.
void pxView(int x1, int y1, int x2, int y2) {
    g_vp[0] = std::min(x1, x2), g_vp[1] = std::min(y1, y2);
    g_vp[2] = std::max(x1, x2), g_vp[3] = std::max(y1, y2);
}
void pxQVwp(int vp[4]) {
    if (vp) std::memcpy(vp, g_vp, sizeof g_vp);
}

// A negative state means that output is being held. The picture is presented on the change from
// negative to zero or more, so setting 0 twice in a row presents nothing.
int pxBuff(int state) {
    int previous = g_buffer_state;
    g_buffer_state = state;
    if (state >= 0 && previous < 0) plat::core::present();
    return previous;
}
void pxFlsh(void) { plat::core::present(); }
// Clears the whole screen by way of pxRect, which obeys the viewport and paints in the foreground
// colour. Both are therefore swapped for the duration and put back afterwards.
void pxCls(void) {
    Op_Scope scope;
    int vp[4];
    std::memcpy(vp, g_vp, sizeof vp);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int fg = g_fg;
    g_fg = g_bg;
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    g_fg = fg;
    std::memcpy(g_vp, vp, sizeof vp);
}

void Save_Screen_Rectangle(int x0, int y0, int x1, int y1) {
    Saved_Rect s{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), {}};
    begin_pixels();
    for (int y = s.y0; y <= s.y1; ++y)
        for (int x = s.x0; x <= s.x1; ++x)
            s.pixels.push_back(x >= 0 && y >= 0 && x < NPIXEL_X && y < NPIXEL_Y ? g_px[y * g_stride + x] : 0);
    g_saved.push_back(std::move(s));
}

void Restore_Screen_Rectangle(int x0, int y0, int x1, int y1) {
    int ax = std::min(x0, x1), ay = std::min(y0, y1), bx = std::max(x0, x1), by = std::max(y0, y1);
    // Searches from the newest save backwards for exactly the same corners, so repeated saves of
    // one rectangle unwind in reverse order. Without a match nothing happens.
    for (auto it = g_saved.rbegin(); it != g_saved.rend(); ++it) {
        if (it->x0 != ax || it->y0 != ay || it->x1 != bx || it->y1 != by) continue;
        begin_pixels();
        std::size_t k = 0;
        for (int y = ay; y <= by; ++y)
            for (int x = ax; x <= bx; ++x, ++k)
                if (x >= 0 && y >= 0 && x < NPIXEL_X && y < NPIXEL_Y) g_px[y * g_stride + x] = it->pixels[k];
        end_pixels();
        // base() of a reverse iterator points one element further on, so the iterator is advanced
        // first to erase the entry just restored.
        g_saved.erase(std::next(it).base());
        return;
    }
}

// ---- fonts and text ----

void Pop_RFont(int font) {
    g_font_stack.push_back(g_font);
    g_font = font & 0xFFFF;
    update_font_height();
}
void Push_RFont(void) {
    if (!g_font_stack.empty()) {
        g_font = g_font_stack.back();
        g_font_stack.pop_back();
        update_font_height();
    }
}
void Set_RFont(int font) {
    g_font = font & 0xFFFF;
    update_font_height();
}
void pxSFnt(int font) {
    Op_Scope scope;
    if (scope.logs()) g_draw_log.push_back({"pxSFnt", {font}, g_fg, {}});
    Set_RFont(font);
}
int Plat_Current_RFont(void) { return g_font; }

// Draws in the current font and colour and records the text, whether called directly or when held
// labels are released. Text that converts to nothing is neither drawn nor recorded.
static void draw_text_now(double x, double y, const std::string &cp850, double angle) {
    std::string u = utf8_of(cp850.c_str(), (int)cp850.size());
    if (u.empty()) return;
    cairo_t *cr = plat::core::context();
    cairo_save(cr);
    set_source(cr, g_fg);
    cairo_set_scaled_font(cr, scaled_for(g_font));
    cairo_move_to(cr, x, y);
    // The start point is already fixed when the rotation is set, so the text turns about its own
    // start. Cairo's angles run clockwise here, which is why the record below gets the opposite
    // sign.
    if (angle != 0) cairo_rotate(cr, angle);
    cairo_show_text(cr, u.c_str());
    cairo_restore(cr);
    plat::core::record_text((int)x, (int)y, cp850, -angle * 180 / kPi);
}

// Draws the text, or holds it back while the labels of a sketch are. The draw-op log keeps the
// call where and as the caller made it.
static void draw_text_at(double x, double y, const char *text, int count, double angle, plat::Draw_Op *logged) {
    // The callers have dealt with a null text before this point, since strlen needs a real string.
    const std::size_t n = count < 0 ? std::strlen(text) : strnlen(text, (std::size_t)count);
    if (logged) g_draw_log.push_back(std::move(*logged));
    if (holding_labels()) {
        // Font and colour are copied with the text because the caller may change both before the
        // labels are released.
        if (g_labels.texts.size() < 20000) g_labels.texts.push_back({x, y, std::string(text, n), angle, g_font, g_fg});
        return;
    }
    draw_text_now(x, y, std::string(text, n), angle);
}

static std::string logged_text(const char *text, int count) {
    if (!text) return {};
    return std::string(text, count < 0 ? std::strlen(text) : strnlen(text, (std::size_t)count));
}

void pxText(int x, int y, const char *text, int count) {
    Op_Scope scope;
    // Built before the null test so that a call without text still leaves an entry in the log.
    plat::Draw_Op op{"pxText", {x, y, count}, g_fg, logged_text(text, count)};
    if (!text) {
        if (scope.logs()) g_draw_log.push_back(std::move(op));
        return;
    }
    draw_text_at(x, y, text, count, 0, scope.logs() ? &op : nullptr);
}

void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int count, int flags) {
    Op_Scope scope;
    plat::Draw_Op op{"pxBTxt", {x1, y1, x2, y2, count, flags}, g_fg, logged_text(text, count)};
    if (!text) {
        if (scope.logs()) g_draw_log.push_back(std::move(op));
        return;
    }
    plat::Draw_Op *logged = scope.logs() ? &op : nullptr;
    // In cairo's clockwise sense 256 makes the text read upwards, 512 turns it upside down and
    // 1024 makes it read downwards. If several bits are set, the first in this order wins.
    double angle = (flags & 256) ? -kPi / 2 : (flags & 512) ? kPi : (flags & 1024) ? kPi / 2 : 0;
    int w = plat::core::text_width(text, count);
    int base = flags & 0xFF;
    if (base == 192) {  // centred in the box
        const int half_height = RFONT_HEIGHT / 2;  // whole pixels, as the box's text has always stood
        // A text 40 wide in a box from 10 to 110 starts at (120 - 40) / 2 = 40. With a font height
        // of 13 and rows 0 to 20 the baseline falls at (20 + 6) / 2 = 13.
        draw_text_at((x1 + x2 - w) / 2.0, (y1 + y2 + half_height) / 2.0, text, count, angle, logged);
    } else if (base == 209 || base == 210) {
        // Centres the text on x1 and puts the baseline a third of the font height below y1, 4
        // pixels for a height of 12.
        draw_text_at(x1 - w / 2.0, y1 + RFONT_HEIGHT / 3.0, text, count, angle, logged);
    } else {
        draw_text_at(x1, y1, text, count, angle, logged);
    }
}

void Plat_Begin_Sketch_Labels(int x1, int y1, int x2, int y2, int ground_colour) {
    // A nested begin just raises the count; area and ground colour of the outermost call stay in
    // force.
    if (g_labels.depth++ > 0) return;
    g_labels.area[0] = std::min(x1, x2), g_labels.area[1] = std::min(y1, y2);
    g_labels.area[2] = std::max(x1, x2), g_labels.area[3] = std::max(y1, y2);
    g_labels.ground = ground_colour;
    g_labels.art.clear();
    g_labels.texts.clear();
}

void Plat_End_Sketch_Labels(void) {
    // An end without a begin is ignored, and inner ends just lower the count. At the outermost end
    // the depth is 0 before anything is drawn, so the calls below reach the screen instead of
    // being held again.
    if (g_labels.depth == 0 || --g_labels.depth > 0) return;
    std::vector<OliOp> ops = std::move(g_labels.art);
    std::vector<Held_Text> texts = std::move(g_labels.texts);
    g_labels.art.clear();
    g_labels.texts.clear();
    // Marks where the line art ends. That part is on the screen already, so the drawing loop
    // starts here and handles just what follows.
    const std::size_t art = ops.size();
    for (const Held_Text &t : texts) {
        OliOp op;
        op.kind = OliOpKind::Text;
        op.text = utf8_of(t.text.c_str(), (int)t.text.size());
        op.x = t.x * kCmPerPixel, op.y = t.y * kCmPerPixel;
        op.size = font_spec(t.font).px * kCmPerPixel;
        op.angle = -t.angle * 180 / kPi;
        op.halign = 0, op.valign = 1;  // from its start on the baseline
        op.rgb = rgb_of(t.colour);
        op.mono = (t.font & 0xFFFF) == 0;  // the fixed-pitch face is measured by its cells: left as it is
        ops.push_back(std::move(op));
    }
    const OliBox area{g_labels.area[0] * kCmPerPixel, g_labels.area[1] * kCmPerPixel, g_labels.area[2] * kCmPerPixel,
                      g_labels.area[3] * kCmPerPixel};
    // Both calls work on the list in place: they get the sketch as ops in centimetres, and the
    // positions of the texts are read back from it below.
    OliRender_Clear_Labels(ops, 0, &area);
    OliRender_Keep_Off_Ink(ops, 0, &area);
    // After the rule the ops run: the line art, the grounds and leaders, the texts in their order.
    const int fg = g_fg, font = g_font;
    auto pixel = [](double cm) { return (int)std::lround(cm / kCmPerPixel); };
    std::size_t k = 0;
    for (std::size_t i = art; i < ops.size(); ++i) {
        const OliOp &op = ops[i];
        if (op.kind == OliOpKind::Rect) {
            g_fg = g_labels.ground;
            pxRect(pixel(op.x), pixel(op.y), pixel(op.x2), pixel(op.y2));
        } else if (op.kind == OliOpKind::Line) {
            g_fg = Plat_Rgb((int)(op.rgb >> 16 & 255), (int)(op.rgb >> 8 & 255), (int)(op.rgb & 255));
            pxLine(pixel(op.x), pixel(op.y), pixel(op.x2), pixel(op.y2));
        } else if (op.kind == OliOpKind::Text && k < texts.size()) {
            // Pairs the text ops with the held texts by order, so the n-th text op must still
            // belong to the n-th held text. The held copy supplies the original bytes, font,
            // colour and angle.
            const Held_Text &t = texts[k++];
            // moved by whole pixels, as the caller's own places are
            const double dx = std::round(op.x / kCmPerPixel - t.x), dy = std::round(op.y / kCmPerPixel - t.y);
            g_fg = t.colour;
            g_font = t.font;
            draw_text_now(t.x + dx, t.y + dy, t.text, t.angle);
        }
    }
    // Colour and font were set directly in the loop, without updating RFONT_HEIGHT, so putting
    // both back leaves that height valid.
    g_fg = fg;
    g_font = font;
}

// The box is relative to the start on the baseline, so its top is negative. Top and bottom come
// from the font and not from the letters, which gives texts of one font the same height.
void pxQTxX(const char *text, int count, int box[4]) {
    if (!box) return;
    cairo_font_extents_t fe;
    cairo_scaled_font_extents(scaled_for(g_font), &fe);
    box[0] = 0;
    box[1] = -(int)std::lround(fe.ascent);
    box[2] = plat::core::text_width(text, count);
    box[3] = (int)std::lround(fe.descent);
}

// ---- pictures ----

void pxDrawDIB(const char *file, int x1, int y1, int x2, int y2) {
    draw_bitmap_part(file, 0, 0, -1, -1, x1, y1, x2, y2, -1, 0, 0);
}
void pxDrawTransparentDIB(const char *file, int x1, int y1, int x2, int y2, int, int, int r, int g, int b) {
    auto bm = load_bmp(file);
    if (!bm) return;
    // A right edge not beyond the left one asks for the picture's own width: x1 = 20 and a width
    // of 32 give x2 = 51. The height works the same way.
    if (x2 <= x1) x2 = x1 + bm->w - 1;
    if (y2 <= y1) y2 = y1 + bm->h - 1;
    draw_bitmap_part(file, 0, 0, -1, -1, x1, y1, x2, y2, r, g, b);
}
void pxDrawPartialTransparentDIB(const char *file, int sx1, int sy1, int sx2, int sy2, int dx1, int dy1, int dx2,
                                 int dy2, int, int, int r, int g, int b) {
    draw_bitmap_part(file, sx1, sy1, sx2, sy2, dx1, dy1, dx2, dy2, r, g, b);
}

// ---- read-back for tests ----

namespace plat {

// Places off the screen give 0, the same as black. Nothing is written, so no end_pixels is needed.
unsigned pixel_rgb(int x, int y) {
    core::ensure_screen();
    if (x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y) return 0;
    begin_pixels();
    return g_px[y * g_stride + x] & 0x00FFFFFFu;
}

bool snapshot_png(const char *path) {
    core::ensure_screen();
    cairo_surface_flush(g_surface);
    if (!path || !*path) return false;
    // under a new name beside it, renamed into place when whole: never written through a link
    const std::string name = path;
    const std::size_t slash = name.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : name.substr(0, slash == 0 ? 1 : slash);
    char tmp[4096];
    FILE *f = Plat_Temp_File_Create(folder.c_str(), ".snap-", "wb", tmp, sizeof tmp);
    if (!f) return false;
    auto put = [](void *closure, const unsigned char *data, unsigned int length) {
        return std::fwrite(data, 1, length, static_cast<FILE *>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                                    : CAIRO_STATUS_WRITE_ERROR;
    };
    bool ok = cairo_surface_write_to_png_stream(g_surface, put, f) == CAIRO_STATUS_SUCCESS;
    // The mode change and the close stand to the left of ok, so that they run even after a failed
    // write; the other way round the file would stay open. The rename, in contrast, happens just
    // when every step before it succeeded.
    ok = fchmod(fileno(f), static_cast<mode_t>(Plat_New_File_Mode())) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    ok = ok && Plat_Replace_File(tmp, path) == 0;
    if (!ok) std::remove(tmp);
    Plat_Temp_File_Forget(tmp);
    return ok;
}

const std::vector<Drawn_Text> &texts_drawn() { return g_texts; }
void clear_texts_drawn() { g_texts.clear(); }
// Returns the most recent text that contains the part, or null. The pointer leads into the list
// itself and must not be kept across further drawing or clearing.
const Drawn_Text *find_drawn_text(const std::string &part) {
    for (auto it = g_texts.rbegin(); it != g_texts.rend(); ++it)
        if (it->text.find(part) != std::string::npos) return &*it;
    return nullptr;
}

// An advance of 0 returns to real measuring. font_reset does so too, so this has to be set after
// Init_RFont.
void set_fixed_font_metrics(int advance) { g_fixed_advance = advance; }

void draw_log_start() {
    g_draw_log.clear();
    g_draw_log_on = true;
}
// The entries stay readable after stopping; the next start empties them.
void draw_log_stop() { g_draw_log_on = false; }
const std::vector<Draw_Op> &draw_log() { return g_draw_log; }

} // namespace plat
