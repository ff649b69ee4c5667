// The system's headers before FLINT's: FLINT defines ulong as a macro, which a system header
// included after it (Emscripten's sys/types.h) would typedef again.
#include <algorithm>
#include <string>

#include "certified_roots.h"

#include "flint_bridge.h"

#include <acb_poly.h>
#include <arb.h>

namespace eigen {
namespace {

mpq_class exact(const arf_t x) {
    fmpq_t q;
    fmpq_init(q);
    arf_get_fmpq(q, x);
    mpq_class out = from_flint(q);
    fmpq_clear(q);
    return out;
}

mpq_class exact(const mag_t x) {
    arf_t y;
    arf_init(y);
    arf_set_mag(y, x);
    mpq_class out = exact(y);
    arf_clear(y);
    return out;
}

// x written to 15 significant digits, rounded half away from zero; x != 0.
std::string fifteen_digits(const mpq_class& x) {
    const mpq_class magnitude = abs(x);
    // The decimal exponent e with 10^e <= |x| < 10^(e+1).
    long e = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 10)) -
             static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 10));
    auto power = [](long k) {
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
        return k < 0 ? mpq_class(1, p) : mpq_class(p);
    };
    while (magnitude >= power(e + 1))
        ++e;
    while (magnitude < power(e))
        --e;
    mpq_class scaled = magnitude * power(14 - e) + mpq_class(1, 2);
    mpz_class digits = scaled.get_num() / scaled.get_den();
    if (digits >= mpz_class("1000000000000000")) {
        ++e;
        scaled = magnitude * power(14 - e) + mpq_class(1, 2);
        digits = scaled.get_num() / scaled.get_den();
    }
    std::string d = digits.get_str();
    std::string text;
    if (e >= 0 && e < 15) {
        text = d.substr(0, static_cast<std::size_t>(e + 1));
        if (e < 14)
            text += "." + d.substr(static_cast<std::size_t>(e + 1));
    } else if (e < 0 && e >= -6) {
        text = "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d;
    } else {
        text = d.substr(0, 1) + "." + d.substr(1) + "e" + std::to_string(e);
    }
    return (x < 0 ? "-" : "") + text;
}

// The digits of a part of a root, when every point of the ball [mid - rad, mid + rad] gives
// the same ones and the ball holds no zero.
std::optional<std::string> certified_digits(const arb_t part) {
    if (arb_contains_zero(part))
        return std::nullopt;
    const mpq_class mid = exact(arb_midref(part));
    const mpq_class rad = exact(arb_radref(part));
    std::string low = fifteen_digits(mid - rad);
    if (low != fifteen_digits(mid + rad))
        return std::nullopt;
    return low;
}

// A ball whose mirror image (under conjugation, or under λ -> -conj(λ) for an even
// polynomial) meets no other ball holds a root that is its own mirror image, since the mirror
// image of a root is a root and lies in some ball.
bool own_mirror(acb_srcptr roots, slong n, slong i, bool negate_real) {
    acb_t mirror;
    acb_init(mirror);
    acb_conj(mirror, roots + i);
    if (negate_real)
        acb_neg(mirror, mirror);
    bool alone = true;
    for (slong j = 0; j < n && alone; ++j) {
        if (j != i && acb_overlaps(mirror, roots + j))
            alone = false;
    }
    acb_clear(mirror);
    return alone;
}

bool is_even(const fmpz_poly_t f) {
    for (slong k = 1; k < fmpz_poly_length(f); k += 2) {
        if (!fmpz_is_zero(f->coeffs + k))
            return false;
    }
    return true;
}

// The one ball other than i that meets i's mirror image, or -1.
slong only_mirror_partner(acb_srcptr roots, slong n, slong i) {
    acb_t mirror;
    acb_init(mirror);
    acb_conj(mirror, roots + i);
    slong partner = -1;
    for (slong j = 0; j < n && partner != -2; ++j) {
        if (j != i && acb_overlaps(mirror, roots + j))
            partner = partner == -1 ? j : -2;
    }
    acb_clear(mirror);
    return partner < 0 ? -1 : partner;
}

// A root below the real axis whose ball and its conjugate's ball are each other's only mirror
// partners takes the mirror image of its conjugate's ball, which holds it: the two then share
// their real part exactly, and the pair sorts with its upper root first, as it would not when
// the two centres differed in their last bits.
void mirror_conjugates(acb_ptr roots, slong n) {
    for (slong i = 0; i < n; ++i) {
        if (!arb_is_negative(acb_imagref(roots + i)))
            continue;
        const slong j = only_mirror_partner(roots, n, i);
        if (j >= 0 && arb_is_positive(acb_imagref(roots + j)) &&
            only_mirror_partner(roots, n, j) == i)
            acb_conj(roots + i, roots + j);
    }
}

