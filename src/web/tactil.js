// Playing by touch. Emscripten's SDL would turn every finger into the left
// button, so a finger could only build. Here the page takes the canvas's
// touches before SDL sees them and plays them as a mouse would:
// - in play, a finger moves the game's pointer (so the game shows, as ever,
//   whether a cube may go there) and a magnifier beside the finger shows
//   what it hides; lifting it acts with the selected tool, Dig (the right
//   button) or Build (the left one), unless it was slid off the canvas;
// - in every other scene a tap is a left click where the finger lifts.
// Dig is selected first, and again on each stage's map. The Pause control
// does what Escape does. Each control answers its own touch, whatever
// other fingers do on the canvas. The controls show on touch screens, and
// the page asks a phone held upright to be turned.
import { ESCENA, lienzo, escenaActual, alCambiarEscena } from "./escenas.js";

const mandos = document.getElementById("tactil");
const girar = document.getElementById("girar");
const lupa = document.getElementById("lupa");
const botonCavar = document.getElementById("cavar");
const botonConstruir = document.getElementById("construir");
const botonPausar = document.getElementById("pausar");

const ANCHO = 640, ALTO = 480;
const BOTON_IZQUIERDO = 0, BOTON_DERECHO = 2;  // DOM button numbers
// Escape as SDL reads it: by its legacy key code.
const ESCAPE = { key: "Escape", code: "Escape", keyCode: 27, which: 27 };
// The magnifier: its diameter in CSS pixels, how much larger than on the
// screen it shows the game, how far its centre stands from the finger, and
// the size of the cross at the finger's spot.
const DIAMETRO_LUPA = 120;
const AUMENTO_LUPA = 2.5;
const SEPARACION_LUPA = 100;
const CRUZ_LUPA = 6;

let boton = BOTON_DERECHO;  // Dig first: every stage begins by digging
let dedo = null;            // the finger followed: { id, x, y } in CSS pixels
let cuadroLupa = 0;

const vertical = window.matchMedia("(orientation: portrait)");
function orientar() {
  girar.hidden = mandos.hidden || !vertical.matches;
}
vertical.addEventListener("change", orientar);

function mostrarMandos() {
  if (!mandos.hidden) return;
  mandos.hidden = false;
  document.body.classList.add("tactil");
  orientar();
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

// The magnifier beside the finger, on the side with more room, kept on
// the screen; it shows the game around the pointer, pixel for pixel.
function colocarLupa() {
  const densidad = window.devicePixelRatio || 1;
  const lado = Math.round(DIAMETRO_LUPA * densidad);
  if (lupa.width !== lado) {
    lupa.width = lupa.height = lado;
    lupa.style.width = lupa.style.height = `${DIAMETRO_LUPA}px`;
  }
  const radio = DIAMETRO_LUPA / 2;
  const ancho = document.documentElement.clientWidth, alto = document.documentElement.clientHeight;
  let cx = dedo.x + (dedo.x > ancho / 2 ? -SEPARACION_LUPA : SEPARACION_LUPA);
  let cy = dedo.y - radio;
  cx = Math.min(Math.max(cx, radio), ancho - radio);
  cy = Math.min(Math.max(cy, radio), alto - radio);
  lupa.style.transform = `translate(${cx - radio}px,${cy - radio}px)`;
}

function pintarLupa() {
  cuadroLupa = 0;
  if (!dedo || !enJuego() || !sobreLienzo(dedo.x, dedo.y)) {
    lupa.hidden = true;
    if (dedo) cuadroLupa = requestAnimationFrame(pintarLupa);
    return;
  }
  const caja = lienzo.getBoundingClientRect();
  const gx = (dedo.x - caja.left) * ANCHO / caja.width;
  const gy = (dedo.y - caja.top) * ALTO / caja.height;
  colocarLupa();
  lupa.hidden = false;
  const contexto = lupa.getContext("2d");
  contexto.imageSmoothingEnabled = false;
  contexto.fillStyle = "#000";
  contexto.fillRect(0, 0, lupa.width, lupa.height);
  // Device pixels of the magnifier per game pixel.
  const escala = AUMENTO_LUPA * caja.width / ANCHO * (lupa.width / DIAMETRO_LUPA);
  const campo = lupa.width / escala;
  contexto.drawImage(lienzo, gx - campo / 2, gy - campo / 2, campo, campo, 0, 0, lupa.width, lupa.height);
  const medio = lupa.width / 2, cruz = CRUZ_LUPA * lupa.width / DIAMETRO_LUPA;
  contexto.strokeStyle = "#f0d848";
  contexto.lineWidth = lupa.width / DIAMETRO_LUPA;
  contexto.beginPath();
  contexto.moveTo(medio - cruz, medio);
  contexto.lineTo(medio + cruz, medio);
  contexto.moveTo(medio, medio - cruz);
  contexto.lineTo(medio, medio + cruz);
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
});

if (window.matchMedia("(any-pointer: coarse)").matches || navigator.maxTouchPoints > 0) {
  mostrarMandos();
}
elegir(boton);
