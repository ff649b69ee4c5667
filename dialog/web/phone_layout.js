// Where a dialog's controls go on a phone's screen, in CSS pixels: the template's controls,
// in tab order, from the top down, as wide as the screen: each matrix box on a row of its own,
// runs of push buttons and of one group's options sharing rows as cells of a finger's size.
// A group box frames the controls its template rectangle holds. Pure arithmetic: the page
// layer (dialog_placement.js) places what this returns, and the Node tests try it alone. (No
// spread syntax: the JavaScript optimiser of Debian's Emscripten cannot read it.)
var phoneLayout = (() => {
  'use strict';

  const touch = 44; // the smallest target a finger hits surely
  const margin = 12; // between the dialog's edge and its controls
  const gap = 8; // between rows and between cells
  const narrowestCell = 120; // a button's or an option's, so that its label fits
  const framePadding = 8; // inside a group box, beside and below its controls
  // The lines of a matrix that a matrix box shows: matops' two boxes and all its other
  // controls fit a screen 740 pixels high.
  const matrixRows = 8;
  // A matrix box's borders, padding and horizontal scroll bar, around its lines.
  const matrixChrome = 22;

  // The sizes of the text, which the page layer sets: 14 pixels at least, and 16 in a matrix
  // box, below which phones' browsers zoom into a box while it is typed in.
  const text = { size: 14, matrixSize: 16, matrixLine: 20 };

  function holds(frame, rect) {
    return rect.x >= frame.x && rect.y >= frame.y && rect.x + rect.width <= frame.x + frame.width &&
      rect.y + rect.height <= frame.y + frame.height;
  }

  // The group box each control stands in: the smallest whose rectangle holds the control's;
  // -1 for none.
  function frameOf(frames, rect) {
    let found = -1;
    frames.forEach((frame, i) => {
      if (holds(frame, rect) && (found < 0 || frame.width * frame.height <
        frames[found].width * frames[found].height)) found = i;
    });
    return found;
  }

  // Consecutive controls that share rows: push buttons, check boxes, or options of one radio
  // group, within one group box. A matrix box stands alone.
  function runKey(control, frame) {
    if (control.kind === 'push' || control.kind === 'check') return `${control.kind} ${frame}`;
    if (control.kind === 'radio') return `radio ${control.radioGroup} ${frame}`;
    return null;
  }

  // A run of `count` cells across `across` pixels: as many columns as fit, each cell a
  // finger's size at least, filled down each column first, as the dialog's tab order reads a
  // template. The cells' rectangles from `left`, `top`.
  function cells(count, left, top, across) {
    const fit = Math.floor((across + gap) / (narrowestCell + gap));
    const columns = Math.max(1, Math.min(count, fit));
    const rows = Math.ceil(count / columns);
    const width = Math.max(touch, Math.floor((across - (columns - 1) * gap) / columns));
    return Array.from({ length: count }, (unused, k) => ({
      left: left + Math.floor(k / rows) * (width + gap),
      top: top + (k % rows) * (touch + gap),
      width,
      height: touch,
    }));
  }

  // `flow`: the controls in tab order, each { kind, radioGroup, rect }, `kind` page.cpp's
  // (push, radio, check, edit) and `rect` its { x, y, width, height } in dialog units; `frames`: the
  // group boxes' rectangles; `width`: the dialog's client width in pixels. Returns the pixel
  // rectangles { left, top, width, height } of `flow` and of `frames`, in their order, and the
  // client's height. A group box frames its controls and whatever comes between them; one that
  // holds none stands at the end, its label alone.
  function layOut(flow, frames, width) {
    const inner = Math.max(touch, width - 2 * margin);
    const frameIndex = flow.map((control) => frameOf(frames, control.rect));
    const lastIn = new Map();
    frameIndex.forEach((frame, i) => lastIn.set(frame, i));
    const placed = { flow: [], frames: frames.map(() => null) };
    let top = margin;
    let open = -1; // the group box whose controls are being laid out
    let openedAt = 0;

    for (let i = 0; i < flow.length;) {
      const frame = frameIndex[i];
      if (frame >= 0 && open < 0 && placed.frames[frame] === null) {
        open = frame;
        openedAt = top;
        top += text.size + framePadding;
      }
      const key = runKey(flow[i], frame);
      let end = i + 1;
      while (key !== null && end < flow.length && runKey(flow[end], frameIndex[end]) === key) ++end;
      const indent = open >= 0 ? framePadding : 0;
      const across = Math.max(touch, inner - 2 * indent);
      if (key === null) {
        const height = matrixRows * text.matrixLine + matrixChrome;
        placed.flow.push({ left: margin + indent, top, width: across, height });
        top += height + gap;
      } else {
        const run = cells(end - i, margin + indent, top, across);
        for (const cell of run) placed.flow.push(cell);
        top = run.reduce((bottom, cell) => Math.max(bottom, cell.top + cell.height), top) + gap;
      }
      if (open >= 0 && lastIn.get(open) < end) {
        top += framePadding - gap;
        placed.frames[open] = { left: margin, top: openedAt, width: inner, height: top - openedAt };
        top += gap;
        open = -1;
      }
      i = end;
    }
    placed.frames.forEach((frame, i) => {
      if (frame !== null) return;
      placed.frames[i] = { left: margin, top, width: inner, height: text.size + framePadding };
      top += text.size + framePadding + gap;
    });
    return { flow: placed.flow, frames: placed.frames, height: top - gap + margin };
  }

  return { layOut, text };
})();
