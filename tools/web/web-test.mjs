// Plays the browser game's first turn in headless Chromium as a phone held on its side, with
// touch: the front page is closed, a pitch is dragged up into the slider and let go. The page
// is then reloaded, and the firm must come back from the browser's storage as it was left.
// A screenshot of each step goes to the output folder; the load and frame figures are printed.
// Then the browser's services are tried on a page of their own (check/services.html): the
// local clock, opening an address in a new tab, and sharing a picture.
//
//   node tools/web/web-test.mjs WEB_BUILD_DIR OUT_DIR
import { mkdir, readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, '../../build/web-tools/package.json'));
const { chromium } = require('playwright-core');

const [buildDir, outDir] = process.argv.slice(2);
if (!buildDir || !outDir) {
  console.error('usage: node tools/web/web-test.mjs WEB_BUILD_DIR OUT_DIR');
  process.exit(2);
}

// A phone of 844 x 390 points held on its side, two pixels to the point.
const kPhone = { width: 844, height: 390, scale: 2 };
const kSeed = 7;
// The game lays its screen out on 1920 x 1080 points and letterboxes them into the canvas.
const kLayout = { width: 1920, height: 1080 };
// World units are 100 layout points from the centre of the screen, y up.
const world = (x, y) => ({ x: 960 + 100 * x, y: 540 - 100 * y });
const kCloseFrontPage = { x: 960, y: 980 };
const kPitch = world(-0.875, -1.7);
const kSliderTop = world(-0.875, 1.3);

let passes = 0;
let failures = 0;
function check(isGood, what) {
  console.log(`${isGood ? 'ok  ' : 'FAIL'} ${what}`);
  if (isGood) {
    passes += 1;
  } else {
    failures += 1;
  }
}

