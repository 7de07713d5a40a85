// Playing by touch. Emscripten's SDL would turn every finger into the left
// button, so a finger could only build. Here the page takes the canvas's
// touches before SDL sees them and plays them as a mouse would:
// - in play, a finger moves the game's pointer (so the game shows, as ever,
//   whether a cube may go there) and a magnifier beside the finger shows
//   what it hides; lifting it acts with the selected tool, Dig (the right
//   button) or Build (the left one), unless it was slid off the canvas;
// - in every other scene a tap is a left click where the finger lifts;
// - a gesture of two or more fingers on the canvas does nothing.
// Dig is selected first, and again on each stage's map. The Pause control
// does what Escape does. Each control answers its own touch, whatever
// other fingers do on the canvas. The controls show on touch screens, each
// only in the scenes where it acts (encaje.js asks for the screen to be
// turned where that pays).
import { ESCENA, lienzo, escenaActual, alCambiarEscena } from "./escenas.js";

const mandos = document.getElementById("tactil");
const lupa = document.getElementById("lupa");
const botonCavar = document.getElementById("cavar");
const botonConstruir = document.getElementById("construir");
const botonPausar = document.getElementById("pausar");

const ANCHO = 640, ALTO = 480;
const BOTON_IZQUIERDO = 0, BOTON_DERECHO = 2;  // DOM button numbers
// Escape as SDL reads it: by its legacy key code.
const ESCAPE = { key: "Escape", code: "Escape", keyCode: 27, which: 27 };
// The magnifier shows a fixed patch of the game, some 5 x 3.5 cubes,
// whatever the screen: its width is a share of the screen's shorter side
// (CSS pixels stand for much the same length on every screen), kept
// between a floor that a small phone still reads and a size that never
// shows the game smaller than the picture does. It stands this far from
// the finger, and its cross at the finger's spot is this long (in CSS
// pixels).
const CAMPO_LUPA = { ancho: 96, alto: 72 };
const PARTE_PANTALLA_LUPA = 0.4;
const ANCHO_MINIMO_LUPA = 132;
const AUMENTO_MINIMO_LUPA = 1.5;  // against the picture's own scale
const SEPARACION_LUPA = 24;
const CRUZ_LUPA = 6;
// What the magnifier must not hide, in game pixels: the countdown over the
// top of the field and the status bar along the bottom.
const RESERVADAS = [
  { left: 270, top: 0, right: 370, bottom: 50 },
  { left: 0, top: 440, right: ANCHO, bottom: ALTO },
];
// The scenes where each control acts: Dig and Build in play, Pause in
// play and in the pause menu.
const ACTUAN = new Map([
  [botonCavar, [ESCENA.JUEGO]],
  [botonConstruir, [ESCENA.JUEGO]],
  [botonPausar, [ESCENA.JUEGO, ESCENA.PAUSA]],
]);

let boton = BOTON_DERECHO;  // Dig first: every stage begins by digging
let dedo = null;            // the finger followed: { id, x, y } in CSS pixels
let gesto = false;          // two fingers or more are on the canvas
let cuadroLupa = 0;

// Each control shown only where it acts; its room is kept, so that the
// picture keeps its size from scene to scene.
function mostrarLosQueActuan(escena) {
  for (const [elemento, escenas] of ACTUAN) {
    elemento.classList.toggle("inactivo", !escenas.includes(escena));
  }
}

// The game's prompts say TAP once the page knows it is played by touch
// (src/web/tactil.cpp): at once if the game runs, else as it starts.
let juegoEnMarcha = false;
function avisarAlJuego() {
  const avisar = window.Module && window.Module._moflosPantallaTactil;
  if (juegoEnMarcha && !mandos.hidden && typeof avisar === "function") avisar();
}
export function alArrancarJuego() {
  juegoEnMarcha = true;
  avisarAlJuego();
}

function mostrarMandos() {
  if (!mandos.hidden) return;
  mandos.hidden = false;
  document.body.classList.add("tactil");
  avisarAlJuego();
}

function elegir(nuevo) {
  boton = nuevo;
  botonCavar.setAttribute("aria-pressed", String(boton === BOTON_DERECHO));
  botonConstruir.setAttribute("aria-pressed", String(boton === BOTON_IZQUIERDO));
}

function pulsarEscape() {
  for (const tipo of ["keydown", "keyup"]) {
    lienzo.dispatchEvent(new KeyboardEvent(tipo, { ...ESCAPE, bubbles: true, cancelable: true }));
  }
}

