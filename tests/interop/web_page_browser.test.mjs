// Our web page in a real browser (Debian's Chromium, headless): a sample
// crossword solved with the keyboard on a desktop and on a phone-sized
// screen, checked, and photographed for a person to look at; the keyboard
// alone reaching every part of the page; a large grid zoomed on a phone.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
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

async function openPage(options, file = page_) {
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
  await page.goto(pathToFileURL(file).href);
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

// The keyboard alone: Tab and Shift+Tab from word to word, out of the grid
// to the page's buttons and back, Escape out of the grid.
test("the keyboard moves between words and leaves the grid for the buttons", async () => {
  const { page } = await openPage({ viewport: { width: 1280, height: 900 } });
  const bar = page.locator("#corrente");
  const focused = () => page.evaluate(() => document.activeElement.id);
  const all = words();
  const order = [...all].sort((a, b) => a.index - b.index || (a.dir === "orizzontale" ? -1 : 1));
  for (let k = 0; k < order.length; k++) {
    assert.ok((await bar.textContent()).startsWith(`${order[k].number} ${order[k].dir}:`), `word ${k}: ${await bar.textContent()}`);
    await page.keyboard.press("Tab");
  }
  assert.equal(await focused(), "controlla", "after the last word Tab reaches the buttons");
  assert.equal(await bar.textContent(), "");
  await page.keyboard.press("Tab");
  assert.equal(await focused(), "azzera", "and the reset button after it");

  // The reset button is usable from the keyboard.
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Shift+Tab");
  assert.equal(await focused(), "tastiera", "Shift+Tab comes back into the grid");
  const last = order[order.length - 1];
  assert.ok((await bar.textContent()).startsWith(`${last.number} ${last.dir}:`), "where the keyboard left it");
  await page.keyboard.type("x");
  await page.keyboard.press("Escape");
  assert.equal(await focused(), "schema", "Escape leaves the grid");
  assert.equal(await bar.textContent(), "");
  await page.keyboard.type("y");
  assert.equal(await page.locator(".cella .lettera", { hasText: "Y" }).count(), 0, "outside the grid keys type nothing");
  await page.keyboard.press("Tab");
  await page.keyboard.press("Tab");
  assert.equal(await focused(), "azzera");
  page.once("dialog", (dialog) => dialog.accept());
  await page.keyboard.press("Enter");
  assert.equal(await page.locator(".cella .lettera", { hasText: "X" }).count(), 0, "the reset cleared the letters");

  // Shift+Tab before the first word leaves the grid too.
  await page.locator(`#schema .cella[data-i="${order[0].index}"]`).click();
  if (!(await bar.textContent()).startsWith(`${order[0].number} ${order[0].dir}:`)) {
    await page.locator(`#schema .cella[data-i="${order[0].index}"]`).click();
  }
  await page.keyboard.press("Shift+Tab");
  assert.equal(await focused(), "schema");
  assert.equal(await bar.textContent(), "");
});

// A 25 x 15 grid on a phone: "Ingrandisci" makes the cells large enough to
// touch, and the current word stays in view as the grid scrolls.
test("on a phone a large grid can be zoomed with the current word kept in view", async () => {
  const rows = [];
  for (let r = 0; r < 15; r++) {
    let row = "";
    for (let c = 0; c < 25; c++) row += (c + 1) % 8 === 0 ? "#" : String.fromCharCode(65 + ((r * 7 + c * 3) % 26));
    rows.push(row);
  }
  const work = scratchDir();
  const xd = join(work, "grande.xd");
  writeFileSync(xd, `Author: Prova\n\n\n${rows.join("\n")}\n`);
  const html = join(work, "grande.html");
  const run = convert(xd, html);
  assert.equal(run.status, 0, run.stderr);

  const { page } = await openPage({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, html);
  const cellSize = async () => (await page.locator("#schema .cella").first().boundingBox()).width;
  assert.ok((await cellSize()) < 20, `small cells before zooming: ${await cellSize()}`);
  const far = 14 * 25 + 22;  // last row, a cell far to the right
  await page.locator(`#schema .cella[data-i="${far}"]`).click();
  await page.locator("#ingrandisci").click();
  assert.equal(await page.locator("#ingrandisci").textContent(), "Riduci");
  assert.ok((await cellSize()) >= 38, `large cells: ${await cellSize()}`);
  const inView = async (index) => {
    const frame = await page.locator("#riquadro").boundingBox();
    const cell = await page.locator(`#schema .cella[data-i="${index}"]`).boundingBox();
    return cell.x >= frame.x - 1 && cell.x + cell.width <= frame.x + frame.width + 1 &&
      cell.y >= frame.y - 1 && cell.y + cell.height <= frame.y + frame.height + 1 &&
      cell.x >= -1 && cell.x + cell.width <= 391;
  };
  assert.ok(await inView(far), "the current cell is in view after zooming");
  await page.locator("#schema .cella.attiva").click();  // turn the direction: the down word
  await page.keyboard.press("Tab");
  const active = Number(await page.locator("#schema .cella.attiva").getAttribute("data-i"));
  assert.ok(await inView(active), "the next word is brought into view");
  await page.screenshot({ path: join(outputDir, "web_page_phone_zoomed.png") });
  await page.locator("#ingrandisci").click();
  assert.ok((await cellSize()) < 20, "Riduci gives the whole grid back");
});
