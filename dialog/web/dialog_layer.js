// The page side of the web dialog layer: draws the dialogs of the templates and the message
// boxes as elements of the page, and queues what the user does for the program's message
// loop, which waits for it (page.cpp). Every rule of the dialog manager comes from there, as
// plain values: this side only draws and listens. Texts arrive and leave as GBK bytes
// (gbk_codec.js); the page shows them as Unicode.
var dialogLayer = (() => {
  'use strict';

  // ---- What the user does, for the program's message loop (page.h's EventKind).
  const EVENT_COMMAND = 1;
  const EVENT_CLOSE = 2;
  const EVENT_BOX_DISMISSED = 3;
  const EVENT_CANCEL = 4;
  const queue = [];
  let waiting = null;

  function post(kind, target, id) {
    const event = { kind, target, id };
    if (waiting !== null) {
      const resolve = waiting;
      waiting = null;
      resolve(event);
    } else {
      queue.push(event);
    }
  }

  function nextEvent() {
    rehearseWhenIdle();
    if (queue.length > 0) return Promise.resolve(queue.shift());
    return new Promise((resolve) => { waiting = resolve; });
  }

  // ---- Rehearsals (rehearsal.h), from the first time the program waits for the user: one step
  // each time the page is idle, while the program waits, so that none delays what the user does.
  // The GBK encoder's table comes first, as the first reading of an edit box would build it.
  // `rehearsed` settles once the rehearsal is over.
  let rehearsal = 'not started'; // or the next step, or 'over'
  let rehearsalOver;
  const rehearsed = new Promise((resolve) => { rehearsalOver = resolve; });
  // A browser may find no idle moment for a long while (a headless one sometimes never does), so
  // each step waits a second at most.
  const whenIdle = window.requestIdleCallback
    ? (step) => requestIdleCallback(step, { timeout: 1000 })
    : (step) => setTimeout(step, 50);

  function rehearseWhenIdle() {
    if (rehearsal !== 'not started') return;
    rehearsal = 0;
    whenIdle(() => {
      gbkCodec.prepareEncoder();
      whenIdle(rehearseNextStep);
    });
  }

  function endRehearsal() {
    rehearsal = 'over';
    rehearsalOver();
  }

  function rehearseNextStep() {
    if (rehearsal === 'over') return;
    if (_page_rehearse(rehearsal) === 0) {
      endRehearsal();
      return;
    }
    rehearsal += 1;
    whenIdle(rehearseNextStep);
  }

  // ---- Fonts and dialog units.
  const songFaces = '"SimSun", "宋体", "NSimSun", "AR PL UMing CN", "AR PL UMing TW", ' +
    '"AR PL SungtiL GB", "Songti SC", "STSong", "Noto Serif CJK SC", "Source Han Serif SC"';
  // A face the system lacks falls back to a metric twin; Chinese text in a Latin face to the
  // Song face, as Windows' font linking does.
  const faceFamilies = {
    '宋体': `${songFaces}, serif`,
    'Arial': `"Arial", "Liberation Sans", "Arimo", "Helvetica", ${songFaces}, sans-serif`,
  };

  function fontFamily(face) {
    return faceFamilies[face] || `"${face}", ${songFaces}, sans-serif`;
  }

  // Windows' MulDiv: a * b / c, rounded.
  function mulDiv(a, b, c) {
    return Math.floor((a * b + Math.floor(c / 2)) / c);
  }

  // A dialog unit is a quarter of the font's average character width across and an eighth of
  // its height down, as the dialog manager computes them. The Song faces' character cell is
  // their em square (宋体 at 12 pixels is 12 pixels high); browsers round a stand-in's ascent
  // and descent apart, which can add a pixel, so the Song face's height is its size.
  function baseUnits(face, pixels, font) {
    const context = document.createElement('canvas').getContext('2d');
    context.font = font;
    const alphabet = context.measureText('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz');
    const height = face === '宋体' ? pixels
      : Math.round(alphabet.fontBoundingBoxAscent) + Math.round(alphabet.fontBoundingBoxDescent);
    return { width: Math.floor((Math.round(alphabet.width) / 26 + 1) / 2), height };
  }

  function setPixels(element, { left, top, width, height }) {
    element.style.left = `${left}px`;
    element.style.top = `${top}px`;
    element.style.width = `${width}px`;
    element.style.height = `${height}px`;
  }

  // `rect`: { x, y, width, height } in dialog units.
  function place(element, units, rect) {
    setPixels(element, {
      left: mulDiv(rect.x, units.width, 4), top: mulDiv(rect.y, units.height, 8),
      width: mulDiv(rect.width, units.width, 4), height: mulDiv(rect.height, units.height, 8),
    });
  }

  // ---- Dialogs.
  const dialogs = new Map(); // number -> { frame, window, client, units, controls, ... }
  let desk = null;

  function stage() {
    if (desk === null) {
      desk = document.getElementById('desk') || document.body;
      window.addEventListener('resize', fitDialogs);
    }
    return desk;
  }

  function titleBar(captionText, onClose) {
    const bar = document.createElement('div');
    bar.className = 'caption';
    const title = document.createElement('span');
    title.className = 'caption-text';
    title.textContent = captionText;
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'close-box';
    close.tabIndex = -1;
    close.setAttribute('aria-label', '关闭');
    close.textContent = '×';
    close.addEventListener('click', onClose);
    bar.append(title, close);
    return bar;
  }

  // `look`: caption, size in dialog units, font face and points, whether it is centred, and
  // the id that Enter sends.
  function createDialog(number, look) {
    const pixels = mulDiv(look.points, 96, 72);
    const font = `${pixels}px ${fontFamily(look.face)}`;
    const units = baseUnits(look.face, pixels, font);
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
    win.append(titleBar(look.caption, () => post(EVENT_CLOSE, number, 0)), client);
    frame.append(win);
    stage().append(frame);
    const dialog = {
      frame, window: win, client, units, pixels, controls: [], tabOrder: [], owned: 0,
      centred: look.centred, defaultId: look.defaultId, size: { width: look.width, height: look.height },
    };
    sizeClient(dialog);
    win.addEventListener('keydown', (event) => dialogKey(number, dialog, event));
    dialogs.set(number, dialog);
    document.title = look.caption;
  }

  function pushButton(number, id, text, isDefault) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'push';
    if (isDefault) button.classList.add('default');
    button.textContent = text;
    button.addEventListener('click', () => post(EVENT_COMMAND, number, id));
    return button;
  }

  // An auto radio button: a click checks it and clears the other auto radio buttons of its
  // group (named by its first button's id); none is checked at first. The group is one tab
  // stop, the checked button once there is one; the arrow keys move round the group to the
  // buttons the dialog rules name and check them, as Windows' dialog manager does.
  function autoRadio(number, id, text, look) {
    const group = look.radioGroup;
    const label = document.createElement('label');
    label.className = 'radio';
    const input = document.createElement('input');
    input.type = 'radio';
    input.addEventListener('click', () => {
      for (const other of dialogs.get(number).controls)
        if (other.group === group && other.input !== input) {
          other.input.checked = false;
          other.input.tabIndex = -1;
        }
      input.checked = true;
      input.tabIndex = 0;
      post(EVENT_COMMAND, number, id);
    });
    input.addEventListener('keydown', (event) => {
      const backwards = event.key === 'ArrowUp' || event.key === 'ArrowLeft';
      if (!backwards && event.key !== 'ArrowDown' && event.key !== 'ArrowRight') return;
      event.preventDefault();
      const next = control(number, backwards ? look.previousInGroup : look.nextInGroup);
      if (next === undefined || next.input === input) return;
      next.input.focus();
      next.input.click();
    });
    const span = document.createElement('span');
    span.textContent = text;
    label.append(input, span);
    return { element: label, input };
  }

  // Group boxes only frame and label; clicks go through to whatever lies beneath.
  function groupBox(text, flat) {
    const box = document.createElement('fieldset');
    box.className = flat ? 'group flat' : 'group';
    const legend = document.createElement('legend');
    legend.textContent = text;
    box.append(legend);
    return box;
  }

  // What the user typed into a page's edit boxes is kept for the tab, so that a dialog closed
  // by mistake and opened again shows it again.
  function keptTextKey(id) {
    return `fracmat:${location.pathname}:${id}`;
  }

  function keptText(id) {
    try {
      return sessionStorage.getItem(keptTextKey(id));
    } catch (refused) {
      return null; // storage refused: nothing kept
    }
  }

  function keepText(id, text) {
    try {
      sessionStorage.setItem(keptTextKey(id), text);
    } catch (refused) {
      // storage refused or full: the text is only not kept
    }
  }

  // A paste inserts what the dialog rules say (page.cpp): a copied box's text alone, and no
  // line break after the last row. The clipboard's text crosses as UTF-8, whole.
  function pastedText(clipboard, textFollows) {
    const bytes = new TextEncoder().encode(clipboard);
    const buffer = _page_paste_buffer(bytes.length);
    HEAPU8.set(bytes, buffer);
    const size = _page_paste(textFollows ? 1 : 0);
    const result = _page_paste_buffer(size);
    return new TextDecoder().decode(HEAPU8.subarray(result, result + size));
  }

  function paste(edit, event) {
    const clipboard = event.clipboardData.getData('text/plain');
    if (clipboard === '') return;
    event.preventDefault();
    const text = pastedText(clipboard, /\S/.test(edit.value.slice(edit.selectionEnd)));
    // As typing does, so that undo takes the paste back.
    if (!document.execCommand('insertText', false, text))
      edit.setRangeText(text, edit.selectionStart, edit.selectionEnd, 'end');
  }

  // A multi-line edit box: Enter breaks the line, Tab leaves the box, lines never wrap.
  function editBox(id, text, look) {
    const edit = document.createElement('textarea');
    edit.className = 'edit';
    edit.wrap = 'off';
    edit.spellcheck = false;
    edit.autocomplete = 'off';
    edit.setAttribute('autocapitalize', 'off');
    edit.setAttribute('autocorrect', 'off');
    const kept = keptText(id);
    edit.value = kept !== null ? kept : text;
    edit.style.overflowY = look.verticalScroll ? 'scroll' : 'hidden';
    edit.style.overflowX = look.horizontalScroll ? 'scroll' : 'hidden';
    if (!look.border) edit.classList.add('borderless');
    edit.addEventListener('input', () => keepText(id, edit.value));
    edit.addEventListener('paste', (event) => paste(edit, event));
    return edit;
  }

  // The element that takes the focus and the disabled state.
  function focusable(control) {
    return control.input || control.element;
  }

  // `kind` is page.cpp's: push, radio, group or edit; `look` what the style asks of it.
  function addControl(number, id, kind, text, look) {
    const dialog = dialogs.get(number);
    let control;
    if (kind === 'push') control = { element: pushButton(number, id, text, look.isDefault) };
    else if (kind === 'radio') control = Object.assign({ group: look.radioGroup }, autoRadio(number, id, text, look));
    else if (kind === 'group') control = { element: groupBox(text, look.flat) };
    else control = { element: editBox(id, text, look) };
    control.kind = kind;
    control.id = id;
    const target = focusable(control);
    if (kind !== 'group') target.tabIndex = look.tabStop ? 0 : -1;
    if (look.disabled) {
      target.disabled = true;
      control.element.classList.add('disabled');
    }
    control.element.hidden = !look.visible;
    control.element.dataset.id = id;
    control.element.classList.add('control');
    dialog.controls.push(control);
    dialog.client.append(control.element);
  }

  // The client at the template's size, in pixels.
  function sizeClient(dialog) {
    const { width, height } = dialog.size;
    dialog.client.style.width = `${mulDiv(width, dialog.units.width, 4)}px`;
    dialog.client.style.height = `${mulDiv(height, dialog.units.height, 8)}px`;
  }

  // Positions in dialog units, kept for the template's layout; the first control lies on top,
  // as in a Windows dialog.
  function placeControl(number, index, x, y, width, height) {
    const dialog = dialogs.get(number);
    const placed = dialog.controls[index];
    placed.rect = { x, y, width, height };
    place(placed.element, dialog.units, placed.rect);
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
    if (focusId !== 0 && first !== undefined) focusable(first).focus();
  }

  function removeDialog(number) {
    const dialog = dialogs.get(number);
    if (dialog === undefined) return;
    for (const c of dialog.controls)
      if (c.kind === 'edit') keepText(c.id, c.element.value);
    dialog.frame.remove();
    dialogs.delete(number);
  }

  function control(number, id) {
    const dialog = dialogs.get(number);
    return dialog === undefined ? undefined : dialog.controls.find((c) => c.id === id);
  }

  // The control's text as GetDlgItemTextA gives it (code page 936, line breaks as CR LF),
  // encoded here and taken by page.cpp once it has room for it.
  let encodedText = null;

  function shownText(c) {
    if (c === undefined) return '';
    if (c.kind === 'edit') return c.element.value.replace(/\r?\n/g, '\r\n');
    if (c.kind === 'group') return c.element.firstChild.textContent;
    return c.element.textContent;
  }

  function encodeControlText(number, id) {
    encodedText = gbkCodec.toGbk(shownText(control(number, id)));
    return encodedText.length;
  }

  function takeControlText() {
    const bytes = encodedText;
    encodedText = null;
    return bytes;
  }

  function isChecked(number, id) {
    const c = control(number, id);
    return c !== undefined && c.kind === 'radio' && c.input.checked;
  }

  // Keys the focused control leaves alone: Enter presses the default button (a focused push
  // button presses itself), Ctrl+Enter does so from the edit boxes too; Esc is the dialog's.
  function dialogKey(number, dialog, event) {
    const target = event.target;
    if (event.key === 'Enter' && !event.altKey) {
      const inEdit = target.tagName === 'TEXTAREA';
      const onButton = target.tagName === 'BUTTON';
      if (event.ctrlKey || (!inEdit && !onButton)) {
        event.preventDefault();
        post(EVENT_COMMAND, number, dialog.defaultId);
      }
    } else if (event.key === 'Escape') {
      event.preventDefault();
      post(EVENT_CANCEL, number, 0);
    }
  }

  // Below 600 CSS pixels the dialog is laid out for a phone, as style.css's boxes are.
  const phoneScreen = window.matchMedia('(width < 600px)');

  // From 600 pixels up the dialog keeps its template's layout and scales down to a screen
  // narrower than it. Boxes on a touch screen show their text at the size the dialog's text is
  // seen at.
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

  // On a phone the dialog is as wide as the screen, its controls laid out by phone_layout.js
  // in tab order, at its text sizes (style.css reads the caption's and the matrix boxes' from
  // the window).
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

  function fitDialogs() {
    const available = document.documentElement.clientWidth - 16;
    for (const dialog of dialogs.values()) {
      if (phoneScreen.matches) layOutForPhone(dialog, available);
      else layOutFromTemplate(dialog, available);
    }
  }

  // ---- Message boxes. A box with an owner makes its owner inert while it is open; a box
  // without one blocks nothing.
  let boxLayer = 100;

  // Dragging a box by its caption, so that the dialog beneath can be reached while it stays.
  function draggable(box, handle) {
    let start = null;
    handle.addEventListener('pointerdown', (event) => {
      if (event.target.tagName === 'BUTTON') return;
      start = { x: event.clientX - box.offsetLeft, y: event.clientY - box.offsetTop };
      handle.setPointerCapture(event.pointerId);
    });
    handle.addEventListener('pointermove', (event) => {
      if (start === null) return;
      box.style.left = `${event.clientX - start.x}px`;
      box.style.top = `${event.clientY - start.y}px`;
      box.style.transform = 'none';
    });
    handle.addEventListener('pointerup', () => { start = null; });
  }

  // Lines of words (the help, the warnings, a refusal) wrap where the screen is too narrow for
  // them; lines of a matrix never do: they scroll.
  function isProse(line) {
    return /[^\x00-\x7f]/.test(line);
  }

  // Laying out a long text takes long: a 20 x 20 inverse of fractions has a quarter of a
  // million characters, tens of milliseconds. So the box is first laid out with only the
  // beginning of each line that the screen can show (no character is narrower than two
  // pixels), and the rest of every line follows once that frame is on screen. The rest is in
  // the text all along, hidden from layout: the box's text is always whole.
  function fillBoxText(body, text) {
    const shown = Math.ceil(innerWidth / 2);
    const lines = text.split('\n');
    if (lines.every((line) => line.length <= shown && !isProse(line))) {
      body.textContent = text;
      return;
    }
    let beginnings = false;
    lines.forEach((line, i) => {
      if (i > 0) body.append('\n');
      if (isProse(line)) {
        const prose = document.createElement('span');
        prose.className = 'prose';
        prose.textContent = line;
        body.append(prose);
        return;
      }
      body.append(line.slice(0, shown));
      if (line.length > shown) {
        const rest = document.createElement('span');
        rest.className = 'line-rest';
        rest.textContent = line.slice(shown);
        body.append(rest);
        beginnings = true;
      }
    });
    if (!beginnings) return;
    body.classList.add('beginnings');
    requestAnimationFrame(() => setTimeout(() => body.classList.remove('beginnings')));
  }

  // `content`: the box's text, caption and button label, and, as GBK bytes, what Ctrl+C
  // copies.
  function showBox(number, ownerNumber, content) {
    const owner = dialogs.get(ownerNumber);
    const returnFocus = document.activeElement;
    const box = document.createElement('div');
    box.className = 'window box';
    box.setAttribute('role', owner !== undefined ? 'alertdialog' : 'dialog');
    box.setAttribute('aria-label', content.caption);
    box.style.zIndex = String(++boxLayer);
    const body = document.createElement('div');
    body.className = 'box-text';
    fillBoxText(body, content.text);
    const buttons = document.createElement('div');
    buttons.className = 'box-buttons';
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.className = 'push default';
    ok.textContent = content.button;
    buttons.append(ok);
    let dismissed = false;
    const dismiss = () => {
      if (dismissed) return;
      dismissed = true;
      box.remove();
      if (owner !== undefined && --owner.owned === 0) owner.window.inert = false;
      if (returnFocus !== null && returnFocus.isConnected && !returnFocus.closest('[inert]'))
        returnFocus.focus();
      post(EVENT_BOX_DISMISSED, number, 0);
    };
    const bar = titleBar(content.caption, dismiss);
    draggable(box, bar);
    ok.addEventListener('click', dismiss);
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' || (event.key === 'Enter' && event.target !== ok)) {
        event.preventDefault();
        dismiss();
      }
    });
    // Ctrl+C with nothing selected copies the whole box, as Windows does.
    box.addEventListener('copy', (event) => {
      if (!window.getSelection().isCollapsed) return;
      event.clipboardData.setData('text/plain', gbkCodec.fromGbk(content.copy));
      event.preventDefault();
    });
    box.append(bar, body, buttons);
    if (owner !== undefined && owner.owned++ === 0) owner.window.inert = true;
    document.body.append(box);
    ok.focus();
  }

  function endProgram() {
    endRehearsal();
    const ended = document.getElementById('ended');
    if (ended !== null) ended.hidden = false;
  }

  return {
    nextEvent, createDialog, addControl, placeControl, setTabOrder, showDialog, removeDialog,
    encodeControlText, takeControlText, isChecked, showBox, endProgram, rehearsed,
  };
})();