// A control acts on its click (the mouse, the keyboard) and on its own
// touch lifted over it: a tap made while another finger is on the canvas
// makes no click. A control pressed by a finger or the mouse hands the
// keys back to the canvas; one pressed from the keyboard keeps the focus
// where it is.
function control(elemento, accion) {
  elemento.addEventListener("click", (e) => {
    accion();
    if (e.detail > 0) lienzo.focus();
  });
  let toque = null;  // the identifier of the touch that began on it
  elemento.addEventListener("touchstart", (e) => {
    mostrarMandos();
    if (toque === null) toque = e.changedTouches[0].identifier;
  });
  const soltar = (e) => {
    const propio = [...e.changedTouches].find((t) => t.identifier === toque);
    if (!propio) return;
    toque = null;
    if (e.cancelable) e.preventDefault();  // no click of its own after it
    const caja = elemento.getBoundingClientRect();
    if (e.type === "touchend" && propio.clientX >= caja.left && propio.clientX < caja.right &&
        propio.clientY >= caja.top && propio.clientY < caja.bottom) {
      accion();
      lienzo.focus();
    }
  };
  elemento.addEventListener("touchend", soltar);
  elemento.addEventListener("touchcancel", soltar);
}
control(botonCavar, () => elegir(BOTON_DERECHO));
control(botonConstruir, () => elegir(BOTON_IZQUIERDO));
control(botonPausar, pulsarEscape);
document.getElementById("barra").addEventListener("contextmenu", (e) => e.preventDefault());

function raton(tipo, x, y, numero) {
  lienzo.dispatchEvent(new MouseEvent(tipo, {
    bubbles: true, cancelable: true, view: window, clientX: x, clientY: y,
    button: numero, buttons: tipo === "mousedown" ? (numero === BOTON_DERECHO ? 2 : 1) : 0,
  }));
}

function sobreLienzo(x, y) {
  const caja = lienzo.getBoundingClientRect();
  return x >= caja.left && x < caja.right && y >= caja.top && y < caja.bottom;
}

const enJuego = () => escenaActual() === ESCENA.JUEGO;

// The magnifier's size in CSS pixels.
function medidaLupa(escalaLienzo) {
  const corto = Math.min(window.screen.width || Infinity, window.screen.height || Infinity,
    Math.max(document.documentElement.clientWidth, document.documentElement.clientHeight));
  const ancho = Math.max(ANCHO_MINIMO_LUPA, PARTE_PANTALLA_LUPA * corto,
    AUMENTO_MINIMO_LUPA * escalaLienzo * CAMPO_LUPA.ancho);
  return { ancho: Math.round(ancho), alto: Math.round(ancho * CAMPO_LUPA.alto / CAMPO_LUPA.ancho) };
}

const solape = (a, b) => Math.max(0, Math.min(a.right, b.right) - Math.max(a.left, b.left)) *
  Math.max(0, Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top));

// Where the magnifier stands: in the page's empty room beside or above the
// picture when it fits there, else beside, above or under the finger where
// it hides least of the countdown and the status bar, then of the picture;
// never over the finger nor over a control, always on the screen.
function colocarLupa(caja, medida) {
  const ancho = document.documentElement.clientWidth, alto = document.documentElement.clientHeight;
  const { ancho: w, alto: h } = medida;
  const escala = caja.width / ANCHO;
  const reservadas = RESERVADAS.map((r) => ({
    left: caja.left + r.left * escala, right: caja.left + r.right * escala,
    top: caja.top + r.top * escala, bottom: caja.top + r.bottom * escala,
  }));
  const mandosVistos = [...document.querySelectorAll("#barra button:not([hidden]):not(.inactivo), #girar:not([hidden])")]
    .map((e) => e.getBoundingClientRect()).filter((r) => r.width > 0);
  const m = SEPARACION_LUPA;
  const { x, y } = dedo;
  const centrarX = Math.min(Math.max(x - w / 2, 0), ancho - w);
  const centrarY = Math.min(Math.max(y - h / 2, 0), alto - h);
  const candidatas = [
    [centrarX, caja.top - m / 2 - h],      // above the picture
    [caja.left - m / 2 - w, centrarY],     // beside it
    [caja.right + m / 2, centrarY],
    [centrarX, caja.bottom + m / 2],       // under it
    [x - m - w, y - h / 2],                // beside the finger
    [x + m, y - h / 2],
    [centrarX, y - m - h],                 // above it, under it
    [centrarX, y + m],
    [x - m - w, y - m - h],                // and aslant
    [x + m, y - m - h],
    [x - m - w, y + m],
    [x + m, y + m],
  ];
  let mejor = null;
  for (const [left, top] of candidatas) {
    const r = { left, top, right: left + w, bottom: top + h };
    if (left < 0 || top < 0 || r.right > ancho || r.bottom > alto) continue;
    if (x >= left - m / 2 && x <= r.right + m / 2 && y >= top - m / 2 && y <= r.bottom + m / 2) continue;
    if (mandosVistos.some((c) => solape(r, c) > 0)) continue;
    const coste = 1e6 * reservadas.reduce((suma, c) => suma + solape(r, c), 0) + solape(r, caja);
    if (!mejor || coste < mejor.coste) mejor = { left, top, coste };
  }
  // A screen with no room anywhere: the corner away from the finger.
  if (!mejor) mejor = { left: x > ancho / 2 ? 0 : ancho - w, top: y > alto / 2 ? 0 : alto - h };
  lupa.style.transform = `translate(${Math.round(mejor.left)}px,${Math.round(mejor.top)}px)`;
}

