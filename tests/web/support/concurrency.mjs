// How many tests of a group run at once when each opens a page of its own: a page test mostly
// waits on the browser, so a machine with cores to spare runs a few side by side, while a small
// one already has every core busy with the files that tests/web/run.sh runs side by side.
import { availableParallelism } from 'node:os';

export const pagesAtOnce = Math.max(1, Math.min(4, Math.floor(availableParallelism() / 4)));
