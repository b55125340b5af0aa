// Recording fakes of the basic component modules for the tests of the joint frame: every routine
// the dispatcher calls is logged as "<step> <n>", the geometry check and the computation return
// what the test sets, and the store step writes a resistance into the side result.
#pragma once

#include "anschluss_results.h"
#include "joint_dispatch.h"

#include <string>
#include <vector>

namespace test_support {

struct Fake_Components {
    std::vector<std::string> log;
    int check_result[21] = {};
    int compute_result[21] = {};
    int message_flags_seen = 0;   // OR of the message flags the checks received
    bool quiet = false;           // log nothing (benchmarks)
    const Joint_Component_Module *saved[21] = {};
    Joint_Component_Module module{};

    static Fake_Components *&current() {
        static Fake_Components *c = nullptr;
        return c;
    }
    struct Work {
        int n;
        int filled;
    };
    static void note(const char *step, int n) {
        Fake_Components *f = current();
        if (f && !f->quiet) f->log.push_back(std::string(step) + " " + std::to_string(n));
    }

    Fake_Components() {
        current() = this;
        module.work_size = sizeof(Work);
        module.reset = [](void *w) {
            static_cast<Work *>(w)->filled = 0;
            note("reset", 0);
        };
        module.fill = [](void *w, Joint_Component_Call *c) {
            Work *k = static_cast<Work *>(w);
            k->n = c->n;
            k->filled = 1;
            note("fill", c->n);
        };
        module.check = [](void *w, Joint_Component_Call *c, int, int message_flag) {
            current()->message_flags_seen |= message_flag;
            note("check", static_cast<Work *>(w)->n);
            return current()->check_result[c->n];
        };
        module.sketch = [](void *, Joint_Component_Call *c, int) { note("sketch", c->n); };
        module.compute = [](void *w, Joint_Component_Call *c) {
            note("compute", static_cast<Work *>(w)->filled ? c->n : -1);
            return current()->compute_result[c->n];
        };
        module.store = [](void *, Joint_Component_Call *c) {
            note("store", c->n);
            c->s->components.gk10_f_t_rd += 1000.0 * c->n;
        };
        for (int n = 1; n <= 20; ++n) saved[n] = Joint_Register_Component_Module(n, &module);
    }
    Fake_Components(const Fake_Components &) = delete;
    Fake_Components &operator=(const Fake_Components &) = delete;
    ~Fake_Components() {
        for (int n = 1; n <= 20; ++n) Joint_Register_Component_Module(n, saved[n]);
        current() = nullptr;
    }
    // The components whose computation ran, in order.
    std::vector<int> computed() const {
        std::vector<int> v;
        for (const std::string &e : log)
            if (e.rfind("compute ", 0) == 0) v.push_back(std::stoi(e.substr(8)));
        return v;
    }
};

}  // namespace test_support