// The canvas point of a layout point, for the phone's viewport.
function onScreen(point) {
  const scale = Math.min(kPhone.width / kLayout.width, kPhone.height / kLayout.height);
  const left = (kPhone.width - kLayout.width * scale) / 2;
  const top = (kPhone.height - kLayout.height * scale) / 2;
  return { x: left + point.x * scale, y: top + point.y * scale };
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Real touch events through the browser's input pipeline, one finger.
class Finger {
  constructor(cdp) {
    this.cdp = cdp;
  }
  async send(type, point) {
    const touchPoints = type === 'touchEnd' ? [] : [{ x: point.x, y: point.y, id: 1 }];
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  async tap(layoutPoint) {
    const p = onScreen(layoutPoint);
    await this.send('touchStart', p);
    await sleep(80);
    await this.send('touchEnd', p);
  }
  // Presses at from, slides to to in steps over the time given, and stays pressed there.
  async press(fromLayout, toLayout, milliseconds) {
    const from = onScreen(fromLayout);
    const to = onScreen(toLayout);
    await this.send('touchStart', from);
    await sleep(100);
    const steps = 20;
    for (let i = 1; i <= steps; i += 1) {
      const t = i / steps;
      await this.send('touchMove', { x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t });
      await sleep(milliseconds / steps);
    }
  }
  async lift(layoutPoint) {
    await this.send('touchEnd', onScreen(layoutPoint));
  }
}

async function waitForFrames(page, count, timeoutMs) {
  await page.waitForFunction((n) => window.Module && Module.capstakeStats && Module.capstakeStats.frames >= n,
    count, { timeout: timeoutMs });
}

// The saved game as the page's file system has it (null when there is none).
async function readSave(page) {
  return page.evaluate(() => {
    const path = Module.capstakeSaves.root + '/capstake/save.json';
    try {
      return JSON.parse(FS.readFile(path, { encoding: 'utf8' }));
    } catch (e) {
      return null;
    }
  });
}

async function waitForStorage(page) {
  await page.waitForFunction(() => !Module.capstakeSaves.isSyncing(), null, { timeout: 10000 });
}

const value = (save, key) => (save && save[key] ? save[key].value : undefined);

async function checkServices(browser, base) {
  // A time zone far from the machine's, so that a clock read in UTC cannot pass for local.
  const context = await browser.newContext({ timezoneId: 'Pacific/Auckland', acceptDownloads: true });
  const open = async (path) => {
    const page = await context.newPage();
    const ready = page.waitForEvent('console', {
      predicate: (m) => m.text() === 'capstake: services check ready', timeout: 30000,
    });
    await page.goto(`${base}/check/services.html`);
    await ready;
    return page;
  };
  const page = await open();
  const call = (name, ...args) => page.evaluate(([n, a]) =>
    Module.ccall(n, 'number', a.map(() => 'string'), a), [name, args]);

  const clock = await call('capstake_check_clock');
  const [local, utc] = await page.evaluate(() => {
    const d = new Date();
    return [d.getHours() * 60 + d.getMinutes(), d.getUTCHours() * 60 + d.getUTCMinutes()];
  });
  check(Math.abs(clock - local) <= 1 && clock !== utc, `the clock reads the browser's local time (${clock} min, UTC ${utc})`);

  const target = `${base}/check/services.html?from=the game`;
  const popup = context.waitForEvent('page', { timeout: 5000 });
  const isOpened = await call('capstake_check_open', target);
  const tab = await popup;
  await tab.waitForLoadState();
  const isCutOff = await tab.evaluate(() => window.opener === null);
  check(isOpened === 1 && tab.url() === `${base}/check/services.html?from=the%20game` && isCutOff,
    `a web address opens in a new tab, escaped, without a way back into the game (${tab.url()})`);
  await tab.close();
  let strays = 0;
  const countStray = () => { strays += 1; };
  context.on('page', countStray);
  const refused = [await call('capstake_check_open', 'javascript:alert(1)'),
    await call('capstake_check_open', 'file:///etc/passwd')];
  await sleep(500);
  context.off('page', countStray);
  check(refused.every((r) => r === 0) && strays === 0, 'other kinds of address are refused and open nothing');

  const download = page.waitForEvent('download', { timeout: 5000 });
  const isShared = await call('capstake_check_share', "I've got news!", 'Capstake text');
  const file = await download;
  const bytes = await readFile(await file.path());
  check(isShared === 1 && file.suggestedFilename() === 'shared img.png' &&
    bytes.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])),
    `without a share call the picture is downloaded (${file.suggestedFilename()}, ${bytes.length} bytes of PNG)`);

  // A phone's browser: the picture and its words go to the share call.
  await context.addInitScript(() => {
    navigator.canShare = (payload) => Array.isArray(payload.files);
    navigator.share = (payload) => {
      const f = payload.files[0];
      window.shared = { name: f.name, type: f.type, size: f.size, title: payload.title, text: payload.text };
      return Promise.resolve();
    };
  });
  const phone = await open();
  await phone.evaluate(() => Module.ccall('capstake_check_share', 'number', ['string', 'string'],
    ["I've got news!", 'Capstake text']));
  const shared = await phone.waitForFunction(() => window.shared, null, { timeout: 5000 }).then((h) => h.jsonValue());
  check(shared.name === 'shared img.png' && shared.type === 'image/png' && shared.size > 8 &&
    shared.title === "I've got news!" && shared.text === 'Capstake text',
    'with a share call the picture, the subject and the text go to it');
  await context.close();
}

