// The native betcalc, whose --json answers the page must show.
import { spawnSync } from 'node:child_process';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const program = resolve(process.env.BETCALC ?? join(repo, 'build/native/cli/betcalc'));

// The answer's values as the page shows them: texts, counts and yuan written as digits.
const asShown = (values) => Object.fromEntries(Object.entries(values)
  .map(([key, value]) => [key, typeof value === 'number' ? String(value) : value]));

// {status, json, shown} for these arguments after --json.
export function betcalc(...args) {
  const run = spawnSync(program, ['--json', ...args], { encoding: 'utf8' });
  if (run.error) {
    throw run.error;
  }
  const json = JSON.parse(run.stdout);
  return { status: run.status, json, shown: asShown(json) };
}
