// The WebAssembly side: betcalc's Run and the windows' data exchange, compiled from the same
// C++ as the command line. Every number the page shows comes through here. Quick answers (a
// calculator's as the player types) come from the page's own instance at once; long work
// (a ticket over the history) goes to a worker through a lane, and comes as a promise.

import { moduleCaller, packed, textBytes } from 'betquery/module_calls.js';
import { Replaced, Work } from 'betquery/work.js';

export { Replaced };

// Thrown by every call once the module has stopped: after a trap or an abort its memory can no
// longer be trusted, so it is not asked again.
export class ModuleStopped extends Error {}

// How a lane's work that failed ends: replaced by newer work, or no longer `wanted`, quietly; a
// stopped module by stopping the page (`stop`); anything else is a fault and goes on up.
export function endWork(error, wanted, stop) {
  if (error instanceof Replaced || !wanted()) {
    return;
  }
  if (!(error instanceof ModuleStopped)) {
    throw error;
  }
  stop();
}

// The module travels inside the page, gzip-compressed in base64.
async function moduleBytes() {
  const base64 = document.querySelector('script[data-wasm]').textContent.trim();
  let bytes;
  if (Uint8Array.fromBase64) {
    bytes = Uint8Array.fromBase64(base64);
  } else {
    const text = atob(base64);
    bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) {
      bytes[i] = text.charCodeAt(i);
    }
  }
  const plain = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Response(plain).arrayBuffer();
}

// `createBetQuery` is the factory the emscripten glue defines; the page reads it once.
export async function connect() {
  const bytes = await moduleBytes();
  const module = await globalThis.createBetQuery({ wasmBinary: bytes });
  const callModule = moduleCaller(module);
  let stopped = null;
  const call = (name, ...values) => {
    if (stopped) {
      throw stopped;
    }
    try {
      return callModule(name, ...values);
    } catch (error) {
      stopped = new ModuleStopped(`${name}: ${error.message}`);
      throw stopped;
    }
  };
  const work = new Work(bytes, () => stopped, (message) => new ModuleStopped(message));
  // How often the player's newer draws have changed the history: a list of its draws read
  // before is stale once this moves on.
  let drawsGeneration = 0;
  return {
    // betcalc with these arguments, e.g. run(['--json', 'compound', '7', '3']):
    // {status, answer, out, err, kind, reason}, the answer being what --json writes, a refusal's
    // kind and the reader's own words (refusal_text.js words them); {error} for a fault.
    run: (args) => call('bet_run', packed(args)),
    // A lane for long work: lane.run(args) and lane.runAll([args, ...], progress(done, total))
    // answer as run does, as promises; a newer request on the lane rejects the older one's with
    // Replaced; after the module stopped, or when the worker's stops, they reject with
    // ModuleStopped.
    lane: () => work.lane(),
    // Reads a form's box texts as its window does: {arguments}, {field, message} or {error}.
    exchange: (form, texts) => call('bet_exchange', form, packed(texts)),
    // Each form's arguments and the ranges of their boxes.
    forms: () => call('bet_forms'),
    // The editions of the prize rules, the multiple's range and the compound cells.
    rules: () => call('bet_rules'),
    // The draws of the history, latest first: {draws: [[number, date, numbers], ...]}.
    draws: () => call('bet_draws'),
    // The player's newer draws, a text in the form of data/draws.csv ('' for none), which every
    // later answer then sees: {ok, header, carried, rows, draws} or {error, line, column}.
    setDraws: (csv) => {
      const answer = call('bet_set_draws', textBytes(csv));
      if (answer.ok) {
        drawsGeneration += 1;
        work.useDraws(csv);
      }
      return answer;
    },
    drawsGeneration: () => drawsGeneration,
    // A draw number as typed, e.g. '2026095' or '２６０９５': {draw: '26095'} or
    // {error: 'empty' | 'not_a_draw_number'}.
    readDrawNumber: (text) => call('bet_read_draw_number', textBytes(text)),
    // A draw's day as typed, e.g. '2026/8/22' or '2026年8月22日': {day: '2026-08-22'} or
    // {error: 'empty' | 'not_a_day'}.
    readDay: (text) => call('bet_read_day', textBytes(text)),
  };
}
