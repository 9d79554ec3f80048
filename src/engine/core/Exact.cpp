#include "engine/core/Exact.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace vexa::exact {
namespace {

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double pi = 0x1.921fb54442d18p+1, halfPi = 0x1.921fb54442d18p+0, quarterPi = 0x1.921fb54442d18p-1;

bool isNaN(float x) {
    return x != x;
}

bool negative(float x) {
    return std::bit_cast<std::uint32_t>(x) >> 31;
}

double magnitude(float x) {
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(x) & 0x7fffffff);
}

/// The whole number nearest to |x| < 2^51, ties to even: adding 1.5 * 2^52 leaves no bits below the point.
double nearestWhole(double x) {
    constexpr double shift = 0x1.8p52;
    return x + shift - shift;
}

/// c[0] + c[1] x + c[2] x^2 + ..., by Horner's rule.
template <std::size_t n>
double polynomial(double x, const double (&c)[n]) {
    double sum = c[n - 1];
    for (std::size_t i = n - 1; i-- > 0;) sum = sum * x + c[i];
    return sum;
}

// Taylor series, within 2^-45 for |r| <= pi/4.
constexpr double sinTerms[] = {-1.0 / 6, 1.0 / 120, -1.0 / 5040, 1.0 / 362880, -1.0 / 39916800, 1.0 / 6227020800};
constexpr double cosTerms[] = {1.0 / 24, -1.0 / 720, 1.0 / 40320, -1.0 / 3628800, 1.0 / 479001600, -1.0 / 87178291200};

double sinNearZero(double r) {
    const double r2 = r * r;
    return r + r * r2 * polynomial(r2, sinTerms);
}

double cosNearZero(double r) {
    const double r2 = r * r;
    return 1 - r2 / 2 + r2 * r2 * polynomial(r2, cosTerms);
}

/// `radians` as `r` plus `quarters` times pi/2, with |r| <= pi/4 or a hair more.
struct Reduced {
    double r;
    unsigned quarters;
};

// pi/2 in three parts, of which the first two have 33 bits: k times them is exact for k below 2^20.
constexpr double halfPiHigh = 0x1.921fb544p+0, halfPiMiddle = 0x1.0b4611a6p-34, halfPiLow = 0x1.3198a2e037073p-69;
constexpr double twoOverPi = 0x1.45f306dc9c883p-1;
constexpr float largeRadians = 0x1p20f;
// 2/pi to 256 bits, for larger arguments.
constexpr std::uint32_t twoOverPiBits[] = {0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0,
                                           0xdb629599, 0x3c439041, 0xfe5163ab, 0xdebbc561};

/// For finite radians >= 0.
Reduced reduce(float radians) {
    if (radians < largeRadians) {
        const double k = nearestWhole(double(radians) * twoOverPi);
        return {double(radians) - k * halfPiHigh - k * halfPiMiddle - k * halfPiLow, unsigned(k) & 3};
    }
    // radians = m 2^e. Of m times the bits of 2/pi, those worth 4 or more do not change the quarter: start below them
    // and take 96 bits, whose product with m holds the quarter and 64 bits of the fraction past it.
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(radians);
    const std::uint64_t m = (bits & 0x7fffff) | 0x800000;
    const int e = int(bits >> 23) - 150, skipped = e > 2 ? e - 2 : 0, point = skipped + 96 - e - 64;
    std::uint64_t taken[3];
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t* const word = twoOverPiBits + skipped / 32 + i;
        taken[i] = std::uint32_t((std::uint64_t(word[0]) << 32 | word[1]) >> (32 - skipped % 32));
    }
    const std::uint64_t low = m * taken[2], middle = m * taken[1] + (low >> 32), high = m * taken[0] + (middle >> 32);
    const std::uint64_t below = middle << 32 | (low & 0xffffffff);
    unsigned quarters = unsigned(high >> point) & 3;
    std::uint64_t fraction = below >> point | high << (64 - point);
    const bool past = fraction >> 63;
    if (past) {
        fraction = 0 - fraction;
        ++quarters;
    }
    const double r = double(std::int64_t(fraction >> 1)) * 0x1p-63 * halfPi;
    return {past ? -r : r, quarters & 3};
}

// atan(k/8) for k = 0..8.
constexpr double atanOfEighths[] = {0,
                                    0x1.fd5ba9aac2f6ep-4,
                                    0x1.f5b75f92c80ddp-3,
                                    0x1.6f61941e4def1p-2,
                                    0x1.dac670561bb4fp-2,
                                    0x1.1e00babdefeb4p-1,
                                    0x1.4978fa3269ee1p-1,
                                    0x1.700a7c5784634p-1,
                                    quarterPi};

