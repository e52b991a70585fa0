// Numbers as a Chinese player reads them: counts and amounts grouped by thousands, 元 after the
// yuan part of a prize alone, odds as 1/X with the round form in 万 beside them. It formats the
// texts betcalc writes and computes no result of its own.

const grouping = new Intl.NumberFormat('zh-CN', { useGrouping: true, maximumFractionDigits: 0 });

// A count or an amount, as a number or a digit string, grouped: 21425712 → 21,425,712; a
// decimal keeps its fraction as written (4285.14 → 4,285.14), a loss its sign (-1,517). Any
// other text stays as it is.
export function grouped(value) {
  const text = String(value ?? '');
  const parts = /^(-?)(\d+)(\.\d+)?$/.exec(text);
  if (!parts) {
    return text;
  }
  const whole = parts[2].length > 15 ? BigInt(parts[2]) : Number(parts[2]);
  return parts[1] + grouping.format(whole) + (parts[3] ?? '');
}

// The terms of a prize such as a+2b+42200 or 1.8a+3.6b+38300, each with the "+" that ends it:
// [{text: 'a+'}, {text: '2b+'}, {text: '42,200', yuan: true}].
export function amountTerms(text) {
  const terms = String(text ?? '').split('+');
  return terms.map((term, i) => {
    const letter = /^(\d+(?:\.\d+)?)?([a-z])$/.exec(term);
    const yuan = /^\d+$/.test(term);
    const shown = letter ? `${grouped(letter[1] ?? '')}${letter[2]}` : grouped(term);
    return { text: shown + (i < terms.length - 1 ? '+' : ''), yuan, letter: letter?.[2] };
  });
}

// The terms of a bet or hit type such as 3前胆+2前托+1后胆+0后托, each with its "+"; a match
// class such as 5+2 or a compound bet type such as 7 + 3 is one term.
export function typeTerms(text) {
  if (/^[\d +]*$/.test(String(text ?? ''))) {
    return [{ text: String(text ?? '') }];
  }
  const terms = String(text ?? '').split('+');
  return terms.map((term, i) => ({ text: term + (i < terms.length - 1 ? '+' : '') }));
}

// betcalc's odds "1/X" as shown: {exact: '1/2,576', round: '约2142.6万分之一' or ''}; an outcome
// of every draw is 每期必中 and one of none 不会中出.
export function oddsTexts(text) {
  const ratio = /^1\/(\d+(?:\.\d+)?)$/.exec(String(text ?? ''));
  if (!ratio) {
    return { exact: text === '0' ? '不会中出' : String(text ?? ''), round: '' };
  }
  if (Number(ratio[1]) === 1) {
    return { exact: '每期必中', round: '' };
  }
  const value = Number(ratio[1]);
  const round = value >= 1e8 ? `约${tenths(value / 1e8)}亿分之一`
    : value >= 1e4 ? `约${tenths(value / 1e4)}万分之一` : '';
  return { exact: `1/${grouped(ratio[1])}`, round };
}

function tenths(value) {
  return String(Math.round(value * 10) / 10);
}
