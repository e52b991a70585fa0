// What the tests know of each calculator from its window: the boxes in betcalc's argument
// order with their ranges and starting values, the order in which the window's data exchange
// reads them (it stops at the first refused box), and the exchange's two messages.

export const NOT_A_NUMBER = '请输入一个非负整数。';
export const outOfRange = (min, max) => `请输入一个介于 ${min} 和 ${max} 之间的整数。`;

export const forms = {
  compound: {
    label: '复式',
    fields: { N: [5, 35, 5], M: [2, 12, 2] },
    exchange: ['N', 'M'],
    bet: 2,
  },
  front: {
    label: '前区胆托',
    fields: { D: [1, 4, 1], T: [5, 34, 5], M: [2, 12, 2], Dh: [0, 4, 1], Th: [0, 5, 4], Mh: [0, 2, 2] },
    exchange: ['D', 'T', 'M', 'Dh', 'Mh', 'Th'],
    bet: 3,
  },
  rear: {
    label: '后区胆托',
    fields: { N: [5, 32, 5], T: [2, 12, 2], F: [0, 5, 0], d: [0, 1, 0], t: [0, 2, 0] },
    exchange: ['d', 'F', 't', 'N', 'T'],
    bet: 2,
  },
  mixed: {
    label: '混合胆托',
    fields: { FB: [1, 4, 1], FD: [5, 31, 5], RD: [2, 12, 2], FBh: [0, 4, 1], FDh: [0, 5, 4],
              RBh: [0, 1, 1], RDh: [0, 2, 1] },
    exchange: ['FB', 'FD', 'RD', 'FBh', 'FDh', 'RBh', 'RDh'],
    bet: 3,
  },
};

export const fieldNames = (form) => Object.keys(forms[form].fields);

// The message of the first box the exchange refuses, or null when it reads them all. Only
// ASCII digits between blanks are a number; full-width digits count as theirs, the ideographic
// space as a blank.
export function exchangeMessage(form, texts) {
  const names = fieldNames(form);
  for (const name of forms[form].exchange) {
    const text = texts[names.indexOf(name)]
      .replace(/[\uFF10-\uFF19]/g, (ch) => String(ch.charCodeAt(0) - 0xFF10))
      .replace(/\u3000/g, ' ');
    const [min, max] = forms[form].fields[name];
    if (!/^[ \t]*[0-9]+[ \t]*$/.test(text) || Number(text) > 4294967295) {
      return NOT_A_NUMBER;
    }
    if (Number(text) < min || Number(text) > max) {
      return outOfRange(min, max);
    }
  }
  return null;
}
