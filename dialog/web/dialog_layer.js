// The page side of the web dialog layer, as page.cpp calls it: the dialogs of the templates and
// the message boxes drawn as elements of the page, and what the user does queued for the
// program's message loop (page_events.js). Every rule of the dialog manager comes from page.cpp,
// as plain values: this side only draws and listens. Texts arrive and leave as GBK bytes
// (gbk_codec.js); the page shows them as Unicode. Its helpers are scripts of their own, bundled
// before this one: the dialog units, the controls, the dialog's placement, the boxes.
var dialogLayer = (() => {
  'use strict';

  const dialogs = new Map(); // number -> { number, frame, window, client, units, controls, ... }
  let desk = null;

  function fitDialogs() {
    dialogPlacement.fit(dialogs.values());
  }

  function stage() {
    if (desk === null) {
      desk = document.getElementById('desk') || document.body;
      window.addEventListener('resize', fitDialogs);
    }
    return desk;
  }

  function nextEvent() {
    pageRehearsal.start();
    return pageEvents.next();
  }

  function measuredUnits(face, pixels, font) {
    const context = document.createElement('canvas').getContext('2d');
    context.font = font;
    return dialogUnits.baseUnits(face, pixels, context.measureText(dialogUnits.alphabet));
  }

  // page_enter_command's answer when Enter is the control's own (page.cpp's page_no_command).
  const noCommand = 0x10000;

  // Enter and Ctrl+Enter press what the dialog rules say for the control they come from (a
  // line break in an edit box is the box's own); Esc is the dialog's.
  function dialogKey(dialog, event) {
    if (event.key === 'Enter' && !event.altKey) {
      const control = event.target.closest('[data-id]');
      const id = control !== null ? Number(control.dataset.id) : -1;
      const command = _page_enter_command(dialog.number, id, event.ctrlKey ? 1 : 0);
      if (command !== noCommand) {
        event.preventDefault();
        pageEvents.post('command', dialog.number, command);
      }
    } else if (event.key === 'Escape') {
      event.preventDefault();
      pageEvents.post('cancel', dialog.number, 0);
    }
  }

  // `look`: caption, size in dialog units, font face and points, and whether it is centred.
  function createDialog(number, look) {
    const { pixels, font } = dialogUnits.templateFont(look.face, look.points);
    const units = measuredUnits(look.face, pixels, font);
    const frame = document.createElement('div');
    frame.className = 'dialog-frame';
    frame.hidden = true;
    const win = document.createElement('div');
    win.className = 'window dialog';
    win.setAttribute('role', 'dialog');
    win.setAttribute('aria-label', look.caption);
    const client = document.createElement('div');
    client.className = 'client';
    client.style.font = font;
    win.append(captionBar.create(look.caption, () => pageEvents.post('close', number, 0)), client);
    frame.append(win);
    stage().append(frame);
    const dialog = {
      number, frame, window: win, client, units, pixels, controls: [], tabOrder: [], owned: 0,
      centred: look.centred,
      size: { x: 0, y: 0, width: look.width, height: look.height }, // the client, in dialog units
    };
    dialogPlacement.sizeClient(dialog);
    win.addEventListener('keydown', (event) => dialogKey(dialog, event));
    dialogs.set(number, dialog);
    document.title = look.caption;
  }

  function control(number, id) {
    const dialog = dialogs.get(number);
    return dialog === undefined ? undefined : dialogControls.find(dialog, id);
  }

  // `kind` is page.cpp's: push, radio, check, group or edit; `look` what the style asks of it.
  function addControl(number, id, kind, text, look) {
    const dialog = dialogs.get(number);
    const added = dialogControls.create(dialog, id, kind, text, look);
    dialog.controls.push(added);
    dialog.client.append(added.element);
  }

  // Positions in dialog units, kept for the template's layout; the first control lies on top,
  // as in a Windows dialog.
  function placeControl(number, index, x, y, width, height) {
    const dialog = dialogs.get(number);
    const placed = dialog.controls[index];
    placed.rect = { x, y, width, height };
    dialogPlacement.place(placed.element, dialog.units, placed.rect);
    placed.element.style.zIndex = String(dialog.controls.length - index);
  }

  // Tab goes in the dialog rules' order (page.cpp): the controls' elements are placed in it,
  // their stacking set apart by z-index, so that a screen reader reads them in it too.
  function setTabOrder(number, ids) {
    const dialog = dialogs.get(number);
    dialog.tabOrder = ids.map((id) => control(number, id));
    for (const c of dialog.tabOrder) dialog.client.append(c.element);
  }

  // `focusId`: the control to focus, 0 for none.
  function showDialog(number, focusId) {
    const dialog = dialogs.get(number);
    dialog.frame.hidden = false;
    dialog.frame.classList.toggle('centred', dialog.centred);
    fitDialogs();
    const first = control(number, focusId);
    if (focusId !== 0 && first !== undefined) dialogControls.focusable(first).focus();
  }

  function removeDialog(number) {
    const dialog = dialogs.get(number);
    if (dialog === undefined) return;
    for (const c of dialog.controls)
      if (c.kind === 'edit') editBox.keep(c.id, c.element.value);
    dialog.frame.remove();
    dialogs.delete(number);
  }

  // The control's text as GetDlgItemTextA gives it (code page 936), encoded here and taken by
  // page.cpp once it has room for it.
  let encodedText = null;

  function encodeControlText(number, id) {
    encodedText = gbkCodec.toGbk(dialogControls.shownText(control(number, id)));
    return encodedText.length;
  }

  function takeControlText() {
    const bytes = encodedText;
    encodedText = null;
    return bytes;
  }

  function isChecked(number, id) {
    const c = control(number, id);
    return c !== undefined && (c.kind === 'radio' || c.kind === 'check') && c.input.checked;
  }

  function showBox(number, ownerNumber, content) {
    messageBox.show(number, dialogs.get(ownerNumber), content);
  }

  function endProgram() {
    pageRehearsal.end();
    const ended = document.getElementById('ended');
    if (ended !== null) ended.hidden = false;
  }

  return {
    nextEvent, createDialog, addControl, placeControl, setTabOrder, showDialog, removeDialog,
    encodeControlText, takeControlText, isChecked, showBox, endProgram,
    rehearsed: pageRehearsal.rehearsed,
  };
})();
