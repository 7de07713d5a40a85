"""The game's ten tunes: instruments, chords, melodies and drums.

Looped tunes are whole bars; the jingles are short and played once; the
ending is a medley of the other themes that closes on a held chord.
"""
from partitura import Acompanamiento, Bajo, Bateria, Melodia, Popurri, Tema
from sintetizador import Instrumento

# --- instruments

def lider():
    return Instrumento("cuadrada", ciclo=0.25, ataque=0.004, caida=0.12, sostenido=0.55,
                       liberacion=0.06, ganancia=0.30, vibrato=0.004)


def lider_redondo():
    return Instrumento("cuadrada", ciclo=0.5, ataque=0.006, caida=0.15, sostenido=0.6,
                       liberacion=0.08, ganancia=0.24, vibrato=0.005)


def flauta():
    return Instrumento("triangular", ataque=0.025, caida=0.3, sostenido=0.8, liberacion=0.15,
                       ganancia=0.62, vibrato=0.006, retardo_vibrato=0.2)


def eco():
    """A quiet narrow square an octave up, doubling a lead."""
    return Instrumento("cuadrada", ciclo=0.125, ataque=0.01, caida=0.1, sostenido=0.4,
                       liberacion=0.08, ganancia=0.10, transponer=12)


def bajo_triangular():
    return Instrumento("triangular", ataque=0.003, caida=0.25, sostenido=0.8, liberacion=0.03,
                       ganancia=0.55, legato=0.85)


def bajo_cuadrado():
    return Instrumento("cuadrada", ciclo=0.5, ataque=0.003, caida=0.12, sostenido=0.6,
                       liberacion=0.03, ganancia=0.16, legato=0.8)


def acordes():
    return Instrumento("cuadrada", ciclo=0.125, ataque=0.003, caida=0.06, sostenido=0.35,
                       liberacion=0.04, ganancia=0.16, legato=0.7)


def arpegio():
    return Instrumento("cuadrada", ciclo=0.25, ataque=0.002, caida=0.05, sostenido=0.3,
                       liberacion=0.03, ganancia=0.12, legato=0.8)


def manto():
    return Instrumento("triangular", ataque=0.18, caida=0.6, sostenido=0.85, liberacion=0.45,
                       ganancia=0.22)


def manto_final():
    return Instrumento("triangular", ataque=0.05, caida=1.5, sostenido=0.6, liberacion=2.2,
                       ganancia=0.30)


def trompeta():
    """The fanfares' brass: a bright square with a slower swell."""
    return Instrumento("cuadrada", ciclo=0.33, ataque=0.02, caida=0.2, sostenido=0.7,
                       liberacion=0.25, ganancia=0.26, vibrato=0.006, retardo_vibrato=0.1)


# --- title: bouncy, C major, 120 bpm

INICIO_ACORDES = ("C | Am | F | G | C | Am | Dm G | C | "
                  "F | G | Em | Am | F | G | C Am | Dm G")
INICIO_MELODIA = (
    "e5:2 g5:2 r:2 g5:2 a5:2 g5:2 e5:2 c5:2 | e5:2 a5:2 r:2 a5:2 c6:3 b5:1 a5:4 | "
    "f5:2 a5:2 r:2 a5:2 c6:2 a5:2 f5:2 a5:2 | g5:6 b4:2 d5:2 g5:2 f5:2 d5:2 | "
    "e5:2 g5:2 r:2 g5:2 c6:2 b5:2 c6:2 e6:2 | e6:3 d6:1 c6:2 a5:2 r:2 a5:2 c6:2 a5:2 | "
    "f5:2 a5:2 d6:4 d5:2 g5:2 b5:2 d6:2 | c6:4 g5:2 e5:2 c5:4 r:4 | "
    "a5:4 c6:2 a5:2 f5:4 a5:4 | b5:4 d6:2 b5:2 g5:4 r:2 g5:2 | "
    "g5:2 b5:2 e6:4 d6:2 b5:2 g5:4 | a5:6 e5:2 a5:2 c6:2 e6:4 | "
    "f6:3 e6:1 d6:2 c6:2 a5:4 c6:4 | d6:3 c6:1 b5:2 a5:2 g5:4 b5:4 | "
    "c6:2 g5:2 e5:2 g5:2 a5:2 c6:2 e6:4 | d6:4 c6:2 a5:2 b5:2 a5:2 g5:4")


