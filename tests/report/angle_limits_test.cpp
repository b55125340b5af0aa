// Huge and non-finite angles through every angle entry point of the plot, screen-symbol and
// numerics layers: each call returns at once, angles that are normalised land in their range and
// an angle that is not finite counts as 0.
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "plane_transform.h"
#include "plat_script.h"
#include "plot_arcs.h"
#include "plot_arrows.h"
#include "plot_lines.h"
#include "plot_test_util.h"
#include "sym_levels.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <thread>

namespace BRACKET_TEST_FILE_ID {

namespace {

const double INF = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double kAngles[] = {1e20, -1e20, INF, -INF, NaN};

// Ends the test program with a message when a call has not returned after a few seconds, so
// that an endless loop fails the run at once instead of waiting for the CTest timeout.
class Watchdog {
  public:
    explicit Watchdog(std::string what) : what_(std::move(what)), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }

  private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (cv_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) return;
        std::fprintf(stderr, "no return from %s\n", what_.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    std::string what_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread thread_;
};

bool finite_text(const std::string &s) {
    return s.find("nan") == std::string::npos && s.find("inf") == std::string::npos;
}

TEST(AngleLimits, PlotEntryPointsReturnAndWriteFiniteNumbers) {
    struct Entry {
        const char *name;
        std::function<void(double)> call;
        bool finite_output;  // the entry point normalises its angle, so nothing non-finite is written
    } entries[] = {
        {"Plot_Arrow_Labelled", [](double a) { Plot_Arrow_Labelled(0, 0, a, 1, 0.2, 0.1, 2, 0.3, "F"); }, true},
        {"Plot_Moment_Arc", [](double a) { Plot_Moment_Arc(0, 0, 1, 0, a, 0.2, 0.1, 2, 0.3, "M"); }, false},
        {"Plot_Arrow_Symbol", [](double a) { Plot_Arrow_Symbol(0, 0, a, 1, 0.2, 0.1, 2); }, false},
        {"Plot_Direction_Arrow", [](double a) { Plot_Direction_Arrow(0, 0, 1, a, "x"); }, false},
        {"Plot_Point_Marker", [](double a) { Plot_Point_Marker(0, 0, "z", "y", 0.6, a); }, false},
        {"Plot_Arc", [](double a) { Plot_Arc(0, 0, 2, a, 90); }, false},
        {"Plot_Arc_Round", [](double a) { Plot_Arc_Round(0, 0, 2, 0, a); }, false},
        {"Plot_Support", [](double a) { Plot_Support(0, 0, a, 1, 1, 1, 1); }, false},
        {"Plot_Ground_Hatch", [](double a) { Plot_Ground_Hatch(0, 0, a, 1); }, false},
    };
    for (const Entry &e : entries)
        for (double a : kAngles) {
            plot_test::Session d(-5, -5, 5, 5, 1, 1, 0);
            {
                Watchdog w(std::string(e.name) + " " + std::to_string(a));
                e.call(a);
            }
            if (e.finite_output) { EXPECT_TRUE(finite_text(d.records())) << e.name << " " << a << "\n" << d.records(); }
        }
    for (double a : kAngles) {
        Watchdog w("Plot_Begin_Graphic " + std::to_string(a));
        plot_test::Session d(-5, -5, 5, 5, 1, 1, a);
        Plot_Line(0, 0, 1, 1);
    }
}

TEST(AngleLimits, TextAngleReducedAboveATurnNegativesKeptNonFiniteZero) {
    const double turn = 2 * kPi;
    const struct {
        double in, stored;
    } cases[] = {
        {1e20, std::fmod(1e20, turn)}, {-1e20, -1e20}, {INF, 0}, {-INF, 0}, {NaN, 0}, {4 * turn, turn}, {7, 7 - turn},
    };
    for (const auto &c : cases) {
        plot_test::reset_state();
        {
            Watchdog w("Plot_Set_Text_Angle " + std::to_string(c.in));
            Plot_Set_Text_Angle(c.in);
        }
        EXPECT_NEAR(Plot_Get_Text_Angle(), c.stored, 1e-9 * std::max(1.0, std::fabs(c.stored))) << c.in;
    }
    plot_test::reset_state();
}

TEST(AngleLimits, NumericsAnglesInRange) {
    for (double a : kAngles) {
        Watchdog w("numerics " + std::to_string(a));
        double t = Num_Angle_Non_Negative(a);
        if (std::isfinite(a) && a > 0)
            EXPECT_EQ(t, a);  // positive angles are kept
        else if (!std::isfinite(a))
            EXPECT_EQ(t, 0.0) << a;
        else
            EXPECT_TRUE(t >= 0 && t < 2 * kPi) << a << " -> " << t;
        for (double m : {Num_Mid_Angle_Deg(a, 0), Num_Mid_Angle_Deg(0, a), Num_Mid_Angle_Rad(a, 1) * 180 / kPi}) {
            EXPECT_TRUE(std::isfinite(m)) << a;
            if (!(a > 0)) { EXPECT_TRUE(m >= 0 && m < 360) << a << " -> " << m; }
        }
        double xs[1] = {1}, ys[1] = {0};
        Plane_Transform_Points(xs, ys, 1, 0, 0, a, 1);
        Plane_Transform_Points_Back(xs, ys, 1, 0, 0, a, 1);
    }
    // a value -1e20 lies 1e20 / 2pi turns below 0: the remainder is what one exact reduction gives
    EXPECT_NEAR(Num_Angle_Non_Negative(-1e20), std::fmod(-1e20, 2 * kPi) + 2 * kPi, 1e-9);
    EXPECT_NEAR(Num_Mid_Angle_Deg(-INFINITY, 0), 0, 1e-12);
    EXPECT_NEAR(Num_Mid_Angle_Deg(-720 - 90, 90), 180, 1e-9);  // whole turns do not change the direction
}

TEST(AngleLimits, ScreenArrowsReturn) {
    plat::script_reset(300, 300);
    Gfx_Init_Screen_Colours();
    for (double a : kAngles) {
        Watchdog w("screen arrows " + std::to_string(a));
        Gfx_Screen_Arrow_Label(150, 150, 60, 0, "F", a);
        Gfx_Screen_Arrowhead(150, 150, a);
        Gfx_Screen_Arrow(150, 150, 60, "F", a);
        Gfx_Screen_Moment_Arc(150, 150, 40, 1, "M", a);
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
