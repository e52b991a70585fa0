// Long work runs in the page's worker, and the tab doing it marks its answer busy meanwhile:
// what it shows is read once no answer is busy any more.
export async function settled(page, timeout = 30000) {
  await page.waitForFunction(() => !document.querySelector('.answer[aria-busy]'), null, { timeout });
}
