// The page side of the web dialog layer: draws the dialogs of the templates and the message
// boxes as elements of the page, and queues what the user does for the program's message
// loop, which waits for it (page.cpp). Texts arrive and leave as GBK bytes; the page shows
// them as Unicode.
var dialogLayer = (() => {
  'use strict';

  // ---- Code page 936 at the page's edge.
  const gbkDecoder = new TextDecoder('gbk');
  let gbkCodes = null; // UTF-16 code unit -> two-byte GBK code

  // The browser's decoder, read backwards: every two-byte code decoded once, at the first
  // use. Where the C library's GBK tables map a code, the browser's map it to the same
  // character, so the bytes are those of the desktop programs.
  function twoByteCodes() {
    const codes = new Map();
    const pairs = [];
    for (let lead = 0x81; lead <= 0xfe; ++lead)
      for (let trail = 0x40; trail <= 0xfe; ++trail)
        if (trail !== 0x7f) pairs.push(lead, trail);
    const characters = gbkDecoder.decode(new Uint8Array(pairs));
    for (let i = 0; i < characters.length; ++i) {
      const unit = characters.charCodeAt(i);
      if (unit !== 0xfffd && !codes.has(unit)) codes.set(unit, (pairs[2 * i] << 8) | pairs[2 * i + 1]);
    }
    return codes;
  }

  // A character that code page 936 cannot hold becomes "?", as on the desktop.
  function toGbk(text) {
    gbkCodes = gbkCodes || twoByteCodes();
    const bytes = [];
    for (const character of text) {
      const unit = character.codePointAt(0);
      if (unit < 0x80) {
        bytes.push(unit);
      } else {
        const code = unit <= 0xffff ? gbkCodes.get(unit) : undefined;
        if (code === undefined) bytes.push(0x3f);
        else bytes.push(code >> 8, code & 0xff);
      }
    }
    return new Uint8Array(bytes);
  }

  // Below 0x80 GBK is ASCII, which the UTF-8 decoder reads several times faster: long results
  // are all ASCII.
  const asciiDecoder = new TextDecoder('utf-8');

  function fromGbk(bytes) {
    for (let i = 0; i < bytes.length; ++i)
      if (bytes[i] >= 0x80) return gbkDecoder.decode(bytes);
    return asciiDecoder.decode(bytes);
  }

  // ---- What the user does, for the program's message loop (page.h's EventKind).
  const EVENT_COMMAND = 1;
  const EVENT_CLOSE = 2;
  const EVENT_BOX_DISMISSED = 3;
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
    if (queue.length > 0) return Promise.resolve(queue.shift());
    return new Promise((resolve) => { waiting = resolve; });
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

  function place(element, units, x, y, width, height) {
    element.style.left = `${mulDiv(x, units.width, 4)}px`;
    element.style.top = `${mulDiv(y, units.height, 8)}px`;
    element.style.width = `${mulDiv(width, units.width, 4)}px`;
    element.style.height = `${mulDiv(height, units.height, 8)}px`;
  }

  // ---- Styles, with the values of the Windows headers.
  const WS_DISABLED = 0x08000000;
  const WS_VSCROLL = 0x00200000;
  const WS_HSCROLL = 0x00100000;
  const WS_BORDER = 0x00800000;
  const WS_TABSTOP = 0x00010000;
  const WS_VISIBLE = 0x10000000;
  const DS_CENTER = 0x00000800;
  const BS_TYPEMASK = 0x0f;
  const BS_PUSHBUTTON = 0x0;
  const BS_DEFPUSHBUTTON = 0x1;
  const BS_GROUPBOX = 0x7;
  const BS_AUTORADIOBUTTON = 0x9;
  const BS_FLAT = 0x00008000;
  const ES_MULTILINE = 0x4;
  const IDCANCEL = 2;

  // ---- Dialogs.
  const dialogs = new Map(); // number -> { window, client, controls: [{id, element, kind}] }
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

  function createDialog(number, caption, style, width, height, face, points) {
    const pixels = mulDiv(points, 96, 72);
    const font = `${pixels}px ${fontFamily(face)}`;
    const units = baseUnits(face, pixels, font);
    const frame = document.createElement('div');
    frame.className = 'dialog-frame';
    frame.hidden = true;
    const win = document.createElement('div');
    win.className = 'window dialog';
    win.setAttribute('role', 'dialog');
    win.setAttribute('aria-label', caption);
    const client = document.createElement('div');
    client.className = 'client';
    client.style.font = font;
    client.style.width = `${mulDiv(width, units.width, 4)}px`;
    client.style.height = `${mulDiv(height, units.height, 8)}px`;
    win.append(titleBar(caption, () => post(EVENT_CLOSE, number, 0)), client);
    frame.append(win);
    stage().append(frame);
    const dialog = { frame, window: win, client, units, controls: [], owned: 0, centred: (style & DS_CENTER) !== 0 };
    win.addEventListener('keydown', (event) => dialogKey(number, dialog, event));
    dialogs.set(number, dialog);
    document.title = caption;
  }

  function pushButton(number, id, text, style) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'push';
    if ((style & BS_TYPEMASK) === BS_DEFPUSHBUTTON) button.classList.add('default');
    button.textContent = text;
    button.addEventListener('click', () => post(EVENT_COMMAND, number, id));
    return button;
  }

  // An auto radio button: a click checks it and clears the other auto radio buttons of its
  // group (named by its first button's id); none is checked at first.
  function autoRadio(number, id, text, group) {
    const label = document.createElement('label');
    label.className = 'radio';
    const input = document.createElement('input');
    input.type = 'radio';
    input.addEventListener('click', () => {
      for (const control of dialogs.get(number).controls)
        if (control.group === group && control.input !== input) control.input.checked = false;
      input.checked = true;
      post(EVENT_COMMAND, number, id);
    });
    const span = document.createElement('span');
    span.textContent = text;
    label.append(input, span);
    return { element: label, input };
  }

  // Group boxes only frame and label; clicks go through to whatever lies beneath.
  function groupBox(text, style) {
    const box = document.createElement('fieldset');
    box.className = (style & BS_FLAT) !== 0 ? 'group flat' : 'group';
    const legend = document.createElement('legend');
    legend.textContent = text;
    box.append(legend);
    return box;
  }

  // A multi-line edit box: Enter breaks the line, Tab leaves the box, lines never wrap.
  function editBox(text, style) {
    const edit = document.createElement('textarea');
    edit.className = 'edit';
    edit.wrap = 'off';
    edit.spellcheck = false;
    edit.autocomplete = 'off';
    edit.setAttribute('autocapitalize', 'off');
    edit.setAttribute('autocorrect', 'off');
    edit.value = text;
    edit.style.overflowY = (style & WS_VSCROLL) !== 0 ? 'scroll' : 'hidden';
    edit.style.overflowX = (style & WS_HSCROLL) !== 0 ? 'scroll' : 'hidden';
    if ((style & WS_BORDER) === 0) edit.classList.add('borderless');
    return edit;
  }

  // Returns false for a class or button type that no calculator uses: the dialog then
  // cannot be created, as on Windows.
  function addControl(number, id, windowClass, text, style, radioGroup) {
    const dialog = dialogs.get(number);
    const type = style & BS_TYPEMASK;
    let control = null;
    if (windowClass === 'BUTTON' && (type === BS_PUSHBUTTON || type === BS_DEFPUSHBUTTON))
      control = { kind: 'push', element: pushButton(number, id, text, style) };
    else if (windowClass === 'BUTTON' && type === BS_AUTORADIOBUTTON)
      control = Object.assign({ kind: 'radio', group: radioGroup }, autoRadio(number, id, text, radioGroup));
    else if (windowClass === 'BUTTON' && type === BS_GROUPBOX)
      control = { kind: 'group', element: groupBox(text, style) };
    else if (windowClass === 'EDIT' && (style & ES_MULTILINE) !== 0)
      control = { kind: 'edit', element: editBox(text, style) };
    if (control === null) return false;
    control.id = id;
    control.style = style;
    const focusable = control.input || control.element;
    if (control.kind !== 'group') focusable.tabIndex = (style & WS_TABSTOP) !== 0 ? 0 : -1;
    if ((style & WS_DISABLED) !== 0) {
      focusable.disabled = true;
      control.element.classList.add('disabled');
    }
    control.element.hidden = (style & WS_VISIBLE) === 0;
    control.element.dataset.id = id;
    control.element.classList.add('control');
    dialog.controls.push(control);
    dialog.client.append(control.element);
    return true;
  }

  // Positions in dialog units; the first control lies on top, as in a Windows dialog.
  function placeControl(number, index, x, y, width, height) {
    const dialog = dialogs.get(number);
    const control = dialog.controls[index];
    place(control.element, dialog.units, x, y, width, height);
    control.element.style.zIndex = String(dialog.controls.length - index);
  }

  function focusable(control) {
    return control.input || control.element;
  }

  function showDialog(number, focusFirstTabStop) {
    const dialog = dialogs.get(number);
    dialog.frame.hidden = false;
    dialog.frame.classList.toggle('centred', dialog.centred);
    fitDialogs();
    if (!focusFirstTabStop) return;
    const first = dialog.controls.find((c) => (c.style & WS_TABSTOP) !== 0 &&
      !c.element.hidden && !focusable(c).disabled);
    if (first !== undefined) focusable(first).focus();
  }

  function removeDialog(number) {
    const dialog = dialogs.get(number);
    if (dialog === undefined) return;
    dialog.frame.remove();
    dialogs.delete(number);
  }

  function control(number, id) {
    const dialog = dialogs.get(number);
    return dialog === undefined ? undefined : dialog.controls.find((c) => c.id === id);
  }

  // The control's text as GetDlgItemTextA gives it: code page 936, line breaks as CR LF.
  function controlText(number, id) {
    const c = control(number, id);
    if (c === undefined) return new Uint8Array(0);
    let text = '';
    if (c.kind === 'edit') text = c.element.value.replace(/\r?\n/g, '\r\n');
    else if (c.kind === 'group') text = c.element.firstChild.textContent;
    else text = c.element.textContent;
    return toGbk(text);
  }

  function isChecked(number, id) {
    const c = control(number, id);
    return c !== undefined && c.kind === 'radio' && c.input.checked;
  }

  // The first button styled BS_DEFPUSHBUTTON; IDOK when there is none.
  function defaultButtonId(dialog) {
    const button = dialog.controls.find((c) => c.kind === 'push' &&
      (c.style & BS_TYPEMASK) === BS_DEFPUSHBUTTON);
    return button === undefined ? 1 : button.id;
  }

  // Keys the focused control leaves alone: Enter presses the default button (a focused push
  // button presses itself), Ctrl+Enter does so from the edit boxes too, Esc sends IDCANCEL.
  function dialogKey(number, dialog, event) {
    const target = event.target;
    if (event.key === 'Enter' && !event.altKey) {
      const inEdit = target.tagName === 'TEXTAREA';
      const onButton = target.tagName === 'BUTTON';
      if (event.ctrlKey || (!inEdit && !onButton)) {
        event.preventDefault();
        post(EVENT_COMMAND, number, defaultButtonId(dialog));
      }
    } else if (event.key === 'Escape') {
      event.preventDefault();
      post(EVENT_COMMAND, number, IDCANCEL);
    }
  }

  // The dialog keeps its layout and scales to the page's width when the page is narrower
  // than the dialog, or when the screen is a phone's; it never grows past twice its size.
  function fitDialogs() {
    const available = document.documentElement.clientWidth - 16;
    for (const dialog of dialogs.values()) {
      const win = dialog.window;
      win.style.transform = '';
      const width = win.offsetWidth;
      const height = win.offsetHeight;
      const narrow = window.matchMedia('(max-width: 600px)').matches;
      const scale = Math.min(narrow ? 2 : 1, available / width);
      win.style.transform = scale === 1 ? '' : `scale(${scale})`;
      dialog.frame.style.width = `${width * scale}px`;
      dialog.frame.style.height = `${height * scale}px`;
    }
  }

  // ---- Message boxes. A box with an owner makes its owner inert while it is open; a box
  // without one blocks nothing.
  let boxLayer = 100;

  function okText() {
    return (navigator.language || '').toLowerCase().startsWith('zh') ? '确定' : 'OK';
  }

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

  // Laying out a long text takes long: a 20 x 20 inverse of fractions has a quarter of a
  // million characters, tens of milliseconds. So the box is first laid out with only the
  // beginning of each line that the screen can show (no character is narrower than two
  // pixels), and the rest of every line follows once that frame is on screen. The rest is in
  // the text all along, hidden from layout: the box's text is always whole.
  function fillBoxText(body, text) {
    const shown = Math.ceil(innerWidth / 2);
    const lines = text.split('\n');
    if (lines.every((line) => line.length <= shown)) {
      body.textContent = text;
      return;
    }
    lines.forEach((line, i) => {
      if (i > 0) body.append('\n');
      body.append(line.slice(0, shown));
      if (line.length > shown) {
        const rest = document.createElement('span');
        rest.className = 'line-rest';
        rest.textContent = line.slice(shown);
        body.append(rest);
      }
    });
    body.classList.add('beginnings');
    requestAnimationFrame(() => setTimeout(() => body.classList.remove('beginnings')));
  }

  function showBox(number, ownerNumber, text, caption) {
    const owner = dialogs.get(ownerNumber);
    const returnFocus = document.activeElement;
    const box = document.createElement('div');
    box.className = 'window box';
    box.setAttribute('role', owner !== undefined ? 'alertdialog' : 'dialog');
    box.setAttribute('aria-label', caption);
    box.style.zIndex = String(++boxLayer);
    const body = document.createElement('div');
    body.className = 'box-text';
    fillBoxText(body, text);
    const buttons = document.createElement('div');
    buttons.className = 'box-buttons';
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.className = 'push default';
    ok.textContent = okText();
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
    const bar = titleBar(caption, dismiss);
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
      const line = '---------------------------\n';
      event.clipboardData.setData('text/plain',
        `${line}${caption}\n${line}${text}\n${line}${ok.textContent}   \n${line}`);
      event.preventDefault();
    });
    box.append(bar, body, buttons);
    if (owner !== undefined && owner.owned++ === 0) owner.window.inert = true;
    document.body.append(box);
    ok.focus();
  }

  function endProgram() {
    const ended = document.getElementById('ended');
    if (ended !== null) ended.hidden = false;
  }

  return {
    nextEvent, fromGbk, createDialog, addControl, placeControl, showDialog, removeDialog, controlText, isChecked,
    showBox, endProgram,
  };
})();
