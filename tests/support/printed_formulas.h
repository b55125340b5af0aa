// Test helper: the printed formulas of a list that a reader can recompute from what is printed.
// Two kinds: a formula with its numbers put in ("z = 270.0 - 13.0/2 - 13.0/2 = 257.0 mm": the
// numbers with + − · / and brackets, then its value), and a utilisation after a comparison
// ("… = 25.17 kN < Vwp,Rd = 430.90 kN → U = 0.058": U is the quotient of the two values). Each
// is recomputed from its printed inputs and agrees with its printed value to within what the
// rounding of the printed numbers allows.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

namespace formula_detail {

// A number as printed, with the half unit of its last place.
struct Number {
    double v = 0, half_unit = 0;
};

inline Number number_at(const std::string &s, std::size_t *i) {
    const std::size_t start = *i;
    while (*i < s.size() && (std::isdigit(static_cast<unsigned char>(s[*i])) || s[*i] == '.')) ++*i;
    const std::string t = s.substr(start, *i - start);
    const std::size_t dot = t.find('.');
    const int places = dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
    return Number{std::strtod(t.c_str(), nullptr), 0.5 * std::pow(10.0, -places)};
}

// Recursive descent over + − · / ( ) |…| and numbers; each number may be nudged by `nudge` (its
// index and the amount) to measure how the rounding of the inputs carries into the value.
class Expression {
  public:
    Expression(const std::string &s, int nudged, double amount) : s_(s), nudged_(nudged), amount_(amount) {}
    bool evaluate(double *v) {
        i_ = 0;
        count_ = 0;
        ok_ = true;
        *v = sum();
        skip();
        return ok_ && i_ == s_.size() && count_ > 0;
    }
    int numbers() const { return count_; }
    std::vector<Number> inputs;

  private:
    void skip() {
        while (i_ < s_.size() && s_[i_] == ' ') ++i_;
    }
    bool eat(const std::string &t) {
        skip();
        if (s_.compare(i_, t.size(), t) != 0) return false;
        i_ += t.size();
        return true;
    }
    double sum() {
        double v = product();
        for (;;) {
            if (eat("+"))
                v += product();
            else if (eat("-") || eat("−"))
                v -= product();
            else
                return v;
        }
    }
    double product() {
        double v = factor();
        for (;;) {
            if (eat("·") || eat("*"))
                v *= factor();
            else if (eat("/"))
                v /= factor();
            else
                return v;
        }
    }
    double factor() {
        skip();
        if (eat("-") || eat("−")) return -factor();
        if (eat("(")) {
            const double v = sum();
            if (!eat(")")) ok_ = false;
            return v;
        }
        if (eat("|")) {
            const double v = std::fabs(sum());
            if (!eat("|")) ok_ = false;
            return v;
        }
        if (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            const Number n = number_at(s_, &i_);
            if (static_cast<int>(inputs.size()) <= count_) inputs.push_back(n);
            const double v = count_ == nudged_ ? n.v + amount_ : n.v;
            ++count_;
            return v;
        }
        ok_ = false;
        i_ = s_.size();
        return 0;
    }
    std::string s_;
    std::size_t i_ = 0;
    int count_ = 0, nudged_;
    double amount_;
    bool ok_ = true;
};

// How far the value of `expr` may stray from the exact one through the rounding of its printed
// numbers (each moved by half a unit of its last place, the effects added).
inline bool evaluate(const std::string &expr, double *value, double *spread) {
    Expression e(expr, -1, 0);
    if (!e.evaluate(value)) return false;
    *spread = 0;
    for (int k = 0; k < e.numbers(); ++k) {
        double up = 0, down = 0;
        Expression a(expr, k, e.inputs[static_cast<std::size_t>(k)].half_unit),
            b(expr, k, -e.inputs[static_cast<std::size_t>(k)].half_unit);
        a.evaluate(&up);
        b.evaluate(&down);
        *spread += std::max(std::fabs(up - *value), std::fabs(down - *value));
    }
    return std::isfinite(*value);
}

}  // namespace formula_detail

struct Recomputed {
    int checked = 0;
    std::vector<std::string> wrong;  // "line: printed 257.0, recomputed 250.0"
};

