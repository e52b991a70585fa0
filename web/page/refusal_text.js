// What the page says for a refusal of the core, chosen by the refusal's kind: the game's checks
// and the readers of tickets and draws word their faults in the player's language already;
// betcalc's words for the rest are English, and the page says each of those in its own.

import { multipleRange } from 'betquery/rules.js';
import { PAGE_FAULT_MESSAGE } from 'betquery/view.js';
import { drawMissingMessage } from 'betquery/yuan.js';

export const DRAW_NUMBER_MESSAGE = '期号应为5位数字（如26095）或7位数字（如2026095）。';
export const DRAW_ORDER_MESSAGE = '起始期号晚于截止期号，请重新填写。';
export const multipleMessage = () => `倍投须为${multipleRange.min}至${multipleRange.max}倍`;
// A refusal of no kind the page knows: nothing of what was asked could be read.
const UNREAD_MESSAGE = '所填的内容无法读出，请检查后重新填写。';

const TEXTS = {
  game_check: (answer) => answer.answer.error,
  notation: (answer) => answer.reason ?? answer.answer.error,
  draw_number: () => DRAW_NUMBER_MESSAGE,
  draw_missing: (answer, draws) => drawMissingMessage(answer.answer.draw, draws),
  draw_order: () => DRAW_ORDER_MESSAGE,
  multiple: multipleMessage,
  rules: () => '没有这一版的计奖规则。',
  guarantee: () => '保证条件应为中p保t（2≤t≤p≤5），如中4保3。',
  total_too_large: () => '金额太大，无法合计',
};

// `answer` is the bridge's ({status, answer, kind, reason}, or {error} for a fault of the page);
// `draws` the history's list, for the words of a draw it does not hold.
export function refusalText(answer, draws) {
  if (answer.error) {
    return PAGE_FAULT_MESSAGE;
  }
  const text = TEXTS[answer.kind];
  return text ? text(answer, draws) : UNREAD_MESSAGE;
}
