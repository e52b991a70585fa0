// Opens a tool as a player does: the tool's group in the bar at the bottom, then the tool's tab.
export async function openTool(page, name) {
  const tab = page.getByRole('tab', { name, exact: true, includeHidden: true });
  const group = await tab.getAttribute('data-in-group');
  await page.locator(`[data-groups] [data-group="${group}"]`).click();
  await page.getByRole('tab', { name, exact: true }).click();
}
