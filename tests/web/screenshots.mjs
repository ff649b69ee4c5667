// Screenshots of the pages for the README: the index, each calculator with a result and with its
// working, and the
// calculators on phones' screens (360 x 740 and 390 x 844) in their phone layout, each with a
// matrix typed and with its result, and the help box wrapped.
//   node tests/web/screenshots.mjs [FOLDER]     (default docs/web; the pages from
//                                                FRACMAT_WEB_SITE, default build/web/site)
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { dismissWarning, openCalculator, setEditText, startBrowser } from './browser.mjs';

const folder = process.argv[2] || fileURLToPath(new URL('../../docs/web', import.meta.url));
mkdirSync(folder, { recursive: true });
const session = await startBrowser();

const index = await session.browser.newPage();
await index.setViewport({ width: 640, height: 400 });
await index.goto(`${session.base}index.html`);
await index.screenshot({ path: join(folder, 'index.png') });

const shots = [
  { program: 'detcalc', texts: { 1004: '1/2 2 0\n3 -4 1\n2 1/3 5' } },
  { program: 'invcalc', texts: { 1004: '2 1 0\n-3/4 5 1\n1 1/2 3' } },
  { program: 'matops', texts: { 1006: '1 2 3\n4 5 6', 1004: '1\n1/2\n-1/3' }, radio: 1011 },
  { program: 'rankcalc', texts: { 1004: '1 2 3\n2 4 6\n1/3 0 -1' }, radio: 1005 },
  { program: 'solvecalc', texts: { 1004: '1 1 1 1\n1 2 3 4\n2 3 4 5', 1003: '1\n2\n3' } },
  { program: 'eigcalc', texts: { 1004: '1 2 2\n2 1 2\n2 2 1' } },
];
for (const { program, texts, radio } of shots) {
  const page = await openCalculator(session, program, { width: 800, height: 520 });
  await dismissWarning(page);
  for (const [id, text] of Object.entries(texts)) await setEditText(page, id, text);
  if (radio !== undefined) await page.click(`.dialog .control[data-id="${radio}"]`);
  await page.screenshot({ path: join(folder, `${program}.png`) });
  await page.click('.dialog .control[data-id="1000"]');
  await page.waitForSelector('.box');
  // The box to one side, so that the dialog shows beside it.
  await page.$eval('.box', (box) => { box.style.left = '72%'; box.style.top = '62%'; });
  await page.screenshot({ path: join(folder, `${program}-result.png`) });
  // Again with 显示步骤 checked: the working, in its fixed-pitch font, before the result.
  await page.click('.box .box-buttons .push');
  await page.click('.dialog .control[data-id="1020"] input');
  await page.click('.dialog .control[data-id="1000"]');
  await page.waitForSelector('.box');
  await page.screenshot({ path: join(folder, `${program}-working.png`) });
  await page.close();
}

const touch = { isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
for (const size of [{ width: 360, height: 740 }, { width: 390, height: 844 }]) {
  for (const { program, texts, radio } of shots) {
    const page = await openCalculator(session, program, { ...size, ...touch });
    await dismissWarning(page);
    for (const [id, text] of Object.entries(texts)) await setEditText(page, id, text);
    if (radio !== undefined) await page.tap(`.dialog .control[data-id="${radio}"]`);
    await page.screenshot({ path: join(folder, `phone-${size.width}-${program}.png`) });
    await page.$eval('.dialog .control[data-id="1000"]', (button) => button.click());
    await page.waitForSelector('.box');
    await page.screenshot({ path: join(folder, `phone-${size.width}-${program}-result.png`) });
    if (program === 'detcalc') {
      await page.click('.box .box-buttons .push');
      await page.$eval('.dialog .control[data-id="1002"]', (button) => button.click());
      await page.waitForSelector('.box');
      await page.screenshot({ path: join(folder, `phone-${size.width}-detcalc-help.png`) });
    }
    await page.close();
  }
}

const phone = await openCalculator(session, 'matops', { width: 360, height: 640, ...touch });
await phone.screenshot({ path: join(folder, 'matops-phone-warning.png') });
await dismissWarning(phone);
await phone.screenshot({ path: join(folder, 'matops-phone.png') });
await phone.close();
await session.close();
