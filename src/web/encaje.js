// The canvas fitted to the page's room, from the first frame and again on
// every resize, rotation and full-screen change: the largest 4:3 picture
// that fits beside or under the controls, whichever leaves it larger. A
// whole scale of the screen's pixels is kept when it comes close enough to
// that, for even pixels; otherwise the picture takes the fractional size,
// still pixelated. Full screen takes the whole page (so touch controls stay
// at hand) and is offered only where the browser allows it.
import { lienzo } from "./escenas.js";

const ANCHO = 640, ALTO = 480;
// A touch screen held upright is asked to be turned only where the picture
// would grow at least this much across: a phone's grows by 4/3 (the most
// any upright screen can give a 4:3 picture), a tablet's by less than 1.25.
const GANANCIA_GIRO = 1.3;
// A whole number of screen pixels per game pixel is preferred when it
// gives at least this share of the largest picture the screen can hold.
const CERCANIA_ENTERA = 0.9;

const raiz = document.documentElement;
const cuerpo = document.body;
const barra = document.getElementById("barra");
const botonCompleta = document.getElementById("pantalla-completa");
const girar = document.getElementById("girar");

// The standard names first: a browser that has them is not asked for
// the prefixed ones (Safari before 16.4 has only those).
const estandar = "fullscreenEnabled" in document;
function pantallaCompleta() {
  return (estandar ? document.fullscreenElement : document.webkitFullscreenElement) || null;
}

// The scale (CSS pixels per game pixel) that fits `ancho` x `alto`.
function escalaQueCabe(ancho, alto) {
  return Math.max(0, Math.min(ancho / ANCHO, alto / ALTO));
}

// The bar's box with the controls beside the picture (`lado`) or under it.
function medirBarra(lado) {
  cuerpo.classList.toggle("lado", lado);
  return barra.getBoundingClientRect();
}

// The scale to draw at, given what fits and the largest the screen holds.
function escalaNitida(cabe, mayor) {
  const densidad = window.devicePixelRatio || 1;
  const entera = Math.floor(cabe * densidad);
  if (entera >= 1 && entera >= CERCANIA_ENTERA * mayor * densidad) {
    return entera / densidad;
  }
  return cabe;
}

// Whether turning the screen would make the picture much larger: the
// screen's sides swapped, the controls beside or under the picture as they
// measure now.
function pagaGirar(ancho, alto, barraDebajo, barraLado, escala) {
  const girada = Math.max(escalaQueCabe(alto, ancho - barraDebajo), escalaQueCabe(alto - barraLado, ancho));
  return escala > 0 && girada >= GANANCIA_GIRO * escala;
}

// The bar's box as the last fitting left it: a change of the bar's size
// to anything else (a control shown or hidden, a text changed) fits the
// page again, the fitting's own change does not.
let barraEncajada = null;

function encajar() {
  const ancho = raiz.clientWidth, alto = raiz.clientHeight;
  const mayor = escalaQueCabe(ancho, alto);
  // Measured without the sentence, whose own room would count against the
  // picture it asks for; shown, it is measured with it.
  const tactilVertical = cuerpo.classList.contains("tactil") && alto > ancho;
  girar.hidden = true;
  let cajaDebajo = medirBarra(false), cajaLado = medirBarra(true);
  girar.hidden = !tactilVertical || !pagaGirar(ancho, alto, cajaDebajo.height, cajaLado.width,
    Math.max(escalaQueCabe(ancho, alto - cajaDebajo.height), escalaQueCabe(ancho - cajaLado.width, alto)));
  if (!girar.hidden) {
    cajaDebajo = medirBarra(false);
    cajaLado = medirBarra(true);
  }
  const debajo = escalaQueCabe(ancho, alto - cajaDebajo.height);
  const alLado = escalaQueCabe(ancho - cajaLado.width, alto);
  cuerpo.classList.toggle("lado", alLado > debajo);
  barraEncajada = alLado > debajo ? cajaLado : cajaDebajo;
  const escala = escalaNitida(Math.max(debajo, alLado), mayor);
  // Whole CSS pixels rounded down, so the picture never spills over.
  const anchoLienzo = Math.floor(ANCHO * escala * 100) / 100;
  raiz.style.setProperty("--ancho-lienzo", `${anchoLienzo}px`);
  raiz.style.setProperty("--alto-lienzo", `${anchoLienzo * ALTO / ANCHO}px`);
  raiz.classList.add("encajada");
}

// In full screen the control stays only beside the touch controls (a
// keyboard has Escape), and leaves it.
function alCambiarCompleta() {
  const completa = pantallaCompleta() !== null;
  cuerpo.classList.toggle("completa", completa);
  botonCompleta.textContent = completa ? "Leave full screen" : "Full screen";
  encajar();
}

botonCompleta.hidden = !(estandar ? document.fullscreenEnabled : document.webkitFullscreenEnabled);
botonCompleta.addEventListener("click", () => {
  if (pantallaCompleta()) {
    (estandar ? document.exitFullscreen : document.webkitExitFullscreen).call(document);
    return;
  }
  const pedido = (estandar ? raiz.requestFullscreen : raiz.webkitRequestFullscreen).call(raiz);
  if (pedido && pedido.then) {
    pedido.then(() => lienzo.focus(), () => {});
  }
});

// Whether the bar's box as the observer reports it is not the one the
// last fitting measured, to a hundredth of a pixel. (Firefox before 92
// reports one box, not a list; a browser that reports none: changed.)
function barraCambiada(entrada) {
  const caja = [].concat(entrada.borderBoxSize || [])[0];
  const cerca = (a, b) => Math.abs(a - b) < 0.01;
  return !caja || barraEncajada === null || !cerca(caja.inlineSize, barraEncajada.width) ||
    !cerca(caja.blockSize, barraEncajada.height);
}

window.addEventListener("resize", encajar);
document.addEventListener(estandar ? "fullscreenchange" : "webkitfullscreenchange", alCambiarCompleta);
// The bar changes size as its texts and controls come and go; its first
// report, and those of the fitting's own changes, are left alone.
if (window.ResizeObserver) {
  new ResizeObserver(([entrada]) => {
    if (barraCambiada(entrada)) encajar();
  }).observe(barra, { box: "border-box" });
}
// The first fitting, in the first frame, before it is laid out: the page
// is laid out whole once, in the frame that must lay it out anyway, not
// forced out as well in the task that starts the page's modules.
requestAnimationFrame(encajar);
