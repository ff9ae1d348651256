// Finishes a built site folder: the page, the web app manifest and the service worker, all
// naming the build by a hash of its files, then gzip and Brotli copies for the server.
//   node web/BuildSite.mjs SITE PAGE_TEMPLATE WORKER_TEMPLATE PICTURES_JSON ICON_FOLDER [--quick]
// --quick compresses less hard, for a site that is built only to be served once (tests).
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const [site, pageTemplate, workerTemplate, picturesJson, iconFolder, quick] = process.argv.slice(2);
const effort = quick === "--quick" ? { gzip: 1, brotli: 4 } : { gzip: 9, brotli: 11 };
const game = ["hearthside.js", "hearthside.wasm", "hearthside.data"];
const icons = readdirSync(iconFolder).filter((name) => name.endsWith(".png")).sort();

// The fonts' licences travel with every copy of them, the site's included.
copyFileSync(join(dirname(picturesJson), "fonts", "NOTICE.txt"), join(site, "font-licences.txt"));

mkdirSync(join(site, "icons"), { recursive: true });
for (const icon of icons) copyFileSync(join(iconFolder, icon), join(site, "icons", icon));

const hash = createHash("sha256");
for (const file of [...game, ...icons.map((icon) => `icons/${icon}`)])
  hash.update(file).update(readFileSync(join(site, file)));
hash.update(readFileSync(pageTemplate)).update(readFileSync(workerTemplate));
const build = hash.digest("hex").slice(0, 16);
const versioned = (file) => `${file}?v=${build}`;

const palette = JSON.parse(readFileSync(picturesJson, "utf8")).palette;
const colour = (name) => palette[name].slice(0, 7);
const iconEntry = (size, purpose) => ({
  src: versioned(`icons/hearthside-${purpose === "maskable" ? "maskable-" : ""}${size}.png`),
  sizes: `${size}x${size}`,
  type: "image/png",
  purpose,
});
const manifest = {
  name: "Hearthside",
  short_name: "Hearthside",
  description: "Find the way out of a lodge and its campsite.",
  id: "./",
  start_url: "./",
  scope: "./",
  display: "standalone",
  orientation: "portrait",
  theme_color: colour("Walnut"),
  background_color: colour("WalnutDeep"),
  icons: [iconEntry(192, "any"), iconEntry(512, "any"), iconEntry(192, "maskable"),
          iconEntry(512, "maskable")],
};
writeFileSync(join(site, "manifest.webmanifest"), JSON.stringify(manifest, null, 2) + "\n");

const cached = ["./", ...[...game, "manifest.webmanifest", ...manifest.icons.map((i) => i.src)]
  .map((file) => (file.includes("?v=") ? file : versioned(file)))];
writeFileSync(join(site, "index.html"), readFileSync(pageTemplate, "utf8")
  .replaceAll("@BUILD@", build).replaceAll("@THEME@", manifest.theme_color)
  .replace("@FILES@", JSON.stringify(cached)));

writeFileSync(join(site, "sw.js"), readFileSync(workerTemplate, "utf8")
  .replaceAll("@BUILD@", build).replace("@FILES@", JSON.stringify(cached)));

// PNGs are compressed already; everything else is sent compressed where the browser accepts it.
for (const file of ["index.html", "sw.js", "manifest.webmanifest", ...game]) {
  const body = readFileSync(join(site, file));
  writeFileSync(join(site, file + ".gz"), gzipSync(body, { level: effort.gzip }));
  writeFileSync(join(site, file + ".br"), brotliCompressSync(body, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: effort.brotli,
      [constants.BROTLI_PARAM_SIZE_HINT]: body.length,
    },
  }));
}
console.log(`site ${site}: build ${build}`);
