// The game's browser checks: the page starts the game, then the steps of first-scene.steps are
// replayed as a player would (real touches at the points the desktop runner found) and every
// shot is compared with the desktop build's picture of the same moment. Last, the data folder
// must survive a reload. Used by first-scene.mjs for greenpatch.html.
import { readdirSync, readFileSync } from 'node:fs';
import { expect, grab } from './browser.mjs';
import { colourCount, decodePng, differingShare } from './png.mjs';

// Share of pixels allowed to differ (by more than 40 on a channel) between the browser's and
// the desktop's picture of the same moment: edges, filtering and small animations differ
// between WebGL and the software renderer; another scene or a missing layer differs far more.
const MAX_DIFFERENT = 0.1;

// Takes screenshots until two in a row differ in less than 1% of their pixels (fades and
// tweens have settled); returns the last one.
async function settled(page, name, shots, timeout = 15000) {
  const t0 = Date.now();
  let prev = await grab(page, name, null);
  for (;;) {
    await page.waitForTimeout(300);
    const now = await grab(page, name, shots);
    if (differingShare(prev, now) < 0.01) return now;
    if (Date.now() - t0 > timeout) throw new Error(`${name}: the picture kept changing for ${timeout} ms`);
    prev = now;
  }
}

// A Thai word that a break between letters would cut ("ถู|ก"), and the content's Thai texts
// holding it: the page must wrap them between words, as the desktop build does with libthai.
const WHOLE_WORD = 'ถูก';
function thaiTextsWith(word) {
  const out = [];
  const walk = (j) => {
    if (Array.isArray(j)) j.forEach(walk);
    else if (j && typeof j === 'object') {
      for (const [k, v] of Object.entries(j)) {
        if (k === 'TH' && typeof v === 'string' && v.includes(word)) out.push(v);
        else walk(v);
      }
    }
  };
  const db = new URL('../../content/db/', import.meta.url);
  for (const name of readdirSync(db)) if (name.endsWith('.json')) walk(JSON.parse(readFileSync(new URL(name, db), 'utf8')));
  return out;
}

// The scene the game publishes to the page (gp::WebPublish("scene", ...)), or null.
function publishedScene(page) {
  return page.evaluate(() => (window.gpGame && window.gpGame.scene) || null);
}

