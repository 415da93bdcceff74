// Our web page in a real browser (Debian's Chromium, headless): a sample
// crossword solved with the keyboard on a desktop and on a phone-sized
// screen, checked, and photographed for a person to look at.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, join } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

import { readLayout } from "./layout_reader.mjs";
import { convert, samplesDir, scratchDir } from "./run_tool.mjs";

const outputDir = process.env.OUTPUT_DIR ?? scratchDir();
const sample = join(samplesDir, "primo.tvg");
const layout = readLayout(sample);
const page_ = join(scratchDir(), "primo.html");

function browserPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {
      // not this name
    }
  }
  throw new Error("chromium not found on PATH (Debian package chromium)");
}

// Every word of the layout: direction, first cell's index, letters.
function words() {
  const list = [];
  const black = (c, r) => c >= layout.cols || r >= layout.rows || layout.cells[r][c] === "*";
  for (let r = 0; r < layout.rows; r++) {
    for (let c = 0; c < layout.cols; c++) {
      if (layout.numbers[r][c] === 0) continue;
      for (const [dir, dc, dr] of [["orizzontale", 1, 0], ["verticale", 0, 1]]) {
        const startsHere = (dc ? c === 0 || black(c - 1, r) : r === 0 || black(c, r - 1)) && !black(c + dc, r + dr);
        if (!startsHere) continue;
        let letters = "";
        for (let cc = c, rr = r; !black(cc, rr); cc += dc, rr += dr) letters += layout.cells[rr][cc];
        list.push({ dir, index: r * layout.cols + c, letters, number: layout.numbers[r][c] });
      }
    }
  }
  return list;
}

let browser;
after(async () => {
  await browser?.close();
});

async function openPage(options) {
  browser ??= await chromium.launch({
    executablePath: browserPath(),
    headless: true,
    args: ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update",
           "--disable-sync", "--disable-quic"],
  });
  const context = await browser.newContext(options);
  const page = await context.newPage();
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  await page.goto(pathToFileURL(page_).href);
  await page.waitForSelector("body[data-pronto='1']");
  return { page, requests };
}

async function typeWord(page, word) {
  const cell = page.locator(`#schema .cella[data-i="${word.index}"]`);
  await cell.click();
  const bar = page.locator("#corrente");
  if (!(await bar.textContent()).startsWith(`${word.number} ${word.dir}`)) {
    await cell.click();  // a second click turns the direction
  }
  assert.ok((await bar.textContent()).startsWith(`${word.number} ${word.dir}:`), await bar.textContent());
  await page.keyboard.type(word.letters.toLowerCase());
}

test("the sample converts to a web page", () => {
  const run = convert(sample, page_);
  assert.equal(run.status, 0, run.stderr);
});

for (const [name, options] of [
  ["desktop", { viewport: { width: 1280, height: 900 } }],
  ["phone", { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
]) {
  test(`solving ${basename(sample)} on a ${name} screen`, async () => {
    const { page, requests } = await openPage(options);
    const grid = await page.locator("#schema").boundingBox();
    assert.ok(grid.x >= 0 && grid.x + grid.width <= options.viewport.width, `the grid fits: ${JSON.stringify(grid)}`);

    const all = words();
    for (const word of all.slice(0, 3)) await typeWord(page, word);
    await page.locator("#controlla").click();
    assert.match(await page.locator("#esito").textContent(), /^Mi spiace ma ci sono ancora \d+ lettere diverse o non risolte!$/);
    await page.screenshot({ path: join(outputDir, `web_page_${name}_partial.png`), fullPage: true });

    for (const word of all) await typeWord(page, word);

    // A wrong letter is counted, Backspace takes it away, the right one ends it.
    const last = all[all.length - 1];
    await page.locator(`#schema .cella[data-i="${last.index}"]`).click();
    await page.keyboard.press("Q");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("Enter");
    assert.equal(await page.locator("#esito").textContent(), "Mi spiace ma ci sono ancora 1 lettere diverse o non risolte!");
    await page.locator(`#schema .cella[data-i="${last.index}"]`).click();
    await page.keyboard.press("Backspace");
    assert.equal(await page.locator(`#schema .cella[data-i="${last.index}"] .lettera`).textContent(), "");
    await page.keyboard.type(last.letters[0]);

    await page.locator("#controlla").click();
    assert.match(await page.locator("#esito").textContent(), /^Bravo! hai risolto il cruciverba in \d+ minuti e \d+ secondi$/);
    await page.screenshot({ path: join(outputDir, `web_page_${name}_solved.png`), fullPage: true });
    assert.deepEqual(requests.filter((url) => !url.startsWith("file:")), [], "nothing from the network");
  });
}
