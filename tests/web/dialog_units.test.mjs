// The dialog units (dialog/web/dialog_units.js) on their own, in Node.js: the templates' fonts
// as the pages ask for them, the base units from what the browser measures of those fonts, and
// the templates' rectangles in pixels, the same pixels the Qt layer gives them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { runInNewContext } from 'node:vm';

// The units are a plain script of the page; here they run in a context of their own, whose
// results are compared as plain values.
const source = readFileSync(new URL('../../dialog/web/dialog_units.js', import.meta.url), 'utf8');
const dialogUnits = runInNewContext(`${source}\ndialogUnits`);
const plain = (value) => JSON.parse(JSON.stringify(value));
const rect = (x, y, width, height) => ({ x, y, width, height });
const pixels = (units, r) => Object.values(plain(dialogUnits.toPixels(units, r)));

// What Chromium's canvas measures of the alphabet in the faces standing in for the templates'
// (AR PL UMing for 宋体, Liberation Sans for Arial): width, ascent and descent, at 12 pixels
// (9 points) and 16 (12 points). At 12 pixels the Song face's ascent and descent, rounded apart,
// add up to 13.
const measure = (width, fontBoundingBoxAscent, fontBoundingBoxDescent) =>
  ({ width, fontBoundingBoxAscent, fontBoundingBoxDescent });
const measured = {
  song: measure(312, 11, 2),
  liberationSans: measure(364.08984375, 11, 3),
  song16: measure(416, 14, 2),
  liberationSans16: measure(485.453125, 14, 3),
};

test('the templates\' faces at 9 points: 12 pixels, in the faces that stand in for them', () => {
  const song = plain(dialogUnits.templateFont('宋体', 9));
  assert.equal(song.pixels, 12);
  assert.match(song.font, /^12px "SimSun", "宋体", .*"AR PL UMing CN".*, serif$/);
  const arial = plain(dialogUnits.templateFont('Arial', 9));
  assert.equal(arial.pixels, 12);
  // Chinese text in a Latin face falls back to the Song face, as Windows' font linking does.
  assert.match(arial.font, /^12px "Arial", "Liberation Sans", .*"SimSun".*, sans-serif$/);
  assert.match(dialogUnits.templateFont('楷体', 12).font, /^16px "楷体", "SimSun", .*, sans-serif$/);
  // Rounded as MulDiv rounds: 8 points are 10.67 pixels, 11 on Windows' screen of 96 dpi.
  assert.equal(dialogUnits.templateFont('宋体', 8).pixels, 11);
});

test('base units: 宋体 9 pt 6 x 12 pixels (its em, not its stand-in\'s 13), Arial 9 pt 7 x 14', () => {
  const cases = [
    { face: '宋体', size: 12, measure: measured.song, units: { width: 6, height: 12 } },
    { face: 'Arial', size: 12, measure: measured.liberationSans, units: { width: 7, height: 14 } },
    // 12 points: 宋体's Latin letters half its 16-pixel em; Arial's units no longer 1 : 2.
    { face: '宋体', size: 16, measure: measured.song16, units: { width: 8, height: 16 } },
    { face: 'Arial', size: 16, measure: measured.liberationSans16, units: { width: 9, height: 17 } },
  ];
  for (const { face, size, measure, units } of cases)
    assert.deepEqual(plain(dialogUnits.baseUnits(face, size, measure)), units, `${face} ${size}px`);
  assert.equal(dialogUnits.alphabet.length, 52);
});

test('the templates\' rectangles in pixels, as the Qt layer places them', () => {
  const song = plain(dialogUnits.baseUnits('宋体', 12, measured.song));
  const arial = plain(dialogUnits.baseUnits('Arial', 12, measured.liberationSans));
  const cases = [
    // rankcalc (宋体): its client, 计算, the matrix box, the rank option.
    { units: song, rect: rect(0, 0, 276, 161), pixels: [0, 0, 414, 242] },
    { units: song, rect: rect(201, 30, 48, 19), pixels: [302, 45, 72, 29] },
    { units: song, rect: rect(23, 22, 137, 119), pixels: [35, 33, 206, 179] },
    { units: song, rect: rect(206, 88, 34, 11), pixels: [309, 132, 51, 17] },
    // detcalc (Arial): its client and its matrix box.
    { units: arial, rect: rect(0, 0, 205, 135), pixels: [0, 0, 359, 236] },
    { units: arial, rect: rect(16, 17, 122, 102), pixels: [28, 30, 214, 179] },
    // Halves round up, as MulDiv's: a unit of 宋体's is 1.5 pixels each way.
    { units: song, rect: rect(1, 1, 1, 1), pixels: [2, 2, 2, 2] },
    // detcalc's matrix box in Arial 12 pt: a unit 2.25 pixels across, 2.125 down.
    { units: { width: 9, height: 17 }, rect: rect(16, 17, 122, 102), pixels: [36, 36, 275, 217] },
  ];
  for (const { units, rect: r, pixels: expected } of cases)
    assert.deepEqual(pixels(units, r), expected, JSON.stringify(r));
});
