// What the user does, queued for the program's message loop, which waits for the next event
// with its stack suspended (page.cpp). The kinds are page.h's EventKind.
var pageEvents = (() => {
  'use strict';

  const kinds = { command: 1, close: 2, boxDismissed: 3, cancel: 4 };
  const queue = [];
  let waiting = null;

  // `target`: the dialog's or the box's number; `id` the control's.
  function post(kind, target, id) {
    const event = { kind: kinds[kind], target, id };
    if (waiting !== null) {
      const resolve = waiting;
      waiting = null;
      resolve(event);
    } else {
      queue.push(event);
    }
  }

  function next() {
    if (queue.length > 0) return Promise.resolve(queue.shift());
    return new Promise((resolve) => { waiting = resolve; });
  }

  return { post, next };
})();
