// The page's start-up: the loading screen and its progress bar, and the
// one plain sentence that says why the game could not start, whatever the
// cause (a missing, refused or damaged file, a content policy that forbids what the game needs, a browser without
// WebAssembly). The loading screen's own sentence for scripts that never
// ran is shown by carga.css unless this module marks the page as scripted.
// Module scripts run once the page is parsed and its style sheets are in:
// a style sheet that failed before then is found by what it lacks.

import { alCambiarEscena } from "./escenas.js";

document.documentElement.classList.add("con-guion");

const FUENTE = "ARCADE_N.ttf";
const DATOS = "moflos.data";

// (A page opened from disk runs no module: the page's own sentence says
// so, index.html.)
const FRASES = {
  archivo: (nombre, motivo) => `Moflos cannot start because the file ${nombre} ${motivo}: ` +
    "check that it is on the server beside index.html and reload the page.",
  // A file that arrived whole as the server has it, but is not what the
  // build made (cut short, damaged, or from another build).
  danado: (nombre, detalle) => `Moflos cannot start because the file ${nombre} on the server is damaged ` +
    `(${detalle}): copy the page's files from one build to the server again and reload the page.`,
  politica: (directiva, que) => `Moflos cannot start because the site's content policy (${directiva}) refused ` +
    `${que}: the server must allow what the README's hosting notes list.`,
  sinWasm: () => "Moflos cannot start because this browser cannot run WebAssembly: " +
    "open the page in a current Firefox, Chromium or Safari.",
  parado: (detalle) => `Moflos stopped while starting (${detalle}): reload the page, ` +
    "and if it happens again try another browser.",
};

// The file's own name in a URL or a path.
const nombreDe = (url) => decodeURIComponent(new URL(url, location.href).pathname.split("/").pop());
// A path of the game's data package, as the page serves the same file.
const rutaDatos = (ruta) => ruta.replace(/^\/+/, "");

// What a response says about a file the page asked for: why it is of no
// use, or "" when it is fine.
const TIPOS = { ".js": "javascript", ".css": "text/css", ".wasm": "application/wasm" };
function motivoRespuesta(nombre, respuesta) {
  if (!respuesta.ok) {
    return `could not be loaded (the server answered ${respuesta.status}` +
      `${respuesta.statusText ? " " + respuesta.statusText : ""})`;
  }
  const extension = nombre.slice(nombre.lastIndexOf("."));
  const tipo = respuesta.headers.get("Content-Type") || "";
  if (TIPOS[extension] && !tipo.includes(TIPOS[extension])) {
    return `was refused by the browser (the server sends it as ${tipo || "no type"} ` +
      `instead of ${extension === ".js" ? "text/javascript" : TIPOS[extension]})`;
  }
  return "";
}

let terminado = false;  // the game runs, or a sentence has been shown
let fallido = false;

function cuandoHayPagina(hacer) {
  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", hacer);
  } else {
    hacer();
  }
}

function mostrar(frase) {
  fallido = true;
  cuandoHayPagina(() => {
    const raiz = document.documentElement;
    raiz.classList.remove("carga-hecha");
    raiz.classList.add("carga-fallida");
    document.getElementById("carga-aviso").textContent = frase;
    document.getElementById("carga-progreso").hidden = true;
  });
}

function fallar(frase) {
  if (terminado) {
    return;
  }
  terminado = true;
  mostrar(frase);
}

// A file that failed: asked again to say why (missing, refused for its
// type), in one sentence; `danado` says what is wrong with it should it
// arrive as the server should send it.
function falloArchivo(url, danado = null) {
  if (terminado) {
    return;
  }
  terminado = true;  // what fails after this follows from it
  const nombre = nombreDe(url);
  fetch(url, { cache: "no-store" }).then((respuesta) => {
    const motivo = motivoRespuesta(nombre, respuesta);
    mostrar(motivo || !danado ? FRASES.archivo(nombre, motivo || "could not be used") : FRASES.danado(nombre, danado));
  }, () => {
    mostrar(FRASES.archivo(nombre, "could not be loaded (the connection failed)"));
  });
}

