// 撤销: what was just done can be taken back for a while, by a button beside the words that say
// what was done. One look and one time for every tab that offers it.

import { element } from 'betquery/view.js';

// How long a change can be undone.
export const UNDO_MS = 30000;

// The button, hidden until something is offered for undoing; `attributes` name it for its panel.
export function undoButton(attributes) {
  return element('button', { type: 'button', class: 'small', hidden: true, ...attributes }, '撤销');
}

// Offers the button for `label`, what undoing does, which its name then says; null hides it.
export function showUndo(button, label) {
  button.hidden = !label;
  button.setAttribute('aria-label', label ? `撤销：${label}` : '撤销');
}
