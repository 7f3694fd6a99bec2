#!/usr/bin/env node
// Browser test of the web build: loads the page from a loopback server in headless Chromium,
// waits for the first frame, taps as a player would and checks the picture by its pixels.
//
//   node test/first-scene.mjs --url http://127.0.0.1:PORT/PAGE.html [--shots DIR] [--reference FILE]
//
// A page named probe.html is the toolchain probe (tools/web/probe) and gets the probe's checks;
// the game gets game-checks.mjs, replaying the steps recorded on the desktop (reference.mjs).
import { expect, firstDrawProbe, grab, launchBrowser, makeMapper, runChecks } from './browser.mjs';
import { countNear, hex, near, pixelAt } from './png.mjs';

// Reads --name value pairs from the command line.
function parseArgs(argv) {
  const out = {};
  for (let i = 0; i < argv.length; i++) {
    const m = /^--([\w-]+)$/.exec(argv[i]);
    if (!m) throw new Error(`unexpected argument ${argv[i]}`);
    out[m[1]] = argv[i + 1];
    i++;
  }
  return out;
}

// Anything that breaks the run itself still ends with the closing line, as one failure.
for (const ev of ['uncaughtException', 'unhandledRejection']) {
  process.on(ev, (e) => {
    console.log(`FAILED   the browser test could not run: ${e && e.stack ? e.stack : e}`);
    console.log('web: 0 passed, 1 failed');
    process.exit(1);
  });
}

const args = parseArgs(process.argv.slice(2));
if (!args.url) {
  console.error('usage: first-scene.mjs --url http://127.0.0.1:PORT/PAGE.html [--shots DIR]');
  process.exit(2);
}
const url = new URL(args.url);
if (!['127.0.0.1', 'localhost', '[::1]'].includes(url.hostname)) {
  console.error(`refusing to test a page that is not on this machine: ${url.hostname}`);
  process.exit(2);
}
const shots = args.shots || null;
const isProbe = url.pathname.endsWith('/probe.html');
const LOAD_TIMEOUT = Number(process.env.GP_WEB_LOAD_TIMEOUT_MS || 60000);

const VIEW = { width: 1280, height: 720 };
const browser = await launchBrowser();
const context = await browser.newContext({ viewport: VIEW, deviceScaleFactor: 1, hasTouch: true });
await context.addInitScript(firstDrawProbe);
const page = await context.newPage();
const consoleErrors = [];
const logs = [];
page.on('console', (msg) => {
  logs.push(msg.text());
  if (msg.type() === 'error') consoleErrors.push(msg.text());
});
page.on('pageerror', (err) => consoleErrors.push(String(err)));

const timing = {};

// Loads the page and waits for the first frame the program draws; records the start-up marks.
async function loadAndWaitFirstFrame(readyFn) {
  const t0 = Date.now();
  await page.goto(url.href, { waitUntil: 'load' });
  await page.waitForFunction(readyFn, null, { timeout: LOAD_TIMEOUT, polling: 50 });
  timing.wallMs = Date.now() - t0;
  const marks = await page.evaluate(() => ({ ...window.gpWeb, firstDrawMs: window.gpDraw.firstMs }));
  Object.assign(timing, marks);
  const hidden = await page.locator('#loader').evaluate((el) => getComputedStyle(el).display === 'none');
  expect(hidden, 'the loading bar is still shown after start-up');
  expect(marks.errors.length === 0, `page reported errors: ${marks.errors.join('; ')}`);
}

// --- the toolchain probe -------------------------------------------------------------------
const PROBE_W = 640, PROBE_H = 360;
const GREEN = hex('#3a7d44'), BLUE = hex('#2f5fa8'), POT = hex('#c8643c'), LEAF = hex('#6fd06f');
const WHITE = [255, 255, 255];
let firstVisits = 0;

