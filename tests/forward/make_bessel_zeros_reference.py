"""Reference zeros of J_a, Y_a, J'_a and Y'_a for the BesselZeros test (bessel_zeros_test.cpp).

Integer orders from scipy.special's jn_zeros, yn_zeros, jnp_zeros and ynp_zeros; other orders by
root finding (scipy.optimize.brentq) on scipy.special's jv, yv, jvp and yvp between the sign
changes on a fine grid. Run with /usr/bin/python3 (Debian's python3-scipy); prints the C++ rows.
"""
import numpy as np
import scipy
from scipy import optimize, special

INTEGER = {1: special.jn_zeros, 2: special.yn_zeros, 3: special.jnp_zeros, 4: special.ynp_zeros}
FUNCTION = {
    1: special.jv,
    2: special.yv,
    3: lambda a, x: special.jvp(a, x, 1),
    4: lambda a, x: special.yvp(a, x, 1),
}


def zeros(a, kind, n):
    if float(a).is_integer():
        return list(INTEGER[kind](int(a), n))
    f = lambda x: FUNCTION[kind](a, x)
    found, x = [], max(a, 1e-3)
    while len(found) < n:
        if f(x) * f(x + 0.01) < 0:
            found.append(optimize.brentq(f, x, x + 0.01, xtol=1e-15, rtol=1e-15))
        x += 0.01
    return found


# (order, kind, how many zeros, which of them to keep: 1-based indices)
CASES = [
    (0, 1, 5, range(1, 6)), (0, 2, 5, range(1, 6)), (0, 3, 5, range(1, 6)), (0, 4, 5, range(1, 6)),
    (1, 1, 5, range(1, 6)), (1, 4, 5, range(1, 6)),
    (7, 1, 5, range(1, 6)), (7, 2, 5, range(1, 6)), (7, 3, 5, range(1, 6)), (7, 4, 5, range(1, 6)),
    (0.5, 1, 5, range(1, 6)), (2.5, 2, 5, range(1, 6)), (2.5, 3, 5, range(1, 6)),
    (12.3, 1, 4, range(1, 5)), (12.3, 4, 4, range(1, 5)), (0.25, 3, 4, range(1, 5)),
    (0, 1, 330, [40, 320, 330]), (3, 2, 60, [60]), (30, 1, 3, [1, 2, 3]),
]

print(f"// scipy {scipy.__version__}, numpy {np.__version__}")
for a, kind, n, keep in CASES:
    values = zeros(a, kind, n)
    kept = ", ".join(f"{{{k}, {values[k - 1]!r}}}" for k in keep)
    print(f"    {{{a!r}, {kind}, {n}, {{{kept}}}}},")
