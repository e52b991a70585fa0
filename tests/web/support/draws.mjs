// Real tickets for real draws: made from a draw's own numbers, so that each wins the levels its
// shape reaches under the draw's edition; and the level names the page writes.
import { betcalc } from './betcalc.mjs';

const two = (n) => String(n).padStart(2, '0');

export const LEVEL_NAMES = ['一等奖', '二等奖', '三等奖', '四等奖', '五等奖', '六等奖', '七等奖',
                            '八等奖', '九等奖'];

// The draw as betcalc gives it, and the lowest numbers of each zone it did not draw.
export function drawOf(number) {
  const { json } = betcalc('draw', number);
  const missed = (drawn, size) => [...Array(size).keys()].map((i) => i + 1)
    .filter((n) => !drawn.includes(n));
  return { ...json, otherBasic: missed(json.basic, 35), otherSpecial: missed(json.special, 12) };
}

// The balls to tap (`b`, `s` drags, `bb`, `sb` bankers) and the notation, for a shape:
// compound (four basic and both special numbers drawn, two of each zone not), first (the
// draw itself), wide (the draw and one more number in each zone), front (a drawn basic banker), rear (the drawn special banker) and mixed.
export function ticketFor(shape, draw) {
  const { basic: d, special: s, otherBasic: x, otherSpecial: y } = draw;
  const balls = {
    compound: { b: [d[0], d[1], d[2], d[3], x[0], x[1]], s: [s[0], s[1], y[0]] },
    first: { b: [...d], s: [...s] },
    wide: { b: [...d, x[0]], s: [...s, y[0]] },
    front: { bb: [d[0]], b: [d[1], d[2], x[0], x[1], x[2]], s: [s[0], y[0]] },
    rear: { b: [d[0], d[1], d[2], x[0], x[1]], sb: [s[0]], s: [s[1], y[0]] },
    mixed: { bb: [d[0]], b: [d[1], d[2], d[3], x[0], x[1]], sb: [s[1]], s: [y[0], y[1]] },
  }[shape];
  const zone = (bankers = [], drags = []) => {
    const text = (list) => [...list].sort((a, b) => a - b).map(two).join(' ');
    return bankers.length ? `${text(bankers)} | ${text(drags)}` : text(drags);
  };
  return { ...balls, notation: `${zone(balls.bb, balls.b)} + ${zone(balls.sb, balls.s)}` };
}

export async function tapTicket(page, ticket) {
  for (const [zone, drags, bankers] of [['basic', ticket.b, ticket.bb], ['special', ticket.s, ticket.sb]]) {
    for (const n of bankers ?? []) {
      await page.click(`[data-ball="${zone}-${n}"]`);
      await page.click(`[data-ball="${zone}-${n}"]`);
    }
    for (const n of drags ?? []) {
      await page.click(`[data-ball="${zone}-${n}"]`);
    }
  }
}
