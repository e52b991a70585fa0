// The native betcalc, whose --json answers the page must show.
import { spawnSync } from 'node:child_process';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const program = resolve(process.env.BETCALC ?? join(repo, 'build/native/cli/betcalc'));

// {status, json} for these arguments after --json.
export function betcalc(...args) {
  const run = spawnSync(program, ['--json', ...args], { encoding: 'utf8' });
  if (run.error) {
    throw run.error;
  }
  return { status: run.status, json: JSON.parse(run.stdout) };
}
