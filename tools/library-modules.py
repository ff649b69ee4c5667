#!/usr/bin/env python3
"""Prints the modules of FLINT and Arb that the given functions reach, for the module lists of
tools/number-libraries.sh. Reads the object files of full builds of both (each source folder
after its `make library`, objects in build/<module>/) and follows undefined symbols from
object to defining object as a static link does, so the modules printed are those the link
of the given functions pulls in.

    tools/library-modules.py <flint-source> <arb-source> <function>...
"""
import collections
import pathlib
import subprocess
import sys


def symbols(obj):
    """The symbols the object defines and those it needs."""
    defined, undefined = set(), set()
    listing = subprocess.run(["nm", str(obj)], capture_output=True, text=True, check=True)
    for line in listing.stdout.splitlines():
        fields = line.split()
        if len(fields) == 2 and fields[0] == "U":
            undefined.add(fields[1])
        elif len(fields) == 3 and fields[1] in "TDBRCVW":
            defined.add(fields[2])
    return defined, undefined


def main():
    sources, functions = sys.argv[1:3], sys.argv[3:]
    definer, needs = {}, {}
    for source in sources:
        for obj in pathlib.Path(source).glob("build/*/*.o"):
            defined, needs[obj] = symbols(obj)
            for symbol in defined:
                definer.setdefault(symbol, obj)
    missing = [f for f in functions if f not in definer]
    if missing:
        sys.exit("not defined in these builds: " + " ".join(missing))
    pending, linked = list(functions), set()
    while pending:
        obj = definer.get(pending.pop())
        if obj is not None and obj not in linked:
            linked.add(obj)
            pending.extend(needs[obj])
    modules = collections.defaultdict(set)
    for obj in linked:
        modules[obj.parents[2].name].add(obj.parent.name)
    for source in sources:
        name = pathlib.Path(source).name
        print(f"{name}: {' '.join(sorted(modules[name]))}")


main()
