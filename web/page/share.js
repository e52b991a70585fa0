// 分享 under every answer: the page installed on a phone has no address bar, yet the address
// holds the whole query. The system's share sheet where there is one, else the link copied,
// and a short word that it was done.

const SAID = { shared: '已分享', copied: '链接已复制', failed: '无法分享，请复制本页地址' };

function shareButton() {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'small share';
  button.dataset.share = '';
  button.textContent = '分享';
  const said = document.createElement('span');
  said.className = 'share-said';
  said.setAttribute('role', 'status');
  said.dataset.shareSaid = '';
  const row = document.createElement('p');
  row.className = 'share-row';
  row.append(button, said);
  return row;
}

async function share(url) {
  if (navigator.share) {
    try {
      await navigator.share({ title: document.title, url });
      return 'shared';
    } catch (error) {
      // The player closed the sheet: nothing to say.
      return error.name === 'AbortError' ? '' : 'failed';
    }
  }
  try {
    await navigator.clipboard.writeText(url);
    return 'copied';
  } catch {
    return 'failed';
  }
}

export function addShareButtons(root) {
  // Each tool's first answer box; a calculator's prize cells below it are the same answer.
  root.querySelectorAll('[data-form]').forEach((panel) => panel.querySelector('.answer')?.append(shareButton()));
  root.addEventListener('click', async (event) => {
    const button = event.target.closest('[data-share]');
    if (!button) {
      return;
    }
    const said = button.parentElement.querySelector('[data-share-said]');
    said.textContent = '';
    // An answer its tool's address does not hold (机选's lines) names the link that does.
    const link = button.closest('[data-share-link]')?.dataset.shareLink;
    const outcome = await share(link ? new URL(link, location.href).href : location.href);
    said.textContent = SAID[outcome] ?? '';
  });
}
