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

// The loop's timers on the test clock.
class ConRelojPrueba {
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

class RelojBucle : public ::testing::TestWithParam<Caso>, public ConRelojPrueba {
public:
    static void SetUpTestSuite() { ConRelojPrueba::SetUpTestSuite(); }
    static void TearDownTestSuite() { ConRelojPrueba::TearDownTestSuite(); }
};

class Temporizadores : public ::testing::Test, public ConRelojPrueba {
public:
    static void SetUpTestSuite() { ConRelojPrueba::SetUpTestSuite(); }
    static void TearDownTestSuite() { ConRelojPrueba::TearDownTestSuite(); }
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

// A deadline left far behind: the title and the stage map arm no deadline
// of the frame pacer, and the ending's scroll stands still while the window
// is iconified. Whatever the gap, the next call waits one interval at most,
// and the timer goes on at its pace.
struct Hueco {
    const char* nombre;
    Uint32 ms;
};
constexpr Uint32 DIA = 24u * 60 * 60 * 1000;
constexpr Hueco HUECOS[] = {
    {"a_month", 30 * DIA},
    {"just_past_half_the_tick_range", 0x80000000u + 1},
    {"twenty_five_days", 25 * DIA},
    {"the_whole_tick_range_but_a_few_ms", VUELTA - 20},
};

using Temporizador = Uint32 (*)(int intervalo);
Uint32 pacerDelBucle(int) { return TimeLeft(); }
struct CasoTemporizador {
    const char* nombre;
    Temporizador t;
    int intervalo;
};
const CasoTemporizador TEMPORIZADORES[] = {
    {"frame pacer", pacerDelBucle, TICK_INTERVAL_INICIAL},
    {"ending scroll", TimeLeft2, 49},
    {"sea of the title", TimeLeft3, 240},
};

TEST_F(Temporizadores, a_deadline_left_far_behind_never_asks_for_more_than_one_interval)
{
    for (const CasoTemporizador& t : TEMPORIZADORES) {
        for (const Hueco& hueco : HUECOS) {
            SCOPED_TRACE(std::string(t.nombre) + ", " + hueco.nombre);
            ticks = 5000;
            t.t(t.intervalo);  // armed, or re-armed, now
            ticks += 1;
            ASSERT_EQ(t.t(t.intervalo), static_cast<Uint32>(t.intervalo - 1)) << "armed";
            ticks += hueco.ms;
            EXPECT_LE(t.t(t.intervalo), static_cast<Uint32>(t.intervalo));
            // Then it fires once per interval again.
            int disparos = 0;
            for (int ms = 0; ms < 10 * t.intervalo; ms++) {
                disparos += t.t(t.intervalo) == 0 ? 1 : 0;
                ticks += 1;
            }
            EXPECT_GE(disparos, 9);
            EXPECT_LE(disparos, 11);
        }
    }
}

TEST_F(Temporizadores, a_deadline_armed_at_a_slower_pace_is_cut_to_the_new_interval)
{
    Inventario inv;
    Inventario* const antes = inventario;
    inventario = &inv;
    ticks = 9000;
    TimeLeft();
    ticks += 1;
    ASSERT_EQ(TimeLeft(), static_cast<Uint32>(TICK_INTERVAL_INICIAL - 1));
    inv.aumentarVelocidad();  // a red clock: 10 ms less
    EXPECT_LE(TimeLeft(), static_cast<Uint32>(inv.getVelocidad()));
    for (int i = 0; i < 4; i++) {
        inv.aumentarVelocidad();
    }
    ASSERT_LE(inv.getVelocidad(), 0);
    EXPECT_EQ(TimeLeft(), 0u) << "no interval: no wait";
    inventario = antes;
}

INSTANTIATE_TEST_SUITE_P(Vuelta, RelojBucle, ::testing::ValuesIn(CASOS),
                         [](const ::testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nombre); });

}  // namespace