async function main() {
  await mkdir(outDir, { recursive: true });
  const server = await serve(buildDir, 0);
  // Straight into the main game: the first turn is what is played here, not the title menu.
  const url = `http://127.0.0.1:${server.address().port}/index.html?seed=${kSeed}&scene=MainGame`;
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=document-user-activation-required'];
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');  // Chromium's sandbox refuses to start as root
  }
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
  });
  const shot = async (page, name) => {
    const path = resolve(outDir, name);
    await page.screenshot({ path });
    console.log(`     screenshot ${path}`);
  };
  try {
    const context = await browser.newContext({
      viewport: { width: kPhone.width, height: kPhone.height },
      deviceScaleFactor: kPhone.scale,
      isMobile: true,
      hasTouch: true,
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('response', (r) => {
      if (r.status() >= 400) {
        errors.push(`${r.status()} for ${r.url()}`);
      }
    });
    page.on('console', (m) => {
      // A failed load is reported with its address by the response handler.
      if (m.type() === 'error' && !m.text().startsWith('Failed to load resource')) {
        errors.push(m.text());
      }
    });
    const finger = new Finger(await context.newCDPSession(page));

    // Nothing is evaluated in the page before the first touch: the driver's calls count as the
    // player's gestures, and the sound would start without one.
    const sounds = [];
    page.on('console', (m) => {
      if (m.text().startsWith('capstake: sound ')) {
        sounds.push(m.text().substring('capstake: sound '.length));
      }
    });
    const firstFrame = page.waitForEvent('console', {
      predicate: (m) => m.text() === 'capstake: first frame', timeout: 30000,
    });
    await page.goto(url);
    await firstFrame;
    await sleep(2500);
    await shot(page, '01-front-page.png');
    const silent = sounds.join(' ');

    await finger.tap(kCloseFrontPage);
    await sleep(1200);
    await shot(page, '02-table.png');
    check(silent === 'suspended' && sounds[sounds.length - 1] === 'running',
      `the sound starts with the first touch (${sounds.join(', then ') || 'no sound'})`);

    const firstFrameMs = await page.evaluate(() => Module.capstakeStats.firstFrameAt);
    const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check(canvas[0] === kPhone.width * kPhone.scale && canvas[1] === kPhone.height * kPhone.scale,
      `the canvas fills the phone's screen at its pixel density (${canvas.join(' x ')})`);
    const fresh = await readSave(page);

    const before = await page.evaluate(() => Module.capstakeStats.frames);
    const started = Date.now();
    await finger.press(kPitch, kSliderTop, 500);
    await sleep(500);
    await shot(page, '03-pitch-in-slider.png');
    await finger.lift(kSliderTop);
    await sleep(2500);
    await shot(page, '04-invested.png');
    const stats = await page.evaluate(() => Module.capstakeStats);
    const frames = stats.frames - before;
    const seconds = (Date.now() - started) / 1000;

    await waitForStorage(page);
    const played = await readSave(page);
    check(value(played, 'Investments') === 1, 'the drag into the slider made one investment');
    check((value(played, 'PortfolioCompanies') || []).length === 1, 'the company is in the saved portfolio');
    check(value(played, 'FirmCash') < 50000, `the firm paid for it (cash £${Math.round(value(played, 'FirmCash'))})`);
    check(fresh === null || value(fresh, 'Investments') !== 1, 'the investment was not there before the drag');

    // Portrait: the game is covered by the hint to turn the phone.
    await page.setViewportSize({ width: kPhone.height, height: kPhone.width });
    await sleep(500);
    const hint = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
    check(hint !== 'none', 'held upright, the page asks to turn the phone');
    await shot(page, '05-portrait-hint.png');
    await page.setViewportSize({ width: kPhone.width, height: kPhone.height });
    await sleep(500);
    const turned = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check(turned[0] === canvas[0] && turned[1] === canvas[1], 'turned back, the canvas fills the screen again');

    await page.reload();
    await waitForFrames(page, 1, 30000);
    const loaded = await readSave(page);
    check(value(loaded, 'FirmCash') === value(played, 'FirmCash') &&
      value(loaded, 'Investments') === 1, 'the reloaded page read the saved firm from the browser storage');
    await sleep(2500);
    await waitForStorage(page);
    const resumed = await readSave(page);
    const holding = (value(resumed, 'PortfolioCompanies') || [])[0];
    check(value(resumed, 'Investments') === 1 && value(resumed, 'isNewGame') === false &&
      holding !== undefined && holding.components.Startup.investedValue > 0,
      'the game resumed the firm instead of starting a new one');
    await shot(page, '06-resumed.png');
    const reloaded = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check(reloaded[0] === canvas[0] && reloaded[1] === canvas[1],
      'reloaded, the canvas fills the screen (the desktop\'s remembered window size plays no part)');
    check(errors.length === 0, `no errors on the page${errors.length ? ': ' + errors.join(' | ') : ''}`);

    console.log(`first frame ${Math.round(firstFrameMs)} ms after the page began loading`);
    console.log(`${frames} frames in ${seconds.toFixed(1)} s while playing; the game's own time per frame ` +
      `${(stats.busyMs / stats.frames).toFixed(2)} ms on average, ${stats.longestMs.toFixed(1)} ms at most`);

    await checkServices(browser, `http://127.0.0.1:${server.address().port}`);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`web-test: ${passes} passed, ${failures} failed`);
  process.exit(failures === 0 ? 0 : 1);
}

main().catch((e) => {
  console.error(`web-test: ${e.stack || e}`);
  process.exit(1);
});
