// The words of a prize in yuan at a real draw: the levels by their names, and what the page
// says where the history cannot give an amount or a draw.

import { levelNames } from 'betquery/rules.js';

// Level 1 → 一等奖, in the core's words.
export const levelName = (level) => levelNames[level - 1];

// A level won whose amount the history lacks: named, in place of a total that would be wrong.
export function unknownLevelsMessage(levels) {
  if (!levels?.length) {
    return '';
  }
  return `${levels.map(levelName).join('、')}的单注奖金在开奖记录中没有公布，无法给出奖金总额。`;
}

// A draw number the history does not hold.
export function drawMissingMessage(number, draws) {
  return `开奖记录中没有第${number}期（记录从第${draws.oldest}期到第${draws.latest}期）`;
}
