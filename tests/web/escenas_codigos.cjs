// The page's scene codes (src/web/escenas.js) are the game's own (the
// ESCENARIO_* constants of the headers in src/): each code the page names
// has the number the game announces for it, and the page names every scene.
//
//   node escenas_codigos.cjs <src dir> <escenas.js>
"use strict";

const fs = require("fs");
const path = require("path");

const [, , fuentes, modulo] = process.argv;
if (!modulo) {
  console.error("usage: node escenas_codigos.cjs <src dir> <escenas.js>");
  process.exit(2);
}
const leer = (texto, patron) => [...texto.matchAll(patron)].map(([, nombre, numero]) => [nombre, Number(numero)]);
const cabeceras = fs.readdirSync(fuentes, { recursive: true }).filter((archivo) => archivo.endsWith(".h"));
const juego = new Map(cabeceras.flatMap((archivo) =>
  leer(fs.readFileSync(path.join(fuentes, archivo), "utf8"), /constexpr int ESCENARIO_(\w+) = (\d+);/g)));
const pagina = new Map(leer(fs.readFileSync(modulo, "utf8"), /^\s+(\w+): (\d+),$/gm));
juego.delete("NINGUNO");  // never announced
const errores = [];
for (const [nombre, numero] of juego) {
  if (pagina.get(nombre) !== numero) errores.push(`ESCENARIO_${nombre} is ${numero}, the page has ${pagina.get(nombre)}`);
}
for (const nombre of pagina.keys()) {
  if (!juego.has(nombre)) errores.push(`the page names a scene ${nombre} that the game has not`);
}
if (!juego.size || errores.length) {
  console.error(`FAILED: ${errores.join("\n") || "no scene codes read"}`);
  process.exit(1);
}
console.log(`${juego.size} scene codes, as the game has them`);
