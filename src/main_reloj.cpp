// The clock of the stage countdown: game time rather than wall-clock time.
// Every frame of play moves it on by the real time that passed since the
// frame before, but never by more than the game's own pace: the pacing waits
// out one frame interval every two frames, so each frame may count half the
// interval, plus what quicker frames before it left unused of their share
// (at most one share, so that a run of quick frames cannot be saved up).
// A machine that keeps up loses nothing; a machine that falls behind, or a
// stall (a dragged window, a suspended laptop), costs no countdown beyond
// the pace at which the moflos themselves move.
#include "main.h"

#include "inventario.h"

#include <algorithm>

namespace {

constexpr long long MICROSEGUNDOS_POR_MS = 1000;
constexpr int FRAMES_POR_INTERVALO = 2;
// One second in, as a process clock would be by the first stage: every
// stage then starts its countdown the same way.
constexpr long long PARTIDA_INICIAL_US = 1000 * MICROSEGUNDOS_POR_MS;

constexpr long long CUOTA_MAXIMA_SIN_INTERVALO_US =
    TICK_INTERVAL_INICIAL * MICROSEGUNDOS_POR_MS / FRAMES_POR_INTERVALO;

long long partidaUs = PARTIDA_INICIAL_US;
long long sobranteUs = 0;  // unused share of the quicker frames before
Uint32 ultimoFrame = 0;

}  // namespace

long long relojPartida()
{
    return partidaUs / MICROSEGUNDOS_POR_MS;
}

void avanzarRelojPartida()
{
    const Uint32 ahora = ahoraBucle();
    // Unsigned: the difference stays right across the wrap of the tick count.
    const long long realUs = static_cast<long long>(static_cast<Uint32>(ahora - ultimoFrame)) *
                             MICROSEGUNDOS_POR_MS;
    ultimoFrame = ahora;
    const int intervalo = inventario->getVelocidad();
    if (intervalo <= 0) {
        // No interval: the loop runs as fast as the machine goes, and that
        // is the game's pace; but a stall, or the pause menu before this
        // frame, counts no more than a frame at a stage's starting pace.
        partidaUs += std::min(realUs, CUOTA_MAXIMA_SIN_INTERVALO_US);
        sobranteUs = 0;
        return;
    }
    const long long cuotaUs = intervalo * MICROSEGUNDOS_POR_MS / FRAMES_POR_INTERVALO;
    const long long permitidoUs = cuotaUs + sobranteUs;
    const long long pasoUs = std::min(realUs, permitidoUs);
    partidaUs += pasoUs;
    sobranteUs = std::min(cuotaUs, permitidoUs - pasoUs);
}
