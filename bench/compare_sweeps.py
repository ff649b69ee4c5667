#!/usr/bin/env python3
"""Two builds' `engine_sweep --list` runs side by side, cell by cell.

    bench/compare_sweeps.py --before b1.txt b2.txt ... --after a1.txt a2.txt ... [--tables]

Each run is one line a cell (op, n, kind, our seconds, FLINT's seconds, ratio). The runs of
a build are taken in turn with the other's on a shared machine, so each cell's figure is the
median ratio over that build's runs. The list gives both medians and after / before a cell;
--tables gives one table an operation in the layout of docs/benchmarks.md, each cell
"before → after"; both end with the counts of cells above 1.0 for each build.
"""
import argparse
import statistics
from collections import defaultdict


def ratios(paths):
    cells = defaultdict(list)
    for path in paths:
        with open(path) as lines:
            for line in lines:
                op, n, kind, _ours, _flint, ratio = line.rstrip("\n").split("\t")
                cells[(op, int(n), kind)].append(float(ratio))
    return {cell: statistics.median(values) for cell, values in cells.items()}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--before", nargs="+", required=True)
    parser.add_argument("--after", nargs="+", required=True)
    parser.add_argument("--only", default="", help="ops to show, comma-separated")
    parser.add_argument("--largest-order", type=int, default=20)
    parser.add_argument("--tables", action="store_true")
    args = parser.parse_args()
    before, after = ratios(args.before), ratios(args.after)
    ops = set(args.only.split(",")) if args.only else None
    if args.tables:
        print_tables(before, after)
    else:
        print_list(before, after, ops, args.largest_order)
    print_counts(before, after)


def print_tables(before, after):
    kinds = list(dict.fromkeys(kind for _op, _n, kind in before))
    for op in dict.fromkeys(op for op, _n, _kind in before):
        print(f"\n### {op}, ours / FLINT, before → after\n")
        print("| n | " + " | ".join(kinds) + " |")
        print("|--:|" + "--:|" * len(kinds))
        for n in sorted({n for o, n, _kind in before if o == op}):
            cells = [f"{before[(op, n, k)]:.2f} → {after[(op, n, k)]:.2f}" for k in kinds]
            print(f"| {n} | " + " | ".join(cells) + " |")


def print_list(before, after, ops, largest_order):
    print("| op | n | kind | before | after | after / before |")
    print("|---|--:|---|--:|--:|--:|")
    for cell in sorted(before, key=lambda c: (c[0], c[1])):
        op, n, kind = cell
        if (ops and op not in ops) or n > largest_order or cell not in after:
            continue
        b, a = before[cell], after[cell]
        print(f"| {op} | {n} | {kind} | {b:.2f} | {a:.2f} | {a / b:.2f} |")


def print_counts(before, after):
    for name, table in (("before", before), ("after", after)):
        above = defaultdict(int)
        for (op, _n, _kind), ratio in table.items():
            above[op] += ratio > 1.0
        detail = ", ".join(f"{op} {count}" for op, count in sorted(above.items()))
        print(f"\n{name}: {sum(above.values())} of {len(table)} cells above 1.0 ({detail})")


if __name__ == "__main__":
    main()
