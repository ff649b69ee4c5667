#!/usr/bin/env python3
"""Turns a UTF-8 texts file into C++ byte strings in code page 936 (GBK).

The programs hand their texts to the ANSI dialog functions, which expect GBK bytes. Keeping
the texts in a readable UTF-8 file and emitting hex escapes works with every compiler,
cross compilers included, without relying on -fexec-charset.

Input format: a line "@name" starts a text; the lines after it, up to the next "@" line,
are the text, joined by single line feeds. Trailing empty lines of a block are dropped.
Lines starting with "#" before the first "@" are comments. "@VERSION@" inside a text stands
for the version given on the command line (the project's version, set once in CMake).

usage: gbk_texts.py TEXTS HEADER_OUT CPP_OUT NAMESPACE VERSION
"""
import sys


def parse(path):
    texts, name, lines = [], None, []
    with open(path, encoding="utf-8") as f:
        for raw in f.read().split("\n"):
            if raw.startswith("@"):
                if name is not None:
                    texts.append((name, lines))
                name, lines = raw[1:].strip(), []
            elif name is not None:
                lines.append(raw)
    if name is not None:
        texts.append((name, lines))
    result = []
    for name, lines in texts:
        while lines and lines[-1] == "":
            lines.pop()
        result.append((name, "\n".join(lines)))
    return result


def literal(text):
    data = text.encode("gbk")
    return '"' + "".join("\\x%02X" % b for b in data) + '"'


def write_generated(path, source, namespace, before, declarations, after=""):
    """A generated file: the notice, `before`, the declarations in `namespace`, `after`."""
    with open(path, "w", encoding="ascii") as out:
        out.write(f"// Generated from {source.rsplit('/', 1)[-1]}; do not edit.\n{before}")
        out.write(f"namespace {namespace} {{\n")
        out.writelines(declarations)
        out.write(f"}} // namespace {namespace}\n{after}")


def main():
    source, header_out, cpp_out, namespace, version = sys.argv[1:6]
    texts = [(name, text.replace("@VERSION@", version)) for name, text in parse(source)]
    guard = f"GENERATED_{namespace.upper()}_TEXTS_H"
    write_generated(header_out, source, namespace, f"#ifndef {guard}\n#define {guard}\n\n",
                    [f"extern const char {name}[];\n" for name, _ in texts], "\n#endif\n")
    include = header_out.rsplit("/", 1)[-1]
    write_generated(cpp_out, source, namespace, f'#include "{include}"\n\n',
                    [f"extern const char {name}[] = {literal(text)};\n" for name, text in texts])


if __name__ == "__main__":
    main()