function pintarLupa() {
  cuadroLupa = 0;
  if (!dedo || gesto || !enJuego() || !sobreLienzo(dedo.x, dedo.y)) {
    lupa.hidden = true;
    if (dedo) cuadroLupa = requestAnimationFrame(pintarLupa);
    return;
  }
  const caja = lienzo.getBoundingClientRect();
  const gx = (dedo.x - caja.left) * ANCHO / caja.width;
  const gy = (dedo.y - caja.top) * ALTO / caja.height;
  const medida = medidaLupa(caja.width / ANCHO);
  const densidad = window.devicePixelRatio || 1;
  const w = Math.round(medida.ancho * densidad), h = Math.round(medida.alto * densidad);
  if (lupa.width !== w || lupa.height !== h) {
    lupa.width = w;
    lupa.height = h;
    lupa.style.width = `${medida.ancho}px`;
    lupa.style.height = `${medida.alto}px`;
  }
  colocarLupa(caja, medida);
  lupa.hidden = false;
  const contexto = lupa.getContext("2d");
  contexto.imageSmoothingEnabled = false;
  contexto.fillStyle = "#000";
  contexto.fillRect(0, 0, w, h);
  contexto.drawImage(lienzo, gx - CAMPO_LUPA.ancho / 2, gy - CAMPO_LUPA.alto / 2, CAMPO_LUPA.ancho, CAMPO_LUPA.alto,
    0, 0, w, h);
  const grosor = w / medida.ancho, cruz = CRUZ_LUPA * grosor;
  contexto.strokeStyle = "#f0d848";
  contexto.lineWidth = grosor;
  contexto.beginPath();
  contexto.moveTo(w / 2 - cruz, h / 2);
  contexto.lineTo(w / 2 + cruz, h / 2);
  contexto.moveTo(w / 2, h / 2 - cruz);
  contexto.lineTo(w / 2, h / 2 + cruz);
  contexto.stroke();
  cuadroLupa = requestAnimationFrame(pintarLupa);
}

function soltarDedo() {
  dedo = null;
  lupa.hidden = true;
  if (cuadroLupa) cancelAnimationFrame(cuadroLupa);
  cuadroLupa = 0;
}

const buscar = (lista, id) => [...lista].find((t) => t.identifier === id) || null;

function alTocar(e) {
  mostrarMandos();
  const propio = e.target === lienzo;
  if (!propio && !(dedo && buscar(e.changedTouches, dedo.id))) return;
  // SDL's listeners on the canvas never see the touch; the browser
  // neither scrolls, zooms nor makes mouse events of it (a touchcancel
  // cannot be cancelled, nor needs to be).
  e.stopPropagation();
  if (e.cancelable) e.preventDefault();
  // Two fingers or more on the canvas: a pinch or a slip, never a tap. The
  // followed finger's lift does nothing, nor does any until the canvas is
  // free of fingers again.
  const enLienzo = [...e.touches].filter((t) => t.target === lienzo).length;
  if (enLienzo > 1) gesto = true;
  if (gesto) {
    soltarDedo();
    if (enLienzo === 0) gesto = false;
    return;
  }
  if (e.type === "touchstart") {
    if (dedo) return;  // one finger plays; others are ignored
    const t = e.changedTouches[0];
    dedo = { id: t.identifier, x: t.clientX, y: t.clientY };
    raton("mousemove", dedo.x, dedo.y, BOTON_IZQUIERDO);
    if (!cuadroLupa) cuadroLupa = requestAnimationFrame(pintarLupa);
    return;
  }
  const toque = dedo && buscar(e.changedTouches, dedo.id);
  if (!toque) return;
  dedo.x = toque.clientX;
  dedo.y = toque.clientY;
  const dentro = sobreLienzo(dedo.x, dedo.y);
  if (e.type === "touchmove") {
    if (dentro) raton("mousemove", dedo.x, dedo.y, BOTON_IZQUIERDO);
    return;
  }
  const { x, y } = dedo;
  soltarDedo();
  if (e.type === "touchend" && dentro) {
    const numero = enJuego() ? boton : BOTON_IZQUIERDO;
    raton("mousemove", x, y, numero);
    raton("mousedown", x, y, numero);
    raton("mouseup", x, y, numero);
  }
}

for (const tipo of ["touchstart", "touchmove", "touchend", "touchcancel"]) {
  window.addEventListener(tipo, alTocar, { capture: true, passive: false });
}

// Every stage begins by digging: each stage's map selects Dig again.
alCambiarEscena((escena) => {
  if (escena === ESCENA.FASE) elegir(BOTON_DERECHO);
  mostrarLosQueActuan(escena);
});
mostrarLosQueActuan(escenaActual());

if (window.matchMedia("(any-pointer: coarse)").matches || navigator.maxTouchPoints > 0) {
  mostrarMandos();
}
elegir(boton);
