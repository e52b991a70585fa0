// The WebAssembly side: betcalc's Run and the windows' data exchange, compiled from the same
// C++ as the command line. Every number the page shows comes through here.

const encoder = new TextEncoder();

// A list of texts as the module reads it (web/packed_texts.h): each text's length in bytes, a
// colon and its bytes, so that no character a player types can split or end a text.
function packed(texts) {
  const parts = texts.map((text) => encoder.encode(String(text)))
    .flatMap((bytes) => [encoder.encode(`${bytes.length}:`), bytes]);
  const bytes = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
  parts.reduce((at, part) => { bytes.set(part, at); return at + part.length; }, 0);
  return bytes;
}

// Thrown by every call once the module has stopped: after a trap or an abort its memory can no
// longer be trusted, so it is not asked again.
export class ModuleStopped extends Error {}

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
  const module = await globalThis.createBetQuery({ wasmBinary: await moduleBytes() });
  let stopped = null;
  const call = (name, types, values) => {
    if (stopped) {
      throw stopped;
    }
    try {
      return JSON.parse(module.ccall(name, 'string', types, values));
    } catch (error) {
      stopped = new ModuleStopped(`${name}: ${error.message}`);
      throw stopped;
    }
  };
  const list = (texts) => {
    const bytes = packed(texts);
    return [bytes, bytes.length];
  };
  // How often the player's newer draws have changed the history: a list of its draws read
  // before is stale once this moves on.
  let drawsGeneration = 0;
  return {
    // betcalc with these arguments, e.g. run(['--json', 'compound', '7', '3']):
    // {status, answer, out, err}, the answer being what --json writes; {error} for a fault.
    run: (args) => call('bet_run', ['array', 'number'], list(args)),
    // Reads a form's box texts as its window does: {arguments}, {field, message} or {error}.
    exchange: (form, texts) =>
      call('bet_exchange', ['string', 'array', 'number'], [form, ...list(texts)]),
    // Each form's arguments and the ranges of their boxes.
    forms: () => call('bet_forms', [], []),
    // The editions of the prize rules, the multiple's range and the compound cells.
    rules: () => call('bet_rules', [], []),
    // The draws of the history, latest first: {draws: [[number, date, numbers], ...]}.
    draws: () => call('bet_draws', [], []),
    // The player's newer draws, a text in the form of data/draws.csv ('' for none), which every
    // later answer then sees: {ok, header, carried, rows, draws} or {error, line, column}.
    setDraws: (csv) => {
      const bytes = encoder.encode(csv);
      const answer = call('bet_set_draws', ['array', 'number'], [bytes, bytes.length]);
      if (answer.ok) {
        drawsGeneration += 1;
      }
      return answer;
    },
    drawsGeneration: () => drawsGeneration,
    // A draw number as typed, e.g. '2026095' or '２６０９５': {draw: '26095'} or
    // {error: 'empty' | 'not_a_draw_number'}.
    readDrawNumber: (text) => {
      const bytes = encoder.encode(text);
      return call('bet_read_draw_number', ['array', 'number'], [bytes, bytes.length]);
    },
    // A draw's day as typed, e.g. '2026/8/22' or '2026年8月22日': {day: '2026-08-22'} or
    // {error: 'empty' | 'not_a_day'}.
    readDay: (text) => {
      const bytes = encoder.encode(text);
      return call('bet_read_day', ['array', 'number'], [bytes, bytes.length]);
    },
  };
}
