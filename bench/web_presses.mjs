// Times presses of Calculate on the calculators' pages in headless Chromium, measured in the
// page from the click until the result box is on screen: the first press on a fresh page, the
// later presses, for 20 x 20 matrices of small integers in [-9, 9] and of fractions a/b with
// |a| <= 99, 1 <= b <= 99; and the 20 x 20 inverse and eigen analysis (特征值) of 10-digit
// fractions, with the time spent in the WebAssembly call beside fracmat's whole run on the same
// matrix (from the release build, when there is one); and the working (显示步骤) of the 20 x 20 determinant, inverse and
// rank of 10-digit fractions, the press and its WebAssembly call beside fracmat --steps.
//   node bench/web_presses.mjs [PRESSES]     (after web/build.sh and, once, npm ci in tests/web)
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  dismissBox, dismissWarning, openCalculator, pressAndTime, randomMatrixText, setEditText,
  startBrowser,
} from '../tests/web/browser.mjs';

const presses = Number(process.argv[2] || 7);
const operations = [
  { name: 'determinant', program: 'detcalc' },
  { name: 'inverse', program: 'invcalc' },
  { name: 'rank', program: 'rankcalc', radio: 1005 },
  { name: 'eigenvalues', program: 'rankcalc', radio: 1006 },
  { name: 'sum', program: 'matops', radio: 1007, twoMatrices: true },
  { name: 'difference', program: 'matops', radio: 1008, twoMatrices: true },
  { name: 'product', program: 'matops', radio: 1011, twoMatrices: true },
  { name: 'multiple', program: 'matops', radio: 1009, twoMatrices: true },
];
const kinds = ['integers', 'fractions'];

const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
const ms = (time) => time.toFixed(1);

// The page of the operation with its matrices typed, past the warning, which stays a second on
// screen, as a user reads it: the page rehearses a press while it is idle. `calls` collects the
// time from each click until the program hands its box to the page, that is the time in the
// WebAssembly call.
async function prepared(session, { program, radio, twoMatrices }, kind, working = false) {
  const page = await openCalculator(session, program);
  await new Promise((resolve) => { setTimeout(resolve, 1000); });
  await dismissWarning(page);
  await setEditText(page, 1004, randomMatrixText(20, 20, kind, 1));
  if (twoMatrices) await setEditText(page, 1006, randomMatrixText(20, 20, kind, 2));
  if (radio !== undefined) await page.click(`.dialog .control[data-id="${radio}"]`);
  if (working) await page.click('.dialog .control[data-id="1020"] input');
  await page.evaluate(() => {
    window.calls = [];
    const button = document.querySelector('.dialog .control[data-id="1000"]');
    button.addEventListener('click', () => { window.clicked = performance.now(); }, true);
    const showBox = dialogLayer.showBox;
    dialogLayer.showBox = (...box) => {
      window.calls.push(performance.now() - window.clicked);
      return showBox(...box);
    };
  });
  return page;
}

async function timedPresses(page, count) {
  const times = [];
  for (let i = 0; i < count; ++i) {
    times.push(await pressAndTime(page));
    await dismissBox(page);
  }
  return { times, calls: await page.evaluate(() => window.calls) };
}

// Each operation first in a browser that has never seen the page (nothing cached), then on a
// page opened again in the same browser.
console.log('milliseconds from the click until the box is on screen, 20 x 20 fractions: the first press');
console.log('| first press | page seen for the first time | page opened again |\n|---|---|---|');
const firstPressed = ['determinant', 'inverse', 'rank', 'product'];
for (const operation of operations.filter((o) => firstPressed.includes(o.name))) {
  const cells = [];
  const session = await startBrowser();
  for (let visit = 0; visit < 2; ++visit) {
    const page = await prepared(session, operation, 'fractions');
    const { times } = await timedPresses(page, visit === 0 ? presses : 1);
    cells.push(ms(times[0]));
    // Chromium keeps the compiled code once no new code has come for 2 s.
    await new Promise((resolve) => { setTimeout(resolve, 3000); });
    await page.close();
  }
  await session.close();
  console.log(`| ${operation.name} | ${cells.join(' | ')} |`);
}

const session = await startBrowser();
console.log(`\nlater presses (after the first), ${presses}: median (slowest)`);
console.log('| 20 x 20 | small integers | fractions |\n|---|---|---|');
for (const operation of operations) {
  const cells = [];
  for (const kind of kinds) {
    const page = await prepared(session, operation, kind);
    const { times } = await timedPresses(page, presses + 1);
    const later = times.slice(1);
    cells.push(`${ms(median(later))} (${ms(Math.max(...later))})`);
    await page.close();
  }
  console.log(`| ${operation.name} | ${cells.join(' | ')} |`);
}

// fracmat's whole run natively on the same 10-digit matrix, median of `presses`; NaN without a
// release build.
const fracmat = fileURLToPath(new URL('../build/release/bin/fracmat', import.meta.url));
function nativeRun(args) {
  if (!existsSync(fracmat)) return NaN;
  const scratch = mkdtempSync(join(tmpdir(), 'fracmat-bench-'));
  const file = join(scratch, 'matrix.txt');
  writeFileSync(file, randomMatrixText(20, 20, 'ten-digit fractions', 1));
  const runs = [];
  for (let i = 0; i < presses; ++i) {
    const start = performance.now();
    spawnSync(fracmat, [...args, file], { stdio: 'ignore' });
    runs.push(performance.now() - start);
  }
  rmSync(scratch, { recursive: true, force: true });
  return median(runs);
}

// The 10-digit inverse and eigen analysis: the press, and the WebAssembly call against fracmat
// natively.
console.log('\n20 x 20 of 10-digit fractions, ms');
console.log('| | first press | later presses, median | WebAssembly call, later median | fracmat, native, median | call / native |\n|---|---|---|---|---|---|');
const againstNative = { inverse: 'inv', eigenvalues: 'eig' };
for (const operation of operations.filter((o) => o.name in againstNative)) {
  const page = await prepared(session, operation, 'ten-digit fractions');
  const { times, calls } = await timedPresses(page, presses + 1);
  await page.close();
  const native = nativeRun([againstNative[operation.name]]);
  const call = median(calls.slice(1));
  console.log(`| ${operation.name} | ${ms(times[0])} | ${ms(median(times.slice(1)))} | ${ms(call)} | ${ms(native)} | ${(call / native).toFixed(2)} |`);
}

// The working of the largest cases: the box holds every matrix of the elimination.
console.log('\nwith 显示步骤, 20 x 20 of 10-digit fractions, ms, medians of the later presses');
console.log('| | press to box on screen | WebAssembly call | fracmat --steps, native |\n|---|---|---|---|');
const commands = { determinant: 'det', inverse: 'inv', rank: 'rank' };
for (const operation of operations.filter((o) => o.name in commands)) {
  const worked = await prepared(session, operation, 'ten-digit fractions', true);
  const { times: pressed, calls: called } = await timedPresses(worked, presses + 1);
  await worked.close();
  const steps = nativeRun([commands[operation.name], '--steps']);
  console.log(`| ${operation.name} | ${ms(median(pressed.slice(1)))} | ${ms(median(called.slice(1)))} | ${ms(steps)} |`);
}
await session.close();
