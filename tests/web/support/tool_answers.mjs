// The tools that answer without a query in their link, brought to an answer on show as a
// player does it: 走势 over its last 100 draws, 机选 with lines picked, 旋转矩阵 with a wheel, and
// 历史 once its worker has answered.
import { settled } from './work.mjs';

export const wheelLink = (pool, guarantee) =>
  `#wheel/${encodeURIComponent(pool)}/${encodeURIComponent(guarantee)}`;

// A pool of ten basic and two special numbers, wheeled to 中4保3.
export const tenPoolWheel = wheelLink('01 02 03 04 05 06 07 08 09 10 + 01 02', '4:3');

export async function showLastHundred(page) {
  const trend = page.locator('[data-form="trend"]');
  await trend.getByRole('button', { name: '近100期', exact: true }).click();
  await trend.locator('[data-field="trend_draws"]').filter({ hasText: /^100期$/ }).waitFor();
  await trend.locator('[data-chart-rows] tr').nth(99).waitFor();
}

export async function pickFive(page) {
  const pick = page.locator('[data-form="pick"]');
  await pick.getByRole('button', { name: '机选5注', exact: true }).click();
  await pick.locator('[data-field="pick_line"]').nth(4).waitFor();
}

export async function wheelShown(page) {
  const wheel = page.locator('[data-form="wheel"]');
  await wheel.locator('[data-field="wheel_line"]').first().waitFor();
  await wheel.locator('[data-field="wheel_levels"] tbody tr').first().waitFor();
}

// 历史 plays its ticket in the worker: its answer is on show once the chart is and no answer is
// busy any more.
export async function historyShown(page) {
  await page.locator('[data-form="history"] [data-history-chart]:not([hidden])').waitFor();
  await settled(page);
}
