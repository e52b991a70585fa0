// The calculators the page shows, one tab each, as data: their boxes in betcalc's argument
// order with the windows' captions and starting values, and their result fields. A further
// tab is one more entry in `tabs`, with its own `render` if it is not a calculator.

import { drawTab } from 'betquery/draw_tab.js';
import { historyTab } from 'betquery/history.js';
import { mineTab } from 'betquery/mine.js';
import { pickerTab } from 'betquery/picker.js';
import { ticketTab } from 'betquery/ticket.js';
import { trendTab } from 'betquery/trend_tab.js';
import { wheelTab } from 'betquery/wheel.js';

// How long typing may rest before a refused text counts as meant.
export const PAUSE_MS = 800;
// The longest text a calculator's box takes: room for a number with blanks around it, and no
// more, so that no paste can flood the module.
const BOX_LENGTH = 12;

const bankerResults = [
  { key: 'bet_type', label: '您选择的投注类型为', kind: 'type' },
  { key: 'hit_type', label: '您选择的中奖号码类型为', kind: 'type' },
  { key: 'bets', label: '构成的总注数为', unit: '注' },
  { key: 'cost', label: '购买所需金额为', unit: '元' },
  { key: 'prize', label: '对应中的奖金数为', kind: 'amount' },
];

// The compound calculator's prize cells, in its order, as the core names them.
const compoundCells = [];
export function useCompoundCells(keys) {
  compoundCells.splice(0, compoundCells.length, ...keys);
}

export const tabs = [
  {
    form: 'compound',
    label: '复式',
    title: '复式投注查询系统',
    groups: [
      { caption: '请输入', fields: [
        { name: 'N', label: '基本号码', initial: 5 },
        { name: 'M', label: '特别号码', initial: 2 },
      ] },
    ],
    betArguments: 2,
    results: [
      { key: 'bets', label: '构成的总注数为', unit: '注' },
      { key: 'cost', label: '购买所需金额为', unit: '元' },
    ],
    betType: ['N', 'M'],
    cells: { caption: '对应中下列号码时的奖金数为', keys: compoundCells },
    hitsText: (hits) => `${hits[0]}+${hits[1]}`,
  },
  {
    form: 'front',
    label: '前区胆托',
    title: '前区胆托投注查询系统',
    groups: [
      { caption: '选择的', fields: [
        { name: 'D', label: '基本号码 胆码的个数', initial: 1 },
        { name: 'T', label: '基本号码 托码的个数', initial: 5 },
        { name: 'M', label: '特别号码个数', initial: 2 },
      ] },
      { caption: '中出的', fields: [
        { name: 'Dh', label: '中的胆码的个数', initial: 1 },
        { name: 'Th', label: '中的托码的个数', initial: 4 },
        { name: 'Mh', label: '中的特别号码个数', initial: 2 },
      ] },
    ],
    betArguments: 3,
    results: bankerResults,
    hitsText: (hits) => `${hits[0]}胆+${hits[1]}托+${hits[2]}特`,
  },
  {
    form: 'rear',
    label: '后区胆托',
    title: '后区胆托投注查询系统',
    groups: [
      { caption: '选择的', fields: [
        { name: 'N', label: '基本号码个数', initial: 5 },
        { fixed: '1', label: '特别号码 胆码的个数' },
        { name: 'T', label: '特别号码 托码的个数', initial: 2 },
      ] },
      { caption: '中出的', fields: [
        { name: 'F', label: '中的基本号码个数', initial: 0 },
        { name: 'd', label: '中的胆码的个数', initial: 0 },
        { name: 't', label: '中的托码的个数', initial: 0 },
      ] },
    ],
    betArguments: 2,
    results: bankerResults,
    hitsText: (hits) => `${hits[0]}特+${hits[1]}胆+${hits[2]}托`,
  },
  {
    form: 'mixed',
    label: '混合胆托',
    title: '混合胆托投注查询系统',
    groups: [
      { caption: '选择的', fields: [
        { name: 'FB', label: '前区 胆码的个数', initial: 1 },
        { name: 'FD', label: '前区 托码的个数', initial: 5 },
        { fixed: '1', label: '后区 胆码的个数' },
        { name: 'RD', label: '后区 托码的个数', initial: 2 },
      ] },
      { caption: '中出的', fields: [
        { name: 'FBh', label: '前区 中的胆码的个数', initial: 1 },
        { name: 'FDh', label: '前区 中的托码的个数', initial: 4 },
        { name: 'RBh', label: '后区 中的胆码的个数', initial: 1 },
        { name: 'RDh', label: '后区 中的托码的个数', initial: 1 },
      ] },
    ],
    betArguments: 3,
    results: bankerResults,
    hitsText: (hits) => `${hits[0]}前胆+${hits[1]}前托+${hits[2]}后胆+${hits[3]}后托`,
  },
  ticketTab,
  historyTab,
  drawTab,
  trendTab,
  pickerTab,
  wheelTab,
  mineTab,
];

// The boxes of a calculator tab, in betcalc's argument order.
export function inputFields(tab) {
  return tab.groups.flatMap((group) => group.fields.filter((field) => field.name));
}

for (const field of tabs.flatMap(inputFields)) {
  field.maxLength ??= BOX_LENGTH;
}
