// The 历史 tab's chart: what a ticket cost and won, each added up draw by draw, as two lines of
// an inline SVG, and its totals as text beside it for those who cannot see it. It draws the
// amounts betcalc gave; the only sums are those of the lines themselves.

import { grouped } from 'betquery/numbers.js';

const SVG = 'http://www.w3.org/2000/svg';
const WIDTH = 320;
const HEIGHT = 160;
const PAD = { left: 4, right: 4, top: 18, bottom: 18 };

function svg(tag, attributes = {}, ...children) {
  const node = document.createElementNS(SVG, tag);
  Object.entries(attributes).forEach(([name, value]) => node.setAttribute(name, String(value)));
  node.append(...children);
  return node;
}

// `draws` in the stretch, `costPerDraw` in yuan, `wins` as [{at, yuan}] with `at` the draw's
// place in the stretch (1 for its first) and `yuan` null when unknown; `from` and `to` the
// stretch's draw numbers. Returns the figure's SVG and its totals.
export function accumulatedChart({ draws, costPerDraw, wins, from, to }) {
  const cost = costPerDraw * draws;
  let won = 0;
  const wonPoints = [[0, 0]];
  for (const win of wins) {
    wonPoints.push([win.at, won]);
    won += win.yuan ?? 0;
    wonPoints.push([win.at, won]);
  }
  wonPoints.push([draws, won]);
  const top = Math.max(cost, won, 1);
  const x = (at) => PAD.left + (at / Math.max(draws, 1)) * (WIDTH - PAD.left - PAD.right);
  const y = (yuan) => HEIGHT - PAD.bottom - (yuan / top) * (HEIGHT - PAD.top - PAD.bottom);
  const line = (points) => points.map(([at, yuan]) => `${x(at).toFixed(1)},${y(yuan).toFixed(1)}`).join(' ');
  const text = `累计投入${grouped(cost)}元，累计中奖${grouped(won)}元`;
  const figure = svg('svg', { viewBox: `0 0 ${WIDTH} ${HEIGHT}`, class: 'chart', role: 'img',
                              'aria-label': text, 'data-chart': '' },
    svg('title', {}, text),
    svg('line', { x1: x(0), y1: y(0), x2: x(draws), y2: y(0), class: 'axis' }),
    svg('polyline', { points: line([[0, 0], [draws, cost]]), class: 'cost', 'data-total': cost }),
    svg('polyline', { points: line(wonPoints), class: 'won', 'data-total': won }),
    svg('text', { x: PAD.left, y: PAD.top - 5, class: 'top' }, `${grouped(top)}元`),
    svg('text', { x: PAD.left, y: HEIGHT - 4 }, `${from}期`),
    svg('text', { x: WIDTH - PAD.right, y: HEIGHT - 4, 'text-anchor': 'end' }, `${to}期`));
  return { figure, cost, won, text };
}
