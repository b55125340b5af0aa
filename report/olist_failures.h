// The failure log of an output list being written: each line the paragraph writer puts into the
// list it watches that carries a red verdict mark ("nicht ok !!", "... !!"), with the headings it
// stands under, the part of the design the writer said it writes, the utilisation its check failed
// with and where the line starts in the file. The bracket's results page finds its failing checks
// in it, as the calculation wrote them, without reading the list back.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// A contents level open at a line: the bookmark that opened it and the last entry under it, as
// the writer gave them (code page 850, with their markup).
struct OList_Open_Level {
    std::string title;
    std::string entry;
};

struct OList_Failed_Line {
    std::vector<OList_Open_Level> levels;  // the contents levels open at the line, outermost first
    std::string top_entry;                 // the last entry outside every level
    std::string text;                      // the line as written, its markup kept (code page 850)
    std::string above;                     // the line before it in its paragraph; "" for none
    double u = -1.0;                       // the utilisation its check failed with; -1: none given
    int side = -1;                         // where the writer said it writes (OList_Failure_Place);
    int chapter = -1;                      // -1 outside every place
    long offset = -1;                      // where the line starts in the list file
};

// Watches `list` for as long as it lives: one log at a time, a log opened inside another stops
// the outer one until it ends (its lines are its own). A null list watches nothing.
class OList_Failure_Log {
  public:
    explicit OList_Failure_Log(FILE *list);
    ~OList_Failure_Log();
    OList_Failure_Log(const OList_Failure_Log &) = delete;
    OList_Failure_Log &operator=(const OList_Failure_Log &) = delete;

    const std::vector<OList_Failed_Line> &lines() const { return lines_; }
    FILE *list() const { return list_; }

    // the writer's side of it: the paragraph writer, on the list the log watches, and the bookmark
    // and verdict listeners
    void text(const char *p, std::size_t len) { line_.append(p, len); }
    void line_start();
    void line_end();
    void paragraph_end();
    void bookmark(FILE *list, int kind, const char *text);
    void verdict(double u) { pending_u_ = u; }
    void place(int side, int chapter) { side_ = side, chapter_ = chapter; }
    int side() const { return side_; }
    int chapter() const { return chapter_; }

  private:
    FILE *list_;
    OList_Failure_Log *outer_;
    std::vector<OList_Failed_Line> lines_;
    std::vector<OList_Open_Level> levels_;
    std::string top_entry_, line_, above_;
    long line_offset_ = -1;
    double pending_u_ = -1.0;
    int side_ = -1, chapter_ = -1;
    void *previous_bookmark_arg_ = nullptr, *previous_verdict_arg_ = nullptr;
    void (*previous_bookmark_)(void *, FILE *, int, const char *) = nullptr;
    void (*previous_verdict_)(void *, double) = nullptr;
};

// The log that watches the list being written; null when none does.
OList_Failure_Log *OList_Active_Failure_Log(FILE *list);

// Says, for as long as it lives, which part of the design the writer writes into a logged list
// (the caller's own numbers: a side, a chapter of it); the place before comes back at its end.
// Without a log it does nothing.
class OList_Failure_Place {
  public:
    OList_Failure_Place(FILE *list, int side, int chapter);
    ~OList_Failure_Place();
    OList_Failure_Place(const OList_Failure_Place &) = delete;
    OList_Failure_Place &operator=(const OList_Failure_Place &) = delete;

  private:
    OList_Failure_Log *log_;
    int side_ = -1, chapter_ = -1;
};