def inicio(bucle=True):
    return Tema("Inicio", 120, 16, INICIO_ACORDES, [
        Melodia(lider(), INICIO_MELODIA),
        Melodia(eco(), INICIO_MELODIA),
        Bajo(bajo_triangular(), "octavas"),
        Acompanamiento(acordes(), "contratiempo"),
    ], bucle=bucle, bateria=Bateria(["saltarin"] * 7 + ["saltarin_fin"]))


# --- stages 0-12: calm and light, G major, 96 bpm

CALMA_ACORDES = ("G | Em | C | D | G | Bm | C | D | "
                 "Em | C | G | D | C | D | G Em | Am D")
CALMA_MELODIA = (
    "d5:4 g5:4 b5:6 a5:2 | g5:4 e5:4 b4:8 | c5:4 e5:4 g5:4 e5:4 | f#5:6 e5:2 d5:8 | "
    "d5:4 g5:4 b5:4 d6:4 | d6:6 c#6:2 b5:8 | c6:4 b5:2 a5:2 g5:4 e5:4 | a5:12 r:4 | "
    "b5:4 g5:4 e5:4 g5:4 | a5:6 g5:2 e5:8 | d5:4 g5:4 b5:4 g5:4 | a5:6 b5:2 a5:8 | "
    "g5:4 e5:4 c6:6 b5:2 | a5:4 f#5:4 d5:8 | g5:4 b5:4 e5:4 g5:4 | a5:4 c6:4 b5:4 a5:4")


def calma(bucle=True):
    return Tema("musica_1", 96, 16, CALMA_ACORDES, [
        Melodia(flauta(), CALMA_MELODIA),
        Bajo(bajo_triangular(), "blancas"),
        Acompanamiento(arpegio(), "arpegio8"),
        Acompanamiento(manto(), "pad", octava=3),
    ], bucle=bucle, bateria=Bateria(["suave"] * 7 + ["suave_fin"], ganancia=0.8))


# --- stages 14-22: livelier, D major, 132 bpm

VIVA_ACORDES = ("D | Bm | G | A | D | Bm | G A | D | "
                "G | A | F#m | Bm | G | A | Em | A7")
VIVA_MELODIA = (
    "f#5:3 a5:3 d6:2 r:2 a5:2 b5:2 a5:2 | f#5:3 d5:3 b4:2 r:2 d5:2 f#5:2 b5:2 | "
    "g5:3 b5:3 d6:2 e6:2 d6:2 b5:2 g5:2 | a5:6 e5:2 c#6:4 a5:4 | "
    "f#5:3 a5:3 d6:2 r:2 f#6:2 e6:2 d6:2 | d6:3 c#6:3 b5:2 r:2 f#5:2 b5:2 d6:2 | "
    "e6:2 d6:2 b5:2 g5:2 c#6:2 b5:2 a5:2 e5:2 | d6:8 r:4 a5:2 c#6:2 | "
    "d6:4 b5:2 g5:2 d6:2 e6:2 d6:4 | c#6:4 a5:2 e5:2 c#6:2 d6:2 e6:4 | "
    "f#6:6 e6:2 c#6:4 a5:4 | b5:6 a5:2 f#5:4 d5:4 | "
    "g5:2 b5:2 d6:2 g6:2 f#6:2 e6:2 d6:2 b5:2 | c#6:2 e6:2 a6:4 g6:2 f#6:2 e6:4 | "
    "g6:3 f#6:3 e6:2 b5:4 g5:4 | a5:4 c#6:4 e6:4 g6:2 e6:2")


def viva(bucle=True):
    return Tema("musica_2", 132, 16, VIVA_ACORDES, [
        Melodia(lider(), VIVA_MELODIA),
        Bajo(bajo_triangular(), "galope"),
        Bajo(bajo_cuadrado(), "redondas", octava=3),
        Acompanamiento(arpegio(), "arpegio"),
    ], bucle=bucle, bateria=Bateria(["rock"] * 7 + ["rock_fin"]))


# --- stages 24-30: tense, A minor, 138 bpm

TENSA_ACORDES = ("Am | Am | F | E | Am | Dm | Bb | E | "
                 "Dm | Am | F | E | Dm | Bb | E | E7")
