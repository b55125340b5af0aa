// The output list for the user of the interactive window: rendered to a PDF beside the list,
// shown by the desktop viewer when one answers or else in a viewer window of our own (each page
// drawn by the list renderer into a cairo picture at the window's zoom), printed with lp when a
// printer is configured. Every result reaches the user in a message box. Outside programs are
// started with an argument vector, never through a shell.
#include "plat_list_view.h"

#include "../core/core.h"
#include "fltk_focus.h"
#include "plat_cp850.h"
#include "plat_script.h"
#include "vexogrft_render.h"
#include "vexowin_msg.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

bool plat_fltk_window_up();
bool plat_fltk_window_frame(int *x, int *y, int *w, int *h);

namespace {

std::string normalise(const char *p) {
    std::string s = p ? p : "";
    for (char &c : s)
        if (c == '\\') c = '/';
    return s;
}

std::string pdf_beside(const std::string &list) {
    std::size_t slash = list.find_last_of('/'), dot = list.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return list.substr(0, dot) + ".pdf";
    return list + ".pdf";
}

// Starts a program with its standard streams on /dev/null (output into *out when given); its
// process id, or -1 when it cannot be started.
pid_t spawn(const std::vector<std::string> &args, int out_fd) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    if (out_fd >= 0) posix_spawn_file_actions_adddup2(&fa, out_fd, 1);
    else posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : -1;
}

