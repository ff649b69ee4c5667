#!/usr/bin/env python3
"""An exact oracle for the calculators.

Random matrices from a fixed seed go through fracmat, the command-line form of the
calculators, and every answer is checked against exact rational arithmetic done here with
Python's fractions module, which shares nothing with the calculators' code. Sizes run from
1 to 20; entries are small integers, integers far beyond 64 bits and fractions, some typed
unreduced; the matrices include singular, rank-deficient and sparse ones.

With --steps, fracmat shows its working too (--steps), and each case's working must end where
its result does: a determinant's last line at its value, an inverse's last matrix at A^-1 (or
a singular one's at a row of zeros), the rank's last matrix at the matrix shown, each entry's
line of a sum or product at that entry; the result after it is checked as without --steps.

usage: oracle.py --fracmat PATH --calculation NAME [--cases N] [--seed S] [--steps]
Exits 1 after listing the first mismatches, 0 when every case agrees.
"""

import argparse
import math
import os
import random
import re
import subprocess
import sys
import tempfile
from fractions import Fraction

DETERMINANT_PREFIX = "行列式的值为 "
SINGULAR = "该矩阵的值为0,不存在逆矩阵!"
RANK_PREFIX = "矩阵的秩为"
MAX_ORDER = 20
ENTRY = re.compile(r"-?[0-9]+(/[0-9]+)?")


# ---- random matrices -------------------------------------------------------------------

KINDS = ("small", "fractions", "large")


def random_entry(rng, kind):
    if kind == "small":
        return Fraction(rng.randint(-9, 9))
    if kind == "fractions":
        return Fraction(rng.randint(-99, 99), rng.randint(1, 99))
    # Integers far beyond 64 bits. (Fractions of that size make a 20 x 20 inverse, which the
    # calculator builds from 400 cofactors, take minutes.)
    return Fraction(rng.randint(-10**20, 10**20))


def random_matrix(rng, rows, columns, kind, zero_share=0.0):
    return [[Fraction(0) if rng.random() < zero_share else random_entry(rng, kind)
             for _ in range(columns)] for _ in range(rows)]


def product(a, b, columns):
    """a times b, where b has the given number of columns (and may have no rows)."""
    return [[sum((row[k] * b[k][j] for k in range(len(b))), Fraction(0))
             for j in range(columns)] for row in a]


def structured_matrix(rng, rows, columns, kind, structure):
    """A rows x columns matrix of one of the structures that exercise the eliminations."""
    if structure == "random":
        return random_matrix(rng, rows, columns, kind)
    if structure == "sparse":  # zero pivots, exchanges and repairs
        return random_matrix(rng, rows, columns, kind, zero_share=0.6)
    if structure == "low_rank":  # rank below min(rows, columns)
        rank = rng.randint(0, min(rows, columns) - 1)
        return product(random_matrix(rng, rows, rank, kind),
                       random_matrix(rng, rank, columns, "small"), columns)
    if structure == "dependent_row":  # one row a combination of two others
        m = random_matrix(rng, rows, columns, kind)
        i, j, k = (rng.randrange(rows) for _ in range(3))
        a, b = Fraction(rng.randint(-3, 3)), Fraction(rng.randint(-3, 3), rng.randint(1, 3))
        m[i] = [a * x + b * y if j != i and k != i else Fraction(0)
                for x, y in zip(m[j], m[k])]
        return m
    if structure == "shuffled_triangular":  # regular, but every pivot needs the right row
        m = random_matrix(rng, rows, columns, kind)
        for i in range(rows):
            for j in range(min(i, columns)):
                m[i][j] = Fraction(0)
            if i < columns and m[i][i] == 0:
                m[i][i] = Fraction(1)
        rng.shuffle(m)
        return m
    raise ValueError(structure)


STRUCTURES = ("random", "sparse", "low_rank", "dependent_row", "shuffled_triangular")


def typed_entry(rng, x):
    """An entry as a user types it; one in four fractions is typed unreduced."""
    numerator, denominator = x.numerator, x.denominator
    if rng.random() < 0.25:
        factor = rng.randint(2, 6)
        numerator, denominator = numerator * factor, denominator * factor
    return str(numerator) if denominator == 1 else f"{numerator}/{denominator}"


