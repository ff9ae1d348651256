// Finishes a built site folder: the page, the web app manifest and the service worker, all
// naming the build by a hash of its files, each language's pack, then gzip and Brotli copies for
// the server.
//   node web/BuildSite.mjs SITE PAGE_TEMPLATE WORKER_TEMPLATE PICTURES_JSON ICON_FOLDER
//                          [--quick] [--face CODE=FONT]...
// --quick compresses less hard, for a site that is built only to be served once (tests).
// --face gives the face a language is drawn in; it travels in that language's pack.
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { basename, dirname, join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const [site, pageTemplate, workerTemplate, picturesJson, iconFolder, ...options] = process.argv.slice(2);
const faces = {};
let quick = false;
for (let i = 0; i < options.length; ++i) {
  if (options[i] === "--quick") quick = true;
  else if (options[i] === "--face" && /^[a-z]+=./.test(options[i + 1] ?? "")) {
    const [code, ...font] = options[++i].split("=");
    faces[code] = font.join("=");
  } else throw new Error(`BuildSite: what is ${options[i]}?`);
}
const effort = quick ? { gzip: 1, brotli: 4 } : { gzip: 9, brotli: 11 };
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

// The page's own words in each language: the entries of the game's catalogues whose English the
// page says (say("…") in the page), read as gettext does (no fuzzy or empty entries).
const assetsFolder = dirname(picturesJson);
const pageTemplateText = readFileSync(pageTemplate, "utf8");
const unquote = (text) => text.replace(/\\(.)/g, (_, c) => ({ n: "\n", t: "\t" })[c] ?? c);
const said = new Set(["Hearthside", "Find the way out of the lodge",
  ...[...pageTemplateText.matchAll(/\bsay\(\s*"((?:[^"\\]|\\.)*)"/g)].map((m) => unquote(m[1]))]);
function readCatalogue(path) {
  const texts = {};
  for (const block of readFileSync(path, "utf8").split(/\n\s*\n/)) {
    if (/^#,.*\bfuzzy\b/m.test(block) || /^#~/m.test(block) || /^msgctxt /m.test(block)) continue;
    const field = (keyword) => {
      const m = block.match(new RegExp(`^${keyword} "((?:[^"\\\\]|\\\\.)*)"((?:\\n"(?:[^"\\\\]|\\\\.)*")*)`, "m"));
      if (!m) return "";
      return unquote(m[1] + [...m[2].matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((c) => c[1]).join(""));
    };
    const english = field("msgid"), translation = field("msgstr");
    if (english && translation && said.has(english)) texts[english] = translation;
  }
  return texts;
}
const languages = ["en", ...readdirSync(join(assetsFolder, "lang"))
  .filter((name) => name.endsWith(".po")).map((name) => name.slice(0, -3)).sort()];
const pageTexts = Object.fromEntries(languages.slice(1).map((code) =>
  [code, readCatalogue(join(assetsFolder, "lang", `${code}.po`))]));
const inLanguage = (code, english) => (pageTexts[code] ?? {})[english] ?? english;

// Each language but English is a pack of its own, fetched only when it is spoken: its face, then
// its catalogue (whose arrival marks the pack in place), in the game's format
// (engine/lang/LanguagePack.h), named by a hash of its bytes so that a cached copy is kept across
// builds for as long as the language is unchanged.
mkdirSync(join(site, "lang"), { recursive: true });
const packFiles = {};
for (const code of languages.slice(1)) {
  const files = [];
  if (faces[code]) files.push({ path: `fonts/${basename(faces[code])}`, body: readFileSync(faces[code]) });
  files.push({ path: `lang/${code}.po`, body: readFileSync(join(assetsFolder, "lang", `${code}.po`)) });
  const head = ["hearthside language pack 1", ...files.map((f) => `${f.body.length} ${f.path}`), "", ""];
  const pack = Buffer.concat([Buffer.from(head.join("\n")), ...files.map((f) => f.body)]);
  const name = `lang/${code}-${createHash("sha256").update(pack).digest("hex").slice(0, 16)}.pack`;
  writeFileSync(join(site, name), pack);
  packFiles[code] = name;
}
for (const stale of readdirSync(join(site, "lang")))
  if (!Object.values(packFiles).includes(`lang/${stale.replace(/\.(br|gz)$/, "")}`))
    rmSync(join(site, "lang", stale));
// The page names the packs, so a new pack is a new build.
for (const name of Object.values(packFiles)) hash.update(name);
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
const manifestIn = (code) => ({
  name: inLanguage(code, "Hearthside"),
  short_name: inLanguage(code, "Hearthside"),
  description: inLanguage(code, "Find the way out of the lodge"),
  lang: code,
  id: "./",
  start_url: "./",
  scope: "./",
  display: "standalone",
  orientation: "portrait",
  theme_color: colour("Walnut"),
  background_color: colour("WalnutDeep"),
  icons: [iconEntry(192, "any"), iconEntry(512, "any"), iconEntry(192, "maskable"),
          iconEntry(512, "maskable")],
});
// English's manifest keeps its name; each other language has its own, which the page links
// to while the game speaks it.
const manifestFile = (code) => (code === "en" ? "manifest.webmanifest" : `manifest-${code}.webmanifest`);
for (const code of languages)
  writeFileSync(join(site, manifestFile(code)), JSON.stringify(manifestIn(code), null, 2) + "\n");
const manifest = manifestIn("en");

const cached = ["./", ...[...game, ...languages.map(manifestFile), ...manifest.icons.map((i) => i.src)]
  .map((file) => (file.includes("?v=") ? file : versioned(file)))];
writeFileSync(join(site, "index.html"), pageTemplateText
  .replaceAll("@BUILD@", build).replaceAll("@THEME@", manifest.theme_color)
  .replace("@FILES@", JSON.stringify(cached))
  .replace("@LANGUAGES@", JSON.stringify(languages))
  .replace("@PAGE_TEXTS@", JSON.stringify(pageTexts))
  .replace("@LANGUAGE_PACKS@", JSON.stringify(packFiles)));

writeFileSync(join(site, "sw.js"), readFileSync(workerTemplate, "utf8")
  .replaceAll("@BUILD@", build).replace("@FILES@", JSON.stringify(cached))
  .replace("@PACKS@", JSON.stringify(Object.values(packFiles))));

// PNGs are compressed already; everything else is sent compressed where the browser accepts it.
for (const file of ["index.html", "sw.js", ...languages.map(manifestFile), ...game,
                    ...Object.values(packFiles)]) {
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
