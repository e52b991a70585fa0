// What the 对奖 tab says when betcalc refuses the ticket or the draw, by the refusal's kind; a
// draw the history does not hold is named as the player typed it.

import { refusalText } from 'betquery/refusal_text.js';
import { drawMissingMessage } from 'betquery/yuan.js';

export const NO_TICKET_MESSAGE = '请先选出或粘贴投注号码';

// `answer` is the bridge's ({status, answer, kind, reason}, or {error} for a fault of the page);
// `draw` the draw box's text; `draws` the history's list.
export function refusalMessage(answer, draw, draws) {
  if (!answer.error && answer.kind === 'draw_missing') {
    return drawMissingMessage(draws.numberOf(draw), draws);
  }
  return refusalText(answer, draws);
}
