// Plays a steps file through the desktop game's automation runner (headless, software drawing,
// a fresh data folder) and records what the browser test needs to replay it as a player:
// where each tap lands on screen, which scene each shot shows, and the desktop's picture of it.
//
// A steps file has one step a line ('#' starts a comment):
//   wait SECONDS   let the game run
//   tap PATH       tap the object at that path, where a player's finger would go
//   shot NAME      the picture now, compared between desktop and browser
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// Reads a steps file into [{kind, ...}].
export function readSteps(file) {
  const steps = [];
  readFileSync(file, 'utf8').split('\n').forEach((raw, i) => {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) return;
    const [verb, ...rest] = line.split(/\s+/);
    const arg = rest.join(' ');
    if (verb === 'wait' && Number(arg) >= 0 && arg !== '') steps.push({ kind: 'wait', seconds: Number(arg) });
    else if (verb === 'tap' && arg) steps.push({ kind: 'tap', path: arg });
    else if (verb === 'shot' && /^[\w-]+$/.test(arg)) steps.push({ kind: 'shot', name: arg });
    else throw new Error(`${file}:${i + 1}: cannot read step "${line}"`);
  });
  return steps;
}

// Runs the steps on the desktop build; returns the steps with tap points, scenes and the
// reference picture paths filled in. Throws with the runner's own words when a step fails.
export function recordReference({ exe, stepsFile, outDir, width, height }) {
  const steps = readSteps(stepsFile);
  mkdirSync(outDir, { recursive: true });
  const commands = [];
  for (const s of steps) {
    if (s.kind === 'wait') commands.push({ step: s, text: `wait ${s.seconds}` });
    else if (s.kind === 'tap') commands.push({ step: s, text: `tap ${s.path}` });
    else {
      s.png = path.join(outDir, `${s.name}.desktop.png`);
      commands.push({ step: s, text: 'scene', scene: true });
      commands.push({ step: s, text: `screenshot ${s.png}` });
    }
  }
  commands.push({ text: 'quit' });
  const dataDir = mkdtempSync(path.join(os.tmpdir(), 'greenpatch-ref-'));
  const script = path.join(dataDir, 'steps.txt');
  writeFileSync(script, commands.map((c) => c.text).join('\n') + '\n');
  try {
    const run = spawnSync(exe, ['--headless', '--size', `${width}x${height}`, '--data-dir', dataDir, '--script', script], {
      encoding: 'utf8',
      timeout: 180000,
      env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' },
    });
    if (run.error) throw new Error(`desktop reference run: ${run.error.message}`);
    const lines = run.stdout.split('\n').filter((l) => l.length > 0);
    for (let i = 0; i < commands.length; i++) {
      const c = commands[i];
      const line = lines[i];
      if (line === undefined || line.startsWith('error:')) {
        throw new Error(`desktop reference run stopped at "${c.text}": ${line || run.stderr.trim().split('\n').pop() || 'no output'}`);
      }
      if (c.step && c.step.kind === 'tap') {
        const m = / at (-?[\d.]+),(-?[\d.]+)$/.exec(line);
        if (!m) throw new Error(`desktop reference run: cannot read the tap point from "${line}"`);
        c.step.x = Number(m[1]);
        c.step.y = Number(m[2]);
      }
      if (c.scene) c.step.scene = line.trim();
    }
    if (run.status !== 0) throw new Error(`desktop reference run exited with ${run.status}`);
  } finally {
    rmSync(dataDir, { recursive: true, force: true });
  }
  writeFileSync(path.join(outDir, 'reference.json'), JSON.stringify(steps, null, 2));
  return steps;
}
