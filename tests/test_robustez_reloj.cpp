// The loop's interval timers across the wrap of SDL's 32-bit tick count
// (after 49.7 days of running): no wait may span the wrap, and the
// animation timers keep firing. Driven by a test clock through the loop's
// clock switch; no display needed.
#include <gtest/gtest.h>

#include "inventario.h"
#include "main.h"

#include <cstdint>

namespace {

Uint32 ticks = 0;
Uint32 relojPrueba() { return ticks; }

constexpr Uint32 VUELTA = 0xFFFFFFFFu;  // the last tick before the wrap

struct Caso {
    const char* nombre;
    Uint32 inicio;   // the tick count at the first call
    Uint32 trabajo;  // ms of work between two calls
};

// Starting points around the wrap, with frames as quick as the loop's
// (1 ms) and as slow as a frame that overshoots its deadline (25 ms).
constexpr Caso CASOS[] = {
    {"just_before_the_wrap_quick_frames", VUELTA - 40, 1},
    {"just_before_the_wrap_slow_frames", VUELTA - 40, 25},
    {"one_tick_before_the_wrap", VUELTA - 34, 1},
    {"deadline_on_the_last_tick", VUELTA - 35, 1},
    {"deadlines_left_just_before_the_wrap", VUELTA - 55, 21},
    {"at_half_the_range", 0x7FFFFFF0u, 7},
};

class RelojBucle : public ::testing::TestWithParam<Caso> {
protected:
    static void SetUpTestSuite()
    {
        if (inventario == nullptr) {
            inventario = new Inventario;  // TimeLeft reads its frame interval
        }
        setRitmoBucle(relojPrueba, nullptr);
    }
    static void TearDownTestSuite() { setRitmoBucle(nullptr, nullptr); }
};

TEST_P(RelojBucle, no_wait_spans_the_wrap_of_the_tick_count)
{
    const Caso& caso = GetParam();
    ticks = caso.inicio;
    const Uint32 intervalo = static_cast<Uint32>(inventario->getVelocidad());
    int rearmados = 0;
    for (int frame = 0; frame < 200; frame++) {
        const Uint32 espera = TimeLeft();
        ASSERT_LE(espera, intervalo) << "frame " << frame << " at tick " << ticks;
        rearmados += espera == 0 ? 1 : 0;
        ticks += espera + caso.trabajo;  // the loop waits, then works
    }
    EXPECT_GE(rearmados, 200 * static_cast<int>(caso.trabajo) / static_cast<int>(intervalo + caso.trabajo))
        << "the pacing kept re-arming";
}

TEST_P(RelojBucle, animation_timers_keep_firing_across_the_wrap)
{
    // The ending scrolls by TimeLeft2(49), polled every 21 ms of its frames.
    const Caso& caso = GetParam();
    ticks = caso.inicio;
    int sinDisparo = 0;
    for (int frame = 0; frame < 200; frame++) {
        if (TimeLeft2(49) == 0) {
            sinDisparo = 0;
        } else {
            sinDisparo += 1;
        }
        ASSERT_LE(sinDisparo, 3) << "frame " << frame << " at tick " << ticks;
        ticks += 21;
    }
}

INSTANTIATE_TEST_SUITE_P(Vuelta, RelojBucle, ::testing::ValuesIn(CASOS),
                         [](const ::testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nombre); });

}  // namespace
