// Writes the site's service worker: its source with the list of the site's files to keep and a
// cache name made of their hash, so that any change to the page or to the files beside it
// publishes a new worker. Minified by esbuild.
//
//   node service_worker.mjs SOURCE SITE_FOLDER OUTPUT FILE...   (FILE relative to SITE_FOLDER)
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { esbuild } from './esbuild.mjs';

const [sourcePath, siteFolder, outputPath, ...files] = process.argv.slice(2);
const hash = createHash('sha256');
for (const file of files) {
  hash.update(`${file}\0`).update(readFileSync(join(siteFolder, file)));
}

const { code } = esbuild.transformSync(readFileSync(sourcePath, 'utf8'), {
  minify: true,
  charset: 'utf8',
  legalComments: 'none',
  define: {
    SITE_CACHE: JSON.stringify(`betquery-${hash.digest('hex').slice(0, 16)}`),
    SITE_FILES: JSON.stringify(files),
  },
});
writeFileSync(outputPath, code);
