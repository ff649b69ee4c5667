#!/usr/bin/env python3
"""Times SymPy's eigen analysis on the matrices `eigen_bench --print-matrices` writes.

For each matrix: the characteristic polynomial factored over the rationals, then
Matrix.eigenvects() (eigenvalues with multiplicities and eigenspace bases). A case that takes
longer than the limit is reported as such and left.

usage: eigen_bench --print-matrices | eigen_sympy.py [LIMIT_SECONDS]
"""
import signal
import sys
import time

import sympy


class OverLimit(Exception):
    pass


def over_limit(signum, frame):
    raise OverLimit()


def main():
    limit = int(sys.argv[1]) if len(sys.argv) > 1 else 60
    signal.signal(signal.SIGALRM, over_limit)
    lam = sympy.Symbol("lambda")
    for line in sys.stdin:
        name, text = line.split()
        rows = [[sympy.Rational(x) for x in row.split(",")] for row in text.split(";")]
        matrix = sympy.Matrix(rows)
        start = time.perf_counter()
        signal.alarm(limit)
        try:
            sympy.factor_list(matrix.charpoly(lam).as_expr(), lam)
            matrix.eigenvects()
            signal.alarm(0)
            print("%-16s %10.3f s" % (name, time.perf_counter() - start), flush=True)
        except OverLimit:
            print("%-16s over %d s" % (name, limit), flush=True)


if __name__ == "__main__":
    main()
