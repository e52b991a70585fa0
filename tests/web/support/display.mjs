// How the page writes betcalc's texts for a Chinese player: counts and amounts of four digits
// or more grouped with commas, 元 after a prize's yuan part only, odds as 1/X (每期必中 for an
// outcome of every draw). The tests' own reading of those rules, to hold the page's against.
const grouping = new Intl.NumberFormat('zh-CN');
const groupDigits = (text) => text.replace(/\d+/, (whole) => grouping.format(Number(whole)));

// A count or a yuan sum, a number or a digit string: 21425712 → 21,425,712.
export const count = (value) => String(value).replace(/^\d+/, groupDigits);

// A prize: every number grouped (a decimal factor by its whole part), 元 after a yuan part.
export const amount = (text) =>
  String(text).replace(/\d+(\.\d+)?/g, groupDigits) + (/\d$/.test(String(text)) ? '元' : '');

// betcalc's odds "1/X".
export const odds = (text) => (text === '1/1' ? '每期必中' : text.replace(/[\d.]+$/, groupDigits));

// A result field by its key: counts, prizes (the compound cells are prizes), or text as it is.
export function field(key, value) {
  if (['bets', 'cost'].includes(key)) {
    return count(value);
  }
  if (key === 'prize' || /^\d\+\d$/.test(key)) {
    return amount(value);
  }
  return String(value);
}

// Each field of a betcalc answer as the page writes it.
export const fields = (json) =>
  Object.fromEntries(Object.entries(json).map(([key, value]) => [key, field(key, value)]));

// An outcome row of betcalc outcomes as the page's table writes it.
export const outcomeRow = ({ hit_type, odds: text, prize }) =>
  ({ hit_type, odds: odds(text), prize: amount(prize) });
