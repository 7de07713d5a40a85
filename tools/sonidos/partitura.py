"""Score notation and its rendering into a mix.

A tune (`Tema`) is a tempo, a bar length in sixteenth steps, one chord per
bar (or several, split evenly) and a list of parts:

- `Melodia(instrumento, texto)`: notes written as "e5:2 g5 c6:4 r:2 _:4",
  a note name with octave (c d e f g a b, '#' or 'b'), ':' and its length in
  sixteenths (kept from the previous note when left out); 'r' is a rest,
  '_' holds the previous note longer, "c4+e4+g4:4" is a chord. '|' marks a
  bar line and every bar must add up to the bar length.
- `Bajo(instrumento, estilo)` and `Acompanamiento(instrumento, estilo)`:
  lines drawn from the chords (root, fifth, octave; arpeggios, stabs, pads).
- `Bateria(patrones)`: one drum pattern name per bar from `PATRONES`.
"""
import re

from sintetizador import FRECUENCIA, Mezcla, golpe

NOTAS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACORDES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "dim": (0, 3, 6), "sus4": (0, 5, 7), "sus2": (0, 2, 7),
    "aug": (0, 4, 8), "6": (0, 4, 7, 9), "add9": (0, 4, 7, 14),
}
_NOTA = re.compile(r"^([a-g])(#|b)?(\d)$")
_ACORDE = re.compile(r"^([A-G])(#|b)?(.*)$")


def nota_midi(texto):
    m = _NOTA.match(texto)
    if not m:
        raise ValueError(f"bad note {texto!r}")
    alteracion = {"#": 1, "b": -1, None: 0}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + NOTAS[m.group(1)] + alteracion


def acorde(texto):
    """(root pitch class 0..11, intervals) of a chord symbol such as "F#m7"."""
    m = _ACORDE.match(texto)
    if not m or m.group(3) not in ACORDES:
        raise ValueError(f"bad chord {texto!r}")
    raiz = NOTAS[m.group(1).lower()] + {"#": 1, "b": -1, None: 0}[m.group(2)]
    return raiz % 12, ACORDES[m.group(3)]


class Evento:
    def __init__(self, paso, pasos, notas, fuerza=1.0):
        self.paso, self.pasos, self.notas, self.fuerza = paso, pasos, notas, fuerza


def leer_melodia(texto, compas):
    """Events of a melody text; checks every bar against the bar length."""
    eventos = []
    paso = 0
    largo = 4
    for numero, barra in enumerate(texto.split("|")):
        inicio_barra = paso
        for token in barra.split():
            nombre, _, pasos = token.partition(":")
            if pasos:
                largo = float(pasos)
            if nombre == "r":
                pass
            elif nombre == "_":
                if not eventos:
                    raise ValueError("a hold with nothing to hold")
                eventos[-1].pasos += largo
            else:
                notas = [nota_midi(n) for n in nombre.split("+")]
                eventos.append(Evento(paso, largo, notas))
            paso += largo
        if barra.strip() and abs(paso - inicio_barra - compas) > 1e-9:
            raise ValueError(f"bar {numero + 1} lasts {paso - inicio_barra} steps, not {compas}: {barra!r}")
    return eventos, paso


def acordes_por_paso(texto, compas):
    """[(first step, length, chord)] of a chord text, one bar per '|'."""
    lista = []
    for numero, barra in enumerate(texto.split("|")):
        simbolos = barra.split()
        for i, simbolo in enumerate(simbolos):
            pasos = compas / len(simbolos)
            lista.append((numero * compas + i * pasos, pasos, acorde(simbolo)))
    return lista


