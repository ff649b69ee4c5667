#!/usr/bin/env python3
"""Where the exact engine's time goes in every cell of the sweep still above its target.

Times every cell with `engine_sweep --list`, then runs ours alone on each cell above target
(`engine_sweep --run`) under `perf record` and folds the samples' symbols (and, for code
inlined into the engine's entry points, their source files) into groups of work. Prints one
markdown table per operation: the cell, our and FLINT's time a call, the ratio and the largest
groups as shares of our time.

    bench/profile_cells.py [--sweep build/release/bench/engine_sweep] [--seconds 0.3]
                           [--rounds 5] [--groups 4] [--cell 'det 20 integers' ...]

Needs perf (linux-perf) and the right to profile one's own processes
(kernel.perf_event_paranoid <= 2, as Debian has it).
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

# Each target on ours / FLINT: 1.0 everywhere, 0.5 for the determinant and inverse at 20 x 20.
def target(op, order):
    return 0.5 if op in ("det", "inv") and order == 20 else 1.0


# (group, pattern on the symbol, as perf names it: no arguments): the first that matches wins. Library code comes first, since
# GMP's and the allocator's symbols say what they do whoever calls them.
SYMBOL_GROUPS = [
    ("malloc/free", r"malloc|free|_int_|unlink_chunk|alloc_perturb|tcache|realloc|"
     r"__gmp_default_|__gmpz_init|__gmpz_clear|__gmpz_realloc|operator new|operator delete"),
    ("GMP gcd", r"__gmp[nz]_(gcd|hgcd|lcm|matrix22)"),
    ("residues", r"__gmpn_(preinv_)?mod_1|\bresidues\b|Integer::residue|from_integer"),
    ("result numbers", r"native::assign|__gmpz_(init_)?set_[su]i|__gmpz_import|SizedMatrix|"
     r"std::vector|Fraction|WordInteger|WordMatrix|word_integer|assign_reduced|assign_scratch"),
    ("GMP multiply/divide/add", r"^__gmp"),
    ("Chinese remaindering", r"ChineseRemainder|add_product"),
    ("modular elimination", r"determinant_modulo|invert_modulo|PrimeField::|engine_field"),
    ("elimination in words", r"gauss_jordan|eliminate<|either_clearing|shared_part_of_words"),
    ("closed formulas", r"by_formula|determinant_of_two|^in_words$|_in_words$|_in_numbers$|"
     r"cofactor|Arithmetic"),
    ("lowest terms", r"lowest_terms|native::reduced|reduce_fraction|cancel"),
    ("clearing and bounds", r"clear_|length_log2|_bits\b|product_of|Integer::|log2|exp2"),
    ("Bareiss", r"bareiss"),
    ("word products and sums", r"namespace\)::in_words|by_integers|native::product"),
    ("clearing and bounds", r"Operands|ClearedMatrix"),
]

# Where the symbol is an entry point into which the steps were inlined: the source file.
FILE_GROUPS = [
    ("clearing and bounds", r"cleared_matrix"),
    ("closed formulas", r"cofactors"),
    ("elimination in words", r"word_gauss_jordan"),
    ("modular elimination", r"modular_elimination|prime_field|pivot\.h"),
    ("Chinese remaindering", r"chinese_remainder"),
    ("lowest terms", r"lowest_terms|native_arithmetic|fraction\.cpp"),
    ("word products and sums", r"product\.cpp"),
    ("result numbers", r"stl_|fraction_matrix|word_integer|word_fraction|word_matrix|gmpxx|"
     r"new_allocator"),
]


def group_of(symbol, source_file):
    for name, pattern in SYMBOL_GROUPS:
        if re.search(pattern, symbol):
            return name
    for name, pattern in FILE_GROUPS:
        if re.search(pattern, source_file):
            return name
    return "other"


def list_cells(sweep, rounds):
    out = subprocess.run([sweep, "--list", str(rounds)], check=True, capture_output=True,
                         text=True).stdout
    for line in out.splitlines():
        op, order, kind, ours, flint, ratio = line.split("\t")
        yield op, int(order), kind, float(ours), float(flint), float(ratio)


def profile(sweep, op, order, kind, seconds):
    """Shares of our time by group, from a perf profile of ours alone on the cell."""
    with tempfile.TemporaryDirectory() as folder:
        data = os.path.join(folder, "perf.data")
        subprocess.run(["perf", "record", "-q", "-F", "4999", "-o", data, "--", sweep, "--run",
                        op, str(order), kind, str(seconds)], check=True,
                       stdout=subprocess.DEVNULL)
        report = subprocess.run(["perf", "report", "-i", data, "--stdio", "-q", "--no-children",
                                 "-g", "none", "--sort", "sym,srcfile", "-t", "\t"],
                                check=True, capture_output=True, text=True).stdout
    shares = {}
    for line in report.splitlines():
        fields = [f.strip() for f in line.split("\t")]
        if len(fields) < 3 or not fields[0].endswith("%"):
            continue
        symbol = re.sub(r"^\[.\] ", "", fields[1])
        group = "kernel" if fields[1].startswith("[k]") else group_of(symbol, fields[2])
        shares[group] = shares.get(group, 0.0) + float(fields[0][:-1])
    return sorted(shares.items(), key=lambda item: -item[1])


def microseconds(seconds):
    us = seconds * 1e6
    return f"{us:.3g}" if us < 1000 else f"{us:.0f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--sweep", default="build/release/bench/engine_sweep")
    parser.add_argument("--seconds", type=float, default=0.3, help="ours alone, per cell")
    parser.add_argument("--rounds", type=int, default=5, help="of the timing")
    parser.add_argument("--groups", type=int, default=4, help="largest groups shown")
    parser.add_argument("--cell", action="append", help="'op n kind': only these cells")
    args = parser.parse_args()
    chosen = {tuple(c.split(" ", 2)) for c in args.cell} if args.cell else None
    op_shown = None
    for op, order, kind, ours, flint, ratio in list_cells(args.sweep, args.rounds):
        if chosen is not None and (op, str(order), kind) not in chosen:
            continue
        if chosen is None and ratio <= target(op, order):
            continue
        if op != op_shown:
            which = "cells chosen" if chosen is not None else "cells above target"
            print(f"\n{op}: {which}, our time by group\n")
            print("| n | kind | ours us | FLINT us | ratio | largest shares of ours |")
            print("|--:|---|--:|--:|--:|---|")
            op_shown = op
        shares = profile(args.sweep, op, order, kind, args.seconds)
        top = ", ".join(f"{name} {share:.0f}%" for name, share in shares[:args.groups])
        print(f"| {order} | {kind} | {microseconds(ours)} | {microseconds(flint)} | "
              f"{ratio:.2f} | {top} |", flush=True)


if __name__ == "__main__":
    sys.exit(main())
