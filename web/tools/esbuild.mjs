// esbuild, from the npm packages the build installs in its own tree and names in NODE_PATH.
import { createRequire } from 'node:module';

export const esbuild = createRequire(import.meta.url)('esbuild');
