// What the 对奖 tab says when betcalc refuses the ticket or the draw: the game's own checks
// speak the player's language already; a draw number betcalc cannot take is named by its kind
// in the page's words.

import { PAGE_FAULT_MESSAGE } from 'betquery/view.js';
import { DRAW_NUMBER_FORM_MESSAGE, drawMissingMessage } from 'betquery/yuan.js';

export const NO_TICKET_MESSAGE = '请先选出或粘贴投注号码';

// `answer` is the bridge's ({status, answer, err, kind}, or {error} for a fault of the page);
// `draw` the draw box's text; `draws` the history's list.
export function refusalMessage(answer, draw, draws) {
  if (answer.error) {
    return PAGE_FAULT_MESSAGE;
  }
  if (answer.kind === 'draw_missing') {
    return drawMissingMessage(draws.numberOf(draw), draws);
  }
  if (answer.kind === 'draw_number') {
    return DRAW_NUMBER_FORM_MESSAGE;
  }
  return answer.answer?.error ?? answer.err;
}
