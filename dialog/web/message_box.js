// Message boxes (MessageBoxA): a box with an owner makes its owner inert while it is open; a
// box without one blocks nothing. A box stands in the middle of the screen, can be dragged by
// its caption, and Enter, Space and Esc dismiss it.
var messageBox = (() => {
  'use strict';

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
  // them; lines of a matrix never do: they scroll. In a fixed-pitch box (a working) every line
  // keeps its columns, so none wraps.
  function isProse(line, fixedPitch) {
    return !fixedPitch && /[^\x00-\x7f]/.test(line);
  }

  // A working is aligned in GBK bytes, and the font's advance of λ, ξ, Λ, ± or × is not always
  // two columns: in a fixed-pitch box each character that takes two bytes stands in a cell of
  // exactly two columns (2ch, an ASCII character's width), drawn in its middle.
  function appendText(parent, text, fixedPitch) {
    if (!fixedPitch) {
      parent.append(text);
      return;
    }
    for (const part of text.split(/([^\x00-\x7f])/)) {
      if (part.length !== 1 || part.charCodeAt(0) < 0x80) {
        if (part !== '') parent.append(part);
        continue;
      }
      const cell = document.createElement('span');
      cell.className = 'two-columns';
      cell.textContent = part;
      parent.append(cell);
    }
  }

  // Laying out a long text takes long: a 20 x 20 inverse of fractions has a quarter of a
  // million characters, tens of milliseconds. So the box is first laid out with only the
  // beginning of each line that the screen can show (no character is narrower than two
  // pixels), and the rest of every line follows once that frame is on screen. The rest is in
  // the text all along, hidden from layout: the box's text is always whole.
  function fillBoxText(body, text, fixedPitch) {
    const shown = Math.ceil(innerWidth / 2);
    const lines = text.split('\n');
    if (lines.every((line) => line.length <= shown && !isProse(line, fixedPitch))) {
      appendText(body, text, fixedPitch);
      return;
    }
    let beginnings = false;
    lines.forEach((line, i) => {
      if (i > 0) body.append('\n');
      if (isProse(line, fixedPitch)) {
        const prose = document.createElement('span');
        prose.className = 'prose';
        prose.textContent = line;
        body.append(prose);
        return;
      }
      appendText(body, line.slice(0, shown), fixedPitch);
      if (line.length > shown) {
        const rest = document.createElement('span');
        rest.className = 'line-rest';
        appendText(rest, line.slice(shown), fixedPitch);
        body.append(rest);
        beginnings = true;
      }
    });
    if (!beginnings) return;
    body.classList.add('beginnings');
    requestAnimationFrame(() => setTimeout(() => body.classList.remove('beginnings')));
  }

  // `owner`: dialog_layer.js's dialog, or undefined for none; `content`: the box's text,
  // caption and button label, as GBK bytes what Ctrl+C copies, and whether the text is in a
  // fixed-pitch font.
  function show(number, owner, content) {
    const returnFocus = document.activeElement;
    const box = document.createElement('div');
    box.className = 'window box';
    box.setAttribute('role', owner !== undefined ? 'alertdialog' : 'dialog');
    box.setAttribute('aria-label', content.caption);
    box.style.zIndex = String(++boxLayer);
    const body = document.createElement('div');
    body.className = content.fixedPitch ? 'box-text fixed-pitch' : 'box-text';
    fillBoxText(body, content.text, content.fixedPitch);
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
      pageEvents.post('boxDismissed', number, 0);
    };
    const bar = captionBar.create(content.caption, dismiss);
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

  return { show };
})();
