// fracmat --steps=latex, for teachers' worksheets: the displays of three workings (a
// determinant with a common factor and a row exchange, an inverse by (A|E), a linear system's
// (A|b)) parse and render without error in KaTeX, which knows amsmath's environments; so do
// the eigen analysis' (λE-A and |λE-A|, then each rational eigenvalue's elimination), printed
// by the eigen tests' eigen_latex_working.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import katex from 'katex';

const fracmat = process.env.FRACMAT ?? new URL('../../build/release/bin/fracmat', import.meta.url).pathname;
const eigenWorking = process.env.EIGEN_LATEX_WORKING ??
  new URL('../../build/release/tests/eigen/eigen_latex_working', import.meta.url).pathname;
const latex = (args, input) => execFileSync(fracmat, [...args, '--steps=latex'], { input, encoding: 'utf8' });
const rightSide = join(mkdtempSync(join(tmpdir(), 'working-latex-')), 'b.txt');
writeFileSync(rightSide, '1\n2\n3\n');
// Every \[ ... \] display of the output.
const displays = (output) => [...output.matchAll(/\\\[\n([\s\S]*?)\n\\\]/g)].map((m) => m[1]);

const workings = [
  { name: 'a determinant', args: ['det'], input: '0 2 4\n1 3 5\n2 1 1\n', has: ['vmatrix', '提取公因子', '\\leftrightarrow'] },
  { name: 'an inverse', args: ['inv'], input: '2 1 0\n1 3 1\n0 1 4\n', has: ['\\xrightarrow', '{ccc|ccc}'] },
  { name: 'a linear system', args: ['solve', '-', rightSide], input: '1 1 1 1\n1 2 3 4\n2 3 4 5\n', has: ['\\xrightarrow', '{cccc|c}'] },
];

for (const { name, args, input, has } of workings) {
  test(`${name}'s working renders in KaTeX`, () => {
    const output = latex(args, input);
    const found = displays(output);
    assert.equal(found.length, 1, output);
    for (const part of has) assert.ok(found[0].includes(part), `${part} in ${found[0]}`);
    const html = katex.renderToString(found[0], { displayMode: true, throwOnError: true, strict: 'error' });
    assert.ok(!html.includes('katex-error'), html);
  });
}

const eigenWorkings = [
  { name: 'a double eigenvalue', input: '4 6 0\n-3 -5 0\n-3 -6 1\n', displays: 3, has: ['\\lambda E-A', '(\\lambda-1)^{2}(\\lambda+2)', '\\xrightarrow'] },
  { name: 'fractional eigenvalues', input: '1/2 1/3\n1/3 1/2\n', displays: 3, has: ['\\frac{1}{3}', 'r_{1}\\times 3'] },
  { name: 'an irrational pair', input: '1 2\n3 4\n', displays: 1, has: ['\\lambda^{2}-5\\lambda-2'] },
  { name: 'an order without the expansion written', input: '1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n', displays: 3, has: ['\\quad\\text{(展开各项从略)}'] },
];

for (const { name, input, displays: count, has } of eigenWorkings) {
  test(`the eigen working of ${name} renders in KaTeX`, () => {
    const output = execFileSync(eigenWorking, [], { input, encoding: 'utf8' });
    const found = displays(output);
    assert.equal(found.length, count, output);
    for (const part of has) assert.ok(output.includes(part), `${part} in ${output}`);
    for (const display of found) {
      const html = katex.renderToString(display, { displayMode: true, throwOnError: true, strict: 'error' });
      assert.ok(!html.includes('katex-error'), html);
    }
  });
}