TENSA_MELODIA = (
    "a4:2 r:2 a4:2 c5:2 e5:2 r:2 d5:2 c5:2 | b4:2 c5:2 b4:2 g#4:2 a4:8 | "
    "a4:2 r:2 a4:2 c5:2 f5:2 r:2 e5:2 c5:2 | b4:4 g#4:4 e4:4 g#4:4 | "
    "e5:2 r:2 e5:2 a5:2 c6:4 b5:2 a5:2 | f5:2 r:2 f5:2 a5:2 d6:4 c6:2 a5:2 | "
    "bb5:4 a5:2 f5:2 d5:4 f5:4 | g#5:8 e5:4 b4:4 | "
    "d5:2 f5:2 a5:2 d6:2 c6:2 a5:2 f5:2 a5:2 | e5:2 a5:2 c6:2 e6:2 d6:2 c6:2 b5:2 a5:2 | "
    "c6:4 a5:2 f5:2 a5:4 c6:4 | b5:4 g#5:2 e5:2 g#5:4 b5:4 | "
    "d6:3 c6:3 a5:2 f5:3 a5:3 d6:2 | f6:3 d6:3 bb5:2 f5:4 d5:4 | "
    "e5:2 f5:2 e5:2 d#5:2 e5:2 g#5:2 b5:2 d6:2 | e6:8 d6:2 b5:2 g#5:2 b4:2")


def tensa(bucle=True):
    return Tema("musica_3", 138, 16, TENSA_ACORDES, [
        Melodia(lider_redondo(), TENSA_MELODIA),
        Bajo(bajo_triangular(), "pulso"),
        Bajo(bajo_cuadrado(), "pulso", octava=2),
        Acompanamiento(arpegio(), "arpegio", octava=4),
    ], bucle=bucle, bateria=Bateria(["tenso"] * 7 + ["tenso_fin"]))


# --- bonus stages: fast and cheerful, F major, 160 bpm

BONUS_ACORDES = ("F | Bb | C | F | F | Bb | C7 | F | "
                 "F | Bb | Gm | C | Dm | Bb | C7 | F")
BONUS_MELODIA = (
    "c5:2 f5:2 a5:2 c6:2 a5:2 f5:2 a5:2 c6:2 | d6:2 bb5:2 f5:2 bb5:2 d6:4 f6:4 | "
    "e6:2 c6:2 g5:2 c6:2 e6:2 g6:2 e6:2 c6:2 | f6:4 c6:2 a5:2 f5:4 r:4 | "
    "a5:1 bb5:1 c6:2 a5:2 f5:2 a5:1 bb5:1 c6:2 f6:4 | d6:2 f6:2 d6:2 bb5:2 f5:2 bb5:2 d6:4 | "
    "c6:2 e6:2 g6:2 bb6:2 g6:2 e6:2 c6:2 e6:2 | f6:6 r:2 c6:2 a5:2 f5:4 | "
    "a5:4 c6:4 f6:4 c6:4 | d6:4 f6:4 bb6:4 f6:4 | "
    "g6:2 f6:2 d6:2 bb5:2 g5:4 bb5:4 | c6:2 d6:2 e6:2 g6:2 e6:4 c6:4 | "
    "d6:2 f6:2 a6:4 f6:2 d6:2 a5:4 | bb5:2 d6:2 f6:4 d6:2 bb5:2 f5:4 | "
    "e6:2 g6:2 bb6:2 g6:2 e6:2 c6:2 bb5:2 g5:2 | f5:2 a5:2 c6:2 f6:2 r:4 c5:4")


def bonus(bucle=True, compases=16):
    melodia = " | ".join(BONUS_MELODIA.split("|")[:compases])
    acordes_tema = " | ".join(BONUS_ACORDES.split("|")[:compases])
    return Tema("bonus", 160, compases, acordes_tema, [
        Melodia(lider(), melodia),
        Melodia(eco(), melodia),
        Bajo(bajo_triangular(), "octavas"),
        Acompanamiento(acordes(), "contratiempo"),
    ], bucle=bucle, bateria=Bateria(["galope"] * 7 + ["galope_fin"]))


# --- continue screen: slow and hopeful, F major waltz, 84 bpm

ESPERA_ACORDES = ("F | C | Dm | Bb | F | Am | Bb | C | "
                  "Dm | Bb | F | C | Bb | C | F | C7")
