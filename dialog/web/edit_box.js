// A dialog's multi-line edit box: Enter breaks the line, Tab leaves the box, lines never wrap.
// What the user typed is kept for the tab, so that a dialog closed by mistake and opened again
// shows it again; a paste inserts what the dialog rules say (page.cpp).
var editBox = (() => {
  'use strict';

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

  function keep(id, text) {
    try {
      sessionStorage.setItem(keptTextKey(id), text);
    } catch (refused) {
      // storage refused or full: the text is only not kept
    }
  }

  // A copied box's text alone, and no line break after the last row. The clipboard's text
  // crosses as UTF-8, whole.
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

  // `look`: the scroll bars and the border the style asks for.
  function create(id, text, look) {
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
    edit.addEventListener('input', () => keep(id, edit.value));
    edit.addEventListener('paste', (event) => paste(edit, event));
    return edit;
  }

  return { create, keep };
})();
