// Builds the page, one HTML file that needs nothing beside it: the style sheet inline,
// emscripten's glue script, the WebAssembly module gzip-compressed in base64 by zopfli (less
// than half the size of it plain, and some 5 % less than zlib's best), the worker's script, which the page starts from its own text for long
// work, and the page's modules bundled by esbuild into one classic script, a
// function called at once, so that none of their names joins the glue's in the global scope.
// A classic script runs as the parser reaches it, where module scripts would each wait for a
// fetch of their own and let the browser paint a half-built page in between. All three are
// minified.
//
// Given a site's web app manifest, the page links it with the icons and theme colour it names,
// which is how the page knows it may keep itself offline; alone it links nothing.
//
//   node assemble.mjs SHELL STYLE GLUE ENTRY OUTPUT [MANIFEST]   (the module is GLUE's .wasm)
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname, join, relative, resolve } from 'node:path';

import { esbuild } from './esbuild.mjs';

const [shellPath, stylePath, gluePath, entryPath, outputPath, manifestPath] = process.argv.slice(2);

// The modules import each other as `betquery/NAME.js`, whatever folder they are read from.
const pageFolder = {
  name: 'betquery-page',
  setup(build) {
    build.onResolve({ filter: /^betquery\// }, ({ path }) => ({
      path: resolve(dirname(entryPath), path.slice('betquery/'.length)),
    }));
  },
};

// The page's script, and the worker's, which the page starts from its own text.
const bundle = async (entry) => {
  const built = await esbuild.build({
    entryPoints: [entry],
    bundle: true,
    format: 'iife',
    banner: { js: "'use strict';" },
    minify: true,
    charset: 'utf8',
    legalComments: 'none',
    target: 'es2020',
    plugins: [pageFolder],
    write: false,
    metafile: true,
    logLevel: 'warning',
  });
  if (built.warnings.length > 0) {
    throw new Error('esbuild warned of the page\'s modules');
  }
  return built;
};
const bundles = [await bundle(entryPath), await bundle(join(dirname(entryPath), 'worker.js'))];
// A module that nothing imports would be left out without a word.
const bundledFiles = new Set(bundles.flatMap((built) => Object.keys(built.metafile.inputs))
  .map((path) => resolve(path)));
for (const name of readdirSync(dirname(entryPath)).filter((file) => file.endsWith('.js'))) {
  if (!bundledFiles.has(resolve(dirname(entryPath), name))) {
    throw new Error(`${name}: imported by no module of the page`);
  }
}
const minified = (code, loader) => esbuild.transformSync(code, { loader, minify: true, charset: 'utf8' }).code.trim();

// Links to the site's own files, relative to the page beside them.
function siteLinks() {
  if (!manifestPath) {
    return '<link rel="icon" href="data:,">';
  }
  const manifest = JSON.parse(readFileSync(manifestPath, 'utf8'));
  const icons = manifest.icons.filter((icon) => icon.purpose === 'any');
  const near = (path) => relative(dirname(outputPath), `${dirname(manifestPath)}/${path}`);
  return [
    `<link rel="manifest" href="${near(basename(manifestPath))}">`,
    `<meta name="theme-color" content="${manifest.theme_color}">`,
    ...icons.map((icon) => `<link rel="icon" href="${near(icon.src)}" sizes="${icon.sizes}" type="${icon.type}">`),
    `<link rel="apple-touch-icon" href="${near(icons[0].src)}">`,
  ].join('\n');
}

const inScript = (code) => code.replaceAll('</script', '<\\/script');
const page = readFileSync(shellPath, 'utf8')
  // The shell's own scripts, their comments aside, as the pieces put in below are.
  .replace(/<script>(?!\/\*@)([^]*?)<\/script>/g, (_, code) => `<script>${minified(code, 'js')}</script>`)
  .replace('<!--@LINKS@-->', siteLinks)
  .replace('/*@STYLE@*/', () => minified(readFileSync(stylePath, 'utf8'), 'css'))
  .replace('/*@GLUE@*/', () => inScript(minified(readFileSync(gluePath, 'utf8'), 'js')))
  .replace('/*@PAGE@*/', () => inScript(bundles[0].outputFiles[0].text.trim()))
  .replace('/*@WORKER@*/', () => inScript(bundles[1].outputFiles[0].text.trim()))
  .replace('/*@WASM@*/', () =>
    execFileSync('zopfli', ['--i5', '--gzip', '-c', gluePath.replace(/\.js$/, '.wasm')],
                 { maxBuffer: 64 << 20 }).toString('base64'));
writeFileSync(outputPath, page);
