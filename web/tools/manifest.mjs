// Writes the site's web app manifest: the committed one with the page's own colours, read from
// its style sheet, so that the browser's bars and the splash screen match the page.
//
//   node manifest.mjs TEMPLATE STYLE OUTPUT
import { readFileSync, writeFileSync } from 'node:fs';

const [templatePath, stylePath, outputPath] = process.argv.slice(2);
const style = readFileSync(stylePath, 'utf8');
const colour = (name) => {
  const found = new RegExp(`--${name}:\\s*(#[0-9a-fA-F]{3,8})\\s*;`).exec(style);
  if (!found) {
    throw new Error(`${stylePath}: no colour --${name}`);
  }
  return found[1];
};

const manifest = {
  ...JSON.parse(readFileSync(templatePath, 'utf8')),
  // The masthead's deep blue, and the ground the page opens on.
  theme_color: colour('blue-deep'),
  background_color: colour('ground'),
};
writeFileSync(outputPath, `${JSON.stringify(manifest, null, 2)}\n`);
