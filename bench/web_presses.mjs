// Times presses of Calculate on the calculators' pages in headless Chromium, measured in the
// page from the click until the result box is on screen: 20 x 20 matrices of small integers in
// [-9, 9] and of fractions a/b with |a| <= 99, 1 <= b <= 99.
//   node bench/web_presses.mjs [PRESSES]     (after web/build.sh and, once, npm ci in tests/web)
import {
  dismissBox, dismissWarning, openCalculator, pressAndTime, randomMatrixText, setEditText,
  startBrowser,
} from '../tests/web/browser.mjs';

const presses = Number(process.argv[2] || 7);
const operations = [
  { name: 'determinant', program: 'detcalc' },
  { name: 'inverse', program: 'invcalc' },
  { name: 'rank', program: 'rankcalc', radio: 1005 },
  { name: 'sum', program: 'matops', radio: 1007, twoMatrices: true },
  { name: 'difference', program: 'matops', radio: 1008, twoMatrices: true },
  { name: 'product', program: 'matops', radio: 1011, twoMatrices: true },
  { name: 'multiple', program: 'matops', radio: 1009, twoMatrices: true },
];
const kinds = ['integers', 'fractions'];

const session = await startBrowser();
console.log(`milliseconds from the click until the box is on screen, ${presses} presses: median (slowest)`);
console.log('| 20 x 20 | small integers | fractions |\n|---|---|---|');
for (const { name, program, radio, twoMatrices } of operations) {
  const cells = [];
  for (const kind of kinds) {
    const page = await openCalculator(session, program);
    await dismissWarning(page);
    await setEditText(page, 1004, randomMatrixText(20, 20, kind, 1));
    if (twoMatrices) await setEditText(page, 1006, randomMatrixText(20, 20, kind, 2));
    if (radio !== undefined) await page.click(`.dialog .control[data-id="${radio}"]`);
    const times = [];
    for (let i = 0; i < presses; ++i) {
      times.push(await pressAndTime(page));
      await dismissBox(page);
    }
    times.sort((a, b) => a - b);
    cells.push(`${times[Math.floor(times.length / 2)].toFixed(1)} (${times[times.length - 1].toFixed(1)})`);
    await page.close();
  }
  console.log(`| ${name} | ${cells.join(' | ')} |`);
}
await session.close();
