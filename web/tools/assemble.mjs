// Builds the page's shell for emscripten: the style sheet inline, and the page's modules as
// data: URLs behind an import map, so that the one HTML file needs nothing beside it.
//
//   node assemble.mjs SHELL STYLE OUTPUT MODULE...
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';

const [shellPath, stylePath, outputPath, ...modulePaths] = process.argv.slice(2);
const imports = Object.fromEntries(modulePaths.map((path) => [
  `betquery/${basename(path)}`,
  'data:text/javascript;base64,' + readFileSync(path).toString('base64'),
]));
const page = readFileSync(shellPath, 'utf8')
  .replace('/*@STYLE@*/', () => readFileSync(stylePath, 'utf8'))
  .replace('/*@IMPORTMAP@*/', () => JSON.stringify({ imports }, null, 1));
writeFileSync(outputPath, page);
