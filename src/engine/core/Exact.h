// The functions that the rules turn and aim with, giving the same bits on every processor and compiler. Each works
// in double from +, -, *, / and sqrt alone, which IEEE 754 rounds one way everywhere, and rounds once to float; a
// platform's own sinf or atan2f may differ from another's in the last bit, and a battle would then go another way.
// Results are the float nearest the true value all but very rarely, and within one unit in the last place. A NaN, or an
// argument outside the domain, gives 0x7fc00000, since processors do not make NaNs with the same sign.
#pragma once

namespace vexa::exact {

struct SinCos {
    float sin, cos;
};

/// Radians of any size: beyond a million they are reduced with 2/pi to 200 bits.
SinCos sinCos(float radians);
float sin(float radians);
float cos(float radians);
/// -pi/2..pi/2, for -1..1.
float asin(float x);
/// 0..pi, for -1..1.
float acos(float x);
float atan(float x);
/// -pi..pi, with the signs of zeros and infinities taken as C's atan2 takes them.
float atan2(float y, float x);
float exp2(float x);
/// Without overflow or underflow on the way; an infinity wins over a NaN, as in C.
float hypot(float x, float y);
/// `x` less the multiple of `y` nearest to it, ties to the even multiple: exact, as IEEE 754 defines it.
float remainder(float x, float y);

}  // namespace vexa::exact