// Every formula of the list's text (one statement per line, as the renderer's text dump has it)
// that can be recomputed from its printed numbers.
inline Recomputed recompute_printed_formulas(const std::string &text) {
    using formula_detail::Number;
    Recomputed r;
    std::istringstream in(text);
    // "= a unit < Sym = b unit → U… = u"
    static const std::regex quotient(
        R"(= (-?\d+(?:\.\d+)?) ?(\S*) +(?:<|≤) +\S+ = (\d+(?:\.\d+)?) ?(\S*) +→ +U\S* = (\d+(?:\.\d+)?))");
    std::string prev;
    for (std::string line; std::getline(in, line);) {
        // "= <numbers and operators> = <value>": the parts of the line between its " = "
        std::vector<std::string> parts;
        for (std::size_t from = 0;;) {
            const std::size_t at = line.find(" = ", from);
            parts.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + 3;
        }
        for (std::size_t k = 1; k + 1 < parts.size(); ++k) {
            const std::string &expr = parts[k];
            if (expr.find_first_of("+/*|") == std::string::npos && expr.find("·") == std::string::npos &&
                expr.find(" - ") == std::string::npos && expr.find("−") == std::string::npos)
                continue;
            double v = 0, spread = 0;
            if (!formula_detail::evaluate(expr, &v, &spread)) continue;
            const std::string &next = parts[k + 1];
            if (next.empty() || !std::isdigit(static_cast<unsigned char>(next[0]))) continue;
            std::size_t i = 0;
            const Number p = formula_detail::number_at(next, &i);
            ++r.checked;
            if (std::fabs(v - p.v) > spread + p.half_unit + 1e-9 * std::fabs(v))
                r.wrong.push_back(line + ": printed " + next.substr(0, i) + ", recomputed " + std::to_string(v));
        }
        // a comparison that continues a list of them above ("σ1,w,Ed … < f1w,d …,") shares its U
        // with them
        const bool shared = !prev.empty() && prev.back() == ',';
        prev = line;
        while (!prev.empty() && prev.back() == ' ') prev.pop_back();
        std::smatch m;
        // the transformation parameter from its two moments: the formula's value, and the cap of 2
        // said where the value exceeds it ("βj = |1 - Mj2/Mj1| = 3.21 > 2 → βj = 2.00 für Mj1 = …")
        static const std::regex beta(
            R"(βj = \|1 - Mj2/Mj1\| = (\d+\.\d+) +(≤ 2|> 2 +→ +βj = (\d+\.\d+)) +für Mj1 = (-?\d+\.\d+) kNm, +Mj2 = (-?\d+\.\d+) kNm)");
        if (std::regex_search(line, m, beta)) {
            const double shown = std::stod(m[1].str()), m1 = std::stod(m[4].str()), m2 = std::stod(m[5].str());
            if (std::fabs(m1) > 0.005) {
                const double f = std::fabs(1.0 - m2 / m1);
                // the moments are printed to 0.005 kNm
                const double spread = 0.005 * (1.0 / std::fabs(m1) + std::fabs(m2) / (m1 * m1)) + 0.005;
                ++r.checked;
                const bool capped = m[3].matched;
                if (std::fabs(f - shown) > spread && !(f < 0.001 && shown < 0.005))
                    r.wrong.push_back(line + ": printed βj formula " + m[1].str() + ", recomputed " + std::to_string(f));
                else if (capped != (shown > 2.0) || (capped && std::fabs(std::stod(m[3].str()) - 2.0) > 1e-9))
                    r.wrong.push_back(line + ": the cap of 2 not as the value asks");
            }
        }
        if (!shared && std::regex_search(line, m, quotient) && m[2].str() == m[4].str()) {
            std::size_t i = 0, j = 0, k = 0;
            const std::string a_s = m[1].str(), b_s = m[3].str(), u_s = m[5].str();
            const Number a = formula_detail::number_at(a_s[0] == '-' ? a_s.substr(1) : a_s, &i);
            const Number b = formula_detail::number_at(b_s, &j);
            const Number u = formula_detail::number_at(u_s, &k);
            if (b.v <= 0) continue;
            const double q = std::fabs(a.v) / b.v;
            const double spread = a.half_unit / b.v + std::fabs(a.v) * b.half_unit / (b.v * b.v);
            ++r.checked;
            if (std::fabs(q - u.v) > spread + u.half_unit + 1e-9)
                r.wrong.push_back(line + ": printed U = " + u_s + ", recomputed " + std::to_string(q));
        }
    }
    return r;
}

// One quantity, one value: the axial force of the 5 % rule, N_b,Ed, as the method check and the
// joint check print it, the same within each load case of each side (its chapter and its "Lk n"
// heading). One line per quantity printed with two values.
inline std::vector<std::string> quantities_with_two_values(const std::string &text) {
    std::vector<std::string> found;
    std::istringstream in(text);
    static const std::regex chapter(R"(^(\d+)\. \S)"), load_case(R"(^[\d.]+\. Lk (\d+))"),
        n_b(R"(Nb,Ed = (?:[^=\d-][^=]*= )?(-?\d+\.\d+) kN)");
    std::string top, lk;
    std::map<std::string, std::pair<double, std::string>> seen;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, chapter)) top = m[1].str(), lk.clear();
        if (std::regex_search(line, m, load_case)) lk = m[1].str();
        // where N_b,Ed is a term of another quantity's formula ("Fc,Ed = MEd / zj + Nb,Ed = …"), the
        // value is that quantity's
        if (line.find("+ Nb,Ed") != std::string::npos || !std::regex_search(line, m, n_b)) continue;
        const double v = std::stod(m[1].str());
        const std::string key = top + "/" + lk;
        const auto it = seen.find(key);
        if (it == seen.end())
            seen[key] = {v, line};
        else if (std::fabs(it->second.first - v) > 0.005)
            found.push_back("N_b,Ed " + it->second.second + " / " + line);
    }
    return found;
}

}  // namespace test_support
