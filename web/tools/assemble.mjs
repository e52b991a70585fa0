// Builds the page, one HTML file that needs nothing beside it: the style sheet inline, the
// page's modules as data: URLs behind an import map, emscripten's glue script, and the
// WebAssembly module gzip-compressed in base64 (less than half the size of it plain).
//
//   node assemble.mjs SHELL STYLE GLUE OUTPUT MODULE...      (the module is GLUE's .wasm)
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';
import { gzipSync } from 'node:zlib';

const [shellPath, stylePath, gluePath, outputPath, ...modulePaths] = process.argv.slice(2);
// A data: URL needs only these escaped; the URL parser would drop line ends, which would join
// a line comment to the next line. Base64 would cost a third more.
const escapeForUrl = (code) => code.replace(/[%#\r\n\t]/g,
  (ch) => '%' + ch.charCodeAt(0).toString(16).toUpperCase().padStart(2, '0'));
const imports = Object.fromEntries(modulePaths.map((path) => [
  `betquery/${basename(path)}`,
  'data:text/javascript;charset=utf-8,' + escapeForUrl(readFileSync(path, 'utf8')),
]));
const page = readFileSync(shellPath, 'utf8')
  .replace('/*@STYLE@*/', () => readFileSync(stylePath, 'utf8'))
  .replace('/*@IMPORTMAP@*/', () => JSON.stringify({ imports }, null, 1))
  .replace('/*@GLUE@*/', () => readFileSync(gluePath, 'utf8').replaceAll('</script', '<\\/script'))
  .replace('/*@WASM@*/', () =>
    gzipSync(readFileSync(gluePath.replace(/\.js$/, '.wasm')), { level: 9 }).toString('base64'));
writeFileSync(outputPath, page);
