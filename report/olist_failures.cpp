// The failure log of a list being written, fed by the paragraph writer line by line, by the
// bookmarks as they are set and by the verdicts that name the utilisation a check failed with.
#include "olist_failures.h"

#include "rec_version.h"
#include "vexogrft_oli.h"

namespace {
// The innermost living log. Outer ones are reached through outer_, so logs must end in the reverse
// order of their creation.
OList_Failure_Log *g_log = nullptr;

void on_bookmark(void *arg, FILE *list, int kind, const char *text) {
    static_cast<OList_Failure_Log *>(arg)->bookmark(list, kind, text);
}
void on_verdict(void *arg, double u) { static_cast<OList_Failure_Log *>(arg)->verdict(u); }

// A line that says a check fails: red, and "!!" after the red starts.
bool failing(const std::string &line) {
    // The search for "!!" starts at the first red mark, so exclamation marks before it do not
    // count.
    const std::size_t red = line.find(Rec_Markup_Red());
    return red != std::string::npos && line.find("!!", red) != std::string::npos;
}
}  // namespace

// With a null list no listener is registered, and the destructor then has nothing to restore.
OList_Failure_Log::OList_Failure_Log(FILE *list) : list_(list), outer_(list ? g_log : nullptr) {
    if (!list) return;
    g_log = this;
    previous_bookmark_ = OLI_Listen_To_Bookmarks(on_bookmark, this, &previous_bookmark_arg_);
    previous_verdict_ = Rec_Listen_To_Verdicts(on_verdict, this, &previous_verdict_arg_);
}

OList_Failure_Log::~OList_Failure_Log() {
    if (!list_) return;
    OLI_Listen_To_Bookmarks(previous_bookmark_, previous_bookmark_arg_, nullptr);
    Rec_Listen_To_Verdicts(previous_verdict_, previous_verdict_arg_, nullptr);
    g_log = outer_;
}

void OList_Failure_Log::line_start() {
    line_.clear();
    // Must be taken before the line is written, or the offset would point past its start.
    line_offset_ = std::ftell(list_);
}

void OList_Failure_Log::line_end() {
    if (failing(line_)) {
        OList_Failed_Line l;
        l.levels = levels_;
        l.top_entry = top_entry_;
        l.text = line_;
        l.above = above_;
        l.u = pending_u_;
        l.side = side_;
        l.chapter = chapter_;
        l.offset = line_offset_;
        lines_.push_back(std::move(l));
        // A utilisation belongs to one failing line: after verdict(1.12) the first gets 1.12 and a
        // second without a new verdict gets -1.
        pending_u_ = -1.0;
    }
    above_ = line_;
    line_.clear();
}

void OList_Failure_Log::paragraph_end() {
    above_.clear();
    line_.clear();
    pending_u_ = -1.0;
}

// A heading breaks the link to earlier text, so the line above and a waiting utilisation are
// dropped. Closing a level discards its last entry with it, and the enclosing level's entry counts
// again.
void OList_Failure_Log::bookmark(FILE *list, int kind, const char *text) {
    if (list != list_) return;
    above_.clear();
    pending_u_ = -1.0;
    if (kind == OLI_BOOKMARK_OPEN_LEVEL) {
        levels_.push_back({text ? text : "", ""});
    } else if (kind == OLI_BOOKMARK_CLOSE_LEVEL) {
        if (!levels_.empty()) levels_.pop_back();
    } else if (kind == OLI_BOOKMARK_ENTRY) {
        (levels_.empty() ? top_entry_ : levels_.back().entry) = text ? text : "";
    }
}

// Only the innermost log is compared, so the list of an outer log gets null meanwhile.
OList_Failure_Log *OList_Active_Failure_Log(FILE *list) {
    return list && g_log && g_log->list() == list ? g_log : nullptr;
}

// Keeps a plain pointer to the log, so the place must end before the log does.
OList_Failure_Place::OList_Failure_Place(FILE *list, int side, int chapter) : log_(OList_Active_Failure_Log(list)) {
    if (!log_) return;
    side_ = log_->side();
    chapter_ = log_->chapter();
    log_->place(side, chapter);
}

OList_Failure_Place::~OList_Failure_Place() {
    if (log_) log_->place(side_, chapter_);
}