def typed_matrix(rng, m):
    return "\n".join(" ".join(typed_entry(rng, x) for x in row) for row in m)


# ---- exact answers ---------------------------------------------------------------------

def echelon(m):
    """Row echelon form with exchanges: (rank, determinant factor of a square matrix)."""
    m = [row[:] for row in m]
    rows, columns = len(m), len(m[0]) if m else 0
    rank, determinant = 0, Fraction(1)
    for c in range(columns):
        pivot = next((r for r in range(rank, rows) if m[r][c] != 0), None)
        if pivot is None:
            determinant = Fraction(0)
            continue
        if pivot != rank:
            m[pivot], m[rank] = m[rank], m[pivot]
            determinant = -determinant
        determinant *= m[rank][c]
        for r in range(rank + 1, rows):
            factor = m[r][c] / m[rank][c]
            if factor:
                m[r] = [x - factor * y for x, y in zip(m[r], m[rank])]
        rank += 1
    return rank, determinant


def determinant(m):
    return echelon(m)[1]


def rank_of(m):
    return echelon(m)[0]


def inverse(m):
    n = len(m)
    a = [row[:] + [Fraction(int(i == j)) for j in range(n)] for i, row in enumerate(m)]
    for c in range(n):
        pivot = next(r for r in range(c, n) if a[r][c] != 0)
        a[c], a[pivot] = a[pivot], a[c]
        a[c] = [x / a[c][c] for x in a[c]]
        for r in range(n):
            if r != c and a[r][c] != 0:
                factor = a[r][c]
                a[r] = [x - factor * y for x, y in zip(a[r], a[c])]
    return [row[n:] for row in a]


def stepped_form(m):
    """The rank calculator's elimination: pivots stay on the diagonal and rows never move; a
    zero pivot takes the sum with the first lower row that has a non-zero entry under it."""
    m = [row[:] for row in m]
    rows, columns = len(m), len(m[0])
    for k in range(min(rows - 1, columns)):
        if m[k][k] == 0:
            helper = next((r for r in range(k + 1, rows) if m[r][k] != 0), None)
            if helper is None:
                continue
            m[k] = [x + y for x, y in zip(m[k], m[helper])]
        for i in range(k + 1, rows):
            factor = m[i][k] / m[k][k]
            m[i] = [x - factor * y for x, y in zip(m[i], m[k])]
    return m


def matrix_text(m):
    return "".join("".join(f"{x} " for x in row) + "\n" for row in m)


# ---- the calculations --------------------------------------------------------------------
# Each case gives the fracmat command, its input texts, and a check of what fracmat did:
# check(returncode, stdout, stderr) -> None when right, else what is wrong.

def exact_output(expected_code, expected_out, expected_err=""):
    def check(code, out, err):
        if (code, out, err) == (expected_code, expected_out, expected_err):
            return None
        return (f"expected exit {expected_code}, stdout {expected_out!r}, stderr {expected_err!r}\n"
                f"     got exit {code}, stdout {out!r}, stderr {err!r}")
    return check


