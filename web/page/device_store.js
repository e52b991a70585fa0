// What the page keeps on the device: JSON in the browser's local storage, which a private
// window or a full store may refuse; the page then goes on without keeping it.

// The value kept under `key`, or `fallback` when there is none or it cannot be read.
export function kept(key, fallback) {
  try {
    return JSON.parse(localStorage.getItem(key)) ?? fallback;
  } catch {
    return fallback;
  }
}

// Keeps the value (null removes it); false when the device would not keep it.
export function keep(key, value) {
  try {
    if (value === null) {
      localStorage.removeItem(key);
    } else {
      localStorage.setItem(key, JSON.stringify(value));
    }
    return true;
  } catch {
    return false;
  }
}
