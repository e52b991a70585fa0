// A table wider than the screen scrolls inside its own box. Where it does not fit, a line
// above the box says that it slides sideways, and the style keeps the table's first column in
// view (`data-wide`), so that no column is hidden without a sign. Tables are drawn anew as the
// player types, so every change under the page and every change of its width looks again.

const HINT = '表格较宽，可左右滑动查看其余各列';

function hintOf(box) {
  const before = box.previousElementSibling;
  if (before?.matches('[data-swipe-hint]')) {
    return before;
  }
  const hint = document.createElement('p');
  hint.className = 'swipe-hint';
  hint.dataset.swipeHint = '';
  hint.textContent = HINT;
  box.before(hint);
  return hint;
}

function mark(box) {
  const wide = box.scrollWidth > box.clientWidth + 1;
  if (wide !== box.hasAttribute('data-wide')) {
    box.toggleAttribute('data-wide', wide);
    // A box that slides is reached and slid by the keys too; one made a tab stop here stops
    // being one once it fits again (as larger text can make a table wide and back).
    if (wide && !box.hasAttribute('tabindex')) {
      box.tabIndex = 0;
      box.dataset.keyed = '';
    } else if (!wide && box.hasAttribute('data-keyed')) {
      box.removeAttribute('tabindex');
      box.removeAttribute('data-keyed');
    }
  }
  const hint = wide || box.previousElementSibling?.matches('[data-swipe-hint]') ? hintOf(box) : null;
  if (hint && hint.hidden === wide) {
    hint.hidden = !wide;
  }
}

// A box the page does not lay out (hidden, or in a card off screen that it skips) is measured
// once it is laid out: measuring it would lay it out, and 我的's cards of a year's rows each
// would hold a phone for most of a second.
export function watchWideTables(root) {
  const markAll = () => root.querySelectorAll('.scroll').forEach((box) =>
    (box.checkVisibility?.({ contentVisibilityAuto: true }) ?? true) && mark(box));
  new MutationObserver(markAll).observe(root, { childList: true, subtree: true, attributes: true,
                                                attributeFilter: ['hidden'] });
  new ResizeObserver(markAll).observe(root);
  root.addEventListener('contentvisibilityautostatechange', markAll, true);
  markAll();
}
