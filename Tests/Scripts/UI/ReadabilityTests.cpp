/*
 * Judges pages by the pixels drawn, not only by the styles set on them. A test builds a page,
 * takes a shot of the stage, then samples points of that shot through panel coordinates and
 * compares their colours or their contrast. The shot is a stored copy, so it has to be taken again
 * after anything moves or changes. The checks cover dimmed buttons, the stripes of woven bands,
 * and the darkened pictures of closed library pages.
 */
#include "Engine/Graphics/Sprite.h"
#include "Scripts/Run/Bo/BoCatalog.h"
#include "Scripts/Run/Cosmetics/CosmeticCatalog.h"
#include "Scripts/Run/Guardians/GuardianRoster.h"
#include "Scripts/Run/Lore/LoreCatalog.h"
#include "Scripts/UI/LibraryScreen.h"
#include "Scripts/UI/MapScreen.h"
#include "Scripts/UI/ProgressBand.h"
#include "Scripts/UI/ShopScreen.h"
#include "Scripts/Village/VillageCatalog.h"
#include "Tests/Scripts/UI/PageTest.h"

namespace Kovalune::UI {

namespace {

using Engine::Image;
using Engine::Pixel;
using Engine::Rect;
using Engine::Vec2;

/// The relative luminance of a pixel, as the web's accessibility guidelines define it.
double Luminance(Pixel pixel) {
    // Undoes the sRGB curve, which is a straight line near black and a power above it: channel 10
    // is 0.039 and takes the line to 0.003, while 255 gives 1. The three weights below add up to
    // 1, so white has luminance 1.
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel.R) + 0.7152 * linear(pixel.G) + 0.0722 * linear(pixel.B);
}

/// From 1 (the same light) to 21 (black on white). Text wants 4.5.
double Contrast(Pixel a, Pixel b) {
    // Taking the lighter over the darker makes the order of the arguments irrelevant, and the 0.05
    // keeps the divisor above zero for black.
    const double first = Luminance(a), second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// What the player sees of the pages: the pixels that the headless host draws.
struct Readability : PageTest {
    // Runs the stage first, so that pending changes are in the picture. `At` and
    // `StrongestContrast` read the stored `_shot` and see nothing newer until this is called
    // again.
    const Image& Shot() {
        Stage.Frames();
        _shot = Stage.Host().Screenshot(Stage.Scene());
        return _shot;
    }

    Pixel At(Vec2 panelPoint) {
        const Vec2 point = Stage.Panel().ToScreen(panelPoint);
        return _shot.At(Engine::ToInt(point.x), Engine::ToInt(point.y));
    }

    /// The contrast of the pixel of `box` that stands out most from `ground`: the heart of a letter.
    double StrongestContrast(const Rect& box, Pixel ground) {
        const Vec2 corner = Stage.Panel().ToScreen(box.Min()), opposite = Stage.Panel().ToScreen(box.Max());
        // The conversion to screen points may swap which corner is the lower one, so the corners
        // are sorted again; otherwise the loops could run over nothing and return 1, the value for
        // no contrast at all.
        const Vec2 min = glm::min(corner, opposite), max = glm::max(corner, opposite);
        double strongest = 1;
        for (int y = Engine::ToInt(min.y); y < Engine::ToInt(max.y); ++y)
            for (int x = Engine::ToInt(min.x); x < Engine::ToInt(max.x); ++x)
                strongest = std::max(strongest, Contrast(_shot.At(x, y), ground));
        return strongest;
    }

    // Matches only the start of the text, because the price follows the bracket. It returns a
    // reference and so has no null to give: finding nothing throws and fails the test.
    Button& FirstDisabled(std::string_view start) {
        for (Button* button : Stage.Inspect().All<Button>())
            if (button->Text().starts_with(start) && !button->IsEnabled())
                return *button;
        throw std::runtime_error(fmt::format("no disabled button {}...", start));
    }

    /// Brings a button that the player cannot afford into sight, and checks that the whole of it is dimmed, its label
    /// still to be seen on its pill.
    void ExpectDimmed(Button& button) {
        ASSERT_FALSE(button.IsEnabled());
        ASSERT_TRUE(Stage.Inspect().Reach(button));
        // Taken after Reach, which may have scrolled the page; an earlier shot would have other
        // pixels at the button's place.
        Shot();
        EXPECT_EQ(button.CurrentOpacity(), 0.4f) << button.Text();
        const Rect box = button.PanelBounds();
        constexpr float PaddingX = 28, PaddingY = 12;
        // Strips the padding to leave the label: a button of 200 by 60 gives a box of 144 by 36.
        // The pill's own colour is sampled 14 in from the left edge at mid-height, where no letter
        // stands.
        const Rect label{box.X + PaddingX, box.Y + PaddingY, box.Width - 2 * PaddingX, box.Height - 2 * PaddingY};
        const Pixel pill = At({box.X + PaddingX / 2, box.Center().y});
        EXPECT_GE(StrongestContrast(label, pill), 1.5) << button.Text() << " on its pill";
    }

    Image _shot;
};

TEST_F(Readability, WhatThePlayerCannotAffordIsDimmedWhole) {
    const auto cloths = Tests::GameAssets().Load<Run::Cosmetics::CosmeticCatalog>("Cloths.json");
    const auto talismans = Tests::GameAssets().Load<Run::Bo::BoCatalog>("Talismans.json");
    const auto guardians = Tests::GameAssets().Load<Run::Guardians::GuardianRoster>("Guardians.json");
    ShopScreen shop;
    shop.Refresh(cloths, talismans, guardians, {.Profile = &Profile});
    Show(shop);
    for (const auto& [tab, price] : {std::pair{"Tabliers", "Acheter ("}, {"Autel des bo", "Débloquer ("}}) {
        Stage.Tap(tab);
        ExpectDimmed(FirstDisabled(price));
    }
    shop.Hide();

    Village::VillageCatalog villages;
    villages.SetVillages(
        {{.FrenchName = "Cotonou", .UnlockOrder = 1}, {.FrenchName = "Ouidah", .UnlockOrder = 2, .UnlockPrice = 300}});
    Profile.UnlockVillage("Cotonou");
    MapScreen map;
    map.Refresh(villages, Profile);
    Show(map);
    ExpectDimmed(*Stage.Inspect().FindButton("Débloquer (300)"));

    const auto labels = Stage.Inspect().All<Label>();
    const auto isTwo = [](const Label* label) { return label->Text() == "2"; };
    const Rect disc = (*std::find_if(labels.rbegin(), labels.rend(), isTwo))->PanelBounds(); // after Cotonou's night 2
    // Still reads the shot taken by ExpectDimmed, as nothing has moved since. At mid-height the
    // disc is at its widest, so a point 8 in from its left edge shows its fill and not the page.
    EXPECT_GE(StrongestContrast(disc, At({disc.X + 8, disc.Center().y})), 1.5) << "the locked village's number";
}

TEST_F(Readability, EveryWovenBandIsOfTheSevenClothColours) {
    const Engine::Color weave[] = {Palette::ClothRed,    Palette::ClothYellow, Palette::Night, Palette::Trance,
                                   Palette::ClothYellow, Palette::ClothRed,    Palette::Straw};
    Stage.Root().Background(Palette::Night);
    Element& page = Stage.Root().Add().PaddingX(48).PaddingTop(96);
    const Element& loose = page.Add(UiKit::FabricBand(4, 14));
    const Element& hem = *page.Add(UiKit::Card(0)).MarginTop(60).Children().front();
    // The card is the last child only until the progress band is added below, so this line must
    // come before it.
    UiKit::Body(*page.Children().back()).Height(100);
    ProgressBand& progress = page.Add<ProgressBand>(28.0f);
    progress.SetValue(0.5f);
    const Element& fill = *progress.Children().front();
    const Element& filled = *fill.Children().front();
    Shot();

    const auto expectWoven = [&](const Element& band, int seed, const Rect& shown, std::string_view where) {
        int seen = 0;
        for (int i = 0; const auto& stripe : band.Children()) {
            // The index moves on before any stripe is skipped, so a hidden stripe still uses up
            // its colour. With seed 4 the first stripe is the second ClothYellow, then come
            // ClothRed, Straw and ClothRed again.
            const Engine::Color cloth = weave[(seed + i++) % 7];
            const Rect box = stripe->PanelBounds();
            if (!shown.Contains(box.Center()))
                continue;
            ++seen;
            const Pixel pixel = At(box.Center());
            // The palette runs from 0 to 1 and pixels from 0 to 255, hence the factor; the margin
            // of 2 allows for rounding.
            for (const auto& [drawn, dyed] : {std::pair{pixel.R, cloth.R}, {pixel.G, cloth.G}, {pixel.B, cloth.B}})
                EXPECT_NEAR(drawn, 255 * dyed, 2) << where << ", the stripe at " << box.X;
        }
        // Demands at least one full round of the weave, and keeps a band with no visible stripe
        // from passing unchecked.
        EXPECT_GE(seen, 7) << where;
    };
    expectWoven(loose, 4, loose.PanelBounds(), "the page");
    expectWoven(hem, 0, hem.PanelBounds(), "a card");
    // The stripes are checked against the bounds of the fill that holds them, so those lying
    // beyond the half-full bar are left out.
    expectWoven(filled, 0, fill.PanelBounds(), "a progress band");
}

TEST_F(Readability, AClosedPageShowsOnlyADarkShapeOfItsPicture) {
    // A plain white picture makes its centre stand for the whole of it, and any light that gets
    // through is easy to measure. Its address also identifies the elements that show it.
    const Engine::Sprite white("blank", Image(2, 2, Pixel{255, 255, 255, 255}), {0.5f, 0.5f}, 2);
    std::vector<Run::Lore::LoreEntry> pages(2);
    pages[0].Illustration = pages[1].Illustration = &white;
    pages[1].RequiredVillage = "Ouidah";
    Run::Lore::LoreCatalog lore;
    lore.SetAll(pages);
    LibraryScreen library;
    library.Refresh(lore, Profile, 0, 20);
    Show(library);
    Shot();

    std::vector<double> contrasts;
    for (Element* picture : Stage.Inspect().All<Element>()) {
        if (picture->GetLook().Picture != &white)
            continue;
        const Rect box = picture->PanelBounds();
        contrasts.push_back(Contrast(At(box.Center()), At({box.X - 12, box.Center().y})));
    }
    ASSERT_EQ(contrasts.size(), 2u);
    EXPECT_GT(contrasts[0], 10) << "an open page shows its picture";
    // The two bounds work together: above 1.01 the shape can be told from its surround, and below
    // 1.2 hardly any of the white comes through.
    EXPECT_GT(contrasts[1], 1.01) << "a closed page still shows a shape";
    EXPECT_LT(contrasts[1], 1.2) << "but neither its colours nor its light";
}

}

}
