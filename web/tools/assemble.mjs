// Builds the page's shell for emscripten: the style sheet inline, and the page's modules as
// data: URLs behind an import map, so that the one HTML file needs nothing beside it.
//
//   node assemble.mjs SHELL STYLE OUTPUT MODULE...
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';

const [shellPath, stylePath, outputPath, ...modulePaths] = process.argv.slice(2);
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
  .replace('/*@IMPORTMAP@*/', () => JSON.stringify({ imports }, null, 1));
writeFileSync(outputPath, page);
