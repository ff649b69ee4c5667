// The caption of a dialog or a box: its text and a close box, which the focus passes by. The
// minimise box has no meaning on a page.
var captionBar = (() => {
  'use strict';

  function create(captionText, onClose) {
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

  return { create };
})();
