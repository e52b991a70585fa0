// The 机选 tool's DOM in the 选号 group: two grids whose balls are 胆码 (every line holds them)
// or 杀号 (none does), the pick controls, and a link that opens the picks on 对奖. It reads and
// computes nothing.

import { renderPickGroup } from 'betquery/pick_view.js';
import { ZONE_SIZES, grid, showBall } from 'betquery/ticket_view.js';
import { element } from 'betquery/view.js';

export const PICK_BALL = 'data-pick-ball';

export function renderPickerTab(tab) {
  return element('section', { class: 'calculator picker', id: `panel-${tab.form}`,
                              role: 'tabpanel', 'aria-labelledby': `tab-${tab.form}`,
                              'data-form': tab.form, hidden: true },
    element('h2', { class: 'visually-hidden' }, tab.title),
    element('div', { class: 'inputs' },
      element('fieldset', { class: 'ticket-numbers' },
        element('legend', {}, '定胆杀号'),
        element('p', { class: 'hint' },
          '点一下定为胆码，再点一下杀号，第三下取消。方向键移动，空格键选择。'),
        grid('basic', PICK_BALL), grid('special', PICK_BALL),
        element('p', { class: 'legend-keys', 'aria-hidden': 'true' },
          element('span', { class: 'ball sample', 'data-state': 'banker' }, '胆'), ' 胆码 ',
          element('span', { class: 'ball sample', 'data-state': 'excluded' }, '杀'), ' 杀号'))),
    element('div', { class: 'answer' },
      element('p', { class: 'message', 'data-field': 'message', 'aria-live': 'polite' }),
      renderPickGroup('picker'),
      element('p', { class: 'pick-open', hidden: true },
        element('a', { 'data-pick-open': '', href: '#ticket' }, '在对奖中查看这些号码'), ' · ',
        element('a', { 'data-pick-keep': '', href: '#mine' }, '存入我的彩票'))));
}

export class PickerView {
  constructor(panel) {
    this.panel = panel;
  }

  showBalls(chosen) {
    for (const zone of Object.keys(ZONE_SIZES)) {
      this.panel.querySelectorAll(`[data-grid="${zone}"] .ball`).forEach((button, i) => {
        showBall(button, zone, i + 1, chosen[zone].get(i + 1) ?? 'none');
      });
    }
  }

  showMessage(message) {
    this.panel.querySelector('[data-field="message"]').textContent = message;
  }

  // The links to 对奖 and to 我的 with the lines picked; null hides them.
  showOpen(ticket) {
    const link = this.panel.querySelector('[data-pick-open]');
    link.parentElement.hidden = ticket === null;
    link.setAttribute('href', ticket === null ? '#ticket' : `#ticket/${encodeURIComponent(ticket)}`);
    // 分享 hands the lines' link to 对奖, since 机选's own address holds no lines.
    const answer = this.panel.querySelector('.answer');
    if (ticket === null) {
      delete answer.dataset.shareLink;
    } else {
      answer.dataset.shareLink = link.getAttribute('href');
    }
    this.panel.querySelector('[data-pick-keep]').setAttribute('href',
      ticket === null ? '#mine' : `#mine/${encodeURIComponent(ticket.split('\n').join('; '))}`);
  }
}
