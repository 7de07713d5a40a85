// Playing by touch. Emscripten's SDL would turn every finger into the left
// button, so a finger could only build. Here the page takes the canvas's
// touches before SDL sees them and plays them as a mouse would:
// - in play, a finger moves the game's pointer (so the game shows, as ever,
//   whether a cube may go there) and a magnifier beside the finger shows
//   what it hides; lifting it acts with the selected tool, Dig (the right
//   button) or Build (the left one), unless it was slid off the canvas;
// - in every other scene a tap is a left click where the finger lifts.
// Dig is selected first, and again on each stage's map. The Pause control
// does what Escape does. The controls show on touch screens, and the page
// asks a phone held upright to be turned.
"use strict";

(function () {
  var lienzo = document.getElementById("juego");
  var mandos = document.getElementById("tactil");
  var girar = document.getElementById("girar");
  var lupa = document.getElementById("lupa");
  var botonCavar = document.getElementById("cavar");
  var botonConstruir = document.getElementById("construir");

  var ANCHO = 640, ALTO = 480;
  // Scenes as the game announces them in data-escena.
  var ESCENA_JUEGO = "2";
  var ESCENA_MAPA = "3";
  var BOTON_IZQUIERDO = 0, BOTON_DERECHO = 2;  // DOM button numbers
  var TECLA_ESCAPE = 27;
  // The magnifier: its diameter in CSS pixels, how much larger than on the
  // screen it shows the game, how far its centre stands from the finger, and
  // the size of the cross at the finger's spot.
  var DIAMETRO_LUPA = 120;
  var AUMENTO_LUPA = 2.5;
  var SEPARACION_LUPA = 100;
  var CRUZ_LUPA = 6;

  var boton = BOTON_DERECHO;  // Dig first: every stage begins by digging
  var dedo = null;            // the finger followed: { id, x, y } in CSS pixels
  var cuadroLupa = 0;

  function mostrarMandos() {
    if (!mandos.hidden) return;
    mandos.hidden = false;
    document.body.classList.add("tactil");
    orientar();
  }

  var vertical = window.matchMedia("(orientation: portrait)");
  function orientar() {
    girar.hidden = mandos.hidden || !vertical.matches;
  }
  vertical.addEventListener("change", orientar);

  function elegir(nuevo) {
    boton = nuevo;
    botonCavar.setAttribute("aria-pressed", String(boton === BOTON_DERECHO));
    botonConstruir.setAttribute("aria-pressed", String(boton === BOTON_IZQUIERDO));
  }

  // A control pressed by a finger or the mouse hands the keys back to the
  // canvas; one pressed from the keyboard keeps the focus where it is.
  function alPulsar(accion) {
    return function (e) {
      accion();
      if (e.detail > 0) lienzo.focus();
    };
  }
  botonCavar.addEventListener("click", alPulsar(function () { elegir(BOTON_DERECHO); }));
  botonConstruir.addEventListener("click", alPulsar(function () { elegir(BOTON_IZQUIERDO); }));
  document.getElementById("pausar").addEventListener("click", alPulsar(function () {
    tecla("keydown");
    tecla("keyup");
  }));
  document.getElementById("barra").addEventListener("contextmenu", function (e) { e.preventDefault(); });

  // Escape as SDL reads it: by its key code, which a constructed event lacks.
  function tecla(tipo) {
    var e = new KeyboardEvent(tipo, { key: "Escape", code: "Escape", bubbles: true, cancelable: true });
    Object.defineProperty(e, "keyCode", { get: function () { return TECLA_ESCAPE; } });
    Object.defineProperty(e, "which", { get: function () { return TECLA_ESCAPE; } });
    lienzo.dispatchEvent(e);
  }

  function raton(tipo, x, y, numero) {
    lienzo.dispatchEvent(new MouseEvent(tipo, {
      bubbles: true, cancelable: true, view: window, clientX: x, clientY: y,
      button: numero, buttons: tipo === "mousedown" ? (numero === BOTON_DERECHO ? 2 : 1) : 0,
    }));
  }

  function sobreLienzo(x, y) {
    var caja = lienzo.getBoundingClientRect();
    return x >= caja.left && x < caja.right && y >= caja.top && y < caja.bottom;
  }

  function enJuego() {
    return lienzo.dataset.escena === ESCENA_JUEGO;
  }

  // The magnifier beside the finger, on the side with more room, kept on
  // the screen; it shows the game around the pointer, pixel for pixel.
  function colocarLupa() {
    var densidad = window.devicePixelRatio || 1;
    var lado = Math.round(DIAMETRO_LUPA * densidad);
    if (lupa.width !== lado) {
      lupa.width = lupa.height = lado;
      lupa.style.width = lupa.style.height = DIAMETRO_LUPA + "px";
    }
    var radio = DIAMETRO_LUPA / 2;
    var ancho = document.documentElement.clientWidth, alto = document.documentElement.clientHeight;
    var cx = dedo.x + (dedo.x > ancho / 2 ? -SEPARACION_LUPA : SEPARACION_LUPA);
    var cy = dedo.y - radio;
    cx = Math.min(Math.max(cx, radio), ancho - radio);
    cy = Math.min(Math.max(cy, radio), alto - radio);
    lupa.style.transform = "translate(" + (cx - radio) + "px," + (cy - radio) + "px)";
  }

  function pintarLupa() {
    cuadroLupa = 0;
    if (!dedo || !enJuego() || !sobreLienzo(dedo.x, dedo.y)) {
      lupa.hidden = true;
      if (dedo) cuadroLupa = requestAnimationFrame(pintarLupa);
      return;
    }
    var caja = lienzo.getBoundingClientRect();
    var gx = (dedo.x - caja.left) * ANCHO / caja.width;
    var gy = (dedo.y - caja.top) * ALTO / caja.height;
    colocarLupa();
    lupa.hidden = false;
    var contexto = lupa.getContext("2d");
    contexto.imageSmoothingEnabled = false;
    contexto.fillStyle = "#000";
    contexto.fillRect(0, 0, lupa.width, lupa.height);
    // Device pixels of the magnifier per game pixel.
    var escala = AUMENTO_LUPA * caja.width / ANCHO * (lupa.width / DIAMETRO_LUPA);
    var campo = lupa.width / escala;
    contexto.drawImage(lienzo, gx - campo / 2, gy - campo / 2, campo, campo, 0, 0, lupa.width, lupa.height);
    var medio = lupa.width / 2, cruz = CRUZ_LUPA * lupa.width / DIAMETRO_LUPA;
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

  function buscar(lista, id) {
    for (var i = 0; i < lista.length; i++) {
      if (lista[i].identifier === id) return lista[i];
    }
    return null;
  }

  function alTocar(e) {
    mostrarMandos();
    var propio = e.target === lienzo;
    if (!propio && !(dedo && buscar(e.changedTouches, dedo.id))) return;
    // SDL's listeners on the canvas never see the touch; the browser
    // neither scrolls, zooms nor makes mouse events of it.
    e.stopPropagation();
    e.preventDefault();
    if (e.type === "touchstart") {
      if (dedo) return;  // one finger plays; others are ignored
      var t = e.changedTouches[0];
      dedo = { id: t.identifier, x: t.clientX, y: t.clientY };
      raton("mousemove", dedo.x, dedo.y, BOTON_IZQUIERDO);
      if (!cuadroLupa) cuadroLupa = requestAnimationFrame(pintarLupa);
      return;
    }
    var toque = dedo && buscar(e.changedTouches, dedo.id);
    if (!toque) return;
    dedo.x = toque.clientX;
    dedo.y = toque.clientY;
    var dentro = sobreLienzo(dedo.x, dedo.y);
    if (e.type === "touchmove") {
      if (dentro) raton("mousemove", dedo.x, dedo.y, BOTON_IZQUIERDO);
      return;
    }
    var x = dedo.x, y = dedo.y;
    soltarDedo();
    if (e.type === "touchend" && dentro) {
      var numero = enJuego() ? boton : BOTON_IZQUIERDO;
      raton("mousemove", x, y, numero);
      raton("mousedown", x, y, numero);
      raton("mouseup", x, y, numero);
    }
  }

  ["touchstart", "touchmove", "touchend", "touchcancel"].forEach(function (tipo) {
    window.addEventListener(tipo, alTocar, { capture: true, passive: false });
  });

  // Every stage begins by digging: each stage's map selects Dig again.
  new MutationObserver(function () {
    if (lienzo.dataset.escena === ESCENA_MAPA) elegir(BOTON_DERECHO);
  }).observe(lienzo, { attributes: true, attributeFilter: ["data-escena"] });

  if (window.matchMedia("(any-pointer: coarse)").matches || navigator.maxTouchPoints > 0) {
    mostrarMandos();
  }
  elegir(boton);
}());
