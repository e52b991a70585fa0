// The worker's side of long work: its own instance of the module, made from the one the page
// carries, answering one list of betcalc runs at a time and saying after each run how far it
// is. The page makes it from this script's text and the glue's, so the page stays one file.
//
// In: {start: WebAssembly.Module, draws: csv}, {draws: csv}, {id, runs: [args, ...]}.
// Out: {id, done: n} after the first run and then at most every PROGRESS_MS, then {id, answers:
// [...]}; {id, fault} when the module stopped, after which this worker answers nothing more.

import { moduleCaller, packed, textBytes } from 'betquery/module_calls.js';

// Thousands of quick runs would otherwise keep the page's thread busy with their messages.
const PROGRESS_MS = 100;

let ready = null;
let stopped = null;

function start({ start: compiled, draws }) {
  ready = globalThis.createBetQuery({
    instantiateWasm: (imports, done) => {
      WebAssembly.instantiate(compiled, imports).then((instance) => done(instance));
      return {};
    },
  }).then((module) => {
    const call = moduleCaller(module);
    call('bet_set_draws', textBytes(draws));
    return call;
  }).catch((error) => {
    stopped = String(error?.message ?? error);
    return null;
  });
}

function answer(call, { id, draws, runs }) {
  if (stopped) {
    postMessage({ id, fault: stopped });
    return;
  }
  try {
    if (draws !== undefined) {
      call('bet_set_draws', textBytes(draws));
      return;
    }
    let said = null;
    const answers = runs.map((args, i) => {
      const one = call('bet_run', packed(args));
      const now = performance.now();
      if (said === null || now - said >= PROGRESS_MS) {
        postMessage({ id, done: i + 1 });
        said = now;
      }
      return one;
    });
    postMessage({ id, answers });
  } catch (error) {
    stopped = String(error?.message ?? error);
    postMessage({ id, fault: stopped });
  }
}

addEventListener('message', ({ data }) => {
  if (data.start) {
    start(data);
    return;
  }
  ready = ready.then((call) => {
    answer(call, data);
    return call;
  });
});