// Runs a program to its end; its exit status, -1 when it could not be started.
int run(const std::vector<std::string> &args, std::string *out) {
    int fds[2] = {-1, -1};
    if (out && pipe2(fds, O_CLOEXEC) != 0) return -1;
    pid_t pid = spawn(args, out ? fds[1] : -1);
    if (out) close(fds[1]);
    if (pid < 0) {
        if (out) close(fds[0]);
        return -1;
    }
    if (out) {
        char buf[512];
        ssize_t n;
        while ((n = read(fds[0], buf, sizeof buf)) != 0) {
            if (n < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if (out->size() < 65536) out->append(buf, static_cast<std::size_t>(n));
        }
        close(fds[0]);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 127 ? -1 : WEXITSTATUS(status);
}

// The desktop viewer on the PDF: true when it took the file. xdg-open either ends soon with its
// answer or stays with the viewer it started; one that is still running after three seconds has
// shown the file and is left running (a helper process waits for it, so no zombie stays).
bool desktop_viewer_shows(const std::string &pdf) {
    pid_t helper = fork();
    if (helper < 0) return false;
    if (helper == 0) {
        setsid();
        pid_t viewer = spawn({"xdg-open", pdf}, -1);
        if (viewer < 0) _exit(1);
        for (int i = 0; i < 60; ++i) {
            int status = 0;
            if (waitpid(viewer, &status, WNOHANG) == viewer)
                _exit(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1);
            usleep(50000);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(helper, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool printer_configured() {
    std::string out;
    if (run({"lpstat", "-d"}, &out) != 0) return false;
    return out.find("destination:") != std::string::npos && out.find("no system default") == std::string::npos;
}

// Whether a program of that name is on the search path.
bool on_path(const char *name) {
    const char *path = std::getenv("PATH");
    std::string p = path ? path : "";
    for (std::size_t start = 0; start <= p.size();) {
        std::size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        const std::string candidate = (end > start ? p.substr(start, end - start) : std::string(".")) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Writes the PDF of a laid-out list in a child process (which touches nothing of the window and
// ends without the exit handlers); its process id, -1 when none could be started.
pid_t start_pdf_writer(const OliLayout &layout, const std::string &pdf) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        std::string error;
        _exit(OliRender_Write_Pdf(layout, pdf, &error) ? 0 : 1);
    }
    return child;
}

// Waits for the PDF writer; true when it wrote the PDF.
bool pdf_writer_done(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The PDF beside the list, rendered anew; false after the message when the list cannot be shown.
bool render_beside(const std::string &list, std::string &pdf) {
    pdf = pdf_beside(list);
    std::string error;
    if (list.empty() || OliRender_File(list, pdf, &error) != 0) {
        PrintMessage("Die Druckliste %s kann nicht angezeigt werden.", plat::path_text(list).c_str());
        return false;
    }
    return true;
}

} // namespace

#ifdef PLATFORM_WITH_FLTK

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <bit>
#include <cairo.h>
#include <cmath>
#include <sys/mman.h>

namespace {

const int kStatusH = 22, kGap = 8;

// A line of the list the window opens at: its page and the top and bottom of its text (cm).
struct List_Mark {
    int page = -1;
    double top = 0, bottom = 0;
};

// The pixels of a page's picture: a whole page at the window's zoom is megabytes, and every page of
// it that the program touches for the first time costs the system a fault. Where the system keeps
// such memory in large pages, a few faults serve the whole picture; the memory is kept for the next
// page of the same size.
struct Page_Pixels {
    unsigned char *data = nullptr;
    std::size_t bytes = 0;
    Page_Pixels() = default;
    Page_Pixels(const Page_Pixels &) = delete;
    Page_Pixels &operator=(const Page_Pixels &) = delete;
    ~Page_Pixels() { release(); }
    void release() {
        if (data) munmap(data, bytes);
        data = nullptr, bytes = 0;
    }
    // At least n bytes; null when the system has none.
    unsigned char *at_least(std::size_t n) {
        if (data && bytes >= n) return data;
        release();
        void *p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return nullptr;
#ifdef MADV_HUGEPAGE
        madvise(p, n, MADV_HUGEPAGE);  // a request: without large pages the memory works as well
#endif
        data = static_cast<unsigned char *>(p), bytes = n;
        return data;
    }
};

// A cairo picture of w x h pixels on the given memory (cairo's own memory where that fails).
cairo_surface_t *page_surface(int w, int h, Page_Pixels &pixels) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, w);
    unsigned char *data =
        stride > 0 ? pixels.at_least(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h)) : nullptr;
    if (data) return cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, w, h, stride);
    return cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
}

class List_Window : public Fl_Double_Window {
  public:
    List_Window(int w, int h, const std::string &title, OliLayout layout, List_Mark mark)
        : Fl_Double_Window(w, h), layout_(std::move(layout)), mark_(mark) {
        copy_label(title.c_str());
        title_ = title;
        size_range(300, 200);
        zoom_to_width();
        if (mark_.page >= 0 && mark_.page < pages()) {
            // the marked line a few lines below the window's top
            page_ = mark_.page;
            scroll_ = static_cast<int>(std::lround((mark_.top - 2.0) * zoom_)) + kGap;
            clamp_scroll();
        }
    }

    ~List_Window() override {
        if (surface_) cairo_surface_destroy(surface_);
    }
    List_Window(const List_Window &) = delete;
    List_Window &operator=(const List_Window &) = delete;

    int page() const { return page_; }
    const OliLayout &layout() const { return layout_; }

    // Draws the page shown into the window's picture of it, unless that is drawn already.
    void render_page() {
        if (cached_page_ == page_ && cached_zoom_ == zoom_) return;
        const int pw = static_cast<int>(std::lround(OLI_PAGE_W * zoom_));
        const int ph = static_cast<int>(std::lround(OLI_PAGE_H * zoom_));
        if (!surface_ || pw != pw_ || ph != ph_) {
            if (surface_) cairo_surface_destroy(surface_);
            pw_ = pw, ph_ = ph;
            surface_ = page_surface(pw_, ph_, pixels_);
        }
        cairo_t *cr = cairo_create(surface_);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        if (page_ >= 0 && page_ < pages()) {
            cairo_scale(cr, zoom_, zoom_);
            OliRender_Draw_Page(cr, layout_.pages[static_cast<std::size_t>(page_)]);
            if (page_ == mark_.page) {
                // the marked line under a light yellow band, the text still readable through it
                cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
                cairo_set_source_rgb(cr, 1.0, 0.93, 0.45);
                cairo_rectangle(cr, OLI_MARGIN_LEFT - 0.3, mark_.top - 0.08, OLI_LINE_WIDTH + 0.6,
                                mark_.bottom - mark_.top + 0.16);
                cairo_fill(cr);
            }
        }
        cairo_destroy(cr);
        cairo_surface_flush(surface_);
        rgb_.clear();
        cached_page_ = page_, cached_zoom_ = zoom_;
    }

  private:
    OliLayout layout_;
    List_Mark mark_;
    std::string title_;
    int page_ = 0;
    double zoom_ = 30;      // pixels per cm
    int scroll_ = 0;        // pixels of the page above the window's top
    int cached_page_ = -1;
    double cached_zoom_ = 0;
    int pw_ = 0, ph_ = 0;
    Page_Pixels pixels_;                  // the pixels of the page's picture, kept for the next page
    cairo_surface_t *surface_ = nullptr;  // the page as drawn, in cairo's pixel format
    std::vector<unsigned char> rgb_;      // the same as RGB bytes, where the screen needs them

    int pages() const { return static_cast<int>(layout_.pages.size()); }
    int view_h() const { return h() - kStatusH; }

    void zoom_to_width() {
        zoom_ = std::max(5.0, (w() - 2 * kGap) / OLI_PAGE_W);
        clamp_scroll();
    }

    // The page's pixels as RGB bytes (for a screen whose pixels are not cairo's).
    const unsigned char *page_rgb() {
        if (!rgb_.empty()) return rgb_.data();
        const unsigned char *data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        rgb_.assign(static_cast<std::size_t>(pw_) * ph_ * 3, 255);
        for (int y = 0; data && y < ph_; ++y) {
            const uint32_t *row = reinterpret_cast<const uint32_t *>(data + static_cast<std::size_t>(y) * stride);
            unsigned char *out = rgb_.data() + static_cast<std::size_t>(y) * pw_ * 3;
            for (int x = 0; x < pw_; ++x) {
                out[x * 3] = (row[x] >> 16) & 255, out[x * 3 + 1] = (row[x] >> 8) & 255, out[x * 3 + 2] = row[x] & 255;
            }
        }
        return rgb_.data();
    }

    // Puts the visible part of the page (at x, y in the window, clipped to the view) on the screen
    // straight from cairo's pixels where the screen keeps its pixels as cairo does (32 bits, red,
    // green and blue bytes in cairo's order): no copy into another format on either side. False
    // (nothing drawn) on any other screen.
    bool put_page_as_is(int x, int y) {
        const XVisualInfo *v = fl_visual;
        if (!v || v->c_class != TrueColor || v->depth != 24 || v->red_mask != 0xFF0000 || v->green_mask != 0xFF00 ||
            v->blue_mask != 0xFF)
            return false;
        const int x1 = std::max(x, 0), y1 = std::max(y, 0);
        const int x2 = std::min(x + pw_, w()), y2 = std::min(y + ph_, view_h());
        if (x2 <= x1 || y2 <= y1) return true;
        unsigned char *data = cairo_image_surface_get_data(surface_);
        if (!data) return false;
        const int stride = cairo_image_surface_get_stride(surface_);
        XImage *img = XCreateImage(fl_display, v->visual, 24, ZPixmap, 0, reinterpret_cast<char *>(data),
                                   static_cast<unsigned>(pw_), static_cast<unsigned>(ph_), 32, stride);
        if (!img) return false;
        const bool fits = img->bits_per_pixel == 32 && img->bytes_per_line == stride;
        // the bytes of a pixel in the host's order, as cairo keeps them
        img->byte_order = img->bitmap_bit_order = (std::endian::native == std::endian::little) ? LSBFirst : MSBFirst;
        if (fits)
            XPutImage(fl_display, fl_window, fl_gc, img, x1 - x, y1 - y, x1, y1, static_cast<unsigned>(x2 - x1),
                      static_cast<unsigned>(y2 - y1));
        img->data = nullptr;  // cairo's pixels stay cairo's
        XDestroyImage(img);
        return fits;
    }

    int max_scroll() const {
        int page_h = static_cast<int>(std::lround(OLI_PAGE_H * zoom_)) + 2 * kGap;
        return std::max(0, page_h - view_h());
    }
    void clamp_scroll() { scroll_ = std::max(0, std::min(scroll_, max_scroll())); }

    void go_page(int p, bool to_bottom) {
        if (pages() == 0) return;
        p = std::max(0, std::min(p, pages() - 1));
        if (p != page_) scroll_ = to_bottom ? max_scroll() : 0;
        page_ = p;
        clamp_scroll();
        redraw();
    }

    void scroll_by(int d) {
        int before = scroll_;
        scroll_ += d;
        clamp_scroll();
        // at the end of a page the scroll goes on to the next one, at its start to the previous one
        if (scroll_ == before && d > 0 && page_ + 1 < pages()) return go_page(page_ + 1, false);
        if (scroll_ == before && d < 0 && page_ > 0) return go_page(page_ - 1, true);
        redraw();
    }

    void draw() override {
        render_page();
        fl_rectf(0, 0, w(), h(), 128, 128, 128);
        int x = std::max(kGap, (w() - pw_) / 2), y = kGap - scroll_;
        if (!put_page_as_is(x, y)) {
            fl_push_clip(0, 0, w(), view_h());
            fl_draw_image(page_rgb(), x, y, pw_, ph_, 3);
            fl_pop_clip();
        }
        fl_rectf(0, view_h(), w(), kStatusH, 230, 230, 230);
        fl_color(FL_BLACK);
        fl_font(FL_HELVETICA, 12);
        std::string status = "Seite " + std::to_string(pages() ? page_ + 1 : 0) + " von " + std::to_string(pages()) +
                             "   Bild \xE2\x86\x91/\xE2\x86\x93 bl\xC3\xA4ttern, Pfeile rollen, B Breite, +/- Zoom, "
                             "Esc schlie\xC3\x9F" "en";
        fl_draw(status.c_str(), 6, view_h() + kStatusH - 6);
    }

    void resize(int X, int Y, int W, int H) override {
        Fl_Double_Window::resize(X, Y, W, H);
        clamp_scroll();
    }

    int handle(int ev) override {
        switch (ev) {
        case FL_FOCUS:
        case FL_UNFOCUS: return 1;
        case FL_MOUSEWHEEL: scroll_by(Fl::event_dy() * 60); return 1;
        // FL_SHORTCUT: the key of a window that FLTK's focus has not reached (no window manager),
        // when it came to this window
        case FL_SHORTCUT:
            if (!fl_xevent || fl_xevent->xany.window != fl_xid(this)) return Fl_Double_Window::handle(ev);
            [[fallthrough]];
        case FL_KEYDOWN: {
            int k = Fl::event_key();
            const char *t = Fl::event_text();
            char c = t && *t ? t[0] : 0;
            if (k == FL_Escape) {
                hide();
            } else if (k == FL_Page_Down || k == ' ') {
                go_page(page_ + 1, false);
            } else if (k == FL_Page_Up || k == FL_BackSpace) {
                go_page(page_ - 1, false);
            } else if (k == FL_Home) {
                go_page(0, false);
            } else if (k == FL_End) {
                go_page(pages() - 1, false);
            } else if (k == FL_Down) {
                scroll_by(40);
            } else if (k == FL_Up) {
                scroll_by(-40);
            } else if (c == 'b' || c == 'B' || c == 'w' || c == 'W') {
                zoom_to_width();
                redraw();
            } else if (c == '+' || k == FL_KP + '+') {
                zoom_ = std::min(200.0, zoom_ * 1.25);
                clamp_scroll();
                redraw();
            } else if (c == '-' || k == FL_KP + '-') {
                zoom_ = std::max(5.0, zoom_ / 1.25);
                clamp_scroll();
                redraw();
            } else {
                return Fl_Double_Window::handle(ev);
            }
            return 1;
        }
        default: return Fl_Double_Window::handle(ev);
        }
    }
};

} // namespace

namespace {
// The viewer that stands now, while its loop runs.
List_Window *g_viewer = nullptr;

// Whether a key is one of the viewer's own that does not type anything: Escape, paging and
// scrolling.
bool viewer_key(int key) {
    return key == FL_Escape || key == FL_Page_Up || key == FL_Page_Down || key == FL_Home || key == FL_End ||
           key == FL_Up || key == FL_Down;
}

// Whether a window is the program's own window (the one its pages are drawn in).
bool program_window(Fl_Window *w) {
    const plat::core::Backend *b = plat::core::backend();
    return w && w->shown() && b && b->native_window && fl_xid(w) == b->native_window();
}

// While the viewer stands, the program's other windows stay as usable as they look: the viewer is
// a view that the user's next action elsewhere dismisses. A click or a turn of the wheel on another
// window closes the viewer and then acts there as it was, the first time. A key the viewer pages,
// scrolls or closes on is the viewer's, also where it went to the program's window (no window
// manager: the window under the pointer takes the keys); any other key closes the viewer and acts
// on the program's window, so that nothing typed is lost. The pointer's moves over the other
// windows wait until the viewer is gone, as under a modal window. The program's pages never run
// while the viewer's loop runs: what the program's window takes waits in the program's queue
// until the viewer is closed.
int viewer_dispatch(int ev, Fl_Window *w) {
    List_Window *viewer = g_viewer;
    if (!viewer || !viewer->shown() || !w) return Fl::handle_(ev, w);
    if (ev == FL_KEYDOWN || ev == FL_SHORTCUT) {
        const int key = Fl::event_key();
        if (key >= FL_Shift_L && key <= FL_Alt_R) return Fl::handle_(ev, w);  // a modifier alone
        if (w == viewer) {
            if (Fl::handle_(ev, w)) return 1;
            viewer->hide();
            const int code = plat_fltk_key_code(key, Fl::event_state(), Fl::event_text());
            if (code >= 0) {
                plat::core::Event e;
                e.kind = plat::core::Event::Key, e.value = code;
                plat::core::push_event(e);
            }
            return 1;
        }
        if (!program_window(w)) return Fl::handle_(ev, w);
        if (viewer_key(key)) return static_cast<Fl_Widget *>(viewer)->handle(FL_KEYDOWN), 1;
        viewer->hide();
        return Fl::handle_(ev, w);
    }
    if (w == viewer) return Fl::handle_(ev, w);
    switch (ev) {
    case FL_PUSH:
    case FL_MOUSEWHEEL: viewer->hide(); break;
    case FL_MOVE:
    case FL_ENTER:
    case FL_LEAVE: return 1;
    default: break;
    }
    return Fl::handle_(ev, w);
}

// The viewer's place: beside the program's window where the screen has room for a readable page,
// else over the program's page below its tab bar and button bar, so that a tab or a button
// clicked while the viewer stands is still reached. Without the program's window (x, y, w, h) are
// left as given.
void place_viewer(int &x, int &y, int &w, int &h) {
    int mx, my, mw, mh;
    if (!plat_fltk_window_frame(&mx, &my, &mw, &mh)) return;
    int sx, sy, sw, sh;
    Fl::screen_work_area(sx, sy, sw, sh);
    const int kBars = 80;       // the tab bar, the button bar and the annex label's own row
    const int kReadable = 600;  // the least width at which a page is read beside the window
    const int right = sx + sw - (mx + mw), left = mx - sx;
    if (right >= kReadable || left >= kReadable) {
        w = std::min(w, std::max(right, left));
        x = right >= kReadable ? mx + mw : mx - w;
        y = std::max(sy, my);
    } else {
        x = mx + (mw - w) / 2;
        y = std::min(my + kBars, sy + sh - 200);
    }
    x = std::max(sx, std::min(x, sx + sw - w));
    y = std::max(sy, y);
    h = std::max(200, std::min(h, sy + sh - y - 20));
}

// What is done with the list once the window has drawn its first page (the list's PDF written
// meanwhile): it does not keep the page from the user.
using After_Drawn = std::function<void(const OliLayout &)>;

// The viewer window on a laid-out list, until the user closes it; at the line of the list file
// given (0: at the first page). `after_drawn`, when given, runs once with the layout: when the
// first page is drawn, or at once when no window comes.
bool list_window(OliLayout layout, const std::string &title_cp850, int line = 0, const After_Drawn &after_drawn = {}) {
    if (!plat_fltk_window_up()) {
        if (after_drawn) after_drawn(layout);
        return false;
    }
    int sx, sy, sw, sh;
    Fl::screen_work_area(sx, sy, sw, sh);
    int w = std::min(900, sw - 40), h = std::max(200, sh - 60);
    List_Mark mark;
    if (line > 0 && !OliRender_Find_Source_Line(layout, line, &mark.page, &mark.top, &mark.bottom)) mark.page = -1;
    const int pages = static_cast<int>(layout.pages.size());
    int x = sx + std::max(0, sw - w) / 2, y = sy + 20;
    place_viewer(x, y, w, h);
    List_Window win(w, h, plat::cp850_to_utf8(title_cp850), std::move(layout), mark);
    win.position(x, y);
    // the other windows' events pass the viewer first while it stands (until this call returns)
    struct Dispatch {
        explicit Dispatch(List_Window *viewer) {
            g_viewer = viewer;
            Fl::event_dispatch(viewer_dispatch);
        }
        ~Dispatch() {
            Fl::event_dispatch(nullptr);
            g_viewer = nullptr;
        }
        Dispatch(const Dispatch &) = delete;
        Dispatch &operator=(const Dispatch &) = delete;
    } dispatch(&win);
    win.show();
    plat_fltk_focus_opened(&win);
    // the first page drawn while the window system maps the window (the request to map it sent
    // first)
    XFlush(fl_display);
    win.render_page();
    // what the window opened at, for a test that follows the program from outside
    plat::log_event("LISTVIEW page " + std::to_string(win.page() + 1) + " of " + std::to_string(pages) +
                    (line > 0 ? " line " + std::to_string(line) + (mark.page >= 0 ? " marked" : " not found") : ""));
    // the page is drawn: what follows it starts while the window system puts it on the screen
    if (after_drawn) after_drawn(win.layout());
    while (win.shown()) Fl::wait();
    plat_fltk_focus_closed(&win);
    return true;
}
}  // namespace

bool Plat_List_Window(const char *oli_file, const char *title) {
    if (!plat_fltk_window_up()) return false;
    OliDocument doc;
    if (!OliRender_Read_File(normalise(oli_file), doc)) return false;
    return list_window(OliRender_Layout(doc), title ? title : "");
}

#else

bool plat_fltk_window_up() { return false; }
bool Plat_List_Window(const char *, const char *) { return false; }
namespace {
using After_Drawn = std::function<void(const OliLayout &)>;
bool list_window(OliLayout layout, const std::string &, int = 0, const After_Drawn &after_drawn = {}) {
    if (after_drawn) after_drawn(layout);
    return false;
}
}  // namespace

#endif

void Plat_View_List_At(const char *component_id, const char *oli_file, int line) {
    if (!plat_fltk_window_up()) {
        Quick_OLI_View(component_id, oli_file);
        return;
    }
    // a desktop viewer cannot be told the line: the window of our own shows the list there
    const std::string list = normalise(oli_file);
    OliDocument doc;
    if (list.empty() || !OliRender_Read_File(list, doc) ||
        !list_window(OliRender_Layout(doc), "Druckliste " + plat::path_text(list), line))
        PrintMessage("Die Druckliste %s kann nicht angezeigt werden.", plat::path_text(list).c_str());
}

void Plat_View_List(const char *component_id, const char *oli_file) {
    if (!plat_fltk_window_up()) {
        Quick_OLI_View(component_id, oli_file);
        return;
    }
    // the list is read and laid out once: for its PDF and for the viewer window
    const std::string list = normalise(oli_file), pdf = pdf_beside(list);
    OliDocument doc;
    if (list.empty() || !OliRender_Read_File(list, doc)) {
        PrintMessage("Die Druckliste %s kann nicht angezeigt werden.", plat::path_text(list).c_str());
        return;
    }
    OliLayout layout = OliRender_Layout(doc);
    const std::string title = "Druckliste " + plat::path_text(list);
    std::string error;
    if (on_path("xdg-open")) {
        // a desktop viewer may show the PDF: it is written first
        if (!OliRender_Write_Pdf(layout, pdf, &error)) {
            PrintMessage("Die Druckliste %s kann nicht angezeigt werden.", plat::path_text(list).c_str());
            return;
        }
        if (desktop_viewer_shows(pdf)) return;
        if (!list_window(std::move(layout), title))
            PrintMessage("Die Druckliste %s kann nicht angezeigt werden.", plat::path_text(list).c_str());
        return;
    }
    // the window of our own shows the list at once; its PDF is written beside it meanwhile by a
    // process of its own, started once the first page is drawn, which the window waits for when it
    // closes
    pid_t writer = -1;
    bool written = true;
    const bool shown = list_window(std::move(layout), title, 0, [&](const OliLayout &laid_out) {
        writer = start_pdf_writer(laid_out, pdf);
        if (writer < 0) written = OliRender_Write_Pdf(laid_out, pdf, &error);
    });
    if (writer >= 0) written = pdf_writer_done(writer);
    if (!shown)
        PrintMessage("Die Druckliste %s kann nicht angezeigt werden.", plat::path_text(list).c_str());
    else if (!written)
        PrintMessage("Das PDF der Druckliste kann nicht geschrieben werden:\n%s", plat::path_text(pdf).c_str());
}

void Plat_Print_List(const char *component_id, const char *oli_file) {
    if (!plat_fltk_window_up()) {
        Quick_OLI_Print(component_id, oli_file);
        return;
    }
    const std::string list = normalise(oli_file);
    std::string pdf;
    if (!render_beside(list, pdf)) return;
    if (!printer_configured()) {
        PrintMessage("Es ist kein Drucker eingerichtet.\nDie Druckliste wurde als PDF gespeichert:\n%s",
                     plat::path_text(pdf).c_str());
        return;
    }
    int rc = run({"lp", "--", pdf}, nullptr);
    if (rc == 0)
        PrintMessage("Die Druckliste wurde an den Drucker übergeben:\n%s"_cp, plat::path_text(pdf).c_str());
    else
        PrintMessage("Die Druckliste kann nicht gedruckt werden (lp: %d).\nSie wurde als PDF gespeichert:\n%s", rc,
                     plat::path_text(pdf).c_str());
}