def square_case(rng, index):
    n = 1 + index % MAX_ORDER
    kind = KINDS[index % len(KINDS)]
    structure = STRUCTURES[(index // MAX_ORDER) % len(STRUCTURES)]
    return structured_matrix(rng, n, n, kind, structure), f"{n}x{n} {kind} {structure}"


def determinant_case(rng, index):
    m, label = square_case(rng, index)
    return label, ["det"], [typed_matrix(rng, m)], \
        exact_output(0, f"{DETERMINANT_PREFIX}{determinant(m)}\n")


def inverse_case(rng, index):
    m, label = square_case(rng, index)
    if determinant(m) == 0:
        check = exact_output(1, "", f"fracmat: matrix0.txt: {SINGULAR}\n")
    else:
        check = exact_output(0, matrix_text(inverse(m)))
    return label, ["inv"], [typed_matrix(rng, m)], check


def two_operand_case(operation):
    def case(rng, index):
        rows = 1 + index % MAX_ORDER
        columns = rng.randint(1, MAX_ORDER)
        kind = KINDS[index % len(KINDS)]
        structure = rng.choice(STRUCTURES)
        left = structured_matrix(rng, rows, columns, kind, structure)
        if operation == "mul":
            right_columns = rng.randint(1, MAX_ORDER)
            right = structured_matrix(rng, columns, right_columns, kind, structure)
            result = product(left, right, right_columns)
        elif operation == "scale":
            # Only the first entry of the right matrix counts, whatever its size.
            right = structured_matrix(rng, rng.randint(1, 3), rng.randint(1, 3), kind, structure)
            result = [[x * right[0][0] for x in row] for row in left]
        else:
            right = structured_matrix(rng, rows, columns, kind, rng.choice(STRUCTURES))
            sign = 1 if operation == "add" else -1
            result = [[x + sign * y for x, y in zip(a, b)] for a, b in zip(left, right)]
        label = f"{rows}x{columns} {kind} {structure}, right {len(right)}x{len(right[0])}"
        return label, [operation], [typed_matrix(rng, left), typed_matrix(rng, right)], \
            exact_output(0, matrix_text(result))
    return case


def shown_value(entry):
    if not ENTRY.fullmatch(entry):
        return None
    numerator, _, denominator = entry.partition("/")
    if denominator and int(denominator) == 0:
        return None
    return Fraction(int(numerator), int(denominator or 1))


def stepped_form_check(m):
    """The stepped form's values, signs in the numerators, positive entries in lowest terms,
    then an empty line and the true rank."""
    expected_rows = stepped_form(m)
    expected_rank_line = f"{RANK_PREFIX}{rank_of(m)}\n"

    def check(code, out, err):
        lines = out.split("\n")  # the rows, an empty line, the rank line, ""
        if code != 0 or err or len(lines) != len(m) + 3 or lines[-3] != "":
            return f"exit {code}, stdout {out!r}, stderr {err!r}"
        if lines[-2] + "\n" != expected_rank_line or lines[-1] != "":
            return f"rank line {lines[-2]!r}, expected {expected_rank_line!r}"
        for r, (line, expected) in enumerate(zip(lines, expected_rows)):
            entries = line.split(" ")
            if entries[-1] != "" or len(entries) != len(expected) + 1:
                return f"row {r + 1} is {line!r}"
            for c, (entry, value) in enumerate(zip(entries, expected)):
                shown = shown_value(entry)
                if shown != value or (value > 0 and entry != str(value)):
                    return f"entry ({r + 1}, {c + 1}) is {entry!r}, its value is {value}"
        return None
    return check


def rank_case(rng, index):
    rows = 1 + index % MAX_ORDER
    columns = rng.randint(1, MAX_ORDER)
    kind = KINDS[index % len(KINDS)]
    structure = STRUCTURES[(index // MAX_ORDER) % len(STRUCTURES)]
    m = structured_matrix(rng, rows, columns, kind, structure)
    return f"{rows}x{columns} {kind} {structure}", ["rank"], [typed_matrix(rng, m)], \
        stepped_form_check(m)


# ---- the working ------------------------------------------------------------------------

def matrix_values(lines):
    """The values of a working's matrix lines: a lead ("~ ", "= -6" and "|" for a determinant)
    then entries, and " | " between the halves of (A|E)."""
    rows = []
    for line in lines:
        entries = line.replace("|", " | ").split()
        while entries and entries[0] in ("~", "="):
            entries.pop(0)
        rows.append([e if e == "|" else shown_value(e) for e in entries])
    return rows


def working_end_problem(calculation, working, result):
    """What is wrong with the end of the working, given the result printed after it."""
    lines = working.rstrip("\n").split("\n")
    result_rows = [[shown_value(e) for e in line.split()] for line in result.split("\n")
                   if line and not line.startswith(RANK_PREFIX)]
    if calculation == "det":
        value = shown_value(lines[-1].rpartition("= ")[2])
        expected = shown_value(result[len(DETERMINANT_PREFIX):].strip())
        return None if value == expected else f"working ends at {lines[-1]!r}"
    if calculation == "inv":
        if not result:  # singular: the last matrix has a row of zeros on A's side
            n = len(lines[0].split("|")[0].split())
            last = matrix_values(lines[-n:])
            if any(all(x == 0 for x in row[:row.index("|")]) for row in last):
                return None
            return "a singular matrix's working does not end at a row of zeros"
        n = len(result_rows)
        if lines[-1] != "A^-1 =":
            return f"working ends at {lines[-1]!r}"
        last = [row[row.index("|") + 1:] for row in matrix_values(lines[-n - 1:-1])]
        return None if last == result_rows else "working does not end at A^-1"
    if calculation == "rank":
        if lines[-1].startswith("\u975e"):  # 非零行的行数为 r
            lines.pop()
        last = matrix_values(lines[-len(result_rows):])
        return None if last == result_rows else "working does not end at the matrix shown"
    if calculation == "solve":
        return system_working_problem(lines, result)
    values = [shown_value(line.rpartition("= ")[2]) for line in lines]
    expected = [x for row in result_rows for x in row]
    return None if values == expected else "an entry's line does not end at its value"


def matrix_block(lines, start):
    """The rows of the matrix whose first line is lines[start]: it and the indented lines
    after it."""
    end = start + 1
    while end < len(lines) and lines[end].startswith("  "):
        end += 1
    return matrix_values(lines[start:end])


def system_working_problem(lines, result):
    """A system's working goes from (A|B) as typed to its reduced form, and the answer read
    from that form is the answer printed."""
    first = matrix_block(lines, 0)
    steps = [i for i, line in enumerate(lines) if line.startswith("~ ")]
    last = matrix_block(lines, steps[-1]) if steps else first
    unknowns = first[0].index("|") if "|" in first[0] else len(first[0])
    numbers = [[x for x in row if x != "|"] for row in first]
    reduced = [[x for x in row if x != "|"] for row in last]
    expected, pivots = reduced_form(numbers, unknowns)
    # A column of B without a solution has no one reduced form: the rows it keeps depend on
    # the swaps; the other columns and A's part do.
    solvable = [j for j in range(len(numbers[0]))
                if j < unknowns or all(row[j] == 0 for row in expected[len(pivots):])]
    if any([row[j] for j in solvable] != [other[j] for j in solvable]
           for row, other in zip(expected, reduced)):
        return "the working's last matrix is not the reduced form of its first"
    a = [row[:unknowns] for row in reduced]
    b = [row[unknowns:] for row in reduced] if unknowns < len(reduced[0]) else []
    if solution_text(a, b, unknowns) != result.rstrip("\n"):
        return "the answer read from the working's last matrix is not the answer printed"
    return None


def checking_working(calculation, check):
    """check, on the output after the working, and the working's end against that output."""
    def checked(code, out, err):
        working, blank, result = out.partition("\n\n")
        if not blank:  # a refusal after its working: nothing after it on standard output
            working, result = out, ""
        if not working:
            return "no working"
        problem = check(code, result, err)
        return problem or working_end_problem(calculation, working, result)
    return checked


def reduced_form(m, unknowns):
    """The reduced row echelon form of [A | B] with its pivots in A's columns alone, and the
    pivot columns."""
    m = [row[:] for row in m]
    pivots = []
    for c in range(unknowns):
        r = len(pivots)
        pivot = next((i for i in range(r, len(m)) if m[i][c] != 0), None)
        if pivot is None:
            continue
        m[pivot], m[r] = m[r], m[pivot]
        m[r] = [x / m[r][c] for x in m[r]]
        for i in range(len(m)):
            if i != r and m[i][c] != 0:
                factor = m[i][c]
                m[i] = [x - factor * y for x, y in zip(m[i], m[r])]
        pivots.append(c)
    return m, pivots


def fraction_text(x):
    return str(x.numerator) if x.denominator == 1 else f"{x.numerator}/{x.denominator}"


def solution_text(a, b, unknowns):
    """The answer as a textbook writes it: ranks, then the solution or the general one."""
    right = len(b[0]) if b else 0
    form, pivots = reduced_form([ra + rb for ra, rb in zip(a, b)] if right else a, unknowns)
    rank = len(pivots)
    basis = []
    for f in (c for c in range(unknowns) if c not in pivots):
        v = [Fraction(0)] * unknowns
        v[f] = Fraction(1)
        for i, c in enumerate(pivots):
            v[c] = -form[i][f]
        scale = math.lcm(*(x.denominator for x in v))
        integers = [int(x * scale) for x in v]
        content = math.gcd(*integers)
        basis.append("(" + ", ".join(str(x // content) for x in integers) + ")^T")
    constants = ", ".join(f"k{i + 1}" for i in range(len(basis)))
    terms = " + ".join(f"k{i + 1}{v}" for i, v in enumerate(basis))
    against = f"{rank} = n" if rank == unknowns else f"{rank} < n = {unknowns}"
    if right == 0:
        if not basis:
            return f"R(A) = {against}, 方程组只有零解"
        return (f"R(A) = {against}, 方程组有非零解\n基础解系: {', '.join(basis)}\n"
                f"x = {terms}, {constants} 为任意常数")
    answers = []
    for j in range(unknowns, unknowns + right):
        if any(form[i][j] != 0 for i in range(rank, len(form))):
            answers.append(f"R(A) = {rank}, R(A|b) = {rank + 1}, 方程组无解")
            continue
        x = [Fraction(0)] * unknowns
        for i, c in enumerate(pivots):
            x[c] = form[i][j]
        if not basis:
            answers.append(f"R(A) = R(A|b) = {against}, 方程组有唯一解" + "".join(
                f"\nx{i + 1} = {fraction_text(v)}" for i, v in enumerate(x)))
        else:
            answers.append(f"R(A) = R(A|b) = {against}, 方程组有无穷多解\nx = (" +
                           ", ".join(fraction_text(v) for v in x) +
                           f")^T + {terms}, {constants} 为任意常数")
    if right == 1:
        return answers[0]
    return "\n\n".join(f"常数项第{j + 1}列:\n{answer}" for j, answer in enumerate(answers))


def solve_case(rng, index):
    rows = 1 + index % MAX_ORDER
    unknowns = rng.randint(1, MAX_ORDER)
    kind = KINDS[index % len(KINDS)]
    structure = STRUCTURES[(index // MAX_ORDER) % len(STRUCTURES)]
    a = structured_matrix(rng, rows, unknowns, kind, structure)
    # B: none (A x = 0), A times a random x (a solution exists), or random columns too.
    right = index % 3
    b = product(a, random_matrix(rng, unknowns, 1, "fractions"), 1) if right else []
    if right == 2:
        b = [row + extra for row, extra in zip(b, random_matrix(rng, rows, 1, kind))]
    texts = [typed_matrix(rng, a)] + ([typed_matrix(rng, b)] if right else [])
    return f"{rows}x{unknowns} {kind} {structure}, B of {right} columns", ["solve"], texts, \
        exact_output(0, solution_text(a, b, unknowns) + "\n")


CALCULATIONS = {
    "det": determinant_case,
    "inv": inverse_case,
    "add": two_operand_case("add"),
    "sub": two_operand_case("sub"),
    "mul": two_operand_case("mul"),
    "scale": two_operand_case("scale"),
    "rank": rank_case,
    "solve": solve_case,
}


def run_fracmat(fracmat, command, texts, folder):
    # Run in the folder, so that a refusal names the file as it is given here.
    paths = []
    for i, text in enumerate(texts):
        path = f"matrix{i}.txt"
        with open(os.path.join(folder, path), "w", encoding="ascii") as f:
            f.write(text)
        paths.append(path)
    done = subprocess.run([os.path.abspath(fracmat), *command, *paths], capture_output=True,
                          check=False, cwd=folder)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def main():
    if hasattr(sys, "set_int_max_str_digits"):
        sys.set_int_max_str_digits(0)  # exact answers can have tens of thousands of digits
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--fracmat", required=True)
    parser.add_argument("--calculation", required=True, choices=sorted(CALCULATIONS))
    parser.add_argument("--cases", type=int, default=1000)
    parser.add_argument("--seed", default="fracmat-oracle")
    parser.add_argument("--steps", action="store_true", help="check the working too")
    args = parser.parse_args()

    rng = random.Random(f"{args.seed}-{args.calculation}")
    make_case = CALCULATIONS[args.calculation]
    mismatches = 0
    with tempfile.TemporaryDirectory() as folder:
        for index in range(args.cases):
            label, command, texts, check = make_case(rng, index)
            if args.steps:
                command, check = [*command, "--steps"], checking_working(args.calculation, check)
            problem = check(*run_fracmat(args.fracmat, command, texts, folder))
            if problem is None:
                continue
            mismatches += 1
            if mismatches <= 3:
                inputs = "\n  --\n".join(texts)
                print(f"case {index} ({label}): {problem}\n  input:\n{inputs}\n", file=sys.stderr)
    print(f"{args.calculation}: {args.cases} cases, {mismatches} mismatches")
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
