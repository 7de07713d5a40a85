"""A small chip synthesiser: square, triangle, sine and noise voices with
envelopes, a few drums, and a mono mix that can close on itself for loops.
The game's mixer gives every sound to both speakers alike, so one channel
is all a sound needs.

Everything is numpy over whole notes; the only randomness is a fixed
15-bit shift-register noise table, so every run gives the same samples.
"""
import numpy as np

FRECUENCIA = 22050          # samples per second of every sound


def frecuencia_midi(nota):
    """Hz of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((nota - 69) / 12.0)


def muestras(segundos):
    return int(round(segundos * FRECUENCIA))


# --- oscillators: each takes the instantaneous frequency, one value a sample

def _fase(hz):
    """Phase in cycles, starting at 0 on the first sample."""
    fase = np.empty(len(hz))
    fase[0] = 0.0
    np.cumsum(hz[:-1] / FRECUENCIA, out=fase[1:])
    return fase


def _blep(t, dt):
    """Polynomial band-limited step correction around each discontinuity."""
    correccion = np.zeros_like(t)
    antes = t < dt
    x = t[antes] / dt[antes]
    correccion[antes] = x + x - x * x - 1.0
    despues = t > 1.0 - dt
    x = (t[despues] - 1.0) / dt[despues]
    correccion[despues] = x * x + x + x + 1.0
    return correccion


def cuadrada(hz, ciclo=0.5):
    """Pulse wave of the given duty cycle, band-limited by polyBLEP."""
    fase = _fase(hz) % 1.0
    dt = np.minimum(hz / FRECUENCIA, 0.5)
    onda = np.where(fase < ciclo, 1.0, -1.0)
    onda += _blep(fase, dt)
    onda -= _blep((fase - ciclo) % 1.0, dt)
    return onda - (2.0 * ciclo - 1.0)   # no offset for narrow pulses


def triangular(hz):
    fase = _fase(hz)
    return 4.0 * np.abs(((fase - 0.25) % 1.0) - 0.5) - 1.0


def senoidal(hz):
    return np.sin(2.0 * np.pi * _fase(hz))


def _tabla_ruido():
    """The 32767 states of a 15-bit shift register, as -1/+1."""
    registro = 1
    valores = np.empty(32767)
    for i in range(32767):
        valores[i] = 1.0 if registro & 1 else -1.0
        bit = (registro ^ (registro >> 1)) & 1
        registro = (registro >> 1) | (bit << 14)
    return valores


TABLA_RUIDO = _tabla_ruido()


def ruido(n, periodo=1.0, inicio=0):
    """Noise that steps every `periodo` samples (longer periods sound lower)."""
    indices = (inicio + (np.arange(n) / periodo).astype(np.int64)) % len(TABLA_RUIDO)
    return TABLA_RUIDO[indices]


# --- envelopes

def envolvente(sonando, ataque, caida, sostenido, liberacion):
    """Attack-decay-sustain while the note is held (`sonando` samples), then a
    release that reaches exactly zero; times in seconds. Returns the whole
    curve, note and release."""
    a = max(1, muestras(ataque))
    r = max(1, muestras(liberacion))
    t = np.arange(sonando, dtype=float)
    curva = np.where(t < a, t / a,
                     sostenido + (1.0 - sostenido) * np.exp(-(t - a) / max(1.0, caida * FRECUENCIA)))
    nivel = curva[-1] if sonando else 0.0
    u = np.arange(1, r + 1) / r
    return np.concatenate([curva, nivel * (1.0 - u) ** 2])


def caida_exponencial(n, tiempo):
    """exp decay over n samples with time constant `tiempo` s, forced to 0 at the end."""
    t = np.arange(n) / FRECUENCIA
    curva = np.exp(-t / tiempo)
    return curva * np.linspace(1.0, 0.0, n) ** 0.25 if n > 1 else curva


# --- instruments

class Instrumento:
    """A voice: waveform, envelope, optional vibrato and level."""

    def __init__(self, onda, ataque=0.005, caida=0.1, sostenido=0.7, liberacion=0.05,
                 ciclo=0.5, ganancia=1.0, vibrato=0.0, retardo_vibrato=0.15,
                 legato=0.92, transponer=0, brillo=0.0):
        self.onda = onda
        self.ataque, self.caida, self.sostenido, self.liberacion = ataque, caida, sostenido, liberacion
        self.ciclo = ciclo
        self.ganancia = ganancia
        self.vibrato = vibrato              # depth as a fraction of the frequency
        self.retardo_vibrato = retardo_vibrato
        self.legato = legato                # fraction of the written length held
        self.transponer = transponer        # semitones
        self.brillo = brillo                # a quiet octave above, for bells

    def sonar(self, nota, duracion):
        """Samples of one note (MIDI number) written `duracion` samples long."""
        sonando = max(1, int(duracion * self.legato))
        env = envolvente(sonando, self.ataque, self.caida, self.sostenido, self.liberacion)
        n = len(env)
        hz = np.full(n, frecuencia_midi(nota + self.transponer))
        if self.vibrato:
            t = np.arange(n) / FRECUENCIA
            subida = np.clip((t - self.retardo_vibrato) / 0.2, 0.0, 1.0)
            hz *= 1.0 + self.vibrato * subida * np.sin(2.0 * np.pi * 5.5 * t)
        onda = oscilador(self.onda, hz, self.ciclo)
        if self.brillo:
            onda = onda + self.brillo * oscilador(self.onda, hz * 2.0, self.ciclo)
        return onda * env * self.ganancia


def oscilador(onda, hz, ciclo=0.5):
    if onda == "cuadrada":
        return cuadrada(hz, ciclo)
    if onda == "triangular":
        return triangular(hz)
    if onda == "seno":
        return senoidal(hz)
    if onda == "ruido":
        return ruido(len(hz), periodo=max(1.0, FRECUENCIA / hz[0]))
    raise ValueError(onda)


# --- drums: each a fixed short sample

def bombo():
    n = muestras(0.16)
    t = np.arange(n) / FRECUENCIA
    hz = 45.0 + 110.0 * np.exp(-t / 0.025)
    return senoidal(hz) * caida_exponencial(n, 0.05) * 1.0


def caja():
    n = muestras(0.14)
    tono = triangular(np.full(n, 185.0)) * caida_exponencial(n, 0.03)
    chasquido = ruido(n, periodo=1.0, inicio=1234) * caida_exponencial(n, 0.045)
    return 0.45 * tono + 0.55 * chasquido


def charles():
    n = muestras(0.035)
    r = ruido(n, periodo=1.0, inicio=777)
    agudo = np.diff(r, prepend=0.0) * 0.5    # a first difference keeps the hiss
    return agudo * caida_exponencial(n, 0.01)


def charles_abierto():
    n = muestras(0.16)
    r = ruido(n, periodo=1.0, inicio=4321)
    return np.diff(r, prepend=0.0) * 0.5 * caida_exponencial(n, 0.05)


def aro():
    """A light rim click for the calm tunes."""
    n = muestras(0.03)
    return triangular(np.full(n, 900.0)) * caida_exponencial(n, 0.006)


BATERIA = {
    "k": (bombo, 0.9),
    "s": (caja, 0.55),
    "h": (charles, 0.35),
    "o": (charles_abierto, 0.28),
    "r": (aro, 0.35),
}
_CACHE_BATERIA = {}


def golpe(letra):
    """(samples, gain) of one drum letter."""
    if letra not in _CACHE_BATERIA:
        funcion, ganancia = BATERIA[letra]
        sonido = funcion()
        entrada = min(len(sonido), muestras(0.001))     # a 1 ms fade-in: no click
        sonido[:entrada] *= np.arange(entrada) / entrada
        _CACHE_BATERIA[letra] = (sonido, ganancia)
    return _CACHE_BATERIA[letra]


# --- the mix

class Mezcla:
    """A buffer `largo` samples long plus room for what rings past it."""

    def __init__(self, largo, cola=None):
        self.largo = largo
        self.cola = muestras(2.0) if cola is None else cola
        self.datos = np.zeros(largo + self.cola)

    def sumar(self, senal, inicio, ganancia=1.0):
        inicio = int(inicio)
        fin = min(inicio + len(senal), len(self.datos))
        if fin <= inicio:
            return
        self.datos[inicio:fin] += senal[:fin - inicio] * ganancia

    def en_bucle(self):
        """The loop: what rings past the end is folded onto the start, so the
        last sample runs straight into the first."""
        salida = self.datos[:self.largo].copy()
        cola = self.datos[self.largo:]
        for desde in range(0, len(cola), self.largo):
            trozo = cola[desde:desde + self.largo]
            salida[:len(trozo)] += trozo
        return suavizar(salida, circular=True)

    def entera(self):
        """Played once: the whole buffer, trailing silence cut."""
        sonido = np.nonzero(np.abs(self.datos) > 1e-4)[0]
        fin = max(self.largo, (sonido[-1] + 1) if len(sonido) else 0)
        return suavizar(self.datos[:fin].copy(), circular=False)


def suavizar(datos, circular):
    """A gentle (1 2 1)/4 low-pass that takes the edge off the top octave."""
    if circular:
        antes = np.roll(datos, 1)
        despues = np.roll(datos, -1)
    else:
        antes = np.concatenate([[0.0], datos[:-1]])
        despues = np.concatenate([datos[1:], [0.0]])
    return 0.25 * antes + 0.5 * datos + 0.25 * despues
