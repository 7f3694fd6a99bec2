#!/usr/bin/env node
// Records the desktop reference for the browser test:
//   node test/make-reference.mjs --exe DESKTOP_GREENPATCH --steps FILE --out DIR [--size 1280x720]
// Prints the path of the reference.json it wrote.
import { recordReference } from './reference.mjs';

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
if (!args.exe || !args.steps || !args.out) {
  console.error('usage: make-reference.mjs --exe FILE --steps FILE --out DIR [--size WxH]');
  process.exit(2);
}
const [width, height] = (args.size || '1280x720').split('x').map(Number);
try {
  recordReference({ exe: args.exe, stepsFile: args.steps, outDir: args.out, width, height });
  console.log(`${args.out}/reference.json`);
} catch (e) {
  console.error(`reference: ${e.message}`);
  process.exit(1);
}
