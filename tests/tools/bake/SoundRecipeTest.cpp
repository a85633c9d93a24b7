/*
 * Tests sound recipes from the notation of a phrase up to the encoded file. Most recipes are baked
 * to MP3 and decoded again, and the tests then measure the strength of single frequencies within
 * short stretches of time. Tolerances are needed because the encoding is lossy. The last test
 * bakes faulty recipes and checks the file, line and wording of the error.
 */
#include "BakeFixture.h"
#include "bake/sounds/Phrase.h"
#include "bake/sounds/SoundStage.h"
#include "support/TestSounds.h"

namespace vrombo::bake {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class SoundRecipe : public BakeFixture {
protected:
    // Replaces the fixture's art and data stages, so only sounds are baked here.
    SoundRecipe() { stages = {{"sounds", "1", planSounds}}; }

    /// As the game would hear it.
    Frames hear(std::string_view recipe) {
        put("sounds/a.sound", recipe);
        EXPECT_THAT(bake().errors, testing::IsEmpty());
        return Sound::fromMp3(readFile(output / "app/sounds/a.mp3"))->decode();
    }

    // Times are in seconds. Both ends must name an existing frame, so `to` has to lie before the
    // end of the sound.
    static Frames between(const Frames& frames, double from, double to) {
        return {&frames.at(framesIn(from)), &frames.at(framesIn(to))};
    }
};

TEST(Phrase, StepsShareTheirBarAndAHoldCrossesTheBarLine) {
    Phrase phrase;
    // The first bar has four steps of 0.25, and the brackets split the third into two of 0.125.
    // The second bar has two steps of 0.5, so the hold lengthens both the kick and a4 to 0.25 +
    // 0.5 = 0.75. The marks ! and ? make a note louder or softer than the usual 96.
    phrase.write("c4! . (fs4 bb3?) kick+a4 | - .");
    EXPECT_EQ(phrase.bars(), 2);
    EXPECT_THAT(phrase.notes(),
                ElementsAre(FieldsAre(0, 0.25, 60, 120), FieldsAre(0.5, 0.125, 66, 96), FieldsAre(0.625, 0.125, 58, 62),
                            FieldsAre(0.75, 0.75, 36, 96), FieldsAre(0.75, 0.75, 69, 96)));
}

TEST_F(SoundRecipe, LayersKeepTheirLevelsAndTimesAndAnEffectItsLayer) {
    put("sounds/_note.sound", "tone hz\nlowpass 100");
    const Frames frames = hear("length 1\ntone 400\nuse _note.sound hz=500 level=-6 at=0.5\nlevel -12");
    ASSERT_EQ(frames.size(), framesIn(1));
    EXPECT_NEAR(amplitudeAt(500, between(frames, 0.1, 0.4)), 0, 0.002);
    const Frames late = between(frames, 0.6, 0.9);
    // A level of -6 dB is about half the amplitude. The lowpass inside the used file must not
    // upset this ratio by reaching the 400 Hz tone.
    EXPECT_NEAR(amplitudeAt(500, late) / amplitudeAt(400, late), 0.5, 0.05);
    EXPECT_NEAR(amplitudeAt(400, late), 0.31, 0.03);
}

TEST_F(SoundRecipe, AScoreLoopsOnTheBarWithItsEchoFoldedOver) {
    // At tempo 240 a bar of four beats lasts one second, so the sections of 1 and 2 bars make 3
    // seconds. The phrase sounds in the second half of its bar: a4 from 1.5, and seven semitones
    // higher, at 659 Hz, from 2.5.
    const Frames frames = hear("tempo 240\nphrase p\n  . a4\nsection 1\nsection 2\n  tune p p+7\nloop\n"
                               "part tune flute\necho 0.5 0.5\nlevel -12");
    ASSERT_EQ(frames.size(), framesIn(3));
    EXPECT_GT(amplitudeAt(440, between(frames, 1.6, 1.7)), 0.1);
    EXPECT_GT(amplitudeAt(659, between(frames, 2.6, 2.7)), 0.1);
    // The echo of the last note comes half a second later, beyond the end at 3 seconds, and has to
    // be heard at the start of the loop instead.
    EXPECT_GT(amplitudeAt(659, between(frames, 0.1, 0.2)), 0.05);
    EXPECT_LT(amplitudeAt(440, between(frames, 1.1, 1.2)), 0.02);
}

TEST_F(SoundRecipe, ALoopThatIsCutAtItsCrestStaysSmoothThroughEncoding) {
    // A 100 Hz wave lasts 0.01 seconds, so a shift of 0.0025 is a quarter of it and puts the cut
    // at the crest.
    const Frames frames = hear("loop 1\ntone 100 at=0.0025\nlevel -12");
    // Joins the end to the beginning as a repeating player would, so a click at the seam shows up
    // as a large step between frames.
    Frames seam(frames.end() - 500, frames.end());
    seam.insert(seam.end(), frames.begin(), frames.begin() + 500);
    EXPECT_LT(largestStep(seam), 1.2 * largestStep(between(frames, 0.2, 0.8)));
}

TEST_F(SoundRecipe, AMistakeNamesItsFileAndLine) {
    // Using itself does no harm until a.sound uses it; the error then names this file and not the
    // one that started the chain.
    put("sounds/_self.sound", "use _self.sound");
    const std::pair<const char*, const char*> mistakes[] = {
        {"noise", "a.sound:1: `length` or `loop` must come before `noise`"},
        {"length 1\nnoise", "a.sound:2: a sound ends with its `level`"},
        {"length 1\nnoize", "a.sound:2: there is no command `noize`"},
        {"length 1\nnoise\n  lowpass 0:100,1:30000", "a.sound:3: `hz` goes from 1 to 20000"},
        {"length 1\ntone 1:100,0.5:200", "a.sound:2: a curve is"},
        {"length 1\ntone 100 brigt=1", "a.sound:2: `tone` has no use for \"brigt\""},
        {"length 1\nplay (. .) flute", "a.sound:2: this makes no sound"},
        {"length 1\nplay (c4) kazoo", "a.sound:2: there is no instrument `kazoo`"},
        {"length 1\nuse _gone.sound", "a.sound:2: "},
        {"length 1\nuse _self.sound", "_self.sound:1: _self.sound keeps using itself"},
        {"phrase p\n  c4\n  h4", "a.sound:3: \"h4\" is neither a note nor a drum"},
        {"section 4\n  bass q", "a.sound:2: there is no phrase `q`"},
        {"phrase p\n  c4\nsection 4\n  bass p*3", "a.sound:4: 3 bars do not fill a section of 4"},
        {"phrase p\n  c4\nsection 1\n  bass p\nloop\nnoise\nlevel -9", "a.sound:4: there is no `part bass`"},
    };
    for (const auto& [recipe, message] : mistakes) {
        put("sounds/a.sound", recipe);
        EXPECT_THAT(bake().errors, ElementsAre(HasSubstr(message))) << recipe;
    }
}

} // namespace
} // namespace vrombo::bake
