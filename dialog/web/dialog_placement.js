// Where a dialog and its controls stand on the screen, in CSS pixels: from 600 pixels up at
// the template's places (dialog_units.js), scaled down only to a screen narrower than the
// dialog; below 600, as style.css's boxes are, laid out for a phone (phone_layout.js). `dialog`
// is dialog_layer.js's: its elements, font, units, size and controls with their rectangles.
var dialogPlacement = (() => {
  'use strict';

  const phoneScreen = window.matchMedia('(width < 600px)');

  function setPixels(element, { left, top, width, height }) {
    element.style.left = `${left}px`;
    element.style.top = `${top}px`;
    element.style.width = `${width}px`;
    element.style.height = `${height}px`;
  }

  // `rect`: { x, y, width, height } in dialog units.
  function place(element, units, rect) {
    setPixels(element, dialogUnits.toPixels(units, rect));
  }

  // The client at the template's size, in pixels.
  function sizeClient(dialog) {
    const { width, height } = dialogUnits.toPixels(dialog.units, dialog.size);
    dialog.client.style.width = `${width}px`;
    dialog.client.style.height = `${height}px`;
  }

  // Boxes on a touch screen show their text at the size the dialog's text is seen at.
  function layOutFromTemplate(dialog, available) {
    const win = dialog.window;
    win.classList.remove('phone');
    dialog.client.style.fontSize = `${dialog.pixels}px`;
    sizeClient(dialog);
    for (const c of dialog.controls) place(c.element, dialog.units, c.rect);
    win.style.transform = '';
    const width = win.offsetWidth;
    const height = win.offsetHeight;
    const scale = Math.min(1, available / width);
    win.style.transform = scale === 1 ? '' : `scale(${scale})`;
    dialog.frame.style.width = `${width * scale}px`;
    dialog.frame.style.height = `${height * scale}px`;
    document.documentElement.style.setProperty('--dialog-text-size', `${dialog.pixels * scale}px`);
  }

  // On a phone the dialog is as wide as the screen, its controls in tab order, at its text
  // sizes (style.css reads the caption's and the matrix boxes' from the window).
  function layOutForPhone(dialog, available) {
    const win = dialog.window;
    const { size, matrixSize, matrixLine } = phoneLayout.text;
    win.classList.add('phone');
    win.style.transform = '';
    win.style.setProperty('--phone-text', `${size}px`);
    win.style.setProperty('--phone-matrix-text', `${matrixSize}px`);
    win.style.setProperty('--phone-matrix-line', `${matrixLine}px`);
    const frames = dialog.controls.filter((c) => c.kind === 'group' && !c.element.hidden);
    const width = available - (win.offsetWidth - win.clientWidth);
    const layout = phoneLayout.layOut(
      dialog.tabOrder.map((c) => ({ kind: c.kind, radioGroup: c.group, rect: c.rect })),
      frames.map((c) => c.rect), width);
    dialog.tabOrder.forEach((c, i) => setPixels(c.element, layout.flow[i]));
    frames.forEach((c, i) => setPixels(c.element, layout.frames[i]));
    dialog.client.style.fontSize = `${size}px`;
    dialog.client.style.width = `${width}px`;
    dialog.client.style.height = `${layout.height}px`;
    dialog.frame.style.width = `${win.offsetWidth}px`;
    dialog.frame.style.height = `${win.offsetHeight}px`;
    document.documentElement.style.setProperty('--dialog-text-size', `${size}px`);
  }

  // Every dialog on the screen as it is now: on showing one and whenever the screen's width
  // changes.
  function fit(dialogs) {
    const available = document.documentElement.clientWidth - 16;
    for (const dialog of dialogs) {
      if (phoneScreen.matches) layOutForPhone(dialog, available);
      else layOutFromTemplate(dialog, available);
    }
  }

  return { place, sizeClient, fit };
})();