// The digits of every root at this precision, or nothing when a ball is too wide.
std::optional<std::vector<DecimalRoot>> written(acb_ptr roots, slong n, bool even) {
    std::vector<DecimalRoot> out;
    mirror_conjugates(roots, n);
    for (slong i = 0; i < n; ++i) {
        acb_ptr r = roots + i;
        if (arb_contains_zero(acb_imagref(r)) && own_mirror(roots, n, i, false)) {
            arb_zero(acb_imagref(r));
        }
        if (even && arb_contains_zero(acb_realref(r)) && own_mirror(roots, n, i, true)) {
            arb_zero(acb_realref(r));
        }
        DecimalRoot root;
        const bool real_zero = arb_is_zero(acb_realref(r));
        const bool imaginary_zero = arb_is_zero(acb_imagref(r));
        if (real_zero) {
            root.real_digits = "0";
        } else if (auto digits = certified_digits(acb_realref(r))) {
            root.real_digits = *digits;
        } else {
            return std::nullopt;
        }
        if (!imaginary_zero) {
            auto digits = certified_digits(acb_imagref(r));
            if (!digits)
                return std::nullopt;
            root.imaginary_digits = *digits;
        }
        root.centre_real = exact(arb_midref(acb_realref(r)));
        root.centre_imaginary = exact(arb_midref(acb_imagref(r)));
        mag_t radius;
        mag_init(radius);
        mag_max(radius, arb_radref(acb_realref(r)), arb_radref(acb_imagref(r)));
        root.radius = exact(radius);
        mag_clear(radius);
        out.push_back(std::move(root));
    }
    std::sort(out.begin(), out.end(), [](const DecimalRoot& a, const DecimalRoot& b) {
        const bool a_complex = !a.imaginary_digits.empty();
        const bool b_complex = !b.imaginary_digits.empty();
        if (a_complex != b_complex)
            return !a_complex;
        if (a.centre_real != b.centre_real)
            return a.centre_real < b.centre_real;
        return a.centre_imaginary > b.centre_imaginary;
    });
    return out;
}

// The bound 2^e on the midpoint's larger part, very negative for 0.
slong magnitude(const acb_t z) {
    return std::max(arf_abs_bound_lt_2exp_si(arb_midref(acb_realref(z))),
                    arf_abs_bound_lt_2exp_si(arb_midref(acb_imagref(z))));
}

// Iterations of Durand-Kerner at one precision, paid for from the work left, in rounds so
// that only the rounds run are paid for. A round that moves no root by more than
// 2^(-precision/4) of the largest ends the precision's work, as Arb ends a call within four
// iterations once its corrections are that small.
class Refinement {
  public:
    explicit Refinement(slong degree) : degree_(degree), before_(_acb_vec_init(degree)) {}
    ~Refinement() { _acb_vec_clear(before_, degree_); }
    Refinement(const Refinement&) = delete;
    Refinement& operator=(const Refinement&) = delete;

    // The number of roots isolated at the end, 0 when the work ran out before a round.
    slong run(acb_ptr roots, const acb_poly_t poly, slong precision, double product) {
        const double iteration = static_cast<double>(degree_ * degree_) * product;
        constexpr slong round = 64;
        slong isolated = 0;
        for (slong done = 0; done < precision; done += round) {
            if (work_left_ < static_cast<double>(round) * iteration)
                break;
            work_left_ -= static_cast<double>(round) * iteration;
            // Each round, and each precision, goes on from the last one's approximations
            // instead of closing in from the start again; from Arb's own start where the
            // last one ran off to infinity.
            bool warm = started_;
            for (slong i = 0; i < degree_ && warm; ++i) {
                acb_get_mid(roots + i, roots + i);
                warm = acb_is_finite(roots + i);
            }
            _acb_vec_set(before_, roots, degree_);
            isolated = acb_poly_find_roots(roots, poly, warm ? roots : nullptr, round, precision);
            started_ = true;
            if (warm && settled(roots, precision))
                break;
        }
        return isolated;
    }

  private:
    bool settled(acb_srcptr roots, slong precision) {
        slong largest = -ARF_PREC_EXACT;
        slong moved = -ARF_PREC_EXACT;
        acb_t change;
        acb_init(change);
        for (slong i = 0; i < degree_; ++i) {
            largest = std::max(largest, magnitude(roots + i));
            acb_sub(change, roots + i, before_ + i, precision);
            moved = std::max(moved, magnitude(change));
        }
        acb_clear(change);
        return moved < largest - precision / 4;
    }

    slong degree_;
    acb_ptr before_;
    double work_left_ = max_root_work;
    bool started_ = false;
};

} // namespace

std::optional<std::vector<DecimalRoot>> certified_roots(const fmpz_poly_t f, long precision_cap) {
    const slong n = fmpz_poly_degree(f);
    acb_poly_t poly;
    acb_poly_init(poly);
    acb_ptr roots = _acb_vec_init(n);
    std::optional<std::vector<DecimalRoot>> out;
    Refinement refinement(n);
    // Durand-Kerner closes in on a cluster of roots slowly: Arb's default count of iterations
    // left two roots 10^-220 apart unisolated at every precision up to 8192 bits, while as
    // many iterations as bits isolates them below the cap. An iteration's products number
    // about the degree squared, and one costs three times as much at each doubling of the
    // precision.
    double product = 1;
    for (slong precision = 64; precision <= precision_cap && !out; precision *= 2, product *= 3) {
        acb_poly_set_fmpz_poly(poly, f, precision);
        if (refinement.run(roots, poly, precision, product) == n)
            out = written(roots, n, is_even(f));
    }
    _acb_vec_clear(roots, n);
    acb_poly_clear(poly);
    return out;
}

} // namespace eigen