const probeChecks = [
  {
    name: 'page loads, hides the loading bar and draws its first frame',
    critical: true,
    run: async () => {
      await loadAndWaitFirstFrame(() => window.gpProbe && window.gpProbe.frames > 1);
      const st = await page.evaluate(() => window.gpProbe);
      expect(st.error === '', `probe reported: ${st.error}`);
      const scene = await page.evaluate(() => window.gpGame && window.gpGame.scene);
      expect(scene === 'probe', `status published by the program reads ${scene}`);
      firstVisits = st.visits;
      expect(firstVisits >= 1, `visit counter not written (${firstVisits})`);
    },
  },
  {
    name: 'Thai text is shaped by HarfBuzz and drawn with the SVG picture',
    run: async () => {
      const st = await page.evaluate(() => window.gpProbe);
      expect(st.harfbuzz, 'SDL_ttf was built without HarfBuzz');
      expect(st.svgW === 128 && st.svgH === 128, `SVG read as ${st.svgW}x${st.svgH}, want 128x128`);
      const img = await grab(page, 'probe-first-frame', shots);
      const m = await makeMapper(page, PROBE_W, PROBE_H);
      const corner = m.at(8, 8);
      expect(near(pixelAt(img, corner.x, corner.y), GREEN), `background at the corner is ${pixelAt(img, corner.x, corner.y)}`);
      // The pot of the sprout: drawn at (224..416, 120..312), pot body at 34..94 x 78..118 of 128.
      const pot = m.at(224 + 64 * 1.5, 120 + 100 * 1.5);
      expect(near(pixelAt(img, pot.x, pot.y), POT), `pot of the SVG shows ${pixelAt(img, pot.x, pot.y)}`);
      const leaf = m.at(224 + 84 * 1.5, 120 + 27 * 1.5);
      expect(near(pixelAt(img, leaf.x, leaf.y), LEAF, 40), `leaf of the SVG shows ${pixelAt(img, leaf.x, leaf.y)}`);
      // The greeting line (y 24..64): glyphs leave plenty of white pixels, the background none.
      const a = m.at(80, 24), b = m.at(560, 70);
      const white = countNear(img, a.x, a.y, b.x, b.y, WHITE, 40);
      expect(white > 400, `only ${white} text pixels in the greeting line`);
      const below = m.at(8, 330), below2 = m.at(200, 352);
      expect(countNear(img, below.x, below.y, below2.x, below2.y, WHITE, 40) === 0, 'white pixels where no text is drawn');
    },
  },
  {
    name: 'a tap reaches the program, changes the picture and starts the sound',
    run: async () => {
      const m = await makeMapper(page, PROBE_W, PROBE_H);
      const p = m.at(100, 200);
      await page.touchscreen.tap(p.x, p.y);
      await page.waitForFunction(() => window.gpProbe.taps === 1, null, { timeout: 5000 });
      await page.waitForFunction((f) => window.gpProbe.frames > f + 2, (await page.evaluate(() => window.gpProbe.frames)), { timeout: 5000 });
      const img = await grab(page, 'probe-after-tap', shots);
      const corner = m.at(8, 8);
      expect(near(pixelAt(img, corner.x, corner.y), BLUE), `background after the tap is ${pixelAt(img, corner.x, corner.y)}`);
      const st = await page.evaluate(() => ({
        audio: window.gpProbe.audio,
        ctx: window.Module.SDL2 && window.Module.SDL2.audioContext ? window.Module.SDL2.audioContext.state : 'none',
      }));
      expect(st.audio, 'audio device did not open');
      expect(st.ctx === 'running', `audio context is ${st.ctx} after the first tap`);
      // One tap is one press: a mouse click counts once more.
      await page.mouse.click(p.x, p.y);
      await page.waitForFunction(() => window.gpProbe.taps === 2, null, { timeout: 5000 });
    },
  },
  {
    name: 'the data folder is kept in browser storage across a reload',
    run: async () => {
      await page.waitForFunction(() => window.gpWeb.syncs >= 1, null, { timeout: 10000 });
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => window.gpProbe && window.gpProbe.frames > 1, null, { timeout: LOAD_TIMEOUT });
      const visits = await page.evaluate(() => window.gpProbe.visits);
      expect(visits === firstVisits + 1, `visits after reload ${visits}, want ${firstVisits + 1}`);
    },
  },
  {
    name: 'the clipboard bridge writes to and reads from the browser clipboard',
    run: async () => {
      await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url.origin });
      const m = await makeMapper(page, PROBE_W, PROBE_H);
      const p = m.at(320, 330);
      await page.mouse.click(p.x, p.y);  // the gesture the browser wants before a write
      const backup = 'R3JlZW5wYXRjaCBiYWNrdXA=';
      await page.evaluate((t) => window.Module.gpClipboardWrite(t), backup);
      const system = await page.evaluate(() => navigator.clipboard.readText());
      expect(system === backup, `system clipboard holds ${JSON.stringify(system)}`);
      // A paste (Ctrl+V) on the page is what the game reads next.
      await page.evaluate(() => {
        const data = new DataTransfer();
        data.setData('text/plain', 'pasted backup');
        document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data }));
      });
      const read = await page.evaluate(() => window.Module.gpClipboardRead());
      expect(read === 'pasted backup', `bridge read ${JSON.stringify(read)} after a paste`);
      // Text copied elsewhere reaches the game after the player's next tap.
      await page.evaluate(() => navigator.clipboard.writeText('copied in another app'));
      await page.mouse.click(p.x, p.y);
      await page.waitForFunction(() => window.Module.gpClipboardRead() === 'copied in another app', null, { timeout: 5000 });
    },
  },
  {
    name: 'the loading bar shows while the data downloads and goes away after',
    run: async () => {
      let release;
      const gate = new Promise((r) => { release = r; });
      await page.route('**/*.data', async (route) => { await gate; await route.continue(); });
      try {
        const nav = page.reload({ waitUntil: 'load' });
        await page.waitForSelector('#loader', { state: 'visible', timeout: 10000 });
        const img = await grab(page, 'probe-loading', shots);
        const bar = await page.locator('#bar').boundingBox();
        expect(bar && bar.width > 100, 'no loading bar on the page');
        // The empty bar track is drawn while the data is held back.
        const track = pixelAt(img, bar.x + bar.width / 2, bar.y + bar.height / 2);
        expect(near(track, hex('#2b4430'), 12), `bar track shows ${track} while no data has come`);
        const early = await page.locator('#fill').evaluate((el) => el.style.width);
        expect(early === '0%' || early === '', `the bar reads ${early} before any data came`);
        release();
        await nav;
        await page.waitForFunction(() => window.gpProbe && window.gpProbe.frames > 1, null, { timeout: LOAD_TIMEOUT });
        const fill = await page.locator('#fill').evaluate((el) => el.style.width);
        expect(fill === '100%', `the bar ended at ${fill}`);
        await page.waitForSelector('#loader', { state: 'hidden', timeout: 5000 });
      } finally {
        release();
        await page.unroute('**/*.data');
      }
    },
  },
];

let result;
try {
  if (isProbe) {
    result = await runChecks(probeChecks);
  } else {
    if (!args.reference) throw new Error('the game test needs --reference FILE (made by reference.mjs)');
    const { gameChecks } = await import('./game-checks.mjs');
    result = await runChecks(gameChecks({ page, shots, timing, loadAndWaitFirstFrame, referenceFile: args.reference, logs }));
  }
} finally {
  await browser.close();
}

const fmt = (v) => (typeof v === 'number' ? `${Math.round(v)} ms` : 'n/a');
console.log(`timing: data loaded ${fmt(timing.dataLoadedMs)}, runtime ready ${fmt(timing.runtimeReadyMs)}, ` +
            `first frame drawn ${fmt(timing.firstDrawMs)} (since navigation start; wall ${fmt(timing.wallMs)})`);
if (consoleErrors.length) console.log(`console errors:\n  ${consoleErrors.slice(0, 10).join('\n  ')}`);
console.log(`web: ${result.passed} passed, ${result.failed} failed`);
process.exit(result.failed ? 1 : 0);
