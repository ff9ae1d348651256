// Serves the built web game on this machine only:
//   node web/serve.mjs [FOLDER] [--port N]
// FOLDER defaults to build/web/site (the web preset's), the port to 8080.
import { dirname, join } from "node:path";
import { existsSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { serveFolder } from "./StaticServer.mjs";

const args = process.argv.slice(2);
let port = 8080;
let folder = join(dirname(fileURLToPath(import.meta.url)), "../build/web/site");
for (let i = 0; i < args.length; ++i) {
  if (args[i] === "--port") port = Number(args[++i]);
  else folder = args[i];
}
if (!existsSync(join(folder, "hearthside.js"))) {
  console.error(`no web build in ${folder}: cmake --preset web && cmake --build --preset web`);
  process.exit(1);
}
const site = await serveFolder(folder, port);
console.log(`Hearthside is served at ${site.url} (Ctrl-C stops it)`);
