// Runs the cruciverba tool and the places the tests need.
import { spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const sourceDir = process.env.SOURCE_DIR;
export const samplesDir = join(sourceDir, "data", "esempi");

export function samples() {
  return readdirSync(samplesDir).filter((name) => name.endsWith(".tvg")).map((name) => join(samplesDir, name));
}

export function scratchDir() {
  return mkdtempSync(join(tmpdir(), "cruciverba-interop-"));
}

const strictUtf8 = new TextDecoder("utf-8", { fatal: true });

// The tool's exit code and what it told on stderr; `utf8` is false when a
// message held a byte that is not UTF-8.
export function convert(input, output) {
  const run = spawnSync(process.env.CRUCIVERBA, ["converti", input, output]);
  let utf8 = true;
  try {
    strictUtf8.decode(run.stderr);
  } catch {
    utf8 = false;
  }
  return { status: run.status, stderr: run.stderr.toString("utf8"), utf8 };
}
