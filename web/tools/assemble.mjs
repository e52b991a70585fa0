// Builds the page, one HTML file that needs nothing beside it: the style sheet inline,
// emscripten's glue script, the WebAssembly module gzip-compressed in base64 (less than half
// the size of it plain), and the page's modules joined into one classic script. A classic
// script runs as the parser reaches it, where module scripts would each wait for a fetch of
// their own and let the browser paint a half-built page in between.
//
//   node assemble.mjs SHELL STYLE GLUE OUTPUT ENTRY MODULE...   (the module is GLUE's .wasm)
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';
import { gzipSync } from 'node:zlib';

const [shellPath, stylePath, gluePath, outputPath, entry, ...modulePaths] = process.argv.slice(2);
const sources = new Map(modulePaths.map((path) => [basename(path), readFileSync(path, 'utf8')]));
const importLine = /^import \{[^}]*\} from 'betquery\/([\w.]+)';\n/gm;

// Each module after the modules it imports. Imports may go round in a circle (the tabs list
// the ticket tab, which looks the calculators up in it); a module already on the way is not
// visited again, as the modules only use such names inside functions.
const order = [];
const seen = new Set();
const visit = (name) => {
  if (seen.has(name)) {
    return;
  }
  seen.add(name);
  if (!sources.has(name)) {
    throw new Error(`${name}: no such module`);
  }
  for (const [, imported] of sources.get(name).matchAll(importLine)) {
    visit(imported);
  }
  order.push(name);
};
visit(entry);
for (const name of sources.keys()) {
  if (!seen.has(name)) {
    throw new Error(`${name}: imported by no module of the page`);
  }
}

// Joined, the modules share one scope: their import lines go, `export` goes, and a name that
// two of them declare would be a clash.
const declared = new Map();
const joined = order.map((name) => {
  const code = sources.get(name).replace(importLine, '').replace(/^export /gm, '');
  if (/^(import|export)\b/m.test(code)) {
    throw new Error(`${name}: an import or export this build cannot join`);
  }
  for (const [, declaredName] of code.matchAll(/^(?:const|let|class|(?:async )?function) (\w+)/gm)) {
    if (declared.has(declaredName)) {
      throw new Error(`${declaredName}: declared in ${declared.get(declaredName)} and ${name}`);
    }
    declared.set(declaredName, name);
  }
  return `// ${name}\n${code}`;
}).join('\n');

const inScript = (code) => code.replaceAll('</script', '<\\/script');
const page = readFileSync(shellPath, 'utf8')
  .replace('/*@STYLE@*/', () => readFileSync(stylePath, 'utf8'))
  .replace('/*@GLUE@*/', () => inScript(readFileSync(gluePath, 'utf8')))
  .replace('/*@PAGE@*/', () => inScript(`(() => {\n'use strict';\n${joined}\n})();`))
  .replace('/*@WASM@*/', () =>
    gzipSync(readFileSync(gluePath.replace(/\.js$/, '.wasm')), { level: 9 }).toString('base64'));
writeFileSync(outputPath, page);