// The checks, in order. ctx: { page, shots, timing, loadAndWaitFirstFrame, referenceFile, logs }.
export function gameChecks(ctx) {
  const { page, shots, loadAndWaitFirstFrame, referenceFile, logs } = ctx;
  const steps = JSON.parse(readFileSync(referenceFile, 'utf8'));
  const checks = [
    {
      name: 'game page loads, hides the loading bar and draws its first frame',
      critical: true,
      run: async () => {
        await loadAndWaitFirstFrame(() => window.gpDraw && window.gpDraw.calls > 0 && window.gpWeb.runtimeReadyMs !== null);
        // The backup check reads the system clipboard the game writes to.
        await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(page.url()).origin });
      },
    },
  ];

  checks.push({
    name: 'Thai text of the content wraps at word boundaries in the page ("ถูก" is never cut)',
    run: async () => {
      const texts = thaiTextsWith(WHOLE_WORD);
      expect(texts.length > 0, `no Thai text of content/db holds "${WHOLE_WORD}"`);
      let narrowest = 0;
      for (const text of texts) {
        // A sweep of widths: breaking between letters would end some line inside the word.
        for (let width = 60; width <= 420; width += 6) {
          const wrapped = await page.evaluate(([t, w]) =>
            window.Module.ccall('gp_web_wrap', 'string', ['string', 'string', 'number', 'number'], [t, 'Loma', 30, w]),
          [text, width]);
          const lines = wrapped.split('\n');
          // Where each line ends, as an offset into the text with its spaces taken out.
          const flat = text.replace(/ /g, '');
          expect(lines.join('').replace(/ /g, '') === flat, `the lines do not give ${JSON.stringify(text)} back: ${JSON.stringify(lines)}`);
          let at = 0;
          const ends = [];
          for (const line of lines.slice(0, -1)) ends.push(at += line.replace(/ /g, '').length);
          for (let i = flat.indexOf(WHOLE_WORD); i >= 0; i = flat.indexOf(WHOLE_WORD, i + 1)) {
            const cut = ends.find((e) => e > i && e < i + WHOLE_WORD.length);
            expect(cut === undefined, `"${WHOLE_WORD}" is cut across lines at ${width} px: ${JSON.stringify(lines)}`);
          }
          if (lines.length > 1) narrowest++;
        }
      }
      expect(narrowest > 0, 'no text was wide enough to wrap: the check saw no line break');
    },
  });

  // One check per shot, playing the waits and taps before it.
  let pending = [];
  for (const step of steps) {
    if (step.kind !== 'shot') {
      pending.push(step);
      continue;
    }
    const before = pending;
    pending = [];
    const taps = before.filter((s) => s.kind === 'tap').map((s) => s.path);
    const label = taps.length ? `after tapping ${taps.join(', ')}: ` : '';
    checks.push({
      name: `${label}"${step.name}" shows scene ${step.scene} as the desktop build draws it`,
      critical: true,
      run: async () => {
        for (const s of before) {
          if (s.kind === 'wait') await page.waitForTimeout(s.seconds * 1000);
          else await page.touchscreen.tap(s.x, s.y);
        }
        const img = await settled(page, step.name, shots);
        const ref = decodePng(readFileSync(step.png));
        expect(img.width === ref.width && img.height === ref.height,
               `browser picture ${img.width}x${img.height}, desktop ${ref.width}x${ref.height}`);
        const colours = colourCount(img);
        expect(colours >= 12, `only ${colours} colours on screen: nothing drawn`);
        const share = differingShare(img, ref, 40);
        expect(share <= MAX_DIFFERENT,
               `${(share * 100).toFixed(1)}% of the picture differs from the desktop's (allowed ${MAX_DIFFERENT * 100}%)`);
        const scene = await publishedScene(page);
        if (scene !== null) expect(scene === step.scene, `the page says scene ${scene}, want ${step.scene}`);
      },
    });
  }

  let exported = '';
  checks.push({
    name: 'the settings\' copy control puts the backup text on the browser\'s clipboard',
    run: async () => {
      exported = await page.evaluate(() => window.Module.gpClipboardRead());
      expect(/^[A-Za-z0-9+/]{200,}={0,2}$/.test(exported), `the game's clipboard holds ${JSON.stringify(exported.slice(0, 40))}...`);
      const system = await page.evaluate(() => navigator.clipboard.readText());
      expect(system === exported, `the system clipboard holds ${JSON.stringify(system.slice(0, 40))}..., not the backup`);
    },
  });

  checks.push({
    name: 'going to the background saves, and a reload finds the game in browser storage',
    run: async () => {
      const syncsBefore = await page.evaluate(() => window.gpWeb.syncs);
      logs.length = 0;
      // The tab being hidden is the web's "app goes to the background".
      await page.evaluate(() => {
        Object.defineProperty(document, 'hidden', { value: true, configurable: true });
        Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      });
      try {
        await page.waitForFunction((n) => window.gpWeb.syncs > n && !window.Module.gpSyncPending() &&
                                          window.Module.gpDataFiles().some((f) => f.endsWith('/ref.dat')),
                                   syncsBefore, { timeout: 10000 });
      } catch {
        const st = await page.evaluate(() => ({ syncs: window.gpWeb.syncs, files: window.Module.gpDataFiles() }));
        throw new Error(`nothing reached browser storage after the page was hidden (syncs ${st.syncs}, files ${st.files.join(', ')}; ` +
                        `game said: ${logs.filter((l) => /background|pause/i.test(l)).slice(-3).join(' | ') || 'nothing'})`);
      }
      const files = await page.evaluate(() => window.Module.gpDataFiles());
      expect(files.some((f) => f.endsWith('/ref.dat')), `no ref.dat in the data folder (${files.join(', ')})`);
      logs.length = 0;
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => window.gpDraw && window.gpDraw.calls > 0, null, { timeout: 60000 });
      await page.waitForFunction(() => window.Module.gpDataFiles().some((f) => f.endsWith('/ref.dat')), null, { timeout: 10000 });
      // The save manager logs the record it loaded ("Save data = {...}"), or "new data!!" when it
      // had to build a new game.
      const t0 = Date.now();
      while (!logs.some((l) => /^Save data = |new data!!/.test(l)) && Date.now() - t0 < 15000) await page.waitForTimeout(100);
      const loaded = logs.find((l) => /^Save data = /.test(l));
      expect(loaded, 'the game logged no load after the reload');
      expect(!/^Save data = null/.test(loaded) && !logs.some((l) => /new data!!/.test(l)),
             'after the reload the game built a new game instead of loading ref.dat');
    },
  });
  checks.push({
    name: 'the backup pasted into the title\'s backup box replaces the later game after the restart',
    run: async () => {
      expect(exported, 'no backup was exported before');
      // The backup was copied after the first night; the game in place now was saved later,
      // when the page was hidden. The record's first field is its save date: presence byte,
      // 30 fields as 4 bytes, the name "saveDate", then the date as a string.
      const backup = exported;
      const date = await page.evaluate((b64) => {
        const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
        const at = 1 + 4 + 1 + 'saveDate'.length + 1;  // the date's length byte
        return new TextDecoder().decode(bytes.slice(at + 1, at + 1 + bytes[at]));
      }, backup);
      expect(/^\d{4}-\d\d-\d\d \d{6}$/.test(date), `the backup's save date reads ${JSON.stringify(date)}`);
      // Copied in another app: the system clipboard holds it, and a paste hands it to the game.
      await page.evaluate((t) => navigator.clipboard.writeText(t), backup);
      await page.evaluate((t) => {
        const data = new DataTransfer();
        data.setData('text/plain', t);
        document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data }));
      }, backup);
      logs.length = 0;
      // Where the desktop runner taps these controls on the 1280x720 title: the backup button,
      // the box's load button, the confirmation's yes, the restart in the load button's place.
      const tap = async (x, y, wait = 800) => { await page.touchscreen.tap(x, y); await page.waitForTimeout(wait); };
      await page.waitForTimeout(2500);  // the title's buttons fade in
      await tap(1133, 607);
      await tap(640, 493);
      await tap(540, 480);
      await tap(640, 493, 2500);
      expect(logs.some((l) => /Restarting the game from the save file/.test(l)),
             `the game did not restart (it said: ${logs.slice(-4).join(' | ')})`);
      const loaded = logs.find((l) => /^Save data = /.test(l));
      expect(loaded && loaded.includes(`"saveDate":"${date}"`), `after the restart the game loaded ${loaded ? loaded.slice(0, 60) : 'nothing'}`);
      expect(await publishedScene(page) === '_Menu' || (await publishedScene(page)) === null, 'the title is shown again');
      // The imported game is what the browser keeps.
      await page.waitForFunction(() => !window.Module.gpSyncPending(), null, { timeout: 10000 });
      logs.length = 0;
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => window.gpDraw && window.gpDraw.calls > 0, null, { timeout: 60000 });
      const t0 = Date.now();
      while (!logs.some((l) => /^Save data = /.test(l)) && Date.now() - t0 < 15000) await page.waitForTimeout(100);
      const again = logs.find((l) => /^Save data = /.test(l));
      expect(again && again.includes(`"saveDate":"${date}"`), 'the reloaded page did not find the imported game');
    },
  });
  return checks;
}
