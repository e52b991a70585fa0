// The page's tools in the groups a player looks for them in: the calculators, checking a
// ticket, the draws, picking numbers and what the device keeps. The bar of groups sits where a
// thumb reaches, and a group shows its own tools as the tab list, so that any tool is two taps
// away: the group, then the tool. A group shows once one of its tools is on the page.

const groups = [
  { id: 'calculate', label: '计算', forms: ['compound', 'front', 'rear', 'mixed'] },
  { id: 'check', label: '对奖', forms: ['ticket', 'history'] },
  { id: 'draws', label: '开奖', forms: ['draw', 'trend'] },
  { id: 'pick', label: '选号', forms: ['pick', 'wheel'] },
  { id: 'mine', label: '我的', forms: ['mine'] },
];

// The groups with a tool on the page, each with those tools in the page's order; a tool that
// no group names is a group of its own.
export function shownGroups(tabs) {
  const named = groups.map((group) => ({
    id: group.id, label: group.label,
    forms: tabs.map((tab) => tab.form).filter((form) => group.forms.includes(form)),
  }));
  const alone = tabs.filter((tab) => !groups.some((group) => group.forms.includes(tab.form)))
    .map((tab) => ({ id: tab.form, label: tab.label, forms: [tab.form] }));
  return [...named, ...alone].filter((group) => group.forms.length > 0);
}
