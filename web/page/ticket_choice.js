// The balls a player has chosen on the 对奖 grids, and the players' notation they make. A
// ticket betcalc writes back (its numbers in order, two digits each) reads into the grids again.
// A ball kept out of random picks (杀) is no part of the ticket: it stays while the ticket
// changes, unless the ticket takes its number.

import { twoDigits } from 'betquery/ticket_view.js';

// A tap moves a ball one step along this cycle.
const NEXT_STATE = { none: 'drag', drag: 'banker', banker: 'excluded', excluded: 'none' };

const ZONES = ['basic', 'special'];

export function emptyChoice() {
  return { basic: new Map(), special: new Map() };
}

// Whether the balls make no ticket: none is a drag or a banker.
export function isEmpty(chosen) {
  return ZONES.every((zone) => [...chosen[zone].values()].every((state) => state === 'excluded'));
}

// The new choice, with the balls kept out of the old one whose numbers it does not take.
export function keepingExcluded(chosen, old) {
  for (const zone of ZONES) {
    for (const [number, state] of old[zone]) {
      if (state === 'excluded' && !chosen[zone].has(number)) {
        chosen[zone].set(number, state);
      }
    }
  }
  return chosen;
}

// The numbers of a state, per zone, in the notation's zones ("03 08 + 05"), for random picks.
export function zoneNumbers(chosen, state) {
  return ZONES.map((zone) => [...chosen[zone]].filter(([, each]) => each === state)
    .map(([number]) => number).sort((a, b) => a - b).map(twoDigits).join(' ')).join(' + ');
}

// The ball's state after a tap along the cycle, in place.
export function tapBall(chosen, zone, number, cycle = NEXT_STATE) {
  const balls = chosen[zone];
  const next = cycle[balls.get(number) ?? 'none'];
  if (next === 'none') {
    balls.delete(number);
  } else {
    balls.set(number, next);
  }
}

// The players' notation of the chosen balls: bankers, "|", drags, per zone, zones joined by "+".
export function notation(chosen) {
  const zone = (balls) => {
    const numbers = (state) => [...balls].filter(([, each]) => each === state)
      .map(([number]) => number).sort((a, b) => a - b).map(twoDigits).join(' ');
    const bankers = numbers('banker');
    const drags = numbers('drag');
    return bankers ? `${bankers} |${drags ? ` ${drags}` : ''}` : drags;
  };
  return `${zone(chosen.basic)} + ${zone(chosen.special)}`;
}

// The balls of a ticket written back by betcalc ("01 02 | 03 04 + 05 | 06 07").
export function choiceOf(written) {
  const chosen = emptyChoice();
  const [basic, special] = written.split(' + ');
  for (const [zone, text] of [['basic', basic], ['special', special]]) {
    const parts = text.split('|');
    const [bankers, drags] = parts.length === 2 ? parts : ['', parts[0]];
    for (const [state, numbers] of [['banker', bankers], ['drag', drags]]) {
      numbers.trim().split(' ').filter(Boolean)
        .forEach((number) => chosen[zone].set(Number(number), state));
    }
  }
  return chosen;
}

// The numbers of a draw written back by betcalc, per zone; none without a draw.
export function drawnOf(written) {
  const [basic, special] = (written ?? ' + ').split(' + ');
  const numbers = (text) => new Set(text.trim().split(' ').filter(Boolean).map(Number));
  return { basic: numbers(basic), special: numbers(special) };
}