constexpr double atanTerms[] = {-1.0 / 3, 1.0 / 5, -1.0 / 7, 1.0 / 9, -1.0 / 11};

/// For 0 <= t <= 1: atan(t) = atan(c) + atan((t - c) / (1 + tc)) with c the nearest eighth, which leaves a series
/// in u <= 1/16 whose first missing term is below 2^-55.
double atanUpToOne(double t) {
    const int eighths = int(nearestWhole(t * 8));
    const double c = eighths / 8.0, u = (t - c) / (1 + t * c), u2 = u * u;
    return atanOfEighths[eighths] + (u + u * u2 * polynomial(u2, atanTerms));
}

/// The angle of the point (x, y) with both at least 0, in 0..pi/2.
double firstQuarterAngle(double y, double x) {
    if (y == 0) return 0;
    if (y == infinity && x == infinity) return quarterPi;
    return y <= x ? atanUpToOne(y / x) : halfPi - atanUpToOne(x / y);
}

}  // namespace

SinCos sinCos(float radians) {
    if (isNaN(radians) || magnitude(radians) == infinity) return {notANumber, notANumber};
    const auto [r, quarters] = reduce(float(magnitude(radians)));
    const double s = sinNearZero(r), c = cosNearZero(r);
    const double sine[] = {s, c, -s, -c}, cosine[] = {c, -s, -c, s};
    return {float(negative(radians) ? -sine[quarters] : sine[quarters]), float(cosine[quarters])};
}

float sin(float radians) {
    return sinCos(radians).sin;
}

float cos(float radians) {
    return sinCos(radians).cos;
}

float asin(float x) {
    if (isNaN(x) || magnitude(x) > 1) return notANumber;
    const double angle = firstQuarterAngle(magnitude(x), std::sqrt(1 - double(x) * x));
    return float(negative(x) ? -angle : angle);
}

float acos(float x) {
    if (isNaN(x) || magnitude(x) > 1) return notANumber;
    const double angle = firstQuarterAngle(std::sqrt(1 - double(x) * x), magnitude(x));
    return float(x < 0 ? pi - angle : angle);
}

float atan(float x) {
    return atan2(x, 1);
}

float atan2(float y, float x) {
    if (isNaN(y) || isNaN(x)) return notANumber;
    const double angle = firstQuarterAngle(magnitude(y), magnitude(x));
    const double turned = negative(x) ? pi - angle : angle;
    return float(negative(y) ? -turned : turned);
}

constexpr double exp2Terms[] = {1,         1,          1.0 / 2,     1.0 / 6,      1.0 / 24,      1.0 / 120,
                                1.0 / 720, 1.0 / 5040, 1.0 / 40320, 1.0 / 362880, 1.0 / 3628800, 1.0 / 39916800};

float exp2(float x) {
    if (isNaN(x)) return notANumber;
    if (x >= 128) return float(infinity);
    if (x < -151) return 0;
    // 2^x = 2^n e^(f ln 2), with n the nearest whole number and |f| <= 1/2; the series misses less than 2^-47.
    const int n = int(nearestWhole(x));
    const double w = (double(x) - n) * 0x1.62e42fefa39efp-1;
    return float(polynomial(w, exp2Terms) * std::bit_cast<double>(std::uint64_t(n + 1023) << 52));
}

float hypot(float x, float y) {
    if (magnitude(x) == infinity || magnitude(y) == infinity) return float(infinity);
    if (isNaN(x) || isNaN(y)) return notANumber;
    return float(std::sqrt(double(x) * x + double(y) * y));
}

float remainder(float x, float y) {
    if (isNaN(x) || isNaN(y) || magnitude(x) == infinity || y == 0) return notANumber;
    if (magnitude(y) == infinity) return x;
    // Long division, one bit of the quotient at a time: each subtraction is exact, as what is left lies below twice
    // what is taken away.
    double left = magnitude(x);
    const double divisor = magnitude(y);
    bool odd = false;
    if (left >= divisor) {
        double part = divisor;
        while (part * 2 <= left) part *= 2;
        for (;;) {
            odd = left >= part;
            if (odd) left -= part;
            if (part == divisor) break;
            part /= 2;
        }
    }
    if (left * 2 > divisor || (left * 2 == divisor && odd)) left -= divisor;
    return float(negative(x) ? -left : left);
}

}  // namespace vexa::exact
