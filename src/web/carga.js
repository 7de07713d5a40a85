// The page's start-up: the loading screen and its progress bar, and the
// one plain sentence that says why the game could not start, whatever the
// cause (a page opened from disk, a missing or refused file, a content
// policy that forbids what the game needs, a browser without WebAssembly).
// It runs first, in the head, so that it sees every later file fail; the
// loading screen's own sentence for scripts that never ran is shown by
// carga.css unless this script marks the page as scripted.
"use strict";

var moflosCarga = (function () {
  document.documentElement.classList.add("con-guion");

  // Emscripten's SDL listens for the page's unload only to queue a quit
  // that no turn will ever read; an unload listener bars the browser's
  // back-forward cache and is deprecated, so it is not added.
  var escuchar = window.addEventListener;
  window.addEventListener = function (tipo) {
    if (tipo !== "unload") {
      escuchar.apply(window, arguments);
    }
  };

  var FUENTE = "ARCADE_N.ttf";
  var SERVIR = "python3 -m http.server";

  var FRASES = {
    disco: function () {
      return "Moflos cannot start from a file opened from disk: its folder must be served by a " +
        "web server (for example, run " + SERVIR + " in the folder and open http://localhost:8000/).";
    },
    archivo: function (nombre, motivo) {
      return "Moflos cannot start because the file " + nombre + " " + motivo +
        ": check that it is on the server beside index.html and reload the page.";
    },
    politica: function (directiva, que) {
      return "Moflos cannot start because the site's content policy (" + directiva + ") refused " +
        que + ": the server must allow what the README's hosting notes list.";
    },
    sinWasm: function () {
      return "Moflos cannot start because this browser cannot run WebAssembly: " +
        "open the page in a current Firefox, Chromium or Safari.";
    },
    parado: function (detalle) {
      return "Moflos stopped while starting (" + detalle + "): reload the page, " +
        "and if it happens again try another browser.";
    },
  };

  // What a response says about a file the page asked for: why it is of no
  // use, or "" when it is fine.
  var TIPOS = { ".js": "javascript", ".css": "text/css", ".wasm": "application/wasm" };
  function motivoRespuesta(nombre, respuesta) {
    if (!respuesta.ok) {
      return "could not be loaded (the server answered " + respuesta.status +
        (respuesta.statusText ? " " + respuesta.statusText : "") + ")";
    }
    var extension = nombre.slice(nombre.lastIndexOf("."));
    var tipo = respuesta.headers.get("Content-Type") || "";
    if (TIPOS[extension] && tipo.indexOf(TIPOS[extension]) < 0) {
      return "was refused by the browser (the server sends it as " + (tipo || "no type") +
        " instead of " + (extension === ".js" ? "text/javascript" : TIPOS[extension]) + ")";
    }
    return "";
  }

  var terminado = false;  // the game runs, or a sentence has been shown
  var fallido = false;

  function cuandoHayPagina(hacer) {
    if (document.readyState === "loading") {
      document.addEventListener("DOMContentLoaded", hacer);
    } else {
      hacer();
    }
  }

  function fallar(frase) {
    if (terminado) {
      return;
    }
    terminado = true;
    mostrar(frase);
  }

  function mostrar(frase) {
    fallido = true;
    cuandoHayPagina(function () {
      document.documentElement.classList.add("carga-fallida");
      document.getElementById("carga-aviso").textContent = frase;
      var progreso = document.getElementById("carga-progreso");
      progreso.hidden = true;
    });
  }

  // A file that failed: asked again to say why (missing, refused for its
  // type), in one sentence.
  function falloArchivo(url) {
    if (terminado) {
      return;
    }
    terminado = true;  // what fails after this follows from it
    var nombre = decodeURIComponent(new URL(url, location.href).pathname.split("/").pop());
    fetch(url, { cache: "no-store" }).then(function (respuesta) {
      mostrar(FRASES.archivo(nombre, motivoRespuesta(nombre, respuesta) || "could not be used"));
    }, function () {
      mostrar(FRASES.archivo(nombre, "could not be loaded (the connection failed)"));
    });
  }

  if (location.protocol === "file:") {
    fallar(FRASES.disco());
  } else if (typeof WebAssembly !== "object") {
    fallar(FRASES.sinWasm());
  }

  // A script, style sheet or other file of the page that did not load.
  window.addEventListener("error", function (e) {
    var elemento = e.target;
    if (elemento && elemento !== window && (elemento.src || elemento.href)) {
      falloArchivo(elemento.src || elemento.href);
    } else if (!terminado) {
      // An error thrown while starting: the data package names its URL.
      var mensaje = String(e.message || e.error || "an error");
      var url = /(https?:\/\/[^\s"']+)/.exec(mensaje);
      if (url) {
        falloArchivo(url[1]);
      } else {
        fallar(FRASES.parado(mensaje));
      }
    }
  }, true);
  window.addEventListener("unhandledrejection", function (e) {
    if (!terminado) {
      fallar(FRASES.parado(String(e.reason && e.reason.message || e.reason)));
    }
  });
  document.addEventListener("securitypolicyviolation", function (e) {
    if (terminado || e.disposition !== "enforce") {
      return;
    }
    var que = e.blockedURI === "wasm-eval" ? "to run WebAssembly"
      : e.blockedURI === "inline" ? "an inline script or style"
        : (e.blockedURI.split(":")[0] === "blob" ? "the pictures it decodes" : e.blockedURI || "a file");
    fallar(FRASES.politica(e.effectiveDirective || e.violatedDirective, que));
  });

  function mostrarProgreso(cargado, total) {
    var progreso = document.getElementById("carga-progreso");
    if (!progreso) {
      return;
    }
    if (total > 0) {
      progreso.max = total;
      progreso.value = Math.min(cargado, total);
    }
  }

  // Emscripten reports the data package's download as "(loaded/total)".
  function estado(texto) {
    var cuenta = /\((\d+)\/(\d+)\)/.exec(texto || "");
    if (cuenta) {
      mostrarProgreso(Number(cuenta[1]), Number(cuenta[2]));
    }
  }

  // Work handed out in slices of at most RODAJA_MS, each its own task, so
  // that the page stays responsive while a batch of pictures is decoded.
  var RODAJA_MS = 4;
  var pendientes = [];
  var canal = new MessageChannel();
  canal.port1.onmessage = function () {
    var hasta = performance.now() + RODAJA_MS;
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
  // The tallest pictures are read in bands of rows, each band a job of its
  // own, so that no one picture holds the page for long.
  var FILAS_POR_BANDA = 128;
  var lectura = null;  // a canvas to read decoded pictures back from
  function leerPixeles(mapa, listo) {
    if (!lectura) {
      lectura = document.createElement("canvas").getContext("2d", { willReadFrequently: true });
    }
    var ancho = mapa.width, alto = mapa.height;
    var imagen = new ImageData(ancho, alto);
    var fila = 0;
    function banda() {
      var filas = Math.min(FILAS_POR_BANDA, alto - fila);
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
    }
    banda();
  }
  var pluginImagenes = {
    canHandle: function (nombre) { return /\.png$/i.test(nombre); },
    handle: function (bytes, nombre, listo, error) {
      enRodajas(function () {
        createImageBitmap(new Blob([bytes], { type: "image/png" })).then(function (mapa) {
          enRodajas(function () {
            leerPixeles(mapa, function (imagen) {
              Module.preloadedImages = Module.preloadedImages || {};
              Module.preloadedImages[nombre] = imagen;
              listo(bytes);
            });
          });
        }, function () {
          fallar(FRASES.archivo(nombre.split("/").pop(), "in the game's data could not be decoded"));
          if (error) error();
        });
      });
    },
  };

  // The game draws its texts in its own font: it starts once the browser
  // has it.
  function esperarFuente(modulo) {
    modulo.addRunDependency("fuente");
    document.fonts.load('18px "' + FUENTE + '"').then(function (caras) {
      if (caras.length === 0) {
        fallar(FRASES.archivo("fuente.css", "did not give the browser the game's font"));
        return;
      }
      modulo.removeRunDependency("fuente");
    }, function () {
      falloArchivo(FUENTE);
    });
  }

  // The service worker that keeps the page for the next visit, offline
  // too; registered once the game runs, so that filling its cache does not
  // slow the first start.
  function registrarTrabajador() {
    if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol)) {
      navigator.serviceWorker.register("sw.js").catch(function (error) {
        console.warn("moflos: the page will not be kept for offline play: " + error);
      });
    }
  }

  // pagina.js hands over its Module: the loading hooks go into it.
  function conectar(modulo) {
    if (fallido) {
      // Nothing to start: the program must not try (and fail again).
      modulo.noInitialRun = true;
    }
    modulo.setStatus = estado;
    modulo.preloadPlugins = [pluginImagenes].concat(modulo.preloadPlugins || []);
    modulo.preRun = [function () {
      esperarFuente(modulo);
      enRodajas(function () {
        if (modulo.abrirAudio) modulo.abrirAudio();
      });
    }].concat(modulo.preRun || []);
    modulo.onAbort = function (que) {
      if (!terminado) {
        var texto = String(que || "");
        // Emscripten names the WebAssembly after the program's script,
        // the page's last.
        var guiones = document.querySelectorAll("script[src]");
        if (/wasm/i.test(texto) && guiones.length) {
          falloArchivo(guiones[guiones.length - 1].src.replace(/\.js$/, ".wasm"));
        } else {
          fallar(FRASES.parado(texto || "the program aborted"));
        }
      }
    };
    var alIniciar = modulo.onRuntimeInitialized;
    modulo.onRuntimeInitialized = function () {
      if (terminado) {
        return;
      }
      terminado = true;
      document.documentElement.classList.add("carga-hecha");
      registrarTrabajador();
      if (alIniciar) alIniciar();
    };
  }

  // The program (its script, then its WebAssembly and data) is asked for
  // once the loading screen has been drawn with its font, so that the
  // screen never waits behind the game's download.
  var ESPERA_PINTADO_MS = 500;  // at most, should frames be slow to come
  var programaPedido = false;
  function cargarPrograma() {
    var programa = document.documentElement.dataset.programa;
    if (fallido || !programa || programaPedido) {
      return;
    }
    programaPedido = true;
    var guion = document.createElement("script");
    guion.src = programa;
    document.head.appendChild(guion);
  }
  cuandoHayPagina(function () {
    // The font is fetched only once something asks for it; the frame after
    // the next has the screen painted with it. A tab in the background
    // paints no frames: there the program is asked for at once.
    var pintado = function () {
      requestAnimationFrame(function () { requestAnimationFrame(cargarPrograma); });
      setTimeout(cargarPrograma, document.hidden ? 0 : ESPERA_PINTADO_MS);
    };
    document.fonts.load('40px "' + FUENTE + '"').then(pintado, pintado);
  });

  return { conectar: conectar };
})();
