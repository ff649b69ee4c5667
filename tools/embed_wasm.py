#!/usr/bin/env python3
"""Writes a calculator's program for a page opened from the file system: its JavaScript with its
WebAssembly inside. Browsers fetch no .wasm file for file:// pages, so the program is handed the
module's bytes (Emscripten's Module.wasmBinary) instead of fetching it.

usage: embed_wasm.py PROGRAM_JS PROGRAM_WASM OUT_JS
"""
import base64
import sys


def main():
    program_js, program_wasm, out_js = sys.argv[1:4]
    with open(program_wasm, "rb") as f:
        module = base64.b64encode(f.read()).decode("ascii")
    with open(program_js, encoding="utf-8") as f:
        program = f.read()
    with open(out_js, "w", encoding="utf-8") as f:
        f.write("var Module = { wasmBinary: (() => {\n"
                f"  const text = atob('{module}');\n"
                "  const bytes = new Uint8Array(text.length);\n"
                "  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);\n"
                "  return bytes;\n"
                "})() };\n")
        f.write(program)


if __name__ == "__main__":
    main()
