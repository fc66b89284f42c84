/*
 * Covers two widgets: the Scrollbar, driven by value and by pointer, and Text measured with the
 * built-in MetricsFont. The scrollbar fixture builds a bar, a stretched sliding area and a handle,
 * and records the values announced to its listener. Handle positions are compared in canvas units,
 * so value and layout are tested together.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/MetricsFont.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace {

using engine::EventSystem;
using engine::GameObject;
using engine::Scrollbar;

class ScrollbarTest : public uitest::UiFixture {
protected:
    // A 400x20 horizontal bar centred on the canvas: track x 440..840, handle 20% of it.
    void SetUp() override {
        // Must come first, because it creates the canvas that the bar is attached to.
        UiFixture::SetUp();
        GameObject* bar = Element(canvas, "Scroll", {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 20.f});
        bar->AddComponent<engine::Image>();
        GameObject* area = bar->AddChild("Sliding Area");
        area->AddComponent<engine::RectTransform>()->Stretch();
        GameObject* handle = area->AddChild("Handle");
        auto* hr = handle->AddComponent<engine::RectTransform>();
        // With a zero size delta the handle is exactly as large as its anchors span.
        hr->SetSizeDelta({0.f, 0.f});
        handle->AddComponent<engine::Image>();
        scroll = bar->AddComponent<Scrollbar>();
        scroll->SetHandleRect(hr);
        // Records values in order, so a test can check which changes were announced as well as the
        // final value.
        scroll->onValueChanged().AddListener([this](float v) { heard.push_back(v); });
    }
    float HandleCentreX() const { return scroll->handleRect()->worldCenter().x; }

    Scrollbar* scroll = nullptr;
    std::vector<float> heard;
};

TEST_F(ScrollbarTest, ValuePlacesTheHandleAndSnapsToSteps) {
    scroll->SetValue(0.f);
    // The handle is 80 wide, so its centre travels from 480 to 800, a free range of 320.
    EXPECT_FLOAT_EQ(HandleCentreX(), 440.f + 40.f);
    scroll->SetValue(1.f);
    EXPECT_FLOAT_EQ(HandleCentreX(), 840.f - 40.f);
    scroll->SetValue(2.f);
    EXPECT_FLOAT_EQ(scroll->value(), 1.f);
    scroll->SetNumberOfSteps(4);
    scroll->SetValue(0.4f);
    // Four steps allow 0, 1/3, 2/3 and 1; 0.4 * 3 = 1.2 rounds to step 1.
    EXPECT_FLOAT_EQ(scroll->value(), 1.f / 3.f);
    scroll->SetValueWithoutNotify(0.f);
    // Two entries only: setting 0 at the start and the clamped 2 changed nothing, and the last
    // call is silent by design.
    EXPECT_EQ(heard, (std::vector<float>{1.f, 1.f / 3.f}));
}

TEST_F(ScrollbarTest, DraggingTheHandleMovesTheValue) {
    scroll->SetValue(0.f);
    // Drops what the setup calls announced, so the later check proves the drag itself was heard.
    heard.clear();
    // Grab the handle 10 px right of its centre and drag 160 px: half the free travel of 320.
    EventSystem::PointerDown(0, {490.f, 360.f});
    // Grabbing the handle off its centre must not make it jump; the 10 unit offset is kept during
    // the drag.
    EXPECT_FLOAT_EQ(scroll->value(), 0.f);
    EventSystem::PointerMove(0, {570.f, 360.f});
    EventSystem::PointerMove(0, {650.f, 360.f});
    EventSystem::PointerUp(0, {650.f, 360.f});
    EXPECT_NEAR(scroll->value(), 0.5f, 1e-4f);
    EXPECT_FALSE(heard.empty());

    // Pressing the track jumps the handle to the finger.
    EventSystem::ClickAt({840.f, 360.f});
    // The handle now spans 600..680, so this press lands on the track. Its centre cannot pass 800,
    // which is value 1.
    EXPECT_FLOAT_EQ(scroll->value(), 1.f);
    scroll->SetInteractable(false);
    EventSystem::ClickAt({440.f, 360.f});
    EXPECT_FLOAT_EQ(scroll->value(), 1.f);
}

class TextTest : public uitest::UiFixture {};

TEST_F(TextTest, StandInFontMeasuresDeterministicallyAndWraps) {
    GameObject* o = Element(canvas, "Label", {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 50.f});
    auto* text = o->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("View 1/3 Ads\nto unlock");
    const float glyph = engine::MetricsFont::kAdvance * 20.f;
    EXPECT_FLOAT_EQ(text->preferredWidth(), 12.f * glyph);  // the longer line
    // Two lines take one line step plus the ascent and descent of a single line.
    EXPECT_FLOAT_EQ(text->preferredHeight(),
                    20.f * (engine::MetricsFont::kLineHeight + engine::MetricsFont::kAscent + engine::MetricsFont::kDescent));
    EXPECT_EQ(text->lineCount(), 2);

    // 200 units hold 18 glyphs of 11: the words wrap, and never inside a word.
    text->SetText("Winning the newest open level opens the next");
    // The lines are "Winning the newest" (18 glyphs, 198 units), "open level opens" (16, as adding
    // "the" would need 20) and "the next".
    EXPECT_EQ(text->lineCount(), 3);
    text->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    EXPECT_EQ(text->lineCount(), 1);
    text->SetText("Ä€\xff");  // two characters and one malformed byte
    // Width counts decoded characters, not bytes, and the malformed byte still takes one glyph.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 3.f * glyph);
}

}  // namespace
