"""The eleven sound effects, each a short synthesised gesture (< 0.6 s).

Every effect is mono samples built from the synthesiser's voices with
pitch sweeps; each ends at exactly zero so nothing clicks when it stops.
"""
import numpy as np

from sintetizador import (FRECUENCIA, caida_exponencial, cuadrada, frecuencia_midi,
                          muestras, ruido, senoidal, triangular)


def _tiempo(segundos):
    return np.arange(muestras(segundos)) / FRECUENCIA


def _barrido(desde, hasta, segundos, curva=1.0):
    """Frequency from `desde` to `hasta` Hz over `segundos` (exponential path)."""
    t = _tiempo(segundos) / segundos
    return desde * (hasta / desde) ** (t ** curva)


def _rampa(n, ataque=0.003):
    """A short fade-in so the first sample is zero."""
    a = min(n, muestras(ataque))
    env = np.ones(n)
    env[:a] = np.arange(a) / max(1, a)
    return env


def _campana(nota, segundos, tiempo=0.12):
    """A bell: sine with an inharmonic partial, struck and decaying."""
    n = muestras(segundos)
    hz = np.full(n, frecuencia_midi(nota))
    onda = senoidal(hz) + 0.35 * senoidal(hz * 2.76) + 0.15 * senoidal(hz * 5.4)
    return onda * caida_exponencial(n, tiempo) * _rampa(n, 0.001)


def _en(total, *trozos):
    """Sums (start seconds, samples) pieces into one buffer `total` s long."""
    salida = np.zeros(muestras(total))
    for inicio, senal in trozos:
        i = muestras(inicio)
        fin = min(len(salida), i + len(senal))
        salida[i:fin] += senal[:fin - i]
    return salida


def construir():
    """Placing a block: a quick rising square thunk with a tap of noise."""
    hz = _barrido(180.0, 520.0, 0.09)
    tono = cuadrada(hz, 0.25) * caida_exponencial(len(hz), 0.04) * _rampa(len(hz))
    golpe = (ruido(muestras(0.03), periodo=3.0, inicio=91) * caida_exponencial(muestras(0.03), 0.008)
             * _rampa(muestras(0.03), 0.001))
    segundo = cuadrada(np.full(muestras(0.07), 660.0), 0.25) * caida_exponencial(muestras(0.07), 0.025)
    return _en(0.2, (0.0, 0.8 * tono), (0.0, 0.5 * golpe), (0.07, 0.45 * segundo * _rampa(len(segundo))))


def destruir():
    """Digging out earth: a crunchy noise that falls in pitch."""
    n = muestras(0.28)
    t = np.arange(n) / n
    periodos = 2.0 + 14.0 * t
    indices = np.cumsum(1.0 / periodos).astype(np.int64)
    crujido = ruido(int(indices[-1]) + 1, inicio=5000)[indices]
    tono = triangular(_barrido(320.0, 70.0, 0.28)) * 0.6
    return (0.75 * crujido + tono) * caida_exponencial(n, 0.09) * _rampa(n)


def oro():
    """Gold: a quick bright climb that rings on its top note."""
    notas = [(0.00, 84, 0.05), (0.045, 88, 0.05), (0.09, 91, 0.05), (0.135, 96, 0.3)]
    trozos = []
    for inicio, nota, largo in notas:
        n = muestras(largo)
        onda = cuadrada(np.full(n, frecuencia_midi(nota)), 0.5)
        trozos.append((inicio, 0.55 * onda * caida_exponencial(n, largo * 0.45) * _rampa(n)))
    return _en(0.45, *trozos)


def joya(notas, paso, tiempo):
    """A jewel: a chime of bells, one `paso` s after the other."""
    total = paso * (len(notas) - 1) + 0.34
    return _en(total, *[(i * paso, _campana(nota, 0.34, tiempo)) for i, nota in enumerate(notas)])


def manzana():
    """An apple (or a clock, or a diamond): a round bloop that bends upward."""
    hz = _barrido(330.0, 990.0, 0.14, curva=0.6)
    primera = triangular(hz) * caida_exponencial(len(hz), 0.1) * _rampa(len(hz))
    hz2 = _barrido(660.0, 1320.0, 0.12, curva=0.6)
    segunda = 0.5 * cuadrada(hz2, 0.5) * caida_exponencial(len(hz2), 0.05) * _rampa(len(hz2))
    return _en(0.3, (0.0, primera), (0.13, segunda))


def inicio():
    """A menu choice: two crisp blips an octave apart."""
    n = muestras(0.045)
    a = cuadrada(np.full(n, 880.0), 0.5) * caida_exponencial(n, 0.03) * _rampa(n)
    b = cuadrada(np.full(n * 2, 1760.0), 0.5) * caida_exponencial(n * 2, 0.03) * _rampa(n * 2)
    return _en(0.15, (0.0, 0.6 * a), (0.05, 0.5 * b))


def multiplicacion():
    """The multiplier: a fast whirring climb of an octave and a half."""
    n = muestras(0.45)
    t = np.arange(n) / FRECUENCIA
    escalones = np.floor(t / 0.025)                       # little steps, a warble
    hz = 300.0 * 2.0 ** ((escalones * 0.1) % 1.5 + t * 2.0)
    onda = cuadrada(hz, 0.125) * 0.8 + 0.4 * triangular(hz * 0.5)
    return onda * caida_exponencial(n, 0.3) * _rampa(n)


def meta():
    """A moflo home: a happy four-note arpeggio ending on a bright chord."""
    trozos = []
    for i, nota in enumerate([72, 76, 79, 84]):
        largo = 0.07 if i < 3 else 0.32
        n = muestras(largo)
        hz = np.full(n, frecuencia_midi(nota))
        onda = cuadrada(hz, 0.25) * 0.5 + triangular(hz * 0.5) * 0.5
        trozos.append((i * 0.06, onda * caida_exponencial(n, largo * 0.5) * _rampa(n)))
    n = muestras(0.32)
    acorde = sum(triangular(np.full(n, frecuencia_midi(m))) for m in (76, 79)) * 0.3
    trozos.append((0.18, acorde * caida_exponencial(n, 0.15) * _rampa(n)))
    return _en(0.52, *trozos)


def muerte():
    """A moflo lost: a wobbling fall with a puff of noise."""
    n = muestras(0.5)
    t = np.arange(n) / FRECUENCIA
    hz = _barrido(700.0, 110.0, 0.5, curva=0.8) * (1.0 + 0.06 * np.sin(2.0 * np.pi * 14.0 * t))
    caida = cuadrada(hz, 0.5) * 0.7
    soplo = ruido(n, periodo=6.0, inicio=20000) * caida_exponencial(n, 0.05) * 0.4
    return (caida * caida_exponencial(n, 0.25) + soplo) * _rampa(n)


# Output file name -> maker
EFECTOS = {
    "Construir.wav": construir,
    "Destruir.wav": destruir,
    "oro.wav": oro,
    "Pickup_Joya3.wav": lambda: joya([79, 84], 0.07, 0.09),              # ruby: two warm bells
    "Pickup_Joya4.wav": lambda: joya([81, 86, 90], 0.05, 0.08),          # emerald: three rising
    "Pickup_Joya5.wav": lambda: joya([100, 95, 91, 88, 95], 0.035, 0.06),  # sapphire: a sparkle
    "manzana_2.wav": manzana,
    "Start.wav": inicio,
    "Multiplicacion.wav": multiplicacion,
    "meta.wav": meta,
    "muerte.wav": muerte,
}
