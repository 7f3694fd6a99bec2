// Shared pieces of the browser test: Debian's Chromium through playwright-core, a tiny test
// runner with the closing "web: N passed, N failed" line, screenshot pixels and start-up marks.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { decodePng } from './png.mjs';

// The chromium on PATH (Debian's package); no browser is ever downloaded.
export function findChromium() {
  if (process.env.GP_CHROMIUM) return process.env.GP_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      /* try the next name */
    }
  }
  throw new Error('no chromium on PATH (apt-get install chromium)');
}

// Starts headless Chromium with software WebGL and no traffic of its own.
export async function launchBrowser() {
  const args = [
    '--headless',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--enable-unsafe-swiftshader',
    '--autoplay-policy=user-gesture-required',
  ];
  // Chromium's sandbox cannot start as root; elsewhere it stays on (playwright would otherwise
  // turn it off by itself).
  const root = typeof process.getuid === 'function' && process.getuid() === 0;
  if (root) args.push('--no-sandbox');
  return chromium.launch({ executablePath: findChromium(), headless: true, chromiumSandbox: !root, args });
}

// Marks, in the page, the first drawing call (WebGL or 2D canvas) so the test can time the first
// frame the game draws rather than the first frame the browser paints.
export function firstDrawProbe() {
  window.gpDraw = { firstMs: null, calls: 0 };
  const mark = () => {
    window.gpDraw.calls++;
    if (window.gpDraw.firstMs === null) window.gpDraw.firstMs = performance.now();
  };
  const wrap = (proto, names) => {
    if (!proto) return;
    for (const name of names) {
      const original = proto[name];
      if (typeof original !== 'function') continue;
      proto[name] = function (...a) {
        mark();
        return original.apply(this, a);
      };
    }
  };
  wrap(window.WebGLRenderingContext && WebGLRenderingContext.prototype, ['drawArrays', 'drawElements']);
  wrap(window.WebGL2RenderingContext && WebGL2RenderingContext.prototype, ['drawArrays', 'drawElements']);
  wrap(window.CanvasRenderingContext2D && CanvasRenderingContext2D.prototype, ['putImageData', 'drawImage']);
}

// A screenshot of the page as pixels, also kept as a PNG in the shots folder when given.
export async function grab(page, name, shotsDir) {
  const png = await page.screenshot({ type: 'png' });
  if (shotsDir) {
    mkdirSync(shotsDir, { recursive: true });
    writeFileSync(path.join(shotsDir, `${name}.png`), png);
  }
  return decodePng(png);
}

// Maps a point of the game's logical screen (w x h, letterboxed into the canvas) to page pixels.
export async function makeMapper(page, logicalW, logicalH) {
  const box = await page.locator('#canvas').boundingBox();
  if (!box) throw new Error('no canvas on the page');
  const scale = Math.min(box.width / logicalW, box.height / logicalH);
  const ox = box.x + (box.width - logicalW * scale) / 2;
  const oy = box.y + (box.height - logicalH * scale) / 2;
  return { scale, at: (x, y) => ({ x: ox + x * scale, y: oy + y * scale }) };
}

// Runs named async checks in order, prints each result and the closing line; returns the count
// of failures. A check that throws fails; later checks still run unless one is marked critical.
export async function runChecks(checks) {
  let passed = 0;
  let failed = 0;
  let stop = false;
  for (const check of checks) {
    if (stop) {
      console.log(`not run  ${check.name} (an earlier step failed)`);
      failed++;
      continue;
    }
    const t0 = Date.now();
    try {
      await check.run();
      passed++;
      console.log(`ok       ${check.name} (${Date.now() - t0} ms)`);
    } catch (e) {
      failed++;
      console.log(`FAILED   ${check.name}: ${e && e.message ? e.message : e}`);
      if (check.critical) stop = true;
    }
  }
  return { passed, failed };
}

// Throws with a message unless cond holds.
export function expect(cond, message) {
  if (!cond) throw new Error(message);
}
