// Rehearsals of a press (rehearsal.h), from the first time the program waits for the user: one
// step each time the page is idle, while the program waits, so that none delays what the user
// does. The GBK encoder's table comes first, as the first reading of an edit box would build
// it. `rehearsed` settles once the rehearsal is over.
var pageRehearsal = (() => {
  'use strict';

  let rehearsal = 'not started'; // or the next step, or 'over'
  let rehearsalOver;
  const rehearsed = new Promise((resolve) => { rehearsalOver = resolve; });
  // A browser may find no idle moment for a long while (a headless one sometimes never does), so
  // each step waits a second at most.
  const whenIdle = window.requestIdleCallback
    ? (step) => requestIdleCallback(step, { timeout: 1000 })
    : (step) => setTimeout(step, 50);

  function start() {
    if (rehearsal !== 'not started') return;
    rehearsal = 0;
    whenIdle(() => {
      gbkCodec.prepareEncoder();
      whenIdle(rehearseNextStep);
    });
  }

  // The program has ended: no step is left to rehearse.
  function end() {
    rehearsal = 'over';
    rehearsalOver();
  }

  function rehearseNextStep() {
    if (rehearsal === 'over') return;
    if (_page_rehearse(rehearsal) === 0) {
      end();
      return;
    }
    rehearsal += 1;
    whenIdle(rehearseNextStep);
  }

  return { start, end, rehearsed };
})();
