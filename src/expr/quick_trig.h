#pragma once

namespace grafyx {

// sin and cos of x in extended precision, rounded to double: always the same double as
// static_cast<double>(std::sin(static_cast<long double>(x))), and likewise for cos.
// For moderate |x| the argument is reduced here in a few operations instead of by the
// library's general reduction, which dominates the cost of sinl and cosl beyond pi/4.
double SinRounded(double x);
double CosRounded(double x);

}  // namespace grafyx