# Bass lines over one chord: (step offset, length, interval above the root).
ESTILOS_BAJO = {
    "redondas": lambda n: [(0, n, 0)],
    "blancas": lambda n: [(i, min(8, n - i), 0 if i % 16 == 0 else 7) for i in range(0, int(n), 8)],
    "negras": lambda n: [(i, 4, (0, 7, 12, 7)[(i // 4) % 4]) for i in range(0, int(n), 4)],
    "octavas": lambda n: [(i, 2, 0 if (i // 2) % 2 == 0 else 12) for i in range(0, int(n), 2)],
    "galope": lambda n: [(i, 2, (0, 0, 7, 0, 12, 0, 7, 5)[(i // 2) % 8]) for i in range(0, int(n), 2)],
    "pulso": lambda n: [(i, 2, 0 if i % 8 != 6 else 1) for i in range(0, int(n), 2)],
    "saltos": lambda n: [(0, 3, 0), (3, 3, 12), (6, 2, 7)] + ([(8, 3, 0), (11, 3, 12), (14, 2, 7)] if n > 8 else []),
}

def _sube_y_baja(k):
    """Chord-tone order of an up-and-down arpeggio: 0 1 2 1 for a triad."""
    return list(range(k)) + list(range(k - 2, 0, -1))


# Accompaniment over one chord: (step offset, length, which chord tones).
ESTILOS_ACOMPANAMIENTO = {
    "pad": lambda n, k: [(0, n, tuple(range(k)))],
    "contratiempo": lambda n, k: [(i + 2, 2, tuple(range(k))) for i in range(0, int(n), 4)],
    "arpegio": lambda n, k: [(i, 1, (_sube_y_baja(k)[i % len(_sube_y_baja(k))],)) for i in range(0, int(n))],
    "arpegio8": lambda n, k: [(i, 2, ((i // 2) % k,)) for i in range(0, int(n), 2)],
    "golpes": lambda n, k: [(0, 3, tuple(range(k))), (6, 2, tuple(range(k))), (10, 3, tuple(range(k)))][: (3 if n > 8 else 2)],
}


def _tonos_acorde(raiz, intervalos, octava):
    base = 12 * (octava + 1) + raiz
    return [base + i for i in intervalos]


class Melodia:
    def __init__(self, instrumento, texto):
        self.instrumento, self.texto = instrumento, texto

    def eventos(self, tema):
        eventos, pasos = leer_melodia(self.texto, tema.compas)
        if pasos > tema.pasos:
            raise ValueError(f"{tema.nombre}: melody longer than the tune")
        return eventos


class Bajo:
    def __init__(self, instrumento, estilo, octava=2):
        self.instrumento, self.estilo, self.octava = instrumento, estilo, octava

    def eventos(self, tema):
        eventos = []
        for paso, pasos, (raiz, _) in tema.acordes:
            base = 12 * (self.octava + 1) + raiz
            for desplazamiento, largo, intervalo in ESTILOS_BAJO[self.estilo](pasos):
                eventos.append(Evento(paso + desplazamiento, largo, [base + intervalo]))
        return eventos


class Acompanamiento:
    def __init__(self, instrumento, estilo, octava=4):
        self.instrumento, self.estilo, self.octava = instrumento, estilo, octava

    def eventos(self, tema):
        eventos = []
        for paso, pasos, (raiz, intervalos) in tema.acordes:
            tonos = _tonos_acorde(raiz, intervalos, self.octava)
            for desplazamiento, largo, cuales in ESTILOS_ACOMPANAMIENTO[self.estilo](pasos, len(tonos)):
                eventos.append(Evento(paso + desplazamiento, largo, [tonos[c] for c in cuales],
                                      1.0 / len(cuales) ** 0.5))
        return eventos


# Drum patterns: one line per drum letter, one character a sixteenth.
PATRONES = {
    "nada": {},
    "rock": {"k": "x.......x.x.....", "s": "....x.......x...", "h": "x.x.x.x.x.x.x.x."},
    "rock_fin": {"k": "x.......x.......", "s": "....x.....x.xxxx", "h": "x.x.x.x.x.x....."},
    "saltarin": {"k": "x.....x.x.......", "s": "....x.......x..x", "h": "..x...x...x...x.", "o": "..............x."},
    "saltarin_fin": {"k": "x.....x.x.......", "s": "....x...x.x.xxxx", "h": "..x...x........."},
    "suave": {"k": "x.......x.......", "r": "....x.......x...", "h": "x...x...x...x..."},
    "suave_fin": {"k": "x.......x.......", "r": "....x.....x.x.x.", "h": "x...x...x......."},
    "marcha": {"k": "x...x...x...x...", "s": "....x.......x...", "h": "..x...x...x...x."},
    "marcha_fin": {"k": "x...x...x...x...", "s": "....x...x.xxxxxx", "h": "..x...x........."},
    "tenso": {"k": "x..x..x...x..x..", "s": "....x.......x...", "h": "xxxxxxxxxxxxxxxx"},
    "tenso_fin": {"k": "x..x..x...x.....", "s": "....x.....xx.xxx", "h": "xxxxxxxxxx......"},
    "galope": {"k": "x.x.x.x.x.x.x.x.", "s": "....x.......x...", "h": ".x.x.x.x.x.x.x.x"},
    "galope_fin": {"k": "x.x.x.x.x.x.....", "s": "....x.....x.xxxx", "h": ".x.x.x.x.x......"},
    "lenta": {"k": "x...........", "h": "......x.....", "r": ".........x.."},
    "lenta_fin": {"k": "x...........", "r": "......x..x.x"},
    "platillos": {"k": "x.......", "o": "x.......", "s": "........"},
    "cadencia": {"k": "x...x.......x...", "h": "x.x.x.x.x.x.....", "o": "............x..."},
    "caida": {"k": "x.......x.......", "r": "....x.......x..."},
    "final": {"k": "x...............", "o": "x..............."},
    "redoble": {"s": "x.x.x.x.xxxxxxxx", "k": "x...............", "o": "..............x."},
}


class Bateria:
    def __init__(self, patrones, ganancia=1.0):
        self.patrones, self.ganancia = patrones, ganancia


class Tema:
    """A tune: tempo (quarter notes a minute), sixteenths a bar, chords, parts."""

    def __init__(self, nombre, tempo, compases, acordes, partes, compas=16, bucle=True, bateria=None):
        self.nombre, self.tempo, self.compas, self.bucle = nombre, tempo, compas, bucle
        self.compases = compases
        self.pasos = compases * compas
        self.acordes = acordes_por_paso(acordes, compas)
        if len(acordes.split("|")) != compases:
            raise ValueError(f"{nombre}: {len(acordes.split('|'))} bars of chords, not {compases}")
        self.partes = partes
        self.bateria = bateria

    @property
    def muestras_por_paso(self):
        return FRECUENCIA * 60.0 / self.tempo / 4.0

    @property
    def largo(self):
        return int(round(self.pasos * self.muestras_por_paso))

    def mezclar(self, mezcla, desde=0):
        """Adds the tune into `mezcla` starting at sample `desde`."""
        mpp = self.muestras_por_paso
        for parte in self.partes:
            inst = parte.instrumento
            for ev in parte.eventos(self):
                inicio = desde + int(round(ev.paso * mpp))
                duracion = int(round(ev.pasos * mpp))
                for nota in ev.notas:
                    mezcla.sumar(inst.sonar(nota, duracion), inicio, ev.fuerza)
        if self.bateria:
            patrones = self.bateria.patrones
            for compas in range(self.compases):
                patron = PATRONES[patrones[compas % len(patrones)]]
                for letra, linea in patron.items():
                    sonido, ganancia = golpe(letra)
                    paso_linea = self.compas / len(linea)
                    for i, c in enumerate(linea):
                        if c == "x":
                            paso = compas * self.compas + i * paso_linea
                            mezcla.sumar(sonido, desde + int(round(paso * mpp)),
                                         ganancia * self.bateria.ganancia)

    def sonido(self):
        """Samples: a seamless loop, or played once with its tail."""
        mezcla = Mezcla(self.largo)
        self.mezclar(mezcla)
        return mezcla.en_bucle() if self.bucle else mezcla.entera()


class Popurri:
    """Several tunes one after another (each rings into the next), played once."""

    def __init__(self, nombre, temas):
        self.nombre, self.temas = nombre, temas

    def sonido(self):
        mezcla = Mezcla(sum(t.largo for t in self.temas), cola=int(3.0 * FRECUENCIA))
        desde = 0
        for tema in self.temas:
            tema.mezclar(mezcla, desde)
            desde += tema.largo
        return mezcla.entera()
