#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/render/FontLibrary.h"
#include "app/render/TextLayout.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ContentLoader.h"
#include "game/content/ContentReport.h"
#include "scenes/common/SceneLayout.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/maingame/MainGameLayout.h"

namespace {

// Every pitch of the game's content reads on its card at the one caption size, so that a row
// of cards reads evenly: nothing shrinks and nothing is cut short.
TEST(PitchSummaryFit, EverySummaryFitsTheCardAtTheCaptionSize) {
    app::FontLibrary fonts;
    ASSERT_TRUE(fonts.IsReady()) << fonts.Error();
    app::TextLayout layout(fonts);
    game::ContentReport report;
    const game::ContentLibrary library =
        game::ContentLoader::LoadFolder(CAPSTAKE_CONTENT_DIR, report);
    ASSERT_FALSE(library.Pitches().empty());

    const float size = scenes::SceneStyle::captionSize;
    const engine::Vec2 box =
        scenes::CoreLayout::pitchSummary.size * scenes::ScreenLayout::pixelsPerUnit;
    for (const game::SO_StartupData* pitch : library.Pitches()) {
        app::TextRequest request;
        // The card shows the summary in quotation marks.
        request.text = "'" + pitch->Summary() + "'";
        request.fontPixels = static_cast<int>(size);
        request.minFontPixels = static_cast<int>(size);
        request.boxWidth = static_cast<int>(std::floor(box.x));
        request.boxHeight = static_cast<int>(std::floor(box.y));
        const app::TextLayout::Result fitted = layout.Fit(request);
        EXPECT_EQ(fitted.fontPixels, request.fontPixels) << pitch->CompanyName();
        EXPECT_FALSE(fitted.isShortened) << pitch->CompanyName() << ": " << pitch->Summary();
    }
}

}  // namespace
