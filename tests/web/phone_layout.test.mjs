// The phone layout (dialog/web/phone_layout.js) on its own, in Node.js: controls of a
// finger's size at least, matrix boxes as wide as the screen one under another, everything in
// tab order from the top down and nothing on top of anything else, group boxes around their
// controls.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { runInNewContext } from 'node:vm';

// The layout is a plain script of the page; here it runs in a context of its own, whose
// results are compared as plain values.
const source = readFileSync(new URL('../../dialog/web/phone_layout.js', import.meta.url), 'utf8');
const phoneLayout = runInNewContext(`${source}\nphoneLayout`);
const layOut = (...input) => JSON.parse(JSON.stringify(phoneLayout.layOut(...input)));

const rect = (x, y, width, height) => ({ x, y, width, height });
const edit = (...r) => ({ kind: 'edit', rect: rect(...r) });
const push = (...r) => ({ kind: 'push', rect: rect(...r) });
const radio = (group, ...r) => ({ kind: 'radio', radioGroup: group, rect: rect(...r) });

// matops' template in tab order: matrix 1, the four operations (the arrow keys' order), matrix
// 2, Calculate; the two group boxes, matrix 2's first.
const matops = {
  flow: [edit(25, 36, 110, 105), radio(1007, 149, 59, 30, 8), radio(1007, 149, 76, 30, 8),
    radio(1007, 149, 92, 29, 8), radio(1007, 149, 107, 32, 8), edit(195, 36, 108, 103),
    push(261, 163, 50, 17)],
  frames: [rect(187, 23, 124, 124), rect(17, 23, 124, 124)],
};
// detcalc's: the matrix box in its group box, Calculate and the help button beside it.
const detcalc = {
  flow: [edit(16, 17, 122, 102), push(158, 37, 36, 15), push(158, 103, 36, 12)],
  frames: [rect(8, 7, 138, 119)],
};

const right = (r) => r.left + r.width;
const bottom = (r) => r.top + r.height;
const overlap = (a, b) => a.left < right(b) && b.left < right(a) && a.top < bottom(b) && b.top < bottom(a);
// Clear of the frame's lines, and below its label.
const framed = (frame, r) => frame.left < r.left && right(r) < right(frame) &&
  frame.top + 14 <= r.top && bottom(r) < bottom(frame);

// What holds on every screen: inside the client, a finger's size, the matrix boxes across the
// width, nothing overlapping, each control below the one before it or to its right, the group
// boxes around their own controls and clear of the others'.
function assertUsable({ flow, frames }, width, members) {
  const placed = layOut(flow, frames, width);
  assert.equal(placed.flow.length, flow.length);
  for (const [i, r] of [...placed.flow, ...placed.frames].entries()) {
    assert.ok(r.left >= 0 && right(r) <= width && r.top >= 0 && bottom(r) <= placed.height,
      `${i} inside the ${width} x ${placed.height} client: ${JSON.stringify(r)}`);
  }
  placed.flow.forEach((r, i) => {
    assert.ok(r.width >= 44 && r.height >= 44, `${i}: ${r.width} x ${r.height}`);
    if (flow[i].kind === 'edit') assert.ok(r.width >= width - 40, `matrix box ${i}: ${r.width} of ${width}`);
    for (const [j, other] of placed.flow.entries())
      if (j !== i) assert.ok(!overlap(r, other), `${i} and ${j} overlap`);
    if (i > 0) {
      const previous = placed.flow[i - 1];
      assert.ok(r.top >= bottom(previous) || r.left >= right(previous), `${i} after ${i - 1}`);
    }
  });
  placed.frames.forEach((frame, f) => placed.flow.forEach((r, i) => {
    if (members[f].includes(i)) assert.ok(framed(frame, r), `frame ${f} holds ${i}`);
    else assert.ok(!overlap(frame, r), `frame ${f} clear of ${i}`);
  }));
  return placed;
}

test('every screen of a phone, up to 600 pixels: matops and detcalc usable', () => {
  // The clients of screens 320, 360, 390, 430 and 599 pixels wide.
  for (const width of [302, 342, 372, 412, 581]) {
    const placed = assertUsable(matops, width, [[5], [0]]);
    assert.ok(bottom(placed.flow[0]) <= placed.flow[5].top, `${width}: matrix 1 above matrix 2`);
    assertUsable(detcalc, width, [[0]]);
  }
});

test('options share rows, filled down each column first; buttons share a row', () => {
  const placed = layOut(matops.flow, matops.frames, 342).flow;
  const [add, subtract, multiply, scale] = placed.slice(1, 5);
  assert.deepEqual([subtract.left, subtract.top > add.top], [add.left, true], 'subtract under add');
  assert.deepEqual([multiply.top, multiply.left > add.left], [add.top, true], 'multiply beside add');
  assert.deepEqual([scale.left, scale.top], [multiply.left, subtract.top], 'scale under multiply');
  const [calculate, help] = layOut(detcalc.flow, detcalc.frames, 342).flow.slice(1);
  assert.deepEqual([help.top, help.left > calculate.left], [calculate.top, true]);
  // Where one cell fits across, one under another.
  const narrow = layOut(matops.flow, matops.frames, 200).flow.slice(1, 5);
  assert.deepEqual(narrow.map((r) => r.left), [12, 12, 12, 12]);
});

test('显示步骤, a check box after the buttons, is a cell of a finger\'s size of its own', () => {
  const check = (...r) => ({ kind: 'check', rect: rect(...r) });
  const withOption = (calculator, ...r) => ({ flow: [...calculator.flow, check(...r)], frames: calculator.frames });
  for (const width of [302, 342, 581]) {
    const detcalcPlaced = assertUsable(withOption(detcalc, 152, 120, 50, 10), width, [[0]]).flow;
    const matopsPlaced = assertUsable(withOption(matops, 197, 167, 52, 10), width, [[5], [0]]).flow;
    for (const placed of [detcalcPlaced, matopsPlaced]) {
      const option = placed[placed.length - 1];
      assert.equal(option.height, 44, `${width}: a cell, not a matrix box's height`);
      assert.ok(option.top >= bottom(placed[placed.length - 2]), `${width}: below the buttons`);
    }
  }
});

test('a group box that holds no control stands at the end with its label alone; no controls, no rows', () => {
  const placed = layOut([edit(0, 0, 10, 10)], [rect(50, 50, 20, 20)], 342);
  assert.ok(placed.frames[0].top >= bottom(placed.flow[0]) && bottom(placed.frames[0]) <= placed.height);
  assert.ok(placed.frames[0].height >= 14, 'room for its label');
  const empty = layOut([], [], 342);
  assert.deepEqual([empty.flow, empty.frames], [[], []]);
  assert.ok(empty.height >= 0);
});

test('a screen too narrow for a finger\'s cell still gives cells of that size, numbers all', () => {
  const placed = layOut(matops.flow, matops.frames, 20);
  for (const r of [...placed.flow, ...placed.frames])
    for (const value of Object.values(r)) assert.ok(Number.isFinite(value), JSON.stringify(r));
  for (const r of placed.flow) assert.ok(r.width >= 44 && r.height >= 44);
});