// The game's data package, damaged: the sentence names the package and
// what in it is wrong. Shown even once the game runs: the game must not
// go on without its pictures or sounds, as on the desktop.
function datosDanados(detalle) {
  if (!fallido) {
    terminado = true;
    mostrar(FRASES.danado(DATOS, detalle));
  }
}

if (typeof WebAssembly !== "object") {
  fallar(FRASES.sinWasm());
}

// The program's own script, the page's last.
function guionPrograma() {
  const guiones = document.querySelectorAll("script[src]");
  return guiones.length ? guiones[guiones.length - 1].src : "";
}

// A script, style sheet or other file of the page that did not load.
window.addEventListener("error", (e) => {
  const elemento = e.target;
  if (elemento && elemento !== window && (elemento.src || elemento.href)) {
    falloArchivo(elemento.src || elemento.href);
  } else if (!terminado) {
    const mensaje = String(e.message || e.error || "an error");
    // A script that arrived but does not parse: cut short or damaged.
    if (e.error instanceof SyntaxError && e.filename) {
      falloArchivo(e.filename, "its script ends before its code does or is not JavaScript");
      return;
    }
    // An error thrown while starting: the data package names its URL.
    const url = /(https?:\/\/[^\s"']+)/.exec(mensaje);
    if (url) {
      falloArchivo(url[1]);
    } else {
      fallar(FRASES.parado(mensaje));
    }
  }
}, true);
window.addEventListener("unhandledrejection", (e) => {
  if (!terminado) {
    fallar(FRASES.parado(String((e.reason && e.reason.message) || e.reason)));
  }
});
document.addEventListener("securitypolicyviolation", (e) => {
  if (terminado || e.disposition !== "enforce") {
    return;
  }
  const que = e.blockedURI === "wasm-eval" ? "to run WebAssembly"
    : e.blockedURI === "inline" ? "an inline script or style"
      : (e.blockedURI.split(":")[0] === "blob" ? "the pictures it decodes" : e.blockedURI || "a file");
  fallar(FRASES.politica(e.effectiveDirective || e.violatedDirective, que));
});
// A style sheet that failed before this module ran.
for (const hoja of document.querySelectorAll("link[rel=stylesheet]")) {
  if (!hoja.sheet) {
    falloArchivo(hoja.href);
  }
}

// The stages of start-up, each its share of the progress bar, from where
// it starts: the files' download, the pictures decoded, the program started
// and its sound asked for (the audio context itself opens later,
// contexto_audio.js), the game's own start (its pictures taken). The bar
// never fills: the loading screen goes with the first title frame.
const ETAPAS = {
  archivos: [0, 0.45],
  decodificar: [0.45, 0.25],
  audio: [0.7, 0.05],
  arranque: [0.75, 0.2],
};
const PASOS_BARRA = 1000;
let avance = 0;
let empezada = false;
function avanzar(etapa, hechos, total) {
  if (total > 0) {
    const [desde, parte] = ETAPAS[etapa];
    empezada = true;
    avance = Math.max(avance, desde + parte * Math.min(hechos / total, 1));  // never back
  }
}
// The bar is drawn every PASO_BARRA_MS, not at each picture: a repaint of
// the loading screen on every frame would cost a slow phone's start a
// share of its CPU. What no stage reports (the program compiled and
// started, the game's start before its first picture) still moves it once
// the download has begun: each time it creeps a share of the way to the
// end of the stage it is in, never to it.
const PASO_BARRA_MS = 250;
const PARTE_LENTA = 0.08;
const FINES = Object.values(ETAPAS).map(([desde, parte]) => desde + parte);
const pintarBarra = setInterval(() => {
  const progreso = document.getElementById("carga-progreso");
  if (fallido || document.documentElement.classList.contains("carga-hecha")) {
    clearInterval(pintarBarra);
  } else if (empezada && progreso) {
    const fin = FINES.find((f) => f > avance + 1 / PASOS_BARRA) || avance;
    avance += (fin - avance) * PARTE_LENTA;
    progreso.max = PASOS_BARRA;
    progreso.value = Math.round(avance * PASOS_BARRA);
  }
}, PASO_BARRA_MS);

// Emscripten reports the data package's download as "(loaded/total)".
function estado(texto) {
  const cuenta = /\((\d+)\/(\d+)\)/.exec(texto || "");
  if (cuenta) {
    avanzar("archivos", Number(cuenta[1]), Number(cuenta[2]));
  }
}

// The pictures of the data package: how many there are, how many have
// been decoded, how many the game has taken while it starts.
const imagenes = { total: 0, decodificadas: 0, tomadas: 0 };

// Work handed out in slices of at most RODAJA_MS, each its own task, so
// that the page stays responsive while a batch of pictures is decoded.
const RODAJA_MS = 4;
const pendientes = [];
const canal = new MessageChannel();
canal.port1.onmessage = () => {
  const hasta = performance.now() + RODAJA_MS;
  while (pendientes.length && performance.now() < hasta) {
    pendientes.shift()();
  }
  if (pendientes.length) {
    canal.port2.postMessage(0);
  }
};
function enRodajas(trabajo) {
  pendientes.push(trabajo);
  if (pendientes.length === 1) {
    canal.port2.postMessage(0);
  }
}

// Pictures decoded from their bytes, without the blob: URLs that
// Emscripten's own decoder loads and a content policy of 'self' refuses,
// and kept as their pixels, which the game's IMG_Load takes as they are
// (imagen_precargada.js).
// Without the worker (decodificador.js), the tallest pictures are read in
// bands of rows, each band a job of its own, so that no one picture holds
// the page for long.
const FILAS_POR_BANDA = 128;
let lectura = null;  // a canvas to read decoded pictures back from
function leerPixeles(mapa, listo) {
  if (!lectura) {
    lectura = document.createElement("canvas").getContext("2d", { willReadFrequently: true });
  }
  const { width: ancho, height: alto } = mapa;
  const imagen = new ImageData(ancho, alto);
  let fila = 0;
  const banda = () => {
    const filas = Math.min(FILAS_POR_BANDA, alto - fila);
    lectura.canvas.width = ancho;
    lectura.canvas.height = filas;
    lectura.drawImage(mapa, 0, fila, ancho, filas, 0, 0, ancho, filas);
    imagen.data.set(lectura.getImageData(0, 0, ancho, filas).data, fila * ancho * 4);
    fila += filas;
    if (fila < alto) {
      enRodajas(banda);
    } else {
      mapa.close();
      listo(imagen);
    }
  };
  banda();
}

// The data package's size as the build made it, told by Emscripten as it
// asks for the package; each file of it is checked against that.
let tamanoDatos = 0;
let datosVistos = false;
function datosEnteros(bytes) {
  if (datosVistos) {
    return true;
  }
  datosVistos = true;
  const llegados = bytes.buffer.byteLength;
  if (tamanoDatos && llegados !== tamanoDatos) {
    datosDanados(`it has ${llegados} bytes where the build made ${tamanoDatos}`);
    return false;
  }
  return true;
}

// The pictures are decoded in a worker of their own (decodificador.js)
// where the browser lets one draw (OffscreenCanvas), else here, in slices.
const DECODIFICADOR = "decodificador.js";
let decodificador;  // the worker, null where there is none
const encargos = new Map();  // the pictures sent to it, by number
let encargados = 0;
function trabajadorImagenes() {
  if (decodificador === undefined) {
    decodificador = null;
    if (typeof Worker === "function" && typeof OffscreenCanvas === "function") {
      decodificador = new Worker(DECODIFICADOR);
      decodificador.onmessage = ({ data: { id, ancho, alto, pixeles } }) => {
        const encargo = encargos.get(id);
        encargos.delete(id);
        encargo(pixeles ? new ImageData(new Uint8ClampedArray(pixeles), ancho, alto) : null);
      };
      // Its script missing or refused.
      decodificador.onerror = (e) => {
        e.preventDefault();
        falloArchivo(DECODIFICADOR);
      };
    }
  }
  return decodificador;
}

function decodificarImagen(modulo, bytes, nombre, listo) {
  imagenes.total++;
  const tomar = (imagen) => {
    modulo.preloadedImages = modulo.preloadedImages || {};
    modulo.preloadedImages[nombre] = imagen;
    avanzar("decodificar", ++imagenes.decodificadas, imagenes.total);
    listo(bytes);
  };
  const danada = () => datosDanados(`its picture ${rutaDatos(nombre)} cannot be decoded`);
  const trabajador = trabajadorImagenes();
  if (trabajador) {
    const id = encargados++;
    encargos.set(id, (imagen) => (imagen ? tomar(imagen) : danada()));
    const copia = bytes.slice();  // the package's own buffer stays whole
    trabajador.postMessage({ id, bytes: copia }, [copia.buffer]);
    return;
  }
  enRodajas(() => {
    createImageBitmap(new Blob([bytes], { type: "image/png" })).then((mapa) => {
      enRodajas(() => leerPixeles(mapa, tomar));
    }, danada);
  });
}

// Every file of the data package passes here as it is unpacked: the
// package is checked whole first, then the pictures are decoded.
function pluginDatos(modulo) {
  return {
    canHandle: () => true,
    // Emscripten hands over every file of the package in one task: each
    // is taken in the page's slices instead.
    handle: (bytes, nombre, listo) => enRodajas(() => {
      if (!datosEnteros(bytes)) {
        return;
      }
      if (/\.png$/i.test(nombre)) {
        decodificarImagen(modulo, bytes, nombre, listo);
      } else {
        listo(bytes);
      }
    }),
  };
}

// The game draws its texts in its own font: it starts once the browser
// has it.
function esperarFuente(modulo) {
  modulo.addRunDependency("fuente");
  document.fonts.load(`18px "${FUENTE}"`).then((caras) => {
    if (caras.length === 0) {
      fallar(FRASES.archivo("moflos.css", "did not give the browser the game's font"));
      return;
    }
    modulo.removeRunDependency("fuente");
  }, () => falloArchivo(FUENTE));
}

// The service worker that keeps the page for the next visit, offline
// too; registered once the game runs, so that filling its cache does not
// slow the first start.
function registrarTrabajador() {
  if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register("sw.js").catch((error) => {
      console.warn(`moflos: the page will not be kept for offline play: ${error}`);
    });
  }
}

// A returning player's page starts from the build its worker keeps. While
// the loading screen shows, the server is asked whether a newer build is
// out: one that the worker makes whole within ESPERA_ACTUALIZACION_MS takes
// over and the page starts again, wholly from it, before the game has
// begun; a slower one is the next visit's. Until then the game waits, no
// longer than that.
const ESPERA_ACTUALIZACION_MS = 3000;
const actualizacion = (() => {
  const trabajadores = navigator.serviceWorker;
  if (!trabajadores || !trabajadores.controller) {
    return Promise.resolve();  // a first visit, or no offline copy
  }
  return new Promise((seguir) => {
    let resuelta = false;
    const acabar = () => {
      resuelta = true;
      seguir();
    };
    setTimeout(acabar, ESPERA_ACTUALIZACION_MS);
    trabajadores.addEventListener("controllerchange", () => {
      if (!resuelta) {
        resuelta = true;
        location.reload();
      }
    });
    trabajadores.getRegistration()
      .then((registro) => registro && registro.update().then(() => registro))
      .then((registro) => {
        const nuevo = registro && (registro.installing || registro.waiting);
        if (!nuevo) {
          acabar();  // the build served is this one
          return;
        }
        nuevo.addEventListener("statechange", () => {
          if (nuevo.state === "redundant") acabar();  // it could not be kept
        });
      }, acabar);  // offline, or the server is gone: this build plays
  });
})();

function esperarActualizacion(modulo) {
  modulo.addRunDependency("actualizacion");
  actualizacion.then(() => modulo.removeRunDependency("actualizacion"));
}

// Why the program aborted while starting: its WebAssembly refused by the
// browser names the file.
function alAbortar(que) {
  if (terminado) {
    return;
  }
  const texto = String(que || "");
  const wasm = guionPrograma().replace(/\.js$/, ".wasm");
  if (que instanceof WebAssembly.LinkError || /LinkError/.test(texto)) {
    falloArchivo(wasm, `it does not belong with ${nombreDe(guionPrograma())}, which is of another build`);
  } else if (que instanceof WebAssembly.CompileError || /CompileError/.test(texto)) {
    falloArchivo(wasm, "the browser cannot compile it, as it is cut short or not WebAssembly");
  } else if (/wasm/i.test(texto) && wasm) {
    falloArchivo(wasm);
  } else {
    fallar(FRASES.parado(texto || "the program aborted"));
  }
}

// pagina.js hands over its Module: the loading hooks go into it.
let moduloJuego = null;
export function conectar(modulo) {
  moduloJuego = modulo;
  if (fallido) {
    // Nothing to start: the program must not try (and fail again).
    modulo.noInitialRun = true;
  }
  modulo.setStatus = estado;
  modulo.getPreloadedPackage = (nombre, tamano) => {
    tamanoDatos = tamano;
    return null;  // Emscripten fetches it, as ever
  };
  modulo.preloadPlugins = [pluginDatos(modulo), ...(modulo.preloadPlugins || [])];
  modulo.preRun = [() => {
    esperarFuente(modulo);
    esperarActualizacion(modulo);
  }, ...(modulo.preRun || [])];
  modulo.alPedirAudio = () => avanzar("audio", 1, 1);
  modulo.onAbort = alAbortar;
  // An effect of the data package that the browser cannot decode
  // (musica_diferida.js): the game stops there.
  modulo.sonidoDanado = (ruta) => datosDanados(`its sound ${rutaDatos(ruta)} cannot be decoded`);
  // Each picture the game takes as it starts (imagen_precargada.js).
  modulo.alTomarImagen = () => avanzar("arranque", ++imagenes.tomadas, imagenes.decodificadas);
  const alIniciar = modulo.onRuntimeInitialized;
  modulo.onRuntimeInitialized = () => {
    if (terminado) {
      return;
    }
    terminado = true;
    registrarTrabajador();
    if (alIniciar) alIniciar();
  };
}

// The loading screen goes when the game announces its first scene: the
// frame that announces it has been drawn by then, so the canvas is never
// shown black (the program still starting) between the two.
alCambiarEscena(() => {
  if (!fallido) {
    document.documentElement.classList.add("carga-hecha");
    abrirAudioSinGesto();
  }
});

// The audio context opens on the player's first gesture (contexto_audio.js),
// but where the browser lets sound start without one (an installed app, or
// a browser that says so) the title's tune plays from the title on, as it
// would in a desktop game: there it opens once the title is on show, when
// the page is idle.
function sonidoSinGesto() {
  if (navigator.getAutoplayPolicy) return navigator.getAutoplayPolicy("audiocontext") === "allowed";
  return matchMedia("(display-mode: fullscreen), (display-mode: standalone)").matches;
}
let audioPedido = false;
function abrirAudioSinGesto() {
  if (audioPedido || !sonidoSinGesto()) {
    return;
  }
  audioPedido = true;
  const abrir = () => moduloJuego && moduloJuego.abrirAudio && moduloJuego.abrirAudio();
  requestAnimationFrame(() => (window.requestIdleCallback ? requestIdleCallback(abrir) : setTimeout(abrir)));
}

// The program (its script, then its WebAssembly and data) is asked for
// once the loading screen has been drawn with its font, so that the
// screen never waits behind the game's download.
const ESPERA_PINTADO_MS = 500;  // at most, should frames be slow to come
let programaPedido = false;
function cargarPrograma() {
  const programa = document.documentElement.dataset.programa;
  if (fallido || !programa || programaPedido) {
    return;
  }
  programaPedido = true;
  const guion = document.createElement("script");
  guion.src = programa;
  document.head.appendChild(guion);
}
// The font is fetched only once something asks for it; the frame after
// the next has the screen painted with it. A tab in the background paints
// no frames: there the program is asked for at once.
const pintado = () => {
  requestAnimationFrame(() => requestAnimationFrame(cargarPrograma));
  setTimeout(cargarPrograma, document.hidden ? 0 : ESPERA_PINTADO_MS);
};
document.fonts.load(`40px "${FUENTE}"`).then(pintado, pintado);
