/*
 * Measures what it costs to draw one crowded scene, at three depths: a repeated draw on a canvas
 * that has already drawn it, a draw on a brand-new canvas, and the building of the draw list with
 * no pixels at all. Each benchmark makes its own runtime, fills its current scene and steps it
 * once before the timed loop; after that the scene is not stepped again, so the iterations repeat
 * the same work. The art and fonts are shared between them through one object built at first use.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/art/ArtLibrary.h"
#include "app/render/DrawList.h"
#include "app/render/FontLibrary.h"
#include "app/render/OffscreenCanvas.h"
#include "app/render/Renderer.h"
#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/HitArea.h"
#include "engine/random/SeededRandom.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineChart.h"
#include "engine/widgets/PieChart.h"
#include "engine/widgets/Slider.h"

namespace {

using engine::Colour;
using engine::Entity;
using engine::Vec2;

// The art and the fonts are made once: building the art library takes a fair part of a second.
struct Shared {
    app::ArtLibrary art;
    app::FontLibrary fonts;
};

Shared& Assets() {
    // A function-local static is built on the first call and kept until the program exits, so it
    // outlives every canvas and draw list, which are locals of the benchmarks.
    static Shared shared;
    return shared;
}

Entity& Node(engine::Scene& scene, Entity* parent, const std::string& name, Vec2 at, Vec2 size) {
    // Positions and sizes are in the units of the tree the node hangs in: under World the table is
    // 19.2 by 10.8, while under UI the nav strip alone is 120 by 1080.
    Entity& e = scene.CreateEntity(name, parent);
    e.localPosition = at;
    e.size = size;
    return e;
}

engine::Label& Text(engine::Scene& scene, Entity* parent, Vec2 at, Vec2 size,
                    const std::string& text, float fontSize) {
    auto& label = Node(scene, parent, "Text", at, size).AddComponent<engine::Label>(text);
    label.fontSize = fontSize;
    label.colour = Colour::Rgb(45, 34, 48);
    return label;
}

// A busy table: a dozen tilted cards with their labels and icons on the wooden table, and a
// hundred screen widgets round them (panels, buttons, labels, sliders, bars, two charts).
void BuildBusyScene(engine::Scene& scene) {
    Entity& camera = scene.CreateEntity("Camera");
    camera.AddComponent<engine::Camera>();
    Entity& world = scene.CreateEntity("World");
    Node(scene, &world, "Table", {}, {19.2f, 10.8f}).AddComponent<engine::Image>("table/wood");
    const char* kinds[] = {"pitch", "event", "story", "global", "rejected", "gauntlet"};
    for (int i = 0; i < 12; ++i) {
        // Two rows of six: the column is i % 6, 2.2 apart, and the row changes at i = 6. Card 7
        // lands in column 1 of the second row, at -3.8, -1.6.
        Entity& card = Node(scene, &world, "Card", {-6.0f + 2.2f * (i % 6), i < 6 ? 2.0f : -1.6f},
                            {1.8f, 2.6f});
        card.AddComponent<engine::Image>(std::string("card/face/") + kinds[i % 6]);
        card.AddComponent<engine::HitArea>().sortingOrder = i;
        // Spreads the tilts without a random draw: 7 and 17 share no factor, so the twelve cards
        // get twelve different angles from -8 to 7. Card 0 gets -8, while card 6 gets 42 % 17 - 8
        // = 0 and stands straight.
        card.localRotation = static_cast<float>((i * 7) % 17 - 8);
        Text(scene, &card, {0.0f, 0.25f}, {1.6f, 0.4f}, "Company " + std::to_string(i + 1), 30.0f)
            .bold = true;
        Text(scene, &card, {0.0f, -0.2f}, {1.6f, 0.6f}, "A short pitch that wraps on two lines",
             22.0f);
        // The pound sign is written as its two UTF-8 bytes. The literal is split after them
        // because a hex escape takes every hex digit that follows, and 250 would be read as part
        // of the second byte.
        Text(scene, &card, {0.0f, -1.1f}, {1.6f, 0.3f},
             "Asks \xC2\xA3"
             "250K",
             22.0f);
        Node(scene, &card, "Icon", {0.55f, 0.8f}, {0.32f, 0.32f})
            .AddComponent<engine::Image>("icon/coin");
    }

    Entity& ui = scene.CreateEntity("UI");
    ui.AddComponent<engine::Canvas>();
    Entity& nav = Node(scene, &ui, "Nav", {60.0f, 540.0f}, {120.0f, 1080.0f});
    nav.AddComponent<engine::Image>().colour = Colour::Rgb(0x2F, 0x22, 0x2B);
    for (int i = 0; i < 4; ++i) {
        Entity& tab = Node(scene, &nav, "Tab", {0.0f, 300.0f - 150.0f * i}, {90.0f, 90.0f});
        auto& image = tab.AddComponent<engine::Image>();
        image.colour = Colour::Rgb(0x3B, 0x2A, 0x35);
        image.cornerRadius = 20.0f;
        tab.AddComponent<engine::Button>();
        Node(scene, &tab, "Glyph", {}, {56.0f, 56.0f}).AddComponent<engine::Image>("icon/settings");
    }
    Entity& panel = Node(scene, &ui, "Panel", {1640.0f, 540.0f}, {520.0f, 1000.0f});
    panel.AddComponent<engine::Image>("ui/panel");
    for (int i = 0; i < 12; ++i) {
        const float y = 430.0f - 78.0f * i;
        Entity& row = Node(scene, &panel, "Row", {0.0f, y}, {480.0f, 70.0f});
        auto& back = row.AddComponent<engine::Image>();
        back.colour = Colour::Rgb(255, 253, 249);
        back.cornerRadius = 12.0f;
        Text(scene, &row, {-90.0f, 0.0f}, {260.0f, 50.0f}, "Holding " + std::to_string(i + 1),
             28.0f)
            .align = engine::TextAlign::Left;
        auto& bar =
            Node(scene, &row, "Bar", {150.0f, 0.0f}, {140.0f, 18.0f}).AddComponent<engine::Image>();
        bar.colour = Colour::Rgb(0x2E, 0x9E, 0x4F);
        bar.cornerRadius = 9.0f;
        bar.fillMethod = engine::FillMethod::Horizontal;
        // Goes from 0.1 in the first row to 0.87 in the last, so no bar is quite empty or full and
        // every one is drawn partly filled.
        bar.fillAmount = 0.1f + 0.07f * i;
    }
    Entity& left = Node(scene, &ui, "Left", {420.0f, 540.0f}, {520.0f, 1000.0f});
    auto& leftImage = left.AddComponent<engine::Image>();
    leftImage.colour = Colour::Rgb(0xFF, 0xF6, 0xEA);
    leftImage.cornerRadius = 28.0f;
    for (int i = 0; i < 6; ++i) {
        Entity& button =
            Node(scene, &left, "Button", {i % 2 ? 120.0f : -120.0f, 400.0f - 100.0f * (i / 2)},
                 {220.0f, 84.0f});
        button.AddComponent<engine::Image>(i % 2 ? "ui/button_secondary" : "ui/button");
        button.AddComponent<engine::Button>();
        Text(scene, &button, {}, {200.0f, 60.0f}, i % 2 ? "Pass" : "Invest", 30.0f).bold = true;
    }
    for (int i = 0; i < 3; ++i) {
        auto& slider = Node(scene, &left, "Slider", {0.0f, 60.0f - 70.0f * i}, {440.0f, 44.0f})
                           .AddComponent<engine::Slider>();
        slider.SetValueWithoutNotify(0.25f * (i + 1));
    }
    auto& pie = Node(scene, &left, "Pie", {-120.0f, -260.0f}, {200.0f, 200.0f})
                    .AddComponent<engine::PieChart>();
    pie.slices = {{"a", 40.0f, Colour::Rgb(0x21, 0x99, 0x8A)},
                  {"b", 35.0f, Colour::Rgb(0xEE, 0x86, 0x26)},
                  {"c", 25.0f, Colour::Rgb(0x7B, 0x55, 0xC0)}};
    pie.holeFraction = 0.5f;
    auto& chart = Node(scene, &left, "Chart", {110.0f, -260.0f}, {220.0f, 160.0f})
                      .AddComponent<engine::LineChart>();
    chart.series.push_back({"v", {1, 3, 2, 5, 4, 7, 6, 9}, Colour::Rgb(0x21, 0x99, 0x8A)});
    chart.fillBelow = true;
    for (int i = 0; i < 8; ++i) {
        Text(scene, &left, {0.0f, -400.0f + 4.0f * i}, {440.0f, 40.0f},
             "Line of small print number " + std::to_string(i), 24.0f);
    }
}

// One frame of the busy scene drawn to the offscreen canvas: SDL's software rasteriser does the
// pixels, so at full size this is mostly fill rate; the small canvas shows what the renderer
// itself costs per frame (walking the tree, laying out, batching).
void BM_DrawBusyScene(benchmark::State& state) {
    engine::Runtime runtime(std::make_unique<engine::SeededRandom>(1), "");
    BuildBusyScene(runtime.CurrentScene());
    runtime.Frame(1.0f / 60.0f);
    app::OffscreenCanvas canvas(Assets().art, Assets().fonts, static_cast<int>(state.range(0)),
                                static_cast<int>(state.range(1)));
    // SkipWithError only marks the run as failed and does not leave the function, so the return
    // keeps the loop from drawing on a canvas that is not ready.
    if (!canvas.IsReady()) {
        state.SkipWithError(canvas.Error().c_str());
        return;
    }
    // An untimed draw first, so that work done once per canvas, such as laying out the texts,
    // falls outside the measured loop.
    canvas.Draw(runtime.CurrentScene());
    for (auto _ : state) {
        canvas.Draw(runtime.CurrentScene());
    }
    const app::Renderer::Stats& stats = canvas.GetRenderer()->LastFrame();
    state.counters["items"] = stats.items;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["texts"] = static_cast<double>(stats.cachedTexts);
}
// The two sizes have the same shape, but the first has nine times the pixels: 2,073,600 against
// 230,400. A cost that barely changes between them is not fill rate.
BENCHMARK(BM_DrawBusyScene)->Args({1920, 1080})->Args({640, 360})->Unit(benchmark::kMillisecond);

// The first frame after a scene change lays out and draws every text again.
void BM_DrawBusySceneColdText(benchmark::State& state) {
    engine::Runtime runtime(std::make_unique<engine::SeededRandom>(1), "");
    BuildBusyScene(runtime.CurrentScene());
    runtime.Frame(1.0f / 60.0f);
    for (auto _ : state) {
        // A new canvas each time means no text kept by the one before can be reused; its making
        // and destruction are inside the timing. The size matches the smaller warm run, so the two
        // can be set side by side.
        app::OffscreenCanvas canvas(Assets().art, Assets().fonts, 640, 360);
        canvas.Draw(runtime.CurrentScene());
    }
}
BENCHMARK(BM_DrawBusySceneColdText)->Unit(benchmark::kMillisecond);

// The renderer's own share of a frame: walking the tree into drawing order with every place,
// motion, fade and clip worked out.
void BM_BuildDrawList(benchmark::State& state) {
    engine::Runtime runtime(std::make_unique<engine::SeededRandom>(1), "");
    BuildBusyScene(runtime.CurrentScene());
    runtime.Frame(1.0f / 60.0f);
    // One list serves all the iterations, so its construction is not timed.
    app::DrawList list(Assets().art);
    app::DrawList::Spaces spaces;
    spaces.viewport = {0, 0, 1920, 1080};
    for (auto _ : state) {
        list.Build(runtime.CurrentScene(), spaces);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["items"] = static_cast<double>(list.Items().size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
