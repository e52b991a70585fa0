// What the page keeps on the device, one store per kind: JSON in the browser's local storage.
// A store reads what the device holds before every change and writes once, so that a change
// another tab made meanwhile stays; it tells its views when the value changed, also when another
// tab changed it (the `storage` event). A value it cannot read is set aside under a key of its
// own before anything is written over it. A private window or a full store may refuse to keep
// anything: the store then holds the changes in memory, replayed on what the device holds, and
// says so.

// The reader of a value that needs no check: {value, damaged}, `damaged` when some or all of
// a value could not be read.
const asIs = (value) => ({ value, damaged: false });

function storedText(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

function write(key, text) {
  try {
    if (text === null) {
      localStorage.removeItem(key);
    } else {
      localStorage.setItem(key, text);
    }
    return true;
  } catch {
    return false;
  }
}

export class DeviceStore {
  // `empty` stands for nothing kept; `read(parsed)` gives {value, damaged} of a parsed value,
  // `salvage(text)` what can be read of a text that is no JSON at all.
  constructor(key, { empty, read = asIs, salvage = () => empty }) {
    this.key = key;
    this.empty = empty;
    this.readValue = read;
    this.salvage = salvage;
    // Changes the device would not keep, replayed on every read.
    this.unsaved = [];
    // {key, text} of the unreadable value and where it was set aside (null: it could not be).
    this.damage = null;
    this.listeners = [];
    globalThis.addEventListener('storage', (event) => {
      if (event.key === this.key || event.key === null) {
        this.listeners.forEach((listener) => listener({ elsewhere: true }));
      }
    });
  }

  // Calls `listener({elsewhere})` after each change, this tab's or another's.
  onChange(listener) {
    this.listeners.push(listener);
  }

  // What the device holds, as far as it reads, without this tab's unsaved changes.
  get kept() {
    const text = storedText(this.key);
    if (text === null) {
      this.damage = null;
      return this.empty;
    }
    let read;
    try {
      read = this.readValue(JSON.parse(text));
    } catch {
      read = { value: this.salvage(text), damaged: true };
    }
    if (read.damaged) {
      this.setAside(text);
    } else if (this.damage?.text !== text) {
      this.damage = null;
    }
    return read.value;
  }

  // The value this tab works with: what the device holds, with the changes it would not keep.
  get value() {
    return this.unsaved.reduce((value, change) => change(value) ?? value, this.kept);
  }

  // The stored text stays as it was under a key of its own, found once per text.
  setAside(text) {
    if (this.damage?.text === text) {
      return;
    }
    for (let n = 1; n < 100; ++n) {
      const key = `${this.key}.unreadable${n > 1 ? `.${n}` : ''}`;
      const there = storedText(key);
      if (there === text || (there === null && write(key, text))) {
        this.damage = { key, text };
        return;
      }
    }
    this.damage = { key: null, text };
  }

  // `change(value)` gives the value after the change from what the device holds now, or
  // undefined for no change. {changed, kept}: kept false when the device would not keep it, or
  // when an unreadable value could not be set aside first.
  change(change) {
    const before = this.value;
    const after = change(before);
    if (after === undefined) {
      return { changed: false, kept: true };
    }
    const mayWrite = !this.damage || this.damage.key !== null;
    const text = JSON.stringify(after);
    if (mayWrite && write(this.key, text === JSON.stringify(this.empty) ? null : text)) {
      this.unsaved = [];
    } else {
      this.unsaved.push(change);
    }
    this.listeners.forEach((listener) => listener({ elsewhere: false }));
    return { changed: true, kept: this.unsaved.length === 0 };
  }

  // True while some change is only in this tab's memory.
  get onlyHere() {
    return this.unsaved.length > 0;
  }
}

// A text of its own per key for small things that need no merging, such as the rules chosen
// last; null when there is none or the device will not say.
export const keptText = storedText;

// Keeps the text (null removes it); false when the device would not keep it.
export const keepText = write;
