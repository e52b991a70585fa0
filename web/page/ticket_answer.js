// The rows the 对奖 tab shows for betcalc's answer: the ticket's form and counts, then the
// results its calculator shows, in its own order; at a draw number the draw and the prize in
// yuan. A slip's rows are its totals.

import { tabs } from 'betquery/forms.js';

// Captions of the counts that no calculator box carries: the compound bet's hits.
const HIT_LABELS = { F: '中的基本号码个数', B: '中的特别号码个数' };

// The draw a draw number names, first of the results.
function drawRows(values) {
  return values.draw_number ? [
    { key: 'draw_number', label: '开奖期号', kind: 'text', value: values.draw_number },
    { key: 'date', label: '开奖日期', kind: 'text', value: values.date },
  ] : [];
}

// The prize in yuan at a draw number, unless a level won has no known amount.
function yuanRows(values) {
  return 'prize_yuan' in values ? [
    { key: 'prize_yuan', label: '奖金（税前）', unit: '元', value: values.prize_yuan },
    { key: 'prize_after_tax', label: '税后奖金', unit: '元', value: values.prize_after_tax },
  ] : [];
}

// The answer of one line: {formTab, rows, betCounts}, the counts being the bet's own arguments
// of its form (for the compound cells and the outcome table).
export function answerRows(values) {
  const formTab = tabs.find((each) => each.form === values.form);
  const fields = new Map(formTab.groups.flatMap((group) => group.fields)
    .filter((field) => field.name).map((field) => [field.name, field.label]));
  const rows = [{ key: 'form', label: '投注方式', value: formTab.label }];
  const countKeys = Object.keys(values).filter((key) => fields.has(key) || key in HIT_LABELS);
  for (const key of countKeys) {
    rows.push({ key, label: fields.get(key) ?? HIT_LABELS[key], unit: '个', value: values[key] });
  }
  const results = formTab.cells
    ? [{ key: 'bet_type', label: '您选择的投注类型为', kind: 'type' },
       { key: 'hit_type', label: '您中的号码类型为', kind: 'type' },
       ...formTab.results,
       { key: 'prize', label: '对应中的奖金数为', kind: 'amount' }]
    : formTab.results;
  for (const result of results.filter((each) => each.key in values)) {
    rows.push({ ...result, value: values[result.key] });
  }
  rows.splice(1, 0, ...drawRows(values));
  rows.push(...yuanRows(values));
  return { formTab, rows, betCounts: countKeys.slice(0, formTab.betArguments).map((key) => values[key]) };
}

// A slip's totals, its draw first.
export function slipRows(values) {
  return [
    { key: 'lines', label: '号码行数', unit: '行', value: String(values.lines.length) },
    ...drawRows(values.lines[0]),
    { key: 'bets', label: '构成的总注数为', unit: '注', value: values.bets },
    { key: 'cost', label: '购买所需金额为', unit: '元', value: values.cost },
    ...(values.prize != null ? [{ key: 'prize', label: '对应中的奖金数为', kind: 'amount', value: values.prize }] : []),
    ...yuanRows(values)];
}
