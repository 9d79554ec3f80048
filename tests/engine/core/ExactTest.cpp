/*
 * Checks the engine's own math functions in two ways. A table fixes the exact bits of chosen
 * results, which must be the same on every platform, and a sweep then compares many more arguments
 * with the standard library, allowing a difference of one float, or none for remainders. Both go
 * through call(), which finds a function by its name, so a failure can print the name with its
 * arguments. Distances are counted in floats rather than as differences in value, which gives one
 * measure for tiny and huge results.
 */
#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Exact.h"
#include "engine/core/Random.h"

namespace vexa {
namespace {

// Comparing bits is stricter than comparing floats: it tells -0 from 0, and it lets a NaN be
// compared, which == would always find unequal.
std::uint32_t bitsOf(float x) {
    return std::bit_cast<std::uint32_t>(x);
}

float fromBits(std::uint32_t bits) {
    return std::bit_cast<float>(bits);
}

// Functions of one argument ignore y. For atan2 the first argument is the ordinate, as in the
// standard library, so the parameter called x carries it. An unknown name fails the test instead
// of passing unnoticed with the 0.
float call(std::string_view function, float x, float y) {
    if (function == "sin") return exact::sin(x);
    if (function == "cos") return exact::cos(x);
    if (function == "asin") return exact::asin(x);
    if (function == "acos") return exact::acos(x);
    if (function == "atan") return exact::atan(x);
    if (function == "exp2") return exact::exp2(x);
    if (function == "atan2") return exact::atan2(x, y);
    if (function == "hypot") return exact::hypot(x, y);
    if (function == "remainder") return exact::remainder(x, y);
    ADD_FAILURE() << "no function " << function;
    return 0;
}

/// How many floats lie between the two, or 0 if both are NaN.
long unitsApart(float a, float b) {
    // A NaN on one side alone counts as 2^32, more than the distance between any two floats, so no
    // allowance can cover it. This needs a long of more than 32 bits.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : 1L << 32;
    // Float bits hold a sign and a magnitude, so as integers the negative ones run backwards.
    // Subtracting them from INT32_MIN puts all floats on one rising line: -0 becomes 0, just like
    // +0, and the smallest negative float becomes -1, two steps from the smallest positive one.
    const auto ordered = [](float x) {
        // 64 bits are needed because the distance from the lowest to the highest float does not
        // fit in 32.
        const std::int64_t bits = std::bit_cast<std::int32_t>(x);
        return bits < 0 ? std::int64_t(INT32_MIN) - bits : bits;
    };
    return long(std::llabs(ordered(a) - ordered(b)));
}

// Each result is the float nearest the true value, found at higher precision. They cover the signs of zeros and
// infinities, subnormals, the ends of the domains, both ways of reducing an angle and each side of where they meet,
// multiples of pi/2, the largest floats, and arguments at which two platforms' libraries were seen to differ.
TEST(Exact, GivesTheseBitsOnEveryPlatform) {
    const struct {
        std::string_view function;
        // Arguments and results are given as bits, since decimal text could be rounded on the way
        // in. The y of a one-argument function is 0. For example, 0x40490fdb is the float nearest
        // pi, which lies slightly above it, so its sine is not 0 but about -8.7e-8, or 0xb3bbbd2e.
        std::uint32_t x, y, expected;
    } cases[] = {
        {"sin", 0x00000000, 0, 0x00000000},
        {"sin", 0x80000000, 0, 0x80000000},
        {"sin", 0x00000001, 0, 0x00000001},
        {"sin", 0x0d800000, 0, 0x0d800000},
        {"sin", 0x3f490fdb, 0, 0x3f3504f3},
        {"sin", 0x3fc90fdb, 0, 0x3f800000},
        {"sin", 0x40490fdb, 0, 0xb3bbbd2e},
        {"sin", 0xc0490fdb, 0, 0x33bbbd2e},
        {"sin", 0x40c90fdb, 0, 0x343bbd2e},
        {"sin", 0x3f800000, 0, 0x3f576aa4},
        {"sin", 0x42b40000, 0, 0x3f64dcf7},
        {"sin", 0x497fffff, 0, 0x3e8ab32c},
        {"sin", 0x49800000, 0, 0x3ea93666},
        {"sin", 0x4b000000, 0, 0x3edd4fa3},
        {"sin", 0x5a83f4e3, 0, 0xbf22feb3},
        {"sin", 0x501502f9, 0, 0xbef99a64},
        {"sin", 0x7f7fffff, 0, 0xbf0599b3},
        {"sin", 0xff7fffff, 0, 0x3f0599b3},
        {"sin", 0x7f800000, 0, 0x7fc00000},
        {"sin", 0xff800000, 0, 0x7fc00000},
        {"sin", 0x7fc00000, 0, 0x7fc00000},
        {"cos", 0x00000000, 0, 0x3f800000},
        {"cos", 0x80000000, 0, 0x3f800000},
        {"cos", 0x3f490fdb, 0, 0x3f3504f3},
        {"cos", 0x3fc90fdb, 0, 0xb33bbd2e},
        {"cos", 0x40490fdb, 0, 0xbf800000},
        {"cos", 0xc0490fdb, 0, 0xbf800000},
        {"cos", 0x40c90fdb, 0, 0x3f800000},
        {"cos", 0x3f800000, 0, 0x3f0a5140},
        {"cos", 0x42b40000, 0, 0xbee569e8},
        {"cos", 0x497fffff, 0, 0x3f766d7a},
        {"cos", 0x49800000, 0, 0x3f719d6d},
        {"cos", 0x4b000000, 0, 0xbf66d965},
        {"cos", 0x5a83f4e3, 0, 0x3f4567a1},
        {"cos", 0x501502f9, 0, 0x3f5f84c5},
        {"cos", 0x7f7fffff, 0, 0x3f5a5f96},
        {"cos", 0xff7fffff, 0, 0x3f5a5f96},
        {"cos", 0x7f800000, 0, 0x7fc00000},
        {"cos", 0xff800000, 0, 0x7fc00000},
        {"cos", 0x7fc00000, 0, 0x7fc00000},
        {"asin", 0x00000000, 0, 0x00000000},
        {"asin", 0x80000000, 0, 0x80000000},
        {"asin", 0x3f000000, 0, 0x3f060a92},
        {"asin", 0xbf000000, 0, 0xbf060a92},
        {"asin", 0x3f75cecc, 0, 0x3fa4d25e},
        {"asin", 0x3f7fffff, 0, 0x3fc9048a},
        {"asin", 0x3f800000, 0, 0x3fc90fdb},
        {"asin", 0xbf800000, 0, 0xbfc90fdb},
        {"asin", 0x3f800001, 0, 0x7fc00000},
        {"asin", 0x7f800000, 0, 0x7fc00000},
        {"asin", 0x7fc00000, 0, 0x7fc00000},
        {"acos", 0x00000000, 0, 0x3fc90fdb},
        {"acos", 0x3f000000, 0, 0x3f860a92},
        {"acos", 0xbf000000, 0, 0x40060a92},
        {"acos", 0x3f75cecc, 0, 0x3e90f5f4},
        {"acos", 0x3f7fffff, 0, 0x39b504f3},
        {"acos", 0x3f800000, 0, 0x00000000},
        {"acos", 0xbf800000, 0, 0x40490fdb},
        {"acos", 0x3f800001, 0, 0x7fc00000},
        {"acos", 0x7f800000, 0, 0x7fc00000},
        {"acos", 0x7fc00000, 0, 0x7fc00000},
        {"atan", 0x00000000, 0, 0x00000000},
        {"atan", 0x80000000, 0, 0x80000000},
        {"atan", 0x00000001, 0, 0x00000001},
        {"atan", 0x3ed413cd, 0, 0x3ec90fdb},
        {"atan", 0x3f800000, 0, 0x3f490fdb},
        {"atan", 0xbf800000, 0, 0xbf490fdb},
        {"atan", 0x4b800000, 0, 0x3fc90fda},
        {"atan", 0x7f7fffff, 0, 0x3fc90fdb},
        {"atan", 0x7f800000, 0, 0x3fc90fdb},
        {"atan", 0xff800000, 0, 0xbfc90fdb},
        {"atan", 0x7fc00000, 0, 0x7fc00000},
        {"exp2", 0x00000000, 0, 0x3f800000},
        {"exp2", 0x80000000, 0, 0x3f800000},
        {"exp2", 0x3f800000, 0, 0x40000000},
        {"exp2", 0xbf800000, 0, 0x3f000000},
        {"exp2", 0x3f000000, 0, 0x3fb504f3},
        {"exp2", 0x42fffffe, 0, 0x7f7fff4f},
        {"exp2", 0x43000000, 0, 0x7f800000},
        {"exp2", 0xc3150000, 0, 0x00000001},
        {"exp2", 0xc3160000, 0, 0x00000000},
        {"exp2", 0xc1200000, 0, 0x3a800000},
        {"exp2", 0x7f800000, 0, 0x7f800000},
        {"exp2", 0xff800000, 0, 0x00000000},
        {"exp2", 0x7fc00000, 0, 0x7fc00000},
        {"atan2", 0x00000000, 0x00000000, 0x00000000},
        {"atan2", 0x80000000, 0x00000000, 0x80000000},
        {"atan2", 0x00000000, 0x80000000, 0x40490fdb},
        {"atan2", 0x80000000, 0x80000000, 0xc0490fdb},
        {"atan2", 0x3f800000, 0x00000000, 0x3fc90fdb},
        {"atan2", 0x00000000, 0xbf800000, 0x40490fdb},
        {"atan2", 0x80000000, 0xbf800000, 0xc0490fdb},
        {"atan2", 0x7f800000, 0x7f800000, 0x3f490fdb},
        {"atan2", 0x7f800000, 0xff800000, 0x4016cbe4},
        {"atan2", 0xff800000, 0x7f800000, 0xbf490fdb},
        {"atan2", 0xff800000, 0xff800000, 0xc016cbe4},
        {"atan2", 0x3f800000, 0x7f800000, 0x00000000},
        {"atan2", 0x3f800000, 0xff800000, 0x40490fdb},
        {"atan2", 0x7f800000, 0x3f800000, 0x3fc90fdb},
        {"atan2", 0x3f800000, 0x3f800000, 0x3f490fdb},
        {"atan2", 0xbf800000, 0xbf800000, 0xc016cbe4},
        {"atan2", 0x00000001, 0x7f7fffff, 0x00000000},
        {"atan2", 0x7f7fffff, 0x00000001, 0x3fc90fdb},
        {"atan2", 0x3e8f5c29, 0xbf75c28f, 0x4036e62c},
        {"atan2", 0x7fc00000, 0x3f800000, 0x7fc00000},
        {"atan2", 0x3f800000, 0x7fc00000, 0x7fc00000},
        {"hypot", 0x40400000, 0x40800000, 0x40a00000},
        {"hypot", 0x80000000, 0x00000000, 0x00000000},
        {"hypot", 0x7f7fffff, 0x7f7fffff, 0x7f800000},
        {"hypot", 0x00000001, 0x00000001, 0x00000001},
        {"hypot", 0xff800000, 0x7fc00000, 0x7f800000},
        {"hypot", 0x5f800000, 0x3f800000, 0x5f800000},
        {"remainder", 0x44070000, 0x43b40000, 0xc3340000},
        {"remainder", 0x43340000, 0x43b40000, 0x43340000},
        {"remainder", 0xc3340000, 0x43b40000, 0xc3340000},
        {"remainder", 0xc4070000, 0x43b40000, 0x43340000},
        {"remainder", 0x43b38000, 0x43b40000, 0xbf800000},
        {"remainder", 0x44340000, 0x43b40000, 0x00000000},
        {"remainder", 0xc4340000, 0x43b40000, 0x80000000},
        {"remainder", 0x7f7ffffe, 0x43b40000, 0x42d00000},
        {"remainder", 0x00000001, 0x43b40000, 0x00000001},
        {"remainder", 0x3f800000, 0x7f800000, 0x3f800000},
        {"remainder", 0x7f800000, 0x43b40000, 0x7fc00000},
        {"remainder", 0x3f800000, 0x00000000, 0x7fc00000},
        {"remainder", 0x40a00000, 0xc0000000, 0x3f800000},
        {"remainder", 0x7fc00000, 0x3f800000, 0x7fc00000},
    };
    // Some rows can be worked by hand: hypot of 3 and 4 is 5, and the remainder of 540 by 360 is
    // -180, because 1.5 turns round to the even 2. At -149 exp2 gives the smallest subnormal, and
    // at -150 the tie rounds to 0.
    for (const auto& [function, x, y, expected] : cases) {
        // A NaN result must have exactly the bits 0x7fc00000, whatever NaN a platform would
        // produce by itself.
        EXPECT_EQ(bitsOf(call(function, fromBits(x), fromBits(y))), expected)
            << function << "(" << std::hexfloat << fromBits(x) << ", " << fromBits(y) << ")";
    }
}

TEST(Exact, StaysWithinAUnitInTheLastPlaceOfTheLibrary) {
    long worst = 0;  // Only each new worst is reported.
    // One float of difference is accepted unless the caller passes another limit.
    const auto compare = [&](std::string_view function, float x, float y, float library, long allowed = 1) {
        const long apart = unitsApart(call(function, x, y), library);
        // The worst distance rises only together with a failure, so a smaller miss that is skipped
        // here cannot turn the test green. It does mean that the output may name one function
        // while others are off as well.
        if (apart <= allowed || apart <= worst) return;
        worst = apart;
        ADD_FAILURE() << function << "(" << std::hexfloat << x << ", " << y << ") is " << apart << " floats away";
    };
    // From 2^-30 to 2^30 in steps of a few hundred floats, and far larger angles more sparsely.
    for (std::uint32_t bits = 0x30800000; bits < 0x7f800000; bits += bits < 0x4e800000 ? 1499 : 99991) {
        for (const float x : {fromBits(bits), -fromBits(bits)}) {
            compare("sin", x, 0, std::sin(x));
            compare("cos", x, 0, std::cos(x));
            compare("atan", x, 0, std::atan(x));
            // Outside -1 to 1 the result is NaN, which the table already covers.
            if (std::abs(x) <= 1) compare("asin", x, 0, std::asin(x));
            if (std::abs(x) <= 1) compare("acos", x, 0, std::acos(x));
            // Beyond this the result no longer changes: it is infinity from 128 upwards and 0 from
            // -150 downwards.
            if (std::abs(x) < 150) compare("exp2", x, 0, std::exp2(x));
        }
    }
    // The fixed seed gives the same arguments in each run, so a failure can be repeated.
    Random random(17);
    for (int i = 0; i < 300'000; ++i) {
        // Random bits, unlike random values, spread over all magnitudes and also produce
        // infinities, NaNs and subnormals. The ordinate is drawn first, and swapping the two would
        // change the arguments tested.
        const float y = fromBits(std::uint32_t(random.next())), x = fromBits(std::uint32_t(random.next()));
        compare("atan2", y, x, std::atan2(y, x));
        compare("hypot", y, x, std::hypot(y, x));
        // A remainder is exact, so every correct library gives the same bits.
        compare("remainder", y, x, std::remainder(y, x), 0);
        // Random bits seldom land on everyday angles, so these are drawn separately, up to nearly
        // 14 turns in either direction.
        const float degrees = random.range(-5000.0f, 5000.0f);
        compare("remainder", degrees, 360, std::remainder(degrees, 360.0f), 0);
    }
}

}  // namespace
}  // namespace vexa