ESPERA_MELODIA = (
    "c5:4 f5:4 a5:4 | g5:8 e5:4 | f5:4 a5:4 d6:4 | c6:8 bb5:4 | "
    "a5:4 c6:4 f6:4 | e6:8 c6:4 | d6:4 c6:4 bb5:4 | g5:12 | "
    "a5:4 d6:4 f6:4 | f6:6 e6:2 d6:4 | c6:4 a5:4 f5:4 | g5:8 c6:4 | "
    "d6:6 c6:2 bb5:4 | e6:6 d6:2 c6:4 | f6:12 | e6:4 c6:4 bb5:4")


def espera(bucle=True):
    return Tema("Continue", 84, 16, ESPERA_ACORDES, [
        Melodia(flauta(), ESPERA_MELODIA),
        Bajo(bajo_triangular(), "redondas"),
        Acompanamiento(arpegio(), "arpegio8"),
        Acompanamiento(manto(), "pad", octava=3),
    ], compas=12, bucle=bucle, bateria=Bateria(["lenta"] * 7 + ["lenta_fin"], ganancia=0.7))


# --- jingles played once

def fanfarria():
    """Stage intro: a short rising fanfare, C major."""
    return Tema("fase", 140, 2, "C G | C", [
        Melodia(trompeta(), "g4:2 c5:2 e5:2 g5:2 c6:4 g5:2 c6:2 | e6:12 r:4"),
        Melodia(lider(), "e4:2 g4:2 c5:2 e5:2 g5:4 e5:2 g5:2 | c6+g5:12 r:4"),
        Melodia(bajo_triangular(), "c3:4 e3:4 g3:4 g2:4 | c3:12 r:4"),
    ], bucle=False, bateria=Bateria(["redoble", "platillos"]))


def cadencia():
    """Stage summary: a bright IV-V-I cadence of about two seconds."""
    return Tema("fin_pantalla", 136, 1, "F G C", [
        Melodia(trompeta(), "f5:2 a5:2 c6:2 d6:2 b5:2 d6:2 c6+e6:4"),
        Melodia(flauta(), "c5:2 f5:2 a5:2 b5:2 g5:2 b5:2 g5:4"),
        Melodia(bajo_triangular(), "f3:4 a3:2 g3:4 g2:2 c3:4"),
    ], bucle=False, bateria=Bateria(["cadencia"]))


def derrota():
    """Game over: a short falling phrase in A minor."""
    return Tema("GameOver", 100, 2, "Am E | Am", [
        Melodia(lider_redondo(), "e5:3 d5:3 c5:2 b4:3 a4:3 g#4:2 | a4:12 r:4"),
        Melodia(manto(), "c5+e5:8 b4+e4:8 | a4+c5+e4:12 r:4"),
        Melodia(bajo_triangular(), "a2:8 e2:8 | a2:12 r:4"),
    ], bucle=False, bateria=Bateria(["caida", "final"]))


def final():
    """The ending's last bars: a slow cadence and a long held chord."""
    return Tema("final", 100, 4, "F | G | C | C", [
        Melodia(trompeta(), "a5:4 c6:4 f6:8 | g5:4 b5:4 d6:8 | e6:16 | _:12 r:4"),
        Melodia(manto_final(), "f4+a4+c5:16 | g4+b4+d5:16 | c4+e4+g4+c5:16 | _:12 r:4"),
        Melodia(bajo_triangular(), "f2:8 c3:8 | g2:8 d3:8 | c2:16 | _:12 r:4"),
    ], bucle=False, bateria=Bateria(["suave", "redoble", "platillos", "nada"]))


def popurri():
    """The ending: the title, the calm stage tune, the continue waltz and
    the bonus romp, then the closing chord; about 2 min 15 s."""
    return Popurri("musica juego", [
        inicio(bucle=False), calma(bucle=False), espera(bucle=False),
        bonus(bucle=False, compases=12), final(),
    ])


# Output file name -> (maker, looped)
TEMAS = {
    "Inicio.wav": (inicio, True),
    "fase.wav": (fanfarria, False),
    "Continue.wav": (espera, True),
    "GameOver.wav": (derrota, False),
    "fin_pantalla.wav": (cadencia, False),
    "musica juego.wav": (popurri, False),
    "musica_1.wav": (calma, True),
    "bonus.wav": (bonus, True),
    "musica_2.wav": (viva, True),
    "musica_3.wav": (tensa, True),
}
