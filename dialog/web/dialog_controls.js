// A dialog's controls as elements of the page: push buttons, auto radio buttons, an auto check
// box, group boxes
// and edit boxes (edit_box.js), each with the state its style asks for. `dialog` is
// dialog_layer.js's: its number and its controls, which a radio button's group is found among.
var dialogControls = (() => {
  'use strict';

  function pushButton(dialog, id, text, isDefault) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'push';
    if (isDefault) button.classList.add('default');
    button.textContent = text;
    button.addEventListener('click', () => pageEvents.post('command', dialog.number, id));
    return button;
  }

  function find(dialog, id) {
    return dialog.controls.find((c) => c.id === id);
  }

  // An auto radio button: a click checks it and clears the other auto radio buttons of its
  // group (named by its first button's id); none is checked at first. The group is one tab
  // stop, the checked button once there is one; the arrow keys move round the group to the
  // buttons the dialog rules name and check them, as Windows' dialog manager does.
  function autoRadio(dialog, id, text, look) {
    const group = look.radioGroup;
    const label = document.createElement('label');
    label.className = 'radio';
    const input = document.createElement('input');
    input.type = 'radio';
    input.addEventListener('click', () => {
      for (const other of dialog.controls)
        if (other.group === group && other.input !== input) {
          other.input.checked = false;
          other.input.tabIndex = -1;
        }
      input.checked = true;
      input.tabIndex = 0;
      pageEvents.post('command', dialog.number, id);
    });
    input.addEventListener('keydown', (event) => {
      const backwards = event.key === 'ArrowUp' || event.key === 'ArrowLeft';
      if (!backwards && event.key !== 'ArrowDown' && event.key !== 'ArrowRight') return;
      event.preventDefault();
      const next = find(dialog, backwards ? look.previousInGroup : look.nextInGroup);
      if (next === undefined || next.input === input) return;
      next.input.focus();
      next.input.click();
    });
    const span = document.createElement('span');
    span.textContent = text;
    label.append(input, span);
    return { element: label, input };
  }

  // An auto check box: a click checks or clears it, and it starts cleared.
  function autoCheckBox(dialog, id, text) {
    const label = document.createElement('label');
    label.className = 'check';
    const input = document.createElement('input');
    input.type = 'checkbox';
    input.addEventListener('click', () => pageEvents.post('command', dialog.number, id));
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

  // The element that takes the focus and the disabled state.
  function focusable(control) {
    return control.input || control.element;
  }

  // `kind` is page.cpp's: push, radio, check, group or edit; `look` what the style asks of it.
  // The control: { kind, id, element }, a button's input and a radio button's group too.
  function create(dialog, id, kind, text, look) {
    let control;
    if (kind === 'push') control = { element: pushButton(dialog, id, text, look.isDefault) };
    else if (kind === 'radio') control = Object.assign({ group: look.radioGroup }, autoRadio(dialog, id, text, look));
    else if (kind === 'check') control = autoCheckBox(dialog, id, text);
    else if (kind === 'group') control = { element: groupBox(text, look.flat) };
    else control = { element: editBox.create(id, text, look) };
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
    return control;
  }

  // The control's text as GetDlgItemTextA gives it, before its encoding: line breaks as CR LF.
  function shownText(control) {
    if (control === undefined) return '';
    if (control.kind === 'edit') return control.element.value.replace(/\r?\n/g, '\r\n');
    if (control.kind === 'group') return control.element.firstChild.textContent;
    return control.element.textContent;
  }

  return { create, find, focusable, shownText };
})();
