// The WebAssembly side: betcalc's Run and the windows' data exchange, compiled from the same
// C++ as the command line. Every number the page shows comes through here.

const SEPARATOR = '\x1f';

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
  const call = (name, types, values) => JSON.parse(module.ccall(name, 'string', types, values));
  return {
    // betcalc with these arguments, e.g. run(['--json', 'compound', '7', '3']):
    // {status, answer, out, err}, the answer being what --json writes.
    run: (args) => call('bet_run', ['string'], [args.join(SEPARATOR)]),
    // Reads a form's box texts as its window does: {arguments} or {field, message}.
    exchange: (form, texts) =>
      call('bet_exchange', ['string', 'string'], [form, texts.join(SEPARATOR)]),
    // Each form's arguments and the ranges of their boxes.
    forms: () => call('bet_forms', [], []),
  };
}
