// Calls into the module, on the page's thread or in the worker alike. Every text goes through
// the module's heap, never its stack: a history file may be far larger than the stack.

const encoder = new TextEncoder();

// A list of texts as the module reads it (web/packed_texts.h): each text's length in bytes, a
// colon and its bytes, so that no character a player types can split or end a text.
export function packed(texts) {
  const parts = texts.map((text) => encoder.encode(String(text)))
    .flatMap((bytes) => [encoder.encode(`${bytes.length}:`), bytes]);
  const bytes = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
  parts.reduce((at, part) => { bytes.set(part, at); return at + part.length; }, 0);
  return bytes;
}

export const textBytes = (text) => encoder.encode(text);

// `call(name, ...values)` runs the C function `name` and reads the JSON it returns. A string
// value reaches it as a C string, bytes as a pointer and a length. Whatever the function
// throws (a trap, an abort) is the caller's to handle.
export function moduleCaller(module) {
  return (name, ...values) => {
    const pointers = [];
    try {
      const args = values.flatMap((value) => {
        const bytes = typeof value === 'string' ? encoder.encode(`${value}\0`) : value;
        const at = module._malloc(Math.max(bytes.length, 1));
        if (!at) {
          throw new RangeError(`${name}: no room for ${bytes.length} bytes`);
        }
        pointers.push(at);
        // Read after the allocation, which may have grown the memory.
        module.HEAPU8.set(bytes, at);
        return typeof value === 'string' ? [at] : [at, bytes.length];
      });
      return JSON.parse(module.UTF8ToString(module[`_${name}`](...args)));
    } finally {
      pointers.forEach((at) => module._free(at));
    }
  };
}
